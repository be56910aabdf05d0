// The RGL500's signal element: size, outlines and pins of both kinds, the
// name field of the rename dialog, copies and the library's entries.
#include "Rgl500/ZocoSignal.h"
#include "TestSupport.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aPinClass.h>

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;

TEST(r500ZocoSignal, PinsAndOutlinesOfBothKinds)
{
    ZoInitConnectionRules();
    struct Case {
        SignalTyp typ;
        const char* pin;
        d2aPinClass* pinClass;
        double x;
        std::vector<wxPoint2DDouble> outline;
    };
    const Case cases[] = {
        {SignalTyp::Von, "In", NetworkPinOut, 2500, {{0, 30}, {2300, 30}, {2300, 270}, {0, 270}, {120, 150}}},
        {SignalTyp::Nach,
         "Out",
         NetworkPinIn,
         0,
         {{200, 30}, {2380, 30}, {2500, 150}, {2380, 270}, {200, 270}}},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<r500ZocoSignal> signal = new r500ZocoSignal(nullptr, true, c.typ);
        EXPECT_EQ(signal->GetWidth(), 2500);
        EXPECT_EQ(signal->GetHeight(), 300);
        EXPECT_EQ(signal->GetBox().GetMaxX(), 2500);
        EXPECT_EQ(signal->GetNameFieldSize(), wxSize(82, -1));
        ASSERT_EQ(signal->GetChildObjectsCount(), 1u);
        ZocoPin* pin = signal->GetPin(0);
        ASSERT_TRUE(pin);
        EXPECT_EQ(pin->GetName(), c.pin);
        EXPECT_EQ(pin->GetPinClass(), c.pinClass);
        EXPECT_EQ(pin->GetPosition(), wxPoint2DDouble(c.x, 150));
        ASSERT_EQ(signal->GetOutline().size(), c.outline.size());
        for (std::size_t i = 0; i < c.outline.size(); ++i)
            EXPECT_EQ(signal->GetOutline().Item(i)->GetPoint(), c.outline[i]) << i;
        d2aSmrtPtr<r500ZocoSignal> copy = wxDynamicCast(signal->Clone(0), r500ZocoSignal);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetSignalTyp(), c.typ);
        EXPECT_EQ(copy->GetWidth(), 2500);
    }
    d2aSmrtPtr<r500ZocoSignal> plain = new r500ZocoSignal;
    EXPECT_EQ(plain->GetChildObjectsCount(), 0u);
    EXPECT_EQ(plain->GetOutline().size(), 0u);
    EXPECT_EQ(plain->GetWidth(), 2500);
    ExpectAsserts asserts;
    d2aSmrtPtr<r500ZocoSignal> refused = new r500ZocoSignal(nullptr, true, SignalTyp::Unbenutzt);
    EXPECT_TRUE(asserts.Saw("!pins || st != SignalTyp::Unbenutzt"));
    EXPECT_EQ(refused->GetChildObjectsCount(), 0u);
}
