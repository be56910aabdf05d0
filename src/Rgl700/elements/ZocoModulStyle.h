// The strokes and fonts of the module symbol, made once on first use.
#pragma once

#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aStroke.h>

namespace r700ModulStyle
{
// Black and green are 20 units wide; the others take the drawer's width.
const d2aStroke& Black();
const d2aStroke& Green();
const d2aStroke& Purple();
const d2aStroke& Blue();
const d2aStroke& Cyan();
const d2aStroke& Yellow();
// Liberation Sans bold and regular at 220 units; the window system's sans
// font stands in when the file is missing.
const d2aFont& FontBold();
const d2aFont& FontRegular();
} // namespace r700ModulStyle
