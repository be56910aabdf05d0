// The time-switch block's dialog under a display: rows shown by the number
// of set values (and the time-program row's copy following it), "E.V." and
// the blocking rows by the inputs' sources, a quantity change re-ranging
// its set value in every window, and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "Rgl700/FunkSchaltuhr/FunkSchaltuhr.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "Rgl700/values/DataZeitProgDlg.h"

#include <gtest/gtest.h>

namespace
{

using SuTDlgF = r700FunkSchaltuhr;
using SuTDlgD = r700DlgSchaltuhr;
using FunkSchaltuhrDlg = funktest::DlgTest<SuTDlgF, SuTDlgD>;

// "Prozent" is choice 8 of the quantity rows.
constexpr int ProzentWahl = 8;

// "1" for each shown row.
std::string Gezeigt(const SuTDlgD& dlg, std::initializer_list<int> zeilen)
{
    std::string s;
    // Tests the row's own hidden flag. IsVisible would also report false for a row under a
    // collapsed parent, which is not what is meant here.
    for (int n : zeilen)
        s += dlg.GetZeile(n)->HasFlag(wxPG_PROP_HIDDEN) ? '0' : '1';
    return s;
}

// Number of set values in the time-program row's working copy, fetched into a local object. It can
// differ from the block's count until the dialog is confirmed.
int32_t AnzImZP(const SuTDlgD& dlg)
{
    r700ZeitProg zp;
    EXPECT_TRUE(dlg.GetZP()->GetZeitProg(zp));
    return zp.GetAnzSw().GetWert();
}

TEST_F(FunkSchaltuhrDlg, SetValueCountShowsItsRows)
{
    std::unique_ptr<SuTDlgD> dlg = Dlg(Neu());
    const std::initializer_list<int> zeilen = {SuTDlgD::WFktGr1, SuTDlgD::WSw1FgA, SuTDlgD::WSw1ZpA,
                                               SuTDlgD::WFktGr2, SuTDlgD::WSw2FgA, SuTDlgD::WSw2ZpA};
    EXPECT_EQ(dlg->GetAnzSW()->GetValueAsString(), "0");
    EXPECT_EQ(Gezeigt(*dlg, zeilen), "000000");
    // Use type 1 is what the set-value inputs have while their set value is not in use. The loop
    // below expects 3 for Sw2FgA as soon as the count reaches 2.
    EXPECT_EQ(dlg->GetEVP()[SuTDlgF::Sw1FgA]->GetWorkingCopy()->GetBenTyp().GetWert(), 1);
    EXPECT_EQ(dlg->GetZP()->GetValueAsString(), "Hier klicken -->");
    // The order 1, 2, 0 tests growing as well as shrinking, so rows once shown must be hidden
    // again and the use type must drop back from 3 to 1.
    for (const auto& [anz, gezeigt] :
         {std::pair{1, "111000"}, std::pair{2, "111111"}, std::pair{0, "000000"}}) {
        funktest::Aendere(*dlg, dlg->GetAnzSW(), long(anz));
        EXPECT_EQ(Gezeigt(*dlg, zeilen), gezeigt) << anz;
        EXPECT_EQ(AnzImZP(*dlg), anz);
        EXPECT_EQ(dlg->GetEVP()[SuTDlgF::Sw2FgA]->GetWorkingCopy()->GetBenTyp().GetWert(), anz == 2 ? 3 : 1);
    }
}

TEST_F(FunkSchaltuhrDlg, RowsBySources)
{
    std::unique_ptr<SuTDlgD> frei = Dlg(Neu());
    // With nothing fed, the lead and hold times are editable while both blocking rows are
    // disabled, since they matter only with a source at the Block input.
    EXPECT_EQ(funktest::Aktiv(*frei, {SuTDlgD::WVh, SuTDlgD::WNh, SuTDlgD::WBlBedMin, SuTDlgD::WBlZeit}),
              "1100");
    EXPECT_EQ(frei->GetZeile(SuTDlgD::WBlZeit)->GetValueAsString(), "");
    // Sw1ZpA's group stands after Sw2FgA's.
    std::unique_ptr<SuTDlgD> gespeist = Dlg(Neu({SuTDlgF::Vorh, SuTDlgF::Block, SuTDlgF::Sw1ZpA}));
    // Feeding Vorh and Sw1ZpA disables exactly their own rows, and feeding Block enables the two
    // blocking rows. Sw2ZpA counts as enabled although a count of 0 hides it, because the two
    // states are separate.
    EXPECT_EQ(funktest::Aktiv(*gespeist, {SuTDlgD::WVh, SuTDlgD::WNh, SuTDlgD::WBlBedMin, SuTDlgD::WBlZeit,
                                          SuTDlgD::WSw1ZpA, SuTDlgD::WSw2ZpA}),
              "011101");
    EXPECT_EQ(gespeist->GetZeile(SuTDlgD::WVh)->GetValueAsString(), "E.V.");
    EXPECT_EQ(gespeist->GetZeile(SuTDlgD::WBlZeit)->GetValueAsString(), "00:01:00");
}

TEST_F(FunkSchaltuhrDlg, QuantityChangeReRangesTheWindows)
{
    SuTDlgF* funk = Neu();
    funk->GetZeitProg().GetAnzSw() = 2;
    // Index 1 is set value 2, placed in window 3 of program 4 so that the change has to reach
    // beyond the first window. 20000 fits the old quantity but not percent.
    funk->GetZeitProg().GetProgramm(3).m_Fenster[2].m_Sw[1] = 20000;
    funk->GetSw2ZpA() = 20000;
    std::unique_ptr<SuTDlgD> dlg = Dlg(funk);
    funktest::Aendere(*dlg, dlg->GetZeile(SuTDlgD::WFktGr2), long(ProzentWahl));
    // Refers to the block's own input, not to the dialog's copy. It keeps the old unit, and the
    // check below relies on that to show that the edit stays in the dialog.
    const Wert& fgA = funk->GetEingang(SuTDlgF::Sw2FgA).GetWert();
    r700ZeitProg zp;
    ASSERT_TRUE(dlg->GetZP()->GetZeitProg(zp));
    const Wert& sw = zp.GetProgramm(3).m_Fenster[2].m_Sw[1];
    EXPECT_LT(sw.GetMax(), 20000);
    EXPECT_EQ(sw.GetWert(), sw.GetMax());
    EXPECT_NE(sw.GetEinheit(), fgA.GetEinheit()) << "the block itself is not changed";
    EXPECT_EQ(rgltest::ZeilenZahl(dlg->GetWertZeile(SuTDlgD::WSw2ZpA)), sw.GetMax());
    // Set value 1 in the same window belongs to the other quantity and must keep its unit.
    EXPECT_EQ(zp.GetProgramm(3).m_Fenster[2].m_Sw[0].GetEinheit(), Einheit(1));
}

TEST_F(FunkSchaltuhrDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    SuTDlgF* funk = Neu();
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    const auto aendern = [](SuTDlgD& dlg) {
        // The count goes first: at 0 the quantity row of set value 1 is hidden, and at 1 it is
        // shown when the next line changes it.
        funktest::Aendere(dlg, dlg.GetAnzSW(), long(1));
        funktest::Aendere(dlg, dlg.GetZeile(SuTDlgD::WFktGr1), long(ProzentWahl));
        funktest::Aendere(dlg, dlg.GetZeile(SuTDlgD::WNh), "25");
    };
    EXPECT_TRUE(funktest::Edit<SuTDlgD>(*funk, wxID_CANCEL, std::function<void(SuTDlgD&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<SuTDlgD>(*funk, wxID_OK, std::function<void(SuTDlgD&)>(aendern)));
    EXPECT_EQ(funk->GetZeitProg().GetAnzSw().GetWert(), 1);
    // Choice 8 is stored as quantity 6, because the list position and the stored number differ.
    EXPECT_EQ(funk->GetFktGr1().GetWert(), 6);
    EXPECT_EQ(funk->GetEingang(SuTDlgF::Nachh).GetWert().GetWert(), 25);
    EXPECT_EQ(funk->GetEingang(SuTDlgF::Sw1FgA).GetBenTyp().GetWert(), 3);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    // One undo has to reverse the count, the quantity, the hold time and the changed use of the
    // input together.
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
