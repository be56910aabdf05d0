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
const int d2aWalkEvent_DerivedMembersEnd = wxNewId();

namespace
{

// Scale, turn by the angle from p towards q, move onto p.
d2aAffineMatrix Placement(const d2aLineSegment& p, const d2aLineSegment& q, double xscale, double yscale)
{
    const double dx = q.m_x - p.m_x, dy = q.m_y - p.m_y;
    const double angle = dx == 0 && dy == 0 ? 0.0 : std::atan2(dy, dx);
    const double c = std::cos(angle), s = std::sin(angle);
    d2aAffineMatrix matrix;
    matrix.SetValue(0, 0, c * xscale);
    matrix.SetValue(0, 1, s * xscale);
    matrix.SetValue(1, 0, -s * yscale);
    matrix.SetValue(1, 1, c * yscale);
    matrix.SetValue(2, 0, p.m_x);
    matrix.SetValue(2, 1, p.m_y);
    return matrix;
}

} // namespace

d2aPolylineL::d2aPolylineL()
{
    SetFilled(false);
    SetGeneratePins(GeneratePinsDefault);
}

d2aPolylineL::d2aPolylineL(d2aVertexList* segments, bool spline) : d2aPolygonL(segments, spline)
{
    SetFilled(false);
    SetGeneratePins(GeneratePinsDefault);
}

d2aPolylineL::d2aPolylineL(const d2aPolylineL& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aPolygonL(other, options, refs), m_xscale(other.m_xscale), m_yscale(other.m_yscale),
      m_pathtype(other.m_pathtype), m_pathCornerType(other.m_pathCornerType)
{
    if (other.m_begin)
        m_begin = wxDynamicCast(other.m_begin->Clone(options, refs), d2aCanvasObject);
    if (other.m_end)
        m_end = wxDynamicCast(other.m_end->Clone(options, refs), d2aCanvasObject);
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
    SetPending(true);
    m_begin = object;
    if (object && GetRoot())
        object->SetRoot(GetRoot(), true);
}

void d2aPolylineL::SetEnd(d2aCanvasObject* object)
{
    SetPending(true);
    m_end = object;
    if (object && GetRoot())
        object->SetRoot(GetRoot(), true);
}

void d2aPolylineL::SetEndScaleX(double scale)
{
    m_xscale = scale;
    SetPending(true);
}

void d2aPolylineL::SetEndScaleY(double scale)
{
    m_yscale = scale;
    SetPending(true);
}

void d2aPolylineL::SetPathType(int pathType)
{
    m_pathtype = pathType;
    SetPending(true);
}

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
        return Placement(d2aLineSegment(), d2aLineSegment(), m_xscale, m_yscale);
    const auto first = m_segments->begin();
    const auto second = std::next(first) == m_segments->end() ? first : std::next(first);
    return Placement(**first, **second, m_xscale, m_yscale);
}

d2aAffineMatrix d2aPolylineL::GetEndPlacement() const
{
    if (m_segments->empty())
        return Placement(d2aLineSegment(), d2aLineSegment(), m_xscale, m_yscale);
    // The direction comes from the nearest vertex before the last one that
    // lies elsewhere: repeated end vertices do not turn the object.
    const d2aLineSegment& last = *m_segments->back();
    const d2aLineSegment* towards = &last;
    for (auto it = std::prev(m_segments->end()); it != m_segments->begin();) {
        --it;
        if ((*it)->m_x != last.m_x || (*it)->m_y != last.m_y) {
            towards = it->Get();
            break;
        }
    }
    return Placement(last, *towards, m_xscale, m_yscale);
}

d2aCanvasObject* d2aPolylineL::GetDerivedObject(std::size_t index) const
{
    std::size_t present = 0;
    for (d2aCanvasObject* object : {m_begin.Get(), m_end.Get()})
        if (object && present++ == index)
            return object;
    return nullptr;
}

// ----------------------------------------------------------------- storage

void d2aPolylineL::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                          d2aObjectList* towrite)
{
    d2aPolygonL::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib) {
        if (m_pathtype != 0)
            out.WriteAttribute("pathtype", static_cast<std::int32_t>(m_pathtype));
        if (m_pathCornerType != 0)
            out.WriteAttribute("pathCornerType", static_cast<std::int32_t>(m_pathCornerType));
        if (m_begin || m_end) {
            // Plain factors: not lengths.
            out.WriteAttribute("xscale", m_xscale);
            out.WriteAttribute("yscale", m_yscale);
        }
        if (m_begin)
            out.WriteAttribute("begin", static_cast<long long>(m_begin->GetUniqueId()));
        if (m_end)
            out.WriteAttribute("end", static_cast<long long>(m_end->GetUniqueId()));
        return;
    }
    const bool writeBegin = m_begin && !m_begin->GetCheck();
    const bool writeEnd = m_end && !m_end->GetCheck() && m_end != m_begin;
    if (!writeBegin && !writeEnd)
        return;
    out.WriteStartElement("derived");
    // The reader finds them by the ids above, so each is written with its
    // id, also when this line holds the only reference: a second counted
    // reference for the time of the write makes the writer put it out.
    for (d2aCanvasObject* object : {writeBegin ? m_begin.Get() : nullptr, writeEnd ? m_end.Get() : nullptr}) {
        if (!object)
            continue;
        const d2aCanvasObjectPtr keep(object);
        object->Save(this, out, towrite);
    }
    out.WriteEndElement();
}

void d2aPolylineL::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aPolygonL::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib) {
        m_pathtype = in.GetAttributeValueInt("pathtype", 0);
        m_pathCornerType = in.GetAttributeValueInt("pathCornerType", 0);
        m_xscale = in.GetAttributeValueDouble("xscale", 0);
        m_yscale = in.GetAttributeValueDouble("yscale", 0);
        m_beginId = in.GetAttributeValue("begin", wxString());
        m_endId = in.GetAttributeValue("end", wxString());
        // The polygon's reading set Filled: a thin line is not filled.
        SetFilled(m_contourwidth != 0);
        return;
    }
    // An unfilled line keeps no fill.
    if (!GetFilled())
        RemoveProperty(PropIdFill, true);
    if (in.AtStartTag("derived"))
        LoadDerived(in);
    // Objects written before this line (or after it) are linked by id.
    for (const wxString* id : {&m_beginId, &m_endId})
        if (!id->empty())
            in.ResolveOrAddLink(this, *id);
}

void d2aPolylineL::LoadDerived(d2aIOHandlerXmlSerIn& in)
{
    in.Require(START_TAG, "derived");
    in.Next();
    while (in.AtStartTag("o")) {
        d2aSmrtPtr<d2aObject> object = in.LoadOneObject(this);
        if (object && !TakeDerived(object.Get()))
            TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                           _("Object inside derived at line %d is neither begin nor end"),
                                           in.GetCurrentLineNumber());
    }
    in.Require(END_TAG, "derived");
    in.Next();
}

bool d2aPolylineL::TakeDerived(d2aObject* object)
{
    auto* canvasObject = wxDynamicCast(object, d2aCanvasObject);
    if (!canvasObject)
        return false;
    const wxString id = d2aIdText(canvasObject->GetUniqueId());
    // A line that reached itself through its end objects would be drawn,
    // walked and freed without end.
    if ((id == m_beginId || id == m_endId) && canvasObject->HoldsInTree(this)) {
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                       _("Reference %s refused: the object would hold itself"), id);
        m_beginId.clear();
        m_endId.clear();
        return false;
    }
    bool taken = false;
    if (!m_beginId.empty() && id == m_beginId) {
        m_begin = canvasObject;
        m_beginId.clear();
        taken = true;
    }
    if (!m_endId.empty() && id == m_endId) {
        m_end = canvasObject;
        m_endId.clear();
        taken = true;
    }
    return taken;
}

bool d2aPolylineL::LinkReference(d2aObject* other)
{
    auto* object = wxDynamicCast(other, d2aCanvasObject);
    const wxString id = object ? d2aIdText(object->GetUniqueId()) : wxString();
    if (!object || (id != m_beginId && id != m_endId))
        return d2aPolygonL::LinkReference(other);
    return TakeDerived(object);
}

// -------------------------------------------------------------------- walk

void d2aPolylineL::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    walker.WalkTask(parent, this, d2aWalkEvent_DerivedMembersStart);
    d2aPolygonL::DoWalker(parent, walker);
    // Held while walked: a walker may change what the line holds.
    const d2aCanvasObjectPtr begin = m_begin;
    const d2aCanvasObjectPtr end = m_end;
    if (begin)
        begin->Walker(this, walker);
    if (end)
        end->Walker(this, walker);
    walker.WalkTask(parent, this, d2aWalkEvent_DerivedMembersEnd);
}

// ------------------------------------------------------------ conversions

d2aCanvasObjectList* d2aPolylineL::GetAsCanvasVpaths(bool transform) const
{
    auto* segments = new d2aVpath(*m_segments, true, false);
    if (m_contourwidth != 0)
        segments->Contour(m_contourwidth / 2, m_pathtype);
    if (transform)
        segments->Transform(m_lworld);
    auto* path = new d2aVectorPath(segments);
    path->SetRoot(GetRoot(), true);
    path->SetStroke(GetStroke());
    path->SetFill(GetFill());
    path->SetLayer(GetLayer());
    auto* list = new d2aCanvasObjectList();
    list->push_back(path);
    return list;
}

d2aVertexList* d2aPolylineL::GetAsVertexList(bool& isPolygon) const
{
    d2aVertexList* list = nullptr;
    if (m_contourwidth == 0) {
        list = new d2aVertexList(*m_segments);
        isPolygon = false;
    } else {
        list = m_segments->ConvertToContour(m_contourwidth / 2, m_pathtype, false);
        if (!isPolygon && !list->empty())
            list->push_back(new d2aLineSegment(list->front()->m_x, list->front()->m_y));
    }
    list->Transform(m_lworld);
    return list;
}

void d2aPolylineL::OnPolylineChar(wxKeyEvent& event)
{
    // Delete only: Tab goes on to the polygon's mode switch. The mark of the
    // last vertex names no edge of an open line and is passed over.
    if (GetEditingRender() && event.GetKeyCode() == WXK_DELETE)
        DeleteMarkedAndSelected();
    else
        event.Skip();
}
