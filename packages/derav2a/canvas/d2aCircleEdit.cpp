// Editing circles and ellipses: the circle's radius handle with its guide
// box, committed as one undo step when the button is released; the
// ellipse edits through the box handles of the width-height shapes.
#include <derav2a/canvas/d2aCircle.h>

#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>

#include <cmath>

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCircle, d2aCanvasObject)
    EVT_CANVAS_HANDLE_MOUSE_EVENT(d2aCircle::OnHandleEvent)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

const wxString circleRadiusHandle = "__radius__";
// Every snapping mode but the three angle modes.
constexpr std::uint32_t circlePointSnapMask = 0xFE3FFFFF;

} // namespace

bool d2aCircle::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    return d2aShape::StartHandleEdit(*this, editmode, editstyle, [this] {
        d2aShape::AddHandle(*this, circleRadiusHandle, m_radius, 0);
        d2aShape::AddRoundGuide(*this, m_radius);
    });
}

void d2aCircle::OnHandleEvent(d2aHandleMouseEvent& event)
{
    d2aHandle* handle = d2aShape::OwnModeHandle(*this, event);
    if (!handle)
        return;
    const wxMouseEvent& mouse = event.GetMouseEvent();
    if (mouse.LeftUp()) {
        auto* original = wxDynamicCast(GetOriginal(), d2aCircle);
        d2aDrawing* drawing = GetRoot();
        d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
        if (!original || !processor || !std::isfinite(m_radius))
            return;
        d2aCommandGroup* group = processor->CommandGroupStart("circle edit");
        processor->Submit(new d2aCommand_SetCanvasProperty(original, PropIdTransformMatrix, m_lworld));
        processor->Submit(
            new d2aCommand_SetCanvasProperty(original, new d2aDoubleProperty(PropIdRadius, m_radius)));
        processor->CommandGroupEnd(group);
        return;
    }
    if (!mouse.Dragging())
        return; // the press and the rest are the circle's own
    const wxPoint2DDouble p = d2aShape::RestrictedLocal(*this, event, circlePointSnapMask);
    const double x = p.m_x, y = p.m_y;
    if (handle->GetName() == circleRadiusHandle) {
        m_radius = std::hypot(x, y);
        handle->SetPosXY(x, y);
    } else {
        event.Skip();
    }
    SetPending(true);
    d2aShape::PlaceRoundGuide(*this, m_radius);
}

bool d2aEllipse::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    if (!GetEditable())
        return false;
    PropIdIncludeChildren->SetValue(this, false);
    return d2aWH::DoStartEdit(editmode, editstyle);
}
