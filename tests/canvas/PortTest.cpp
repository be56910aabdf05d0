/*
 * Checks ports and the pins that go with them: naming, the property that remembers a cut
 * connection, box and hit test, reading from XML, the binding of a d2aParPin through copies, and
 * the port a d2aConnectionGenerator builds from a pin. Each test makes its own objects and keeps
 * them in d2aSmrtPtr or under a parent. Two tests also change state that outlives them, the static
 * d2aPort::RenderPorts and the error list behind TheGeneralGlobal, and reset it as their last
 * step.
 */
#include "PinTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aParPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <gtest/gtest.h>

#include <sstream>

TEST(Port, NamedAfterItsIdUnlessGivenANameAndCarriesItsPin)
{
    // The two classes differ on purpose: the fifth argument goes to the pin the port carries, the
    // sixth to the port itself.
    d2aSmrtPtr<d2aPort> unnamed = new d2aPort(nullptr, 5, 6, "", d2aPinClass::Standard, d2aPinClass::Any);
    EXPECT_EQ(unnamed->GetName(), wxString::Format("%lld", static_cast<long long>(unnamed->GetUniqueId())));
    EXPECT_EQ(unnamed->GetPinClass(), d2aPinClass::Any);
    ASSERT_TRUE(unnamed->GetPin());
    EXPECT_EQ(unnamed->GetPin()->GetName(), "1");
    EXPECT_EQ(unnamed->GetPin()->GetPinClass(), d2aPinClass::Standard);
    d2aSmrtPtr<d2aPort> named = new d2aPort(nullptr, 0, 0, "Vorlauf", nullptr, nullptr);
    EXPECT_EQ(named->GetName(), "Vorlauf");
    // A default-constructed port has no pin, so GetPin can return null.
    EXPECT_EQ(d2aSmrtPtr<d2aPort>(new d2aPort)->GetPin(), nullptr);
}

// The pin a cut connection came from is a property of the port, found by
// its name like the port's other properties and gone once taken over.
TEST(Port, WasConnectedToIsANamedPropertyOfThePort)
{
    d2aSmrtPtr<d2aPort> port = new d2aPort(nullptr, 0, 0, "p", nullptr, nullptr);
    const d2aPropertyId* id = port->GetPropertyIdByName("wasConnectedTo");
    ASSERT_TRUE(id);
    // The id belongs to the port even while no value is held. HasPropertyId answers for the id,
    // FindPropertyByName for a stored property, so the first succeeds here and the second finds
    // nothing.
    EXPECT_TRUE(port->HasPropertyId(id));
    EXPECT_TRUE(port->GetPropertyIdByName("Layer")) << "the canvas object's ids stay found";
    EXPECT_FALSE(port->FindPropertyByName("wasConnectedTo"));

    d2aSmrtPtr<d2aPin> outside = new d2aPin(nullptr, "out", d2aPinClass::Standard, 0, 0);
    port->SetWasConnectedTo(outside.Get());
    EXPECT_EQ(port->GetWasConnectedTo(), outside.Get());
    d2aNamedProperty* held = port->FindPropertyByName("wasConnectedTo");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->GetRefObject(), outside.Get());
    // Setting null removes the property instead of storing a null reference, so the lookup by name
    // fails again.
    port->SetWasConnectedTo(nullptr);
    EXPECT_FALSE(port->FindPropertyByName("wasConnectedTo"));
    EXPECT_EQ(port->GetWasConnectedTo(), nullptr);
}

TEST(Port, ShapeBoxAndHitTestWhateverTheRenderSwitch)
{
    d2aSmrtPtr<d2aPort> port = new d2aPort(nullptr, 0, 0, "p", nullptr, nullptr);
    const d2aBoundingBox box = port->DoGetUnTransformedBbox(0);
    EXPECT_EQ(box.GetMinX(), 0);
    EXPECT_EQ(box.GetMinY(), -1);
    EXPECT_EQ(box.GetMaxX(), 3);
    EXPECT_EQ(box.GetMaxY(), 1);
    // The switch is static and so shared by all ports, which is why it is set back to true at the
    // end.
    d2aPort::RenderPorts = false;
    struct Case {
        double x;
        bool hit;
    };
    // The box reaches to x = 3, yet 2.5 is a miss: the hit area is narrower than the box.
    for (const Case& c : {Case{1.5, true}, Case{2.5, false}, Case{4, false}}) {
        d2aIterC ic;
        ic.SetHitMarginWorld(0);
        d2aHitEvent hit(c.x, 0);
        EXPECT_EQ(port->DoIsHitWorld(ic, hit), c.hit) << c.x;
    }
    d2aPort::RenderPorts = true;
}

TEST(Port, UnknownPinClassInAFileBecomesStandardWithOneReport)
{
    // The error list is global and the size check below counts everything in it, so it must be
    // empty before the load.
    TheGeneralGlobal->ClearErrors();
    std::istringstream stream("<o classname=\"d2aPort\" name=\"in\" pinclass=\"Dampf\"/>");
    d2aIOHandlerXmlSerIn in;
    d2aSmrtPtr<d2aPort> port = new d2aPort;
    // An unknown class does not make the load fail; only the error list tells that it was
    // replaced.
    ASSERT_TRUE(in.Load(stream, port.Get()));
    EXPECT_EQ(port->GetPinClass(), d2aPinClass::Standard);
    EXPECT_EQ(port->GetName(), "in");
    ASSERT_EQ(d2aGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_EQ(d2aGeneralGlobal::GetErrors()[0].GetRawMessage(),
              "d2aPin with name in \n Pin class Dampf not found (replaced with Standard)");
    TheGeneralGlobal->ClearErrors();
}

TEST(ParPin, BoundToItsPortAndToThePortsCopyInADeepCopy)
{
    d2aSmrtPtr<d2aCanvasObject> diagram = new d2aCanvasObject;
    auto* port = new d2aPort(nullptr, 40, 0, "out", d2aPinClass::Standard, d2aPinClass::Standard);
    diagram->Append(port);
    d2aSmrtPtr<d2aCanvasObject> instance = new d2aCanvasObject;
    // The pin takes its name and its place from the port, hence "out" and 40 below, though neither
    // is passed in.
    auto* pin = new d2aParPin(instance.Get(), port, d2aPinClass::Standard);
    instance->Append(pin);
    EXPECT_EQ(pin->GetPort(), port);
    EXPECT_EQ(pin->GetName(), "out");
    EXPECT_EQ(pin->GetAbsX(), 40);
    EXPECT_TRUE(pin->GetVisible());
    EXPECT_EQ(pin->GetWidth(), d2aPinClass::Standard->GetParPin()->GetWidth());

    // A copy that copies the ports too (members, with a map) binds to the
    // copied port once the map links.
    d2aRefMap refs;
    // Both clones must get the same map, and LinkReferences may run only after both exist, because
    // it is what points the copied pin at the copied port.
    d2aSmrtPtr<d2aPort> portCopy = wxDynamicCast(port->Clone(clone_deep, &refs), d2aPort);
    d2aSmrtPtr<d2aParPin> pinCopy = wxDynamicCast(pin->Clone(1, &refs), d2aParPin);
    refs.LinkReferences();
    ASSERT_TRUE(pinCopy && portCopy);
    EXPECT_EQ(pinCopy->GetPort(), portCopy.Get());
    // A plain copy keeps the binding.
    d2aSmrtPtr<d2aParPin> same = wxDynamicCast(pin->Clone(0), d2aParPin);
    EXPECT_EQ(same->GetPort(), port);
    // Linked to anything but a pin or a port, nothing is bound.
    d2aSmrtPtr<d2aParPin> loose = new d2aParPin(d2aPinClass::Standard, 9, 9);
    EXPECT_EQ(loose->GetName(), "unDefined");
    // The instance is a plain canvas object, so it is refused and the pin stays free for the port
    // on the next line. Once that port is taken, a second one is refused too.
    EXPECT_FALSE(loose->LinkReference(instance.Get()));
    EXPECT_TRUE(loose->LinkReference(port));
    EXPECT_FALSE(loose->LinkReference(portCopy.Get()));
}

TEST(Port, TheGeneratorMakesAPortWhereAPinIsOfItsClass)
{
    // The block stands at 100,50 and its pin at 10,5 within it, so the port is expected at the
    // sum, 110,55.
    d2aSmrtPtr<canvastest::Box> block = pintest::Block("b", 100, 50, {{"p", {10, 5}}});
    d2aPin* pin = pintest::PinOf(block.Get(), "p");
    d2aSmrtPtr<d2aConnectionGenerator> generator = new d2aConnectionGenerator;
    d2aSmrtPtr<d2aPort> port = generator->CreatePortForPin(pin);
    ASSERT_TRUE(port);
    // The port does not take over the pin's name "p".
    EXPECT_EQ(port->GetName(), "1");
    EXPECT_EQ(port->GetPosition(), wxPoint2DDouble(110, 55));
    EXPECT_EQ(port->GetPinClass(), pin->GetPinClass());
    ASSERT_TRUE(port->GetPin());
    EXPECT_EQ(port->GetPin()->GetPinClass(), pin->GetPinClass());
    // The new port has no parent; putting it into a diagram is left to the caller.
    EXPECT_EQ(port->GetParent(), nullptr);
}
