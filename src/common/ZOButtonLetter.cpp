#include "common/ZOButtonLetter.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/stockitem.h>
#include <wx/toplevel.h>

#include <vector>

namespace
{

// The underlined letter of a label ("&Abbrechen": A), or 0.
wxUniChar LetterOfLabel(const wxString& label)
{
    for (size_t i = 0; i + 1 < label.length(); ++i) {
        if (label[i] != '&')
            continue;
        if (label[i + 1] != '&')
            return label[i + 1];
        ++i;
    }
    return 0;
}

// A button the toolkit labels with its stock text shows that text's letter.
wxUniChar LetterOfButton(const wxButton& button)
{
    const wxString label = button.GetLabel();
    if (const wxUniChar letter = LetterOfLabel(label); letter != 0)
        return letter;
    if (label.empty() && wxIsStockID(button.GetId()))
        return LetterOfLabel(wxGetStockLabel(button.GetId(), wxSTOCK_WITH_MNEMONIC));
    return 0;
}

// The shown and enabled buttons below window whose letter matches, as
// letterOf gives it, in the window's order.
template <class LetterOf>
void ButtonsOfLetter(wxWindow& window, wxUniChar letter, LetterOf&& letterOf, std::vector<wxButton*>& found)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen() || !child->IsEnabled())
            continue;
        if (auto* button = wxDynamicCast(child, wxButton)) {
            const wxUniChar own = letterOf(*button);
            if (own != 0 && wxToupper(own) == wxToupper(letter))
                found.push_back(button);
        }
        ButtonsOfLetter(*child, letter, letterOf, found);
    }
}

// Of several buttons with one letter (OK and "OK, ohne Zuweisen"), the
// dialog's affirmative one.
template <class LetterOf> wxButton* ButtonOfLetter(wxWindow& top, wxUniChar letter, LetterOf&& letterOf)
{
    std::vector<wxButton*> found;
    ButtonsOfLetter(top, letter, letterOf, found);
    if (found.empty())
        return nullptr;
    auto* dialog = wxDynamicCast(&top, wxDialog);
    const int affirmative = dialog ? dialog->GetAffirmativeId() : wxID_OK;
    for (wxButton* button : found)
        if (button->GetId() == affirmative)
            return button;
    return found.front();
}

// A button whose label marks no letter answers to its first one, as the
// dialogs' OK and Abbrechen do; the first of several in the window's order.
wxUniChar FirstLetterOfUnmarked(const wxButton& button)
{
    if (LetterOfButton(button) != 0)
        return 0;
    const wxString label = button.GetLabelText();
    return label.empty() ? wxUniChar(0) : label[0];
}

} // namespace

bool ZOPressButtonOfLetter(wxWindow& from, const wxKeyEvent& event)
{
    if (!event.AltDown() || event.ControlDown())
        return false;
    wxUniChar letter = event.GetUnicodeKey();
    if (letter == WXK_NONE || letter < 32) {
        // A key down carries the key's upper-case letter as its code.
        const int code = event.GetKeyCode();
        if (code > 32 && code < 127)
            letter = wxUniChar(code);
    }
    if (!wxIsalnum(letter))
        return false;
    wxWindow* top = wxGetTopLevelParent(&from);
    wxButton* button = top ? ButtonOfLetter(*top, letter, LetterOfButton) : nullptr;
    if (top && !button)
        button = ButtonOfLetter(*top, letter, FirstLetterOfUnmarked);
    if (!button)
        return false;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return true;
}
