/*
 * Sets up the pin classes that decide which pins may be joined, with their looks, wire templates
 * and the generator that makes connections. ZoInitConnectionRules is the full set-up and may be
 * called again: it builds classes and rules only when the classes or the generator are absent, and
 * otherwise just passes sizes and generator to the habitats. ZoInitPinClasses makes and registers
 * the bare classes without rules. Both work on the global class pointers, which a table ties to
 * the names in the framework's registry, so the globals can be filled again from there. Classes
 * must exist before their templates, and the generator before it is handed out.
 */
#include "model/ZoConnectionRules.h"

#include "model/ElementConnectionGenerator.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <initializer_list>

// The class globals are null until ZoInitPinClasses makes the classes or ClassesRegistered finds
// them by name. Code that compares a pin's class with them depends on one of these having run.
d2aPinClass* AnyPin = nullptr;
d2aPinClass* SensorPinOut = nullptr;
d2aPinClass* OutputPinIn = nullptr;
d2aPinClass* OutputPinOut = nullptr;
d2aPinClass* FunctionPinIn = nullptr;
d2aPinClass* FunctionPinOut = nullptr;
d2aPinClass* NetworkPinIn = nullptr;
d2aPinClass* NetworkPinOut = nullptr;
d2aPinClass* ZoWirePin = nullptr;
d2aPinClass* WaterPin = nullptr;
d2aPinClass* ElectricPin = nullptr;

namespace
{

// Returned by reference so that SetUpClasses can replace the generator. It is null until then,
// which ZoInitConnectionRules takes as the sign that the rules are still to be made.
d2aSmrtPtr<ElementConnectionGenerator>& Generator()
{
    static d2aSmrtPtr<ElementConnectionGenerator> generator;
    return generator;
}

// Holds the address of a global and not its value, so one constant table serves both to fill the
// globals and to read them.
struct NamedClass {
    d2aPinClass** global;
    const char* name;
};

// In the order the registry lists them.
const NamedClass RegistryOrder[] = {
    {&SensorPinOut, "SensorPinOut"},   {&OutputPinIn, "OutputPinIn"},       {&OutputPinOut, "OutputPinOut"},
    {&FunctionPinIn, "FunctionPinIn"}, {&FunctionPinOut, "FunctionPinOut"}, {&NetworkPinIn, "NetworkPinIn"},
    {&NetworkPinOut, "NetworkPinOut"}, {&ZoWirePin, "ZoWirePin"},           {&AnyPin, "AnyPin"},
    {&WaterPin, "WaterPin"},           {&ElectricPin, "ElectricPin"},
};

// Whether the framework still holds the classes a former set-up made (it
// drops them all when the canvas ends); the globals then point at them.
bool ClassesRegistered()
{
    // The globals are overwritten even when the answer is false: the first name not found leaves
    // its global null and the later ones untouched. ZoInitPinClasses then sets every one of them
    // anew.
    for (const NamedClass& entry : RegistryOrder) {
        *entry.global = d2aPinClass::GetClassByName(entry.name);
        if (!*entry.global)
            return false;
    }
    return true;
}

ZoPin* MakeTemplate(d2aPinClass* pinClass, const wxColour& fill, const wxColour& stroke)
{
    auto* pin = new ZoPin(nullptr, "global", pinClass, 0, 0, 0, ZoPinSize, ZoPinSize, 0);
    pin->SetFill(fill, d2aFILL_SOLID);
    pin->SetStroke(stroke, 1, d2aSTROKE_SOLID);
    return pin;
}

// Both ends get the same class, so a wire made from the template can be joined at either end under
// the same rules.
d2aWirePolylineL* MakeWire(d2aPinClass* endClass, std::uint16_t layer)
{
    auto* wire = new d2aWirePolylineL;
    wire->SetWireBeginPinClass(endClass);
    wire->SetWireEndPinClass(endClass);
    wire->SetLayer(layer);
    return wire;
}

void SetLooks(d2aPinClass* pinClass, d2aPin* normal, d2aPin* canConnect, d2aPin* cannotConnect)
{
    pinClass->SetTemplatePin(normal);
    pinClass->SetCanConnectPin(canConnect);
    pinClass->SetCannotConnectPin(cannotConnect);
}

// Adds one direction only: pinClass accepts the others, but they accept it only through a call of
// their own.
void Accept(d2aPinClass* pinClass, std::initializer_list<d2aPinClass*> accepted)
{
    for (d2aPinClass* other : accepted)
        pinClass->AddConnectableClass(other);
}

// The lists mirror each other: where one class names another, the other names it too, and a new
// class needs both entries. Each of the seven sensor, output, function and network classes takes
// ZoWirePin and the other six but not itself, so two FunctionPinIn are not joined directly.
// ZoWirePin also takes itself, which lets wires join wires; water and electric pins take only
// their own kind.
void FillAcceptLists()
{
    Accept(SensorPinOut, {ZoWirePin, OutputPinIn, OutputPinOut, FunctionPinIn, FunctionPinOut, NetworkPinIn,
                          NetworkPinOut});
    Accept(OutputPinOut, {ZoWirePin, SensorPinOut, OutputPinIn, FunctionPinIn, FunctionPinOut, NetworkPinIn,
                          NetworkPinOut});
    Accept(OutputPinIn, {ZoWirePin, SensorPinOut, OutputPinOut, FunctionPinIn, FunctionPinOut, NetworkPinIn,
                         NetworkPinOut});
    Accept(FunctionPinOut,
           {ZoWirePin, SensorPinOut, OutputPinIn, OutputPinOut, FunctionPinIn, NetworkPinIn, NetworkPinOut});
    Accept(FunctionPinIn,
           {ZoWirePin, SensorPinOut, OutputPinIn, OutputPinOut, FunctionPinOut, NetworkPinIn, NetworkPinOut});
    Accept(NetworkPinIn, {ZoWirePin, SensorPinOut, OutputPinIn, OutputPinOut, FunctionPinIn, FunctionPinOut,
                          NetworkPinOut});
    Accept(NetworkPinOut,
           {ZoWirePin, SensorPinOut, OutputPinIn, OutputPinOut, FunctionPinIn, FunctionPinOut, NetworkPinIn});
    Accept(ZoWirePin, {ZoWirePin, SensorPinOut, OutputPinIn, OutputPinOut, FunctionPinIn, FunctionPinOut,
                       NetworkPinIn, NetworkPinOut});
    Accept(WaterPin, {WaterPin});
    Accept(ElectricPin, {ElectricPin});
}

void SetUpSizes(const std::vector<d2aHabitat*>& habitats)
{
    for (d2aHabitat* habitat : habitats) {
        habitat->SetPinSize(ZoPinSize);
        habitat->SetHandleSize(ZoHandleSize);
        habitat->SetConnectionGenerator(Generator().Get());
    }
    // These two switches are static and hold for the whole canvas, so they are set even when the
    // list of habitats is empty.
    d2aPin::PinSizeInWorld = true;
    d2aHandle::HandleSizeInWorld = false;
}

// The templates, wire templates and generator of freshly made classes.
void SetUpClasses()
{
    const wxColour green(0, 128, 0);
    // One pair of pins shows "can connect" and "cannot connect" for the eight controller classes
    // in the loop below; only the normal look is made per class.
    d2aSmrtPtr<ZoPin> canConnect = MakeTemplate(AnyPin, green, green);
    AnyPin->SetParPin(new ZoParPin(AnyPin, ZoPinSize, ZoPinSize));
    d2aSmrtPtr<ZoPin> cannotConnect = MakeTemplate(AnyPin, wxColour(255, 2, 2), wxColour(5, 219, 225));
    for (d2aPinClass* pinClass : {SensorPinOut, OutputPinOut, OutputPinIn, FunctionPinOut, FunctionPinIn,
                                  NetworkPinOut, NetworkPinIn, ZoWirePin}) {
        SetLooks(pinClass, MakeTemplate(pinClass, green, green), canConnect.Get(), cannotConnect.Get());
        if (pinClass == FunctionPinOut || pinClass == FunctionPinIn)
            pinClass->SetParPin(new ZoParPin(pinClass, ZoPinSize, ZoPinSize));
    }
    d2aSmrtPtr<d2aWirePolylineL> controllerWire = MakeWire(ZoWirePin, 3);
    d2aSmrtPtr<d2aWirePolylineL> waterWire = MakeWire(WaterPin, 4);
    d2aSmrtPtr<ZoPin> water = MakeTemplate(WaterPin, *wxBLACK, *wxBLACK);
    // One pin serves as all three looks, so a water pin looks the same whether or not a connection
    // is possible. The electric pin below is handled likewise.
    SetLooks(WaterPin, water.Get(), water.Get(), water.Get());
    WaterPin->SetParPin(new ZoParPin(WaterPin, ZoPinSize, ZoPinSize));
    d2aSmrtPtr<d2aWirePolylineL> electricWire = MakeWire(ElectricPin, 5);
    const wxColour lilac(206, 135, 255);
    d2aSmrtPtr<ZoPin> electric = MakeTemplate(ElectricPin, lilac, lilac);
    SetLooks(ElectricPin, electric.Get(), electric.Get(), electric.Get());
    ElectricPin->SetParPin(new ZoParPin(ElectricPin, ZoPinSize, ZoPinSize));

    // Assigning here replaces a generator left from an earlier set-up, whose wire templates belong
    // to the former classes.
    Generator() = new ElementConnectionGenerator;
    Generator()->SetWireTemplates(controllerWire.Get(), waterWire.Get(), electricWire.Get());
    for (d2aPinClass* pinClass : {ZoWirePin, SensorPinOut, OutputPinOut, OutputPinIn, FunctionPinOut,
                                  FunctionPinIn, NetworkPinOut, NetworkPinIn, WaterPin, ElectricPin, AnyPin})
        pinClass->SetConnectionGenerator(Generator().Get());
    FillAcceptLists();
    if (d2aPinClass::Any)
        d2aPinClass::Any->SetConnectionGenerator(Generator().Get());
}

} // namespace

// Makes new classes on each call without looking for registered ones, so ZoInitConnectionRules
// calls it only after ClassesRegistered has said no.
void ZoInitPinClasses()
{
    // Made in one order, listed in another; only the listing shows.
    for (const char* name :
         {"AnyPin", "SensorPinOut", "OutputPinOut", "OutputPinIn", "FunctionPinOut", "FunctionPinIn",
          "NetworkPinOut", "NetworkPinIn", "ZoWirePin", "WaterPin", "ElectricPin"})
        for (const NamedClass& entry : RegistryOrder)
            if (wxString(entry.name) == name)
                *entry.global = new d2aPinClass(name);
    // A second pass, since registering inside the loop above would list the classes in the order
    // they are made.
    for (const NamedClass& entry : RegistryOrder)
        d2aPinClass::Register(*entry.global);
}

void ZoInitConnectionRules(const std::vector<d2aHabitat*>& habitats)
{
    // An empty list means the canvas's global habitat, if there is one. Without either, the
    // classes and the static switches are still set up.
    std::vector<d2aHabitat*> targets = habitats;
    if (targets.empty() && d2aCanvasGlobals && d2aCanvasGlobals->GetHabitat())
        targets.push_back(d2aCanvasGlobals->GetHabitat());
    // The sizes first: the templates are made at the habitats' pin size.
    // Classes registered without their rules (ZoInitPinClasses alone) get
    // them; making them again would leave the registry with the old ones.
    const bool classes = ClassesRegistered();
    if (!classes || !Generator()) {
        if (!classes)
            ZoInitPinClasses();
        SetUpSizes(targets);
        SetUpClasses();
    }
    // Needed again after SetUpClasses: the first call gave the habitats the generator of that
    // moment, null or the former one, and this call gives them the new one.
    SetUpSizes(targets);
}

// Null before the first full set-up. The static pointer keeps its hold on the generator, so the
// caller must not delete it.
ElementConnectionGenerator* ZoGetConnectionGenerator()
{
    return Generator().Get();
}
