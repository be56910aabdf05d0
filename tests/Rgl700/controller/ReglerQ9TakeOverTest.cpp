// A transient controller takes over, from the controller elements were
// copied from, the records the elements show and the texts of the
// user-defined designations those records use.
#include "Q9TestModell.h"
#include "Rgl700/devices/DataVexaAusgang.h"
#include "Rgl700/devices/DataVexaEingang.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

using pelkotest::ExpectAsserts;
using rgltest::Q9Ausstattung;
using rgltest::Q9TestModell;

namespace
{

// Switches on the two buses the channel table below reaches through GetMBus() and GetModbus(). A
// model made without them returns null from these queries, and the accessors would dereference it.
// The switches not named here keep their defaults.
Q9Ausstattung AlleBusse()
{
    Q9Ausstattung a;
    a.mbus = true;
    a.modbus = true;
    return a;
}

// Makes a designation the user-defined entry k of its list, whichever
// group that is for the record's kind and state.
void BenutzerBez(r700Bezeichnung& bez, int k)
{
    // The loop tests before it sets, so a record that already reports k is left alone. Otherwise
    // it tries groups 0 to 63 with index k until the record reports k as its index in the
    // user-defined list.
    for (int grp = 0; grp < 64 && bez.GetBezListIdx() != k; ++grp)
        bez.SetBez(grp, k, 0);
    // A fatal assertion in a helper leaves the helper, not the calling test. The test is marked as
    // failed and still runs on with a record that does not use entry k.
    ASSERT_EQ(bez.GetBezListIdx(), k);
}

// An element of class T with the number; a CAN element also with its
// signal kind.
template <class T> d2aSmrtPtr<Zoco> Element(int nr)
{
    auto* element = new T(false);
    element->SetNum(nr);
    return d2aSmrtPtr<Zoco>(element);
}
template <class T> d2aSmrtPtr<Zoco> CANElement(int nr, int32_t nwTyp)
{
    auto* element = new T(false);
    // The tests pass 2 for an analog signal, 1 for a digital one and 0 for an element without a
    // signal kind. The kind decides which of the CAN lists the number refers to.
    element->SetNWTyp(nwTyp);
    element->SetNum(nr);
    return d2aSmrtPtr<Zoco>(element);
}

using Zugriff = std::function<r700Bezeichnung*(ReglerQ9&, int)>;

// Googletest builds a new fixture object for each test, so a test starts with two untouched
// controllers. Both have the same equipment, which gives a source record a counterpart with the
// same number in the target.
struct TakeOver : ::testing::Test {
    d2aSmrtPtr<Q9TestModell> quelle{new Q9TestModell(AlleBusse())};
    d2aSmrtPtr<Q9TestModell> ziel{new Q9TestModell(AlleBusse())};
};

// Runs one check over a table of element kinds: the element is made by the row's factory, the
// record is reached by the row's accessor, in the source for setting and in the target for
// checking. The rows can share one pair of controllers because no two of them use the same list.
TEST_F(TakeOver, EachChannelElementCopiesItsOwnRecordAndKeepsTheOwner)
{
    struct Fall {
        const char* name;
        std::function<d2aSmrtPtr<Zoco>(int)> element;
        Zugriff record;
    };
    // Makes an accessor out of a pointer to one of the CAN bus's lists. The stated return type
    // brings the different channel classes to their common base, so one signature serves the four
    // lists. The number is used as the index without an offset, as the lists hold a placeholder at
    // 0.
    const auto can = [](auto feld) {
        return [feld](ReglerQ9& r, int n) -> r700Bezeichnung* { return &(r.GetCANBus()->*feld)[size_t(n)]; };
    };
    const Fall faelle[] = {
        {"input", Element<r700ZocoEingang>, [](ReglerQ9& r, int n) { return &(*r.GetEingaenge())[size_t(n)]; }},
        {"fixed value", Element<r700ZocoFixwert>, [](ReglerQ9& r, int n) { return &(*r.GetFixwerte())[size_t(n)]; }},
        {"CAN in analog", [](int n) { return CANElement<r700ZocoCANEingang>(n, 2); }, can(&r700CANBus::m_CanAnaEs)},
        {"CAN in digital", [](int n) { return CANElement<r700ZocoCANEingang>(n, 1); }, can(&r700CANBus::m_CanDigEs)},
        {"CAN out analog", [](int n) { return CANElement<r700ZocoCANAusgang>(n, 2); }, can(&r700CANBus::m_CanAnaAs)},
        {"CAN out digital", [](int n) { return CANElement<r700ZocoCANAusgang>(n, 1); }, can(&r700CANBus::m_CanDigAs)},
        {"SX in", Element<r700ZocoSXEingang>, [](ReglerQ9& r, int n) { return &r.GetSXBus()->m_Eingaenge[size_t(n)]; }},
        {"SX out", Element<r700ZocoSXAusgang>, [](ReglerQ9& r, int n) { return &r.GetSXBus()->m_Ausgaenge[size_t(n)]; }},
        {"M-Bus in", Element<r700ZocoMBusEingang>, [](ReglerQ9& r, int n) { return &r.GetMBus()->m_MBEs[size_t(n)]; }},
        {"Modbus in", Element<r700ZocoModbusEingang>,
         [](ReglerQ9& r, int n) { return &r.GetModbus()->m_Eingaenge[size_t(n)]; }},
        {"Modbus out", Element<r700ZocoModbusAusgang>,
         [](ReglerQ9& r, int n) { return &r.GetModbus()->m_Ausgaenge[size_t(n)]; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Record 3 and its neighbour get different indices, 5 and 6, in the same source list. With
        // an element numbered 3, the target must then show 5 at record 3 and still 0 at record 4.
        // A copy of the whole list would show 6 there, a copy of the wrong record 6 at record 3.
        fall.record(*quelle, 3)->SetBez(0, 2, 5);
        fall.record(*quelle, 4)->SetBez(0, 2, 6);
        d2aSmrtPtr<Zoco> element = fall.element(3);
        ziel->TakeOverEinAus(element.Get(), quelle.Get());
        EXPECT_EQ(fall.record(*ziel, 3)->GetBezIdx(), 5);
        EXPECT_EQ(fall.record(*ziel, 4)->GetBezIdx(), 0) << "only the element's own record";
    }
    // The copies stay this controller's, a Modbus channel its bus's.
    EXPECT_EQ((*ziel->GetEingaenge())[3].GetRegler(), ziel.Get());
    EXPECT_EQ(ziel->GetCANBus()->m_CanAnaAs[3].GetRegler(), ziel.Get());
    EXPECT_EQ(ziel->GetModbus()->m_Eingaenge[3].GetOwner(), ziel->GetModbus());
    EXPECT_EQ(ziel->GetModbus()->m_Ausgaenge[3].GetOwner(), ziel->GetModbus());
}

TEST_F(TakeOver, AnOutputInPairModeBringsItsSecondOutput)
{
    // The element's class and the type of the source's output can each ask for the second output,
    // so the rows vary them separately. kopiert holds the numbers expected in the target, in
    // ascending order.
    struct Fall {
        bool paarElement;
        int nr;
        int32_t typ;
        std::vector<int> kopiert;
    };
    // A single-output element numbered 3 brings 3 and 4 when the source's output 3 is of the pair
    // type, and 3 alone when it is a switching output. A pair element brings both even though the
    // type is the switching one.
    const Fall faelle[] = {
        {false, 3, r700Ausgang::Ausgangspaar, {3, 4}},
        {false, 3, r700Ausgang::Schaltausgang, {3}},
        {true, 3, r700Ausgang::Schaltausgang, {3, 4}},
        // The last output has no second one to bring.
        {true, 16, r700Ausgang::Schaltausgang, {16}},
    };
    for (const Fall& fall : faelle) {
        // Each row needs new controllers: an output copied by an earlier row would keep its index
        // 7 and be counted again. The default equipment will do, as just the outputs are looked
        // at.
        d2aSmrtPtr<Q9TestModell> von(new Q9TestModell);
        d2aSmrtPtr<Q9TestModell> nach(new Q9TestModell);
        std::vector<r700Ausgang>& quellAusgaenge = *von->GetAusgaenge();
        quellAusgaenge[size_t(fall.nr)].SetTyp(fall.typ);
        // All sixteen outputs are marked with index 7, not just the expected ones. An output
        // copied by mistake is then visible in the target as well.
        for (int nr = 1; nr <= 16; ++nr)
            quellAusgaenge[size_t(nr)].SetBez(0, 1, 7);
        d2aSmrtPtr<Zoco> element =
            fall.paarElement ? Element<r700ZocoAusPaar>(fall.nr) : Element<r700ZocoAusgang>(fall.nr);
        nach->TakeOverEinAus(element.Get(), von.Get());
        // Collects what arrived by looking for the mark in the target. The scan begins at 1
        // because index 0 is the placeholder, and it yields ascending numbers, which the
        // comparison with the row's list relies on.
        std::vector<int> kopiert;
        for (int nr = 1; nr <= 16; ++nr)
            if ((*nach->GetAusgaenge())[size_t(nr)].GetBezIdx() == 7)
                kopiert.push_back(nr);
        EXPECT_EQ(kopiert, fall.kopiert) << fall.paarElement << " " << fall.nr;
    }
}

// The three source records numbered 3 are filled so that a copy would be noticed: the input and
// both CAN inputs. For the CAN element without a signal kind, both CAN lists have to be watched,
// since either could be picked by mistake.
TEST_F(TakeOver, NothingIsCopiedWithoutSourceNumberSignalKindOrRecord)
{
    (*quelle->GetEingaenge())[3].SetBez(0, 2, 5);
    quelle->GetCANBus()->m_CanDigEs[3].SetBez(0, 2, 5);
    quelle->GetCANBus()->m_CanAnaEs[3].SetBez(0, 2, 5);
    // A plain object of the base class. It fits the parameter type but is no ReglerQ9, so it has
    // none of the areas to copy from.
    d2aSmrtPtr<Regler> fremd(new Regler);
    // The row owns its element through the smart pointer, which keeps the raw pointer handed to
    // the call valid for the whole loop.
    struct Fall {
        const char* name;
        d2aSmrtPtr<Zoco> element;
        Regler* von;
    };
    const Fall faelle[] = {
        {"no source", Element<r700ZocoEingang>(3), nullptr},
        {"source of another generation", Element<r700ZocoEingang>(3), fremd.Get()},
        {"number 0", Element<r700ZocoEingang>(0), quelle.Get()},
        {"number past the inputs", Element<r700ZocoEingang>(99), quelle.Get()},
        {"CAN input of no signal kind", CANElement<r700ZocoCANEingang>(3, 0), quelle.Get()},
        {"system value", Element<r700ZocoSystemwert>(3), quelle.Get()},
    };
    // The rows share one target, which must stay at index 0 throughout. A record copied by one row
    // would also fail the rows after it, so the first name reported is the one to look at.
    for (const Fall& fall : faelle) {
        ziel->TakeOverEinAus(fall.element.Get(), fall.von);
        EXPECT_EQ((*ziel->GetEingaenge())[3].GetBezIdx(), 0) << fall.name;
        EXPECT_EQ(ziel->GetCANBus()->m_CanDigEs[3].GetBezIdx(), 0) << fall.name;
        EXPECT_EQ(ziel->GetCANBus()->m_CanAnaEs[3].GetBezIdx(), 0) << fall.name;
    }
}

// --------------------------------------------------------- designations

struct TakeOverBDB : TakeOver {
    // Entries 0 to 9 get texts that tell their origin: "Quelle 4" in the source, "alt 4" in the
    // target. Uebernommen() relies on this prefix and on this range, so a test here must pick its
    // entries below 10.
    void SetUp() override
    {
        for (int k = 0; k < 10; ++k) {
            quelle->GetBenDefBezListe()->SetText(k, wxString::Format("Quelle %d", k));
            ziel->GetBenDefBezListe()->SetText(k, wxString::Format("alt %d", k));
        }
    }
    // The entries whose text came from the source.
    std::vector<int> Uebernommen() const
    {
        std::vector<int> k;
        for (int i = 0; i < 10; ++i)
            if (ziel->GetBenDefBezListe()->GetText(i).StartsWith("Quelle"))
                k.push_back(i);
        return k;
    }
};

// The record goes first and the text second, so that by the time the text is asked for the
// target's input 3 refers to entry 7 too. The text has to land at the same index 7, because the
// copied record keeps pointing there.
TEST_F(TakeOverBDB, TheEntryARecordUsesIsCopiedInPlace)
{
    (*quelle->GetEingaenge())[3].SetTyp(r700Eingang::Analog);
    BenutzerBez((*quelle->GetEingaenge())[3], 7);
    d2aSmrtPtr<Zoco> eingang = Element<r700ZocoEingang>(3);
    ziel->TakeOverEinAus(eingang.Get(), quelle.Get());
    ziel->TakeOverBDB(eingang.Get(), quelle.Get());
    EXPECT_EQ(Uebernommen(), (std::vector<int>{7}));
    EXPECT_EQ(ziel->GetBenDefBezListe()->GetText(7), "Quelle 7");

    // A standard designation, a CAN element of no signal kind, a system
    // value and an element with number 0 copy no text.
    (*ziel->GetFixwerte())[2].SetBez(0, 1, 0);
    // The braced list keeps its four elements alive until the loop ends, so the pointer from Get()
    // is valid in each pass.
    for (const d2aSmrtPtr<Zoco>& e : {Element<r700ZocoFixwert>(2), CANElement<r700ZocoCANEingang>(3, 0),
                                      Element<r700ZocoSystemwert>(5), Element<r700ZocoEingang>(0)})
        ziel->TakeOverBDB(e.Get(), quelle.Get());
    // Entry 7 is still there from the first half of the test. An unchanged set shows that the four
    // calls added nothing.
    EXPECT_EQ(Uebernommen(), (std::vector<int>{7}));
}

TEST_F(TakeOverBDB, ADeviceBringsItsOwnAndItsChannelsEntries)
{
    // The device is an element and a designation at once: BenutzerBez() takes it as a record,
    // TakeOverBDB() as the element. Its channel lists are used from index 0, unlike the
    // controller's lists with their placeholder.
    d2aSmrtPtr<rgltest::TestKx310> geraet(new rgltest::TestKx310);
    BenutzerBez(*geraet, 4);
    std::vector<r700VexaEingang>& eingaenge = *geraet->GetEingaenge();
    r700VexaAusgang& ausgang = (*geraet->GetAusgaenge())[0];
    // Only channels in use have a user-defined group.
    eingaenge[0].SetTyp(r700Eingang::Analog);
    eingaenge[1].SetTyp(r700Eingang::Analog);
    ausgang.SetTyp(r700Ausgang::Schaltausgang);
    // The channel types must be set before this. For an unused channel BenutzerBez() would run
    // through its groups without finding the entry and fail its assertion.
    BenutzerBez(eingaenge[0], 1);
    BenutzerBez(eingaenge[1], 2);
    BenutzerBez(ausgang, 5);
    // No TakeOverEinAus() comes first, since the device carries its designations itself. The
    // device gives 4, its inputs 1 and 2, its output 5, and the scan returns them sorted.
    ziel->TakeOverBDB(geraet.Get(), quelle.Get());
    EXPECT_EQ(Uebernommen(), (std::vector<int>{1, 2, 4, 5}));
}

TEST_F(TakeOverBDB, AnUnsuitableSourceOrElementIsReported)
{
    // Has to exist before the calls below, as it is asked afterwards which assertions they raised.
    ExpectAsserts expect;
    d2aSmrtPtr<Zoco> eingang = Element<r700ZocoEingang>(3);
    (*ziel->GetEingaenge())[3].SetTyp(r700Eingang::Analog);
    // With a suitable source this input would bring entry 7. The empty result at the end is
    // therefore owed to the missing source and not to an input without a user-defined text.
    BenutzerBez((*ziel->GetEingaenge())[3], 7);
    ziel->TakeOverBDB(eingang.Get(), nullptr);
    EXPECT_TRUE(expect.Saw("srcReglerQ9"));
    // An object of the plain base class stands for an element kind the take-over does not know.
    // Here the source is a good one, so the element alone causes the report.
    d2aSmrtPtr<Zoco> fremd(new Zoco);
    ziel->TakeOverBDB(fremd.Get(), quelle.Get());
    EXPECT_TRUE(expect.Saw("Unknown zoco type, BDB cannot be taken over."));
    EXPECT_TRUE(Uebernommen().empty());
}

} // namespace
