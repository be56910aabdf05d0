// What a user sees of a dialog's layout on every notebook page of it: a
// label, button, check box, choice or box title narrower or lower than its
// text needs, a text field or box too narrow for the widest value it can
// hold, a spin button narrower than its arrows, a grid or tree whose column
// cuts its labels, a column whose heading is cut, a status bar field too
// narrow for its text, controls drawn over one another, a text the program gives that shows empty (a title, a
// tab, a button, a check box), a window narrower than its title bar needs
// for its title, and a dialog whose OK is not its default button.
#pragma once

#include <functional>
#include <string>
#include <vector>

class wxWindow;

namespace programtest
{

// Each fault found in the window as shown, with every page of its
// notebooks chosen in turn (the page shown first is chosen again at the
// end); one line a fault, naming the page, the control and its text.
// shown, when given, runs on each page with a fault while it is shown (for
// a picture of it).
// The fault of a dialog whose OK (its affirmative button) is not its
// default button, so that Enter in a field does not confirm it; empty for
// any other window.
std::string OkNotDefault(wxWindow& window);

std::vector<std::string> LayoutFaults(wxWindow& window,
                                      const std::function<void(const std::string& page)>& shown = {});

// Each tool of the window's tool bars whose picture hardly shows on its
// bar, or whose greyed picture shows as clearly as its active one.
std::vector<std::string> ToolPictureFaults(wxWindow& window);

} // namespace programtest
