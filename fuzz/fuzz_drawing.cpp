// The drawing reader on hostile bytes, as the program reads a drawing file
// it is pointed to; what was read is written again, as a save after a load
// would, and an update pass runs over it. The same bytes are then opened as
// the canvas menus open a file: read into a drawing of its own, taken over
// by the shown one only when read whole.
#include "FuzzMain.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    const d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    d2aIOHandlerCVGIn in;
    if (in.LoadDrawing(input, drawing.Get(), drawing->GetRootObject())) {
        drawing->UpdatePendingObjects();
        std::ostringstream output;
        d2aIOHandlerCVGOut out;
        out.SaveDrawing(output, drawing.Get());
    }
    const std::string path = pelkofuzz::WorkDir() + "/drawing.cvg";
    pelkofuzz::PutFile(path, data, size);
    const d2aSmrtPtr<d2aDrawing> shown(new d2aDrawing);
    d2aIOHandlerCVGIn reader;
    if (shown->ReplaceFromFile(path, &reader))
        shown->UpdatePendingObjects();
    return 0;
}
