#include "common/ZOFixedColours.h"

#include <derav2a/general/d2aThemeInk.h>

#include <wx/aui/auibar.h>
#include <wx/listctrl.h>
#include <wx/propgrid/property.h>
#include <wx/propgrid/propgrid.h>

namespace
{

wxColour Halfway(const wxColour& text, const wxColour& back)
{
    const auto half = [](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>((a + b) / 2);
    };
    return wxColour(half(text.Red(), back.Red()), half(text.Green(), back.Green()),
                    half(text.Blue(), back.Blue()));
}

// The toolkit draws a chosen row in the chosen rows' colours whether or
// not it is greyed (and, while the grid is not the focus, in the active
// rows' text colour): a greyed row, once chosen, looked active. Its text
// is dimmed half-way to the background it is drawn on, as a greyed row's
// is to the grid's.
class ZOGreyedChosenRenderer : public wxPGDefaultRenderer
{
public:
    bool Render(wxDC& dc, const wxRect& rect, const wxPropertyGrid* grid, wxPGProperty* row, int column,
                int item, int flags) const override
    {
        const bool inGrid = !(flags & (ChoicePopup | Control));
        if (inGrid && (flags & Selected) && row && !row->IsCategory() && !row->IsEnabled())
            dc.SetTextForeground(Halfway(dc.GetTextForeground(), dc.GetBrush().GetColour()));
        return wxPGDefaultRenderer::Render(dc, rect, grid, row, column, item, flags);
    }
};

void ZOUseGreyedChosenRows()
{
    if (!wxPGGlobalVars || dynamic_cast<ZOGreyedChosenRenderer*>(wxPGGlobalVars->m_defaultRenderer))
        return;
    if (wxPGGlobalVars->m_defaultRenderer)
        wxPGGlobalVars->m_defaultRenderer->DecRef();
    wxPGGlobalVars->m_defaultRenderer = new ZOGreyedChosenRenderer;
}

} // namespace

void ZOThemeGridColours(wxPropertyGrid& grid)
{
    ZOUseGreyedChosenRows();
    grid.SetCaptionTextColour(d2aTextOn(grid.GetCaptionBackgroundColour()));
    if (!d2aDarkTheme())
        return;
    grid.SetCellDisabledTextColour(Halfway(grid.GetCellTextColour(), grid.GetCellBackgroundColour()));
}

void ZOThemeGridText(wxPropertyGrid& grid)
{
    grid.SetCellTextColour(d2aTextOn(grid.GetCellBackgroundColour()));
    ZOThemeGridColours(grid);
}

void ZOColourRow(wxPGProperty& row, const wxColour& background)
{
    row.SetBackgroundColour(background, wxPG_RECURSE);
    row.SetTextColour(d2aTextOn(background), wxPG_RECURSE);
}

void ZOThemeRow(wxPGProperty& row)
{
    row.SetDefaultColours(wxPG_RECURSE);
}

void ZOColourListLine(wxListCtrl& list, long line, const wxColour& background)
{
    list.SetItemBackgroundColour(line, background);
    list.SetItemTextColour(line, d2aTextOn(background));
}

void ZODimGreyedTools(wxAuiToolBar& bar)
{
    if (!d2aDarkTheme())
        return;
    const wxColour back = bar.GetBackgroundColour();
    const auto level =
        static_cast<unsigned char>(0.299 * back.Red() + 0.587 * back.Green() + 0.114 * back.Blue());
    for (size_t i = 0; i < bar.GetToolCount(); ++i) {
        wxAuiToolBarItem* tool = bar.FindToolByIndex(int(i));
        if (!tool || !tool->GetBitmapBundle().IsOk())
            continue;
        const wxBitmap picture = tool->GetBitmapFor(&bar);
        if (picture.IsOk())
            tool->SetDisabledBitmap(wxBitmap(picture.ConvertToImage().ConvertToDisabled(level)));
    }
    bar.Refresh();
}
