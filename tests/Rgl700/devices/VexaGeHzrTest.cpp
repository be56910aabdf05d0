// The heating rod: its record byte by byte, the images of older versions,
// the conversions of older project files, the quantity of the speed input,
// manual operation, the documentation's conditional parts, the simulated
// variant, and its dialog.
#include "Rgl700/devices/VexaGeHzr.h"
#include "VexaGeTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

using vexatest::Bereich;
using vexatest::Teil;

TEST(VexaGeHzr, NewDeviceWritesItsParametersAt50To74AndLeisAt108)
{
    d2aSmrtPtr<r700VexaGeHzr> hzr(new r700VexaGeHzr(true));
    const std::vector<uint8_t> b = Bereich(*hzr);
    EXPECT_EQ(Teil(b, 50, 75), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xB6, 0x03, 0x00,
                                                     0x00, 0x00, 0x00, 0x00, 0xB6, 0x03, 0x64, 0x00, 0x00,
                                                     0x00, 0x32, 0x00, 0x02, 0xF4, 0x01, 0x00}));
    EXPECT_EQ(b[108], 0x01);
    EXPECT_EQ(b[163], 0xA5);
}

TEST(VexaGeHzr, ImagesOfOlderVersions)
{
    // A rod whose every field differs from a new one's, written in the
    // current form; each version reads its own form of it.
    d2aSmrtPtr<r700VexaGeHzr> quelle(new r700VexaGeHzr(true));
    quelle->GetBetr() = 1;
    quelle->GetPuStaSchw() = 100;
    quelle->GetPuMod() = 0;
    quelle->GetEingang(r700VexaGeHzr::Drehz).GetWert() = 0;
    quelle->GetAusgang(r700VexaGeHzr::PuSta).GetTimeoutVerh() = 1;
    quelle->GetAusgang(r700VexaGeHzr::LeGr0).GetTimeoutVerh() = 1;
    quelle->GetAusgang(8).GetTimeoutVerh() = 1;
    const std::vector<uint8_t> aktuell = Bereich(*quelle);

    struct Fall {
        int32_t version;
        int32_t puStaSchw, puMod;
        bool puSta, leGr0, fe;
    };
    const Fall faelle[] = {
        {21, 100, 0, true, true, true},
        // Version 20 lacks the pump mode, the TLX inputs and the power signal.
        {20, 100, 1, true, false, true},
        // Version 19 lacks the pump fields and the pump's outputs as well.
        {19, 950, 1, false, false, true},
    };
    for (const Fall& f : faelle) {
        // The older form: the fields the version lacks taken out.
        std::vector<uint8_t> b = aktuell;
        if (f.version < 21) {
            b.erase(b.begin() + 158, b.begin() + 163);
            b.erase(b.begin() + 86, b.begin() + 108);
            b.erase(b.begin() + 74);
        }
        if (f.version < 20) {
            b.erase(b.begin() + 75 - 1 + 0, b.begin() + 86 - 1);
            b.erase(b.begin() + 55, b.begin() + 74);
        }
        b.resize(r700VexaGeraet::VexaGeParEepromSize, 0xA5);
        vexatest::BereichImage image(b, f.version);
        d2aSmrtPtr<r700VexaGeHzr> g(new r700VexaGeHzr(true));
        image.Lies(*g);
        EXPECT_TRUE(image.Errors().empty()) << f.version << ": " << image.Errors().front();
        EXPECT_EQ(g->GetBetr().GetWert(), 1) << f.version;
        EXPECT_EQ(g->GetPuStaSchw().GetWert(), f.puStaSchw) << f.version;
        EXPECT_EQ(g->GetPuMod().GetWert(), f.puMod) << f.version;
        EXPECT_EQ(g->GetAusgang(8).GetTimeoutVerh().GetWert(), f.fe ? 1 : 0) << f.version;
        EXPECT_EQ(g->GetAusgang(r700VexaGeHzr::PuSta).GetTimeoutVerh().GetWert(), f.puSta ? 1 : 0)
            << f.version;
        EXPECT_EQ(g->GetAusgang(r700VexaGeHzr::LeGr0).GetTimeoutVerh().GetWert(), f.leGr0 ? 1 : 0)
            << f.version;
        EXPECT_EQ(g->GetEingang(r700VexaGeHzr::Drehz).GetWert().GetWert(), f.version >= 20 ? 0 : 0)
            << f.version;
    }
}

TEST(VexaGeHzr, Version13ImageHasTheOldLinkBlock)
{
    std::vector<uint8_t> b(r700VexaGeraet::VexaGeParEepromSize, 0);
    b[0] = 1; // would be VEXA-SX in the current form
    vexatest::Setze(b, 32, 4711, 4);
    b[48] = 0;
    b[49] = 1;
    vexatest::BereichImage image(b, 13);
    d2aSmrtPtr<r700VexaGeHzr> g(new r700VexaGeHzr(true));
    g->GetAnb().GetAnbindung() = r700VexaGeAnbindung::SX;
    image.Lies(*g);
    EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
    EXPECT_EQ(g->GetAnb().GetAnbindung().GetWert(), r700VexaGeAnbindung::Funk);
    EXPECT_EQ(g->GetAnb().GetFuGeId().GetWert(), 4711);
    EXPECT_EQ(g->GetAnb().GetAutoVerb().GetWert(), 0);
    EXPECT_EQ(g->GetBetr().GetWert(), 1);
}

TEST(VexaGeHzr, ProjectFileOf1018HidesNewPinsAndRunsThePumpOnSpeed)
{
    d2aSmrtPtr<r700VexaGeHzr> hzr(new r700VexaGeHzr(true));
    r700WertFktGr temperatur = hzr->GetDrzGr();
    temperatur = 4;
    hzr->SetDrzGr(temperatur);
    for (int32_t i = 0; i < r700VexaGeHzr::AnzEV; ++i)
        hzr->GetEingang(i).SetShowPin(true);
    for (int32_t k : {r700VexaGeHzr::PuSta, r700VexaGeHzr::PuDrz, r700VexaGeHzr::LeGr0})
        hzr->GetAusgang(k).SetShowPin(true);
    const std::string text = vexatest::Gespeichert(*hzr);
    d2aSmrtPtr<r700VexaGeHzr> neu = vexatest::Geladen<r700VexaGeHzr>(text, "1.0.20");
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->GetDrzGr().GetWert(), 4);
    EXPECT_EQ(neu->GetPuMod().GetWert(), 0);
    EXPECT_TRUE(neu->GetEingang(r700VexaGeHzr::TlxSoll).IsShowPin());

    // 1.0.18 knows no quantity: its element stays for the value list, which
    // reports it.
    const std::string alt = std::regex_replace(text, std::regex("<wert name=\"DrzGr\"[^>]*/>"), "");
    d2aSmrtPtr<r700VexaGeHzr> g = vexatest::Geladen<r700VexaGeHzr>(alt, "1.0.18");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->GetDrzGr().GetWert(), 0);
    EXPECT_EQ(g->GetPuMod().GetWert(), 1);
    for (int32_t i = 0; i < r700VexaGeHzr::AnzEV; ++i)
        EXPECT_FALSE(g->GetEingang(i).IsShowPin()) << i;
    for (int32_t k : {r700VexaGeHzr::PuSta, r700VexaGeHzr::PuDrz, r700VexaGeHzr::LeGr0})
        EXPECT_FALSE(g->GetAusgang(k).IsShowPin()) << k;
    EXPECT_TRUE(g->GetAusgang(r700VexaGeHzr::Leis).IsShowPin());
}

TEST(VexaGeHzr, QuantityAndManualOperation)
{
    d2aSmrtPtr<r700VexaGeHzr> hzr(new r700VexaGeHzr(true));
    EXPECT_EQ(hzr->GetDrzS1().GetMin(), -999999999);
    hzr->GetDrzS2() = 30000;
    r700WertFktGr temperatur = hzr->GetDrzGr();
    temperatur = 4;
    hzr->SetDrzGr(temperatur);
    EXPECT_EQ(hzr->GetDrzS2().GetWert(), 20000);
    EXPECT_EQ(hzr->GetDrzS1().GetEinheit(), Einheit(1));
    // "Hand/Aus" cannot be chosen.
    hzr->GetPuBetr() = 0;
    EXPECT_EQ(hzr->GetPuBetr().GetWert(), 2);
    const struct {
        int32_t betr, puBetr;
        bool hand;
    } faelle[] = {{0, 2, false}, {0, 1, true}, {1, 2, true}};
    for (const auto& f : faelle) {
        hzr->GetBetr() = f.betr;
        hzr->GetPuBetr() = f.puBetr;
        EXPECT_EQ(hzr->IsInBetrieb(), f.hand) << f.betr << " " << f.puBetr;
    }
}

TEST(VexaGeHzr, DocumentationLeavesOutWhatTheInputsAndTheModeDecide)
{
    rgltest::VexaTestRegler regler;
    d2aSmrtPtr<r700VexaGeHzr> hzr(new r700VexaGeHzr(true));
    hzr->SetRegler(&regler);
    const auto teil = [&hzr] {
        const std::string doku = vexatest::Doku(*hzr);
        return doku.substr(doku.find("VEXA ID"));
    };
    std::string doku = teil();
    EXPECT_NE(doku.find("Solltemperatur TLX"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Skalierung"), std::string::npos) << doku;
    hzr->GetEingang(r700VexaGeHzr::TlxSoll).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    hzr->GetEingang(r700VexaGeHzr::Drehz).SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    EXPECT_EQ(teil().find("Solltemperatur TLX"), std::string::npos);
    EXPECT_EQ(teil().find("Skalierung"), std::string::npos) << "TLX mode";
    hzr->GetPuMod() = 1;
    hzr->GetBetr() = 1;
    hzr->GetHaLe() = 250;
    doku = teil();
    EXPECT_NE(doku.find("Skalierung"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Hand/2.50"), std::string::npos) << doku;
}

TEST(VexaGeHzr, SimulatedVariantIsFreshInACopyAndNotTakenOver)
{
    d2aSmrtPtr<r700VexaGeHzr> hzr(new r700VexaGeHzr(true));
    EXPECT_EQ(hzr->GetSimTyp().GetWert(), 1);
    EXPECT_EQ(hzr->GetSimTyp().GetText(), "HZR-R");
    hzr->GetSimTyp() = 2;
    hzr->SetSimGeaendert(true);
    d2aSmrtPtr<r700VexaGeHzr> klon(static_cast<r700VexaGeHzr*>(hzr->Clone(clone_deep)));
    EXPECT_EQ(klon->GetSimTyp().GetWert(), 1);
    EXPECT_FALSE(klon->IsSimGeaendert());
    d2aSmrtPtr<r700VexaGeHzr> ziel(new r700VexaGeHzr(true));
    ziel->AssignGeraet(*hzr);
    EXPECT_EQ(ziel->GetSimTyp().GetWert(), 1);
}

// ----------------------------------------------------------------- dialog

namespace
{

struct HzrDlg : vexatest::DlgTest {
    r700VexaGeHzr* hzr = regler->Platziere<r700VexaGeHzr>();

    std::unique_ptr<r700DlgVexaGeHzr> Dlg()
    {
        auto dlg = std::make_unique<r700DlgVexaGeHzr>(nullptr);
        EXPECT_TRUE(dlg->SetGeraet(hzr));
        EXPECT_TRUE(dlg->Fuellen(*hzr));
        return dlg;
    }
};

bool HzrVersteckt(const wxPGProperty* row)
{
    return row->HasFlag(wxPG_PROP_HIDDEN);
}

} // namespace

TEST_F(HzrDlg, SpeedCategoriesOnlyWithASourceOnTheSpeedInput)
{
    auto ohne = Dlg();
    EXPECT_TRUE(HzrVersteckt(ohne->GetZeile("WFktGrDrz")));
    EXPECT_TRUE(HzrVersteckt(ohne->GetZeile("WStatPumpeSchw")));
    EXPECT_FALSE(HzrVersteckt(ohne->GetZeile("WBetrieb")));
    hzr->GetEingang(r700VexaGeHzr::Drehz).SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    auto mit = Dlg();
    EXPECT_FALSE(HzrVersteckt(mit->GetZeile("WFktGrDrz")));
    EXPECT_FALSE(HzrVersteckt(mit->GetZeile("WDrzSkal2")));
    // TLX mode disables them; the speed mode enables them and the TLX set
    // temperature shows nothing.
    EXPECT_FALSE(mit->GetWertZeile("WDrzSkal1")->IsContentEnabled());
    EXPECT_TRUE(mit->GetWertZeile("WTlxPuTSoll")->IsContentEnabled());
    vexatest::Aendere(*mit, mit->GetEnumZeile("WModusPumpe"), 1L);
    EXPECT_TRUE(mit->GetWertZeile("WDrzSkal1")->IsContentEnabled());
    EXPECT_TRUE(mit->GetEnumZeile("WStatPumpeBed")->IsContentEnabled());
    EXPECT_FALSE(mit->GetWertZeile("WTlxPuTSoll")->IsContentEnabled());
    // "Temperatur °C" re-units and clamps both input values.
    WertEnumProperty* grosse = mit->GetEnumZeile("WFktGrDrz");
    vexatest::Aendere(*mit, grosse, 4L);
    EXPECT_EQ(mit->GetWertZeile("WDrzSkal2")->GetEditWert().GetEinheit(), Einheit(1));
    EXPECT_EQ(mit->GetWertZeile("WDrzSkal2")->GetEditWert().GetMax(), 20000);
}

TEST_F(HzrDlg, TlxSetTemperatureAndManualRows)
{
    hzr->GetEingang(r700VexaGeHzr::TlxSoll).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    auto dlg = Dlg();
    EXPECT_FALSE(dlg->GetWertZeile("WTlxPuTSoll")->IsContentEnabled()) << "E.V. in TLX mode";
    EXPECT_FALSE(dlg->GetWertZeile("WHandLeist")->IsContentEnabled());
    vexatest::Aendere(*dlg, dlg->GetEnumZeile("WBetrieb"), 1L);
    EXPECT_TRUE(dlg->GetWertZeile("WHandLeist")->IsContentEnabled());
    WertEnumProperty* pumpe = dlg->GetEnumZeile("WBetrPumpe");
    ASSERT_EQ(pumpe->GetChoices().GetCount(), 2u);
    EXPECT_FALSE(dlg->GetWertZeile("WHandDrehz")->IsContentEnabled());
    vexatest::Aendere(*dlg, pumpe, 1L);
    EXPECT_TRUE(dlg->GetWertZeile("WHandDrehz")->IsContentEnabled());
}

TEST_F(HzrDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    vexatest::Edit<r700DlgVexaGeHzr>(*hzr, wxID_CANCEL, [](r700DlgVexaGeHzr& dlg) {
        vexatest::Aendere(dlg, dlg.GetEnumZeile("WBetrieb"), 1L);
    });
    EXPECT_FALSE(Processor()->CanUndo());
    vexatest::Edit<r700DlgVexaGeHzr>(*hzr, wxID_OK, [](r700DlgVexaGeHzr& dlg) {
        vexatest::Aendere(dlg, dlg.GetEnumZeile("WBetrieb"), 1L);
        EXPECT_EQ(dlg.GetClientSize().GetHeight(), dlg.ConvertDialogToPixels(wxSize(0, 310)).GetHeight());
    });
    EXPECT_EQ(hzr->GetBetr().GetWert(), 1);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(hzr->GetBetr().GetWert(), 0);
}
