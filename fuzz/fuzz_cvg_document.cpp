// The canvas document reader on hostile bytes, as the program opens a CVG
// file it is pointed to, with cameleons and their instances in it; what was
// read is written again, as a save after a load would, and an update pass
// runs over it.
#include "FuzzMain.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    const d2aSmrtPtr<d2aCanvasDocument> document(new d2aCanvasDocument);
    // Cameleons read while a root is set join it, as in the program.
    d2aCameleon::SetCameleonRoot(document->GetDrawing()->GetRootObject());
    document->LoadFromStream(input, nullptr);
    if (document->GetLastError() == d2aError_NoError) {
        document->GetDrawing()->GetRootObject()->SetPending(true);
        document->GetDrawing()->UpdatePendingObjects();
        std::ostringstream output;
        document->SaveToStream(output, nullptr);
    }
    d2aCameleon::SetCameleonRoot(nullptr);
    return 0;
}
