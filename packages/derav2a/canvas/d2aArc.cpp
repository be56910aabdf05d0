// The arc's and the elliptic arc's model: storage, angles, boxes, hit
// tests, drawing and outlines.
#include <derav2a/canvas/d2aArc.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aArc, d2aCanvasObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aEllipticArc, d2aWHCenter);
D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aArc, d2aCanvasObject)
D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aEllipticArc, d2aWHCenter)

d2aPropertyIdDouble* d2aArc::PropIdX1 = nullptr;
// These nullptr values are constants, in place before any initialising code runs, so they cannot
// undo what RegisterIds stores.
d2aPropertyIdDouble* d2aArc::PropIdX2 = nullptr;
d2aPropertyIdDouble* d2aArc::PropIdY1 = nullptr;
d2aPropertyIdDouble* d2aArc::PropIdY2 = nullptr;
d2aPropertyIdDouble* d2aArc::PropIdStartAngle = nullptr;
d2aPropertyIdDouble* d2aArc::PropIdEndAngle = nullptr;
d2aPropertyIdBool* d2aArc::PropIdChord = nullptr;
d2aPropertyIdDouble* d2aEllipticArc::PropIdStartAngle = nullptr;
d2aPropertyIdDouble* d2aEllipticArc::PropIdEndAngle = nullptr;
d2aPropertyIdBool* d2aEllipticArc::PropIdChord = nullptr;

// The end points are bound straight to their members, but the angles go through getter and setter
// because the arc stores no angles. Their values are radians here and degrees in d2aEllipticArc.
bool d2aArc::RegisterIds()
{
    PropIdX1 = new d2aPropertyIdDouble("X1", 0, &d2aArc::m_xs);
    PropIdX2 = new d2aPropertyIdDouble("X2", 0, &d2aArc::m_xe);
    PropIdY1 = new d2aPropertyIdDouble("Y1", 0, &d2aArc::m_ys);
    PropIdY2 = new d2aPropertyIdDouble("Y2", 0, &d2aArc::m_ye);
    PropIdStartAngle = new d2aPropertyIdDouble("StartAngle", 0, &d2aArc::GetStartAngle, &d2aArc::SetStartAngle);
    PropIdEndAngle = new d2aPropertyIdDouble("EndAngle", 0, &d2aArc::GetEndAngle, &d2aArc::SetEndAngle);
    PropIdChord = new d2aPropertyIdBool("Chord", 0, &d2aArc::m_chord);
    for (d2aPropertyId* id : std::initializer_list<d2aPropertyId*>{PropIdX1, PropIdX2, PropIdY1, PropIdY2,
                                                                    PropIdStartAngle, PropIdEndAngle, PropIdChord})
        AddPropertyId(id);
    return true;
}

// The initialiser is there for its side effect: it runs RegisterIds once during start-up. The
// value is true in any case.
const bool d2aArc::sm_idsRegistered = d2aArc::RegisterIds();

bool d2aEllipticArc::RegisterIds()
{
    // Bound to the members directly, since the elliptic arc does store its angles, in degrees. A
    // write through these ids therefore does not pass SetStart or SetEnd.
    PropIdStartAngle = new d2aPropertyIdDouble("StartAngle", 0, &d2aEllipticArc::m_start);
    PropIdEndAngle = new d2aPropertyIdDouble("EndAngle", 0, &d2aEllipticArc::m_end);
    PropIdChord = new d2aPropertyIdBool("Chord", 0, &d2aEllipticArc::m_chord);
    AddPropertyId(PropIdStartAngle);
    AddPropertyId(PropIdEndAngle);
    AddPropertyId(PropIdChord);
    return true;
}

const bool d2aEllipticArc::sm_idsRegistered = d2aEllipticArc::RegisterIds();

namespace
{

double ArcRadians(double degrees)
{
    return degrees * M_PI / 180.0;
}

// The box of the whole ellipse with half axes a and b around 0,0, whatever part of it the arc
// covers. The lowest bit of flags leaves the contour margin out.
d2aBoundingBox ArcWholeBox(double a, double b, double contourwidth, int flags)
{
    d2aBoundingBox box;
    box.Expand(-a, -b);
    box.Expand(a, b);
    if (!(flags & 1))
        d2aShape::AddContourMargin(box, contourwidth);
    return box;
}

// The extreme points of the mapped curve that lie on the arc from s to e.
void AddArcExtremes(d2aBoundingBox& box, const d2aAffineMatrix& m, double a, double b, double s, double e,
                    double thetaX, double thetaY)
{
    // An ellipse has two extreme points in each direction, half a turn apart, so the opposite
    // angle is tried as well. Trying it on both sides also finds a point whose angle is given
    // outside the range from s to e.
    for (double theta : {thetaX, thetaY})
        for (double angle : {theta, theta + M_PI, theta - M_PI})
            if (d2aShape::OnArc(angle, s, e)) {
                const wxPoint2DDouble p = d2aShape::MappedEllipsePoint(m, a, b, angle);
                box.Expand(p.m_x, p.m_y);
            }
}

// Mapping single points keeps the box tight; mapping the corners of a local box would make it too
// large for a turned shape.
void AddMapped(d2aBoundingBox& box, const d2aAffineMatrix& m, double x, double y)
{
    double mx = 0, my = 0;
    m.TransformPoint(x, y, mx, my);
    box.Expand(mx, my);
}

// An edit copy of an open arc shows its pie.
class ArcPieWhileEditing
{
public:
    // Changes the shape's own m_chord through the reference, so whatever reads the member during
    // the drawing sees the pie. The destructor puts the saved value back on each way out, and the
    // object must not outlive the shape.
    ArcPieWhileEditing(const d2aCanvasObject& shape, bool& chord) : m_chord(chord), m_saved(chord)
    {
        if (shape.GetEditingRender())
            m_chord = false;
    }
    ~ArcPieWhileEditing() { m_chord = m_saved; }
    // A copy would write the saved value back a second time, at some later moment.
    ArcPieWhileEditing(const ArcPieWhileEditing&) = delete;
    ArcPieWhileEditing& operator=(const ArcPieWhileEditing&) = delete;

private:
    bool& m_chord;
    bool m_saved;
};

} // namespace

// --------------------------------------------------------------------- arc

d2aArc::d2aArc(double x, double y, double radius, double start, double end, bool chord, double contourwidth)
    : m_chord(chord), m_xs(radius * std::cos(ArcRadians(start))), m_ys(radius * std::sin(ArcRadians(start))),
      m_xe(radius * std::cos(ArcRadians(end))), m_ye(radius * std::sin(ArcRadians(end))),
      m_contourwidth(contourwidth)
{
    // The angles come in degrees and are turned into two points around 0,0; the position goes into
    // the matrix alone. Radius 10 from 0 to 90 degrees is kept as (10, 0) and (0, 10), apart from
    // rounding.
    m_lworld.Translate(x, y);
}

d2aArc::d2aArc(const d2aArc& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_chord(other.m_chord), m_xs(other.m_xs), m_ys(other.m_ys),
      m_xe(other.m_xe), m_ye(other.m_ye), m_contourwidth(other.m_contourwidth)
{
}

d2aObject* d2aArc::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aArc(*this, options, refs);
}

// Measured at the start point only. The end point is expected at the same distance, which the
// setters keep up by placing it with this radius.
double d2aArc::GetRadius() const
{
    return std::hypot(m_xs, m_ys);
}

void d2aArc::SetRadius(double radius)
{
    // Both angles must be read before the points are overwritten, since they exist only in the
    // points. A radius of 0 moves both points to 0,0, and the angles are then lost.
    const double s = GetStartAngle(), e = GetEndAngle();
    m_xs = radius * std::cos(s);
    m_ys = radius * std::sin(s);
    m_xe = radius * std::cos(e);
    m_ye = radius * std::sin(e);
}

double d2aArc::GetStartAngle() const
{
    return d2aShape::AngleOf(m_xs, m_ys);
}

double d2aArc::GetEndAngle() const
{
    return d2aShape::AngleOf(m_xe, m_ye);
}

// Takes radians, unlike the constructor, and moves the start point along the circle while the end
// point stays. With radius 10 an angle of pi / 2 gives (0, 10).
void d2aArc::SetStartAngle(double angle)
{
    const double r = GetRadius();
    m_xs = r * std::cos(angle);
    m_ys = r * std::sin(angle);
    SetPending(true);
}

// The radius comes from the start point, so an end point at another distance is brought onto the
// start point's circle.
void d2aArc::SetEndAngle(double angle)
{
    const double r = GetRadius();
    m_xe = r * std::cos(angle);
    m_ye = r * std::sin(angle);
    SetPending(true);
}

void d2aArc::SetChord(bool chord)
{
    m_chord = chord;
    SetPending(true);
}

void d2aArc::SetContourWidth(double width)
{
    m_contourwidth = width;
    SetPending(true);
}

// Finds the circle through the three points and stores the ends relative to its centre. For (4,
// 0), (2, 2) and (0, 0) d is 16, the centre is (2, 0), and the ends become (2, 0) and (-2, 0).
void d2aArc::SetFromThreePoints(const wxPoint2DDouble& p1, const wxPoint2DDouble& p2, const wxPoint2DDouble& p3)
{
    wxPoint2DDouble centre;
    // Equal ends leave the circle open to choice, so the one with p1 and p2 as its diameter is
    // taken. Start and end are then the same point, which DoUpdate treats as a full circle.
    if (p1 == p3) {
        centre = wxPoint2DDouble((p1.m_x + p2.m_x) / 2, (p1.m_y + p2.m_y) / 2);
    } else {
        const double a1 = p1.m_x, b1 = p1.m_y, a2 = p2.m_x, b2 = p2.m_y, a3 = p3.m_x, b3 = p3.m_y;
        const double q1 = a1 * a1 + b1 * b1, q2 = a2 * a2 + b2 * b2, q3 = a3 * a3 + b3 * b3;
        // Four times the signed area of the triangle, so it is negative when the points run
        // clockwise and 0 when they lie on a line.
        double d = 2 * (a1 * (b2 - b3) + a2 * (b3 - b1) + a3 * (b1 - b2));
        // Three points on a line: a circle of a very large radius.
        if (std::fabs(d) < 1e-6)
            d = 1e-6;
        centre.m_x = (q1 * (b2 - b3) + q2 * (b3 - b1) + q3 * (b1 - b2)) / d;
        centre.m_y = (q1 * (a3 - a2) + q2 * (a1 - a3) + q3 * (a2 - a1)) / d;
    }
    const wxPoint2DDouble start = p1 - centre, end = p3 - centre;
    // Happens when all three points coincide; there is no direction to take an angle from, so the
    // arc shrinks to its centre.
    if (std::hypot(start.m_x, start.m_y) == 0) {
        m_xs = m_ys = m_xe = m_ye = 0;
    } else {
        const double aS = d2aShape::AngleOf(start.m_x, start.m_y);
        // Both sweeps are measured from the start, so comparing them tells which of p2 and p3
        // comes first. With (2, -2) as the middle point in the example above, m is three quarters
        // of a turn and e half a turn, and the ends are swapped.
        const double m = d2aShape::ArcSweep(aS, d2aShape::AngleOf(p2.m_x - centre.m_x, p2.m_y - centre.m_y));
        const double e = d2aShape::ArcSweep(aS, d2aShape::AngleOf(end.m_x, end.m_y));
        // The counter-clockwise arc from p1 to p3 passes p2, or the arc runs
        // the other way round.
        const wxPoint2DDouble& first = e > m ? start : end;
        const wxPoint2DDouble& last = e > m ? end : start;
        m_xs = first.m_x;
        m_ys = first.m_y;
        m_xe = last.m_x;
        m_ye = last.m_y;
    }
    // Added to the matrix already there, not put in its place, so a second call shifts the arc by
    // both centres.
    m_lworld.Translate(centre.m_x, centre.m_y);
}

void d2aArc::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                    d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    // The end points are written, not the angles, so a saved arc comes back without passing
    // through sine and cosine again.
    d2aShape::WriteLength(out, "x1", m_xs);
    d2aShape::WriteLength(out, "y1", m_ys);
    d2aShape::WriteLength(out, "x2", m_xe);
    d2aShape::WriteLength(out, "y2", m_ye);
    out.WriteAttribute("chord", m_chord);
    d2aShape::WriteOptionalLength(out, "contourwidth", m_contourwidth);
}

void d2aArc::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_xs = d2aShape::ReadLength(in, "x1");
    m_ys = d2aShape::ReadLength(in, "y1");
    m_xe = d2aShape::ReadLength(in, "x2");
    m_ye = d2aShape::ReadLength(in, "y2");
    // A file without the attribute gives a pie.
    m_chord = in.GetAttributeValueBool("chord", false);
    m_contourwidth = d2aShape::ReadLength(in, "contourwidth");
}

// Covers the full circle even for a short arc; the tight box around the arc itself is made by
// DoUpdate.
d2aBoundingBox d2aArc::DoGetUnTransformedBbox(int flags) const
{
    const double r = GetRadius();
    return ArcWholeBox(r, r, m_contourwidth, flags);
}

// Builds the world box from the mapped ends, the centre and those extreme points of the curve that
// the arc really passes. A box that is still valid is kept, and false says that nothing was
// changed.
bool d2aArc::DoUpdate(int, const d2aBoundingBox&, const d2aBoundingBox&, const d2aBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    // Half of the contour lies outside the curve, so the box is taken at that larger radius.
    const double r = GetRadius() + m_contourwidth / 2;
    double s = GetStartAngle(), e = GetEndAngle();
    // Equal points would give a sweep of nothing, so they are spread to a full turn for the box.
    if (m_xs == m_xe && m_ys == m_ye) {
        s = 0;
        e = 2 * M_PI;
    }
    double thetaX = 0, thetaY = 0;
    d2aShape::EllipseExtremeAngles(m_lworld, r, r, thetaX, thetaY);
    d2aBoundingBox box;
    AddMapped(box, m_lworld, r * std::cos(s), r * std::sin(s));
    AddMapped(box, m_lworld, r * std::cos(e), r * std::sin(e));
    AddMapped(box, m_lworld, 0, 0);
    // Lifts the end above the start for an arc that crosses angle 0: from 3 pi / 2 to pi / 2
    // becomes 3 pi / 2 to 5 pi / 2.
    if (s >= e)
        e += 2 * M_PI;
    // Moves each extreme angle by half a turn towards the range; AddArcExtremes makes the final
    // test. In the example above an angle of 0 becomes pi, and its candidate pi + pi = 2 pi lies
    // on the arc.
    for (double* theta : {&thetaX, &thetaY}) {
        if (s >= *theta)
            *theta += M_PI;
        if (*theta >= e)
            *theta -= M_PI;
    }
    AddArcExtremes(box, m_lworld, r, r, s, e, thetaX, thetaY);
    m_bbox = box;
    return true;
}

// Works in the arc's own coordinates, with the centre at 0,0. The distance is tested first, then
// the angle, and only a point within both is sorted into stroke or fill.
bool d2aArc::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    using d2aShape::RoundHit;
    const double margin = ic.GetStrokeWorldExtend() + ic.GetTransformedHitMargin();
    const double r = GetRadius();
    const double d = std::hypot(hitEvent.x, hitEvent.y);
    if (!(d < r + margin))
        return d2aShape::SetRoundHit(hitEvent, RoundHit::None);
    const double aS = GetStartAngle();
    // Brings a difference of angles into the range from 0 up to, but not including, a full turn. A
    // difference of 0 is first raised to 2 pi and then brought back to 0.
    const auto wrap = [](double angle) {
        if (angle <= 0)
            angle += 2 * M_PI;
        if (angle >= 2 * M_PI)
            angle -= 2 * M_PI;
        return angle;
    };
    // Both angles are counted from the start, so an arc across angle 0 needs no special case. From
    // 3 pi / 2 to pi / 2 the arc covers pi, and a point at angle 0 lies at pi / 2, which is a hit.
    const double t = wrap(d2aShape::AngleOf(hitEvent.x, hitEvent.y) - aS);
    const double v = wrap(GetEndAngle() - aS);
    if (!(v > t))
        return d2aShape::SetRoundHit(hitEvent, RoundHit::None);
    if (d > r)
        return d2aShape::SetRoundHit(hitEvent, RoundHit::StrokeOutside);
    if (r - margin < d && d < r)
        return d2aShape::SetRoundHit(hitEvent, RoundHit::StrokeInside);
    // Inside the curve: the pie's area, nothing of an open arc (unless it
    // is edited, when it shows its pie).
    const bool open = m_chord && !GetEditable();
    return d2aShape::SetRoundHit(hitEvent, open ? RoundHit::None : RoundHit::Fill);
}

void d2aArc::DoRender(d2aIterC& ic, int clipparent)
{
    // With equal ends the two points do not tell an empty arc from a full circle, and nothing is
    // drawn.
    if (m_xs == m_xe && m_ys == m_ye)
        return;
    const ArcPieWhileEditing pie(*this, m_chord);
    // A contour is drawn through the outline paths, a bare arc directly by the drawer from its end
    // points.
    if (m_contourwidth != 0)
        d2aShape::RenderVpaths(*this, ic, clipparent);
    else
        ic.GetDrawer2D()->DrawArc(m_xs, m_ys, m_xe, m_ye, 0, 0, m_chord);
}

d2aCanvasObjectList* d2aArc::GetAsCanvasVpaths(bool transform) const
{
    const double r = GetRadius();
    const double s = GetStartAngle();
    d2aVpath* path = d2aShape::ArcPath(r, r, s, d2aShape::ArcSweep(s, GetEndAngle()), m_chord);
    d2aCanvasObjectList* list = d2aShape::OutlineList(*this, path, transform);
    // The cast holds as long as OutlineList puts the d2aVectorPath made from path first in the
    // list.
    auto* outline = static_cast<d2aVectorPath*>(list->front().Get());
    outline->SetContourWidth(m_contourwidth);
    outline->SetPathType(1);
    return list;
}

d2aVertexList* d2aArc::GetAsVertexList(bool& isPolygon) const
{
    return d2aShape::VertexListFromOutline(*this, isPolygon);
}

// ------------------------------------------------------------ elliptic arc

d2aEllipticArc::d2aEllipticArc(double x, double y, double width, double height, double start, double end,
                               bool chord, double contourwidth)
    : d2aWHCenter(0, 0, width, height), m_chord(chord), m_start(start), m_end(end), m_contourwidth(contourwidth)
{
    // The base gets 0,0 as its position and the matrix carries x and y, so the ellipse stays
    // centred on 0,0 in its own coordinates. The angles are stored in degrees as given.
    m_lworld.Translate(x, y);
}

d2aEllipticArc::d2aEllipticArc(const d2aEllipticArc& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aWHCenter(other, options, refs), m_chord(other.m_chord), m_start(other.m_start), m_end(other.m_end),
      m_contourwidth(other.m_contourwidth)
{
}

d2aObject* d2aEllipticArc::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aEllipticArc(*this, options, refs);
}

// Takes degrees, unlike SetStartAngle of d2aArc, and neither limits nor wraps the value.
void d2aEllipticArc::SetStart(double degrees)
{
    m_start = degrees;
    SetPending(true);
}

void d2aEllipticArc::SetEnd(double degrees)
{
    m_end = degrees;
    SetPending(true);
}

void d2aEllipticArc::SetChord(bool chord)
{
    m_chord = chord;
    SetPending(true);
}

void d2aEllipticArc::SetContourWidth(double width)
{
    m_contourwidth = width;
    SetPending(true);
}

void d2aEllipticArc::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                            d2aObjectList* towrite)
{
    d2aWHCenter::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    out.WriteAttribute("start", m_start);
    out.WriteAttribute("end", m_end);
    out.WriteAttribute("chord", m_chord);
    d2aShape::WriteOptionalLength(out, "contourwidth", m_contourwidth);
}

void d2aEllipticArc::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aWHCenter::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    // Missing angles are read as 0, in degrees.
    m_start = in.GetAttributeValueDouble("start", 0);
    m_end = in.GetAttributeValueDouble("end", 0);
    m_chord = in.GetAttributeValueBool("chord", false);
    m_contourwidth = d2aShape::ReadLength(in, "contourwidth");
}

d2aBoundingBox d2aEllipticArc::DoGetUnTransformedBbox(int flags) const
{
    return ArcWholeBox(m_width / 2, m_height / 2, m_contourwidth, flags);
}

// The angles are those of the ellipse's parameter, not the ones seen from the centre. With half
// axes 10 and 5, 45 degrees means the point (7.07, 3.54), which is seen at about 27 degrees.
bool d2aEllipticArc::DoUpdate(int, const d2aBoundingBox&, const d2aBoundingBox&, const d2aBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    const double a = m_width / 2 + m_contourwidth / 2, b = m_height / 2 + m_contourwidth / 2;
    const double s = ArcRadians(m_start), e = ArcRadians(m_end);
    double thetaX = 0, thetaY = 0;
    d2aShape::EllipseExtremeAngles(m_lworld, a, b, thetaX, thetaY);
    d2aBoundingBox box;
    AddMapped(box, m_lworld, a * std::cos(s), b * std::sin(s));
    AddMapped(box, m_lworld, a * std::cos(e), b * std::sin(e));
    // Only the pie reaches the centre; for an open arc it would make the box too large.
    if (!m_chord)
        AddMapped(box, m_lworld, 0, 0);
    AddArcExtremes(box, m_lworld, a, b, s, e, thetaX, thetaY);
    m_bbox = box;
    return true;
}

bool d2aEllipticArc::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    using d2aShape::RoundHit;
    // Leaves before m_height is divided by m_width below, and a flat ellipse has no area to hit.
    if (m_width == 0 || m_height == 0)
        return d2aShape::SetRoundHit(hitEvent, RoundHit::None);
    const double margin = ic.GetStrokeWorldExtend() + ic.GetTransformedHitMargin();
    const double x = hitEvent.x, y = hitEvent.y;
    // The margin is added to both half axes, which widens the ellipse by that much along each
    // axis.
    const double ha = m_width / 2 + margin, hb = m_height / 2 + margin;
    if (!((x / ha) * (x / ha) + (y / hb) * (y / hb) < 1))
        return d2aShape::SetRoundHit(hitEvent, RoundHit::None);
    const double s = ArcRadians(m_start);
    // Scaling x by height / width turns the seen angle into the ellipse's parameter, the measure
    // that m_start and m_end use. With width 20 and height 10 the point (7.07, 3.54) becomes
    // (3.54, 3.54), which is 45 degrees.
    double along = d2aShape::AngleOf(m_height / m_width * x, y) - s;
    if (along <= 0)
        along += 2 * M_PI;
    const double sweep = d2aShape::ArcSweep(s, ArcRadians(m_end));
    // A hit counts as Fill, for the pie as for the open arc; the stroke is not told apart as it is
    // in d2aArc.
    return d2aShape::SetRoundHit(hitEvent, along < sweep ? RoundHit::Fill : RoundHit::None);
}

void d2aEllipticArc::RenderArc(d2aIterC& ic, int clipparent)
{
    // Has to be made before either way of drawing, because both read m_chord, and has to live
    // until the drawing is done.
    const ArcPieWhileEditing pie(*this, m_chord);
    if (m_contourwidth != 0)
        d2aShape::RenderVpaths(*this, ic, clipparent);
    else
        ic.GetDrawer2D()->DrawEllipticArc(0, 0, m_width, m_height, m_start, m_end, m_chord);
}

void d2aEllipticArc::DoRender(d2aIterC& ic, int clipparent)
{
    RenderArc(ic, clipparent);
}

d2aCanvasObjectList* d2aEllipticArc::GetAsCanvasVpaths(bool transform) const
{
    const double s = ArcRadians(m_start);
    // ArcPath takes half axes, a start in radians and a sweep, whereas the drawer above gets full
    // width and height and both angles in degrees.
    d2aVpath* path =
        d2aShape::ArcPath(m_width / 2, m_height / 2, s, d2aShape::ArcSweep(s, ArcRadians(m_end)), m_chord);
    d2aCanvasObjectList* list = d2aShape::OutlineList(*this, path, transform);
    auto* outline = static_cast<d2aVectorPath*>(list->front().Get());
    outline->SetContourWidth(m_contourwidth);
    outline->SetPathType(1);
    return list;
}

d2aVertexList* d2aEllipticArc::GetAsVertexList(bool& isPolygon) const
{
    return d2aShape::VertexListFromOutline(*this, isPolygon);
}
