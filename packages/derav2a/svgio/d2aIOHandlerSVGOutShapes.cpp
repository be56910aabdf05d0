// The geometry of each shape class, in the object's own coordinates, drawn
// as the drawer draws it.
#include <derav2a/svgio/d2aIOHandlerSVGOut.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aArrow.h>
#include <derav2a/canvas/d2aCanvasObjectReference.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aEndsLine.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aOrigin.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRectC.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/svgio/d2aSvgText.h>

#include <wx/base64.h>
#include <wx/mstream.h>

#include <cmath>

using d2aSvgText::F;
using d2aSvgText::W;

namespace
{

// The point of a vertex list at index.
wxPoint2DDouble SvgPoint(const d2aVertexList& points, size_t index)
{
    // The index is not checked here; callers keep it below the size of the list.
    return points.Item(index)->GetPoint();
}

wxPoint2DDouble SvgMid(const wxPoint2DDouble& a, const wxPoint2DDouble& b)
{
    // Half the difference is added to the first point: 2 and 6 give (6 - 2) * 0.5 + 2 = 4.
    return {(b.m_x - a.m_x) * 0.5 + a.m_x, (b.m_y - a.m_y) * 0.5 + a.m_y};
}

std::string SvgPair(const wxPoint2DDouble& p)
{
    return F(p.m_x) + "," + F(p.m_y);
}

// The pixels of an image without a file, as a PNG data URI.
wxString SvgEmbedded(const wxImage& image)
{
    // An invalid image, like one that fails to encode below, gives an empty string, and the image
    // element is then written with an empty reference.
    if (!image.IsOk())
        return wxString();
    // The handler is registered only when none is there yet. wxImage takes ownership of it, so it
    // is not deleted here.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryOutputStream out;
    if (!image.SaveFile(out, wxBITMAP_TYPE_PNG))
        return wxString();
    const size_t size = out.GetSize();
    std::string bytes(size, '\0');
    out.CopyTo(bytes.data(), size);
    return "data:image/png;base64," + wxBase64Encode(bytes.data(), size);
}

} // namespace

// The absolute value is taken because an axis that is flipped on the device has a negative scale.
// A zero scale becomes 1, since SaveFrame divides by the result to get the thinnest stroke.
double d2aIOHandlerSVGOut::PixelsPerUnitX() const
{
    const double scale = std::fabs(m_ic->GetDrawer2D()->GetWorldToDevice().GetValue(0, 0));
    return scale > 0 ? scale : 1.0;
}

double d2aIOHandlerSVGOut::PixelsPerUnitY() const
{
    const double scale = std::fabs(m_ic->GetDrawer2D()->GetWorldToDevice().GetValue(1, 1));
    return scale > 0 ? scale : 1.0;
}

// SVG does not allow negative sizes, so the corner moves to the other side and the size turns
// positive: x 10 with width -4 becomes x 6 with width 4. The covered area stays the same.
void d2aIOHandlerSVGOut::WriteRect(double x, double y, double width, double height, double radius)
{
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    WriteStartElementAttributes("rect");
    WriteAttribute("x", x);
    WriteAttribute("y", y);
    WriteAttribute("width", width);
    WriteAttribute("height", height);
    // Only rx is written, because SVG takes ry from it when ry is absent. The sign of the radius
    // tells the callers whether to grow the box and has no meaning in the file.
    if (radius != 0)
        WriteAttribute("rx", std::fabs(radius));
    WriteEndAttributes(true);
}

// Picks the geometry by class. wxDynamicCast also succeeds for derived classes, so a class has to
// be tested before any of its bases, and a new branch must be placed with that in mind. An object
// that matches no branch writes nothing, while its group and children are still written by
// WriteObject.
void d2aIOHandlerSVGOut::WriteShape(d2aCanvasObject* object, int layer)
{
    if (auto* array = wxDynamicCast(object, d2aCanvasObjectArrayReference)) {
        d2aCanvasObject* referenced = array->GetCanvasObject();
        if (!referenced)
            return;
        // Taken as a copy, because the matrix of the object itself is replaced for each cell and
        // must be put back from here.
        const d2aAffineMatrix own = referenced->GetTransformMatrix();
        for (int r = 0; r < array->GetRows(); ++r)
            for (int c = 0; c < array->GetColumns(); ++c) {
                d2aAffineMatrix cell;
                // Each cell is the referenced object written again under a shifted matrix. With
                // spacings of 10 across and 5 up, column 2 in row 1 is moved by (20, 5). The
                // matrix is set on the object since WriteObject reads the transform from there,
                // and it is restored before the next cell.
                cell.Translate(c * array->GetHorzSpace(), r * array->GetVertSpace());
                cell *= own;
                referenced->SetTransformMatrix(cell);
                WriteObject(referenced, layer);
                referenced->SetTransformMatrix(own);
            }
        referenced->SetPending(true);
    } else if (auto* reference = wxDynamicCast(object, d2aCanvasObjectReference)) {
        // The reference's own transform is on the group already open around this call, so the
        // referenced object is written inside it with its own. A reference back to an object still
        // being written is stopped in WriteObject.
        WriteObject(reference->GetCanvasObject(), layer);
    } else if (auto* origin = wxDynamicCast(object, d2aOrigin)) {
        // The cross's arms are world lengths, cut to whole units as drawn.
        const double w = std::trunc(origin->GetWidth()), h = std::trunc(origin->GetHeight());
        WriteStartElementAttributes("path");
        // The arms reach the full length to both sides of the origin: a width of 5.7 gives a line
        // from -5 to 5.
        WriteAttribute("d", W("M" + F(-w) + " 0 L " + F(w) + " 0"));
        WriteEndAttributes();
        WriteEndElement(false);
        WriteStartElementAttributes("path");
        WriteAttribute("d", W("M 0 " + F(-h) + " L 0 " + F(h)));
        WriteEndAttributes();
        WriteEndElement(false);
    } else if (auto* arrow = wxDynamicCast(object, d2aArrow)) {
        // The tip lies at the origin. With l1 = -4, l2 = -3 and base 2 the points are (0,0),
        // (-4,1), (-3,0), (-4,-1) and the tip again, so l2 sets the notch at the back.
        const double l1 = arrow->GetL1(), l2 = arrow->GetL2(), b = arrow->GetBase();
        WriteStartElementAttributes("polygon");
        WriteAttribute("style", "fill-rule:nonzero; ");
        // The start tag is still open here, so the text given to WriteContent becomes an attribute
        // of it. The point lists and path data below are written in the same way.
        WriteContent(W("\n points=\"" + F(0) + "," + F(0) + " " + F(l1) + "," + F(b / 2) + " " + F(l2) + "," +
                       F(0) + " " + F(l1) + "," + F(-b / 2) + " " + F(0) + "," + F(0) + " \n\""));
        WriteEndAttributes(true);
    } else if (auto* rectC = wxDynamicCast(object, d2aRectC)) {
        // A positive radius rounds the corners outside the given size.
        const double grow = std::max(rectC->GetRadius(), 0.0);
        // The box is centred on the origin. Width 10, height 6 and radius 1 give a 12 by 8 box
        // starting at (-6, -4); a negative radius leaves the size alone and rounds within it.
        const double w = std::fabs(rectC->GetWidth()) + 2 * grow,
                     h = std::fabs(rectC->GetHeight()) + 2 * grow;
        WriteRect(-w / 2, -h / 2, w, h, rectC->GetRadius());
    } else if (auto* rect = wxDynamicCast(object, d2aRect)) {
        const double radius = rect->GetRadius();
        const double w = rect->GetWidth(), h = rect->GetHeight();
        if (radius > 0) {
            // This rectangle starts at the origin and may run towards negative values, so the
            // growth follows the sign of each size. Width -10 with radius 1 passes x = 1 and width
            // -12, which WriteRect turns into -11 to 1: the range -10 to 0 grown by 1 on both
            // sides.
            const double rx = w < 0 ? -radius : radius, ry = h < 0 ? -radius : radius;
            WriteRect(-rx, -ry, w + 2 * rx, h + 2 * ry, radius);
        } else
            WriteRect(0, 0, w, h, radius);
    } else if (auto* circle = wxDynamicCast(object, d2aCircle)) {
        // The centre is the origin because the group's transform places the shape.
        WriteStartElementAttributes("circle");
        WriteAttribute("cx", std::int32_t(0));
        WriteAttribute("cy", std::int32_t(0));
        WriteAttribute("r", circle->GetRadius());
        WriteEndAttributes(true);
    } else if (auto* ellipse = wxDynamicCast(object, d2aEllipse)) {
        WriteStartElementAttributes("ellipse");
        WriteAttribute("cx", std::int32_t(0));
        WriteAttribute("cy", std::int32_t(0));
        WriteAttribute("rx", std::fabs(ellipse->GetWidth()) / 2);
        WriteAttribute("ry", std::fabs(ellipse->GetHeight()) / 2);
        WriteEndAttributes(true);
    } else if (auto* elliptic = wxDynamicCast(object, d2aEllipticArc)) {
        const double s = elliptic->GetStart() * M_PI / 180, e = elliptic->GetEnd() * M_PI / 180;
        double sweep = e - s;
        // The arc runs towards growing angles, so a sweep of zero or less gets a full turn added:
        // from 350 to 10 degrees the sweep is -340 + 360 = 20. Equal angles give the whole
        // ellipse.
        if (sweep <= 0)
            sweep += 2 * M_PI;
        WriteArc(object, elliptic->GetWidth() / 2, elliptic->GetHeight() / 2, s, sweep,
                 !elliptic->GetChord());
    } else if (auto* arc = wxDynamicCast(object, d2aArc)) {
        // With both end points the same nothing is drawn, unlike the elliptic arc above, where
        // equal angles mean a whole turn.
        if (arc->GetX1() == arc->GetX2() && arc->GetY1() == arc->GetY2())
            return;
        const double r = arc->GetRadius();
        // The angles come from the directions of the two points seen from the origin. From (1,0)
        // to (0,-1) they are 0 and -90 degrees, and the correction below turns the sweep of -90
        // into 270.
        const double s = std::atan2(arc->GetY1(), arc->GetX1()), e = std::atan2(arc->GetY2(), arc->GetX2());
        double sweep = e - s;
        if (sweep <= 0)
            sweep += 2 * M_PI;
        WriteArc(object, r, r, s, sweep, !arc->GetChord());
    } else if (auto* line = wxDynamicCast(object, d2aSLine)) {
        WriteStartElementAttributes("path");
        WriteAttribute("d", W("M" + F(line->GetPosX1(false)) + " " + F(line->GetPosY1(false)) + " L" +
                              F(line->GetPosX2(false)) + " " + F(line->GetPosY2(false))));
        WriteEndAttributes();
        WriteEndElement(false);
        // Only a line that is also a d2aEndsLine carries end shapes; each is written after the
        // line and so lies on top of it.
        if (auto* ends = wxDynamicCast(object, d2aEndsLine)) {
            WriteLineEnd(ends->GetBegin(), ends->GetBeginPlacement(), layer);
            WriteLineEnd(ends->GetEnd(), ends->GetEndPlacement(), layer);
        }
    } else if (auto* image = wxDynamicCast(object, d2aImage)) {
        const double w = image->GetWidth(), h = image->GetHeight();
        WriteStartElementAttributes("image");
        WriteAttribute("x", -w / 2);
        WriteAttribute("y", -h / 2);
        WriteAttribute("width", std::fabs(w));
        WriteAttribute("height", std::fabs(h));
        // The drawer shows pictures upright whichever way y points.
        if (m_yUp)
            WriteAttribute("transform", "scale(1,-1)");
        // The picture is stretched to fill the box, whatever its own proportions.
        WriteAttribute("preserveAspectRatio", "none");
        // A file name is written as it stands and the picture stays outside the SVG; only an image
        // without a name has its pixels embedded.
        WriteAttribute("xlink:href",
                       image->GetFilename().empty() ? SvgEmbedded(image->GetImage()) : image->GetFilename());
        WriteEndAttributes();
        WriteEndElement(false);
    } else if (auto* text = wxDynamicCast(object, d2aText)) {
        WriteText(text);
    } else if (auto* polyline = wxDynamicCast(object, d2aPolylineL)) {
        const d2aVertexList* points = polyline->GetSegments();
        if (!points)
            return;
        // A curve through mid points needs three vertices, so a spline with fewer is written as
        // straight pieces. "fill:none;" overrides the fill inherited from the group, which would
        // otherwise fill the area under an open line.
        if (polyline->GetSpline() && points->size() >= 3)
            WriteSplinePath(*points, false, wxString());
        else
            WritePointList("polyline", *points, "fill:none;");
        // Line ends are placed only when the list has two vertices or more, enough to form a
        // segment.
        if (points->size() >= 2) {
            WriteLineEnd(polyline->GetBegin(), polyline->GetBeginPlacement(), layer);
            WriteLineEnd(polyline->GetEnd(), polyline->GetEndPlacement(), layer);
        }
    } else if (auto* polygon = wxDynamicCast(object, d2aPolygonL)) {
        const d2aVertexList* points = polygon->GetSegments();
        if (!points)
            return;
        if (polygon->GetSpline() && points->size() >= 3)
            WriteSplinePath(*points, true, "fill-rule:nonzero; ");
        else
            WritePointList("polygon", *points, "fill-rule:nonzero; ");
    } else if (auto* path = wxDynamicCast(object, d2aVectorPath)) {
        WriteVectorPath(path);
    }
}

void d2aIOHandlerSVGOut::WritePointList(const char* element, const d2aVertexList& points,
                                        const wxString& style)
{
    WriteStartElementAttributes(element);
    WriteAttribute("style", style);
    std::string text = "\n points=\"";
    for (size_t i = 0; i < points.size(); ++i) {
        // A line break before every sixth point keeps the lines short; white space between points
        // means nothing to a reader of the file. An empty list leaves a points attribute without
        // numbers, which draws nothing.
        if (i % 6 == 0)
            text += "\n";
        text += SvgPair(SvgPoint(points, i)) + " ";
    }
    text += "\n\"";
    WriteContent(W(text));
    WriteEndAttributes();
    WriteEndElement(false);
}

// The placement goes on a group of its own around the end, because WriteObject writes the end's
// own transform on the group inside. A null end means that side has none.
void d2aIOHandlerSVGOut::WriteLineEnd(d2aCanvasObject* end, const d2aAffineMatrix& placement, int layer)
{
    if (!end)
        return;
    WriteStartElementAttributes("g");
    WriteAttribute("transform", d2aSvgText::Matrix(placement));
    WriteEndAttributes();
    WriteObject(end, layer);
    WriteEndElement();
}

// Draws from the start angle over a positive sweep, both in radians. The angles are those of the
// ellipse's parameter, so with unequal radii they differ from the angle seen from the centre.
void d2aIOHandlerSVGOut::WriteArc(d2aCanvasObject* object, double rx, double ry, double start, double sweep,
                                  bool pie)
{
    const auto at = [rx, ry](double a) { return wxPoint2DDouble(rx * std::cos(a), ry * std::sin(a)); };
    // The two flags select one of the four arcs SVG allows between two points: the first is 1 for
    // more than half a turn, the second stays 1 for growing angles. With radii 10 and 5, a quarter
    // turn from 0 starts at (10,0) and ends at (0,5) with flags 0 and 1.
    const auto arcTo = [&](double a, bool large) {
        const wxPoint2DDouble p = at(a);
        return " A" + F(std::fabs(rx)) + " " + F(std::fabs(ry)) + " 0.0 " + (large ? "1" : "0") + " 1  " +
               F(p.m_x) + " " + F(p.m_y);
    };
    // An arc that ends where it starts is left out by SVG readers, which is why the whole turn is
    // split. The small tolerance also catches a full sweep that rounding left just short of it.
    const wxPoint2DDouble s = at(start);
    std::string d = "M" + F(s.m_x) + " " + F(s.m_y);
    // SVG cannot draw a whole turn as one arc: two halves then.
    if (sweep >= 2 * M_PI - 1e-9)
        d += arcTo(start + M_PI, false) + arcTo(start + 2 * M_PI, false);
    else
        d += arcTo(start + sweep, sweep > M_PI);
    if (pie)
        d += " L" + F(0) + " " + F(0) + " Z";
    // A chord arc is only its curve, which the drawer strokes and never
    // fills; a pie is filled and outlined.
    const bool filled = pie && !object->GetFill().IsSameAs(*d2aStockFillTransparent);
    const bool stroked = !object->GetStroke().IsSameAs(*d2aStockStrokeTransparent);
    // Filling and outline are two separate paths over the same data, each switching the other kind
    // of paint off. The filling comes first so that the outline lies on top. With neither wanted,
    // nothing is written.
    for (const auto& [wanted, style] : {std::pair(filled, "stroke:none; "), std::pair(stroked, "fill:none; ")}) {
        if (!wanted)
            continue;
        WriteStartElementAttributes("path");
        WriteAttribute("d", W(d));
        WriteAttribute("style", style);
        WriteEndAttributes();
        WriteEndElement(false);
    }
}

void d2aIOHandlerSVGOut::WriteText(d2aText* text)
{
    const d2aFont& font = text->GetFont();
    wxString family = font.GetFontInfo().GetName();
    if (family.empty())
        family = "Verdana, LiberationSans, sans-serif";
    // Lower case makes the searches below independent of spelling, so "Bold Italic" sets both
    // weight and slant. Bold is tested before light, and a style with neither leaves the weight to
    // the reader's default.
    const wxString style = font.GetFontInfo().GetStyle().Lower();
    wxString weight, slant;
    if (style.Contains("bold"))
        weight = "font-weight:bold; ";
    else if (style.Contains("light"))
        weight = "font-weight:lighter; ";
    if (style.Contains("italic"))
        slant = "font-style:italic; ";
    else if (style.Contains("slant"))
        slant = "font-style:oblique; ";
    const int alignment = text->GetAlignment();
    // The right flag wins over the left one, and a text with neither is centred on the origin.
    const char* anchor = (alignment & wxMAXX) ? "end" : (alignment & wxMINX) ? "start" : "middle";
    // The side of the box at the origin, as the reader sees it: with the y
    // axis up the lowest y is the bottom of the box.
    const bool hangs = m_yUp ? (alignment & wxMAXY) != 0 : (alignment & wxMINY) != 0;
    // Letters take the text's stroke colour for both their filling and their outline; the fill of
    // the object plays no part.
    const std::string colour = d2aSvgText::Colour(text->GetStroke().GetColour());
    // The size in user units ("px"), the units every coordinate of the file
    // is in: in points a reader would draw the text a third larger than the
    // drawing around it.
    const wxString css = wxString::Format("font-family:%s; font-size:%spx; fill:#%s; stroke:#%s; "
                                          "text-anchor:%s; baseline-shift:%s; %s%s",
                                          family, W(F(font.GetSize())), W(colour), W(colour), anchor,
                                          hangs ? "-100%" : "0%", weight, slant);
    WriteStartElementAttributes("text");
    WriteAttribute("x", std::int32_t(0));
    WriteAttribute("y", std::int32_t(0));
    // Flipped back, or the flipping group would mirror the letters.
    if (m_yUp)
        WriteAttribute("transform", "scale(1,-1)");
    WriteAttribute("style", css);
    WriteEndAttributes();
    WriteStringEnt(text->GetText());
    WriteEndElement(false);
}

void d2aIOHandlerSVGOut::WriteVectorPath(d2aVectorPath* path)
{
    const d2aVpath* segments = path->GetSegments();
    std::string d;
    // An arc segment stores its mid and end points only, so the end of the segment before it is
    // kept as its start. A path that begins with an arc starts from (0, 0).
    wxPoint2DDouble previous(0, 0);
    for (size_t i = 0; segments && i < segments->size(); ++i) {
        const d2aVpathSegment* segment = segments->Item(i);
        const wxPoint2DDouble end = segment->GetPoint();
        switch (segment->GetType()) {
        case d2aPATHSEG_MOVETO:
            d += "M " + F(end.m_x) + " " + F(end.m_y) + " ";
            break;
        // The variants with and without stroke give the same path data, here and for the curves
        // and arcs below.
        case d2aPATHSEG_LINETO:
        case d2aPATHSEG_LINETO_NOSTROKE:
            d += "L " + F(end.m_x) + " " + F(end.m_y) + " ";
            break;
        case d2aPATHSEG_QBCURVETO:
        case d2aPATHSEG_QBCURVETO_NOSTROKE: {
            const auto* q = static_cast<const d2aVpathQBCurveSegment*>(segment);
            d += "Q " + F(q->m_ctrlX) + " " + F(q->m_ctrlY) + " " + F(end.m_x) + " " + F(end.m_y) + " ";
            break;
        }
        case d2aPATHSEG_CBCURVETO:
        case d2aPATHSEG_CBCURVETO_NOSTROKE: {
            const auto* c = static_cast<const d2aVpathCBCurveSegment*>(segment);
            d += "C " + d2aSvgText::G(c->m_ctrl1X) + " " + d2aSvgText::G(c->m_ctrl1Y) + " " +
                 d2aSvgText::G(c->m_ctrl2X) + " " + d2aSvgText::G(c->m_ctrl2Y) + " " +
                 d2aSvgText::G(end.m_x) + " " + d2aSvgText::G(end.m_y) + " ";
            break;
        }
        case d2aPATHSEG_ARCTO:
        case d2aPATHSEG_ARCTO_NOSTROKE: {
            // The arc through its mid point: radius and both flags from the
            // circle of the three points; on a line it is a straight piece.
            const auto* a = static_cast<const d2aVpathArcSegment*>(segment);
            // A sweep of a quarter turn gives the flags 0 and 1, one of minus three quarters gives
            // 1 and 0. Points on one line have no circle, and after a full turn the end meets the
            // start, where an SVG arc would vanish; both cases use a line.
            d2aArcCircle circle;
            if (d2aCalcArcCircle(previous.m_x, previous.m_y, a->m_midX, a->m_midY, end.m_x, end.m_y, 1e-9,
                                 circle) &&
                std::fabs(circle.sweep) < 2 * M_PI - 1e-9) {
                d += "A " + F(circle.radius) + " " + F(circle.radius) + " 0 " +
                     (std::fabs(circle.sweep) > M_PI ? "1" : "0") + " " + (circle.sweep > 0 ? "1" : "0") +
                     " " + F(end.m_x) + " " + F(end.m_y) + " ";
            } else
                d += "L " + F(end.m_x) + " " + F(end.m_y) + " ";
            break;
        }
        default:
            break;
        }
        if (segment->GetClose() == d2aPATHSEG_END_CLOSED ||
            segment->GetClose() == d2aPATHSEG_END_CLOSED_NOSTROKE)
            d += " Z";
        if (i % 2 == 0)
            d += "\n";
        // Updated after every segment, whatever its type, since the next arc reads it.
        previous = end;
    }
    WriteStartElementAttributes("path");
    WriteContent(W(" d=\"" + d + "\""));
    WriteEndAttributes();
    WriteEndElement(false);
}

// Each inner vertex becomes the control point of a curve between the mid points of its two edges.
// Neighbouring curves meet on an edge and both run along it there, so the joints are smooth.
void d2aIOHandlerSVGOut::WriteSplinePath(const d2aVertexList& points, bool closed, const wxString& style)
{
    // The callers have tested the count already; the test is repeated because the code below reads
    // the second vertex and n - 1 would wrap around for an empty list.
    const size_t n = points.size();
    if (n < 3)
        return;
    WriteStartElementAttributes("path");
    // The style passed in is used for closed curves only; an open one is always left unfilled.
    WriteAttribute("style", !closed         ? wxString("fill:none;")
                            : style.empty() ? wxString("fill-rule:nonzero; ")
                                            : style);
    const wxPoint2DDouble first = SvgPoint(points, 0), last = SvgPoint(points, n - 1);
    std::string d = "\nd=\"";
    // A closed curve starts on the mid point of its first edge, an open one at its first vertex
    // with a straight half edge. Open through (0,0), (4,0), (4,4): a line to (2,0), a curve around
    // (4,0) to (4,2), then a line to (4,4).
    if (closed)
        d += "\nM " + SvgPair(SvgMid(first, SvgPoint(points, 1)));
    else
        d += "\nM " + SvgPair(first) + "\nL " + SvgPair(SvgMid(first, SvgPoint(points, 1)));
    for (size_t i = 2; i < n; ++i) {
        const wxPoint2DDouble control = SvgPoint(points, i - 1);
        d += "\nQ " + SvgPair(control) + "," + SvgPair(SvgMid(control, SvgPoint(points, i)));
    }
    // Closing needs two more curves, around the last and the first vertex. The same three points
    // start at (2,0) and pass (4,2) and (2,2) before returning to (2,0), so no closing command is
    // needed.
    if (closed) {
        d += "\nQ " + SvgPair(last) + "," + SvgPair(SvgMid(last, first));
        d += "\nQ " + SvgPair(first) + "," + SvgPair(SvgMid(first, SvgPoint(points, 1)));
    } else
        d += "\nL " + SvgPair(last);
    d += "\n\"";
    WriteContent(W(d));
    WriteEndAttributes();
    WriteEndElement(false);
}
