/*
 * Checks polygons apart from any editing tool: their vertices and arc edges, spline form, contour
 * band, boxes, hit tests, file text, conversions and drawing. Tests build a shape from a few
 * points, change it, and compare its vertices as one string, or its box, hit record or recorded
 * drawing calls, with fixed values. Many shift the shape by a position, so that local coordinates
 * and those after the matrix give different numbers and cannot be mixed up unnoticed. Where the
 * cached box or the drawing is checked, Update runs first to bring the shape up to date. Refused
 * calls are made while assertions are being counted, and the vertices must come out unchanged.
 */
#include "CanvasTestObjects.h"
#include "PassTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using canvastest::LoadText;
using canvastest::SameBox;
using canvastest::SaveText;
using pelkotest::ExpectAsserts;

namespace
{

// Appends the points in the order given. The closing edge is implied, so the first point is not
// repeated at the end.
d2aSmrtPtr<d2aPolygonL> Polygon(std::initializer_list<wxPoint2DDouble> points)
{
    d2aSmrtPtr<d2aPolygonL> polygon = new d2aPolygonL();
    for (const wxPoint2DDouble& p : points)
        polygon->AddPoint(p.m_x, p.m_y);
    return polygon;
}

// The vertices as "x,y" (arcs as "x,y~xm,ym"), blank-separated.
std::string PolygonPoints(const d2aVertexList& list)
{
    std::string text;
    for (const d2aLineSegmentPtr& seg : list) {
        // The blank goes before every vertex but the first, so the text has none at its end and an
        // empty list gives an empty string.
        if (!text.empty())
            text += ' ';
        text += wxString::Format("%g,%g", seg->m_x, seg->m_y).ToStdString();
        // Only an arc segment has a mid point, so this test has to come before the cast.
        if (seg->GetArc()) {
            const auto* arc = static_cast<const d2aArcSegment*>(seg.Get());
            text += wxString::Format("~%g,%g", arc->m_midX, arc->m_midY).ToStdString();
        }
    }
    return text;
}

std::string PolygonPoints(const d2aPolygonL& polygon)
{
    return PolygonPoints(*polygon.GetSegments());
}

// A square 0..10 whose edge from (10,10) to (0,10) bulges up to y = 15.
d2aSmrtPtr<d2aPolygonL> SquareWithArc()
{
    d2aSmrtPtr<d2aPolygonL> polygon = Polygon({{0, 0}, {10, 0}, {10, 10}});
    // Pushed into the list directly, since the arc needs a mid point as well as an end. The chord
    // from (10,10) to (0,10) is 10 long and the bulge is 5 high, so this is a half circle about
    // (5,10).
    polygon->GetSegments()->push_back(new d2aArcSegment(0, 10, 5, 15));
    return polygon;
}

} // namespace

TEST(Polygon, ConstructionSharesAndCloningCopiesTheVertexList)
{
    d2aSmrtPtr<d2aVertexList> list = new d2aVertexList();
    list->AddPoint(1, 2);
    // The polygon takes the given list itself, not a copy. The second argument turns the spline
    // on, as the clone shows further down.
    d2aSmrtPtr<d2aPolygonL> polygon = new d2aPolygonL(list.Get(), true);
    EXPECT_EQ(polygon->GetSegments(), list.Get());
    polygon->SetShowVertexMarkers(true);
    polygon->SetContourWidth(3);
    d2aSmrtPtr<d2aPolygonL> copy = static_cast<d2aPolygonL*>(polygon->Clone(0));
    EXPECT_NE(copy->GetSegments(), list.Get());
    // Comparing the lists alone is not enough: a new list could still hold the same segment
    // objects, and moving a vertex in the clone would then move it in the source.
    EXPECT_NE(copy->GetSegments()->front(), list->front());
    EXPECT_EQ(PolygonPoints(*copy), "1,2");
    EXPECT_TRUE(copy->GetSpline());
    EXPECT_TRUE(copy->GetShowVertexMarkers());
    EXPECT_EQ(copy->GetContourWidth(), 3);

    // Creates the object by its class name through the wxWidgets class information. It is held in
    // a counted pointer at once, so it is released even if the assertion below ends the test.
    d2aSmrtPtr<d2aObject> made = static_cast<d2aObject*>(wxCreateDynamicObject("d2aPolygonL"));
    auto* byName = wxDynamicCast(made.Get(), d2aPolygonL);
    ASSERT_TRUE(byName);
    // A polygon made this way must have a vertex list already, even though it is empty.
    EXPECT_TRUE(byName->GetSegments()->empty());
}

TEST(Polygon, ContourWidthSetsFilled)
{
    d2aSmrtPtr<d2aPolygonL> polygon = Polygon({{0, 0}});
    polygon->SetFilled(false);
    // Even a width of 0, which gives no band, turns filling back on and marks the polygon as
    // pending.
    polygon->SetContourWidth(0);
    EXPECT_TRUE(polygon->GetFilled());
    EXPECT_TRUE(polygon->GetPending());
}

// Thirteen vertices, the seventh an arc: line breaks before the 1st, 7th and
// 13th vertex, a blank after each.
TEST(Polygon, GoldenCanvasXml)
{
    d2aSmrtPtr<d2aPolygonL> polygon = new d2aPolygonL();
    for (int i = 0; i < 13; ++i) {
        // The seventh vertex has index 6 and would lie at (6,0) by the pattern. It is an arc to
        // (6,1) instead, so the text must show its mid point in xm and ym.
        if (i == 6)
            polygon->GetSegments()->push_back(new d2aArcSegment(6, 1, 5.5, 1.5));
        else
            polygon->AddPoint(i, i % 2);
    }
    polygon->SetContourWidth(0.25);
    polygon->SetSpline(true);
    const std::string text = SaveText(*polygon);
    // The thirteen vertices are laid out as 6, 6 and 1 to a line. A blank follows each vertex,
    // also before a line break, so the blanks at the line ends belong to the format.
    const std::string expected =
        "\n<o classname=\"d2aPolygonL\" spline=\"true\" points=\"13\" "
        "contourwidth=\"0.25\">\n"
        "    <xy x=\"0\" y=\"0\"/> <xy x=\"1\" y=\"1\"/> <xy x=\"2\" y=\"0\"/> <xy x=\"3\" y=\"1\"/> "
        "<xy x=\"4\" y=\"0\"/> <xy x=\"5\" y=\"1\"/> \n"
        "    <xy x=\"6\" y=\"1\" xm=\"5.5\" ym=\"1.5\"/> <xy x=\"7\" y=\"1\"/> <xy x=\"8\" y=\"0\"/> "
        "<xy x=\"9\" y=\"1\"/> <xy x=\"10\" y=\"0\"/> <xy x=\"11\" y=\"1\"/> \n"
        "    <xy x=\"12\" y=\"0\"/> \n"
        "</o>";
    EXPECT_EQ(text, expected);

    // "points" is not read; an arc vertex comes back as an arc.
    std::string wrongCount = text;
    // The 11 is the length of the replaced text points="13", quotes included. All thirteen
    // vertices must come back although the count now says 2.
    wrongCount.replace(wrongCount.find("points=\"13\""), 11, "points=\"2\"");
    d2aSmrtPtr<d2aPolygonL> read = LoadText<d2aPolygonL>(wrongCount);
    EXPECT_EQ(PolygonPoints(*read), PolygonPoints(*polygon));
    EXPECT_TRUE(read->GetSpline());
    EXPECT_EQ(read->GetContourWidth(), 0.25);
}

TEST(Polygon, ReadingMakesEveryPolygonFilled)
{
    // Each case pairs the attributes of the file with the expected contour width. The last two say
    // that the polygon is not filled, and that must be overruled with and without a band.
    struct Case {
        const char* attributes;
        double contour;
    } cases[] = {
        {"", 0},
        {" flags=\" filled(0)\"", 0},
        {" flags=\" filled(0)\" contourwidth=\"2\"", 2},
    };
    for (const Case& c : cases) {
        const std::string text =
            std::string("<o classname=\"d2aPolygonL\"") + c.attributes + "><xy x=\"1\" y=\"2\"/><xy/></o>";
        d2aSmrtPtr<d2aPolygonL> read = LoadText<d2aPolygonL>(text);
        EXPECT_TRUE(read->GetFilled()) << c.attributes;
        EXPECT_EQ(read->GetContourWidth(), c.contour) << c.attributes;
        // A vertex without coordinates lies at (0, 0).
        EXPECT_EQ(PolygonPoints(*read), "1,2 0,0") << c.attributes;
    }
}

TEST(Polygon, NonFiniteCoordinatesAreNotTaken)
{
    pelkotest::LogCapture log;
    d2aSmrtPtr<d2aPolygonL> read =
        LoadText<d2aPolygonL>("<o classname=\"d2aPolygonL\"><xy x=\"nan\" y=\"inf\"/></o>");
    // Neither value is stored, so the vertex ends up where one without coordinates would.
    EXPECT_EQ(PolygonPoints(*read), "0,0");
}

TEST(Polygon, BoxesWithAndWithoutBand)
{
    d2aSmrtPtr<d2aPolygonL> polygon = Polygon({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_TRUE(SameBox(polygon->DoGetUnTransformedBbox(0), 0, 0, 10, 10));
    // A width of 2 puts 1 on each side of the outline, so the box 0..10 grows to -1..11.
    polygon->SetContourWidth(2);
    // The half band is part of the box even when the bare outline is asked.
    EXPECT_TRUE(SameBox(polygon->DoGetUnTransformedBbox(0), -1, -1, 11, 11));
    EXPECT_TRUE(SameBox(polygon->DoGetUnTransformedBbox(1), -1, -1, 11, 11));
    // A negative width makes no band, and the box is that of the bare outline again.
    polygon->SetContourWidth(-2);
    EXPECT_TRUE(SameBox(polygon->DoGetUnTransformedBbox(0), 0, 0, 10, 10));

    d2aSmrtPtr<d2aPolygonL> empty = new d2aPolygonL();
    // A polygon without vertices gives a box of zeros at the origin.
    EXPECT_TRUE(SameBox(empty->DoGetUnTransformedBbox(0), 0, 0, 0, 0));

    // Arc edges count with their arc; the cached box follows the matrix.
    d2aSmrtPtr<d2aPolygonL> arc = SquareWithArc();
    // The end points alone reach only y = 10. The arc's mid point at y = 15 sets the upper limit.
    EXPECT_NEAR(arc->DoGetUnTransformedBbox(0).GetMaxY(), 15, 1e-9);
    arc->SetPosXY(100, 0);
    // GetBbox returns the cached box, so the new position has to be worked in first. The left side
    // moves from 0 to 100, while the top stays at 15.
    arc->Update(d2aCanvasObject::UpdateAll);
    EXPECT_NEAR(arc->GetBbox().GetMinX(), 100, 1e-9);
    EXPECT_NEAR(arc->GetBbox().GetMaxY(), 15, 1e-9);
}

TEST(Polygon, SplineBoxAndTheControlPolygonOfAnEditCopy)
{
    d2aSmrtPtr<d2aPolygonL> polygon = Polygon({{0, 0}, {10, 0}, {5, 10}});
    polygon->SetSpline(true);
    // The box of the curve itself, kept for comparison with the cached box outside and inside an
    // edit.
    const d2aBoundingBox curve = polygon->DoGetUnTransformedBbox(0);
    // The curve passes the apex below its control point.
    EXPECT_LT(curve.GetMaxY(), 9);
    polygon->Update(d2aCanvasObject::UpdateAll);
    EXPECT_DOUBLE_EQ(polygon->GetBbox().GetMaxY(), curve.GetMaxY());
    // An edit copy shows handles on the control points: its box holds them.
    polygon->SetEditingRender(true);
    polygon->Update(d2aCanvasObject::UpdateAll);
    // The top is now the control point at y = 10, which the curve itself does not reach.
    EXPECT_TRUE(SameBox(polygon->GetBbox(), 0, 0, 10, 10));
}

TEST(Polygon, PointOnOutlineRecords)
{
    d2aSmrtPtr<d2aPolygonL> square = Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    d2aSmrtPtr<d2aPolygonL> arc = SquareWithArc();
    d2aSmrtPtr<d2aPolygonL> spline = Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    spline->SetSpline(true);
    using R = d2aHitResult;
    // With a tolerance of 0.5, (10.2,0.1) lies near vertex 1 and near both edges that meet there,
    // and the vertex wins. An edge has the index of the vertex it starts from, so the closing edge
    // of the square is 3. The point (5,15.8) is 0.8 beyond the arc and misses.
    struct Case {
        const char* name;
        d2aPolygonL* polygon;
        wxPoint2DDouble point;
        int hit;
        int place;
        int index;
    } cases[] = {
        {"vertex", square.Get(), {10.2, 0.1}, R::HIT_STROKE, R::PLACE_VERTEX, 1},
        {"horizontal edge", square.Get(), {3, 0.3}, R::HIT_STROKE, R::PLACE_HORIZONTAL, 0},
        {"vertical edge", square.Get(), {9.7, 3}, R::HIT_STROKE, R::PLACE_VERTICAL, 1},
        {"closing edge", square.Get(), {0.2, 7}, R::HIT_STROKE, R::PLACE_VERTICAL, 3},
        {"inside", square.Get(), {5, 5}, R::HIT_FILL, R::PLACE_NONE, 0},
        {"outside", square.Get(), {5, 12}, R::HIT_NONE, R::PLACE_NONE, 0},
        // The bulge of the arc counts: above the chord, inside the arc.
        {"inside the arc", arc.Get(), {5, 13}, R::HIT_FILL, R::PLACE_NONE, 0},
        {"beyond the arc", arc.Get(), {5, 15.8}, R::HIT_NONE, R::PLACE_NONE, 0},
        // The spline cuts the corners of its control polygon.
        {"corner off the spline", spline.Get(), {0.3, 0.3}, R::HIT_NONE, R::PLACE_NONE, 0},
        {"inside the spline", spline.Get(), {5, 5}, R::HIT_FILL, R::PLACE_NONE, 0},
    };
    for (const Case& c : cases) {
        d2aHitResult result;
        const bool hit = c.polygon->PointOnOutline(result, c.point, 0.5);
        EXPECT_EQ(hit, c.hit != R::HIT_NONE) << c.name;
        EXPECT_EQ(result.m_hit, c.hit) << c.name;
        // Place and index are checked for strokes only. For a fill or a miss the values in the
        // table are not looked at.
        if (c.hit == R::HIT_STROKE) {
            EXPECT_EQ(result.m_place, c.place) << c.name;
            EXPECT_EQ(result.m_index, c.index) << c.name;
        }
    }
}

TEST(Polygon, HitTestFillsTheHitRecordOfTheEvent)
{
    d2aSmrtPtr<d2aPolygonL> polygon = Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The square now covers 100 to 110 in x, so world and local points differ.
    polygon->SetPosXY(100, 0);
    polygon->Update(d2aCanvasObject::UpdateAll);
    d2aIterC ic;
    ic.SetHitMarginWorld(0.5);
    // In the polygon's own coordinates this is (10.2,5), 0.2 to the right of the edge from (10,0)
    // to (10,10). That is within the margin of 0.5 and on the outer side.
    d2aHitEvent onEdge(110.2, 5);
    EXPECT_EQ(polygon->IsHitWorld(ic, onEdge), polygon.Get());
    const d2aHitResult stroke = onEdge.GetHitResult();
    EXPECT_EQ(stroke.m_hit, d2aHitResult::HIT_STROKE);
    EXPECT_EQ(stroke.m_place, d2aHitResult::PLACE_VERTICAL);
    EXPECT_EQ(stroke.m_index, 1);
    EXPECT_EQ(stroke.m_side, d2aHitResult::SIDE_OUTSIDE);
    d2aHitEvent inside(105, 5);
    EXPECT_EQ(polygon->IsHitWorld(ic, inside), polygon.Get());
    EXPECT_EQ(inside.GetHitResult().m_hit, d2aHitResult::HIT_FILL);
    // The point would be inside if the position were ignored, so a hit here would mean that the
    // test point was not brought into the polygon's coordinates.
    d2aHitEvent outside(5, 5);
    EXPECT_EQ(polygon->IsHitWorld(ic, outside), nullptr);
}

TEST(Polygon, AddPoint)
{
    // An index of -1 appends, and so does one equal to the count. With the inversion flag the
    // point is taken as lying after the matrix: with the polygon at (10,20), (3,4) becomes (3-10,
    // 4-20) = (-7,-16). Without the flag it is stored as it is.
    struct Case {
        const char* name;
        int index;
        bool translated;
        bool afterInversion;
        const char* points;
    } cases[] = {
        {"append", -1, false, false, "0,0 10,0 10,10 3,4"},
        {"append at the count", 3, false, false, "0,0 10,0 10,10 3,4"},
        {"before the first", 0, false, false, "3,4 0,0 10,0 10,10"},
        {"before the second", 1, false, false, "0,0 3,4 10,0 10,10"},
        {"after inversion, translated", -1, true, true, "0,0 10,0 10,10 -7,-16"},
        {"translated, local point", -1, true, false, "0,0 10,0 10,10 3,4"},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aPolygonL> polygon = Polygon({{0, 0}, {10, 0}, {10, 10}});
        if (c.translated)
            polygon->SetPosXY(10, 20);
        // Building the triangle may have set the flag already, so it is cleared to show that this
        // one call sets it again.
        polygon->SetPending(false);
        d2aLineSegment* added = polygon->AddPoint(3, 4, c.index, c.afterInversion);
        ASSERT_TRUE(added) << c.name;
        EXPECT_EQ(PolygonPoints(*polygon), c.points) << c.name;
        EXPECT_TRUE(polygon->GetPending()) << c.name;
    }
}

TEST(Polygon, AddPointBeforeAVertex)
{
    d2aSmrtPtr<d2aPolygonL> polygon = new d2aPolygonL();
    // This overload takes the vertex to insert before instead of an index. A null pointer means
    // the end of the list, so the points keep their order.
    for (int i = 0; i < 4; ++i)
        polygon->AddPoint(i, 0, nullptr, false);
    EXPECT_EQ(PolygonPoints(*polygon), "0,0 1,0 2,0 3,0");
    polygon->AddPoint(9, 9, polygon->GetFirstPoint(), false);
    EXPECT_EQ(PolygonPoints(*polygon), "9,9 0,0 1,0 2,0 3,0");
    // After the first insertion item 2 is the vertex (1,0), so the new point goes between (0,0)
    // and (1,0).
    polygon->AddPoint(8, 8, polygon->GetSegments()->Item(2), false);
    EXPECT_EQ(PolygonPoints(*polygon), "9,9 0,0 8,8 1,0 2,0 3,0");
}

TEST(Polygon, IndicesAndVerticesThePolygonDoesNotHoldAreRefused)
{
    d2aSmrtPtr<d2aPolygonL> polygon = Polygon({{0, 0}, {10, 0}});
    // A vertex that is in no list, held in a counted pointer because several calls below use it.
    d2aLineSegmentPtr stranger = new d2aLineSegment(5, 5);
    ExpectAsserts asserts;
    EXPECT_EQ(polygon->AddPoint(1, 1, stranger.Get(), false), nullptr);
    // With two vertices, 2 would still append, so 3 is the first index past the valid range. At
    // the lower end -1 means append, so -2 is the first one refused.
    EXPECT_EQ(polygon->AddPoint(1, 1, 3), nullptr);
    EXPECT_EQ(polygon->AddPoint(1, 1, -2), nullptr);
    EXPECT_FALSE(polygon->InsertSegment(3, new d2aLineSegment(1, 1)));
    EXPECT_FALSE(polygon->InsertSegment(-1, new d2aLineSegment(1, 1)));
    d2aVertexList::iterator position;
    // Here 2 is already out of range: it is a place to insert at, but there is no vertex to
    // return.
    EXPECT_FALSE(polygon->GetSegmentAt(position, 2));
    // Three from AddPoint, two from InsertSegment and one from GetSegmentAt.
    EXPECT_EQ(asserts.Count(), 6u);
    EXPECT_EQ(PolygonPoints(*polygon), "0,0 10,0");

    double x = -1, y = -1;
    // When nothing is removed, the position variables keep the values they had.
    EXPECT_FALSE(polygon->RemoveSegment(x, y, stranger.Get()));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(polygon->GetIndexSegment(stranger.Get()), -1);
    // Follows the rule for inserting: an index equal to the count still belongs to the list, and
    // one beyond it gives null.
    EXPECT_EQ(polygon->GetSegmentsForIndex(3), nullptr);
    EXPECT_EQ(polygon->GetSegmentsForIndex(2), polygon->GetSegments());
}

TEST(Polygon, VertexOperationsByIndexAndIdentity)
{
    d2aSmrtPtr<d2aPolygonL> polygon = Polygon({{0, 0}, {10, 0}, {10, 10}});
    polygon->SetPosXY(100, 0);
    // Inserting at the count appends, so the square is complete with (0,10) at index 3.
    EXPECT_TRUE(polygon->InsertSegment(3, new d2aLineSegment(0, 10)));
    // A null vertex stands for the last one, here and in the position and removal calls below.
    EXPECT_EQ(polygon->GetIndexSegment(nullptr), 3);
    d2aVertexList::iterator position;
    // The iterator is used until the vertex is moved and not after the removals that follow, so no
    // change to the list comes between.
    ASSERT_TRUE(polygon->GetSegmentAt(position, 1));
    EXPECT_EQ(polygon->GetIndexSegment(*position), 1);

    double x = 0, y = 0;
    // Vertex 1 lies at (10,0), which the position turns into x = 110.
    polygon->GetPosXYSegment(*position, x, y);
    EXPECT_EQ(x, 110);
    // The last argument turns the matrix off, so the last vertex is reported as stored, at (0,10).
    polygon->GetPosXYSegment(nullptr, x, y, false);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 10);
    // The position given is one after the matrix, so 120 is stored as 20.
    polygon->SetPosXYSegment(*position, 120, 5);
    EXPECT_EQ(PolygonPoints(*polygon), "0,0 20,5 10,10 0,10");

    // Removes the last vertex and reports where it was: (0,10) with the matrix gives (100,10). The
    // next call turns the matrix off and reports the stored x of 0.
    EXPECT_TRUE(polygon->RemoveSegment(x, y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 10);
    EXPECT_TRUE(polygon->RemoveSegment(x, y, polygon->GetFirstPoint(), false));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(PolygonPoints(*polygon), "20,5 10,10");

    d2aSmrtPtr<d2aPolygonL> empty = new d2aPolygonL();
    // Values that no call here would produce, so that any write to them shows.
    x = y = -1;
    EXPECT_FALSE(empty->RemoveSegment(x, y));
    empty->GetPosXYSegment(nullptr, x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(empty->GetIndexSegment(nullptr), -1);
    EXPECT_EQ(empty->GetFirstPoint(), nullptr);
}

TEST(Polygon, MidPointOfArcs)
{
    d2aSmrtPtr<d2aPolygonL> polygon = SquareWithArc();
    d2aLineSegment* arc = polygon->GetSegments()->back();
    polygon->SetPosXY(0, 100);
    double x = 0, y = 0;
    // A null segment means the last vertex, which is the arc. Its mid point (5,15) is shifted by
    // 100 in y.
    polygon->GetPosXYMidSegment(nullptr, x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 115);
    polygon->GetPosXYMidSegment(arc, x, y, false);
    EXPECT_EQ(y, 15);

    // Off the bisector x = 5 of the chord: moved to the foot on it.
    polygon->SetPosXYMidSegment(arc, 8, 120, true);
    // The point (8,120) is (8,20) before the matrix, and its foot on x = 5 is (5,20).
    polygon->GetPosXYMidSegment(arc, x, y, false);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 20, 1e-12);
    // On the chord's line: a flat arc.
    polygon->SetPosXYMidSegment(arc, 2, 10, false);
    polygon->GetPosXYMidSegment(arc, x, y, false);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 10, 1e-12);

    // An arc in the first place starts at the last vertex.
    d2aSmrtPtr<d2aPolygonL> first = new d2aPolygonL();
    // The arc ends at (0,0) and starts at the last vertex, (10,10), through the closing edge.
    // Finding its chord therefore has to wrap round from index 0 to the end of the list.
    first->GetSegments()->push_back(new d2aArcSegment(0, 0, 0, 0));
    first->AddPoint(10, 0);
    first->AddPoint(10, 10);
    first->SetPosXYMidSegment(first->GetFirstPoint(), 0, 10, false);
    first->GetPosXYMidSegment(first->GetFirstPoint(), x, y, false);
    // Bisector of (10,10)-(0,0): x + y = 10.
    EXPECT_NEAR(x + y, 10, 1e-12);
    // The point (0,10) already lies on the bisector, so it must be kept as it is and not moved
    // along it.
    EXPECT_NEAR(x, 0, 1e-12);

    ExpectAsserts asserts;
    x = y = -1;
    // The first vertex is a plain one and has no mid point. The call asserts and leaves x alone.
    polygon->GetPosXYMidSegment(polygon->GetFirstPoint(), x, y);
    EXPECT_TRUE(asserts.Saw("this is not an arc segment."));
    EXPECT_EQ(x, -1);
    polygon->SetPosXYMidSegment(polygon->GetFirstPoint(), 3, 3, false);
    EXPECT_EQ(asserts.Count(), 2u);
    // The refused call changed no vertex, and the arc keeps the flat mid point (5,10) set earlier.
    EXPECT_EQ(PolygonPoints(*polygon), "0,0 10,0 10,10 0,10~5,10");
}

TEST(Polygon, SetSegmentsAndEdgeSearch)
{
    d2aSmrtPtr<d2aPolygonL> polygon = Polygon({{0, 0}});
    d2aSmrtPtr<d2aVertexList> list = new d2aVertexList();
    list->AddPoint(0, 0);
    list->AddPoint(10, 0);
    list->AddPoint(10, 10);
    polygon->SetPending(false);
    // Takes the list itself and leaves the pending flag as it was, so a caller who needs an update
    // has to ask for it.
    polygon->SetSegments(list.Get());
    EXPECT_EQ(polygon->GetSegments(), list.Get());
    EXPECT_FALSE(polygon->GetPending());
    // The index is that of the edge's first vertex. The point (5,5) tried last lies right on the
    // closing edge from (10,10) to (0,0), so it would be found if that edge were searched.
    EXPECT_EQ(polygon->FindSegmentIndexAt({5, 0.2}, 0.5), 0);
    EXPECT_EQ(polygon->FindSegmentIndexAt({10.1, 5}, 0.5), 1);
    // The closing edge is not searched.
    EXPECT_EQ(polygon->FindSegmentIndexAt({5, 5}, 0.5), -1);
}

TEST(Polygon, ConversionsKeepArcsAndStyle)
{
    d2aSmrtPtr<d2aPolygonL> polygon = SquareWithArc();
    polygon->SetLayer(3);
    polygon->SetContourWidth(0.5);
    polygon->SetPosXY(5, 0);
    // The caller owns the returned list, hence the unique pointer. The path starts at x = 5, so
    // the polygon's position is worked into its points.
    std::unique_ptr<d2aCanvasObjectList> paths(polygon->GetAsCanvasVpaths(true));
    ASSERT_EQ(paths->size(), 1u);
    auto* path = wxDynamicCast(paths->front().Get(), d2aVectorPath);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->GetLayer(), 3);
    EXPECT_EQ(path->GetContourWidth(), 0.5);
    const d2aVpath& segments = *path->GetSegments();
    // Four vertices give four path segments. The closing edge is a flag on the last one and not a
    // segment of its own.
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0]->GetType(), d2aPATHSEG_MOVETO);
    EXPECT_EQ(segments[0]->m_x, 5);
    EXPECT_TRUE(segments[3]->IsArc());
    EXPECT_EQ(segments[3]->GetClose(), d2aPATHSEG_END_CLOSED);

    // Without a band the vertex list is the outline itself, closed by repeating the first point
    // (5,0). The arc's mid point moves with the shape from (5,15) to (10,15).
    polygon->SetContourWidth(0);
    bool isPolygon = false;
    std::unique_ptr<d2aVertexList> closed(polygon->GetAsVertexList(isPolygon));
    EXPECT_EQ(PolygonPoints(*closed), "5,0 15,0 15,10 5,10~10,15 5,0");
    isPolygon = true;
    // Now the list describes the band. It goes 0.5 to each side of the outline, so the left limit
    // moves from 5 to 4.5.
    polygon->SetContourWidth(1);
    std::unique_ptr<d2aVertexList> band(polygon->GetAsVertexList(isPolygon));
    EXPECT_GT(band->size(), 8u);
    EXPECT_NEAR(band->GetBbox().GetMinX(), 4.5, 1e-9);
}

TEST(Polygon, EliminateMatrixKeepsArcsWhereCirclesStayCircles)
{
    // Moving, turning, mirroring and scaling alike in both directions map a circle to a circle, so
    // the arc can stay one. A stretch or skew makes it part of an ellipse, which an arc through a
    // mid point cannot describe.
    struct Case {
        const char* name;
        std::function<void(d2aPolygonL&)> move;
        bool arcsKept;
    } cases[] = {
        {"translation", [](d2aPolygonL& p) { p.SetPosXY(10, 20); }, true},
        {"rotation", [](d2aPolygonL& p) { p.Rotate(30); }, true},
        {"uniform scale and mirror",
         [](d2aPolygonL& p) {
             p.Scale(2, 2);
             p.Mirror();
         },
         true},
        {"stretch", [](d2aPolygonL& p) { p.Scale(2, 1); }, false},
        {"skew", [](d2aPolygonL& p) { p.SkewX(20); }, false},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aPolygonL> polygon = SquareWithArc();
        c.move(*polygon);
        // Copied first, because EliminateMatrix resets the polygon's own matrix and the expected
        // points are computed from the old one.
        const d2aAffineMatrix matrix = polygon->GetTransformMatrix();
        polygon->EliminateMatrix();
        EXPECT_TRUE(polygon->GetTransformMatrix().IsIdentity()) << c.name;
        EXPECT_EQ(polygon->GetSegments()->HasArcs(), c.arcsKept) << c.name;
        // Every point lands where the matrix put it.
        double x = 0, y = 0;
        matrix.TransformPoint(10, 10, x, y);
        // The corner (10,10) comes before the arc's vertex, so it keeps index 2 even when the arc
        // is replaced by other vertices.
        const d2aLineSegment* corner = polygon->GetSegments()->Item(2);
        EXPECT_NEAR(corner->m_x, x, 1e-9) << c.name;
        EXPECT_NEAR(corner->m_y, y, 1e-9) << c.name;
        // The cast below is valid only if the last vertex is still an arc.
        if (c.arcsKept) {
            const auto* arc = static_cast<const d2aArcSegment*>(polygon->GetSegments()->back());
            matrix.TransformPoint(5, 15, x, y);
            EXPECT_NEAR(arc->m_midX, x, 1e-9) << c.name;
            EXPECT_NEAR(arc->m_midY, y, 1e-9) << c.name;
        }
    }
}

TEST(Polygon, DrawsAreasByWindingAndBandsByOddEven)
{
    struct Case {
        // With a width of 2 the band has an outer and an inner outline in one polygon. The
        // odd-even rule leaves the middle empty whichever way the outlines run.
        double contour;
        int rule;
    } cases[] = {{0, wxWINDING_RULE}, {2, wxODDEVEN_RULE}};
    for (const Case& c : cases) {
        // Each case gets a new recording part, so exactly one polygon call must be found for it.
        d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
        d2aSmrtPtr<d2aPolygonL> polygon = Polygon({{10, 10}, {50, 10}, {50, 50}});
        polygon->SetContourWidth(c.contour);
        polygon->Update(d2aCanvasObject::UpdateAll);
        d2aIterC ic(part);
        passtest::RenderTop(ic, polygon);
        const auto polygons = passtest::Recorder(part).Of("polygon");
        ASSERT_EQ(polygons.size(), 1u) << c.contour;
        EXPECT_EQ(polygons[0].fillStyle, c.rule) << c.contour;
    }
}

TEST(Polygon, MarkersAndTheEditOverlay)
{
    d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
    d2aSmrtPtr<d2aPolygonL> polygon = Polygon({{10, 10}, {50, 10}, {50, 50}});
    polygon->Update(d2aCanvasObject::UpdateAll);
    // Clears the record before each pass. The count returned, and anything read from the recorder
    // afterwards, belongs to the latest drawing only.
    const auto drawn = [&]() {
        passtest::Recorder(part).calls.clear();
        d2aIterC ic(part);
        passtest::RenderTop(ic, polygon);
        return passtest::Recorder(part).Of("polygon").size();
    };
    EXPECT_EQ(drawn(), 1u);
    // A circle on each of the three vertices, in the look of the habitat's
    // edit handles; the drawer's own style comes back afterwards.
    polygon->SetShowVertexMarkers(true);
    d2aHandle* handle = polygon->GetHabitat()->GetHandle();
    // The handle belongs to the habitat and not to this polygon, so its fill is kept and put back
    // once the markers have been checked.
    const d2aFill kept = handle->GetFill();
    handle->SetFill(wxColour(1, 2, 3), d2aFILL_SOLID);
    // One area and three markers. The area comes first, so the checks below treat entry 0 as the
    // polygon and the rest as markers.
    EXPECT_EQ(drawn(), 4u);
    const auto markers = passtest::Recorder(part).Of("polygon");
    EXPECT_NE(markers[0].fill, wxColour(1, 2, 3));
    for (size_t i = 1; i < markers.size(); ++i)
        EXPECT_EQ(markers[i].fill, wxColour(1, 2, 3)) << i;
    // After the last marker the drawer must have the polygon's fill again, or whatever is drawn
    // next would take on the look of the handles.
    EXPECT_EQ(part->GetDrawer2D()->GetDrawerFill().GetColour(), markers[0].fill);
    handle->SetFill(kept);
    polygon->SetShowVertexMarkers(false);
    // An edit copy adds its dashed box and a line along each selected edge.
    polygon->SetEditingRender(true);
    // Marks the edge that starts at the last vertex, (50,50), and so runs to (10,10).
    polygon->GetSegments()->Item(2)->m_mark = 1;
    // The area and the dashed box are recorded as polygons. The marked edge is recorded as lines
    // and is counted separately below.
    EXPECT_EQ(drawn(), 2u);
    const auto lines = passtest::Recorder(part).Of("lines");
    ASSERT_EQ(lines.size(), 1u);
    // The edge from the last vertex runs back to the first.
    EXPECT_NEAR(lines[0].points[1].m_x, 10, 0.5);
}

// Odd values a file may hold: arcs without a mid point's y, huge numbers, a
// clip polygon named twice. Read, brought up to date, drawn and written again.
TEST(Polygon, OddFilesAreReadWithoutHarm)
{
    // The second clip property refers to the polygon with id 8 instead of holding its own. The
    // child polygon has an arc vertex with xm but no ym. The value 1e308 is finite and can be
    // read, but doubling it already exceeds the range of a double, so box and drawing code has to
    // cope with infinite results.
    const std::string text =
        "<o classname=\"d2aCanvasObject\"><properties>"
        "<o classname=\"d2aClipPathProperty\" name=\"clip\" clippath=\"clip\">"
        "<o classname=\"d2aPolygonLClipper2\" id=\"8\" spline=\"true\" points=\"3\"><xy x=\"0\" y=\"0\"/> "
        "<xy x=\"10\" y=\"0\" xm=\"5\" ym=\"-4\"/> <xy x=\"5\" y=\"9\"/> </o></o>"
        "<o classname=\"d2aClipPathProperty\" name=\"again\"><o classname=\"d2aPolygonLClipper2\" "
        "refid=\"8\"/></o>"
        "</properties>"
        "<o classname=\"d2aPolygonL\" contourwidth=\"2\" transform=\"matrix( 2 0 0 2 5 5 )\"><xy x=\"1\" "
        "y=\"2\"/> "
        "<xy x=\"3\" y=\"4\" xm=\"9\"/> </o>"
        "<o classname=\"d2aPolygonLClipper\"><xy x=\"0\" y=\"0\"/><xy x=\"1e308\" y=\"-1e308\"/></o></o>";
    pelkotest::LogCapture log;
    d2aSmrtPtr<d2aCanvasObject> read = LoadText<d2aCanvasObject>(text);
    read->SetVisiblechilds(true);
    // The boxes are worked out here from the odd values, before drawing makes use of them.
    read->Update(d2aCanvasObject::UpdateAll);
    d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
    d2aIterC ic(part);
    passtest::RenderTop(ic, read);
    // Only the two polygons written as children count. The clip polygons are held by properties
    // and are not among them.
    EXPECT_EQ(read->GetChildObjectsCount(), 2u);
    // No exact text is demanded for such values, only that writing the object still gives a
    // result.
    EXPECT_FALSE(SaveText(*read).empty());
}
