#include "Rgl700/bus/SettingsSeite.h"

#include "common/ZOPropertyGrid.h"

#include <wx/sizer.h>

r700SettingsSeite::r700SettingsSeite(wxWindow* parent, const wxSize& gridSize, wxWindowID gridId, bool dip)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
              wxASCII_STR(wxPanelNameStr))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_Grid = new ZOPropertyGrid(this, gridId, wxDefaultPosition, gridSize);
    sizer->Add(m_Grid, 1, wxEXPAND | wxALL, dip ? FromDIP(5) : 5);
    // Its page is mostly not the one shown first, so its grid is laid
    // out small and gets its room only when the page shows.
    ZOLabelsFitWhenSized(*m_Grid);
}

void r700SettingsSeite::Append(wxPGProperty* zeile)
{
    m_Grid->Append(zeile);
}
