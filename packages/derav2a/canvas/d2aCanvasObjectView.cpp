// The placement of objects that keep their size on the screen whatever the
// zoom.
#include <derav2a/canvas/d2aCanvasObject.h>

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>

namespace
{

// The placement of the current level on the device without its scaling,
// brought back into the context's coordinates: one unit is one pixel.
d2aAffineMatrix Unscaled(const d2aIterC& ic, const d2aAffineMatrix& placement)
{
    d2aAffineMatrix out = ic.GetMappingTransform() * placement;
    out.RemoveScale();
    d2aAffineMatrix toWorld = ic.GetMappingTransform();
    toWorld.Invert();
    return ic.GetInverseTransform() * toWorld * out;
}

} // namespace

void d2aCanvasObject::SetViewDependentTransform(d2aIterC& ic)
{
    if (FindLocalProperty(PropIdIntViewDependTransform))
        return;
    m_lworld = Unscaled(ic, ic.GetTransform() * m_lworld);
    SetPending(true);
}

void d2aCanvasObject::UpdateViewDependentTransform(d2aIterC& ic)
{
    if (!FindLocalProperty(PropIdIntViewDependTransform))
        return;
    PropIdIntViewDependTransform->SetValue(this, Unscaled(ic, ic.GetTransform()));
    SetPending(true);
}

void d2aCanvasObject::UpdateViewDependentObjects(d2aIterC& ic)
{
    const d2aObject* part = ic.GetDrawingPart();
    if (PropIdViewSpecific->GetPropertyValue(this).Get() != part)
        return;
    if (PropIdViewDependent->GetPropertyValue(this).Get() == part)
        SetViewDependentTransform(ic);
    d2aIterCU level(ic, this);
    UpdateViewDependentTransform(ic);
    if (m_childobjects != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& child : *m_childobjects)
            if (child)
                child->UpdateViewDependentObjects(ic);
}
