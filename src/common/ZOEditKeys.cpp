#include "common/ZOEditKeys.h"

#include <wx/combo.h>
#include <wx/event.h>
#include <wx/window.h>

bool ZOCloseOpenList(wxWindow* window)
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

void ZOCloseListOnEscape(wxComboCtrl& combo)
{
    combo.Bind(wxEVT_CHAR_HOOK, [&combo](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE && ZOCloseOpenList(&combo))
            return;
        event.Skip();
    });
}
