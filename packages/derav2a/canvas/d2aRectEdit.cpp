// The rectangle's own edit modes: size handles on the corners and edges, a
// rotation handle, skew handles and a rounding handle on the edit copy, and
// the undoable transfer of the result when the mouse button is released.
#include <derav2a/canvas/d2aRect.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>

#include <algorithm>
#include <array>
#include <cmath>

wxBEGIN_EVENT_TABLE(d2aRect, d2aWH) EVT_CANVAS_HANDLE_MOUSE_EVENT(d2aRect::OnHandleEvent) wxEND_EVENT_TABLE()

    namespace
{

    // These names are the keys by which PlaceEditAids finds the children again. The rounding
    // handle's name must not begin with "handle", or DragHandle would take it for a size handle.
    const wxString roundingHandle = "__rounding__";
    const wxString aroundName = "around";
    const wxString rotlineName = "rotline";

    // Snapping masks: the angle modes for the rotation, all others elsewhere.
    constexpr std::uint32_t angleSnapMask = 0x1C00000;
    // The exact complement of angleSnapMask, so no snapping mode is active for both kinds of drag.
    constexpr std::uint32_t rectPointSnapMask = 0xFE3FFFFF;

    // A skew of 90 degrees has no finite matrix: the tangent is held below that
    // of 89 degrees.
    const double maxSkewTangent = std::tan(89.0 * M_PI / 180.0);

    double Degrees(double radians)
    {
        return radians * 180.0 / M_PI;
    }

    // The angle of (dx, dy) in degrees, 0 for no direction at all.
    double AngleOf(double dy, double dx)
    {
        return dx == 0 && dy == 0 ? 0.0 : Degrees(std::atan2(dy, dx));
    }

    // For the dashed box and the rotation line, which are only looked at: without hit testing they
    // don't catch the pointer in place of the handles or the shape.
    void MarkAid(d2aCanvasObject & aid, const d2aCanvasObject& copy)
    {
        aid.SetHitFlags(d2aHitNon);
        aid.SetPrerenderaschild(false);
        aid.SetBin2(true);
        aid.SetLayer(copy.GetLayer());
        aid.SetPending(true);
    }

    struct HandlePlace {
        const char* name;
        double x, y;
    };

    // The corners and edge midpoints of the box (0, 0)-(w, h), by handle.
    std::array<HandlePlace, 8> SizeHandlePlaces(double w, double h)
    {
        // DoStartEdit creates the handles from this table and PlaceEditAids moves them by it, so
        // both agree on the places. The sizes keep their sign: with w = -40, handle3 sits at x =
        // -40.
        return {{{"handle1", 0, 0},
                 {"handle2", 0, h},
                 {"handle3", w, h},
                 {"handle4", w, 0},
                 {"handle12", 0, h / 2},
                 {"handle23", w / 2, h},
                 {"handle34", w, h / 2},
                 {"handle41", w / 2, 0}}};
    }

    bool UsableMatrix(const d2aAffineMatrix& m)
    {
        // A zero determinant means the shape has collapsed to a line or point and the matrix has
        // no inverse. The determinant doesn't depend on the translation, so those two entries are
        // tested on their own.
        const double det = m.GetDeterminant();
        return std::isfinite(det) && det != 0 && std::isfinite(m.GetValue(2, 0)) &&
               std::isfinite(m.GetValue(2, 1));
    }

} // namespace

void d2aRect::ResetRoundingRatio()
{
    // The ratio carries the radius's sign, so dividing by it later gives back an inward or outward
    // radius. Sizes 100 and 40 with radius -8 give -5. Without a radius, 1.0 stands in to avoid
    // dividing by zero.
    m_roundingRatio = m_radius != 0 ? std::min(std::fabs(m_width), std::fabs(m_height)) / m_radius : 1.0;
}

bool d2aRect::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    if (!GetEditable())
        return false;
    // Rounding is allowed unless the object says otherwise: only a missing property is set to
    // true, and an explicit false stays in force.
    if (!FindProperty(PropIdAllowRounding, 0))
        PropIdAllowRounding->SetValue(this, true);
    if (editmode != 1 && editmode != 2)
        return d2aWH::DoStartEdit(editmode, editstyle);
    const bool rotation = PropIdAllowrotation->GetPropertyValue(this);
    const bool skew = PropIdAllowskew->GetPropertyValue(this);
    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);
    // Must be taken from the starting sizes, before the first drag step, because mode 1 derives
    // each new radius from it.
    ResetRoundingRatio();

    if (PropIdAllowRounding->GetPropertyValue(this)) {
        d2aHabitat* habitat = GetHabitat();
        const d2aHandle* model = habitat ? habitat->GetHandle() : nullptr;
        const double size = model ? model->GetWidth() : 7, height = model ? model->GetHeight() : 7;
        // The handle sits on the line y = 0, inside the box for an inward radius and outside for
        // an outward one. With a positive width, radius -8 puts it at x = 8 and radius 8 at x =
        // -8; a negative width mirrors this. Its size is twice the model's, rounded to a whole
        // number.
        auto* handle = new d2aHandle(this, m_width < 0 ? m_radius : -m_radius, 0, roundingHandle,
                                     std::floor(2 * size + 0.5), std::floor(2 * height + 0.5), 0, height);
        handle->SetLayer(GetLayer());
        Append(handle);
        handle->SetBin2(true);
    }
    auto* around = new d2aRect(0, 0, m_width, m_height, 0, 0);
    around->SetName(aroundName);
    around->SetStroke(wxColour(255, 0, 0), 0.0, d2aSTROKE_DOT_DASH);
    if (d2aStockFillTransparent)
        around->SetFill(*d2aStockFillTransparent);
    MarkAid(*around, *this);
    Append(around);

    const double w = m_width, h = m_height;
    for (const HandlePlace& handle : SizeHandlePlaces(w, h))
        d2aShape::AddHandle(*this, handle.name, handle.x, handle.y);
    // The line starts at the centre and the handle lies level with it in local axes. For a
    // positive width, the direction from the centre to the handle is therefore the rotation
    // itself, which is what DragHandle measures.
    if (rotation) {
        auto* line = new d2aSLine(w / 2, h / 2, 3 * w / 4, h / 2);
        line->SetName(rotlineName);
        line->SetStroke(wxColour(255, 0, 0), 0.0, d2aSTROKE_SOLID);
        MarkAid(*line, *this);
        Append(line);
        d2aShape::AddHandle(*this, "rotate", 3 * w / 4, h / 2);
    }
    if (skew) {
        d2aShape::AddHandle(*this, "skewx", 3 * w / 4, h);
        d2aShape::AddHandle(*this, "skewy", w, 3 * h / 4);
    }
    // Comes last, when all handles and aids have been appended as children.
    d2aShape::MarkEditAids(*this);
    return true;
}

void d2aRect::OnHandleEvent(d2aHandleMouseEvent& event)
{
    const int editmode = PropIdEditmode->GetPropertyValue(this);
    d2aHandle* handle = d2aShape::OwnModeHandle(*this, event, true);
    // Commit is handed over as a callback for the end of the drag. Only events that FollowsDrag
    // accepts go on to change the copy below.
    if (!handle || !d2aShape::FollowsDrag(event, [this] { Commit(); }))
        return;
    // The smallest extent is one handle on the screen.
    double minSize = d2aCanvasGlobals && d2aCanvasGlobals->GetHabitat()
                         ? d2aCanvasGlobals->GetHabitat()->GetHandleSize()
                         : 7.0;
    d2aIterC* ic = event.GetIterC();
    if (ic && ic->GetDrawingPart() && ic->GetDrawer2D()) {
        // The handle size is in device units and is divided by the drawer's scale to get a world
        // length: 7 at scale 2 becomes 3.5. A scale of zero leaves it as it is.
        const double scale = std::fabs(ic->GetDrawer2D()->GetWorldToDevice().GetValue(0, 0));
        if (scale > 0)
            minSize /= scale;
    }

    const wxString name = handle->GetName();
    double x = event.GetX(), y = event.GetY();
    if (d2aHabitat* habitat = GetHabitat(); habitat && habitat->GetRestrictionEngine()) {
        d2aRestrictionEngine* engine = habitat->GetRestrictionEngine();
        // An angle can only be snapped about a reference point, so the centre has to be set before
        // RestrictPoint is called. RestrictPoint changes x and y in place, and everything below
        // works with the snapped position.
        if (name == "rotate") {
            // The engine snaps world positions: the centre as the pointer sees it.
            engine->SetPointToRestrictTo(d2aShape::LocalToEvent(*this, ic, m_width / 2, m_height / 2));
            engine->SignalChange();
            engine->RestrictPoint(x, y, angleSnapMask);
        } else {
            engine->RestrictPoint(x, y, rectPointSnapMask);
        }
    }
    // Both forms of the pointer position are worked out before DragHandle runs, because the drag
    // changes the matrix they depend on.
    const wxPoint2DDouble local = d2aShape::EventToLocal(*this, ic, x, y);
    // The rotation turns the matrix within the copy's parent: the pointer there.
    wxPoint2DDouble inParent;
    m_lworld.TransformPoint(local.m_x, local.m_y, inParent.m_x, inParent.m_y);
    const bool known = DragHandle(name, inParent.m_x, inParent.m_y, local.m_x, local.m_y, editmode, minSize);
    SetPending(true);
    PlaceEditAids();
    // For a name DragHandle doesn't know, the event is passed on so that other handlers can still
    // process it.
    if (!known)
        event.Skip();
}

bool d2aRect::DragHandle(const wxString& name, double x, double y, double lx, double ly, int editmode,
                         double minSize)
{
    if (name.StartsWith("handle")) {
        DragSize(name, lx, ly, editmode, minSize);
    } else if (name == "rotate") {
        wxPoint2DDouble c;
        m_lworld.TransformPoint(m_width / 2, m_height / 2, c.m_x, c.m_y);
        const double angle = AngleOf(y - c.m_y, x - c.m_x);
        // Rotate adds to what is there, so it gets the difference between the wanted and the
        // current angle: at 30 degrees with the pointer at 45, it turns by 15. Turning about the
        // centre keeps the box in place.
        m_lworld.Rotate(angle - m_lworld.GetRotation(), c.m_x, c.m_y);
    } else if (name == "skewx" || name == "skewy") {
        DragSkew(name == "skewx", lx, ly);
    } else if (name == roundingHandle) {
        // Only the side of x = 0 on which the pointer lies decides the sign. With width 100, lx =
        // 12 gives radius -12 and lx = -12 gives 12. The ratio is then renewed so that a later
        // resize in mode 1 starts from the new radius.
        const bool inside = (lx > 0 && m_width > 0) || (lx < 0 && m_width < 0);
        m_radius = inside ? -std::fabs(lx) : std::fabs(lx);
        ResetRoundingRatio();
    } else {
        return false;
    }
    return true;
}

void d2aRect::DragSize(const wxString& name, double lx, double ly, int editmode, double minSize)
{
    const double w0 = m_width, h0 = m_height;
    // Which sides the handle drags: the one at the origin moves the origin.
    const bool left = name == "handle1" || name == "handle2" || name == "handle12";
    const bool right = name == "handle3" || name == "handle4" || name == "handle34";
    const bool bottom = name == "handle1" || name == "handle4" || name == "handle41";
    const bool top = name == "handle2" || name == "handle3" || name == "handle23";
    double dx = 0, dy = 0;
    // A size that was zero stays zero, whichever handle is dragged. Dragging the side at the
    // origin changes the size and shifts the origin by the same amount, which holds the opposite
    // side still: width 100 with lx = 20 gives width 80 and dx = 20. Dragging the far side simply
    // sets the size to lx.
    if (w0 != 0 && (left || right)) {
        m_width = left ? w0 - lx : lx;
        dx = left ? lx : 0;
    }
    if (h0 != 0 && (bottom || top)) {
        m_height = bottom ? h0 - ly : ly;
        dy = bottom ? ly : 0;
    }
    // Keeps the box at least minSize wide without changing its sign, so a side may still be
    // dragged across its opposite: width 100 with lx = 120 on the left gives -20. When the limit
    // applies, the origin doesn't move in this step.
    if (std::fabs(m_width) <= minSize && (left || right) && w0 != 0) {
        m_width = m_width < 0 ? -minSize : minSize;
        dx = 0;
    }
    if (std::fabs(m_height) <= minSize && (bottom || top) && h0 != 0) {
        m_height = m_height < 0 ? -minSize : minSize;
        dy = 0;
    }
    // Including the matrix's translation would add the shape's position to the shift. In a shape
    // turned by 90 degrees, dx = 20 becomes a move of (0, 20) in the parent.
    if (dx != 0 || dy != 0) {
        // The move is in the copy's own axes: through the linear part only.
        const double mx = m_lworld.GetValue(0, 0) * dx + m_lworld.GetValue(1, 0) * dy;
        const double my = m_lworld.GetValue(0, 1) * dx + m_lworld.GetValue(1, 1) * dy;
        m_lworld.Translate(mx, my);
    }
    // With ratio 5, resizing to 50 by 80 gives radius 10. Mode 2 skips this and keeps the radius.
    if (editmode == 1 && m_radius != 0)
        m_radius = std::min(std::fabs(m_width), std::fabs(m_height)) / m_roundingRatio;
}

void d2aRect::DragSkew(bool alongX, double lx, double ly)
{
    const double w0 = m_width, h0 = m_height;
    // The angle is measured from the centre line to the pointer, relative to the handle's resting
    // place. With sizes 100 and 40, skewx rests at (75, 40); a pointer at (85, 40) is 10 aside and
    // 20 from the centre, so the tangent is 0.5.
    const double angle =
        alongX ? std::atan2(lx - 3 * w0 / 4, ly - h0 / 2) : std::atan2(ly - 3 * h0 / 4, lx - w0 / 2);
    const double tangent = std::clamp(std::tan(angle), -maxSkewTangent, maxSkewTangent);
    d2aAffineMatrix skew;
    if (alongX)
        skew.SetValue(1, 0, tangent);
    else
        skew.SetValue(0, 1, tangent);
    const d2aAffineMatrix before = m_lworld;
    d2aAffineMatrix after = before * skew;
    // The centre keeps its place in the parent.
    double bx, by, ax, ay;
    // A skew leaves the origin fixed, not the centre. In the example above, on an identity matrix,
    // the centre moves from (50, 20) to (60, 20). Shifting back by 10 puts the handle at x = 75 +
    // 20 - 10 = 85, right under the pointer.
    before.TransformPoint(w0 / 2, h0 / 2, bx, by);
    after.TransformPoint(w0 / 2, h0 / 2, ax, ay);
    after.Translate(bx - ax, by - ay);
    SetTransformMatrix(after);
}

void d2aRect::PlaceEditAids()
{
    const double w = m_width, h = m_height;
    // Each aid is looked up and tested before use, since which ones exist depends on what the copy
    // allows.
    if (auto* around = wxDynamicCast(Find(aroundName), d2aRect)) {
        around->SetWidth(w);
        around->SetHeight(h);
    }
    if (PropIdAllowsizing->GetPropertyValue(this)) {
        for (const HandlePlace& place : SizeHandlePlaces(w, h))
            if (d2aCanvasObject* handle = Find(place.name))
                handle->SetPosXY(place.x, place.y);
    }
    if (PropIdAllowrotation->GetPropertyValue(this)) {
        if (d2aCanvasObject* rotate = Find("rotate"))
            rotate->SetPosXY(3 * w / 4, h / 2);
        if (auto* line = wxDynamicCast(Find(rotlineName), d2aSLine))
            line->SetPosXY12(w / 2, h / 2, 3 * w / 4, h / 2, true);
    }
    if (PropIdAllowskew->GetPropertyValue(this)) {
        if (d2aCanvasObject* skewx = Find("skewx"))
            skewx->SetPosXY(3 * w / 4, h);
        if (d2aCanvasObject* skewy = Find("skewy"))
            skewy->SetPosXY(w, 3 * h / 4);
    }
    if (d2aCanvasObject* rounding = Find(roundingHandle)) {
        // An inward radius can reach at most half the smaller size, or opposite corners would
        // overlap: sizes 100 and 40 limit -30 to -20. This changes the radius itself, not just the
        // handle's place, so Commit transfers the limited value. An outward radius has no limit.
        const double limit = std::min(std::fabs(w) / 2, std::fabs(h) / 2);
        if (m_radius < 0 && -m_radius > limit)
            m_radius = -limit;
        rounding->SetPosXY(w < 0 ? m_radius : -m_radius, 0);
    }
}

void d2aRect::Commit()
{
    // A copy without a rectangle to edit, or whose matrix has degenerated,
    // submits nothing.
    auto* original = wxDynamicCast(GetOriginal(), d2aRect);
    d2aDrawing* drawing = GetRoot();
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    // These tests stand before the group is opened, so an early return can't leave a command group
    // without its end.
    if (!original || !processor || !UsableMatrix(m_lworld) || !std::isfinite(m_width) ||
        !std::isfinite(m_height) || !std::isfinite(m_radius))
        return;
    // The group joins the four changes into a single undo step. Matrix and sizes belong together:
    // a drag on the origin's side changes both, and undoing one alone would displace the
    // rectangle.
    d2aCommandGroup* group = processor->CommandGroupStart("rectangle edit");
    processor->Submit(new d2aCommand_SetCanvasProperty(original, PropIdTransformMatrix, m_lworld));
    processor->Submit(
        new d2aCommand_SetCanvasProperty(original, new d2aDoubleProperty(d2aWH::PropIdWidth, m_width)));
    processor->Submit(
        new d2aCommand_SetCanvasProperty(original, new d2aDoubleProperty(d2aWH::PropIdHeight, m_height)));
    processor->Submit(
        new d2aCommand_SetCanvasProperty(original, new d2aDoubleProperty(PropIdRadius, m_radius)));
    processor->CommandGroupEnd(group);
}
