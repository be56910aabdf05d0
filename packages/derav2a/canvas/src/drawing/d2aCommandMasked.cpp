#include <derav2a/canvas/src/drawing/d2aCommandMasked.h>

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aWireCommands.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/general/d2aValueUtils.h>

#include <algorithm>
#include <unordered_set>

namespace
{

// The flags of a mask that stand for a state the command may put back. A
// mask that selects every object (no flags, or all of them) names no state:
// setting or clearing "all flags" would wipe out the objects' visibility,
// layers of behaviour and pending marks.
d2aCanvasOFlagsMask RestorableFlags(d2aCanvasOFlagsMask mask)
{
    return mask == d2aCanvasOFlags::AllFlags ? d2aCanvasOFlags::NoFlags : mask;
}

// Whether the object carries one of the flags (or one no flag stands for).
bool CarriesAnyOf(const d2aCanvasObject& object, d2aCanvasOFlagsMask flags)
{
    for (d2aCanvasOFlagsMask rest = flags; rest; rest &= rest - 1)
        if (object.CheckMask(rest & ~(rest - 1)))
            return true;
    return false;
}

} // namespace

d2aCommandMasked::d2aCommandMasked(d2aCanvasObject* parent, d2aCommandGroup* parentGroup,
                                   d2aCanvasOFlagsMask objectMask, d2aCanvasOFlagsMask targetMask,
                                   bool recordPositions, bool withWires, const d2aCommandId& commandId,
                                   const d2aCommandId& commandTypeId, const wxString& menuString)
    : d2aCommandGroup(parentGroup, commandId, commandTypeId, menuString), m_objectMask(objectMask),
      m_targetMask(targetMask), m_recordPositions(recordPositions), m_withWires(withWires), m_parent(parent)
{
    SetMenuString(wxString::Format("gr_%s_%ld", commandId.GetName(), long(d2aNewId())));
}

d2aCommandMasked::~d2aCommandMasked()
{
    m_wireClones.clear();
    m_target = nullptr;
    m_positions.clear();
    m_objects.clear();
}

void d2aCommandMasked::Record()
{
    ++m_records;
    if (!m_parent || !m_parent->HasChildren())
        return;
    int index = 0;
    for (const d2aCanvasObjectPtr& child : *m_parent->GetChildObjectList()) {
        if (!child)
            continue;
        const bool chosen = child->CheckMask(m_objectMask);
        // The wires are prepared for what carries the mask, released or not,
        // right after this: the same walk finds them.
        if (chosen && m_withWires)
            m_chosenForWires.push_back(child);
        if (child->GetRelease())
            continue;
        if (chosen) {
            if (m_recordPositions)
                m_positions.push_back(index);
            m_objects.push_back(child);
        }
        if (child->CheckMask(m_targetMask))
            m_target = child;
        ++index;
    }
}

bool d2aCommandMasked::Do()
{
    Record();
    if (m_withWires)
        PrepareWires();
    return true;
}

bool d2aCommandMasked::PostDo()
{
    if (m_withWires)
        FinishWires();
    return true;
}

namespace
{

// Clone options of the copies of moved objects: deep, each copy pointing at
// its object and the object at its copy.
constexpr d2aCloneOptions maskedMoveCopyOptions = 0x1B4;

d2aConnectionGenerator* GeneratorOf(const d2aCommand* command)
{
    d2aHabitat* habitat = d2aCanvasCommandProcessor::GetDrawingHabitat(command);
    return habitat ? habitat->GetConnectionGenerator() : nullptr;
}

// A wire whose points the move's end must take its matrix into.
bool IsWireWithMatrix(const d2aCanvasObject& object)
{
    return wxDynamicCast(&object, d2aWirePolylineL) && !object.GetTransformMatrix().IsIdentity();
}

// Whether a wire can hang on the object: a pin of it or of an object below
// it is connected.
bool HoldsConnections(const d2aCanvasObject& object)
{
    if (object.IsConnected())
        return true;
    if (!object.HasChildren())
        return false;
    for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
        if (child && HoldsConnections(*child))
            return true;
    return false;
}

// Whether the wires of the chosen objects can follow them in place with
// the very result the copies give. Every wire must be a plain two-ended
// polyline without a matrix, joined only to the chosen objects' own pins
// and to pins of objects that stay, exactly where the wire ends: the copy
// of a pin that stays is put on the wire's end, and is not turned or
// mirrored with its object. No chosen object may be joined directly to one
// that stays (the move grows a wire there) or hold joins below its own
// pins. The route methods that turn the wire's end pins or take the angle
// of the far end's peer, and grid routing, which routes around the drawing
// as it stands, keep the copies.
//
// The wires are listed as they are first reached from the objects' pins,
// which is the order of the preparation's search. The list is what that
// search finds where each wire's two ends hold one join each, to two
// different pins, and every join of an object to a wire is known at both
// ends; else listed is false and the search runs. While the list can still
// serve, the generator keeps the shape of each listed wire as the check
// leaves it, with its pins just read.
bool WiresFollowInPlace(const d2aCanvasObjectList& objects, d2aConnectionGenerator& generator,
                        bool& leavesConnections, std::vector<d2aCanvasObjectPtr>& wires, bool& listed)
{
    using RM = d2aConnectionGenerator;
    const int method = generator.GetRouteMethod();
    leavesConnections = true;
    listed = true;
    if (method != RM::StraightSegment && method != RM::StraightEndSegment &&
        method != RM::StraightEndSegmentUnlessPins && method != RM::StraightSegmentUnlessPins &&
        method != RM::ManhattanEndSegmentsStay && method != RM::ManhattanEndSegmentsConvertAndStay)
        return false;
    std::unordered_set<const d2aCanvasObject*> moved;
    for (const d2aCanvasObjectPtr& object : objects)
        moved.insert(object.Get());
    std::unordered_set<const d2aCanvasObject*> checked;
    const auto wireFits = [&](const d2aCanvasObject* object) {
        const auto* wire = wxDynamicCast(object, d2aWirePolylineL);
        if (!wire || !wire->GetTransformMatrix().IsIdentity() || !wire->HasChildren())
            return false;
        int ends = 0;
        const d2aPin* firstPeer = nullptr;
        listed = listed && wire->GetHasPins();
        for (const d2aCanvasObjectPtr& child : *wire->GetChildObjectList()) {
            const auto* pin = wxDynamicCast(child.Get(), d2aPin);
            if (!pin && child && HoldsConnections(*child))
                return false;
            if (!pin || pin->GetRelease())
                continue;
            if (pin->IsDynamicPin() || !d2aWirePolylineL::IsEndPin(pin))
                return false;
            ++ends;
            const d2aPin::Connections& joins = pin->GetConnections();
            const d2aPin* only = joins.size() == 1 ? joins.front() : nullptr;
            listed = listed && only && !only->GetRelease() && only->GetParent() && only != firstPeer;
            firstPeer = only;
            for (const d2aPin* peer : joins) {
                const d2aCanvasObject* owner = peer && !peer->GetRelease() ? peer->GetParent() : nullptr;
                if (!owner)
                    continue;
                if (owner->IsConnect())
                    return false;
                if (!moved.count(owner) && peer->GetAbsXY() != pin->GetAbsXY())
                    return false;
            }
        }
        return ends == 2;
    };
    for (const d2aCanvasObjectPtr& object : objects) {
        if (!object->HasChildren())
            continue;
        for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList()) {
            const auto* pin = wxDynamicCast(child.Get(), d2aPin);
            if (!pin) {
                if (child && HoldsConnections(*child))
                    return false;
                continue;
            }
            if (pin->GetRelease())
                continue;
            for (const d2aPin* peer : pin->GetConnections()) {
                // The pass that turns direct connections into wires asks
                // the same of every connection, a step later.
                leavesConnections = leavesConnections && generator.LeavesConnection(*pin, peer, true);
                const d2aCanvasObject* owner = peer && !peer->GetRelease() ? peer->GetParent() : nullptr;
                if (!owner)
                    continue;
                if (!owner->IsConnect()) {
                    if (!moved.count(owner))
                        return false;
                    continue;
                }
                if (!checked.insert(owner).second)
                    continue;
                if (!wireFits(owner))
                    return false;
                // The search goes only from objects that say they have pins,
                // and only over joins known at both ends.
                listed = listed && object->GetHasPins() && peer->IsConnectedTo(pin);
                wires.emplace_back(const_cast<d2aCanvasObject*>(owner));
                if (listed && leavesConnections)
                    generator.KeepShapeOfFoundWire(wires.back());
            }
        }
    }
    return true;
}

void RemoveLinks(d2aCanvasObject& object, bool editcopy)
{
    // With no link held anywhere, the walk over the objects and their
    // children would remove nothing.
    if (d2aObject::NoneHolds(d2aCanvasObject::PropIdOriginal) &&
        (!editcopy || d2aObject::NoneHolds(d2aCanvasObject::PropIdEditcopy)))
        return;
    object.RemoveProperty(d2aCanvasObject::PropIdOriginal, true);
    if (editcopy)
        object.RemoveProperty(d2aCanvasObject::PropIdEditcopy, true);
    if (object.HasChildren())
        for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
            if (child)
                RemoveLinks(*child, editcopy);
}

} // namespace

void d2aCommandMasked::PrepareWires()
{
    d2aConnectionGenerator* generator = GeneratorOf(this);
    if (!m_parent || !generator)
        return;
    // What carries the mask now; Record, just before, has gone through the
    // children for it.
    d2aCanvasObjectList objects;
    if (m_records == 1)
        objects.swap(m_chosenForWires);
    else
        m_parent->CollectObjects(&objects, wxEmptyString, m_objectMask);
    m_chosenForWires.clear();
    objects.remove_if([](const d2aCanvasObjectPtr& object) { return !object || object->IsConnect(); });
    bool leavesConnections = false;
    std::vector<d2aCanvasObjectPtr> wires;
    bool listed = false;
    m_wiresInPlace = WiresFollowInPlace(objects, *generator, leavesConnections, wires, listed);
    // The shapes serve only the wires the check lists.
    if (!m_wiresInPlace || !listed || !leavesConnections)
        generator->DiscardFoundShapes();
    if (m_wiresInPlace) {
        // The wires change themselves, with their shapes from before kept
        // for the commit: no copies of the objects, the wires and the ends
        // that stay.
        // The marks serve the turning of direct connections into wires
        // alone: the preparation clears them before its search. Where that
        // step would change nothing it is left out, and so are the marks.
        if (!leavesConnections)
            for (const d2aCanvasObjectPtr& object : objects)
                object->SetBin(true);
        const bool inPlace = generator->GetInPlace();
        generator->SetInPlace(true);
        // The wires hang only between pins of objects that are no wires.
        generator->SetWiresIndependent(true);
        if (listed && leavesConnections)
            generator->SetWiresFound(std::move(wires));
        generator->PrepareForRerouteWires(m_parent.Get(), objects, true, false, false, !leavesConnections);
        generator->SetInPlace(inPlace);
        return;
    }
    d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
    for (const d2aCanvasObjectPtr& object : objects) {
        object->SetBin(true);
        // A copy serves only the wires that hang on the object.
        if (!HoldsConnections(*object))
            continue;
        auto* clone = wxDynamicCast(object->Clone(maskedMoveCopyOptions, refs.Get()), d2aCanvasObject);
        if (!clone)
            continue;
        m_wireClones.push_back(clone);
        if (clone->GetSelectable() && clone->GetSelected()) {
            clone->SetPendingSelect(true);
            clone->SetSelected(false);
        }
    }
    refs->LinkReferences(true);
    generator->PrepareForRerouteWires(m_parent.Get(), objects, true, false, false, true, nullptr, refs.Get());
    refs->LinkReferences(true);
}

void d2aCommandMasked::FinishWires()
{
    d2aConnectionGenerator* generator = GeneratorOf(this);
    d2aCommandProcessor* processor = GetCommandProcessor();
    if (!m_parent || !generator || !processor)
        return;
    // What follows belongs to this step, also when the group was closed.
    const bool reopen = processor->GetCurrentGroup() != this;
    if (reopen)
        processor->SetCurrentGroup(this);
    // When the recorded objects are all that carry the mask, none of them a
    // wire with a matrix, no child is such a wire.
    const bool noWireWithMatrix = OnlyRecordedCarryTheMaskAndNone([&](const d2aCanvasObject& object) {
        return object.CheckMask(m_objectMask) && IsWireWithMatrix(object);
    });
    if (m_parent->HasChildren() && !noWireWithMatrix) {
        // Only the chosen wires that carry a matrix are held, not a copy of
        // every child: a drawing has many more children than that.
        std::vector<d2aCanvasObjectPtr> wires;
        for (const d2aCanvasObjectPtr& child : *m_parent->GetChildObjectList())
            if (child && child->CheckMask(m_objectMask) && IsWireWithMatrix(*child))
                wires.push_back(child);
        for (const d2aCanvasObjectPtr& wire : wires) {
            // The shape the check kept is read before the fold changes it.
            if (m_wiresInPlace)
                generator->TakeKeptShape(*wire);
            processor->Submit(new d2aCommand_EliminateMatrix(wire.Get()), true);
            // A copy made before the move would not have moved with it.
            if (m_wiresInPlace)
                generator->RestartFromSavedShape(*wxStaticCast(wire.Get(), d2aWirePolylineL));
        }
    }
    for (const d2aCanvasObjectPtr& clone : m_wireClones)
        if (d2aCanvasObject* object = clone->GetOriginal()) {
            clone->SetTransformMatrix(object->GetTransformMatrix());
            clone->SetPending(true);
        }
    const bool inPlace = generator->GetInPlace();
    if (m_wiresInPlace)
        generator->SetInPlace(true);
    generator->RerouteWires(true, true);
    generator->SetInPlace(inPlace);
    m_wiresInPlace = false;
    for (const d2aCanvasObjectPtr& clone : m_wireClones)
        RemoveLinks(*clone, false);
    m_wireClones.clear();
    // From the last on: the reroute has just been at the objects the last
    // wires hang on, and which object loses its links first changes nothing.
    for (auto object = m_objects.rbegin(); object != m_objects.rend(); ++object)
        RemoveLinks(**object, true);
    if (reopen)
        processor->CommandGroupEnd(this);
}

template <class Picks> bool d2aCommandMasked::OnlyRecordedCarryTheMaskAndNone(Picks picks) const
{
    // A mask with the Selected flag is carried only by selected objects: when
    // the recorded ones are all the selected objects there are, no other
    // child carries it.
    if (!(m_objectMask & d2aCanvasOFlags::Selected) || m_objectMask == d2aCanvasOFlags::AllFlags ||
        m_records != 1)
        return false;
    std::int64_t selected = 0;
    for (const d2aCanvasObjectPtr& object : m_objects) {
        if (picks(*object))
            return false;
        selected += object->GetSelected();
    }
    return selected == d2aCanvasObject::SelectedHeld;
}

bool d2aCommandMasked::ClearingTheRecordedChangesNothing() const
{
    // Clearing a recorded object before setting it again changes nothing,
    // unless it carries the target's flags without being the target.
    const d2aCanvasOFlagsMask targetFlags = RestorableFlags(m_targetMask);
    return OnlyRecordedCarryTheMaskAndNone([&](const d2aCanvasObject& object) {
        return &object != m_target.Get() && object.CheckMask(m_objectMask) &&
               CarriesAnyOf(object, targetFlags);
    });
}

void d2aCommandMasked::RestoreSelection()
{
    const d2aCanvasOFlagsMask objectFlags = RestorableFlags(m_objectMask);
    const d2aCanvasOFlagsMask targetFlags = RestorableFlags(m_targetMask);
    // Every child the walk below would clear is set again after it, and
    // marking an object pending twice is marking it once.
    if (m_parent && m_parent->HasChildren() && !ClearingTheRecordedChangesNothing()) {
        for (const d2aCanvasObjectPtr& child : *m_parent->GetChildObjectList()) {
            if (!child || child->GetRelease() || !child->CheckMask(m_objectMask))
                continue;
            child->SetSpecificFlags(false, objectFlags | targetFlags);
            child->SetPending(true);
        }
    }
    for (const d2aCanvasObjectPtr& object : m_objects) {
        object->SetSpecificFlags(true, objectFlags);
        if (object == m_target)
            object->SetSpecificFlags(true, targetFlags);
        object->SetPending(true);
    }
}

bool d2aCommandMasked::Undo()
{
    RestoreSelection();
    return d2aCommandGroup::Undo();
}

bool d2aCommandMasked::Redo()
{
    RestoreSelection();
    return d2aCommandGroup::Redo();
}

bool d2aCommandMasked::OpenGroup()
{
    d2aCommandProcessor* processor = GetCommandProcessor();
    wxCHECK_MSG(processor, false, "a masked command runs only when submitted to a command processor");
    processor->SetCurrentGroup(this);
    return true;
}

void d2aCommandMasked::CloseGroup()
{
    if (d2aCommandProcessor* processor = GetCommandProcessor())
        processor->CommandGroupEnd(this);
}

void d2aCommandMasked::CloneSubCommandsInto(d2aCommandMasked* copy, d2aCloneOptions options,
                                            d2aRefMap* refs) const
{
    for (const d2aSmrtPtr<d2aCommand>& child : GetCommands()) {
        // A sub-command that cannot be copied has said so; the copy goes
        // without it.
        if (auto* clone = dynamic_cast<d2aCommand*>(child->Clone(options, refs)))
            copy->Append(clone);
    }
}

d2aObject* d2aCommandMasked::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    auto* copy = new d2aCommandMasked(m_parent.Get(), GetParentGroup(), m_objectMask, m_targetMask,
                                      m_recordPositions, false);
    CloneSubCommandsInto(copy, options, refs);
    return copy;
}
