/*
 * Walks the children of a parent object and their pins to show, create or join the pins a
 * connection could use. The find walkers test the distance, ask the pin's connection generator and
 * set the look; the generate walkers have objects make pins or mark matching ones; the connect
 * walker joins what lies close together, and the last one resets the looks. Children and pins are
 * copied into lists of smart pointers before a loop, so changes to the child lists do not upset
 * it. The find walkers do not reset their results in Start, so repeated calls add up.
 */
#include <derav2a/canvas/d2aPinWalkers.h>

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPinClass.h>

#include <cmath>

// The base is abstract and cannot be created by name; the dynamic classes below can, for which
// wxWidgets needs their default constructors.
wxIMPLEMENT_ABSTRACT_CLASS(d2aWalker_PinsBase, d2aWalker_FilterCanvasObjects);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_FindPinsToConnect, d2aWalker_PinsBase);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_FindPinsToConnectToPin, d2aWalker_PinsBase);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_GeneratePinsToConnect, d2aWalker_PinsBase);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_GeneratePinsToConnectObject, d2aWalker_PinsBase);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_ConnectToPinsObject, d2aWalker_PinsBase);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_SetPinsToBeginState, d2aWalker_PinsBase);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_SetPinsToEndState, d2aWalker_SetPinsToBeginState);

namespace
{

// The children as they are when the walk begins, each kept alive.
std::vector<d2aCanvasObjectPtr> ChildrenOf(const d2aCanvasObject* parent)
{
    std::vector<d2aCanvasObjectPtr> children;
    const d2aCanvasObjectList* list = parent->GetChildObjectList();
    if (list != wxNullCanvasObjectList)
        children.assign(list->begin(), list->end());
    return children;
}

// Asks the generator of the pin's own class, not that of the other side. Null means refusal, and a
// pin without a class or a class without a generator refuses too.
d2aPinClass* AnswerFor(d2aPin* pin, int task, d2aCanvasObject* object, d2aPinClass* otherClass,
                       d2aPin* otherPin)
{
    d2aPinClass* pinClass = pin->GetPinClass();
    d2aConnectionGenerator* generator = pinClass ? pinClass->GetConnectionGenerator() : nullptr;
    return generator ? generator->GetPinClassForTask(pinClass, task, object, otherClass, otherPin) : nullptr;
}

// Looks for a live entry, so a pin whose connections have all been cleared shows as unconnected
// even while null entries remain in its list.
void SetConnectionLook(d2aPin* pin)
{
    pin->SetMode(pin->IsConnectedTo(nullptr) ? d2aPin::PinConnected : d2aPin::PinUnconnected);
}

} // namespace

// ------------------------------------------------------------------ base

bool d2aWalker_PinsBase::CandidateChild(d2aCanvasObject* child) const
{
    return child && child->GetDoConnect() && !child->GetToolOwned() && Allowed(child);
}

bool d2aWalker_PinsBase::CandidatePin(const d2aCanvasObject* pin) const
{
    return pin && !pin->GetRelease() && pin->CheckMask(m_mask);
}

std::vector<d2aSmrtPtr<d2aPin>> d2aWalker_PinsBase::CandidatePins(d2aCanvasObject* child) const
{
    std::vector<d2aSmrtPtr<d2aPin>> pins;
    for (const d2aCanvasObjectPtr& object : ChildrenOf(child)) {
        // Children that are not pins give null here, which CandidatePin refuses.
        auto* pin = dynamic_cast<d2aPin*>(object.Get());
        if (CandidatePin(pin))
            pins.emplace_back(pin);
    }
    return pins;
}

// ------------------------------------------------------------ find pins

d2aWalker_FindPinsToConnect::d2aWalker_FindPinsToConnect(d2aCanvasOFlagsMask mask, d2aPinClass* pinClass,
                                                         int task, double x, double y, double margin)
    : d2aWalker_PinsBase(mask), m_pinClass(pinClass), m_task(task), m_x(x), m_y(y), m_margin(margin)
{
}

bool d2aWalker_FindPinsToConnect::Start(d2aCanvasObject* parent)
{
    if (!parent || !parent->HasChildren())
        return m_result;
    parent->GetChildObjectList()->SetSpecificFlags(false, d2aCanvasOFlags::Bin);
    for (const d2aCanvasObjectPtr& child : ChildrenOf(parent)) {
        if (!CandidateChild(child.Get()) || !child->HasPins(false))
            continue;
        for (const d2aSmrtPtr<d2aPin>& pin : CandidatePins(child.Get())) {
            // GetAbsXY answers in the coordinates of the pin's grandparent, which is parent here,
            // so m_x and m_y must be given in those coordinates.
            const wxPoint2DDouble at = pin->GetAbsXY();
            const double dx = std::fabs(at.m_x - m_x), dy = std::fabs(at.m_y - m_y);
            // A visited pin loses its earlier look, even a connected one, so a target that is no
            // longer near does not stay marked.
            if (pin->GetMode() != d2aPin::PinUnconnected)
                pin->SetMode(d2aPin::PinUnconnected);
            // Both distances must be strictly smaller, which makes the area a square: with margin
            // 5 around (100, 100) a pin at (104, 96) is near, one at (105, 100) is not. A margin
            // of 0 finds nothing.
            if (m_margin > dx && m_margin > dy) {
                m_foundPinClass = AnswerFor(pin.Get(), m_task, child.Get(), m_pinClass, nullptr);
                if (m_foundPinClass) {
                    m_found.push_back(pin.Get());
                    pin->SetMode(d2aPin::PinConnectTarget);
                } else {
                    pin->SetMode(d2aPin::PinCannotConnect);
                }
            }
            if (!m_found.empty()) {
                m_result = true;
                // Stopping here leaves the looks of the pins not yet visited as they were.
                if (m_stopAtFirst)
                    return true;
            }
        }
    }
    return m_result;
}

d2aWalker_FindPinsToConnectToPin::d2aWalker_FindPinsToConnectToPin(d2aCanvasOFlagsMask mask, d2aPin* pin,
                                                                   int task, double margin,
                                                                   d2aPinClass* pinClass)
    : d2aWalker_PinsBase(mask), m_pin(pin), m_task(task), m_margin(margin), m_pinClass(pinClass)
{
}

bool d2aWalker_FindPinsToConnectToPin::Start(d2aCanvasObject* parent)
{
    if (!parent || !parent->HasChildren() || !m_pin)
        return m_result;
    parent->GetChildObjectList()->SetSpecificFlags(false, d2aCanvasOFlags::Bin);
    // Compared with pins of parent's children, so the object of the dragged pin must be a child of
    // parent as well for both positions to share coordinates.
    const wxPoint2DDouble here = m_pin->GetAbsXY();
    // A class given to the constructor takes precedence, so the pin can be tried as another kind
    // than its own.
    d2aPinClass* asClass = m_pinClass ? m_pinClass : m_pin->GetPinClass();
    for (const d2aCanvasObjectPtr& child : ChildrenOf(parent)) {
        if (!CandidateChild(child.Get()) || !child->HasPins(false))
            continue;
        for (const d2aSmrtPtr<d2aPin>& pin : CandidatePins(child.Get())) {
            // The dragged pin is never its own target.
            if (pin == m_pin)
                continue;
            const wxPoint2DDouble at = pin->GetAbsXY();
            const double dx = std::fabs(at.m_x - here.m_x), dy = std::fabs(at.m_y - here.m_y);
            if (pin->GetMode() != d2aPin::PinUnconnected)
                pin->SetMode(d2aPin::PinUnconnected);
            if (m_margin > dx && m_margin > dy) {
                d2aPinClass* answer = AnswerFor(pin.Get(), m_task, child.Get(), asClass, m_pin.Get());
                // Stricter than the search by point, which accepts whatever class the generator
                // answers: here a class other than asClass counts as a refusal.
                if (answer && answer == asClass) {
                    m_found.push_back(pin.Get());
                    pin->SetMode(d2aPin::PinConnectTarget);
                } else {
                    pin->SetMode(d2aPin::PinCannotConnect);
                }
            }
            if (m_stopAtFirst && !m_found.empty())
                return m_result = true;
        }
        m_result = m_result || !m_found.empty();
    }
    return m_result;
}

// -------------------------------------------------------- generate pins

d2aWalker_GeneratePinsToConnect::d2aWalker_GeneratePinsToConnect(d2aCanvasOFlagsMask mask,
                                                                 d2aPinClass* pinClass, int task, double x,
                                                                 double y)
    : d2aWalker_PinsBase(mask), m_pinClass(pinClass), m_task(task), m_x(x), m_y(y)
{
}

void d2aWalker_GeneratePinsToConnect::Treat(d2aIterC& ic, d2aCanvasObject* object, double margin)
{
    if (!object || object->GetToolOwned() || !object->GetGeneratePins() || !object->GetDoConnect() ||
        !Allowed(object))
        return;
    // Comes before the hit test, so it runs for objects the point misses too, and before new pins
    // are generated.
    object->RemovePins(true, true, false);
    d2aHitEvent hitEvent(m_x, m_y);
    if (object->IsHitWorld(ic, hitEvent))
        object->GeneratePinsPossibleConnections(m_pinClass, m_task, m_x, m_y, margin);
    // Tells that an object was eligible, even when the point missed it and no pin was made.
    m_result = true;
}

bool d2aWalker_GeneratePinsToConnect::Start(d2aIterC& ic, d2aCanvasObject* object, bool children)
{
    if (!object)
        return m_result;
    const double margin = ic.GetHitMarginWorld();
    if (!children) {
        Treat(ic, object, margin);
        return m_result;
    }
    // level has to live until the loop ends, because the hit tests of the children run through ic
    // inside object.
    const d2aIterCU level(ic, object);
    for (const d2aCanvasObjectPtr& child : ChildrenOf(object))
        Treat(ic, child.Get(), margin);
    return m_result;
}

d2aWalker_GeneratePinsToConnectObject::d2aWalker_GeneratePinsToConnectObject(d2aCanvasOFlagsMask mask,
                                                                             d2aCanvasObject* object)
    : d2aWalker_PinsBase(mask), m_object(object)
{
}

bool d2aWalker_GeneratePinsToConnectObject::Start(d2aIterC& ic, d2aCanvasObject* parent)
{
    if (!parent || !m_object)
        return false;
    const d2aIterCU level(ic, parent);
    d2aCanvasObject* object = m_object.Get();
    if (!parent->Find(object) || !object->GetRoot() || !object->HasPins(false) || object->IsConnect())
        return false;
    const std::vector<d2aSmrtPtr<d2aPin>> pins = CandidatePins(object);
    for (const d2aSmrtPtr<d2aPin>& pin : pins) {
        // Bin is the mark read back in the last loop, so one left from earlier must go first, or
        // the pin would be shown as connectable without a match.
        pin->SetBin(false);
        SetConnectionLook(pin.Get());
    }
    SetArea(object->GetBbox(), 2);
    std::vector<d2aCanvasObjectPtr> neighbours;
    // Objects that have no pins yet but can generate them count as neighbours too.
    for (const d2aCanvasObjectPtr& child : ChildrenOf(parent))
        if (child && ObjectAllowed(child.Get()) && (child->HasPins(false) || child->GetGeneratePins()))
            neighbours.push_back(child);
    // While object is an editing copy, its original is left out, or it would be matched against
    // the one it stands for.
    d2aCanvasObject* original = object->GetEditingRender() ? object->GetOriginal() : nullptr;
    for (const d2aCanvasObjectPtr& other : neighbours) {
        if (other.Get() == object || other->IsConnect() || !other->GetDoConnect() || other->GetToolOwned() ||
            !Allowed(other.Get()) || other.Get() == original)
            continue;
        object->MarkConnectablePins(ic, other.Get(), other->GetGeneratePins());
    }
    for (const d2aSmrtPtr<d2aPin>& pin : pins) {
        if (!pin->GetBin())
            continue;
        // A connected pin keeps its connected look even when a neighbour matches.
        if (!pin->IsConnectedTo(nullptr))
            pin->SetMode(d2aPin::PinCanConnect);
        pin->SetBin(false);
    }
    return m_result = true;
}

// -------------------------------------------------------------- connect

d2aWalker_ConnectToPinsObject::d2aWalker_ConnectToPinsObject(d2aCanvasOFlagsMask mask,
                                                             d2aCanvasObject* object, double margin)
    : d2aWalker_PinsBase(mask), m_object(object), m_margin(margin)
{
}

bool d2aWalker_ConnectToPinsObject::Start(d2aCanvasObject* parent, bool always)
{
    d2aCanvasObject* object = m_object.Get();
    if (!parent || !object || !parent->HasChildren() || !parent->Find(object) || !object->HasPins(false))
        return m_result;
    if (!always && object->IsConnect())
        return m_result;
    // Taken once before the joins, so children added to parent by a join are not visited.
    const std::vector<d2aCanvasObjectPtr> children = ChildrenOf(parent);
    for (const d2aSmrtPtr<d2aPin>& p : CandidatePins(object)) {
        for (const d2aCanvasObjectPtr& sibling : children) {
            if (!CandidateChild(sibling.Get()))
                continue;
            for (const d2aSmrtPtr<d2aPin>& q : CandidatePins(sibling.Get())) {
                // The object is among the children too, so p can meet itself here. The test for an
                // existing connection prevents a second entry, as ConnectTo does not check for
                // one.
                if (q == p || p->IsConnectedTo(q.Get()) || !q->IsSameLocation(p.Get(), m_margin) ||
                    !q->MayConnectTo(p.Get()))
                    continue;
                q->SetMode(d2aPin::PinConnected);
                // Exact equality decides: with a margin of 4 and p at (10, 10), q at (10, 10) is
                // joined directly and q at (12, 10) through a wire.
                if (q->GetAbsXY() == p->GetAbsXY())
                    object->ConnectPins(parent, p.Get(), q.Get(), true);
                else
                    object->ConnectByWire(parent, p.Get(), q.Get(), true);
            }
            // Set once a sibling qualifies, whether or not a pin was joined.
            m_result = true;
        }
    }
    return m_result;
}

// ---------------------------------------------------------- pin states

bool d2aWalker_SetPinsToBeginState::Start(d2aCanvasObject* object)
{
    if (!object)
        return m_result;
    for (const d2aCanvasObjectPtr& child : ChildrenOf(object)) {
        if (!CandidateChild(child.Get()) || !child->HasPins(false))
            continue;
        // Comes before the pins are collected, so that only those remaining are given a look.
        child->RemovePins(true, true, false);
        for (const d2aSmrtPtr<d2aPin>& pin : CandidatePins(child.Get()))
            SetConnectionLook(pin.Get());
        m_result = true;
    }
    return m_result;
}
