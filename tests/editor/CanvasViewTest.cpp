/*
 * Checks how a canvas view finds its drawing part, sets up printouts and draws a printed page. A
 * scene puts one document, one view and one canvas window together and takes them apart again, so
 * each test starts from the same state. The view reaches the drawing part through its display
 * window, and it hands its title and file name options on to the printout it creates. The last
 * test prints into a bitmap and reads single pixels back.
 */
#include "TestSupport.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/editor/d2aViewPrintout.h>

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <memory>

namespace
{

// A canvas document shown by a canvas view in a canvas window.
struct ViewScene {
    ViewScene() : document(new d2aCanvasDocument), view(new d2aCanvasView)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(300, 300));
        canvas = new d2aCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
        canvas->SetDrawing(document->GetDrawing());
        view->SetDocument(document.Get());
        view->SetDisplayWindow(canvas);
        document->SetDescription("Heizraum");
        document->SetFilename(wxFileName("/plans/heizraum.cvg"));
    }
    ~ViewScene()
    {
        // The view lets go of the canvas and closes before the frame is destroyed, since the
        // canvas is a child of the frame and goes with it.
        view->SetDisplayWindow(nullptr);
        view->Close(true);
        frame->Destroy();
    }
    d2aSmrtPtr<d2aCanvasDocument> document;
    d2aSmrtPtr<d2aCanvasView> view;
    wxFrame* frame;
    d2aCanvas* canvas;
};

} // namespace

TEST(CanvasView, FindsTheDrawingPartOfItsCanvasWindowOnly)
{
    ViewScene scene;
    EXPECT_EQ(scene.view->GetDrawingPart(), scene.canvas->GetDrawingPart());
    scene.view->SetDisplayWindow(scene.frame);
    EXPECT_EQ(scene.view->GetDrawingPart(), nullptr);
    scene.view->SetDisplayWindow(scene.canvas);
}

TEST(CanvasView, PrintoutsTakeTheViewsOptions)
{
    ViewScene scene;
    wxPageSetupDialogData setup;
    // One row of the table: the view's two options and the print kind, then what the printout must
    // report. Kinds 3 and 4 print the drawing part and 5 the whole drawing; an option that is off
    // gives an empty text.
    struct Case {
        bool title;
        bool file;
        std::uint16_t kind;
        const char* wantTitle;
        const char* wantFile;
        std::int16_t printType;
    };
    for (const Case& c : {Case{true, true, 3, "Heizraum", "/plans/heizraum.cvg", d2aPRINT_DRAWING_PART},
                          Case{false, false, 5, "", "", d2aPRINT_DRAWING},
                          Case{true, false, 4, "Heizraum", "", d2aPRINT_DRAWING_PART}}) {
        scene.view->SetPrintTitle(c.title);
        scene.view->SetPrintFileName(c.file);
        std::unique_ptr<wxPrintout> made(scene.view->OnCreatePrintout(c.kind, &setup));
        auto* printout = dynamic_cast<d2aViewPrintout*>(made.get());
        ASSERT_TRUE(printout);
        EXPECT_EQ(printout->GetTitle(), c.wantTitle);
        EXPECT_EQ(printout->GetFooter(), c.wantFile);
        EXPECT_EQ(printout->GetPrintType(), c.printType) << c.kind;
        EXPECT_EQ(printout->GetView(), scene.view.Get());
    }
}

TEST(CanvasView, AZeroMarginPageIsFramedInRedAtItsEdge)
{
    ViewScene scene;
    wxPageSetupDialogData setup;
    setup.SetMarginTopLeft(wxPoint(0, 0));
    setup.SetMarginBottomRight(wxPoint(0, 0));
    scene.view->SetPrintTitle(false);
    scene.view->SetPrintFileName(false);
    std::unique_ptr<wxPrintout> printout(scene.view->OnCreatePrintout(5, &setup));
    // One pixel for each millimetre of the page, so the outermost pixels are 0 and 209 across, 0
    // and 296 down.
    wxBitmap page(210, 297);
    wxMemoryDC dc(page);
    printout->SetDC(&dc);
    printout->SetPageSizeMM(210, 297);
    EXPECT_TRUE(printout->OnPrintPage(1));
    // The bitmap must leave the device context before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    const wxImage image = page.ConvertToImage();
    // One point on each edge: top, left, right and bottom. Green has to be 0 as well, because
    // white paper also has a red value of 255.
    for (const wxPoint at : {wxPoint(100, 0), wxPoint(0, 150), wxPoint(209, 150), wxPoint(100, 296)}) {
        EXPECT_EQ(image.GetRed(at.x, at.y), 255) << at.x << "," << at.y;
        EXPECT_EQ(image.GetGreen(at.x, at.y), 0) << at.x << "," << at.y;
    }
}
