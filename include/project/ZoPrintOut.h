// Printing a project drawing page by page. The drawing's page grid (pages
// across and down) is printed one paper page per grid page, scaled so that
// the printable area of the paper shows exactly one page of the grid, with
// the drawing's header and footer and their fields filled in; trailing
// empty pages are left out. The print kinds that print what a view shows
// (1, 3, 4) print one page of the view's visible area instead.
#pragma once

#include "model/HeaderFooterData.h"

#include <derav2a/canvas/src/drawer/d2aDrawingPrintOut.h>
#include <derav2a/editor/d2aViewPrintout.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <utility>

class ZoDrawing;
class ZoDrawingPart;
class d2aDocument;

// What both printouts share: the page range and one page.
class ZoPagePrinter
{
public:
    ZoPagePrinter(ZoDrawingPart* part, int printType, bool stretched);

    // The largest DC printed through a bitmap: A3 at 600 dots per inch,
    // either way round.
    static constexpr int BitmapMaxLong = 9921, BitmapMaxShort = 7016;
    static bool FitsBitmap(const wxSize& dcSize);
    // Rows of the page rendered at a time through the bitmap, so that a
    // printer page never needs a second copy of itself in memory. Each band
    // repeats the device's hatch brushes from its own top row: a multiple of
    // their repeat of ten rows lets hatches run on across the bands.
    static constexpr int BitmapBandHeight = 1000;
    // Whether the kind prints the view's visible area (one page).
    static bool PrintsView(int printType);

    ZoDrawing* GetDrawing() const;
    // Counts the pages, once: the last one holding an object, 1 when none
    // does or for the view kinds. The header and footer fields get their
    // values here too.
    void ComputePageRange(const d2aDocument* document);
    int GetLastPage() const { return m_lastPage; }
    bool HasPage(int page) const { return page >= 1 && page <= m_lastPage; }
    bool PageHasObjects(int page) const;
    // Draws the page on the printout's DC; through a bitmap when allowed
    // and the DC fits it.
    void PrintPage(wxPrintout& printout, int page, bool throughBitmap);
    // The header and footer font size in points: 8 on the paper or the
    // preview's zoom.
    static double HeaderFooterPointSize(wxPrintout& printout);

private:
    struct Geometry;
    Geometry Measure(wxPrintout& printout, const ZoDrawing& drawing) const;
    void RenderDrawing(wxDC& dc, const Geometry& geometry, int page, bool throughBitmap);
    void DrawHeaderFooter(wxPrintout& printout, wxDC& dc, const Geometry& geometry, int page);

    d2aSmrtPtr<ZoDrawingPart> m_part;
    int m_printType;
    bool m_stretched;
    int m_lastPage = 1;
    HeaderFooterData::FieldValues m_fields;
};

// The document whose fields a printout's header and footer show: a view
// printout's document, none for a drawing printout.
const d2aDocument* ZoPrintedDocument(const d2aDrawingPrintOut& printout);
const d2aDocument* ZoPrintedDocument(const d2aViewPrintout& printout);

// A framework printout whose pages a page printer counts and prints.
template <class Base> class ZoPagedPrintOut : public Base
{
public:
    // Printing through a bitmap: on unless switched off, for each kind of
    // printout apart.
    static inline bool s_printThroughBitmap = true;

    bool HasPage(int page) override { return m_pages.HasPage(page); }
    bool OnPrintPage(int page) override
    {
        m_pages.PrintPage(*this, page, s_printThroughBitmap);
        return true;
    }
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override
    {
        m_pages.ComputePageRange(ZoPrintedDocument(*this));
        *minPage = *selPageFrom = 1;
        *maxPage = *selPageTo = m_pages.GetLastPage();
    }
    bool PageHasObjects(int page) const { return m_pages.PageHasObjects(page); }

protected:
    // The framework printout is made from the arguments after the page
    // printer's.
    template <class... Args>
    ZoPagedPrintOut(ZoDrawingPart* part, int printType, bool stretched, Args&&... printout)
        : Base(std::forward<Args>(printout)...), m_pages(part, printType, stretched)
    {
    }

private:
    ZoPagePrinter m_pages;
};

// The printout of the application's drawing print commands ("Drucken...",
// "Seitenansicht..."), made by the drawing part.
class ZoDrawingPrintOut : public ZoPagedPrintOut<d2aDrawingPrintOut>
{
public:
    ZoDrawingPrintOut(wxPageSetupDialogData* pageSetup, ZoDrawingPart* part, const wxString& title,
                      std::int16_t printType);
};

// The printout of the document framework's print commands (print and
// preview of the view or of the document), made by the project view.
class ZoPrintOut : public ZoPagedPrintOut<d2aViewPrintout>
{
public:
    ZoPrintOut(wxPageSetupDialogData* pageSetup, d2aCanvasView* view, const wxString& title,
               std::uint16_t kind, double number, bool stretched);
};
