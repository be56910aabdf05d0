// The hatch patterns of the one- and two-colour hatch fills as the
// anti-aliased drawers repeat them from their buffer's top-left pixel: lines
// one pixel wide, eight pixels apart, and opaque paint between them.
#pragma once

#include <wx/colour.h>
#include <wx/image.h>

// The line pixels of a hatch fill style (2 to 13) in the 32 x 32 pattern,
// column x and row y from the top.
bool d2aHatchLine(int style, int x, int y);
// Black lines on white.
wxImage d2aHatchImage(int style);
