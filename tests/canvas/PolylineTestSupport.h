// What the polyline tests share: lines from points and their vertices as
// text.
#pragma once

#include <derav2a/canvas/d2aPolylineL.h>

#include <initializer_list>
#include <string>

namespace polylinetest
{

inline d2aSmrtPtr<d2aPolylineL> Line(std::initializer_list<wxPoint2DDouble> points)
{
    d2aSmrtPtr<d2aPolylineL> line = new d2aPolylineL();
    for (const wxPoint2DDouble& p : points)
        line->AddPoint(p.m_x, p.m_y);
    return line;
}

// The vertices as "x,y", blank-separated.
inline std::string Points(const d2aPolygonL& polygon)
{
    std::string text;
    for (const d2aLineSegmentPtr& seg : *polygon.GetSegments())
        text += (text.empty() ? "" : " ") + wxString::Format("%g,%g", seg->m_x, seg->m_y).ToStdString();
    return text;
}

} // namespace polylinetest
