// Snapping of points to a canvas object's own features: its pins, its
// position, the vertices of its outline and the corners and edge midpoints
// of its box. Closeness is judged per axis: a candidate must beat the best
// point so far in x and in y, so the earlier of two equal candidates wins.
#include <derav2a/canvas/d2aCanvasObject.h>

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <cmath>
#include <memory>

namespace
{

// Either of the two bits is enough to ask for the position, since the tests are for a non-zero
// AND.
constexpr std::uint32_t SnapPosition = 0x1 | 0x2;
constexpr std::uint32_t SnapPins = 0x400;
// Has an effect only without SnapPins, which already admits the connected pins as well.
constexpr std::uint32_t SnapPinsUnconnected = 0x800;
constexpr std::uint32_t SnapVertexes = 0x2000;
constexpr std::uint32_t SnapBbox = 0x2000000;

} // namespace

// The box is in the object's own coordinates, so callers map each point through m_lworld before
// they compare or store it.
d2aBoundingBox d2aCanvasObject::SnapBox()
{
    // A line has no height of its own: its children give it one.
    d2aBoundingBox box = GetUnTransformedBbox(1);
    if (box.GetWidth() == 0 || box.GetHeight() == 0)
        box = GetUnTransformedBbox(3);
    return box;
}

// The list is made with new and belongs to the caller; RestrictToObject holds it in a unique_ptr.
d2aCanvasObjectList* d2aCanvasObject::GetSnapVpath(std::uint32_t features)
{
    auto* points = new d2aVpath;
    const auto add = [points](const wxPoint2DDouble& at) {
        // Each point is an open MOVETO segment of its own, so no line joins the points.
        points->push_back(new d2aVpathSegment(at.m_x, at.m_y, d2aPATHSEG_MOVETO, d2aPATHSEG_END_OPEN));
    };
    // GetDoConnect is not asked here, while RestrictToObject requires it before it offers pins.
    if ((features & (SnapPins | SnapPinsUnconnected)) && GetHasPins() &&
        m_childobjects != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& child : *m_childobjects) {
            auto* pin = wxDynamicCast(child.Get(), d2aPin);
            if (pin && !pin->GetRelease() && ((features & SnapPins) || !pin->IsConnectedTo(nullptr)))
                add(pin->GetAbsXY());
        }
    if (features & SnapPosition)
        add(GetPosition());
    auto* list = new d2aCanvasObjectList;
    // The first entry is there even when no point was added. The box corners are added after this
    // line, so the path has to hold this same points object.
    list->push_back(new d2aVectorPath(points));
    if (features & SnapVertexes) {
        d2aCanvasObjectList* outline = GetAsCanvasVpaths(true);
        if (outline != wxNullCanvasObjectList) {
            list->TakeOverFrom(outline, wxEmptyString, d2aCanvasOFlags::AllFlags);
            // The entries have moved to the new list. What is left is the emptied outline list,
            // which is this method's to delete.
            delete outline;
        }
    }
    if (features & SnapBbox) {
        const d2aBoundingBox box = SnapBox();
        const double x0 = box.GetMinX(), y0 = box.GetMinY(), x1 = box.GetMaxX(), y1 = box.GetMaxY();
        for (const wxPoint2DDouble& corner : {wxPoint2DDouble(x0, y0), wxPoint2DDouble(x0, y1),
                                              wxPoint2DDouble(x1, y1), wxPoint2DDouble(x1, y0)}) {
            wxPoint2DDouble mapped;
            m_lworld.TransformPoint(corner, mapped);
            add(mapped);
        }
    }
    return list;
}

// With the point at (10, 10), best at (14, 14) and a threshold of 5, the candidate (12, 13) wins
// with distances 2 and 3. The candidate (10, 14) loses, as 4 in y is not less than 4. A best that
// starts on the point itself can never be beaten, so callers must start it further away.
bool d2aCanvasObject::SetPointIfCloser(const wxPoint2DDouble& point, const wxPoint2DDouble& candidate,
                                       wxPoint2DDouble& best, double threshold)
{
    const double dx = std::fabs(candidate.m_x - point.m_x);
    const double dy = std::fabs(candidate.m_y - point.m_y);
    if (dx < threshold && dy < threshold && dx < std::fabs(best.m_x - point.m_x) &&
        dy < std::fabs(best.m_y - point.m_y)) {
        best = candidate;
        return true;
    }
    return false;
}

bool d2aCanvasObject::RestrictToObject(d2aIterC& ic, const wxPoint2DDouble& point, wxPoint2DDouble& best,
                                       std::uint32_t features, double threshold)
{
    if (!GetSnapTo())
        return false;
    // Collected with |=, which does not stop at the first hit: each later feature may still
    // improve on best.
    bool moved = false;
    if ((features & (SnapPins | SnapPinsUnconnected)) && GetDoConnect() && GetHasPins() &&
        m_childobjects != wxNullCanvasObjectList) {
        for (const d2aCanvasObjectPtr& child : *m_childobjects) {
            auto* pin = wxDynamicCast(child.Get(), d2aPin);
            if (!pin || pin->GetRelease())
                continue;
            if ((features & SnapPins) || !pin->IsConnectedTo(nullptr))
                moved |= SetPointIfCloser(point, pin->GetAbsXY(), best, threshold);
        }
    }
    if (features & SnapPosition)
        moved |= SetPointIfCloser(point, GetPosition(), best, threshold);
    if (features & SnapVertexes) {
        // The snap outline as vector paths; each offers its own vertices.
        const std::unique_ptr<d2aCanvasObjectList> paths(GetSnapVpath(SnapVertexes));
        for (const d2aCanvasObjectPtr& path : *paths)
            if (path)
                moved |= path->RestrictToObject(ic, point, best, SnapVertexes, threshold);
    }
    if (features & SnapBbox) {
        const d2aBoundingBox box = SnapBox();
        const double x0 = box.GetMinX(), y0 = box.GetMinY(), x1 = box.GetMaxX(), y1 = box.GetMaxY();
        const double mx = x0 + box.GetWidth() / 2, my = y0 + box.GetHeight() / 2;
        // Four corners, then the four edge midpoints. A box from (0, 0) to (10, 4) gives (0, 2),
        // (5, 4), (10, 2) and (5, 0) as midpoints.
        const wxPoint2DDouble corners[] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0},
                                           {x0, my}, {mx, y1}, {x1, my}, {mx, y0}};
        for (const wxPoint2DDouble& corner : corners) {
            wxPoint2DDouble mapped;
            // The points are mapped one by one, so for a rotated object they lie on the rotated
            // box and not on an upright box around it.
            m_lworld.TransformPoint(corner, mapped);
            moved |= SetPointIfCloser(point, mapped, best, threshold);
        }
    }
    return moved;
}
