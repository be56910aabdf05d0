/*
 * Takes views through their life: made by a view template on a document, activated, refreshed,
 * disabled, moved to another document and closed. CountingView counts what reaches the view while
 * Recorder lists the event types sent on a document, so both ends of the link can be checked. The
 * ProcessorScope comes first in a test because the templates and the current view belong to it,
 * and it is destroyed last. A view made by the template keeps itself alive until closed, so those
 * tests close it directly or through its document.
 */
#include "DocviewFixtures.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

using docviewtest::CountingView;
using docviewtest::NewDocument;
using docviewtest::ProcessorScope;
using docviewtest::Recorder;
using docviewtest::TextDocument;

namespace
{

// The cast is unchecked and holds only while the scope's view template makes CountingView objects.
// A null from CreateView passes through as an empty pointer.
d2aSmrtPtr<CountingView> ViewOn(ProcessorScope& scope, d2aDocument* document)
{
    return static_cast<CountingView*>(scope.m_viewTemplate->CreateView(document));
}

} // namespace

TEST(View, TemplateMakesAnAttachedActiveView)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);
    d2aSmrtPtr<CountingView> view = ViewOn(scope, document);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetDocument(), document.Get());
    EXPECT_EQ(view->GetViewTypeName(), "textview");
    EXPECT_EQ(view->GetViewTemplate(), scope.m_viewTemplate.Get());
    // Creation sends one created event and one document-set event, and makes the view active and
    // current without a separate call.
    EXPECT_EQ(view->m_created, 1);
    EXPECT_EQ(view->m_documentSets, 1);
    EXPECT_TRUE(view->GetActive());
    EXPECT_EQ(scope->GetCurrentView(), view.Get());
    EXPECT_EQ(scope->GetCurrentDocument(), document.Get());

    d2aViewList views;
    document->ReportViews(&views);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].Get(), view.Get());
    view->Close(true);
}

TEST(View, ClosingTwiceSendsNothingTheSecondTime)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);
    d2aSmrtPtr<CountingView> view = ViewOn(scope, document);
    Recorder recorder;
    // Watching starts after the view is attached, so the list holds only what closing sends.
    recorder.Watch(document);
    EXPECT_TRUE(view->Close(false));
    EXPECT_TRUE(view->IsClosed());
    EXPECT_EQ(view->GetDocument(), nullptr);
    EXPECT_EQ(view->GetRefCount(), 1); // only the test holds it now
    EXPECT_EQ(scope->GetCurrentView(), nullptr);
    const size_t seen = recorder.m_types.size();
    // Without this, the equal counts below would also hold for a recorder that hears nothing.
    EXPECT_GT(seen, 0u);
    EXPECT_TRUE(view->Close(false));
    EXPECT_EQ(recorder.m_types.size(), seen);

    d2aViewList views;
    document->ReportViews(&views);
    EXPECT_TRUE(views.empty());
}

TEST(View, SavePromptCancelKeepsTheViewOpen)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);
    d2aSmrtPtr<CountingView> view = ViewOn(scope, document);
    // A modified document makes an unforced close ask about saving; an unmodified one closes
    // without a question, as in the test above.
    document->Modify(true);
    {
        pelkotest::ModalAnswers answers;
        // Queues the answer before Close opens the dialog. The block ends the queue's life, so
        // later closes get no prepared answer.
        answers.Then(wxID_CANCEL);
        EXPECT_FALSE(view->Close(false));
    }
    EXPECT_FALSE(view->IsClosed());
    EXPECT_EQ(view->GetDocument(), document.Get());
    // An abandoned close must leave the view handling events, or it would stay open but deaf.
    EXPECT_TRUE(view->GetEvtHandlerEnabled());
    // Clears the modified state so that the final close has nothing to ask.
    document->Modify(false);
    EXPECT_TRUE(view->Close(true));
}

TEST(View, DisabledViewIgnoresAllButEnableRequests)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);
    d2aSmrtPtr<CountingView> view = ViewOn(scope, document);
    // The request goes out as an event on the document, not as a call on the view, so it travels
    // the same way as the updates that a disabled view ignores.
    auto setEnabled = [&](bool enable) {
        d2aDocumentEvent event(d2aEVT_DOC_SET_VIEWS_ENABLED, nullptr, enable, 0);
        event.SetEventObject(document);
        document->ProcessEvent(event);
    };
    setEnabled(false);
    EXPECT_FALSE(view->IsEnabled());
    // Drops hints from creation and disabling, so that hint 7 would be the only one in the list if
    // it got through.
    view->m_refreshHints.clear();
    document->UpdateAllViews(nullptr, 7, nullptr);
    EXPECT_TRUE(view->m_refreshHints.empty());

    setEnabled(true);
    EXPECT_TRUE(view->IsEnabled());
    // Enabling refreshes the view once with hint 0; the missed hint 7 is not delivered afterwards.
    const std::vector<std::uint32_t> updated{0};
    EXPECT_EQ(view->m_refreshHints, updated);
    view->Close(true);
}

TEST(View, SwitchingDocumentsDetachesAndAttaches)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> first = NewDocument(scope);
    d2aSmrtPtr<TextDocument> second = NewDocument(scope);
    d2aSmrtPtr<CountingView> view = ViewOn(scope, first);
    Recorder onFirst, onSecond;
    onFirst.Watch(first);
    onSecond.Watch(second);

    const int sets = view->m_documentSets;
    // Setting the document it already has must do nothing: no detach and attach on the document,
    // no document-set event on the view.
    view->SetDocument(first);
    EXPECT_TRUE(onFirst.m_types.empty());
    EXPECT_EQ(view->m_documentSets, sets);

    view->SetDocument(second);
    EXPECT_EQ(view->m_documentSets, sets + 1);
    // The old document is told of the detaching and the new one of the attaching. Other events may
    // come too, so the lists are searched rather than compared whole.
    EXPECT_NE(std::find(onFirst.m_types.begin(), onFirst.m_types.end(), d2aEVT_DOC_VIEW_DETACHED),
              onFirst.m_types.end());
    EXPECT_NE(std::find(onSecond.m_types.begin(), onSecond.m_types.end(), d2aEVT_DOC_VIEW_ATTACHED),
              onSecond.m_types.end());
    // The old document no longer reaches the view.
    view->m_refreshHints.clear();
    first->UpdateAllViews(nullptr, 5, nullptr);
    EXPECT_TRUE(view->m_refreshHints.empty());
    second->UpdateAllViews(nullptr, 5, nullptr);
    // Exactly one hint: a view connected twice to the new document would get two.
    EXPECT_EQ(view->m_refreshHints.size(), 1u);
    view->Close(true);
}

TEST(View, DisplayWindowIsIgnoredWhileTheViewsHandlingIsOff)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);
    d2aSmrtPtr<CountingView> view = ViewOn(scope, document);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "view");
    // With its event handling off the view does not take the frame, and nothing is kept for later:
    // the call has to be repeated once handling is on.
    view->SetEvtHandlerEnabled(false);
    view->SetDisplayWindow(frame);
    EXPECT_EQ(view->GetDisplayWindow(), nullptr);
    view->SetEvtHandlerEnabled(true);
    view->SetDisplayWindow(frame);
    EXPECT_EQ(view->GetDisplayWindow(), frame);
    EXPECT_TRUE(view->GetActive());
    view->Close(true);
    EXPECT_EQ(view->GetDisplayWindow(), nullptr);
    // Closing made the view let go of the frame but did not destroy it, so the test has to.
    frame->Destroy();
}

TEST(View, DocumentDisconnectingItsViewsClosesThem)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);
    d2aSmrtPtr<CountingView> view = ViewOn(scope, document);
    // With this off, disconnecting goes beyond cutting the link and closes the views as well.
    scope.m_connector->SetOnlyDisconnect(false);
    document->DisConnectAllViews();
    EXPECT_TRUE(view->IsClosed());
    EXPECT_EQ(view->GetDocument(), nullptr);
}

// A view or connector deleted while still referenced names itself in the
// report, once.
TEST(View, DeletedWhileReferencedNamesItsClass)
{
    struct Case {
        d2aObject* object;
        const char* report;
    };
    for (const Case& c : {Case{new CountingView, "deleting d2aView while referenced"},
                          Case{new d2aViewConnector, "deleting d2aViewConnector while referenced"}}) {
        // Raises the count to 1, so the plain delete below, which goes past SmrtPtrRelease, meets
        // an object still in use.
        c.object->SmrtPtrOwn();
        pelkotest::ExpectAsserts asserts;
        delete c.object;
        EXPECT_TRUE(asserts.Saw(c.report)) << c.report;
        // The base class destructor runs after the derived one and must not report the same object
        // again under its own name; the count of 1 covers any other repeat.
        EXPECT_FALSE(asserts.Saw("deleting d2aObject while referenced")) << c.report;
        EXPECT_EQ(asserts.Count(), 1u) << c.report;
    }
}
