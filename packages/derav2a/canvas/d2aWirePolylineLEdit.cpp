// Cutting, rejoining, merging and tidying wires, and the Delete key of a
// wire's edit copy in vertex mode.
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPolyHandleL.h>
#include <derav2a/canvas/d2aWireCommands.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>

#include <derav2a/artbase/d2aStroke.h>

#include <wx/log.h>

#include <algorithm>

#include <vector>

namespace
{

// Serves two tests: how near a pin must be to count as on the wire, and the length below which a
// wire counts as having none.
constexpr double editOnWire = 1e-6;
const char* const keepSegment =
    "stopped removing segment or vertexes, object should keep at least one segment";
const char* const keepEnds =
    "end or begin pins maybe not be deleted this way, select and remove whole wire instead";

// Between leaving one list and entering the other the pin may have no other owner, so a reference
// is held over the move. The pin's connections are not touched.
void MovePinTo(d2aWirePolylineL& from, d2aWirePolylineL& to, d2aPin* pin)
{
    const d2aSmrtPtr<d2aPin> keep(pin);
    d2aWirePolylineL::TakeOut(from, pin);
    to.Append(pin);
    pin->SetParent(&to);
}

// Parts other from pin and from everything pin is joined to.
void DisconnectFromAllOf(d2aPin* other, d2aPin* pin)
{
    // The connections are copied first, since disconnecting changes the lists, and the pins to
    // part from must still be known afterwards.
    const d2aPin::Connections connections = pin->GetConnections();
    other->Disconnect(pin);
    for (d2aPin* connected : connections)
        if (connected && connected != other)
            other->Disconnect(connected);
}

// Strokes that share their data are equal at once. Otherwise the listed attributes decide, so two
// strokes set up separately with the same values also count as the same.
bool SameStroke(const d2aStroke& a, const d2aStroke& b)
{
    return a.GetData() == b.GetData() ||
           (a.GetType() == b.GetType() && a.GetStyle() == b.GetStyle() && a.GetColour() == b.GetColour() &&
            a.GetAlpha() == b.GetAlpha() && a.GetWidth() == b.GetWidth() &&
            a.GetPixelStroke() == b.GetPixelStroke() && a.GetCap() == b.GetCap() &&
            a.GetJoin() == b.GetJoin());
}

} // namespace

// -------------------------------------------------------------------- split

d2aPin* d2aWirePolylineL::SplitAtPin(d2aCanvasObject* parent, d2aPin* splitPin, d2aPin* newPin,
                                     d2aWirePolylineL* newWire, double margin)
{
    wxCHECK_MSG(splitPin && splitPin->GetParent() == this, nullptr, "splitPin not part of wire");
    // An end pin has wire on one side only, so there is nothing to cut.
    if (!parent || IsEndPin(splitPin))
        return nullptr;
    // The index names the vertex that starts the segment under the pin. A negative one means the
    // pin is off the wire by more than the margin, and a last vertex starts no segment. Nothing
    // has been changed up to here.
    const int index = FindSegmentIndexAtPin(splitPin, margin);
    if (index < 0 || std::size_t(index) + 1 >= m_segments->size())
        return nullptr;
    d2aSmrtPtr<d2aWirePolylineL> wire = newWire;
    if (!wire)
        wire = wxDynamicCast(Clone(3), d2aWirePolylineL);
    wxCHECK_MSG(wire, nullptr, "wxStaticCast() used incorrectly");
    // The copy shares nothing of this wire's vertices and pins.
    wire->SetSegments(nullptr);
    // Children that came along with the copy, or that a given wire still has, must go, or the new
    // wire would have pins twice.
    if (wire->HasChildren())
        wire->GetChildObjectList()->clear();

    // Vertices after the cut go to the new wire; both meet at the pin.
    const wxPoint2DDouble at = splitPin->GetPosition();
    d2aVertexList& mine = *m_segments;
    d2aVertexList& theirs = *wire->GetSegments();
    // With vertices (0,0), (10,0), (10,10) and the pin at (10,4) the index is 1. The last vertex
    // moves over, this wire becomes (0,0), (10,0), (10,4) and the new one (10,4), (10,10). The
    // vertex objects themselves move, so each is added to the new list before the old one lets it
    // go.
    for (auto it = std::next(mine.begin(), index + 1); it != mine.end();) {
        theirs.push_back(it->Get());
        it = mine.erase(it);
    }
    // Each wire gets a cut vertex of its own. With a shared one, moving the end of one wire would
    // drag the other along.
    mine.push_back(new d2aLineSegment(at.m_x, at.m_y));
    theirs.push_front(new d2aLineSegment(at.m_x, at.m_y));

    // Which end stayed here decides the names at the cut.
    d2aPin* begin = FindBeginPin();
    // Asked after the vertices have moved, so index 0 means that the begin pin lies on the first
    // segment of what is left here. The cut end of this wire is then "end", and the new wire
    // starts with "begin".
    const bool beginStays = begin && FindSegmentIndexAtPin(begin, editOnWire) == 0;
    d2aPin* toMove = beginStays ? FindEndPin() : begin;
    const wxString newName = beginStays ? "begin" : "end";
    const wxString splitName = beginStays ? "end" : "begin";

    bool splitFound = false;
    for (const d2aSmrtPtr<d2aPin>& pin : GetLivePins()) {
        if (pin.Get() == splitPin)
            splitFound = true;
        // Offered pins are dropped on a cut, except the split pin, which may itself be the offered
        // one and is about to become permanent.
        if (pin->IsTemporaryPin() && pin.Get() != splitPin)
            d2aWirePolylineL::TakeOut(*this, pin.Get());
        else if (pin.Get() == toMove)
            MovePinTo(*this, *wire, pin.Get());
        else if (pin.Get() != splitPin && FindSegmentIndexAtPin(pin.Get(), editOnWire) < 0)
            MovePinTo(*this, *wire, pin.Get());
    }
    if (!splitFound)
        Append(splitPin);

    d2aSmrtPtr<d2aPin> made = newPin;
    if (!made)
        made = wxDynamicCast(splitPin->Clone(3), d2aPin);
    wxCHECK_MSG(made, nullptr, "wxStaticCast() used incorrectly");
    // Both pins now end a wire for good. While still dynamic they would slide along the line in
    // UpdatePinPositions instead of staying on their end vertex.
    splitPin->SetDynamicPin(false);
    splitPin->SetTemporaryPin(false);
    made->SetDynamicPin(false);
    made->SetTemporaryPin(false);
    splitPin->SetName(splitName);
    made->SetName(newName);
    // A pin given by the caller may still bear the release mark, and GetLivePins would pass over
    // it.
    made->SetRelease(false);
    made->SetPosXY(at.m_x, at.m_y);
    wire->Append(made.Get());
    made->SetParent(wire.Get());
    wire->SetHasPins(true);
    // Whatever was joined at the cut is joined to both halves. The loop walks a copy because
    // connecting may change the list, and the two cut pins are joined to each other only
    // afterwards, so the new pin does not meet itself in it.
    for (d2aPin* connected : d2aPin::Connections(splitPin->GetConnections()))
        if (connected && !made->IsConnectedTo(connected))
            made->ConnectTo(connected);
    splitPin->ConnectTo(made.Get());
    wire->SetRelease(false);
    parent->Append(wire.Get());
    SetPending(true);
    wire->SetPending(true);
    return made.Get();
}

bool d2aWirePolylineL::JoinAtPin(d2aCanvasObject* parent, d2aPin* joinPin, d2aPin* otherPin)
{
    wxCHECK_MSG(joinPin && joinPin->GetParent() == this, false, "splitPin not part of wire");
    if (!parent || !otherPin || !IsEndPin(joinPin) || !IsEndPin(otherPin))
        return false;
    auto* other = wxDynamicCast(otherPin->GetParent(), d2aWirePolylineL);
    wxCHECK_MSG(other && other != this, false, "wxStaticCast() used incorrectly");
    // The parent's list may hold the last reference to the other wire, which is taken out of it
    // below.
    const d2aSmrtPtr<d2aWirePolylineL> keep(other);
    d2aVertexList& theirs = *other->GetSegments();
    // Both wires have a vertex of their own at the cut, and both go: (0,0), (10,0), (10,4) and
    // (10,4), (10,10) become (0,0), (10,0), (10,10). This counts on this wire ending and the other
    // beginning at the cut and does not test it. MergAtPin handles the other arrangements.
    if (!m_segments->empty())
        m_segments->erase(std::prev(m_segments->end()));
    if (!theirs.empty())
        theirs.erase(theirs.begin());
    for (auto it = theirs.begin(); it != theirs.end();) {
        m_segments->push_back(it->Get());
        it = theirs.erase(it);
    }
    DisconnectFromAllOf(otherPin, joinPin);
    for (const d2aSmrtPtr<d2aPin>& pin : other->GetLivePins()) {
        if (pin->IsTemporaryPin())
            continue;
        // The pins change wires without being released, which keeps their connections. The other
        // pin gets this wire as its parent but is not added to its children, since the join pin
        // alone marks the place.
        d2aWirePolylineL::TakeOut(*other, pin.Get());
        pin->SetParent(this);
        if (pin.Get() != otherPin)
            Append(pin.Get());
    }
    // The join pin lies within the wire again. Without an end name it can be split at once more,
    // and as a dynamic pin it follows the line.
    joinPin->SetName("dynamic");
    joinPin->SetDynamicPin(true);
    d2aWirePolylineL::TakeOut(*parent, other);
    SetPending(true);
    return true;
}

// -------------------------------------------------------------------- merge

namespace
{

// A copy of the vertex at its place that ends its edge the way edge (null:
// a straight line) ended its own.
d2aLineSegment* VertexWithEdge(const d2aLineSegment& vertex, const d2aLineSegment* edge)
{
    // An arc edge gives an arc vertex with the same middle point. A straight edge turns a vertex
    // that held an arc into a plain one, so that the arc of some other edge is not carried over.
    // Otherwise the vertex is cloned.
    if (const auto* arc = dynamic_cast<const d2aArcSegment*>(edge))
        return new d2aArcSegment(vertex.m_x, vertex.m_y, arc->GetMidPoint().m_x, arc->GetMidPoint().m_y);
    if (dynamic_cast<const d2aArcSegment*>(&vertex))
        return new d2aLineSegment(vertex.m_x, vertex.m_y);
    return vertex.Clone();
}

} // namespace

bool d2aWirePolylineL::MergAtPin(d2aCanvasObject* parent, d2aPin* joinPin, d2aPin* otherPin, bool* front,
                                 bool* nameChanged)
{
    wxCHECK_MSG(joinPin && joinPin->GetParent() == this, false, "splitPin not part of wire");
    bool atFront = false, renamed = false;
    if (front)
        *front = false;
    if (nameChanged)
        *nameChanged = false;
    if (!parent || !otherPin || !IsEndPin(joinPin) || !IsEndPin(otherPin))
        return false;
    auto* other = wxDynamicCast(otherPin->GetParent(), d2aWirePolylineL);
    wxCHECK_MSG(other && other != this, false, "wxStaticCast() used incorrectly");
    const d2aSmrtPtr<d2aWirePolylineL> keep(other);
    const d2aSmrtPtr<d2aPin> keepJoin(joinPin);
    // Both ends are noted before any pin is renamed, because the end name follows from the pin's
    // name.
    const bool joinAtBegin = joinPin->GetEndName() == d2aHandle::EndName::Begin;
    const bool otherAtBegin = otherPin->GetEndName() == d2aHandle::EndName::Begin;
    // The other wire's vertices from the join outwards, the shared one
    // first, and for each the vertex that holds the arc of its edge towards
    // the join: a vertex holds the arc of the edge that ends at it, so the
    // holder changes where the other wire runs the other way.
    std::vector<const d2aLineSegment*> outwards;
    for (const d2aLineSegmentPtr& segment : *other->GetSegments())
        outwards.push_back(segment.Get());
    if (!otherAtBegin)
        std::reverse(outwards.begin(), outwards.end());
    std::vector<const d2aLineSegment*> edge(outwards.size(), nullptr);
    // Entry k belongs to the edge between outward vertices k-1 and k. For a wire P0, P1, P2 met at
    // its begin, edge 1 is held by P1, which is outwards[1]. Met at its end, the order is P2, P1,
    // P0, and the edge from P1 to P2 is held by P2, which is outwards[0].
    for (std::size_t k = 1; k < outwards.size(); ++k)
        edge[k] = otherAtBegin ? outwards[k] : outwards[k - 1];
    atFront = joinAtBegin;
    renamed = joinAtBegin == otherAtBegin;
    // When like ends meet, the other wire's far pin bears the wrong name for its new place. If
    // begin meets begin, its "end" pin becomes the start of the merged wire and has to be called
    // "begin". Where begin meets end, the far pin's name already fits.
    if (renamed)
        if (d2aPin* far = joinAtBegin ? other->FindEndPin() : other->FindBeginPin())
            far->SetName(joinAtBegin ? "begin" : "end");
    if (!atFront) {
        // Each vertex ends the edge it came by.
        for (std::size_t k = 1; k < outwards.size(); ++k)
            m_segments->push_back(VertexWithEdge(*outwards[k], edge[k]));
    } else if (outwards.size() > 1 && !m_segments->empty()) {
        // Run backwards into this wire's first vertex: that vertex now ends
        // the joining edge, and each vertex the edge from the one further
        // out.
        *m_segments->begin() = VertexWithEdge(*m_segments->front(), edge[1]);
        // For a wire X, Y and outward vertices X, P1, P2 this gives P2, P1, X, Y. P1 takes the
        // edge between P1 and P2, while P2 now starts the wire, ends no edge and so gets none.
        for (std::size_t k = 1; k < outwards.size(); ++k)
            m_segments->push_front(
                VertexWithEdge(*outwards[k], k + 1 < outwards.size() ? edge[k + 1] : nullptr));
    }
    DisconnectFromAllOf(otherPin, joinPin);
    // The meeting point becomes an inner vertex and needs no pin. The reference held above keeps
    // the join pin usable for the cleanup further down.
    d2aWirePolylineL::TakeOut(*this, joinPin);
    for (const d2aSmrtPtr<d2aPin>& pin : other->GetLivePins()) {
        if (pin->IsTemporaryPin())
            continue;
        if (pin.Get() != otherPin)
            Append(pin.Get());
        pin->SetParent(this);
    }
    joinPin->RemoveEmptyConnections();
    otherPin->RemoveEmptyConnections();
    // The mark tells code that still holds the other wire that it is gone: MergeNeighbours passes
    // over a released wire.
    other->SetRelease(true);
    d2aWirePolylineL::TakeOut(*parent, other);
    SetPending(true);
    if (front)
        *front = atFront;
    if (nameChanged)
        *nameChanged = renamed;
    return true;
}

// ------------------------------------------------------------------ tidying

bool d2aWirePolylineL::OptimizeRerouteWires(d2aCanvasObject* parent, bool removeZero, bool allowReverse,
                                            bool undo)
{
    if (GetRelease())
        return false;
    // Without a processor the steps below change the wire directly and cannot be undone.
    d2aCanvasCommandProcessor* processor = undo ? d2aCanvasCommandProcessor::Of(*this) : nullptr;
    d2aPin* begin = FindBeginPin();
    d2aPin* end = FindEndPin();
    for (const d2aSmrtPtr<d2aPin>& pin : GetLivePins()) {
        // The two end pins stay even when nothing is connected to them. A middle pin has a purpose
        // only while another wire branches off there.
        if (pin.Get() == begin || pin.Get() == end || pin->IsConnectedTo())
            continue;
        if (processor)
            processor->Submit(new d2aCommand_ReleaseObject(this, pin.Get(), 1), true);
        else
            pin->SetRelease(true);
    }
    // Measured once, before anything is removed, so that removing and merging go by the same
    // length. A wire treated as zero here does not go on to merge its neighbours.
    const double length = m_segments->Length();
    // With exactly one connection at each end there is one clear pair of pins to join directly. A
    // branch at either end would leave that open.
    if (removeZero && length < editOnWire && begin && end && begin->GetConnectedPinsNr() == 1 &&
        end->GetConnectedPinsNr() == 1) {
        // The command takes this wire out of the parent, and deleting the command gives up its
        // references. The wire must outlive that, as its members are still used below.
        const d2aSmrtPtr<d2aWirePolylineL> keep(this);
        auto* command = new d2aCommand_RemoveZeroWire(parent, this);
        if (processor)
            processor->Submit(command, true);
        else {
            command->Do();
            delete command;
        }
    }
    if (length > editOnWire)
        MergeNeighbours(parent, allowReverse, processor);
    // The result is that of folding the matrix alone. Pins released, a wire removed or neighbours
    // merged do not show in it.
    return EliminateMatrix();
}

void d2aWirePolylineL::MergeNeighbours(d2aCanvasObject* parent, bool allowReverse,
                                       d2aCanvasCommandProcessor* processor)
{
    // Walks the pins held at the start, so a far pin taken over from a neighbour is not looked at
    // in the same call. In a chain A, B, C tidied from A, B is merged now and C is left for a
    // later call.
    for (const d2aSmrtPtr<d2aPin>& pin : GetLivePins()) {
        if (pin->GetRelease() || pin->GetConnectedPinsNr() != 1 || !IsEndPin(pin.Get()))
            continue;
        d2aPin* other = pin->IsConnectedTo();
        auto* wire = other ? wxDynamicCast(other->GetParent(), d2aWirePolylineL) : nullptr;
        // One connection on each side means that no third wire branches off at the point. The test
        // against this wire covers a closed loop, whose own two ends meet.
        if (!other || other->GetRelease() || other->GetConnectedPinsNr() != 1 || !wire || wire == this ||
            !wire->IsConnect() || wire->GetBin() || wire->GetRelease() || !IsEndPin(other))
            continue;
        SetPending(true);
        // Wires that look different stay apart, since the merged wire is drawn with this wire's
        // stroke. A neighbour without length has nothing to show and may go in regardless.
        if (!SameStroke(GetStroke(), wire->GetStroke()) && wire->GetSegments()->Length() > editOnWire)
            continue;
        // Both are end pins: their names are alike when their end names are.
        const bool sameName = pin->GetEndName() == other->GetEndName();
        // Where begin meets begin, or end meets end, the neighbour's vertices have to be taken in
        // reverse and its far pin renamed.
        if (sameName && !allowReverse)
            continue;
        if (processor) {
            SetSelected(wire->GetSelected());
            processor->Submit(new d2aCommand_JoinAtPin(parent, pin.Get(), other), true);
        } else {
            MergAtPin(parent, pin.Get(), other);
        }
    }
}

// ------------------------------------------------------------- Delete key

void d2aWirePolylineL::OnChar(wxKeyEvent& event)
{
    // Keys not handled here are skipped, so that wx passes them on to the next handler.
    if (!GetEditingRender() || event.GetKeyCode() != WXK_DELETE) {
        event.Skip();
        return;
    }
    auto* original = wxDynamicCast(GetOriginal(), d2aWirePolylineL);
    // Two vertices make one segment, the least a wire may have.
    if (m_segments->size() <= 2) {
        wxLogWarning(keepSegment);
        return;
    }
    // Segments go first. Their handles are marked as released, so a handle that is also selected
    // is not removed a second time by the vertex step.
    DeleteSelectedSegments(original);
    DeleteSelectedVertices(original);
    SetPending(true);
    // The vertices of the edited wire may have moved or gone, so its pins are brought back onto
    // the line, as a final update that uses commands where a processor exists.
    if (original)
        original->UpdatePinPositions(true);
}

namespace
{

// The handles keep the order of the child list, and DeleteSelectedSegments relies on it: two
// neighbours in the result are taken as the two ends of one segment. Holding references keeps them
// valid while they are released.
std::vector<d2aSmrtPtr<d2aPolyHandleL>> VertexHandles(d2aCanvasObject& wire)
{
    std::vector<d2aSmrtPtr<d2aPolyHandleL>> handles;
    if (!wire.HasChildren())
        return handles;
    for (const d2aCanvasObjectPtr& child : *wire.GetChildObjectList())
        if (auto* handle = wxDynamicCast(child.Get(), d2aPolyHandleL);
            handle && !handle->GetArcMid() && handle->GetSegment())
            handles.push_back(handle);
    return handles;
}

} // namespace

// Collapses each marked segment to its middle: the vertex that starts it goes and the next one
// moves there. With (0,0), (10,0), (10,10), (20,10) and the second segment marked, (10,0) goes,
// (10,10) becomes (10,5), and three vertices are left.
void d2aWirePolylineL::DeleteSelectedSegments(d2aWirePolylineL* original)
{
    d2aCanvasCommandProcessor* processor = original ? d2aCanvasCommandProcessor::Of(*original) : nullptr;
    const std::vector<d2aSmrtPtr<d2aPolyHandleL>> handles = VertexHandles(*this);
    for (std::size_t n = 0; n + 1 < handles.size(); ++n) {
        d2aPolyHandleL& handle = *handles[n];
        if (handle.GetRelease() || !handle.GetSegment()->m_mark)
            continue;
        // Checked for each segment, as the ones before may have used up the spare vertices.
        if (m_segments->size() <= 2) {
            wxLogWarning(keepSegment);
            return;
        }
        d2aPolyHandleL& next = *handles[n + 1];
        // Either end would be removed or moved here, and with a pin on it the connection would be
        // lost or pulled away. Only this segment is passed over, and the rest are still tried.
        if (handle.GetPin() || next.GetPin()) {
            wxLogWarning(keepEnds);
            continue;
        }
        d2aLineSegment* v = handle.GetSegment();
        d2aLineSegment* w = next.GetSegment();
        // Neighbouring marked segments work on the result of the one before. With x at 0, 10, 20,
        // 30, 40 and the segments from 10 to 30 marked, the first step gives 15 and the second
        // 22.5.
        const wxPoint2DDouble middle((v->m_x + w->m_x) / 2, (v->m_y + w->m_y) / 2);
        if (processor && original && handle.GetOriginalSegment() && next.GetOriginalSegment()) {
            // The edited wire is changed through commands so that it can be undone, while the copy
            // is changed directly below. The index is looked up at each step, since earlier
            // removals shift it.
            processor->Submit(new d2aCommand_RemoveSegment(
                                  original, original->GetIndexSegment(handle.GetOriginalSegment())),
                              true);
            d2aSegmentArgs args;
            args.object = original;
            args.x = middle.m_x;
            args.y = middle.m_y;
            args.segment = next.GetOriginalSegment();
            processor->Submit(new d2aCommand_MoveSegment(args), true);
        }
        const int index = GetIndexSegment(v);
        if (index >= 0)
            m_segments->erase(std::next(m_segments->begin(), index));
        // Vertex and handle are moved together, because the next round and the drawing of the
        // handle both count on them being at one place.
        w->SetPoint(middle.m_x, middle.m_y);
        next.SetPosXY(middle.m_x, middle.m_y);
        handle.SetRelease(true);
    }
}

// Takes selected vertices out without moving their neighbours, which are then joined directly:
// (0,0), (10,0), (10,10) without the middle one becomes (0,0), (10,10).
void d2aWirePolylineL::DeleteSelectedVertices(d2aWirePolylineL* original)
{
    d2aCanvasCommandProcessor* processor = original ? d2aCanvasCommandProcessor::Of(*original) : nullptr;
    for (const d2aSmrtPtr<d2aPolyHandleL>& handle : VertexHandles(*this)) {
        if (handle->GetRelease() || !handle->GetSelected())
            continue;
        if (handle->GetPin()) {
            wxLogWarning(keepEnds);
            continue;
        }
        // Counted anew for each handle: with four vertices and both inner ones selected, both can
        // go, and the two that remain still form a segment.
        if (m_segments->size() < 3) {
            wxLogWarning(keepSegment);
            return;
        }
        if (processor && original && handle->GetOriginalSegment())
            processor->Submit(new d2aCommand_RemoveSegment(
                                  original, original->GetIndexSegment(handle->GetOriginalSegment())),
                              true);
        // A negative index means the copy no longer has the vertex. The handle is released all the
        // same, so it does not outlast its vertex.
        const int index = GetIndexSegment(handle->GetSegment());
        if (index >= 0)
            m_segments->erase(std::next(m_segments->begin(), index));
        handle->SetRelease(true);
    }
}
