// Straight line through two points with its normalised equation.
#pragma once

#include <wx/geometry.h>

// a*x + b*y + c = 0 with (a, b) the unit normal, pointing to the right of the
// direction begin -> end when y points up. The signed distance of a point is
// negative on the left and positive on the right.
class d2aStraightLine
{
public:
    d2aStraightLine() = default;
    d2aStraightLine(const wxPoint2DDouble& begin, const wxPoint2DDouble& end);
    d2aStraightLine(double bx, double by, double ex, double ey);

    // Computes the equation unless it is already valid.
    void CalcParameters();

    const wxPoint2DDouble& GetBeginPoint() const { return m_begin; }
    const wxPoint2DDouble& GetEndPoint() const { return m_end; }
    double SignedDistance(const wxPoint2DDouble& p) const { return m_a * p.m_x + m_b * p.m_y + m_c; }

    // Moves the point by -d * normal: to the left for positive d.
    void OffsetPoint(wxPoint2DDouble& point, double d) const;
    wxPoint2DDouble OffsetOf(const wxPoint2DDouble& point, double d) const;
    // The line moved sideways by OffsetPoint of both its points.
    d2aStraightLine Offset(double d) const;
    wxPoint2DDouble PointAlong(double d, bool fromBegin = true) const;
    d2aStraightLine Perpendicular(const wxPoint2DDouble& point) const;
    wxPoint2DDouble Project(const wxPoint2DDouble& point) const;
    bool Intersect(const d2aStraightLine& other, wxPoint2DDouble& out) const;
    bool OffsetIntersection(const d2aStraightLine& other, double d, wxPoint2DDouble& out) const;
    int SideOfEnd(const d2aStraightLine& other, double margin) const;
    // 0 left, 1 right, 2 on the line.
    int PointOnLine(const wxPoint2DDouble& point, double& distance, double margin) const;
    // 0 left, 1 right, 2 on the infinite line only, 3 on the segment.
    int PointInLine(const wxPoint2DDouble& point, double& distance, double margin) const;
    double DistanceToSegment(const wxPoint2DDouble& point, wxPoint2DDouble* nearest = nullptr) const;
    double AxisDistance(const wxPoint2DDouble& point, wxPoint2DDouble& out) const;
    double Length() const;

private:
    double m_a = 0.0;
    double m_b = 0.0;
    double m_c = 0.0;
    wxPoint2DDouble m_begin{0, 0};
    wxPoint2DDouble m_end{0, 0};
    bool m_valid = false;
};
