// A controller model for tests and benchmarks: its program is a number and
// its drawing's elements; a copy brings its own clone of the elements
// unless the root to keep is given.
#pragma once

#include "model/RGLGeneric.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

class TestController : public Regler
{
public:
    TestController()
    {
        d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
        drawing->SetDrawingId(d2aDrawingId_programming());
        SetDrawing(drawing.Get());
    }

    Regler* CreateNewObject() const override { return new TestController; }
    void Assign(const Regler& src, d2aCanvasObject* root) override
    {
        const auto* other = dynamic_cast<const TestController*>(&src);
        if (!other) {
            wxFAIL_MSG("Wrong type of Regler");
            return;
        }
        m_program = other->m_program;
        if (root)
            GetDrawing()->SetRootObject(root);
        else
            GetDrawing()->CloneRootFrom(other->GetDrawing());
    }

    d2aCanvasObject* Root() const { return GetDrawing()->GetRootObject(); }
    d2aCanvasCommandProcessor* Processor() const { return GetDrawing()->GetCanvasCommandProcessor(); }

    int m_program = 0;
};
