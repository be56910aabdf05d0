// The RGL500's signal element: size, outlines and pins of both kinds, the
// name field of the rename dialog, copies and the library's entries, and
// the drawing: pin stub, name from x 270 clipped at 200 units from each end.
#include "Rgl500/ZocoSignal.h"
#include "../model/ElementPinsSupport.h"
#include "../model/SignalTestSupport.h"
#include "TestSupport.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aPinClass.h>

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;

TEST(r500ZocoSignal, PinsAndOutlinesOfBothKinds)
{
    // The pin classes come from the connection rules.
    ZoInitConnectionRules();
    elementtest::ErwarteSignale<r500ZocoSignal>(
        2500, 82,
        {{SignalTyp::Von,
          "In",
          NetworkPinOut,
          2500,
          {{0, 30}, {2300, 30}, {2300, 270}, {0, 270}, {120, 150}}},
         {SignalTyp::Nach,
          "Out",
          NetworkPinIn,
          0,
          {{200, 30}, {2380, 30}, {2500, 150}, {2380, 270}, {200, 270}}}});
    d2aSmrtPtr<r500ZocoSignal> plain = new r500ZocoSignal;
    EXPECT_EQ(plain->GetOutline().size(), 0u);
    ExpectAsserts asserts;
    d2aSmrtPtr<r500ZocoSignal> refused = new r500ZocoSignal(nullptr, true, SignalTyp::Unbenutzt);
    EXPECT_TRUE(asserts.Saw("!pins || st != SignalTyp::Unbenutzt"));
    EXPECT_EQ(refused->GetChildObjectsCount(), 0u);
}

TEST(r500ZocoSignal, DrawnWithItsStubAndTheNameClippedInsideTheBox)
{
    ZoInitConnectionRules();
    // Five units a pixel; the name is far longer than the box. Outline and
    // name are green on white; rows 10..50 lie inside the box's edges.
    const auto gezeichnet = [](const wxImage& bild, int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (bild.GetRed(x, y) + bild.GetGreen(x, y) + bild.GetBlue(x, y) < 3 * 200)
                    return true;
        return false;
    };
    const wxColour gruen(0, 128, 0);
    struct Case {
        SignalTyp typ;
        int stubX;
    };
    for (const Case& c : {Case{SignalTyp::Von, 480}, Case{SignalTyp::Nach, 20}}) {
        d2aSmrtPtr<r500ZocoSignal> signal = new r500ZocoSignal(nullptr, true, c.typ);
        signal->SetSignalName(wxString('W', 80));
        const wxImage bild = elementtest::DrawOnWhite(signal.Get(), 520, 0.2);
        EXPECT_TRUE(elementtest::Like(elementtest::At(bild, c.stubX, 30), gruen)) << "pin stub";
        EXPECT_FALSE(gezeichnet(bild, 44, 52, 10, 50)) << "nothing between x 220 and 260";
        EXPECT_TRUE(gezeichnet(bild, 54, 120, 10, 50)) << "the name from x 270";
        // Between x 2320 and 2370, above and below the stub's height.
        EXPECT_FALSE(gezeichnet(bild, 464, 474, 10, 26) || gezeichnet(bild, 464, 474, 34, 50))
            << "the name clipped at x 2300";
    }
}
