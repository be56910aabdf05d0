/*
 * Gives the canvas's shape classes free functions for the work they have in common: scaled lengths
 * in the XML, outlines as vector paths, connection pins, arc mathematics, hit records and edit
 * copies. Outlines start as segment paths in the shape's own coordinates, and OutlineList wraps
 * them in a vector path with the shape's look and, on request, its matrix. Drawing and vertex
 * lists then work from the list the shape returns, which they must free unless it is the shared
 * empty one. Editing runs from StartHandleEdit, which adds handles and then marks them, to the
 * event helpers that sort out gestures and turn world positions into the copy's coordinates.
 */
#include <derav2a/canvas/d2aShape.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aArrow.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aClipPathProperty.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aEndsLine.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aImageMM.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLibraryReference.h>
#include <derav2a/canvas/d2aOrigin.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPolygonLClipper.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRectC.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aSurface.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/d2aVirtWire.h>
#include <derav2a/canvas/d2aWires.h>
#include <derav2a/canvas/d2aWireEnd.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/event.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace d2aShape
{

// The table is built on the first call and shared by later ones, so the reference stays valid for
// the rest of the program.
const std::vector<const wxClassInfo*>& ClassInfos()
{
    static const std::vector<const wxClassInfo*> classes = {
        wxCLASSINFO(d2aPolygonL),
        wxCLASSINFO(d2aPolygonLClipper),
        wxCLASSINFO(d2aPolygonLClipper2),
        wxCLASSINFO(d2aSurface),
        wxCLASSINFO(d2aPolylineL),
        wxCLASSINFO(d2aWirePolylineL),
        wxCLASSINFO(d2aWireEnd),
        wxCLASSINFO(d2aVirtWire),
        wxCLASSINFO(d2aVectorPath),
        wxCLASSINFO(d2aClipPathProperty),
        wxCLASSINFO(d2aSLine),
        wxCLASSINFO(d2aRect),
        wxCLASSINFO(d2aText),
        wxCLASSINFO(d2aImage),
        wxCLASSINFO(d2aLibraryReference),
        wxCLASSINFO(d2aOrigin),
        wxCLASSINFO(d2aRectC),
        wxCLASSINFO(d2aArrow),
        wxCLASSINFO(d2aCircle),
        wxCLASSINFO(d2aEllipse),
        wxCLASSINFO(d2aArc),
        wxCLASSINFO(d2aEllipticArc),
        wxCLASSINFO(d2aEndsLine),
        wxCLASSINFO(d2aScaledEndLine),
        wxCLASSINFO(d2aEndsEllipticChord),
        wxCLASSINFO(d2aWires),
        wxCLASSINFO(d2aImageMM),
        wxCLASSINFO(d2aRgbaImage),
    };
    return classes;
}

void WriteOptionalLength(d2aIOHandlerXmlSerOut& out, d2aXMLName name, double value)
{
    // The test is exact and on the unscaled value: a tiny length is still written, and the scale
    // has no say in whether the attribute appears.
    if (value != 0)
        WriteLength(out, name, value);
}

void WriteLength(d2aIOHandlerXmlSerOut& out, d2aXMLName name, double value)
{
    // Writing and reading both multiply, each by its own handler's scale, so a length survives a
    // round trip only if the two scales are reciprocal: 3 written at scale 10 is 30, and needs 0.1
    // on reading to be 3 again.
    out.WriteAttribute(name, value * out.GetScale());
}

double ReadLength(const d2aIOHandlerXmlSerIn& in, d2aXMLName name)
{
    return in.GetAttributeValueDouble(name, 0) * in.GetScale();
}

double RequireLength(const d2aIOHandlerXmlSerIn& in, d2aXMLName name)
{
    return in.RequireAttributeValueDouble(name) * in.GetScale();
}

void AddContourMargin(d2aBoundingBox& box, double contourWidth)
{
    // A width of 0 or less adds nothing, and an invalid box is left alone so that it is not grown
    // into something that looks like a real extent. A width of 4 enlarges by 2.
    if (contourWidth > 0 && box.GetValid())
        box.Enlarge(contourWidth / 2);
}

void RenderVpaths(const d2aCanvasObject& shape, d2aIterC& ic, int clipparent)
{
    // Passing false keeps the shape's own matrix out of the points, so the outline is in the
    // shape's coordinates while it is drawn with the caller's context.
    d2aCanvasObjectList* paths = shape.GetAsCanvasVpaths(false);
    // The shared empty list of shapes without an outline is not ours.
    if (!paths || paths == wxNullCanvasObjectList)
        return;
    for (const d2aCanvasObjectPtr& path : *paths)
        if (path)
            path->DoRender(ic, clipparent);
    delete paths;
}

namespace
{

// A units scale that cannot divide leaves the aberration as it is.
double PerUnit(const d2aCanvasObject& shape, double aberration)
{
    // A larger scale tightens the tolerance: an aberration of 0.1 at scale 2 becomes 0.05. Zero,
    // negative, infinite and NaN scales all fail the test below.
    const d2aDrawing* drawing = shape.GetRoot();
    const double scale = drawing ? drawing->GetUnitsScale() : 1.0;
    return std::isfinite(scale) && scale > 0 ? aberration / scale : aberration;
}

} // namespace

double ArcAberration(const d2aCanvasObject& shape)
{
    // A shape without a habitat gets a tolerance of 0, as it does in SplineAberration.
    const d2aHabitat* habitat = shape.GetHabitat();
    return PerUnit(shape, habitat ? habitat->GetArcConversionAberration().GetValue() : 0.0);
}

double SplineAberration(const d2aCanvasObject& shape)
{
    const d2aHabitat* habitat = shape.GetHabitat();
    return PerUnit(shape, habitat ? habitat->GetConversionAberration().GetValue() : 0.0);
}

void ToLocal(const d2aCanvasObject& shape, double& x, double& y)
{
    if (shape.GetTransformMatrix().IsIdentityFlagged())
        return;
    // Inverts a copy, since the shape's own matrix must not change.
    d2aAffineMatrix inverse = shape.GetTransformMatrix();
    inverse.Invert();
    inverse.TransformPoint(x, y, x, y);
}

wxPoint2DDouble ToLocal(const d2aCanvasObject& shape, const wxPoint2DDouble& point)
{
    double x = point.m_x, y = point.m_y;
    ToLocal(shape, x, y);
    return {x, y};
}

namespace
{

bool StandsAt(const d2aIterC* ic, const d2aCanvasObject& copy)
{
    // Only the deepest level counts: a context that merely passes through the copy on its way to a
    // child does not stand at it. The check for more than 0 levels must come first, because levels
    // - 1 would wrap around on an unsigned 0.
    const std::size_t levels = ic ? ic->GetLevelCount() : 0;
    return levels > 0 && ic->GetLevelRecord(levels - 1)->GetObject() == &copy;
}

} // namespace

wxPoint2DDouble EventToLocal(const d2aCanvasObject& copy, const d2aIterC* ic, double x, double y)
{
    // The fallback undoes the copy's own matrix alone, so it treats (x, y) as a point in the
    // parent's coordinates.
    if (!StandsAt(ic, copy))
        return ToLocal(copy, wxPoint2DDouble(x, y));
    wxPoint2DDouble local;
    ic->GetInverseTransform().TransformPoint(x, y, local.m_x, local.m_y);
    return local;
}

wxPoint2DDouble LocalToEvent(const d2aCanvasObject& copy, const d2aIterC* ic, double x, double y)
{
    // Chooses by the same test as EventToLocal, so that with the same context the two undo each
    // other.
    const d2aAffineMatrix& matrix = StandsAt(ic, copy) ? ic->GetTransform() : copy.GetTransformMatrix();
    wxPoint2DDouble world;
    matrix.TransformPoint(x, y, world.m_x, world.m_y);
    return world;
}

void CloseRun(d2aVertexList& vertices)
{
    if (vertices.size() < 2)
        return;
    const d2aLineSegment* first = vertices.front();
    const d2aLineSegment* last = vertices.back();
    // The comparison is exact, so a run that already ends on its first point gains no duplicate.
    // The vertices (0, 0), (4, 0), (4, 3) gain a fourth at (0, 0).
    if (first->m_x != last->m_x || first->m_y != last->m_y)
        vertices.AddPoint(first->m_x, first->m_y);
}

d2aCanvasObjectList* OutlineList(const d2aCanvasObject& shape, d2aVpath* segments, bool transform)
{
    const d2aAffineMatrix& matrix = shape.GetTransformMatrix();
    if (transform && !matrix.IsIdentityFlagged()) {
        // Mapping only the points is enough while circles stay circles. A scale of 2 by 1 turns an
        // arc into part of an ellipse, which an arc segment cannot hold, so that case goes through
        // Transform.
        if (KeepsCircles(matrix))
            segments->MapPoints(matrix);
        else
            segments->Transform(matrix);
    }
    // The path takes over the segments and the list holds the path, so the caller has just the
    // list to free.
    auto* path = new d2aVectorPath(segments);
    path->SetStroke(shape.GetStroke());
    path->SetFill(shape.GetFill());
    path->SetLayer(shape.GetLayer());
    auto* list = new d2aCanvasObjectList();
    list->push_back(path);
    return list;
}

namespace
{

// A quarter circle from the path's last point around (cx, cy), ending in
// the direction of (ex, ey) and passing the direction of (mx, my).
void ShapeQuarterTo(d2aVpath& path, double cx, double cy, double ex, double ey, double mx, double my,
                    d2aPATHSEG_ENDSTATE close = d2aPATHSEG_END_OPEN)
{
    // The arc starts at the path's last point, so the path must already have one; on an empty path
    // the index size() - 1 would wrap around.
    path.push_back(
        new d2aVpathArcSegment(*path[path.size() - 1], cx, cy, ex, ey, mx, my, d2aPATHSEG_ARCTO, close));
}

void ShapeRoundedCorners(d2aVpath& path, double w, double h, double radius)
{
    const double r = std::fabs(radius);
    // The offsets take the signs of the width and height, so that inward stays inward for a box
    // drawn towards negative x or y.
    const double rx = w < 0 ? -r : r, ry = h < 0 ? -r : r;
    if (radius < 0) {
        // Inward corners stay within the box. For w = 10, h = 6 and radius -2 the path starts at
        // (2, 0), turns around (2, 2) to (0, 2), runs to (0, 4), turns around (2, 4) to (2, 6),
        // and goes on likewise until the last quarter closes it.
        path.MoveTo(rx, 0);
        ShapeQuarterTo(path, rx, ry, 0, ry, 0, 0);
        path.LineTo(0, h - ry);
        ShapeQuarterTo(path, rx, h - ry, rx, h, 0, h);
        path.LineTo(w - rx, h);
        ShapeQuarterTo(path, w - rx, h - ry, w, h - ry, w, h);
        path.LineTo(w, ry);
        ShapeQuarterTo(path, w - rx, ry, w - rx, 0, w, 0, d2aPATHSEG_END_CLOSED);
    } else {
        // Outward corners are centred on the box's own corners, so the outline grows by the radius
        // on every side. For w = 10, h = 6 and radius 2 it starts at (0, -2), turns around (0, 0)
        // to (-2, 0), and spans (-2, -2) to (12, 8).
        path.MoveTo(0, -ry);
        ShapeQuarterTo(path, 0, 0, -rx, 0, -rx, -ry);
        path.LineTo(-rx, h);
        ShapeQuarterTo(path, 0, h, 0, h + ry, -rx, h + ry);
        path.LineTo(w, h + ry);
        ShapeQuarterTo(path, w, h, w + rx, h, w + rx, h + ry);
        path.LineTo(w + rx, 0);
        ShapeQuarterTo(path, w, 0, w, -ry, w + rx, -ry, d2aPATHSEG_END_CLOSED);
    }
}

} // namespace

// Traces the box from the origin first and shifts it afterwards, so the corner code needs no
// offsets. The caller owns the returned list.
d2aCanvasObjectList* RectOutline(const d2aCanvasObject& shape, double x, double y, double w, double h,
                                 double radius, double contourwidth, bool transform)
{
    auto* path = new d2aVpath();
    if (radius == 0 && contourwidth == 0) {
        path->MoveTo(0, 0);
        path->LineTo(0, h);
        path->LineTo(w, h);
        path->LineTo(w, 0);
        path->Close();
    } else if (radius == 0) {
        // The band as two rectangles joined by unstroked moves.
        const double c = contourwidth / 2;
        // For w = 10, h = 6 and a contour width of 2, c is 1: the outer box spans (-1, -1) to (11,
        // 7) and the inner one (1, 1) to (9, 5). The inner box runs in the opposite direction, so
        // the middle stays a hole under a winding fill rule as well.
        path->MoveTo(-c, -c);
        path->LineTo(-c, h + c);
        path->LineTo(w + c, h + c);
        path->LineTo(w + c, -c);
        path->LineTo(-c, -c);
        path->LineTo(c, c, false);
        path->LineTo(w - c, c);
        path->LineTo(w - c, h - c);
        path->LineTo(c, h - c);
        path->LineTo(c, c);
        path->LineTo(-c, -c, false);
        path->Close();
    } else {
        ShapeRoundedCorners(*path, w, h, radius);
    }
    // The shift must come before OutlineList applies the shape's matrix, since x and y are in the
    // shape's coordinates. A pure move keeps arcs as arcs, so mapping the points is enough.
    if (x != 0 || y != 0) {
        d2aAffineMatrix shift;
        shift.Translate(x, y);
        path->MapPoints(shift);
    }
    d2aCanvasObjectList* list = OutlineList(shape, path, transform);
    // Without a radius the band is already in the traced points, and setting the width there too
    // would widen it a second time. With rounded corners the path carries the width and makes the
    // band itself.
    if (radius != 0) {
        auto* outline = static_cast<d2aVectorPath*>(list->front().Get());
        outline->SetContourWidth(contourwidth);
        outline->SetPathType(2);
    }
    return list;
}

// The caller owns the result, which is never null: a shape without a usable outline gives an empty
// list, still reported as a polygon.
d2aVertexList* VertexListFromOutline(const d2aCanvasObject& shape, bool& isPolygon)
{
    auto* vertices = new d2aVertexList();
    isPolygon = true;
    d2aCanvasObjectList* paths = shape.GetAsCanvasVpaths(true);
    // The shared empty list of shapes without an outline is not ours.
    if (!paths || paths == wxNullCanvasObjectList)
        return vertices;
    // Ownership is taken only after the shared empty list has been ruled out, since freeing that
    // one would break its other users.
    const std::unique_ptr<d2aCanvasObjectList> owned(paths);
    const auto* path = paths->empty() ? nullptr : wxDynamicCast(paths->front().Get(), d2aVectorPath);
    if (!path) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return vertices;
    }
    // Flattening works in place, so it is done on a copy of the path's segments.
    d2aVpath flat(*path->GetSegments());
    flat.ConvertToLines(ArcAberration(shape));
    for (std::size_t i = 0; i < flat.size(); ++i)
        vertices->push_back(new d2aLineSegment(flat[i]->m_x, flat[i]->m_y));
    return vertices;
}

// True means that a pin class was found, not that a new pin was made: when suitable pins are left
// from before, nothing is added. The position in the outline array fixes the name, so outline[0]
// is "pin1".
bool GeneratePinsAt(d2aCanvasObject& shape, d2aPinClass* pinClass, int task, const wxPoint2DDouble& centre,
                    const wxPoint2DDouble (&outline)[8], PinReuse reuse)
{
    if (!shape.GetGeneratePins() || !pinClass || !pinClass->GetConnectionGenerator())
        return false;
    d2aPinClass* chosen =
        pinClass->GetConnectionGenerator()->GetPinClassForTask(pinClass, task, &shape, nullptr, nullptr);
    if (!chosen)
        return false;
    // Temporary (2) and generated (4): never saved, removed when unused.
    constexpr int pinFlags = 6;
    shape.SetVisiblechilds(true);
    // The flag asks for unconnected pins only. FreeOnly sets it for the centre and the outline,
    // AnyOnOutline for the centre alone, and Any for neither, so a connected pin then also
    // prevents a new one.
    if (!shape.HasPinNamed("pinc*", reuse != PinReuse::Any))
        if (d2aPin* pin = shape.AddPin("pinc", centre.m_x, centre.m_y, pinFlags, chosen))
            pin->SetInternal(true);
    for (int i = 0; i < 8; ++i) {
        const wxString name = wxString::Format("pin%d", i + 1);
        if (!shape.HasPinNamed(name, reuse == PinReuse::FreeOnly))
            shape.AddPin(name, outline[i].m_x, outline[i].m_y, pinFlags, chosen);
    }
    wxASSERT_MSG(shape.HasPins(true), "HasPins( true )");
    // The flag is cleared by class name, which covers reused pins as well as new ones. The shared
    // empty list is left out because other objects use it too.
    if (d2aCanvasObjectList* children = shape.GetChildObjectList(); children != wxNullCanvasObjectList)
        children->SetSpecificFlags(false, d2aCanvasOFlags::Prerenderaschild, "d2aPin");
    return true;
}

double AngleOf(double x, double y)
{
    // With signed zeros atan2 can return plus or minus pi for the centre, so that point is settled
    // before the call.
    return x == 0 && y == 0 ? 0.0 : std::atan2(y, x);
}

double ArcSweep(double s, double e)
{
    const double sweep = e - s;
    // From 3*pi/2 to pi/2 the difference is -pi, which becomes a sweep of pi. A single turn is
    // added, so the angles must not lie further than one turn apart.
    return sweep <= 0 ? sweep + 2 * M_PI : sweep;
}

namespace
{

// Corrects by one turn at most, so it expects angles no more than a turn outside the range;
// exactly 2*pi stays as it is.
double ShapeWrapOnce(double angle)
{
    if (angle < 0)
        return angle + 2 * M_PI;
    if (angle > 2 * M_PI)
        return angle - 2 * M_PI;
    return angle;
}

} // namespace

bool OnArc(double a, double s, double e)
{
    // Both angles are measured from the start, which handles arcs that cross 0. From 3*pi/2 to
    // pi/2 the arc spans pi: angle 0 lies pi/2 in and is on it, while angle pi lies 3*pi/2 in and
    // is not. The strict comparison leaves the end angle out.
    return ShapeWrapOnce(e - s) > ShapeWrapOnce(a - s);
}

d2aVpath* ArcPath(double a, double b, double s, double sweep, bool chord)
{
    if (s < 0)
        s += 2 * M_PI;
    constexpr double step = 2 * M_PI / 128;
    // Sweeps from a file may be anything; a full turn is the most an arc
    // holds, so the point count stays bounded.
    const double n = std::max(1.0, std::floor(std::min(sweep, 2 * M_PI) / step));
    // A quarter turn gives 32 lines and 33 points, and a sweep shorter than one step still gives
    // one line.
    auto* path = new d2aVpath();
    const int count = std::isfinite(n) ? static_cast<int>(n) : 1;
    for (int i = 0; i <= count; ++i) {
        // Dividing the whole sweep by the count puts the last point on the end angle, whatever was
        // lost in rounding the count down.
        const double angle = s + i * sweep / count;
        // The angle is the ellipse's parameter, not the direction from the centre: with a = 4 and
        // b = 2, pi/4 gives about (2.83, 1.41), which lies at about 27 degrees.
        if (i == 0)
            path->MoveTo(a * std::cos(angle), b * std::sin(angle));
        else
            path->LineTo(a * std::cos(angle), b * std::sin(angle));
    }
    // A chord's path is left open at its last curve point.
    if (!chord) {
        path->LineTo(0, 0);
        path->Close();
    }
    return path;
}

bool SetRoundHit(d2aHitEvent& hitEvent, RoundHit hit)
{
    d2aHitResult result;
    switch (hit) {
    case RoundHit::None:
        break;
    case RoundHit::Fill:
        result.m_hit = d2aHitResult::HIT_FILL;
        break;
    case RoundHit::StrokeOutside:
    case RoundHit::StrokeInside:
        result.m_hit = d2aHitResult::HIT_STROKE;
        result.m_side = hit == RoundHit::StrokeOutside ? d2aHitResult::SIDE_OUTSIDE : d2aHitResult::SIDE_INSIDE;
        result.m_place = d2aHitResult::PLACE_EDGE;
        break;
    }
    // Written for a miss as well, so that a record left by an earlier test does not remain in the
    // event.
    hitEvent.SetHitResult(result);
    return hit != RoundHit::None;
}

void EllipseExtremeAngles(const d2aAffineMatrix& m, double a, double b, double& thetaX, double& thetaY)
{
    // The mapped x is m00*a*cos(t) + m10*b*sin(t), whose derivative is 0 where tan(t) = m10*b /
    // (m00*a); y works alike with the second column. The identity gives 0 for x and pi/2 for y.
    // Using atan2 avoids a division when the cosine term is 0.
    thetaX = std::atan2(m.GetValue(1, 0) * b, m.GetValue(0, 0) * a);
    thetaY = std::atan2(m.GetValue(1, 1) * b, m.GetValue(0, 1) * a);
}

wxPoint2DDouble MappedEllipsePoint(const d2aAffineMatrix& matrix, double a, double b, double angle)
{
    wxPoint2DDouble p;
    matrix.TransformPoint(a * std::cos(angle), b * std::sin(angle), p.m_x, p.m_y);
    return p;
}

bool StartBoxEdit(d2aCanvasObject& copy, std::uint16_t editmode, std::uint16_t editstyle)
{
    d2aCanvasObject::PropIdIncludeChildren->SetValue(&copy, false);
    d2aCanvasObject::PropIdAllowrotation->SetValue(&copy, true);
    d2aCanvasObject::PropIdAllowskew->SetValue(&copy, true);
    // The qualified call bypasses the virtual one. A shape's own DoStartEdit may lead here through
    // StartHandleEdit, and a virtual call would then recurse without end.
    return copy.d2aCanvasObject::DoStartEdit(editmode, editstyle);
}

bool StartHandleEdit(d2aCanvasObject& copy, std::uint16_t editmode, std::uint16_t editstyle,
                     const std::function<void()>& addHandles)
{
    if (!copy.GetEditable())
        return false;
    if (editmode != 1)
        return StartBoxEdit(copy, editmode, editstyle);
    copy.SetVisiblechilds(true);
    copy.SetChildrenOnSameLayer(true);
    // The handles must exist before MarkEditAids runs, because it sets its flags on the children
    // present at that moment.
    addHandles();
    MarkEditAids(copy);
    return true;
}

d2aHandle* OwnModeHandle(d2aCanvasObject& copy, d2aHandleMouseEvent& event, bool secondMode)
{
    const int mode = d2aCanvasObject::PropIdEditmode->GetPropertyValue(&copy);
    auto* handle = wxDynamicCast(event.GetCanvasObject(), d2aHandle);
    // The event is skipped here, so a caller that gets null can simply return.
    if (!copy.GetEditingRender() || !(mode == 1 || (secondMode && mode == 2)) || !handle) {
        event.Skip();
        return nullptr;
    }
    return handle;
}

bool FollowsDrag(d2aHandleMouseEvent& event, const std::function<void()>& commit)
{
    const wxMouseEvent& mouse = event.GetMouseEvent();
    // Press and release return without skipping, which ends the event here. Both give false, so
    // callers do their following only for true.
    if (mouse.LeftDown())
        return false;
    if (mouse.LeftUp()) {
        commit();
        return false;
    }
    if (!mouse.Dragging()) {
        event.Skip();
        return false;
    }
    return true;
}

wxPoint2DDouble RestrictedLocal(const d2aCanvasObject& copy, const d2aHandleMouseEvent& event,
                                std::uint32_t snapMask)
{
    double x = event.GetX(), y = event.GetY();
    // Restriction comes before the conversion, so that snapping works on the event's position and
    // not in the copy's possibly turned or scaled coordinates. Without a habitat or an engine the
    // point passes unchanged.
    if (d2aHabitat* habitat = copy.GetHabitat(); habitat && habitat->GetRestrictionEngine())
        habitat->GetRestrictionEngine()->RestrictPoint(x, y, snapMask);
    return EventToLocal(copy, event.GetIterC(), x, y);
}

bool SwitchEditModeOnTab(d2aCanvasObject& copy, const wxKeyEvent& key)
{
    if (!copy.GetEditingRender() || key.GetKeyCode() != WXK_TAB)
        return false;
    if (!copy.FindLocalProperty(d2aCanvasObject::PropIdEditmode))
        return true;
    // Holds the mode to go to: 0 gives 1, while 1 gives 2, which the next line turns back into 0.
    const int mode = d2aCanvasObject::PropIdEditmode->GetPropertyValue(&copy) + 1;
    copy.ReStartEdit(mode > 1 ? 0 : std::uint16_t(mode));
    return true;
}

void AddHandle(d2aCanvasObject& copy, const wxString& name, double x, double y)
{
    // The handle still lacks the flags of an edit aid; MarkEditAids sets them for all handles at
    // once and must follow.
    auto* handle = new d2aHandle(&copy, x, y, name, 0, 0, 0, 0);
    handle->SetLayer(copy.GetLayer());
    copy.Append(handle);
}

void AddRoundGuide(d2aCanvasObject& copy, double r)
{
    auto* around = new d2aRect(-r, -r, 2 * r, 2 * r);
    // PlaceRoundGuide finds the guide by this name, so the two must agree.
    around->SetName("around");
    around->SetStroke(wxColour(255, 0, 0), 0.0, d2aSTROKE_DOT_DASH);
    if (d2aStockFillTransparent)
        around->SetFill(*d2aStockFillTransparent);
    // The guide sets its drawing flags itself, because MarkEditAids reaches only children of the
    // handle class.
    around->SetPrerenderaschild(false);
    around->SetBin2(true);
    around->SetLayer(copy.GetLayer());
    around->Update(1);
    copy.Append(around);
}

void PlaceRoundGuide(d2aCanvasObject& copy, double r)
{
    auto* around = wxDynamicCast(copy.Find("around"), d2aRect);
    if (!around)
        return;
    // The matrix is replaced rather than added to, so repeated calls during a drag do not pile up
    // moves. A radius of 5 puts the box at (-5, -5) with sides of 10.
    d2aAffineMatrix place;
    place.Translate(-r, -r);
    around->SetTransformMatrix(place);
    around->SetWidth(2 * r);
    around->SetHeight(2 * r);
    around->SetPending(true);
}

void MarkEditAids(d2aCanvasObject& copy)
{
    if (d2aCanvasObjectList* children = copy.GetChildObjectList(); children != wxNullCanvasObjectList) {
        // These flags make the handles draw after the copy instead of before it, so the shape does
        // not cover them.
        children->SetSpecificFlags(false, d2aCanvasOFlags::Prerenderaschild, "d2aHandle");
        children->SetSpecificFlags(true, d2aCanvasOFlags::Bin2, "d2aHandle");
    }
    copy.Update(d2aCanvasObject::UpdateAll);
    copy.SetPending(true);
}

bool KeepsCircles(const d2aAffineMatrix& m)
{
    const double a = m.GetValue(0, 0), b = m.GetValue(0, 1);
    const double c = m.GetValue(1, 0), d = m.GetValue(1, 1);
    // The rows are the images of the two unit vectors. Circles survive when these are
    // perpendicular and equally long: a scale of 2 by 2 gives squared lengths 4 and 4 and passes,
    // 2 by 1 gives 4 and 1 and fails. Mirrors pass, as the determinant's sign is not looked at.
    const double lengthX = a * a + b * b;
    const double lengthY = c * c + d * d;
    // Relative to the squared lengths, as the compared values are squares too, so the answer does
    // not depend on the matrix's overall scale. The test for lengthX > 0 rejects the zero matrix,
    // which would pass the other two.
    const double tolerance = 1e-12 * std::max(lengthX, lengthY);
    return lengthX > 0 && std::fabs(a * c + b * d) <= tolerance && std::fabs(lengthX - lengthY) <= tolerance;
}

} // namespace d2aShape
