#include "model/ZoHabitat.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingId.h>

d2aHabitat* ZoGetHabitatRgl()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitatByDrawingId(d2aDrawingId_programming()) : nullptr;
}

d2aHabitat* ZoGetHabitatOutRgl()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitatByDrawingId(d2aDrawingId_physical()) : nullptr;
}

bool ZoNewControllerVisible()
{
    const auto* habitat = dynamic_cast<const ZoHabitatOutRglBase*>(ZoGetHabitatOutRgl());
    return habitat && habitat->GetNewControllerVisible();
}
