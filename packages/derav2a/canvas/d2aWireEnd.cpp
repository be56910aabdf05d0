/*
 * Registers the wire-end object with the wx class system and lets it be cloned, leaving position,
 * children and copying entirely to the base class.
 */
#include <derav2a/canvas/d2aWireEnd.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aWireEnd, d2aCanvasObject);

d2aWireEnd::d2aWireEnd(double x, double y) : d2aCanvasObject(x, y) {}

d2aWireEnd::d2aWireEnd(const d2aWireEnd& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs)
{
}

d2aWireEnd::~d2aWireEnd() = default;

d2aObject* d2aWireEnd::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aWireEnd(*this, options, refs);
}
