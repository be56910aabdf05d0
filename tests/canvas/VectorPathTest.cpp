/*
 * Builds small paths from segments and checks what d2aVectorPath makes of them: its box, its
 * copies, the polygons it draws, its file text and the segments left after its matrix is folded
 * in. Where a test builds its own path, it fills a d2aVpath made with new and passes it to a path
 * held by a smart pointer. The list is not deleted here, and raw pointers to it are used only
 * while that path lives.
 */
#include "CanvasTestObjects.h"
#include "PassTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aVectorPath.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using canvastest::LoadText;
using canvastest::SameBox;
using canvastest::SaveText;

// Each row builds a path, sets a contour width and compares the four sides of the untransformed
// box. The box grows by the full contour width on every side: an empty path with width 2 gives
// (-2, -2) to (2, 2).
TEST(VectorPath, BoxOfEveryKindOfSegment)
{
    struct Case {
        const char* name;
        std::function<void(d2aVpath&)> build;
        double contour;
        double minx, miny, maxx, maxy;
    } cases[] = {
        {"empty", [](d2aVpath&) {}, 0, 0, 0, 0, 0},
        {"empty with band", [](d2aVpath&) {}, 2, -2, -2, 2, 2},
        {"lines",
         [](d2aVpath& p) {
             p.MoveTo(1, 2);
             p.LineTo(5, -3);
         },
         0, 1, -3, 5, 2},
        {"quadratic control point",
         [](d2aVpath& p) {
             // The end point comes first, then the control point (1, 4). The box takes in the
             // control point itself, so it reaches y = 4 although the curve rises only to y = 2 at
             // its middle.
             p.MoveTo(0, 0);
             p.QBCurveTo(2, 0, 1, 4);
         },
         0, 0, 0, 2, 4},
        {"cubic control points",
         [](d2aVpath& p) {
             // End point (2, 0), then the control points (-1, 3) and (3, -2), which alone set all
             // four sides.
             p.MoveTo(0, 0);
             p.CBCurveTo(2, 0, -1, 3, 3, -2);
         },
         0, -1, -2, 3, 3},
        // A half circle over (0,0)-(10,0) through (5,5): the whole circle.
        {"arc",
         [](d2aVpath& p) {
             // Centre (5, 0) and radius 5 give (0, -5) to (10, 5); the contour width of 1 then
             // moves the corners out to (-1, -6) and (11, 6).
             p.MoveTo(0, 0);
             p.push_back(new d2aVpathArcSegment(10, 0, 5, 5));
         },
         1, -1, -6, 11, 6},
        // Mid point on the chord: no circle, only the end points.
        {"flat arc",
         [](d2aVpath& p) {
             p.MoveTo(0, 0);
             p.push_back(new d2aVpathArcSegment(10, 0, 5, 0));
         },
         0, 0, 0, 10, 0},
    };
    for (const Case& c : cases) {
        auto* segments = new d2aVpath();
        c.build(*segments);
        d2aSmrtPtr<d2aVectorPath> path = new d2aVectorPath(segments);
        path->SetContourWidth(c.contour);
        const d2aBoundingBox box = path->DoGetUnTransformedBbox(0);
        EXPECT_NEAR(box.GetMinX(), c.minx, 1e-9) << c.name;
        EXPECT_NEAR(box.GetMinY(), c.miny, 1e-9) << c.name;
        EXPECT_NEAR(box.GetMaxX(), c.maxx, 1e-9) << c.name;
        EXPECT_NEAR(box.GetMaxY(), c.maxy, 1e-9) << c.name;
    }
}

// A clone must share neither the list nor the segments. The pointers are compared because equal
// coordinates alone would not show that.
TEST(VectorPath, CloneCopiesEverySegment)
{
    auto* segments = new d2aVpath();
    segments->MoveTo(0, 0);
    segments->LineTo(3, 4);
    d2aSmrtPtr<d2aVectorPath> path = new d2aVectorPath(segments);
    path->SetContourWidth(2);
    path->SetPathType(1);
    d2aSmrtPtr<d2aVectorPath> copy = static_cast<d2aVectorPath*>(path->Clone(0));
    ASSERT_EQ(copy->GetSegments()->size(), 2u);
    EXPECT_NE(copy->GetSegments(), path->GetSegments());
    EXPECT_NE((*copy->GetSegments())[1], (*path->GetSegments())[1]);
    EXPECT_EQ(copy->GetContourWidth(), 2);
    EXPECT_EQ(copy->GetPathType(), 1);

    // Mapped once: the copy holds the mapped points under an identity.
    path->SetPosXY(10, 0);
    // The caller owns the returned list, hence the unique_ptr; the pointer taken from its front is
    // borrowed and must not outlive it.
    std::unique_ptr<d2aCanvasObjectList> paths(path->GetAsCanvasVpaths(true));
    auto* mapped = static_cast<d2aVectorPath*>(paths->front().Get());
    EXPECT_EQ((*mapped->GetSegments())[1]->m_x, 13);
    EXPECT_TRUE(mapped->GetTransformMatrix().IsIdentity());
}

TEST(VectorPath, DrawsThePathOrItsBand)
{
    for (double contour : {0.0, 2.0}) {
        d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
        auto* segments = new d2aVpath();
        segments->MoveTo(10, 10);
        segments->LineTo(50, 10);
        segments->LineTo(50, 50);
        // Closing the last segment makes the triangle (10, 10), (50, 10), (50, 50), whose leftmost
        // x is 10.
        segments->Item(2)->SetClose(d2aPATHSEG_END_CLOSED);
        d2aSmrtPtr<d2aVectorPath> path = new d2aVectorPath(segments);
        path->SetContourWidth(contour);
        path->Update(d2aCanvasObject::UpdateAll);
        d2aIterC ic(part);
        passtest::RenderTop(ic, path);
        const auto polygons = passtest::Recorder(part).Of("polygon");
        ASSERT_FALSE(polygons.empty()) << contour;
        // Starts far above the expected x so that the first point replaces it. The 0.51 allowance
        // below accepts 9.49 to 10.51 without the band and 8.49 to 9.51 with it.
        double minx = 1e9;
        for (const auto& call : polygons)
            for (const wxPoint2DDouble& p : call.points)
                minx = std::min(minx, p.m_x);
        // The band reaches half its width beyond the path.
        EXPECT_NEAR(minx, contour == 0 ? 10 : 9, 0.51) << contour;
    }
}

TEST(VectorPath, FileHoldsTwoSegmentsALineAndEveryKind)
{
    auto* segments = new d2aVpath();
    segments->MoveTo(0, 0);
    segments->LineTo(1, 2, false);
    segments->QBCurveTo(3, 0, 2, 1);
    segments->CBCurveTo(4, 4, 1, 2, 3, 4);
    segments->push_back(new d2aVpathArcSegment(6, 0, 5, 1, d2aPATHSEG_ARCTO, d2aPATHSEG_END_CLOSED_NOSTROKE));
    d2aSmrtPtr<d2aVectorPath> path = new d2aVectorPath(segments);
    const std::string text = SaveText(*path);
    EXPECT_NE(text.find("segments=\"5\""), std::string::npos) << text;
    const std::string first = "<seg type=\"moveto\" x1=\"0\" y1=\"0\" end=\"open\"/>";
    const std::string second = "<seg type=\"lineto_nostroke\" x1=\"1\" y1=\"2\" end=\"open\"/>";
    const std::string third = "<seg type=\"qb_curveto\" x1=\"3\" y1=\"0\" x2=\"2\" y2=\"1\" end=\"open\"/>";
    const size_t a = text.find(first), b = text.find(second), c = text.find(third);
    ASSERT_NE(a, std::string::npos) << text;
    ASSERT_NE(b, std::string::npos) << text;
    ASSERT_NE(c, std::string::npos) << text;
    EXPECT_EQ(text.find('\n', a), text.find('\n', b)) << "the first two share a line";
    EXPECT_LT(text.find('\n', b), c) << "the third starts the next";
    EXPECT_NE(text.find("x3=\"3\" y3=\"4\""), std::string::npos);
    EXPECT_NE(text.find("type=\"arcto\" x1=\"6\" y1=\"0\" x2=\"5\" y2=\"1\" end=\"closed_nostroke\""),
              std::string::npos);

    d2aSmrtPtr<d2aVectorPath> read = LoadText<d2aVectorPath>(text);
    const d2aVpath& back = *read->GetSegments();
    ASSERT_EQ(back.size(), 5u);
    // Type, end point and close mark exist for every kind. The extra points need the casts after
    // the loop, which rely on index 3 being the cubic and index 4 the arc.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(back[i]->GetType(), (*segments)[i]->GetType()) << i;
        EXPECT_EQ(back[i]->GetPoint(), (*segments)[i]->GetPoint()) << i;
        EXPECT_EQ(back[i]->GetClose(), (*segments)[i]->GetClose()) << i;
    }
    EXPECT_EQ(static_cast<const d2aVpathCBCurveSegment*>(back[3])->m_ctrl2Y, 4);
    EXPECT_EQ(static_cast<const d2aVpathArcSegment*>(back[4])->m_midY, 1);
}

TEST(VectorPath, UnknownSegmentsAreSkippedAndReported)
{
    pelkotest::LogCapture log;
    d2aSmrtPtr<d2aVectorPath> read = LoadText<d2aVectorPath>(
        "<o classname=\"d2aVectorPath\" segments=\"9\"><seg type=\"moveto\" x1=\"1\"/>"
        "<seg type=\"spiral\" x1=\"5\"/><seg type=\"lineto\" x1=\"2\" end=\"bogus\"/></o>");
    const d2aVpath& back = *read->GetSegments();
    // The text announces 9 segments, but only those actually read are stored: the moveto and the
    // lineto. The spiral leaves no gap, so the lineto sits at index 1, and its unknown end value
    // gives an open end.
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1]->m_x, 2);
    EXPECT_EQ(back[1]->GetClose(), d2aPATHSEG_END_OPEN);
    EXPECT_TRUE(log.Contains("spiral"));
}

// A quarter turn keeps a circle round, so the arc segment may stay. Scaling x alone by 2 would
// need an ellipse, which an arc through three points cannot describe, so no arc may remain and the
// end x of 20 becomes 40.
TEST(VectorPath, FoldingTheMatrixKeepsArcsOnlyWhereCirclesStayRound)
{
    for (const bool turned : {true, false}) {
        auto* segments = new d2aVpath();
        segments->MoveTo(0, 0);
        segments->push_back(new d2aVpathArcSegment(10, 0, 5, 5));
        segments->QBCurveTo(20, 0, 15, 5);
        d2aSmrtPtr<d2aVectorPath> path = new d2aVectorPath(segments);
        if (turned)
            path->Rotate(90);
        else
            path->Scale(2, 1);
        // Taken before the fold, which rewrites the points and resets the matrix.
        d2aBoundingBox expected = path->DoGetUnTransformedBbox(0);
        expected.MapBbox(path->GetTransformMatrix());
        EXPECT_TRUE(path->EliminateMatrix());
        EXPECT_TRUE(path->GetTransformMatrix().IsIdentity());
        const d2aVpath& folded = *path->GetSegments();
        bool arcs = false;
        for (size_t i = 0; i < folded.size(); ++i)
            arcs |= folded[i]->IsArc();
        EXPECT_EQ(arcs, turned);
        const d2aBoundingBox after = path->DoGetUnTransformedBbox(0);
        if (turned) {
            // The whole circle of the kept arc maps onto itself.
            EXPECT_NEAR(after.GetMaxX(), expected.GetMaxX(), 1e-6);
            EXPECT_NEAR(after.GetMinY(), expected.GetMinY(), 1e-6);
        } else {
            // Lines through the swept half circle and the curve.
            EXPECT_NEAR(after.GetMaxX(), 40, 1e-9);
            EXPECT_NEAR(after.GetMaxY(), 5, 0.1);
            // A whole circle would reach down to y = -5; only the swept half through y = 5 is
            // left.
            EXPECT_NEAR(after.GetMinY(), 0, 1e-9);
        }
    }
}
