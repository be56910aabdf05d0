// The cascade's own rules: the stage counts kept summing to eight, the
// stage names, the order values following their generators, pins and
// labels named after the stages, the buttons, the record with its older
// layouts and its read order, the element with its key "Tauschf" and its
// older files, and the documentation.
#include "Rgl700/FunkKaskade/FunkKaskade.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "TestCatalog.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <sstream>

namespace
{

using KaskZaehler = std::array<int32_t, 8>;
using KaskEintraege = std::vector<std::pair<std::string, std::string>>;

struct FunkKaskadeTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<r700FunkKaskade> Neu() { return funktest::Neu<r700FunkKaskade>(*regler); }

    // The counts as they stand, masks aside.
    static void SetzeRoh(r700FunkKaskade& funk, const KaskZaehler& zaehler)
    {
        // Writes counts that may contradict each other, as a file could hold them. The mask is
        // cleared first because it may exclude the wanted count.
        for (size_t k = 0; k < 8; ++k) {
            funk.GetZuErz(k).SetMask(WertEnumMask());
            funk.GetZuErz(k) = zaehler[k];
        }
    }
    static KaskZaehler Zaehlung(const r700FunkKaskade& funk)
    {
        KaskZaehler z{};
        for (size_t k = 0; k < 8; ++k)
            z[k] = funk.GetZuErz(k).GetWert();
        return z;
    }
    static std::vector<int32_t> Maske(const r700FunkKaskade& funk, size_t k)
    {
        // Lists the allowed counts of position k in the mask's own order.
        std::vector<int32_t> werte;
        const WertEnumMask& maske = funk.GetZuErz(k).GetMask();
        for (int32_t i = 0; i < maske.GetSize(); ++i)
            werte.push_back(maske.GetWert(i));
        return werte;
    }
    static std::vector<int32_t> Bis(int32_t n)
    {
        // The full mask 1 to n, for comparison with Maske.
        std::vector<int32_t> werte(static_cast<size_t>(n), 0);
        std::iota(werte.begin(), werte.end(), 1);
        return werte;
    }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkKaskadeTest, NewBlockShowsSevenInputsAndFifteenOutputs)
{
    d2aSmrtPtr<r700FunkKaskade> funk = Neu();
    std::vector<std::string> ein, aus;
    // A negative row marks a pin that exists but is not shown, so this gathers just the visible
    // ones.
    for (const FPinData& d : funk->GetFipDatas())
        if (d.m_Row >= 0)
            ein.push_back(d.m_Pin->GetName().utf8_string());
    for (const FPinData& d : funk->GetFopDatas())
        if (d.m_Row >= 0)
            aus.push_back(d.m_Pin->GetName().utf8_string());
    EXPECT_EQ(ein,
              (std::vector<std::string>{"Fg", "FreigA", "FreigB", "FreigC", "Stufe1", "Stufe2", "Stufe3"}));
    EXPECT_EQ(aus, (std::vector<std::string>{"AnfA", "AnfB", "AnfC", "Stat1", "Stat2", "Stat3", "BStdA",
                                             "BStdB", "BStdC", "LfztZaehlA", "LfztZaehlB", "LfztZaehlC",
                                             "ErzRFA", "ErzRFB", "ErzRFC"}));
    EXPECT_EQ(Zaehlung(*funk), (KaskZaehler{1, 1, 1, 1, 1, 1, 1, 1}));
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(funk->GetZuord(k).GetWert(), int32_t(k + 1));
        EXPECT_EQ(funk->GetTausch(k).GetWert(), 0);
        // At position k there are 8 - k stages left, so the masks shrink from 1 to 8 down to 1
        // alone.
        EXPECT_EQ(Maske(*funk, k), Bis(int32_t(8 - k)));
    }
    EXPECT_EQ(funk->GetDiffBetrStd().GetWert(), 3600000);
    EXPECT_EQ(funk->GetFreig(7).GetLabel(), "Freigabe Erzeuger H");
    EXPECT_EQ(funk->GetAV(23)->GetLabel(), "Betriebsstunden H");
    EXPECT_EQ(funk->GetAV(40)->GetLabel(), "Rang Erzeuger H");
    EXPECT_EQ(funk->GetStufe(7).GetLabel(), "Kaskadenstufe 8");

    // The pins of the exchange's enable and the first stage: one after the
    // last generator enable shown.
    funk->GetFgTausch().SetShowPin(true);
    // Rows are handed out in the layout, so showing the pin has no effect on the numbers until
    // this call.
    funk->Relayout();
    // Index 9 follows the cascade's enable and the eight generator enables. Its row is 4 because
    // only three of those eight are shown: rows 0 to 3 are taken, and the first stage moves to 5.
    EXPECT_EQ(funk->GetFipDatas()[9].m_Pin->GetName(), "FgTausch");
    EXPECT_EQ(funk->GetFipDatas()[9].m_Row, 4);
    EXPECT_EQ(funk->GetFipDatas()[10].m_Row, 5);

    // A block made without pins is labelled all the same.
    d2aSmrtPtr<r700FunkKaskade> ohne(new r700FunkKaskade(false));
    EXPECT_EQ(ohne->GetAnf(0).GetLabel(), "Anforderung Erzeuger A");
    EXPECT_TRUE(ohne->GetFipDatas().empty());
}

TEST_F(FunkKaskadeTest, StageCountsKeepSummingToEight)
{
    // One case of putting counts right: what stands in the block before, and the counts, masks and
    // names expected after it.
    struct Fall {
        KaskZaehler vorher;
        KaskZaehler nachher;
        // Mask of each position: 0 for {0}, n for {1 ... n}.
        std::array<int32_t, 8> masken;
        std::vector<std::string> names;
    };
    // The counts are settled from A onwards. With {3, 1, 1, 1, ...} A covers positions 1 and 2,
    // which become 0 and allow nothing else, and position 3 is the next generator, with up to 5
    // stages. Each start position then has a count of at least 1, and the counts end up adding to
    // 8.
    const Fall faelle[] = {
        {{1, 1, 1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1, 1, 1},
         {8, 7, 6, 5, 4, 3, 2, 1},
         {"A", "B", "C", "D", "E", "F", "G", "H"}},
        {{3, 1, 1, 1, 1, 1, 1, 1},
         {3, 0, 0, 1, 1, 1, 1, 1},
         {8, 0, 0, 5, 4, 3, 2, 1},
         {"A1", "A2", "A3", "B", "C", "D", "E", "F"}},
        {{8, 1, 1, 1, 1, 1, 1, 1},
         {8, 0, 0, 0, 0, 0, 0, 0},
         {8, 0, 0, 0, 0, 0, 0, 0},
         {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"}},
        // A count the new mask does not allow becomes 1, not the largest.
        {{1, 1, 1, 6, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1, 1, 1},
         {8, 7, 6, 5, 4, 3, 2, 1},
         {"A", "B", "C", "D", "E", "F", "G", "H"}},
        // Uncovered positions come back with 1.
        {{1, 0, 0, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1, 1, 1},
         {8, 7, 6, 5, 4, 3, 2, 1},
         {"A", "B", "C", "D", "E", "F", "G", "H"}},
        {{2, 0, 1, 1, 1, 1, 1, 1},
         {2, 0, 1, 1, 1, 1, 1, 1},
         {8, 0, 6, 5, 4, 3, 2, 1},
         {"A1", "A2", "B", "C", "D", "E", "F", "G"}},
        {{1, 3, 0, 0, 4, 0, 0, 0},
         {1, 3, 0, 0, 4, 0, 0, 0},
         {8, 7, 0, 0, 4, 0, 0, 0},
         {"A", "B1", "B2", "B3", "C1", "C2", "C3", "C4"}},
    };
    // One block serves all cases, so each must come out right whatever masks the case before left
    // behind.
    d2aSmrtPtr<r700FunkKaskade> funk = Neu();
    for (const Fall& fall : faelle) {
        SetzeRoh(*funk, fall.vorher);
        funk->UpdateZuordErz();
        EXPECT_EQ(Zaehlung(*funk), fall.nachher) << fall.names[0];
        for (size_t k = 0; k < 8; ++k)
            EXPECT_EQ(Maske(*funk, k), fall.masken[k] ? Bis(fall.masken[k]) : std::vector<int32_t>{0})
                << fall.names[0] << " position " << k;
        EXPECT_EQ(pelkotest::Utf8(funk->GetErzeugerNames()), fall.names);
        // Position 2 is checked as an example: the labels are renamed in the same call as the
        // counts.
        EXPECT_EQ(funk->GetFreig(2).GetLabel().utf8_string(), "Freigabe Erzeuger " + fall.names[2]);
    }

    // Whatever a file or an image held: eight stages, eight names.
    std::mt19937 zufall(23);
    // Draws from 0 to 8 also give zeros at start positions and counts running past H. The fixed
    // seed repeats the same 500 cases on every run.
    std::uniform_int_distribution<int32_t> zahl(0, 8);
    for (int lauf = 0; lauf < 500; ++lauf) {
        KaskZaehler z;
        for (int32_t& n : z)
            n = zahl(zufall);
        SetzeRoh(*funk, z);
        // Counts asserts raised while the values are put right. Odd input must be handled without
        // tripping one.
        pelkotest::ExpectAsserts keine;
        funk->UpdateZuordErz();
        const KaskZaehler n = Zaehlung(*funk);
        // Stops at the first wrong sum, because the names depend on it.
        ASSERT_EQ(std::accumulate(n.begin(), n.end(), 0), 8) << lauf;
        ASSERT_EQ(funk->GetErzeugerNames().size(), 8u);
        EXPECT_EQ(keine.Count(), 0u) << lauf;
    }
}

TEST_F(FunkKaskadeTest, OrderValuesFollowTheirGenerators)
{
    d2aSmrtPtr<r700FunkKaskade> funk = Neu();
    funk->UpdateErzReihenfolge();
    for (size_t k = 0; k < 8; ++k)
        EXPECT_EQ(funk->GetZuord(k).GetMax(), 8);

    // These counts already agree with each other, so the order can be updated without
    // UpdateZuordErz.
    SetzeRoh(*funk, {3, 0, 0, 1, 1, 1, 1, 1});
    funk->UpdateErzReihenfolge();
    // A generator of n stages can start at rank 9 - n at most: with three stages 6, so that they
    // occupy 6, 7 and 8.
    EXPECT_EQ(funk->GetZuord(0).GetMax(), 6);
    EXPECT_EQ(funk->GetZuord(1).GetWert(), 2);
    EXPECT_EQ(funk->GetZuord(2).GetWert(), 3);
    // A covered position has count 0, and the same formula gives 9. Its rank is derived and not
    // entered.
    EXPECT_EQ(funk->GetZuord(1).GetMax(), 9);

    SetzeRoh(*funk, {8, 0, 0, 0, 0, 0, 0, 0});
    // With eight stages only rank 1 is possible. The 5 is cut to 1 before the followers are
    // numbered, which gives 1 to 8 and nothing above.
    funk->GetZuord(0) = 5;
    funk->UpdateErzReihenfolge();
    for (size_t k = 0; k < 8; ++k)
        EXPECT_EQ(funk->GetZuord(k).GetWert(), int32_t(k + 1));

    SetzeRoh(*funk, {1, 1, 2, 0, 1, 1, 1, 1});
    // This call fits the ranges to the new counts. The 4 set next counts for the generator's first
    // stage, and the second call passes 4 + 1 on to position 3.
    funk->UpdateErzReihenfolge();
    funk->GetZuord(2) = 4;
    funk->UpdateErzReihenfolge();
    EXPECT_EQ(funk->GetZuord(3).GetWert(), 5);
    EXPECT_EQ(funk->GetZuord(2).GetMax(), 7);

    // Counts not yet put right: the numbering stops at H.
    SetzeRoh(*funk, {1, 1, 1, 1, 1, 1, 1, 8});
    funk->UpdateErzReihenfolge();
    // A count of 8 at H allows rank 1 alone, so the former 8 is cut to it. Followers would lie
    // past the last position and must not be written.
    EXPECT_EQ(funk->GetZuord(7).GetWert(), 1);
}

TEST_F(FunkKaskadeTest, LettersComeFromTheCatalogAndAShortOneIsCompleted)
{
    d2aSmrtPtr<r700FunkKaskade> funk = Neu();
    SetzeRoh(*funk, {2, 0, 1, 1, 1, 1, 1, 1});
    {
        // The inner block ends this translation before the next catalog takes over. All letters
        // come from one entry, and the nth generator takes the nth letter of its translation.
        pelkotest::TestCatalog catalog(KaskEintraege{{"ABCDEFGHIJ", "KLMNOPQRST"}});
        EXPECT_EQ(pelkotest::Utf8(funk->GetErzeugerNames()),
                  (std::vector<std::string>{"K1", "K2", "L", "M", "N", "O", "P", "Q"}));
    }
    pelkotest::TestCatalog kurz(KaskEintraege{{"ABCDEFGHIJ", "XYZ"}});
    // The translation has three letters, and the fourth generator falls back to the built-in text
    // at its own place, which is D and not A.
    EXPECT_EQ(pelkotest::Utf8(funk->GetErzeugerNames()),
              (std::vector<std::string>{"X1", "X2", "Y", "Z", "D", "E", "F", "G"}));
    // The documentation uses the same names and must also get past the end of the short
    // translation.
    const std::string doku = funktest::Doku(*funk);
    EXPECT_NE(doku.find("Erzeuger G"), std::string::npos);
}

TEST_F(FunkKaskadeTest, PinsAreRenamedAfterTheStagesAndKeptWithTheirWires)
{
    d2aSmrtPtr<r700FunkKaskade> funk = Neu();
    EXPECT_EQ(funk->GetFipDatas()[1].m_Label, "Freigabe Erz. A");
    EXPECT_EQ(funk->GetFopDatas()[7].m_Label, "Anf. Erzeuger H");
    EXPECT_EQ(funk->GetFopDatas()[24].m_Label.utf8_string(), "Verz.zähler Erz.");
    // The pins are remembered by address, as wires hang on the pin objects. A rename that made new
    // pins would lose the wires.
    std::vector<ZocoPin*> pins;
    for (const FPinData& d : funk->GetFipDatas())
        pins.push_back(d.m_Pin);
    const size_t kinder = funk->GetChildObjectsCount();

    SetzeRoh(*funk, {8, 0, 0, 0, 0, 0, 0, 0});
    // The counts go first, because UpdatePins builds the labels from the generator names they
    // give.
    funk->UpdateZuordErz();
    funk->UpdatePins();
    EXPECT_EQ(funk->GetChildObjectsCount(), kinder) << "no pin made twice";
    for (size_t i = 0; i < pins.size(); ++i)
        EXPECT_EQ(funk->GetFipDatas()[i].m_Pin, pins[i]) << i;
    EXPECT_EQ(funk->GetFipDatas()[1].m_Label, "Freigabe Erz. A1");
    EXPECT_EQ(funk->GetFipDatas()[8].m_Label, "Freigabe Erz. A8");
    // The pin's name stays with its position while the label changes to A8, so the name still
    // identifies the pin after a rename.
    EXPECT_EQ(funk->GetFipDatas()[8].m_Pin->GetName(), "FreigH");
    EXPECT_EQ(funk->GetFopDatas()[40].m_Label, "Rang Erz. A8");

    // The stages' pins are translated in context "20", all others in "16".
    pelkotest::TestCatalog catalog({{"20\x04Kaskadenstufe %d", "Stage %d"},
                                    {"16\x04Kaskadenstufe %d", "wrong"},
                                    {"20\x04"
                                     "Freigabe Erz. %s",
                                     "wrong"},
                                    {"16\x04"
                                     "Freigabe Erz. %s",
                                     "Gen. %s"}});
    // Labels are fetched from the catalog when the pins are updated, so the new texts need this
    // call. \x04 separates context and text in a catalog key. The literals above are split after
    // it where the text begins with F, which C++ would otherwise read as part of the hex number.
    funk->UpdatePins();
    EXPECT_EQ(funk->GetFipDatas()[10].m_Label, "Stage 1");
    EXPECT_EQ(funk->GetFipDatas()[1].m_Label, "Gen. A1");
}

TEST_F(FunkKaskadeTest, NineResetButtonsTheLastForAll)
{
    d2aSmrtPtr<r700FunkKaskade> funk = Neu();
    SetzeRoh(*funk, {2, 0, 1, 1, 1, 1, 1, 1});
    // The button texts use the generator names, so the counts are settled first.
    funk->UpdateZuordErz();
    const r700SimButtonListe buttons = funk->GetSimButtons();
    ASSERT_EQ(buttons.size(), 9u);
    EXPECT_EQ(buttons[0]->GetLabel().utf8_string(), "Betriebsstd. rücksetzen, Erzeuger A1");
    EXPECT_EQ(buttons[1]->GetLabel().utf8_string(), "Betriebsstd. rücksetzen, Erzeuger A2");
    // Eight buttons stand for the eight positions. A takes two of them, so the last position is
    // called G.
    EXPECT_EQ(buttons[7]->GetLabel().utf8_string(), "Betriebsstd. rücksetzen, Erzeuger G");
    EXPECT_EQ(buttons[8]->GetLabel().utf8_string(), "Betriebsstd. rücksetzen, Alle Erzeuger");
    EXPECT_TRUE(dynamic_cast<r700SimWertButtonImpuls*>(buttons[8].get()));
}

TEST_F(FunkKaskadeTest, StageCountLabels)
{
    r700WertZuordErz zaehl("ZuErz1", 0, U8);
    // Without a mask every count has a text: "unb" for 0 and one for each of 1 to 8, nine in all.
    EXPECT_EQ(zaehl.GetText(), "unb");
    EXPECT_EQ(zaehl.GetTexte().size(), 9u);
    EXPECT_EQ(zaehl.GetAnz(), 9);
    zaehl.SetMask(WertEnumMask{1, 2});
    // A mask limits both the texts and their number, so a list index is no longer the count
    // itself: entry 0 is now count 1.
    EXPECT_EQ(pelkotest::Utf8(zaehl.GetTexte()), (std::vector<std::string>{"1-stufig", "2-stufig"}));
    EXPECT_EQ(zaehl.GetAnz(), 2);
    pelkotest::ExpectAsserts expect;
    // 9 is one past the last label, which is that of count 8.
    zaehl.SetMask(WertEnumMask{1, 9});
    zaehl.GetTexte();
    EXPECT_TRUE(expect.Saw("wert < Anz"));
}

TEST_F(FunkKaskadeTest, CloneCountsAreItsOwn)
{
    d2aSmrtPtr<r700FunkKaskade> funk = Neu();
    // Values of the copy are changed and the original is checked. A copy that still referred to
    // the original's values would fail here.
    d2aSmrtPtr<r700FunkKaskade> klon(static_cast<r700FunkKaskade*>(funk->Clone(clone_deep)));
    klon->GetZuErz(0) = 4;
    klon->GetZuord(2) = 7;
    EXPECT_EQ(funk->GetZuErz(0).GetWert(), 1);
    EXPECT_EQ(funk->GetZuord(2).GetWert(), 3);
    // Both forms of the accessor have to lead to the same object in the copy.
    EXPECT_EQ(&klon->GetZuErz(0), &static_cast<const r700FunkKaskade&>(*klon).GetZuErz(0));
}

TEST_F(FunkKaskadeTest, NewBlockWritesItsRecord)
{
    d2aSmrtPtr<r700FunkKaskade> funk = Neu();
    const std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    using funktest::Setze;
    // The first 198 bytes are taken from the record itself, so this test checks what follows them.
    std::vector<uint8_t> erwartet(record.begin(), record.begin() + 198);
    erwartet.resize(1008, 0xA5);
    std::fill(erwartet.begin() + 198, erwartet.begin() + 294, 0);
    // Four bytes at 294 hold the operating time difference. After it come eight bytes each for
    // order, exchange and counts, from 298, 306 and 314.
    Setze(erwartet, 294, 3600000, 4);
    for (size_t k = 0; k < 8; ++k) {
        erwartet[298 + k] = uint8_t(k + 1);
        erwartet[306 + k] = 0;
        erwartet[314 + k] = 1;
    }
    std::fill(erwartet.begin() + 322, erwartet.begin() + 354, 0);
    // The comparison covers the filler as well, so the record has to end exactly at byte 354.
    EXPECT_EQ(record, erwartet);
    // 3600000 is 0x36EE80, stored low byte first as 80 EE 36.
    EXPECT_EQ(funktest::Record(*funk, 298)[294], 0x80);
    EXPECT_EQ(funktest::Record(*funk, 298)[295], 0xEE);
    EXPECT_EQ(funktest::Record(*funk, 298)[296], 0x36);
}

// A changed block's record in the layout of an older version.
std::vector<uint8_t> KaskAltesLayout(const std::vector<uint8_t>& record, int32_t version)
{
    std::vector<uint8_t> alt;
    for (size_t i = 0; i < record.size(); ++i) {
        // Bytes 187 to 197 are the exchange's enable, present from version 20, and 314 to 321 are
        // the stage counts, present from version 7. Leaving them out moves everything behind them
        // forward.
        const bool fgTausch = i >= 187 && i < 198, zuErz = i >= 314 && i < 322;
        if ((version < 20 && fgTausch) || (version < 7 && zuErz))
            continue;
        alt.push_back(record[i]);
    }
    // Brings the shortened record back to full length with filler, as the image expects.
    alt.resize(record.size(), 0xA5);
    return alt;
}

TEST_F(FunkKaskadeTest, OlderImagesLackTheExchangeEnableAndTheCounts)
{
    d2aSmrtPtr<r700FunkKaskade> funk = Neu();
    // Each value differs from a new block's, so after reading it is clear whether it came from the
    // image or was left at its default.
    funk->GetFgTausch().GetWert() = 0;
    funk->GetVerz(0) = 1234;
    funk->GetZuErz(0) = 2;
    // Two stages at A cover position 1. Rank 4 stays valid both with these counts, up to 7, and
    // with the single stages of version 6, up to 8.
    funk->UpdateZuordErz();
    funk->GetZuord(0) = 4;
    funk->UpdateErzReihenfolge();
    funk->GetTausch(7) = 1;
    funk->GetAnf(0).SetAusgang(3, true);
    const std::vector<uint8_t> record = funktest::Record(*funk, 1008);

    // The versions lie on both sides of each change: 20 and 19 for the enable, 7 and 6 for the
    // counts.
    for (int32_t version : {21, 20, 19, 7, 6}) {
        d2aSmrtPtr<r700FunkKaskade> gelesen = Neu();
        funktest::RecordImage image(KaskAltesLayout(record, version), version);
        image.Lies(*gelesen);
        EXPECT_TRUE(image.Errors().empty()) << version;
        EXPECT_EQ(gelesen->GetVerz(0).GetWert(), 1234) << version;
        // What the layout lacks keeps the new block's value, which is 1 for both the enable and
        // the count.
        EXPECT_EQ(gelesen->GetFgTausch().GetWert().GetWert(), version >= 20 ? 0 : 1) << version;
        EXPECT_EQ(gelesen->GetZuErz(0).GetWert(), version >= 7 ? 2 : 1) << version;
        EXPECT_EQ(gelesen->GetZuord(0).GetWert(), 4) << version;
        // Values behind the gaps show that the reader skipped exactly the missing bytes.
        EXPECT_EQ(gelesen->GetTausch(7).GetWert(), 1) << version;
        EXPECT_TRUE(gelesen->GetAnf(0).HatAusgang(3)) << version;
    }
}

TEST_F(FunkKaskadeTest, CountsBeyondWhatIsLeftAreReportedAndStayUnb)
{
    d2aSmrtPtr<r700FunkKaskade> funk = Neu();
    std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    // A claims all eight stages and position 2 agrees with its 0, while the others still hold the
    // 1 of a new block.
    record[314] = 8;
    record[316] = 0;
    d2aSmrtPtr<r700FunkKaskade> gelesen = Neu();
    funktest::RecordImage image(record);
    image.Lies(*gelesen);
    // B and D to H held 1: six refused.
    ASSERT_EQ(image.Errors().size(), 6u);
    EXPECT_NE(image.Errors()[0].find("Adresse 0x024B"), std::string::npos) << image.Errors()[0];
    // A refused count stays 0 and the reading goes on. The result is consistent again, so names
    // and pin labels can be built from it.
    EXPECT_EQ(Zaehlung(*gelesen), (KaskZaehler{8, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pelkotest::Utf8(gelesen->GetErzeugerNames())[7], "A8");
    EXPECT_EQ(gelesen->GetFipDatas()[8].m_Label, "Freigabe Erz. A8");

    // An order value outside its generator's range keeps what it had.
    record = funktest::Record(*funk, 1008);
    // Three stages limit A's rank to 6, so the stored 7 is refused. This needs the counts to be
    // read before the order values, although they are stored behind them.
    record[314] = 3;
    record[315] = record[316] = 0;
    record[298] = 7;
    d2aSmrtPtr<r700FunkKaskade> zuGross = Neu();
    funktest::RecordImage bild(record);
    bild.Lies(*zuGross);
    ASSERT_EQ(bild.Errors().size(), 1u);
    // The refused rank leaves the new block's 1 in place, while the range is already that of three
    // stages.
    EXPECT_EQ(zuGross->GetZuord(0).GetWert(), 1);
    EXPECT_EQ(zuGross->GetZuord(0).GetMax(), 6);
}

TEST_F(FunkKaskadeTest, ElementKeepsTauschfAndOlderFilesHideNewerPins)
{
    d2aSmrtPtr<r700FunkKaskade> funk = Neu();
    funk->GetTausch(5) = 1;
    // These pins are hidden in a new block. Showing them before saving makes the version rule
    // visible on loading.
    funk->GetFgTausch().SetShowPin(true);
    funk->GetAV(33)->SetShowPin(true);
    funk->GetAV(41)->SetShowPin(true);
    SetzeRoh(*funk, {1, 3, 0, 0, 4, 0, 0, 0});
    funk->UpdateZuordErz();
    const std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    // 18 inputs, 41 values and 42 outputs. The values are five groups of eight and the single time
    // difference.
    ASSERT_EQ(kinder.size(), 18u + 41u + 42u);
    // In the file the exchange's enable comes last among the inputs, although its pin stands
    // before the stages.
    EXPECT_EQ(kinder[17], "ev FgTausch");
    EXPECT_EQ(kinder[18], "wert Verz1");
    EXPECT_EQ(kinder[18 + 8], "wert ZuErz1");
    // The sixth exchange value. This group is keyed by a small letter, where the groups checked
    // above use a number.
    EXPECT_EQ(kinder[18 + 32 + 5], "wert Tauschf");
    EXPECT_EQ(kinder[18 + 40], "wert DiffBetrStd");
    EXPECT_EQ(kinder[59], "av AnfA");

    // For each file version, whether the exchange's enable and the newer outputs may keep their
    // pins shown.
    struct Fall {
        const char* version;
        bool fgTausch, rang;
    };
    // Versions are compared number by number: 1.0.18 comes after 1.0.8, though as text it would
    // come before. 1.0 counts as older than 1.0.8.
    for (const Fall& fall :
         {Fall{"1.0.7", false, false}, Fall{"1.0", false, false}, Fall{"1.0.8", false, true},
          Fall{"1.0.18", false, true}, Fall{"1.0.19", true, true}}) {
        d2aSmrtPtr<r700FunkKaskade> gelesen = funktest::Geladen<r700FunkKaskade>(text, fall.version);
        ASSERT_TRUE(gelesen) << fall.version;
        EXPECT_EQ(gelesen->GetTausch(5).GetWert(), 1);
        // Counts and labels do not depend on the version, which governs the pins alone.
        EXPECT_EQ(Zaehlung(*gelesen), (KaskZaehler{1, 3, 0, 0, 4, 0, 0, 0})) << fall.version;
        EXPECT_EQ(gelesen->GetFgTausch().IsShowPin(), fall.fgTausch) << fall.version;
        EXPECT_EQ(gelesen->GetAV(33)->IsShowPin(), fall.rang) << fall.version;
        EXPECT_EQ(gelesen->GetAV(41)->IsShowPin(), fall.rang) << fall.version;
        EXPECT_EQ(gelesen->GetFipDatas()[2].m_Label, "Freigabe Erz. B1") << fall.version;
    }

    // Counts a file holds out of turn are put right on loading.
    std::string kaputt = text;
    // Position 2 is covered by the three stages at position 1, so a count of 5 there contradicts
    // the rest.
    const std::string zuErz3 = "name=\"ZuErz3\" val=\"0\"";
    // Without a match the replace below would throw, so the test stops here with a clear failure.
    ASSERT_NE(kaputt.find(zuErz3), std::string::npos);
    kaputt.replace(kaputt.find(zuErz3), zuErz3.size(), "name=\"ZuErz3\" val=\"5\"");
    d2aSmrtPtr<r700FunkKaskade> gelesen = funktest::Geladen<r700FunkKaskade>(kaputt);
    ASSERT_TRUE(gelesen);
    // The covered position goes back to 0 and the generators around it keep their counts.
    EXPECT_EQ(Zaehlung(*gelesen), (KaskZaehler{1, 3, 0, 0, 4, 0, 0, 0}));
}

// The lines under a heading up to the next blank line or heading.
std::vector<std::string> KaskAbschnitt(const std::string& text, const std::string& heading)
{
    std::vector<std::string> zeilen;
    const size_t at = rgltest::DokuKopf(text, heading);
    // An unknown heading gives no lines, so the size checks of the callers fail instead of reading
    // elsewhere.
    if (at == std::string::npos)
        return zeilen;
    std::istringstream in(text.substr(at + 1));
    std::string zeile;
    // Drops the rest of the heading's own line, so that the section begins with the line after it.
    std::getline(in, zeile);
    while (std::getline(in, zeile)) {
        // getline stops at the line feed, and a carriage return would otherwise stay and hide an
        // empty line.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (zeile.empty() || zeile.back() == ':')
            break;
        zeilen.push_back(zeile);
    }
    return zeilen;
}

TEST_F(FunkKaskadeTest, DocumentationNamesGeneratorsAndStages)
{
    d2aSmrtPtr<r700FunkKaskade> funk = Neu();
    SetzeRoh(*funk, {2, 0, 1, 1, 1, 1, 1, 1});
    funk->UpdateZuordErz();
    funk->GetAnf(1).SetAusgang(2, true);
    const std::string doku = funktest::Doku(*funk);

    const std::vector<std::string> zuordnung = KaskAbschnitt(doku, "Erzeugerzuordnung");
    // Lists generators and not stages: position 1 is covered, so seven of eight remain.
    ASSERT_EQ(zuordnung.size(), 7u) << doku;
    EXPECT_NE(zuordnung[0].find("Erzeuger A"), std::string::npos);
    EXPECT_NE(zuordnung[0].find("2-stufig"), std::string::npos);
    EXPECT_NE(zuordnung[6].find("Erzeuger G"), std::string::npos);
    EXPECT_NE(zuordnung[6].find("1-stufig"), std::string::npos);
    // These settings are listed by stage, so each section has eight lines and A appears as A1 and
    // A2.
    for (const char* heading :
         {"Mindestlaufzeit Erzeuger", "Erzeugerreihenfolge", "Automatischer Erzeugertausch"}) {
        const std::vector<std::string> zeilen = KaskAbschnitt(doku, heading);
        ASSERT_EQ(zeilen.size(), 8u) << heading;
        EXPECT_NE(zeilen[0].find("Erzeuger A1"), std::string::npos) << heading;
        EXPECT_NE(zeilen[1].find("Erzeuger A2"), std::string::npos) << heading;
        EXPECT_NE(zeilen[7].find("Erzeuger G"), std::string::npos) << heading;
    }
    EXPECT_EQ(KaskAbschnitt(doku, "Zeitverzögerung Kaskadenstufen").size(), 8u);
    EXPECT_EQ(KaskAbschnitt(doku, "Unterschied Betriebsdauer für Erzeugertausch").size(), 1u);
    // The third line belongs to B at position 2, whose rank is still the 3 of a new block.
    EXPECT_NE(KaskAbschnitt(doku, "Erzeugerreihenfolge")[2].find(" 3"), std::string::npos);
    // The demand outputs are the only outputs documented; the exchange's
    // enable stands before the stages.
    EXPECT_NE(doku.find("Anforderung Erzeuger A2"), std::string::npos);
    EXPECT_EQ(doku.find("Betriebsstunden"), std::string::npos);
    // Both texts occur in the input part, so their places give the order in which the inputs are
    // documented.
    EXPECT_LT(doku.find("Freigabe Erzeugertausch"), doku.find("Kaskadenstufe 1"));
}

} // namespace
