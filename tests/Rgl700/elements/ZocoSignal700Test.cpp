#include "Rgl700/elements/ZocoSignal700.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aPinClass.h>

#include <gtest/gtest.h>

namespace
{

ZocoPin* OnlyPin(const ZocoSignal& signal)
{
    EXPECT_EQ(signal.GetChildObjectsCount(), 1u);
    return signal.GetPin(0);
}

} // namespace

TEST(r700ZocoSignal, TheLibraryElementsPinsAndOutlines)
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
        // "Signal-Übergabe": the arrow, its pin on the left end.
        {SignalTyp::Nach, "Out", NetworkPinIn, 0, {{200, 30}, {3080, 30}, {3200, 150}, {3080, 270}, {200, 270}}},
        // "Signal-Übernahme": the notched box, its pin on the right end.
        {SignalTyp::Von, "In", NetworkPinOut, 3200, {{0, 30}, {3000, 30}, {3000, 270}, {0, 270}, {120, 150}}},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<r700ZocoSignal> signal = new r700ZocoSignal(nullptr, true, c.typ);
        EXPECT_EQ(signal->GetWidth(), 3200);
        EXPECT_EQ(signal->GetHeight(), 300);
        EXPECT_EQ(signal->GetBox().GetMaxX(), 3200);
        EXPECT_EQ(signal->GetNameFieldSize(), wxSize(104, -1));
        ZocoPin* pin = OnlyPin(*signal);
        ASSERT_TRUE(pin);
        EXPECT_EQ(pin->GetName(), c.pin);
        EXPECT_EQ(pin->GetPinClass(), c.pinClass);
        EXPECT_EQ(pin->GetPosition(), wxPoint2DDouble(c.x, 150));
        ASSERT_EQ(signal->GetOutline().size(), c.outline.size());
        for (std::size_t i = 0; i < c.outline.size(); ++i)
            EXPECT_EQ(signal->GetOutline().Item(i)->GetPoint(), c.outline[i]) << i;

        // A copy is the same element.
        d2aSmrtPtr<r700ZocoSignal> copy = wxDynamicCast(signal->Clone(0), r700ZocoSignal);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetSignalTyp(), c.typ);
        EXPECT_EQ(copy->GetWidth(), 3200);
    }
    d2aSmrtPtr<r700ZocoSignal> plain = new r700ZocoSignal;
    EXPECT_EQ(plain->GetChildObjectsCount(), 0u);
    EXPECT_EQ(plain->GetWidth(), 3200);
}
