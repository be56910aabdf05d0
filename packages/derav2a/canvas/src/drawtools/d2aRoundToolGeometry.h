// What the circle, ellipse and arc tools share: the construction modes
// that turn the start point and the mouse into a centre and a size, and the
// guide objects shown while a round shape is drawn.
#pragma once

class d2aStTool;
class wxKeyEvent;

struct d2aCircleFit {
    double x = 0;
    double y = 0;
    double radius = 0;
};

// Mode 0 the circle in the square spanned from the start, 1 centre and
// radius, 2 the diameter.
d2aCircleFit d2aFitCircle(int mode, double x0, double y0, double x, double y);

struct d2aEllipseFit {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Mode 0 centre and half axes, 1 the box from corner to corner.
d2aEllipseFit d2aFitEllipse(int mode, double x0, double y0, double x, double y);

// The stored mode: mode when it is at most the highest, 0 above it; a
// negative mode stays as it is.
int d2aClampToolMode(int mode, int highest);

// A dotted line from the edit copy's centre to the current point, a box
// round the edit copy and a dot of three pixels at the start point, in the
// order of the tool kind (the box first for circles and ellipses).
void d2aAddRoundShapeGuides(d2aStTool& tool, double startX, double startY, bool boxFirst);

// Return steps the stage of an arc tool that is busy (size, start angle,
// end angle, size again); true when taken.
bool d2aArcStageKey(d2aStTool& tool, int& stage, const wxKeyEvent& event);
