/*
 * Prints a single page with title, footer and drawing, and supplies the preview and the print
 * factory around it. OnPrintPage works out the area inside the margins, writes the texts and has
 * RenderDrawing paint the drawing into a bitmap that is stretched onto the page. The painting is
 * done by a temporary copy of the drawing part, so the one on screen keeps its settings. Previews
 * copy the offered text from one shared static when they are made and pass it on when they print.
 */
#include <derav2a/canvas/src/drawer/d2aDrawingPrintOut.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aPrintToFile.h>

#include <wx/cmndata.h>
#if defined(__WXGTK__) && wxUSE_GTKPRINT
#include <wx/gtk/print.h>
#endif
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>

// Both pointers are stored as they are and read when the page is printed, so they must stay valid
// until then. Without a page setup the margins are zero; without a part no page is printed.
d2aDrawingPrintOut::d2aDrawingPrintOut(wxPageSetupDialogData* pageSetup, d2aDrawingPart* drawingPart,
                                       const wxString& title, const wxString& footer, std::int16_t printType,
                                       bool drawFrame, std::int64_t value64, bool stretch)
    : wxPrintout(title), m_pageSetup(pageSetup), m_printType(printType), m_drawingPart(drawingPart),
      m_title(title), m_footer(footer), m_value64(value64), m_drawFrame(drawFrame), m_stretch(stretch)
{
}

void d2aDrawingPrintOut::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    *minPage = *maxPage = *selPageFrom = *selPageTo = 1;
}

bool d2aDrawingPrintOut::OnPrintPage(int)
{
    wxDC* dc = GetDC();
    if (!dc || !m_drawingPart)
        return false;
    // Everything below is in the DC's device pixels.
    dc->SetUserScale(1, 1);
    dc->SetDeviceOrigin(0, 0);
    const wxSize size = dc->GetSize();
    int widthMM = 0, heightMM = 0;
    GetPageSizeMM(&widthMM, &heightMM);
    // The page size comes from the printout, else from the page setup's paper, else it is taken as
    // A4, so the divisions below never meet a zero.
    if ((widthMM <= 0 || heightMM <= 0) && m_pageSetup) {
        widthMM = m_pageSetup->GetPaperSize().x;
        heightMM = m_pageSetup->GetPaperSize().y;
    }
    if (widthMM <= 0 || heightMM <= 0) {
        widthMM = 210;
        heightMM = 297;
    }
    const double px = double(size.x) / widthMM, py = double(size.y) / heightMM;
    wxPoint topLeft(0, 0), bottomRight(0, 0);
    if (m_pageSetup) {
        topLeft = m_pageSetup->GetMarginTopLeft();
        bottomRight = m_pageSetup->GetMarginBottomRight();
    }
    // Margins are in millimetres and are scaled for each axis on its own. On a page of 2100 by
    // 2970 pixels and 210 by 297 mm, one millimetre is 10 pixels, and margins of 20 mm all round
    // give an area of 1700 by 2570 pixels starting at 200, 200.
    const wxRect area(int(std::lround(topLeft.x * px)), int(std::lround(topLeft.y * py)),
                      int(std::lround(size.x - (topLeft.x + bottomRight.x) * px)),
                      int(std::lround(size.y - (topLeft.y + bottomRight.y) * py)));

    dc->SetBrush(*wxWHITE_BRUSH);
    dc->SetBackground(*wxWHITE_BRUSH);
    dc->Clear();
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(*wxBLACK);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    DrawTitleAndFooter(*dc, size);
    dc->SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc->SetFont(wxNullFont);

    // Margins that use up the page give a width or height of zero or less; the drawing is then
    // left out.
    if (area.width > 0 && area.height > 0)
        RenderDrawing(*dc, area);
    // The frame comes after the picture, which fills the same rectangle and would paint over it.
    if (m_drawFrame) {
        dc->SetPen(m_framePen);
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->DrawRectangle(area);
    }
    return true;
}

void d2aDrawingPrintOut::DrawTitleAndFooter(wxDC& dc, const wxSize& size)
{
    // The title is 1.5 % of the page high, whatever the resolution: a
    // font sized in pixels keeps that proportion on printer and preview.
    const int titleHeight = std::max(1, int(size.y * 0.015));
    // On a page 2970 pixels high the title is 44 and the footer 22 pixels high; the title then
    // starts at y 44 and the footer at y 2882. The lower limit of 1 keeps the font size above zero
    // on a tiny page.
    const int footerHeight = std::max(1, int(titleHeight * 0.5 + 0.5));
    if (!m_title.empty()) {
        dc.SetFont(wxFont(wxFontInfo(wxSize(0, titleHeight))));
        const wxSize extent = dc.GetTextExtent(m_title);
        dc.DrawText(m_title, size.x / 2 - extent.x / 2, titleHeight);
    }
    if (!m_footer.empty()) {
        dc.SetFont(wxFont(wxFontInfo(wxSize(0, footerHeight))));
        dc.DrawText(m_footer, titleHeight, size.y - 2 * footerHeight - titleHeight);
    }
}

void d2aDrawingPrintOut::RenderDrawing(wxDC& dc, const wxRect& area)
{
    d2aCanvasObject* top = m_drawingPart->GetShowObject();
    d2aDrawer2D* shownDrawer = m_drawingPart->GetDrawer2D();
    if (!top || !m_drawingPart->GetDrawing() || !shownDrawer)
        return;
    // A printer's page at full resolution would take hundreds of megabytes:
    // the picture is made at most MaxBitmapSide wide or high and stretched.
    const double shrink = std::min(1.0, double(MaxBitmapSide) / std::max(area.width, area.height));
    // An area of 6000 by 8000 pixels is halved to 3000 by 4000, while 800 by 600 stays as it is,
    // because the factor never exceeds 1. The lower limit keeps a very narrow area from giving an
    // empty bitmap.
    const int width = std::max(1, int(area.width * shrink)), height = std::max(1, int(area.height * shrink));
    auto* drawer = new d2aMemDcDrawer(width, height);
    drawer->SetKeepAspectRatio(!m_stretch);
    // The y axis has to run the same way as on screen, or the picture would come out upside down.
    drawer->SetYaxis(shownDrawer->GetYaxis());
    d2aSmrtPtr<d2aDrawingPart> copy = new d2aDrawingPart(*m_drawingPart);
    copy->SetEvtHandlerEnabled(false);
    copy->SetDrawer(drawer);
    copy->SetBufferSize(width, height);
    copy->SetShowOrigin(false);
    copy->SetGrid(false);
    copy->SetShowObjectQuiet(top);
    copy->SetDrawStyle(m_drawingPart->GetDrawStyle());
    copy->SetAvailable();
    if (m_printType == d2aPRINT_DRAWING_PART || m_printType == d2aPREVIEW_DRAWING_PART) {
        // The view as the user sees it: its world area, fitted.
        drawer->SetMappingWidthHeight(shownDrawer->GetVisibleBbox());
    } else {
        copy->SetMappingShowAll();
    }
    // The mapping must be set before this call, which covers the whole picture.
    copy->UpdateArea(0, 0, width, height);
    const wxBitmap picture = drawer->GetBuffer();
    // The part on screen still shows this object, so the copy lets go of it before it is
    // destroyed.
    copy->SetShowObjectQuiet(nullptr);
    wxMemoryDC source;
    // Selecting the bitmap as a source is enough for reading and spares wxWidgets a private copy
    // of the pixels.
    source.SelectObjectAsSource(picture);
    dc.StretchBlit(area.x, area.y, area.width, area.height, &source, 0, 0, width, height, wxCOPY, false);
    source.SelectObject(wxNullBitmap);
}

namespace
{

wxString& PreviewOffered()
{
    // Made at the first call and shared by the whole program; SetOffered writes through the
    // returned reference.
    static wxString offered;
    return offered;
}

} // namespace

d2aWindowsPrintPreview::d2aWindowsPrintPreview(wxPrintout* preview, wxPrintout* printout,
                                               wxPrintDialogData* data)
    : wxPostScriptPrintPreview(preview, printout, data), m_offered(PreviewOffered())
{
}

d2aWindowsPrintPreview::d2aWindowsPrintPreview(wxPrintout* preview, wxPrintout* printout, wxPrintData* data)
    : wxPostScriptPrintPreview(preview, printout, data), m_offered(PreviewOffered())
{
}

void d2aWindowsPrintPreview::SetOffered(const wxString& offered)
{
    PreviewOffered() = offered;
}

// The toolkit's own printing of a preview went past the print dialog's
// handling of a print to file: the folder the program was started from was
// offered, and a failed print left an empty file.
bool d2aWindowsPrintPreview::Print(bool)
{
    // A preview made only for viewing has no second printout, so there is nothing to print.
    if (!m_printPrintout)
        return false;
    return d2aPrintWithDialog(m_previewFrame, *m_printPrintout, m_printDialogData, m_offered);
}

bool d2aWindowsPrintPreview::RenderPageIntoBitmap(wxBitmap& bitmap, int page)
{
    wxMemoryDC memory;
    memory.SelectObject(bitmap);
    // The contents of a new bitmap are undefined, so it is cleared before the page is drawn.
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    const bool rendered = RenderPageIntoDC(memory, page);
    // A bitmap can be selected into only one DC at a time, so it is released before the caller
    // uses it.
    memory.SelectObject(wxNullBitmap);
    return rendered;
}

wxPrintPreviewBase* d2aPrintFactory::CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                                        wxPrintDialogData* data)
{
    return new d2aWindowsPrintPreview(preview, printout, data);
}

wxPrintPreviewBase* d2aPrintFactory::CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                                        wxPrintData* data)
{
    return new d2aWindowsPrintPreview(preview, printout, data);
}

#if defined(__WXGTK__) && wxUSE_GTKPRINT
wxPrinterBase* d2aPrintFactory::CreatePrinter(wxPrintDialogData* data)
{
    return new wxGtkPrinter(data);
}

wxPrintDialogBase* d2aPrintFactory::CreatePrintDialog(wxWindow* parent, wxPrintDialogData* data)
{
    return new wxGtkPrintDialog(parent, data);
}

wxPrintDialogBase* d2aPrintFactory::CreatePrintDialog(wxWindow* parent, wxPrintData* data)
{
    return new wxGtkPrintDialog(parent, data);
}

wxPageSetupDialogBase* d2aPrintFactory::CreatePageSetupDialog(wxWindow* parent, wxPageSetupDialogData* data)
{
    return new wxGtkPageSetupDialog(parent, data);
}

wxDCImpl* d2aPrintFactory::CreatePrinterDCImpl(wxPrinterDC* owner, const wxPrintData& data)
{
    // The wxDC deletes its implementation object, so ownership passes on with the return.
    return new wxGtkPrinterDCImpl(owner, data);
}

wxPrintNativeDataBase* d2aPrintFactory::CreatePrintNativeData()
{
    return new wxGtkPrintNativeData;
}
#endif
