// The kind of an object kept per class: the answers are those of
// wxDynamicCast, and two classes asked in turn never push each other out,
// wherever the program's linking put their class records.
#include "model/ZoKindCast.h"
#include "model/ZoPin.h"
#include "model/Zoco.h"
#include "model/ZocoEinAus.h"
#include "model/ZocoSignal.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aPin.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{

// The first half compares ZoKindCast with the known kinds of three objects; the second asks the
// store behind it directly and counts how often it has to determine an answer.
TEST(ZoKindCast, AnswersAsTheDynamicCastAndAskEachClassOnceWhileTwoTakeTurns)
{
    d2aSmrtPtr<d2aCanvasObject> objekt(new d2aCanvasObject);
    d2aSmrtPtr<d2aPin> pin(new d2aPin);
    d2aSmrtPtr<ZocoPin> zocoPin(new ZocoPin);
    // The second round repeats the same questions, so answers kept from the first round are
    // checked as well.
    for (int runde = 0; runde < 2; ++runde) {
        EXPECT_EQ(ZoKindCast<d2aPin>(objekt.Get()), nullptr);
        EXPECT_EQ(ZoKindCast<d2aPin>(pin.Get()), pin.Get());
        EXPECT_EQ(ZoKindCast<d2aPin>(zocoPin.Get()), zocoPin.Get());
        EXPECT_EQ(ZoKindCast<ZocoPin>(pin.Get()), nullptr);
        EXPECT_EQ(ZoKindCast<ZocoPin>(zocoPin.Get()), zocoPin.Get());
        EXPECT_EQ(ZoKindCast<ZocoPin>(nullptr), nullptr);
    }

    const std::vector<const wxClassInfo*> klassen = {
        wxCLASSINFO(wxObject), wxCLASSINFO(d2aCanvasObject), wxCLASSINFO(d2aPin),     wxCLASSINFO(ZocoPin),
        wxCLASSINFO(Zoco),     wxCLASSINFO(ZocoEinAus),      wxCLASSINFO(ZocoSignal), wxCLASSINFO(ZoPin),
        wxCLASSINFO(FunkPin),  wxCLASSINFO(FunkInPin),       wxCLASSINFO(FunkOutPin), wxCLASSINFO(ZoParPin),
    };
    for (const wxClassInfo* a : klassen)
        for (const wxClassInfo* b : klassen) {
            // One class asked twice would be determined once, and the count of 2 below would not
            // hold.
            if (a == b)
                continue;
            // A new store for each ordered pair, 12 * 11 = 132 of them, so neither class is known
            // at the start.
            zokind::NachKlasse<const wxClassInfo*> antworten;
            int gefragt = 0;
            // Returning the class itself makes a mixed-up answer visible as a wrong pointer.
            const auto bestimme = [&gefragt](const wxClassInfo* k) { return ++gefragt, k; };
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(antworten.Wert(a, bestimme), a);
                EXPECT_EQ(antworten.Wert(b, bestimme), b);
            }
            // Of the six questions only the first two may call bestimme; if a and b displaced each
            // other, the count would rise to as much as 6.
            EXPECT_EQ(gefragt, 2) << a->GetClassName() << " " << b->GetClassName();
        }
}

} // namespace
