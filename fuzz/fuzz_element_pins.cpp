// The project reader on hostile element and pin entries: elements, their
// compact pins with connections, the program's pins and ports, read as the
// children of a sheet and written again, as a save after a load would.
#include "FuzzMain.h"

#include "model/ZoConnectionRules.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aCanvasObject.h>

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    ZoInitConnectionRules();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    std::istringstream in(text);
    d2aIOHandlerPelkoIn reader;
    reader.Load(in, sheet.Get());
    std::ostringstream out;
    d2aIOHandlerPelkoOut writer;
    writer.Save(out, sheet.Get());
    // Pins joined across the sheet hold no references to each other; the
    // sheet's children go with it.
    return 0;
}
