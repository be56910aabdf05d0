// Helpers shared by the outlines of vertex lists and vector paths.
#pragma once

#include <derav2a/artbase/d2aStraightLine.h>

#include <functional>

// Path types: how the outline of a line ends.
enum { d2aPATHTYPE_FLAT = 0, d2aPATHTYPE_ROUND = 1, d2aPATHTYPE_EXTENDED = 2 };

// Receives outline points in the order they are made.
using d2aContourSink = std::function<void(const wxPoint2DDouble&)>;

// Points of a circle piece around centre from begin to end, 2 to 7 of them.
void d2aAddArcPoints(const wxPoint2DDouble& centre, const wxPoint2DDouble& begin, const wxPoint2DDouble& end,
                     double radius, bool clockwise, double aberration, const d2aContourSink& add);

// The outer corner at the end of ein: a mitre point when it lies within one
// and a half times the distance from the vertex, else rounded points.
void d2aAddJoin(const d2aStraightLine& ein, const d2aStraightLine& eout, double distance,
                const d2aContourSink& add);
