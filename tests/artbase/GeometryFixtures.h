// Small builders shared by the geometry tests.
#pragma once

#include <derav2a/artbase/d2aVertexList.h>

#include <initializer_list>
#include <vector>

// Builds a list by value with its points in the order given; empty braces give an empty list, and
// PointsOf turns such a list back into points.
inline d2aVertexList Points(std::initializer_list<wxPoint2DDouble> pts)
{
    d2aVertexList list;
    for (const auto& p : pts)
        list.AddPoint(p.m_x, p.m_y);
    return list;
}

inline std::vector<wxPoint2DDouble> PointsOf(const d2aVertexList& list)
{
    std::vector<wxPoint2DDouble> out;
    for (const auto& seg : list)
        out.push_back(seg->GetPoint());
    return out;
}
