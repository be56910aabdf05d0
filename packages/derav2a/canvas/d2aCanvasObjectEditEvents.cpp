// The base event table's editing side: an edit copy follows the mouse and
// its handles, hands its new matrix to the edited object as one undoable
// command per release, shows tips and cursors, opens popup menus and ends
// its edit on a click beside it, a double click or the space key.
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aNumberText.h>

#include <wx/menu.h>
#include <wx/tipwin.h>
#include <wx/window.h>

#include <cmath>

namespace
{

// Snap features of a dragged copy, and of a dragged handle point.
constexpr std::uint32_t CopySnapFeatures = 0xfe3fffff;
constexpr std::uint32_t HandleSnapFeatures = 0x1c00000;

// Where the grip point of a dragged copy lies from its position; one drag
// at a time, so one offset serves every object.
wxPoint2DDouble dragOffset;
// Whether the copy's press pushed the move cursor: a release whose press
// went elsewhere (to the tool that made the copy) has nothing to pop.
bool dragCursorPushed = false;
// Likewise the cross of a handle's press.
bool handleCursorPushed = false;

const wxCursor& CursorOf(int id)
{
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
        return d2aCanvasGlobals->GetArtProvider()->GetCursor(id);
    return *wxSTANDARD_CURSOR;
}

d2aDrawingPart* PartOf(const d2aCanvasObjectEvent& event)
{
    return event.GetIterC() ? event.GetIterC()->GetDrawingPart() : nullptr;
}

bool IsEditCopy(const d2aCanvasObject& object)
{
    return object.GetEditable() && object.GetEditingRender();
}

// A matrix that is safe to keep: finite, and for a commit also invertible.
bool IsUsable(const d2aAffineMatrix& matrix, bool invertible)
{
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 2; ++row)
            if (!std::isfinite(matrix.GetValue(column, row)))
                return false;
    return !invertible || matrix.GetDeterminant() != 0;
}

bool SameMatrix(const d2aAffineMatrix& a, const d2aAffineMatrix& b)
{
    if (a.IsIdentityFlagged() && b.IsIdentityFlagged())
        return true;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 2; ++row)
            if (a.GetValue(column, row) != b.GetValue(column, row))
                return false;
    return true;
}

d2aRestrictionEngine* EngineOf(const d2aCanvasObject& object)
{
    d2aHabitat* habitat = object.GetHabitat();
    return habitat ? habitat->GetRestrictionEngine() : nullptr;
}

void SetEngineReference(d2aRestrictionEngine* engine, double x, double y)
{
    engine->SetPointToRestrictTo(wxPoint2DDouble(x, y));
    engine->SignalChange();
}

struct ScaleRule {
    const char* name;
    // Which side moves in x and in y: -1 the minimum, 1 the maximum, 0 none.
    int sideX;
    int sideY;
    // The point that keeps its place: the maximum (true) or minimum corner.
    bool fixedMaxX;
    bool fixedMaxY;
};

const ScaleRule scaleRules[] = {
    {"handle1", -1, -1, true, true},  {"handle2", -1, 1, true, false},  {"handle3", 1, 1, false, false},
    {"handle4", 1, -1, false, true},  {"handle12", -1, 0, true, true},  {"handle23", 0, 1, true, false},
    {"handle34", 1, 0, false, false}, {"handle41", 0, -1, false, true},
};

const ScaleRule* FindScaleRule(const wxString& name)
{
    for (const ScaleRule& rule : scaleRules)
        if (name == rule.name)
            return &rule;
    return nullptr;
}

// The factor for a side: the mouse's distance beyond the edge counts half.
double SideFactor(int side, double pos, double min, double max)
{
    const double size = max - min;
    if (side == 0)
        return 1;
    if (size == 0)
        return 0;
    return side < 0 ? (size - (pos - min) / 2) / size : ((pos - max) / 2 + size) / size;
}

} // namespace

void d2aCanvasObject::ResetEditGesture()
{
    dragCursorPushed = false;
    handleCursorPushed = false;
}

bool d2aCanvasObject::IsCommittableChange(const d2aAffineMatrix& from, const d2aAffineMatrix& to)
{
    // A collapsed or broken matrix cannot be undone into anything sensible.
    return !SameMatrix(from, to) && IsUsable(to, true);
}

void d2aCanvasObject::SubmitTransformToOriginal(const char* recordFormat)
{
    d2aCanvasObject* original = GetOriginal();
    if (!original || !IsCommittableChange(original->GetTransformMatrix(), m_lworld))
        return;
    d2aCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
    if (processor)
        processor->Submit(new d2aCommand_SetCanvasProperty(original, PropIdTransformMatrix, m_lworld));
    else
        original->SetTransformMatrix(m_lworld);
    TheGeneralGlobal->SendCommandTextF(
        this, recordFormat, d2aDoubleToText(m_lworld.GetValue(0, 0)),
        d2aDoubleToText(m_lworld.GetValue(0, 1)), d2aDoubleToText(m_lworld.GetValue(1, 0)),
        d2aDoubleToText(m_lworld.GetValue(1, 1)), d2aDoubleToText(m_lworld.GetValue(2, 0)),
        d2aDoubleToText(m_lworld.GetValue(2, 1)));
}

void d2aCanvasObject::OnCanvasObjectMouseEvent(d2aCanvasObjectMouseEvent& event)
{
    d2aIterC* ic = event.GetIterC();
    const wxMouseEvent& mouse = event.GetMouseEvent();
    const double wx = event.GetX();
    const double wy = event.GetY();
    if (ic)
        ic->SetPerLayerMode(false);
    if (mouse.GetEventType() == wxEVT_RIGHT_DOWN) {
        d2aCanvasObjectMouseEvent popup(ic, this, d2aEVT_OBJECT_POPUP, wx, wy, &mouse);
        if (!ProcessEvent(popup))
            event.Skip();
        return;
    }
    if (!IsEditCopy(*this) || PropIdSkipBase->GetPropertyValue(this) || !ic) {
        event.Skip();
        return;
    }
    double px = 0, py = 0;
    ic->GetInverseTransform().TransformPoint(wx, wy, px, py);
    d2aRestrictionEngine* engine = EngineOf(*this);
    d2aCanvasObject* original = GetOriginal();
    d2aDrawingPart* part = ic->GetDrawingPart();
    const bool onCopy = event.GetHow() != d2aHitHow{};
    const bool captured = part && part->GetCaptureObject() == this;

    if (mouse.Moving()) {
        if (part)
            part->SetCursor(CursorOf(onCopy ? d2aCURSOR_EDITCOPY_OVER : d2aCURSOR_EDITCOPY_BESIDE));
        event.Skip();
    } else if (mouse.LeftDClick()) {
        EndEdit();
    } else if (mouse.LeftDown() && !onCopy) {
        EndEdit();
    } else if (mouse.LeftDown()) {
        if (engine)
            SetEngineReference(engine, wx, wy);
        d2aCanvasObject* sub = original ? FindSubEditObject(*ic, *original, wx, wy) : nullptr;
        if (sub && sub->GetEditable()) {
            const d2aIterCU level(*ic, original);
            auto* controller = wxDynamicCast(PropIdController->GetPropertyValue(this).Get(), d2aToolContr);
            ic->SetCorridorPath();
            if (controller)
                controller->StartEditingObject(sub, *ic);
        } else if (GetDraggable()) {
            if (part && !dragCursorPushed) {
                part->PushCursor(CursorOf(d2aCURSOR_MOVE));
                dragCursorPushed = true;
            }
            dragOffset = wxPoint2DDouble(m_lworld.GetValue(2, 0) - px, m_lworld.GetValue(2, 1) - py);
        }
    } else if (mouse.LeftUp() && captured) {
        if (dragCursorPushed)
            part->PopCursor();
        dragCursorPushed = false;
        SubmitTransformToOriginal("setproperty __M_Transform { matrix ( %s %s %s %s %s %s )} transform");
    } else if (mouse.Dragging() && GetDraggable() && captured) {
        double x = dragOffset.m_x + px;
        double y = dragOffset.m_y + py;
        if (engine) {
            SetPosXY(x, y, false);
            wxPoint2DDouble vertex(0, 0);
            double dx = 0, dy = 0;
            if (engine->RestrictObject(this, vertex, dx, dy, CopySnapFeatures, false)) {
                x += dx;
                y += dy;
            }
        }
        SetPosXY(x, y, false);
    } else {
        event.Skip();
    }
}

d2aCanvasObject* d2aCanvasObject::FindSubEditObject(d2aIterC& ic, d2aCanvasObject& original, double wx,
                                                    double wy)
{
    if (d2aCanvasObject* label = original.Find("__LABEL__", wxEmptyString)) {
        // The label is a child: it is hit at the level of the object.
        const d2aIterCU level(ic, &original);
        d2aHitEvent hit(wx, wy, false, 0);
        return label->IsHitWorld(ic, hit);
    }
    if (!GetSubEdit())
        return nullptr;
    // The object's own hit test applies its matrix to reach its children.
    d2aHitEvent hit(wx, wy, false, d2aHitEvent::ChildrenOnly);
    d2aCanvasObject* child = original.IsHitWorld(ic, hit);
    return child && child->GetSubEditAsChild() ? child : nullptr;
}

void d2aCanvasObject::OnCanvasObjectHandleEvent(d2aHandleMouseEvent& event)
{
    d2aIterC* ic = event.GetIterC();
    if (!IsEditCopy(*this) || !ic)
        return;
    const wxMouseEvent& mouse = event.GetMouseEvent();
    double wx = event.GetX();
    double wy = event.GetY();
    d2aRestrictionEngine* engine = EngineOf(*this);
    const d2aBoundingBox box = GetUnTransformedBbox(PropIdIncludeChildren->GetPropertyValue(this) ? 3 : 1);
    d2aDrawingPart* part = ic->GetDrawingPart();
    auto* handle = wxDynamicCast(event.GetEventObject(), d2aCanvasObject);
    const wxString name = handle ? handle->GetName() : wxString();

    if (mouse.LeftDown()) {
        if (part && !handleCursorPushed) {
            part->PushCursor(wxCursor(wxCURSOR_CROSS));
            handleCursorPushed = true;
        }
        if (engine)
            SetEngineReference(engine, wx, wy);
    } else if (mouse.Moving()) {
        if (part)
            part->SetCursor(CursorOf(d2aCURSOR_EDITCOPY_HANDLE));
    } else if (mouse.LeftUp()) {
        if (part && handleCursorPushed)
            part->PopCursor();
        handleCursorPushed = false;
        SubmitTransformToOriginal("setproperty __M_Transform { matrix ( %s %s %s %s %s %s ) } transform");
    } else if (mouse.Dragging()) {
        if (part)
            part->SetCursor(CursorOf(d2aCURSOR_DRAGVERTEX));
        if (engine) {
            if (name.Contains("rotate")) {
                engine->RestrictPoint(wx, wy, CopySnapFeatures, false);
            } else {
                double cx = 0, cy = 0;
                m_lworld.TransformPoint(box.GetMinX() + box.GetWidth() / 2,
                                        box.GetMinY() + box.GetHeight() / 2, cx, cy);
                SetEngineReference(engine, cx, cy);
                engine->RestrictPoint(wx, wy, HandleSnapFeatures, false);
            }
        }
        double x = 0, y = 0;
        ic->GetInverseTransform().TransformPoint(wx, wy, x, y);
        const d2aAffineMatrix old = m_lworld;
        if (name == "rotate")
            RotateByHandle(wx, wy, box);
        else if (name == "skewx" || name == "skewy")
            SkewByHandle(name == "skewx", x, y, box);
        else if (!ScaleByHandle(name, x, y, box, PropIdpreserveAspectRatio->GetPropertyValue(this)))
            event.Skip();
        // A handle pulled through a singular point (a skew of 90 degrees)
        // leaves the copy as it was.
        if (!IsUsable(m_lworld, false))
            SetTransformMatrix(old);
        SetPending(true);
    }
}

bool d2aCanvasObject::ScaleByHandle(const wxString& name, double x, double y, const d2aBoundingBox& box,
                                    bool keepAspect)
{
    const ScaleRule* rule = FindScaleRule(name);
    if (!rule)
        return false;
    double sx = SideFactor(rule->sideX, x, box.GetMinX(), box.GetMaxX());
    double sy = SideFactor(rule->sideY, y, box.GetMinY(), box.GetMaxY());
    if (keepAspect && rule->sideX != 0 && rule->sideY != 0)
        sx = sy = std::max(sx, sy);
    // The fixed point is the corner or edge opposite the handle.
    const double fx = rule->fixedMaxX ? box.GetMaxX() : box.GetMinX();
    const double fy = rule->fixedMaxY ? box.GetMaxY() : box.GetMinY();
    const d2aAffineMatrix old = m_lworld;
    double ax = 0, ay = 0;
    old.TransformPoint(fx, fy, ax, ay);
    SetTransformMatrix(d2aAffineMatrix());
    Scale(sx, sy);
    Transform(old);
    double bx = 0, by = 0;
    m_lworld.TransformPoint(fx, fy, bx, by);
    Translate(ax - bx, ay - by);
    return true;
}

void d2aCanvasObject::SkewByHandle(bool skewX, double x, double y, const d2aBoundingBox& box)
{
    const double cx = box.GetMinX() + box.GetWidth() / 2;
    const double cy = box.GetMinY() + box.GetHeight() / 2;
    const double angle = skewX ? std::atan2(x - (box.GetMinX() + 3 * box.GetWidth() / 4), y - cy)
                               : std::atan2(y - (box.GetMinY() + 3 * box.GetHeight() / 4), x - cx);
    // A skew of a right angle lays the copy flat on a line; the handle then
    // leaves it as it was.
    if (std::fabs(std::cos(angle)) < 1e-6)
        return;
    const d2aAffineMatrix old = m_lworld;
    double ax = 0, ay = 0;
    old.TransformPoint(cx, cy, ax, ay);
    SetTransformMatrix(d2aAffineMatrix());
    if (skewX)
        SkewX(angle * 180 / M_PI);
    else
        SkewY(angle * 180 / M_PI);
    Transform(old);
    double bx = 0, by = 0;
    m_lworld.TransformPoint(cx, cy, bx, by);
    Translate(ax - bx, ay - by);
}

void d2aCanvasObject::RotateByHandle(double wx, double wy, const d2aBoundingBox& box)
{
    double cx = 0, cy = 0;
    m_lworld.TransformPoint(box.GetMinX() + box.GetWidth() / 2, box.GetMinY() + box.GetHeight() / 2, cx, cy);
    const double angle = (wx == cx && wy == cy) ? 0 : std::atan2(wy - cy, wx - cx) * 180 / M_PI;
    d2aAffineMatrix matrix = m_lworld;
    matrix.Rotate(angle - matrix.GetRotation(), cx, cy);
    SetTransformMatrix(matrix);
}

void d2aCanvasObject::OnCanvasObjectEnter(d2aCanvasObjectMouseEvent& event)
{
    // The tip text shows only while the mouse is inside.
    if (auto* held = dynamic_cast<d2aCanvasObjectPtrProperty*>(FindLocalProperty(PropIdObjecttip))) {
        held->SetVisible(true);
        SetPending(true);
    }
    d2aDrawingPart* part = PartOf(event);
    wxWindow* display = part ? part->GetDisplayWindow() : nullptr;
    if (auto* tip = dynamic_cast<d2aTipWindowProperty*>(FindLocalProperty(PropIdTipWindow)); tip && display) {
        if (wxWindow* open = tip->GetValue()) {
            tip->SetValue(nullptr);
            // A tip window holds the mouse until it is dismissed.
            if (auto* tipWindow = dynamic_cast<wxTipWindow*>(open))
                d2aTipWindowProperty::CloseTip(tipWindow);
            else
                open->Destroy();
        }
        // The property's rectangle stands at the mouse, on the screen; or
        // the tip covers the object's own area there.
        wxRect bounds;
        if (tip->GetUseObjectArea() && event.GetIterC()) {
            const wxRect area = GetAbsoluteArea(*event.GetIterC(), 2);
            bounds = wxRect(display->ClientToScreen(area.GetTopLeft()),
                            display->ClientToScreen(area.GetBottomRight()));
        } else {
            bounds = tip->GetBoundsAt(display->ClientToScreen(event.GetMouseEvent().GetPosition()));
        }
        tip->SetValue(new wxTipWindow(display, tip->GetTipText(), 200, nullptr, &bounds));
    }
    if (IsEditCopy(*this) && part)
        part->SetCursor(CursorOf(d2aCURSOR_EDITCOPY_ENTER));
}

void d2aCanvasObject::OnCanvasObjectLeave(d2aCanvasObjectMouseEvent& event)
{
    // The tip text shows only while the mouse is inside.
    if (auto* held = dynamic_cast<d2aCanvasObjectPtrProperty*>(FindLocalProperty(PropIdObjecttip))) {
        held->SetVisible(false);
        SetPending(true);
    }
    d2aDrawingPart* part = PartOf(event);
    if (IsEditCopy(*this) && part)
        part->SetCursor(CursorOf(d2aCURSOR_EDITCOPY_LEAVE));
}

void d2aCanvasObject::OnCanvasObjectPopup(d2aCanvasObjectMouseEvent& event)
{
    d2aDrawingPart* part = PartOf(event);
    wxWindow* display = part ? part->GetDisplayWindow() : nullptr;
    wxMenu* menu = PropIdPopupMenu->GetPropertyValue(this);
    if (!menu || !display) {
        event.Skip();
        return;
    }
    display->PopupMenu(menu, event.GetMouseEvent().GetPosition());
}

void d2aCanvasObject::OnCanvasObjectChar(wxKeyEvent& event)
{
    if (IsEditCopy(*this) && event.GetKeyCode() == WXK_SPACE)
        EndEdit();
    event.Skip();
}
