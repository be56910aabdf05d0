// The RGL500's editor rows and the time-program dialog, driven under Xvfb.
#include "Rgl500/DataWertBox.h"
#include "Rgl500/DataZeitProgDlg.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;

namespace
{

struct Rows : ::testing::Test {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "rows");
    ~Rows() override { frame->Destroy(); }
};

TEST_F(Rows, JitRowFillsOnFocusAndWritesBack)
{
    r500WertJitBox ohne(frame, 100, wxString(), 80, "-");
    EXPECT_EQ(ohne.GetItemCount(), 1u) << "no label, no spacer";
    EXPECT_EQ(ohne.GetLabel(), nullptr);
    r500WertJitBox row(frame, 101, "Wert:", 80, "-");
    EXPECT_EQ(row.GetItemCount(), 3u);

    r500Wert wert("w", 131, 13, 3, 0, 127, 131, 255);
    row.SetWert(wert);
    EXPECT_FALSE(row.GetCombo()->IsListFilled());
    EXPECT_EQ(row.GetCombo()->GetValue(), "-75 K");
    wert.SetWert(0); // the row keeps its own copy
    EXPECT_EQ(row.GetAuswahlWert(), 131);
    row.SetFocus();
    EXPECT_EQ(row.GetCombo()->GetCount(), 253u);
    row.SetIndex(126);
    r500Wert ziel("w", 0, 13, 3, 0, 127, 131, 255);
    row.GetWert(ziel);
    EXPECT_EQ(ziel.GetWert(), 1);
    row.Enable(false);
    EXPECT_EQ(row.GetCombo()->GetValue(), "-");
    row.Enable(true);
    EXPECT_EQ(row.GetAuswahlWert(), 1);
}

TEST_F(Rows, OpeningTheListFillsIt)
{
    frame->Show();
    r500WertJitBox row(frame, 103, wxString(), 80, "");
    row.SetWert(r500WertNormInv("n", 1));
    EXPECT_FALSE(row.GetCombo()->IsListFilled());
    row.GetCombo()->ShowPopup();
    EXPECT_EQ(row.GetCombo()->GetCount(), 2u);
    EXPECT_EQ(row.GetCombo()->GetSelection(), 1);
    row.GetCombo()->Dismiss();
}

TEST_F(Rows, ChangeableValuesRebuildTheirChoices)
{
    r500WertJitBox row(frame, 102, wxString(), 80, "");
    r500Wert wert("q", 0, 5, 0, 0, 1);
    wert.SetVeraenderlich(true);
    row.SetWert(wert);
    row.SetFocus();
    EXPECT_EQ(row.GetCombo()->GetCount(), 2u);
    wert.SetTyp(4, 18, 1, 200);
    wert.SetWert(3);
    row.SetWert(wert);
    row.SetFocus();
    EXPECT_EQ(row.GetCombo()->GetCount(), 200u);
    r500Wert ziel("q", 0, 5, 0, 0, 1);
    ziel.SetVeraenderlich(true);
    row.GetWert(ziel);
    EXPECT_EQ(ziel.GetMax1(), 200) << "takes the row's type";
    EXPECT_EQ(ziel.GetWert(), 3);
}

TEST_F(Rows, RadioBoxRemembersItsChoiceWhileDisabled)
{
    static const char* const texte[] = {"Eins", "Zwei", "Drei"};
    const r500Labels labels{texte, 3};
    r500WertEnum wert("e", 2, labels);
    auto* box = new r500WertRadioBox(frame, 200, wert, "Titel");
    frame->SetSizer(box);
    ASSERT_EQ(box->GetButtonCount(), 3u);
    EXPECT_EQ(box->GetButton(1)->GetId(), 201);
    box->SetWert(wert);
    EXPECT_TRUE(box->GetButton(2)->GetValue());
    box->Enable(false);
    EXPECT_FALSE(box->GetButton(2)->IsEnabled());
    r500WertEnum ziel("e", 0, labels);
    box->GetWert(ziel);
    EXPECT_EQ(ziel.GetWert(), 2);
    box->Enable(true);
    EXPECT_TRUE(box->GetButton(2)->GetValue());
    EXPECT_EQ(box->GetIndex(), 2);
    box->EnableMaske(0b101);
    EXPECT_TRUE(box->GetButton(0)->IsEnabled());
    EXPECT_FALSE(box->GetButton(1)->IsEnabled());
    EXPECT_TRUE(box->GetButton(2)->IsEnabled());
    EXPECT_TRUE(box->IsBoxEnabled());

    r500Wert veraenderlich("v", 0, 5, 0, 0, 1);
    veraenderlich.SetVeraenderlich(true);
    ExpectAsserts asserts;
    wxStaticBoxSizer* zweite = new r500WertRadioBox(frame, 300, veraenderlich, "x");
    EXPECT_EQ(asserts.Count(), 1u);
    delete zweite;
}

// A dialog shows a record while the box is disabled and enables the box
// afterwards: the record's choice shows and is written back, never choice 0.
TEST_F(Rows, AChoiceShownWhileDisabledHoldsOnceAMaskEnablesTheBox)
{
    static const char* const texte[] = {"Ohne", "KTY10", "Pt1000", "RMF"};
    const r500Labels labels{texte, 4};
    r500WertEnum wert("s", 2, labels);
    auto* box = new r500WertRadioBox(frame, 400, wert, "Sensor");
    frame->SetSizer(box);
    box->Enable(false);
    box->SetWert(wert);
    EXPECT_FALSE(box->GetButton(2)->GetValue()) << "a disabled box shows no choice";
    box->EnableMaske(0b1110);
    EXPECT_TRUE(box->GetButton(2)->GetValue());
    EXPECT_EQ(box->GetIndex(), 2);
    r500WertEnum ziel("s", 0, labels);
    box->GetWert(ziel);
    EXPECT_EQ(ziel.GetWert(), 2);

    // The user's choice is what an empty mask keeps.
    box->GetButton(3)->SetValue(true);
    box->EnableMaske(0);
    EXPECT_FALSE(box->IsBoxEnabled());
    EXPECT_FALSE(box->GetButton(3)->IsEnabled());
    box->GetWert(ziel);
    EXPECT_EQ(ziel.GetWert(), 3);
    box->SetIndex(1);
    box->EnableMaske(0b0010);
    EXPECT_TRUE(box->GetButton(1)->GetValue());
    EXPECT_FALSE(box->GetButton(3)->IsEnabled());
    EXPECT_EQ(box->GetAuswahlWert(), 1);
}

struct ZeitProgDialog : ::testing::Test {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "block");
    ~ZeitProgDialog() override { frame->Destroy(); }
};

TEST_F(ZeitProgDialog, PagesFollowTheProgramCount)
{
    r500ZeitProg zp(2, 2, 1, 50);
    zp.m_Programme[2].m_Wochentage.SetWert(0x1F);
    r500ZeitProgDlg dlg(frame);
    EXPECT_EQ(dlg.GetTitle(), "Zeitprogramme");
    dlg.SetZeitProg(zp);
    EXPECT_EQ(dlg.GetNotebook()->GetPageCount(), 2u);
    EXPECT_EQ(dlg.GetNotebook()->GetSelection(), 0);

    // The rows' selection events reach the dialog under the rows' ids.
    auto waehle = [&dlg](r500WertJitBox* row, int n) {
        row->SetIndex(n);
        wxCommandEvent event(wxEVT_COMBOBOX, row->GetCombo()->GetId());
        event.SetEventObject(row->GetCombo());
        dlg.GetEventHandler()->ProcessEvent(event);
    };
    EXPECT_EQ(dlg.GetAnzZPRow()->GetCombo()->GetId(), 11321);
    EXPECT_EQ(dlg.GetAnzZFRow()->GetCombo()->GetId(), 11322);
    EXPECT_EQ(dlg.GetMitSollwertRow()->GetCombo()->GetId(), 11323);
    waehle(dlg.GetAnzZPRow(), 0);
    EXPECT_EQ(dlg.GetNotebook()->GetPageCount(), 0u);
    waehle(dlg.GetAnzZPRow(), 3);
    ASSERT_EQ(dlg.GetNotebook()->GetPageCount(), 3u);
    EXPECT_EQ(dlg.GetNotebook()->GetPageText(2), "Zeitprog. 3");
    EXPECT_TRUE(dlg.GetTag(2, 4)->GetValue()) << "the page keeps its contents";

    EXPECT_TRUE(dlg.GetSollwert(0, 1)->IsEnabled());
    EXPECT_FALSE(dlg.GetEin(0, 2)->IsEnabled());
    waehle(dlg.GetMitSollwertRow(), 0);
    EXPECT_FALSE(dlg.GetSollwert(0, 1)->IsEnabled());
    waehle(dlg.GetAnzZFRow(), 0);
    EXPECT_TRUE(dlg.GetEin(4, 0)->IsEnabled());
    EXPECT_FALSE(dlg.GetAus(4, 1)->IsEnabled());
    EXPECT_FALSE(dlg.GetSollwert(3, 0)->IsEnabled());

    dlg.GetNotebook()->SetSelection(2);
    dlg.GetTag(1, 0)->SetValue(true);
    for (int t = 0; t < 7; ++t)
        dlg.GetTag(2, t)->SetValue(false);
    ASSERT_TRUE(dlg.GetZeitProg(zp));
    EXPECT_EQ(zp.m_AnzZP.GetWert(), 3);
    EXPECT_EQ(zp.m_AnzZF.GetWert(), 1);
    EXPECT_EQ(zp.m_MitSollwert.GetWert(), 0);
    EXPECT_EQ(zp.m_Programme[1].m_Wochentage.GetWert(), 1);
    EXPECT_EQ(zp.m_Programme[2].m_Wochentage.GetWert(), 0);
    EXPECT_EQ(zp.m_LetzteSeite, 2);

    r500ZeitProgDlg wieder(frame);
    wieder.SetZeitProg(zp);
    EXPECT_EQ(wieder.GetNotebook()->GetSelection(), 2);
}

TEST_F(ZeitProgDialog, CancelLeavesTheSetAlone)
{
    r500ZeitProg zp(1, 1, 0, 5);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) {
        auto* dlg = dynamic_cast<r500ZeitProgDlg*>(d);
        EXPECT_NE(dlg, nullptr);
        if (dlg)
            dlg->GetTag(0, 3)->SetValue(true);
        return wxID_CANCEL;
    });
    r500ZeitProgDlg dlg(frame);
    dlg.SetZeitProg(zp);
    if (dlg.ShowModal() == wxID_OK)
        dlg.GetZeitProg(zp);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(zp.m_Programme[0].m_Wochentage.GetWert(), 0);
}

} // namespace
