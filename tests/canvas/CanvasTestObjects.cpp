/*
 * Puts Box in the wxWidgets class table with its default constructor.
 */
#include "CanvasTestObjects.h"

wxIMPLEMENT_DYNAMIC_CLASS(canvastest::Box, d2aCanvasObject);
