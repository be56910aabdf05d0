// The heat meter: its 161-byte record with the date from version 16 on,
// the project element, pins and the documentation by the inputs' sources;
// the dialog's "E.V." rows, the rows of the readings, and the edit as one
// undo step or none.
#include "Rgl700/FunkWMZ/FunkWMZ.h"
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using Wmz = r700FunkWMZ;

// Every test starts with the block types registered and a fresh controller model, which the blocks
// made by funktest::Neu are attached to.
struct FunkWMZTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkWMZTest, NewBlockRecord)
{
    d2aSmrtPtr<Wmz> funk = funktest::Neu<Wmz>(*regler);
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(162); // enabled
    // The defaults that are not part of the common record, low byte first: a flow of 1000
    // (0x03E8), a price of 20000 (0x4E20), printed as 0.20000, and the date with day 1, month 1
    // and year 0x076C, which is 1900.
    const uint8_t fluss[] = {0xE8, 0x03, 0x00, 0x00}, preis[] = {0x20, 0x4E, 0x00, 0x00},
                  datum[] = {0x01, 0x01, 0x6C, 0x07};
    std::copy(std::begin(fluss), std::end(fluss), erwartet.begin() + 40);
    std::copy(std::begin(preis), std::end(preis), erwartet.begin() + 73);
    std::copy(std::begin(datum), std::end(datum), erwartet.begin() + 155);
    // The record ends at byte 160. The byte behind it must still hold the filler.
    erwartet[161] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 162), erwartet);
    // The valid indexes are 0 to 6 for inputs and 0 to 20 for outputs. One past the end yields a
    // null pointer, so callers have to check the result.
    EXPECT_EQ(funk->GetEV(7), nullptr);
    EXPECT_EQ(funk->GetAV(21), nullptr);
    funktest::ErwarteRam(*funk, 30, 12);
}

TEST_F(FunkWMZTest, DateAndTimeFromVersionSixteen)
{
    d2aSmrtPtr<Wmz> quelle = funktest::Neu<Wmz>(*regler);
    r700Zaehlerstand& zs = quelle->GetZs();
    // A date is packed into one number: the year above bit 16, the month from bit 8, the day in
    // the lowest byte.
    zs.m_ZsDt = (2024 << 16) | (3 << 8) | 15;
    zs.m_ZsZt = 600;
    zs.m_ZsG = 1234;
    zs.m_ZsVj = -5;
    zs.m_BtrJ = 777;
    quelle->GetFrost() = 300;
    quelle->GetRzSp() = 1;
    const std::vector<uint8_t> satz = funktest::Record(*quelle, Wmz::RecordSize);
    // Spot checks on the low bytes of three readings: 1234 is 0x04D2, -5 ends in 0xFB in two's
    // complement, and 777 is 0x0309.
    EXPECT_EQ(satz[83], 0xD2);
    EXPECT_EQ(satz[111], 0xFB);
    EXPECT_EQ(satz[151], 0x09);
    // The same bytes are read under both versions. All values except date and time must agree;
    // below 16 those two are not read, although their bytes are present, and the defaults
    // 0x076C0101 (1 January 1900) and 0 remain.
    for (const int32_t version : {15, 16}) {
        funktest::RecordImage image(satz, version);
        d2aSmrtPtr<Wmz> funk = funktest::Neu<Wmz>(*regler);
        image.Lies(*funk);
        EXPECT_TRUE(image.Errors().empty()) << version;
        EXPECT_EQ(funk->GetZs().m_ZsG.GetWert(), 1234) << version;
        EXPECT_EQ(funk->GetZs().m_ZsVj.GetWert(), -5) << version;
        EXPECT_EQ(funk->GetZs().m_BtrJ.GetWert(), 777) << version;
        EXPECT_EQ(funk->GetFrost().GetWert(), 300) << version;
        EXPECT_EQ(funk->GetRzSp().GetWert(), 1) << version;
        EXPECT_EQ(funk->GetZs().m_ZsDt.GetWert(), version == 16 ? zs.m_ZsDt.GetWert() : 0x076C0101)
            << version;
        EXPECT_EQ(funk->GetZs().m_ZsZt.GetWert(), version == 16 ? 600 : 0) << version;
    }
}

TEST_F(FunkWMZTest, ProjectFileRoundTrip)
{
    d2aSmrtPtr<Wmz> funk = funktest::Neu<Wmz>(*regler);
    // A negative amount checks that the sign survives the file.
    funk->GetZs().m_BtrG = -250;
    funk->GetZs().m_ZsZt = 1439;
    funk->GetAV(4)->SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    std::vector<std::string> kinder = funktest::Kinder(text);
    // Seven inputs, ten values and 21 outputs. The count is asserted because the next line takes
    // the first 18 children by iterator.
    ASSERT_EQ(kinder.size(), 7u + 10u + 21u);
    const std::vector<std::string> anfang(kinder.begin(), kinder.begin() + 18);
    const std::vector<std::string> erwartet = {
        "ev Fg",    "ev VL",      "ev RL",     "ev Fluss",  "ev Reset",   "ev Waermekap",
        "ev Preis", "wert Frost", "wert RzSp", "wert ZsDt", "wert ZsZt",  "wert ZsG",
        "wert ZsJ", "wert ZsVj",  "wert BtrG", "wert BtrJ", "wert BtrVj", "av P"};
    EXPECT_EQ(anfang, erwartet);
    EXPECT_EQ(kinder.back(), "av GesamtBetr");
    d2aSmrtPtr<Wmz> gelesen = funktest::Geladen<Wmz>(text);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetZs().m_BtrG.GetWert(), -250);
    EXPECT_EQ(gelesen->GetZs().m_ZsZt.GetWert(), 1439);
    EXPECT_TRUE(gelesen->GetAV(4)->IsShowPin());
    // The members read back as they were (the pins get new ids).
    const std::string wieder = funktest::Gespeichert(*gelesen);
    // The comparison starts at the first input element, because the part before it is allowed to
    // differ.
    EXPECT_EQ(wieder.substr(wieder.find("<ev ")), text.substr(text.find("<ev ")));
}

TEST_F(FunkWMZTest, PinsAndSimulationButton)
{
    d2aSmrtPtr<Wmz> funk = funktest::Neu<Wmz>(*regler);
    const auto& fip = funk->GetFipDatas();
    const auto& fop = funk->GetFopDatas();
    ASSERT_EQ(fip.size(), 7u);
    ASSERT_EQ(fop.size(), 21u);
    EXPECT_EQ(fip[1].m_Label, "Vorlauftemp.");
    EXPECT_EQ(fip[5].m_Label, "Wärmekapazität");
    // An input with row -1 takes up no row, so the next one closes the gap: input 6 stands on row
    // 5. Index and row must therefore not be used for each other.
    EXPECT_EQ(fip[5].m_Row, -1);
    EXPECT_EQ(fip[6].m_Row, 5);
    EXPECT_EQ(fop[2].m_Label, "Diff.(TV-TR.korr)");
    EXPECT_EQ(fop[11].m_Label, "kWh gesamt");
    EXPECT_EQ(fop[12].m_Row, -1);
    EXPECT_TRUE(funk->GetEingang(Wmz::VL).IsPflicht());
    const r700SimButtonListe buttons = funk->GetSimButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_TRUE(dynamic_cast<r700SimWertButtonImpuls*>(buttons[0].get()));
    EXPECT_EQ(pelkotest::Utf8(buttons[0]->GetLabels()), std::vector<std::string>{"Zähler rücksetzen"});

    // A block built with the plain constructor has no pin data, unlike those made by
    // funktest::Neu, so code that walks the pins has to cope with an empty list.
    d2aSmrtPtr<Wmz> ohnePins(new Wmz);
    EXPECT_TRUE(ohnePins->GetFipDatas().empty());
}

TEST_F(FunkWMZTest, DocumentationLeavesOutWhatInputsSupply)
{
    struct Case {
        std::initializer_list<int32_t> gespeist;
        bool frost, fluss, preis;
    } cases[] = {
        {{}, true, true, true},
        {{Wmz::Waermekap}, false, true, true},
        {{Wmz::Fluss, Wmz::Preis}, true, false, false},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<Wmz> funk = funktest::Neu<Wmz>(*regler);
        for (int32_t ev : c.gespeist)
            funk->GetEingang(ev).SetQuelle(r700EinVar::QEingang, ev, 0, 0);
        funk->GetZs().m_ZsG = 1005;
        const std::string doku = funktest::Doku(*funk);
        // The search starts at the last mention of the price input, so names in the lists before
        // it cannot satisfy the checks on the parameters.
        const std::string teil = doku.substr(doku.rfind("Preis / Einheit"));
        EXPECT_EQ(teil.find("Frostschutz") != std::string::npos, c.frost) << doku;
        EXPECT_EQ(teil.find("Durchfluss: 1000 [l/h]") != std::string::npos, c.fluss) << doku;
        EXPECT_EQ(teil.find("Preis pro Einheit: 0.20000") != std::string::npos, c.preis) << doku;
        EXPECT_NE(teil.find("Rücklaufsperre: Nein"), std::string::npos) << doku;
        // The reading of 1005 is printed with one decimal, as 100.5.
        EXPECT_NE(teil.find("Gesamtzählerstand: 100.5 [kWh]"), std::string::npos) << doku;
        EXPECT_NE(teil.find("Gesamtbetrag: 0.00"), std::string::npos) << doku;
    }
}

// Adds nothing to the shared dialog fixture. It gives the dialog tests a suite name of their own.
struct FunkWMZDlg : funktest::DlgTest<Wmz, r700DlgWMZ> {
};

TEST_F(FunkWMZDlg, RowsOfTheInputsShowEVAndTheReadingsTheirOrder)
{
    struct Case {
        std::initializer_list<int32_t> gespeist;
        const char* aktiv; // rows 2 to 4
    } cases[] = {
        {{}, "111"},
        {{Wmz::Waermekap}, "011"},
        {{Wmz::Fluss}, "101"},
        {{Wmz::Preis}, "110"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<r700DlgWMZ> dlg = Dlg(Neu(c.gespeist));
        EXPECT_EQ(funktest::Aktiv(*dlg, {2, 3, 4}), c.aktiv) << c.aktiv;
    }
    std::unique_ptr<r700DlgWMZ> dlg = Dlg(Neu({Wmz::Fluss}));
    EXPECT_EQ(dlg->GetWertZeile(3)->GetValueAsString(), "E.V.");
    EXPECT_EQ(dlg->GetWertZeile(7)->GetValueAsString(), "01.01.1900");
    // The time row hangs below the date row, so its parent is compared and not just its label. It
    // still counts as a row of its own, which is why the numbering goes on after 8.
    EXPECT_EQ(dlg->GetZeile(8)->GetParent(), dlg->GetZeile(7)) << "the time is the date's child";
    EXPECT_EQ(dlg->GetZeile(8)->GetLabel(), "Uhrzeit");
    EXPECT_EQ(dlg->GetZeile(10)->GetLabel(), "Vorjahreszählerstand");
    EXPECT_EQ(dlg->GetZeile(11)->GetLabel(), "Gesamtzählerstand");
    // Rows are addressed by number, so labels and names are checked at several positions to notice
    // an inserted or moved row.
    EXPECT_EQ(dlg->GetZeile(14)->GetName(), "WBetragGesamt");
    EXPECT_EQ(dlg->GetEnumZeile(5)->GetValueAsString(), "Nein");
    EXPECT_EQ(dlg->GetEVP().size(), 7u);
    EXPECT_EQ(dlg->GetAVP().size(), 21u);
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgWMZ"));
    EXPECT_TRUE(dynamic_cast<r700DlgWMZ*>(byName.get()));
}

TEST_F(FunkWMZDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    Wmz* funk = Neu();
    // The lambda returns nothing because ASSERT_TRUE leaves the enclosing function with a plain
    // return, which a function with a result does not allow.
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgWMZ&>(*shown);
        // ChangePropertyValue goes through validation and the change events, as typed input would,
        // and returns false if the value is refused.
        ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(dlg.GetZeile(2), "12.5"));
        ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(dlg.GetZeile(11), "42.0"));
        ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(dlg.GetZeile(5), 1L));
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetFrost().GetWert(), 125);
    EXPECT_EQ(funk->GetZs().m_ZsG.GetWert(), 420);
    EXPECT_EQ(funk->GetRzSp().GetWert(), 1);
    // One Undo must reset values changed in different rows, and after it nothing may be left to
    // undo. That also gives the cancel pass an empty history to start from.
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(funk->GetFrost().GetWert(), 0);
    EXPECT_EQ(funk->GetZs().m_ZsG.GetWert(), 0);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    // The same changes are made again but cancelled, so the block must stay at zero and the
    // history must stay empty.
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetFrost().GetWert(), 0);
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

} // namespace
