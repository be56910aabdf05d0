// The pins of a polyline and what wires need around them: pins at the ends
// and on the line, the nearest points of the line, moving a pin along it,
// finding the edge under a pin and tidying the vertices.
#include <derav2a/canvas/d2aPolylineL.h>

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace
{

// Pin flags of the generated pins: temporary end pins, and dynamic ones.
constexpr int endPinFlags = d2aPin::FlagTemporary | d2aPin::FlagOther;
constexpr int dynamicPinFlags = d2aPin::FlagDynamic | endPinFlags;
// The fixed tolerance of the spline searched for nearest points.
constexpr double nearestSplineAberration = 10.0;

// The edge point nearest to p (the foot clamped to the edge) and the
// squared distance to it; every edge has one.
bool Foot(const d2aLineSegment& a, const d2aLineSegment& b, double px, double py, double& fx, double& fy,
          double& distance)
{
    const double dx = b.m_x - a.m_x, dy = b.m_y - a.m_y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 == 0 ? 0.0 : std::clamp(((px - a.m_x) * dx + (py - a.m_y) * dy) / length2, 0.0, 1.0);
    fx = a.m_x + t * dx;
    fy = a.m_y + t * dy;
    distance = (px - fx) * (px - fx) + (py - fy) * (py - fy);
    return true;
}

// The edge point reached from p by the shorter kind of axis move that the
// edge allows (along y for steep edges, along x for flat ones), and the
// length of that move; false when p lies outside the edge's range.
bool AxisFoot(const d2aLineSegment& a, const d2aLineSegment& b, double px, double py, double& fx, double& fy,
              double& distance)
{
    const double dx = b.m_x - a.m_x, dy = b.m_y - a.m_y;
    if (dx == 0 && dy == 0)
        return false;
    if (std::fabs(dy) > std::fabs(dx)) {
        if (py < std::min(a.m_y, b.m_y) || py > std::max(a.m_y, b.m_y))
            return false;
        fx = (py - a.m_y) * dx / dy + a.m_x;
        fy = py;
        distance = std::fabs(px - fx);
        return true;
    }
    if (px < std::min(a.m_x, b.m_x) || px > std::max(a.m_x, b.m_x))
        return false;
    fx = px;
    fy = (px - a.m_x) * dy / dx + a.m_y;
    distance = std::fabs(py - fy);
    return true;
}

// The best candidate of foot(a, b, x, y, fx, fy, distance) over the edges
// of the polyline, the first one on ties. (x, y) and the answer are in the
// coordinates that world maps the parent's to (the parent's without it).
template <class EdgeFoot>
bool BestOnLine(const d2aPolylineL& polyline, const d2aAffineMatrix* world, double x, double y, double& xn,
                double& yn, EdgeFoot foot)
{
    const d2aVertexList& list = *polyline.GetSegments();
    if (list.size() < 2)
        return false;
    const d2aAffineMatrix& local = polyline.GetTransformMatrix();
    const d2aAffineMatrix toTarget = world ? *world * local : local;
    d2aAffineMatrix inverse = toTarget;
    inverse.Invert();
    inverse.TransformPoint(x, y, x, y);
    std::unique_ptr<d2aVertexList> spline;
    if (polyline.GetSpline())
        spline.reset(list.ConvertToSplinedPolyline(nearestSplineAberration));
    const d2aVertexList& line = spline ? *spline : list;
    double best = std::numeric_limits<double>::infinity();
    bool found = false;
    for (auto it = line.begin(), next = std::next(it); next != line.end(); ++it, ++next) {
        double fx = 0, fy = 0, distance = 0;
        if (foot(**it, **next, x, y, fx, fy, distance) && distance < best) {
            best = distance;
            xn = fx;
            yn = fy;
            found = true;
        }
    }
    if (found)
        toTarget.TransformPoint(xn, yn, xn, yn);
    return found;
}

// The processor that stores the commands of the object's drawing.
// The index of the first vertex that adds nothing: one that repeats the
// next, else the middle of three on one horizontal or vertical line; -1.
int PolylineRedundantAxisPoint(const d2aVertexList& list)
{
    if (list.empty())
        return -1;
    int index = 0;
    for (auto it = list.begin(); std::next(it) != list.end(); ++it, ++index) {
        const d2aLineSegment& a = **it;
        const d2aLineSegment& b = **std::next(it);
        if (a.m_x == b.m_x && a.m_y == b.m_y && !a.GetArc())
            return index;
    }
    if (list.size() < 3)
        return -1;
    index = 1;
    for (auto a = list.begin(); std::next(a, 2) != list.end(); ++a, ++index) {
        const d2aLineSegment& p = **a;
        const d2aLineSegment& m = **std::next(a);
        const d2aLineSegment& n = **std::next(a, 2);
        const bool sameX = p.m_x == m.m_x && m.m_x == n.m_x;
        const bool sameY = p.m_y == m.m_y && m.m_y == n.m_y;
        if (!p.GetArc() && !m.GetArc() && (sameX || sameY))
            return index;
    }
    return -1;
}

} // namespace

// --------------------------------------------------------------------- pins

namespace
{

// The first live pin named for that end, as HasPinNamed finds it by the
// name, told by the end name each pin keeps: wires ask for their ends in
// every rerouting pass.
d2aPin* LivePinWithEndName(const d2aCanvasObject& line, d2aHandle::EndName end)
{
    if (!line.HasChildren())
        return nullptr;
    for (const d2aCanvasObjectPtr& child : *line.GetChildObjectList()) {
        auto* pin = dynamic_cast<d2aPin*>(child.Get());
        if (pin && !pin->GetRelease() && pin->GetEndName() == end)
            return pin;
    }
    return nullptr;
}

} // namespace

d2aPin* d2aPolylineL::FindBeginPin() const
{
    return LivePinWithEndName(*this, d2aHandle::EndName::Begin);
}

d2aPin* d2aPolylineL::FindEndPin() const
{
    return LivePinWithEndName(*this, d2aHandle::EndName::End);
}

bool d2aPolylineL::GeneratePins(d2aPinClass* toConnectTo, int task, double x, double y, double)
{
    if (!GetGeneratePins() || !toConnectTo)
        return false;
    d2aConnectionGenerator* generator = toConnectTo->GetConnectionGenerator();
    d2aPinClass* pinClass =
        generator ? generator->GetPinClassForTask(toConnectTo, task, this, nullptr, nullptr) : nullptr;
    if (!pinClass)
        return false;
    SetVisiblechilds(true);
    if (!m_segments->empty()) {
        if (!FindBeginPin())
            AddPin("begin", m_segments->front()->m_x, m_segments->front()->m_y, endPinFlags, pinClass);
        if (!FindEndPin())
            AddPin("end", m_segments->back()->m_x, m_segments->back()->m_y, endPinFlags, pinClass);
        double xn = 0, yn = 0;
        if (FindNearestPoint(nullptr, x, y, xn, yn)) {
            d2aShape::ToLocal(*this, xn, yn);
            if (d2aPin* pin = AddPin("dynamic", xn, yn, dynamicPinFlags, pinClass)) {
                pin->SetMode(d2aPin::PinCanConnect);
                pin->SetMouseInObject(true);
            }
        }
    }
    if (HasChildren())
        for (const d2aCanvasObjectPtr& child : *GetChildObjectList())
            if (child && child->GetClassInfo() == wxCLASSINFO(d2aPin))
                child->SetPrerenderaschild(false);
    wxASSERT_MSG(HasPins(), "HasPins()");
    return true;
}

bool d2aPolylineL::GeneratePinToConnect(d2aIterC& ic, d2aPin* pin, double, bool generate)
{
    // The pin may be one of those about to go.
    const d2aSmrtPtr<d2aPin> keep(pin);
    RemovePins(true, true, true);
    // Neither the line being edited nor its edit copy offers pins: the
    // edit ends by joining what it met.
    const bool edited = PropIdEditcopy->GetPropertyValue(this).Get() != nullptr || GetOriginal() != nullptr;
    if (!pin || pin->GetParent() == this || edited || !generate)
        return false;
    double x = 0, y = 0;
    if (!HitAtPin(ic, pin, x, y))
        return false;
    return GeneratePins(pin->GetPinClass(), d2aConnectionGenerator::TaskConnect, x, y, 0);
}

// ----------------------------------------------------------- nearest points

bool d2aPolylineL::FindNearestPoint(const d2aAffineMatrix* world, double x, double y, double& xn,
                                    double& yn) const
{
    return BestOnLine(*this, world, x, y, xn, yn, Foot);
}

bool d2aPolylineL::FindNearestPointAxis(const d2aAffineMatrix* world, double x, double y, double& xn,
                                        double& yn) const
{
    return BestOnLine(*this, world, x, y, xn, yn, AxisFoot);
}

bool d2aPolylineL::MoveDynamicPinCloseTo(d2aPin* pin, const wxPoint2DDouble& point, bool undo)
{
    wxCHECK_MSG(pin, false, "pin");
    wxASSERT_MSG(pin->IsDynamicPin(), "pin->IsDynamicPin()");
    // A pin of another object lives in other coordinates: moving it onto
    // this line would put it somewhere else.
    wxCHECK_MSG(pin->GetParent() == this, false, "pin->GetParent() == this");
    // Both searches in the parent's coordinates give points there; the pin's
    // position is local.
    double ax = 0, ay = 0, nx = 0, ny = 0;
    const bool axis = FindNearestPointAxis(nullptr, point.m_x, point.m_y, ax, ay);
    const bool nearest = FindNearestPoint(nullptr, point.m_x, point.m_y, nx, ny);
    if (!axis && !nearest)
        return false;
    double px = point.m_x, py = point.m_y;
    d2aShape::ToLocal(*this, px, py);
    d2aShape::ToLocal(*this, ax, ay);
    d2aShape::ToLocal(*this, nx, ny);
    // The axis point wins unless it is more than twice as far.
    const double toNearest = (px - nx) * (px - nx) + (py - ny) * (py - ny);
    const double toAxis = (px - ax) * (px - ax) + (py - ay) * (py - ay);
    const bool useAxis = axis && (!nearest || 4 * toNearest > toAxis);
    const double x = useAxis ? ax : nx, y = useAxis ? ay : ny;
    const wxPoint2DDouble current = pin->GetPosition();
    if (current.m_x == x && current.m_y == y)
        return false;
    d2aCanvasCommandProcessor* processor = undo ? d2aCanvasCommandProcessor::Of(*this) : nullptr;
    if (processor)
        processor->Submit(new d2aCommand_SetCanvasProperty(pin, PropIdPosition, x, y, -1, false), undo);
    else
        pin->SetPosXY(x, y);
    return true;
}

// ---------------------------------------------------------- vertices by pin

int d2aPolylineL::FindSegmentIndexAtPin(const d2aPin* pin, double margin) const
{
    return pin ? FindSegmentIndexAt(pin->GetPosition(), margin) : -1;
}

d2aLineSegment* d2aPolylineL::FindSegmentAtPin(const d2aPin* pin, double margin) const
{
    const int index = FindSegmentIndexAtPin(pin, margin);
    return index >= 0 ? m_segments->Item(static_cast<std::size_t>(index)) : nullptr;
}

void d2aPolylineL::GetPosXYPoint(int index, double& x, double& y, bool transform) const
{
    const int count = static_cast<int>(m_segments->size());
    if (count == 0 || index < -1 || index >= count)
        return;
    const d2aLineSegment* vertex =
        index == -1 ? m_segments->back() : m_segments->Item(static_cast<std::size_t>(index));
    x = vertex->m_x;
    y = vertex->m_y;
    if (transform)
        m_lworld.TransformPoint(x, y, x, y);
}

// ------------------------------------------------------------------ tidying

void d2aPolylineL::RemoveRedundantPoints(d2aPolygonL* mirror, bool removeDoubles)
{
    d2aCanvasCommandProcessor* processor = mirror ? d2aCanvasCommandProcessor::Of(*mirror) : nullptr;
    // The mirror gets the removal of the very vertex removed here, so that
    // both lists stay alike.
    const auto repeat = [&](int index) {
        if (processor)
            processor->Submit(new d2aCommand_RemoveSegment(mirror, index), true);
    };
    d2aVertexList& list = *m_segments;
    const std::size_t before = list.size();
    if (removeDoubles && !list.empty()) {
        int index = 0;
        for (auto it = list.begin(); std::next(it) != list.end();) {
            const d2aLineSegment& a = **it;
            const d2aLineSegment& b = **std::next(it);
            if (a.m_x == b.m_x && a.m_y == b.m_y && !a.GetArc()) {
                it = list.erase(it);
                repeat(index);
            } else {
                ++it;
                ++index;
            }
        }
    }
    // Where the line runs straight back over itself the turning vertex goes.
    auto a = list.begin();
    int middle = 1;
    for (auto b = std::next(a); b != list.end() && std::next(b) != list.end();) {
        const auto c = std::next(b);
        const double abx = (*b)->m_x - (*a)->m_x, aby = (*b)->m_y - (*a)->m_y;
        const double bcx = (*c)->m_x - (*b)->m_x, bcy = (*c)->m_y - (*b)->m_y;
        const double turn = std::atan2(aby, abx) - std::atan2(bcy, bcx);
        const bool lengths = (abx != 0 || aby != 0) && (bcx != 0 || bcy != 0);
        if (lengths && !(*b)->GetArc() && !(*c)->GetArc() && std::fabs(turn) == std::numbers::pi) {
            b = list.erase(b);
            repeat(middle);
            continue;
        }
        a = b;
        b = c;
        ++middle;
    }
    if (list.size() != before)
        SetPending(true);
}

void d2aPolylineL::RemoveRedundantAxisPoints(d2aCanvasCommandProcessor* processor)
{
    // Searched again after every removal: a removal may leave two equal
    // neighbours or a new straight run, which go as well.
    for (int index = PolylineRedundantAxisPoint(*m_segments); index >= 0;
         index = PolylineRedundantAxisPoint(*m_segments)) {
        if (!processor)
            m_segments->erase(std::next(m_segments->begin(), index));
        else if (!processor->Submit(new d2aCommand_RemoveSegment(this, index), true))
            return;
    }
}
