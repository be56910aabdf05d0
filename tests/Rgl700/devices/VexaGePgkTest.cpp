// The pump group: its record byte by byte, the quantity read before the
// scaling values it gives its range, values the image may not hold,
// manual operation, the documentation's conditional rows, and its dialog.
#include "Rgl700/devices/VexaGePgk.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "VexaGeTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

using vexatest::Bereich;
using vexatest::Teil;

TEST(VexaGePgk, NewDeviceWritesItsParametersAt50To81)
{
    d2aSmrtPtr<r700VexaGePgk> pgk(new r700VexaGePgk(true));
    const std::vector<uint8_t> b = Bereich(*pgk);
    EXPECT_EQ(Teil(b, 50, 82),
              (std::vector<uint8_t>{0x02, 0x00, 0xE8, 0x03, 0x1E, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01,
                                    0x02, 0x01, 0xB6, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0xB6, 0x03,
                                    0x64, 0x00, 0x00, 0x00, 0x32, 0x00, 0x02, 0xF4, 0x01, 0x00}));
    EXPECT_EQ(b[171], 0xA5);
}

TEST(VexaGePgk, ImageValuesOfTheQuantityAndThePumpOperation)
{
    struct Fall {
        const char* was;
        size_t offset;
        int64_t wert;
        size_t breite;
        size_t meldungen;
        int32_t drzGr, puBetr, drzS1;
    };
    const Fall faelle[] = {
        // Temperature: the scaling values are read in its range.
        {"DrzGr 4, DrzS1 within", 65, 4, 1, 0, 4, 2, 0},
        {"DrzGr 5 not allowed", 65, 5, 1, 1, 0, 2, 0},
        {"PuBetr 3", 78, 3, 1, 1, 0, 2, 0},
    };
    for (const Fall& f : faelle) {
        d2aSmrtPtr<r700VexaGePgk> pgk(new r700VexaGePgk(true));
        std::vector<uint8_t> b = Bereich(*pgk);
        vexatest::Setze(b, f.offset, f.wert, f.breite);
        vexatest::BereichImage image(b);
        d2aSmrtPtr<r700VexaGePgk> gelesen(new r700VexaGePgk(true));
        image.Lies(*gelesen);
        EXPECT_EQ(image.Errors().size(), f.meldungen) << f.was;
        EXPECT_EQ(gelesen->GetDrzGr().GetWert(), f.drzGr) << f.was;
        EXPECT_EQ(gelesen->GetPuBetr().GetWert(), f.puBetr) << f.was;
        EXPECT_EQ(gelesen->GetDrzS1().GetWert(), f.drzS1) << f.was;
    }
    // A DrzS1 outside the temperature range: reported, the default kept.
    d2aSmrtPtr<r700VexaGePgk> pgk(new r700VexaGePgk(true));
    std::vector<uint8_t> b = Bereich(*pgk);
    vexatest::Setze(b, 65, 4, 1);
    vexatest::Setze(b, 66, 30000, 4);
    vexatest::BereichImage image(b);
    d2aSmrtPtr<r700VexaGePgk> gelesen(new r700VexaGePgk(true));
    image.Lies(*gelesen);
    EXPECT_EQ(image.Errors().size(), 1u);
    EXPECT_EQ(gelesen->GetDrzS1().GetWert(), 0);
    EXPECT_EQ(gelesen->GetDrzS1().GetMax(), 20000);
    EXPECT_EQ(gelesen->GetEingang(r700VexaGePgk::Drehz).GetWert().GetMax(), 20000);
}

TEST(VexaGePgk, ManualOperationOfPumpOrMixer)
{
    const struct {
        int32_t puBetr, miBetr;
        bool hand;
    } faelle[] = {{2, 0, false}, {1, 0, true}, {0, 0, true}, {2, 1, true}, {2, 3, true}};
    for (const auto& f : faelle) {
        d2aSmrtPtr<r700VexaGePgk> pgk(new r700VexaGePgk(true));
        pgk->GetPuBetr() = f.puBetr;
        pgk->GetMiBetr() = f.miBetr;
        EXPECT_EQ(pgk->IsInBetrieb(), f.hand) << f.puBetr << " " << f.miBetr;
    }
}

TEST(VexaGePgk, SetDrzGrGivesTheScalingTheQuantitysUnitAndClampsIt)
{
    d2aSmrtPtr<r700VexaGePgk> pgk(new r700VexaGePgk(true));
    pgk->GetDrzS2() = 50000;
    r700WertFktGr prozent = pgk->GetDrzGr();
    prozent = 6;
    pgk->SetDrzGr(prozent);
    EXPECT_EQ(pgk->GetDrzS2().GetWert(), 10000);
    EXPECT_EQ(pgk->GetDrzS1().GetEinheit(), r700GetFktGrEinh(prozent));
    EXPECT_EQ(pgk->GetPwmS2().GetWert(), 50) << "the targets stay in percent";
    // Not among the allowed quantities: the first allowed one.
    r700WertFktGr solar = prozent;
    solar.SetMask({});
    solar = 5;
    pgk->SetDrzGr(solar);
    EXPECT_EQ(pgk->GetDrzGr().GetWert(), 0);
}

// The quantity is the value standing after the link, whatever its name: a
// file with it elsewhere has the next value read as the quantity, and the
// quantity's own element further on matches no member.
TEST(VexaGePgk, TheQuantityIsTheValueAfterTheLink)
{
    d2aSmrtPtr<r700VexaGePgk> pgk(new r700VexaGePgk(true));
    r700WertFktGr prozent = pgk->GetDrzGr();
    prozent = 6;
    pgk->SetDrzGr(prozent);
    pgk->GetVlsTyp() = 1;
    const std::string text = vexatest::Gespeichert(*pgk);
    const std::regex drzGr("<wert name=\"DrzGr\"[^>]*/>");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, drzGr)) << text;
    const std::string element = found.str();
    std::string moved = std::regex_replace(text, drzGr, "");
    const size_t last = moved.find("<wert name=\"MiBetr\"");
    ASSERT_NE(last, std::string::npos) << moved;
    moved.insert(moved.find("/>", last) + 2, element);
    pelkotest::ExpectAsserts asserts;
    d2aSmrtPtr<r700VexaGePgk> neu = vexatest::Geladen<r700VexaGePgk>(moved);
    ASSERT_TRUE(neu);
    const auto saw = [&asserts](const std::string& text) {
        return std::any_of(asserts.Records().begin(), asserts.Records().end(), [&text](const auto& r) {
            return r.cond == text || r.msg.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(saw("xml == m_XmlName"));
    EXPECT_TRUE(saw("No corresponding object for Wert 'DrzGr'"));
    EXPECT_EQ(neu->GetDrzGr().GetWert(), 1);
    r700WertFktGr eins = neu->GetDrzGr();
    EXPECT_EQ(neu->GetDrzS1().GetEinheit(), r700GetFktGrEinh(eins));
    EXPECT_EQ(neu->GetVlsTyp().GetWert(), d2aSmrtPtr<r700VexaGePgk>(new r700VexaGePgk(false))->GetVlsTyp().GetWert());
}

TEST(VexaGePgk, DocumentationShowsOwnValuesOnlyWithoutASource)
{
    rgltest::VexaTestRegler regler;
    d2aSmrtPtr<r700VexaGePgk> pgk(new r700VexaGePgk(true));
    pgk->SetRegler(&regler);
    pgk->GetPuBetr() = 1;
    // The parameters' part, after the link.
    const auto parameter = [&pgk] {
        const std::string doku = vexatest::Doku(*pgk);
        return doku.substr(doku.find("VEXA ID"));
    };
    std::string doku = parameter();
    for (const char* teil : {"Solltemperatur", "Eingangswert", "Durchflusssensor", "VLS 4-50 (DN15)",
                             "Hand/Ein (50.0", "Betrieb Mischer", "PWM / Drehzahl"})
        EXPECT_NE(doku.find(teil), std::string::npos) << teil << " in\n" << doku;
    pgk->GetEingang(r700VexaGePgk::Soll).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    pgk->GetEingang(r700VexaGePgk::Drehz).SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    doku = parameter();
    EXPECT_EQ(doku.find("Solltemperatur"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Eingangswert:"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Skalierung"), std::string::npos) << doku;
}

// ----------------------------------------------------------------- dialog

namespace
{

struct PgkDlg : vexatest::DlgTest {
    r700VexaGePgk* pgk = regler->Platziere<r700VexaGePgk>();
};

} // namespace

TEST_F(PgkDlg, RowsFollowSourcesThePumpOperationAndTheQuantity)
{
    pgk->GetEingang(r700VexaGePgk::Soll).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    r700DlgVexaGePgk dlg(nullptr);
    ASSERT_TRUE(dlg.SetGeraet(pgk));
    ASSERT_TRUE(dlg.Fuellen(*pgk));
    EXPECT_FALSE(dlg.GetWertZeile("WSolltemp")->IsContentEnabled());
    EXPECT_TRUE(dlg.GetWertZeile("WDrzWert")->IsContentEnabled());
    EXPECT_FALSE(dlg.GetWertZeile("WHandDrehz")->IsContentEnabled());
    // The choices of the pump operation: "Automatik", "Hand/Aus", "Hand/Ein".
    WertEnumProperty* betr = dlg.GetEnumZeile("WBetrPumpe");
    ASSERT_EQ(betr->GetChoices().GetCount(), 3u);
    EXPECT_EQ(betr->GetChoices().GetLabel(2), "Hand/Ein");
    vexatest::Aendere(dlg, betr, 2L);
    EXPECT_TRUE(dlg.GetWertZeile("WHandDrehz")->IsContentEnabled());
    vexatest::Aendere(dlg, betr, 1L);
    EXPECT_FALSE(dlg.GetWertZeile("WHandDrehz")->IsContentEnabled());
    // 21 quantities, "Prozent" at 5: three rows in percent, clamped.
    WertEnumProperty* grosse = dlg.GetEnumZeile("WFktGrDrz");
    ASSERT_EQ(grosse->GetChoices().GetCount(), 21u);
    EXPECT_EQ(grosse->GetChoices().GetLabel(5), "Prozent");
    vexatest::Aendere(dlg, grosse, 5L);
    r700WertFktGr prozent("p", 6, U8);
    for (const char* name : {"WDrzWert", "WDrzSkal1", "WDrzSkal2"}) {
        const Wert& w = dlg.GetWertZeile(name)->GetEditWert();
        EXPECT_EQ(w.GetEinheit(), r700GetFktGrEinh(prozent)) << name;
        EXPECT_EQ(w.GetMax(), 10000) << name;
        EXPECT_LE(w.GetWert(), 10000) << name;
    }
    EXPECT_EQ(dlg.GetWertZeile("WPwmSkal1")->GetEditWert().GetEinheit(), Einheit(8));
}

TEST_F(PgkDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    vexatest::Edit<r700DlgVexaGePgk>(*pgk, wxID_CANCEL, [](r700DlgVexaGePgk& dlg) {
        vexatest::Aendere(dlg, dlg.GetEnumZeile("WBetrMisch"), 2L);
    });
    EXPECT_FALSE(Processor()->CanUndo());
    EXPECT_EQ(pgk->GetMiBetr().GetWert(), 0);
    vexatest::Edit<r700DlgVexaGePgk>(*pgk, wxID_OK, [](r700DlgVexaGePgk& dlg) {
        vexatest::Aendere(dlg, dlg.GetEnumZeile("WBetrMisch"), 2L);
        EXPECT_EQ(dlg.GetClientSize().GetHeight(), dlg.ConvertDialogToPixels(wxSize(0, 410)).GetHeight());
    });
    EXPECT_EQ(pgk->GetMiBetr().GetWert(), 2);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(pgk->GetMiBetr().GetWert(), 0);
    EXPECT_FALSE(Processor()->CanUndo());
}
