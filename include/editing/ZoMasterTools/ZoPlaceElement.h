// A library element armed for placing reaches the drawing the mouse comes
// into: the tools go back to the master tool and the placing tool takes the
// element, centred on the mouse and owned by the drawing's controller. A
// saved group (an instance of a template cameleon) brings the objects of
// its diagram into the outside world; into a controller's program it brings
// the program of the one controller it holds, whose inputs and outputs
// merge with the target controller's in the same undo step.
#pragma once

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/general/d2aSmrtPtr.h>

class Regler;
class d2aCanvasObject;
class d2aDrawing;
class d2aStToolContr;

// What an element places into a drawing.
struct ZoPlacement {
    d2aCanvasObjectList objects;
    // The saved controller whose program the objects are; its inputs and
    // outputs merge with the target's. Null for a plain placement.
    d2aSmrtPtr<Regler> source;
};

// False, and nothing placed, when the element has nothing for the drawing
// or the user cancels the paste wizard.
bool ZoPlaceElement(d2aStToolContr* controller, d2aCanvasObject* element);
// The objects the element places into the drawing; false for none.
bool ZoPlacedObjects(const d2aDrawing& drawing, d2aCanvasObject& element, ZoPlacement& placement);
// The controller a saved group's root holds alone when it is of target's
// generation (an RGL500 for an RGL500, a current one for a current one);
// null otherwise.
Regler* ZoSavedController(const d2aCanvasObject& root, const Regler* target);
