// The areas of a canvas object besides its cached box: computed afresh,
// for aligning, on the device, and the pass that collects what must be
// redrawn.
#include <derav2a/canvas/d2aCanvasObject.h>

#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLayers.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// -------------------------------------------------------------- on the device

d2aBoundingBox d2aCanvasObject::GetBboxInContext(const d2aIterC& ic)
{
    if (!m_bbox.GetValid()) {
        Update(UpdateAll);
        SetPending(true);
    }
    d2aBoundingBox box = m_bbox;
    if (!ic.GetTransform().IsIdentityFlagged())
        box.MapBbox(ic.GetTransform());
    return box;
}

wxRect d2aCanvasObject::GetAbsoluteArea(const d2aIterC& ic, int inflate)
{
    d2aBoundingBox box = GetBboxInContext(ic);
    box.Enlarge(m_worldExtend);
    const d2aAffineMatrix& m = ic.GetMappingTransform();
    auto pixel = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    const int x1 = pixel(m.GetValue(2, 0) + m.GetValue(0, 0) * box.GetMinX());
    const int y1 = pixel(m.GetValue(2, 1) + m.GetValue(1, 1) * box.GetMinY());
    const int x2 = pixel(m.GetValue(2, 0) + m.GetValue(0, 0) * box.GetMaxX());
    const int y2 = pixel(m.GetValue(2, 1) + m.GetValue(1, 1) * box.GetMaxY());
    // A mapping that turns the y axis over gives the same rectangle.
    wxRect area(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    area.Inflate(m_pixelExtend);
    area.Inflate(inflate);
    return area;
}

int d2aCanvasObject::GetClipStatus(d2aIterC& ic, int clipparent)
{
    return clipparent == d2aBBOX_OVERLAP ? ClipAgainstDrawer(ic) : clipparent;
}

void d2aCanvasObject::AddPending(d2aIterC& ic)
{
    // Most objects of a drawing are leaves (pins): they count and add their
    // areas in their parent's level.
    const bool children =
        m_childobjects != wxNullCanvasObjectList && GetVisiblechilds() && !m_childobjects->empty();
    if (children || HasPendingAreaHook()) {
        d2aIterCU level(ic, this);
        if (children)
            for (const d2aCanvasObjectPtr& child : *m_childobjects)
                if (child)
                    child->AddPending(ic);
        OnPendingAreaHook(ic);
    }
    d2aDrawingPart* part = ic.GetDrawingPart();
    int& count = part->CountPendingObject(m_layer, GetLayerSetup());
    if (!GetPending() && !GetPendingSelect() && !GetRelease())
        return;
    if (GetRelease() && (ic.GetUpdateHint() & 0x200))
        --count;
    // The view is redrawn whole in any case: the areas would add nothing,
    // and an object without a box gets it from the update pass that follows.
    if (part->GetWholeBufferWalk())
        return;
    // The areas the object covered before it changed stand for it.
    bool oldAreas = false;
    for (const d2aNamedPropertyPtr& property : GetPropertyList()) {
        if (property->GetId() != PropIdBoundingBox)
            continue;
        if (const auto* box = dynamic_cast<const d2aBoudingBoxProperty*>(property.Get())) {
            part->AddPendingUpdateArea(this, box->GetValue());
            oldAreas = true;
        }
    }
    if (!oldAreas)
        part->AddPendingUpdateArea(this, GetAbsoluteArea(ic, 2));
}
