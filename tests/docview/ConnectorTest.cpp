/*
 * Checks how view connectors find a template for a document, create the view and, for the window
 * connector, place it in a window. A connector looks through its own templates first and falls
 * back on those of the document processor. Connectors and templates refer to each other, so the
 * tests also pin down which side keeps the other alive. ProcessorScope supplies the processor, a
 * connector and the text templates where a test needs them.
 */
#include "DocviewFixtures.h"

#include "TestSupport.h"

#include <derav2a/docview/d2aWindowConnector.h>

#include <gtest/gtest.h>
#include <wx/frame.h>

using docviewtest::CountingView;
using docviewtest::NewDocument;
using docviewtest::ProcessorScope;
using docviewtest::TextDocument;

TEST(ViewConnector, ListKeepsEachTemplateOnce)
{
    d2aSmrtPtr<d2aViewConnector> connector = new d2aViewConnector;
    d2aSmrtPtr<d2aViewTemplate> viewTemplate =
        new d2aViewTemplate("v", "text", "v", wxCLASSINFO(CountingView), connector);
    connector->AddViewTemplate(viewTemplate);
    // The second add of the same template changes nothing, so one removal empties the list and the
    // next one reports false.
    connector->AddViewTemplate(viewTemplate);
    EXPECT_EQ(connector->GetViewTemplates().size(), 1u);
    EXPECT_TRUE(connector->RemoveViewTemplate(viewTemplate));
    EXPECT_FALSE(connector->RemoveViewTemplate(viewTemplate));
}

TEST(ViewConnector, ConnectorAndItsTemplatesDoNotHoldEachOther)
{
    // These pointers do not keep their objects alive and turn null when the objects go, which
    // makes them witnesses of the destruction.
    d2aAutoZeroPtr<d2aObject> connectorGone, templateGone;
    {
        d2aSmrtPtr<d2aViewConnector> connector = new d2aViewConnector;
        // A plain pointer, so that at the end of the block no reference of the test's own holds
        // the template.
        d2aViewTemplate* viewTemplate =
            new d2aViewTemplate("v", "text", "v", wxCLASSINFO(CountingView), connector);
        connector->AddViewTemplate(viewTemplate);
        EXPECT_EQ(viewTemplate->GetViewConnector(), connector.Get());
        connectorGone = connector.Get();
        templateGone = viewTemplate;
    }
    // Had each held a counted reference to the other, both would have outlived the block.
    EXPECT_EQ(connectorGone.Get(), nullptr);
    EXPECT_EQ(templateGone.Get(), nullptr);

    // A template taken off the list holds its connector again.
    d2aSmrtPtr<d2aViewConnector> connector = new d2aViewConnector;
    d2aSmrtPtr<d2aViewTemplate> viewTemplate =
        new d2aViewTemplate("v", "text", "v", wxCLASSINFO(CountingView), connector);
    connector->AddViewTemplate(viewTemplate);
    connector->ClearViewTemplates();
    d2aViewConnector* raw = connector.Get();
    // The test gives up its own reference here, so the connector lives on only through the
    // template, and raw stays valid for the comparison.
    connector = nullptr;
    EXPECT_EQ(viewTemplate->GetViewConnector(), raw);
}

TEST(ViewConnector, OwnTemplatesElseTheProcessors)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);
    d2aSmrtPtr<d2aView> fromProcessor = scope.m_connector->CreateView(document);
    ASSERT_TRUE(fromProcessor);
    EXPECT_EQ(fromProcessor->GetViewTypeName(), "textview");

    d2aSmrtPtr<d2aViewTemplate> own =
        new d2aViewTemplate("Own", "text", "ownview", wxCLASSINFO(CountingView), scope.m_connector);
    // From here on the connector has a template of its own for this document type, and it wins
    // over the processor's "textview".
    scope.m_connector->AddViewTemplate(own);
    d2aSmrtPtr<d2aView> fromOwn = scope.m_connector->CreateView(document);
    ASSERT_TRUE(fromOwn);
    EXPECT_EQ(fromOwn->GetViewTypeName(), "ownview");

    pelkotest::LogCapture log;
    EXPECT_EQ(scope.m_connector->CreateView(document, "unknown"), nullptr);
    EXPECT_TRUE(log.Contains("No view available for this document in d2aViewConnector"));
    fromProcessor->Close(true);
    fromOwn->Close(true);
}

TEST(ViewConnector, OnlyDisconnectLeavesViewsOpenWithoutDocument)
{
    ProcessorScope scope;
    // With this set, closing the document detaches its view and leaves it open. The test therefore
    // closes the view itself at the end.
    scope.m_connector->SetOnlyDisconnect(true);
    ASSERT_EQ(scope->CreateDocument("", d2aDOC_NEW), d2aError_NoError);
    d2aSmrtPtr<d2aDocument> document = scope->GetCurrentDocument();
    d2aSmrtPtr<d2aView> view = scope->GetCurrentView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(scope->CloseCurrentDocument(false));
    EXPECT_FALSE(view->IsClosed());
    EXPECT_EQ(view->GetDocument(), nullptr);
    view->Close(true);
}

TEST(WindowConnector, ShowsNewViewsInItsWindowOrNowhere)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "views");
    auto* window = new d2aDocumentViewScrolledWindow(frame);
    d2aSmrtPtr<d2aScrolledWindowViewConnector> connector = new d2aScrolledWindowViewConnector(window);
    d2aSmrtPtr<d2aViewTemplate> viewTemplate =
        new d2aViewTemplate("Shown", "text", "shown", wxCLASSINFO(CountingView), connector);

    d2aSmrtPtr<d2aView> view = viewTemplate->CreateView(document);
    ASSERT_TRUE(view);
    EXPECT_EQ(window->GetView(), view.Get());
    EXPECT_EQ(view->GetDisplayWindow(), window);
    EXPECT_TRUE(view->Close(false));
    EXPECT_EQ(window->GetView(), nullptr);

    // Without a window the view is still created and can be closed; it just has no display window.
    connector->SetDisplayWindow(nullptr);
    d2aSmrtPtr<d2aView> hidden = viewTemplate->CreateView(document);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->GetDisplayWindow(), nullptr);
    EXPECT_TRUE(hidden->Close(false));
    // Destroying the frame takes its child window along, so both views are closed before.
    frame->Destroy();

    EXPECT_TRUE(wxClassInfo::FindClass("d2aWindowViewConnector")->IsDynamic());
    EXPECT_NE(wxClassInfo::FindClass("d2aFrameViewConnector"), nullptr);
}
