#include "common/ZOFixedColours.h"

#include <derav2a/general/d2aThemeInk.h>

#include <wx/aui/auibar.h>
#include <wx/listctrl.h>
#include <wx/propgrid/property.h>
#include <wx/propgrid/propgrid.h>

void ZOThemeGridColours(wxPropertyGrid& grid)
{
    grid.SetCaptionTextColour(d2aTextOn(grid.GetCaptionBackgroundColour()));
    if (!d2aDarkTheme())
        return;
    const wxColour text = grid.GetCellTextColour();
    const wxColour back = grid.GetCellBackgroundColour();
    const auto half = [](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>((a + b) / 2);
    };
    grid.SetCellDisabledTextColour(wxColour(half(text.Red(), back.Red()), half(text.Green(), back.Green()),
                                            half(text.Blue(), back.Blue())));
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
