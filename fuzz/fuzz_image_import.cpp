// Importing hostile image files as canvas documents: the type detected
// from the bytes and each of the stored types asked for, into the drawing
// and into what a drawing part shows.
#include "FuzzMain.h"

#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageIn.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    d2aImageFiles::RegisterHandlers();
    const d2aSmrtPtr<d2aCanvasDocument> document(new d2aCanvasDocument);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (int type : {wxBITMAP_TYPE_ANY, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_BMP}) {
        std::istringstream stream(bytes);
        d2aCanvasDocumentIOHandlerImageIn reader(type);
        if (reader.CanLoad(stream, document.Get()))
            reader.Load(stream, document.Get());
    }
    // Sized by a fixed scale into a part's shown object.
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(50, 50, nullptr);
    part->SetShowObject(document->GetDrawing()->GetRootObject());
    std::istringstream stream(bytes);
    d2aCanvasDocumentIOHandlerImageIn reader;
    reader.SetDotsPerInch(-1);
    reader.SetScale(0.5);
    reader.SetDrawingPart(part.Get());
    reader.Load(stream, document.Get());
    part->SetShowObject(nullptr);
    return 0;
}
