// The vector path in the canvas XML: its segment count as an attribute and
// one empty "seg" element per segment, two to a line.
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <array>
#include <cstdint>

namespace
{

// Indexed by the numeric value of d2aPATHSEG in both directions, so the order must follow that
// enum. A name inserted in the middle would change the meaning of the types after it.
constexpr std::array<const char*, 9> segmentTypeNames = {
    "moveto",
    "lineto",
    "lineto_nostroke",
    "qb_curveto",
    "qb_curveto_nostroke",
    "cb_curveto",
    "cb_curveto_nostroke",
    "arcto",
    "arcto_nostroke",
};

// Indexed by d2aPATHSEG_ENDSTATE in the same way, for writing and for reading.
constexpr std::array<const char*, 3> endStateNames = {"open", "closed", "closed_nostroke"};

// The type named, or -1 for a name that is none of them.
int SegmentTypeFromName(const wxString& name)
{
    for (std::size_t i = 0; i < segmentTypeNames.size(); ++i)
        if (name == segmentTypeNames[i])
            return static_cast<int>(i);
    // No enum value is negative here, so ReadSegment's switch sends this to its default branch.
    return -1;
}

// Absent or unknown: an open segment.
d2aPATHSEG_ENDSTATE EndStateFromName(const wxString& name)
{
    for (std::size_t i = 0; i < endStateNames.size(); ++i)
        if (name == endStateNames[i])
            return static_cast<d2aPATHSEG_ENDSTATE>(i);
    return d2aPATHSEG_END_OPEN;
}

// x1 and y1 hold the end point for all types; what x2 to y3 mean depends on the type. An arc puts
// its middle point in x2 and y2, a quadratic curve its one control point, a cubic its two in x2 to
// y3, and a moveto or line writes none of them.
void WriteSegment(d2aIOHandlerXmlSerOut& out, const d2aVpathSegment& seg)
{
    out.WriteStartElementAttributes("seg", false);
    out.WriteAttribute("type", wxString(segmentTypeNames[seg.GetType()]));
    d2aShape::WriteLength(out, "x1", seg.m_x);
    d2aShape::WriteLength(out, "y1", seg.m_y);
    if (seg.IsArc()) {
        const auto& arc = static_cast<const d2aVpathArcSegment&>(seg);
        d2aShape::WriteLength(out, "x2", arc.m_midX);
        d2aShape::WriteLength(out, "y2", arc.m_midY);
    } else if (seg.GetType() == d2aPATHSEG_QBCURVETO || seg.GetType() == d2aPATHSEG_QBCURVETO_NOSTROKE) {
        const auto& qb = static_cast<const d2aVpathQBCurveSegment&>(seg);
        d2aShape::WriteLength(out, "x2", qb.m_ctrlX);
        d2aShape::WriteLength(out, "y2", qb.m_ctrlY);
    } else if (seg.IsCurve()) {
        // Arcs and quadratic curves were taken by the branches above, so a curve arriving here is
        // a cubic and the cast holds.
        const auto& cb = static_cast<const d2aVpathCBCurveSegment&>(seg);
        d2aShape::WriteLength(out, "x2", cb.m_ctrl1X);
        d2aShape::WriteLength(out, "y2", cb.m_ctrl1Y);
        d2aShape::WriteLength(out, "x3", cb.m_ctrl2X);
        d2aShape::WriteLength(out, "y3", cb.m_ctrl2Y);
    }
    // A close state of 3 or more has no name and is written as "open".
    out.WriteAttribute("end", wxString(endStateNames[seg.GetClose() < 3 ? seg.GetClose() : 0]));
    out.WriteEndAttributes(true);
}

// The segment of the current "seg" element, or null for an unknown type.
d2aVpathSegment* ReadSegment(const d2aIOHandlerXmlSerIn& in)
{
    // All six lengths are read before the type is known. Those a type has no use for are ignored
    // below, so a lineto needs just x1 and y1.
    const double x1 = d2aShape::ReadLength(in, "x1"), y1 = d2aShape::ReadLength(in, "y1");
    const double x2 = d2aShape::ReadLength(in, "x2"), y2 = d2aShape::ReadLength(in, "y2");
    const double x3 = d2aShape::ReadLength(in, "x3"), y3 = d2aShape::ReadLength(in, "y3");
    const d2aPATHSEG_ENDSTATE close = EndStateFromName(in.GetAttributeValue("end"));
    const int type = SegmentTypeFromName(in.GetAttributeValue("type"));
    // For an unknown name this casts -1, but the switch tests the plain int and the default branch
    // does not use kind.
    const auto kind = static_cast<d2aPATHSEG>(type);
    switch (type) {
    case d2aPATHSEG_MOVETO:
    case d2aPATHSEG_LINETO:
    case d2aPATHSEG_LINETO_NOSTROKE:
        return new d2aVpathSegment(x1, y1, kind, close);
    case d2aPATHSEG_QBCURVETO:
    case d2aPATHSEG_QBCURVETO_NOSTROKE:
        // The constructors take the end point first and the control or middle points after it, in
        // the same order as the attributes.
        return new d2aVpathQBCurveSegment(x1, y1, x2, y2, kind, close);
    case d2aPATHSEG_CBCURVETO:
    case d2aPATHSEG_CBCURVETO_NOSTROKE:
        return new d2aVpathCBCurveSegment(x1, y1, x2, y2, x3, y3, kind, close);
    case d2aPATHSEG_ARCTO:
    case d2aPATHSEG_ARCTO_NOSTROKE:
        return new d2aVpathArcSegment(x1, y1, x2, y2, kind, close);
    default:
        return nullptr;
    }
}

} // namespace

// Called once for the attributes and again for the content, so the count goes into the start tag
// and the segments follow as child elements.
void d2aVectorPath::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                           d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib) {
        out.WriteAttribute("segments", static_cast<std::uint32_t>(m_segments->size()));
        return;
    }
    for (std::size_t i = 0; i < m_segments->size(); ++i) {
        // A line break goes before segments 0, 2, 4 and so on: five segments fill three lines.
        if (i % 2 == 0)
            out.WriteNewLine();
        WriteSegment(out, *m_segments->Item(i));
    }
}

void d2aVectorPath::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    // The base reads its own content first and must leave the reader at the first "seg" tag, or
    // the loop below ends at once.
    d2aCanvasObject::DoLoad(parent, in, part);
    // The segment count in the file is not trusted: the elements decide.
    if (part == d2aXmlSer_attrib)
        return;
    // Segments are appended in file order, which matters because a curve or arc starts at the end
    // point of the one before it. An unknown type is reported and left out while the rest still
    // load.
    while (in.AtStartTag("seg")) {
        if (d2aVpathSegment* seg = ReadSegment(in))
            m_segments->push_back(seg);
        else
            TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                           _("CVG : unknown segment type %s, will be skipped line %d"),
                                           in.GetAttributeValue("type"), in.GetCurrentLineNumber());
        // Done for known and unknown segments alike: the reader moves to the end tag, checks it
        // and steps past it. Without the step the loop would not reach the next element.
        in.SkipSubTree();
        in.Require(END_TAG, "seg");
        in.Next();
    }
}
