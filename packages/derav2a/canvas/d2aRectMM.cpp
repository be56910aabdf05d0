// The rectangle by two corners: storage, box, hit test, drawing, outline,
// fitting to the children, pins and its own handle editing.
#include <derav2a/canvas/d2aRectMM.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_CLASS(d2aRectMM, d2aCanvasObject);
D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aRectMM, d2aCanvasObject)

// clang-format off
wxBEGIN_EVENT_TABLE(d2aRectMM, d2aCanvasObject)
    EVT_CANVAS_HANDLE_MOUSE_EVENT(d2aRectMM::OnHandleEvent)
wxEND_EVENT_TABLE()
// clang-format on

d2aPropertyIdDouble* d2aRectMM::PropIdMinX = nullptr;
d2aPropertyIdDouble* d2aRectMM::PropIdMinY = nullptr;
d2aPropertyIdDouble* d2aRectMM::PropIdMaxX = nullptr;
d2aPropertyIdDouble* d2aRectMM::PropIdMaxY = nullptr;
d2aPropertyIdDouble* d2aRectMM::PropIdRadius = nullptr;

bool d2aRectMM::RegisterIds()
{
    PropIdMinX = new d2aPropertyIdDouble("MinX", 0, &d2aRectMM::m_minx);
    PropIdMinY = new d2aPropertyIdDouble("MinY", 0, &d2aRectMM::m_miny);
    PropIdMaxX = new d2aPropertyIdDouble("MaxX", 0, &d2aRectMM::m_maxx);
    PropIdMaxY = new d2aPropertyIdDouble("MaxY", 0, &d2aRectMM::m_maxy);
    PropIdRadius = new d2aPropertyIdDouble("Radius", 0, &d2aRectMM::GetRadius, &d2aRectMM::SetRadius);
    for (d2aPropertyIdDouble* id : {PropIdMinX, PropIdMinY, PropIdMaxX, PropIdMaxY, PropIdRadius})
        AddPropertyId(id);
    return true;
}

const bool d2aRectMM::sm_idsRegistered = d2aRectMM::RegisterIds();

namespace
{

// This name lacks the "handle" prefix that the eight corner and edge handles share. OnHandleEvent
// relies on that to tell the rounding handle from them, so neither naming scheme can change alone.
const wxString rectMMRoundingHandle = "__rounding__";
// Every snapping mode but the three angle modes.
constexpr std::uint32_t rectMMPointSnapMask = 0xFE3FFFFF;

} // namespace

d2aRectMM::d2aRectMM(double x, double y, double w, double h, double radius, double contourwidth)
    : d2aRadiusShape(radius, x, y), m_contourwidth(contourwidth), m_maxx(w), m_maxy(h)
{
}

// The radius is not in this list because the base copies it. A field added to the class has to be
// added here as well, or clones start with its default. That includes the copy being edited, whose
// values Commit writes back to the original.
d2aRectMM::d2aRectMM(const d2aRectMM& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aRadiusShape(other, options, refs), m_contourwidth(other.m_contourwidth), m_minx(other.m_minx),
      m_miny(other.m_miny), m_maxx(other.m_maxx), m_maxy(other.m_maxy), m_border(other.m_border),
      m_fitToChildren(other.m_fitToChildren)
{
}

d2aObject* d2aRectMM::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aRectMM(*this, options, refs);
}

// The corners are stored as given and are not sorted, so a minimum beyond the maximum gives a
// negative width or height. DoIsHitWorld sorts them itself, and DoGetUnTransformedBbox expands a
// box over both, so neither depends on their order.
void d2aRectMM::SetMin(double x, double y)
{
    m_minx = x;
    m_miny = y;
    SetPending(true);
}

void d2aRectMM::SetMax(double x, double y)
{
    m_maxx = x;
    m_maxy = y;
    SetPending(true);
}

void d2aRectMM::SetBorder(double border)
{
    m_border = border;
    SetPending(true);
}

void d2aRectMM::SetFitToChildren(bool fit)
{
    m_fitToChildren = fit;
    SetPending(true);
}

void d2aRectMM::SetContourWidth(double width)
{
    m_contourwidth = width;
    SetPending(true);
}

// The fields go out only in the attribute pass; the base sees every pass. A radius of 0 is left
// out of the output, which works because DoLoad falls back to 0 for a missing attribute.
void d2aRectMM::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                       d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    out.WriteAttribute("minx", m_minx);
    out.WriteAttribute("miny", m_miny);
    out.WriteAttribute("maxx", m_maxx);
    out.WriteAttribute("maxy", m_maxy);
    if (m_radius != 0)
        out.WriteAttribute("radius", m_radius);
    d2aShape::WriteOptionalLength(out, "contourwidth", m_contourwidth);
}

void d2aRectMM::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_minx = in.GetAttributeValueDouble("minx", 0);
    m_miny = in.GetAttributeValueDouble("miny", 0);
    m_maxx = in.GetAttributeValueDouble("maxx", 0);
    m_maxy = in.GetAttributeValueDouble("maxy", 0);
    m_radius = in.GetAttributeValueDouble("radius", 0);
    m_contourwidth = in.GetAttributeValueDouble("contourwidth", 0);
}

// Bit 1 of flags asks for the bare corner box. Without it, a positive radius and the contour band
// enlarge the box: corners (0, 0) and (100, 50) with radius 10 give (-10, -10) to (110, 60) before
// the contour margin. A negative radius cuts into the corners and leaves the box as it is.
d2aBoundingBox d2aRectMM::DoGetUnTransformedBbox(int flags) const
{
    d2aBoundingBox box;
    box.Expand(m_minx, m_miny);
    box.Expand(m_maxx, m_maxy);
    if (!(flags & 1)) {
        if (m_radius > 0)
            box.Enlarge(m_radius);
        d2aShape::AddContourMargin(box, m_contourwidth);
    }
    return box;
}

// Tests against the sorted corners, grown by a positive radius just as DoRender draws them. The
// margin adds up the stroke, the hit tolerance and the contour width; a negative contour width
// could take the sum below zero, so it is clamped at 0.
bool d2aRectMM::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const double grow = m_radius > 0 ? m_radius : 0;
    const double margin = ic.GetStrokeWorldExtend() + std::fabs(ic.GetTransformedHitMargin()) + m_contourwidth;
    const d2aHitResult result =
        HitTestRectangle(hitEvent.x, hitEvent.y, std::min(m_minx, m_maxx) - grow, std::min(m_miny, m_maxy) - grow,
                         std::max(m_minx, m_maxx) + grow, std::max(m_miny, m_maxy) + grow, std::max(0.0, margin));
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

// A contour needs the outline as paths, so any contour width other than 0 goes through
// RenderVpaths; otherwise the drawer takes the rectangle directly.
void d2aRectMM::DoRender(d2aIterC& ic, int clipparent)
{
    if (m_contourwidth != 0) {
        d2aShape::RenderVpaths(*this, ic, clipparent);
        return;
    }
    // The sign of the radius chooses the form. With width 100, r = -10 keeps the box and rounds
    // its corners inward by 10. With r = 10 the box is drawn from 10 before the minimum with width
    // 120, so each stored corner becomes the centre of its arc.
    const double w = m_maxx - m_minx, h = m_maxy - m_miny, r = m_radius;
    if (r <= 0)
        ic.GetDrawer2D()->DrawRoundedRectangle(m_minx, m_miny, w, h, -r);
    else
        ic.GetDrawer2D()->DrawRoundedRectangle(m_minx - r, m_miny - r, w + 2 * r, h + 2 * r, r);
}

// RectOutline takes an origin and a size, not two corners, hence the differences.
d2aCanvasObjectList* d2aRectMM::GetAsCanvasVpaths(bool transform) const
{
    return d2aShape::RectOutline(*this, m_minx, m_miny, m_maxx - m_minx, m_maxy - m_miny, m_radius, m_contourwidth,
                                 transform);
}

d2aVertexList* d2aRectMM::GetAsVertexList(bool& isPolygon) const
{
    return d2aShape::VertexListFromOutline(*this, isPolygon);
}

// A box that is still valid means nothing has changed, so the base update and the fitting are both
// skipped.
bool d2aRectMM::DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                         const d2aBoundingBox& propbox)
{
    if (m_bbox.GetValid())
        return false;
    const bool changed = d2aCanvasObject::DoUpdate(mode, childbox, clipbox, propbox);
    // While the object is edited, fitting would overwrite the corners that OnHandleEvent sets from
    // the drag. Without a valid child box the last corners stay. A child box from 10 to 60 with
    // border 5 gives 5 to 65.
    if (m_fitToChildren && !GetEditingRender() && childbox.GetValid()) {
        m_minx = childbox.GetMinX() - m_border;
        m_miny = childbox.GetMinY() - m_border;
        m_maxx = childbox.GetMaxX() + m_border;
        m_maxy = childbox.GetMaxY() + m_border;
    }
    return changed;
}

// The candidates are the centre and eight outline points, corners and edge midpoints in turn
// around the box. For (0, 0) to (100, 40) the centre is (50, 20). The position and margin
// arguments play no part.
bool d2aRectMM::GeneratePins(d2aPinClass* pinClass, int task, double, double, double)
{
    const double w = m_maxx - m_minx, h = m_maxy - m_miny;
    const double cx = m_minx + w / 2, cy = m_miny + h / 2;
    const wxPoint2DDouble outline[8] = {{m_minx, m_miny}, {m_minx, cy}, {m_minx, m_maxy}, {cx, m_maxy},
                                        {m_maxx, m_maxy}, {m_maxx, cy}, {m_maxx, m_miny}, {cx, m_miny}};
    return d2aShape::GeneratePinsAt(*this, pinClass, task, {cx, cy}, outline, d2aShape::PinReuse::Any);
}

// ---------------------------------------------------------------- editing

namespace
{

// Pairs a handle's name with its place in the rectangle's own coordinates. Corners are numbered 1
// to 4 around the box, starting at the minimum corner, and an edge handle's name joins its two
// corners: handle12 lies midway between handle1 and handle2.
struct RectMMHandlePlace {
    const char* name;
    double x, y;
};

} // namespace

// Edit mode 1 builds the handles here. Any other mode is left to the base class, after children,
// rotation and skew have been switched off for it.
bool d2aRectMM::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    if (!GetEditable())
        return false;
    if (editmode != 1) {
        PropIdIncludeChildren->SetValue(this, false);
        PropIdAllowrotation->SetValue(this, false);
        PropIdAllowskew->SetValue(this, false);
        return d2aCanvasObject::DoStartEdit(editmode, editstyle);
    }
    PropIdAllowrotation->SetValue(this, false);
    PropIdAllowskew->SetValue(this, false);
    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);
    const double w = m_maxx - m_minx;
    // A positive radius on a box of positive width sits left of the box.
    const double offset = (m_radius > 0) == (w > 0) ? -m_radius : m_radius;
    d2aHabitat* habitat = GetHabitat();
    const d2aHandle* model = habitat ? habitat->GetHandle() : nullptr;
    // The habitat's handle sets the size, with 7 as the fallback. The rounding handle is one and a
    // half times as large, rounded to a whole number: 7 gives 10.5 and then 11.
    const double size = model ? model->GetWidth() : 7, height = model ? model->GetHeight() : 7;
    auto* rounding = new d2aHandle(this, m_minx + offset, m_miny, rectMMRoundingHandle, std::floor(1.5 * size + 0.5),
                                   std::floor(1.5 * height + 0.5), 0, 0);
    rounding->SetLayer(GetLayer());
    Append(rounding);
    for (const char* name : {"handle1", "handle2", "handle3", "handle4", "handle12", "handle23", "handle34",
                             "handle41"})
        d2aShape::AddHandle(*this, name, 0, 0);
    // The eight handles were added at (0, 0) and get their real places only here, so this has to
    // follow the loop.
    PlaceHandles();
    d2aShape::MarkEditAids(*this);
    return true;
}

// Finds each handle by name and moves it to match the present corners. A handle that does not
// exist is passed over. The rounding handle is not in the table; its callers place it.
void d2aRectMM::PlaceHandles()
{
    const double cx = (m_minx + m_maxx) / 2, cy = (m_miny + m_maxy) / 2;
    const RectMMHandlePlace places[] = {{"handle1", m_minx, m_miny},  {"handle2", m_minx, m_maxy},
                                        {"handle3", m_maxx, m_maxy},  {"handle4", m_maxx, m_miny},
                                        {"handle12", m_minx, cy},     {"handle23", cx, m_maxy},
                                        {"handle34", m_maxx, cy},     {"handle41", cx, m_miny}};
    for (const RectMMHandlePlace& place : places)
        if (auto* handle = wxDynamicCast(Find(place.name), d2aHandle))
            handle->SetPosXY(place.x, place.y);
}

// Runs on the editing copy when a drag ends. Without an original or a command processor nothing is
// written.
void d2aRectMM::Commit(bool rounding)
{
    // The original takes the copy's corners, or its radius, as one step.
    auto* original = wxDynamicCast(GetOriginal(), d2aRectMM);
    d2aDrawing* drawing = GetRoot();
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (!original || !processor)
        return;
    // The group makes the four corner commands a single undo step; submitted alone, each would
    // have to be undone by itself.
    d2aCommandGroup* group = processor->CommandGroupStart("rectangle edit");
    const auto set = [&](d2aPropertyIdDouble* id, double value) {
        processor->Submit(new d2aCommand_SetCanvasProperty(original, new d2aDoubleProperty(id, value)));
    };
    if (rounding) {
        set(PropIdRadius, m_radius);
    } else {
        set(PropIdMinX, m_minx);
        set(PropIdMinY, m_miny);
        set(PropIdMaxX, m_maxx);
        set(PropIdMaxY, m_maxy);
    }
    processor->CommandGroupEnd(group);
    // The corner ids write straight to the fields and do not pass through SetMin or SetMax, so the
    // original has to be marked pending here.
    original->SetPending(true);
}

// A drag changes only this copy, step by step; FollowsDrag runs the given Commit to hand the
// result to the original. The pointer position is snapped and converted to local coordinates
// before it is used.
void d2aRectMM::OnHandleEvent(d2aHandleMouseEvent& event)
{
    d2aHandle* handle = d2aShape::OwnModeHandle(*this, event);
    if (!handle)
        return;
    const wxString name = handle->GetName();
    if (!d2aShape::FollowsDrag(event, [&] { Commit(name == rectMMRoundingHandle); }))
        return;
    const wxPoint2DDouble local = d2aShape::RestrictedLocal(*this, event, rectMMPointSnapMask);
    const double x = local.m_x, y = local.m_y;
    // Each handle moves the sides its name touches: handle3 sets both maximum values, handle34
    // only m_maxx. Nothing stops a side from being dragged past the opposite one, which turns the
    // width or height negative.
    if (name == "handle1" || name == "handle2" || name == "handle12")
        m_minx = x;
    if (name == "handle3" || name == "handle4" || name == "handle34")
        m_maxx = x;
    if (name == "handle1" || name == "handle4" || name == "handle41")
        m_miny = y;
    if (name == "handle2" || name == "handle3" || name == "handle23")
        m_maxy = y;
    if (name == rectMMRoundingHandle) {
        const double w = m_maxx - m_minx, h = m_maxy - m_miny;
        const double old = m_radius;
        if (!((x < 0 && w < 0) || (x > 0 && w > 0)))
            m_radius = std::fabs(x);
        else if (std::fabs(x) < std::fabs(w) / 2 && std::fabs(x) < std::fabs(h) / 2)
            m_radius = -std::fabs(x);
        if (m_radius != old)
            handle->SetPosXY(x, m_miny);
    } else if (!name.StartsWith("handle")) {
        // A handle with an unknown name is not ours to move, so the event is passed on for other
        // handlers.
        event.Skip();
        return;
    }
    if (auto* rounding = wxDynamicCast(Find(rectMMRoundingHandle), d2aHandle))
        rounding->SetPosXY(m_minx + m_radius, m_miny);
    // One moved side shifts the neighbouring corners and the edge midpoints too, so all eight
    // handles are placed anew, not just the dragged one.
    PlaceHandles();
    SetPending(true);
}
