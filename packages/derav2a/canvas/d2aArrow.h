// An arrowhead: tip at the origin, body along +x, base corners at
// (l1, ±b/2) and the inner point of the base at (l2, 0). Lines and
// polylines carry arrows as their end objects.
#pragma once

#include <derav2a/canvas/d2aShape.h>

class d2aArrow : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aArrow);

public:
    d2aArrow() = default;
    d2aArrow(double x, double y, double l1, double l2, double b, bool spline = false);
    d2aArrow(const d2aArrow& other, d2aCloneOptions options, d2aRefMap* refs);

    double GetL1() const { return m_l1; }
    double GetL2() const { return m_l2; }
    double GetBase() const { return m_b; }
    bool GetSpline() const { return m_spline; }
    void Set(double l1, double l2, double b, bool spline);

    // The box runs from the tip to the base (the inner point of a kite lies
    // beyond it); the hit test takes the four points as a polygon, straight
    // whatever the spline flag.
    D2A_DECLARE_OUTLINE_SHAPE_OVERRIDES()

private:
    void FillOutline(d2aVertexList& outline) const;

    double m_l1 = 40;
    double m_l2 = 20;
    double m_b = 10;
    bool m_spline = false;
};
