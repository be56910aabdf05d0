// Editing arcs and elliptic arcs: the arc's radius and angle handles with
// their guide box, committed as one "arc edit" step on release; the
// elliptic arc's two angle handles beside the box handles, each release one
// step of its own; Tab switches between the handle sets.
#include <derav2a/canvas/d2aArc.h>

#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>

#include <cmath>

// clang-format off
wxBEGIN_EVENT_TABLE(d2aArc, d2aCanvasObject)
    EVT_CANVAS_HANDLE_MOUSE_EVENT(d2aArc::OnHandleEvent)
    EVT_CHAR(d2aArc::OnChar)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(d2aEllipticArc, d2aWHCenter)
    EVT_CANVAS_HANDLE_MOUSE_EVENT(d2aEllipticArc::OnHandleEvent)
    EVT_CHAR(d2aEllipticArc::OnChar)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

// The handles are told apart by these names alone: DoStartEdit gives them out, and the other
// methods compare or look up the same strings. Both classes use the two angle names.
const wxString arcRadiusHandle = "_radius_";
const wxString arcStartHandle = "startangle";
const wxString arcEndHandle = "endangle";
// The three angle snapping modes.
constexpr std::uint32_t arcAngleSnapMask = 0x1C00000;

void SnapArcAngle(const d2aCanvasObject& shape, double& radians)
{
    if (d2aHabitat* habitat = shape.GetHabitat(); habitat && habitat->GetRestrictionEngine())
        habitat->GetRestrictionEngine()->RestrictAngle(radians, arcAngleSnapMask);
}

// Null while the shape belongs to no drawing, so callers test the result before they submit
// anything.
d2aCanvasCommandProcessor* ArcProcessor(const d2aCanvasObject& shape)
{
    d2aDrawing* drawing = shape.GetRoot();
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}

} // namespace

// --------------------------------------------------------------------- arc

bool d2aArc::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    return d2aShape::StartHandleEdit(*this, editmode, editstyle, [this] {
        PropIdIncludeChildren->SetValue(this, false);
        // The radius handle lies on the start point itself, the angle handles three quarters of
        // the way out, so that the start angle's handle does not cover it. A start point of (100,
        // 0) gives handles at (100, 0) and (75, 0).
        d2aShape::AddHandle(*this, arcRadiusHandle, m_xs, m_ys);
        d2aShape::AddHandle(*this, arcStartHandle, 0.75 * m_xs, 0.75 * m_ys);
        d2aShape::AddHandle(*this, arcEndHandle, 0.75 * m_xe, 0.75 * m_ye);
        d2aShape::AddRoundGuide(*this, GetRadius());
    });
}

// Does nothing when no handle of that name exists, since the cast of a null pointer is null.
void d2aArc::PlaceHandle(const wxString& name, double x, double y)
{
    if (auto* handle = wxDynamicCast(Find(name), d2aHandle))
        handle->SetPosXY(x, y);
}

// The dragged arc holds the new values, but the commands are addressed to its original, so that
// the change reaches it through the command processor.
void d2aArc::Commit(const wxString& handle)
{
    auto* original = wxDynamicCast(GetOriginal(), d2aArc);
    d2aCanvasCommandProcessor* processor = ArcProcessor(*this);
    if (!original || !processor)
        return;
    d2aCommandGroup* group = processor->CommandGroupStart("arc edit");
    if (handle == arcRadiusHandle) {
        processor->Submit(new d2aCommand_SetCanvasProperty(original, new d2aDoubleProperty(PropIdX1, m_xs)));
        processor->Submit(new d2aCommand_SetCanvasProperty(original, new d2aDoubleProperty(PropIdY1, m_ys)));
    } else if (handle == arcStartHandle) {
        processor->Submit(
            new d2aCommand_SetCanvasProperty(original, new d2aDoubleProperty(PropIdStartAngle, GetStartAngle())));
    } else if (handle == arcEndHandle) {
        processor->Submit(
            new d2aCommand_SetCanvasProperty(original, new d2aDoubleProperty(PropIdEndAngle, GetEndAngle())));
    }
    processor->Submit(new d2aCommand_SetCanvasProperty(original, PropIdTransformMatrix, m_lworld));
    processor->CommandGroupEnd(group);
}

void d2aArc::OnHandleEvent(d2aHandleMouseEvent& event)
{
    auto* handle = wxDynamicCast(event.GetCanvasObject(), d2aHandle);
    const wxMouseEvent& mouse = event.GetMouseEvent();
    // Anything but a drag or left release of a handle in edit mode 1 is skipped, so that other
    // handlers still see it.
    if (!GetEditingRender() || PropIdEditmode->GetPropertyValue(this) != 1 || !handle ||
        !(mouse.LeftUp() || mouse.Dragging())) {
        event.Skip();
        return;
    }
    const wxString name = handle->GetName();
    // The release position is not read: what the last drag left in the members is committed.
    if (mouse.LeftUp()) {
        Commit(name);
        return;
    }
    const wxPoint2DDouble p = d2aShape::EventToLocal(*this, event.GetIterC(), event.GetX(), event.GetY());
    if (name == arcStartHandle) {
        double a = d2aShape::AngleOf(p.m_x, p.m_y);
        SnapArcAngle(*this, a);
        // The radius is taken before the start point changes, because it is computed from that
        // point. Turning (100, 0) to 90 degrees gives (0, 100); with the radius read after m_xs
        // was written, it would come out as about 0.
        const double r = GetRadius();
        m_xs = r * std::cos(a);
        m_ys = r * std::sin(a);
        handle->SetPosXY(0.75 * m_xs, 0.75 * m_ys);
        PlaceHandle(arcRadiusHandle, m_xs, m_ys);
    } else if (name == arcRadiusHandle) {
        // Both points move here, so all three handles have to follow. A pointer at (30, 40) gives
        // a radius of 50.
        SetRadius(std::hypot(p.m_x, p.m_y));
        handle->SetPosXY(m_xs, m_ys);
        PlaceHandle(arcEndHandle, 0.75 * m_xe, 0.75 * m_ye);
        PlaceHandle(arcStartHandle, 0.75 * m_xs, 0.75 * m_ys);
    } else if (name == arcEndHandle) {
        double a = d2aShape::AngleOf(p.m_x, p.m_y);
        SnapArcAngle(*this, a);
        // The end point keeps its own distance from the centre, which is not read from the start
        // point; no other handle depends on it.
        const double r = std::hypot(m_xe, m_ye);
        m_xe = r * std::cos(a);
        m_ye = r * std::sin(a);
        handle->SetPosXY(0.75 * m_xe, 0.75 * m_ye);
    } else {
        event.Skip();
    }
    SetPending(true);
    d2aShape::PlaceRoundGuide(*this, GetRadius());
}

void d2aArc::OnChar(wxKeyEvent& event)
{
    if (!d2aShape::SwitchEditModeOnTab(*this, event))
        event.Skip();
}

// ------------------------------------------------------------ elliptic arc

bool d2aEllipticArc::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    if (!GetEditable())
        return false;
    PropIdIncludeChildren->SetValue(this, false);
    if (editmode == 1) {
        SetVisiblechilds(true);
        SetChildrenOnSameLayer(true);
        // Three quarters of the half axes: a width of 200 and a height of 100 give 75 and 37.5,
        // and a start of 90 degrees puts its handle at (0, 37.5).
        const double a = m_width / 2 * 0.75, b = m_height / 2 * 0.75;
        const double s = m_start * M_PI / 180, e = m_end * M_PI / 180;
        d2aShape::AddHandle(*this, arcStartHandle, a * std::cos(s), b * std::sin(s));
        d2aShape::AddHandle(*this, arcEndHandle, a * std::cos(e), b * std::sin(e));
        d2aShape::MarkEditAids(*this);
    }
    return d2aWH::DoStartEdit(editmode, editstyle);
}

void d2aEllipticArc::OnHandleEvent(d2aHandleMouseEvent& event)
{
    auto* handle = wxDynamicCast(event.GetCanvasObject(), d2aHandle);
    const bool start = handle && handle->GetName() == arcStartHandle;
    const wxMouseEvent& mouse = event.GetMouseEvent();
    // The edit mode is not tested, as the angle handles are only added in mode 1; events of the
    // box handles are skipped on to the base class.
    if (!GetEditingRender() || !handle || !(start || handle->GetName() == arcEndHandle) ||
        !(mouse.LeftUp() || mouse.Dragging())) {
        event.Skip();
        return;
    }
    if (mouse.LeftUp()) {
        // One step for the one angle, without a group.
        auto* original = wxDynamicCast(GetOriginal(), d2aEllipticArc);
        if (d2aCanvasCommandProcessor* processor = ArcProcessor(*this); original && processor)
            processor->Submit(new d2aCommand_SetCanvasProperty(
                original, new d2aDoubleProperty(start ? PropIdStartAngle : PropIdEndAngle,
                                                start ? m_start : m_end)));
        return;
    }
    const wxPoint2DDouble p = d2aShape::EventToLocal(*this, event.GetIterC(), event.GetX(), event.GetY());
    // The parametric angle: the point squeezed onto a circle.
    const double x = m_width != 0 ? m_height / m_width * p.m_x : 0.0;
    // With a width of 200 and a height of 100 the point (100, 50) becomes (50, 50), hence 45
    // degrees. A zero x, which a zero width also gives, is settled by the sign of y, and the
    // centre itself counts as 270. Elsewhere atan2 gives -180 to 180, so a negative y gives a
    // negative angle.
    double degrees = x == 0 ? (p.m_y > 0 ? 90.0 : 270.0) : std::atan2(p.m_y, x) * 180 / M_PI;
    // SnapArcAngle makes the same test; it is repeated here so that without an engine the degrees
    // are not rounded by a trip through radians.
    if (d2aHabitat* habitat = GetHabitat(); habitat && habitat->GetRestrictionEngine()) {
        double snapped = degrees * M_PI / 180;
        SnapArcAngle(*this, snapped);
        degrees = snapped * 180 / M_PI;
    }
    const double radians = degrees * M_PI / 180;
    (start ? m_start : m_end) = degrees;
    handle->SetPosXY(0.75 * m_width / 2 * std::cos(radians), 0.75 * m_height / 2 * std::sin(radians));
    SetPending(true);
}

void d2aEllipticArc::OnChar(wxKeyEvent& event)
{
    if (!d2aShape::SwitchEditModeOnTab(*this, event))
        event.Skip();
}
