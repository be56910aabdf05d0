// The open drop-down list of a combo box: what ends a dialog or a box ends
// the list first.
#pragma once

class wxComboCtrl;
class wxWindow;

// Closes the open list of the combo box that holds window (the focused
// window, say); false when there is none or its list is closed.
bool d2aCloseOpenList(wxWindow* window);

// The same, taking the entry the open list shows as the box's choice, as
// Enter in the list does.
bool d2aTakeOpenList(wxWindow* window);

// The keys that leave the combo's open list close it and go no further
// than they would from the closed box: Escape closes the list alone; Tab
// and Shift+Tab take the entry it shows, as Enter does, and move on to the
// control beside. With the list closed the keys go on as before.
void d2aOpenListKeys(wxComboCtrl& combo);

// Closes the combo's list, if it is open, without telling anyone: for the
// destructor of a box that draws its own items. The list has the focus
// while it is open; closed only by the toolkit's base destructor, it would
// draw itself once more for a box that is no longer there.
void d2aCloseListBeforeGoing(wxComboCtrl& combo);
