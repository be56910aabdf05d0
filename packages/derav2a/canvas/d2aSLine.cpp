/*
 * Keeps a line as two points in its own coordinates, with m_lworld mapping them to the parent.
 * Drawing, the box and storage use the points as stored, while snapping, the length and by default
 * the position getters map them first. In the end point edit mode a drag changes only the copy
 * being edited; releasing the button submits a command that moves the same point of the original.
 * The two handles are told apart by name, so DoStartEdit and OnHandleEvent must agree on the
 * names.
 */
#include <derav2a/canvas/d2aSLine.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStraightLine.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aShapeCommands.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aSLine, d2aCanvasObject);
D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aSLine, d2aCanvasObject)

// clang-format off
wxBEGIN_EVENT_TABLE(d2aSLine, d2aCanvasObject)
    EVT_CANVAS_HANDLE_MOUSE_EVENT(d2aSLine::OnHandleEvent)
    EVT_CHAR(d2aSLine::OnChar)
wxEND_EVENT_TABLE()
// clang-format on

d2aPropertyIdDouble* d2aSLine::PropIdX1 = nullptr;
d2aPropertyIdDouble* d2aSLine::PropIdX2 = nullptr;
d2aPropertyIdDouble* d2aSLine::PropIdY1 = nullptr;
d2aPropertyIdDouble* d2aSLine::PropIdY2 = nullptr;

// Runs while the static objects of this file are initialized, through sm_idsRegistered. The null
// values of the PropId pointers are constant initialization and come before that, so they cannot
// overwrite the ids created here.
bool d2aSLine::RegisterIds()
{
    // The ids are bound to the members themselves, so they stand for local coordinates without
    // m_lworld applied.
    PropIdX1 = new d2aPropertyIdDouble("X1", 0, &d2aSLine::m_x1);
    PropIdX2 = new d2aPropertyIdDouble("X2", 0, &d2aSLine::m_x2);
    PropIdY1 = new d2aPropertyIdDouble("Y1", 0, &d2aSLine::m_y1);
    PropIdY2 = new d2aPropertyIdDouble("Y2", 0, &d2aSLine::m_y2);
    for (d2aPropertyIdDouble* id : {PropIdX1, PropIdX2, PropIdY1, PropIdY2})
        AddPropertyId(id);
    return true;
}

const bool d2aSLine::sm_idsRegistered = d2aSLine::RegisterIds();

namespace
{

// Handles of the line's own edit mode.
const wxString startHandle = "__startpoint__";
const wxString endHandle = "__endpoint__";

// Every snapping mode but the three angle modes.
constexpr std::uint32_t slinePointSnapMask = 0xFE3FFFFF;

} // namespace

d2aSLine::d2aSLine(double x1, double y1, double x2, double y2, double contourwidth)
    : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_contourwidth(contourwidth)
{
}

// A new member has to be added to this list as well, or every clone starts with its default value.
d2aSLine::d2aSLine(const d2aSLine& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_x1(other.m_x1), m_y1(other.m_y1), m_x2(other.m_x2),
      m_y2(other.m_y2), m_contourwidth(other.m_contourwidth), m_pathtype(other.m_pathtype)
{
}

d2aObject* d2aSLine::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aSLine(*this, options, refs);
}

// ------------------------------------------------------------- end points

namespace
{

// Takes both coordinates even where a getter returns only one, because under rotation or skew each
// result depends on both: a quarter turn about the origin brings (10, 0) to x = 0.
wxPoint2DDouble Mapped(const d2aAffineMatrix& matrix, double x, double y, bool transform)
{
    wxPoint2DDouble p(x, y);
    if (transform)
        matrix.TransformPoint(x, y, p.m_x, p.m_y);
    return p;
}

} // namespace

double d2aSLine::GetPosX1(bool transform) const
{
    return Mapped(m_lworld, m_x1, m_y1, transform).m_x;
}

double d2aSLine::GetPosY1(bool transform) const
{
    return Mapped(m_lworld, m_x1, m_y1, transform).m_y;
}

double d2aSLine::GetPosX2(bool transform) const
{
    return Mapped(m_lworld, m_x2, m_y2, transform).m_x;
}

double d2aSLine::GetPosY2(bool transform) const
{
    return Mapped(m_lworld, m_x2, m_y2, transform).m_y;
}

// Maps the points before measuring, so scaling counts: (0, 0) to (3, 4) under a uniform scale of 2
// gives 10, not 5.
double d2aSLine::GetLength() const
{
    return Mapped(m_lworld, m_x1, m_y1, true).GetDistance(Mapped(m_lworld, m_x2, m_y2, true));
}

void d2aSLine::SetPosXY1(double x, double y, bool afterinversion)
{
    // ToLocal changes x and y in place, so it has to come before they are stored. Callers that
    // already hold local coordinates pass false, or the point would be converted twice.
    if (afterinversion)
        d2aShape::ToLocal(*this, x, y);
    m_x1 = x;
    m_y1 = y;
    SetPending(true);
}

void d2aSLine::SetPosXY2(double x, double y, bool afterinversion)
{
    if (afterinversion)
        d2aShape::ToLocal(*this, x, y);
    m_x2 = x;
    m_y2 = y;
    SetPending(true);
}

// Moves both ends with a single SetPending, where SetPosXY1 followed by SetPosXY2 would make two.
void d2aSLine::SetPosXY12(double x1, double y1, double x2, double y2, bool afterinversion)
{
    if (afterinversion) {
        d2aShape::ToLocal(*this, x1, y1);
        d2aShape::ToLocal(*this, x2, y2);
    }
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    SetPending(true);
}

void d2aSLine::SetContourWidth(double width)
{
    m_contourwidth = width;
    SetPending(true);
}

// ---------------------------------------------------------------- storage

void d2aSLine::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                      d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    // The points go out in local coordinates, without the matrix. The names must stay the same as
    // those DoLoad reads.
    d2aShape::WriteLength(out, "x1", m_x1);
    d2aShape::WriteLength(out, "y1", m_y1);
    d2aShape::WriteLength(out, "x2", m_x2);
    d2aShape::WriteLength(out, "y2", m_y2);
    d2aShape::WriteOptionalLength(out, "contourwidth", m_contourwidth);
}

void d2aSLine::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    // The line's own values are plain attributes; during the other parts only the base class has
    // something to read.
    if (part != d2aXmlSer_attrib)
        return;
    m_x1 = d2aShape::ReadLength(in, "x1");
    m_y1 = d2aShape::ReadLength(in, "y1");
    m_x2 = d2aShape::ReadLength(in, "x2");
    m_y2 = d2aShape::ReadLength(in, "y2");
    m_contourwidth = d2aShape::ReadLength(in, "contourwidth");
}

// -------------------------------------------------------- box, draw, hit

d2aBoundingBox d2aSLine::DoGetUnTransformedBbox(int flags) const
{
    d2aBoundingBox box;
    box.Expand(m_x1, m_y1);
    box.Expand(m_x2, m_y2);
    // Bit 1 of flags asks for the bare box of the two points; without it the box also makes room
    // for the contour width.
    if (!(flags & 1))
        d2aShape::AddContourMargin(box, m_contourwidth);
    return box;
}

void d2aSLine::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    if (GetContourWidth() == 0) {
        drawer->DrawLine(m_x1, m_y1, m_x2, m_y2);
        return;
    }
    // The band ends flush with the end points; a line of no length still
    // shows as a short upright bar.
    const double length = std::hypot(m_x2 - m_x1, m_y2 - m_y1);
    // (nx, ny) is the unit normal of the line, and the band's corners lie half the width to either
    // side. For (0, 0) to (10, 0) with width 4 the normal is (0, -1) and h is 2, giving the
    // corners (0, 2), (10, 2), (10, -2) and (0, -2). The fixed normal for length 0 avoids dividing
    // 0 by 0.
    const double nx = length == 0 ? 0 : (m_y2 - m_y1) / length;
    const double ny = length == 0 ? -1 : (m_x1 - m_x2) / length;
    const double h = m_contourwidth / 2;
    d2aVertexList band;
    band.AddPoint(m_x1 - h * nx, m_y1 - h * ny);
    band.AddPoint(m_x2 - h * nx, m_y2 - h * ny);
    band.AddPoint(m_x2 + h * nx, m_y2 + h * ny);
    band.AddPoint(m_x1 + h * nx, m_y1 + h * ny);
    drawer->DrawPolygon(&band, false, wxODDEVEN_RULE);
}

bool d2aSLine::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const double margin = ic.GetStrokeWorldExtend() + ic.GetTransformedHitMargin();
    // Without a direction there is no line to measure from, so a square around the point is tested
    // instead.
    if (m_x1 == m_x2 && m_y1 == m_y2)
        return std::fabs(hitEvent.x - m_x1) < margin && std::fabs(hitEvent.y - m_y1) < margin;
    const d2aStraightLine line(m_x1, m_y1, m_x2, m_y2);
    double distance = 0;
    d2aHitResult result;
    // The distance allowed grows by half the band: with a margin of 1 and a contour width of 4 it
    // is 3 from the centre line.
    if (line.PointInLine({hitEvent.x, hitEvent.y}, distance, margin + m_contourwidth / 2) == 3) {
        result.m_hit = d2aHitResult::HIT_STROKE;
        result.m_side = d2aHitResult::SIDE_OUTSIDE;
        result.m_place = d2aHitResult::PLACE_EDGE;
    }
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

bool d2aSLine::RestrictToObject(d2aIterC& ic, const wxPoint2DDouble& point, wxPoint2DDouble& best,
                                std::uint32_t features, double threshold)
{
    if (!GetSnapTo())
        return false;
    bool moved = false;
    if (features & 0x100)
        moved |= SetPointIfCloser(point, Mapped(m_lworld, m_x1, m_y1, true), best, threshold);
    if (features & 0x200)
        moved |= SetPointIfCloser(point, Mapped(m_lworld, m_x2, m_y2, true), best, threshold);
    // The base call stands left of the || so that it runs even when an end point was already
    // taken; with the operands swapped it would be skipped.
    return d2aCanvasObject::RestrictToObject(ic, point, best, features, threshold) || moved;
}

bool d2aSLine::EliminateMatrix()
{
    // The points must be mapped before the base class is called, while m_lworld is still the
    // matrix they were stored under.
    m_lworld.TransformPoint(m_x1, m_y1, m_x1, m_y1);
    m_lworld.TransformPoint(m_x2, m_y2, m_x2, m_y2);
    return d2aCanvasObject::EliminateMatrix();
}

d2aCanvasObjectList* d2aSLine::GetAsCanvasVpaths(bool transform) const
{
    auto* segments = new d2aVpath();
    segments->MoveTo(m_x1, m_y1);
    segments->LineTo(m_x2, m_y2);
    d2aCanvasObjectList* list = d2aShape::OutlineList(*this, segments, transform);
    // The cast is unchecked: it relies on OutlineList returning a list that is not empty and has a
    // d2aVectorPath in front.
    auto* path = static_cast<d2aVectorPath*>(list->front().Get());
    path->SetContourWidth(GetContourWidth());
    path->SetPathType(1);
    return list;
}

// ---------------------------------------------------------------- editing

bool d2aSLine::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    // The handles are placed at the local points, the same coordinates OnHandleEvent later gives
    // to SetPosXY.
    return d2aShape::StartHandleEdit(*this, editmode, editstyle, [this] {
        d2aShape::AddHandle(*this, startHandle, m_x1, m_y1);
        d2aShape::AddHandle(*this, endHandle, m_x2, m_y2);
    });
}

void d2aSLine::OnHandleEvent(d2aHandleMouseEvent& event)
{
    auto* handle = wxDynamicCast(event.GetCanvasObject(), d2aHandle);
    const bool begin = handle && handle->GetName() == startHandle;
    // Events of other handles, such as those of the box, are skipped so that handling goes on
    // elsewhere.
    if (!GetEditingRender() || !handle || !(begin || handle->GetName() == endHandle)) {
        event.Skip();
        return;
    }
    const wxMouseEvent& mouse = event.GetMouseEvent();
    if (mouse.LeftUp()) {
        // A copy whose original is gone or is no line has nothing to commit.
        auto* original = wxDynamicCast(GetOriginal(), d2aSLine);
        d2aDrawing* drawing = GetRoot();
        // Commits the point as the last drag left it, with snapping applied, and not the mouse
        // position of the release.
        const double x = begin ? m_x1 : m_x2, y = begin ? m_y1 : m_y2;
        if (original && drawing && drawing->GetCanvasCommandProcessor())
            drawing->GetCanvasCommandProcessor()->Submit(
                new d2aCommand_MovePoint(original, x, y, begin, false));
        handle->SetPosXY(x, y);
    } else if (mouse.Dragging()) {
        // The result is already in local coordinates, hence the false passed to the setters below.
        const wxPoint2DDouble p = d2aShape::RestrictedLocal(*this, event, slinePointSnapMask);
        if (begin)
            SetPosXY1(p.m_x, p.m_y, false);
        else
            SetPosXY2(p.m_x, p.m_y, false);
        // The handle follows the stored point, so it shows where snapping put the end and not
        // where the mouse is.
        handle->SetPosXY(begin ? m_x1 : m_x2, begin ? m_y1 : m_y2);
        SetPending(true);
    } else {
        event.Skip();
    }
}

void d2aSLine::OnChar(wxKeyEvent& event)
{
    // Tab switches between the box handles (0) and the end points (1).
    if (!d2aShape::SwitchEditModeOnTab(*this, event))
        event.Skip();
}
