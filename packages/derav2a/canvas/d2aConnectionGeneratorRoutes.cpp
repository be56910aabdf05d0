// The Manhattan route methods and grid routing of the connection
// generator: methods 5 and 6 rebuild a wire, or its moved end, from the
// Manhattan router's route; 7 and 8 drag the moved end so that the wire
// stays horizontal and vertical; method 2 grid-routes every wire of the
// move around the objects and wires of the parent.
#include <derav2a/canvas/d2aConnectionGenerator.h>

#include <derav2a/canvas/d2aManhattanRouter.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aRouteData.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <algorithm>
#include <cfloat>

namespace
{

constexpr double threshold = 400.0;
// Stands for the slope of a vertical segment, which has no finite value. It is compared with ==
// only, so Slope must return exactly this constant.
constexpr double vertical = DBL_MAX;

// A pin in the middle of a wire fails both this test and IsEnd, so callers that handle only moved
// ends check the two together.
bool IsBegin(const d2aPin& pin)
{
    return pin.GetEndName() == d2aHandle::EndName::Begin;
}

bool IsEnd(const d2aPin& pin)
{
    return pin.GetEndName() == d2aHandle::EndName::End;
}

// The router works in absolute coordinates while a wire keeps its points in its own, hence the
// conversion. The mark tags a point as part of a temporary route, which RemoveRouteMarks erases on
// the next step. The caller must put the returned point into a list.
d2aLineSegment* NewPoint(const d2aCanvasObject& wire, const d2aManhattanRouter::Point& point, bool mark)
{
    const wxPoint2DDouble local = d2aShape::ToLocal(wire, {point.x, point.y});
    auto* segment = new d2aLineSegment(local.m_x, local.m_y);
    segment->m_mark = mark;
    return segment;
}

// Puts the route's points, in route order, at the front or the back.
void TakeRoute(const d2aManhattanRouter& router, const d2aCanvasObject& wire, d2aVertexList& list,
               bool atFront, bool mark, int first = 0)
{
    for (int i = first; i < router.GetCount(); ++i) {
        d2aLineSegment* point = NewPoint(wire, router.GetPoint(i), mark);
        // Pushing one by one to the front reverses the route: P0, P1, P2 ends up as P2, P1, P0
        // ahead of the old points.
        if (atFront)
            list.push_front(point);
        else
            list.push_back(point);
    }
}

// The result does not depend on the order of the two points. Coincident points also give
// "vertical", so callers test Same first where that matters.
double Slope(const d2aLineSegment& a, const d2aLineSegment& b)
{
    if (a.m_x != b.m_x)
        return (a.m_y - b.m_y) / (a.m_x - b.m_x);
    return vertical;
}

bool Same(const d2aLineSegment& a, const d2aLineSegment& b)
{
    return a.m_x == b.m_x && a.m_y == b.m_y;
}

// The test is exact: a segment that is off the axis by a rounding error counts as slanted.
bool Axis(double slope)
{
    return slope == 0 || slope == vertical;
}

} // namespace

// ------------------------------------------------------------------ Manhattan

bool d2aConnectionGenerator::RouteToFarEnd(d2aWirePolylineL& wire, d2aPin& pin, d2aPin& peer)
{
    // Only a missing far pin makes this fail. The router must have had its Init before the call,
    // and afterwards it holds the route for TakeRoute to collect.
    d2aPin* far = IsBegin(pin) ? wire.FindEndPin() : wire.FindBeginPin();
    if (!far)
        return false;
    if (d2aPin* farPeer = far->IsConnectedTo()) {
        m_router.RoutePins(&peer, farPeer);
    } else {
        // A free end is reached against the way its pin points.
        wire.OrientEndPins();
        m_router.RoutePinToPoint(&peer, far->GetAbsX(), far->GetAbsY(), far->GetAbsAngle() - 180);
    }
    return true;
}

bool d2aConnectionGenerator::RouteManhattanSegments(d2aWirePolylineL& wire, d2aPin& pin, d2aPin& peer)
{
    if (!IsBegin(pin) && !IsEnd(pin))
        return false;
    m_router.Init(m_runningDistance, threshold);
    if (!RouteToFarEnd(wire, pin, peer))
        return false;
    // The route runs from the peer to the other end; the list runs from
    // "begin" to "end" whichever end moved.
    d2aSmrtPtr<d2aVertexList> list = new d2aVertexList;
    // With the begin moved, the route already runs begin to end and is appended. With the end
    // moved it runs end to begin, and pushing to the front turns it round.
    TakeRoute(m_router, wire, *list, IsEnd(pin), false);
    // Each routed wire raises the distance, so the next one starts the router with a larger value.
    // The early returns leave it unchanged.
    m_runningDistance += m_rerouteDistance;
    return SetRoutedPoints(wire, list.Get());
}

// Returns whether an earlier step had left marked points, which tells RouteManhattanEnd if the
// fixed part of the wire has been cut already.
bool d2aConnectionGenerator::RemoveRouteMarks(d2aWirePolylineL& wire)
{
    d2aSmrtPtr<d2aVertexList> list = new d2aVertexList(*wire.GetSegments());
    bool removed = false;
    // The last remaining point survives even when marked, so the wire never becomes empty here: of
    // three marked points the first two go.
    for (auto it = list->begin(); it != list->end() && list->size() > 1;) {
        if ((*it)->m_mark) {
            it = list->erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed)
        wire.SetSegments(list.Get());
    wire.UpdatePinPositions(false);
    return removed;
}

bool d2aConnectionGenerator::RouteManhattanEnd(d2aWirePolylineL& wire, d2aPin& pin, d2aPin& peer)
{
    const bool removed = RemoveRouteMarks(wire);
    const bool begin = IsBegin(pin);
    if (!begin && !IsEnd(pin))
        return false;
    d2aSmrtPtr<d2aVertexList> list = new d2aVertexList(*wire.GetSegments());
    if (!removed) {
        // A first step drops the two points at the moved end; the route
        // replaces them.
        for (int i = 0; i < 2 && list->size() > 1; ++i)
            list->erase(begin ? list->begin() : std::prev(list->end()));
        // The shortened list has to be set first, so that the pin moves to the new end of the wire
        // and the route below starts from there.
        wire.SetSegments(list.Get());
        wire.UpdatePinPositions(false);
        list = new d2aVertexList(*wire.GetSegments());
    }
    wire.OrientEndPins();
    // With three or more points left, the wire keeps them and only the gap from its pin to the
    // peer is routed. The route's first point is skipped because the list already ends there. For
    // a moved begin, A B C and the route A R P become P R A B C.
    if (list->size() >= 3) {
        m_router.Init(0, threshold);
        m_router.RoutePins(&pin, &peer);
        TakeRoute(m_router, wire, *list, begin, true, 1);
    } else {
        // Too little is left to keep, so the whole wire is routed anew from the peer. All its
        // points are marked, so the next step strips them down to one and comes back to this
        // branch.
        list->Clear();
        m_router.Init(m_runningDistance, threshold);
        if (RouteToFarEnd(wire, pin, peer))
            TakeRoute(m_router, wire, *list, !begin, true);
    }
    m_runningDistance += m_rerouteDistance;
    // Nothing was routed, for instance because there is no far pin. The wire keeps the segments it
    // has.
    if (list->empty())
        return false;
    return SetRoutedPoints(wire, list.Get());
}

// Needs at least three points, which RouteManhattanStay checks, and "to" in the wire's own
// coordinates. Here e is the moved end, n its neighbour and n2 the one after. The references are
// to the points themselves, so once addAtEnd has run, e is the second point from the end.
void d2aConnectionGenerator::ManhattanEndAdjust(int method, const wxPoint2DDouble& to, double angle,
                                                d2aVertexList& list, bool begin)
{
    d2aLineSegment& e = *(begin ? list.Item(0) : list.Item(list.size() - 1));
    d2aLineSegment& n = *(begin ? list.Item(1) : list.Item(list.size() - 2));
    const d2aLineSegment& n2 = *(begin ? list.Item(2) : list.Item(list.size() - 3));
    const bool eOnN = Same(e, n);
    const bool nOnN2 = Same(n, n2);
    // A zero-length end segment has no direction of its own, so the peer's angle supplies it: 0 or
    // 180 means horizontal, all others vertical.
    const double s1 = eOnN ? ((angle == 0 || angle == 180) ? 0 : vertical) : Slope(e, n);
    const double s2 = nOnN2 ? (eOnN ? s1 : 0) : Slope(n, n2);
    auto addAtEnd = [&](const wxPoint2DDouble& point) {
        if (begin)
            list.push_front(new d2aLineSegment(point.m_x, point.m_y));
        else
            list.push_back(new d2aLineSegment(point.m_x, point.m_y));
    };
    // A marked end was slanted on an earlier step and stays out of this branch, even if dragging
    // happens to line it up with an axis.
    if (!e.m_mark && Axis(s1) && Axis(s2)) {
        e.SetPoint(to.m_x, to.m_y);
        if (s1 == s2) {
            if (nOnN2) {
                // n leaves n2 and opens a vertical segment between them. With e (0,0), n and n2
                // (10,0) and "to" (-5,4), the points become (-5,4), (10,4), (10,0).
                n.SetPoint(n.m_x, to.m_y);
            } else {
                // Both segments lie on one line, so moving n would slant the second one. A new end
                // is added and e becomes the corner: (0,0), (10,0), (20,0) with "to" (-5,4) gives
                // (-5,4), (10,4), (10,0), (20,0).
                addAtEnd(to);
                e.SetPoint(n.m_x, to.m_y);
            }
        } else if (s1 == 0) {
            // n slides along the vertical second segment, so n2 need not move: (0,0), (10,0),
            // (10,20) with "to" (-5,4) gives (-5,4), (10,4), (10,20).
            n.SetPoint(n.m_x, to.m_y);
        } else {
            n.SetPoint(to.m_x, n.m_y);
        }
        return;
    }
    if (method == ManhattanEndSegmentsStay) {
        e.m_mark = true;
        e.SetPoint(to.m_x, to.m_y);
    } else if (method == ManhattanEndSegmentsConvertAndStay) {
        addAtEnd(to);
        // The slanted end segment turns into a horizontal and a vertical one, with e as the corner
        // level with "to".
        e.SetPoint(n.m_x, to.m_y);
    } else {
        e.SetPoint(to.m_x, to.m_y);
    }
}

bool d2aConnectionGenerator::RouteManhattanStay(int method, d2aWirePolylineL& wire, d2aPin& pin, d2aPin& peer)
{
    const bool begin = IsBegin(pin);
    d2aSmrtPtr<d2aVertexList> list = new d2aVertexList(*wire.GetSegments());
    if ((begin || IsEnd(pin)) && !list->empty()) {
        const wxPoint2DDouble to = d2aShape::ToLocal(wire, peer.GetAbsXY());
        d2aPin* far = begin ? wire.FindEndPin() : wire.FindBeginPin();
        d2aLineSegment* e = begin ? list->front() : list->back();
        // With the far end free, only the moved point follows the peer and its segment may become
        // slanted.
        if (!far || !far->IsConnectedTo()) {
            e->SetPoint(to.m_x, to.m_y);
        } else if (list->size() < 3) {
            if (method == ManhattanEndSegmentsConvertAndStay && list->size() >= 2) {
                const double nx = (begin ? list->back() : list->front())->m_x;
                if (begin)
                    list->push_front(new d2aLineSegment(to.m_x, to.m_y));
                else
                    list->push_back(new d2aLineSegment(to.m_x, to.m_y));
                // e was fetched before the push, so it is now the middle point and serves as the
                // corner. Dragging the begin of a wire ending at (10,10) to (2,3) gives (2,3),
                // (10,3), (10,10).
                e->SetPoint(nx, to.m_y);
            } else {
                e->SetPoint(to.m_x, to.m_y);
            }
        } else {
            ManhattanEndAdjust(method, to, peer.GetAbsAngle(), *list, begin);
        }
    }
    wire.SetSegments(list.Get());
    // Only the turns straight back on themselves go; equal neighbours stay.
    wire.RemoveRedundantPoints(nullptr, false);
    // The segments are already set and cleaned up; passing the list again would bring the removed
    // points back.
    return SetRoutedPoints(wire, nullptr);
}

// Sets the list (when given) and lets the pins follow; true when one moved.
bool d2aConnectionGenerator::SetRoutedPoints(d2aWirePolylineL& wire, d2aVertexList* list)
{
    if (list)
        wire.SetSegments(list);
    const bool changed = wire.UpdatePinPositions(false);
    wire.SetPending(true);
    return changed;
}

bool d2aConnectionGenerator::RouteManhattan(int method, d2aWirePolylineL& wire, d2aPin& pin, d2aPin& peer)
{
    switch (method) {
    case ManhattanSegments:
        return RouteManhattanSegments(wire, pin, peer);
    case ManhattanEndSegments:
        return RouteManhattanEnd(wire, pin, peer);
    case ManhattanEndSegmentsStay:
    case ManhattanEndSegmentsConvertAndStay:
        return RouteManhattanStay(method, wire, pin, peer);
    default:
        return false;
    }
}

// ------------------------------------------------------------------ grid

void d2aConnectionGenerator::SortEditList()
{
    // Objects that are not wires count as order 0 and so come among the first. The stable sort
    // keeps the present sequence of equal orders.
    auto order = [](const d2aCanvasObjectPtr& object) {
        auto* wire = wxDynamicCast(object.Get(), d2aWirePolylineL);
        return wire ? int(wire->GetRerouteOrder()) : 0;
    };
    std::vector<d2aCanvasObjectPtr> objects(m_editList.begin(), m_editList.end());
    std::stable_sort(
        objects.begin(), objects.end(),
        [&](const d2aCanvasObjectPtr& a, const d2aCanvasObjectPtr& b) { return order(a) < order(b); });
    m_editList.clear();
    for (const d2aCanvasObjectPtr& object : objects)
        m_editList.push_back(object.Get());
}

void d2aConnectionGenerator::PrepareGridRoute()
{
    wxASSERT_MSG(m_parent, "parent object must be set");
    SortEditList();
    // A wire that starts on the middle of another one is routed after it.
    // Two wires that start on each other's middles would raise each other
    // for ever: one pass more than there are wires settles every order
    // that can settle.
    const std::size_t passes = m_editList.size() + 1;
    bool changed = true;
    for (std::size_t pass = 0; changed && pass < passes; ++pass) {
        changed = false;
        for (const d2aCanvasObjectPtr& object : m_editList) {
            auto* wire = wxDynamicCast(object.Get(), d2aWirePolylineL);
            if (!wire)
                continue;
            // The order is one more than the highest order among the wires whose middles this
            // one's ends sit on. If C starts on B and B on A, the orders settle at A 0, B 1, C 2,
            // whatever the list sequence; that may take several passes.
            int order = 0;
            for (const d2aSmrtPtr<d2aPin>& pin : wire->GetLivePins()) {
                if (!IsBegin(*pin) && !IsEnd(*pin))
                    continue;
                for (const d2aPin* other : pin->GetConnections()) {
                    auto* otherWire = other ? wxDynamicCast(other->GetParent(), d2aWirePolylineL) : nullptr;
                    // The limit keeps the raised order within the byte it is stored in.
                    if (otherWire && !IsBegin(*other) && !IsEnd(*other) && otherWire->GetRerouteOrder() < 254)
                        order = std::max(order, otherWire->GetRerouteOrder() + 1);
                }
            }
            wire->SetReroutePending(true);
            changed |= wire->GetRerouteOrder() != order;
            wire->SetRerouteOrder(std::uint8_t(order));
        }
    }
    // The orders may have changed since the first sort, and RerouteGrid walks the list in this
    // sequence.
    SortEditList();
    if (!m_editList.empty() && m_parent)
        m_routeData = new d2aRouteData(m_parent.Get(), false);
}

void d2aConnectionGenerator::RerouteWire(d2aWirePolylineL& wire, bool& changed)
{
    if (!wire.GetReroutePending() || !m_routeData)
        return;
    // Order and pending mark are cleared before the pins are looked at, so a wire with no pin to
    // route also counts as done, and the next PrepareGridRoute starts from zero.
    wire.SetRerouteOrder(0);
    wire.SetReroutePending(false);
    for (const d2aSmrtPtr<d2aPin>& pin : wire.GetLivePins()) {
        // Only a pin that stands apart from the pin it is connected to needs a route; dynamic pins
        // are left out.
        if (!pin->FindApartConnectedPin() || pin->IsDynamicPin())
            continue;
        if (IsEnd(*pin)) {
            m_routeData->RerouteWire(&wire, pin.Get(), wire.FindBeginPin(), true, false);
        } else if (IsBegin(*pin)) {
            m_routeData->RerouteWire(&wire, pin.Get(), wire.FindEndPin(), false, false);
        } else {
            wxFAIL_MSG("Unknown pin type in wire");
            continue;
        }
        changed |= wire.UpdatePinPositions(false);
    }
}

void d2aConnectionGenerator::RerouteGrid(bool final, bool resetFirst)
{
    if (resetFirst)
        ResetPositionsToOrignals();
    PrepareGridRoute();
    // Routing a wire clears its pending mark, so a pass after the first
    // finds work only where a wire was left pending; the bound keeps a
    // misbehaving chain from looping.
    const std::size_t passes = m_editList.size() + 1;
    bool changed = true;
    for (std::size_t pass = 0; changed && pass < passes; ++pass) {
        changed = false;
        // The loop runs over a copy, so changes to the edit list during routing cannot disturb it.
        const d2aCanvasObjectList edits = m_editList;
        for (const d2aCanvasObjectPtr& object : edits)
            if (auto* wire = wxDynamicCast(object.Get(), d2aWirePolylineL))
                RerouteWire(*wire, changed);
    }
    // Until the final call the route data stays, and PrepareGridRoute replaces it when it next
    // runs with objects to route.
    if (final)
        m_routeData = nullptr;
}
