// A top-level window resized as a window manager resizes it: through the
// display server, past the toolkit's own wish for a size. A window manager
// maps a new window at a size of its choosing (at first often no more than
// its own frame around it) and the toolkit then lays the window out at that
// size; a program's tests on a bare display never meet such a size else.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

namespace pelkotest
{

// False when the window has no window of the display server yet.
bool ResizeAsWindowManager(const wxTopLevelWindow& window, const wxSize& size);

} // namespace pelkotest
