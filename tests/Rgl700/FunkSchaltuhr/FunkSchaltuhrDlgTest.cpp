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

using F = r700FunkSchaltuhr;
using D = r700DlgSchaltuhr;
using FunkSchaltuhrDlg = funktest::DlgTest<F, D>;

// "Prozent" is choice 8 of the quantity rows.
constexpr int ProzentWahl = 8;

// "1" for each shown row.
std::string Gezeigt(const D& dlg, std::initializer_list<int> zeilen)
{
    std::string s;
    for (int n : zeilen)
        s += dlg.GetZeile(n)->HasFlag(wxPG_PROP_HIDDEN) ? '0' : '1';
    return s;
}

int32_t AnzImZP(const D& dlg)
{
    r700ZeitProg zp;
    EXPECT_TRUE(dlg.GetZP()->GetZeitProg(zp));
    return zp.GetAnzSw().GetWert();
}

TEST_F(FunkSchaltuhrDlg, SetValueCountShowsItsRows)
{
    std::unique_ptr<D> dlg = Dlg(Neu());
    const std::initializer_list<int> zeilen = {D::WFktGr1, D::WSw1FgA, D::WSw1ZpA,
                                               D::WFktGr2, D::WSw2FgA, D::WSw2ZpA};
    EXPECT_EQ(dlg->GetAnzSW()->GetValueAsString(), "0");
    EXPECT_EQ(Gezeigt(*dlg, zeilen), "000000");
    EXPECT_EQ(dlg->GetEVP()[F::Sw1FgA]->GetWorkingCopy()->GetBenTyp().GetWert(), 1);
    EXPECT_EQ(dlg->GetZP()->GetValueAsString(), "Hier klicken -->");
    for (const auto& [anz, gezeigt] :
         {std::pair{1, "111000"}, std::pair{2, "111111"}, std::pair{0, "000000"}}) {
        funktest::Aendere(*dlg, dlg->GetAnzSW(), long(anz));
        EXPECT_EQ(Gezeigt(*dlg, zeilen), gezeigt) << anz;
        EXPECT_EQ(AnzImZP(*dlg), anz);
        EXPECT_EQ(dlg->GetEVP()[F::Sw2FgA]->GetWorkingCopy()->GetBenTyp().GetWert(), anz == 2 ? 3 : 1);
    }
}

TEST_F(FunkSchaltuhrDlg, RowsBySources)
{
    std::unique_ptr<D> frei = Dlg(Neu());
    EXPECT_EQ(funktest::Aktiv(*frei, {D::WVh, D::WNh, D::WBlBedMin, D::WBlZeit}), "1100");
    EXPECT_EQ(frei->GetZeile(D::WBlZeit)->GetValueAsString(), "");
    // Sw1ZpA's group stands after Sw2FgA's.
    std::unique_ptr<D> gespeist = Dlg(Neu({F::Vorh, F::Block, F::Sw1ZpA}));
    EXPECT_EQ(funktest::Aktiv(*gespeist, {D::WVh, D::WNh, D::WBlBedMin, D::WBlZeit, D::WSw1ZpA, D::WSw2ZpA}),
              "011101");
    EXPECT_EQ(gespeist->GetZeile(D::WVh)->GetValueAsString(), "E.V.");
    EXPECT_EQ(gespeist->GetZeile(D::WBlZeit)->GetValueAsString(), "00:01:00");
}

TEST_F(FunkSchaltuhrDlg, QuantityChangeReRangesTheWindows)
{
    F* funk = Neu();
    funk->GetZeitProg().GetAnzSw() = 2;
    funk->GetZeitProg().GetProgramm(3).m_Fenster[2].m_Sw[1] = 20000;
    funk->GetSw2ZpA() = 20000;
    std::unique_ptr<D> dlg = Dlg(funk);
    funktest::Aendere(*dlg, dlg->GetZeile(D::WFktGr2), long(ProzentWahl));
    const Wert& fgA = funk->GetEingang(F::Sw2FgA).GetWert();
    r700ZeitProg zp;
    ASSERT_TRUE(dlg->GetZP()->GetZeitProg(zp));
    const Wert& sw = zp.GetProgramm(3).m_Fenster[2].m_Sw[1];
    EXPECT_LT(sw.GetMax(), 20000);
    EXPECT_EQ(sw.GetWert(), sw.GetMax());
    EXPECT_NE(sw.GetEinheit(), fgA.GetEinheit()) << "the block itself is not changed";
    EXPECT_EQ(rgltest::ZeilenZahl(dlg->GetWertZeile(D::WSw2ZpA)), sw.GetMax());
    EXPECT_EQ(zp.GetProgramm(3).m_Fenster[2].m_Sw[0].GetEinheit(), Einheit(1));
}

TEST_F(FunkSchaltuhrDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    F* funk = Neu();
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    const auto aendern = [](D& dlg) {
        funktest::Aendere(dlg, dlg.GetAnzSW(), long(1));
        funktest::Aendere(dlg, dlg.GetZeile(D::WFktGr1), long(ProzentWahl));
        funktest::Aendere(dlg, dlg.GetZeile(D::WNh), "25");
    };
    EXPECT_TRUE(funktest::Edit<D>(*funk, wxID_CANCEL, std::function<void(D&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<D>(*funk, wxID_OK, std::function<void(D&)>(aendern)));
    EXPECT_EQ(funk->GetZeitProg().GetAnzSw().GetWert(), 1);
    EXPECT_EQ(funk->GetFktGr1().GetWert(), 6);
    EXPECT_EQ(funk->GetEingang(F::Nachh).GetWert().GetWert(), 25);
    EXPECT_EQ(funk->GetEingang(F::Sw1FgA).GetBenTyp().GetWert(), 3);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
