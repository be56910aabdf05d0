// Printing and previewing the current view: a preview renders the view's
// pages without a printer, and a print that did not happen says so.
#include "TestSupport.h"
#include "DocviewFixtures.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/print.h>

using namespace docviewtest;
using pelkotest::ModalAnswers;

namespace
{

// FileNew makes the new view current, and the processor keeps the document after the local pointer
// ends. The result is null if the view has another class, so callers have to check it.
CountingView* CurrentCountingView(ProcessorScope& scope)
{
    d2aSmrtPtr<d2aDocument> document;
    EXPECT_EQ(scope->FileNew(document), d2aError_NoError);
    return dynamic_cast<CountingView*>(scope->GetCurrentView());
}

TEST(DocPrint, PreviewRendersTheViewsPage)
{
    ProcessorScope scope;
    CountingView* view = CurrentCountingView(scope);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(scope->Preview(d2aPREVIEW_VIEW));

    wxPreviewFrame* frame = nullptr;
    // The list may also hold preview frames that are closed but not yet deleted; those are
    // skipped.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* each = wxDynamicCast(window, wxPreviewFrame);
            each && !wxTheApp->IsScheduledForDestruction(each))
            frame = each;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTitle(), "Print Preview");
    wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
    ASSERT_TRUE(preview->IsOk());
    // The preview may have drawn before this point, so only the increase counts, not the total.
    const int before = view->m_draws;
    EXPECT_TRUE(preview->RenderPage(1));
    EXPECT_GT(view->m_draws, before);
    frame->Close(true); // closing, not destroying, lets the frame free what it took for modality
    wxTheApp->ProcessIdle();
}

TEST(DocPrint, PrintingNeedsAViewAndAnsweredFalseWhenCancelled)
{
    ProcessorScope scope;
    // Without a current view both calls fail before any dialog, which is why no answers are queued
    // yet.
    EXPECT_FALSE(scope->Print(d2aPRINT_VIEW));
    EXPECT_FALSE(scope->Preview(d2aPREVIEW_VIEW));

    ASSERT_NE(CurrentCountingView(scope), nullptr);
    ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    EXPECT_FALSE(scope->Print(d2aPRINT_VIEW));
    EXPECT_EQ(answers.Shown(), 1u);
}

TEST(DocPrint, PageSetupCommandShowsTheDialogForThePageSetupData)
{
    // No document is created: the page setup command works without one, and its cancelled dialog
    // still counts as handled.
    ProcessorScope scope;
    ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    wxCommandEvent command(wxEVT_MENU, CmdMenu_PrintSetup().GetId());
    EXPECT_TRUE(scope->ProcessEvent(command));
    EXPECT_EQ(answers.Shown(), 1u);
}

} // namespace
