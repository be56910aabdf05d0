#include <derav2a/canvas/d2aConnectionGenerator.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPinWalkers.h>

#include <array>

wxIMPLEMENT_DYNAMIC_CLASS(d2aConnectionGenerator, d2aObject);

namespace
{

// The square of half side margin around (x, y).
d2aBoundingBox Square(double x, double y, double margin)
{
    return d2aBoundingBox(x - margin, y - margin, x + margin, y + margin);
}

double HabitatPinSize()
{
    const d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    return habitat ? habitat->GetPinSize() : 9.0;
}

} // namespace

d2aConnectionGenerator::d2aConnectionGenerator() = default;

d2aConnectionGenerator::d2aConnectionGenerator(const d2aConnectionGenerator& other, d2aCloneOptions options,
                                               d2aRefMap* refs)
    : d2aObject(other, options, refs), m_rerouteWhileDragging(other.m_rerouteWhileDragging),
      m_routeMethod(other.m_routeMethod), m_allowReverse(other.m_allowReverse),
      m_generatePinsOnAnyObject(other.m_generatePinsOnAnyObject), m_rerouteDistance(other.m_rerouteDistance),
      m_signalBusy(other.m_signalBusy), m_generalPinClass(other.m_generalPinClass)
{
}

d2aObject* d2aConnectionGenerator::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aConnectionGenerator(*this, options, refs);
}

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
        return pinClass->CanConnectTo(nullptr);
    case TaskPinToPin:
        return otherPinClass;
    default:
        return nullptr;
    }
}

d2aCanvasObject* d2aConnectionGenerator::CreateWireBetweenPins(d2aCanvasObject*, d2aPin*, d2aPin*, bool)
{
    return nullptr;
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
        const double scale = ic.GetMappingTransform().GetValue(0, 0);
        ic.SetHitMarginWorld(scale != 0 ? 1 / std::abs(scale) : 1);
    } else {
        ic.SetHitMarginDevice(1);
    }
    ic.SetLayer(d2aIterC::AllLayers);
    const double m = HabitatPinSize() / 2;
    d2aWalker_GeneratePinsToConnect walker(mask, pinClass, task, x, y);
    if (root != part->GetShowObject())
        return walker.Start(ic, root, false);
    d2aBoundingBox area = Square(x, y, m);
    d2aAffineMatrix inverse = root->GetTransformMatrix();
    if (inverse.Invert()) {
        area.MapBbox(inverse);
        walker.SetArea(area, 3);
    }
    return walker.Start(ic, root, true);
}

d2aPin* d2aConnectionGenerator::FindPinToConnectToPin(d2aCanvasObject* root, d2aPin* pin, double margin,
                                                      d2aCanvasOFlagsMask mask)
{
    if (!root || !pin)
        return nullptr;
    d2aWalker_FindPinsToConnectToPin walker(mask, pin, TaskPinToPin, margin);
    const wxPoint2DDouble at = pin->GetAbsXY();
    walker.SetArea(Square(at.m_x, at.m_y, margin / 2), 3);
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
    m_startWireClass = walker.GetFoundPinClass();
    m_startWireClass2 = nullptr;
    d2aCanvasObjectList& found = walker.GetFoundList();
    return found.empty() ? nullptr : wxDynamicCast(found.front().Get(), d2aPin);
}

bool d2aConnectionGenerator::GeneratePinsToConnectObject(d2aDrawingPart* part, d2aCanvasObject* root,
                                                         d2aCanvasObject* object, d2aCanvasOFlagsMask mask)
{
    if (!m_generatePinsOnAnyObject && (!object || !object->IsConnect()))
        return false;
    if (!part || !root || !object)
        return false;
    d2aIterC ic(part);
    const double half = HabitatPinSize() / 2;
    if (d2aPin::PinSizeInWorld)
        ic.SetHitMarginWorld(half);
    else
        ic.SetHitMarginDevice(int(half));
    d2aWalker_GeneratePinsToConnectObject walker(mask, object);
    walker.Start(ic, root);
    return true;
}

bool d2aConnectionGenerator::ConnectToPinsOfObject(d2aCanvasObject* root, d2aCanvasObject* object,
                                                   double margin, d2aCanvasOFlagsMask mask)
{
    d2aWalker_ConnectToPinsObject walker(mask, object, margin);
    walker.Start(root);
    return true;
}

// --------------------------------------------------------- route methods

wxString d2aConnectionGenerator::GetRouteMethodName() const
{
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
    if (m_routeMethod < 0 || m_routeMethod >= int(names.size()))
        return "GridRouting";
    return names[std::size_t(m_routeMethod)];
}

void d2aConnectionGenerator::NextRouteMethod()
{
    // 1 -> 3 -> 0 -> 4 -> 5 -> 6 -> 7 -> 8 -> 2 -> 1.
    static const std::array<int, 9> next = {4, 3, 1, 0, 5, 6, 7, 8, 2};
    m_routeMethod = (m_routeMethod < 0 || m_routeMethod >= int(next.size()))
                        ? StraightEndSegment
                        : next[std::size_t(m_routeMethod)];
}
