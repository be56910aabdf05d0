// The analog function block: its 330-byte record and the layouts of
// versions 15 and 6, the count raised to the highest fed variable, pins in
// pairs of enable input and variable, files before 1.0.15, documentation by
// mode; the dialog's count choices, rows by mode, units following the
// quantity and the question when the designation names another mode.
#include "Rgl700/FunkAnalog/FunkAnalog.h"
#include "FunkBlockTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/controller/ConnUpdateSeam.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/values/DataEinVarPropGroup.h"

#include <gtest/gtest.h>

namespace
{

using FunkAnalogTest = funktest::MitDlg<r700FunkAnalog>;

TEST_F(FunkAnalogTest, NewBlockRecord)
{
    d2aSmrtPtr<r700FunkAnalog> funk = Neu();
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(331); // "Fg" on
    for (size_t k = 0; k < 10; ++k)
        erwartet[143 + 11 * k + 7] = 0x01; // "Fg1" to "Fg10" on
    erwartet[257] = 1;                     // "Anz"
    erwartet[258] = 1;                     // "Maximum"
    erwartet[259] = 4;                     // "Temperatur °C"
    erwartet[330] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 331), erwartet);
    EXPECT_EQ(funk->GetEFgAO().GetTextZahlEh(), "0.0 [K]");
    EXPECT_EQ(funk->GetFilt().GetRange().Max, 691199);
}

// A changed block's record in the layout of older data-format versions: no
// enable inputs of the variables below 16, no "Erg110" below 7.
std::vector<uint8_t> AlterSatz(const std::vector<uint8_t>& aktuell, int32_t version)
{
    const auto teil = [&aktuell](long von, long bis) {
        return std::vector<uint8_t>(aktuell.begin() + von, aktuell.begin() + bis);
    };
    std::vector<uint8_t> alt = teil(0, 143);
    for (const std::vector<uint8_t>& t :
         {teil(253, 285), version >= r700FunkAnalog::VersionErg110 ? teil(285, 286) : teil(0, 0),
          teil(286, 330)})
        alt.insert(alt.end(), t.begin(), t.end());
    return alt;
}

TEST_F(FunkAnalogTest, OlderImagesLackTheEnableInputsAndTheOutputChoice)
{
    d2aSmrtPtr<r700FunkAnalog> quelle = Neu();
    r700WertFktGr prozent = quelle->GetFktGr();
    prozent = 6;
    quelle->SetFktGr(prozent);
    quelle->GetAnz() = 3;
    quelle->GetModus() = 2;
    quelle->GetErg110() = 1;
    quelle->GetOff(10) = -5;
    quelle->GetVarFg(4).GetWert() = 0;
    quelle->GetAV(0)->SetAusgang(1, true);
    const std::vector<uint8_t> aktuell = funktest::Record(*quelle, 330);

    struct Case {
        int32_t version;
        size_t fktGr, ausgaenge;
        int32_t erg110, fg4;
    } cases[] = {{21, 259, 286, 1, 0},
                 {16, 259, 286, 1, 0},
                 {15, 149, 176, 1, 1},
                 {6, 149, 175, 0, 1},
                 {0, 149, 175, 0, 1}};
    for (const Case& c : cases) {
        const std::vector<uint8_t> satz = c.version >= 16 ? aktuell : AlterSatz(aktuell, c.version);
        ASSERT_EQ(satz[c.fktGr], 6) << c.version;
        ASSERT_EQ(satz[c.ausgaenge], 0x01) << c.version;
        funktest::RecordImage image(satz, c.version);
        d2aSmrtPtr<r700FunkAnalog> funk = Neu();
        image.Lies(*funk);
        EXPECT_TRUE(image.Errors().empty()) << c.version;
        EXPECT_EQ(funk->GetFktGr().GetWert(), 6) << c.version;
        EXPECT_EQ(funk->GetAnz().GetWert(), 3) << c.version;
        EXPECT_EQ(funk->GetOff(10).GetWert(), -5) << c.version;
        EXPECT_EQ(funk->GetErg110().GetWert(), c.erg110) << c.version;
        EXPECT_EQ(funk->GetVarFg(4).GetWert().GetWert(), c.fg4) << c.version;
        EXPECT_TRUE(funk->GetAV(0)->HatAusgang(1)) << c.version;
        EXPECT_EQ(funk->GetVar(1).GetWert().GetEinheit(), r700GetFktGrEinh(prozent)) << c.version;
    }
}

TEST_F(FunkAnalogTest, ConnectionCheckRaisesTheCountToTheHighestFedVariable)
{
    // Sources set without wires: the stand-in check keeps them.
    r700ConnCheckScope standIn(r700ConnCheckOhnePruefung);
    auto* funk = regler->Neu<r700FunkAnalog>(r700FunkAnalog::Typ);
    funk->GetAnz() = 2;
    funk->GetVarFg(4).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    wxString report;
    int a = 0, b = 0;
    regler->ConnUpdateReport(report, a, b);
    EXPECT_EQ(funk->GetAnz().GetWert(), 4);
    EXPECT_EQ(a, 6);
    EXPECT_EQ(b, 10 + 3 * 4);
    for (int32_t k = 1; k <= 10; ++k) {
        EXPECT_EQ(funk->GetVar(k).GetBenTyp().GetWert(), k <= 4 ? 3 : 1) << k;
        EXPECT_EQ(funk->GetVarFg(k).GetBenTyp().GetWert(), k <= 4 ? 2 : 1) << k;
    }
    funk->GetVarFg(4).SetQuelle(r700EinVar::QKeine, 0, 0, 0);
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetAnz().GetWert(), 4) << "the count stays";
}

TEST_F(FunkAnalogTest, EachEnableInputSitsAboveItsVariable)
{
    d2aSmrtPtr<r700FunkAnalog> funk = Neu();
    const auto& fip = funk->GetFipDatas();
    ASSERT_EQ(fip.size(), 23u);
    EXPECT_EQ(fip[1].m_Label, "Ergebnis (Frg.=Aus)");
    EXPECT_EQ(fip[3].m_Label, "Freig. Eing. 1");
    EXPECT_EQ(fip[22].m_Label, "Eingangsvariable 10");
    EXPECT_EQ(funk->GetFopDatas()[10].m_Label, "Wert 10");
    // Shown: enable, result while disabled, variables 1 to 6.
    const std::vector<int> zeilen = {0, 1,  -1, -1, 2,  -1, 3,  -1, 4,  -1, 5, -1,
                                     6, -1, 7,  -1, -1, -1, -1, -1, -1, -1, -1};
    for (size_t i = 0; i < fip.size(); ++i)
        EXPECT_EQ(fip[i].m_Row, zeilen[i]) << i;
    funk->GetVarFg(2).SetShowPin(true);
    funk->Relayout();
    EXPECT_EQ(fip[5].m_Row, 3);
    EXPECT_EQ(fip[6].m_Row, 4);
    EXPECT_EQ(funk->GetFopDatas()[0].m_Row, 0);
    EXPECT_EQ(funk->GetFopDatas()[1].m_Row, -1);
}

TEST_F(FunkAnalogTest, ElementOrderAndFilesBefore1015HideTheEnablePins)
{
    d2aSmrtPtr<r700FunkAnalog> funk = Neu();
    funk->GetVarFg(3).SetShowPin(true);
    funk->GetAnz() = 5;
    const std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    ASSERT_EQ(kinder.size(), 1u + 23 + 17 + 11);
    EXPECT_EQ(kinder[0], "wert FktGr");
    EXPECT_EQ(kinder[14], "ev Fg1");
    EXPECT_EQ(std::vector<std::string>(kinder.begin() + 24, kinder.begin() + 27),
              (std::vector<std::string>{"wert EFgAO", "wert MuxO", "wert Off1"}));
    EXPECT_EQ(std::vector<std::string>(kinder.begin() + 36, kinder.begin() + 42),
              (std::vector<std::string>{"wert Anz", "wert Mode", "wert Filt", "wert Reset", "wert Erg110",
                                        "av Erg"}));
    for (const char* version : {"1.0.14", "1.0.15"}) {
        d2aSmrtPtr<r700FunkAnalog> gelesen = funktest::Geladen<r700FunkAnalog>(text, version);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->GetVarFg(3).IsShowPin(), std::string(version) == "1.0.15") << version;
        EXPECT_EQ(gelesen->GetAnz().GetWert(), 5);
        EXPECT_EQ(gelesen->GetVar(5).GetBenTyp().GetWert(), 3);
        EXPECT_EQ(gelesen->GetVar(6).GetBenTyp().GetWert(), 1);
    }
}

TEST_F(FunkAnalogTest, DocumentationFollowsTheMode)
{
    d2aSmrtPtr<r700FunkAnalog> funk = Neu();
    funk->GetAnz() = 5;
    funk->GetVar(2).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    struct Case {
        int32_t modus;
        std::vector<const char*> mit, ohne;
    } cases[] = {
        {1,
         {"Ausgabe Wert 1-10", "Variable 1", "Offset 2", "Offset 5"},
         {"Filterzeit", "Variable 2", "Offset Auswahl", "Offset 6"}},
        {4, {"Filterzeit", "Offset 1"}, {"Offset 2", "Intervallzeit", "Ausgabe Wert"}},
        {7, {"Intervallzeit", "Offset 3"}, {"Offset 4", "Filterzeit"}},
        {6, {"Offset Auswahl Multiplexer", "Werte zur", "Offset 1"}, {"Offset 2"}},
        {5, {"Offset Auswahl Multiplexer", "Offset 5"}, {"Werte zur"}},
    };
    for (const Case& c : cases) {
        funk->GetModus() = c.modus;
        const std::string doku = funktest::Doku(*funk);
        for (const char* text : c.mit)
            EXPECT_NE(doku.find(text), std::string::npos) << c.modus << " " << text;
        for (const char* text : c.ohne)
            EXPECT_EQ(doku.find(text), std::string::npos) << c.modus << " " << text;
        // Each variable's enable input is documented right above the variable.
        const size_t fg1 = doku.find("    Freigabe Eingangsvariable 1:"),
                     ev1 = doku.find("    Eingangsvariable 1:"),
                     fg2 = doku.find("    Freigabe Eingangsvariable 2:");
        ASSERT_NE(fg2, std::string::npos) << doku;
        EXPECT_LT(fg1, ev1) << c.modus;
        EXPECT_LT(ev1, fg2) << c.modus;
        EXPECT_NE(doku.find("Offset Ergebnis (Freigabe = Aus)"), std::string::npos);
    }
}

// ----------------------------------------------------------------- dialog

bool Versteckt(const wxPGProperty* row)
{
    return row->HasFlag(wxPG_PROP_HIDDEN);
}

TEST_F(FunkAnalogTest, CountOffersFromTheHighestFedVariable)
{
    auto* funk = funktest::ImRegler<r700FunkAnalog>(*dlgRegler);
    std::unique_ptr<r700DlgAnalog> frei = funktest::Dlg<r700DlgAnalog>(*funk);
    EXPECT_EQ(frei->GetPropAnzahl()->GetChoices().GetCount(), 10u);

    funk->GetVar(7).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetAnz() = 7;
    std::unique_ptr<r700DlgAnalog> dlg = funktest::Dlg<r700DlgAnalog>(*funk);
    ASSERT_EQ(dlg->GetPropAnzahl()->GetChoices().GetCount(), 4u);
    EXPECT_EQ(dlg->GetPropAnzahl()->GetValueAsString(), "7");
    funktest::Aendere(*dlg, dlg->GetPropAnzahl(), 2L);
    EXPECT_FALSE(Versteckt(dlg->GetPropVar(9)));
    EXPECT_TRUE(Versteckt(dlg->GetPropVar(10)));
    ASSERT_TRUE(dlg->GetFunktion(*funk));
    EXPECT_EQ(funk->GetAnz().GetWert(), 9);

    // A count below the fed variables offers and writes back the lowest.
    funk->GetAnz() = 2;
    std::unique_ptr<r700DlgAnalog> tief = funktest::Dlg<r700DlgAnalog>(*funk);
    EXPECT_EQ(tief->GetPropAnzahl()->GetValueAsString(), "7");
    ASSERT_TRUE(tief->GetFunktion(*funk));
    EXPECT_EQ(funk->GetAnz().GetWert(), 7);
}

TEST_F(FunkAnalogTest, RowsFollowTheMode)
{
    auto* funk = funktest::ImRegler<r700FunkAnalog>(*dlgRegler);
    funk->GetAnz() = 5;
    funk->GetModus() = 3;
    std::unique_ptr<r700DlgAnalog> dlg = funktest::Dlg<r700DlgAnalog>(*funk);
    struct Case {
        long modus;
        const char* zeit;
        bool filt, muxO, reset, erg110, anzahl;
        int32_t zeilen;
    } cases[] = {
        {3, "Filterzeit", false, false, false, false, true, 5},
        {4, "Filterzeit", true, false, false, false, false, 1},
        {7, "Intervallzeit", true, false, false, false, false, 3},
        {6, "Filterzeit", false, true, true, false, false, 1},
        {5, "Filterzeit", false, true, false, false, true, 5},
        {0, "Filterzeit", false, false, false, true, true, 5},
        {3, "Filterzeit", false, false, false, false, true, 5},
    };
    for (const Case& c : cases) {
        funktest::Aendere(*dlg, dlg->GetPropModus(), c.modus);
        EXPECT_EQ(dlg->GetPropFilt()->GetLabel(), c.zeit) << c.modus;
        EXPECT_EQ(dlg->GetPropFilt()->IsContentEnabled(), c.filt) << c.modus;
        EXPECT_EQ(dlg->GetPropMuxO()->IsContentEnabled(), c.muxO) << c.modus;
        EXPECT_EQ(dlg->GetPropReset()->IsContentEnabled(), c.reset) << c.modus;
        EXPECT_EQ(dlg->GetPropErg110()->IsContentEnabled(), c.erg110) << c.modus;
        EXPECT_EQ(!Versteckt(dlg->GetPropAnzahl()), c.anzahl) << c.modus;
        for (int32_t k = 1; k <= 10; ++k) {
            EXPECT_EQ(!Versteckt(dlg->GetPropVar(k)), k <= c.zeilen) << c.modus << " " << k;
            EXPECT_EQ(!Versteckt(dlg->GetPropOff(k)), k <= c.zeilen) << c.modus << " " << k;
        }
        const r700EinVar* var = r700FunkDlgRahmen::GruppenEinVar(*dlg, 2 * 2 + 2);
        EXPECT_EQ(var->GetBenTyp().GetWert(), c.zeilen >= 2 ? 3 : 1) << c.modus;
        // The groups of variable 2 and of its enable input say whether it is in use.
        for (size_t gruppe : {size_t(2 * 2 + 1), size_t(2 * 2 + 2)})
            EXPECT_EQ(dlg->GetEVP()[gruppe]->GetQTypRow()->GetValueAsString() == "unbenutzt", c.zeilen < 2)
                << c.modus << " " << gruppe;
    }
    funktest::Aendere(*dlg, dlg->GetPropModus(), 4L);
    ASSERT_TRUE(dlg->GetFunktion(*funk));
    EXPECT_EQ(funk->GetModus().GetWert(), 4);
    EXPECT_EQ(funk->GetAnz().GetWert(), 5) << "the hidden count is kept";
}

TEST_F(FunkAnalogTest, QuantityChangeGivesTheValueRowsItsUnits)
{
    auto* funk = funktest::ImRegler<r700FunkAnalog>(*dlgRegler);
    funk->GetVar(3).GetWert() = 15000;
    funk->GetOff(3) = -1500;
    funk->GetEFgA().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    std::unique_ptr<r700DlgAnalog> dlg = funktest::Dlg<r700DlgAnalog>(*funk);
    EXPECT_FALSE(dlg->GetPropEFgA()->IsContentEnabled());
    EXPECT_TRUE(dlg->GetPropEFgAO()->IsContentEnabled());
    r700WertFktGr prozent("FktGr", 6, U8);
    funktest::Aendere(*dlg, dlg->GetPropFktGr(), long(r700FktGrMaske().GetIndex(6)));
    const WertRange range = r700GetFktGrRange(prozent), offRange = r700GetFktGrOffsetRange(prozent);
    std::vector<WertProperty*> werte = {dlg->GetPropEFgA()}, offsets = {dlg->GetPropEFgAO()};
    for (int32_t k = 1; k <= 10; ++k) {
        werte.push_back(dlg->GetPropVar(k));
        offsets.push_back(dlg->GetPropOff(k));
    }
    for (WertProperty* row : werte) {
        EXPECT_EQ(row->GetEditWert().GetEinheit(), Einheit(8)) << row->GetName();
        EXPECT_EQ(row->GetEditWert().GetRange().Max, range.Max) << row->GetName();
    }
    for (WertProperty* row : offsets)
        EXPECT_EQ(row->GetEditWert().GetEinheit(), r700GetFktGrOffsetEinh(prozent)) << row->GetName();
    EXPECT_EQ(dlg->GetPropVar(3)->GetEditWert().GetWert(), std::clamp(15000, range.Min, range.Max));
    EXPECT_EQ(dlg->GetPropOff(3)->GetEditWert().GetWert(), std::clamp(-1500, offRange.Min, offRange.Max));
    EXPECT_EQ(dlg->GetPropMuxO()->GetEditWert().GetEinheit(), Einheit::dimlos);
    EXPECT_EQ(dlg->GetPropMuxO()->GetEditWert().GetRange().Max, 10000);
}

TEST_F(FunkAnalogTest, OkAsksOnlyWhenAStandardDesignationNamesAnotherMode)
{
    dlgRegler->GetBenDefBezListe()->SetText(5, "Halle");
    struct Case {
        int grp, nr, modus, antwort;
        bool genommen;
    } cases[] = {
        {0, 0, 1, 0, true},        {0, 1, 6, 0, true},        {0, 5, 3, 0, true},        {1, 5, 1, 0, true},
        {0, 5, 1, wxID_NO, false}, {0, 5, 1, wxID_YES, true}, {0, 9, 0, wxID_YES, true},
    };
    for (const Case& c : cases) {
        auto* funk = funktest::ImRegler<r700FunkAnalog>(*dlgRegler);
        funk->r700Bezeichnung::SetBez(c.grp, c.nr, 0);
        funk->GetModus() = c.modus;
        EXPECT_EQ(funktest::OkGenommen(*dlgRegler, *funk, c.antwort), c.genommen)
            << c.grp << " " << c.nr << " " << c.modus;
    }
}

TEST_F(FunkAnalogTest, OkIsOneUndoStepCancelLeavesNoTrace)
{
    auto* funk = funktest::ImRegler<r700FunkAnalog>(*dlgRegler);
    EXPECT_TRUE(funktest::Edit<r700DlgAnalog>(
        *funk, wxID_CANCEL, [](r700DlgAnalog& dlg) { funktest::Aendere(dlg, dlg.GetPropModus(), 3L); }));
    EXPECT_FALSE(dlgRegler->Processor()->CanUndo());
    EXPECT_EQ(funk->GetModus().GetWert(), 1);
    EXPECT_TRUE(funktest::Edit<r700DlgAnalog>(
        *funk, wxID_OK, [](r700DlgAnalog& dlg) { funktest::Aendere(dlg, dlg.GetPropModus(), 3L); }));
    EXPECT_EQ(funk->GetModus().GetWert(), 3);
    ASSERT_TRUE(dlgRegler->Processor()->Undo());
    EXPECT_EQ(funk->GetModus().GetWert(), 1);
}

} // namespace
