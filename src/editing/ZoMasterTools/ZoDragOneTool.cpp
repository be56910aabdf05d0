#include "editing/ZoMasterTools/ZoDragOneTool.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

d2aSmrtPtr<d2aDragTool> ZoNewDragTool(d2aStToolContr* controller, d2aCanvasObject* object, double x, double y,
                                      bool pinSnap, bool lateConnect)
{
    d2aSmrtPtr<d2aDragTool> tool = new d2aDragTool(controller, false, x, y);
    if (pinSnap && object && object->HasPins(false))
        tool->SetSnapSourceFeatures(d2aDragTool::PinSnapSourceFeatures);
    tool->SetConnectAfterDrop(lateConnect);
    tool->SetDropOutsideDeletes(false);
    return tool;
}
