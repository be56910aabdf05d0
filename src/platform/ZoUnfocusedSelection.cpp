#include "platform/ZoUnfocusedSelection.h"

#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/treectrl.h>

namespace
{

class ZoUnfocusedSelectionRenderer : public wxDelegateRendererNative
{
public:
    ZoUnfocusedSelectionRenderer() : wxDelegateRendererNative(wxRendererNative::Get()) {}

    void DrawItemSelectionRect(wxWindow* win, wxDC& dc, const wxRect& rect, int flags) override
    {
        if (!wxDynamicCast(win, wxTreeCtrl) || !(flags & wxCONTROL_SELECTED) || (flags & wxCONTROL_FOCUSED)) {
            wxDelegateRendererNative::DrawItemSelectionRect(win, dc, rect, flags);
            return;
        }
        // A grey as light as the theme's selection, so that the row's text
        // (drawn in the selection's text colour either way) stays as
        // readable as on a focused one.
        const wxColour chosen = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        const auto grey = static_cast<unsigned char>(
            (299 * chosen.Red() + 587 * chosen.Green() + 114 * chosen.Blue()) / 1000);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(grey, grey, grey)));
        dc.DrawRectangle(rect);
    }
};

} // namespace

void ZoDrawUnfocusedSelectionsGrey()
{
    static bool set = false;
    if (set)
        return;
    set = true;
    // The toolkit keeps the renderer set and deletes it at its end; the one
    // it replaces stays alive, as the one drawn through.
    wxRendererNative::Set(new ZoUnfocusedSelectionRenderer);
}
