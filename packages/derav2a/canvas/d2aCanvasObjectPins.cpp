// The canvas object's side of connections: adding pins, joining its pins to
// those of other objects by place or by name, parting them, asking the
// connection generator for pins and wires, and the searches through the
// graph of connections. Bin marks what a search visited; callers clear it.
#include <derav2a/canvas/d2aCanvasObject.h>

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/general/d2aCachedCast.h>

#include <cmath>
#include <vector>

namespace
{

// RemovePins may only flag a pin and leave it in the child list, so walks over children and
// connections filter with this; null counts as not live.
bool Live(const d2aCanvasObject* object)
{
    return object && !object->GetRelease();
}

// The live pin children of an object, held while a caller changes the list.
std::vector<d2aSmrtPtr<d2aPin>> PinsOf(const d2aCanvasObject* object, bool visibleOnly = false)
{
    // Smart pointers keep the pins alive through the caller's loop even when a join, a parting or
    // a new pin changes the child list. The vector does not follow such changes, so pins added
    // meanwhile appear only in the next call.
    std::vector<d2aSmrtPtr<d2aPin>> pins;
    const d2aCanvasObjectList* children = object->GetChildObjectList();
    if (children == wxNullCanvasObjectList)
        return pins;
    // Most children of an object with pins are pins: one block, instead of
    // one for each doubling while it fills.
    pins.reserve(children->size());
    for (const d2aCanvasObjectPtr& child : *children) {
        auto* pin = d2aCachedCast<d2aPin>(child.Get());
        if (Live(pin) && (!visibleOnly || pin->GetVisible()))
            pins.emplace_back(pin);
    }
    return pins;
}

// The habitat sets the tolerance within which two positions count as one; without a habitat it is
// 1e-10.
double PinsAccuracy(const d2aCanvasObject* object)
{
    const d2aHabitat* habitat = object->GetHabitat();
    return habitat ? habitat->ACCUR() : 1e-10;
}

// Both distances strictly below the margin.
bool Near(const d2aPin* a, const d2aPin* b, double margin)
{
    // The test is a square, not a circle: with a margin of 5, pins at (0, 0) and (4, 4) are near
    // although about 5.7 apart, while (5, 0) is not. A margin of 0 matches nothing, not even two
    // pins on the same point.
    const wxPoint2DDouble pa = a->GetAbsXY(), pb = b->GetAbsXY();
    return std::fabs(pa.m_x - pb.m_x) < margin && std::fabs(pa.m_y - pb.m_y) < margin;
}

// Parts two pins through a command when undo is asked for, and directly when it is not or when the
// command is not taken. The last argument of d2aSubmitPinCommand tells parting (false) from
// joining (true).
void PartPins(const d2aCanvasObject* owner, d2aPin* p, d2aPin* q, bool undo)
{
    if (!undo || !d2aSubmitPinCommand(owner, p, q, false))
        p->Disconnect(q);
}

} // namespace

// Clones the template pin of the class, dresses the clone as a child of this object and adds it.
// The position is in this object's own coordinates, as the pin's matrix is relative to its parent.
d2aPin* d2aCanvasObject::AddPin(const wxString& name, double x, double y, int pinFlags, d2aPinClass* pinClass,
                                bool undo)
{
    wxCHECK_MSG(pinClass, nullptr, "pinClass may not be NULL");
    d2aObject* clone = pinClass->GetTemplatePin()->Clone(clone_deep);
    auto* pin = dynamic_cast<d2aPin*>(clone);
    // The clone arrives as a plain d2aObject, so its type is checked here; nothing else owns it
    // yet, hence the explicit delete on failure.
    if (!pin) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        delete clone;
        return nullptr;
    }
    // Holds the new pin while it is set up and handed over. The raw pointer returned does not own
    // the pin, so it lasts only as long as the child list or the command keeps it.
    const d2aSmrtPtr<d2aPin> keep(pin);
    pin->SetName(name);
    pin->SetParent(this);
    pin->SetPinClass(pinClass);
    const wxPoint2DDouble at = pin->GetPosition();
    // Only the translation entries of the matrix are replaced, so rotation or scale from the
    // template survives.
    if (at.m_x != x || at.m_y != y) {
        d2aAffineMatrix matrix = pin->GetTransformMatrix();
        matrix.SetValue(2, 0, x);
        matrix.SetValue(2, 1, y);
        pin->SetTransformMatrix(matrix);
    }
    pin->SetPinFlags(pinFlags);
    // Searches such as FindConnectedPins give up early when this flag is off, so a pin added
    // without it would not be found by them.
    SetHasPins(true);
    if (!undo || !d2aSubmitAddObject(this, pin))
        Append(pin);
    return pin;
}

// Joins two pins that already lie on the same point. Callers check the distance first and use
// ConnectByWire for pins that are apart; the position check here is an assertion and does not stop
// the join.
void d2aCanvasObject::ConnectPins(d2aCanvasObject*, d2aPin* pinc, d2aPin* pinother, bool undo)
{
    wxCHECK_RET(pinc && pinother, "two pins are needed");
    const double accuracy = PinsAccuracy(this);
    wxASSERT_MSG(std::fabs(pinc->GetAbsX() - pinother->GetAbsX()) < accuracy &&
                     std::fabs(pinc->GetAbsY() - pinother->GetAbsY()) < accuracy,
                 "two pins are not at same position");
    if (!undo || !d2aSubmitPinCommand(this, pinc, pinother, true))
        pinc->ConnectTo(pinother);
}

// Returns the first visible pin of this object, in child order, that lies within the margin and
// that the given pin may connect to. With generate set, temporary pins are made first, so the
// result can be one that did not exist before the call.
d2aPin* d2aCanvasObject::CanConnectWith(d2aIterC& ic, d2aPin* pin, double margin, bool generate)
{
    if (!GetDoConnect() || !pin || !pin->GetVisible())
        return nullptr;
    // Must come before the pins are gathered, since PinsOf would otherwise miss the generated
    // ones. Its result is not needed: existing pins are tried even when nothing was generated.
    GeneratePinToConnect(ic, pin, margin, generate);
    for (const d2aSmrtPtr<d2aPin>& child : PinsOf(this, true))
        if (Near(child.Get(), pin, margin) && pin->MayConnectTo(child.Get()))
            return child.Get();
    return nullptr;
}

bool d2aCanvasObject::GeneratePinToConnect(d2aIterC& ic, d2aPin* pin, double margin, bool generate)
{
    if (!generate)
        return false;
    // Unconnected temporary pins of an earlier attempt are flagged for release before the hit
    // test, so they go even when the new attempt misses. They stay in the child list, but PinsOf
    // passes them over.
    RemovePins(true, true, false);
    double x = 0, y = 0;
    if (!HitAtPin(ic, pin, x, y))
        return false;
    return GeneratePinsPossibleConnections(pin->GetPinClass(), d2aConnectionGenerator::TaskConnect, x, y,
                                           margin);
}

// Tests whether the pin's world position hits this object, and if so gives that position in the
// coordinates of the iteration context. On a miss x and y are left untouched.
bool d2aCanvasObject::HitAtPin(d2aIterC& ic, const d2aPin* pin, double& x, double& y)
{
    const wxPoint2DDouble at = pin->GetAbsXY();
    d2aHitEvent hitEvent(at.m_x, at.m_y);
    if (!IsHitWorld(ic, hitEvent))
        return false;
    // New pins go where the pin is: its own position is in its parent's
    // coordinates, which may lie elsewhere.
    ic.GetInverseTransform().TransformPoint(at.m_x, at.m_y, x, y);
    return true;
}

// The pin class decides how pins are made: its connection generator does the work, and the task
// tells it what the pins are for.
bool d2aCanvasObject::GeneratePinsPossibleConnections(d2aPinClass* pinClass, int task, double x, double y,
                                                      double margin)
{
    wxCHECK_MSG(pinClass, false, "pinClass may not be NULL");
    d2aConnectionGenerator* generator = pinClass->GetConnectionGenerator();
    wxCHECK_MSG(generator, false, "pinclass connection generator not set");
    return generator->GeneratePinsForObject(this, pinClass, task, x, y, margin);
}

// Looks for a partner for the pin, generating one if needed. True means that a partner exists, not
// that the two are joined: an existing pin is joined at once, a generated one is only made
// permanent.
bool d2aCanvasObject::ConnectWithPin(d2aCanvasObject* connectObject, d2aPin* pin, double margin, bool undo)
{
    d2aIterC ic;
    d2aPin* found = CanConnectWith(ic, pin, margin, true);
    if (!found)
        return false;
    if (found->IsTemporaryPin()) {
        // A generated pin becomes a real one; joining is the caller's next step.
        d2aSmrtPtr<d2aPin> real(static_cast<d2aPin*>(found->Clone(clone_deep)));
        // Cleared before the clone is added, because RemovePins with onlyTemporary set would
        // otherwise release it again while it is unconnected.
        real->SetTemporaryPin(false);
        if (d2aCanvasObject* parent = found->GetParent())
            if (!undo || !d2aSubmitAddObject(parent, real.Get()))
                parent->Append(real.Get());
        return true;
    }
    ConnectPins(connectObject, found, pin, undo);
    return true;
}

// Works in two ways. Without a pin name, every near pair of visible pins that may connect is
// considered. With a name, the first visible pin of this object is brought to the other's pin of
// that name, by a direct join if they are near and by a wire if not, and the search ends there.
bool d2aCanvasObject::ConnectWith(d2aCanvasObject* connectObject, d2aCanvasObject* other,
                                  const wxString& pinName, double margin, bool undo)
{
    if (!HasChildren() || !GetDoConnect() || !other || other == this)
        return false;
    bool result = false;
    for (const d2aSmrtPtr<d2aPin>& p : PinsOf(this, true)) {
        if (pinName.empty()) {
            for (const d2aSmrtPtr<d2aPin>& q : PinsOf(other, true)) {
                if (!Near(p.Get(), q.Get(), margin) || p->IsConnectedTo(q.Get()) || !q->MayConnectTo(p.Get()))
                    continue;
                // A join is made as long as one of the two is still free; when both already have
                // connections elsewhere, they are left as they are.
                if (!p->IsConnectedTo(nullptr) || !q->IsConnectedTo(nullptr))
                    ConnectPins(connectObject, p.Get(), q.Get(), undo);
                result = true;
            }
            continue;
        }
        d2aPin* q = nullptr;
        for (const d2aSmrtPtr<d2aPin>& candidate : PinsOf(other, true))
            if (candidate->GetName() == pinName) {
                q = candidate.Get();
                break;
            }
        if (!q)
            continue;
        if (Near(p.Get(), q, margin) && q->MayConnectTo(p.Get())) {
            if (!p->IsConnectedTo(q))
                ConnectPins(connectObject, p.Get(), q, undo);
        } else {
            ConnectByWire(connectObject, p.Get(), q, undo);
        }
        // One link is enough for a named pin; going on would draw a wire from each further pin of
        // this object to the same target.
        return true;
    }
    return result;
}

void d2aCanvasObject::JoinPins(d2aCanvasObject* connectObject, d2aPin* pinc, d2aPin* pinother, bool undo)
{
    // A join counts as complete only when both pins list each other, so a one-sided one is made
    // again below.
    const bool here = pinc->IsSameLocation(pinother);
    if (here && pinc->IsConnectedTo(pinother) && pinother->IsConnectedTo(pinc))
        return;
    if (here) {
        ConnectPins(connectObject, pinc, pinother, undo);
        return;
    }
    // Joined but apart: the direct join goes, a wire takes its place.
    if (pinc->IsConnectedTo(pinother))
        PartPins(this, pinc, pinother, undo);
    ConnectByWire(connectObject, pinc, pinother, undo);
}

// Leaves the wire to the generator of the first pin's class. A null first pin, or one without a
// class or generator, ends in the check.
void d2aCanvasObject::ConnectByWire(d2aCanvasObject* connectObject, d2aPin* pinc, d2aPin* pinother, bool undo)
{
    d2aPinClass* pinClass = pinc ? pinc->GetPinClass() : nullptr;
    d2aConnectionGenerator* generator = pinClass ? pinClass->GetConnectionGenerator() : nullptr;
    wxCHECK_RET(generator, "pinclass connection generator not set");
    generator->CreateWireBetweenPins(connectObject, pinc, pinother, undo);
}

// With another object given, parts the joins to its pins, limited to this object's pins of the
// given name if there is one. With null, the joins of all pins go and the name is not looked at.
bool d2aCanvasObject::DisConnectWith(d2aCanvasObject* other, const wxString& pinName, bool undo)
{
    bool result = false;
    // The other's pins are gathered once, and again only after a parting,
    // which is the only step here that could change them.
    std::vector<d2aSmrtPtr<d2aPin>> otherPins;
    bool otherPinsCurrent = false;
    for (const d2aSmrtPtr<d2aPin>& p : PinsOf(this)) {
        if (other) {
            if (!pinName.empty() && p->GetName() != pinName)
                continue;
            if (!otherPinsCurrent) {
                otherPins = PinsOf(other);
                otherPinsCurrent = true;
            }
            for (const d2aSmrtPtr<d2aPin>& q : otherPins)
                if (p->IsConnectedTo(q.Get())) {
                    PartPins(this, p.Get(), q.Get(), undo);
                    result = true;
                    otherPinsCurrent = false;
                }
        } else if (undo) {
            // A copy, because parting changes the pin's own set of connections during the loop.
            const d2aPin::Connections connections = p->GetConnections();
            for (d2aPin* q : connections)
                if (Live(q)) {
                    PartPins(this, p.Get(), q, true);
                    result = true;
                }
        } else {
            p->Disconnect(nullptr);
        }
    }
    return result;
}

// Parts the given pin, or every pin when it is null, from all its live partners.
bool d2aCanvasObject::DisConnectAt(d2aPin* pin, bool undo)
{
    bool result = false;
    for (const d2aSmrtPtr<d2aPin>& p : PinsOf(this)) {
        if ((pin && p.Get() != pin) || !p->IsConnectedTo(nullptr))
            continue;
        const d2aPin::Connections connections = p->GetConnections();
        for (d2aPin* q : connections)
            if (Live(q)) {
                PartPins(this, p.Get(), q, undo);
                result = true;
            }
    }
    return result;
}

void d2aCanvasObject::DisConnectAll(bool undo)
{
    if (HasChildren() && GetHasPins())
        DisConnectWith(nullptr, wxEmptyString, undo);
}

// Sets Bin on each visible pin that could be joined to the other object but is not yet. A pin
// already marked does not count again, so a repeated call without clearing Bin returns false.
bool d2aCanvasObject::MarkConnectablePins(d2aIterC& ic, d2aCanvasObject* other, bool generate)
{
    if (!HasChildren() || !GetHasPins() || !other)
        return false;
    bool result = false;
    for (const d2aSmrtPtr<d2aPin>& p : PinsOf(this, true)) {
        d2aPin* q = other->CanConnectWith(ic, p.Get(), ic.GetHitMarginWorld(), generate);
        if (q && !q->IsConnectedTo(p.Get()) && !p->GetBin()) {
            p->SetBin(true);
            result = true;
        }
    }
    return result;
}

// -------------------------------------------------------------- searches

bool d2aCanvasObject::FindWiresToPin(d2aIterC&, d2aPin* pin, d2aCanvasObjectList* result,
                                     d2aSmrtPtr<d2aPin>& foundPin)
{
    if (!HasChildren() || !GetHasPins())
        return false;
    // Marking this object before the walk lets the search recognise it when a loop of wires leads
    // back here.
    SetBin(true);
    for (const d2aSmrtPtr<d2aPin>& p : PinsOf(this))
        if (!p->GetBin() && p->FindWiresToPin(pin, result)) {
            foundPin = p.Get();
            return true;
        }
    return false;
}

bool d2aCanvasObject::FindWiresThroughObject(d2aPin*, d2aPin* target, d2aCanvasObjectList* list)
{
    SetBin(true);
    for (const d2aSmrtPtr<d2aPin>& p : PinsOf(this))
        if (!p->GetBin() && p->FindWiresToPin(target, list))
            return true;
    return false;
}

// Walks depth first from pin to pin and collects the pins at the far ends. Wires are passed
// through without being listed when walkWires is set. The class and object filters limit only what
// is listed, not how far the walk goes.
bool d2aCanvasObject::FindConnectedPins(d2aCanvasObjectList& result, d2aPin* pin, bool walkWires,
                                        d2aPinClass* pinClass, d2aCanvasObject* isConnectedTo)
{
    if (!HasChildren() || !GetHasPins())
        return false;
    bool found = false;
    for (const d2aSmrtPtr<d2aPin>& p : PinsOf(this)) {
        if (p->GetBin() || (pin && p.Get() != pin))
            continue;
        // Marked before going deeper, so that a ring of connections ends here instead of recursing
        // forever.
        p->SetBin(true);
        const d2aPin::Connections connections = p->GetConnections();
        for (d2aPin* q : connections) {
            if (!Live(q) || q->GetBin())
                continue;
            if (!q->IsConnectedTo(p.Get())) {
                wxFAIL_MSG("connected pinc not reflected in connected pin");
                continue;
            }
            d2aCanvasObject* o = q->GetParent();
            if (!o)
                continue;
            if ((o->IsConnect() || o->IsVirtualConnect()) && walkWires) {
                // Null instead of q: the walk has to leave the wire through its other pins.
                found |= o->FindConnectedPins(result, nullptr, walkWires, pinClass, isConnectedTo);
                continue;
            }
            found |= o->FindConnectedPins(result, q, walkWires, pinClass, isConnectedTo);
            if ((!pinClass || q->GetPinClass() == pinClass) && (!isConnectedTo || isConnectedTo == o)) {
                found = true;
                result.push_back(q);
            }
        }
    }
    return found;
}

// Collects wires in order from the far end back, since an object is added only after its pins are
// walked. For A, wire 1, wire 2, B, starting at A without addSelf, B ends the walk and the result
// is wire 2, wire 1. What is marked goes into the optional list, so the caller can clear exactly
// those.
bool d2aCanvasObject::FindConnectedWires(d2aCanvasObjectList& result, d2aPin* pin, bool walkWires,
                                         bool selectedOnly, bool stopAtSelectedWire, bool addSelf,
                                         std::vector<d2aCanvasObjectPtr>* marked)
{
    if (!HasChildren() || !GetHasPins())
        return false;
    const auto mark = [marked](d2aCanvasObject* object) {
        object->SetBin(true);
        if (marked)
            marked->emplace_back(object);
    };
    mark(this);
    const std::vector<d2aSmrtPtr<d2aPin>> pins = PinsOf(this);
    // Marks all pins of the start object, including those the pin filter skips, so the walk cannot
    // re-enter it through another of them.
    if (selectedOnly && !addSelf)
        for (const d2aSmrtPtr<d2aPin>& p : pins)
            mark(p.Get());
    bool found = false;
    for (const d2aSmrtPtr<d2aPin>& p : pins) {
        if (pin && p.Get() != pin)
            continue;
        mark(p.Get());
        // A free end also completes a run, unless only runs leading to selected objects are
        // wanted.
        if (!p->IsConnectedTo(nullptr) && !selectedOnly)
            found = true;
        // Nothing below changes a pin's connections.
        const d2aPin::Connections& connections = p->GetConnections();
        for (d2aPin* q : connections) {
            if (!q) {
                found |= !selectedOnly;
                continue;
            }
            if (q->GetRelease() || q->GetBin())
                continue;
            if (!q->IsConnectedTo(p.Get())) {
                wxFAIL_MSG("connected pinc not reflected in connected pin");
                continue;
            }
            d2aCanvasObject* o = q->GetParent();
            if (!o)
                continue;
            // The walk stops at an object that is no wire or was visited before; it counts as a
            // find unless selectedOnly asks for a selected one.
            if (o->GetBin() || !o->IsConnect()) {
                found |= !selectedOnly || o->GetSelected();
                continue;
            }
            // The stop at a selected wire applies to the start object's direct neighbours only, as
            // false is passed on from there.
            if (walkWires && !(stopAtSelectedWire && o->GetSelected()))
                found |= o->FindConnectedWires(result, nullptr, walkWires, selectedOnly, false, true, marked);
        }
    }
    if (addSelf && found)
        result.push_back(this);
    return found;
}

// ---------------------------------------------------------- pin queries

void d2aCanvasObject::RemovePins(bool onlyUnconnected, bool onlyTemporary, bool now)
{
    if (m_childobjects == wxNullCanvasObjectList)
        return;
    bool kept = false;
    for (auto it = m_childobjects->begin(); it != m_childobjects->end();) {
        auto* pin = dynamic_cast<d2aPin*>(it->Get());
        if (!pin) {
            ++it;
            continue;
        }
        // A pin stays if either condition protects it: with both set, only pins that are temporary
        // and unconnected go.
        if ((onlyUnconnected && pin->IsConnectedTo(nullptr)) || (onlyTemporary && !pin->IsTemporaryPin())) {
            kept = true;
            ++it;
            continue;
        }
        if (now) {
            it = m_childobjects->erase(it);
            continue;
        }
        pin->SetRelease(true);
        pin->SetPending(true);
        ++it;
    }
    if (!kept)
        SetHasPins(false);
}

// The quick answer is the stored flag; the real check looks for live pins and corrects the flag.
bool d2aCanvasObject::HasPins(bool realCheck)
{
    if (m_childobjects == wxNullCanvasObjectList)
        return false;
    if (!realCheck)
        return GetHasPins();
    const bool has = !PinsOf(this).empty();
    SetHasPins(has);
    return has;
}

d2aPin* d2aCanvasObject::HasPinNamed(const wxString& name, bool onlyUnconnected) const
{
    // Nothing here changes the child list: it is read in place, without a
    // held copy (wires ask for their end pins on every rerouting step).
    if (m_childobjects == wxNullCanvasObjectList)
        return nullptr;
    // A name without wildcards matches itself alone, which a plain comparison
    // finds without the pattern matcher's copies.
    const bool pattern = name.find_first_of(wxS("*?")) != wxString::npos;
    for (const d2aCanvasObjectPtr& child : *m_childobjects) {
        auto* pin = dynamic_cast<d2aPin*>(child.Get());
        if (!Live(pin) || !(pattern ? pin->GetHandleName().Matches(name) : pin->GetHandleName() == name))
            continue;
        // A connected pin does not end the search, as a later one of the same name may be free.
        if (!(onlyUnconnected && pin->IsConnectedTo(nullptr)))
            return pin;
    }
    return nullptr;
}

bool d2aCanvasObject::IsConnected(bool wiresOnly, const d2aCanvasObject* other) const
{
    if (m_childobjects == wxNullCanvasObjectList || !GetHasPins())
        return false;
    for (const d2aSmrtPtr<d2aPin>& pin : PinsOf(this))
        for (const d2aPin* q : pin->GetConnections()) {
            const d2aCanvasObject* parent = Live(q) ? q->GetParent() : nullptr;
            if (!parent || (other && parent != other) || (wiresOnly && !parent->IsWireLike()))
                continue;
            return true;
        }
    return false;
}

void d2aCanvasObject::ConnectWithSiblings(d2aCanvasObject* parent, bool undo)
{
    if (!parent || m_childobjects == wxNullCanvasObjectList || !GetHasPins() || !GetDoConnect() ||
        IsConnect())
        return;
    d2aCanvasObjectList siblings;
    parent->CollectObjects(&siblings, wxEmptyString, d2aCanvasOFlags::HasPins | d2aCanvasOFlags::Visible);
    const double margin = PinsAccuracy(this);
    for (const d2aCanvasObjectPtr& other : siblings) {
        if (other.Get() == this || other->GetEditingRender() || other->IsConnect() || !other->GetDoConnect())
            continue;
        // The empty name makes ConnectWith join only pins that coincide within the accuracy, so no
        // wires are drawn here.
        ConnectWith(parent, other.Get(), wxEmptyString, margin, undo);
    }
}
