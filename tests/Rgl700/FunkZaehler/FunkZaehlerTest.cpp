// The counter: its 211-byte record read in the layouts of versions 13 to
// 20, the count from the counted inputs' sources, the readings' units by
// mode, function size and external reading, the old unit, the project
// element with the conversions of older files, pins and documentation; the
// dialog's rows by the sources and the mode, the units following at once,
// and the edit as one undo step or none.
#include "Rgl700/FunkZaehler/FunkZaehler.h"
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

using Zae = r700FunkZaehler;

struct FunkZaehlerTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

// Gives the inputs a source and nothing more. Count and units are not recomputed here, so a test
// that needs them current calls UpdateEinVarStates itself.
void ZaeSpeise(Zae& funk, std::initializer_list<int32_t> evs)
{
    for (int32_t ev : evs)
        funk.GetEingang(ev).SetQuelle(r700EinVar::QEingang, ev, 0, 0);
}

TEST_F(FunkZaehlerTest, NewBlockRecordAndCount)
{
    d2aSmrtPtr<Zae> funk = funktest::Neu<Zae>(*regler);
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(212); // enabled
    // The price: 20000 with five decimals is the 0.20000 the documentation shows.
    funktest::Setze(erwartet, 22 + 7, 20000, 4);
    const uint8_t parameter[] = {0x01, 0x00, 0x01, 0x00, 0x00, 27};
    std::copy(std::begin(parameter), std::end(parameter), erwartet.begin() + 193);
    // The date packs year, month and day into one number, from the top: 0x076C is 1900, then one
    // byte each for month 1 and day 1.
    funktest::Setze(erwartet, 205, 0x076C0101, 4);
    erwartet[211] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 212), erwartet);
    EXPECT_EQ(funk->GetEV(11), nullptr);
    EXPECT_EQ(funk->GetAV(18), nullptr);

    // Only the third counted input has a source, yet the count is 3: it reaches up to the highest
    // fed input and is not the number of sources.
    ZaeSpeise(*funk, {Zae::EV1 + 2});
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetAnz().GetWert(), 3);
    funktest::ErwarteRam(*funk, 8, 13);
    ZaeSpeise(*funk, {Zae::EV1 + 1, Zae::EV1 + 4});
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetAnz().GetWert(), 5) << "a gap does not count";
}

// The v20 record cut to an older layout: without the maximum step (v19),
// the external reading (v14 to 18) and the date (v13 to 15).
std::vector<uint8_t> ZaeAlterSatz(const std::vector<uint8_t>& v20, int32_t version)
{
    // Expects the full, uncut record, as the positions are those of the current layout. The rear
    // 11 bytes go first; the other way round, the first erase would shift the second range. A
    // record of 211 bytes becomes 200 for version 19, 189 for 16 to 18 and 183 before that.
    std::vector<uint8_t> satz = v20;
    if (version < 20)
        satz.erase(satz.begin() + 110, satz.begin() + 121);
    if (version < 19)
        satz.erase(satz.begin() + 99, satz.begin() + 110);
    // By now the date and time are the last 6 bytes, 4 for the date and 2 for the time, so cutting
    // the end removes just them.
    if (version < 16)
        satz.resize(satz.size() - 6);
    return satz;
}

TEST_F(FunkZaehlerTest, OlderLayouts)
{
    d2aSmrtPtr<Zae> quelle = funktest::Neu<Zae>(*regler);
    // The values differ from the defaults, so that a field read from a wrong position or not at
    // all shows. Inverting the external reading and the 55 serve as marks for whether these two
    // inputs were read.
    quelle->GetModus() = 1;
    quelle->GetFktGr() = 22;
    quelle->GetTeil() = 7;
    quelle->GetRichtung(6) = 1;
    quelle->GetZs().m_ZsG = 1000;
    quelle->GetZs().m_ZsDt = (2020 << 16) | (2 << 8) | 29;
    quelle->GetZs().m_ZsZt = 61;
    quelle->GetEingang(Zae::ExtZ).SetInvers(true);
    quelle->GetEingang(Zae::MaxZS).GetWert() = 55;
    const std::vector<uint8_t> v20 = funktest::Record(*quelle, Zae::RecordSize);
    struct Case {
        int32_t version;
        size_t modus;     // offset of the mode
        int32_t datum;    // offset of the date, -1 when not read
        uint8_t groesse;  // the byte after the mode
        int32_t fktGr;    // the function size read
        bool extZ, maxZS; // read
    } cases[] = {
        {13, 175, -1, 2, 22, false, false},   {13, 175, -1, 1, 13, false, false},
        {15, 175, -1, 22, 22, false, false},  {16, 175, 183, 22, 22, false, false},
        {18, 175, 183, 14, 14, false, false}, {19, 186, 194, 22, 22, true, false},
        {20, 197, 205, 22, 22, true, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> satz = ZaeAlterSatz(v20, c.version);
        // Checks the cutting before the reading: each 11-byte input taken out moves the mode, from
        // 197 to 186 and then to 175.
        ASSERT_EQ(satz[c.modus], 1) << c.version;
        // Version 13 keeps the old unit in this byte, so 2 must be read as size 22 and 1 as 13; in
        // the other versions listed the byte is the function size itself.
        satz[c.modus + 1] = c.groesse;
        if (c.datum >= 0) {
            EXPECT_EQ(satz[size_t(c.datum) + 3], 0x07) << c.version;
        }
        funktest::RecordImage image(satz, c.version);
        d2aSmrtPtr<Zae> funk = funktest::Neu<Zae>(*regler);
        image.Lies(*funk);
        EXPECT_TRUE(image.Errors().empty()) << c.version;
        EXPECT_EQ(funk->GetModus().GetWert(), 1) << c.version;
        EXPECT_EQ(funk->GetFktGr().GetWert(), c.fktGr) << c.version;
        EXPECT_EQ(funk->GetTeil().GetWert(), 7) << c.version;
        EXPECT_EQ(funk->GetRichtung(6).GetWert(), 1) << c.version;
        EXPECT_EQ(funk->GetZs().m_ZsG.GetWert(), 1000) << c.version;
        EXPECT_EQ(funk->GetZs().m_ZsG.GetEinheit(), r700GetFktGrEinh(funk->GetFktGr())) << c.version;
        EXPECT_EQ(funk->GetZs().m_ZsZt.GetWert(), c.datum >= 0 ? 61 : 0) << c.version;
        EXPECT_EQ(funk->GetEingang(Zae::ExtZ).IsInvers(), c.extZ) << c.version;
        EXPECT_EQ(funk->GetEingang(Zae::MaxZS).GetWert().GetWert(), c.maxZS ? 55 : 0) << c.version;
        // Written back always in the current layout, the gaps empty.
        const std::vector<uint8_t> neu = funktest::Record(*funk, Zae::RecordSize);
        EXPECT_EQ(std::count(neu.begin() + 125, neu.begin() + 149, 0), 24) << c.version;
        EXPECT_EQ(std::count(neu.begin() + 161, neu.begin() + 185, 0), 24) << c.version;
        EXPECT_EQ(neu[197], 1) << c.version;
    }
}

TEST_F(FunkZaehlerTest, ReadingUnitsFollowModeSizeAndExternalReading)
{
    d2aSmrtPtr<Zae> funk = funktest::Neu<Zae>(*regler);
    r700Zaehlerstand& zs = funk->GetZs();
    EXPECT_EQ(zs.m_ZsG.GetEinheit(), 4);
    // The range is symmetric here, from -2147483647; with an external reading the minimum drops to
    // the full -2147483648.
    EXPECT_EQ(zs.m_ZsG.GetMin(), -INT32_MAX);
    funk->GetModus() = 1;
    r700WertFktGr kwh = funk->GetFktGr();
    kwh = 22;
    funk->AssignFktGr(kwh);
    // The raw 1000 is never rescaled: it shows as 100.0 in kWh with one decimal and as 1000 in
    // litres.
    zs.m_ZsG = 1000;
    EXPECT_EQ(zs.m_ZsG.GetTextZahlEh().utf8_string(), "100.0 [kWh]");
    funk->GetFktGr() = 13;
    funk->AssignFktGr(funk->GetFktGr());
    EXPECT_EQ(zs.m_ZsG.GetTextZahlEh().utf8_string(), "1000 [l]") << "the raw integer stays";
    EXPECT_EQ(zs.m_ZsVj.GetEinheit(), 19);
    EXPECT_EQ(zs.m_BtrG.GetEinheit(), 24);
    // The external reading overrides mode and size: the mode is still 1, yet the unit becomes 0.
    ZaeSpeise(*funk, {Zae::ExtZ});
    funk->UpdateEinVarStates();
    EXPECT_EQ(zs.m_ZsJ.GetEinheit(), 0);
    EXPECT_EQ(zs.m_ZsJ.GetMin(), INT32_MIN);

    struct Case {
        int32_t eh, fktGr;
    } cases[] = {{0, 27}, {1, 13}, {2, 22}, {3, 14}};
    for (const Case& c : cases) {
        r700EinheitZaehler eh("EH", c.eh, U8);
        // The same conversion that version 13 records and files before 1.0.13 need: an old unit
        // goes in, a function size is kept.
        funk->SetFktGr(eh);
        EXPECT_EQ(funk->GetFktGr().GetWert(), c.fktGr) << c.eh;
    }
}

TEST_F(FunkZaehlerTest, ProjectFileAndOlderFiles)
{
    d2aSmrtPtr<Zae> funk = funktest::Neu<Zae>(*regler);
    funk->GetModus() = 1;
    funk->GetFktGr() = 40;
    funk->GetEingang(Zae::ExtZ).SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    const std::vector<std::string> anfang(kinder.begin(), kinder.begin() + 14);
    const std::vector<std::string> erwartet = {"wert Modus", "wert FktGr", "ev Fg",    "ev Reset", "ev Preis",
                                               "ev EV1",     "ev EV2",     "ev EV3",   "ev EV4",   "ev EV5",
                                               "ev EV6",     "ev ExtZ",    "ev MaxZS", "wert Anz"};
    EXPECT_EQ(anfang, erwartet);
    EXPECT_EQ(text.find("\"EH\""), std::string::npos);
    EXPECT_EQ(kinder.size(), 2u + 11u + 1u + 2u + 6u + 8u + 18u);

    d2aSmrtPtr<Zae> gelesen = funktest::Geladen<Zae>(text);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetFktGr().GetWert(), 40);
    EXPECT_EQ(gelesen->GetZs().m_ZsG.GetEinheit(), 26);
    EXPECT_TRUE(gelesen->GetEingang(Zae::ExtZ).IsShowPin());
    // The same text declared as older: the external reading's pin flag is then not taken over.
    gelesen = funktest::Geladen<Zae>(text, "1.0.17");
    ASSERT_TRUE(gelesen);
    EXPECT_FALSE(gelesen->GetEingang(Zae::ExtZ).IsShowPin());

    // Before 1.0.13 mode and old unit stand among the values.
    std::string alt = text;
    alt.erase(alt.find("<wert name=\"Modus\""),
              alt.find("<ev name=\"Fg\"") - alt.find("<wert name=\"Modus\""));
    // Looked up after the erase, which moved everything behind the removed values; an earlier
    // position would be off.
    const size_t anz = alt.find("<wert name=\"Anz\"");
    // Old unit 3 has to become size 14, and the reading's unit must follow that size after
    // loading.
    alt.insert(anz, "<wert name=\"EH\" val=\"3\"/>\n<wert name=\"Modus\" val=\"1\"/>\n");
    gelesen = funktest::Geladen<Zae>(alt, "1.0.12");
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetModus().GetWert(), 1);
    EXPECT_EQ(gelesen->GetFktGr().GetWert(), 14);
    EXPECT_EQ(gelesen->GetZs().m_ZsG.GetEinheit(), 28);
}

TEST_F(FunkZaehlerTest, PinsAndDocumentation)
{
    d2aSmrtPtr<Zae> funk = funktest::Neu<Zae>(*regler);
    const auto& fip = funk->GetFipDatas();
    const auto& fop = funk->GetFopDatas();
    ASSERT_EQ(fip.size(), 11u);
    ASSERT_EQ(fop.size(), 18u);
    // The three inputs before EV1 take ranks 0 to 2, so EV3 has rank 5 and the external reading,
    // behind the six counted inputs, rank 9.
    EXPECT_EQ(funk->GetFipPinByRank(5)->GetName(), "EV3");
    EXPECT_EQ(fip[5].m_Label, "Eingangsvariable 3");
    EXPECT_EQ(fip[9].m_Label, "Ext. Zählerstand");
    EXPECT_EQ(fip[9].m_Row, -1);
    EXPECT_EQ(fop[8].m_Label, "Gesamt ZS");
    EXPECT_EQ(funk->GetEingang(Zae::EV1 + 5).GetLabel(), "Eingang 6");
    funk->SetPins();
    EXPECT_EQ(funk->GetFipDatas().size(), 11u);

    std::string doku = funktest::Doku(*funk);
    EXPECT_NE(doku.find("Modus: Betriebsstundenzähler"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Preis pro Einheit: 0.20000"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Impulszähler:"), std::string::npos);
    EXPECT_NE(doku.find("Gesamtzählerstand"), std::string::npos);
    funk->GetModus() = 1;
    funk->GetRichtung(4) = 1;
    doku = funktest::Doku(*funk);
    EXPECT_NE(doku.find("Impulszähler:"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Zählrichtung Eingang 4: Negativ"), std::string::npos) << doku;
    EXPECT_LT(doku.find("Zählrichtung Eingang 6"), doku.find("Gesamtzählerstand"));
    EXPECT_EQ(doku.find("Maximaler Zählschritt: "), std::string::npos);
    ZaeSpeise(*funk, {Zae::ExtZ});
    doku = funktest::Doku(*funk);
    EXPECT_EQ(doku.find("Impulszähler:"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Modus:"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Maximaler Zählschritt: 0"), std::string::npos) << doku;
}

struct FunkZaehlerDlg : funktest::DlgTest<Zae, r700DlgZaehler> {
};

TEST_F(FunkZaehlerDlg, RowsFollowTheExternalReadingAndTheMode)
{
    std::unique_ptr<r700DlgZaehler> dlg = Dlg(Neu());
    EXPECT_FALSE(dlg->GetZeile(r700DlgZaehler::ModusZeile)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(dlg->GetZeile(r700DlgZaehler::MaxZeile)->HasFlag(wxPG_PROP_HIDDEN));
    // One digit per row in the order listed. In mode 0 only the price, row 3, can be edited;
    // switching the mode below enables the rest at once, without the dialog being reopened.
    EXPECT_EQ(funktest::Aktiv(*dlg, {3, 6, 7, 8, 9, 14}), "100000");
    EXPECT_EQ(dlg->GetEnumZeile(6)->GetChoices().GetCount(), 10u);
    EXPECT_EQ(dlg->GetEnumZeile(14)->GetLabel(), "Zählrichtung Eingang 6");
    funktest::Aendere(*dlg, dlg->GetZeile(r700DlgZaehler::ModusZeile), 1L);
    EXPECT_EQ(funktest::Aktiv(*dlg, {3, 6, 7, 8, 9, 14}), "111111");

    // With both inputs fed the price row is locked and shows "E.V.", and the maximum step takes
    // the place of the mode and pulse rows.
    dlg = Dlg(Neu({Zae::ExtZ, Zae::Preis}));
    EXPECT_TRUE(dlg->GetZeile(r700DlgZaehler::ModusZeile)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(dlg->GetZeile(r700DlgZaehler::ImpulsZeile)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_FALSE(dlg->GetZeile(r700DlgZaehler::MaxZeile)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_EQ(funktest::Aktiv(*dlg, {3, 4}), "01");
    EXPECT_EQ(dlg->GetWertZeile(3)->GetValueAsString(), "E.V.");
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgZaehler"));
    EXPECT_TRUE(dynamic_cast<r700DlgZaehler*>(byName.get()));
}

TEST_F(FunkZaehlerDlg, PulseCounterInKwhReunitsTheReadingsBeforeOk)
{
    Zae* funk = Neu();
    funk->GetFktGr() = 22;
    funk->GetZs().m_ZsG = 3600;
    funk->GetZs().m_BtrG = 3600;
    // The raw 3600 is reformatted at each step: as seconds it is 01:00:00, as tenths of kWh 360.0,
    // in litres 3600. The edit runs twice, so Cancel must leave the block in mode 0 or the first
    // check fails in the second run.
    const auto impuls = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgZaehler&>(*shown);
        EXPECT_EQ(dlg.GetStand().Gesamt()->GetValueAsString(), "01:00:00");
        funktest::Aendere(dlg, dlg.GetZeile(r700DlgZaehler::ModusZeile), 1L);
        EXPECT_EQ(dlg.GetStand().Gesamt()->GetValueAsString(), "360.0");
        EXPECT_EQ(dlg.GetWertZeile(23)->GetValueAsString(), "36.00") << "the amounts keep their unit";
        // "Liter", the first size offered.
        funktest::Aendere(dlg, dlg.GetZeile(r700DlgZaehler::FktGrZeile), 0L);
        EXPECT_EQ(dlg.GetStand().Gesamt()->GetValueAsString(), "3600");
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, impuls));
    EXPECT_EQ(funk->GetModus().GetWert(), 0);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, impuls));
    EXPECT_EQ(funk->GetModus().GetWert(), 1);
    EXPECT_EQ(funk->GetFktGr().GetWert(), 13);
    EXPECT_EQ(funk->GetZs().m_ZsG.GetWert(), 3600);
    EXPECT_EQ(funk->GetZs().m_ZsG.GetEinheit(), 19);
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(funk->GetModus().GetWert(), 0);
    // Undo has to restore the unit along with the mode, or 3600 would still be read as litres.
    EXPECT_EQ(funk->GetZs().m_ZsG.GetEinheit(), 4);
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

// A block whose external reading got its source after the last update still
// holds its readings in seconds: the dialog shows and stores them as the
// source makes them.
TEST_F(FunkZaehlerDlg, StaleReadingUnitsAreUpdatedBeforeTheDialogFills)
{
    Zae* funk = Neu({Zae::ExtZ});
    funk->GetZs().m_ZsG = 3600;
    // Makes sure the case is really stale: the source is set, but the unit is still the one for
    // seconds.
    ASSERT_EQ(funk->GetZs().m_ZsG.GetEinheit(), 4);
    const auto zeigt = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgZaehler&>(*shown);
        EXPECT_EQ(dlg.GetStand().Gesamt()->GetValueAsString(), "3600");
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, zeigt));
    // OK stores the updated unit even though no row was edited, and the number itself stays.
    EXPECT_EQ(funk->GetZs().m_ZsG.GetEinheit(), 0);
    EXPECT_EQ(funk->GetZs().m_ZsG.GetWert(), 3600);
}

} // namespace
