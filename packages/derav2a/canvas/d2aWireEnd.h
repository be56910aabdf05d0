// Stands for an object at a wire's end while wires are rerouted: it holds a
// copy of that object's pin at its own origin and an "Original" property
// that points at the object. Never stored.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>

class d2aWireEnd : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aWireEnd);

public:
    d2aWireEnd(double x = 0, double y = 0);
    d2aWireEnd(const d2aWireEnd& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aWireEnd() override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};
