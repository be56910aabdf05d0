// The time-switch block's own rules: its record with the time programs and
// the layout of older images 22 bytes shorter, quantities that re-range set
// value 1 or 2 in every window, the use of the set-value inputs by the
// number of set values, pins hidden for older project files and the
// documentation by count and sources.
#include "Rgl700/FunkSchaltuhr/FunkSchaltuhr.h"
#include "FunkBlockTestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

using SuTF = r700FunkSchaltuhr;

// Gives each test a fresh model and its own blocks, so no test depends on the order in which they
// run.
struct FunkSchaltuhrTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<SuTF> Neu() { return funktest::Neu<SuTF>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

// Cuts anz bytes out of the record, starting at von. The caller must keep von + anz within the
// record, since the iterators are not checked.
std::vector<uint8_t> SuBytes(const std::vector<uint8_t>& record, size_t von, size_t anz)
{
    return std::vector<uint8_t>(record.begin() + long(von), record.begin() + long(von + anz));
}

TEST_F(FunkSchaltuhrTest, RecordAroundTheTimePrograms)
{
    d2aSmrtPtr<SuTF> funk = Neu();
    r700ZeitProg& zp = funk->GetZeitProg();
    zp.GetAnzSw() = 2;
    // Monday and Sunday; window 2 of program 1 from 06:30 shifted by E3+
    // to 22:00, set value 1 from E2, set value 2 of 21.5.
    r700ZeitProg::Programm& p = zp.GetProgramm(0);
    p.m_Wt = 0x41;
    r700ZeitProg::Fenster& f = p.m_Fenster[1];
    f.m_OffsEin = 5;
    // Times of day are stored as minutes since midnight: 6 * 60 + 30 = 390 and 22 * 60 = 1320.
    f.m_Ein = 390;
    f.m_Aus = 1320;
    f.m_Quelle[0] = 3;
    f.m_Sw[1] = 215;
    funk->GetBBedMin() = 2764799;
    funk->GetAV(SuTF::Stat)->SetAusgang(2, true);
    const std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    // Both quantities, the count and the day byte of program 1. The record orders the weekdays
    // differently from m_Wt, so 0x41 is written as 0x03.
    EXPECT_EQ(SuBytes(record, 198, 4), (std::vector<uint8_t>{4, 4, 2, 0x03}));
    // Window 2 follows 16 bytes after window 1: the shift, 0x0186 = 390, a zero shift, 0x0528 =
    // 1320, then a source and a 4-byte value for each set value. Source 3 comes with value 0, and
    // the default source 1 with 0xD7 = 215.
    EXPECT_EQ(SuBytes(record, 202 + 16, 16),
              (std::vector<uint8_t>{5, 0x86, 0x01, 0, 0x28, 0x05, 3, 0, 0, 0, 0, 1, 0xD7, 0, 0, 0}));
    // A program takes 1 day byte and 5 windows of 16 bytes, 81 in all. Program 2 therefore begins
    // at 201 + 81 = 282, and seven programs end at 201 + 7 * 81 = 768.
    EXPECT_EQ(record[201 + 81], 0) << "program 2 has no day";
    // Both set values for an inactive time program, the minimum condition time 0x2A2FFF = 2764799,
    // the blocking time 60 and the status 2, each in 4 bytes.
    EXPECT_EQ(SuBytes(record, 768, 20),
              (std::vector<uint8_t>{50, 0, 0, 0, 50, 0, 0, 0, 0xFF, 0x2F, 0x2A, 0, 60, 0, 0, 0, 2, 0, 0, 0}));
    for (size_t i = 788; i < record.size(); ++i)
        ASSERT_EQ(record[i], 0xA5) << i;
}

TEST_F(FunkSchaltuhrTest, OlderImagesLackTheTimeProgramOffInputs)
{
    d2aSmrtPtr<SuTF> funk = Neu();
    r700WertFktGr prozent = funk->GetFktGr1();
    prozent = 6;
    funk->SetFktGr1(prozent);
    funk->GetZeitProg().GetAnzSw() = 1;
    // The last window of the last program is used, so a wrong start or length in the shorter
    // layout would show up here.
    funk->GetZeitProg().GetProgramm(6).m_Fenster[4].m_Sw[0] = 900;
    funk->GetSw1ZpA() = 70;
    funk->GetBlockZt() = 99;
    const std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    // The older layout is built by leaving out bytes 176 to 197. These are the records of inputs
    // 17 and 18, 11 bytes each, and everything behind them moves forward by 22. The rest is padded
    // with filler.
    std::vector<uint8_t> v16(record.begin(), record.begin() + 176);
    v16.insert(v16.end(), record.begin() + 198, record.begin() + 788);
    v16.resize(1008, 0xA5);

    d2aSmrtPtr<SuTF> gelesen = Neu();
    funktest::RecordImage image(v16, 16);
    image.Lies(*gelesen);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
    EXPECT_EQ(gelesen->GetFktGr1().GetWert(), 6);
    EXPECT_EQ(gelesen->GetZeitProg().GetProgramm(6).m_Fenster[4].m_Sw[0].GetWert(), 900)
        << "read in the quantity's range";
    EXPECT_EQ(gelesen->GetSw1ZpA().GetWert(), 70);
    EXPECT_EQ(gelesen->GetBlockZt().GetWert(), 99);
    // The older image has no record for this input, so it stays unused, while Sw1ZpA's own value
    // 70 is still read from its place behind the programs.
    EXPECT_FALSE(gelesen->GetEingang(SuTF::Sw1ZpA).IsBenutzt());
    EXPECT_EQ(gelesen->GetEingang(SuTF::Sw1FgA).GetBenTyp().GetWert(), 3);
    EXPECT_EQ(gelesen->GetEingang(SuTF::Sw2FgA).GetBenTyp().GetWert(), 1);
}

TEST_F(FunkSchaltuhrTest, OutOfRangeTimesAreReportedAndKeepTheirDefault)
{
    // The blocking times reach 31 days 23:59:59, the lead and hold times
    // (own values at byte 7 of their input records) 6 days 23:59.
    struct Fall {
        size_t offset;
        int32_t wert;
        size_t breite;
        bool fehler;
        // Reads the field under test back from a block. The lambdas below capture nothing, so they
        // convert to this plain function pointer.
        int32_t (*gelesen)(SuTF&);
    };
    const auto bBedMin = [](SuTF& f) { return f.GetBBedMin().GetWert(); };
    const auto blockZt = [](SuTF& f) { return f.GetBlockZt().GetWert(); };
    const auto vorh = [](SuTF& f) { return f.GetEingang(SuTF::Vorh).GetWert().GetWert(); };
    const auto nachh = [](SuTF& f) { return f.GetEingang(SuTF::Nachh).GetWert().GetWert(); };
    // Each field is tried at its limit and one above. 2764799 is 32 * 86400 - 1 seconds and 10079
    // is 7 * 1440 - 1 minutes. Vorh and Nachh are the third and fourth inputs, so their values lie
    // at 22 + 7 = 29 and 33 + 7 = 40.
    const Fall faelle[] = {
        {776, 2764799, 4, false, bBedMin}, {776, 2764800, 4, true, bBedMin},
        {780, 2764799, 4, false, blockZt}, {780, 2764800, 4, true, blockZt},
        {29, 10079, 4, false, vorh},       {29, 10080, 4, true, vorh},
        {40, 10079, 4, false, nachh},      {40, 10080, 4, true, nachh},
    };
    d2aSmrtPtr<SuTF> funk = Neu();
    const std::vector<uint8_t> gut = funktest::Record(*funk, 1008);
    for (const Fall& fall : faelle) {
        std::vector<uint8_t> record = gut;
        funktest::Setze(record, fall.offset, fall.wert, fall.breite);
        d2aSmrtPtr<SuTF> gelesen = Neu();
        // The default is taken from the block before reading, so a refused value can be compared
        // with what was there without repeating the number here.
        const int32_t vorher = fall.gelesen(*gelesen);
        funktest::RecordImage image(record);
        image.Lies(*gelesen);
        EXPECT_EQ(image.Errors().size(), fall.fehler ? 1u : 0u) << fall.offset << " " << fall.wert;
        EXPECT_EQ(fall.gelesen(*gelesen), fall.fehler ? vorher : fall.wert)
            << fall.offset << " " << fall.wert;
    }
}

TEST_F(FunkSchaltuhrTest, QuantityReRangesItsSetValueEverywhere)
{
    d2aSmrtPtr<SuTF> funk = Neu();
    // p % 5 spreads the value over different windows: programs 1 to 5 use windows 1 to 5, and
    // programs 6 and 7 use windows 1 and 2 again.
    for (int p = 0; p < r700ZeitProg::AnzProg; ++p)
        funk->GetZeitProg().GetProgramm(p).m_Fenster[p % 5].m_Sw[1] = 20000;
    funk->GetEingang(SuTF::Sw2FgA).GetWert() = 20000;
    r700WertFktGr prozent = funk->GetFktGr2();
    prozent = 6;
    funk->SetFktGr2(prozent);
    // The input's own value started at 20000 as well, so after the change it sits at the new
    // maximum and serves as the yardstick for the windows.
    const Wert& max = funk->GetEingang(SuTF::Sw2FgA).GetWert();
    EXPECT_EQ(max.GetWert(), max.GetMax());
    EXPECT_LT(max.GetMax(), 20000);
    for (int p = 0; p < r700ZeitProg::AnzProg; ++p) {
        const Wert& sw = funk->GetZeitProg().GetProgramm(p).m_Fenster[p % 5].m_Sw[1];
        EXPECT_EQ(sw.GetWert(), max.GetMax()) << p;
        EXPECT_EQ(sw.GetEinheit(), max.GetEinheit()) << p;
    }
    EXPECT_EQ(funk->GetSw2ZpA().GetEinheit(), max.GetEinheit());
    EXPECT_EQ(funk->GetZeitProg().GetProgramm(0).m_Fenster[0].m_Sw[0].GetEinheit(), Einheit(1))
        << "set value 1 keeps its unit";
    EXPECT_EQ(funk->GetFktGr2().GetMask().GetSize(), 40);
}

TEST_F(FunkSchaltuhrTest, OlderProjectFilesHideTheLaterPins)
{
    d2aSmrtPtr<SuTF> funk = Neu();
    for (int32_t ev : {SuTF::Sw1ZpA, SuTF::Sw2ZpA})
        funk->GetEingang(ev).SetShowPin(true);
    funk->GetAV(SuTF::ZFo)->SetShowPin(true);
    funk->GetZeitProg().GetAnzSw() = 2;
    const std::string text = funktest::Gespeichert(*funk);
    // The same saved text is loaded as three file versions. At 1.0.7 the two inputs and the output
    // ZFo are hidden, at 1.0.8 ZFo is shown, and at 1.0.16 all three are.
    for (const char* version : {"1.0.7", "1.0.8", "1.0.16"}) {
        d2aSmrtPtr<SuTF> gelesen = funktest::Geladen<SuTF>(text, version);
        ASSERT_TRUE(gelesen) << version;
        const bool neu16 = std::string(version) == "1.0.16";
        EXPECT_EQ(gelesen->GetEingang(SuTF::Sw1ZpA).IsShowPin(), neu16) << version;
        EXPECT_EQ(gelesen->GetEingang(SuTF::Sw2ZpA).IsShowPin(), neu16) << version;
        EXPECT_EQ(gelesen->GetAV(SuTF::ZFo)->IsShowPin(), std::string(version) != "1.0.7") << version;
        // Hiding the later pins must not disturb the rest: the count of 2 still marks Sw2FgA as
        // used in each version.
        EXPECT_EQ(gelesen->GetEingang(SuTF::Sw2FgA).GetBenTyp().GetWert(), 3) << version;
    }
    EXPECT_EQ(funk->GetFipPinByRank(6)->GetName(), "Sw1ZpA");
    EXPECT_EQ(funk->GetFipDatas()[7].m_Label.utf8_string(), "Sollw.2 (ZP = Aus)");
    EXPECT_EQ(funk->GetFipDatas()[17].m_Label.utf8_string(), "Eingangsvariable 10");
}

TEST_F(FunkSchaltuhrTest, DocumentationByCountAndSources)
{
    // A count of set values, whether the Block input is fed, and the texts that must and must not
    // appear in the parameter part.
    struct Fall {
        int anz;
        bool block;
        std::vector<const char*> da;
        std::vector<const char*> nicht;
    };
    const Fall faelle[] = {
        {0, false, {"Anzahl Sollwerte", "Vorhaltezeit"}, {"Funktionsgröße", "Sollwert 1", "Blockade:"}},
        {1,
         true,
         {"Funktionsgröße 1", "Sollwert 1 (Freigabe = Aus)", "Sollwert 1 (Zeitprogr. = Aus)", "Blockierzeit"},
         {"Funktionsgröße 2", "Sollwert 2"}},
        {2, false, {"Funktionsgröße 2", "Sollwert 2 (Zeitprogr. = Aus)"}, {"Min. Zeit Bedingung"}},
    };
    for (const Fall& fall : faelle) {
        d2aSmrtPtr<SuTF> funk = Neu();
        funk->GetZeitProg().GetAnzSw() = fall.anz;
        if (fall.block)
            funk->GetEingang(SuTF::Block).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
        // The parameters, after the variables' lines.
        const std::string alles = funktest::Doku(*funk);
        // Labels in the variables' lines could satisfy or spoil the searches, so the text is cut
        // at the first parameter. If that is not found, min turns npos into the text's length, and
        // substr returns an empty string instead of throwing.
        const std::string doku = alles.substr(std::min(alles.find("Anzahl Sollwerte"), alles.size()));
        for (const char* text : fall.da)
            EXPECT_NE(doku.find(text), std::string::npos) << fall.anz << ": " << text;
        for (const char* text : fall.nicht)
            EXPECT_EQ(doku.find(text), std::string::npos) << fall.anz << ": " << text;
    }
}

} // namespace
