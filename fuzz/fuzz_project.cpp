// The project reader on hostile bytes, as the program opens a project file:
// the version rule decides first, the whole file is read into a project
// document with its controllers, and what was read is saved again, as a
// save after an open would.
#include "FuzzMain.h"

#include "Rgl700/controller/RGL700.h"
#include "model/ZoDocument.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aCameleon.h>

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    // The controller classes are created by name from the file.
    static const d2aSmrtPtr<RGL700> keepLinked(new RGL700);
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    const d2aSmrtPtr<ZoDocument> document(new ZoDocument);
    document->SetFilename(wxFileName("fuzz.pdw"));
    d2aIOHandlerPelkoIn reader;
    if (reader.CanLoad(input, document.Get())) {
        document->LoadFromStream(input, &reader);
        if (document->GetLastError() == d2aError_NoError) {
            std::ostringstream output;
            d2aIOHandlerPelkoOut writer;
            document->SaveToStream(output, &writer);
        }
    }
    d2aCameleon::SetCameleonRoot(nullptr);
    return 0;
}
