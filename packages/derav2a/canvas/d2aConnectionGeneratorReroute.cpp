// Rerouting the wires of moved objects in three phases: prepare (edit copies
// of the wires and markers for the objects at their other ends), reroute by
// the route method on every step, and commit the final shapes to the wires
// as commands and tidy them.
#include <derav2a/canvas/d2aConnectionGenerator.h>

#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/d2aWireCommands.h>
#include <derav2a/canvas/d2aWireEnd.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/general/d2aCachedCast.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/general/d2aValueUtils.h>

#include <algorithm>
#include <initializer_list>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{

// Clone options of an edit copy of a wire and of a copy of a moved object.
constexpr d2aCloneOptions editCopyOptions = 52;
constexpr d2aCloneOptions rerouteMoveCopyOptions = 436;
constexpr double zeroLength = 1e-6;

// While a phase runs the processor reports one busy period (the commands
// it submits inside only count), or, with signalling off, none at all.
class BusyScope
{
public:
    BusyScope(d2aCanvasCommandProcessor* processor, bool signal) : m_processor(processor), m_signal(signal)
    {
        if (!m_processor)
            return;
        if (m_signal)
            m_processor->SendBusyEvent(true, nullptr);
        else
            m_processor->PushSendBusyEvent(false);
    }
    ~BusyScope()
    {
        if (!m_processor)
            return;
        if (m_signal)
            m_processor->SendBusyEvent(false, nullptr);
        else
            m_processor->PopSendBusyEvent();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    d2aCanvasCommandProcessor* m_processor;
    bool m_signal;
};

void ClearBinTree(d2aCanvasObject& object)
{
    if (!object.HasChildren())
        return;
    for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
        if (child) {
            child->SetBin(false);
            ClearBinTree(*child);
        }
}

using ObjectSet = std::unordered_set<const d2aCanvasObject*>;

// The same as ClearBinTree(parent) where the marks are known to sit on some
// of the parent's children and below them: the children in one of the sets
// are cleared first, and only when a mark is still held anywhere is the
// whole tree walked. A move of many objects in a large drawing then clears
// the marks of the moved objects and of their wires instead of visiting
// every object and pin of the drawing; the list of children is still gone
// through, so that nothing outside the parent is cleared.
void ClearBinTree(d2aCanvasObject& parent, std::initializer_list<const ObjectSet*> sets)
{
    if (d2aCanvasObject::BinMarksHeld == 0 || !parent.HasChildren())
        return;
    for (const d2aCanvasObjectPtr& child : *parent.GetChildObjectList()) {
        if (!child || std::none_of(sets.begin(), sets.end(),
                                   [&](const ObjectSet* set) { return set->count(child.Get()) != 0; }))
            continue;
        child->SetBin(false);
        ClearBinTree(*child);
        if (d2aCanvasObject::BinMarksHeld == 0)
            return;
    }
    ClearBinTree(parent);
}

// Clears the marks a search left on the objects and pins it marked,
// wherever they are now (a merge takes pins over into another wire or out
// of the drawing), and then any other mark in the parent's tree: the walk
// over the whole tree is left out when none is held any more.
void ClearBinMarked(d2aCanvasObject& parent, const std::vector<d2aCanvasObjectPtr>& marked)
{
    for (const d2aCanvasObjectPtr& object : marked) {
        if (d2aCanvasObject::BinMarksHeld == 0)
            return;
        object->SetBin(false);
    }
    if (d2aCanvasObject::BinMarksHeld != 0)
        ClearBinTree(parent);
}

// A hidden wire is shown while it is rerouted.
void ShowWhileEdited(d2aCanvasObject& object)
{
    if (!object.GetVisible()) {
        object.SetVisible(true);
        object.SetPending(true);
    }
}

void RemoveOriginals(d2aCanvasObject& object)
{
    object.RemoveProperty(d2aCanvasObject::PropIdOriginal, true);
    if (object.HasChildren())
        for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
            if (child)
                RemoveOriginals(*child);
}

// Whether every live connection of the objects' pins goes to a pin of one
// of the objects (moved holds them) that is joined back, and, when it
// must be, of a selected one: then the search for wires from them
// reaches nothing but the objects, and making wires of the connections to
// objects that are not selected finds none to make.
bool JoinedAmongThemselves(const d2aCanvasObjectList& objects, const ObjectSet& moved, bool mustBeSelected)
{
    for (const d2aCanvasObjectPtr& object : objects) {
        if (!object || !object->HasChildren())
            continue;
        for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList()) {
            const auto* pin = d2aCachedCast<d2aPin>(child.Get());
            if (!pin || pin->GetRelease())
                continue;
            for (const d2aPin* other : pin->GetConnections()) {
                if (!other || other->GetRelease())
                    continue;
                const d2aCanvasObject* owner = other->GetParent();
                if (!other->IsConnectedTo(pin) || !owner || !moved.count(owner) ||
                    (mustBeSelected && !owner->GetSelected()))
                    return false;
            }
        }
    }
    return true;
}

// The marks the search for wires leaves cleared where the objects are
// joined among themselves: on each object and on the live pins of those it
// searches, then, with a mark still held anywhere, in the parent's tree.
void ClearSearchMarks(d2aCanvasObject& parent, const d2aCanvasObjectList& objects)
{
    for (const d2aCanvasObjectPtr& object : objects) {
        if (!object)
            continue;
        object->SetBin(false);
        if (!object->HasChildren() || !object->GetHasPins())
            continue;
        for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
            if (auto* pin = d2aCachedCast<d2aPin>(child.Get()); pin && !pin->GetRelease())
                pin->SetBin(false);
    }
    if (d2aCanvasObject::BinMarksHeld != 0)
        ClearBinTree(parent);
}

} // namespace

d2aCanvasCommandProcessor* d2aConnectionGenerator::ParentProcessor() const
{
    d2aDrawing* drawing = m_parent ? m_parent->GetRoot() : nullptr;
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}

// ------------------------------------------------------------------ prepare

void d2aConnectionGenerator::PrepareForRerouteWires(d2aCanvasObject* parent,
                                                    const d2aCanvasObjectList& objects, bool a, bool b,
                                                    bool c, bool createWires, d2aBaseTool* tool,
                                                    d2aRefMap* refs)
{
    // Wires left from an earlier preparation were not checked by the caller.
    const bool independent =
        std::exchange(m_wiresIndependent, false) && m_inPlace && m_wireList.empty() && m_editList.empty();
    const bool foundGiven = std::exchange(m_wiresFoundGiven, false);
    const std::vector<d2aCanvasObjectPtr> given = std::exchange(m_wiresFound, {});
    // The shapes the check kept serve this preparation or none.
    std::vector<std::pair<d2aCanvasObjectPtr, Shape>> kept = std::exchange(m_foundShapes, {});
    const bool keptAll = std::exchange(m_foundShapesComplete, true) && kept.size() == given.size() &&
                         std::equal(given.begin(), given.end(), kept.begin(),
                                    [](const auto& wire, const auto& shape) { return wire == shape.first; });
    m_editsIndependent = false;
    if (independent) {
        // The wires' shapes are kept one by one below, as SaveShapes keeps
        // them all.
        m_savedShapes.clear();
        m_savedShapeAt.clear();
    }
    m_parent = parent;
    wxCHECK_RET(parent, "parent object must be set");
    BusyScope busy(ParentProcessor(), m_signalBusy);
    // The set of the moved objects serves the shortcut and the search
    // below; the wires the caller found need none, and a move of many
    // objects would make a node for each of them.
    ObjectSet moved;
    const auto collectMoved = [&] {
        if (!moved.empty())
            return;
        for (const d2aCanvasObjectPtr& object : objects)
            if (object)
                moved.insert(object.Get());
    };
    // Objects joined to nothing but one another, as a paste that brings its
    // wires along: no connection is made a wire, and the search finds only
    // wires among the objects, which it leaves out; only its marks and the
    // lists' kept shapes would change.
    bool amongThemselves = false;
    if (!foundGiven && m_wireList.empty() && m_editList.empty()) {
        collectMoved();
        amongThemselves = JoinedAmongThemselves(objects, moved, createWires);
    }
    if (amongThemselves) {
        if (m_inPlace) {
            m_savedShapes.clear();
            m_savedShapeAt.clear();
        }
        ClearSearchMarks(*parent, objects);
        m_editsIndependent = independent;
        return;
    }
    if (createWires)
        CreateWiresOnPins(parent, objects, true, true);
    // The wires the caller found are the ones the search below would find,
    // in its order, when it starts from no marks and nothing was added
    // above: the second walk over the same pins and wires is left out, whose
    // memory a move of many objects has long left behind. With no marks
    // held, clearing them is nothing either.
    if (foundGiven && independent && !createWires && a && !b && !c && d2aCanvasObject::BinMarksHeld == 0) {
        if (keptAll) {
            m_savedShapes = std::move(kept);
            for (std::size_t at = 0; at < m_savedShapes.size(); ++at)
                m_savedShapeAt.insert_or_assign(m_savedShapes[at].first.Get(), at);
        }
        PrepareFoundWires(given, keptAll);
        m_editsIndependent = true;
        return;
    }
    collectMoved();
    ClearBinTree(*parent, {&moved});
    // A set, not a search of the list: a move of many objects collects many
    // wires.
    ObjectSet listed;
    for (const d2aCanvasObjectPtr& wire : m_wireList)
        listed.insert(wire.Get());
    d2aCanvasObjectList found;
    const auto takeFound = [&] {
        for (const d2aCanvasObjectPtr& wire : found) {
            if (!wire || moved.count(wire.Get()) || !listed.insert(wire.Get()).second)
                continue;
            wire->SetBin(false);
            wire->EliminateMatrix();
            if (independent)
                PrepareWire(wire, false);
            else
                m_wireList.push_back(wire);
        }
        found.clear();
    };
    // What the search marks: objects and pins.
    std::vector<d2aCanvasObjectPtr> marked;
    for (const d2aCanvasObjectPtr& object : objects) {
        if (!object)
            continue;
        object->SetBin(true);
        const std::size_t before = marked.size();
        object->FindConnectedWires(found, nullptr, a, b, c, false, &marked);
        if (marked.size() == before)
            marked.push_back(object);
        // Independent wires are made ready as each object's search finds
        // them, while they are still in the cache, in the order a search
        // over all objects would list them. What that changes on a wire the
        // later searches do not read: they stop at its pins, which keep the
        // marks of its own search until the end, and a wire that follows no
        // other wire is never merged, cut or taken away here.
        if (independent)
            takeFound();
    }
    takeFound();
    if (!independent) {
        OptimizeRerouteWires(false);
        MakeEditList(objects, tool, refs);
    }
    m_editsIndependent = independent;
    // The search marks the moved objects, the wires it went through and
    // their pins, also where they lie outside the parent; a mark left in
    // the parent's tree by anything else is found by the walk over the whole
    // tree that this falls back to.
    ClearBinMarked(*parent, marked);
}

void d2aConnectionGenerator::PrepareFoundWires(const std::vector<d2aCanvasObjectPtr>& wires, bool shapesKept)
{
    // The caller's check went through the wires first to last just now, so
    // the last are the ones still in the cache: they are made ready from
    // the last on, and the lists (and shapes kept here) are turned round
    // after into the order of the search. Making one of these wires ready
    // changes that wire alone.
    for (auto wire = wires.rbegin(); wire != wires.rend(); ++wire) {
        (*wire)->EliminateMatrix();
        PrepareWire(*wire, true, shapesKept);
    }
    m_wireList.reverse();
    m_editList.reverse();
    if (shapesKept)
        return;
    std::reverse(m_savedShapes.begin(), m_savedShapes.end());
    for (auto& [wire, at] : m_savedShapeAt)
        at = m_savedShapes.size() - 1 - at;
}

void d2aConnectionGenerator::KeepShapeOfFoundWire(const d2aCanvasObjectPtr& wire)
{
    // The preparation keeps the shape after folding the wire's matrix,
    // which moves no point only where the matrix is flagged as none; it
    // leaves out a released wire; and it takes found wires only without
    // wires of an earlier preparation and without marks held. Past a wire
    // it would not keep as it stands, nothing is kept, and the preparation
    // keeps the shapes itself.
    auto* polyline = wxDynamicCast(wire.Get(), d2aWirePolylineL);
    if (!m_foundShapesComplete || !polyline || wire->GetRelease() ||
        !wire->GetTransformMatrix().IsIdentityFlagged() || !m_wireList.empty() || !m_editList.empty() ||
        d2aCanvasObject::BinMarksHeld != 0) {
        DiscardFoundShapes();
        m_foundShapesComplete = false;
        return;
    }
    // The shape itself is read when the wire is first changed.
    m_foundShapes.emplace_back(wire, Shape());
}

void d2aConnectionGenerator::DiscardFoundShapes()
{
    m_foundShapes.clear();
    m_foundShapesComplete = true;
}

void d2aConnectionGenerator::PrepareWire(const d2aCanvasObjectPtr& wire, bool checked, bool shapeKept)
{
    // What OptimizeRerouteWires(false) and MakeEditList do in place, for this
    // wire alone. A wire the caller found and checked has only its two ends,
    // each joined once, to an object that is no wire: tidying it would only
    // fold its matrix, which follows here, and would go to the objects at
    // its ends for nothing.
    if (auto* polyline = wxDynamicCast(wire.Get(), d2aWirePolylineL); polyline && m_parent && !checked)
        polyline->OptimizeRerouteWires(m_parent.Get(), false, m_allowReverse, true);
    if (wire->GetRelease())
        return;
    wire->EliminateMatrix();
    m_wireList.push_back(wire);
    m_editList.push_back(wire);
    if (!shapeKept)
        SaveShape(wire);
    ShowWireWhileEdited(*wire);
}

void d2aConnectionGenerator::MakeEditList(const d2aCanvasObjectList&, d2aBaseTool* tool, d2aRefMap* refs)
{
    if (m_inPlace) {
        for (const d2aCanvasObjectPtr& wire : m_wireList)
            m_editList.push_back(wire);
        SaveShapes();
    } else {
        for (const d2aCanvasObjectPtr& object : m_wireList) {
            auto* copy = wxDynamicCast(object->Clone(editCopyOptions, refs), d2aCanvasObject);
            if (!copy)
                continue;
            m_editList.push_back(copy);
            copy->SetEditingRender(true);
            copy->SetEditable(false);
            if (auto* wire = wxDynamicCast(object.Get(), d2aWirePolylineL))
                AddWireEnds(*wire, refs);
        }
    }
    const bool shownByTool = !m_inPlace && m_rerouteWhileDragging && tool;
    for (const d2aCanvasObjectPtr& object : shownByTool ? m_editList : m_wireList) {
        if (shownByTool) {
            tool->AddEditobject(object.Get());
            ShowWhileEdited(*object);
        } else {
            ShowWireWhileEdited(*object);
        }
    }
}

void d2aConnectionGenerator::ShowWireWhileEdited(d2aCanvasObject& wire)
{
    if (!wire.GetVisible())
        m_shownWhileEdited.insert(&wire);
    ShowWhileEdited(wire);
}

void d2aConnectionGenerator::ShowCommittedWire(d2aCanvasObject& wire, d2aCanvasCommandProcessor* processor)
{
    const bool wasHidden = m_shownWhileEdited.erase(&wire) != 0 || !wire.GetVisible();
    if (wasHidden && processor) {
        // Hidden again as it was before the edit, so that the step records
        // the change.
        wire.SetVisible(false);
        processor->Submit(new d2aCommand_SetFlag(&wire, d2aCanvasOFlags::Visible, true), true);
    } else {
        wire.SetVisible(true);
    }
    wire.SetPending(true);
}

void d2aConnectionGenerator::AddWireEnds(d2aWirePolylineL& wire, d2aRefMap* refs)
{
    for (const d2aSmrtPtr<d2aPin>& pin : wire.GetLivePins()) {
        for (d2aPin* peer : d2aPin::Connections(pin->GetConnections())) {
            d2aCanvasObject* object = peer && !peer->GetRelease() ? peer->GetParent() : nullptr;
            if (!object || object->IsConnect() || object->GetBin())
                continue;
            // The object stays; a marker with a copy of its pin stands for
            // it, joined to the copy of this wire's pin only.
            const wxPoint2DDouble at = pin->GetPosition();
            d2aSmrtPtr<d2aWireEnd> end = new d2aWireEnd(at.m_x, at.m_y);
            d2aSmrtPtr<d2aPin> copy = wxDynamicCast(peer->Clone(16, refs), d2aPin);
            if (!copy)
                continue;
            copy->SetInternal(true);
            copy->SetPosXY(0, 0);
            end->Append(copy.Get());
            copy->SetParent(end.Get());
            end->SetHasPins(true);
            if (refs)
                for (d2aPin* other : peer->GetConnections())
                    if (other && other != pin.Get()) {
                        wxASSERT_MSG(other->GetUniqueId() != 0, "id != 0");
                        refs->RemoveReference(d2aIdText(other->GetUniqueId()));
                    }
            d2aCanvasObject::PropIdOriginal->SetValue(end.Get(), object);
            end->SetEditingRender(true);
            m_editList.push_back(end.Get());
        }
    }
}

void d2aConnectionGenerator::SaveShapes()
{
    m_savedShapes.clear();
    m_savedShapeAt.clear();
    for (const d2aCanvasObjectPtr& object : m_editList)
        SaveShape(object);
}

void d2aConnectionGenerator::SaveShape(const d2aCanvasObjectPtr& object)
{
    auto* wire = wxDynamicCast(object.Get(), d2aWirePolylineL);
    if (!wire)
        return;
    m_savedShapeAt.insert_or_assign(object.Get(), m_savedShapes.size());
    m_savedShapes.emplace_back(object, ShapeOf(*wire));
}

d2aConnectionGenerator::Shape d2aConnectionGenerator::ShapeOf(const d2aWirePolylineL& wire)
{
    Shape shape;
    shape.points = new d2aVertexList(*wire.GetSegments());
    const d2aWirePolylineL::LivePins pins = wire.GetLivePins();
    shape.pins.reserve(pins.size());
    for (const d2aSmrtPtr<d2aPin>& pin : pins)
        shape.pins.emplace_back(pin, pin->GetPosition());
    return shape;
}

d2aConnectionGenerator::Shape* d2aConnectionGenerator::SavedShape(const d2aCanvasObject& wire)
{
    const auto at = m_savedShapeAt.find(&wire);
    if (at == m_savedShapeAt.end())
        return nullptr;
    Shape& shape = m_savedShapes[at->second].second;
    // Only wires are kept.
    if (!shape.points)
        shape = ShapeOf(static_cast<const d2aWirePolylineL&>(wire));
    return &shape;
}

void d2aConnectionGenerator::TakeKeptShapes()
{
    for (auto& [wire, shape] : m_savedShapes)
        if (wire && !shape.points)
            shape = ShapeOf(static_cast<const d2aWirePolylineL&>(*wire));
}

void d2aConnectionGenerator::RestoreShape(d2aWirePolylineL& wire)
{
    if (Shape* shape = SavedShape(wire)) {
        wire.SetSegments(shape->points.Get());
        for (auto& [pin, position] : shape->pins)
            pin->SetPosXY(position.m_x, position.m_y);
    }
}

void d2aConnectionGenerator::RestartFromSavedShape(d2aWirePolylineL& wire)
{
    Shape* shape = SavedShape(wire);
    if (!shape)
        return;
    Shape moved;
    moved.points = new d2aVertexList(*wire.GetSegments());
    for (const auto& [pin, position] : shape->pins)
        moved.pins.emplace_back(pin, pin->GetPosition());
    wire.SetSegments(new d2aVertexList(*shape->points));
    for (const auto& [pin, position] : shape->pins)
        pin->SetPosXY(position.m_x, position.m_y);
    *shape = std::move(moved);
}

// ------------------------------------------------------------------ reroute

int d2aConnectionGenerator::PassLimit(int method) const
{
    switch (method) {
    case StraightSegment:
    case StraightSegmentUnlessPins:
        return 1000;
    case StraightEndSegment:
    case StraightEndSegmentUnlessPins:
        return 10000;
    case ManhattanSegments:
        return 1000;
    case ManhattanEndSegments:
    case ManhattanEndSegmentsStay:
    case ManhattanEndSegmentsConvertAndStay:
        return 10;
    default:
        return 0;
    }
}

bool d2aConnectionGenerator::RouteEnd(int method, d2aWirePolylineL& wire, d2aPin& pin, d2aPin& peer)
{
    // The Manhattan methods tidy a wire at its middle pins too.
    if (method >= ManhattanSegments && method <= ManhattanEndSegmentsConvertAndStay)
        return RouteManhattan(method, wire, pin, peer);
    const bool begin = pin.GetEndName() == d2aHandle::EndName::Begin;
    if (!begin && pin.GetEndName() != d2aHandle::EndName::End)
        return false;
    if (method != StraightSegment && method != StraightEndSegment && method != StraightEndSegmentUnlessPins &&
        method != StraightSegmentUnlessPins)
        return false;
    const wxPoint2DDouble to = d2aShape::ToLocal(wire, peer.GetAbsXY());
    if (wire.GetSegments()->empty())
        return false;
    if (method != StraightSegment) {
        // Only the end vertex moves. A list and vertex that nothing else
        // holds (the kept shape of the wire is a copy) are changed where they
        // are, on every pass, instead of the wire taking a new copy each time.
        // A copy of an arc drops its marks, so lists with arcs are copied as
        // before.
        d2aVertexList* own = wire.GetSegments();
        d2aLineSegment* end = begin ? own->front() : own->back();
        if (own->m_refcount == 1 && end->m_refcount == 1 && !own->HasArcs()) {
            end->SetPoint(to.m_x, to.m_y);
            const bool changed = wire.UpdatePinPositions(false);
            wire.SetPending(true);
            return changed;
        }
    }
    d2aSmrtPtr<d2aVertexList> points = new d2aVertexList(*wire.GetSegments());
    if (method == StraightSegment) {
        // A straight line from the peer to the other end's pin.
        d2aPin* far = begin ? wire.FindEndPin() : wire.FindBeginPin();
        const wxPoint2DDouble other =
            far ? far->GetPosition()
                : wxPoint2DDouble(begin ? points->back()->m_x : points->front()->m_x,
                                  begin ? points->back()->m_y : points->front()->m_y);
        points->Clear();
        points->push_back(new d2aLineSegment(begin ? to.m_x : other.m_x, begin ? to.m_y : other.m_y));
        points->push_back(new d2aLineSegment(begin ? other.m_x : to.m_x, begin ? other.m_y : to.m_y));
    } else {
        d2aLineSegment* end = begin ? points->front() : points->back();
        end->SetPoint(to.m_x, to.m_y);
    }
    wire.SetSegments(points.Get());
    const bool changed = wire.UpdatePinPositions(false);
    wire.SetPending(true);
    return changed;
}

bool d2aConnectionGenerator::ReroutePass(int method)
{
    bool changed = false;
    // A snapshot in one block: a pass runs once per step of the route.
    const std::vector<d2aCanvasObjectPtr> edits(m_editList.begin(), m_editList.end());
    for (const d2aCanvasObjectPtr& object : edits)
        if (auto* wire = wxDynamicCast(object.Get(), d2aWirePolylineL))
            changed |= ReroutePass(method, *wire);
    return changed;
}

bool d2aConnectionGenerator::ReroutePass(int method, d2aWirePolylineL& wire)
{
    bool changed = false;
    for (const d2aSmrtPtr<d2aPin>& pin : wire.GetLivePins()) {
        d2aPin* peer = pin->FindApartConnectedPin();
        if (!peer)
            continue;
        if (pin->IsDynamicPin() && method == ManhattanEndSegments)
            RemoveRouteMarks(wire);
        if (pin->IsDynamicPin())
            changed |= wire.MoveDynamicPinCloseTo(pin.Get(), peer->GetAbsXY(), false);
        else
            changed |= RouteEnd(method, wire, *pin, *peer);
    }
    return changed;
}

namespace
{

// The route methods whose step for a wire reads only that wire and the pins
// its ends follow: no state of the generator carries from one wire to the
// next.
bool RoutesEachWireAlone(int method)
{
    using RM = d2aConnectionGenerator;
    return method == RM::StraightSegment || method == RM::StraightEndSegment ||
           method == RM::StraightEndSegmentUnlessPins || method == RM::StraightSegmentUnlessPins;
}

} // namespace

void d2aConnectionGenerator::RerouteWires(bool final, bool resetFirst)
{
    if (m_editList.empty())
        return;
    wxASSERT_MSG(m_parent, "parent object must be set");
    d2aCanvasCommandProcessor* processor = ParentProcessor();
    BusyScope busy(processor, m_signalBusy);
    m_runningDistance = m_rerouteDistance;
    if (final && m_editsIndependent && m_inPlace && RoutesEachWireAlone(m_routeMethod)) {
        RerouteAndCommitEach(processor);
        return;
    }
    TakeKeptShapes();
    if ((m_rerouteWhileDragging || final) && m_routeMethod == GridRouting) {
        RerouteGrid(final, resetFirst);
    } else if (m_rerouteWhileDragging || final) {
        const int limit = PassLimit(m_routeMethod);
        for (int pass = 0; pass < limit && ReroutePass(m_routeMethod); ++pass) {
        }
    }
    if (final)
        CommitEditList(processor);
}

void d2aConnectionGenerator::RerouteAndCommitEach(d2aCanvasCommandProcessor* processor)
{
    // A pass that moves nothing leaves a wire as it is, so the passes the
    // other wires still need would change nothing here: routing a wire
    // until it stays gives what the passes over all wires give.
    // Each wire is let go by the lists and its kept shape right after its
    // own commit, while it is still in the cache, instead of by walks over
    // all of them at the end.
    const int limit = PassLimit(m_routeMethod);
    d2aCanvasObjectList edits;
    edits.swap(m_editList);
    for (; !edits.empty(); edits.pop_front()) {
        const d2aCanvasObjectPtr object = edits.front();
        if (auto* wire = wxDynamicCast(object.Get(), d2aWirePolylineL)) {
            // Read the kept shape where it was left for now, before the
            // wire changes.
            SavedShape(*wire);
            for (int pass = 0; pass < limit && ReroutePass(m_routeMethod, *wire); ++pass) {
            }
        }
        CommitEdit(object, processor);
        FinishWire(object, processor);
        ForgetWire(*object);
    }
    EndCommit(true, processor);
}

void d2aConnectionGenerator::ForgetWire(const d2aCanvasObject& wire)
{
    if (const auto at = m_savedShapeAt.find(&wire); at != m_savedShapeAt.end()) {
        m_savedShapes[at->second] = {};
        m_savedShapeAt.erase(at);
    }
    // Independent wires stand in the wire list in the order of the edits.
    if (!m_wireList.empty() && m_wireList.front().Get() == &wire)
        m_wireList.pop_front();
}

void d2aConnectionGenerator::FinishWire(const d2aCanvasObjectPtr& wire, d2aCanvasCommandProcessor* processor)
{
    // What EndCommit and OptimizeRerouteWires(true) do, for this wire alone.
    wire->RemoveProperty(d2aCanvasObject::PropIdEditcopy, true);
    wire->EliminateMatrix();
    ShowCommittedWire(*wire, processor);
    if (auto* polyline = wxDynamicCast(wire.Get(), d2aWirePolylineL); polyline && m_parent)
        polyline->OptimizeRerouteWires(m_parent.Get(), true, m_allowReverse, true);
    if (!wire->GetRelease())
        wire->EliminateMatrix();
}

void d2aConnectionGenerator::CommitEditList(d2aCanvasCommandProcessor* processor)
{
    for (const d2aCanvasObjectPtr& object : m_editList)
        CommitEdit(object, processor);
    EndCommit(false, processor);
}

void d2aConnectionGenerator::CommitEdit(const d2aCanvasObjectPtr& object,
                                        d2aCanvasCommandProcessor* processor)
{
    auto* copy = wxDynamicCast(object.Get(), d2aWirePolylineL);
    auto* target = m_inPlace ? copy : wxDynamicCast(copy ? copy->GetOriginal() : nullptr, d2aWirePolylineL);
    if (!copy || !target)
        return;
    // In place the wire holds the new shape: it goes back to the old one
    // first, so that the commands below record the change; the new vertex
    // list is then held by nothing else and serves the command as it is.
    d2aSmrtPtr<d2aVertexList> points =
        m_inPlace ? copy->GetSegments() : new d2aVertexList(*copy->GetSegments());
    std::vector<std::pair<d2aSmrtPtr<d2aPin>, wxPoint2DDouble>> positions;
    const d2aWirePolylineL::LivePins pins = copy->GetLivePins();
    positions.reserve(pins.size());
    for (const d2aSmrtPtr<d2aPin>& pin : pins) {
        d2aPin* to = m_inPlace ? pin.Get() : wxDynamicCast(pin->GetOriginal(), d2aPin);
        if (to && pin->IsConnectedTo())
            positions.emplace_back(to, pin->GetPosition());
    }
    if (m_inPlace)
        RestoreShape(*target);
    // A pin that stays where it is (the end at an object that did not
    // move) needs no step: setting its position again would change
    // nothing, and undo and redo would only repeat that.
    std::erase_if(positions, [](const auto& entry) { return entry.first->GetPosition() == entry.second; });
    if (processor) {
        auto* shape = new d2aCommand_SetSegments(target, points.Get(), true);
        for (auto& [pin, at] : positions)
            shape->AddPinPosition(pin.Get(), at);
        processor->Submit(shape, true);
    } else {
        target->SetSegments(points.Get());
        for (auto& [pin, at] : positions)
            pin->SetPosXY(at.m_x, at.m_y);
    }
    target->SetPending(true);
}

void d2aConnectionGenerator::EndCommit(bool finishedEach, d2aCanvasCommandProcessor* processor)
{
    m_editList.clear();
    m_savedShapes.clear();
    m_savedShapeAt.clear();
    m_editsIndependent = false;
    if (finishedEach) {
        m_wireList.clear();
        m_shownWhileEdited.clear();
        return;
    }
    for (const d2aCanvasObjectPtr& wire : m_wireList) {
        wire->RemoveProperty(d2aCanvasObject::PropIdEditcopy, true);
        wire->EliminateMatrix();
        ShowCommittedWire(*wire, processor);
    }
    m_shownWhileEdited.clear();
    OptimizeRerouteWires(true);
    m_wireList.clear();
}

// ------------------------------------------------------------------- tidying

void d2aConnectionGenerator::OptimizeRerouteWires(bool removeZero)
{
    wxASSERT_MSG(m_parent, "parent object must be set");
    const std::vector<d2aCanvasObjectPtr> wires(m_wireList.begin(), m_wireList.end());
    for (const d2aCanvasObjectPtr& object : wires)
        if (auto* wire = wxDynamicCast(object.Get(), d2aWirePolylineL); wire && m_parent)
            wire->OptimizeRerouteWires(m_parent.Get(), removeZero, m_allowReverse, true);
    m_wireList.remove_if([](const d2aCanvasObjectPtr& wire) { return !wire || wire->GetRelease(); });
    for (const d2aCanvasObjectPtr& wire : m_wireList)
        wire->EliminateMatrix();
}

void d2aConnectionGenerator::ResetPositionsToOrignals()
{
    wxASSERT_MSG(m_parent, "parent object must be set");
    for (const d2aCanvasObjectPtr& object : m_editList) {
        auto* copy = wxDynamicCast(object.Get(), d2aWirePolylineL);
        auto* original = copy ? wxDynamicCast(copy->GetOriginal(), d2aWirePolylineL) : nullptr;
        if (!original)
            continue;
        copy->SetSegments(new d2aVertexList(*original->GetSegments()));
        for (const d2aSmrtPtr<d2aPin>& pin : copy->GetLivePins())
            if (auto* from = wxDynamicCast(pin->GetOriginal(), d2aPin)) {
                pin->SetTransformMatrix(from->GetTransformMatrix());
                pin->SetPending(true);
            }
        copy->UpdatePinPositions(false);
    }
}

void d2aConnectionGenerator::RerouteWiresOfObjects(d2aCanvasObject* parent,
                                                   const d2aCanvasObjectList& objects)
{
    d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
    d2aCanvasObjectList clones;
    for (const d2aCanvasObjectPtr& object : objects) {
        if (!object)
            continue;
        auto* clone = wxDynamicCast(object->Clone(rerouteMoveCopyOptions, refs.Get()), d2aCanvasObject);
        if (!clone)
            continue;
        clones.push_back(clone);
        object->SetBin(true);
        if (clone->GetSelected() && clone->GetSelectable()) {
            clone->SetPendingSelect(true);
            clone->SetSelected(false);
        }
    }
    PrepareForRerouteWires(parent, objects, true, false, false, true, nullptr, refs.Get());
    refs->LinkReferences(true);
    RerouteWires(true, true);
    for (const d2aCanvasObjectPtr& clone : clones)
        RemoveOriginals(*clone);
    // The moved objects no longer have copies.
    for (const d2aCanvasObjectPtr& object : objects)
        if (object) {
            object->RemoveProperty(d2aCanvasObject::PropIdEditcopy, true);
            object->SetBin(false);
        }
}
