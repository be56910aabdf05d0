// Where a canvas object stands (its local matrix) and on which layer: every
// change marks the object pending so the next update pass redraws it.
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>

void d2aCanvasObject::SetTransformMatrix(const d2aAffineMatrix& matrix)
{
    m_lworld = matrix;
    SetPending(true);
}

void d2aCanvasObject::Transform(const d2aAffineMatrix& matrix)
{
    // The new matrix is the left factor. Matrix products do not commute, so swapping the two gives
    // another result for most rotations and shifts.
    m_lworld = matrix * m_lworld;
    SetPending(true);
}

void d2aCanvasObject::Rotate(double angle)
{
    m_lworld.Rotate(angle);
    SetPending(true);
}

void d2aCanvasObject::SetRotation(double angle)
{
    m_lworld.SetRotation(angle);
    SetPending(true);
}

void d2aCanvasObject::Scale(double sx, double sy)
{
    // Scales about the object's own position: an object at (10, 5) stays there and only its extent
    // changes.
    m_lworld.Scale(sx, sy, m_lworld.GetValue(2, 0), m_lworld.GetValue(2, 1));
    SetPending(true);
}

void d2aCanvasObject::Mirror(bool x, bool y)
{
    m_lworld.Mirror(x, y);
    SetPending(true);
}

void d2aCanvasObject::SkewX(double angle)
{
    m_lworld.SkewX(angle);
    SetPending(true);
}

void d2aCanvasObject::SkewY(double angle)
{
    m_lworld.SkewY(angle);
    SetPending(true);
}

wxPoint2DDouble d2aCanvasObject::GetPosition() const
{
    return wxPoint2DDouble(m_lworld.GetValue(2, 0), m_lworld.GetValue(2, 1));
}

void d2aCanvasObject::SetPosition(const wxPoint2DDouble& position)
{
    SetPosXY(position.m_x, position.m_y);
}

void d2aCanvasObject::SetPosXY(double x, double y, bool restrict)
{
    if (restrict)
        SnapPoint(x, y);
    // Compared after snapping, so a move that snaps back to the old place does not mark the object
    // pending.
    if (x == m_lworld.GetValue(2, 0) && y == m_lworld.GetValue(2, 1))
        return;
    m_lworld.SetValue(2, 0, x);
    m_lworld.SetValue(2, 1, y);
    SetPending(true);
}

void d2aCanvasObject::SnapPoint(double& x, double& y) const
{
    // Without the snap flag, a habitat or an engine the coordinates stay as they came.
    if (!GetSnap())
        return;
    const d2aHabitat* habitat = GetHabitat();
    if (d2aRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr)
        engine->RestrictPoint(x, y, d2aRestrictionEngine::AllButAngles, false);
}

bool d2aCanvasObject::SetPosXYRestrict(double& x, double& y)
{
    // The caller's x and y receive the snapped values. SetPosXY is then told not to restrict, as
    // that has been done.
    SnapPoint(x, y);
    const wxPoint2DDouble before = GetPosition();
    SetPosXY(x, y, false);
    // True only for a real move: an object at 10, asked to go to 12 and snapped back to 10, gives
    // false.
    return GetPosition() != before;
}

void d2aCanvasObject::Translate(double dx, double dy)
{
    // Neither snaps nor compares, so even a shift by zero marks the object pending.
    m_lworld.Translate(dx, dy);
    SetPending(true);
}

void d2aCanvasObject::SetLayer(std::uint16_t layer)
{
    // The highest layer that passes the assertion is 32765.
    wxASSERT_MSG(layer < 32767 - 1, " layer > wxMAXLAYER, index to high");
    // Pending before the change, so the drawing still knows the old area.
    SetPending(true);
    m_layer = layer;
    if (d2aLayers* layers = GetLayerSetup())
        layers->GetLayerInfo(layer)->SetAvailable(true);
}
