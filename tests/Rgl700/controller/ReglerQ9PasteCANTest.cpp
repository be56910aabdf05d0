// CAN outputs copied from one controller arrive in another as the CAN
// inputs that receive them: the transient controller of the paste keeps
// only those inputs, laid out in columns, and no other channel's data.
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using rgltest::FunkTestModell;
using rgltest::TestFunk;

namespace
{

// Builds the drawing and channel records that a copy of CAN outputs leaves in a transient
// controller, calls PasteAsCANInputs on it and checks what remains. The fixture's Neu puts
// elements on the drawing, and Eingaenge reads back kind, number and position of the live ones in
// drawing order, so a whole result is compared in one step. The elements on the drawing and the
// bus channel records behind them are checked separately, since the conversion has to change both.
struct Lage {
    int32_t typ;
    int nr;
    double x;
    double y;
    bool operator==(const Lage&) const = default;
};

// Lets a failed comparison print the values; without it the test library would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Lage& l)
{
    return os << "{" << l.typ << ", " << l.nr << ", " << l.x << ", " << l.y << "}";
}

struct PasteCAN : ::testing::Test {
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(rgl)); }

    d2aCanvasObject* Root() const { return rgl->GetDrawing()->GetRootObject(); }
    template <class T> T* Neu(int nr, int32_t typ = -1)
    {
        auto* element = new T(true);
        element->SetRegler(rgl.Get());
        // The branch is compiled just for CAN signal elements; for others, such as
        // r700ZocoEingang, typ is ignored.
        if constexpr (std::is_base_of_v<r700ZocoCANSignal, T>)
            element->SetNWTyp(typ);
        element->SetNum(nr);
        Root()->Append(element);
        return element;
    }
    // The live children after the paste: every one a CAN input element.
    std::vector<Lage> Eingaenge() const
    {
        std::vector<Lage> lagen;
        for (const d2aCanvasObjectPtr& kind : *Root()->GetChildObjectList()) {
            // Released elements can remain in the child list with a mark, so they are passed over
            // here.
            if (kind->GetRelease())
                continue;
            const auto* e = wxDynamicCast(kind.Get(), r700ZocoCANEingang);
            EXPECT_TRUE(e) << kind->GetClassInfo()->GetClassName();
            // The expectation above does not end the loop, so the null pointer of a failed cast
            // has to be kept out here.
            if (e)
                lagen.push_back({e->GetNWTyp().GetWert(), e->GetNum(), e->GetPosition().m_x, e->GetPosition().m_y});
        }
        return lagen;
    }

    d2aSmrtPtr<FunkTestModell> rgl{new FunkTestModell};
};

TEST_F(PasteCAN, OutputsBecomeTheInputsThatReceiveThemAndNothingElseStays)
{
    r700CANBus& can = *rgl->GetCANBus();
    can.m_Settings.m_Knoten = 5;
    // Description and source are both set, because the first has to reach the input and the second
    // has to vanish from the output.
    for (int nr : {3, 7}) {
        can.m_CanAnaAs[size_t(nr)].SetBez(1, nr, 2);
        can.m_CanAnaAs[size_t(nr)].GetEinVar().SetQuelle(1, 4, 0, 0);
    }
    can.m_CanDigAs[2].SetBez(0, 3, 1);
    // An analog output that was not copied keeps its source.
    can.m_CanAnaAs[9].GetEinVar().SetQuelle(1, 4, 0, 0);
    (*rgl->GetEingaenge())[1].SetTyp(r700Eingang::Analog);
    (*rgl->GetAusgaenge())[1].SetTyp(r700Ausgang::Schaltausgang);
    (*rgl->GetFixwerte())[1].m_Typ = r700Fixwert::Analog;
    rgl->GetSXBus()->m_Eingaenge[1].SetNWTyp(r700NWEinAus::Analog);
    rgl->GetSXBus()->m_Ausgaenge[1].GetEinVar().SetQuelle(1, 4, 0, 0);
    // Record of an input that is itself on the drawing below; it must be emptied and not be taken
    // for a converted one.
    can.m_CanAnaEs[10].m_Knoten = 9;

    // The outputs are appended as 7, digital 2, 3. The result keeps this drawing order, while the
    // positions go by kind and number.
    Neu<r700ZocoCANAusgang>(7, r700NWEinAus::Analog);
    Neu<r700ZocoEingang>(1);
    Neu<r700ZocoCANAusgang>(2, r700NWEinAus::Digital);
    rgl->Neu(9);
    Neu<r700ZocoCANEingang>(10, r700NWEinAus::Analog);
    Neu<r700ZocoCANAusgang>(3, r700NWEinAus::Analog);

    // Rows are 500 apart: analog 3 stands at 0, analog 7 at 500, the row at 1000 stays empty and
    // digital 2 stands at 1500.
    rgl->PasteAsCANInputs();

    // The analog inputs in ascending numbers, the digital one after an
    // empty row.
    EXPECT_EQ(Eingaenge(), (std::vector<Lage>{{2, 7, 0, 500}, {1, 2, 0, 1500}, {2, 3, 0, 0}}));
    for (int nr : {3, 7}) {
        // The input record has the same index as the output it replaces and names the sender: node
        // 5 and output nr.
        const r700CANEingang& ein = can.m_CanAnaEs[size_t(nr)];
        EXPECT_EQ(ein.m_Knoten.GetWert(), 5);
        EXPECT_EQ(ein.m_Ausgang.GetWert(), nr);
        EXPECT_EQ(ein.GetBezGrp(), 1);
        EXPECT_EQ(ein.GetBezNr(), nr);
        EXPECT_EQ(ein.GetBezIdx(), 2);
        EXPECT_FALSE(can.m_CanAnaAs[size_t(nr)].GetEinVar().IsBenutzt());
    }
    const r700CANEingang& dig = can.m_CanDigEs[2];
    EXPECT_EQ(dig.m_Knoten.GetWert(), 5);
    EXPECT_EQ(dig.m_Ausgang.GetWert(), 2);
    EXPECT_EQ(dig.GetBezNr(), 3);
    EXPECT_EQ(dig.GetBezIdx(), 1);

    // Only the converted channels carry data.
    EXPECT_TRUE(can.m_CanAnaAs[9].GetEinVar().IsBenutzt());
    EXPECT_EQ(can.m_CanAnaEs[10].m_Knoten.GetWert(), 0);
    EXPECT_EQ((*rgl->GetEingaenge())[1].GetTyp().GetWert(), r700Eingang::TypUnbenutzt);
    EXPECT_EQ((*rgl->GetAusgaenge())[1].GetTyp().GetWert(), r700Ausgang::TypUnbenutzt);
    EXPECT_EQ((*rgl->GetFixwerte())[1].GetTyp(), r700Fixwert::TypUnbenutzt);
    EXPECT_EQ(rgl->GetSXBus()->m_Eingaenge[1].GetNWTyp(), r700NWEinAus::Unbenutzt);
    EXPECT_FALSE(rgl->GetSXBus()->m_Ausgaenge[1].GetEinVar().IsBenutzt());
}

TEST_F(PasteCAN, InputsStandInColumnsOfFiftyRows)
{
    struct Fall {
        int analog;
        Lage letzteAnalog;
        Lage ersteDigital;
    };
    // Columns are 3700 apart. Analog 60 is in row 9 of the second column, at 4500; row 10 stays
    // empty and the digital input stands at 5500. With 49 analog inputs the empty row is the last
    // of the first column, so the digital one opens the second at 0.
    const Fall faelle[] = {
        {60, {2, 60, 3700, 4500}, {1, 1, 3700, 5500}},
        {49, {2, 49, 0, 24000}, {1, 1, 3700, 0}},
    };
    for (const Fall& fall : faelle) {
        d2aSmrtPtr<FunkTestModell> neu(new FunkTestModell);
        // Neu and Eingaenge work on rgl, so each case starts on an empty drawing; TearDown then
        // checks the last controller.
        rgl = neu;
        Neu<r700ZocoCANAusgang>(1, r700NWEinAus::Digital);
        // With the digital output first and the analog ones descending, lagen[0] is the digital
        // input and lagen[1] the highest analog one.
        for (int nr = fall.analog; nr >= 1; --nr)
            Neu<r700ZocoCANAusgang>(nr, r700NWEinAus::Analog);
        rgl->PasteAsCANInputs();
        const std::vector<Lage> lagen = Eingaenge();
        ASSERT_EQ(lagen.size(), size_t(fall.analog + 1));
        EXPECT_EQ(lagen[0], fall.ersteDigital);
        EXPECT_EQ(lagen[1], fall.letzteAnalog);
        // For 60 inputs, index 60 - 50 = 10 holds number 51, the first one past the 50 rows of the
        // first column.
        if (fall.analog > 50) {
            EXPECT_EQ(lagen[size_t(fall.analog - 50)], (Lage{2, 51, 3700, 0}));
        }
    }
}

TEST_F(PasteCAN, AnOutputOfNoSignalKindTakesTheDigitalChannelAndIsNotPlaced)
{
    r700CANBus& can = *rgl->GetCANBus();
    can.m_Settings.m_Knoten = 8;
    Neu<r700ZocoCANAusgang>(1, r700NWEinAus::Digital);
    Neu<r700ZocoCANAusgang>(4, r700NWEinAus::Unbenutzt);
    Neu<r700ZocoCANAusgang>(6, r700NWEinAus::Digital);
    // A number past the channels makes an element but touches no record.
    Neu<r700ZocoCANAusgang>(99, r700NWEinAus::Analog);
    // Analog 99 stands at 0 and the row at 500 is empty, so digital 1 stands at 1000. Output 4
    // stays at the origin but still uses up the row at 1500, which moves digital 6 to 2000.
    rgl->PasteAsCANInputs();
    EXPECT_EQ(Eingaenge(), (std::vector<Lage>{{1, 1, 0, 1000}, {0, 4, 0, 0}, {1, 6, 0, 2000}, {2, 99, 0, 0}}));
    EXPECT_EQ(can.m_CanDigEs[4].m_Knoten.GetWert(), 8);
    EXPECT_EQ(can.m_CanDigEs[4].m_Ausgang.GetWert(), 4);
}

TEST_F(PasteCAN, ACopyWithoutCANOutputsLeavesAnEmptyDrawing)
{
    Neu<r700ZocoEingang>(2);
    // An input that was already on the copied drawing is no converted output, so it has to go as
    // well.
    Neu<r700ZocoCANEingang>(4, r700NWEinAus::Digital);
    rgl->Neu(9);
    rgl->PasteAsCANInputs();
    // Eingaenge also fails on a live child that is no CAN input, so this covers the block and the
    // other input too.
    EXPECT_TRUE(Eingaenge().empty());
}

} // namespace
