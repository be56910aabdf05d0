/*
 * Builds paths from moves, lines, arcs and curves, and follows them through editing, flattening,
 * conversion to and from vertex lists, transforming and outlining. A segment knows its own end
 * point and type, and its start is the end of the one before, so a path opens with a move and each
 * later move begins a new sub-path. Closing is a mark on the last segment, not an extra segment.
 * Conversions have to carry that mark, and the choice of stroke or no stroke, onto the right
 * pieces.
 */
#include "GeometryFixtures.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aContour.h>
#include <derav2a/artbase/d2aVpath.h>

#include <gtest/gtest.h>

#include <cmath>

using pelkotest::ExpectAsserts;

TEST(Vpath, BuildersAndShapeQueries)
{
    d2aVpath path;
    // An empty path counts as both polygon and polyline, and closing it does nothing, as there is
    // no segment to mark.
    EXPECT_TRUE(path.IsPolygon());
    EXPECT_TRUE(path.IsPolyline());
    path.Close();
    EXPECT_TRUE(path.empty());

    path.MoveTo(0, 0);
    // The last argument chooses a line with or without stroke. Close then marks the final segment,
    // so the size stays 3.
    path.LineTo(10, 0, true);
    path.LineTo(10, 10, false);
    path.Close(true);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0]->GetType(), d2aPATHSEG_MOVETO);
    EXPECT_EQ(path[1]->GetType(), d2aPATHSEG_LINETO);
    EXPECT_EQ(path[2]->GetType(), d2aPATHSEG_LINETO_NOSTROKE);
    EXPECT_EQ(path[2]->GetClose(), d2aPATHSEG_END_CLOSED);
    EXPECT_FALSE(path.IsPolygon()) << "a line without stroke";

    d2aVpath polygon(Points({{0, 0}, {10, 0}, {10, 10}}), true, true);
    EXPECT_TRUE(polygon.IsPolygon());
    EXPECT_FALSE(polygon.IsPolyline());
    d2aVpath polyline(Points({{0, 0}, {10, 0}}));
    EXPECT_TRUE(polyline.IsPolyline());
    polyline.MoveTo(5, 5);
    polyline.LineTo(6, 6);
    EXPECT_FALSE(polyline.IsPolyline()) << "a second move";

    d2aVpath curved;
    curved.MoveTo(0, 0);
    // The end point comes first and the control points after it.
    curved.QBCurveTo(10, 0, 5, 5);
    curved.CBCurveTo(20, 0, 12, 5, 18, -5, false);
    EXPECT_EQ(curved[1]->GetType(), d2aPATHSEG_QBCURVETO);
    EXPECT_EQ(curved[2]->GetType(), d2aPATHSEG_CBCURVETO_NOSTROKE);
    curved.Close(false);
    EXPECT_EQ(curved[2]->GetClose(), d2aPATHSEG_END_CLOSED_NOSTROKE);
    EXPECT_FALSE(curved.IsPolygon());

    ExpectAsserts expect;
    // The mismatch raises an assert, yet the segment keeps the type it was given.
    d2aVpathArcSegment wrong(1, 1, 2, 2, d2aPATHSEG_LINETO);
    EXPECT_TRUE(expect.Saw("wrong type"));
    EXPECT_EQ(wrong.GetType(), d2aPATHSEG_LINETO);
}

TEST(Vpath, InsertRemoveAndCopy)
{
    d2aVpath path(Points({{0, 0}, {1, 0}, {2, 0}}));
    path.Insert(new d2aVpathSegment(5, 5), 1);
    // An index equal to the size is ignored here, whereas Insert of the vertex list appends in
    // that case and takes its arguments the other way round. RemoveAt ignores an index past the
    // end too.
    path.Insert(new d2aVpathSegment(9, 9), 4);
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[1]->GetPoint(), wxPoint2DDouble(5, 5));
    path.RemoveAt(7);
    path.RemoveAt(1);
    EXPECT_EQ(path.size(), 3u);

    d2aVpath copy = path;
    copy[1]->m_x = 99;
    EXPECT_EQ(path[1]->m_x, 1);
}

TEST(Vpath, FlatteningCurvesAndArcs)
{
    d2aVpath path;
    path.MoveTo(0, 0);
    // The curve becomes 21 points at t = 0, 0.05 and so on to 1, the first repeating the start.
    // Entry 11 is t = 0.5, where y is 2 * 0.5 * 0.5 * 10 = 5. The pieces inherit the missing
    // stroke, and only the last carries the closing mark.
    path.QBCurveTo(10, 0, 5, 10, false);
    path.Close();
    path.ConvertToLines();
    ASSERT_EQ(path.size(), 22u);
    EXPECT_EQ(path[1]->GetPoint(), wxPoint2DDouble(0, 0)) << "the first line has zero length";
    EXPECT_EQ(path[1]->GetType(), d2aPATHSEG_LINETO_NOSTROKE);
    EXPECT_NEAR(path[11]->m_y, 5, 1e-12);
    EXPECT_EQ(path[21]->GetPoint(), wxPoint2DDouble(10, 0));
    EXPECT_EQ(path[21]->GetClose(), d2aPATHSEG_END_CLOSED);
    EXPECT_EQ(path[20]->GetClose(), d2aPATHSEG_END_OPEN);

    d2aVpath arc;
    arc.MoveTo(100, 0);
    arc.push_back(new d2aVpathArcSegment(-100, 0, 0, 100));
    EXPECT_NEAR(arc[1]->Length(*arc[0]), 100 * M_PI, 1e-9);
    arc.ConvertToLines(0);
    // An arc does not repeat its start here, so the same 20 pieces give one entry fewer than the
    // curve.
    ASSERT_EQ(arc.size(), 21u);
    EXPECT_NEAR(arc[20]->m_x, -100, 1e-9);

    d2aVpath cubic;
    cubic.MoveTo(0, 0);
    // Control points at even thirds of a straight line keep the curve on it, so its length is
    // simply 30.
    cubic.CBCurveTo(30, 0, 10, 0, 20, 0);
    EXPECT_NEAR(cubic[1]->Length(*cubic[0]), 30, 1e-9);
}

TEST(Vpath, ArcAroundACentre)
{
    d2aVpathSegment previous(2, 0, d2aPATHSEG_MOVETO);
    // The radius is the distance from the previous point to the centre, here 2. The other two
    // points give only directions: (0, 10) is pulled in to (0, 2), and (-5, 5) to (-1.414, 1.414).
    d2aVpathArcSegment arc(previous, 0, 0, 0, 10, -5, 5);
    EXPECT_NEAR(arc.m_x, 0, 1e-12);
    EXPECT_NEAR(arc.m_y, 2, 1e-12);
    EXPECT_NEAR(arc.m_midX, -M_SQRT2, 1e-12);
    EXPECT_NEAR(arc.m_midY, M_SQRT2, 1e-12);
}

TEST(Vpath, PolygonsFromSubPaths)
{
    d2aVpath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.push_back(new d2aVpathArcSegment(10, 10, 15, 5));
    path.MoveTo(20, 20);
    path.QBCurveTo(30, 20, 25, 25);
    std::vector<d2aSmrtPtr<d2aVertexList>> lists;
    // Each move opens a new list. A vertex list can hold lines and arcs but no curves, so the
    // curve is flattened to 21 points even though arcs are kept.
    path.ConvertToPolygons(lists, false);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0]->size(), 3u);
    EXPECT_TRUE(lists[0]->back()->GetArc());
    EXPECT_EQ(lists[1]->size(), 22u);

    lists.clear();
    path.ConvertToPolygons(lists, true);
    EXPECT_EQ(lists[0]->size(), 2u + 21u);
    EXPECT_FALSE(lists[0]->HasArcs());
}

TEST(Vpath, FromVertexList)
{
    d2aVertexList list = Points({{1, 0}});
    list.push_back(new d2aArcSegment(-1, 0, 0, 1));
    // Marked by hand, so that the check on Add below can tell a mark that was not copied from one
    // that was never set.
    list.front()->m_fromArc = 1;

    std::unique_ptr<d2aVpath> kept(list.ConvertToVpath(true, d2aPATHSEG_END_CLOSED));
    ASSERT_EQ(kept->size(), 2u);
    EXPECT_EQ((*kept)[1]->GetType(), d2aPATHSEG_ARCTO);
    EXPECT_EQ((*kept)[1]->GetClose(), d2aPATHSEG_END_CLOSED);

    std::unique_ptr<d2aVpath> flat(list.ConvertToVpath(false, d2aPATHSEG_END_CLOSED));
    ASSERT_EQ(flat->size(), 1u + 21u);
    EXPECT_EQ((*flat)[21]->GetType(), d2aPATHSEG_LINETO);
    EXPECT_EQ((*flat)[21]->GetClose(), d2aPATHSEG_END_CLOSED);
    EXPECT_EQ((*flat)[5]->m_fromArc, 1u);
    EXPECT_EQ((*flat)[20]->GetClose(), d2aPATHSEG_END_OPEN);

    d2aVpath added;
    added.MoveTo(5, 5);
    // With these flags the first point of the list is joined by a line instead of a move, and the
    // last segment is closed.
    added.Add(list, false, true);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[1]->GetType(), d2aPATHSEG_LINETO);
    EXPECT_EQ(added[1]->m_fromArc, 0u) << "Add copies no marks";
    EXPECT_EQ(added[2]->GetType(), d2aPATHSEG_ARCTO);
    EXPECT_EQ(added[2]->GetClose(), d2aPATHSEG_END_CLOSED);
}

TEST(Vpath, TransformKeepsCurvesOnlyForTranslations)
{
    d2aVpath path;
    path.MoveTo(0, 0);
    path.QBCurveTo(10, 0, 5, 5);
    path.push_back(new d2aVpathArcSegment(20, 0, 15, 5));
    d2aVpath moved(path);
    moved.Transform(d2aAffineMatrix(1, 2));
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(static_cast<d2aVpathQBCurveSegment*>(moved[1])->m_ctrlX, 6);
    EXPECT_EQ(static_cast<d2aVpathArcSegment*>(moved[2])->m_midY, 7);

    d2aVpath turned(path);
    d2aAffineMatrix rot;
    rot.Rotate(90, 0, 0);
    // A rotation would keep the shapes intact, but anything beyond a translation flattens arcs and
    // curves. The path end (20, 0) lands on (0, 20).
    turned.Transform(rot);
    for (size_t i = 1; i < turned.size(); ++i)
        EXPECT_EQ(turned[i]->GetType(), d2aPATHSEG_LINETO);
    EXPECT_NEAR(turned[turned.size() - 1]->m_y, 20, 1e-9);
}

TEST(Vpath, ContourPerSubPath)
{
    d2aVpath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.MoveTo(0, 5);
    path.LineTo(10, 5);
    path.LineTo(10, 15);
    // The distance applies to each side, so a line at y = 0 gets an outline from -1 to 1. A
    // sub-path of n points gives 2n: down one side and back along the other, with the last edge
    // left to the closing mark.
    path.Contour(1, d2aPATHTYPE_FLAT);
    // Four points for the first piece, six for the turn.
    ASSERT_EQ(path.size(), 10u);
    const wxPoint2DDouble first[] = {{10, -1}, {0, -1}, {0, 1}, {10, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(path[i]->m_x, first[i].m_x, 1e-9);
        EXPECT_NEAR(path[i]->m_y, first[i].m_y, 1e-9);
    }
    EXPECT_EQ(path[0]->GetType(), d2aPATHSEG_MOVETO);
    EXPECT_EQ(path[3]->GetClose(), d2aPATHSEG_END_CLOSED);
    EXPECT_EQ(path[4]->GetType(), d2aPATHSEG_MOVETO);
    // The outer corner is the plain intersection, no rounding.
    EXPECT_NEAR(path[5]->m_x, 11, 1e-9);
    EXPECT_NEAR(path[5]->m_y, 4, 1e-9);
    EXPECT_EQ(path[9]->GetClose(), d2aPATHSEG_END_CLOSED);

    d2aVpath round;
    round.MoveTo(0, 0);
    round.LineTo(10, 0);
    round.Contour(1, d2aPATHTYPE_ROUND);
    // Flat ends need four entries because the closing edge is implied. A round end is an arc,
    // which the closing mark cannot express, so the last one is a fifth segment.
    ASSERT_EQ(round.size(), 5u);
    EXPECT_EQ(round[2]->GetType(), d2aPATHSEG_ARCTO);
    EXPECT_EQ(round[2]->GetClose(), d2aPATHSEG_END_OPEN);
    EXPECT_EQ(round[4]->GetType(), d2aPATHSEG_ARCTO);
    EXPECT_EQ(round[4]->GetClose(), d2aPATHSEG_END_CLOSED);

    d2aVpath closed(Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), true, true);
    closed.Contour(1, d2aPATHTYPE_FLAT);
    // Four corners plus the return to the first make five points, and two sides of five give 10.
    EXPECT_EQ(closed.size(), 10u) << "the closing edge is walked too";

    d2aVpath same(Points({{0, 0}, {10, 0}}));
    // A distance of 0 leaves the path as it is instead of folding it into an outline without
    // width.
    same.Contour(0, d2aPATHTYPE_FLAT);
    EXPECT_EQ(same.size(), 2u);
}
