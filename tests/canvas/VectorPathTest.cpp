#include "CanvasTestObjects.h"
#include "PassTestObjects.h"

#include <derav2a/canvas/d2aVectorPath.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using canvastest::SameBox;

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
             p.MoveTo(0, 0);
             p.QBCurveTo(2, 0, 1, 4);
         },
         0, 0, 0, 2, 4},
        {"cubic control points",
         [](d2aVpath& p) {
             p.MoveTo(0, 0);
             p.CBCurveTo(2, 0, -1, 3, 3, -2);
         },
         0, -1, -2, 3, 3},
        // A half circle over (0,0)-(10,0) through (5,5): the whole circle.
        {"arc",
         [](d2aVpath& p) {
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
        segments->Item(2)->SetClose(d2aPATHSEG_END_CLOSED);
        d2aSmrtPtr<d2aVectorPath> path = new d2aVectorPath(segments);
        path->SetContourWidth(contour);
        path->Update(d2aCanvasObject::UpdateAll);
        d2aIterC ic(part);
        passtest::RenderTop(ic, path);
        const auto polygons = passtest::Recorder(part).Of("polygon");
        ASSERT_FALSE(polygons.empty()) << contour;
        double minx = 1e9;
        for (const auto& call : polygons)
            for (const wxPoint2DDouble& p : call.points)
                minx = std::min(minx, p.m_x);
        // The band reaches half its width beyond the path.
        EXPECT_NEAR(minx, contour == 0 ? 10 : 9, 0.51) << contour;
    }
}
