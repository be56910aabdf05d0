// Parts of circles and ellipses, centred on their origin and running
// counter-clockwise from their start to their end angle: the open arc
// (chord set) or the pie closed through the centre (chord clear). The arc
// keeps its start and end points, the elliptic arc its angles in degrees.
#pragma once

#include <derav2a/canvas/d2aWH.h>

#include <cstdint>

class d2aHandleMouseEvent;

class d2aArc : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aArc);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    static d2aPropertyIdDouble* PropIdX1;
    static d2aPropertyIdDouble* PropIdX2;
    static d2aPropertyIdDouble* PropIdY1;
    static d2aPropertyIdDouble* PropIdY2;
    static d2aPropertyIdDouble* PropIdStartAngle;
    static d2aPropertyIdDouble* PropIdEndAngle;
    static d2aPropertyIdBool* PropIdChord;

    d2aArc() = default;
    // Angles in degrees; the radius goes to both points.
    d2aArc(double x, double y, double radius, double start, double end, bool chord = false,
           double contourwidth = 0);
    d2aArc(const d2aArc& other, d2aCloneOptions options, d2aRefMap* refs);

    double GetX1() const { return m_xs; }
    double GetY1() const { return m_ys; }
    double GetX2() const { return m_xe; }
    double GetY2() const { return m_ye; }
    // The distance of the start point from the centre.
    double GetRadius() const;
    // Both points to that distance in their own directions; not pending.
    void SetRadius(double radius);
    // Radians; a point at the centre counts as angle 0. Writing keeps the
    // radius of the start point, for the end point too.
    double GetStartAngle() const;
    double GetEndAngle() const;
    void SetStartAngle(double angle);
    void SetEndAngle(double angle);
    bool GetChord() const { return m_chord; }
    void SetChord(bool chord);
    // The arc from p1 through p2 to p3 (in the coordinates of the arc's
    // position): the centre moves there; three points on a line give a
    // huge circle instead of a division by zero. Not pending.
    void SetFromThreePoints(const wxPoint2DDouble& p1, const wxPoint2DDouble& p2, const wxPoint2DDouble& p3);

    // The untransformed box is the whole circle's, whatever the angles; on
    // update the exact box of the mapped arc with its centre. Nothing is
    // drawn when both points are the same. The vector paths have points
    // every 128th of a turn, through the centre for a pie. Edit mode 1 has
    // radius and angle handles with a guide box, other modes the box
    // handles.
    D2A_DECLARE_CONTOURED_SHAPE_OVERRIDES()

protected:
    void OnHandleEvent(d2aHandleMouseEvent& event);
    void OnChar(wxKeyEvent& event);

    bool m_chord = false;
    double m_xs = 0;
    double m_ys = 0;
    double m_xe = 0;
    double m_ye = 0;
    double m_contourwidth = 0;

private:
    void Commit(const wxString& handle);
    void PlaceHandle(const wxString& name, double x, double y);

    static bool RegisterIds();
    static const bool sm_idsRegistered;

    wxDECLARE_EVENT_TABLE();
};

class d2aEllipticArc : public d2aWHCenter
{
    wxDECLARE_DYNAMIC_CLASS(d2aEllipticArc);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    static d2aPropertyIdDouble* PropIdStartAngle;
    static d2aPropertyIdDouble* PropIdEndAngle;
    static d2aPropertyIdBool* PropIdChord;

    d2aEllipticArc() = default;
    // Full axes; parametric angles in degrees.
    d2aEllipticArc(double x, double y, double width, double height, double start, double end,
                   bool chord = false, double contourwidth = 0);
    d2aEllipticArc(const d2aEllipticArc& other, d2aCloneOptions options, d2aRefMap* refs);

    double GetStart() const { return m_start; }
    double GetEnd() const { return m_end; }
    void SetStart(double degrees);
    void SetEnd(double degrees);
    bool GetChord() const { return m_chord; }
    void SetChord(bool chord);

    // A hit is inside the sector of the angles; the chord flag and the
    // contour width take no part. Edit mode 1 adds the two angle handles;
    // every mode has the box handles.
    D2A_DECLARE_CONTOURED_SHAPE_OVERRIDES()

protected:
    // Draws the curve (plain or through the band) as the arc it is.
    void RenderArc(d2aIterC& ic, int clipparent);

    void OnHandleEvent(d2aHandleMouseEvent& event);
    void OnChar(wxKeyEvent& event);

    bool m_chord = false;
    double m_start = 0;
    double m_end = 0;
    double m_contourwidth = 0;

private:
    static bool RegisterIds();
    static const bool sm_idsRegistered;

    wxDECLARE_EVENT_TABLE();
};
