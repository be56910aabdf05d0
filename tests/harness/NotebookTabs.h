#pragma once

#include <cstddef>

class wxNotebook;

namespace pelkotest
{

// Whether the tab of the notebook's page n is in its row as the toolkit
// lays it out: a row too long for its notebook scrolls, and the tabs it
// has no room for are taken out of sight behind its arrows.
bool TabShown(wxNotebook& book, std::size_t n);

} // namespace pelkotest
