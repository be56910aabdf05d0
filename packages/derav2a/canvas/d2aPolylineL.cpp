// The polyline's model: construction and copies, its begin and end objects
// with their placement, the canvas XML, the walk and the conversions.
#include <derav2a/canvas/d2aPolylineL.h>

#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <wx/event.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aPolylineL, d2aPolygonL);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aPolylineL, d2aPolygonL)
    EVT_CHAR(d2aPolylineL::OnPolylineChar)
wxEND_EVENT_TABLE()
    // clang-format on

    const int d2aWalkEvent_DerivedMembersStart = wxNewId();
// Ids made at start-up with wxNewId, so they are not constant between runs and must not be stored.
const int d2aWalkEvent_DerivedMembersEnd = wxNewId();

namespace
{

// Scale, turn by the angle from p towards q, move onto p.
d2aAffineMatrix Placement(const d2aLineSegment& p, const d2aLineSegment& q, double xscale, double yscale)
{
    // When p and q coincide the difference is (0,0), so the angle is whatever AngleOf gives for a
    // zero vector.
    return d2aEndObjects::Placement(p.m_x, p.m_y, d2aShape::AngleOf(q.m_x - p.m_x, q.m_y - p.m_y), xscale,
                                    yscale);
}

} // namespace

d2aPolylineL::d2aPolylineL()
{
    // A new line has no band, and filling follows the contour width, so it starts unfilled.
    SetFilled(false);
    SetGeneratePins(GeneratePinsDefault);
}

d2aPolylineL::d2aPolylineL(d2aVertexList* segments, bool spline) : d2aPolygonL(segments, spline)
{
    SetFilled(false);
    SetGeneratePins(GeneratePinsDefault);
}

d2aPolylineL::d2aPolylineL(const d2aPolylineL& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aPolygonL(other, options, refs), m_ends(other.m_ends, options, refs, true), m_pathtype(other.m_pathtype),
      m_pathCornerType(other.m_pathCornerType)
{
    // Filling is taken from the source, while pin generation is set to the default as in the other
    // constructors.
    SetFilled(other.GetFilled());
    SetGeneratePins(GeneratePinsDefault);
}

d2aPolylineL::~d2aPolylineL() = default;

d2aObject* d2aPolylineL::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aPolylineL(*this, options, refs);
}

// -------------------------------------------------------------- end objects

void d2aPolylineL::SetBegin(d2aCanvasObject* object)
{
    m_ends.SetBegin(*this, object);
}

void d2aPolylineL::SetEnd(d2aCanvasObject* object)
{
    m_ends.SetEnd(*this, object);
}

// Applies to both end objects, despite the name: GetBeginPlacement and GetEndPlacement read the
// same factors.
void d2aPolylineL::SetEndScaleX(double scale)
{
    m_ends.SetScaleX(scale);
    SetPending(true);
}

void d2aPolylineL::SetEndScaleY(double scale)
{
    m_ends.SetScaleY(scale);
    SetPending(true);
}

void d2aPolylineL::SetPathType(int pathType)
{
    m_pathtype = pathType;
    SetPending(true);
}

// Keeps the rule that a line is filled exactly when its width is not 0: width 3 gives a filled
// band reaching 1.5 to each side, width 0 a thin unfilled line.
void d2aPolylineL::SetContourWidth(double width)
{
    const bool filled = width != 0;
    if (filled != GetFilled())
        SetPending(true);
    SetFilled(filled);
    m_contourwidth = width;
    SetPending(true);
}

d2aAffineMatrix d2aPolylineL::GetBeginPlacement() const
{
    // Without vertices the object stays at the line's own origin.
    if (m_segments->empty())
        return Placement(d2aLineSegment(), d2aLineSegment(), m_ends.GetScaleX(), m_ends.GetScaleY());
    const auto first = m_segments->begin();
    // A single vertex stands in for its own successor, which keeps the iterator valid and leaves
    // the direction a zero vector.
    const auto second = std::next(first) == m_segments->end() ? first : std::next(first);
    return Placement(**first, **second, m_ends.GetScaleX(), m_ends.GetScaleY());
}

d2aAffineMatrix d2aPolylineL::GetEndPlacement() const
{
    if (m_segments->empty())
        return Placement(d2aLineSegment(), d2aLineSegment(), m_ends.GetScaleX(), m_ends.GetScaleY());
    // The direction comes from the nearest vertex before the last one that
    // lies elsewhere: repeated end vertices do not turn the object.
    const d2aLineSegment& last = *m_segments->back();
    const d2aLineSegment* towards = &last;
    // For (0,0), (5,0), (9,0), (9,0) the walk skips the repeated (9,0) and stops at (5,0), giving
    // the direction (-4,0) back into the line. If all vertices coincide, or there is just one,
    // towards stays the last vertex.
    for (auto it = std::prev(m_segments->end()); it != m_segments->begin();) {
        --it;
        if ((*it)->m_x != last.m_x || (*it)->m_y != last.m_y) {
            towards = it->Get();
            break;
        }
    }
    return Placement(last, *towards, m_ends.GetScaleX(), m_ends.GetScaleY());
}

d2aCanvasObject* d2aPolylineL::GetDerivedObject(std::size_t index) const
{
    return m_ends.Derived(index);
}

// ----------------------------------------------------------------- storage

void d2aPolylineL::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                          d2aObjectList* towrite)
{
    d2aPolygonL::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib) {
        // Zero is left out of the XML; DoLoad reads a missing attribute as 0, so the two defaults
        // must stay the same.
        if (m_pathtype != 0)
            out.WriteAttribute("pathtype", static_cast<std::int32_t>(m_pathtype));
        if (m_pathCornerType != 0)
            out.WriteAttribute("pathCornerType", static_cast<std::int32_t>(m_pathCornerType));
        // Plain factors: not lengths.
        m_ends.SaveAttributes(out, "begin", "end", false);
        return;
    }
    // Runs for the parts after the attributes, once the polygon has written its own.
    m_ends.SaveDerived(*this, out, towrite);
}

// The attribute part has to come first: it settles the filled flag from the contour width, and the
// later part uses that flag to decide whether the fill is dropped.
void d2aPolylineL::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aPolygonL::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib) {
        m_pathtype = in.GetAttributeValueInt("pathtype", 0);
        m_pathCornerType = in.GetAttributeValueInt("pathCornerType", 0);
        m_ends.LoadAttributes(in, "begin", "end", false);
        // The polygon's reading set Filled: a thin line is not filled.
        SetFilled(m_contourwidth != 0);
        return;
    }
    // An unfilled line keeps no fill.
    if (!GetFilled())
        RemoveProperty(PropIdFill, true);
    m_ends.LoadDerived(*this, in);
}

bool d2aPolylineL::LinkReference(d2aObject* other)
{
    // The end objects get the first chance at a reference they are waiting for; anything else goes
    // to the polygon.
    return m_ends.Awaits(other) ? m_ends.Link(*this, other) : d2aPolygonL::LinkReference(other);
}

// -------------------------------------------------------------------- walk

void d2aPolylineL::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    // The two events bracket the walk of the polygon and of the end objects, so a handler can tell
    // where the members of this line begin and finish.
    walker.WalkTask(parent, this, d2aWalkEvent_DerivedMembersStart);
    d2aPolygonL::DoWalker(parent, walker);
    m_ends.Walk(*this, walker);
    walker.WalkTask(parent, this, d2aWalkEvent_DerivedMembersEnd);
}

// ------------------------------------------------------------ conversions

d2aCanvasObjectList* d2aPolylineL::GetAsCanvasVpaths(bool transform) const
{
    auto* segments = new d2aVpath(*m_segments, true, false);
    // Contour takes the half width, so a width of 6 passes 3. It must run before the transform,
    // since the width is in local units and has to scale with the line.
    if (m_contourwidth != 0)
        segments->Contour(m_contourwidth / 2, m_pathtype);
    if (transform)
        segments->Transform(m_lworld);
    auto* path = new d2aVectorPath(segments);
    // The new path gets the line's root, stroke, fill and layer, but not its matrix: with
    // transform set the points already carry it.
    path->SetRoot(GetRoot(), true);
    path->SetStroke(GetStroke());
    path->SetFill(GetFill());
    path->SetLayer(GetLayer());
    auto* list = new d2aCanvasObjectList();
    list->push_back(path);
    return list;
}

// isPolygon is read as well as written. A thin line sets it to false; for a band the caller's
// value is kept and decides whether the outline is closed by a repeated first vertex.
d2aVertexList* d2aPolylineL::GetAsVertexList(bool& isPolygon) const
{
    d2aVertexList* list = nullptr;
    if (m_contourwidth == 0) {
        list = new d2aVertexList(*m_segments);
        isPolygon = false;
    } else {
        list = m_segments->ConvertToContour(m_contourwidth / 2, m_pathtype, false);
        // The closing vertex is a new object rather than a second entry for the first one, and it
        // is added before the transform so that it is mapped with the others.
        if (!isPolygon && !list->empty())
            list->push_back(new d2aLineSegment(list->front()->m_x, list->front()->m_y));
    }
    list->Transform(m_lworld);
    return list;
}

// Skip() lets wxWidgets go on to the base class's event table. Without it the polygon would not
// see the other keys, nor Delete outside editing.
void d2aPolylineL::OnPolylineChar(wxKeyEvent& event)
{
    // Delete only: Tab goes on to the polygon's mode switch. The mark of the
    // last vertex names no edge of an open line and is passed over.
    if (GetEditingRender() && event.GetKeyCode() == WXK_DELETE)
        DeleteMarkedAndSelected();
    else
        event.Skip();
}
