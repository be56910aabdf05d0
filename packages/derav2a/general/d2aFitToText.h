// Widths that let a window show its own texts whole: a column's heading in
// the toolkit's heading button, a window's title in the window manager's
// title bar.
#pragma once

class wxStatusBar;
class wxString;
class wxTopLevelWindow;
class wxWindow;

// The width a column of the list needs to show heading whole, or width when
// that is more.
int d2aHeadingWidth(const wxWindow& list, const wxString& heading, int width = 0);

// Widens a window with a caption, before it is shown, to the width its
// title bar needs for the title: the title in a bold face beside the icon
// and the buttons of the bar. A window without a caption or a sizer of its
// own (the toolkit's native dialogs) is left as it is.
void d2aFitTitle(wxTopLevelWindow& window);

// Widens each field of fixed width that is too narrow for the text it now
// shows; fields never shrink, so that the bar does not jump as texts change.
void d2aWidenStatusFields(wxStatusBar& bar);
