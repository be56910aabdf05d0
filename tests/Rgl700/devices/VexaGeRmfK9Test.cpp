// The room sensor with display: its record byte by byte, the participating
// blocks an image may name, the images of older versions, the project
// element's participants and scale, the documentation's conditional rows,
// the colour scale, and its dialog.
#include "Rgl700/devices/VexaGeRmfK9.h"
#include "Rgl700/devices/BetModulList.h"
#include "Rgl700/devices/BetModulPropGroup.h"
#include "Rgl700/values/DataWertProperty.h"
#include "VexaGeTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

using vexatest::Bereich;
using vexatest::Teil;

namespace
{

std::vector<uint8_t> RmfBytes(std::initializer_list<int> werte)
{
    std::vector<uint8_t> b;
    for (int w : werte)
        b.push_back(uint8_t(w));
    return b;
}

} // namespace

TEST(VexaGeRmfK9, NewDeviceWritesItsRecordWithTwoEmptyParticipants)
{
    d2aSmrtPtr<r700VexaGeRmfK9> rmf(new r700VexaGeRmfK9(true));
    EXPECT_EQ(rmf->GetBetFunks().GetAnz().GetWert(), 2);
    const std::vector<uint8_t> b = Bereich(*rmf);
    EXPECT_EQ(Teil(b, 50, 59), RmfBytes({0xF4, 0x01, 0x1E, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x02}));
    EXPECT_EQ(Teil(b, 59, 83), std::vector<uint8_t>(24, 0xFF));
    EXPECT_EQ(Teil(b, 85, 90), std::vector<uint8_t>(5, 0x01));
    EXPECT_EQ(Teil(b, 90, 98), RmfBytes({0x00, 0x02, 1, 1, 1, 1, 1, 1}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Teil(b, 98 + size_t(i) * 4, 102 + size_t(i) * 4), RmfBytes({i, 0, 0, 0})) << i;
    EXPECT_EQ(b[223], 0xA5);
    EXPECT_EQ(rmf->GetEV(6), nullptr);
    EXPECT_EQ(rmf->GetAV(8), nullptr);
}

TEST(VexaGeRmfK9, ImageIdsNameBlocksThatMayStandAtTheirEntry)
{
    d2aSmrtPtr<vexatest::VexaDlgRegler> regler(new vexatest::VexaDlgRegler);
    auto* heizkreis = regler->Neu<rgltest::TestFunk>(1);
    auto* schaltuhr = regler->Neu<rgltest::TestFunk>(15);
    auto* rmf = regler->Platziere<r700VexaGeRmfK9>();
    std::vector<uint8_t> b = Bereich(*rmf);
    const struct {
        int32_t eintrag, id;
        bool genommen;
    } faelle[] = {{0, heizkreis->GetId(), true},
                  {0, schaltuhr->GetId(), false},
                  {1, schaltuhr->GetId(), true},
                  {2, 77, false},
                  {3, -5, true}};
    for (const auto& f : faelle)
        vexatest::Setze(b, 59 + size_t(f.eintrag) * 4, f.id, 4);
    vexatest::BereichImage image(b);
    rmf->GetBetFunks().SetId(2, -1);
    image.Lies(*rmf);
    ASSERT_EQ(image.Errors().size(), 2u);
    EXPECT_NE(image.Errors()[0].find(
                  wxString::Format(", Beteiligte Funktion Nr. 1, ungültige ID %d", schaltuhr->GetId())
                      .utf8_string()),
              std::string::npos)
        << image.Errors()[0];
    EXPECT_NE(image.Errors()[1].find("Nr. 3, ungültige ID 77"), std::string::npos) << image.Errors()[1];
    EXPECT_EQ(rmf->GetBetFunks().GetId(0), -1) << "a refused id keeps the entry";
    EXPECT_EQ(rmf->GetBetFunks().GetId(1), schaltuhr->GetId());
    EXPECT_EQ(rmf->GetBetFunks().GetId(2), -1);
    EXPECT_EQ(rmf->GetBetFunks().GetId(3), -5) << "a negative id is stored as read";
    const std::vector<uint8_t> neu = Bereich(*rmf);
    EXPECT_EQ(std::vector<uint8_t>(neu.begin() + 71, neu.begin() + 75),
              (std::vector<uint8_t>{0xFB, 0xFF, 0xFF, 0xFF}));
    regler->ClearCommands();
}

TEST(VexaGeRmfK9, ImagesOfOlderVersions)
{
    d2aSmrtPtr<r700VexaGeRmfK9> quelle(new r700VexaGeRmfK9(true));
    quelle->GetDiRF() = 0;
    quelle->GetKorrTInt() = 15;
    quelle->GetAusgang(1).GetTimeoutVerh() = 1;
    const std::vector<uint8_t> aktuell = Bereich(*quelle);
    for (int32_t version : {18, 20, 21}) {
        std::vector<uint8_t> b = aktuell;
        if (version < 21)
            b.erase(b.begin() + 118, b.begin() + 122);
        if (version < 19) {
            b.erase(b.begin() + 166 - 4, b.begin() + 188 - 4);
            b.erase(b.begin() + 85, b.begin() + 118);
        }
        b.resize(r700VexaGeraet::VexaGeParEepromSize, 0xA5);
        vexatest::BereichImage image(b, version);
        d2aSmrtPtr<r700VexaGeRmfK9> g(new r700VexaGeRmfK9(true));
        image.Lies(*g);
        EXPECT_TRUE(image.Errors().empty()) << version << ": " << image.Errors().front();
        EXPECT_EQ(g->GetDiRF().GetWert(), version >= 19 ? 0 : 1) << version;
        EXPECT_EQ(g->GetKorrTInt().GetWert(), version >= 21 ? 15 : 0) << version;
        EXPECT_EQ(g->GetAusgang(1).GetTimeoutVerh().GetWert(), 1) << version << ": outputs right after Azw2";
    }
}

TEST(VexaGeRmfK9, ProjectElementParticipantsAndScaleByVersion)
{
    d2aSmrtPtr<r700VexaGeRmfK9> rmf(new r700VexaGeRmfK9(true));
    rmf->GetBetFunks().SetId(0, 12);
    rmf->GetAmpel().SetAnzFarben(3);
    rmf->GetAmpel().GetFarbe(2) = 4;
    rmf->GetEingang(r700VexaGeRmfK9::AmpE).SetShowPin(true);
    const std::string text = vexatest::Gespeichert(*rmf);
    EXPECT_TRUE(std::regex_search(text, std::regex("<bf f1=\"12\" f2=\"-1\"\\s*/>"))) << text;
    d2aSmrtPtr<r700VexaGeRmfK9> neu = vexatest::Geladen<r700VexaGeRmfK9>(text);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->GetBetFunks().GetId(0), 12) << "a project file's id is not checked";
    EXPECT_EQ(neu->GetAmpel().GetAnz(), 3);
    EXPECT_EQ(neu->GetAmpel().GetFarbe(2).GetWert(), 4);

    // 1.0.17 has no scale: its defaults, and the new pins hidden.
    const std::string alt = std::regex_replace(text, std::regex("<ampel>[\\s\\S]*</ampel>"), "");
    d2aSmrtPtr<r700VexaGeRmfK9> g = vexatest::Geladen<r700VexaGeRmfK9>(alt, "1.0.17");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->GetAmpel().GetAnz(), 2);
    EXPECT_FALSE(g->GetEingang(r700VexaGeRmfK9::AmpE).IsShowPin());
    EXPECT_FALSE(g->GetEingang(r700VexaGeRmfK9::AzwH).IsShowPin());

    // A count of 2 needs both attributes: the device fails to load.
    const std::string ohneF2 = std::regex_replace(text, std::regex(" f2=\"-1\""), "");
    pelkotest::ExpectAsserts asserts;
    wxLogNull still;
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    std::istringstream stream(ohneF2);
    d2aIOHandlerPelkoIn in;
    in.SetDateiVersion(d2aVersion(wxString("1.0.20")));
    EXPECT_FALSE(in.Load(stream, sheet.Get()));
}

TEST(VexaGeRmfK9, DocumentationRowsFollowTheSwitchesAndSources)
{
    d2aSmrtPtr<vexatest::VexaDlgRegler> regler(new vexatest::VexaDlgRegler);
    auto* rmf = regler->Platziere<r700VexaGeRmfK9>();
    std::string doku = vexatest::Doku(*rmf);
    EXPECT_EQ(doku.find("Helligkeit bei Always On"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Raumtemperatur anzeigen"), std::string::npos) << doku;
    EXPECT_NE(doku.find("- - - - - - -"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Funktionsgröße"), std::string::npos) << doku;
    rmf->GetDiAo() = 1;
    rmf->GetEingang(r700VexaGeRmfK9::AzwH).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    rmf->GetEingang(r700VexaGeRmfK9::AmpE).SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    doku = vexatest::Doku(*rmf);
    EXPECT_NE(doku.find("Helligkeit bei Always On"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Raumtemperatur anzeigen"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Farbe < A"), std::string::npos) << doku;
    regler->ClearCommands();
}

TEST(VexaGeRmfK9Ampel, RangesOrderAndImageSequence)
{
    r700RmfK9Ampel ampel;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ampel.GetSw(i).GetWert(), i) << i;
    EXPECT_EQ(ampel.GetFarbeLabel(0), "Farbe < A");
    EXPECT_EQ(ampel.GetFarbeLabel(1), "Farbe > A");
    ampel.SetFktGr(4);
    ampel.SetAnzFarben(3);
    EXPECT_EQ(ampel.GetSw(0).GetRange().Min, -2732);
    EXPECT_EQ(ampel.GetSw(0).GetRange().Max, 19999);
    EXPECT_EQ(ampel.GetSw(1).GetRange().Min, -2731);
    EXPECT_EQ(ampel.GetSw(1).GetRange().Max, 20000);
    EXPECT_EQ(ampel.GetSw(3).GetRange().Min, -2732);
    ampel.SetAnzFarben(6);
    EXPECT_EQ(ampel.GetFarbeLabel(2), "Farbe B-C");
    EXPECT_EQ(ampel.GetFarbeLabel(5), "Farbe > E");
    EXPECT_EQ(ampel.GetSwLabel(4), "Schwelle E");

    // Raising A to B raises B and on; lowering C to B lowers B and A.
    for (int i = 0; i < 5; ++i)
        ampel.GetSw(i) = 10 * i;
    ampel.GetSw(0) = 10;
    ampel.KeepSwOrder(0);
    EXPECT_EQ(ampel.GetSw(1).GetWert(), 11);
    EXPECT_EQ(ampel.GetSw(2).GetWert(), 20);
    ampel.GetSw(2) = 10;
    ampel.KeepSwOrder(2);
    EXPECT_EQ(ampel.GetSw(1).GetWert(), 9);
    EXPECT_EQ(ampel.GetSw(0).GetWert(), 8);
    // Raw numbers stay when the unit changes.
    ampel.GetSw(0) = 210;
    ampel.KeepSwOrder(0);
    ampel.SetFktGr(6);
    EXPECT_EQ(ampel.GetSw(0).GetWert(), 210);

    // Thresholds 50, 40: a sequence message for three colours, none for two.
    for (const auto& [farben, meldungen] : {std::pair{3, size_t(1)}, std::pair{2, size_t(0)}}) {
        std::vector<uint8_t> b = RmfBytes({0, farben, 1, 1, 1, 1, 1, 1});
        for (int w : {50, 40, 60, 70, 80})
            for (int k = 0; k < 4; ++k)
                b.push_back(uint8_t(w >> (8 * k)));
        pelkotest::Image image(b);
        r700RmfK9Ampel gelesen;
        const char* pos = image.Start();
        gelesen.LiesEeprom(image.image, pos);
        ASSERT_EQ(image.Errors().size(), meldungen) << farben;
        if (meldungen) {
            EXPECT_NE(image.Errors()[0].find("Wertefolge, Wert 2 nicht größer Wert 1"), std::string::npos)
                << image.Errors()[0];
        }
        EXPECT_EQ(gelesen.GetSw(0).GetWert(), 50);
        EXPECT_EQ(gelesen.GetSw(1).GetWert(), 40);
    }
}

// ----------------------------------------------------------------- dialog

namespace
{

struct RmfDlg : vexatest::DlgTest {
    r700VexaGeRmfK9* rmf = regler->Platziere<r700VexaGeRmfK9>();

    std::unique_ptr<r700DlgVexaGeRmfK9> Dlg()
    {
        auto dlg = std::make_unique<r700DlgVexaGeRmfK9>(nullptr);
        EXPECT_TRUE(dlg->SetGeraet(rmf));
        EXPECT_TRUE(dlg->Fuellen(*rmf));
        return dlg;
    }
};

bool RmfVersteckt(const wxPGProperty* row)
{
    return row->HasFlag(wxPG_PROP_HIDDEN);
}

} // namespace

TEST_F(RmfDlg, StatesOfTheDisplayRows)
{
    auto dlg = Dlg();
    EXPECT_FALSE(dlg->GetWertZeile("WAlwaysOnHell")->IsContentEnabled());
    EXPECT_TRUE(dlg->GetEnumZeile("WDsplRaumTemp")->IsContentEnabled());
    vexatest::Aendere(*dlg, dlg->GetEnumZeile("WDsplAlwaysOn"), 1L);
    EXPECT_TRUE(dlg->GetWertZeile("WAlwaysOnHell")->IsContentEnabled());
    rmf->GetEingang(r700VexaGeRmfK9::AzwH).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    auto gespeist = Dlg();
    EXPECT_FALSE(gespeist->GetEnumZeile("WDsplRaumTemp")->IsContentEnabled());
}

TEST_F(RmfDlg, ParticipantSelectorsOfferTheirBlockTypesAndFollowTheCount)
{
    regler->Neu<rgltest::TestFunk>(1);
    regler->Neu<rgltest::TestFunk>(15);
    regler->Neu<rgltest::TestFunk>(34);
    regler->Neu<rgltest::TestFunk>(3);
    auto dlg = Dlg();
    r700BetModulPropGroup& bet = dlg->GetBetGroup();
    EXPECT_EQ(bet.GetSelector(0)->GetChoices().GetCount(), 3u) << "none, types 1 and 34";
    EXPECT_EQ(bet.GetSelector(1)->GetChoices().GetCount(), 2u) << "none, type 15";
    EXPECT_FALSE(RmfVersteckt(bet.GetSelector(1)));
    EXPECT_TRUE(RmfVersteckt(bet.GetSelector(2)));
    vexatest::Aendere(*dlg, bet.GetAnzRow(), 4L);
    EXPECT_FALSE(RmfVersteckt(bet.GetSelector(3)));
    EXPECT_TRUE(RmfVersteckt(bet.GetSelector(4)));
}

TEST_F(RmfDlg, ScaleHiddenWithoutASourceAndWrittenBackUnchanged)
{
    rmf->GetAmpel().SetAnzFarben(4);
    vexatest::Edit<r700DlgVexaGeRmfK9>(*rmf, wxID_OK, [](r700DlgVexaGeRmfK9& dlg) {
        EXPECT_TRUE(RmfVersteckt(dlg.GetAmpelGroup().GetHead()));
        vexatest::Aendere(dlg, dlg.GetEnumZeile("WMenuSperre"), 1L);
        EXPECT_EQ(dlg.GetClientSize().GetHeight(), dlg.ConvertDialogToPixels(wxSize(0, 380)).GetHeight());
    });
    EXPECT_EQ(rmf->GetMeSp().GetWert(), 1);
    EXPECT_EQ(rmf->GetAmpel().GetAnz(), 4);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(rmf->GetMeSp().GetWert(), 0);
    vexatest::Edit<r700DlgVexaGeRmfK9>(*rmf, wxID_CANCEL, [](r700DlgVexaGeRmfK9& dlg) {
        vexatest::Aendere(dlg, dlg.GetEnumZeile("WMenuSperre"), 1L);
    });
    EXPECT_EQ(rmf->GetMeSp().GetWert(), 0);
    ASSERT_TRUE(Processor()->CanRedo());
}

TEST_F(RmfDlg, ScaleRowsFollowCountQuantityAndThresholds)
{
    rmf->GetEingang(r700VexaGeRmfK9::AmpE).SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    auto dlg = Dlg();
    r700RmfK9AmpelPropGroup& ampel = dlg->GetAmpelGroup();
    EXPECT_FALSE(RmfVersteckt(ampel.GetHead()));
    EXPECT_FALSE(RmfVersteckt(ampel.GetFarbeRow(1)));
    EXPECT_TRUE(RmfVersteckt(ampel.GetFarbeRow(2)));
    EXPECT_TRUE(RmfVersteckt(ampel.GetSwRow(1)));
    EXPECT_EQ(ampel.GetFarbeRow(1)->GetLabel(), "Farbe > A");
    vexatest::Aendere(*dlg, ampel.GetAnzRow(), 4L);
    EXPECT_FALSE(RmfVersteckt(ampel.GetSwRow(4)));
    EXPECT_EQ(ampel.GetFarbeRow(5)->GetLabel(), "Farbe > E");
}
