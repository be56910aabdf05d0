// Editing a time program from its grid row: the dialog's pages, their
// tabs, the rows hidden by the number of set values, set values that follow
// their source, the page shown on reopening, and OK against Cancel.
#include "GridTestSupport.h"
#include "Rgl700/values/DataZeitProgDlg.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <functional>

using pelkotest::ModalAnswers;
using pelkotest::Shown;

namespace
{

// Starts each test with one program row in the grid of the base fixture, so row is valid in the
// test body and in the answers given to Open.
struct ZeitProgRow : pelkotest::GridTest {
    void SetUp() override
    {
        GridTest::SetUp();
        row = new r700ZeitProgProperty("Zeitprogramm", "zp");
        grid->Append(row);
    }

    // Clicks the row's button; the answer sees the dialog and returns its end.
    void Open(const std::function<int(r700ZeitProgDlg&)>& answer)
    {
        // The answer is queued before the click because the dialog is modal: ClickButton does not
        // come back until the dialog has ended.
        ModalAnswers answers;
        answers.Then([&](wxDialog* dlg) {
            // A dialog of another type fails the test and is cancelled, so the modal loop still
            // ends.
            auto* zp = dynamic_cast<r700ZeitProgDlg*>(dlg);
            EXPECT_NE(zp, nullptr);
            return zp ? answer(*zp) : wxID_CANCEL;
        });
        pelkotest::ClickButton(grid, row);
        // Without this count, a click that opened nothing would skip the expectations inside the
        // answer and pass.
        EXPECT_EQ(answers.Shown(), 1u);
    }

    // p counts from 0 while the label counts from 1: page 2 reads "  3 * " when its program is
    // active.
    static std::string Tab(r700ZeitProgDlg& dlg, int p)
    {
        return dlg.GetNotebook()->GetPageText(size_t(p)).utf8_string();
    }

    // Belongs to the grid once appended, so the fixture does not delete it.
    r700ZeitProgProperty* row = nullptr;
};

TEST_F(ZeitProgRow, RowOpensTheDialogWithOnePagePerProgram)
{
    EXPECT_EQ(row->GetValueAsString(), "Hier klicken -->");
    r700ZeitProg zp(1);
    // 0x1F sets bits 0 to 4, Monday to Friday, so box 4 is ticked and box 5 is not.
    zp.GetProgramm(2).m_Wt = 0x1F;
    // Minutes since midnight: 360 / 60 = 6, shown as "06:00". Together with the off time 480 the
    // window switches, which puts the star on the third tab.
    zp.GetProgramm(2).m_Fenster[0].m_Ein = 360;
    zp.GetProgramm(2).m_Fenster[0].m_Aus = 480;
    row->SetZeitProg(zp);

    Open([](r700ZeitProgDlg& dlg) {
        EXPECT_EQ(dlg.GetTitle(), "Zeitprogramme");
        EXPECT_EQ(dlg.GetNotebook()->GetPageCount(), 7u);
        EXPECT_EQ(dlg.GetNotebook()->GetSelection(), 0) << "never confirmed: the first page";
        EXPECT_EQ(Tab(dlg, 0), "  1   ");
        EXPECT_EQ(Tab(dlg, 2), "  3 * ");
        r700ZeitProgDlg::ZpPage* page = dlg.GetPage(2);
        EXPECT_EQ(page->GetGrid()->GetId(), ID_R700_ZP_GRID);
        EXPECT_EQ(page->GetWochentag(6)->GetId(), ID_R700_ZP_WOCHENTAG + 6);
        EXPECT_EQ(page->GetWochentag(6)->GetLabel(), "So");
        EXPECT_TRUE(page->GetWochentag(4)->GetValue());
        EXPECT_FALSE(page->GetWochentag(5)->GetValue());
        EXPECT_EQ(page->GetEinRow(0)->GetValueAsString(), "06:00");
        EXPECT_EQ(page->GetOffsEinRow(0)->GetLabel(), "von");
        // Indices from 0 turn into names from 1, set value first: (0, 4) is set value 1 of window
        // 5.
        EXPECT_EQ(page->GetSwRow(0, 4)->GetName(), "WSQ1_5.WSW1_5");
        // One set value in use: the second pair is hidden on every page.
        for (int p = 0; p < 7; ++p)
            for (int w = 0; w < 5; ++w) {
                EXPECT_TRUE(Shown(dlg.GetPage(p)->GetQuelleRow(0, w)));
                EXPECT_FALSE(Shown(dlg.GetPage(p)->GetQuelleRow(1, w)));
                EXPECT_FALSE(Shown(dlg.GetPage(p)->GetSwRow(1, w)));
            }
        return wxID_CANCEL;
    });

    // With no set value in use the first pair goes as well.
    zp.GetAnzSw() = 0;
    row->SetZeitProg(zp);
    Open([](r700ZeitProgDlg& dlg) {
        EXPECT_FALSE(Shown(dlg.GetPage(0)->GetQuelleRow(0, 0)));
        EXPECT_FALSE(Shown(dlg.GetPage(0)->GetQuelleRow(1, 0)));
        return wxID_CANCEL;
    });
}

TEST_F(ZeitProgRow, EditsFollowAtOnceAndOkTakesThem)
{
    // Two set values, so that the second pair edited below is in use.
    row->SetZeitProg(r700ZeitProg(2));
    Open([](r700ZeitProgDlg& dlg) {
        r700ZeitProgDlg::ZpPage* page = dlg.GetPage(1);
        wxPropertyGrid* g = page->GetGrid();
        // A weekday alone makes no program active; a window that switches does.
        page->GetWochentag(0)->SetValue(true);
        // wxCheckBox::SetValue sends no event, so the click's notification is built and sent by
        // hand.
        wxCommandEvent tick(wxEVT_CHECKBOX, ID_R700_ZP_WOCHENTAG);
        tick.SetEventObject(page->GetWochentag(0));
        page->GetWochentag(0)->GetEventHandler()->ProcessEvent(tick);
        EXPECT_EQ(Tab(dlg, 1), "  2   ");
        // ChangePropertyValue validates and notifies like an edit by the user. The on time becomes
        // 450 while the off time stays 0, so the window now switches.
        EXPECT_TRUE(g->ChangePropertyValue(page->GetEinRow(2), "07:30"));
        EXPECT_EQ(Tab(dlg, 1), "  2 * ");

        // A set value taken from an input is not edited here.
        EXPECT_TRUE(page->GetSwRow(1, 2)->IsContentEnabled());
        // Source 3 is the input E2, which locks the value row; source 1 is the value entered here
        // and unlocks it.
        EXPECT_TRUE(g->ChangePropertyValue(page->GetQuelleRow(1, 2), 3L));
        EXPECT_EQ(page->GetQuelleRow(1, 2)->GetValueAsString(), "E2");
        EXPECT_FALSE(page->GetSwRow(1, 2)->IsContentEnabled());
        EXPECT_TRUE(g->ChangePropertyValue(page->GetQuelleRow(1, 2), 1L));
        EXPECT_TRUE(page->GetSwRow(1, 2)->IsContentEnabled());
        EXPECT_TRUE(g->ChangePropertyValue(page->GetSwRow(1, 2), "21.5"));
        EXPECT_TRUE(g->ChangePropertyValue(page->GetOffsAusRow(2), 20L));

        // Left on another page than the edited one, so the page remembered on OK is clearly the
        // selected one.
        dlg.GetNotebook()->SetSelection(4);
        return wxID_OK;
    });
    r700ZeitProg out;
    ASSERT_TRUE(row->GetZeitProg(out));
    const r700ZeitProg::Programm& p = out.GetProgramm(1);
    EXPECT_EQ(p.m_Wt.GetWert(), 1);
    // 7 * 60 + 30 = 450; the set value below is held in tenths, 21.5 as 215.
    EXPECT_EQ(p.m_Fenster[2].m_Ein.GetWert(), 450);
    EXPECT_EQ(p.m_Fenster[2].m_OffsAus.GetWert(), 20);
    EXPECT_EQ(p.m_Fenster[2].m_Quelle[1].GetWert(), 1);
    EXPECT_EQ(p.m_Fenster[2].m_Sw[1].GetWert(), 215);
    EXPECT_TRUE(p.IsAktiv());
    EXPECT_EQ(out.GetLastPage(), 4);

    // Reopening shows the page last confirmed; Cancel keeps the program.
    Open([](r700ZeitProgDlg& dlg) {
        EXPECT_EQ(dlg.GetNotebook()->GetSelection(), 4);
        dlg.GetPage(1)->GetWochentag(0)->SetValue(false);
        EXPECT_TRUE(dlg.GetPage(1)->GetGrid()->ChangePropertyValue(dlg.GetPage(1)->GetEinRow(2), "08:00"));
        dlg.GetNotebook()->SetSelection(6);
        return wxID_CANCEL;
    });
    r700ZeitProg after;
    row->GetZeitProg(after);
    // The edit to 08:00 (480) and the selection of page 6 are both dropped: 450 and page 4 remain
    // from the OK before.
    EXPECT_EQ(after.GetProgramm(1).m_Wt.GetWert(), 1);
    EXPECT_EQ(after.GetProgramm(1).m_Fenster[2].m_Ein.GetWert(), 450);
    EXPECT_EQ(after.GetLastPage(), 4);
}

TEST(ZeitProgDlg, PageOutsideTheProgramsShowsTheFirst)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "f");
    // The pages are 0 to 6: one below, one past the end, and the last valid one.
    for (int last : {-1, 7, 6}) {
        r700ZeitProgDlg dlg(frame, "Zeitprogramme");
        // The pages must exist before a program is transferred into them and one of them is
        // selected.
        dlg.CreateControls();
        r700ZeitProg zp(0);
        zp.SetLastPage(last);
        dlg.TransferToDialog(zp);
        EXPECT_EQ(dlg.GetNotebook()->GetSelection(), last == 6 ? 6 : 0) << last;
    }
    // Top-level windows go through Destroy, not delete. The dialogs, children on the stack, are
    // gone by then, so the frame does not delete them a second time.
    frame->Destroy();
}

} // namespace
