// Outlines as polygons and polylines: the vector path's conversion, the
// canvas object's polygon and polyline forms and the polyline's edges.
#include "TestSupport.h"

#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

using OutlinePoints = std::vector<wxPoint2DDouble>;

// Returns the stored vertex points without applying the object's own matrix, so a transform must
// already be in the points for the tests to see it. A polyline passes the polygon cast as well; an
// object that is neither gives an empty result.
OutlinePoints OutlinePointsOf(const d2aCanvasObjectPtr& object)
{
    OutlinePoints points;
    const auto* polygon = wxDynamicCast(object.Get(), d2aPolygonL);
    if (polygon)
        for (const d2aLineSegmentPtr& seg : *polygon->GetSegments())
            points.push_back(seg->GetPoint());
    return points;
}

// Polylines are polygons by class, so tests recognise a plain polygon by this returning false.
bool IsPolyline(const d2aCanvasObjectPtr& object)
{
    return wxDynamicCast(object.Get(), d2aPolylineL) != nullptr;
}

// A path of straight segments: each point with its type and close state.
struct Seg {
    d2aPATHSEG type;
    double x, y;
    // The state belongs to the segment that ends a figure; a row that leaves it out stays open.
    d2aPATHSEG_ENDSTATE close = d2aPATHSEG_END_OPEN;
};

// The path is handed the segment list, and the raw result is for the caller to put into a counted
// pointer.
d2aVectorPath* PathOf(std::initializer_list<Seg> segs)
{
    auto* segments = new d2aVpath();
    for (const Seg& s : segs)
        segments->push_back(new d2aVpathSegment(s.x, s.y, s.type, s.close));
    return new d2aVectorPath(segments);
}

// A plain delete is enough here because the conversion gives a list of its own, even for an empty
// path. GetAsPolygons and GetAsPolylines can return the shared empty list and need OwnedList
// instead.
std::unique_ptr<d2aCanvasObjectList> Convert(const d2aVectorPath& path)
{
    return std::unique_ptr<d2aCanvasObjectList>(path.ConvertToCanvasObjects());
}

// The shared empty list is not the caller's to delete.
struct ListDeleter {
    void operator()(d2aCanvasObjectList* list) const
    {
        if (list != wxNullCanvasObjectList)
            delete list;
    }
};
using OwnedList = std::unique_ptr<d2aCanvasObjectList, ListDeleter>;

// Sets the global arc tolerance for one scope. The destructor puts the old value back even when a
// failed ASSERT leaves the test early, so later tests do not inherit it.
class ArcAberration
{
public:
    explicit ArcAberration(double value) { d2aGlobal::ArcToLineAberration = value; }
    ~ArcAberration() { d2aGlobal::ArcToLineAberration = m_saved; }

private:
    // Member initialisers run before the constructor's body, so the old value is read before it is
    // overwritten.
    double m_saved = d2aGlobal::ArcToLineAberration;
};

constexpr auto M = d2aPATHSEG_MOVETO;
constexpr auto L = d2aPATHSEG_LINETO;
constexpr auto LN = d2aPATHSEG_LINETO_NOSTROKE;
constexpr auto OPEN = d2aPATHSEG_END_OPEN;
constexpr auto CLOSED = d2aPATHSEG_END_CLOSED;
constexpr auto CLOSED_NOSTROKE = d2aPATHSEG_END_CLOSED_NOSTROKE;

} // namespace

TEST(Outlines, CurvesAndArcsBecomePointRuns)
{
    // At zero the arc conversion falls back on its smallest step, one degree, as the half circle
    // with its 181 points shows.
    const ArcAberration finest(0);
    struct Case {
        const char* name;
        std::function<void(d2aVpath&)> build;
        // The start counts too: twenty steps give 21 points.
        std::size_t points;
        // The point halfway along the curve, before the turn. For the quadratic it is (start + 2 *
        // control + end) / 4, so x = (0 + 2 + 2) / 4 = 1 and y = 2 / 4 = 0.5. For the cubic, (0 +
        // 3 + 6 + 3) / 8 = 1.5 in x and (6 + 6) / 8 = 1.5 in y.
        wxPoint2DDouble middle;
    } cases[] = {
        {"quadratic",
         [](d2aVpath& p) {
             p.MoveTo(0, 0);
             // The end point comes first, then the control point.
             p.QBCurveTo(2, 0, 1, 1);
         },
         21,
         {1, 0.5}},
        {"cubic",
         [](d2aVpath& p) {
             p.MoveTo(0, 0);
             p.CBCurveTo(3, 0, 1, 2, 2, 2);
         },
         21,
         {1.5, 1.5}},
        {"flat arc is one step",
         [](d2aVpath& p) {
             p.MoveTo(0, 0);
             // Start, middle and end lie on one line, so there is no circle to step along.
             p.push_back(new d2aVpathArcSegment(10, 0, 5, 0));
         },
         2,
         {0, 0}},
        {"ten degrees take the least twenty steps",
         [](d2aVpath& p) {
             p.MoveTo(10, 0);
             // An arc is given by its end and a point on it, here at ten and five degrees on a
             // radius of 10. Steps of one degree would be only ten, so the minimum of twenty
             // applies.
             p.push_back(new d2aVpathArcSegment(10 * std::cos(M_PI / 18), 10 * std::sin(M_PI / 18),
                                                10 * std::cos(M_PI / 36), 10 * std::sin(M_PI / 36)));
         },
         21,
         {10 * std::cos(M_PI / 36), 10 * std::sin(M_PI / 36)}},
        {"half circle in steps of one degree",
         [](d2aVpath& p) {
             p.MoveTo(10, 0);
             // 180 steps of one degree; point 90 of 181 is the top at 0, 10.
             p.push_back(new d2aVpathArcSegment(-10, 0, 0, 10));
         },
         181,
         {0, 10}},
    };
    for (const Case& c : cases) {
        auto* segments = new d2aVpath();
        c.build(*segments);
        d2aSmrtPtr<d2aVectorPath> path = new d2aVectorPath(segments);
        // A quarter turn leaves the plain cases: arcs too become points.
        path->Rotate(90);
        const auto list = Convert(*path);
        ASSERT_EQ(list->size(), 1u) << c.name;
        EXPECT_TRUE(IsPolyline(list->front())) << c.name;
        const OutlinePoints points = OutlinePointsOf(list->front());
        ASSERT_EQ(points.size(), c.points) << c.name;
        // The conversion writes the turn into the points, so the expected values are mapped by the
        // same matrix. Sines and cosines round, hence the tolerance.
        const d2aAffineMatrix& turn = path->GetTransformMatrix();
        wxPoint2DDouble last, middle;
        // Read after the conversion, which must have left the path's own segments unturned.
        turn.TransformPoint(segments->Item(segments->size() - 1)->GetPoint(), last);
        turn.TransformPoint(c.middle, middle);
        EXPECT_NEAR(points.back().m_x, last.m_x, 1e-9) << c.name;
        EXPECT_NEAR(points.back().m_y, last.m_y, 1e-9) << c.name;
        // With two points the middle index would be the end point, so the flat arc has no middle
        // to compare.
        if (c.points > 2) {
            EXPECT_NEAR(points[c.points / 2].m_x, middle.m_x, 1e-9) << c.name;
            EXPECT_NEAR(points[c.points / 2].m_y, middle.m_y, 1e-9) << c.name;
        }
    }
}

TEST(Outlines, UnstrokedPartsGetStrokedRunsOfTheirOwn)
{
    // An outline with an unstroked edge cannot be one stroked object. The list then holds a fill
    // pass, with closed figures as polygons and open ones as polylines, followed by a stroke pass
    // with a polyline for each stroked run. Figures that need no split appear in both passes.
    struct Case {
        const char* name;
        d2aVectorPath* path;
        // Polygons are marked by a leading 'G', polylines by 'L'.
        std::vector<std::pair<char, OutlinePoints>> expected;
    } cases[] = {
        {"unstroked edge",
         PathOf({{M, 0, 0}, {L, 10, 0}, {LN, 10, 10}, {L, 0, 10, CLOSED}}),
         {{'G', {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
          {'L', {{0, 0}, {10, 0}}},
          {'L', {{10, 10}, {0, 10}, {0, 0}}}}},
        {"open run after an unstroked closing",
         PathOf({{M, 0, 0}, {L, 10, 0}, {L, 10, 10, CLOSED_NOSTROKE}, {M, 20, 0}, {L, 30, 0, OPEN}}),
         {{'G', {{0, 0}, {10, 0}, {10, 10}}},
          {'L', {{20, 0}, {30, 0}}},
          {'L', {{0, 0}, {10, 0}, {10, 10}}},
          {'L', {{20, 0}, {30, 0}}}}},
        // A rectangle's band: both rings, joined and closed unstroked; the
        // return to the start leaves no line of no length.
        {"band of two rings",
         PathOf({{M, -1, -1},
                 {L, -1, 6},
                 {L, 11, 6},
                 {L, 11, -1},
                 {L, -1, -1},
                 {LN, 1, 1},
                 {L, 9, 1},
                 {L, 9, 4},
                 {L, 1, 4},
                 {L, 1, 1},
                 {LN, -1, -1, CLOSED}}),
         {{'G',
           {{-1, -1},
            {-1, 6},
            {11, 6},
            {11, -1},
            {-1, -1},
            {1, 1},
            {9, 1},
            {9, 4},
            {1, 4},
            {1, 1},
            {-1, -1}}},
          {'L', {{-1, -1}, {-1, 6}, {11, 6}, {11, -1}, {-1, -1}}},
          {'L', {{1, 1}, {9, 1}, {9, 4}, {1, 4}, {1, 1}}}}},
        {"stroked outlines need no second pass",
         PathOf({{M, 0, 0}, {L, 10, 0}, {L, 10, 10, CLOSED}, {M, 20, 0}, {L, 30, 0}, {L, 30, 5}}),
         {{'G', {{0, 0}, {10, 0}, {10, 10}}}, {'L', {{20, 0}, {30, 0}, {30, 5}}}}},
    };
    for (Case& c : cases) {
        // The table's raw pointer passes to a counted pointer here, so a case can be used once
        // only.
        d2aSmrtPtr<d2aVectorPath> path = c.path;
        path->SetContourWidth(2);
        // Scaling leaves the plain cases and doubles every point.
        path->Scale(2, 2);
        const auto list = Convert(*path);
        // The loop below advances by the expected entries, so a shorter list has to stop the test
        // first.
        ASSERT_EQ(list->size(), c.expected.size()) << c.name;
        auto entry = list->begin();
        for (const auto& [kind, points] : c.expected) {
            EXPECT_EQ(IsPolyline(*entry), kind == 'L') << c.name;
            // The width stays 2 although the points are doubled.
            EXPECT_EQ((*entry)->GetContourWidth(), 2) << c.name;
            const OutlinePoints got = OutlinePointsOf(*entry);
            ASSERT_EQ(got.size(), points.size()) << c.name;
            // Doubling is exact in binary floating point, so no tolerance is needed.
            for (std::size_t i = 0; i < points.size(); ++i)
                EXPECT_EQ(got[i], points[i] * 2) << c.name << " point " << i;
            ++entry;
        }
    }
}

TEST(Outlines, PlainOutlinesKeepTheirArcsUnderAMove)
{
    struct Case {
        const char* name;
        d2aPATHSEG_ENDSTATE end;
        bool moved;
        bool polygon;
        // Three vertices when the arc is kept: 0, 0, then 10, 0 and the arc's end. Turned into
        // points, the arc adds twenty vertices to the first two, making 22.
        std::size_t vertices;
        bool arc;
    } cases[] = {
        {"moved polygon", CLOSED, true, true, 3, true},
        {"moved polyline", OPEN, true, false, 3, true},
        {"turned polygon", CLOSED, false, true, 22, false},
    };
    for (const Case& c : cases) {
        auto* segments = new d2aVpath();
        segments->MoveTo(0, 0);
        segments->LineTo(10, 0);
        // A half circle from 10, 0 over 5, 5 back to the start. Its end state decides between
        // polygon and polyline.
        segments->push_back(new d2aVpathArcSegment(0, 0, 5, 5, d2aPATHSEG_ARCTO, c.end));
        // A mark on the straight segment that must reach the matching vertex of the result.
        segments->Item(1)->m_fromArc = 1;
        d2aSmrtPtr<d2aVectorPath> path = new d2aVectorPath(segments);
        path->SetPathType(2);
        if (c.moved)
            path->Translate(5, 1);
        else
            path->Rotate(180);
        const auto list = Convert(*path);
        ASSERT_EQ(list->size(), 1u) << c.name;
        EXPECT_EQ(IsPolyline(list->front()), !c.polygon) << c.name;
        const d2aVertexList& vertices = *static_cast<d2aPolygonL*>(list->front().Get())->GetSegments();
        ASSERT_EQ(vertices.size(), c.vertices) << c.name;
        EXPECT_EQ(vertices.HasArcs(), c.arc) << c.name;
        // The remaining checks read the last vertex as an arc, which the turned case no longer
        // has.
        if (!c.moved)
            continue;
        const auto* arc = static_cast<const d2aArcSegment*>(vertices.back());
        // Both points of the arc move by 5, 1: the end from 0, 0 to 5, 1 and the middle from 5, 5
        // to 10, 6.
        EXPECT_EQ(arc->GetPoint(), wxPoint2DDouble(5, 1)) << c.name;
        EXPECT_EQ(arc->GetMidPoint(), wxPoint2DDouble(10, 6)) << c.name;
        EXPECT_EQ(vertices.Item(1)->m_fromArc, 1u) << c.name;
        // Path type is read from the polyline class, so it is compared for open outlines only.
        if (!c.polygon) {
            EXPECT_EQ(static_cast<d2aPolylineL*>(list->front().Get())->GetPathType(), 2);
        }
    }
}

TEST(Outlines, ClosedPieceInsideAPlainPolylineReturnsToItsStart)
{
    // The second segment closes the first piece and no move follows. The line has to run back to
    // 1, 1 before it goes on to 10, 10, so four segments become five points. Leaving that return
    // out would lose the closing edge.
    d2aSmrtPtr<d2aVectorPath> path = PathOf({{M, 1, 1}, {L, 10, 0, CLOSED}, {L, 10, 10}, {L, 20, 10, OPEN}});
    const auto list = Convert(*path);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_TRUE(IsPolyline(list->front()));
    EXPECT_EQ(OutlinePointsOf(list->front()), (OutlinePoints{{1, 1}, {10, 0}, {1, 1}, {10, 10}, {20, 10}}));
}

TEST(Outlines, EmptyPathIsOneEmptyPolygon)
{
    d2aSmrtPtr<d2aVectorPath> path = new d2aVectorPath();
    const auto list = Convert(*path);
    // An empty path still gives an object, so front() is valid without a check for an empty list.
    ASSERT_EQ(list->size(), 1u);
    EXPECT_FALSE(IsPolyline(list->front()));
    EXPECT_TRUE(OutlinePointsOf(list->front()).empty());
}

TEST(Outlines, PolygonFormsOfShapesLieWhereTheShapeLies)
{
    // A moved path: its copy from the vector-path form is mapped once.
    d2aSmrtPtr<d2aVectorPath> path = PathOf({{M, 0, 0}, {L, 10, 0}, {L, 10, 10, CLOSED}});
    path->Translate(5, 0);
    OwnedList polygons(path->GetAsPolygons());
    ASSERT_EQ(polygons->size(), 1u);
    // Applying the offset a second time would put the first point at 10, 0.
    EXPECT_EQ(OutlinePointsOf(polygons->front()), (OutlinePoints{{5, 0}, {15, 0}, {15, 10}}));

    // A rectangle gives its vertex list; as a line it is closed.
    d2aSmrtPtr<d2aRect> rect = new d2aRect(0, 0, 10, 5, 0);
    // The rectangle now spans x from 1 to 11 and y from 2 to 7, which the box taken from the
    // line's points confirms below.
    rect->Translate(1, 2);
    OwnedList rectPolygons(rect->GetAsPolygons());
    ASSERT_EQ(rectPolygons->size(), 1u);
    EXPECT_FALSE(IsPolyline(rectPolygons->front()));
    EXPECT_EQ(OutlinePointsOf(rectPolygons->front()).size(), 4u);
    OwnedList rectLines(rect->GetAsPolylines());
    ASSERT_EQ(rectLines->size(), 1u);
    ASSERT_TRUE(IsPolyline(rectLines->front()));
    const OutlinePoints line = OutlinePointsOf(rectLines->front());
    // Four corners and the first one again; a polyline draws no closing edge by itself, so the
    // repeated point closes it.
    ASSERT_EQ(line.size(), 5u);
    EXPECT_EQ(line.front(), line.back());
    d2aBoundingBox box;
    for (const wxPoint2DDouble& p : line)
        box.Expand(p.m_x, p.m_y);
    EXPECT_EQ(box.GetMinX(), 1);
    EXPECT_EQ(box.GetMaxY(), 7);

    // An open line has no polygon of its own: its path gives a line.
    auto* vertices = new d2aVertexList();
    vertices->AddPoint(0, 0);
    vertices->AddPoint(4, 0);
    vertices->AddPoint(4, 4);
    d2aSmrtPtr<d2aPolylineL> polyline = new d2aPolylineL(vertices);
    OwnedList fromLine(polyline->GetAsPolygons());
    ASSERT_EQ(fromLine->size(), 1u);
    EXPECT_TRUE(IsPolyline(fromLine->front()));
    // Three points, so the open line was not closed on the way.
    EXPECT_EQ(OutlinePointsOf(fromLine->front()).size(), 3u);
}

TEST(Outlines, PolylineFormTurnsConvertedPolygonsIntoClosedLinesAtTheEnd)
{
    d2aSmrtPtr<d2aVectorPath> path =
        PathOf({{M, 0, 0}, {L, 10, 0}, {LN, 10, 10}, {L, 0, 10, CLOSED}, {M, 20, 0}, {L, 20, 5}, {L, 25, 5}});
    path->SetLayer(4);
    OwnedList lines(path->GetAsPolylines());
    // Fill pass: the polygon and the open run; stroke pass: three runs; the
    // polygon's line comes last.
    ASSERT_EQ(lines->size(), 5u);
    for (const d2aCanvasObjectPtr& object : *lines)
        EXPECT_TRUE(IsPolyline(object));
    // The polygon stood first in the fill pass. Taking it out to append its line leaves the second
    // figure's open run in front.
    EXPECT_EQ(OutlinePointsOf(lines->front()), (OutlinePoints{{20, 0}, {20, 5}, {25, 5}}));
    // The added last point equals the first, and the edge that was unstroked is part of this line.
    EXPECT_EQ(OutlinePointsOf(lines->back()), (OutlinePoints{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_EQ(lines->back()->GetLayer(), 4);

    // The base object has no outline to give and returns the shared empty list, the case
    // ListDeleter exists for.
    d2aSmrtPtr<d2aCanvasObject> nothing = new d2aCanvasObject();
    EXPECT_EQ(nothing->GetAsPolylines(), wxNullCanvasObjectList);
}

TEST(Outlines, PolylineEdgesHaveNoClosingEdge)
{
    auto* vertices = new d2aVertexList();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}})
        vertices->AddPoint(x, y);
    d2aSmrtPtr<d2aPolylineL> polyline = new d2aPolylineL(vertices);
    polyline->SetLayer(2);
    // The edges must include this offset: the first runs from 0, 1 to 10, 1.
    polyline->Translate(0, 1);
    std::unique_ptr<d2aCanvasObjectList> lines(polyline->GetAsLinesArcs(true));
    // Three points give two edges; a polygon would add a third, back to the start.
    ASSERT_EQ(lines->size(), 2u);
    auto* first = wxDynamicCast(lines->front().Get(), d2aSLine);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(wxPoint2DDouble(first->GetPosX1(false), first->GetPosY1(false)), wxPoint2DDouble(0, 1));
    EXPECT_EQ(wxPoint2DDouble(first->GetPosX2(false), first->GetPosY2(false)), wxPoint2DDouble(10, 1));
    EXPECT_EQ(first->GetLayer(), 2);

    auto* single = new d2aVertexList();
    single->AddPoint(1, 1);
    d2aSmrtPtr<d2aPolylineL> dot = new d2aPolylineL(single);
    // One point makes no edge. The empty list is still the caller's to delete, so it is not the
    // shared one.
    EXPECT_TRUE(std::unique_ptr<d2aCanvasObjectList>(dot->GetAsLinesArcs(true))->empty());
}
