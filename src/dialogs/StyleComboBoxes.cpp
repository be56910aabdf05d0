#include "dialogs/StyleComboBoxes.h"

#include "common/CustomColors.h"

#include <wx/intl.h>

ColorComboBox::ColorComboBox(wxWindow* parent, wxWindowID id, bool withTransparent,
                             CustomColors* customColors, const wxSize& size)
    : d2aColorComboBox(parent, id, withTransparent, customColors ? customColors->Data() : nullptr, size,
                       _("Farbe wählen..."))
{
}

FillComboBox::FillComboBox(wxWindow* parent, wxWindowID id, bool withLayer, CustomColors* customColors,
                           const wxSize& size)
    : d2aFillComboBox(parent, id, withLayer, customColors ? customColors->Data() : nullptr, size,
                      _("Farbe wählen..."))
{
}

StrokeStyleComboBox::StrokeStyleComboBox(wxWindow* parent, wxWindowID id, bool withLayer)
    : d2aStrokeStyleComboBox(parent, id, withLayer, wxDefaultSize, _("keine Linie"))
{
}
