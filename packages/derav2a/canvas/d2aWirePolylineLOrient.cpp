/*
 * Places the pins named "begin" and "end" on the end points of a polyline wire and turns each
 * outward along the outermost stretch; other pins, and wires of fewer than two points, are left
 * alone.
 */
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <cmath>

void d2aWirePolylineL::OrientEndPins()
{
    const d2aVertexList* points = GetSegments();
    if (!points || points->size() < 2)
        return;
    const d2aLineSegment* first = points->front();
    const d2aLineSegment* second = points->Item(1);
    const d2aLineSegment* last = points->back();
    const d2aLineSegment* beforeLast = points->Item(points->size() - 2);
    auto degrees = [](const d2aLineSegment* from, const d2aLineSegment* to) {
        return std::atan2(to->m_y - from->m_y, to->m_x - from->m_x) * 180.0 / M_PI;
    };
    for (const d2aSmrtPtr<d2aPin>& pin : GetLivePins()) {
        // With points (0,0) and (10,0), begin gets atan2(0, -10), which is 180 degrees, and end
        // gets 0.
        if (pin->GetName() == "begin") {
            pin->SetRotation(degrees(second, first));
            pin->SetPosXY(first->m_x, first->m_y);
        } else if (pin->GetName() == "end") {
            pin->SetRotation(degrees(beforeLast, last));
            pin->SetPosXY(last->m_x, last->m_y);
        }
    }
}
