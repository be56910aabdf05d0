// A canvas document whose drawing is one red rectangle, twice as wide as
// high (200 by 100, no outline): the tests of image export read its pixels
// back. Header only: for the tests that link the editor.
#pragma once

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>

namespace pelkotest
{

inline d2aSmrtPtr<d2aCanvasDocument> WideRedDrawing()
{
    d2aImageFiles::RegisterHandlers();
    d2aSmrtPtr<d2aCanvasDocument> document(new d2aCanvasDocument);
    auto* rect = new d2aRect(0, 0, 200, 100);
    rect->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    rect->SetStroke(*d2aStockStrokeTransparent);
    document->GetDrawing()->GetRootObject()->Append(rect);
    rect->SetRoot(document->GetDrawing());
    return document;
}

} // namespace pelkotest
