/*
 * Checks which pin classes may be joined and what the shared connection generator is set up with.
 * The fixture installs the rules in global state, namely the class registry, the class pointers,
 * the habitat and the generator, and the tests then read that state. ShouldAccept states the
 * expected rule a second time, by name, so the accept lists are compared with an independent
 * answer. Later tests go from the classes to single pins, their template looks, and the class the
 * generator picks for a numbered task.
 */
#include "model/ElementConnectionGenerator.h"
#include "ElementPinsSupport.h"
#include "model/ZoPin.h"
#include "model/ZocoEinAus.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

struct ConnectionRules : ::testing::Test {
    // GoogleTest builds a new fixture for every test, so the setup is called again each time. The
    // registry test compares the whole list, so repeated calls must not register a class twice.
    ConnectionRules() { elementtest::UseConnectionRules(); }
};

// The wire, water, electric and "AnyPin" classes are left out because other rules hold for them.
// The tests dereference what Named() returns for these names, so each must match a registered
// class exactly.
const std::vector<std::string> ElementClasses = {"SensorPinOut",   "OutputPinIn",  "OutputPinOut", "FunctionPinIn",
                                                 "FunctionPinOut", "NetworkPinIn", "NetworkPinOut"};

d2aPinClass* Named(const std::string& name)
{
    return d2aPinClass::GetClassByName(name);
}

std::string NameOf(const d2aPinClass* pinClass)
{
    // Gives null a printable name, so an expected "no class" can be compared and reported like any
    // other result.
    return pinClass ? pinClass->GetName().ToStdString() : "null";
}

// The rule in words: element classes meet every other element class and
// wire ends; wire ends meet themselves and element classes; water and
// electric only themselves; "AnyPin" nothing.
bool ShouldAccept(const std::string& a, const std::string& b)
{
    const std::set<std::string> elements(ElementClasses.begin(), ElementClasses.end());
    // Must come before the wire line below, which would otherwise accept "AnyPin" with
    // "ZoWirePin".
    if (a == "AnyPin" || b == "AnyPin")
        return false;
    // Also ahead of the wire line: "WaterPin" with "ZoWirePin" ends here as false, while
    // "WaterPin" with itself is true.
    if (a == "WaterPin" || a == "ElectricPin" || b == "WaterPin" || b == "ElectricPin")
        return a == b;
    if (a == "ZoWirePin" || b == "ZoWirePin")
        return true;
    // An element class refuses itself: "SensorPinOut" with "FunctionPinIn" passes, "SensorPinOut"
    // twice does not.
    return elements.count(a) && elements.count(b) && a != b;
}

} // namespace

TEST_F(ConnectionRules, RegistryListsTheClassesAfterTheFrameworksOwn)
{
    std::vector<std::string> names;
    for (const auto& pinClass : d2aPinClass::GetRegistry())
        names.push_back(pinClass->GetName().ToStdString());
    // The vectors are compared entry by entry, so a new, missing or moved class fails here. The
    // first two entries are the framework's own.
    const std::vector<std::string> expected = {"standard",      "anyPinClass",    "SensorPinOut", "OutputPinIn",
                                               "OutputPinOut",  "FunctionPinIn",  "FunctionPinOut",
                                               "NetworkPinIn",  "NetworkPinOut",  "ZoWirePin",    "AnyPin",
                                               "WaterPin",      "ElectricPin"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Named("ZoWirePin"), ZoWirePin);
    EXPECT_EQ(Named("NoSuchPin"), nullptr);
}

TEST_F(ConnectionRules, AcceptListsOverEveryPairBothWays)
{
    // Seven element classes and four others make 11, hence 121 ordered pairs, each class with
    // itself included.
    std::vector<std::string> all = ElementClasses;
    for (const char* other : {"ZoWirePin", "WaterPin", "ElectricPin", "AnyPin"})
        all.push_back(other);
    for (const std::string& a : all)
        for (const std::string& b : all) {
            // CanConnectTo answers with a class, and null means refused. A null argument yields
            // the first entry instead, so a misspelt name for b could pass as accepted.
            const bool accepted = Named(a)->CanConnectTo(Named(b)) != nullptr;
            EXPECT_EQ(accepted, ShouldAccept(a, b)) << a << " accepts " << b;
        }
    // The order of appending shows in the first entry.
    EXPECT_EQ(SensorPinOut->CanConnectTo(nullptr), ZoWirePin);
    EXPECT_EQ(AnyPin->CanConnectTo(nullptr), nullptr);
}

TEST_F(ConnectionRules, PinsMayConnectOnlyWhereBothClassesAgree)
{
    struct Case {
        // Addresses of the global class pointers, which are read only when the pins are built.
        d2aPinClass** a;
        d2aPinClass** b;
        bool may;
    };
    // The sensor and function pair stands in both orders, because the answer must not depend on
    // which pin asks.
    for (const Case& c : {Case{&FunctionPinOut, &FunctionPinOut, false}, Case{&FunctionPinOut, &ZoWirePin, true},
                          Case{&SensorPinOut, &FunctionPinIn, true}, Case{&FunctionPinIn, &SensorPinOut, true},
                          Case{&WaterPin, &WaterPin, true}, Case{&WaterPin, &ElectricPin, false},
                          Case{&WaterPin, &FunctionPinIn, false}, Case{&ElectricPin, &ZoWirePin, false}}) {
        // The pins have no parent, so these smart pointers are what holds them during the round.
        d2aSmrtPtr<ZoPin> a = new ZoPin(nullptr, "a", *c.a, 0, 0);
        d2aSmrtPtr<ZoPin> b = new ZoPin(nullptr, "b", *c.b, 0, 0);
        EXPECT_EQ(a->MayConnectTo(b.Get()), c.may) << NameOf(*c.a) << " " << NameOf(*c.b);
    }
}

TEST_F(ConnectionRules, TemplatesGiveEachGroupItsColours)
{
    // Shared by the fill of the element templates and the stroke a wire end shows when it can
    // connect.
    const wxColour green(0, 128, 0);
    for (const std::string& name : ElementClasses) {
        d2aPinClass* pinClass = Named(name);
        EXPECT_EQ(pinClass->GetTemplatePin()->GetFill().GetColour(), green) << name;
        EXPECT_EQ(pinClass->GetTemplatePin()->GetWidth(), 185) << name;
        EXPECT_EQ(pinClass->GetCannotConnectPin()->GetFill().GetColour(), wxColour(255, 2, 2)) << name;
        EXPECT_EQ(pinClass->GetCannotConnectPin()->GetStroke().GetColour(), wxColour(5, 219, 225)) << name;
        EXPECT_EQ(pinClass->GetConnectionGenerator(), ZoGetConnectionGenerator()) << name;
    }
    EXPECT_EQ(ZoWirePin->GetCanConnectPin()->GetStroke().GetColour(), green);
    for (d2aPin* look : {WaterPin->GetTemplatePin(), WaterPin->GetCannotConnectPin()})
        EXPECT_EQ(look->GetFill().GetColour(), *wxBLACK);
    for (d2aPin* look : {ElectricPin->GetTemplatePin(), ElectricPin->GetCanConnectPin()})
        EXPECT_EQ(look->GetStroke().GetColour(), wxColour(206, 135, 255));
    EXPECT_TRUE(wxDynamicCast(FunctionPinOut->GetParPin(), ZoParPin));
    EXPECT_EQ(FunctionPinOut->GetParPin()->GetWidth(), 185);
    // The framework's own "any" class must use the same generator; it is a different class from
    // AnyPin.
    EXPECT_EQ(d2aPinClass::Any->GetConnectionGenerator(), ZoGetConnectionGenerator());
}

TEST_F(ConnectionRules, HabitatAndGeneratorSettings)
{
    const d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
    // The same 185 is expected as the template pins' width in the test above.
    EXPECT_EQ(habitat->GetPinSize(), 185);
    EXPECT_EQ(habitat->GetHandleSize(), 8);
    EXPECT_EQ(habitat->GetConnectionGenerator(), ZoGetConnectionGenerator());
    EXPECT_TRUE(d2aPin::PinSizeInWorld);
    ElementConnectionGenerator* generator = ZoGetConnectionGenerator();
    EXPECT_EQ(generator->GetRouteMethod(), 1);
    EXPECT_FALSE(generator->GetRerouteWhileDragging());
    EXPECT_FALSE(generator->GetSignalBusy());
    EXPECT_FALSE(generator->GetGeneratePinsOnAnyObject());
    struct Case {
        const d2aCanvasObject* wire;
        d2aPinClass* ends;
        int layer;
    };
    for (const Case& c : {Case{generator->GetWireTemplate(), ZoWirePin, 3},
                          Case{generator->GetWaterWireTemplate(), WaterPin, 4},
                          Case{generator->GetElectricWireTemplate(), ElectricPin, 5}}) {
        const auto* wire = wxDynamicCast(c.wire, d2aWirePolylineL);
        // Stops the test before a template of another type is dereferenced as null.
        ASSERT_TRUE(wire);
        EXPECT_EQ(wire->GetWireBeginPinClass(), c.ends);
        EXPECT_EQ(wire->GetWireEndPinClass(), c.ends);
        EXPECT_EQ(wire->GetLayer(), c.layer);
    }
}

TEST_F(ConnectionRules, PinClassForEveryTask)
{
    ElementConnectionGenerator* generator = ZoGetConnectionGenerator();
    d2aSmrtPtr<d2aWirePolylineL> wire = new d2aWirePolylineL;
    // Only the begin class is set, and the task 5 rows below expect it back: ZoWirePin for this
    // wire, WaterPin for the other.
    wire->SetWireBeginPinClass(ZoWirePin);
    d2aSmrtPtr<d2aWirePolylineL> waterWire = new d2aWirePolylineL;
    waterWire->SetWireBeginPinClass(WaterPin);
    d2aSmrtPtr<ZocoEinAus> element = new ZocoEinAus;
    // Neither a wire nor an element, for the fallback: task 5 gives the standard class, task 6
    // gives null.
    d2aSmrtPtr<d2aCanvasObject> plain = new d2aCanvasObject;
    d2aPinClass* any = d2aPinClass::Any;
    struct Case {
        d2aPinClass* pinClass;
        int task;
        d2aCanvasObject* object;
        // Set only in rows of tasks 7, 8 and 10, where the answer also depends on a second class.
        d2aPinClass* other;
        d2aPinClass* expected;
    };
    // The generator can be stricter than the accept lists: ZoWirePin accepts OutputPinOut there,
    // yet task 8 gives null for that pair and ZoWirePin for FunctionPinIn. The starting class
    // matters too: task 2 on the element gives FunctionPinIn from the "any" class but ZoWirePin
    // from SensorPinOut.
    const Case cases[] = {
        {FunctionPinOut, 0, nullptr, nullptr, ZoWirePin},
        {NetworkPinIn, 1, nullptr, nullptr, ZoWirePin},
        {ZoWirePin, 1, nullptr, nullptr, ZoWirePin},
        {AnyPin, 1, nullptr, nullptr, nullptr},
        {WaterPin, 1, nullptr, nullptr, WaterPin},
        {ElectricPin, 7, nullptr, nullptr, ElectricPin},
        {FunctionPinIn, 5, nullptr, nullptr, ZoWirePin},
        {SensorPinOut, 5, nullptr, nullptr, ZoWirePin},
        {OutputPinIn, 5, nullptr, nullptr, nullptr},
        {NetworkPinOut, 5, nullptr, nullptr, nullptr},
        {any, 5, wire.Get(), nullptr, ZoWirePin},
        {any, 5, waterWire.Get(), nullptr, WaterPin},
        {any, 5, element.Get(), nullptr, ZoWirePin},
        {any, 5, plain.Get(), nullptr, d2aPinClass::Standard},
        {ZoWirePin, 6, element.Get(), nullptr, ZoWirePin},
        {ZoWirePin, 6, wire.Get(), nullptr, ZoWirePin},
        {ZoWirePin, 6, waterWire.Get(), nullptr, nullptr},
        {ZoWirePin, 6, plain.Get(), nullptr, nullptr},
        {FunctionPinIn, 6, element.Get(), nullptr, nullptr},
        {OutputPinOut, 7, nullptr, nullptr, ZoWirePin},
        {ZoWirePin, 8, nullptr, FunctionPinIn, ZoWirePin},
        {ZoWirePin, 8, nullptr, OutputPinOut, nullptr},
        {ZoWirePin, 7, nullptr, NetworkPinIn, nullptr},
        {FunctionPinOut, 10, nullptr, FunctionPinOut, nullptr},
        {FunctionPinOut, 10, nullptr, ZoWirePin, ZoWirePin},
        {WaterPin, 10, nullptr, ElectricPin, nullptr},
        {any, 2, element.Get(), nullptr, FunctionPinIn},
        {any, 3, plain.Get(), nullptr, FunctionPinIn},
        {any, 4, wire.Get(), nullptr, ZoWirePin},
        {any, 9, waterWire.Get(), nullptr, nullptr},
        {SensorPinOut, 11, wire.Get(), nullptr, FunctionPinIn},
        {SensorPinOut, 2, element.Get(), nullptr, ZoWirePin},
        {FunctionPinIn, 3, element.Get(), nullptr, nullptr},
    };
    // Comparing names with a non-fatal check lets one run report every row that differs.
    for (const Case& c : cases)
        EXPECT_EQ(NameOf(generator->GetPinClassForTask(c.pinClass, c.task, c.object, c.other, nullptr)),
                  NameOf(c.expected))
            << NameOf(c.pinClass) << " task " << c.task;
}
