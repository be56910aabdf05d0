#include "model/ZoDrawing.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZoDrawing, d2aDrawing);

ZoDrawing::ZoDrawing(const wxString& name, d2aHabitat* habitat) : d2aDrawing(name, habitat) {}

ZoDrawing::ZoDrawing(const ZoDrawing& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aDrawing(other, options, refs), m_pageWidth(other.m_pageWidth), m_pageHeight(other.m_pageHeight),
      m_pagesx(other.m_pagesx), m_pagesy(other.m_pagesy), m_orientation(other.m_orientation),
      m_marginTopLeftX(other.m_marginTopLeftX), m_marginTopLeftY(other.m_marginTopLeftY),
      m_marginBottomRightX(other.m_marginBottomRightX), m_marginBottomRightY(other.m_marginBottomRightY)
{
}

d2aObject* ZoDrawing::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZoDrawing(*this, options, refs);
}

double ZoDrawing::GetPrintableWidth() const
{
    // The margins are divided as floats, as the page setup has always done.
    const double paper = m_orientation == Landscape ? m_pageHeight : m_pageWidth;
    return paper - float(m_marginBottomRightX) / 10.0f - float(m_marginTopLeftX) / 10.0f;
}

double ZoDrawing::GetPrintableHeight() const
{
    const double paper = m_orientation == Landscape ? m_pageWidth : m_pageHeight;
    return paper - float(m_marginBottomRightY) / 10.0f - float(m_marginTopLeftY) / 10.0f;
}

void ZoDrawing::SetMargins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    m_marginTopLeftX = left;
    m_marginTopLeftY = top;
    m_marginBottomRightX = right;
    m_marginBottomRightY = bottom;
}

d2aBoundingBox ZoDrawing::GetPageRect(std::int32_t n) const
{
    const double w = GetCellWidth(), h = GetCellHeight();
    const std::int32_t c = (n - 1) % m_pagesx, r = (n - 1) / m_pagesx;
    return d2aBoundingBox(c * w, r * h, (c + 1) * w, (r + 1) * h);
}

bool ZoDrawing::PageHasObjects(std::int32_t n) const
{
    d2aCanvasObject* root = GetRootObject();
    if (!root || !root->GetChildObjectList() || n < 1)
        return false;
    const d2aBoundingBox page = GetPageRect(n);
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (child && !child->GetRelease() && Touches(OwnBox(child.Get()), page))
            return true;
    return false;
}

d2aBoundingBox ZoDrawing::OwnBox(d2aCanvasObject* object)
{
    d2aBoundingBox box = object->GetUnTransformedBbox(0);
    box.MapBbox(object->GetTransformMatrix());
    return box;
}

bool ZoDrawing::Touches(const d2aBoundingBox& a, const d2aBoundingBox& b)
{
    return a.GetValid() && b.GetValid() && a.GetMinX() <= b.GetMaxX() && a.GetMaxX() >= b.GetMinX() &&
           a.GetMinY() <= b.GetMaxY() && a.GetMaxY() >= b.GetMinY();
}
