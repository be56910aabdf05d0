// A rectangle centred on its origin, with corners rounded outward
// (radius > 0, the box grows by the radius) or inward (radius < 0). Tools
// use it as a small marker; it has no contour band and no handles of its
// own.
#pragma once

#include <derav2a/canvas/d2aShape.h>

class d2aRectC : public d2aRadiusShape<d2aRectC, d2aCanvasObject>
{
    wxDECLARE_DYNAMIC_CLASS(d2aRectC);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    static d2aPropertyIdDouble* PropIdWidth;
    static d2aPropertyIdDouble* PropIdHeight;
    static d2aPropertyIdDouble* PropIdRadius;

    d2aRectC() = default;
    // Turned by angle (degrees), then moved to (xc, yc).
    d2aRectC(double xc, double yc, double width, double height, double angle = 0, double radius = 0);
    d2aRectC(const d2aRectC& other, d2aCloneOptions options, d2aRefMap* refs);

    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    void SetWidth(double width);
    void SetHeight(double height);

    D2A_DECLARE_OUTLINE_SHAPE_OVERRIDES()

private:
    // The box of the sizes, grown by an outward radius.
    d2aBoundingBox OuterBox() const;

    static bool RegisterIds();
    static const bool sm_idsRegistered;

    double m_width = 10;
    double m_height = 10;
};
