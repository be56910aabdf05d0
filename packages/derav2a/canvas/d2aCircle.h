// The closed round shapes, centred on their origin: the circle and the
// ellipse. Either is drawn plainly or, with a contour width, as a ring
// around its outline; either reports the tight box of its turned or
// skewed outline.
#pragma once

#include <derav2a/canvas/d2aWH.h>

#include <cstdint>

class d2aHandleMouseEvent;

class d2aCircle : public d2aRadiusShape<d2aCircle, d2aCanvasObject>
{
    wxDECLARE_DYNAMIC_CLASS(d2aCircle);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    static d2aPropertyIdDouble* PropIdRadius;

    d2aCircle() = default;
    d2aCircle(double x, double y, double radius, double contourwidth = 0);
    d2aCircle(const d2aCircle& other, d2aCloneOptions options, d2aRefMap* refs);

    // The vector paths are two half circles; with a contour width the ring
    // as one outline, the inner circle run the other way, joined by
    // unstroked lines. Edit mode 1 has a radius handle and a guide box,
    // other modes the box handles. The box on update is the exact box of
    // the mapped circle.
    D2A_DECLARE_CONTOURED_SHAPE_OVERRIDES()
    // "pinc" at the centre, "pin1" to "pin8" round the circle from the top.
    bool GeneratePins(d2aPinClass* pinClass, int task, double x, double y, double margin) override;

protected:
    void OnHandleEvent(d2aHandleMouseEvent& event);

    double m_contourwidth = 0;

private:
    static bool RegisterIds();
    static const bool sm_idsRegistered;

    wxDECLARE_EVENT_TABLE();
};

class d2aEllipse : public d2aWHCenter
{
    wxDECLARE_DYNAMIC_CLASS(d2aEllipse);

public:
    d2aEllipse() = default;
    // Width and height are the full axes.
    d2aEllipse(double x, double y, double width, double height, double contourwidth = 0);
    d2aEllipse(const d2aEllipse& other, d2aCloneOptions options, d2aRefMap* refs);

    // The hit test leaves the contour width out; the vector paths are 128
    // points round the outline, carrying the contour width; the edit has
    // the box handles of the width-height shapes, without children.
    D2A_DECLARE_CONTOURED_SHAPE_OVERRIDES()
    bool GeneratePins(d2aPinClass* pinClass, int task, double x, double y, double margin) override;

private:
    double m_contourwidth = 0;
};
