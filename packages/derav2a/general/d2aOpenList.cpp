#include <derav2a/general/d2aOpenList.h>

#include <wx/combo.h>
#include <wx/event.h>
#include <wx/odcombo.h>
#include <wx/window.h>

namespace
{

// The combo box that holds window with its list open, or null. The focus
// may be in the open list's own window, whose parent is the combo box.
wxComboCtrl* OpenComboOf(wxWindow* window)
{
    for (wxWindow* at = window; at; at = at->GetParent())
        if (auto* combo = wxDynamicCast(at, wxComboCtrl); combo && combo->IsPopupShown())
            return combo;
    return nullptr;
}

} // namespace

bool d2aCloseOpenList(wxWindow* window)
{
    wxComboCtrl* combo = OpenComboOf(window);
    if (combo)
        combo->Dismiss();
    return combo != nullptr;
}

bool d2aTakeOpenList(wxWindow* window)
{
    wxComboCtrl* combo = OpenComboOf(window);
    if (!combo)
        return false;
    auto* open = dynamic_cast<wxVListBoxComboPopup*>(combo->GetPopupControl());
    const int shown = open ? open->wxVListBox::GetSelection() : wxNOT_FOUND;
    combo->Dismiss();
    // The list takes the entry with its own event, as a choice by Enter
    // or a click is told.
    auto* box = wxDynamicCast(combo, wxOwnerDrawnComboBox);
    if (box && shown != wxNOT_FOUND && unsigned(shown) < box->GetCount() && shown != box->GetSelection()) {
        box->SetSelection(shown);
        wxCommandEvent chosen(wxEVT_COMBOBOX, box->GetId());
        chosen.SetEventObject(box);
        chosen.SetInt(shown);
        chosen.SetString(box->GetString(unsigned(shown)));
        box->HandleWindowEvent(chosen);
    }
    return true;
}

void d2aOpenListKeys(wxComboCtrl& combo)
{
    combo.Bind(wxEVT_CHAR_HOOK, [&combo](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        const int modifiers = event.GetModifiers();
        if (key == WXK_ESCAPE && modifiers == wxMOD_NONE && d2aCloseOpenList(&combo))
            return;
        // Tab in the open list would stay there, the list open, and the next
        // Enter, meant for the control the user went on to, chose in it.
        if (key == WXK_TAB && (modifiers == wxMOD_NONE || modifiers == wxMOD_SHIFT) &&
            d2aTakeOpenList(&combo)) {
            combo.Navigate(modifiers == wxMOD_NONE ? wxNavigationKeyEvent::IsForward
                                                   : wxNavigationKeyEvent::IsBackward);
            return;
        }
        event.Skip();
    });
}

void d2aCloseListBeforeGoing(wxComboCtrl& combo)
{
    if (combo.IsPopupShown())
        combo.HidePopup(false);
}
