// The calendar block's dialog under a display: date-window rows by state
// and repetition, one-off windows kept in order, the quantity re-ranging
// every set value, "E.V." for a fed lead time and the edit as one undo step
// or none.
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "Rgl700/FunkKalender/FunkKalender.h"

#include <gtest/gtest.h>

namespace
{

using KalTDlgF = r700FunkKalender;
using KalTDlgD = r700DlgKalender;
using FunkKalenderDlg = funktest::DlgTest<KalTDlgF, KalTDlgD>;

// "1" for each enabled row of date window n.
std::string KalAktiv(const KalTDlgD& dlg, int n)
{
    // Collects the five rows of window n in enum order, from Zykl to AusZt, so the text reads left
    // to right like the dialog. The Betr row is left out because it is the switch that enables the
    // others. A row that is no WertProperty is cast unchecked to WertEnumProperty, so a third kind
    // of row in this range would need its own branch.
    std::string s;
    for (int zeile = KalTDlgD::Zykl; zeile <= KalTDlgD::AusZt; ++zeile) {
        wxPGProperty* row = dlg.GetDfZeile(n, zeile);
        if (auto* wert = dynamic_cast<WertProperty*>(row))
            s += wert->IsContentEnabled() ? '1' : '0';
        else
            s += static_cast<WertEnumProperty*>(row)->IsContentEnabled() ? '1' : '0';
    }
    return s;
}

TEST_F(FunkKalenderDlg, DateWindowRowsByStateAndRepetition)
{
    // In a new block each window is off, so its five rows are greyed. The labels already show the
    // one-off form with the year, while the greyed date row has an empty value.
    std::unique_ptr<KalTDlgD> dlg = Dlg(Neu());
    for (int n = 0; n < KalTDlgD::AnzDF; ++n)
        EXPECT_EQ(KalAktiv(*dlg, n), "00000") << n;
    EXPECT_EQ(dlg->GetDfZeile(0, KalTDlgD::EinDt)->GetLabel(), "von TT.MM.JJJJ");
    EXPECT_EQ(dlg->GetDfZeile(0, KalTDlgD::AusDt)->GetValueAsString(), "");

    // Switching the window on enables all its rows and brings up the stored default date.
    funktest::Aendere(*dlg, dlg->GetDfZeile(0, KalTDlgD::Betr), long(1));
    EXPECT_EQ(KalAktiv(*dlg, 0), "11111");
    EXPECT_EQ(dlg->GetDfZeile(0, KalTDlgD::EinDt)->GetValueAsString(), "01.01.2015");
    // Yearly dates have no year, so labels and values change their form together. The one-off date
    // lies above the yearly range and the row ends up at that range's top, 31.12.
    funktest::Aendere(*dlg, dlg->GetDfZeile(0, KalTDlgD::Zykl), long(1));
    EXPECT_EQ(dlg->GetDfZeile(0, KalTDlgD::EinDt)->GetLabel(), "von TT.MM.");
    EXPECT_EQ(dlg->GetDfZeile(0, KalTDlgD::AusDt)->GetLabel(), "bis TT.MM.");
    EXPECT_EQ(dlg->GetDfZeile(0, KalTDlgD::EinDt)->GetValueAsString(), "31.12.");
    // Yearly windows may wrap round the new year.
    funktest::Aendere(*dlg, dlg->GetDfZeile(0, KalTDlgD::AusDt), "05.01.");
    EXPECT_EQ(dlg->GetDfZeile(0, KalTDlgD::EinDt)->GetValueAsString(), "31.12.");
    // Going back to one-off does not turn the yearly 05.01. into a date of some year: the row
    // returns to 01.01.2015.
    funktest::Aendere(*dlg, dlg->GetDfZeile(0, KalTDlgD::Zykl), long(0));
    EXPECT_EQ(dlg->GetDfZeile(0, KalTDlgD::AusDt)->GetValueAsString(), "01.01.2015");
    // Window 1 was never touched and must still be grey, which shows that the edits stayed within
    // window 0.
    funktest::Aendere(*dlg, dlg->GetDfZeile(0, KalTDlgD::Betr), long(0));
    EXPECT_EQ(KalAktiv(*dlg, 0), "00000");
    EXPECT_EQ(KalAktiv(*dlg, 1), "00000");
}

TEST_F(FunkKalenderDlg, OneOffWindowsStayInOrder)
{
    KalTDlgF* funk = Neu();

    // The window is prepared in the block before the dialog copies it. One-off dates pack the year
    // into the upper 16 bits, then month and day: 0x07E8050A is 2024, 5, 10, so the window runs
    // from 10.05.2024 to 15.05.2024. Repetition stays at its default, one-off.
    r700KalenderDatumsFenster::DFenster& df = funk->GetDatumsFenster()[3];
    df.m_Betr = 2;
    df.m_EinDt = 0x07E8050A;
    df.m_AusDt = 0x07E8050F;
    std::unique_ptr<KalTDlgD> dlg = Dlg(funk);
    // An end before the start pulls the start back to the same day, and a start after the end
    // pushes the end forward. The field just edited wins in both directions.
    funktest::Aendere(*dlg, dlg->GetDfZeile(3, KalTDlgD::AusDt), "01.05.2024");
    EXPECT_EQ(dlg->GetDfZeile(3, KalTDlgD::EinDt)->GetValueAsString(), "01.05.2024");
    funktest::Aendere(*dlg, dlg->GetDfZeile(3, KalTDlgD::EinDt), "20.05.2024");
    EXPECT_EQ(dlg->GetDfZeile(3, KalTDlgD::AusDt)->GetValueAsString(), "20.05.2024");
}

TEST_F(FunkKalenderDlg, QuantityAndLeadTimes)
{
    // VhZP is fed from elsewhere, so its row shows "E.V." instead of a number, while the unfed
    // VhZU stays editable.
    std::unique_ptr<KalTDlgD> dlg = Dlg(Neu({KalTDlgF::VhZP}));
    EXPECT_EQ(dlg->GetVhZeile(KalTDlgF::VhZP)->GetValueAsString(), "E.V.");
    EXPECT_TRUE(dlg->GetVhZeile(KalTDlgF::VhZU)->IsContentEnabled());
    // "Prozent" is choice 8.
    funktest::Aendere(*dlg, dlg->GetFktGrZeile(), long(8));
    // The number survives the change of quantity: 220 tenths read 22.0 before and after.
    EXPECT_EQ(dlg->GetSwZeile(KalTDlgF::SwPrty, 2)->GetValueAsString(), "22.0");
    r700KalenderSollwerte sw("SwPrty", 0);
    // The row's value is read into a scratch set so that its unit can be checked too, since the
    // displayed text carries only the number.
    ASSERT_TRUE(dlg->GetSwZeile(KalTDlgF::SwPrty, 0)->GetWert(sw[0]));
    EXPECT_EQ(sw[0].GetEinheit(), Einheit(8));
}

TEST_F(FunkKalenderDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    KalTDlgF* funk = Neu();
    // The whole record is compared byte by byte, so a change in any stored field would show, not
    // just in those edited below.
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    const auto aendern = [](KalTDlgD& dlg) {
        funktest::Aendere(dlg, dlg.GetDfZeile(1, KalTDlgD::Betr), long(4));
        funktest::Aendere(dlg, dlg.GetDfZeile(1, KalTDlgD::Zykl), long(1));
        funktest::Aendere(dlg, dlg.GetFktGrZeile(), long(8));
        funktest::Aendere(dlg, dlg.GetVhZeile(KalTDlgF::VhZS), "30");
    };
    // Edit returns true for Cancel as well as for OK, so the result does not tell the two apart.
    // The record and the empty undo list do.
    EXPECT_TRUE(funktest::Edit<KalTDlgD>(*funk, wxID_CANCEL, std::function<void(KalTDlgD&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<KalTDlgD>(*funk, wxID_OK, std::function<void(KalTDlgD&)>(aendern)));
    EXPECT_EQ(funk->GetDatumsFenster()[1].m_Betr.GetWert(), 4);
    // Yearly dates count 31 days to each month from zero, so 31.12. is 11 * 31 + 30 = 371.
    EXPECT_EQ(funk->GetDatumsFenster()[1].m_EinDt.GetWert(), 371);
    EXPECT_EQ(funk->GetDatumsFenster()[1].m_EinDt.GetEinheit(), Einheit(Einheit::TagMonat));
    // Three numbers belong to the one choice: entry 8 in the row stores quantity 6, and the set
    // values then carry Einheit(8).
    EXPECT_EQ(funk->GetFktGr().GetWert(), 6);
    EXPECT_EQ(funk->GetSollwerte(KalTDlgF::SwStby)[0].GetEinheit(), Einheit(8));
    EXPECT_EQ(funk->GetEingang(KalTDlgF::VhZS).GetWert().GetWert(), 30);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    // A single Undo has to take back all four edits together.
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
