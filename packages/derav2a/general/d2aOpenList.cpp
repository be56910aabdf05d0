#include <derav2a/general/d2aOpenList.h>

#include <wx/combo.h>
#include <wx/event.h>
#include <wx/window.h>

bool d2aCloseOpenList(wxWindow* window)
{
    // The focus may be in the open list's own window, whose parent is the
    // combo box.
    for (wxWindow* at = window; at; at = at->GetParent())
        if (auto* combo = wxDynamicCast(at, wxComboCtrl); combo && combo->IsPopupShown()) {
            combo->Dismiss();
            return true;
        }
    return false;
}

void d2aCloseListOnEscape(wxComboCtrl& combo)
{
    combo.Bind(wxEVT_CHAR_HOOK, [&combo](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE &&
            d2aCloseOpenList(&combo))
            return;
        event.Skip();
    });
}

void d2aCloseListBeforeGoing(wxComboCtrl& combo)
{
    if (combo.IsPopupShown())
        combo.HidePopup(false);
}
