// The tool with which the program's master tools drag one object.
#pragma once

#include <derav2a/canvas/src/sttool2/d2aDragTool.h>
#include <derav2a/general/d2aSmrtPtr.h>

class d2aCanvasObject;
class d2aStToolContr;

// A drag from the world point (x, y). Released outside the visible area,
// the drag is taken back: an element dragged past the edge of the view
// stays where it was instead of being deleted. With pinSnap an object with
// pins snaps by its pins.
d2aSmrtPtr<d2aDragTool> ZoNewDragTool(d2aStToolContr* controller, d2aCanvasObject* object, double x, double y,
                                      bool pinSnap, bool lateConnect);
