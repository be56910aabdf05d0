// A frame's menu bar kept out of the layout while the frame is narrower
// than the bar's entries need. The toolkit lays a window out at whatever
// size the window manager gives it, and a window manager maps a new window
// at first no larger than its own frame around it, a few pixels, before it
// maximises it (the user can force such a size too); the toolkit would then
// squeeze the menu bar's entries into a negative room and complain. Nobody
// can use a menu bar that does not fit, so it is back as soon as it does.
#pragma once

class wxFrame;

void ZoKeepMenuBarFit(wxFrame& frame);
