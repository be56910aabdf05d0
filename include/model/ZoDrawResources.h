// The drawing resources the program's elements share: fonts, strokes, fills
// and one colour. The canvas set-up module makes them all at start-up and
// releases them at its end; a getter asked outside that time (elements
// drawn without the module, as tests do) makes its object on first use.
#pragma once

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aStroke.h>

#include <wx/colour.h>

// Sans bold at 220 units: the type name and designation of blocks, titles
// of modules and controllers, simulation buttons.
const d2aFont& ZoGetFontTitle();
// Sans regular at 220 units: block numbers and pin labels.
const d2aFont& ZoGetFontText();
// Sans regular at 190 units: texts on input/output and signal elements.
const d2aFont& ZoGetFontSmall();
// Sans regular at 180 units: the second text line under a block's input pin.
const d2aFont& ZoGetFontPinNote();
// Sans regular at 160 units: simulation display objects.
const d2aFont& ZoGetFontSim();

// Black, 20 units wide, butt caps and miter joins: element outlines and pin
// stubs.
const d2aStroke& ZoGetStrokeOutline();
// Black, 10 units wide, butt caps and miter joins: simulation buttons.
const d2aStroke& ZoGetStrokeSimButton();
// Blue (0, 0, 255), thin: number texts of input and output elements.
const d2aStroke& ZoGetStrokeIO();
// Green (0, 128, 0), 20 units wide: signal elements, M-Bus element texts.
const d2aStroke& ZoGetStrokeSignal();
// Purple (128, 0, 128), thin: SX-Bus element texts.
const d2aStroke& ZoGetStrokeNetwork();
// Black, 20 units wide: the body texts and frame of function blocks.
const d2aStroke& ZoGetStrokeModule();
// Cyan (0, 255, 255), thin: the title of modules of the second kind.
const d2aStroke& ZoGetStrokeModuleAlt();
// Orange (255, 102, 0), thin: KNX and Modbus element texts.
const d2aStroke& ZoGetStrokeFieldBus();
// Black, thin: the stroke new objects draw their texts with.
const d2aStroke& ZoGetStrokeDefault();

// Light grey (230, 230, 230): the demonstration element.
const d2aFill& ZoGetFillDemo();
// White: the background of simulation display objects.
const d2aFill& ZoGetFillSimDisplay();
// Blue (25, 154, 239): simulation buttons.
const d2aFill& ZoGetFillSimButton();
// The filled background of an element's outline.
const d2aFill& ZoGetFillElement();
// No fill, set again after an outline is drawn.
const d2aFill& ZoGetFillEmpty();

// Light green (135, 255, 135): a switching simulation value that is on.
const wxColour& ZoGetColourSimOn();

// Font file of that name from the font path at size units; without the
// file the window system's sans font of that weight stands in.
d2aFont ZoLoadFont(const char* file, double size, wxFontWeight weight);

// Every resource made anew (fonts from the current font path), in the
// order fonts, strokes, fills, colour.
void ZoCreateDrawResources();
// Every resource released; a later getter makes its object again.
void ZoReleaseDrawResources();
// Whether the resources exist now (made at start-up or on first use).
bool ZoDrawResourcesExist();
