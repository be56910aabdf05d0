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
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <wx/translation.h>

namespace
{

// A display of a value the controller puts out is only read.
bool ZoShowsOutput(ZoSimDisplayObject& display)
{
    // A display of another class makes the cast null and counts as one the user may change.
    auto* cell = wxDynamicCast(&display, r700SimDisplayObjCan);
    return cell && cell->IsReadOnly();
}

} // namespace

// The first rule that fits ends the hover. A running simulation comes first, then plain selecting,
// then a wire, then a pin, and last the object as a whole. Each rule leaves its result in m_mode
// and m_hitObject, mostly through Decide.
void ZoMaster12::DecideHover(bool control, bool shift, bool alt)
{
    d2aCanvasObject* show = nullptr;
    d2aCanvasObject* hit = nullptr;
    if (!StartHover(m_dragging, show, hit))
        return;
    // Pins generated by the last hover go back to their begin state before the new hit is
    // classified.
    ResetTemporaryPins();

    // A pin of an element under the mouse; the element is the object.
    const ZoHoverHit found = ZoMasterHints::Classify(hit, m_hitEvent, show, m_dragging);
    d2aPin* childPin = found.childPin;
    d2aCanvasObject* object = found.object;
    // The tools meet a pin within half its size, which reaches beyond the
    // element's body: off every body the pins near the mouse are looked
    // for among the shown objects.
    if (!object && !shift && GetWiringAllowed() && !RunningSimulation())
        if (d2aPin* near = StartPinNear(nullptr, false)) {
            childPin = near;
            object = near->GetParent();
        }
    // The user aims at a free pin that a wire passes over, not at the wire.
    if (wxDynamicCast(object, d2aWirePolylineL) && !shift && GetWiringAllowed() && !RunningSimulation())
        if (d2aPin* free = FreeElementPinNear()) {
            childPin = free;
            object = free->GetParent();
        }

    // Returning here keeps the wiring and copy rules below out of a running simulation.
    if (RunningSimulation()) {
        DecideSimulationHover(object, childPin, control, shift);
        return;
    }
    // Past this point object is not null, because DecideSelectOnly returns true for every null
    // object. The dereference at the end of this method depends on that.
    if (DecideSelectOnly(object, childPin, control, shift))
        return;
    auto* wire = wxDynamicCast(object, d2aWirePolylineL);
    if (wire && GetWiringAllowed()) {
        DecideAtProgramWire(*wire, control, alt);
        return;
    }
    if (GetWiringAllowed()) {
        // A pin right under the mouse counts even with Shift held; Shift only turns off the search
        // for pins nearby.
        d2aPin* pin = childPin;
        if (!pin && !shift)
            pin = StartPinNear(object, m_showConnectablePins);
        // Control inverts the wire edit mode: with the mode on, the flag is true without Control
        // and false with it; with the mode off it is the other way round.
        if (pin) {
            ApplyPinHint(ZoMasterHints::AtThisPin(
                             ZoMasterHints::FactsOf(*pin, m_dragging, control != GetWireEditMode())),
                         *pin);
            return;
        }
    }
    DecideProgramObject(*object, control, shift);
}

// Returns true when the hover is settled as selecting, either because Shift alone is held away
// from a pin or because there is no object. False guarantees the caller a non-null object.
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

void ZoMaster12::ResetTemporaryPins()
{
    // The list is emptied even when there is no generator, so no object is kept for a later reset.
    // Null entries are passed over.
    d2aConnectionGenerator* generator = Generator();
    for (const d2aCanvasObjectPtr& object : m_temporaryPinsOn)
        if (generator && object)
            generator->SetPinsToBeginState(object.Get(), d2aCanvasOFlags::Visible);
    m_temporaryPinsOn.clear();
}

// Finds a pin at the mouse from which a wire can begin, or returns null. With generate set, the
// object first gets pins made for this position; otherwise only pins that already exist can be
// found. Without an object, generate has no effect.
d2aPin* ZoMaster12::StartPinNear(d2aCanvasObject* object, bool generate)
{
    d2aConnectionGenerator* generator = Generator();
    d2aDrawingPart* part = GetDrawingPart();
    if (!generator || !part || (!object && !part->GetShowObject()))
        return nullptr;
    if (generate && object) {
        generator->GeneratePinsToConnect(part, object, ZoMasterHints::StartPinClass(),
                                         d2aConnectionGenerator::TaskWireBeginPins, m_xWorld, m_yWorld,
                                         d2aCanvasOFlags::Visible);
        // Noted so that ResetTemporaryPins can undo the generated pins at the next hover.
        m_temporaryPinsOn.push_back(object);
    }
    // The search looks at the pins of the children of the object it is
    // given: those of the object under the mouse are among its parent's,
    // and with no object under the mouse every shown object's pins count.
    d2aCanvasObject* within = object && object->GetParent() ? object->GetParent() : part->GetShowObject();
    d2aPin* pin = generator->FindPinAtPoint(within, m_xWorld, m_yWorld, ZoMasterHints::StartPinClass(),
                                            GetHitMargin(), d2aCanvasOFlags::Visible);
    // A selected wire is edited, not wired from.
    if (pin && pin->GetParent() && pin->GetParent()->IsConnect() && pin->GetParent()->GetSelected())
        return nullptr;
    return pin;
}

d2aPin* ZoMaster12::FreeElementPinNear()
{
    d2aPin* pin = StartPinNear(nullptr, false);
    d2aCanvasObject* parent = pin ? pin->GetParent() : nullptr;
    // Pins of wires and pins that already have a connection are refused, so the wire under the
    // mouse stays the object.
    if (!parent || parent->IsConnect() || pin->IsConnectedTo(nullptr))
        return nullptr;
    return pin;
}

void ZoMaster12::DecideAtProgramWire(d2aWirePolylineL& wire, bool control, bool alt)
{
    // A selected wire is there to be edited, so only Control asks for a connection. On an
    // unselected wire Control inverts the edit mode: with the mode on and no key held, false !=
    // true gives connect; pressing Control then gives true != true, which edits.
    const bool connect = wire.GetSelected() ? control : control != GetWireEditMode();
    d2aConnectionGenerator* generator = Generator();
    d2aDrawingPart* part = GetDrawingPart();
    d2aPin* pin = nullptr;
    if (generator) {
        if (connect) {
            // The snap gets the mouse position before the pin is generated and searched for at
            // that position.
            ZoMasterHints::SnapAtWire(GetRestrictionEngine(), m_hitEvent, m_xWorld, m_yWorld);
            generator->GeneratePinsToConnect(part, &wire, ZoMasterHints::StartPinClass(),
                                             d2aConnectionGenerator::TaskWireBeginPins, m_xWorld, m_yWorld,
                                             d2aCanvasOFlags::Visible);
            // StartPinNear keeps the same record; without it the pins made on this wire would
            // outlast the hover.
            m_temporaryPinsOn.push_back(&wire);
        } else {
            generator->SetPinsToBeginState(&wire, d2aCanvasOFlags::Visible);
        }
        // The search is limited to this wire, so pins of elements nearby can't win here.
        pin = generator->FindPinAtPoint(&wire, m_xWorld, m_yWorld, ZoMasterHints::StartPinClass(),
                                        GetHitMargin(), d2aCanvasOFlags::Visible);
    }
    if (pin) {
        ApplyPinHint(ZoMasterHints::AtWirePin(ZoMasterHints::FactsOf(*pin, m_dragging, connect)), *pin);
        return;
    }
    // Vertex dragging and selecting belong to editing and aren't offered while connecting.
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
    // Unchanged keeps the mode, object, cursor and hint decided so far.
    if (hint.target == ZoPinHint::Unchanged)
        return;
    // The new target may depend on the present hit object, so that is read before it is replaced.
    m_hitObject = ZoMasterHints::TargetOf(hint, pin, m_hitObject.Get());
    Decide(hint.mode, hint.cursor, hint.untranslated ? hint.text : wxGetTranslation(hint.text));
}

void ZoMaster12::DecideProgramObject(d2aCanvasObject& object, bool control, bool shift)
{
    // The order of the tests matters. An unselected object gives selecting while the mouse only
    // hovers and ZoModeDrag once m_dragging is set. A selected one gives ZoModeDragSelection in
    // both cases, or ZoModeCopySelection with Control and Shift together.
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
    // This also settles a null object, so object can be dereferenced below.
    if (DecideSelectOnly(object, childPin, control, shift))
        return;
    if (auto* display = wxDynamicCast(object, ZoSimDisplayObject)) {
        ShowCursor(d2aCURSOR_ARROW);
        // A display that is only read gets the arrow but no ZoModeSimValue, and doesn't become the
        // hit object here.
        if (!ZoShowsOutput(*display)) {
            m_mode = ZoModeSimValue;
            m_hitObject = display;
        }
        return;
    }
    m_hitObject = object;
    // While simulating, connections count as fixed even if they are draggable, and Control with
    // Shift offers no copy.
    if (object->IsConnect() || !object->GetDraggable())
        Decide(ZoModeSelect, d2aCURSOR_ARROW, _("can not drag this object, double click to edit"));
    else if (!object->GetSelected() && !m_dragging)
        Decide(ZoModeSelect, d2aCURSOR_ARROW, _("click to select, double click to edit"));
    else if (!object->GetSelected())
        Decide(ZoModeDrag, d2aCURSOR_DRAG, _("drag to move object"));
    else
        Decide(ZoModeDragSelection, d2aCURSOR_DRAG, _("drag to move selected objects, double click to edit"));
}
