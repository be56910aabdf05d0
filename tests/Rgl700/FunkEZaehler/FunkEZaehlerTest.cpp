// The energy counter: its 151-byte record read in the layouts of versions
// 12 to 20, the units of its function size, the project element with the
// conversions of older files and the documentation by the sources; the
// dialog's rows by the sources, the units following the function size at
// once, and the edit as one undo step or none.
#include "Rgl700/FunkEZaehler/FunkEZaehler.h"
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using Ez = r700FunkEZaehler;

// GoogleTest builds a fresh fixture for each test, so no block or undo state carries over. The
// block functions are registered before a test body creates its first block in the model held by
// regler.
struct FunkEZaehlerTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkEZaehlerTest, NewBlockRecord)
{
    // The record itself is 151 bytes, 0 to 150. One byte more is requested, and its expected 0xA5
    // at index 151 shows that writing the record stops at its end.
    d2aSmrtPtr<Ez> funk = funktest::Neu<Ez>(*regler);
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(152); // enabled
    // Each input takes 11 bytes with its value at offset 7, so 33 + 7 is the value of the fourth
    // input, the price. 20000 is printed as 0.20000 in the documentation test.
    funktest::Setze(erwartet, 33 + 7, 20000, 4);
    erwartet[66] = 0x01; // the factor
    erwartet[142] = 22;
    funktest::Setze(erwartet, 143, 0x076C0101, 4);
    erwartet[151] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 152), erwartet);
    // Valid indexes run from 0 to 5 for the inputs and from 0 to 18 for the outputs; one past the
    // end gives a null pointer.
    EXPECT_EQ(funk->GetEV(6), nullptr);
    EXPECT_EQ(funk->GetAV(19), nullptr);
    int a = 0, b = 0;
    EXPECT_TRUE(funk->GetRam(a, b));
    EXPECT_EQ(a + b, 0);
    // The maximum step has no unit until a function size is applied.
    EXPECT_EQ(funk->GetEingang(Ez::MaxZS).GetWert().GetEinheit(), 0);
    // Passing the block its own unchanged function size is not a no-op: this call gives the
    // maximum step the unit 10 and the lower limit -30000.
    funk->SetFktGr(funk->GetFktGr());
    EXPECT_EQ(funk->GetEingang(Ez::MaxZS).GetWert().GetEinheit(), 10);
    EXPECT_EQ(funk->GetEingang(Ez::MaxZS).GetWert().GetMin(), -30000);
}

// The v20 record cut to an older layout: without the maximum step (v19),
// the external reading (v13 to 18) and date, time, condition and
// direction (below 16).
std::vector<uint8_t> EzAlterSatz(const std::vector<uint8_t>& v20, int32_t version)
{
    // The cuts go from back to front. Removing the input at 55 first leaves the one at 44 in
    // place, so both fixed offsets hold. The function size at 142 moves to 131 after one cut and
    // to 120 after both.
    std::vector<uint8_t> satz = v20;
    if (version < 20)
        satz.erase(satz.begin() + 55, satz.begin() + 66);
    if (version < 19)
        satz.erase(satz.begin() + 44, satz.begin() + 55);
    // Counted from the end, so it works after the cuts above. A version 15 record is 151 - 22 - 8
    // = 121 bytes long and ends with the function size at 120.
    if (version < 16)
        satz.resize(satz.size() - 8);
    return satz;
}

TEST_F(FunkEZaehlerTest, OlderLayouts)
{
    d2aSmrtPtr<Ez> quelle = funktest::Neu<Ez>(*regler);
    quelle->GetFktGr() = 13;
    // Applied before the rate and the step are set, because a change of function size replaces
    // their units and ranges and can change a value that no longer fits.
    quelle->SetFktGr(quelle->GetFktGr());
    quelle->GetFaktor() = 9;
    quelle->GetBed() = 2;
    quelle->GetRic() = 1;
    quelle->GetZs().m_ZsJ = 4321;
    quelle->GetZs().m_ZsZt = 30;
    quelle->GetEingang(Ez::PIn).GetWert() = 25000;
    quelle->GetEingang(Ez::ExtZ).SetInvers(true);
    quelle->GetEingang(Ez::MaxZS).GetWert() = 44;
    const std::vector<uint8_t> v20 = funktest::Record(*quelle, Ez::RecordSize);
    // The three flags tell which parts a layout carries: date, time, condition and direction from
    // version 16, the external reading from 19 and the maximum step from 20. Versions 13, 15, 16
    // and 18 test both sides of these limits.
    struct Case {
        int32_t version;
        size_t fktGr;     // offset of the function size
        int32_t erwartet; // the function size read
        bool datum, extZ, maxZS;
    } cases[] = {
        {12, 120, 22, false, false, false}, {13, 120, 13, false, false, false},
        {15, 120, 13, false, false, false}, {16, 120, 13, true, false, false},
        {18, 120, 13, true, false, false},  {19, 131, 13, true, true, false},
        {20, 142, 13, true, true, true},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> satz = EzAlterSatz(v20, c.version);
        // Confirms that the cut put the function size where the table expects it. The byte is 13
        // for version 12 too, yet that version must ignore it and come out as 22.
        ASSERT_EQ(satz[c.fktGr], 13) << c.version;
        funktest::RecordImage image(satz, c.version);
        d2aSmrtPtr<Ez> funk = funktest::Neu<Ez>(*regler);
        // Preset to a value that no case expects. The result must be 2 from the record or 0 for a
        // layout without the condition, so a read that left the field untouched would fail.
        funk->GetBed() = 1;
        image.Lies(*funk);
        // Read as kWh, 25000 l/h is 250.00 kW, within the rate's range.
        EXPECT_TRUE(image.Errors().empty()) << c.version;
        EXPECT_EQ(funk->GetFktGr().GetWert(), c.erwartet) << c.version;
        EXPECT_EQ(funk->GetFaktor().GetWert(), 9) << c.version;
        EXPECT_EQ(funk->GetZs().m_ZsJ.GetWert(), 4321) << c.version;
        EXPECT_EQ(funk->GetEingang(Ez::PIn).GetWert().GetWert(), 25000) << c.version;
        EXPECT_EQ(funk->GetBed().GetWert(), c.datum ? 2 : 0) << c.version;
        EXPECT_EQ(funk->GetRic().GetWert(), c.datum ? 1 : 0) << c.version;
        EXPECT_EQ(funk->GetZs().m_ZsZt.GetWert(), c.datum ? 30 : 0) << c.version;
        EXPECT_EQ(funk->GetEingang(Ez::ExtZ).IsInvers(), c.extZ) << c.version;
        EXPECT_EQ(funk->GetEingang(Ez::MaxZS).GetWert().GetWert(), c.maxZS ? 44 : 0) << c.version;
        // Writing uses the current layout whatever version was read, so the function size is back
        // at 142. After version 12 it is the default 22, not the 13 that stood in the old bytes.
        EXPECT_EQ(funktest::Record(*funk, Ez::RecordSize)[142], c.erwartet) << c.version;
    }
}

TEST_F(FunkEZaehlerTest, FunctionSizeGivesTheUnits)
{
    d2aSmrtPtr<Ez> funk = funktest::Neu<Ez>(*regler);
    funk->SetFktGr(funk->GetFktGr());
    Wert& pin = funk->GetEingang(Ez::PIn).GetWert();
    // Values are whole numbers and the unit sets the decimals: -5000 reads as -50.00 in kW, while
    // the total of 1000 below reads as 100.0 in kWh.
    pin = -5000;
    funk->GetZs().m_ZsG = 1000;
    EXPECT_EQ(pin.GetTextZahlEh().utf8_string(), "-50.00 [kW]");
    EXPECT_EQ(funk->GetZs().m_ZsG.GetTextZahlEh().utf8_string(), "100.0 [kWh]");
    // rate, min and max apply to both the power input and the maximum step, zs to the meter
    // readings. The cases run in sequence on one block, so each starts from what the one before
    // left behind.
    struct Case {
        int32_t fktGr;
        int32_t rate, min, max, zs;
    } cases[] = {{13, 3, 0, 30000, 19},
                 {14, 38, 0, 10000, 28},
                 {0, 0, -999999999, 1000000000, 0},
                 {22, 10, -30000, 30000, 11}};
    for (const Case& c : cases) {
        // The new size is set on a copy, so the block still holds its previous size when SetFktGr
        // is called.
        r700WertFktGr g = funk->GetFktGr();
        g = c.fktGr;
        funk->SetFktGr(g);
        for (const Wert* w : {&pin, &funk->GetEingang(Ez::MaxZS).GetWert()}) {
            EXPECT_EQ(w->GetEinheit(), c.rate) << c.fktGr;
            EXPECT_EQ(w->GetMin(), c.min) << c.fktGr;
            EXPECT_EQ(w->GetMax(), c.max) << c.fktGr;
        }
        EXPECT_EQ(funk->GetZs().m_ZsVj.GetEinheit(), c.zs) << c.fktGr;
        // Amounts and price keep their units 24 and 53 under each of the four function sizes; only
        // rates and readings follow it.
        EXPECT_EQ(funk->GetZs().m_BtrG.GetEinheit(), 24) << c.fktGr;
        EXPECT_EQ(funk->GetEingang(Ez::Preis).GetWert().GetEinheit(), 53) << c.fktGr;
    }
    // -50.00 kW became 0 l/h on the way.
    EXPECT_EQ(pin.GetWert(), 0);
    // Readings change their unit but not their number: 1000 stays 1000 and is not converted from
    // 100.0 kWh.
    EXPECT_EQ(funk->GetZs().m_ZsG.GetWert(), 1000);
}

TEST_F(FunkEZaehlerTest, ProjectFileAndOlderFiles)
{
    d2aSmrtPtr<Ez> funk = funktest::Neu<Ez>(*regler);
    funk->GetFktGr() = 14;
    funk->SetFktGr(funk->GetFktGr());
    funk->GetBed() = 1;
    funk->GetRic() = 1;
    funk->GetEingang(Ez::ExtZ).SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    // The function size is the first child, ahead of the inputs whose units depend on it. The
    // removal of its element further down also relies on its standing directly before input Fg.
    const std::vector<std::string> anfang(kinder.begin(), kinder.begin() + 11);
    const std::vector<std::string> erwartet = {"wert FktGr", "ev Fg",    "ev PIn",   "ev Reset",
                                               "ev Preis",   "ev ExtZ",  "ev MaxZS", "wert Faktor",
                                               "wert Bed",   "wert Ric", "wert ZsDt"};
    EXPECT_EQ(anfang, erwartet);
    // One function size, six inputs, the three values Faktor, Bed and Ric, eight more values
    // starting with ZsDt, and 19 outputs make 37 children.
    EXPECT_EQ(kinder.size(), 1u + 6u + 3u + 8u + 19u);
    // The same text is loaded under three version numbers, so differences come from the
    // conversions alone. At 1.0.17 the pin of the external reading is hidden; at 1.0.14 condition
    // and direction also fall back to 0.
    struct Case {
        const char* version;
        int32_t bedRic;
        bool extZPin;
    } cases[] = {{"1.0.20", 1, true}, {"1.0.17", 1, false}, {"1.0.14", 0, false}};
    for (const Case& c : cases) {
        d2aSmrtPtr<Ez> gelesen = funktest::Geladen<Ez>(text, c.version);
        ASSERT_TRUE(gelesen) << c.version;
        EXPECT_EQ(gelesen->GetFktGr().GetWert(), 14) << c.version;
        // Unit 28 belongs to function size 14, so loading must apply the size to the readings and
        // not just store its number.
        EXPECT_EQ(gelesen->GetZs().m_ZsG.GetEinheit(), 28) << c.version;
        EXPECT_EQ(gelesen->GetBed().GetWert(), c.bedRic) << c.version;
        EXPECT_EQ(gelesen->GetRic().GetWert(), c.bedRic) << c.version;
        EXPECT_EQ(gelesen->GetEingang(Ez::ExtZ).IsShowPin(), c.extZPin) << c.version;
    }
    // A file before 1.0.13 has no function size: it stays kWh.
    std::string alt = text;
    // Cuts from the start of the FktGr element up to the start of the first input, which leaves
    // the other elements as they were.
    alt.erase(alt.find("<wert name=\"FktGr\""),
              alt.find("<ev name=\"Fg\"") - alt.find("<wert name=\"FktGr\""));
    d2aSmrtPtr<Ez> gelesen = funktest::Geladen<Ez>(alt, "1.0.12");
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetFktGr().GetWert(), 22);
}

TEST_F(FunkEZaehlerTest, PinsAndDocumentation)
{
    d2aSmrtPtr<Ez> funk = funktest::Neu<Ez>(*regler);
    const auto& fip = funk->GetFipDatas();
    ASSERT_EQ(fip.size(), 6u);
    ASSERT_EQ(funk->GetFopDatas().size(), 19u);
    EXPECT_EQ(fip[4].m_Label, "Ext. Zählerstand");
    // The maximum step has row -1 although it is a full input and counts among the six.
    EXPECT_EQ(fip[5].m_Row, -1);
    EXPECT_EQ(funk->GetFopDatas()[9].m_Label, "Gesamt ZS");
    EXPECT_EQ(funk->GetSimButtons().size(), 1u);

    std::string doku = funktest::Doku(*funk);
    for (const char* zeile :
         {"Funktionsgröße: Energie kWh", "Leistung: 0.00 [kW]", "Preis pro Einheit: 0.20000", "Faktor: 1",
          "Zählen, wenn Leistung: positiv oder negativ", "Zählrichtung: Normal",
          "Gesamtzählerstand: 0.0 [kWh]", "Gesamtbetrag: 0.00"})
        EXPECT_NE(doku.find(zeile), std::string::npos) << zeile << "\n" << doku;
    // The maximum step is documented only when the external reading has a source. Without one the
    // block counts from the power, so power, factor, condition and direction are listed instead.
    EXPECT_EQ(doku.find("Maximaler Zählschritt: "), std::string::npos);
    // Giving the external reading a source swaps the two sets of lines: the maximum step appears
    // and the four lines about counting from power go.
    funk->GetEingang(Ez::ExtZ).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    doku = funktest::Doku(*funk);
    EXPECT_NE(doku.find("Maximaler Zählschritt: 0"), std::string::npos) << doku;
    for (const char* zeile : {"Leistung: ", "Faktor: ", "Zählen, wenn Leistung", "Zählrichtung: "})
        EXPECT_EQ(doku.find(zeile), std::string::npos) << zeile;
}

// Neu creates a block in which the listed inputs have a source, and Dlg opens the dialog on it.
struct FunkEZaehlerDlg : funktest::DlgTest<Ez, r700DlgEZaehler> {
};

TEST_F(FunkEZaehlerDlg, RowsFollowTheSources)
{
    using D = r700DlgEZaehler;
    std::unique_ptr<D> dlg = Dlg(Neu({Ez::PIn}));
    // A value row whose input has a source shows E.V. instead of a number.
    EXPECT_EQ(dlg->GetWertZeile(D::PInZeile)->GetValueAsString(), "E.V.");
    EXPECT_TRUE(dlg->GetZeile(D::MaxZeile)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_FALSE(dlg->GetZeile(D::FaktorZeile)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_EQ(dlg->GetEnumZeile(D::FktGrZeile)->GetChoices().GetCount(), 4u);

    // With the external reading connected, the rows for counting from power are hidden and the
    // maximum step is shown, the reverse of the first dialog.
    dlg = Dlg(Neu({Ez::ExtZ, Ez::MaxZS, Ez::Preis}));
    for (int n : {D::PInZeile, D::FaktorZeile, D::BedZeile, D::RicZeile})
        EXPECT_TRUE(dlg->GetZeile(n)->HasFlag(wxPG_PROP_HIDDEN)) << n;
    EXPECT_FALSE(dlg->GetZeile(D::MaxZeile)->HasFlag(wxPG_PROP_HIDDEN));
    // Aktiv gives one digit per row. Both rows belong to inputs with a source, so they read 0: the
    // maximum step is visible but cannot be edited.
    EXPECT_EQ(funktest::Aktiv(*dlg, {D::PreisZeile, D::MaxZeile}), "00");
    // Creation by name works only for a class in the wxWidgets runtime class table. The caller
    // owns the object, hence the unique_ptr; an unknown name gives null and fails the cast below.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgEZaehler"));
    EXPECT_TRUE(dynamic_cast<D*>(byName.get()));
}

TEST_F(FunkEZaehlerDlg, LitresReunitTheRateAndReadingsBeforeOk)
{
    using D = r700DlgEZaehler;
    Ez* funk = Neu();
    funk->SetFktGr(funk->GetFktGr());
    funk->GetEingang(Ez::PIn).GetWert() = -5000;
    funk->GetZs().m_ZsG = 1000;
    // Runs on the open dialog, before it is closed with Cancel or OK. Choice 1 is function size
    // 13: the total keeps its number and loses its decimal, 100.0 to 1000, while -50.00 kW falls
    // below the new minimum and shows 0.
    const auto liter = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<D&>(*shown);
        EXPECT_EQ(dlg.GetStand().Gesamt()->GetValueAsString(), "100.0");
        funktest::Aendere(dlg, dlg.GetZeile(D::FktGrZeile), 1L);
        EXPECT_EQ(dlg.GetStand().Gesamt()->GetValueAsString(), "1000");
        EXPECT_EQ(dlg.GetWertZeile(D::PInZeile)->GetValueAsString(), "0");
    };
    // The rows already changed on screen, so Cancel shows that the dialog edits its own values:
    // the block keeps 22 and -5000, and no undo step is left.
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, liter));
    EXPECT_EQ(funk->GetFktGr().GetWert(), 22);
    EXPECT_EQ(funk->GetEingang(Ez::PIn).GetWert().GetWert(), -5000);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, liter));
    EXPECT_EQ(funk->GetFktGr().GetWert(), 13);
    EXPECT_EQ(funk->GetEingang(Ez::PIn).GetWert().GetWert(), 0);
    EXPECT_EQ(funk->GetEingang(Ez::PIn).GetWert().GetEinheit(), 3);
    EXPECT_EQ(funk->GetZs().m_ZsG.GetWert(), 1000);
    // One Undo brings back both the function size and the rate that was limited to 0. Nothing is
    // left to undo after it, so the whole edit was a single step.
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(funk->GetFktGr().GetWert(), 22);
    EXPECT_EQ(funk->GetEingang(Ez::PIn).GetWert().GetWert(), -5000);
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

} // namespace
