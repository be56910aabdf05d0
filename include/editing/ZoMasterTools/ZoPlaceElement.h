// A library element armed for placing reaches the drawing the mouse comes
// into: the tools go back to the master tool and the placing tool takes the
// element, centred on the mouse and owned by the drawing's controller.
#pragma once

class d2aCanvasObject;
class d2aStToolContr;

bool ZoPlaceElement(d2aStToolContr* controller, d2aCanvasObject* element);
