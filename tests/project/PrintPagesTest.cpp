// Printing a project drawing page by page and changing its page setup with
// undo: the page range, where a page's part of the drawing and the header
// and footer land on the paper, and the scroll area that follows the grid.
#include "GridPartScene.h"
#include "ImageCompare.h"
#include "MmHabitat.h"
#include "TempDir.h"
#include "TestSupport.h"

#include "model/ZoDrawing.h"
#include "project/ZoDrawingPart.h"
#include "project/ZoPageSettingsCommand.h"
#include "project/ZoPrintOut.h"
#include "project/ZoView.h"

#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/editor/d2aCanvasDocument.h>

#include <cairo/cairo-pdf.h>
#include <gtest/gtest.h>
#include <wx/cmndata.h>

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/print.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

namespace
{

// A canvas document that shows a drawing of the test's making.
struct PrintDocument : d2aCanvasDocument {
    using d2aCanvasDocument::SetDrawing;
};

// A4 portrait at 2 px per mm, paper and printable page the same.
constexpr int PxPerMm = 2, PaperW = 210 * PxPerMm, PaperH = 297 * PxPerMm;

// The default 4 x 2 grid of A4 pages (margins 7 and 10 mm, header and
// footer 5 mm from the edges), a red square on page 1 and a blue one on
// page 3, shown by a project drawing part.
struct PrintScene {
    PrintScene()
    {
        drawing = new ZoDrawing("print", pelkotest::MmHabitat());
        const double w = drawing->GetCellWidth(), h = drawing->GetCellHeight();
        Square(w / 4, h / 4, *wxRED);
        Square(2 * w + w / 2, h / 2, *wxBLUE);
        HeaderFooterData header("header"), footer("footer");
        header.SetTexts(wxString(), "$[Datei]", wxString());
        footer.SetTexts("L", "$[Seite] / $[Seiten]", "R");
        drawing->SetHeader(header);
        drawing->SetFooter(footer);
        document = new PrintDocument;
        document->SetFilename(wxFileName("/plans/anlage.pdw"));
        document->SetDrawing(drawing.Get());
        view = new ZoView;
        view->SetDocument(document.Get());
        frame = new wxFrame(nullptr, wxID_ANY, "pages");
        part = new ZoDrawingPart(400, 300);
        canvas = new ZoViewCanvas(view.Get(), part.Get(), frame, wxSize(400, 300));
        part->SetMappingShowAll();
    }
    ~PrintScene()
    {
        part->SetShowObject(nullptr);
        // A page-settings step holds its drawing, whose history holds it.
        if (drawing->GetCanvasCommandProcessor())
            drawing->GetCanvasCommandProcessor()->ClearCommands();
        if (view) {
            view->SetDisplayWindow(nullptr);
            // The view and its document hold each other until it closes.
            view->Close(true);
        }
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    void Square(double x, double y, const wxColour& colour)
    {
        auto* rect = new d2aRect(x, y, 2000, 2000);
        rect->SetFill(colour, d2aFILL_SOLID);
        rect->SetStroke(colour, 1, d2aSTROKE_SOLID);
        drawing->Append(rect);
    }

    // Page n as the printout draws it on a memory DC of A4 at 2 px/mm, or
    // at another resolution on a DC that is no memory DC, as a printer's.
    wxImage Page(wxPrintout& printout, int n, int ppi = 50, int pxPerMm = 0)
    {
        const int w = pxPerMm ? 210 * pxPerMm : PaperW, h = pxPerMm ? 297 * pxPerMm : PaperH;
        wxBitmap bitmap(w, h, 24);
        wxMemoryDC memory(bitmap);
        std::unique_ptr<wxGCDC> printer(pxPerMm ? new wxGCDC(memory) : nullptr);
        wxDC& dc = printer ? static_cast<wxDC&>(*printer) : memory;
        printout.SetDC(&dc);
        printout.SetPageSizePixels(w, h);
        printout.SetPaperRectPixels(wxRect(0, 0, w, h));
        printout.SetPPIPrinter(ppi, ppi);
        printout.SetPPIScreen(ppi, ppi);
        EXPECT_TRUE(printout.OnPrintPage(n));
        printer.reset();
        memory.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    d2aSmrtPtr<ZoDrawing> drawing;
    d2aSmrtPtr<PrintDocument> document;
    d2aSmrtPtr<ZoView> view;
    wxFrame* frame = nullptr;
    d2aSmrtPtr<ZoDrawingPart> part;
    ZoViewCanvas* canvas = nullptr;
    wxPageSetupDialogData pageSetup;
};

int PageRange(wxPrintout& printout)
{
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, maxPage);
    return maxPage;
}

// The box of the pixels of a colour.
wxRect Find(const wxImage& image, const wxColour& colour)
{
    return pelkotest::PixelBox(image, [&](const unsigned char* p) {
        return p[0] == colour.Red() && p[1] == colour.Green() && p[2] == colour.Blue();
    });
}

// The box of the dark (text) pixels inside a band of rows.
wxRect DarkIn(const wxImage& image, int fromY, int toY)
{
    return pelkotest::PixelBox(
        image, [](const unsigned char* p) { return p[0] < 128 && p[1] < 128 && p[2] < 128; }, fromY, toY);
}

// A word of a PDF page as pdftotext places it, in points from the top left.
struct PdfWord {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

// The words of each page of a PDF file, from the first page on.
std::vector<std::vector<PdfWord>> PdfWords(const std::string& pdf)
{
    const std::string html = pdf + ".html";
    std::vector<std::vector<PdfWord>> pages;
    if (std::system(("pdftotext -bbox " + pdf + " " + html + " 2>&1").c_str()) != 0)
        return pages;
    std::ifstream in(html);
    const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (line.find("<page ") != std::string::npos)
            pages.emplace_back();
        else if (std::regex_search(line, m, word) && !pages.empty())
            pages.back().push_back(
                {m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return pages;
}

// The words of a line (within 2 points of y) joined, with their box.
PdfWord Line(const std::vector<PdfWord>& words, double yNear)
{
    PdfWord line{"", 1e9, 1e9, -1e9, -1e9};
    for (const PdfWord& w : words)
        if (std::abs(w.yMin - yNear) < 20) {
            line.text += (line.text.empty() ? "" : " ") + w.text;
            line.xMin = std::min(line.xMin, w.xMin);
            line.yMin = std::min(line.yMin, w.yMin);
            line.xMax = std::max(line.xMax, w.xMax);
            line.yMax = std::max(line.yMax, w.yMax);
        }
    return line;
}

} // namespace

TEST(PrintPages, PdfPagesShowTheirCellWithHeaderAndFooter)
{
    PrintScene scene;
    HeaderFooterData footer("footer");
    footer.SetTexts(wxString(), "$[Seite] / $[Seiten]", wxString());
    scene.drawing->SetFooter(footer);
    ZoDrawingPrintOut printout(&scene.pageSetup, scene.part.Get(), "Plan", 20);
    ASSERT_EQ(PageRange(printout), 3);

    // A4 at 600 dpi onto a PDF surface, as a GTK printer's pages are made.
    pelkotest::TempDir dir;
    const std::string pdf = dir.Path() + "/plan.pdf";
    constexpr double mm = 72 / 25.4, dpi = 600;
    cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), 210 * mm, 297 * mm);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, 72 / dpi, 72 / dpi);
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo));
        printout.SetDC(&dc);
        const int w = int(210 / 25.4 * dpi), h = int(297 / 25.4 * dpi);
        printout.SetPageSizePixels(w, h);
        printout.SetPaperRectPixels(wxRect(0, 0, w, h));
        printout.SetPPIPrinter(int(dpi), int(dpi));
        printout.SetPPIScreen(96, 96);
        for (int page = 1; page <= 3; ++page) {
            EXPECT_TRUE(printout.OnPrintPage(page));
            cairo_show_page(cairo);
        }
    }
    cairo_destroy(cairo);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);

    const std::vector<std::vector<PdfWord>> pages = PdfWords(pdf);
    ASSERT_EQ(pages.size(), 3u) << "pdftotext (poppler-utils) read no pages";
    for (int n = 1; n <= 3; ++n) {
        const auto& words = pages[size_t(n - 1)];
        // The footer's bottom 5 mm above the paper's lower edge, centred.
        const PdfWord footerLine = Line(words, 297 * mm - 5 * mm - 10);
        EXPECT_EQ(footerLine.text, std::to_string(n) + " / 3");
        EXPECT_NEAR(footerLine.yMax, (297 - 5) * mm, 1 * mm) << n;
        EXPECT_NEAR((footerLine.xMin + footerLine.xMax) / 2, 105 * mm, 1 * mm) << n;
        // The file name 5 mm below the top, centred.
        const PdfWord headerLine = Line(words, 5 * mm);
        EXPECT_EQ(headerLine.text, "anlage");
        EXPECT_NEAR(headerLine.yMin, 5 * mm, 1 * mm) << n;
        EXPECT_NEAR((headerLine.xMin + headerLine.xMax) / 2, 105 * mm, 1 * mm) << n;
    }

    // The pages as pictures at 2 px per mm: each square where the page
    // mapping puts it inside the printable area, page 2 blank.
    ASSERT_EQ(std::system(("pdftoppm -r 50.8 -png " + pdf + " " + dir.Path() + "/page 2>&1").c_str()), 0);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    auto picture = [&](int n) {
        return wxImage(dir.Path() + "/page-" + std::to_string(n) + ".png", wxBITMAP_TYPE_PNG);
    };
    auto near = [](const wxColour& c) {
        return [c](const unsigned char* p) {
            return std::abs(p[0] - c.Red()) < 40 && std::abs(p[1] - c.Green()) < 40 &&
                   std::abs(p[2] - c.Blue()) < 40;
        };
    };
    const double w = scene.drawing->GetCellWidth(), h = scene.drawing->GetCellHeight();
    const double scale = 196.0 * 2 / w;
    const wxRect red = pelkotest::PixelBox(picture(1), near(*wxRED));
    EXPECT_NEAR(red.x, 7 * 2 + w / 4 * scale, 2);
    EXPECT_NEAR(red.y, 10 * 2 + h / 4 * scale, 2);
    const wxRect blue = pelkotest::PixelBox(picture(3), near(*wxBLUE));
    EXPECT_NEAR(blue.x, 7 * 2 + w / 2 * scale, 2);
    EXPECT_NEAR(blue.y, 10 * 2 + h / 2 * scale, 2);
    // Page 2: nothing between header and footer, no page lines or numbers.
    const wxImage blank = picture(2);
    const wxRect ink = pelkotest::PixelBox(
        blank, [](const unsigned char* p) { return p[0] < 230 || p[1] < 230 || p[2] < 230; }, 12 * 2,
        (297 - 12) * 2);
    EXPECT_TRUE(ink.IsEmpty()) << ink.x << "," << ink.y;
}

TEST(PrintPages, PageRangeEndsWithTheLastUsedPage)
{
    PrintScene scene;
    ZoDrawingPrintOut printout(&scene.pageSetup, scene.part.Get(), "Plan", 20);
    EXPECT_EQ(PageRange(printout), 3);
    EXPECT_TRUE(printout.HasPage(3));
    EXPECT_FALSE(printout.HasPage(4));
    EXPECT_TRUE(printout.PageHasObjects(3));
    EXPECT_FALSE(printout.PageHasObjects(2));

    // Nothing on the pages: one page.
    scene.drawing->GetRootObject()->GetChildObjectList()->clear();
    EXPECT_EQ(PageRange(printout), 1);
}

TEST(PrintPages, EachPageShowsItsCellInsideTheMargins)
{
    PrintScene scene;
    ZoDrawingPart::s_showPageGrid = true;
    ZoDrawingPart::s_showPageNumbers = true;
    ZoDrawingPrintOut printout(&scene.pageSetup, scene.part.Get(), "Plan", 20);
    PageRange(printout);
    const double w = scene.drawing->GetCellWidth(), h = scene.drawing->GetCellHeight();
    // Printable area 196 x 277 mm from (7, 10) mm: 2 px per mm on paper,
    // a cell of the grid onto it.
    const double scale = 196.0 * PxPerMm / w;
    const wxImage page1 = scene.Page(printout, 1);
    const wxRect red = Find(page1, *wxRED);
    EXPECT_NEAR(red.x, 7 * PxPerMm + w / 4 * scale, 2);
    EXPECT_NEAR(red.y, 10 * PxPerMm + h / 4 * scale, 2);
    EXPECT_NEAR(red.width, 2000 * scale, 2);
    EXPECT_TRUE(Find(page1, *wxBLUE).IsEmpty());
    // Page 2 is empty: no objects, no page lines or numbers.
    const wxImage page2 = scene.Page(printout, 2);
    EXPECT_TRUE(Find(page2, *wxRED).IsEmpty());
    EXPECT_TRUE(DarkIn(page2, 20 * PxPerMm, PaperH - 20 * PxPerMm).IsEmpty());
    EXPECT_TRUE(Find(page2, wxColour(139, 139, 139)).IsEmpty());
    // Page 3 is the third column of the first row.
    const wxRect blue = Find(scene.Page(printout, 3), *wxBLUE);
    EXPECT_NEAR(blue.x, 7 * PxPerMm + w / 2 * scale, 2);
    EXPECT_NEAR(blue.y, 10 * PxPerMm + h / 2 * scale, 2);
    // The views show their page lines and numbers again.
    EXPECT_TRUE(ZoDrawingPart::s_showPageGrid);
    EXPECT_TRUE(ZoDrawingPart::s_showPageNumbers);
}

TEST(PrintPages, PrinterPagesGoThroughTheBitmapInBands)
{
    PrintScene scene;
    // A bar and a hatched one over the whole height of page 1, and the squares.
    auto* bar = new d2aRect(100, 100, 300, scene.drawing->GetCellHeight() - 200);
    bar->SetFill(*wxGREEN, d2aFILL_SOLID);
    bar->SetStroke(*wxGREEN, 1, d2aSTROKE_SOLID);
    scene.drawing->Append(bar);
    auto* hatched = new d2aRect(600, 100, 3000, scene.drawing->GetCellHeight() - 200);
    hatched->SetFill(*wxBLUE, d2aFILL_HORIZONTAL_HATCH);
    hatched->SetStroke(*wxBLUE, 1, d2aSTROKE_SOLID);
    scene.drawing->Append(hatched);
    ZoDrawingPrintOut printout(&scene.pageSetup, scene.part.Get(), "Plan", 20);
    PageRange(printout);
    // 8 px per mm: 2376 rows, three bands.
    constexpr int px = 8;
    ASSERT_GT(297 * px, 2 * ZoPagePrinter::BitmapBandHeight);
    const wxImage page = scene.Page(printout, 1, 50, px);
    const double scale = 196.0 * px / scene.drawing->GetCellWidth();
    const wxRect red = Find(page, *wxRED);
    EXPECT_NEAR(red.x, 7 * px + scene.drawing->GetCellWidth() / 4 * scale, 2);
    EXPECT_NEAR(red.y, 10 * px + scene.drawing->GetCellHeight() / 4 * scale, 2);
    const wxColour green(0, 255, 0);
    const wxRect column = Find(page, green);
    EXPECT_NEAR(column.y, 10 * px + 100 * scale, 2);
    EXPECT_NEAR(column.GetBottom(), 10 * px + (scene.drawing->GetCellHeight() - 100) * scale, 2);
    // No row of the bar is missing where one band meets the next.
    const int x = column.x + column.width / 2;
    for (int y = column.y; y <= column.GetBottom(); ++y)
        ASSERT_EQ(page.GetGreen(x, y), 255) << "row " << y;
    // The first row of each hatch line down the hatched bar: one spacing
    // throughout, where one band meets the next too; white paper between.
    const wxRect frame = Find(page, *wxBLUE);
    const int middle = frame.x + frame.width / 2;
    std::vector<int> starts;
    int white = 0;
    for (int y = frame.y + 2; y < frame.GetBottom() - 1; ++y) {
        const bool ink = page.GetRed(middle, y) < 255;
        white += !ink;
        if (ink && page.GetRed(middle, y - 1) == 255)
            starts.push_back(y);
    }
    ASSERT_GT(starts.size(), 100u);
    EXPECT_GT(white, frame.height / 2);
    for (std::size_t i = 2; i < starts.size(); ++i)
        ASSERT_EQ(starts[i] - starts[i - 1], starts[1] - starts[0]) << "hatch line at row " << starts[i];
}

TEST(PrintPages, HeaderAndFooterStandAtTheirDistances)
{
    PrintScene scene;
    scene.drawing->SetFooterPosition(150);
    ZoPrintOut printout(&scene.pageSetup, scene.view.Get(), "anlage", 5, 0, false);
    EXPECT_EQ(PageRange(printout), 3);
    const wxImage page = scene.Page(printout, 2, 200);
    // Header: the file name centred, its top 5 mm below the paper's edge.
    const wxRect header = DarkIn(page, 0, 10 * PxPerMm);
    ASSERT_FALSE(header.IsEmpty());
    EXPECT_NEAR(header.GetTop(), 5 * PxPerMm, 3);
    EXPECT_NEAR(header.x + header.width / 2.0, PaperW / 2.0, 2);
    // Footer "L", "2 / 3", "R": the bottoms 15 mm above the lower edge, the
    // left text at the left margin, the right one ending at the right one.
    const wxRect footer = DarkIn(page, PaperH - 25 * PxPerMm, PaperH);
    ASSERT_FALSE(footer.IsEmpty());
    EXPECT_LE(footer.GetBottom(), PaperH - 15 * PxPerMm);
    EXPECT_GE(footer.GetBottom(), PaperH - 15 * PxPerMm - 4);
    EXPECT_NEAR(footer.x, 7 * PxPerMm, 2);
    EXPECT_NEAR(footer.GetRight(), PaperW - 7 * PxPerMm, 2);
}

TEST(PrintPages, ViewKindsPrintOnePageOfTheVisibleArea)
{
    PrintScene scene;
    for (std::uint16_t kind : {3, 4}) {
        ZoPrintOut printout(&scene.pageSetup, scene.view.Get(), "anlage", kind, 0, false);
        EXPECT_EQ(PageRange(printout), 1) << kind;
        EXPECT_FALSE(printout.HasPage(2));
        // The whole grid is visible: both squares on the one page.
        const wxImage page = scene.Page(printout, 1);
        EXPECT_FALSE(Find(page, *wxRED).IsEmpty());
        EXPECT_FALSE(Find(page, *wxBLUE).IsEmpty());
        pelkotest::ExpectAsserts asserts;
        EXPECT_TRUE(printout.PageHasObjects(2));
        EXPECT_EQ(asserts.Records().size(), 1u);
    }
}

TEST(PrintPages, BitmapLimitAndHeaderFooterFont)
{
    EXPECT_TRUE(ZoPagePrinter::FitsBitmap(wxSize(9921, 7016)));
    EXPECT_TRUE(ZoPagePrinter::FitsBitmap(wxSize(7016, 9921)));
    EXPECT_FALSE(ZoPagePrinter::FitsBitmap(wxSize(9922, 7016)));
    EXPECT_FALSE(ZoPagePrinter::FitsBitmap(wxSize(7016, 9922)));
    PrintScene scene;
    ZoDrawingPrintOut printout(&scene.pageSetup, scene.part.Get(), "Plan", 20);
    printout.SetPPIPrinter(600, 600);
    printout.SetPPIScreen(96, 96);
    EXPECT_DOUBLE_EQ(ZoPagePrinter::HeaderFooterPointSize(printout), 50);
    // In a preview the zoom sizes it: 4 points at 50 %.
    auto* shown = new ZoDrawingPrintOut(&scene.pageSetup, scene.part.Get(), "Plan", 21);
    wxPrintPreview preview(shown, nullptr);
    preview.SetZoom(50);
    EXPECT_DOUBLE_EQ(ZoPagePrinter::HeaderFooterPointSize(*shown), 4);
}

TEST(PageSettingsCommand, ExchangesThePageSetupAndFitsTheScrollArea)
{
    PrintScene scene;
    scene.drawing->CreateCommandProcessor();
    ZoViewCanvas* canvas = scene.canvas;
    const ZoDrawing::PageSetup before = scene.drawing->GetPageSetup();
    ZoDrawing::PageSetup landscape = before;
    landscape.orientation = ZoDrawing::Landscape;
    landscape.footer.SetTexts("a", "b", "c");
    landscape.marginTopLeftX = 125;

    scene.drawing->GetCanvasCommandProcessor()->Submit(
        new d2aCommand_ZoPageSettingsDrawing(scene.drawing.Get(), scene.view.Get(), landscape));
    EXPECT_EQ(scene.drawing->GetPageSetup(), landscape);
    // 4 pages of 297 - 12.5 - 7 mm across, 10 mm beyond on either side.
    EXPECT_DOUBLE_EQ(canvas->GetScrollMaxX(), 4 * (297 - 12.5 - 7) * 100 + 1000);
    EXPECT_DOUBLE_EQ(canvas->GetScrollMinX(), -1000);
    scene.drawing->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(scene.drawing->GetPageSetup(), before);
    EXPECT_DOUBLE_EQ(canvas->GetScrollMaxX(), 4 * 196 * 100 + 1000);
    scene.drawing->GetCanvasCommandProcessor()->Redo();
    EXPECT_EQ(scene.drawing->GetPageSetup(), landscape);

    // The view gone: the setup still changes, the canvas keeps its area.
    scene.view->SetDisplayWindow(nullptr);
    // Closed, not only dropped: the view and its document hold each other.
    scene.document->Modify(false);
    scene.view->Close(true);
    scene.view = nullptr;
    scene.drawing->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(scene.drawing->GetPageSetup(), before);
    EXPECT_DOUBLE_EQ(canvas->GetScrollMaxX(), 4 * (297 - 12.5 - 7) * 100 + 1000);
}

// The grid of a project drawing stays inside its pages; a symbol's drawing
// (edited in the symbol editor) shows it everywhere.
TEST(ZoDrawingPartGrid, InsideThePagesExceptForASymbolsDrawing)
{
    for (const bool symbolDrawing : {false, true}) {
        SCOPED_TRACE(symbolDrawing);
        d2aSmrtPtr<d2aCameleon> cameleon = new d2aCameleon("symbol");
        d2aSmrtPtr<ZoDrawing> drawing = new ZoDrawing("grid", pelkotest::MmHabitat());
        drawing->SetPagesX(1);
        drawing->SetPagesY(1);
        if (symbolDrawing)
            drawing->SetParent(cameleon->GetSymbol(true));
        const GridPartScene scene(drawing.Get(), "grid");
        ZoDrawingPart* part = scene.part.Get();
        d2aCanvas* canvas = scene.canvas;
        // Half a page wide, from 10 mm left of and above the page.
        canvas->SetMappingWidthHeight(-1000, -1000, 10000, 7500);
        d2aDrawer2D* drawer = part->GetDrawer2D();
        part->UpdateArea(0, 0, part->GetBufferWidth(), part->GetBufferHeight(), 0);
        const wxImage image = drawer->GetBuffer().ConvertToImage();
        double step = 100;
        while (5 / std::fabs(drawer->GetWorldToDevice().GetValue(0, 0)) > step)
            step *= 2;
        // Grid points left of the page, and inside it.
        std::size_t outside = 0, inside = 0;
        for (double y = step; y < 5000; y += step) {
            const int left = drawer->WorldToDeviceX(-4 * step), right = drawer->WorldToDeviceX(4 * step);
            const int dy = drawer->WorldToDeviceY(y);
            outside += wxColour(image.GetRed(left, dy), image.GetGreen(left, dy), image.GetBlue(left, dy)) ==
                       wxColour(129, 129, 129);
            inside += wxColour(image.GetRed(right, dy), image.GetGreen(right, dy),
                               image.GetBlue(right, dy)) == wxColour(129, 129, 129);
        }
        EXPECT_GT(inside, 5u);
        if (symbolDrawing)
            EXPECT_GT(outside, 5u);
        else
            EXPECT_EQ(outside, 0u);
        drawing->SetParent(nullptr);
    }
}
