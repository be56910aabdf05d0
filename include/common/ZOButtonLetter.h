// Alt with the underlined letter of a dialog's button presses the button,
// also from a control that takes letters itself (a list that finds its
// entries by the letters typed, the cell of a property grid): there the
// letter would change the value being edited instead.
#pragma once

class wxKeyEvent;
class wxWindow;

// When event is Alt (without Ctrl) with a letter or digit, and a shown and
// enabled button of from's dialog has that letter underlined (or, where no
// button does, starts with it: the dialogs' OK and Abbrechen mark none), the
// button is pressed, as a click on it presses it, and true is returned.
bool ZOPressButtonOfLetter(wxWindow& from, const wxKeyEvent& event);
