// Escape ends what the user is in the middle of before it ends a dialog:
// an open drop-down list closes, and only a closed one lets the dialog
// have the key.
#pragma once

class wxComboCtrl;
class wxWindow;

// Closes the open list of the combo box that holds window (the focused
// window, say); false when there is none or its list is closed.
bool ZOCloseOpenList(wxWindow* window);

// Escape pressed while the combo's list is open closes the list and goes no
// further; with the list closed it goes on to the dialog as before.
void ZOCloseListOnEscape(wxComboCtrl& combo);
