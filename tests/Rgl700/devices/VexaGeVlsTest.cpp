// The volume-flow sensor VLS: its parameters' bytes, the values the image
// may not hold, the documentation's size label, and its dialog.
#include "Rgl700/devices/VexaGeVls.h"
#include "VexaGeTestSupport.h"

#include <gtest/gtest.h>

using vexatest::Bereich;
using vexatest::Teil;

TEST(VexaGeVls, NewDeviceWritesItsSizeAt50AndOutputsFrom55)
{
    d2aSmrtPtr<r700VexaGeVls> g(new r700VexaGeVls(true));
    g->GetKorrTInt() = -2;
    g->GetAusgang(4).GetWertTimeout() = 300;
    const std::vector<uint8_t> b = Bereich(*g);
    // Byte 50 is the size, 51 and 52 the external correction 0, 53 and 54 the internal one: -2 is
    // 0xFE 0xFF with the low byte first. Byte 55 opens the first output.
    EXPECT_EQ(Teil(b, 50, 56), (std::vector<uint8_t>{0x01, 0x00, 0x00, 0xFE, 0xFF, 0x00}));
    // Records of 5 bytes from 55 put the fourth at 70: behaviour 0, then 300 as 0x2C 0x01 0x00
    // 0x00. It ends at 75, where the filler begins, so four of the five outputs have a record.
    EXPECT_EQ(Teil(b, 70, 76), (std::vector<uint8_t>{0x00, 0x2C, 0x01, 0x00, 0x00, 0xA5}));
    EXPECT_EQ(g->GetAV(5), nullptr);
    // The sensor has no input variables, so even index 0 gives null.
    EXPECT_EQ(g->GetEV(0), nullptr);
}

TEST(VexaGeVls, ImageValuesAtTheEdgesAndBeyond)
{
    const struct {
        // The corrections are signed tenths of two bytes, from -2000 to 2000, and the size is one
        // byte from 0 to 5. Messages show the scaled number, so -2001 appears as -200.1.
        size_t offset;
        int64_t wert;
        size_t breite;
        const char* meldung;
    } faelle[] = {
        {51, -2000, 2, nullptr},
        {53, 2000, 2, nullptr},
        {51, -2001, 2, "Parameter hat Wert -200.1"},
        {53, 2001, 2, "Parameter hat Wert 200.1"},
        {50, 5, 1, nullptr},
        {50, 6, 1, "Parameter hat Wert 6, erlaubt 0 bis 5"},
    };
    for (const auto& f : faelle) {
        // A fresh image for each case keeps one bad value from adding its error to the next case.
        d2aSmrtPtr<r700VexaGeVls> quelle(new r700VexaGeVls(true));
        std::vector<uint8_t> b = Bereich(*quelle);
        vexatest::Setze(b, f.offset, f.wert, f.breite);
        vexatest::BereichImage image(b);
        d2aSmrtPtr<r700VexaGeVls> g(new r700VexaGeVls(true));
        image.Lies(*g);
        // The offset picks the getter, so each case checks the field whose bytes it changed.
        const int32_t gelesen = f.offset == 50   ? g->GetVlsTyp().GetWert()
                                : f.offset == 51 ? g->GetKorrTExt().GetWert()
                                                 : g->GetKorrTInt().GetWert();
        // No message means that the value must be accepted and read back exactly.
        if (!f.meldung) {
            EXPECT_TRUE(image.Errors().empty()) << f.wert << ": " << image.Errors().front();
            EXPECT_EQ(gelesen, f.wert);
            continue;
        }
        ASSERT_EQ(image.Errors().size(), 1u) << f.wert;
        EXPECT_NE(image.Errors().front().find(f.meldung), std::string::npos) << image.Errors().front();
        // After a refusal the reading device keeps its own default, size 1 or correction 0.
        EXPECT_EQ(gelesen, f.offset == 50 ? 1 : 0) << f.wert;
    }
}

TEST(VexaGeVls, DocumentationNamesTheSizeAndTheCorrections)
{
    rgltest::VexaTestRegler regler;
    d2aSmrtPtr<r700VexaGeVls> g(new r700VexaGeVls(true));
    g->SetRegler(&regler);
    // -15 tenths are looked for as "-1.5"; the size label is the one for a new device's size 1.
    g->GetKorrTExt() = -15;
    const std::string doku = vexatest::Doku(*g);
    for (const char* teil : {"VLS 2-32 (DN10)", "Sensorkorrektur", "-1.5", "Temperatur intern"})
        EXPECT_NE(doku.find(teil), std::string::npos) << teil << " in\n" << doku;
    // Without input variables their heading must be left out as well.
    EXPECT_EQ(doku.find("Eingangsvariable"), std::string::npos) << doku;
}

namespace
{

struct VlsDlg : vexatest::DlgTest {
    r700VexaGeVls* g = regler->Platziere<r700VexaGeVls>();
};

} // namespace

TEST_F(VlsDlg, RowsOfSizeAndCorrectionsOkIsOneUndoStep)
{
    vexatest::Edit<r700DlgVexaGeVls>(*g, wxID_OK, [](r700DlgVexaGeVls& dlg) {
        WertEnumProperty* typ = dlg.GetEnumZeile("WVlsTyp");
        ASSERT_TRUE(typ);
        // Six choices match sizes 0 to 5, so position 5 is also the stored value 5.
        ASSERT_EQ(typ->GetChoices().GetCount(), 6u);
        EXPECT_EQ(typ->GetChoices().GetLabel(5), "VLS 14-240 (DN32)");
        EXPECT_EQ(dlg.GetAVP().size(), 5u);
        EXPECT_TRUE(dlg.GetEVP().empty());
        vexatest::Aendere(dlg, typ, 5L);
        // -200.0 is the lowest allowed correction, stored as -2000; the row must accept the limit
        // itself.
        vexatest::Aendere(dlg, dlg.GetWertZeile("WKorrTempInt"), "-200.0");
        EXPECT_EQ(dlg.GetClientSize().GetHeight(), dlg.ConvertDialogToPixels(wxSize(0, 230)).GetHeight());
    });
    EXPECT_EQ(g->GetVlsTyp().GetWert(), 5);
    EXPECT_EQ(g->GetKorrTInt().GetWert(), -2000);
    // Size and correction are both taken back by this one undo.
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(g->GetVlsTyp().GetWert(), 1);
    EXPECT_EQ(g->GetKorrTInt().GetWert(), 0);
    EXPECT_FALSE(Processor()->CanUndo());
}
