// The radiator thermostat TMK: its record in the forms of versions 19 to
// 21, the element of files before 1.0.19, its pins out of variable order,
// and its dialog, whose output groups follow the pins.
#include "Rgl700/devices/VexaGeTmk.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "VexaGeTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

using vexatest::Bereich;
using vexatest::Teil;

TEST(VexaGeTmk, NewDeviceWritesBatMinAt50AndTheCorrectionAt76)
{
    d2aSmrtPtr<r700VexaGeTmk> g(new r700VexaGeTmk(true));
    // A new device holds 0 here; -1 gives two bytes 0xFF, which shows a signed 16-bit field.
    g->GetKorrTInt() = -1;
    const std::vector<uint8_t> b = Bereich(*g);
    // 0x64 0x00 is 100 with the low byte first.
    EXPECT_EQ(Teil(b, 50, 52), (std::vector<uint8_t>{0x64, 0x00}));
    EXPECT_EQ(Teil(b, 76, 78), (std::vector<uint8_t>{0xFF, 0xFF}));
    // Eight output records of 5 bytes from 144 end at 184, one fewer than the nine variables, so
    // this byte is still filler.
    EXPECT_EQ(b[184], 0xA5);
    EXPECT_EQ(g->GetEingang(2).GetWert().GetWert(), 1) << "heating on";
    EXPECT_EQ(g->GetEingang(3).GetWert().GetWert(), 0) << "cooling off";
    EXPECT_EQ(g->GetAV(8)->GetXmlName(), "E1");
    EXPECT_EQ(g->GetAV(9), nullptr);
    EXPECT_EQ(g->GetEV(6), nullptr);
    // "Batterie < Min" right under "Batteriestatus".
    EXPECT_EQ(g->GetFopVarByRank(2), g->GetAV(r700VexaGeTmk::BatKlMin));
    EXPECT_EQ(g->GetFopDatas()[2].m_Label, "Batterie < Min");
}

TEST(VexaGeTmk, ImagesOfVersions19To21)
{
    // Inputs and outputs differ from a new device's in their first and last
    // fields; each version holds them at its own offsets.
    struct Fall {
        // The offsets follow from each other: six inputs of 11 bytes take 66 and six outputs of 5
        // bytes take 30. Version 21 thus has 78 + 66 = 144 and 144 + 30 = 174. Version 20 lacks
        // the 2 bytes of the correction, so all later fields move down to 76, 142 and 172. Version
        // 19 starts its inputs at 50.
        int32_t version;
        size_t batMin, korr, ev, av, av7;
        int32_t batMinWert, korrWert, av7Wert;
    };
    // Offset 0 can mark a missing field because it lies in the common first 50 bytes, where none
    // of these fields begins.
    constexpr size_t fehlt = 0;
    const Fall faelle[] = {
        {21, 50, 76, 78, 144, 174, 900, -7, 1},
        {20, 50, fehlt, 76, 142, 172, 900, 0, 1},
        {19, fehlt, fehlt, 50, 116, fehlt, 100, 0, 0},
    };
    for (const Fall& f : faelle) {
        // With filler everywhere, a field read from another version's offset meets bytes that were
        // not meant for it.
        std::vector<uint8_t> b(r700VexaGeraet::VexaGeParEepromSize, 0xA5);
        d2aSmrtPtr<r700VexaGeTmk> neu(new r700VexaGeTmk(true));
        const std::vector<uint8_t> vorlage = Bereich(*neu);
        // The first 50 bytes are taken over unchanged for all three versions.
        std::copy(vorlage.begin(), vorlage.begin() + 50, b.begin());
        // Versions 20 and 21 also share the 24 bytes from 52 to 75; version 19 has its inputs
        // there.
        if (f.batMin) {
            vexatest::Setze(b, f.batMin, 900, 2);
            std::copy(vorlage.begin() + 52, vorlage.begin() + 76, b.begin() + 52);
        }
        if (f.korr)
            vexatest::Setze(b, f.korr, -7, 2);
        // The template is always in the newest form, so the source offset stays 78 + 11 * i and
        // only the target follows the version. The last source record ends at 78 + 66 = 144.
        for (size_t i = 0; i < 6; ++i)
            std::copy(vorlage.begin() + 78 + 11 * long(i), vorlage.begin() + 89 + 11 * long(i),
                      b.begin() + long(f.ev + 11 * i));
        // The second byte of the sixth input record is at 134 in version 21, 132 in version 20 and
        // 106 in version 19.
        b[f.ev + 11 * 5 + 1] = 2; // "Ek" of the first input source
        for (size_t k = 0; k < 6; ++k) {
            // An output record is one byte for the timeout behaviour, then four for the value.
            b[f.av + 5 * k] = 0;
            vexatest::Setze(b, f.av + 5 * k + 1, 0, 4);
        }
        // This is the sixth record, yet it is checked below as output 6: record position and
        // variable index are not the same.
        b[f.av + 5 * 5] = 1; // "Fe" keeps its value at timeout
        // Version 19 ends after six outputs, so BatKlMin must keep the 0 of a new device there.
        if (f.av7) {
            b[f.av7] = 1;
            vexatest::Setze(b, f.av7 + 1, 1, 4);
            // The record behind BatKlMin is cleared too, so that no filler is read as an output.
            b[f.av7 + 5] = 0;
            vexatest::Setze(b, f.av7 + 6, 0, 4);
        }
        vexatest::BereichImage image(b, f.version);
        d2aSmrtPtr<r700VexaGeTmk> g(new r700VexaGeTmk(true));
        image.Lies(*g);
        EXPECT_TRUE(image.Errors().empty()) << f.version << ": " << image.Errors().front();
        // A field that its version lacks keeps the default: 100 for version 19's minimum, and 0
        // for the correction in versions 19 and 20.
        EXPECT_EQ(g->GetBatMin().GetWert(), f.batMinWert) << f.version;
        EXPECT_EQ(g->GetKorrTInt().GetWert(), f.korrWert) << f.version;
        EXPECT_EQ(g->GetAusgang(6).GetTimeoutVerh().GetWert(), 1) << f.version;
        EXPECT_EQ(g->GetAusgang(r700VexaGeTmk::BatKlMin).GetTimeoutVerh().GetWert(), f.av7Wert) << f.version;
        EXPECT_EQ(g->GetAusgang(r700VexaGeTmk::BatKlMin).GetWertTimeout().GetWert(), f.av7Wert) << f.version;
    }
}

TEST(VexaGeTmk, ImageValuesOutsideTheirRangesAreReported)
{
    // Each value lies one step outside its range in the stored tenths: 1001 is 100.1 and 2001 is
    // 200.1. The first element names the pair type, from which the type of the whole list is
    // deduced.
    for (const auto& [offset, wert] : {std::pair<size_t, int64_t>{50, 1001}, {76, -2001}, {76, 2001}}) {
        d2aSmrtPtr<r700VexaGeTmk> quelle(new r700VexaGeTmk(true));
        std::vector<uint8_t> b = Bereich(*quelle);
        vexatest::Setze(b, offset, wert, 2);
        vexatest::BereichImage image(b);
        d2aSmrtPtr<r700VexaGeTmk> g(new r700VexaGeTmk(true));
        image.Lies(*g);
        ASSERT_EQ(image.Errors().size(), 1u) << wert;
        EXPECT_NE(image.Errors().front().find("erlaubt"), std::string::npos) << image.Errors().front();
        // A refused value is not stored and not clamped to the limit: whichever field was bad,
        // both still hold their defaults.
        EXPECT_EQ(g->GetBatMin().GetWert(), 100);
        EXPECT_EQ(g->GetKorrTInt().GetWert(), 0);
    }
}

TEST(VexaGeTmk, ProjectFileBefore1019HasNoInputAndHidesTheNewPins)
{
    d2aSmrtPtr<r700VexaGeTmk> g(new r700VexaGeTmk(true));
    // Both pins are switched on before saving, so that hidden pins after loading can come only
    // from the older file version.
    g->GetAusgang(r700VexaGeTmk::BatKlMin).SetShowPin(true);
    g->GetAusgang(r700VexaGeTmk::E1).SetShowPin(true);
    (*g->GetEingaenge())[0].SetTyp(r700VexaEingang::Analog);
    const std::string text = vexatest::Gespeichert(*g);
    // The unchanged text under 1.0.19 is the counter-check: the input's type and the pin survive.
    d2aSmrtPtr<r700VexaGeTmk> neu = vexatest::Geladen<r700VexaGeTmk>(text, "1.0.19");
    ASSERT_TRUE(neu);
    EXPECT_EQ((*neu->GetEingaenge())[0].GetTyp().GetWert(), r700VexaEingang::Analog);
    EXPECT_TRUE(neu->GetAusgang(r700VexaGeTmk::E1).IsShowPin());

    // [\s\S] also matches line breaks, which a plain dot does not, and *? stops at the first
    // closing tag, so elements between two inputs are kept.
    const std::string alt = std::regex_replace(text, std::regex("<ein>[\\s\\S]*?</ein>|<ein/>"), "");
    // Without this check, a pattern that matched nothing would leave the old form untested.
    ASSERT_NE(alt, text);
    d2aSmrtPtr<r700VexaGeTmk> g18 = vexatest::Geladen<r700VexaGeTmk>(alt, "1.0.18");
    ASSERT_TRUE(g18);
    EXPECT_EQ((*g18->GetEingaenge())[0].GetTyp().GetWert(), r700VexaEingang::TypUnbenutzt);
    // The text still says that both pins are shown; loading as 1.0.18 overrides it for these two,
    // while output 2 stays visible.
    EXPECT_FALSE(g18->GetAusgang(r700VexaGeTmk::BatKlMin).IsShowPin());
    EXPECT_FALSE(g18->GetAusgang(r700VexaGeTmk::E1).IsShowPin());
    EXPECT_TRUE(g18->GetAusgang(2).IsShowPin());
}

TEST(VexaGeTmk, DocumentationListsOutputsInPinOrder)
{
    // The device keeps a pointer to the controller. Locals go in reverse order, so the controller,
    // declared first, outlives the device.
    rgltest::VexaTestRegler regler;
    d2aSmrtPtr<r700VexaGeTmk> g(new r700VexaGeTmk(true));
    g->SetRegler(&regler);
    const std::string doku = vexatest::Doku(*g);
    const size_t bat = doku.find("Batteriestatus"), klein = doku.find("Batterie < Min"),
                 eff = doku.find("Effektive Raumtemperatur"), minimum = doku.find("Minimum");
    ASSERT_NE(minimum, std::string::npos) << doku;
    // This is the order of the pins; by variable index, the effective room temperature at 2 is not
    // behind BatKlMin.
    EXPECT_LT(bat, klein) << doku;
    EXPECT_LT(klein, eff) << doku;
    // The battery minimum is stored as 100 and printed in tenths.
    EXPECT_NE(doku.find("10.0"), std::string::npos) << doku;
    EXPECT_NE(doku.find("TMK Raumtemperatur"), std::string::npos) << doku;
}

namespace
{

struct TmkDlg : vexatest::DlgTest {
    r700VexaGeTmk* g = regler->Platziere<r700VexaGeTmk>();
};

} // namespace

TEST_F(TmkDlg, OutputGroupsFollowThePinsOkIsOneUndoStep)
{
    vexatest::Edit<r700DlgVexaGeTmk>(*g, wxID_OK, [](r700DlgVexaGeTmk& dlg) {
        ASSERT_EQ(dlg.GetEVP().size(), 6u);
        ASSERT_EQ(dlg.GetAVP().size(), 9u);
        EXPECT_EQ(dlg.GetEingGrps().size(), 1u);
        EXPECT_EQ(dlg.GetClientSize().GetHeight(), dlg.ConvertDialogToPixels(wxSize(0, 250)).GetHeight());
        // Group 2 is "Batterie < Min".
        r700AusVarVexaGe klein(
            *static_cast<r700AusVarVexaGe*>(dlg.GetGeraet()->GetAV(r700VexaGeTmk::BatKlMin)));
        // The change goes through a copy of the variable and back into the group's rows, so it
        // reaches the device along the same way as an edit by hand.
        klein.GetTimeoutVerh() = 1;
        klein.GetWertTimeout() = 1;
        ASSERT_TRUE(dlg.GetAVP()[2]->SetAusVar(klein));
        vexatest::Aendere(dlg, dlg.GetWertZeile("WBatMin"), "25.0");
    });
    EXPECT_EQ(g->GetAusgang(r700VexaGeTmk::BatKlMin).GetTimeoutVerh().GetWert(), 1);
    EXPECT_EQ(g->GetAusgang(r700VexaGeTmk::BatKlMin).GetWertTimeout().GetWert(), 1);
    // If groups were matched by index instead of pin rank, group 2 would have written its 1 into
    // this output.
    EXPECT_EQ(g->GetAusgang(2).GetTimeoutVerh().GetWert(), 0) << "eRT is group 3";
    // "25.0" in the row becomes 250 tenths.
    EXPECT_EQ(g->GetBatMin().GetWert(), 250);
    // The group's change and the minimum were made in different rows but come back with one undo.
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(g->GetBatMin().GetWert(), 100);
    EXPECT_EQ(g->GetAusgang(r700VexaGeTmk::BatKlMin).GetTimeoutVerh().GetWert(), 0);
    EXPECT_FALSE(Processor()->CanUndo());
}
