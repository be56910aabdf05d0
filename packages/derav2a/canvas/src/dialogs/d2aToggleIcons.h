// Small two-colour pictures for the bitmap toggles of the style and font
// dialogs: 16 rows of 16 characters, '#' ink and anything else transparent.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>

#include <array>

using d2aIconRows = std::array<const char*, 16>;

wxBitmap d2aTwoColourIcon(const d2aIconRows& rows, const wxColour& ink);

// The pictures of the corner (join) and end (cap) toggles of the stroke
// dialogs, in the order miter, bevel, round and butt, projecting, round.
const d2aIconRows& d2aJoinIcon(int index);
const d2aIconRows& d2aCapIcon(int index);
