// A page of comparison blocks with wires between their pins, laid out in
// rows of ten, for benchmarks that draw or export a typical program page.
// Header only: the binaries that include it link the current controller.
#pragma once

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/Funktionen.h"
#include "model/ZoConnectionRules.h"

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <vector>

namespace pelkobench
{

// The box of one comparison block in world units.
inline d2aBoundingBox ComparisonBlockBox()
{
    r700RegistriereFunktionen();
    d2aSmrtPtr<d2aCanvasObject> block =
        r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", r700FunkVergleich::Typ));
    block->Update(d2aCanvasObject::UpdateAll);
    return block->GetBbox();
}

// Appends the blocks and wires to the drawing; the blocks in their order.
// Each block stands in a cell half again as wide and as tall as a block, so
// that no two overlap.
inline std::vector<d2aCanvasObject*> FillComparisonPage(d2aDrawing& drawing, int blocks, int wires)
{
    const d2aBoundingBox box = ComparisonBlockBox();
    const double cellX = box.GetWidth() * 1.5, cellY = box.GetHeight() * 1.5;
    std::vector<d2aCanvasObject*> placed;
    std::vector<std::vector<d2aPin*>> pins;
    for (int i = 0; i < blocks; ++i) {
        d2aCanvasObject* block = r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", r700FunkVergleich::Typ));
        block->SetPosXY((i % 10) * cellX, (i / 10) * cellY, false);
        drawing.Append(block);
        placed.push_back(block);
        std::vector<d2aPin*> own;
        for (const d2aCanvasObjectPtr& child : *block->GetChildObjectList())
            if (auto* pin = wxDynamicCast(child.Get(), d2aPin))
                own.push_back(pin);
        pins.push_back(own);
    }
    for (int w = 0; w < wires && blocks > 0; ++w) {
        const std::vector<d2aPin*>& from = pins[size_t(w % blocks)];
        const std::vector<d2aPin*>& to = pins[size_t((w * 7 + 3) % blocks)];
        if (from.empty() || to.empty())
            continue;
        d2aPin* a = from[size_t(w) % from.size()];
        d2aPin* b = to[size_t(w / 3) % to.size()];
        auto* wire = new d2aWirePolylineL();
        const double ax = a->GetAbsX(), ay = a->GetAbsY(), bx = b->GetAbsX(), by = b->GetAbsY();
        wire->AddPoint(ax, ay);
        wire->AddPoint((ax + bx) / 2, ay);
        wire->AddPoint((ax + bx) / 2, by);
        wire->AddPoint(bx, by);
        a->ConnectTo(wire->AddPin("begin", ax, ay, 0, d2aPinClass::Standard));
        b->ConnectTo(wire->AddPin("end", bx, by, 0, d2aPinClass::Standard));
        drawing.Append(wire);
    }
    return placed;
}

// Selected comparison blocks of the controller in rows of ten, dx and dy
// apart, each entered in the controller's block list as placing one does.
inline void AppendSelectedBlocks(RGL700& regler, int blocks, double dx, double dy)
{
    d2aCanvasObject* root = regler.GetDrawing()->GetRootObject();
    for (int b = 0; b < blocks; ++b) {
        r700Funktion* block = r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", r700FunkVergleich::Typ));
        block->SetPosXY(dx * (b % 10), dy * (b / 10));
        block->SetRegler(&regler);
        block->SetSelected(true);
        root->Append(block);
        regler.GetFunktionen()->FunkAdded(block, true);
    }
}

// Selected unconnected wires of two bends each, 100 apart.
inline void AppendSelectedWires(d2aCanvasObject& root, int wires)
{
    for (int w = 0; w < wires; ++w) {
        auto* wire = new d2aWirePolylineL();
        wire->AddPoint(100.0 * w, 0);
        wire->AddPoint(100.0 * w, 500);
        wire->AddPoint(100.0 * w + 300, 500);
        wire->SetWireBeginPinClass(ZoWirePin);
        wire->SetWireEndPinClass(ZoWirePin);
        wire->SetSelected(true);
        root.Append(wire);
    }
}

} // namespace pelkobench
