// The drawing of a project document and of a controller's program, with the
// page setup its printable area is made of: paper size in millimetres,
// pages across and down, orientation and margins. The page grid it gives
// (printable page size in world units, the rectangle of page n, whether a
// page holds elements) is what placing elements and the page display share.
#pragma once

#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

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
    std::int32_t GetPageCount() const { return m_pagesx * m_pagesy; }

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

    // The box of the object without its children, in its parent's
    // coordinates.
    static d2aBoundingBox OwnBox(d2aCanvasObject* object);
    // Closed boxes: a shared edge or corner counts as overlapping.
    static bool Touches(const d2aBoundingBox& a, const d2aBoundingBox& b);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    double m_pageWidth = 210;
    double m_pageHeight = 297;
    std::int32_t m_pagesx = 4;
    std::int32_t m_pagesy = 2;
    std::int32_t m_orientation = Portrait;
    std::int32_t m_marginTopLeftX = 70;
    std::int32_t m_marginTopLeftY = 100;
    std::int32_t m_marginBottomRightX = 70;
    std::int32_t m_marginBottomRightY = 100;
};
