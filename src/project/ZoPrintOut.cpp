/*
 * Prints a drawing page by page, or the visible part of a view on a single page, and writes header
 * and footer over it. ComputePageRange has to run before the pages, since it fills m_fields, from
 * which the header and footer texts are expanded. PrintPage then takes the measurements, renders
 * the drawing through a copy of its part and adds the texts; Geometry carries the measurements
 * between these steps. The printout classes at the end supply the part, the print type and the
 * stretching.
 */
#include "project/ZoPrintOut.h"

#include "model/ZoDrawing.h"
#include "project/ZoDrawingPart.h"
#include "project/ZoView.h"

#include <derav2a/artbase/d2aDcDrawer.h>
#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/editor/d2aCanvasView.h>

#include <wx/dcmemory.h>
#include <wx/print.h>

#include <cmath>

// All lengths in pixels of the printout's DC unless named otherwise.
struct ZoPagePrinter::Geometry {
    wxSize dc;
    // The printer's page in its own pixels, and DC pixels per printer pixel.
    wxSize page;
    double sx = 1, sy = 1;
    // Printer pixels per millimetre of the paper.
    float mmX = 1, mmY = 1;
    // In printer pixels, unlike px and py; it needs sy to become a DC length.
    int paperHeight = 0;
    // The paper's origin on the DC (0 or less).
    int px = 0, py = 0;
    // Where the page's part of the drawing goes.
    wxRect area;
};

namespace
{

int ZoPrintNearest(double value)
{
    return int(std::lround(value));
}

// The display switches of the project views, off on paper and restored
// however the page ends.
class ZoPrintSwitches
{
public:
    // The member initialisers below run before this body, so they save the switches as they were
    // before two of them are turned off.
    ZoPrintSwitches()
    {
        ZoDrawingPart::s_showPageNumbers = false;
        ZoDrawingPart::s_showPageGrid = false;
    }
    // The fine grid switch is put back as well, although the constructor leaves it alone, so a
    // change made during rendering does not outlast the page.
    ~ZoPrintSwitches()
    {
        ZoDrawingPart::s_showPageNumbers = m_numbers;
        ZoDrawingPart::s_showPageGrid = m_grid;
        ZoDrawingPart::s_showGrid = m_fineGrid;
    }
    ZoPrintSwitches(const ZoPrintSwitches&) = delete;
    ZoPrintSwitches& operator=(const ZoPrintSwitches&) = delete;

private:
    bool m_numbers = ZoDrawingPart::s_showPageNumbers;
    bool m_grid = ZoDrawingPart::s_showPageGrid;
    bool m_fineGrid = ZoDrawingPart::s_showGrid;
};

// The document a drawing part shows, through the view of its canvas.
const d2aDocument* ZoPrintDocumentOf(const ZoDrawingPart* part)
{
    // Any missing link, from the part to its canvas to the view, ends in a null document.
    auto* canvas = part ? dynamic_cast<ZoViewCanvas*>(part->GetDisplayWindow()) : nullptr;
    d2aView* view = canvas ? canvas->GetView() : nullptr;
    return view ? view->GetDocument() : nullptr;
}

ZoDrawingPart* ZoPrintPartOf(d2aCanvasView* view)
{
    wxASSERT_MSG(!view || wxDynamicCast(view, ZoView), "wxStaticCast() used incorrectly");
    auto* part = view ? wxDynamicCast(view->GetDrawingPart(), ZoDrawingPart) : nullptr;
    wxASSERT_MSG(!view || part, "wxStaticCast() used incorrectly");
    return part;
}

} // namespace

// ----------------------------------------------------------------- ZoPagePrinter

ZoPagePrinter::ZoPagePrinter(ZoDrawingPart* part, int printType, bool stretched)
    : m_part(part), m_printType(printType), m_stretched(stretched)
{
}

bool ZoPagePrinter::FitsBitmap(const wxSize& size)
{
    return (size.x <= BitmapMaxLong && size.y <= BitmapMaxShort) ||
           (size.x <= BitmapMaxShort && size.y <= BitmapMaxLong);
}

bool ZoPagePrinter::PrintsView(int printType)
{
    // These types print what the view currently shows, so they come to one page and have no page
    // cells to look up.
    return printType == 1 || printType == 3 || printType == 4;
}

ZoDrawing* ZoPagePrinter::GetDrawing() const
{
    ZoDrawing* drawing = m_part ? m_part->GetZoDrawing() : nullptr;
    wxASSERT_MSG(!m_part || !m_part->GetDrawing() || drawing, "wxStaticCast() used incorrectly");
    return drawing;
}

// A document passed in wins over the one found through the part's canvas. The last page is at
// least 1, so a drawing that reports no pages still prints one.
void ZoPagePrinter::ComputePageRange(const d2aDocument* document)
{
    ZoDrawing* drawing = GetDrawing();
    m_fields =
        HeaderFooterData::MakeFieldValues(drawing, document ? document : ZoPrintDocumentOf(m_part.Get()));
    m_lastPage = PrintsView(m_printType) ? 1 : std::max(1, m_fields.pageCount);
}

bool ZoPagePrinter::PageHasObjects(int page) const
{
    if (PrintsView(m_printType)) {
        wxFAIL_MSG("PageHasObjects hould not be called for those types of print");
        return true;
    }
    ZoDrawing* drawing = GetDrawing();
    return drawing && drawing->PageHasObjects(page);
}

// Keeps the text at 8 points in relation to its surroundings. A preview at 50 percent zoom gets 4;
// a printer of 600 dpi beside a screen of 96 dpi gets 8 * 600 / 96 = 50. Without usable
// resolutions it stays 8.
double ZoPagePrinter::HeaderFooterPointSize(wxPrintout& printout)
{
    if (printout.IsPreview() && printout.GetPreview())
        return 8.0 * printout.GetPreview()->GetZoom() / 100.0;
    int printerX = 0, printerY = 0, screenX = 0, screenY = 0;
    printout.GetPPIPrinter(&printerX, &printerY);
    printout.GetPPIScreen(&screenX, &screenY);
    return screenY > 0 && printerY > 0 ? 8.0 * printerY / screenY : 8.0;
}

// Margins are tenths of a millimetre, and landscape swaps the stored page sides. Say the paper is
// 210 mm and 2100 printer pixels wide, starts at -50, and the page of 2000 pixels maps to a DC of
// 1000. Then mmX is 10, sx 0.5 and px -25; margins of 250 leave 1600 printer pixels, so the area
// starts at -25 + 125 = 100 and is 800 wide.
ZoPagePrinter::Geometry ZoPagePrinter::Measure(wxPrintout& printout, const ZoDrawing& drawing) const
{
    Geometry g;
    g.dc = printout.GetDC()->GetSize();
    printout.GetPageSizePixels(&g.page.x, &g.page.y);
    // A DC over a graphics context (a PDF or printer surface) knows no
    // size of its own: it is the printer's page.
    if (g.dc.x <= 0 || g.dc.y <= 0)
        g.dc = g.page;
    const bool landscape = drawing.GetOrientation() == ZoDrawing::Landscape;
    const int paperWmm = int(landscape ? drawing.GetPageHeight() : drawing.GetPageWidth());
    const int paperHmm = int(landscape ? drawing.GetPageWidth() : drawing.GetPageHeight());
    if (g.page.x <= 0 || g.page.y <= 0)
        g.page = g.dc;
    wxRect paper = printout.GetPaperRectPixels();
    if (paper.IsEmpty())
        paper = wxRect(g.page);
    g.paperHeight = paper.height;
    g.mmX = paperWmm > 0 ? float(paper.width) / paperWmm : 1.0f;
    g.mmY = paperHmm > 0 ? float(paper.height) / paperHmm : 1.0f;
    g.sx = double(g.dc.x) / g.page.x;
    g.sy = double(g.dc.y) / g.page.y;
    g.px = int(paper.x * g.sx);
    g.py = int(paper.y * g.sy);
    const int printW =
        paper.width -
        ZoPrintNearest((drawing.GetMarginLeft() / 10.0 + drawing.GetMarginRight() / 10.0) * g.mmX);
    const int printH =
        paper.height -
        ZoPrintNearest((drawing.GetMarginTop() / 10.0 + drawing.GetMarginBottom() / 10.0) * g.mmY);
    const int left = ZoPrintNearest(drawing.GetMarginLeft() * g.mmX / 10.0);
    const int top = ZoPrintNearest(drawing.GetMarginTop() * g.mmY / 10.0);
    g.area = wxRect(g.px + int(left * g.sx), g.py + int(top * g.sy), int(printW * g.sx), int(printH * g.sy));
    return g;
}

void ZoPagePrinter::PrintPage(wxPrintout& printout, int page, bool throughBitmap)
{
    wxDC* dc = printout.GetDC();
    ZoDrawing* drawing = GetDrawing();
    wxASSERT_MSG(drawing, "no drawing set to drawing part");
    if (!dc || !drawing)
        return;
    // Scale and origin are reset first because everything after this works in plain DC pixels; a
    // scale left on the DC would be applied on top of that.
    dc->SetUserScale(1, 1);
    dc->SetDeviceOrigin(0, 0);
    const Geometry geometry = Measure(printout, *drawing);
    dc->SetBrush(*wxWHITE_BRUSH);
    dc->SetBackground(*wxWHITE_BRUSH);
    dc->Clear();
    dc->SetTextForeground(*wxBLACK);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    {
        const ZoPrintSwitches switches;
        // The bitmap route needs all three: the caller asked for it, the DC is within the size
        // limits, and it is not a memory DC, which already is a bitmap.
        RenderDrawing(*dc, geometry, page,
                      throughBitmap && FitsBitmap(geometry.dc) && !wxDynamicCast(dc, wxMemoryDC));
    }
    DrawHeaderFooter(printout, *dc, geometry, page);
}

void ZoPagePrinter::RenderDrawing(wxDC& dc, const Geometry& g, int page, bool throughBitmap)
{
    ZoDrawing* drawing = GetDrawing();
    d2aDrawer2D* shown = m_part->GetDrawer2D();
    const bool memoryDc = wxDynamicCast(&dc, wxMemoryDC) != nullptr;
    // The DC is white already: only the page's area is rendered, through
    // bitmaps of bands of it or straight onto the DC.
    const int width = g.area.width + 1, height = g.area.height + 1;
    const int band = throughBitmap ? std::min(height, BitmapBandHeight) : height;
    // A band drawer's buffer is only as large as one band of the page's area. The other two
    // drawers span the whole DC, as they render straight onto it.
    d2aDcDrawer* drawer = throughBitmap ? new d2aMemDcDrawer(width, band)
                          : memoryDc    ? new d2aMemDcDrawer(g.dc.x, g.dc.y)
                                        : new d2aDcDrawer(g.dc.x, g.dc.y);
    drawer->SetKeepAspectRatio(!m_stretched);
    drawer->SetFontHeightThreshold(100);
    if (shown)
        drawer->SetYaxis(shown->GetYaxis());
    // Rendering goes through a copy so that the part on screen keeps its own drawer, grid and
    // origin settings.
    d2aSmrtPtr<ZoDrawingPart> copy = new ZoDrawingPart(*m_part);
    copy->SetEvtHandlerEnabled(false);
    copy->SetDrawer(drawer);
    copy->SetShowOrigin(false);
    copy->SetGrid(false);
    copy->SetShowObjectQuiet(m_part->GetShowObject());
    copy->SetDrawStyle(m_part->GetDrawStyle());
    copy->SetAvailable();
    copy->SetBackgroundFill(*d2aStockFillWhite);

    d2aBoundingBox world;
    if (PrintsView(m_printType) && shown) {
        world = d2aBoundingBox(shown->GetVisibleMinX(), shown->GetVisibleMinY(), shown->GetVisibleMaxX(),
                               shown->GetVisibleMaxY());
    } else {
        // Pages count from 1, row by row: with 3 pages across, page 5 is column 1, row 1, both
        // counted from 0, and its world box runs from one to two cell sizes on both axes.
        const int c = (page - 1) % drawing->GetPagesX(), r = (page - 1) / drawing->GetPagesX();
        const double pageW = drawing->GetCellWidth(), pageH = drawing->GetCellHeight();
        world = d2aBoundingBox(c * pageW, r * pageH, (c + 1) * pageW, (r + 1) * pageH);
    }
    // Each band maps the whole area, shifted up by the band's top.
    for (int top = 0; top < height; top += band) {
        const wxPoint origin = throughBitmap ? wxPoint(0, -top) : g.area.GetPosition();
        drawer->SetMappingDeviceRect(origin.x, origin.y, g.area.width, g.area.height);
        drawer->SetMappingWidthHeight(world.GetMinX(), world.GetMinY(), world.GetWidth(), world.GetHeight());
        if (!throughBitmap) {
            drawer->SetRenderDC(&dc);
            copy->UpdateArea(g.area.x, g.area.y, width, height);
            drawer->SetRenderDC(nullptr);
            break;
        }
        // The last band may be shorter: a height of 2500 in bands of 1000 leaves 500 rows. The
        // buffer still has 1000, so the picture is cut to the rows rendered in this pass.
        const int rows = std::min(band, height - top);
        copy->UpdateArea(0, 0, width, rows);
        const wxBitmap picture = drawer->GetBuffer();
        dc.DrawBitmap(rows == band ? picture : picture.GetSubBitmap(wxRect(0, 0, width, rows)), g.area.x,
                      g.area.y + top, false);
    }
    // Takes the shared object away from the copy before the copy goes.
    copy->SetShowObjectQuiet(nullptr);
}

void ZoPagePrinter::DrawHeaderFooter(wxPrintout& printout, wxDC& dc, const Geometry& g, int page)
{
    const ZoDrawing* drawing = GetDrawing();
    dc.SetFont(wxFont(wxFontInfo(HeaderFooterPointSize(printout))));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const double hx = g.mmX * g.sx, vy = g.mmY * g.sy;
    // Adding px moves from the paper's edge to the DC: a margin of 250 at 5 DC pixels per
    // millimetre gives -25 + 125 = 100, the left edge of the area in Measure.
    const int leftX = g.px + int(drawing->GetMarginLeft() / 10.0 * hx);
    const int marginRight = int(drawing->GetMarginRight() / 10.0 * hx);
    const int headerY = g.py + int(drawing->GetHeaderPosition() / 10.0 * vy);
    // Still counted from the paper's top; py is added when y is computed. With 2970 * 0.5 = 1485,
    // a footer position of 100 and 5 pixels per millimetre this is 1435, and a py of -25 puts the
    // text's lower edge at 1410.
    const double footerBase = g.paperHeight * g.sy - int(drawing->GetFooterPosition() / 10.0 * vy);
    const HeaderFooterData* const records[] = {&drawing->GetHeader(), &drawing->GetFooter()};
    for (const HeaderFooterData* record : records) {
        const bool header = record == records[0];
        const wxString texts[] = {record->GetLeft(), record->GetMiddle(), record->GetRight()};
        for (int i = 0; i < 3; ++i) {
            const wxString text = HeaderFooterData::ExpandFields(texts[i], page, m_fields);
            if (text.empty())
                continue;
            const wxSize extent = dc.GetTextExtent(text);
            const int x = i == 0   ? leftX
                          : i == 1 ? int(g.page.x * g.sx * 0.5 - extent.x / 2)
                                   : g.dc.x - marginRight - extent.x - g.px;
            const int y = header ? headerY : int(footerBase - extent.y + g.py);
            dc.DrawText(text, x, y);
        }
    }
    dc.SetFont(wxNullFont);
}

// ----------------------------------------------------------------- ZoDrawingPrintOut

ZoDrawingPrintOut::ZoDrawingPrintOut(wxPageSetupDialogData* pageSetup, ZoDrawingPart* part,
                                     const wxString& title, std::int16_t printType)
    : ZoPagedPrintOut(part, printType, false, pageSetup, part, title, wxString(), printType, false, 0, false)
{
}

// ----------------------------------------------------------------- ZoPrintOut

ZoPrintOut::ZoPrintOut(wxPageSetupDialogData* pageSetup, d2aCanvasView* view, const wxString& title,
                       std::uint16_t kind, double number, bool stretched)
    : ZoPagedPrintOut(ZoPrintPartOf(view), kind, stretched, pageSetup, view, title, wxString(), kind, false,
                      number, stretched)
{
}

// This kind of printout names no document; given null, ComputePageRange looks for one through the
// part's canvas.
const d2aDocument* ZoPrintedDocument(const d2aDrawingPrintOut&)
{
    return nullptr;
}

const d2aDocument* ZoPrintedDocument(const d2aViewPrintout& printout)
{
    return printout.GetView() ? printout.GetView()->GetDocument() : nullptr;
}
