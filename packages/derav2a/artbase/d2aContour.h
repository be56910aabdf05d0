// Helpers shared by the outlines of vertex lists and vector paths.
#pragma once

#include <derav2a/artbase/d2aStraightLine.h>

#include <functional>
#include <vector>

// Path types: how the outline of a line ends.
enum { d2aPATHTYPE_FLAT = 0, d2aPATHTYPE_ROUND = 1, d2aPATHTYPE_EXTENDED = 2 };

// Receives outline points in the order they are made.
using d2aContourSink = std::function<void(const wxPoint2DDouble&)>;

// Points of a circle piece around centre from begin to end, 2 to 7 of them.
void d2aAddArcPoints(const wxPoint2DDouble& centre, const wxPoint2DDouble& begin, const wxPoint2DDouble& end,
                     double radius, bool clockwise, double aberration, const d2aContourSink& add);

// Where an outline goes while it is built: left points at the back, right
// points at the front, so that it reads right side from the last vertex back
// to the first, then left side from the first to the last.
class d2aContourOutput
{
public:
    virtual ~d2aContourOutput() = default;
    virtual void Back(const wxPoint2DDouble& point) = 0;
    virtual void Front(const wxPoint2DDouble& point) = 0;
    // An arc at the back from the outline's last point through mid to end.
    virtual void BackArc(const wxPoint2DDouble& end, const wxPoint2DDouble& mid) = 0;
};

// Builds the outline at the given distance around the points (at least
// two). With rounded joins the outer corners get mitre or round points, else
// both sides take the plain intersection of the shifted edges.
void d2aBuildContour(const std::vector<wxPoint2DDouble>& points, double distance, int pathType,
                     bool roundedJoins, d2aContourOutput& out);

// The outline of a lone point: a circle for round ends, else a square.
void d2aPointContour(const wxPoint2DDouble& point, double distance, int pathType, d2aContourOutput& out);

// The outer corner at the end of ein: a mitre point when it lies within one
// and a half times the distance from the vertex, else rounded points.
void d2aAddJoin(const d2aStraightLine& ein, const d2aStraightLine& eout, double distance,
                const d2aContourSink& add);
