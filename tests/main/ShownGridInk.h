// A grid's rows as the screen shows them: the pixels of a row's label cell
// read for its text and its background, with no row chosen, and a greyed
// row chosen beside an active one chosen the same way, once with the
// keyboard in the grid and once with it elsewhere (as while a message is
// open). The toolkit chooses the colours of a chosen row itself, past the
// grid's greyed colour, so only the pixels tell.
#pragma once

#include <string>
#include <vector>

class wxPropertyGrid;
class wxWindow;

namespace programtest
{

// Each fault, one line a fault naming the row. away, when given, is a
// control of the same window that takes the keyboard from the grid. The
// grid's chosen row and the keyboard's place are put back after.
std::vector<std::string> ShownGridInkFaults(wxPropertyGrid& grid, wxWindow* away);

} // namespace programtest
