// Segments and the two containers that hold outlines as lists of vertices:
// each vertex is the piece of outline that ends at it, straight or a
// circular arc through a stored mid point.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/geometry.h>

#include <cstdint>
#include <list>
#include <vector>

// Circle through the three points of an arc, as CalcCircle finds it.
struct d2aArcCircle {
    double radius = 0.0;
    double centreX = 0.0;
    double centreY = 0.0;
    double beginAngle = 0.0;
    double midAngle = 0.0;
    double endAngle = 0.0;
    // Signed: positive counter-clockwise.
    double sweep = 0.0;
};

// The circle from begin (px, py) through mid (mx, my) to end (ex, ey). False
// when the points are collinear (the centre then lies far away); begin and
// end within the tolerance make a full circle centred between begin and mid.
bool d2aCalcArcCircle(double px, double py, double mx, double my, double ex, double ey, double tolerance,
                      d2aArcCircle& circle);

// Whether an angle lies between start and end, going the given way.
bool InArc(double angle, double start, double end, bool clockwise);

class d2aLineSegment
{
public:
    d2aLineSegment(double x = 0.0, double y = 0.0);
    explicit d2aLineSegment(const wxPoint2DDouble& point) : d2aLineSegment(point.m_x, point.m_y) {}
    d2aLineSegment(const d2aLineSegment& other);
    d2aLineSegment& operator=(const d2aLineSegment&) = delete;
    virtual ~d2aLineSegment();

    virtual d2aLineSegment* Clone() const;
    virtual double Length(const d2aLineSegment& previous) const;
    virtual d2aBoundingBox GetBbox(const d2aLineSegment& previous, const d2aAffineMatrix& matrix) const;

    bool GetArc() const { return m_isArc; }
    wxPoint2DDouble GetPoint() const { return {m_x, m_y}; }
    void SetPoint(double x, double y)
    {
        m_x = x;
        m_y = y;
    }

    d2aLineSegment* SmrtPtrOwn()
    {
        ++m_refcount;
        return this;
    }
    bool SmrtPtrRelease();

    double m_x;
    double m_y;
    unsigned m_mark : 1;
    unsigned m_mark2 : 1;
    unsigned m_isArc : 1;
    unsigned m_fromArc : 1;
    int32_t m_refcount = 0;

protected:
    d2aLineSegment(double x, double y, bool isArc);
};

class d2aArcSegment : public d2aLineSegment
{
public:
    d2aArcSegment(double x, double y, double midX, double midY);

    d2aLineSegment* Clone() const override;
    double Length(const d2aLineSegment& previous) const override;
    d2aBoundingBox GetBbox(const d2aLineSegment& previous, const d2aAffineMatrix& matrix) const override;

    bool CalcCircle(const d2aLineSegment& previous, double tolerance, d2aArcCircle& circle) const;
    bool CalcCircle(const d2aLineSegment& previous, double tolerance, double& radius, double& centreX,
                    double& centreY, double& beginAngle, double& midAngle, double& endAngle,
                    double& sweep) const;
    // Puts the mid point on the given circle so that the arc runs the given way.
    void SetMidForDirection(const d2aLineSegment& previous, double centreX, double centreY, double radius,
                            bool clockwise);
    // Mid point to the foot of (x, y) on the perpendicular bisector of the chord.
    void SetMidOnBisector(const d2aLineSegment& previous, double x, double y);
    wxPoint2DDouble GetMidPoint() const { return {m_midX, m_midY}; }

    double m_midX;
    double m_midY;
};

using d2aLineSegmentPtr = d2aSmrtPtr<d2aLineSegment>;

// Result of the outline hit tests.
struct d2aHitResult {
    enum { HIT_NONE = 0, HIT_STROKE = 1, HIT_FILL = 2 };
    enum { SIDE_OUTSIDE = 1, SIDE_INSIDE = 2 };
    enum { PLACE_NONE = 0, PLACE_VERTEX = 1, PLACE_HORIZONTAL = 2, PLACE_VERTICAL = 3, PLACE_EDGE = 4 };
    int m_hit = HIT_NONE;
    int m_side = 0;
    int m_place = PLACE_NONE;
    int m_index = 0;
    float m_distance = 0.0f;
};

class d2aVpath;

class d2aVertexList
{
public:
    using Container = std::list<d2aLineSegmentPtr>;
    using iterator = Container::iterator;
    using const_iterator = Container::const_iterator;

    d2aVertexList() = default;
    d2aVertexList(const d2aVertexList& other);
    d2aVertexList& operator=(const d2aVertexList& other);
    ~d2aVertexList();

    iterator begin() { return m_segments.begin(); }
    iterator end() { return m_segments.end(); }
    const_iterator begin() const { return m_segments.begin(); }
    const_iterator end() const { return m_segments.end(); }
    size_t size() const { return m_segments.size(); }
    bool empty() const { return m_segments.empty(); }
    d2aLineSegment* front() const { return m_segments.front(); }
    d2aLineSegment* back() const { return m_segments.back(); }
    // The segment at a position (walks the list).
    d2aLineSegment* Item(size_t index) const;

    void push_back(d2aLineSegment* segment) { m_segments.push_back(segment); }
    void push_front(d2aLineSegment* segment) { m_segments.push_front(segment); }
    void AddPoint(double x, double y, bool atEnd = true);
    void Clear() { m_segments.clear(); }
    iterator erase(iterator node) { return m_segments.erase(node); }
    iterator insert(iterator before, d2aLineSegment* segment) { return m_segments.insert(before, segment); }
    // Inserts before the segment at index; index == size() appends.
    void Insert(size_t index, d2aLineSegmentPtr segment);
    int IndexOf(const d2aLineSegment* segment) const;
    iterator NextWrapped(iterator node);
    void MakeFirst(iterator node);
    bool HasArcs() const;
    bool IsCircle(wxPoint2DDouble& centre, double& radius) const;
    bool RemoveRedundant(bool closed, double tolerance);
    void SetSegmentPoint(d2aLineSegment* segment, double x, double y, bool closed);

    // Geometry.
    void ConvertToLines(double aberration = 0.0);
    void ConvertToLinesByAngle(double stepDegrees, unsigned int minimumCount);
    double Length() const;
    double CalcArea() const;
    void Transform(const d2aAffineMatrix& matrix);
    d2aBoundingBox GetBbox(const d2aAffineMatrix& matrix = d2aIDENTITY_MATRIX) const;
    d2aHitResult HitTestPolygon(const wxPoint2DDouble& point, double margin) const;
    d2aHitResult HitTestPolyline(const wxPoint2DDouble& point, double margin) const;
    d2aVertexList* ConvertToEquidistant(double distance, bool closed, bool corners, bool dropLast) const;
    d2aVpath* ConvertToVpath(bool keepArcs, int closeState) const;

    // Outline at a distance around the list.
    void Contour(double distance, int pathType, bool closed);
    d2aVertexList* ConvertToContour(double distance, int pathType, bool closed) const;

    // Arc fitting and splines.
    void ConvertPolygonToArcs(double aberration, double rMin, double rMax);
    void ConvertPolylineToArcs(double aberration, double rMin, double rMax);
    int FindArcRun(iterator start, double aberration, double rMin, double rMax, wxPoint2DDouble& centre);
    void ReplaceRunByArc(iterator start, int count, const wxPoint2DDouble& centre);
    // Appends the points of one quadratic spline piece (four points).
    void QuadraticSpline(double a1, double b1, double a2, double b2, double a3, double b3, double a4,
                         double b4, double threshold);
    void ConvertSplinedPolygon(double aberration);
    void ConvertSplinedPolyline(double aberration);
    d2aVertexList* ConvertToSplinedPolygon(double aberration) const;
    d2aVertexList* ConvertToSplinedPolyline(double aberration) const;

    d2aVertexList* SmrtPtrOwn()
    {
        ++m_refcount;
        return this;
    }
    bool SmrtPtrRelease();

    int32_t m_refcount = 0;

private:
    // Replaces every arc by straight segments; the deviation callback gives
    // the count and step for an arc's circle.
    template <class Steps> void ReplaceArcs(Steps steps, bool firstRepeatsPrevious);
    // The window walk of arc fitting from the given point to the end.
    void FitArcsFrom(iterator window, double aberration, double rMin, double rMax);

    Container m_segments;
};

class d2aVertexArray
{
public:
    d2aVertexArray() = default;
    d2aVertexArray(const d2aVertexArray& other) { *this = other; }
    d2aVertexArray& operator=(const d2aVertexArray& other);

    void AddPoint(double x, double y, bool atEnd = true);
    void AddPoint(const wxPoint2DDouble& point, bool atEnd = true) { AddPoint(point.m_x, point.m_y, atEnd); }
    size_t size() const { return m_segments.size(); }
    bool empty() const { return m_segments.empty(); }
    d2aLineSegment* Item(size_t index) const { return m_segments[index]; }
    void Clear() { m_segments.clear(); }
    std::vector<d2aLineSegmentPtr>::const_iterator begin() const { return m_segments.begin(); }
    std::vector<d2aLineSegmentPtr>::const_iterator end() const { return m_segments.end(); }

    d2aHitResult HitTestPolygon(const wxPoint2DDouble& point, double margin) const;
    d2aVertexArray* ConvertToSplinedPolyline(double aberration) const;

private:
    std::vector<d2aLineSegmentPtr> m_segments;
};
