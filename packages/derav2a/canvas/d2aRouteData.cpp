/*
 * Lays an occupancy grid over a parent's children and finds wire paths in it. The constructor
 * measures the children and their pins, creates the grid and enters what already stands there.
 * After that each RerouteWire call marks its targets, searches from the start pin, turns the found
 * node into points and gives them to the wire. The grid is shared by the calls, so what one call
 * takes out or enters is what the next one sees, and every temporary release has to be given back.
 * Points are built in the parent's coordinates from target to start, and SetPoints turns them into
 * wire order and wire coordinates.
 */
#include <derav2a/canvas/d2aRouteData.h>

#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aWireEnd.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>

#include <wx/debug.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(d2aRouteData, d2aObject);

namespace
{
// The points of a polygon or wire in its parent's coordinates.
std::vector<wxPoint2DDouble> PathOf(const d2aPolygonL* polygon)
{
    std::vector<wxPoint2DDouble> points;
    const d2aVertexList* segments = polygon->GetSegments();
    if (!segments)
        return points;
    const d2aAffineMatrix& matrix = polygon->GetTransformMatrix();
    for (const d2aLineSegment* segment : *segments) {
        wxPoint2DDouble point;
        matrix.TransformPoint(segment->GetPoint(), point);
        points.push_back(point);
    }
    return points;
}

// The object a pin's parent stands for: the original of a wire end.
d2aCanvasObject* OwnerOf(const d2aPin* pin)
{
    // A null pin gives a null owner, which FreeArea takes as nothing to free.
    d2aCanvasObject* parent = pin ? pin->GetParent() : nullptr;
    if (parent && wxDynamicCast(parent, d2aWireEnd))
        return parent->GetOriginal();
    return parent;
}

bool Vertical(int direction)
{
    return direction == d2aRouteGrid::PlusY || direction == d2aRouteGrid::MinusY;
}
} // namespace

// Without a parent, without a valid area or when Create refuses the size, the grid stays invalid
// and RerouteWire returns false before touching anything. Occupy comes last because it needs the
// nodes that Create allocates.
d2aRouteData::d2aRouteData(d2aCanvasObject* parent, bool useObjectsThemselves)
    : m_parent(parent), m_useObjectsThemselves(useObjectsThemselves)
{
    if (!m_parent)
        return;
    d2aBoundingBox area = Area();
    if (!area.GetValid())
        return;
    // The margin leaves free lanes around the outermost objects. With a grid distance of 4, the 20
    // units give five more nodes on every side.
    area.Enlarge(m_margin);
    if (m_grid.Create(area, GridDistance))
        Occupy();
}

d2aRouteData::~d2aRouteData() = default;

// Area and Occupy both pick their objects through this method, so the grid is measured and filled
// from the same set. With edit copies in use, the copy's place counts and the original is left
// out.
d2aCanvasObject* d2aRouteData::Represented(d2aCanvasObject* child) const
{
    if (!child || child->GetRelease())
        return nullptr;
    if (d2aCanvasObject::PropIdToolObject->GetPropertyValue(child))
        return nullptr;
    if (!m_useObjectsThemselves)
        if (d2aCanvasObject* copy = d2aCanvasObject::PropIdEditcopy->GetPropertyValue(child).Get())
            return copy;
    return child;
}

// Each child's box is first mapped by the child's matrix into the object's coordinates and united
// there; only the united box is mapped by the object's matrix. An object without any valid box
// returns an invalid one, which callers must check or pass to OccupyBox, which ignores it.
d2aBoundingBox d2aRouteData::GetBboxWithoutPins(d2aCanvasObject* object)
{
    d2aBoundingBox box = object->DoGetUnTransformedBbox(0);
    for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList()) {
        if (!child || wxDynamicCast(child.Get(), d2aPin))
            continue;
        d2aBoundingBox childBox = child->DoGetUnTransformedBbox(0);
        if (!childBox.GetValid())
            continue;
        childBox.MapBbox(child->GetTransformMatrix());
        box.Expand(childBox);
    }
    if (box.GetValid())
        box.MapBbox(object->GetTransformMatrix());
    return box;
}

d2aBoundingBox d2aRouteData::Area() const
{
    // The pins count too: a pin may stick out of its object's box, and a
    // route has to reach it.
    d2aBoundingBox area;
    for (const d2aCanvasObjectPtr& child : *m_parent->GetChildObjectList()) {
        d2aCanvasObject* object = Represented(child.Get());
        if (!object)
            continue;
        const d2aBoundingBox box = GetBboxWithoutPins(object);
        if (box.GetValid())
            area.Expand(box);
        for (const d2aCanvasObjectPtr& pin : *object->GetChildObjectList())
            if (auto* p = wxDynamicCast(pin.Get(), d2aPin)) {
                area.Expand(p->GetAbsXY());
                // The peers are the places wires are routed to. One that was dragged away from its
                // wire may lie outside every box, and a target outside the grid could not be
                // marked.
                for (const d2aPin* peer : p->GetConnections())
                    if (peer)
                        area.Expand(peer->GetAbsXY());
            }
    }
    return area;
}

void d2aRouteData::Occupy()
{
    for (const d2aCanvasObjectPtr& child : *m_parent->GetChildObjectList()) {
        d2aCanvasObject* object = Represented(child.Get());
        if (!object)
            continue;
        auto* wire = wxDynamicCast(object, d2aWirePolylineL);
        // A wire waiting for its reroute is not entered, since its old path is about to be
        // replaced. Clearing the rerouted flag records that, so RerouteWire does not subtract a
        // path that was never added.
        if (wire && wire->GetReroutePending()) {
            wire->SetRerouted(false);
            continue;
        }
        // A polygon or wire raises only the counter of the direction each segment runs in, while
        // any other object raises both counters of the nodes its box covers.
        if (auto* polygon = wxDynamicCast(object, d2aPolygonL))
            m_grid.OccupyPath(PathOf(polygon), 1);
        else
            m_grid.OccupyBox(GetBboxWithoutPins(object), 1);
    }
}

// Takes the object of an internal pin out of the grid so that a route can get to a pin inside its
// box. The caller has to enter the returned box again with +1; it is invalid when nothing was
// freed.
d2aBoundingBox d2aRouteData::FreeArea(d2aPin* pin)
{
    d2aBoundingBox box;
    if (!pin || !pin->IsInternal())
        return box;
    if (d2aCanvasObject* owner = OwnerOf(pin)) {
        box = GetBboxWithoutPins(owner);
        m_grid.OccupyBox(box, -1);
    }
    return box;
}

void d2aRouteData::MarkTargets(const wxPoint2DDouble& dst)
{
    const double pitch = m_grid.GetPitch();
    const double gx = dst.m_x / pitch;
    const double gy = dst.m_y / pitch;
    // A target exactly on a node needs one mark. With a pitch of 4, (8, 12) is node (2, 3) before
    // the grid's origin is subtracted, while (10, 8) is off the grid and gets its corners marked
    // at columns 2 and 3 of row 2. There floor and ceil of the row agree, so the same nodes are
    // marked twice, which changes nothing.
    if (dst.m_x == std::floor(gx) * pitch && dst.m_y == std::floor(gy) * pitch) {
        int column = 0, row = 0;
        if (m_grid.NodeOf(dst.m_x, dst.m_y, column, row))
            m_grid.MarkNode(column, row, d2aRouteGrid::FlagTarget);
        return;
    }
    // The corners of the cell around an off-grid target; those outside the
    // grid are no targets.
    for (const double x : {std::floor(gx), std::ceil(gx)})
        for (const double y : {std::floor(gy), std::ceil(gy)}) {
            // The range is tested while the values are still doubles, so only numbers that fit a
            // node are converted to int.
            const double column = x - m_grid.GetMinX();
            const double row = y - m_grid.GetMinY();
            if (column >= 0 && column <= m_grid.GetWidth() && row >= 0 && row <= m_grid.GetHeight())
                m_grid.MarkNode(int(column), int(row), d2aRouteGrid::FlagTargetCorner);
        }
}

// Both ends are prepared before the search: marks are set, the wire's own path and the end objects
// are taken out, and the direction is chosen. After it the objects are entered again, then the new
// path. The direction matters because points run from dst to start: with endMoved the moved end is
// the wire's last point, so the list must be reversed.
bool d2aRouteData::RerouteWire(d2aWirePolylineL* wire, d2aPin* movingPin, d2aPin* otherEndPin, bool endMoved,
                               bool withCommand)
{
    d2aPin* target = movingPin ? movingPin->FindApartConnectedPin() : nullptr;
    if (!IsValid() || !wire || !target)
        return false;
    // This has to come before the first mark, because starting a new search makes the flags of the
    // previous one stale.
    m_grid.NewSearch();
    const std::vector<wxPoint2DDouble> previous = PathOf(wire);
    m_grid.MarkPath(previous, d2aRouteGrid::FlagOnPath);
    // Only a wire whose path was entered by an earlier call is subtracted; otherwise it would
    // block itself. A pending wire was left out by Occupy.
    if (wire->GetRerouted())
        m_grid.OccupyPath(previous, -1);

    const d2aBoundingBox areaA = FreeArea(otherEndPin ? otherEndPin->IsConnectedTo() : nullptr);
    const d2aBoundingBox areaB = FreeArea(target);

    wxPoint2DDouble dst = target->GetAbsXY();
    bool forward = endMoved;
    d2aPin* startPin = otherEndPin;
    d2aPin* onOther = otherEndPin ? otherEndPin->FindConnectedWirePin() : nullptr;
    auto* otherWire = onOther ? wxDynamicCast(onOther->GetParent(), d2aWirePolylineL) : nullptr;
    if (auto* targetWire = wxDynamicCast(target->GetParent(), d2aWirePolylineL)) {
        // When the target belongs to a wire, its whole path is marked, so the route may end at
        // another place on it than dst.
        m_grid.MarkPath(PathOf(targetWire), d2aRouteGrid::FlagOnEndWire);
    } else if (otherWire && otherWire != wire) {
        // The fixed end sits on another wire: route from the moved pin back
        // to that wire, on which the route may end anywhere.
        forward = !endMoved;
        // Start and target change places here, which is why forward was inverted above. The moving
        // pin is put onto its target before its position is read as the start below.
        startPin = movingPin;
        d2aPin* junction = otherEndPin->FindApartConnectedPin();
        dst = (junction ? junction : otherEndPin->IsConnectedTo())->GetAbsXY();
        MovePinOnto(wire, movingPin, target->GetAbsXY(), withCommand, otherWire);
        m_grid.MarkPath(PathOf(otherWire), d2aRouteGrid::FlagOnEndWire);
    }
    MarkTargets(dst);

    wxPoint2DDouble start;
    if (startPin) {
        start = startPin->GetAbsXY();
    } else if (!previous.empty()) {
        // Without a pin at the fixed end the wire's own end point is used: its first point if the
        // last one moved, else its last. An empty wire leaves start at its default.
        start = forward ? previous.front() : previous.back();
    }
    int column = 0, row = 0;
    d2aRouteGrid::Node found;
    // A start outside the grid skips the search and leads to the straight line, just as a search
    // without result does.
    const bool routed = m_grid.NodeOf(start.m_x, start.m_y, column, row) && m_grid.Search(column, row, found);

    // The boxes go back whether or not a route was found, and before the new path is entered;
    // without this, later wires could run through the end objects.
    if (areaA.GetValid())
        m_grid.OccupyBox(areaA, 1);
    if (areaB.GetValid())
        m_grid.OccupyBox(areaB, 1);

    std::vector<wxPoint2DDouble> points;
    if (routed)
        points = RoutePoints(found, dst, startPin);
    else
        points = {dst, start};
    // SetPoints gets its own copy and reverses that, so points keeps its order here; for
    // OccupyPath the order makes no difference.
    SetPoints(wire, points, forward, withCommand);
    if (routed)
        wire->SetPending(true);
    m_grid.OccupyPath(points, 1);
    // Tells the next call for this wire that its path is in the grid and must be taken out first.
    wire->SetRerouted(true);
    return routed;
}

std::vector<wxPoint2DDouble> d2aRouteData::RoutePoints(const d2aRouteGrid::Node& found,
                                                       const wxPoint2DDouble& dst, d2aPin* startPin)
{
    // From the target back to the start.
    std::vector<wxPoint2DDouble> points;
    const d2aRouteGrid::RoutePoint target = m_grid.GetRoutePoint(found.column, found.row, found.direction);
    const wxPoint2DDouble at = m_grid.NodePosition(found.column, found.row);
    int lastDirection = -1;
    const bool corner = (target.flags & d2aRouteGrid::FlagTargetCorner) != 0;
    if (corner || (target.flags & d2aRouteGrid::FlagOnEndWire)) {
        // The found node is not added again below (it lies on the segment
        // it was entered by), so dst is the route's end even where the
        // route meets the wire at dst itself.
        points.push_back(dst);
        // One bend joins dst to the line on which the found node was entered. With a pitch of 4,
        // dst (10, 9) and a corner node at (8, 12) entered vertically, the points begin (10, 9),
        // (8, 9) and go on along x = 8. On an end wire along y = 8 met vertically at (12, 8), dst
        // (20, 8) gives (20, 8), (12, 8), so the last stretch runs along that wire.
        if (Vertical(found.direction) && at.m_x != dst.m_x)
            points.emplace_back(at.m_x, dst.m_y);
        else if (!Vertical(found.direction) && at.m_y != dst.m_y)
            points.emplace_back(dst.m_x, at.m_y);
        lastDirection = found.direction;
    }
    for (const d2aRouteGrid::Node& node : m_grid.TraceBack(found, lastDirection))
        points.push_back(m_grid.NodePosition(node.column, node.row));
    // NodeOf rounded the start to a node. With a pitch of 4 a pin at x = 9 was searched from x =
    // 8, so its real position is added to make the wire meet the pin.
    if (startPin && !points.empty() && startPin->GetAbsXY() != points.back())
        points.push_back(startPin->GetAbsXY());
    return points;
}

void d2aRouteData::MovePinOnto(d2aWirePolylineL* wire, d2aPin* pin, const wxPoint2DDouble& point,
                               bool withCommand, d2aCanvasObject* commandOwner)
{
    // The point comes in the parent's coordinates, but the pin's position is relative to the wire,
    // hence the inverse of the wire's matrix.
    d2aAffineMatrix inverse = wire->GetTransformMatrix();
    inverse.Invert();
    double x = 0, y = 0;
    inverse.TransformPoint(point.m_x, point.m_y, x, y);
    d2aCanvasCommandProcessor* processor =
        withCommand ? d2aCanvasCommandProcessor::Of(commandOwner) : nullptr;
    if (processor)
        processor->Submit(
            new d2aCommand_SetCanvasProperty(pin, d2aCanvasObject::PropIdPosition, x, y, -1, false), true);
    else
        pin->SetPosXY(x, y);
}

// Takes the points from target to start. With a command processor the change goes in as a command;
// without one, or when no command is wanted, it is set on the wire directly.
void d2aRouteData::SetPoints(d2aWirePolylineL* wire, std::vector<wxPoint2DDouble> points, bool forward,
                             bool withCommand)
{
    // Wire order runs from the first point to the last.
    if (forward)
        std::reverse(points.begin(), points.end());
    d2aAffineMatrix inverse = wire->GetTransformMatrix();
    inverse.Invert();
    d2aSmrtPtr<d2aVertexList> segments = new d2aVertexList;
    for (const wxPoint2DDouble& point : points) {
        double x = 0, y = 0;
        inverse.TransformPoint(point.m_x, point.m_y, x, y);
        segments->push_back(new d2aLineSegment(x, y));
    }
    d2aCanvasCommandProcessor* processor = withCommand ? d2aCanvasCommandProcessor::Of(wire) : nullptr;
    if (processor)
        processor->Submit(new d2aCommand_SetSegments(wire, segments.Get(), false));
    else
        wire->SetSegments(segments.Get());
}

// A routing pass cannot be cloned; callers get null.
d2aObject* d2aRouteData::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return nullptr;
}

// Saving and loading only assert in debug builds and transfer nothing.
void d2aRouteData::DoSave(wxObject*, d2aIOHandlerXmlSerOut&, d2aXmlSerIOMode, d2aObjectList*)
{
    wxFAIL_MSG("0");
}

void d2aRouteData::DoLoad(wxObject*, d2aIOHandlerXmlSerIn&, d2aXmlSerIOMode)
{
    wxFAIL_MSG("0");
}
