// What ZoMaster12 shows while the mouse moves over a program drawing, and
// what it decides once a drag starts.
#include "Rgl700/simulation/SimDisplayObj.h"
#include "editing/ZoMasterTools/ZoMaster12.h"
#include "editing/ZoMasterTools/ZoMasterHints.h"
#include "editing/ZoMasterTools/ZoMasterModes.h"
#include "model/ZoConnectionRules.h"

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <wx/translation.h>

namespace
{

// The class every pin may start a wire at.
d2aPinClass* ZoStartPinClass()
{
    return AnyPin ? AnyPin : d2aPinClass::Any;
}

ZoPinFacts ZoFactsOf(const d2aPin& pin, bool dragging, bool connectMode)
{
    ZoPinFacts facts;
    facts.dragging = dragging;
    facts.connectMode = connectMode;
    facts.dynamic = pin.IsDynamicPin() || pin.IsTemporaryPin();
    facts.parentIsWire = pin.GetParent() && pin.GetParent()->IsConnect();
    facts.connections = pin.GetConnectedPinsNr();
    return facts;
}

// A display of a value the controller puts out is only read.
bool ZoShowsOutput(ZoSimDisplayObject& display)
{
    auto* cell = wxDynamicCast(&display, r700SimDisplayObjCan);
    return cell && cell->IsReadOnly();
}

} // namespace

void ZoMaster12::DecideHover(bool control, bool shift, bool alt)
{
    d2aDrawingPart* part = GetDrawingPart();
    d2aCanvasObject* show = part ? part->GetShowObject() : nullptr;
    if (!show)
        return;
    d2aCanvasObject* hit = m_hitObject.Get();
    if (!m_dragging) {
        ClearDecision();
        m_hitEvent = d2aHitEvent(m_xWorld, m_yWorld);
        m_hitEvent.recordNested = true;
        hit = part->IsHitWorld(m_hitEvent);
    }
    if (d2aConnectionGenerator* generator = Generator())
        generator->SetPinsToBeginState(show, d2aCanvasOFlags::Visible);

    // A pin of an element under the mouse; the element is the object.
    d2aPin* childPin = wxDynamicCast(hit, d2aPin);
    if (!childPin && !m_dragging)
        for (const d2aNestedHit& nested : m_hitEvent.nestedHits)
            if (!childPin)
                childPin = wxDynamicCast(nested.object.Get(), d2aPin);
    if (childPin && childPin->GetParent() == show)
        childPin = nullptr;
    d2aCanvasObject* object = childPin && hit == childPin ? childPin->GetParent() : hit;

    if (RunningSimulation()) {
        DecideSimulationHover(object, childPin, control, shift);
        return;
    }
    if (DecideSelectOnly(object, childPin, control, shift))
        return;
    auto* wire = wxDynamicCast(object, d2aWirePolylineL);
    if (wire && GetWiringAllowed()) {
        DecideAtProgramWire(*wire, control, alt);
        return;
    }
    if (GetWiringAllowed()) {
        d2aPin* pin = childPin;
        if (!pin && !shift)
            pin = StartPinNear(object, m_showConnectablePins);
        if (pin) {
            ApplyPinHint(ZoMasterHints::AtThisPin(ZoFactsOf(*pin, m_dragging, control != GetWireEditMode())),
                         *pin);
            return;
        }
    }
    DecideProgramObject(*object, control, shift);
}

bool ZoMaster12::DecideSelectOnly(d2aCanvasObject* object, d2aPin* childPin, bool control, bool shift)
{
    if (!childPin && !control && shift) {
        m_hitObject = object;
        Decide(ZoModeSelect, d2aCURSOR_ARROW,
               object ? _("click to select, double click to edit")
                      : _("click on object or drag rectangle to select extra objects"));
        return true;
    }
    if (object)
        return false;
    m_hitObject = nullptr;
    Decide(ZoModeSelect, d2aCURSOR_ARROW, _("click on object, drag rectangle to select objects"));
    return true;
}

d2aPin* ZoMaster12::StartPinNear(d2aCanvasObject* object, bool generate)
{
    d2aConnectionGenerator* generator = Generator();
    d2aDrawingPart* part = GetDrawingPart();
    if (!generator || !part)
        return nullptr;
    d2aCanvasObject* show = part->GetShowObject();
    if (generate && object)
        generator->GeneratePinsToConnect(part, object, ZoStartPinClass(),
                                         d2aConnectionGenerator::TaskWireBeginPins, m_xWorld, m_yWorld,
                                         d2aCanvasOFlags::Visible);
    d2aPin* pin = generator->FindPinAtPoint(show, m_xWorld, m_yWorld, ZoStartPinClass(), GetHitMargin(),
                                            d2aCanvasOFlags::Visible);
    // A selected wire is edited, not wired from.
    if (pin && pin->GetParent() && pin->GetParent()->IsConnect() && pin->GetParent()->GetSelected())
        return nullptr;
    return pin;
}

void ZoMaster12::DecideAtProgramWire(d2aWirePolylineL& wire, bool control, bool alt)
{
    const bool connect = wire.GetSelected() ? control : control != GetWireEditMode();
    d2aConnectionGenerator* generator = Generator();
    d2aDrawingPart* part = GetDrawingPart();
    d2aPin* pin = nullptr;
    if (generator) {
        if (connect) {
            if (d2aRestrictionEngine* engine = GetRestrictionEngine())
                engine->RestrictPoint(m_xWorld, m_yWorld);
            generator->GeneratePinsToConnect(part, &wire, ZoStartPinClass(),
                                             d2aConnectionGenerator::TaskWireBeginPins, m_xWorld, m_yWorld,
                                             d2aCanvasOFlags::Visible);
        } else {
            generator->SetPinsToBeginState(&wire, d2aCanvasOFlags::Visible);
        }
        pin = generator->FindPinAtPoint(part->GetShowObject(), m_xWorld, m_yWorld, d2aPinClass::Any,
                                        GetHitMargin(), d2aCanvasOFlags::Visible);
    }
    if (pin) {
        ApplyPinHint(ZoMasterHints::AtWirePin(ZoFactsOf(*pin, m_dragging, connect)), *pin);
        return;
    }
    if (connect)
        return;
    if (wire.GetEditable() && NearestWireHit(m_hitEvent)) {
        DecideWireVertex(alt);
        return;
    }
    m_hitObject = &wire;
    Decide(ZoModeSelect, d2aCURSOR_ARROW, _("click to select object"));
}

void ZoMaster12::ApplyPinHint(const ZoPinHint& hint, d2aPin& pin)
{
    const bool onWire = pin.GetParent() && pin.GetParent()->IsConnect();
    switch (hint.target) {
    case ZoPinHint::Unchanged:
        return;
    case ZoPinHint::Pin:
        m_hitObject = &pin;
        break;
    case ZoPinHint::Parent:
        m_hitObject = pin.GetParent();
        break;
    case ZoPinHint::PinUnlessWire:
        if (!onWire)
            m_hitObject = &pin;
        break;
    case ZoPinHint::ConnectedUnlessWire:
        if (!onWire && !pin.GetConnections().empty())
            m_hitObject = pin.GetConnections().front();
        break;
    }
    Decide(hint.mode, hint.cursor, hint.untranslated ? hint.text : wxGetTranslation(hint.text));
}

void ZoMaster12::DecideProgramObject(d2aCanvasObject& object, bool control, bool shift)
{
    m_hitObject = &object;
    if (!object.GetDraggable())
        Decide(ZoModeSelect, d2aCURSOR_ARROW, _("can not drag this object, double click to edit"));
    else if (!object.GetSelected() && !m_dragging)
        Decide(ZoModeSelect, d2aCURSOR_ARROW, _("click to select, double click to edit"));
    else if (!object.GetSelected())
        Decide(ZoModeDrag, d2aCURSOR_DRAG, _("drag to move object"));
    else if (control && shift)
        Decide(ZoModeCopySelection, d2aCURSOR_HAND, _("drag to copy selected objects"));
    else
        Decide(ZoModeDragSelection, d2aCURSOR_DRAG, _("drag to move selected objects, double click to edit"));
}

void ZoMaster12::DecideSimulationHover(d2aCanvasObject* object, d2aPin* childPin, bool control, bool shift)
{
    if (DecideSelectOnly(object, childPin, control, shift))
        return;
    if (auto* display = wxDynamicCast(object, ZoSimDisplayObject)) {
        ShowCursor(d2aCURSOR_ARROW);
        if (!ZoShowsOutput(*display)) {
            m_mode = ZoModeSimValue;
            m_hitObject = display;
        }
        return;
    }
    m_hitObject = object;
    if (object->IsConnect() || !object->GetDraggable())
        Decide(ZoModeSelect, d2aCURSOR_ARROW, _("can not drag this object, double click to edit"));
    else if (!object->GetSelected() && !m_dragging)
        Decide(ZoModeSelect, d2aCURSOR_ARROW, _("click to select, double click to edit"));
    else if (!object->GetSelected())
        Decide(ZoModeDrag, d2aCURSOR_DRAG, _("drag to move object"));
    else
        Decide(ZoModeDragSelection, d2aCURSOR_DRAG, _("drag to move selected objects, double click to edit"));
}
