// The humidity sensor HMS: its record in the forms of versions 20 and 21,
// the correction's edges, the documentation, and its dialog.
#include "Rgl700/devices/VexaGeHms.h"
#include "VexaGeTestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

using vexatest::Bereich;
using vexatest::Teil;

// The correction takes two bytes, -2000 = 0xF830 stored as 30 F8. The first output follows with
// behaviour 1 and 555 = 0x022B. Four outputs of five bytes end at 72.
TEST(VexaGeHms, RecordHoldsTheCorrectionBeforeTheValuesFromVersion21)
{
    d2aSmrtPtr<r700VexaGeHms> g(new r700VexaGeHms(true));
    g->GetKoTe() = -2000;
    g->GetAusgang(1).GetTimeoutVerh() = 1;
    g->GetAusgang(1).GetWertTimeout() = 555;
    const std::vector<uint8_t> b = Bereich(*g);
    EXPECT_EQ(Teil(b, 50, 57), (std::vector<uint8_t>{0x30, 0xF8, 0x01, 0x2B, 0x02, 0x00, 0x00}));
    EXPECT_EQ(b[72], 0xA5);
    EXPECT_EQ(g->GetAV(5), nullptr);
    EXPECT_EQ(g->GetEV(0), nullptr);

    // Version 20 has no correction: the values start at 50.
    std::vector<uint8_t> alt = b;
    // Cutting out the two correction bytes turns the image into the version 20 form; the filler
    // then restores its full length.
    alt.erase(alt.begin() + 50, alt.begin() + 52);
    alt.resize(b.size(), 0xA5);
    // Both forms must give the same outputs. Only the correction differs, as version 20 cannot
    // supply it and leaves 0.
    for (const auto& [version, bild, koTe] :
         {std::tuple<int32_t, const std::vector<uint8_t>*, int32_t>{21, &b, -2000}, {20, &alt, 0}}) {
        vexatest::BereichImage image(*bild, version);
        d2aSmrtPtr<r700VexaGeHms> gelesen(new r700VexaGeHms(true));
        image.Lies(*gelesen);
        EXPECT_TRUE(image.Errors().empty()) << version << ": " << image.Errors().front();
        EXPECT_EQ(gelesen->GetKoTe().GetWert(), koTe) << version;
        EXPECT_EQ(gelesen->GetAusgang(1).GetTimeoutVerh().GetWert(), 1) << version;
        EXPECT_EQ(gelesen->GetAusgang(1).GetWertTimeout().GetWert(), 555) << version;
        EXPECT_EQ(gelesen->GetAusgang(4).GetWertTimeout().GetWert(), 0) << version;
    }
}

// Both limits are included, so -2000 and 2000 pass without an error. -2001 is one step too low, is
// reported and leaves 0.
TEST(VexaGeHms, CorrectionEdges)
{
    for (const auto& [wert, gilt] : {std::pair<int64_t, bool>{-2000, true}, {2000, true}, {-2001, false}}) {
        d2aSmrtPtr<r700VexaGeHms> quelle(new r700VexaGeHms(true));
        std::vector<uint8_t> b = Bereich(*quelle);
        vexatest::Setze(b, 50, wert, 2);
        vexatest::BereichImage image(b);
        d2aSmrtPtr<r700VexaGeHms> g(new r700VexaGeHms(true));
        image.Lies(*g);
        EXPECT_EQ(image.Errors().empty(), gilt) << wert;
        EXPECT_EQ(g->GetKoTe().GetWert(), gilt ? wert : 0) << wert;
    }
}

TEST(VexaGeHms, DocumentationShowsTheCorrectionWithItsUnit)
{
    rgltest::VexaTestRegler regler;
    d2aSmrtPtr<r700VexaGeHms> g(new r700VexaGeHms(true));
    g->SetRegler(&regler);
    g->GetKoTe() = 15;
    const std::string doku = vexatest::Doku(*g);
    const size_t korr = doku.find("Sensorkorrektur");
    ASSERT_NE(korr, std::string::npos) << doku;
    // The stored number counts tenths of a degree, so 15 reads as 1.5. The search starts at the
    // label, so the same text earlier in the document cannot satisfy it.
    EXPECT_NE(doku.find("1.5 [°C]", korr), std::string::npos) << doku;
}

namespace
{

struct HmsDlg : vexatest::DlgTest {
    r700VexaGeHms* g = regler->Platziere<r700VexaGeHms>();
};

} // namespace

// Enters the highest allowed correction as text: "200.0" becomes 2000. OK puts it into the device
// as one step, and a single undo returns it to 0.
TEST_F(HmsDlg, CorrectionRowOkIsOneUndoStep)
{
    vexatest::Edit<r700DlgVexaGeHms>(*g, wxID_OK, [](r700DlgVexaGeHms& dlg) {
        // The five groups are the timeout variable and the four outputs.
        EXPECT_EQ(dlg.GetAVP().size(), 5u);
        EXPECT_EQ(dlg.GetClientSize().GetHeight(), dlg.ConvertDialogToPixels(wxSize(0, 230)).GetHeight());
        vexatest::Aendere(dlg, dlg.GetWertZeile("WKorrTemp"), "200.0");
    });
    EXPECT_EQ(g->GetKoTe().GetWert(), 2000);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(g->GetKoTe().GetWert(), 0);
    EXPECT_FALSE(Processor()->CanUndo());
}
