// The single-room control's dialog under a display: its rows and groups,
// the set-temperature and floor rows by their inputs' sources, the outside
// rows by their sensor and switch, the cascading order of heating, cooling
// and floor differences, and the edit as one undo step or none.
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "Rgl700/FunkEinzelraum/FunkEinzelraum.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;
using ErDlgBlock = r700FunkEinzelraum;

// Rows are addressed by number throughout these tests, so inserting or moving a row in the dialog
// shifts the numbers used here.
struct FunkEinzelraumDlg : funktest::DlgTest<ErDlgBlock, r700DlgEinzelraum> {
};

using funktest::Aktiv;

TEST_F(FunkEinzelraumDlg, RowsAndGroups)
{
    std::unique_ptr<r700DlgEinzelraum> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetEVP().size(), 11u);
    EXPECT_EQ(dlg->GetAVP().size(), 18u);
    wxPropertyGrid& grid = *dlg->GetPGParam();
    // Ties row numbers to property names: the grid must find the very same property under the name
    // as the dialog does under the number.
    const std::pair<int, const char*> namen[] = {{4, "WSolltemp"},       {10, "WBodenSolltemp"},
                                                 {19, "WAusFilterZeit"}, {27, "WMWaKlMinKuehl"},
                                                 {30, "WAusKuehlDA"},    {32, "RaumFrost"}};
    for (const auto& [n, name] : namen)
        EXPECT_EQ(grid.GetPropertyByName(name), dlg->GetZeile(n)) << name;
    // Row 25 lies inside the heating group, while the parent of row 26 is the group
    // Abschaltbedingungen itself.
    EXPECT_EQ(dlg->GetZeile(25)->GetParent()->GetLabel().utf8_string(), "Heizen - wenn T.Außen");
    EXPECT_EQ(dlg->GetZeile(26)->GetParent()->GetName(), "Abschaltbedingungen");
    EXPECT_EQ(dlg->GetWertZeile(4)->GetValueAsString(), "20.0");
    EXPECT_EQ(dlg->GetEnumZeile(2)->GetValueAsString(), "Zeit/Auto");
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgEinzelraum"));
    EXPECT_TRUE(dynamic_cast<r700DlgEinzelraum*>(byName.get()));
}

TEST_F(FunkEinzelraumDlg, RowsFollowTheSourcesAndSwitches)
{
    // Each digit of aktiv stands for the row at the same place in this list. The digits
    // 11111100000000 mean that rows 4 and 10 to 14 can be edited and the outside rows 22 to 30
    // cannot.
    const std::initializer_list<int> zeilen = {4, 10, 11, 12, 13, 14, 22, 23, 24, 25, 27, 28, 29, 30};
    // A floor sensor enables rows 10 to 14, and a source on a set temperature disables that row
    // alone. An outside sensor enables the switches 22 and 27, and a switch set to yes enables the
    // rows below it. In the first case the switches are on without a sensor, which enables
    // nothing. A null bodenText skips the text check.
    struct Case {
        std::initializer_list<int32_t> gespeist;
        bool schalterJa;
        const char* aktiv;
        const char* bodenText;
    } cases[] = {
        {{}, true, "10000000000000", ""},
        {{ErDlgBlock::BTemp}, false, "11111100000000", nullptr},
        {{ErDlgBlock::BTemp, ErDlgBlock::BSTemp, ErDlgBlock::RSTemp}, false, "00111100000000", "E.V."},
        {{ErDlgBlock::ATemp}, false, "10000010001000", ""},
        {{ErDlgBlock::ATemp}, true, "10000011111111", ""},
    };
    for (const Case& c : cases) {
        ErDlgBlock* funk = Neu(c.gespeist);
        funk->GetPar().MWaGrMaxHeiz = funk->GetPar().MWaKlMinKuehl = c.schalterJa ? 1 : 0;
        std::unique_ptr<r700DlgEinzelraum> dlg = Dlg(funk);
        EXPECT_EQ(Aktiv(*dlg, zeilen), c.aktiv) << c.gespeist.size() << c.schalterJa;
        if (c.bodenText) {
            EXPECT_EQ(dlg->GetWertZeile(10)->GetValueAsString().utf8_string(), c.bodenText);
        }
    }
    std::unique_ptr<r700DlgEinzelraum> dlg = Dlg(Neu({ErDlgBlock::ATemp}));
    // ChangePropertyValue acts like an edit by the user and sends the change event, so the rows
    // must react while the dialog is open. Switch 22 frees 23 to 25 but leaves 28 to switch 27.
    ASSERT_TRUE(dlg->GetPGParam()->ChangePropertyValue(dlg->GetZeile(22), 1L));
    EXPECT_EQ(Aktiv(*dlg, {23, 24, 25, 28}), "1110");
    ASSERT_TRUE(dlg->GetPGParam()->ChangePropertyValue(dlg->GetZeile(27), 1L));
    EXPECT_EQ(Aktiv(*dlg, {28, 29, 30}), "111");
    EXPECT_EQ(dlg->GetWertZeile(4)->GetValueAsString(), "20.0");
    dlg = Dlg(Neu({ErDlgBlock::RSTemp}));
    EXPECT_EQ(dlg->GetWertZeile(4)->GetValueAsString(), "E.V.");
}

TEST_F(FunkEinzelraumDlg, DifferencesCascade)
{
    // Defaults: heating -0.5/0.0, cooling 0.5/0.0, floor min -0.5/0.0,
    // floor max 0.0/0.5, outside heating -2.0/0.0, outside cooling 2.0/0.0.
    struct Case {
        // zeile is the row edited and text what is typed. danach lists other rows with their
        // stored numbers in tenths, so 10 means 1.0.
        int zeile;
        const char* text;
        std::vector<std::pair<int, int32_t>> danach;
    };
    // The room rows must keep 5 <= 6 <= 8 <= 7, the floor rows 11 <= 12 <= 13 <= 14, and outside
    // 24 <= 25 and 30 <= 29. An edit moves just the rows it would leave out of order: 0.3 in row 5
    // lifts 6 and 8 from 0.0 to 0.3, but 7 stays at 0.5.
    const Case cases[] = {
        {5, "1.0", {{6, 10}, {7, 10}, {8, 10}}},
        {5, "0.3", {{6, 3}, {7, 5}, {8, 3}}},
        {8, "-1.0", {{5, -10}, {6, -10}, {7, 5}}},
        {7, "-1.0", {{8, -10}, {5, -10}, {6, -10}}},
        {12, "-1.0", {{11, -10}, {13, 0}, {14, 5}}},
        {11, "0.2", {{12, 2}, {13, 2}, {14, 5}}},
        {13, "-1.0", {{11, -10}, {12, -10}, {14, 5}}},
        {14, "-0.2", {{13, -2}, {11, -5}, {12, -2}}},
        {25, "-3.0", {{24, -30}}},
        {30, "3.0", {{29, 30}}},
        {29, "-1.0", {{30, -10}}},
    };
    for (const Case& c : cases) {
        // Both sensors and both switches are on so that the floor and outside rows are active. A
        // new block per case makes each cascade start from the defaults.
        ErDlgBlock* funk = Neu({ErDlgBlock::BTemp, ErDlgBlock::ATemp});
        funk->GetPar().MWaGrMaxHeiz = funk->GetPar().MWaKlMinKuehl = 1;
        std::unique_ptr<r700DlgEinzelraum> dlg = Dlg(funk);
        AendereZeile(*dlg, dlg->GetZeile(c.zeile), c.text);
        for (const auto& [n, wert] : c.danach)
            EXPECT_EQ(ZeilenZahl(dlg->GetWertZeile(n)), wert) << c.zeile << " " << c.text << " row " << n;
    }
}

TEST_F(FunkEinzelraumDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    ErDlgBlock* funk = Neu({ErDlgBlock::RSTemp});
    d2aCanvasCommandProcessor* processor = regler->Processor();
    // The lambda returns nothing because ASSERT_TRUE leaves a function by a plain return. A
    // failure there ends only the lambda, not the test.
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgEinzelraum&>(*shown);
        AendereZeile(dlg, dlg.GetZeile(5), "1.0");
        ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(dlg.GetZeile(2), 3L));
        // The row shows E.V. because its input has a source, so the value is set directly instead
        // of typed. OK must still store the 215 in the input.
        dlg.GetWertZeile(4)->SetWert(Wert("RSTemp", 215, Einheit(1), {-2732, 20000}, S32));
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    // Only row 5 was edited. HeizDA and KuehlDE are 10 because the values moved by the cascade are
    // written back too.
    EXPECT_EQ(funk->GetPar().HeizDA.GetWert(), 10);
    EXPECT_EQ(funk->GetPar().KuehlDE.GetWert(), 10);
    EXPECT_EQ(funk->GetPar().Betrieb.GetWert(), 3);
    EXPECT_EQ(funk->GetEingang(ErDlgBlock::RSTemp).GetWert().GetWert(), 215);
    // A single Undo must take back the typed value, the cascaded ones and the set temperature
    // together.
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetPar().HeizDA.GetWert(), 0);
    EXPECT_EQ(funk->GetEingang(ErDlgBlock::RSTemp).GetWert().GetWert(), 200);
    EXPECT_FALSE(processor->CanUndo());

    // The block is back at its defaults here, so the same edit ended by Cancel must leave 0 and an
    // empty undo history.
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetPar().HeizDA.GetWert(), 0);
    EXPECT_FALSE(processor->CanUndo());
}

} // namespace
