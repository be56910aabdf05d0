// Axis-aligned box of the canvas framework.
#pragma once

#include <wx/geometry.h>

class d2aAffineMatrix;

// How a box lies against another (bit values; compare with == and !=).
enum d2aOVERLAP { d2aBBOX_INSIDE = 1, d2aBBOX_OVERLAP = 2, d2aBBOX_OUTSIDE = 4 };

// A box may be invalid (holding nothing yet); growing operations make it
// valid, measuring operations assert that it is.
class d2aBoundingBox
{
public:
    d2aBoundingBox() = default;
    d2aBoundingBox(double ax, double ay, double bx, double by);
    d2aBoundingBox(const wxPoint2DDouble& a, const wxPoint2DDouble& b)
        : d2aBoundingBox(a.m_x, a.m_y, b.m_x, b.m_y)
    {
    }

    bool And(const d2aBoundingBox* bbox, double margin = 0);
    bool And(const d2aBoundingBox& bbox, double margin = 0) { return And(&bbox, margin); }
    d2aOVERLAP Intersect(const d2aBoundingBox& other, double margin = 0) const;
    void Enlarge(double margin);
    void Enlarge(double marginX, double marginY);
    void Expand(const d2aBoundingBox& other);
    void Expand(const wxPoint2DDouble& point) { Expand(point.m_x, point.m_y); }
    void Expand(double x, double y);

    double GetMinX() const;
    double GetMinY() const;
    double GetMaxX() const;
    double GetMaxY() const;
    wxPoint2DDouble GetMin() const;
    wxPoint2DDouble GetMax() const;
    wxPoint2DDouble GetCentre() const;
    double GetWidth() const;
    double GetHeight() const;
    bool GetValid() const { return m_validbbox; }
    void SetValid(bool valid) { m_validbbox = valid; }
    void Reset();
    void SetMin(double x, double y);
    void SetMax(double x, double y);
    d2aBoundingBox& Translate(double dx, double dy);
    void MapBbox(const d2aAffineMatrix& matrix);
    bool PointInBox(double x, double y, double margin = 0) const;
    bool PointOnBox(double x, double y, double margin) const;
    // The corners as they are stored, also those of an invalid box, without
    // the report the measuring operations make for it.
    wxPoint2DDouble GetStoredMin() const { return {m_minx, m_miny}; }
    wxPoint2DDouble GetStoredMax() const { return {m_maxx, m_maxy}; }

private:
    // True when the two boxes are farther apart than twice the margin.
    bool Apart(const d2aBoundingBox& other, double margin) const;

    double m_minx = 0.0;
    double m_miny = 0.0;
    double m_maxx = 0.0;
    double m_maxy = 0.0;
    bool m_validbbox = false;
};

// The one shared empty box. Callers that take a box by reference may compare
// its address with this object to tell "no box given" from any real box,
// invalid ones included.
inline constexpr d2aBoundingBox d2aNullBoundingBox{};
