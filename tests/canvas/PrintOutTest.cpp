#include "PassTestObjects.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPrintOut.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#if defined(__WXGTK__) && wxUSE_GTKPRINT
#include <wx/gtk/print.h>
#endif

#include <memory>

namespace
{

// A4 at two pixels per millimetre.
constexpr int PageWidth = 420, PageHeight = 594;

// A drawing of a red box left of a blue one, shown by a part that zooms
// into the left half of the red box.
struct PrintScene {
    PrintScene()
    {
        drawing = new d2aDrawing("print");
        drawing->SetDescription("Plan");
        Add(0, 0, *wxRED);
        Add(300, 0, *wxBLUE);
        auto* drawer = new d2aMemDcDrawer(200, 200);
        drawer->SetMappingUpp(0, 0, 0.25, 0.25);
        part = new d2aDrawingPartTiled(200, 200, drawer);
        part->SetShowObject(drawing->GetRootObject());
        pageSetup.SetMarginTopLeft(wxPoint(20, 40));
        pageSetup.SetMarginBottomRight(wxPoint(20, 20));
    }
    ~PrintScene() { part->SetShowObject(nullptr); }
    void Add(double x, double y, const wxColour& colour)
    {
        auto* rect = new passtest::Rect("box", x, y, 100, 100);
        rect->SetFill(colour, d2aFILL_SOLID);
        rect->SetStroke(colour, 1, d2aSTROKE_SOLID);
        drawing->Append(rect);
    }
    // The page the print-out draws into a bitmap of A4 at 2 px/mm.
    wxImage Print(wxPrintout& printout)
    {
        wxBitmap page(PageWidth, PageHeight);
        wxMemoryDC dc(page);
        printout.SetDC(&dc);
        printout.SetPageSizeMM(210, 297);
        EXPECT_TRUE(printout.OnPrintPage(1));
        dc.SelectObject(wxNullBitmap);
        return page.ConvertToImage();
    }

    d2aSmrtPtr<d2aDrawing> drawing;
    d2aSmrtPtr<d2aDrawingPartTiled> part;
    wxPageSetupDialogData pageSetup;
};

wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Dark pixels (text) in a rectangle of the page; small text is grey.
int DarkPixels(const wxImage& image, const wxRect& rect, int below = 128)
{
    int count = 0;
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
        for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x)
            if (image.GetRed(x, y) < below && image.GetGreen(x, y) < below && image.GetBlue(x, y) < below)
                ++count;
    return count;
}

} // namespace

TEST(DrawingPrintOut, PageHasItsTitleCentredAndTheDrawingInsideTheMargins)
{
    PrintScene scene;
    std::unique_ptr<wxPrintout> printout(scene.part->CreatePrintOut(d2aPREVIEW_DRAWING, &scene.pageSetup));
    ASSERT_TRUE(printout);
    EXPECT_EQ(printout->GetTitle(), "Plan");
    const wxImage page = scene.Print(*printout);
    // The title is 1.5 % of the page high and starts that far down.
    const int title = int(PageHeight * 0.015);
    const wxRect band(0, title, PageWidth, 2 * title);
    EXPECT_GT(DarkPixels(page, wxRect(PageWidth / 2 - 40, band.y, 80, band.height)), 0);
    EXPECT_EQ(DarkPixels(page, wxRect(0, band.y, PageWidth / 2 - 60, band.height)), 0);
    EXPECT_EQ(DarkPixels(page, wxRect(PageWidth / 2 + 60, band.y, PageWidth / 2 - 60, band.height)), 0);
    // The whole drawing, fitted: both boxes, and white outside the margins.
    const wxRect area(40, 80, PageWidth - 80, PageHeight - 120);
    int red = 0, blue = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            const wxColour c = PixelAt(page, x, y);
            red += c == *wxRED;
            blue += c == *wxBLUE;
        }
    EXPECT_GT(red, 1000);
    EXPECT_GT(blue, 1000);
    EXPECT_EQ(PixelAt(page, 10, PageHeight - 10), *wxWHITE);
    EXPECT_EQ(PixelAt(page, PageWidth - 10, PageHeight / 2), *wxWHITE);
}

TEST(DrawingPrintOut, ViewPrintKeepsTheZoomAndEmptyTextsDrawNothing)
{
    PrintScene scene;
    d2aDrawingPrintOut printout(&scene.pageSetup, scene.part.Get(), "", "", d2aPRINT_DRAWING_PART);
    const wxImage page = scene.Print(printout);
    // The view shows 50 x 50 world units of the red box: the printed area's
    // middle is red, and no blue is anywhere.
    EXPECT_EQ(PixelAt(page, PageWidth / 2, PageHeight / 2), *wxRED);
    int blue = 0;
    for (int y = 0; y < PageHeight; y += 3)
        for (int x = 0; x < PageWidth; x += 3)
            blue += PixelAt(page, x, y) == *wxBLUE;
    EXPECT_EQ(blue, 0);
    EXPECT_EQ(DarkPixels(page, wxRect(0, 0, PageWidth, 80)), 0);
}

TEST(DrawingPrintOut, FooterStandsAtTheBottomLeft)
{
    PrintScene scene;
    d2aDrawingPrintOut printout(&scene.pageSetup, scene.part.Get(), "", "Seite 1", d2aPRINT_DRAWING);
    const wxImage page = scene.Print(printout);
    const int title = int(PageHeight * 0.015);
    EXPECT_GT(DarkPixels(page, wxRect(title, PageHeight - 2 * title - 8, 80, title + 8), 250), 0);
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(maxPage, 1);
    EXPECT_FALSE(printout.HasPage(2));
}

TEST(DrawingPrintOut, TheCanvasModuleInstallsItsPrintFactory)
{
    // Previews render into their bitmap through the canvas framework's
    // preview; printing itself stays with the toolkit's print system.
    wxPrintFactory* factory = wxPrintFactory::GetFactory();
    ASSERT_TRUE(dynamic_cast<d2aPrintFactory*>(factory));
    PrintScene scene;
    auto* shown = new d2aDrawingPrintOut(&scene.pageSetup, scene.part.Get(), "Plan", "", d2aPREVIEW_DRAWING);
    std::unique_ptr<wxPrintPreviewBase> preview(
        factory->CreatePrintPreview(shown, nullptr, (wxPrintData*)nullptr));
    EXPECT_TRUE(dynamic_cast<d2aWindowsPrintPreview*>(preview.get()));
#if defined(__WXGTK__) && wxUSE_GTKPRINT
    wxPrintDialogData data;
    std::unique_ptr<wxPrinterBase> printer(factory->CreatePrinter(&data));
    EXPECT_TRUE(dynamic_cast<wxGtkPrinter*>(printer.get()));
#endif
}
