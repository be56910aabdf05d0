// Colours that follow the desktop's theme where the program draws or fixes
// one of its own: the monochrome pictures of tools and toggles are drawn
// in a dark grey for a light window, and a background the program fixes
// (a marked row, a hint) needs a text colour fixed with it, or a dark
// theme's light text lands on a light box.
#pragma once

#include <wx/colour.h>

// Whether the theme draws windows dark: its window text is lighter than
// its window.
bool d2aDarkTheme();
// The ink of the monochrome pictures, given for a light theme; on a dark
// theme the theme's text colour.
wxColour d2aPictureInk(const wxColour& lightInk);
// A greyed picture's ink: on a dark theme half-way from the text colour to
// the window's, visibly dimmer than an active one; on a light theme the
// ink given.
wxColour d2aGreyedPictureInk(const wxColour& lightInk);
// A pressed toggle's ink, blue: on a dark theme a light blue, as the
// given dark one vanishes on a dark button.
wxColour d2aPressedPictureInk(const wxColour& lightInk);
// Black or white, whichever reads on the background.
wxColour d2aTextOn(const wxColour& background);
// The colour as "#rrggbb".
wxString d2aColourHex(const wxColour& colour);
