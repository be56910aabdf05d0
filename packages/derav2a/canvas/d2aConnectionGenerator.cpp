/*
 * Decides which pins may be joined, builds the wires between them, turns direct pin connections
 * into wires and runs the searches for pins. A new wire comes from CreateWireBetweenPins:
 * SelectWireTemplate picks the template and leaves the direction in m_reversed, a clone goes into
 * the parent, and AddWireEnd gives it both ends. CreateWiresOnPins visits the connections of a
 * list of objects, ConversionOf chooses what happens to each, and ConvertConnection carries it
 * out. The searches give a walker the flags, the task or object and often an area, then start it
 * at a root. Where a command processor is used, changes are submitted to it; otherwise they are
 * made directly.
 */
#include <derav2a/canvas/d2aConnectionGenerator.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/canvas/d2aPinWalkers.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>

#include <array>

wxIMPLEMENT_DYNAMIC_CLASS(d2aConnectionGenerator, d2aObject);

namespace
{

// The square of half side margin around (x, y).
d2aBoundingBox Square(double x, double y, double margin)
{
    // A margin of 4.5 around (10, 20) gives the box from (5.5, 15.5) to (14.5, 24.5).
    return d2aBoundingBox(x - margin, y - margin, x + margin, y + margin);
}

double HabitatPinSize()
{
    const d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    return habitat ? habitat->GetPinSize() : 9.0;
}

// Whether pins of class x may be joined to pins of class y.
bool Lists(const d2aPinClass* x, const d2aPinClass* y)
{
    // A null x lists nothing, while a null y is passed on for CanConnectTo to decide.
    return x && x->CanConnectTo(y) != nullptr;
}

} // namespace

d2aConnectionGenerator::d2aConnectionGenerator() = default;

d2aConnectionGenerator::~d2aConnectionGenerator() = default;

d2aCanvasObject* d2aConnectionGenerator::GetParent() const
{
    return m_parent.Get();
}

// Only the settings are copied. The parent, the wire and edit lists, the kept shapes and the
// in-place flag start fresh, so a copy made during a reroute takes no part in it.
d2aConnectionGenerator::d2aConnectionGenerator(const d2aConnectionGenerator& other, d2aCloneOptions options,
                                               d2aRefMap* refs)
    : d2aObject(other, options, refs), m_rerouteWhileDragging(other.m_rerouteWhileDragging),
      m_routeMethod(other.m_routeMethod), m_allowReverse(other.m_allowReverse),
      m_generatePinsOnAnyObject(other.m_generatePinsOnAnyObject), m_rerouteDistance(other.m_rerouteDistance),
      m_signalBusy(other.m_signalBusy), m_generalPinClass(other.m_generalPinClass)
{
    // Each generator gets a template of its own, so that restyling one doesn't change the wires of
    // the other. If the other has none yet, GetWireTemplate makes one here on first use.
    if (other.m_wireTemplate)
        m_wireTemplate = wxDynamicCast(other.m_wireTemplate->Clone(clone_deep), d2aCanvasObject);
}

d2aObject* d2aConnectionGenerator::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aConnectionGenerator(*this, options, refs);
}

// A generator isn't stored, so a call to this or to DoLoad is a mistake in the caller: both only
// assert, and nothing is written or read.
void d2aConnectionGenerator::DoSave(wxObject*, d2aIOHandlerXmlSerOut&, d2aXmlSerIOMode, d2aObjectList*)
{
    wxFAIL_MSG("0");
}

void d2aConnectionGenerator::DoLoad(wxObject*, d2aIOHandlerXmlSerIn&, d2aXmlSerIOMode)
{
    wxFAIL_MSG("0");
}

// ----------------------------------------------------------------- rules

d2aPinClass* d2aConnectionGenerator::GetPinClassForTask(d2aPinClass* pinClass, int task, d2aCanvasObject*,
                                                        d2aPinClass* otherPinClass, d2aPin*)
{
    wxCHECK_MSG(pinClass, nullptr, "pinClass cannot be NULL, maybe use d2aPinClass::Any?");
    switch (task) {
    case TaskWireStart:
        return pinClass;
    case TaskWireBeginPins:
    case TaskWireEndPins:
    case TaskConnect:
        // No partner is known yet in these tasks, so the class is asked for with a null partner.
        return pinClass->CanConnectTo(nullptr);
    case TaskPinToPin:
        // The other pin's class is the answer itself, so a null one means that the connection
        // isn't possible.
        return otherPinClass;
    default:
        return nullptr;
    }
}

// ----------------------------------------------------------------- wires

d2aCanvasObject* d2aConnectionGenerator::GetWireTemplate()
{
    if (!m_wireTemplate) {
        auto* wire = new d2aWirePolylineL();
        wire->SetStroke(d2aStroke(wxColour(170, 0, 170), 2, 1));
        wire->SetWireBeginPinClass(d2aPinClass::Standard);
        wire->SetWireEndPinClass(d2aPinClass::Standard);
        m_wireTemplate = wire;
    }
    return m_wireTemplate.Get();
}

d2aCanvasObject* d2aConnectionGenerator::SelectWireTemplate(d2aCanvasObject*, d2aPinClass* a,
                                                            d2aCanvasObject*, d2aPinClass* b)
{
    d2aCanvasObject* object = GetWireTemplate();
    auto* wire = wxDynamicCast(object, d2aWirePolylineL);
    if (!wire) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return object;
    }
    d2aPinClass* wb = wire->GetWireBeginPinClass();
    d2aPinClass* we = wire->GetWireEndPinClass();
    // Which way round the ends fit: straight, reversed, or not at all.
    bool straight = true, reversed = false;
    // Straight is preferred, and reversed is tried only when it fails. If a accepts only the
    // wire's end class and b only its begin class, straight is false and reversed is true, and b's
    // pin becomes the begin of the wire.
    if (a && b) {
        straight = Lists(a, wb) && Lists(b, we);
        reversed = !straight && Lists(b, wb) && Lists(a, we);
    } else if (a) {
        // With one class known, only the end that this pin would take has to fit; the other end is
        // left open.
        straight = Lists(a, wb);
        reversed = !straight && Lists(a, we);
    } else if (b) {
        straight = Lists(b, we);
        reversed = !straight && Lists(b, wb);
    } else {
        // Without any class there is nothing to match. This path, like the null return below,
        // leaves m_reversed as it was.
        return object;
    }
    if (!straight && !reversed)
        return nullptr;
    m_reversed = reversed;
    return object;
}

d2aPort* d2aConnectionGenerator::CreatePortForPin(d2aPin* pin, d2aPin*)
{
    wxCHECK_MSG(pin, nullptr, "a port needs a pin");
    return new d2aPort(nullptr, pin->GetAbsX(), pin->GetAbsY(), "1", pin->GetPinClass(), pin->GetPinClass());
}

d2aCanvasObject* d2aConnectionGenerator::CreateWireBetweenPins(d2aCanvasObject* parent, d2aPin* pin,
                                                               d2aPin* other, bool undo)
{
    wxCHECK_MSG(parent, nullptr, "parent");
    // Cleared before each selection, because SelectWireTemplate doesn't set it on every path and a
    // value left from an earlier wire would swap the pins.
    m_reversed = false;
    d2aCanvasObject* selected =
        SelectWireTemplate(pin ? pin->GetParent() : nullptr, pin ? pin->GetPinClass() : nullptr,
                           other ? other->GetParent() : nullptr, other ? other->GetPinClass() : nullptr);
    if (selected && !wxDynamicCast(selected, d2aWirePolylineL)) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return nullptr;
    }
    // From here on pin belongs to the wire's begin and other to its end, so the rest needs no
    // thought of direction.
    if (m_reversed)
        std::swap(pin, other);
    if (!selected)
        return nullptr;
    // The template itself must not go into the drawing, so a clone does. The smart pointer holds
    // it while it has no parent yet.
    d2aSmrtPtr<d2aWirePolylineL> wire = wxDynamicCast(selected->Clone(clone_deep), d2aWirePolylineL);
    wxCHECK_MSG(wire, nullptr, "wxStaticCast() used incorrectly");
    // Without undo, or when the parent has no processor, every step below changes the objects
    // directly.
    d2aCanvasCommandProcessor* processor = undo ? d2aCanvasCommandProcessor::Of(parent) : nullptr;
    if (processor)
        processor->Submit(new d2aCommand_AddObject(parent, wire.Get()), true);
    else
        parent->Append(wire.Get());
    // Begin has to come before end: both calls add their point with index -1, so the order of the
    // calls is the order of the vertices.
    AddWireEnd(*wire, processor, pin, other, "begin", wire->GetWireBeginPinClass());
    AddWireEnd(*wire, processor, other, pin, "end", wire->GetWireEndPinClass());
    wire->SetConnectionInfo(true, pin ? pin->GetPinClass() : nullptr, other ? other->GetPinClass() : nullptr);
    return wire.Get();
}

void d2aConnectionGenerator::AddWireEnd(d2aWirePolylineL& wire, d2aCanvasCommandProcessor* processor,
                                        d2aPin* pin, d2aPin* fallback, const wxString& name,
                                        d2aPinClass* pinClass)
{
    // Without a pin the end lies, unconnected, where the other pin is.
    d2aPin* at = pin ? pin : fallback;
    if (!at)
        return;
    const double x = at->GetAbsX(), y = at->GetAbsY();
    // A missing pin adds no vertex. With only one pin given, the wire gets one point from here and
    // two end pins at the same place, of which one is connected.
    if (pin) {
        if (processor)
            processor->Submit(new d2aCommand_AddPoint(&wire, x, y, -1, true), true);
        else
            wire.AddPoint(x, y, -1, true);
    }
    // The point above is given in absolute coordinates, but the end pin lies in the wire's own.
    // With a wire matrix that shifts by (10, 0), the absolute (30, 5) becomes (20, 5). If the
    // matrix has no inverse, the absolute values are used.
    double lx = x, ly = y;
    d2aAffineMatrix inverse = wire.GetTransformMatrix();
    if (inverse.Invert())
        inverse.TransformPoint(lx, ly, lx, ly);
    d2aPin* end = wire.AddPin(name, lx, ly, 0, pinClass, processor != nullptr);
    if (!pin || !end)
        return;
    // The direct connection is for the case without a processor and for a command that was not
    // carried out. The test before it avoids joining the pins twice.
    if (!processor || !processor->Submit(new d2aCommand_ConnectPins(pin, end), true))
        if (!pin->IsConnectedTo(end))
            wire.ConnectPins(&wire, pin, end);
}

namespace
{

// The connections CreateWiresOnPins looks at: live, reflected in the pin,
// and (with skipSelected) not to a selected object.
bool AskedToConvert(const d2aPin& pin, const d2aPin* other, bool skipSelected)
{
    if (!other || other->GetRelease() || !pin.IsConnectedTo(other))
        return false;
    return !(skipSelected && other->GetParent() && other->GetParent()->GetSelected());
}

d2aConnectionGenerator* GeneratorOfPin(const d2aPin& pin)
{
    return pin.GetPinClass() ? pin.GetPinClass()->GetConnectionGenerator() : nullptr;
}

} // namespace

void d2aConnectionGenerator::CreateWiresOnPins(d2aCanvasObject* parent, const d2aCanvasObjectList& objects,
                                               bool undo, bool skipSelected)
{
    for (const d2aCanvasObjectPtr& object : objects) {
        if (!object || !object->HasChildren() || !object->HasPins())
            continue;
        // Converting a connection can add wires and change child lists, so the loop runs over a
        // copy, which also keeps the children alive.
        const std::vector<d2aCanvasObjectPtr> children(object->GetChildObjectList()->begin(),
                                                       object->GetChildObjectList()->end());
        for (const d2aCanvasObjectPtr& child : children) {
            auto* pin = wxDynamicCast(child.Get(), d2aPin);
            if (!pin || pin->GetRelease())
                continue;
            // Each connection is tested just before its own conversion. When both joined objects
            // are in the list, the second one finds the connection already gone and passes it
            // over.
            for (d2aPin* other : d2aPin::Connections(pin->GetConnections()))
                if (AskedToConvert(*pin, other, skipSelected))
                    ConvertConnection(parent, object.Get(), pin, other, undo);
        }
    }
}

bool d2aConnectionGenerator::LeavesConnection(const d2aPin& pin, const d2aPin* other, bool skipSelected) const
{
    if (!AskedToConvert(pin, other, skipSelected))
        return true;
    // Pins of two generators are reported by the conversion itself.
    return GeneratorOfPin(pin) == GeneratorOfPin(*other) && ConversionOf(pin, *other) == PinConversion::None;
}

d2aConnectionGenerator::PinConversion d2aConnectionGenerator::ConversionOf(const d2aPin& pin,
                                                                           const d2aPin& other) const
{
    // Only the owner of the other pin counts here. If it is no wire, nothing can stretch to follow
    // a move, so a new wire has to go between the pins.
    d2aCanvasObject* owner = other.GetParent();
    if (!owner || !owner->IsConnect())
        return PinConversion::ViaWire;
    // The Manhattan methods 5 to 8 leave every connection to a wire alone, even at a middle pin.
    // The range test needs their enum values to stay consecutive.
    if (m_routeMethod >= ManhattanSegments && m_routeMethod <= ManhattanEndSegmentsConvertAndStay)
        return PinConversion::None;
    auto* wire = wxDynamicCast(owner, d2aWirePolylineL);
    d2aPin* begin = wire ? wire->FindBeginPin() : nullptr;
    d2aPin* end = wire ? wire->FindEndPin() : nullptr;
    // A connection object that isn't a d2aWirePolylineL has no begin or end here, so each of its
    // pins counts as a middle pin and gets a new wire.
    const bool middle = &other != begin && &other != end;
    // A wire with both ends on the same pin would have nothing to stretch between, so it also gets
    // a wire in between.
    const bool loop = begin && end && begin->IsConnectedTo(&pin) && end->IsConnectedTo(&pin);
    if (middle || loop)
        return PinConversion::ViaWire;
    // Two of the pins are the ends, so a count above 2 means that there are pins along the wire
    // which an end segment could leave behind.
    if (wire &&
        (m_routeMethod == StraightEndSegmentUnlessPins || m_routeMethod == StraightSegmentUnlessPins) &&
        wire->GetPinCount() > 2)
        return PinConversion::ExtendEnds;
    return PinConversion::None;
}

void d2aConnectionGenerator::ConvertConnection(d2aCanvasObject* parent, d2aCanvasObject* object, d2aPin* pin,
                                               d2aPin* other, bool undo)
{
    // The pin's own generator makes the wire, so that an override of CreateWireBetweenPins in the
    // class assigned to the pin takes effect. This generator steps in when the pin has none.
    d2aConnectionGenerator* generator = GeneratorOfPin(*pin);
    wxASSERT_MSG(generator == GeneratorOfPin(*other), "incompatible connection generator on connected pins");
    if (!generator)
        generator = this;
    switch (ConversionOf(*pin, *other)) {
    case PinConversion::None:
        return;
    case PinConversion::ExtendEnds:
        ExtendWireEnds(*wxStaticCast(other->GetParent(), d2aWirePolylineL), pin, other);
        return;
    case PinConversion::ViaWire:
        break;
    }
    // A wire that replaces a part of a wire takes that wire's stroke.
    const d2aCanvasObject* strokeFrom = other->GetParent() && other->GetParent()->IsConnect()
                                            ? other->GetParent()
                                        : object->IsConnect() ? object
                                                              : nullptr;
    // The direct connection ends before the wire is made, so that the pins are then joined through
    // the wire alone. Without undo, or when the command isn't carried out, they are disconnected
    // directly.
    if (!undo || !d2aSubmitPinCommand(parent, pin, other, false))
        pin->Disconnect(other);
    // A pin connected to itself is only disconnected; a wire from it to itself is not made.
    if (other == pin)
        return;
    d2aCanvasObject* made = generator->CreateWireBetweenPins(parent, pin, other, undo);
    if (made && strokeFrom)
        made->SetStroke(strokeFrom->GetStroke());
}

void d2aConnectionGenerator::ExtendWireEnds(d2aWirePolylineL& wire, d2aPin* pin, d2aPin* other)
{
    // A new end vertex at the pin keeps the end segment where it is, so
    // that pins in the middle of that segment stay on the wire.
    d2aSmrtPtr<d2aVertexList> points = new d2aVertexList(*wire.GetSegments());
    const bool atBegin = other->GetEndName() == d2aHandle::EndName::Begin;
    const bool atEnd = other->GetEndName() == d2aHandle::EndName::End;
    const wxPoint2DDouble at = other->GetPosition();
    // With fewer than three points the only segment is the first and the last at once, so it is
    // extended without looking at the middle pins.
    bool add = points->size() < 3;
    if (!add) {
        for (const d2aCanvasObjectPtr& child : *wire.GetChildObjectList()) {
            auto* middle = wxDynamicCast(child.Get(), d2aPin);
            if (!middle || middle->GetRelease() || d2aWirePolylineL::IsEndPin(middle) ||
                !middle->IsConnectedTo(pin))
                continue;
            // Only a middle pin joined to the same pin and lying on the segment at this end calls
            // for an extension. With 4 points the segments are 0 to 2, so 4 - 2 = 2 is the last.
            const int index = wire.FindSegmentIndexAt(middle->GetPosition(), 1e-6);
            add |= (index == 0 && atBegin) || (index == int(points->size()) - 2 && atEnd);
        }
    }
    if (!add || (!atBegin && !atEnd))
        return;
    // The new vertex lies on the old end, so its segment has no length at first and can take up a
    // later move. Extending (0, 0), (10, 0) at the end gives (0, 0), (10, 0), (10, 0).
    if (atBegin)
        points->push_front(new d2aLineSegment(at.m_x, at.m_y));
    else
        points->push_back(new d2aLineSegment(at.m_x, at.m_y));
    if (d2aCanvasCommandProcessor* processor = d2aCanvasCommandProcessor::Of(&wire))
        processor->Submit(new d2aCommand_SetSegments(&wire, points.Get(), true), true);
    else
        wire.SetSegments(points.Get());
}

bool d2aConnectionGenerator::GeneratePinsForObject(d2aCanvasObject* object, d2aPinClass* pinClass, int task,
                                                   double x, double y, double margin)
{
    if (!object || (!m_generatePinsOnAnyObject && !object->IsConnect()))
        return false;
    return object->GeneratePins(pinClass, task, x, y, margin);
}

// -------------------------------------------------------------- searches

void d2aConnectionGenerator::SetPinsToBeginState(d2aCanvasObject* root, d2aCanvasOFlagsMask mask)
{
    if (!root)
        return;
    d2aWalker_SetPinsToBeginState walker(mask);
    // The root's box in its own coordinates, where its children lie.
    d2aBoundingBox area = root->GetBbox();
    // The box comes in the coordinates around the root. If the root is shifted by (100, 0), a box
    // starting at x = 120 has to start at 20 to match the children.
    d2aAffineMatrix inverse = root->GetTransformMatrix();
    if (inverse.Invert())
        area.MapBbox(inverse);
    walker.SetArea(area, 3);
    walker.Start(root);
}

void d2aConnectionGenerator::SetPinsToEndState(d2aCanvasObject* root, d2aCanvasOFlagsMask mask)
{
    if (!root)
        return;
    d2aWalker_SetPinsToEndState walker(mask);
    // No area is set, unlike in SetPinsToBeginState, so pins on objects outside the root's box are
    // reached too.
    walker.Start(root);
}

bool d2aConnectionGenerator::GeneratePinsToConnect(d2aDrawingPart* part, d2aCanvasObject* root,
                                                   d2aPinClass* pinClass, int task, double x, double y,
                                                   d2aCanvasOFlagsMask mask)
{
    if (!part || !root)
        return false;
    d2aIterC ic(part);
    if (d2aPin::PinSizeInWorld) {
        // Turns a margin of one device unit into world units: at a scale of 4 it is 0.25, and at
        // -2, a mirrored axis, it is 0.5. A scale of 0 would divide by zero, so 1 is used.
        const double scale = ic.GetMappingTransform().GetValue(0, 0);
        ic.SetHitMarginWorld(scale != 0 ? 1 / std::abs(scale) : 1);
    } else {
        ic.SetHitMarginDevice(1);
    }
    ic.SetLayer(d2aIterC::AllLayers);
    const double m = HabitatPinSize() / 2;
    d2aWalker_GeneratePinsToConnect walker(mask, pinClass, task, x, y);
    // The area below is built only for the object that the part shows; another root is walked
    // without one.
    if (root != part->GetShowObject())
        return walker.Start(ic, root, false);
    d2aBoundingBox area = Square(x, y, m);
    d2aAffineMatrix inverse = root->GetTransformMatrix();
    // Without an inverse the square can't be brought into the root's coordinates, so the walk goes
    // without an area.
    if (inverse.Invert()) {
        area.MapBbox(inverse);
        walker.SetArea(area, 3);
    }
    return walker.Start(ic, root, true);
}

d2aPin* d2aConnectionGenerator::FindPinToConnectToPin(d2aCanvasObject* root, d2aPin* pin, double margin,
                                                      d2aCanvasOFlagsMask mask, d2aPinClass* asClass)
{
    if (!root || !pin)
        return nullptr;
    d2aWalker_FindPinsToConnectToPin walker(mask, pin, TaskPinToPin, margin, asClass);
    const wxPoint2DDouble at = pin->GetAbsXY();
    walker.SetArea(Square(at.m_x, at.m_y, margin), 3);
    // The result is the first match in walking order, which need not be the nearest pin.
    walker.SetStopAtFirst(true);
    walker.Start(root);
    d2aCanvasObjectList& found = walker.GetFoundList();
    return found.empty() ? nullptr : wxDynamicCast(found.front().Get(), d2aPin);
}

d2aPin* d2aConnectionGenerator::FindPinAtPoint(d2aCanvasObject* root, double x, double y,
                                               d2aPinClass* pinClass, double margin, d2aCanvasOFlagsMask mask)
{
    if (!root)
        return nullptr;
    d2aWalker_FindPinsToConnect walker(mask, pinClass, TaskWireStart, x, y, margin);
    walker.SetArea(Square(x, y, margin), 3);
    walker.SetStopAtFirst(true);
    walker.Start(root);
    // Stored even when no pin is found, so GetStartWireClass tells about the latest search and not
    // about the last successful one.
    m_startWireClass = walker.GetFoundPinClass();
    m_startWireClass2 = nullptr;
    d2aCanvasObjectList& found = walker.GetFoundList();
    return found.empty() ? nullptr : wxDynamicCast(found.front().Get(), d2aPin);
}

bool d2aConnectionGenerator::GeneratePinsToConnectObject(d2aDrawingPart* part, d2aCanvasObject* root,
                                                         d2aCanvasObject* object, d2aCanvasOFlagsMask mask)
{
    // When pins are not generated on every object, only a wire may start this search.
    if (!m_generatePinsOnAnyObject && (!object || !object->IsConnect()))
        return false;
    if (!part || !root || !object)
        return false;
    d2aIterC ic(part);
    // With the default size of 9 this is 4.5. The world margin takes it as it is, while the device
    // margin is a whole number and becomes 4.
    const double half = HabitatPinSize() / 2;
    if (d2aPin::PinSizeInWorld)
        ic.SetHitMarginWorld(half);
    else
        ic.SetHitMarginDevice(int(half));
    d2aWalker_GeneratePinsToConnectObject walker(mask, object);
    walker.Start(ic, root);
    // True means that the search was run, not that it made a pin.
    return true;
}

bool d2aConnectionGenerator::ConnectToPinsOfObject(d2aCanvasObject* root, d2aCanvasObject* object,
                                                   double margin, d2aCanvasOFlagsMask mask)
{
    d2aWalker_ConnectToPinsObject walker(mask, object, margin);
    walker.Start(root);
    // Here too the result doesn't tell whether anything was joined.
    return true;
}

// --------------------------------------------------------- route methods

wxString d2aConnectionGenerator::GetRouteMethodName() const
{
    // The index is the RouteMethod value, so the order must follow the enum, and a new method
    // needs an entry here and in the table of NextRouteMethod.
    static const std::array<const char*, 9> names = {
        "StraightSegment",
        "StraightEndSegment",
        "GridRouting",
        "StraightEndSegmentUnlessPins",
        "StraightSegmentUnlessPins",
        "ManhattanSegments",
        "ManhattanEndSegments",
        "ManhattanEndSegmentsStay",
        "ManhattanEndSegmentsConvertAndStay",
    };
    // SetRouteMethod takes any number, so the range is checked before the table is used.
    if (m_routeMethod < 0 || m_routeMethod >= int(names.size()))
        return "GridRouting";
    return names[std::size_t(m_routeMethod)];
}

void d2aConnectionGenerator::NextRouteMethod()
{
    // 1 -> 3 -> 0 -> 4 -> 5 -> 6 -> 7 -> 8 -> 2 -> 1.
    static const std::array<int, 9> next = {4, 3, 1, 0, 5, 6, 7, 8, 2};
    // The entry at a method's index is its successor: from 2 it is 1, and from 8 it is 2, which
    // closes the round. Each value from 0 to 8 stands in the table once, so no method is left out.
    // A value outside, such as -1 or 9, starts again at 1.
    m_routeMethod = (m_routeMethod < 0 || m_routeMethod >= int(next.size()))
                        ? StraightEndSegment
                        : next[std::size_t(m_routeMethod)];
}
