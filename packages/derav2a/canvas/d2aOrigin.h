// A cross marking the origin of the coordinates it stands in. Its arms are
// not stored: a marker read from a file has arms of 100 again.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>

class d2aOrigin : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aOrigin);

public:
    d2aOrigin() = default;
    d2aOrigin(const d2aOrigin& other, d2aCloneOptions options, d2aRefMap* refs);

    // Whether markers are drawn at all. A drawing shown inside another one
    // (through a reference to it) hides its markers while it is drawn.
    static bool GetDrawOrigins() { return sm_drawOrigins; }
    static void SetDrawOrigins(bool draw) { sm_drawOrigins = draw; }

    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    void SetWidth(double width);
    void SetHeight(double height);

    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    // Everything the box lets through is a fill hit.
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    // Two lines, the arms cut to whole units.
    void DoRender(d2aIterC& ic, int clipparent) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    static inline bool sm_drawOrigins = true;

    // Half lengths of the horizontal and the vertical arm.
    double m_width = 100;
    double m_height = 100;
};
