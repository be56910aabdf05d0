// The "# DAT file" reader on hostile bytes, as a template that uses it
// would offer a file to it: recognised or not, then read into a canvas
// document.
#include "FuzzMain.h"

#include "project/d2aIOHandlerDat.h"

#include <derav2a/editor/d2aCanvasDocument.h>

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    const d2aSmrtPtr<d2aCanvasDocument> document(new d2aCanvasDocument);
    d2aIOHandlerDatIn reader;
    if (reader.CanLoad(input, document.Get()))
        reader.Load(input, document.Get());
    return 0;
}
