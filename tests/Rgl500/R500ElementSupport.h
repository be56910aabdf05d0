// A controller with its drawing for the tests of the RGL500's elements:
// elements placed on the drawing and updated from the controller, and the
// double-click edit, which runs on a copy whose original is the element.
#pragma once

#include "Rgl500/RGL500.h"
#include "model/ZoConnectionRules.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

namespace r500test
{

struct ElementFixture : ::testing::Test {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);

    template <class T> T* Platziere(int nr)
    {
        ZoInitConnectionRules();
        auto* element = new T(true);
        element->SetRegler(rgl.Get());
        element->SetNum(nr);
        rgl->GetDrawing()->GetRootObject()->Append(element);
        element->SetModified();
        element->Update(d2aCanvasObject::UpdateAll);
        return element;
    }

    template <class T> bool Bearbeite(T* element)
    {
        d2aSmrtPtr<T> kopie(static_cast<T*>(element->Clone(d2aCanvasObject::CloneSetOriginal)));
        return kopie->DoStartEdit(0, 0);
    }

    d2aCanvasCommandProcessor* Processor() { return rgl->GetDrawing()->GetCanvasCommandProcessor(); }
};

} // namespace r500test
