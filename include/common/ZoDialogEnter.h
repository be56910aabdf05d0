// Enter in a dialog presses its default button, also where the keyboard is
// in a check box, a radio button, a toggle button or a closed drop-down
// list: the toolkit lets those take Enter for themselves (the box toggled,
// the list opened), so that a dialog whose keyboard starts there changed a
// setting and stayed open where the user meant OK.
#pragma once

#include <wx/eventfilter.h>

class wxWindow;

class ZoDialogEnter : public wxEventFilter
{
public:
    // Installs the one filter of the program, once.
    static void Install();

    int FilterEvent(wxEvent& event) override;

    // Whether focus is a control that would take Enter for itself.
    static bool TakesEnterItself(const wxWindow& focus);
};
