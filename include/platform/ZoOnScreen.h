// Whether a window is on the screen for real. A window can count as shown
// before it is: under a window manager the toolkit holds a new top-level
// window back until the manager has told the size of its frame around it,
// and until then nothing in it has a place on the screen, so measuring it
// gives nothing and the toolkit complains.
#pragma once

class wxWindow;

bool ZoIsOnScreen(const wxWindow& window);
