// Vector paths: sub-paths of lines, quadratic and cubic curves and circular
// arcs, each started by a move, each piece optionally without stroke.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <cstdint>
#include <vector>

enum d2aPATHSEG {
    d2aPATHSEG_MOVETO = 0,
    d2aPATHSEG_LINETO = 1,
    d2aPATHSEG_LINETO_NOSTROKE = 2,
    d2aPATHSEG_QBCURVETO = 3,
    d2aPATHSEG_QBCURVETO_NOSTROKE = 4,
    d2aPATHSEG_CBCURVETO = 5,
    d2aPATHSEG_CBCURVETO_NOSTROKE = 6,
    d2aPATHSEG_ARCTO = 7,
    d2aPATHSEG_ARCTO_NOSTROKE = 8
};

enum d2aPATHSEG_ENDSTATE {
    d2aPATHSEG_END_OPEN = 0,
    d2aPATHSEG_END_CLOSED = 1,
    d2aPATHSEG_END_CLOSED_NOSTROKE = 2
};

class d2aVpathSegment
{
public:
    d2aVpathSegment(double x, double y, d2aPATHSEG type = d2aPATHSEG_LINETO,
                    d2aPATHSEG_ENDSTATE close = d2aPATHSEG_END_OPEN);
    d2aVpathSegment(const d2aVpathSegment&) = delete;
    d2aVpathSegment& operator=(const d2aVpathSegment&) = delete;
    virtual ~d2aVpathSegment();

    virtual d2aVpathSegment* Clone() const;
    virtual double Length(const d2aVpathSegment& previous) const;

    d2aPATHSEG GetType() const { return static_cast<d2aPATHSEG>(m_type); }
    d2aPATHSEG_ENDSTATE GetClose() const { return static_cast<d2aPATHSEG_ENDSTATE>(m_close); }
    void SetClose(d2aPATHSEG_ENDSTATE close) { m_close = close; }
    wxPoint2DDouble GetPoint() const { return {m_x, m_y}; }
    bool IsCurve() const { return m_type >= d2aPATHSEG_QBCURVETO && m_type <= d2aPATHSEG_CBCURVETO_NOSTROKE; }
    bool IsArc() const { return m_type == d2aPATHSEG_ARCTO || m_type == d2aPATHSEG_ARCTO_NOSTROKE; }
    // Stroked pieces have the odd types (a move is not a piece).
    bool HasStroke() const { return m_type % 2 == 1; }
    // The point at parameter t (0..1) from the previous point; straight
    // pieces are interpolated along the line.
    virtual wxPoint2DDouble PointAt(const wxPoint2DDouble& previous, double t) const;

    d2aVpathSegment* SmrtPtrOwn()
    {
        ++m_refcount;
        return this;
    }
    bool SmrtPtrRelease();

    double m_x;
    double m_y;
    unsigned m_fromArc : 1;
    unsigned m_type : 5;
    unsigned m_close : 3;
    int32_t m_refcount = 0;
};

class d2aVpathArcSegment : public d2aVpathSegment
{
public:
    d2aVpathArcSegment(double x, double y, double midX, double midY, d2aPATHSEG type = d2aPATHSEG_ARCTO,
                       d2aPATHSEG_ENDSTATE close = d2aPATHSEG_END_OPEN);
    // The arc around a centre, radius from the previous point; end and mid
    // point lie on that circle in the directions of (x, y) and (midX, midY).
    d2aVpathArcSegment(const d2aVpathSegment& previous, double centreX, double centreY, double x, double y,
                       double midX, double midY, d2aPATHSEG type = d2aPATHSEG_ARCTO,
                       d2aPATHSEG_ENDSTATE close = d2aPATHSEG_END_OPEN);

    d2aVpathSegment* Clone() const override;
    double Length(const d2aVpathSegment& previous) const override;
    bool CalcCircle(const d2aVpathSegment& previous, double tolerance, d2aArcCircle& circle) const;

    double m_midX;
    double m_midY;
};

class d2aVpathQBCurveSegment : public d2aVpathSegment
{
public:
    d2aVpathQBCurveSegment(double x, double y, double ctrlX, double ctrlY,
                           d2aPATHSEG type = d2aPATHSEG_QBCURVETO,
                           d2aPATHSEG_ENDSTATE close = d2aPATHSEG_END_OPEN);
    d2aVpathSegment* Clone() const override;
    double Length(const d2aVpathSegment& previous) const override;
    wxPoint2DDouble PointAt(const wxPoint2DDouble& previous, double t) const override;

    double m_ctrlX;
    double m_ctrlY;
};

class d2aVpathCBCurveSegment : public d2aVpathSegment
{
public:
    d2aVpathCBCurveSegment(double x, double y, double ctrl1X, double ctrl1Y, double ctrl2X, double ctrl2Y,
                           d2aPATHSEG type = d2aPATHSEG_CBCURVETO,
                           d2aPATHSEG_ENDSTATE close = d2aPATHSEG_END_OPEN);
    d2aVpathSegment* Clone() const override;
    double Length(const d2aVpathSegment& previous) const override;
    wxPoint2DDouble PointAt(const wxPoint2DDouble& previous, double t) const override;

    double m_ctrl1X;
    double m_ctrl1Y;
    double m_ctrl2X;
    double m_ctrl2Y;
};

using d2aVpathSegmentPtr = d2aSmrtPtr<d2aVpathSegment>;

class d2aVpath
{
public:
    d2aVpath() = default;
    d2aVpath(const d2aVertexList& list, bool moveToFirst = true, bool close = false);
    d2aVpath(const d2aVpath& other) { *this = other; }
    d2aVpath& operator=(const d2aVpath& other);

    size_t size() const { return m_segments.size(); }
    bool empty() const { return m_segments.empty(); }
    d2aVpathSegment* Item(size_t index) const { return m_segments[index]; }
    d2aVpathSegment* operator[](size_t index) const { return m_segments[index]; }
    void push_back(d2aVpathSegment* segment) { m_segments.emplace_back(segment); }
    void Clear() { m_segments.clear(); }

    void MoveTo(double x, double y);
    void LineTo(double x, double y, bool withStroke = true);
    void QBCurveTo(double x, double y, double ctrlX, double ctrlY, bool withStroke = true);
    void CBCurveTo(double x, double y, double ctrl1X, double ctrl1Y, double ctrl2X, double ctrl2Y,
                   bool withStroke = true);
    void Close(bool withStroke = true);

    void Add(const d2aVertexList& list, bool moveToFirst = true, bool close = false);
    void Insert(d2aVpathSegment* segment, size_t index);
    void RemoveAt(size_t index);
    void ConvertToLines(double aberration = 0.0);
    void ConvertToPolygons(std::vector<d2aSmrtPtr<d2aVertexList>>& lists, bool arcsToLines) const;
    void Transform(const d2aAffineMatrix& matrix);
    // Maps every point (end, control and mid points) as it is: curves map
    // exactly, arcs only under a matrix that keeps circles round.
    void MapPoints(const d2aAffineMatrix& matrix);
    bool IsPolygon() const;
    bool IsPolyline() const;

    // Outlines at a distance around every sub-path.
    void Contour(double distance, int pathType);
    void SingleContour(d2aVpath& output, size_t start, size_t count, double distance, int pathType) const;

private:
    // The previous point of segment i (segment 0 counts as its own).
    const d2aVpathSegment& Previous(size_t i) const { return *m_segments[i == 0 ? 0 : i - 1]; }
    bool IsPathOf(d2aPATHSEG_ENDSTATE lastState) const;

    std::vector<d2aVpathSegmentPtr> m_segments;
};
