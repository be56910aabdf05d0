// A rectangle shape for the render, hit and event passes: it draws its
// rectangle, notes every draw in a trace and is hit inside its area.
#pragma once

#include "../artbase/RecordingDrawer.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>

#include <string>

namespace passtest
{

// Names of drawn objects in drawing order, one space after each.
inline std::string trace;

class Rect : public d2aCanvasObject
{
public:
    Rect(const wxString& name, double x = 0, double y = 0, double w = 10, double h = 10)
        : d2aCanvasObject(x, y), m_w(w), m_h(h)
    {
        SetName(name);
    }
    Rect(const Rect& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aCanvasObject(other, options, refs), m_w(other.m_w), m_h(other.m_h)
    {
    }

    d2aBoundingBox DoGetUnTransformedBbox(int) const override { return d2aBoundingBox(0, 0, m_w, m_h); }
    void DoRender(d2aIterC& ic, int) override
    {
        trace += GetName().ToStdString() + ' ';
        lastTransform = ic.GetTransform();
        lastFill = ic.GetDrawer2D()->GetDrawerFill();
        lastStroke = ic.GetDrawer2D()->GetDrawerStroke();
        ic.GetDrawer2D()->DrawRoundedRectangle(0, 0, m_w, m_h, 0);
    }

    // Inside: the fill; within the margin of the outline: the stroke.
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hit) override
    {
        const double m = ic.GetTransformedHitMargin() + ic.GetStrokeWorldExtend();
        if (hit.x < -m || hit.y < -m || hit.x > m_w + m || hit.y > m_h + m)
            return false;
        const bool inner = hit.x > m && hit.y > m && hit.x < m_w - m && hit.y < m_h - m;
        hit.how[0] |= inner ? d2aHitEvent::HowFill : d2aHitEvent::HowStroke;
        return true;
    }

    d2aAffineMatrix lastTransform;
    d2aFill lastFill;
    d2aStroke lastStroke;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Rect(*this, options, refs);
    }

private:
    double m_w;
    double m_h;
};

// A drawing part on a recording drawer of 200 x 100 pixels at the scale,
// world (0, 0) at the top left.
inline d2aSmrtPtr<d2aDrawingPart> RecordingPart(double scale = 1.0, int width = 200, int height = 100)
{
    auto* drawer = new pelkotest::RecordingDrawer(width, height);
    drawer->SetMappingUpp(0, 0, 1 / scale, 1 / scale);
    drawer->DestroyClippingRegion();
    return new d2aDrawingPart(width, height, drawer);
}

inline pelkotest::RecordingDrawer& Recorder(d2aDrawingPart* part)
{
    return *static_cast<pelkotest::RecordingDrawer*>(part->GetDrawer2D());
}

// Renders the show object as a layered pass of all layers does: the
// inverse of the top's matrix first, then the top.
inline void RenderTop(d2aIterC& ic, d2aCanvasObject* top, int clip = 1)
{
    d2aAffineMatrix inverse = top->GetTransformMatrix();
    inverse.Invert();
    const d2aIterCU partLevel(ic, inverse);
    top->Render(ic, clip);
}

// The pixels of the object drawn alone (updated first) as the top of a pass
// on an anti-aliased drawer of that size, one world unit a pixel.
inline wxImage RenderedOnAgg(d2aCanvasObject& object, int width, int height)
{
    auto* drawer = new d2aAggDrawer(width, height);
    drawer->SetMappingUpp(0, 0, 1, 1);
    drawer->DestroyClippingRegion();
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(width, height, drawer);
    drawer->BeginDraw();
    d2aIterC ic(part.Get());
    ic.SetDisableInverse(true);
    object.Update(d2aCanvasObject::UpdateAll);
    RenderTop(ic, &object);
    drawer->EndDraw();
    return drawer->GetImageBuffer();
}

} // namespace passtest
