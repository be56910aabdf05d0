/*
 * Changes wires and matrices in ways that can be taken back: splitting a wire at a pin, joining
 * two wires, removing a wire between two pins and folding an object's matrix into its contents. Do
 * notes what Undo needs, such as pins, peers, the child index or the old matrix, so Undo is valid
 * only after Do. Wires taken out are put back as the same objects, not as copies, so that
 * references to them elsewhere still hold.
 */
#include <derav2a/canvas/d2aWireCommands.h>

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

// ---------------------------------------------------------------------------
// d2aCommand_SplitAtPin
// ---------------------------------------------------------------------------

// The wire commands are undoable: a history that holds one must be able to
// go back past it.
d2aCommand_SplitAtPin::d2aCommand_SplitAtPin(d2aCanvasObject* parent, d2aPin* splitPin, double margin)
    : d2aCommand(true, NoCommandId, NoCommandTypeId), m_parent(parent), m_splitPin(splitPin), m_margin(margin)
{
    // The wire is the parent of the pin, while m_parent is the object that holds the wires. A null
    // pin leaves the wire null, and Do then refuses.
    m_wire = splitPin ? wxDynamicCast(splitPin->GetParent(), d2aWirePolylineL) : nullptr;
    wxASSERT_MSG(m_wire, "wxStaticCast() used incorrectly");
}

bool d2aCommand_SplitAtPin::Do()
{
    wxCHECK_MSG(m_wire && m_parent, false, "d2aCommand_SplitAtPin needs a wire");
    // The nulls ask for a new pin and wire. Both are kept, and Redo passes them in again, so that
    // later commands referring to them meet the same objects.
    m_newPin = m_wire->SplitAtPin(m_parent.Get(), m_splitPin.Get(), nullptr, nullptr, m_margin);
    m_newWire = m_newPin ? wxDynamicCast(m_newPin->GetParent(), d2aWirePolylineL) : nullptr;
    return m_newPin != nullptr;
}

bool d2aCommand_SplitAtPin::Undo()
{
    // The join runs on the wire that holds the pin now, which is asked for afresh rather than
    // taken from m_wire.
    auto* wire = wxDynamicCast(m_splitPin->GetParent(), d2aWirePolylineL);
    const bool done = wire && m_newPin && wire->JoinAtPin(m_parent.Get(), m_splitPin.Get(), m_newPin.Get());
    wxASSERT_MSG(done, "done");
    return true;
}

bool d2aCommand_SplitAtPin::Redo()
{
    wxCHECK_MSG(m_wire && m_parent, false, "d2aCommand_SplitAtPin needs a wire");
    return m_wire->SplitAtPin(m_parent.Get(), m_splitPin.Get(), m_newPin.Get(), m_newWire.Get(), m_margin) !=
           nullptr;
}

// ---------------------------------------------------------------------------
// d2aCommand_JoinAtPin
// ---------------------------------------------------------------------------

d2aCommand_JoinAtPin::d2aCommand_JoinAtPin(d2aCanvasObject* parent, d2aPin* joinPin, d2aPin* otherPin)
    : d2aCommand(true, NoCommandId, NoCommandTypeId), m_parent(parent), m_joinPin(joinPin),
      m_otherPin(otherPin)
{
    m_wire = joinPin ? wxDynamicCast(joinPin->GetParent(), d2aWirePolylineL) : nullptr;
    m_otherWire = otherPin ? wxDynamicCast(otherPin->GetParent(), d2aWirePolylineL) : nullptr;
}

bool d2aCommand_JoinAtPin::Merge()
{
    wxCHECK_MSG(m_wire && m_otherWire && m_parent, false, "d2aCommand_JoinAtPin needs two wires");
    // A merge of like ends renames the far end of the other wire.
    const bool likeEnds = m_joinPin->GetName() == m_otherPin->GetName();
    // The far pin must be found before the merge changes the pins. Joining begin to begin picks
    // the other wire's end pin; for unlike ends the pick is dropped below.
    d2aPin* far = m_joinPin->GetName() == "begin" ? m_otherWire->FindEndPin() : m_otherWire->FindBeginPin();
    // Read while the other wire is still in the parent; Undo puts it back at this place.
    m_otherIndex = m_parent->IndexOf(m_otherWire.Get());
    const bool done =
        m_wire->MergAtPin(m_parent.Get(), m_joinPin.Get(), m_otherPin.Get(), &m_front, &m_nameChanged);
    wxASSERT_MSG(done, "done");
    m_renamedPin = likeEnds && m_nameChanged ? far : nullptr;
    return true;
}

bool d2aCommand_JoinAtPin::Do()
{
    // The copy is made before the merge and only in Do. Redo starts from the state Undo restored,
    // so the same copy serves again.
    if (m_wire)
        m_saved = wxDynamicCast(m_wire->Clone(3), d2aWirePolylineL);
    return Merge();
}

bool d2aCommand_JoinAtPin::Redo()
{
    return Merge();
}

bool d2aCommand_JoinAtPin::Undo()
{
    wxCHECK_MSG(m_wire && m_otherWire && m_saved && m_parent, false, "d2aCommand_JoinAtPin needs two wires");
    // The wire gets a list of its own, so that later edits do not reach m_saved and another undo
    // after a redo finds it unchanged.
    m_wire->SetSegments(new d2aVertexList(*m_saved->GetSegments()));
    m_otherWire->SetRelease(false);
    // All pins of the merged wire go out first; otherwise the saved ones would be added beside
    // those it still holds.
    for (const d2aSmrtPtr<d2aPin>& pin : m_wire->GetLivePins())
        d2aWirePolylineL::TakeOut(*m_wire, pin.Get());
    for (const d2aSmrtPtr<d2aPin>& pin : m_saved->GetLivePins()) {
        m_wire->Append(pin.Get());
        pin->SetParent(m_wire.Get());
    }
    for (const d2aSmrtPtr<d2aPin>& pin : m_otherWire->GetLivePins())
        pin->SetParent(m_otherWire.Get());
    // A wire that stood at index 2 returns to 2, which keeps the order of the children; a negative
    // index means it was not found, and it goes last.
    if (m_otherIndex >= 0)
        m_parent->Insert(std::size_t(m_otherIndex), m_otherWire.Get());
    else
        m_parent->Append(m_otherWire.Get());
    // Set only when like ends were joined and a name changed. After begin to begin the far pin was
    // the other wire's end, so it becomes "end" again.
    if (m_renamedPin)
        m_renamedPin->SetName(m_front ? "end" : "begin");
    if (!m_joinPin->IsConnectedTo(m_otherPin.Get()))
        m_joinPin->ConnectTo(m_otherPin.Get());
    m_wire->SetPending(true);
    m_otherWire->SetPending(true);
    return true;
}

// ---------------------------------------------------------------------------
// d2aCommand_RemoveZeroWire
// ---------------------------------------------------------------------------

d2aCommand_RemoveZeroWire::d2aCommand_RemoveZeroWire(d2aCanvasObject* parent, d2aWirePolylineL* wire)
    : d2aCommand(true, NoCommandId, NoCommandTypeId), m_parent(parent), m_wire(wire)
{
}

bool d2aCommand_RemoveZeroWire::Do()
{
    wxCHECK_MSG(m_wire && m_parent, false, "d2aCommand_RemoveZeroWire needs a wire");
    d2aPin* begin = m_wire->FindBeginPin();
    d2aPin* end = m_wire->FindEndPin();
    wxASSERT_MSG(begin && begin->GetConnectedPinsNr() == 1, "Can only be used with one connected pin");
    wxASSERT_MSG(end && end->GetConnectedPinsNr() == 1, "Can only be used with one connected pin");
    // The peers must be read before the pins are disconnected, as they cannot be asked for
    // afterwards.
    m_beginPeer = begin ? begin->IsConnectedTo() : nullptr;
    m_endPeer = end ? end->IsConnectedTo() : nullptr;
    if (m_beginPeer)
        begin->Disconnect(m_beginPeer.Get());
    if (m_endPeer)
        end->Disconnect(m_endPeer.Get());
    // A wire between P and Q leaves P connected directly to Q. A peer is not connected to itself
    // when both ends meet the same pin, nor a second time to one it already has.
    if (m_beginPeer && m_endPeer && m_beginPeer != m_endPeer && !m_beginPeer->IsConnectedTo(m_endPeer.Get()))
        m_beginPeer->ConnectTo(m_endPeer.Get());
    const d2aCanvasObjectPtr keep(m_wire.Get());
    m_wire->SetRelease(true);
    // The index must be taken before the wire leaves the parent.
    m_index = m_parent->IndexOf(m_wire.Get());
    d2aWirePolylineL::TakeOut(*m_parent, m_wire.Get());
    return true;
}

bool d2aCommand_RemoveZeroWire::Undo()
{
    wxCHECK_MSG(m_wire && m_parent, false, "d2aCommand_RemoveZeroWire needs a wire");
    m_wire->SetRelease(false);
    m_wire->SetPending(true);
    if (m_index >= 0)
        m_parent->Insert(std::size_t(m_index), m_wire.Get());
    else
        m_parent->Append(m_wire.Get());
    if (m_beginPeer && m_endPeer && m_beginPeer != m_endPeer)
        m_beginPeer->Disconnect(m_endPeer.Get());
    // The ends are looked up again and get the peers noted in Do; an end that had no peer stays
    // open.
    if (d2aPin* begin = m_wire->FindBeginPin(); begin && m_beginPeer)
        begin->ConnectTo(m_beginPeer.Get());
    if (d2aPin* end = m_wire->FindEndPin(); end && m_endPeer)
        end->ConnectTo(m_endPeer.Get());
    return true;
}

// ---------------------------------------------------------------------------
// d2aCommand_EliminateMatrix
// ---------------------------------------------------------------------------

d2aCommand_EliminateMatrix::d2aCommand_EliminateMatrix(d2aCanvasObject* object)
    : d2aCommand(true, NoCommandId, NoCommandTypeId), m_object(object)
{
}

bool d2aCommand_EliminateMatrix::Do()
{
    wxCHECK_MSG(m_object, false, "d2aCommand_EliminateMatrix needs an object");
    // Kept before the matrix is folded in. An identity matrix changes nothing, and Undo tests the
    // same copy to do nothing as well.
    m_matrix = m_object->GetTransformMatrix();
    if (!m_matrix.IsIdentity())
        m_object->EliminateMatrix();
    return true;
}

bool d2aCommand_EliminateMatrix::Undo()
{
    wxCHECK_MSG(m_object, false, "d2aCommand_EliminateMatrix needs an object");
    if (m_matrix.IsIdentity())
        return true;
    // A copy is inverted, because m_matrix itself is set back on the object at the end. With a
    // move by 10 in x, a vertex at 5 was folded to 15, and the inverse brings it back to 5.
    d2aAffineMatrix inverse = m_matrix;
    inverse.Invert();
    if (auto* polygon = wxDynamicCast(m_object.Get(), d2aPolygonL))
        polygon->GetSegments()->Transform(inverse);
    if (m_object->HasChildren())
        for (const d2aCanvasObjectPtr& child : *m_object->GetChildObjectList())
            if (child) {
                // The inverse stands on the left because the object's matrix M was applied outside
                // the child's C: inverse * (M * C) gives C again.
                child->SetTransformMatrix(inverse * child->GetTransformMatrix());
                child->SetPending(true);
            }
    m_object->SetTransformMatrix(m_matrix);
    m_object->SetPending(true);
    return true;
}
