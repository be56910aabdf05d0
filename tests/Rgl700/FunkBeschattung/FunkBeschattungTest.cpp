// The shading block's own rules: its record from the defaults, the layouts
// of older images (no input 5 and a legacy maximum shading height, slat
// sizes in whole millimetres, no level point or rail inclination), the
// window's differences reported out of order, older project files and the
// documentation by slats and source.
#include "Rgl700/FunkBeschattung/FunkBeschattung.h"
#include "FunkBlockTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

using BsTF = r700FunkBeschattung;

struct FunkBeschattungTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    // The block knows its controller but is not put into the controller's drawing or list, so the
    // returned pointer is what keeps it alive.
    d2aSmrtPtr<BsTF> Neu() { return funktest::Neu<BsTF>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkBeschattungTest, RecordOfTheDefaults)
{
    // The record fills bytes 0 to 102. Reading one byte more catches a record that grew, since
    // byte 103 must still be the 0xA5 of the empty slot.
    const std::vector<uint8_t> record = funktest::Record(*Neu(), 104);
    // The first 66 bytes are the six inputs at 11 bytes each and are left out here. The parameters
    // follow in little-endian order: E0 FC at byte 70 is -800, documented as "Diff. Ein: -80.0",
    // and 84 03 at byte 78 is 900, a width of 90.0 mm.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 66, record.end()),
              (std::vector<uint8_t>{0,    1,    0x08, 0x07, 0xE0, 0xFC, 0x20, 0x03, 0xEE, 0x02, 0, 0,   0x84,
                                    0x03, 0x20, 0x03, 0x08, 0x07, 0,    0,    0,    0,    0,    0, 0,   0,
                                    0,    0,    0,    2,    0,    0,    0,    2,    0,    0,    0, 0xA5}));
}

TEST_F(FunkBeschattungTest, OlderImageLayouts)
{
    d2aSmrtPtr<BsTF> funk = Neu();
    // The values set here differ from those of a new block, so a field that is skipped while
    // reading cannot pass for one that was read.
    funk->GetLBr() = 90;
    funk->GetLAb() = 600;
    funk->GetLWb() = 40;
    funk->GetNgO() = -55;
    funk->GetFGAAus() = 3;
    funk->GetEingang(BsTF::MaxBH).GetWert() = 700;
    const std::vector<uint8_t> record = funktest::Record(*funk, 103);
    // Later layouts grew at the end: byte 99 is "FGAAus", byte 100 LWb and bytes 101 to 102 NgO.
    // Cutting the record at 100, 101 or 103 bytes therefore yields the older forms.
    const auto bis = [&record](size_t n) {
        return std::vector<uint8_t>(record.begin(), record.begin() + long(n));
    };
    // Version 1: no input 5; the legacy height (U16 650) before "FGAAus".
    std::vector<uint8_t> v1(record.begin(), record.begin() + 55);
    // Leaves out bytes 55 to 65, the 11 bytes of input 5, and stops before "FGAAus", which is
    // appended after the legacy height.
    v1.insert(v1.end(), record.begin() + 66, record.begin() + 99);
    v1.insert(v1.end(), {0x8A, 0x02, 3});
    struct Fall {
        int32_t version;
        std::vector<uint8_t> bytes;
        int32_t lbr, lab, lwb, ngo, maxBH;
    };
    // Up to version 13 the slat sizes count as whole millimetres: 90 becomes 900 tenths, while 600
    // would become 6000 and ends at 5000. From version 14 the same bytes are taken as tenths. A
    // field the version lacks keeps its default of 0.
    const Fall faelle[] = {
        {1, v1, 900, 5000, 0, 0, 650},         {6, bis(100), 900, 5000, 0, 0, 700},
        {13, bis(101), 900, 5000, 40, 0, 700}, {14, bis(101), 90, 600, 40, 0, 700},
        {15, bis(103), 90, 600, 40, -55, 700},
    };
    for (const Fall& fall : faelle) {
        std::vector<uint8_t> bytes = fall.bytes;
        // Padding with 0xA5 rather than 0 exposes a read past the end of an older record, because
        // 0 is also the default of LWb and NgO.
        bytes.resize(1008, 0xA5);
        d2aSmrtPtr<BsTF> gelesen = Neu();
        funktest::RecordImage image(bytes, fall.version);
        image.Lies(*gelesen);
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(image.Errors().empty()) << fall.version << ": " << image.Errors().front();
        EXPECT_EQ(gelesen->GetLBr().GetWert(), fall.lbr) << fall.version;
        EXPECT_EQ(gelesen->GetLAb().GetWert(), fall.lab) << fall.version;
        EXPECT_EQ(gelesen->GetLWb().GetWert(), fall.lwb) << fall.version;
        EXPECT_EQ(gelesen->GetNgO().GetWert(), fall.ngo) << fall.version;
        // "FGAAus" lies behind the parts that vary, so a 3 in each version shows that the read
        // position stayed in step.
        EXPECT_EQ(gelesen->GetFGAAus().GetWert(), 3) << fall.version;
        // In version 1 the legacy height of 650 ends up as the value of input 5; the later
        // versions read the input's own 700.
        EXPECT_EQ(gelesen->GetEingang(BsTF::MaxBH).GetWert().GetWert(), fall.maxBH) << fall.version;
    }
}

TEST_F(FunkBeschattungTest, DifferencesOutOfOrderAreReportedAndKept)
{
    d2aSmrtPtr<BsTF> funk = Neu();
    // Setting the values directly on the block does not order them; the pulling of one by the
    // other happens in the dialog's rows.
    funk->GetRDE() = 100;
    funk->GetRDA() = -100;
    funktest::RecordImage image(funktest::Record(*funk, 1008));
    d2aSmrtPtr<BsTF> gelesen = Neu();
    image.Lies(*gelesen);
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(image.Errors(), (std::vector<std::string>{
                                  "Adresse 0x0158: " + funk->GetBez().utf8_string() +
                                  ", Fenstereinstellungen: Diff. Ein nicht kleiner oder gleich Diff. Aus"}));
    // The report repairs nothing: both numbers stay as they stand in the image.
    EXPECT_EQ(gelesen->GetRDE().GetWert(), 100);
    EXPECT_EQ(gelesen->GetRDA().GetWert(), -100);
}

TEST_F(FunkBeschattungTest, OlderProjectFiles)
{
    d2aSmrtPtr<BsTF> funk = Neu();
    funk->GetLAb() = 80;
    funk->GetEingang(BsTF::MaxBH).SetShowPin(true);
    funk->GetEingang(BsTF::MaxBH).GetWert() = 500;
    funk->GetAV(4)->SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    EXPECT_EQ(text.find("<wert name=\"MaxBH\""), std::string::npos) << "the legacy height is never written";
    // Puts a legacy height of 800 in front of "Lam"; $1 writes the matched start of that element
    // back.
    const std::string alt = std::regex_replace(text, std::regex("(<wert name=\"Lam\")"),
                                               "<wert name=\"MaxBH\" val=\"800\"/>\n$1");
    struct Fall {
        const char* version;
        const std::string* text;
        int32_t maxBH, lab;
        bool maxBHPin, sollpJPin;
    };
    // At 1.0.1 the legacy element decides the height, and without it the default of 1000 stays,
    // because input 5 is not read from such a file. At 1.0.7 the input's 500 wins over the legacy
    // 800. LAb is 80 in the text: read as whole millimetres it gives 800, from 1.0.13 on it stays
    // 80.
    const Fall faelle[] = {
        {"1.0.1", &alt, 800, 800, false, false}, {"1.0.1", &text, 1000, 800, false, false},
        {"1.0.7", &alt, 500, 800, true, false},  {"1.0.12", &text, 500, 800, true, true},
        {"1.0.13", &text, 500, 80, true, true},
    };
    for (const Fall& fall : faelle) {
        d2aSmrtPtr<BsTF> gelesen = funktest::Geladen<BsTF>(*fall.text, fall.version);
        // Geladen returns an empty pointer when the sheet does not hold exactly one block, so the
        // test stops here before using it.
        ASSERT_TRUE(gelesen) << fall.version;
        EXPECT_EQ(gelesen->GetEingang(BsTF::MaxBH).GetWert().GetWert(), fall.maxBH) << fall.version;
        EXPECT_EQ(gelesen->GetLAb().GetWert(), fall.lab) << fall.version;
        EXPECT_EQ(gelesen->GetEingang(BsTF::MaxBH).IsShowPin(), fall.maxBHPin) << fall.version;
        EXPECT_EQ(gelesen->GetAV(4)->IsShowPin(), fall.sollpJPin) << fall.version;
    }
}

TEST_F(FunkBeschattungTest, DocumentationBySlatsAndSource)
{
    d2aSmrtPtr<BsTF> funk = Neu();
    std::string text = funktest::Doku(*funk);
    for (const char* zeile : {"Lamellen: Ja", "Breite: 90.0 [mm]", "Diff. Ein: -80.0",
                              "Intervallzeit: 00:30:00", "Max. Beschattungshöhe: 100.0 [%]",
                              "wenn Freigabe = Aus: Unverändert", "wenn max. Sonnenhöhe: Öffnen"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile << "\n" << text;
    // Without slats the width and rail inclination lines drop out; with a source on input 5 the
    // height is no longer printed as a fixed value.
    funk->GetLam() = 0;
    funk->GetEingang(BsTF::MaxBH).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    text = funktest::Doku(*funk);
    for (const char* zeile : {"Breite:", "Neigung Oberschiene:", "Max. Beschattungshöhe: "})
        EXPECT_EQ(text.find(zeile), std::string::npos) << zeile << "\n" << text;
    // Input 5 is the last one, and the getters answer the next index with null.
    EXPECT_EQ(funk->GetEV(6), nullptr);
    EXPECT_EQ(funk->GetAV(6), nullptr);
}

} // namespace
