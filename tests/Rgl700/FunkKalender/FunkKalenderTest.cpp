// The calendar block's own rules: its record from the defaults, the layout
// of older images without the lead-time inputs with the quantity read
// first, the quantity re-ranging all set values, older project files and
// the documentation.
#include "Rgl700/FunkKalender/FunkKalender.h"
#include "FunkBlockTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using KalTF = r700FunkKalender;

struct FunkKalenderTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    // Blocks belong to this test's own model, which the member below creates before SetUp runs.
    d2aSmrtPtr<KalTF> Neu() { return funktest::Neu<KalTF>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

std::vector<uint8_t> KalDreimal(uint8_t b)
{
    // Three equal 32-bit values, low byte first. This form only covers values up to 255, which is
    // enough for the defaults.
    return {b, 0, 0, 0, b, 0, 0, 0, b, 0, 0, 0};
}

TEST_F(FunkKalenderTest, RecordOfTheDefaults)
{
    // The record is 304 bytes long. The one extra byte keeps the filler 0xA5 and so reveals a
    // write past the end.
    const std::vector<uint8_t> record = funktest::Record(*Neu(), 305);
    // The quantity stands directly before the set values, because their range depends on it.
    EXPECT_EQ(record[55], 4);
    std::vector<uint8_t> erwartet = KalDreimal(0);
    // With the zero group above, these are six groups of three set values in tenths: 0xDC is 220
    // or 22.0, 0x50 is 8.0, 0x32 is 5.0 and 0xB4 is 18.0.
    for (uint8_t b : {0xDC, 0x50, 0x32, 0xDC, 0xB4}) {
        const std::vector<uint8_t> gruppe = KalDreimal(b);
        erwartet.insert(erwartet.end(), gruppe.begin(), gruppe.end());
    }
    erwartet.resize(erwartet.size() + 20, 0);
    // Ten date windows of 14 bytes each, both dates being 01.01.2015 stored as 01 01 DF 07.
    for (int n = 0; n < 10; ++n)
        erwartet.insert(erwartet.end(), {0, 0, 1, 1, 0xDF, 7, 0, 0, 1, 1, 0xDF, 7, 0, 0});
    erwartet.resize(erwartet.size() + 16, 0);
    // The filler byte. The parts add up to 72 + 20 + 140 + 16 + 1 = 249 bytes, which is 305 less
    // the 56 skipped below.
    erwartet.push_back(0xA5);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 56, record.end()), erwartet);
}

TEST_F(FunkKalenderTest, OlderImagesLackTheLeadTimes)
{
    d2aSmrtPtr<KalTF> funk = Neu();
    // The quantity is changed in a copy and handed back through SetFktGr, which re-ranges the set
    // values. Only then is 900 stored, so that it belongs to the new range.
    r700WertFktGr prozent = funk->GetFktGr();
    prozent = 6;
    funk->SetFktGr(prozent);
    funk->GetSollwerte(KalTF::SwPrty)[0] = 900;
    funk->GetDatumsFenster()[9].m_Betr = 3;
    // A value the older layout cannot hold. Reading must leave the new block's 0 here.
    funk->GetEingang(KalTF::VhZP).GetWert() = 77;
    const std::vector<uint8_t> record = funktest::Record(*funk, 304);
    // Version 6 has no lead-time inputs. Bytes 11 to 54, four inputs of 11 bytes, are cut out, and
    // the quantity moves from offset 55 to 11.
    std::vector<uint8_t> v6(record.begin(), record.begin() + 11);
    v6.insert(v6.end(), record.begin() + 55, record.end());
    // Filler up to the full image size. Reading on with the newer layout would run out of step and
    // give wrong values below.
    v6.resize(1008, 0xA5);
    d2aSmrtPtr<KalTF> gelesen = Neu();
    funktest::RecordImage image(v6, 6);
    image.Lies(*gelesen);
    EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
    EXPECT_EQ(gelesen->GetFktGr().GetWert(), 6);
    EXPECT_EQ(gelesen->GetSollwerte(KalTF::SwPrty)[0].GetWert(), 900) << "read in the quantity's range";
    EXPECT_EQ(gelesen->GetDatumsFenster()[9].m_Betr.GetWert(), 3);
    EXPECT_EQ(gelesen->GetEingang(KalTF::VhZP).GetWert().GetWert(), 0);
}

TEST_F(FunkKalenderTest, QuantityReRangesAllSetValues)
{
    d2aSmrtPtr<KalTF> funk = Neu();
    // Chosen far above what the new quantity allows, to show what happens to a value that no
    // longer fits.
    funk->GetSollwerte(KalTF::SwFtAus)[2] = 20000;
    r700WertFktGr prozent = funk->GetFktGr();
    prozent = 6;
    funk->SetFktGr(prozent);
    for (int g = 0; g < KalTF::AnzGruppen; ++g)
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(funk->GetSollwerte(g)[n].GetEinheit(), Einheit(8)) << g << " " << n;
    // A value inside the new range is kept as a number and not converted: 220 stays 220.
    EXPECT_EQ(funk->GetSollwerte(KalTF::SwPrty)[1].GetWert(), 220);
    const Wert& max = funk->GetSollwerte(KalTF::SwFtAus)[2];
    // The oversized 20000 is cut to the upper limit. Comparing with the value's own maximum keeps
    // that limit out of the test.
    EXPECT_EQ(max.GetWert(), max.GetMax());
    EXPECT_EQ(funk->GetFktGr().GetMask().GetSize(), 40);
}

TEST_F(FunkKalenderTest, OlderProjectFilesHideTheLeadTimePins)
{
    d2aSmrtPtr<KalTF> funk = Neu();
    // All lead-time pins are shown before saving, so a hidden pin after loading can only come from
    // the version rule.
    for (int32_t ev = KalTF::VhZU; ev <= KalTF::VhZS; ++ev)
        funk->GetEingang(ev).SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    // The order of elements matters for reading: the quantity comes first because the set values
    // after it are read in its range.
    EXPECT_EQ(kinder.front(), "wert FktGr");
    EXPECT_EQ(kinder.back(), "av Sw3");
    EXPECT_LT(text.find("<ksw name=\"SwFtAus\""), text.find("<kzf name=\"ZfFt\""));
    // The same text is loaded under two versions. Before 1.0.8 the lead-time pins are hidden
    // whatever the file says, and from 1.0.8 on the stored flag counts.
    for (const auto& [version, pin] : {std::pair{"1.0.7", false}, std::pair{"1.0.8", true}}) {
        d2aSmrtPtr<KalTF> gelesen = funktest::Geladen<KalTF>(text, version);
        ASSERT_TRUE(gelesen) << version;
        for (int32_t ev = KalTF::VhZU; ev <= KalTF::VhZS; ++ev)
            EXPECT_EQ(gelesen->GetEingang(ev).IsShowPin(), pin) << version << " " << ev;
    }
}

TEST_F(FunkKalenderTest, DocumentationOfANewBlockAndByLeadTimeSource)
{
    d2aSmrtPtr<KalTF> funk = Neu();
    const std::string text = funktest::Doku(*funk);
    for (const char* zeile : {"Funktionsgröße: Temperatur °C", "Sollwert 1: 22.0 [°C]",
                              "Sollwert 3: 8.0 [°C]", "Sollwert 2: 5.0 [°C]", "Innerhalb der Zeitfenster:",
                              "Außerhalb der Zeitfenster:", "Sollwert 1: 18.0 [°C]"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile << "\n" << text;
    // Unused windows are left out altogether. The headings with "Zeitfenster:" do not match here,
    // as no number follows them.
    EXPECT_EQ(text.find("Zeitfenster 1"), std::string::npos);
    EXPECT_EQ(text.find("Datumsfenster"), std::string::npos);
    // Counts the lead-time lines, searching on one character past each hit so that the loop moves
    // forward.
    const auto vorhalte = [](const std::string& t) {
        size_t n = 0;
        for (size_t at = t.find("Vorhaltezeit: "); at != std::string::npos;
             at = t.find("Vorhaltezeit: ", at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(vorhalte(text), 4u);
    // With a source of its own the lead time is no longer a fixed setting, so one of the four
    // lines disappears.
    funk->GetEingang(KalTF::VhZP).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    EXPECT_EQ(vorhalte(funktest::Doku(*funk)), 3u);
}

} // namespace
