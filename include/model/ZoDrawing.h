// The drawing of a project document and of a controller's program, with the
// page setup its printable area is made of: header and footer, paper size
// in millimetres, pages across and down, orientation, margins and the
// distances of header and footer from the paper edge. The page setup is
// the drawing element's first child, `pagesetup`, in project files. The page grid it gives
// (printable page size in world units, the rectangle of page n, whether a
// page holds elements) is what placing elements and the page display share.
#pragma once

#include "model/HeaderFooterData.h"

#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/general/d2aValueUtils.h>

#include <cstdint>

class d2aCanvasObject;

class ZoDrawing : public d2aDrawing
{
    wxDECLARE_DYNAMIC_CLASS(ZoDrawing);

public:
    // Most pages across and down a grid may grow to.
    static constexpr std::int32_t MaxPages = 15;
    // Orientation values.
    enum : std::int32_t { Portrait = 1, Landscape = 2 };

    explicit ZoDrawing(const wxString& name = wxString(), d2aHabitat* habitat = nullptr);
    ZoDrawing(const ZoDrawing& other, d2aCloneOptions options, d2aRefMap* refs);

    // Printable width and height of one page in millimetres: the paper in
    // the page's orientation less the margins.
    double GetPrintableWidth() const;
    double GetPrintableHeight() const;
    // The same in world units: one cell of the page grid.
    double GetCellWidth() const { return GetPrintableWidth() / GetUnitsScale(); }
    double GetCellHeight() const { return GetPrintableHeight() / GetUnitsScale(); }
    // Page n (from 1, row by row) in world units; touching its border counts
    // as lying on it.
    d2aBoundingBox GetPageRect(std::int32_t n) const;
    // Whether a child of the root not marked for release lies on page n
    // with its own box (its children not counted).
    bool PageHasObjects(std::int32_t n) const;
    // The last page that holds an object as PageHasObjects sees it, 1 when
    // none does; one pass over the root's children.
    std::int32_t GetLastUsedPage() const;
    // How many children of the root not marked for release reach with their
    // own box beyond the page grid: what a printout leaves out, whole or in
    // part.
    std::int32_t CountBeyondPages() const;
    std::int32_t GetPageCount() const { return m_pagesx * m_pagesy; }
    // The world area a view of the drawing scrolls over: the page grid and
    // 10 mm around it.
    void GetPageScrollArea(double& minX, double& minY, double& maxX, double& maxY) const;

    double GetPageWidth() const { return m_pageWidth; }
    double GetPageHeight() const { return m_pageHeight; }
    void SetPageSize(double width, double height)
    {
        m_pageWidth = width;
        m_pageHeight = height;
    }
    std::int32_t GetPagesX() const { return m_pagesx; }
    std::int32_t GetPagesY() const { return m_pagesy; }
    // At least one page either way: page numbers divide by the columns.
    void SetPagesX(std::int32_t n) { m_pagesx = n < 1 ? 1 : n; }
    void SetPagesY(std::int32_t n) { m_pagesy = n < 1 ? 1 : n; }
    std::int32_t GetOrientation() const { return m_orientation; }
    void SetOrientation(std::int32_t orientation) { m_orientation = orientation; }
    // Margins in tenths of a millimetre.
    void SetMargins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    std::int32_t GetMarginLeft() const { return m_marginTopLeftX; }
    std::int32_t GetMarginTop() const { return m_marginTopLeftY; }
    std::int32_t GetMarginRight() const { return m_marginBottomRightX; }
    std::int32_t GetMarginBottom() const { return m_marginBottomRightY; }
    // Distances of header and footer from the paper edge, tenths of a mm.
    std::int32_t GetHeaderPosition() const { return m_headerPosition; }
    std::int32_t GetFooterPosition() const { return m_footerPosition; }
    void SetHeaderPosition(std::int32_t position) { m_headerPosition = position; }
    void SetFooterPosition(std::int32_t position) { m_footerPosition = position; }
    const HeaderFooterData& GetHeader() const { return m_header; }
    const HeaderFooterData& GetFooter() const { return m_footer; }
    void SetHeader(const HeaderFooterData& header) { m_header = header; }
    void SetFooter(const HeaderFooterData& footer) { m_footer = footer; }
    // The whole page setup as one value: header, footer and the eleven
    // page values, in the units of their setters.
    struct PageSetup {
        HeaderFooterData header{"header"};
        HeaderFooterData footer{"footer"};
        double pageWidth = 0;
        double pageHeight = 0;
        std::int32_t pagesx = 1;
        std::int32_t pagesy = 1;
        std::int32_t orientation = 0;
        std::int32_t marginTopLeftX = 0;
        std::int32_t marginTopLeftY = 0;
        std::int32_t marginBottomRightX = 0;
        std::int32_t marginBottomRightY = 0;
        std::int32_t headerPosition = 0;
        std::int32_t footerPosition = 0;
        bool operator==(const PageSetup&) const = default;
    };
    PageSetup GetPageSetup() const;
    void SetPageSetup(const PageSetup& setup);
    // Copies the page setup (header, footer and page values) of other.
    void AssignPageSetup(const ZoDrawing& other) { SetPageSetup(other.GetPageSetup()); }
    // The root becomes a deep clone of other's root; page setup, header
    // and footer become other's.
    void AssignContent(const ZoDrawing& other);
    // The same for any two drawings: between drawings of the program the
    // page setup comes along, otherwise only a clone of the root.
    static void CopyContent(d2aDrawing& target, d2aDrawing& source);

    // Loading clipboard data keeps the selection of what is pasted; every
    // other load clears it. The clipboard reader switches this off around
    // its load.
    static inline bool ClearSelectionOnLoad = true;

    // The box of the object without its children, in its parent's
    // coordinates.
    static d2aBoundingBox OwnBox(d2aCanvasObject* object);
    // Closed boxes: a shared edge or corner counts as overlapping.
    static bool Touches(const d2aBoundingBox& a, const d2aBoundingBox& b);

protected:
    D2A_DECLARE_COPY_AND_XML()

private:
    void SavePageSetup(d2aIOHandlerXmlSerOut& out) const;
    void LoadPageSetup(d2aIOHandlerXmlSerIn& in, const d2aVersion& version);
    // Values that break the page grid read as the defaults, reported once.
    void KeepPageGridValid(d2aIOHandlerXmlSerIn& in);
    void MigrateLoaded(wxObject* parent, const d2aVersion& version);
    // Counts the drawings being read around the content read now.
    struct NestedLoad {
        NestedLoad();
        ~NestedLoad();
        NestedLoad(const NestedLoad&) = delete;
        NestedLoad& operator=(const NestedLoad&) = delete;
    };
    static inline int s_loading = 0;
    // The highest page a box that touches the page grid touches.
    std::int32_t LastPageTouched(const d2aBoundingBox& box) const;

    HeaderFooterData m_header{"header"};
    HeaderFooterData m_footer{"footer"};
    double m_pageWidth = 210;
    double m_pageHeight = 297;
    std::int32_t m_pagesx = 4;
    std::int32_t m_pagesy = 2;
    std::int32_t m_orientation = Portrait;
    std::int32_t m_marginTopLeftX = 70;
    std::int32_t m_marginTopLeftY = 100;
    std::int32_t m_marginBottomRightX = 70;
    std::int32_t m_marginBottomRightY = 100;
    std::int32_t m_headerPosition = 50;
    std::int32_t m_footerPosition = 50;
};
