// Surfaces with holes: one running index over the outer ring and the holes,
// hit records that name hole vertices and edges, and the vertex handles of
// holes on an edit copy.
#include "../artbase/RecordingDrawer.h"
#include "CanvasTestObjects.h"
#include "EditTestSupport.h"
#include "ShapeEditSupport.h"

#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolyHandleL.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aSurface.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace canvastest;

namespace
{

// Keeps the order of the points and does not repeat the first one at the end; the edge from the
// last vertex back to the first is implied. The new list belongs to the caller, which here passes
// it straight to AddHole.
d2aVertexList* Ring(std::initializer_list<wxPoint2DDouble> points)
{
    auto* ring = new d2aVertexList();
    for (const wxPoint2DDouble& p : points)
        ring->AddPoint(p.m_x, p.m_y);
    return ring;
}

// The %g format prints whole numbers without decimals and rounds to six significant digits. An arc
// shows only its end point, so text alone cannot tell it from a line.
std::string SurfacePoints(const d2aVertexList& ring)
{
    std::string text;
    for (const d2aLineSegmentPtr& s : ring)
        text += wxString::Format("(%g,%g)", s->m_x, s->m_y).ToStdString();
    return text;
}

// An outer square of side 100 with a triangular hole and a pentagon.
d2aSurface* MakeSurface()
{
    auto* surface = new d2aSurface();
    // The first entry names its type and the other pairs take theirs from it.
    for (const auto& [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}})
        surface->AddPoint(x, y);
    // The order of the AddHole calls fixes the running index: the outer ring has 0 to 3, the
    // triangle 5 to 7 and the pentagon 9 to 13. The tests below rely on these numbers.
    surface->AddHole(Ring({{10, 10}, {30, 10}, {20, 30}}));
    surface->AddHole(Ring({{50, 50}, {70, 50}, {80, 60}, {70, 70}, {50, 70}}));
    return surface;
}

TEST(Surface, OneRunningIndexOverTheOuterRingAndTheHoles)
{
    d2aSmrtPtr<d2aSurface> surface = MakeSurface();
    const auto& holes = surface->GetHoles();
    std::string indices;
    for (const d2aVertexList* ring : {surface->GetSegments(), holes[0].Get(), holes[1].Get()})
        for (const d2aLineSegmentPtr& s : *ring)
            indices += std::to_string(surface->GetIndexSegment(s.Get())) + " ";
    // Every ring uses one index more than it has vertices, for the place after its last one. That
    // is why 4 and 8 are missing here, and 14 follows the pentagon.
    EXPECT_EQ(indices, "0 1 2 3 5 6 7 9 10 11 12 13 ");
    // The after-last index still belongs to its own ring: 4 to the outer one, 8 to the triangle,
    // 14 to the pentagon. The first index without a ring is 15.
    EXPECT_EQ(surface->GetSegmentsForIndex(4), surface->GetSegments());
    EXPECT_EQ(surface->GetSegmentsForIndex(8), holes[0].Get());
    EXPECT_EQ(surface->GetSegmentsForIndex(14), holes[1].Get());
    EXPECT_EQ(surface->GetSegmentsForIndex(15), nullptr);

    d2aVertexList::iterator at;
    ASSERT_TRUE(surface->GetSegmentAt(at, 10));
    EXPECT_EQ((*at)->GetPoint(), wxPoint2DDouble(70, 50));
    // An after-last index succeeds but yields the end iterator, so a true result alone does not
    // permit reading the vertex.
    ASSERT_TRUE(surface->GetSegmentAt(at, 14));
    EXPECT_TRUE(at == holes[1]->end());
    EXPECT_FALSE(surface->GetSegmentAt(at, 15));

    // The after-last index of a hole appends to it; beyond all, nothing.
    EXPECT_TRUE(surface->InsertSegment(8, new d2aLineSegment(15, 25)));
    EXPECT_EQ(SurfacePoints(*holes[0]), "(10,10)(30,10)(20,30)(15,25)");
    // The triangle now has four vertices, which moves the pentagon to 10 to 14 and its after-last
    // index to 15; 16 is therefore the first index beyond all rings.
    EXPECT_FALSE(surface->InsertSegment(16, new d2aLineSegment(1, 1)));

    // Vertices move and go in whichever ring holds them.
    d2aLineSegment* pentagonTip = holes[1]->Item(2);
    // The vertex is named by its pointer, so the shift of the indices caused by the insertion does
    // not matter.
    surface->SetPosXYSegment(pentagonTip, 85, 60, false);
    EXPECT_EQ(pentagonTip->GetPoint(), wxPoint2DDouble(85, 60));
    double x = 0, y = 0;
    // x and y receive the position the vertex had when it was removed, here the moved one and not
    // the original (80,60).
    EXPECT_TRUE(surface->RemoveSegment(x, y, pentagonTip, false));
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(85, 60));
    EXPECT_EQ(holes[1]->size(), 4u);
}

TEST(Surface, CopiesOwnTheirHoles)
{
    d2aSmrtPtr<d2aSurface> surface = MakeSurface();
    d2aSmrtPtr<d2aSurface> copy = static_cast<d2aSurface*>(surface->Clone(d2aCanvasObject::CloneDeep));
    ASSERT_EQ(copy->GetHoles().size(), 2u);
    // Three things are compared: the hole lists are different objects, their points are equal, and
    // their vertices are different objects too. Shared vertices would let an edit of the copy
    // change the original.
    EXPECT_NE(copy->GetHoles()[0].Get(), surface->GetHoles()[0].Get());
    EXPECT_EQ(SurfacePoints(*copy->GetHoles()[1]), SurfacePoints(*surface->GetHoles()[1]));
    EXPECT_NE(copy->GetHoles()[1]->front(), surface->GetHoles()[1]->front());
}

TEST(Surface, HoleHitsNameTheHoleAndItsInsideMissesTheOutline)
{
    d2aSmrtPtr<d2aSurface> surface = MakeSurface();
    d2aHitResult result;
    // The point (60,60) lies inside the pentagon and so misses, while (40,40) lies in the square
    // but outside both holes and hits the fill.
    EXPECT_FALSE(surface->PointOnOutline(result, {60, 60}, 1));
    EXPECT_TRUE(surface->PointOnOutline(result, {40, 40}, 1));
    EXPECT_EQ(result.m_hit, d2aHitResult::HIT_FILL);

    d2aIterC ic;
    ic.SetHitMarginWorld(1);
    // An edge goes by the running index of the vertex it starts from: (20,10) lies between
    // vertices 5 and 6 and gives 5. An index of -1 means that the case does not check it.
    struct Case {
        wxPoint2DDouble at;
        int hit;
        int index;
    } const cases[] = {
        // On the pentagon's edge from (70, 50) to (80, 60): its vertex 10.
        {{75, 55}, d2aHitResult::HIT_STROKE, 10},
        {{20, 10}, d2aHitResult::HIT_STROKE, 5},
        {{100, 50}, d2aHitResult::HIT_STROKE, 1},
        {{40, 40}, d2aHitResult::HIT_FILL, -1},
    };
    for (const Case& c : cases) {
        d2aHitEvent hit(c.at.m_x, c.at.m_y);
        EXPECT_TRUE(surface->DoIsHitWorld(ic, hit));
        const d2aHitResult r = hit.GetHitResult();
        EXPECT_EQ(r.m_hit, c.hit) << c.at.m_x;
        if (c.index >= 0) {
            EXPECT_EQ(r.m_index, c.index) << c.at.m_x;
        }
    }
    // Inside a hole is on the surface, with the hole's record.
    d2aHitEvent inside(60, 60);
    EXPECT_TRUE(surface->DoIsHitWorld(ic, inside));
    // Indices from 9 on belong to the pentagon; which of its vertices or edges is named is left
    // open.
    EXPECT_GE(inside.GetHitResult().m_index, 9);
}

TEST(Surface, FileKeepsEveryHoleWithItsArcs)
{
    d2aSmrtPtr<d2aSurface> surface = MakeSurface();
    // The arc becomes the fourth vertex of the triangle, so the file has to carry two kinds of
    // segment in one hole.
    surface->GetHoles()[0]->push_back(new d2aArcSegment(12, 20, 11, 16));
    const std::string text = SaveText(*surface);
    EXPECT_EQ(Attribute(text, "holes"), "2");
    d2aSmrtPtr<d2aSurface> read = LoadText<d2aSurface>(text);
    ASSERT_EQ(read->GetHoles().size(), 2u);
    EXPECT_EQ(SurfacePoints(*read->GetSegments()), "(0,0)(100,0)(100,100)(0,100)");
    // The point text shows the arc as (12,20) only, so the next check is needed to see that it
    // came back as an arc.
    EXPECT_EQ(SurfacePoints(*read->GetHoles()[0]), "(10,10)(30,10)(20,30)(12,20)");
    EXPECT_TRUE(read->GetHoles()[0]->back()->GetArc());
    EXPECT_EQ(SurfacePoints(*read->GetHoles()[1]), SurfacePoints(*surface->GetHoles()[1]));
    // Saving the loaded surface must give the same text again, which also covers written values
    // that are not compared one by one above.
    EXPECT_EQ(SaveText(*read), text);

    // A hole that holds anything but vertices fails the load, nothing else.
    EXPECT_TRUE(LoadFails<d2aSurface>("<o classname=\"d2aSurface\"><hole><xy x=\"1\"/><foo/></hole></o>"));
}

TEST(Surface, DrawsItsRingsClosedAndLeavesThemAsTheyWere)
{
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100, new pelkotest::RecordingDrawer(100, 100));
    // The cast relies on the part returning the very drawer it was built with.
    auto* drawer = static_cast<pelkotest::RecordingDrawer*>(part->GetDrawer2D());
    d2aIterC ic(part.Get());
    d2aSmrtPtr<d2aSurface> surface = MakeSurface();
    // A hole of one vertex is kept but not drawn.
    surface->AddHole(Ring({{5, 5}}));
    surface->DoRender(ic, 0);
    const auto polygons = drawer->Of("polygon");
    // Three polygons for four rings: the outer ring, the triangle and the pentagon, in that order.
    ASSERT_EQ(polygons.size(), 3u);
    // The triangle is drawn with four points, the last repeating the first.
    EXPECT_EQ(polygons[1].points.size(), 4u);
    EXPECT_EQ(polygons[1].points.front(), polygons[1].points.back());
    // The closing point must not stay in the lists. Otherwise each drawing would add a vertex and
    // shift the running index of every later ring.
    EXPECT_EQ(surface->GetSegments()->size(), 4u);
    EXPECT_EQ(surface->GetHoles()[0]->size(), 3u);
    EXPECT_EQ(surface->GetHoles()[2]->size(), 1u);

    // An empty outer ring draws nothing.
    drawer->calls.clear();
    d2aSmrtPtr<d2aSurface> empty = new d2aSurface();
    empty->DoRender(ic, 0);
    EXPECT_TRUE(drawer->calls.empty());
}

// The path as text: M move, L line, n unstroked line, a trailing C on the
// segment that closes the figure.
std::string PathText(const d2aCanvasObjectList& list)
{
    // Needs a list with at least one object. If that object is no vector path the cast gives null,
    // the loop does not run and the empty text fails the comparison.
    auto* path = wxDynamicCast(list.front().Get(), d2aVectorPath);
    std::string text;
    for (std::size_t i = 0; path && i < path->GetSegments()->size(); ++i) {
        const d2aVpathSegment& seg = *path->GetSegments()->Item(i);
        // The segment type is used directly as an index into this table, so the order of the
        // letters has to follow the type numbers. A question mark stands for a type these tests do
        // not expect.
        const char kind[] = {'M', 'L', 'n', '?', '?', '?', '?', 'A', 'a'};
        text += kind[seg.GetType()] + wxString::Format("(%g,%g)", seg.m_x, seg.m_y).ToStdString();
        if (seg.GetClose() != d2aPATHSEG_END_OPEN)
            text += "C";
        text += " ";
    }
    return text;
}

TEST(Surface, OnePathHoldsEveryRingJoinedByUnstrokedLines)
{
    d2aSmrtPtr<d2aSurface> surface = MakeSurface();
    surface->GetHoles()[0]->push_back(new d2aArcSegment(12, 20, 11, 16));
    // A hole of one vertex has no place in the path.
    surface->AddHole(Ring({{5, 5}}));
    surface->SetLayer(4);
    // The caller owns the returned list and has to delete it.
    std::unique_ptr<d2aCanvasObjectList> paths(surface->GetAsCanvasVpaths(false));
    ASSERT_EQ(paths->size(), 1u);
    EXPECT_EQ(paths->front()->GetLayer(), 4);
    // From the last outer vertex (0,100) an unstroked line leads to (10,10), the ring is drawn
    // back to its start, and another unstroked line returns to (0,100) before the next hole. Only
    // the last segment closes the figure. The connecting lines must stay unstroked or they would
    // show across the surface.
    EXPECT_EQ(PathText(*paths),
              "M(0,0) L(100,0) L(100,100) L(0,100) "
              "n(10,10) L(10,10) L(30,10) L(20,30) L(12,20) L(10,10) n(0,100) "
              "n(50,50) L(50,50) L(70,50) L(80,60) L(70,70) L(50,70) L(50,50) n(0,100)C ");

    // Moved with the surface; without holes the outer ring alone, closed.
    surface->SetPosXY(5, 5);
    paths.reset(surface->GetAsCanvasVpaths(true));
    // The 32 characters end inside the fourth vertex (5,105), which is enough to see the shift by
    // 5 in both directions.
    EXPECT_EQ(PathText(*paths).substr(0, 32), "M(5,5) L(105,5) L(105,105) L(5,1");
    d2aSmrtPtr<d2aSurface> plain = new d2aSurface();
    for (const auto& [x, y] : {std::pair{0, 0}, {10, 0}, {0, 10}})
        plain->AddPoint(x, y);
    paths.reset(plain->GetAsCanvasVpaths(true));
    // Without holes the closing mark sits on the last vertex and the first one is not repeated.
    EXPECT_EQ(PathText(*paths), "M(0,0) L(10,0) L(0,10)C ");
}

TEST(Surface, EliminatingTheMatrixMovesEveryRing)
{
    d2aSmrtPtr<d2aSurface> surface = MakeSurface();
    surface->SetPosXY(5, 5);
    // Moves the shift by (5,5) from the matrix into the vertices, so (10,10) becomes (15,15). If
    // the holes were left out they would stay behind while the outer ring moved.
    surface->EliminateMatrix();
    EXPECT_TRUE(surface->GetTransformMatrix().IsIdentity());
    EXPECT_EQ(SurfacePoints(*surface->GetSegments()), "(5,5)(105,5)(105,105)(5,105)");
    EXPECT_EQ(SurfacePoints(*surface->GetHoles()[0]), "(15,15)(35,15)(25,35)");
    EXPECT_EQ(SurfacePoints(*surface->GetHoles()[1]), "(55,55)(75,55)(85,65)(75,75)(55,75)");
}

// The points of every drawn polygon in drawing order.
std::vector<std::vector<wxPoint2DDouble>> DrawnRings(const pelkotest::RecordingDrawer& drawer)
{
    std::vector<std::vector<wxPoint2DDouble>> rings;
    for (const auto& call : drawer.Of("polygon"))
        rings.push_back(call.points);
    return rings;
}

bool SameRings(const std::vector<std::vector<wxPoint2DDouble>>& a,
               const std::vector<std::vector<wxPoint2DDouble>>& b)
{
    // Rings and points are compared in order, so the same shape started at another vertex counts
    // as different. The tolerance of 1e-6 absorbs the rounding of the turned coordinates.
    if (a.size() != b.size())
        return false;
    for (std::size_t r = 0; r < a.size(); ++r) {
        if (a[r].size() != b[r].size())
            return false;
        for (std::size_t i = 0; i < a[r].size(); ++i)
            if (std::abs(a[r][i].m_x - b[r][i].m_x) > 1e-6 || std::abs(a[r][i].m_y - b[r][i].m_y) > 1e-6)
                return false;
    }
    return true;
}

TEST(Surface, PolygonsOfATurnedSurfaceLieWhereItIsDrawn)
{
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(200, 200, new pelkotest::RecordingDrawer(200, 200));
    auto* drawer = static_cast<pelkotest::RecordingDrawer*>(part->GetDrawer2D());
    d2aSmrtPtr<d2aSurface> surface = MakeSurface();
    surface->SetLayer(2);
    surface->Rotate(30);
    surface->SetPosXY(20, 10);
    {
        d2aIterC ic(part.Get());
        // The level brings in the matrix of the surface and has to live until DoRender is done;
        // the block ends it before the polygons are drawn.
        const d2aIterCU level(ic, surface.Get());
        surface->DoRender(ic, 0);
    }
    // Kept as a copy of the points, because the recorded calls are cleared in the loop below.
    const auto drawn = DrawnRings(*drawer);
    ASSERT_EQ(drawn.size(), 3u);

    for (const bool transform : {true, false}) {
        std::unique_ptr<d2aCanvasObjectList> polygons(surface->GetAsPolygons(transform));
        ASSERT_EQ(polygons->size(), 3u);
        // Without this the calls of the earlier drawing would be counted along with the three of
        // this pass.
        drawer->calls.clear();
        for (const d2aCanvasObjectPtr& object : *polygons) {
            auto* polygon = wxDynamicCast(object.Get(), d2aPolygonL);
            ASSERT_TRUE(polygon && !polygon->GetSpline());
            EXPECT_EQ(polygon->GetLayer(), 2);
            d2aIterC ic(part.Get());
            // Each polygon is drawn under its own matrix, so a folded and an unfolded outer ring
            // must both land on the same recorded points.
            const d2aIterCU level(ic, polygon);
            // Closed as the surface closes its rings for drawing.
            polygon->GetSegments()->AddPoint(polygon->GetSegments()->front()->m_x,
                                             polygon->GetSegments()->front()->m_y);
            ic.GetDrawer2D()->DrawPolygon(polygon->GetSegments(), false, wxWINDING_RULE);
        }
        EXPECT_TRUE(SameRings(DrawnRings(*drawer), drawn)) << transform;
        // The outer ring's polygon keeps the matrix unless asked to fold it.
        EXPECT_EQ(polygons->front()->GetTransformMatrix().IsIdentity(), transform);
        // The polygons are compared at the place of the drawn surface, so a hole with an identity
        // matrix has its vertices already transformed, whichever flag was given.
        EXPECT_TRUE(polygons->back()->GetTransformMatrix().IsIdentity());
    }

    // As lines every ring is closed by a last vertex on its first.
    std::unique_ptr<d2aCanvasObjectList> lines(surface->GetAsPolylines(true));
    ASSERT_EQ(lines->size(), 3u);
    for (const d2aCanvasObjectPtr& object : *lines) {
        auto* line = wxDynamicCast(object.Get(), d2aPolylineL);
        ASSERT_TRUE(line);
        const d2aVertexList& ring = *line->GetSegments();
        EXPECT_NEAR(ring.front()->m_x, ring.back()->m_x, 1e-9);
        EXPECT_NEAR(ring.front()->m_y, ring.back()->m_y, 1e-9);
    }
    // Four corners and the repeated first one.
    EXPECT_EQ(wxDynamicCast(lines->front().Get(), d2aPolylineL)->GetSegments()->size(), 5u);
    bool isPolygon = true;
    // A surface with holes gives no single vertex list; callers have to expect null.
    EXPECT_EQ(surface->GetAsVertexList(isPolygon), nullptr);
}

// Holds a surface that lies in the drawing and the copy on which it is edited. The tests send
// events to the copy, compare the rings of both, and use Undo to see how many steps an edit left
// behind.
class SurfaceEditTest : public EditFixture
{
protected:
    SurfaceEditTest()
    {
        m_surface = MakeSurface();
        Drawing()->Append(m_surface);
        m_copy = wxDynamicCast(m_surface->StartEdit(m_tool.Get(), 1, 0), d2aSurface);
        // With snapping off the handles go exactly where the events point, so the expected
        // coordinates need no grid.
        m_copy->SetSnap(false);
    }
    // A press whose handle goes away (Ctrl removes the vertex) or that is
    // never released leaves the framework's drag under way: end it, so the
    // tests after this one start without a drag.
    ~SurfaceEditTest() override { d2aHandle::HandleDragging = false; }
    // Finds a live handle of the copy by name and exact position, or returns null. Released
    // handles are passed over because they may still be among the children.
    d2aPolyHandleL* HandleAt(const wxString& name, const wxPoint2DDouble& at) const
    {
        for (const d2aCanvasObjectPtr& child : *m_copy->GetChildObjectList())
            if (auto* handle = wxDynamicCast(child.Get(), d2aPolyHandleL);
                handle && !handle->GetRelease() && handle->GetName() == name && handle->GetPosition() == at)
                return handle;
        return nullptr;
    }
    // A press (on an edge when place is given), drags and a release.
    d2aCanvasObject* Press(int index, const wxPoint2DDouble& at, bool alt)
    {
        d2aIterC ic(m_part.Get());
        const d2aIterCU partLevel(ic, d2aAffineMatrix());
        // The hit record is filled in by hand, so no hit test decides which edge is meant: index
        // is the running index over all rings.
        d2aHitEvent hit;
        d2aHitResult result;
        result.m_hit = d2aHitResult::HIT_STROKE;
        result.m_place = d2aHitResult::PLACE_EDGE;
        result.m_index = index;
        hit.SetHitResult(result);
        wxMouseEvent mouse(wxEVT_LEFT_DOWN);
        mouse.SetLeftDown(true);
        mouse.SetAltDown(alt);
        d2aCanvasObjectMouseEvent event(&ic, m_copy.Get(), hit.how, at.m_x, at.m_y, mouse);
        m_copy->ProcessEvent(event);
        // The object that captured the mouse is the handle now being dragged; null means that the
        // press started no drag.
        return m_part->GetCaptureObject();
    }
    void Send(d2aCanvasObject* handle, wxEventType type, const wxPoint2DDouble& at, bool ctrl = false)
    {
        d2aIterC ic(m_part.Get());
        const d2aIterCU partLevel(ic, d2aAffineMatrix());
        // Handle positions are relative to the copy, so its level is needed on top of that of the
        // part.
        const d2aIterCU copyLevel(ic, m_copy.Get());
        wxMouseEvent mouse(type);
        // The button counts as held during motion too, which makes the motion a drag; only the
        // release clears it.
        mouse.SetLeftDown(type != wxEVT_LEFT_UP);
        mouse.SetControlDown(ctrl);
        d2aHandleMouseEvent event(&ic, handle, at.m_x, at.m_y, mouse);
        // The event names the handle but is processed by the copy, which owns the vertices to be
        // changed.
        m_copy->ProcessEvent(event);
    }
    const d2aVertexList& Hole(const d2aSurface* surface, int n) const { return *surface->GetHoles()[n]; }

    d2aSmrtPtr<d2aSurface> m_surface;
    d2aSmrtPtr<d2aSurface> m_copy;
};

TEST_F(SurfaceEditTest, HoleVertexDragIsOneMoveOfTheEditedHole)
{
    ASSERT_TRUE(m_copy);
    // Hole vertices have handles of another name than those of the outer ring, so the two kinds
    // can be told apart.
    d2aPolyHandleL* handle = HandleAt("__indexhole__", {30, 10});
    ASSERT_TRUE(handle);
    EXPECT_TRUE(HandleAt("__index__", {100, 100}));
    Send(handle, wxEVT_LEFT_DOWN, {30, 10});
    Send(handle, wxEVT_MOTION, {33, 12});
    Send(handle, wxEVT_MOTION, {35, 15});
    Send(handle, wxEVT_LEFT_UP, {35, 15});
    EXPECT_EQ(SurfacePoints(Hole(m_copy.Get(), 0)), "(10,10)(35,15)(20,30)");
    EXPECT_EQ(SurfacePoints(Hole(m_surface.Get(), 0)), "(10,10)(35,15)(20,30)");
    // One Undo takes back both motions and leaves nothing more to undo, so the whole drag was
    // recorded as a single step.
    Processor()->Undo();
    EXPECT_EQ(SurfacePoints(Hole(m_surface.Get(), 0)), "(10,10)(30,10)(20,30)");
    EXPECT_FALSE(Processor()->CanUndo());

    // Ctrl with a press removes the vertex from both at once.
    Send(HandleAt("__indexhole__", {10, 10}), wxEVT_LEFT_DOWN, {10, 10}, true);
    // The removal happens on the press itself, before any release, and leaves the triangle with
    // two vertices.
    EXPECT_EQ(SurfacePoints(Hole(m_surface.Get(), 0)), "(30,10)(20,30)");
    EXPECT_EQ(Hole(m_copy.Get(), 0).size(), 2u);
    Processor()->Undo();
    EXPECT_EQ(SurfacePoints(Hole(m_surface.Get(), 0)), "(10,10)(30,10)(20,30)");
}

TEST_F(SurfaceEditTest, AltPressOnAHoleEdgeInsertsAVertexThere)
{
    ASSERT_TRUE(m_copy);
    // The pentagon's edge from (50, 70) back to (50, 50) is its vertex 13.
    d2aCanvasObject* handle = Press(13, {50, 60}, true);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->GetName(), "__inserthole__");
    // The edge runs from the last vertex to the first, and the new vertex goes to the front of the
    // list. In a closed ring that is the same place, but every vertex of the pentagon moves up by
    // one index.
    EXPECT_EQ(SurfacePoints(Hole(m_copy.Get(), 1)), "(50,60)(50,50)(70,50)(80,60)(70,70)(50,70)");
    Send(handle, wxEVT_MOTION, {45, 60});
    Send(handle, wxEVT_LEFT_UP, {45, 60});
    EXPECT_EQ(SurfacePoints(Hole(m_surface.Get(), 1)), "(45,60)(50,50)(70,50)(80,60)(70,70)(50,70)");
    // After the release the handle serves as an ordinary vertex handle of the hole.
    EXPECT_EQ(handle->GetName(), "__indexhole__");
    // Insertion and drag are taken back together by this one Undo.
    Processor()->Undo();
    EXPECT_EQ(SurfacePoints(Hole(m_surface.Get(), 1)), "(50,50)(70,50)(80,60)(70,70)(50,70)");
    // A press on the outer ring is left to the polygon: no hole handle.
    d2aCanvasObject* outer = Press(1, {100, 50}, false);
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->GetName(), "__insert__");
}

TEST_F(SurfaceEditTest, HoleEdgeDragMovesBothEndsAsOneStep)
{
    ASSERT_TRUE(m_copy);
    d2aCanvasObject* handle = Press(5, {20, 10}, false);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->GetName(), "__segmenthole__");
    Send(handle, wxEVT_MOTION, {20, 8});
    Send(handle, wxEVT_MOTION, {21, 6});
    Send(handle, wxEVT_LEFT_UP, {21, 6});
    // The drag from (20,10) to (21,6) moves both ends by (1,-4): (10,10) to (11,6) and (30,10) to
    // (31,6). The third vertex stays. Adding up the offsets of the two motions from the start
    // would give a larger shift.
    EXPECT_EQ(SurfacePoints(Hole(m_surface.Get(), 0)), "(11,6)(31,6)(20,30)");
    EXPECT_EQ(SurfacePoints(Hole(m_copy.Get(), 0)), "(11,6)(31,6)(20,30)");
    // The edge handle is finished after the release, while the vertex handle at the end of the
    // edge has followed to (31,6).
    EXPECT_TRUE(handle->GetRelease());
    EXPECT_TRUE(HandleAt("__indexhole__", {31, 6}));
    Processor()->Undo();
    EXPECT_EQ(SurfacePoints(Hole(m_surface.Get(), 0)), "(10,10)(30,10)(20,30)");
    EXPECT_FALSE(Processor()->CanUndo());
}

} // namespace
