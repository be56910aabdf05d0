/*
 * Draws a cross at (0, 0) of its own coordinates and reports a box that reaches one arm length to
 * each side. Changing an arm marks the object pending, since the box depends on it. One static
 * switch turns off the drawing of every marker but leaves box and hits as they are.
 */
#include <derav2a/canvas/d2aOrigin.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aOrigin, d2aCanvasObject);

d2aOrigin::d2aOrigin(const d2aOrigin& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_width(other.m_width), m_height(other.m_height)
{
}

d2aObject* d2aOrigin::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aOrigin(*this, options, refs);
}

void d2aOrigin::SetWidth(double width)
{
    m_width = width;
    SetPending(true);
}

void d2aOrigin::SetHeight(double height)
{
    m_height = height;
    SetPending(true);
}

// The arms are half lengths, so the default of 100 gives a box of 200 by 200.
d2aBoundingBox d2aOrigin::DoGetUnTransformedBbox(int) const
{
    d2aBoundingBox box;
    box.Expand(-m_width, -m_height);
    box.Expand(m_width, m_height);
    return box;
}

bool d2aOrigin::DoIsHitWorld(d2aIterC&, d2aHitEvent& hitEvent)
{
    d2aHitResult result;
    result.m_hit = d2aHitResult::HIT_FILL;
    hitEvent.SetHitResult(result);
    return true;
}

void d2aOrigin::DoRender(d2aIterC& ic, int)
{
    if (!sm_drawOrigins)
        return;
    const double w = std::trunc(m_width), h = std::trunc(m_height);
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->DrawLine(-w, 0, w, 0);
    drawer->DrawLine(0, -h, 0, h);
}
