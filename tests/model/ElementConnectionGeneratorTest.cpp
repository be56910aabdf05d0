/*
 * Checks which pin pairs the generator joins with a wire, on which layer and with which end
 * connections, and what port it makes for a pin. Each test runs on a fresh fixture with its own
 * drawing. Pins placed by PinOn go to the generator together with the drawing's root, and the
 * wire's two ends are read back by name through WirePin.
 */
#include "model/ElementConnectionGenerator.h"
#include "ElementPinsSupport.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

namespace
{

// The drawing member is initialised before the constructor body sets the rules up; a test calls
// PinOn after both, so its pins are made with the rules in place.
struct WireCreation : ::testing::Test {
    WireCreation() { elementtest::UseConnectionRules(); }

    // A pin of the class on a new object of the drawing, at (x, y).
    ZoPin* PinOn(d2aPinClass* pinClass, double x, double y)
    {
        auto* object = new d2aCanvasObject;
        drawing->Append(object);
        auto* pin = new ZoPin(object, "p", pinClass, x, y);
        object->Append(pin);
        return pin;
    }
    d2aCanvasObject* Root() const { return drawing->GetRootObject(); }
    ElementConnectionGenerator* Generator() const { return ZoGetConnectionGenerator(); }

    d2aSmrtPtr<d2aDrawing> drawing{new d2aDrawing};
};

d2aPin* WirePin(d2aWirePolylineL* wire, const char* name)
{
    return wxDynamicCast(wire->Find(name), d2aPin);
}

} // namespace

TEST_F(WireCreation, OutputToInputMadeAndUndoneThroughTheDrawingsProcessor)
{
    ZoPin* out = PinOn(FunctionPinOut, 0, 0);
    ZoPin* in = PinOn(FunctionPinIn, 2000, 500);
    d2aCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    // What the generator does between start and end falls into one group, so the single Undo below
    // takes back both connections and one Redo restores them.
    d2aCommandGroup* group = processor->CommandGroupStart("Wire");
    d2aWirePolylineL* wire = Generator()->CreateConnectingWire(Root(), out, in, true);
    processor->CommandGroupEnd(group);
    ASSERT_TRUE(wire);
    EXPECT_EQ(wire->GetLayer(), 3);
    EXPECT_FALSE(Generator()->GetReversed());
    d2aPin* begin = WirePin(wire, "begin");
    d2aPin* end = WirePin(wire, "end");
    ASSERT_TRUE(begin && end);
    EXPECT_EQ(begin->GetPinClass(), ZoWirePin);
    EXPECT_EQ(end->GetPinClass(), ZoWirePin);
    EXPECT_TRUE(begin->IsConnectedTo(out));
    EXPECT_TRUE(end->IsConnectedTo(in));
    EXPECT_EQ(end->GetAbsX(), 2000);
    EXPECT_EQ(wire->GetBeginObjectPinClass(), FunctionPinOut);
    EXPECT_EQ(wire->GetEndObjectPinClass(), FunctionPinIn);
    // The two objects made by PinOn sit at indices 0 and 1 of the root, so the wire added after
    // them is at 2.
    EXPECT_EQ(Root()->IndexOf(wire), 2);

    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(out->GetConnectedPinsNr(), 0);
    EXPECT_EQ(in->GetConnectedPinsNr(), 0);
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(out->GetConnectedPinsNr(), 1);
    EXPECT_EQ(in->GetConnectedPinsNr(), 1);
}

TEST_F(WireCreation, TemplateFollowsTheStartingPinsClass)
{
    struct Case {
        d2aPinClass** from;
        d2aPinClass** to;
        int layer; // 0: no wire
    };
    for (const Case& c : {Case{&WaterPin, &WaterPin, 4}, Case{&ElectricPin, &ElectricPin, 5},
                          Case{&WaterPin, &FunctionPinIn, 0}, Case{&SensorPinOut, &ElectricPin, 0}}) {
        // Objects of earlier cases stay in the drawing, so starting pins lie on top of each other
        // at (0, 0). The count of 1 checked below shows that begin is tied to one pin, not to
        // whatever else lies there.
        d2aWirePolylineL* wire =
            Generator()->CreateConnectingWire(Root(), PinOn(*c.from, 0, 0), PinOn(*c.to, 100, 0), false);
        if (c.layer == 0) {
            EXPECT_EQ(wire, nullptr);
            continue;
        }
        ASSERT_TRUE(wire);
        EXPECT_EQ(wire->GetLayer(), c.layer);
        EXPECT_EQ(WirePin(wire, "begin")->GetPinClass(), *c.from);
        EXPECT_EQ(WirePin(wire, "begin")->GetConnectedPinsNr(), 1);
    }
}

TEST_F(WireCreation, FromASinglePinBothEndsLieOnIt)
{
    ZoPin* out = PinOn(SensorPinOut, 300, 700);
    d2aWirePolylineL* wire = Generator()->CreateConnectingWire(Root(), out, nullptr, false);
    ASSERT_TRUE(wire);
    d2aPin* begin = WirePin(wire, "begin");
    d2aPin* end = WirePin(wire, "end");
    ASSERT_TRUE(begin && end);
    EXPECT_TRUE(begin->IsSameLocation(end, 1e-6));
    EXPECT_EQ(end->GetAbsY(), 700);
    // One of the two coincident ends is tied to out: a sum of 2 would mean both were, 0 neither.
    EXPECT_EQ(begin->GetConnectedPinsNr() + end->GetConnectedPinsNr(), 1);
}

TEST_F(WireCreation, PortsForCutConnectionsAreFunctionInputs)
{
    ZoPin* water = PinOn(WaterPin, 40, 60);
    d2aSmrtPtr<d2aPort> port = Generator()->CreatePortForPin(water, nullptr);
    auto* zoPort = wxDynamicCast(port.Get(), ZoPort);
    ASSERT_TRUE(zoPort);
    EXPECT_EQ(zoPort->GetName(), "zoport_");
    EXPECT_EQ(zoPort->GetPinClass(), FunctionPinIn);
    EXPECT_EQ(zoPort->GetPin()->GetPinClass(), FunctionPinIn);
    EXPECT_EQ(zoPort->GetFill().GetColour(), wxColour(25, 250, 0));
    // Row 2 of the matrix holds the translation, so column 0 is the port's x, taken from the pin
    // at (40, 60).
    EXPECT_EQ(zoPort->GetTransformMatrix().GetValue(2, 0), 40);
    EXPECT_EQ(zoPort->GetLayer(), 0);
}
