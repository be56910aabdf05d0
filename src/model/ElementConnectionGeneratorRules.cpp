// The wiring rules in the form the framework asks them: for a pin class and
// a connection task, the class a pin or wire end needs, or none when the
// connection cannot be made. Water and electric pins stay among
// themselves; element pins meet through wire ends.
#include "model/ElementConnectionGenerator.h"

#include "model/ZoConnectionRules.h"
#include "model/Zoco.h"
#include "model/ZocoEinAus.h"

#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

namespace
{

bool IsElementClass(const d2aPinClass* pinClass)
{
    return pinClass && (pinClass == SensorPinOut || pinClass == OutputPinIn || pinClass == OutputPinOut ||
                        pinClass == FunctionPinIn || pinClass == FunctionPinOut || pinClass == NetworkPinIn ||
                        pinClass == NetworkPinOut);
}

// The class of the wire's own begin pin; none when object is no wire.
const d2aPinClass* WireBeginClass(const d2aCanvasObject* object)
{
    const auto* wire = wxDynamicCast(object, d2aWirePolylineL);
    return wire ? wire->GetWireBeginPinClass() : nullptr;
}

bool IsWire(const d2aCanvasObject* object)
{
    return wxDynamicCast(object, d2aWirePolylineL) != nullptr;
}

// The older controller's blocks live above this library; they are known by
// their class name.
bool IsOlderControllerBlock(const d2aCanvasObject* object)
{
    static const wxClassInfo* block = wxClassInfo::FindClass("r500Funktion");
    if (!block)
        block = wxClassInfo::FindClass("r500Funktion");
    return object && block && object->IsKindOf(block);
}

d2aPinClass* RulesStandardClass()
{
    return d2aPinClass::Standard;
}

// Task 5 for "anyPinClass": what a temporary pin on the object gets.
d2aPinClass* GeneratedPinClass(const d2aCanvasObject* object)
{
    if (IsWire(object)) {
        const d2aPinClass* begin = WireBeginClass(object);
        if (begin && (begin == ZoWirePin || begin == WaterPin || begin == ElectricPin))
            return const_cast<d2aPinClass*>(begin);
        return RulesStandardClass();
    }
    return wxDynamicCast(object, Zoco) ? ZoWirePin : RulesStandardClass();
}

d2aPinClass* WireStartPin(const d2aPinClass* pinClass)
{
    const bool any = pinClass == FunctionPinOut || pinClass == FunctionPinIn || pinClass == SensorPinOut ||
                     pinClass == ZoWirePin;
    return any ? ZoWirePin : nullptr;
}

d2aPinClass* WireEndPin(const d2aCanvasObject* object)
{
    const bool fits = IsOlderControllerBlock(object) || wxDynamicCast(object, ZocoEinAus) ||
                      WireBeginClass(object) == ZoWirePin;
    return object && fits ? ZoWirePin : nullptr;
}

// Tasks 7 and 8: around a pin; a wire end only meets what a wire may start
// or end at.
d2aPinClass* AroundPin(const d2aPinClass* pinClass, const d2aPinClass* other)
{
    if (IsElementClass(pinClass))
        return ZoWirePin;
    if (pinClass != ZoWirePin || !other)
        return nullptr;
    const bool fits = other == SensorPinOut || other == FunctionPinIn || other == OutputPinIn ||
                      other == FunctionPinOut || other == ZoWirePin;
    return fits ? ZoWirePin : nullptr;
}

// Tasks 2, 3, 4, 9 and above 10: the searches around a point.
d2aPinClass* AroundPoint(const d2aPinClass* pinClass, const d2aCanvasObject* object)
{
    if (pinClass == d2aPinClass::Any) {
        if (wxDynamicCast(object, Zoco) || !IsWire(object))
            return FunctionPinIn;
        return WireBeginClass(object) == ZoWirePin ? ZoWirePin : nullptr;
    }
    if (pinClass == SensorPinOut)
        return IsWire(object) ? FunctionPinIn : ZoWirePin;
    return nullptr;
}

} // namespace

d2aPinClass* ElementConnectionGenerator::GetPinClassForTask(d2aPinClass* pinClass, int task,
                                                            d2aCanvasObject* object, d2aPinClass* otherPinClass,
                                                            d2aPin*)
{
    if (!pinClass)
        return nullptr;
    if (task == TaskConnect)
        return otherPinClass ? pinClass->CanConnectTo(otherPinClass) : nullptr;
    if (pinClass == WaterPin || pinClass == ElectricPin)
        return pinClass;
    switch (task) {
    case 0:
    case 1:
        return IsElementClass(pinClass) || pinClass == ZoWirePin ? ZoWirePin : nullptr;
    case 5:
        return pinClass == d2aPinClass::Any ? GeneratedPinClass(object) : WireStartPin(pinClass);
    case 6:
        return pinClass == ZoWirePin ? WireEndPin(object) : nullptr;
    case 7:
    case 8:
        return AroundPin(pinClass, otherPinClass);
    default:
        return AroundPoint(pinClass, object);
    }
}
