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

    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    // The whole circle's box, whatever the angles.
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    // Nothing when both points are the same.
    void DoRender(d2aIterC& ic, int clipparent) override;
    // Points every 128th of a turn, through the centre for a pie.
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;
    d2aVertexList* GetAsVertexList(bool& isPolygon) const override;
    // Mode 1: radius and angle handles with a guide box; other modes the
    // box handles.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    // The exact box of the mapped arc with its centre.
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;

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

    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    // Inside the sector of the angles; the chord flag and the contour width
    // take no part.
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;
    d2aVertexList* GetAsVertexList(bool& isPolygon) const override;
    // Mode 1 adds the two angle handles; every mode the box handles.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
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
