/*
 * Makes the wires that join pins of elements, each cloned from a template chosen by pin class.
 * CreateConnectingWire picks the template, decides which pin belongs at the wire's beginning, adds
 * the clone to the parent and lets AddEnd build and join both ends. With undo wanted and a command
 * processor available, the steps run as commands; otherwise they are done directly. Whether the
 * pins changed places is left in m_reversed.
 */
#include "model/ElementConnectionGenerator.h"

#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>

#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(ElementConnectionGenerator, d2aConnectionGenerator);

namespace
{

// A missing class on either side accepts nothing.
bool Accepts(const d2aPinClass* pinClass, const d2aPinClass* other)
{
    return pinClass && other && pinClass->CanConnectTo(other);
}

void Restyle(d2aCanvasObject* wire, bool restyle)
{
    // The stroke is set on the template itself, so wires cloned afterwards carry the habitat's
    // current look.
    const d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    if (restyle && wire && habitat)
        wire->SetStroke(habitat->GetStroke());
}

// Where a wire's end goes: what it makes, and how.
struct WireBuild {
    d2aWirePolylineL* wire;
    d2aCanvasObject* parent;
    d2aCanvasCommandProcessor* processor; // none: without undo
};

// Appends a vertex at the pin's place and the end pin of that name there,
// joined to the pin; without a pin to join, at the other's place, alone.
void AddEnd(const WireBuild& build, const wxString& name, d2aPinClass* pinClass, d2aPin* joined, d2aPin* other)
{
    // At least one of the two pins must exist; CreateConnectingWire checks this. With a single pin
    // given, both end pins lie at its place, but only the joined end adds a vertex.
    const d2aPin* at = joined ? joined : other;
    const double x = at->GetAbsX(), y = at->GetAbsY();
    if (joined) {
        if (build.processor)
            build.processor->Submit(new d2aCommand_AddPoint(build.wire, x, y, -1, false), true);
        else
            build.wire->AddPoint(x, y);
    }
    d2aPin* end = build.wire->AddPin(name, x, y, 0, pinClass, build.processor != nullptr);
    if (!joined || !end)
        return;
    if (build.processor)
        build.processor->Submit(new d2aCommand_ConnectPins(joined, end), true);
    else
        joined->ConnectTo(end);
}

} // namespace

ElementConnectionGenerator::ElementConnectionGenerator()
{
    SetRouteMethod(StraightEndSegment);
    SetRerouteWhileDragging(false);
    SetSignalBusy(false);
    SetGeneratePinsOnAnyObject(false);
    SetGeneralPinClass(AnyPin);
}

// m_reversed is not carried over, as CreateConnectingWire sets it anew on each call.
ElementConnectionGenerator::ElementConnectionGenerator(const ElementConnectionGenerator& other,
                                                       d2aCloneOptions options, d2aRefMap* refs)
    : d2aConnectionGenerator(other, options, refs), m_waterWire(other.m_waterWire),
      m_electricWire(other.m_electricWire), m_restyleDefault(other.m_restyleDefault),
      m_restyleElectric(other.m_restyleElectric), m_restyleWater(other.m_restyleWater)
{
}

ElementConnectionGenerator::~ElementConnectionGenerator() = default;

d2aObject* ElementConnectionGenerator::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ElementConnectionGenerator(*this, options, refs);
}

void ElementConnectionGenerator::SetWireTemplates(d2aWirePolylineL* controllerWire, d2aWirePolylineL* waterWire,
                                                  d2aWirePolylineL* electricWire)
{
    // The controller wire becomes the base class's template, which TemplateFor falls back on.
    // Water and electric wires may be null and then use it too.
    SetWireTemplate(controllerWire);
    m_waterWire = waterWire;
    m_electricWire = electricWire;
}

d2aWirePolylineL* ElementConnectionGenerator::GetWaterWireTemplate() const
{
    return m_waterWire.Get();
}

d2aWirePolylineL* ElementConnectionGenerator::GetElectricWireTemplate() const
{
    return m_electricWire.Get();
}

d2aWirePolylineL* ElementConnectionGenerator::TemplateFor(const d2aPinClass* pinClass)
{
    if (pinClass && pinClass == WaterPin && m_waterWire) {
        Restyle(m_waterWire.Get(), m_restyleWater);
        return m_waterWire.Get();
    }
    if (pinClass && pinClass == ElectricPin && m_electricWire) {
        Restyle(m_electricWire.Get(), m_restyleElectric);
        return m_electricWire.Get();
    }
    // Null if the general template is missing or of another class; the caller checks for that.
    auto* wire = wxDynamicCast(GetWireTemplate(), d2aWirePolylineL);
    Restyle(wire, m_restyleDefault);
    return wire;
}

d2aWirePolylineL* ElementConnectionGenerator::CreateConnectingWire(d2aCanvasObject* parent, d2aPin* pinThis,
                                                                   d2aPin* pinOther, bool withUndo)
{
    // Reset before the first early return, so a refused call does not leave the result of an
    // earlier one.
    m_reversed = false;
    wxCHECK_MSG(parent && (pinThis || pinOther), nullptr, "a wire needs a parent and a pin");
    d2aPinClass* classThis = pinThis ? pinThis->GetPinClass() : nullptr;
    d2aPinClass* classOther = pinOther ? pinOther->GetPinClass() : nullptr;
    // The first pin chooses the template; the other one counts only if there is no first.
    d2aWirePolylineL* model = TemplateFor(pinThis ? classThis : classOther);
    wxCHECK_MSG(model, nullptr, "wire template is no d2aWirePolylineL");
    d2aPinClass* begin = model->GetWireBeginPinClass();
    d2aPinClass* end = model->GetWireEndPinClass();
    // A template that lacks either class gets standard ends, and the pins are joined in the given
    // order without a check.
    if (!begin || !end) {
        begin = end = d2aPinClass::Standard;
    } else if (pinThis && pinOther) {
        // The given order is tried first, so it wins if both directions fit. If neither fits, no
        // wire is made.
        if (Accepts(classThis, begin) && Accepts(classOther, end))
            m_reversed = false;
        else if (Accepts(classOther, begin) && Accepts(classThis, end))
            m_reversed = true;
        else
            return nullptr;
    } else {
        const d2aPinClass* given = pinThis ? classThis : classOther;
        // With one pin, the free end is whichever the pin does not fit. If only pinOther is given
        // and it fits the beginning, the exchange below moves it to pinThis, and the wire starts
        // there.
        if (Accepts(given, begin))
            m_reversed = !pinThis;
        else if (Accepts(given, end))
            m_reversed = pinThis != nullptr;
        else
            return nullptr;
    }
    if (m_reversed) {
        // The pins are held meanwhile by the objects they belong to.
        std::swap(pinThis, pinOther);
        std::swap(classThis, classOther);
    }
    d2aSmrtPtr<d2aWirePolylineL> wire = wxDynamicCast(model->Clone(clone_deep), d2aWirePolylineL);
    wxCHECK_MSG(wire, nullptr, "wire template is no d2aWirePolylineL");
    d2aDrawing* drawing = withUndo ? parent->GetRoot() : nullptr;
    // Without undo, or for a parent without a root, the processor is null and the steps below act
    // directly.
    const WireBuild build{wire.Get(), parent, drawing ? drawing->GetCanvasCommandProcessor() : nullptr};
    // The wire joins its parent before its ends are built, so that undo, running backwards, takes
    // the ends away first.
    if (build.processor)
        build.processor->Submit(new d2aCommand_AddObject(parent, wire.Get()), true);
    else
        parent->Append(wire.Get());
    AddEnd(build, "begin", begin, pinThis, pinOther);
    AddEnd(build, "end", end, pinOther, pinThis);
    // After a swap these are the classes at the wire's beginning and end, not those of the pins as
    // passed in. A free end has null.
    wire->SetConnectionInfo(true, classThis, classOther);
    return wire.Get();
}

d2aCanvasObject* ElementConnectionGenerator::CreateWireBetweenPins(d2aCanvasObject* parent, d2aPin* pin,
                                                                   d2aPin* other, bool undo)
{
    return CreateConnectingWire(parent, pin, other, undo);
}

d2aPort* ElementConnectionGenerator::CreatePortForPin(d2aPin* pin, d2aPin*)
{
    wxCHECK_MSG(pin, nullptr, "a port needs a pin");
    // The pin gives only the position; the port uses FunctionPinIn whatever the pin's own class
    // is.
    return new ZoPort(nullptr, pin->GetAbsX(), pin->GetAbsY(), "zoport_", FunctionPinIn, FunctionPinIn);
}
