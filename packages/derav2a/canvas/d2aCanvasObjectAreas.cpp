// The areas of a canvas object besides its cached box: computed afresh,
// for aligning, on the device, and the pass that collects what must be
// redrawn.
#include <derav2a/canvas/d2aCanvasObject.h>

#include <derav2a/artbase/d2aVertexList.h>

#include <memory>

namespace
{

const wxClassInfo* PinClass()
{
    // Pins are a class of their own package; known here by name.
    static const wxClassInfo* pinClass = wxClassInfo::FindClass("d2aPin");
    return pinClass;
}

} // namespace

d2aBoundingBox d2aCanvasObject::GetCalculatedBoundingBox(int levels)
{
    d2aBoundingBox box = DoGetUnTransformedBbox(0);
    if (levels > 0 && m_childobjects != wxNullCanvasObjectList && GetVisiblechilds())
        for (const d2aCanvasObjectPtr& child : *m_childobjects)
            if (child)
                box.Expand(child->GetCalculatedBoundingBox(levels - 1));
    if (!box.GetValid())
        box.Expand(0, 0);
    box.MapBbox(m_lworld);
    return box;
}

d2aVertexArray* d2aCanvasObject::GetAlignmentPoints()
{
    d2aBoundingBox box;
    if (m_childobjects != wxNullCanvasObjectList && GetHasPins()) {
        // Pins stick out of the body; they do not count for aligning.
        d2aBoundingBox children;
        d2aBoundingBox translated;
        if (GetVisiblechilds()) {
            d2aAffineMatrix translation;
            translation.Translate(m_lworld.GetValue(2, 0), m_lworld.GetValue(2, 1));
            for (const d2aCanvasObjectPtr& child : *m_childobjects) {
                if (!child || (PinClass() && child->IsKindOf(PinClass())) || !child->GetVisible())
                    continue;
                if (child->GetChildOnlyTranslate())
                    translated = child->GetMappedBbox(translation);
                else
                    children.Expand(child->GetBbox());
            }
        }
        children.Expand(translated);
        if (children.GetValid()) {
            children.MapBbox(m_lworld);
            box.Expand(children);
        }
        // The body is the own geometry: the cached box would bring the pins
        // back in, and writing a partial box into the cache would spoil it.
        d2aBoundingBox body = DoGetUnTransformedBbox(0);
        if (body.GetValid()) {
            body.MapBbox(m_lworld);
            box.Expand(body);
        }
        if (!box.GetValid())
            box.Expand(GetPosition());
    } else {
        box = GetBbox();
    }
    auto* points = new d2aVertexArray;
    points->AddPoint(box.GetMinX(), box.GetMinY());
    points->AddPoint(box.GetMinX(), box.GetMaxY());
    points->AddPoint(box.GetMaxX(), box.GetMaxY());
    points->AddPoint(box.GetMaxX(), box.GetMinY());
    return points;
}

d2aBoundingBox d2aCanvasObject::GetAlignmentBbox()
{
    const std::unique_ptr<d2aVertexArray> points(GetAlignmentPoints());
    d2aBoundingBox box;
    for (const d2aLineSegmentPtr& point : *points)
        box.Expand(point->GetPoint());
    return box;
}
