// The drawing resources the program's elements share: strokes, fills and
// fonts, made once on first use.
#pragma once

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aStroke.h>

// Green (0, 128, 0), 20 units wide: signal elements.
const d2aStroke& ZoGetStrokeSignal();
// The filled background of an element's outline.
const d2aFill& ZoGetFillElement();
// No fill, set again after an outline is drawn.
const d2aFill& ZoGetFillEmpty();
// Font file of that name from the font path at size units; without the
// file the window system's sans font of that weight stands in.
d2aFont ZoLoadFont(const char* file, double size, wxFontWeight weight);
// Sans regular at 190 units: texts on input/output and signal elements.
const d2aFont& ZoGetFontSmall();
