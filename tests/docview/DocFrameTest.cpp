// The document frame: routing to the document command processor with its
// re-entry guard, the close-veto chain of the main frame and of other
// frames, exit, recent files and the title.
#include "DocviewFixtures.h"
#include "TestSupport.h"

#include <derav2a/docview/d2aDocFrame.h>
#include <derav2a/docview/d2aFileHistory.h>
#include <derav2a/docview/d2aWindowConnector.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>
#include <wx/app.h>

using namespace docviewtest;
using pelkotest::LogCapture;
using pelkotest::ModalAnswers;
using pelkotest::TempDir;

namespace
{

// The destructor body runs before the members go, so the frame is deleted while m_scope and its
// processor still exist. m_log is declared ahead of m_scope and therefore outlives it.
class DocFrame : public testing::Test
{
protected:
    DocFrame() { TheDocviewGlobal->ClearErrors(); }
    ~DocFrame() override
    {
        // A modified document asks before it closes. Clearing the flag keeps later closing from
        // opening a dialog that has no answer queued.
        for (d2aDocument* document : m_scope->GetDocuments())
            document->Modify(false);
        if (wxTheApp->GetTopWindow() == m_frame)
            wxTheApp->SetTopWindow(nullptr);
        // A test may have closed the frame already, which queues it for deletion. m_frame isn't
        // reset by that, so a test must not process idle events after closing it, or this pointer
        // would dangle.
        if (m_frame && !wxTheApp->IsScheduledForDestruction(m_frame))
            m_frame->Destroy();
        // Destroy() on a top-level window only queues it; idle processing carries out the deletion
        // here.
        wxTheApp->ProcessIdle();
        TheDocviewGlobal->ClearErrors();
    }

    // Makes a main frame when parentFrame is true, otherwise a frame that may own the given view.
    // m_frame keeps only the latest one, so a test that makes two has to destroy the first itself.
    d2aDocumentFrame* MakeFrame(bool parentFrame, d2aView* view = nullptr)
    {
        m_frame = new d2aDocumentFrame;
        EXPECT_TRUE(m_frame->Create(parentFrame, nullptr, view, wxID_ANY, "frame"));
        return m_frame;
    }
    // The local smart pointer ends with this call; the raw pointer stays valid because the
    // processor's list holds the document. Tests that look at a document after it may have left
    // the list keep their own d2aSmrtPtr.
    d2aDocument* New()
    {
        d2aSmrtPtr<d2aDocument> document;
        EXPECT_EQ(m_scope->FileNew(document), d2aError_NoError);
        return document;
    }
    d2aView* FirstView(d2aDocument* document)
    {
        d2aViewList views;
        document->ReportViews(&views);
        return views.empty() ? nullptr : views.front().Get();
    }

    LogCapture m_log;
    ProcessorScope m_scope;
    d2aDocumentFrame* m_frame = nullptr;
};

TEST_F(DocFrame, PassesWhatItDoesNotHandleToTheProcessor)
{
    d2aDocumentFrame* frame = MakeFrame(true);
    // No document is open yet, so the command is answered, but as disabled.
    wxUpdateUIEvent update(CmdMenu_FileCloseAll().GetId());
    EXPECT_TRUE(frame->ProcessEvent(update));
    EXPECT_FALSE(update.GetEnabled());

    New();
    wxCommandEvent closeAll(wxEVT_MENU, CmdMenu_FileCloseAll().GetId());
    EXPECT_TRUE(frame->ProcessEvent(closeAll));
    EXPECT_TRUE(m_scope->GetDocuments().empty());
}

TEST_F(DocFrame, AnEventComingBackDuringItsRoutingIsNotRoutedAgain)
{
    d2aDocumentFrame* frame = MakeFrame(true);
    // A fresh id makes sure that nothing but the lambda below counts or answers the event.
    const int id = wxNewId();
    int handled = 0;
    bool again = true;
    m_scope->Bind(
        wxEVT_MENU,
        [&](wxCommandEvent& event) {
            ++handled;
            // Sends the event back to the frame that is still routing it. Without the guard, frame
            // and processor would call each other endlessly. The variable starts as true, so false
            // at the end proves that the inner call ran and was turned down.
            again = frame->ProcessEvent(event);
        },
        id);
    wxCommandEvent event(wxEVT_MENU, id);
    EXPECT_TRUE(frame->ProcessEvent(event));
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(again);
    // Once routed, the same event may be routed again.
    EXPECT_TRUE(frame->ProcessEvent(event));
    EXPECT_EQ(handled, 2);
}

TEST_F(DocFrame, ClosingTheMainFrameClosesTheDocumentsOrIsVetoed)
{
    d2aDocumentFrame* frame = MakeFrame(true);
    wxTheApp->SetTopWindow(frame);
    d2aSmrtPtr<d2aDocument> document = New();
    document->Modify(true);
    {
        ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        // Close() without force can be vetoed: cancelling the one question about the modified
        // document must leave the frame, the list and the document as they were.
        EXPECT_FALSE(frame->Close());
        EXPECT_EQ(answers.Shown(), 1u);
    }
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_EQ(m_scope->GetDocuments().size(), 1u);
    EXPECT_FALSE(document->IsClosed());

    {
        ModalAnswers answers;
        // Answering no gives up the changes, so the same close now goes through.
        answers.Then(wxID_NO);
        EXPECT_TRUE(frame->Close());
    }
    EXPECT_TRUE(m_scope->GetDocuments().empty());
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
}

TEST_F(DocFrame, AFrameOfItsOwnViewClosesTheViewAndItself)
{
    d2aSmrtPtr<d2aDocument> document = New();
    d2aSmrtPtr<d2aView> view = FirstView(document);
    ASSERT_TRUE(view);
    d2aDocumentFrame* frame = MakeFrame(false, view);
    EXPECT_EQ(view->GetDisplayWindow(), frame);

    // Exit is the main frame's business only.
    wxCommandEvent exitCommand(wxEVT_MENU, wxID_EXIT);
    frame->ProcessEvent(exitCommand);
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));

    // The title follows the document's name.
    document->SetTitle(wxString(), false);
    // With an empty title the frame falls back to the full path of the file.
    document->SetFilename(wxFileName("/somewhere/named.txt"), true);
    EXPECT_EQ(frame->GetTitle(), "/somewhere/named.txt");

    // Closing goes from the frame to its view but not on to the document. The smart pointers keep
    // both objects readable after the frame has let go of them.
    EXPECT_TRUE(frame->Close());
    EXPECT_TRUE(view->IsClosed());
    EXPECT_EQ(frame->GetView(), nullptr);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_FALSE(document->IsClosed());
}

TEST_F(DocFrame, TakesTheViewThatActivatesInAWindowInside)
{
    d2aDocumentFrame* frame = MakeFrame(true);
    auto* window = new d2aDocumentViewWindow(frame);
    d2aSmrtPtr<d2aWindowViewConnector> connector = new d2aWindowViewConnector;
    connector->SetDisplayWindow(window);
    // The connector has to be in the view template before New(), since the view takes its display
    // window from there when it is created.
    m_scope.m_viewTemplate->SetViewConnector(connector);

    d2aSmrtPtr<d2aDocument> document = New();
    d2aSmrtPtr<d2aView> view = FirstView(document);
    ASSERT_TRUE(view);
    EXPECT_EQ(window->GetView(), view.Get());
    EXPECT_EQ(view->GetDisplayWindow(), window);
    EXPECT_EQ(frame->GetView(), view.Get());

    document->SetTitle("Anlage", false);
    // A title set explicitly wins over the file name, so the path doesn't show up in the frame.
    document->SetFilename(wxFileName("/somewhere/anlage.txt"), true);
    EXPECT_EQ(frame->GetTitle(), "Anlage");

    // The closing view leaves the window and the frame; the main frame stays.
    ASSERT_TRUE(view->Close(false));
    EXPECT_EQ(window->GetView(), nullptr);
    EXPECT_EQ(frame->GetView(), nullptr);
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
}

TEST_F(DocFrame, ExitInTheMainFrameClosesItWithForce)
{
    wxCommandEvent exitCommand(wxEVT_MENU, wxID_EXIT);
    // Only the main frame acts on exit; a frame of its own view stays.
    d2aDocumentFrame* child = MakeFrame(false);
    child->ProcessEvent(exitCommand);
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(child));
    // The next MakeFrame overwrites m_frame, after which the fixture no longer knows this frame.
    child->Destroy();

    d2aDocumentFrame* frame = MakeFrame(true);
    frame->ProcessEvent(exitCommand);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
}

TEST_F(DocFrame, RecentFilesOpenOrGoWithTheirMessage)
{
    TempDir dir;
    const std::string kept = dir.Path("kept.txt");
    TempDir::Put(kept, "kept");
    const std::string gone = dir.Path("gone.txt");
    d2aDocumentFrame* frame = MakeFrame(true);
    m_scope->AddFileToHistory(wxFileName(kept), m_scope.m_docTemplate, nullptr);
    // The newest entry comes first, so the missing file gets wxID_FILE1 and the existing one
    // stands second.
    m_scope->AddFileToHistory(wxFileName(gone), m_scope.m_docTemplate, nullptr);

    wxCommandEvent first(wxEVT_MENU, wxID_FILE1);
    // Opening the missing file fails and drops its entry; the count goes from 2 to 1 and kept.txt
    // moves up to index 0.
    frame->ProcessEvent(first);
    ASSERT_EQ(m_scope->GetHistoryFilesCount(), 1u);
    EXPECT_EQ(m_scope->GetHistoryFile(0), kept);
    EXPECT_TRUE(m_log.Contains("The file '" + gone +
                               "' doesn't exist and couldn't be opened.\n"
                               "It has been removed from the most recently used files list."));
    ASSERT_FALSE(d2aGeneralGlobal::GetErrors().empty());
    EXPECT_EQ(d2aGeneralGlobal::GetErrors().back(), d2aError_FileHistory);

    // The same menu id now means kept.txt, which opens as the only document.
    frame->ProcessEvent(first);
    ASSERT_EQ(m_scope->GetDocuments().size(), 1u);
    EXPECT_EQ(static_cast<TextDocument*>(m_scope->GetDocuments().front().Get())->m_text, "kept");
}

} // namespace
