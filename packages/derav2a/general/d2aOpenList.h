// The open drop-down list of a combo box: what ends a dialog or a box ends
// the list first.
#pragma once

class wxComboCtrl;
class wxWindow;

// Closes the open list of the combo box that holds window (the focused
// window, say); false when there is none or its list is closed.
bool d2aCloseOpenList(wxWindow* window);

// Escape pressed while the combo's list is open closes the list and goes no
// further; with the list closed it goes on to the dialog as before.
void d2aCloseListOnEscape(wxComboCtrl& combo);

// Closes the combo's list, if it is open, without telling anyone: for the
// destructor of a box that draws its own items. The list has the focus
// while it is open; closed only by the toolkit's base destructor, it would
// draw itself once more for a box that is no longer there.
void d2aCloseListBeforeGoing(wxComboCtrl& combo);
