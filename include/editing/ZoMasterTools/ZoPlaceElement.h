// A library element armed for placing reaches the drawing the mouse comes
// into: the tools go back to the master tool and the placing tool takes the
// element, centred on the mouse and owned by the drawing's controller. A
// saved group (an instance of a template cameleon) brings the objects of
// its diagram instead, and only into the outside world.
#pragma once

#include <derav2a/canvas/d2aCanvasObjectList.h>

class d2aCanvasObject;
class d2aDrawing;
class d2aStToolContr;

// False, and nothing placed, when the element has nothing for the drawing.
bool ZoPlaceElement(d2aStToolContr* controller, d2aCanvasObject* element);
// The objects the element places into the drawing; false for none.
bool ZoPlacedObjects(const d2aDrawing& drawing, d2aCanvasObject& element, d2aCanvasObjectList& objects);
