// Canvas objects dropped or pasted from another process, on hostile bytes:
// the custom payload is read as the drop target reads it, and what arrived
// is offered again as a copy would offer it.
#include "FuzzMain.h"

#include <derav2a/canvas/src/drawer/d2aDnDCanvasObjectDropTarget.h>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    d2aDnDCanvasObjectDataCVG pasted(nullptr, wxDataObject::Set);
    pasted.SetData(pasted.GetObjectsFormat(), size, data);
    if (d2aDrawing* drawing = pasted.GetDrawing())
        drawing->UpdatePendingObjects();
    std::vector<char> again(pasted.GetDataSize(pasted.GetObjectsFormat()) + 1);
    pasted.GetDataHere(pasted.GetObjectsFormat(), again.data());
    return 0;
}
