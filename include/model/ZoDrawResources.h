// The drawing resources the program's elements share: strokes, fills and
// fonts, made once on first use.
#pragma once

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aStroke.h>

// Green (0, 128, 0), 20 units wide: signal elements, M-Bus element texts.
const d2aStroke& ZoGetStrokeSignal();
// Black, 20 units wide, butt caps and miter joins: element outlines and pin
// stubs.
const d2aStroke& ZoGetStrokeOutline();
// Blue (0, 0, 255), thin: number texts of input and output elements.
const d2aStroke& ZoGetStrokeIO();
// Purple (128, 0, 128), thin: SX-Bus element texts.
const d2aStroke& ZoGetStrokeNetwork();
// Orange (255, 102, 0), thin: KNX and Modbus element texts.
const d2aStroke& ZoGetStrokeFieldBus();
// Black, thin: the stroke new objects draw their texts with.
const d2aStroke& ZoGetStrokeDefault();
// The filled background of an element's outline.
const d2aFill& ZoGetFillElement();
// No fill, set again after an outline is drawn.
const d2aFill& ZoGetFillEmpty();
// Font file of that name from the font path at size units; without the
// file the window system's sans font of that weight stands in.
d2aFont ZoLoadFont(const char* file, double size, wxFontWeight weight);
// Black, 20 units wide: the body texts and frame of function blocks.
const d2aStroke& ZoGetStrokeModule();
// Sans bold at 220 units: the type name and designation of blocks.
const d2aFont& ZoGetFontTitle();
// Sans regular at 220 units: block numbers and pin labels.
const d2aFont& ZoGetFontText();
// Sans regular at 190 units: texts on input/output and signal elements.
const d2aFont& ZoGetFontSmall();
