// Scan-line filler for device polygons, with linear and radial colour
// gradients, for devices that cannot fill a polygon with a gradient.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>

#include <cstdint>
#include <vector>

// Where the filler's output goes. Spans run from left up to right, the
// right end left out as a device line leaves out its end pixel: a gradient
// shape covers the pixels a solid one does.
class d2aScanlineSink
{
public:
    virtual ~d2aScanlineSink() = default;
    // A span in the fill's own colour.
    virtual void FillSpan(int left, int y, int right) = 0;
    // A span in one colour of a gradient (a gradient that only changes
    // from row to row).
    virtual void ColourSpan(int left, int y, int right, unsigned char r, unsigned char g,
                            unsigned char b) = 0;
    virtual void Pixel(int x, int y, unsigned char r, unsigned char g, unsigned char b) = 0;
};

// One active edge: the piece of outline that crosses the current scan line.
struct d2aAETEntry {
    bool m_horizontal = false;
    // x = -b - a * y along the piece.
    double m_a = 0.0;
    double m_b = 0.0;
    int32_t m_startVertex = 0;
    // +1 or -1: the way the edge walks through the vertices.
    int32_t m_direction = 1;
    int32_t m_x = 0;
};

// The gradient of a fill in device coordinates.
struct d2aScanGradient {
    enum Kind { NONE, LINEAR, RADIAL };
    Kind m_kind = NONE;
    // Linear: start and stop. Radial: focal point and centre.
    double m_startX = 0, m_startY = 0, m_endX = 0, m_endY = 0;
    // Radial: the radius in pixels.
    double m_radius = 0;
    wxColour m_colour1 = *wxBLACK;
    wxColour m_colour2 = *wxBLACK;
};

// Fills by the non-zero winding rule whatever fill rule the caller has: the
// active edges are walked down the scan lines inside the clip rectangle.
class d2aPolygonScanFill
{
public:
    void Fill(const wxPoint2DDouble* points, int count, const wxRect& clip, const d2aScanGradient& gradient,
              d2aScanlineSink& sink);

private:
    // Bounds and mean of the points; the gradient's defaults for start and
    // stop points that coincide.
    void Prepare(const wxPoint2DDouble* points, int count, const d2aScanGradient& gradient);
    void CollectCriticalPoints();
    void InsertCriticalPoint(int32_t index);
    // Walks from vertex c in direction d past every vertex above row y. False
    // when the outline turns upward before reaching the row.
    bool Walk(int32_t& c, int32_t d, int y) const;
    void SetSegment(d2aAETEntry& edge, int32_t far, int32_t start) const;
    void SetX(d2aAETEntry& edge, int y) const;
    void UpdateEdges(int y);
    void AddEdges(int y);
    void DrawSpans(int y, const wxRect& clip, d2aScanlineSink& sink) const;
    void DrawSpan(int left, int y, int right, d2aScanlineSink& sink) const;
    double LinearT(double x, double y) const;
    void Colour(double t, unsigned char& r, unsigned char& g, unsigned char& b) const;
    int32_t Wrap(int32_t i) const { return (i % m_count + m_count) % m_count; }

    // Reused from call to call.
    std::vector<int32_t> m_criticalPoints;
    std::vector<d2aAETEntry> m_aet;

    const wxPoint2DDouble* m_points = nullptr;
    int32_t m_count = 0;
    d2aScanGradient m_gradient;
    double m_fillMinX = 0, m_fillMinY = 0, m_fillMaxX = 0, m_fillMaxY = 0;
    double m_gradientLength = 0;
};
