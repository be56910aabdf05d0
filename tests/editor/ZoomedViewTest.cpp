// The overview window of a canvas view: where the drawing's extent and the
// visible area stand in it, and that it paints nothing it cannot scale.
#include "TestSupport.h"

#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/docview/d2aDocviewEvents.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/editor/d2aZoomedView.h>

#include <gtest/gtest.h>
#include <wx/frame.h>

TEST(ZoomedView, TheDrawingFillsTheWindowsNarrowerSideAndTheVisibleAreaLiesInside)
{
    const struct Case {
        const char* name;
        wxSize client;
        d2aBoundingBox drawing, visible;
        wxRect extent, shown;
    } cases[] = {
        // A window taller than the drawing's proportions: fitted to its width.
        {"wide drawing", {100, 100}, {0, 0, 200, 100}, {50, 25, 150, 75}, {0, 0, 100, 50}, {25, 12, 50, 25}},
        {"tall drawing", {100, 100}, {0, 0, 100, 400}, {0, 0, 100, 100}, {0, 0, 25, 100}, {0, 0, 25, 25}},
        // Where the drawing does not start at the origin.
        {"moved drawing",
         {100, 50},
         {100, 100, 300, 200},
         {150, 100, 200, 150},
         {0, 0, 100, 50},
         {25, 0, 25, 25}},
        // A window of no size counts as one pixel.
        {"no client", {0, 0}, {0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const auto rectangles = d2aZoomedView::Rectangles(c.client, c.drawing, c.visible);
        ASSERT_TRUE(rectangles) << c.name;
        EXPECT_EQ(rectangles->first, c.extent) << c.name;
        EXPECT_EQ(rectangles->second, c.shown) << c.name;
    }
    // Nothing to scale: an empty drawing, a line.
    EXPECT_FALSE(d2aZoomedView::Rectangles({100, 100}, d2aBoundingBox(), d2aBoundingBox(0, 0, 1, 1)));
    EXPECT_FALSE(d2aZoomedView::Rectangles({100, 100}, {0, 0, 10, 0}, {0, 0, 1, 1}));
}

TEST(ZoomedView, PaintsAnEmptyDrawingAndForgetsItsViewWhenItCloses)
{
    d2aSmrtPtr<d2aCanvasDocument> document = new d2aCanvasDocument;
    d2aSmrtPtr<d2aCanvasView> view = new d2aCanvasView;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "overview", wxDefaultPosition, wxSize(300, 200));
    auto* canvas = new d2aCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(150, 150));
    canvas->SetDrawing(document->GetDrawing());
    view->SetDocument(document.Get());
    view->SetDisplayWindow(canvas);
    auto* overview = new d2aZoomedView(frame, wxID_ANY, view.Get(), wxPoint(160, 0), wxSize(100, 100));
    frame->Show();
    overview->Refresh();
    overview->Update();
    wxTheApp->Yield(true);
    EXPECT_EQ(overview->GetView(), view.Get());
    d2aCloseViewEvent other(d2aEVT_VIEW_CLOSE);
    overview->GetEventHandler()->ProcessEvent(other);
    EXPECT_EQ(overview->GetView(), view.Get());
    d2aCloseViewEvent closing(d2aEVT_VIEW_CLOSE);
    closing.SetEventObject(view.Get());
    overview->GetEventHandler()->ProcessEvent(closing);
    EXPECT_EQ(overview->GetView(), nullptr);
    overview->Refresh();
    overview->Update();
    view->SetDisplayWindow(nullptr);
    view->Close(true);
    frame->Destroy();
    wxTheApp->Yield(true);
}
