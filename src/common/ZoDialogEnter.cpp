#include "common/ZoDialogEnter.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/tglbtn.h>
#include <wx/toplevel.h>

namespace
{

// The button Enter means in the dialog: its default one, else the one of
// its affirmative id; null where neither is there to press.
wxButton* ButtonForEnter(wxDialog& dialog)
{
    auto* button = wxDynamicCast(dialog.GetDefaultItem(), wxButton);
    if (!button)
        button = wxDynamicCast(dialog.FindWindow(dialog.GetAffirmativeId()), wxButton);
    return button && button->IsEnabled() && button->IsShownOnScreen() ? button : nullptr;
}

} // namespace

void ZoDialogEnter::Install()
{
    static ZoDialogEnter* installed = nullptr;
    if (installed)
        return;
    installed = new ZoDialogEnter;
    wxEvtHandler::AddFilter(installed);
}

bool ZoDialogEnter::TakesEnterItself(const wxWindow& focus)
{
    // A drop-down list with a field of its own takes Enter as the end of
    // its text; one to choose from only opens at Enter.
    if (const auto* combo = wxDynamicCast(&focus, wxComboBox))
        return combo->HasFlag(wxCB_READONLY);
    return wxDynamicCast(&focus, wxCheckBox) || wxDynamicCast(&focus, wxRadioButton) ||
           wxDynamicCast(&focus, wxRadioBox) || wxDynamicCast(&focus, wxToggleButton) ||
           wxDynamicCast(&focus, wxChoice);
}

int ZoDialogEnter::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() != wxEVT_CHAR_HOOK)
        return Event_Skip;
    const auto& key = static_cast<wxKeyEvent&>(event);
    if ((key.GetKeyCode() != WXK_RETURN && key.GetKeyCode() != WXK_NUMPAD_ENTER) ||
        key.GetModifiers() != wxMOD_NONE)
        return Event_Skip;
    auto* focus = wxDynamicCast(event.GetEventObject(), wxWindow);
    auto* dialog = focus ? wxDynamicCast(wxGetTopLevelParent(focus), wxDialog) : nullptr;
    wxButton* button = dialog && TakesEnterItself(*focus) ? ButtonForEnter(*dialog) : nullptr;
    if (!button)
        return Event_Skip;
    wxCommandEvent press(wxEVT_BUTTON, button->GetId());
    press.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(press);
    return Event_Processed;
}
