// Turning a vector path into polygons and polylines: the form in which the
// shape conversions of the drawing's group commands see every outline.
#include <derav2a/canvas/d2aVectorPath.h>

#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/canvas/d2aPolylineL.h>

#include <cmath>

namespace
{

constexpr int kCurvePieces = 20;

// Builds point runs from the path and hands each finished run on as a
// polygon or a polyline. Runs are in the parent's coordinates.
class PathRuns
{
public:
    PathRuns(const d2aVectorPath& path, d2aCanvasObjectList& out)
        : m_path(path), m_segments(*path.GetSegments()), m_matrix(path.GetTransformMatrix()), m_out(out)
    {
    }

    // Filled parts as polygons, open runs as polylines. True when some part
    // is not stroked, so that the stroke needs runs of its own.
    bool FillPass();
    // The stroked runs only, as polylines.
    void StrokePass();
    // The path as it stands, arcs kept as arcs: one polygon or polyline.
    void Whole(bool closed);

private:
    void Add(const wxPoint2DDouble& point);
    // The points of a curve or arc after its start point; a flat arc is one
    // straight step.
    void AddPieces(std::size_t index);
    void AddArcPieces(const d2aVpathArcSegment& arc, const d2aVpathSegment& previous);
    const d2aVpathSegment& Previous(std::size_t index) const
    {
        return *m_segments[index == 0 ? 0 : index - 1];
    }
    void EmitPolygon();
    void EmitPolyline();
    void StartRun() { m_run = new d2aVertexList(); }
    // The run is the start point alone, reached by an unstroked piece.
    bool ReturnedToStart(const wxPoint2DDouble& start) const
    {
        return m_run->size() == 1 && m_run->front()->GetPoint() == MappedPoint(start);
    }
    wxPoint2DDouble MappedPoint(const wxPoint2DDouble& point) const
    {
        wxPoint2DDouble mapped;
        m_matrix.TransformPoint(point, mapped);
        return mapped;
    }

    const d2aVectorPath& m_path;
    const d2aVpath& m_segments;
    const d2aAffineMatrix& m_matrix;
    d2aCanvasObjectList& m_out;
    d2aSmrtPtr<d2aVertexList> m_run = new d2aVertexList();
};

void PathRuns::Add(const wxPoint2DDouble& point)
{
    const wxPoint2DDouble mapped = MappedPoint(point);
    m_run->AddPoint(mapped.m_x, mapped.m_y);
}

void PathRuns::AddPieces(std::size_t index)
{
    const d2aVpathSegment& seg = *m_segments[index];
    const d2aVpathSegment& previous = Previous(index);
    // A piece continues the run from its start point; a run that starts
    // with it takes that point first.
    if (m_run->empty())
        Add(previous.GetPoint());
    if (seg.IsArc()) {
        AddArcPieces(static_cast<const d2aVpathArcSegment&>(seg), previous);
        return;
    }
    for (int k = 1; k <= kCurvePieces; ++k)
        Add(seg.PointAt(previous.GetPoint(), k == kCurvePieces ? 1.0 : k * (1.0 / kCurvePieces)));
}

void PathRuns::AddArcPieces(const d2aVpathArcSegment& arc, const d2aVpathSegment& previous)
{
    d2aArcCircle circle;
    if (!arc.CalcCircle(previous, 1e-6, circle)) {
        Add(arc.GetPoint());
        return;
    }
    unsigned int steps = 20;
    double step = 0;
    d2aGlobal::ArcStepsForAberration(circle.sweep, circle.radius, step, steps);
    for (unsigned int k = 1; k < steps; ++k) {
        const double angle = circle.beginAngle + k * step;
        Add({circle.centreX + circle.radius * std::cos(angle),
             circle.centreY + circle.radius * std::sin(angle)});
    }
    // The last step ends where the arc ends, not where rounding puts it.
    Add(arc.GetPoint());
}

void PathRuns::EmitPolygon()
{
    if (!m_run->empty()) {
        auto* polygon = new d2aPolygonL(m_run.Get());
        polygon->SetContourWidth(m_path.GetContourWidth());
        m_out.push_back(polygon);
    }
    StartRun();
}

void PathRuns::EmitPolyline()
{
    // A single point strokes nothing.
    if (m_run->size() >= 2) {
        auto* polyline = new d2aPolylineL(m_run.Get());
        polyline->SetContourWidth(m_path.GetContourWidth());
        polyline->SetPathType(m_path.GetPathType());
        polyline->SetPending(true);
        m_out.push_back(polyline);
    }
    StartRun();
}

bool PathRuns::FillPass()
{
    bool unstroked = false;
    const std::size_t last = m_segments.size() - 1;
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        const d2aVpathSegment& seg = *m_segments[i];
        switch (seg.GetType()) {
        case d2aPATHSEG_MOVETO:
            if (!m_run->empty())
                EmitPolyline();
            Add(seg.GetPoint());
            break;
        case d2aPATHSEG_LINETO:
        case d2aPATHSEG_LINETO_NOSTROKE:
            Add(seg.GetPoint());
            break;
        default:
            AddPieces(i);
            break;
        }
        unstroked |= seg.GetType() != d2aPATHSEG_MOVETO && !seg.HasStroke();
        switch (seg.GetClose()) {
        case d2aPATHSEG_END_OPEN:
            if (i == last)
                EmitPolyline();
            break;
        case d2aPATHSEG_END_CLOSED_NOSTROKE:
            unstroked = true;
            EmitPolygon();
            break;
        default:
            EmitPolygon();
            break;
        }
    }
    return unstroked;
}

void PathRuns::StrokePass()
{
    StartRun();
    wxPoint2DDouble start = m_segments[0]->GetPoint();
    const std::size_t last = m_segments.size() - 1;
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        const d2aVpathSegment& seg = *m_segments[i];
        if (seg.GetType() == d2aPATHSEG_MOVETO) {
            if (!m_run->empty())
                EmitPolyline();
            Add(seg.GetPoint());
            start = seg.GetPoint();
        } else if (!seg.HasStroke()) {
            // An unstroked piece ends the stroked run; its end starts the
            // next one.
            if (!m_run->empty())
                EmitPolyline();
            Add(seg.GetPoint());
        } else if (seg.GetType() == d2aPATHSEG_LINETO) {
            Add(seg.GetPoint());
        } else {
            AddPieces(i);
        }
        switch (seg.GetClose()) {
        case d2aPATHSEG_END_OPEN:
            if (i == last)
                EmitPolyline();
            break;
        case d2aPATHSEG_END_CLOSED:
            // A band that came back to its start unstroked has no closing
            // edge left to stroke: a line of no length would remain.
            if (!ReturnedToStart(start))
                Add(start);
            EmitPolyline();
            break;
        default:
            EmitPolyline();
            break;
        }
    }
}

void PathRuns::Whole(bool closed)
{
    const std::size_t count = m_segments.size();
    for (std::size_t i = 0; i < count; ++i) {
        const d2aVpathSegment& seg = *m_segments[i];
        double x, y;
        m_matrix.TransformPoint(seg.m_x, seg.m_y, x, y);
        d2aLineSegment* vertex = nullptr;
        if (seg.IsArc()) {
            const auto& arc = static_cast<const d2aVpathArcSegment&>(seg);
            double mx, my;
            m_matrix.TransformPoint(arc.m_midX, arc.m_midY, mx, my);
            vertex = new d2aArcSegment(x, y, mx, my);
        } else {
            vertex = new d2aLineSegment(x, y);
        }
        vertex->m_fromArc = seg.m_fromArc;
        m_run->push_back(vertex);
        // A closed piece inside an open line returns to the line's start.
        if (!closed && seg.GetClose() == d2aPATHSEG_END_CLOSED) {
            m_matrix.TransformPoint(m_segments[0]->m_x, m_segments[0]->m_y, x, y);
            m_run->push_back(new d2aLineSegment(x, y));
        }
    }
    d2aPolygonL* result = nullptr;
    if (closed) {
        result = new d2aPolygonL(m_run.Get());
    } else {
        auto* polyline = new d2aPolylineL(m_run.Get());
        polyline->SetPathType(m_path.GetPathType());
        polyline->SetPending(true);
        result = polyline;
    }
    result->SetContourWidth(m_path.GetContourWidth());
    m_out.push_back(result);
}

} // namespace

d2aCanvasObjectList* d2aVectorPath::ConvertToCanvasObjects() const
{
    auto* list = new d2aCanvasObjectList();
    PathRuns runs(*this, *list);
    // Under a mere move arcs stay arcs: a plain outline keeps them.
    if (m_lworld.IsTranslation() && (m_segments->IsPolygon() || m_segments->IsPolyline())) {
        runs.Whole(m_segments->IsPolygon());
        return list;
    }
    if (runs.FillPass())
        runs.StrokePass();
    return list;
}
