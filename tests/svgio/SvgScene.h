// A canvas document shown by a drawing part on an anti-aliased drawer, and
// what the SVG writer makes of it.
#pragma once

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/svgio/d2aIOHandlerSVGOut.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace svgtest
{

// The part shows size x size pixels of the area from (minX, minY) on, at
// ppu pixels per world unit, with the y axis up or down.
struct Scene {
    explicit Scene(bool yUp = false, int size = 200, double ppu = 2, double minX = -50, double minY = -50)
        : document(new d2aCanvasDocument), drawer(new d2aAggDrawer(size, size))
    {
        drawer->SetYaxis(yUp);
        drawer->SetMappingUpp(minX, minY, 1 / ppu, 1 / ppu);
        part = new d2aDrawingPart(size, size, drawer);
        part->SetShowOrigin(false);
        part->SetGrid(false);
        part->SetShowObject(Root());
    }
    ~Scene() { part->SetShowObject(nullptr); }

    d2aCanvasObject* Root() const { return document->GetDrawing()->GetRootObject(); }
    template <class T> T* Add(T* object)
    {
        Root()->Append(object);
        object->SetRoot(document->GetDrawing());
        return object;
    }

    std::string Svg()
    {
        Root()->Update(d2aCanvasObject::UpdateAll);
        d2aIOHandlerSVGOut writer;
        d2aIterC ic(part.Get());
        writer.SetIterC(&ic);
        std::ostringstream stream;
        EXPECT_TRUE(writer.Save(stream, document.Get()));
        return stream.str();
    }

    wxImage Agg()
    {
        Root()->Update(d2aCanvasObject::UpdateAll);
        part->Update(d2aUPD_DRAWING | d2aUPD_ALL);
        part->UpdateArea(0, 0, drawer->GetBufferWidth(), drawer->GetBufferHeight());
        return drawer->GetBuffer().ConvertToImage();
    }

    d2aSmrtPtr<d2aCanvasDocument> document;
    d2aAggDrawer* drawer;
    d2aSmrtPtr<d2aDrawingPart> part;
};

} // namespace svgtest
