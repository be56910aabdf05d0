// The layer-group walkers: which objects they take and what they make.
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aLayerGroupWalkers.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <gtest/gtest.h>

#include <cmath>

using canvastest::Box;
using W = d2aWalker_LayerCanvasObjects;

namespace
{

// The vertex list is made on the heap because the polygon and polyline constructors take it as a
// pointer. Callers pass the result straight into such a constructor and keep no pointer to it.
d2aVertexList* Points(std::initializer_list<std::pair<double, double>> points)
{
    auto* list = new d2aVertexList();
    for (const auto& [x, y] : points)
        list->AddPoint(x, y);
    return list;
}

// A root holding a moved triangle and a square on layer 1 and a rectangle
// on layer 2.
struct WalkerScene {
    // Members with initialisers are set up before this body runs, so root already exists when the
    // three objects are appended. The order of the appends matters twice: Made() skips exactly
    // these three, and the tests expect what came from the triangle ahead of what came from the
    // square.
    WalkerScene()
    {
        triangle = new d2aPolygonL(Points({{0, 0}, {10, 0}, {0, 10}}));
        triangle->SetLayer(1);
        // The move goes into the triangle's matrix, not into its points: they still run from 0 to
        // 10 in x, while the triangle lies at 10 to 20. The tests on moved outlines rest on this
        // difference.
        triangle->Translate(10, 0);
        square = new d2aPolylineL(Points({{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
        square->SetLayer(1);
        rect = new d2aRect(0, 0, 5, 5);
        rect->SetLayer(2);
        root->Append(triangle);
        root->Append(square);
        root->Append(rect);
    }

    // What the walk made: the children after the three of the scene.
    std::vector<d2aCanvasObject*> Made() const
    {
        std::vector<d2aCanvasObject*> made;
        // Counting works because the walkers append behind the scene's own objects. Appending a
        // fourth object to the scene means raising the 3 below, or that object would be taken for
        // a result.
        std::size_t i = 0;
        for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
            if (i++ >= 3)
                made.push_back(child.Get());
        return made;
    }

    // Group, target and operation are set anew on each call; whatever else a test has set on the
    // walker before, such as the selection switch or a distance, stays in force. A test that needs
    // another group has to call Start itself, because a group set before Run is replaced by layer
    // 1.
    bool Run(int operation)
    {
        walker.SetGroupA({1});
        walker.SetTarget(5);
        walker.SetOperation(operation);
        return walker.Start(root);
    }

    // The children are held through root. The three plain pointers below only borrow them and are
    // good for as long as root keeps them in its child list.
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject();
    d2aPolygonL* triangle;
    d2aPolylineL* square;
    d2aRect* rect;
    W walker;
};

// Gives the points as stored, without applying the object's matrix, so a caller can tell a move
// written into the points from one left in the matrix. A polyline is a polygon too and passes the
// cast; for an object of another class the result is empty.
std::vector<wxPoint2DDouble> PointsOf(const d2aCanvasObject* object)
{
    std::vector<wxPoint2DDouble> points;
    if (const auto* polygon = wxDynamicCast(object, d2aPolygonL))
        for (const d2aLineSegmentPtr& seg : *polygon->GetSegments())
            points.push_back(seg->GetPoint());
    return points;
}

} // namespace

TEST(LayerGroupWalkers, EveryOperationMakesItsObjectsOnTheTarget)
{
    // The classes stand in the order of the sources, triangle first. Where the list is empty
    // nothing is made, the inner loop does not run, and the value of marked has no effect.
    struct Case {
        const char* name;
        int operation;
        std::vector<const char*> classes;
        bool marked;
    } cases[] = {
        {"copy", W::Copy, {"d2aPolygonL", "d2aPolylineL"}, true},
        {"polygons", W::ToPolygonsWithArcs, {"d2aPolygonL", "d2aPolylineL"}, true},
        {"polygons without arcs", W::ToPolygonsWithoutArcs, {"d2aPolygonL", "d2aPolylineL"}, true},
        {"vector paths", W::ToVectorPaths, {"d2aVectorPath", "d2aVectorPath"}, true},
        {"polylines", W::ToPolylines, {"d2aPolylineL", "d2aPolylineL"}, true},
        // Three edges of the triangle, three of the open square.
        {"pieces",
         W::PolygonPieces,
         {"d2aSLine", "d2aSLine", "d2aSLine", "d2aSLine", "d2aSLine", "d2aSLine"},
         false},
        {"contour of a line without band", W::PolylineContour, {}, true},
        {"move", W::Move, {}, true},
    };
    // Each case needs a scene of its own: results pile up under root, and Move changes the layer
    // of the sources.
    for (const Case& c : cases) {
        WalkerScene scene;
        EXPECT_TRUE(scene.Run(c.operation)) << c.name;
        const auto made = scene.Made();
        // This has to stop the test on a mismatch, since the loop indexes classes by the position
        // in made.
        ASSERT_EQ(made.size(), c.classes.size()) << c.name;
        for (std::size_t i = 0; i < made.size(); ++i) {
            // The class names are compared because a dynamic cast to d2aPolygonL would also accept
            // a polyline and so could not tell the two apart.
            EXPECT_EQ(made[i]->GetClassInfo()->GetClassName(), wxString(c.classes[i])) << c.name << " " << i;
            EXPECT_EQ(made[i]->GetLayer(), 5) << c.name << " " << i;
            EXPECT_EQ(made[i]->GetBin(), c.marked) << c.name << " " << i;
        }
        // The other group is left alone; the sources stay unless moved.
        EXPECT_EQ(scene.rect->GetLayer(), 2) << c.name;
        // Move makes nothing new but puts the source itself on the target, so the triangle goes
        // from layer 1 to 5. After the other operations it must still be on 1.
        EXPECT_EQ(scene.triangle->GetLayer(), c.operation == W::Move ? 5 : 1) << c.name;
    }
}

// The triangle's points span 0 to 10 in x and its matrix adds 10, so the result has to span 10 to
// 20. A move applied to the points and also kept in the matrix would give 20 to 30, a lost one 0
// to 10.
TEST(LayerGroupWalkers, ConvertedOutlinesAreMovedOnce)
{
    for (const int operation : {W::ToPolygonsWithArcs, W::ToPolylines, W::ToVectorPaths}) {
        WalkerScene scene;
        scene.Run(operation);
        // The vector returned by Made() is gone after this statement, but the object is still held
        // by the scene's root. The first result is the one of the triangle.
        const d2aCanvasObject* made = scene.Made().front();
        // The box of the bare points is mapped through the matrix afterwards, so the check holds
        // whether an operation writes the move into the points or leaves it in the matrix.
        d2aBoundingBox box = made->DoGetUnTransformedBbox(0);
        box.MapBbox(made->GetTransformMatrix());
        EXPECT_EQ(box.GetMinX(), 10) << operation;
        EXPECT_EQ(box.GetMaxX(), 20) << operation;
    }
}

// Deleting is seen as a release mark on the objects, which are still there to be asked after the
// walk. The rectangle on layer 2 is outside the group and stays unmarked.
TEST(LayerGroupWalkers, DeleteReleasesAndAreaSumsThePolygons)
{
    WalkerScene deleting;
    deleting.Run(W::Delete);
    EXPECT_TRUE(deleting.triangle->GetRelease());
    EXPECT_TRUE(deleting.square->GetRelease());
    EXPECT_FALSE(deleting.rect->GetRelease());

    // The open square has no area; everything on any layer is measured.
    WalkerScene measuring;
    // Start is called directly, because Run would put the group back to layer 1 and leave out the
    // rectangle on layer 2.
    measuring.walker.SetGroupA({W::AllLayers});
    measuring.walker.SetOperation(W::Area);
    measuring.walker.Start(measuring.root);
    // The triangle gives 10 * 10 / 2 = 50 and the rectangle 5 * 5 = 25. Had the open square been
    // counted as closed, another 16 would show up.
    EXPECT_DOUBLE_EQ(measuring.walker.GetArea(), 50 + 25);
    EXPECT_TRUE(measuring.Made().empty());
}

TEST(LayerGroupWalkers, SelectedOnlyAndTheObjectsMadeAreLeftAlone)
{
    WalkerScene scene;
    // Triangle and square are both on layer 1, so the selection alone decides that a single
    // polyline is copied.
    scene.square->SetSelected(true);
    scene.walker.SetSelectedOnly(true);
    scene.Run(W::Copy);
    ASSERT_EQ(scene.Made().size(), 1u);
    EXPECT_TRUE(wxDynamicCast(scene.Made().front(), d2aPolylineL));

    // A second run starts afresh: the copy from before is copied too.
    scene.walker.SetSelectedOnly(false);
    // Target 5 and the copy operation are still set from Run. The group now takes the triangle,
    // the square and the earlier copy on layer 5, which makes three new copies beside the old one.
    // The new ones land on layer 5 as well, and the count would be higher if the walk took those
    // too.
    scene.walker.SetGroupA({1, 5});
    scene.walker.Start(scene.root);
    EXPECT_EQ(scene.Made().size(), 1u + 3u);
}

TEST(LayerGroupWalkers, TargetInTheReservedRangeIsReportedAndKept)
{
    // The assert catcher has to exist before SetTarget is called, so that the report ends up in
    // it.
    pelkotest::ExpectAsserts asserts;
    W walker;
    walker.SetTarget(32766);
    EXPECT_TRUE(asserts.Saw(" targetlayer > wxMAXLAYER, index to high"));
    EXPECT_EQ(walker.GetTarget(), 32766);
    // Emptied here so that the count below belongs to 32765 alone, the highest target that is
    // accepted without a report.
    asserts.Clear();
    walker.SetTarget(32765);
    EXPECT_EQ(asserts.Count(), 0u);
}

TEST(LayerGroupWalkers, WideLineGetsItsBandAsPolygon)
{
    WalkerScene scene;
    // A width of 2 puts the band 1 to each side of the line. The edge at y = 0 reaches down to -1
    // and the one at x = 4 reaches out to 5, which the box is checked for below.
    scene.square->SetContourWidth(2);
    scene.Run(W::PolylineContour);
    const auto made = scene.Made();
    // The triangle is in the group as well but makes nothing, so the one object comes from the
    // widened polyline.
    ASSERT_EQ(made.size(), 1u);
    ASSERT_TRUE(wxDynamicCast(made[0], d2aPolygonL));
    // The cast above would also let a polyline through; this one makes sure that the band is a
    // plain polygon.
    EXPECT_FALSE(wxDynamicCast(made[0], d2aPolylineL));
    const d2aBoundingBox box = made[0]->DoGetUnTransformedBbox(0);
    EXPECT_NEAR(box.GetMinY(), -1, 1e-9);
    EXPECT_NEAR(box.GetMaxX(), 5, 1e-9);
}

TEST(LayerGroupWalkers, ArcsAreFittedToPolygonsAndToLinesOnlyWhereAsked)
{
    // 37 points in steps of 5 degrees on a radius of 10. The chords between them leave the true
    // circle by about 0.01, well below the 0.05 set as aberration further down.
    auto halfCircle = [](bool open) -> d2aPolygonL* {
        auto* list = new d2aVertexList();
        for (int k = 0; k <= 36; ++k)
            list->AddPoint(10 * std::cos(k * M_PI / 36), 10 * std::sin(k * M_PI / 36));
        return open ? new d2aPolylineL(list) : new d2aPolygonL(list);
    };
    // PolygonToArcs takes the closed and the open shape, as a polyline is a polygon too;
    // PolylineToArcs takes the open one alone.
    struct Case {
        int operation;
        std::size_t made;
    } cases[] = {{W::PolygonToArcs, 2}, {W::PolylineToArcs, 1}};
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject();
        root->Append(halfCircle(false));
        root->Append(halfCircle(true));
        W walker;
        // The shapes were never given a layer, so the test counts on new objects being on layer 0.
        walker.SetGroupA({0});
        walker.SetTarget(3);
        walker.SetArcAberration(0.05);
        walker.SetOperation(c.operation);
        walker.Start(root);
        // Checked with ASSERT because the iterator is then moved past the two sources and read
        // c.made times.
        ASSERT_EQ(root->GetChildObjectsCount(), 2 + c.made);
        auto child = std::next(root->GetChildObjectList()->begin(), 2);
        for (std::size_t i = 0; i < c.made; ++i, ++child) {
            const auto* fitted = wxDynamicCast(child->Get(), d2aPolygonL);
            ASSERT_NE(fitted, nullptr);
            EXPECT_TRUE(fitted->GetSegments()->HasArcs()) << i;
            // Each source had 37 points, so fewer segments show that runs of points were really
            // replaced by arcs.
            EXPECT_LT(fitted->GetSegments()->size(), 37u) << i;
        }
    }
}

TEST(LayerGroupWalkers, ReduceAndOutlineWorkOnTheLines)
{
    WalkerScene reducing;
    // The extra point lies 0.5 from the corner at (0, 0), closer than the reduction distance of 1.
    // It makes five points out of four, and reducing has to bring them back to four.
    reducing.square->GetSegments()->Insert(1, new d2aLineSegment(0.5, 0));
    reducing.walker.SetReductionDistance(1);
    reducing.Run(W::Reduce);
    EXPECT_EQ(reducing.square->GetSegments()->size(), 4u);
    // Reduce changes the square itself, so layer and mark are looked for on the source and not on
    // a new object.
    EXPECT_EQ(reducing.square->GetLayer(), 5);
    EXPECT_TRUE(reducing.square->GetBin());

    // Points about every 2 along the square's three edges.
    WalkerScene outlining;
    // The open square has edges of 4 + 4 + 4 = 12, so steps of 2 give about seven points. The
    // limits of 5 and 7 below leave room for how the steps fall at the corners.
    outlining.walker.SetDistance(2);
    outlining.Run(W::Outline);
    const auto made = outlining.Made();
    ASSERT_EQ(made.size(), 2u);
    const auto* line = wxDynamicCast(made[1], d2aPolylineL);
    ASSERT_NE(line, nullptr);
    const auto points = PointsOf(line);
    EXPECT_GE(points.size(), 5u);
    EXPECT_LE(points.size(), 7u);
    EXPECT_EQ(points.front(), wxPoint2DDouble(0, 0));
    // The triangle's points lie where the triangle lies, moved once.
    EXPECT_EQ(PointsOf(made[0]).front(), wxPoint2DDouble(10, 0));
    // The triangle's first stored point is already (10, 0), so the matrix must be empty; otherwise
    // the move would count a second time and show the points 10 too far right.
    EXPECT_TRUE(made[0]->GetTransformMatrix().IsIdentity());
}

TEST(LayerGroupWalkers, SmallObjectsAreCopiedOrReported)
{
    for (const bool toFile : {false, true}) {
        d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject();
        root->Append(new Box("small", 0, 0, 2, 2));
        // This box is as low as the small one but 20 wide, so being under the limit of 5 in one
        // direction is not enough to be taken.
        root->Append(new Box("large", 0, 0, 20, 2));
        // The last argument picks the outcome: false puts a copy of each small object on the
        // target, true leaves the canvas as it is and names the objects in the report. The report
        // mentions the container's class in both cases.
        d2aWalker_DetectSmall walker(d2aCanvasOFlags::AllFlags, 5, toFile);
        walker.SetGroupA({0});
        walker.SetTarget(7);
        EXPECT_TRUE(walker.Start(root));
        const std::string report = walker.GetReport();
        EXPECT_NE(report.find("classname=\"d2aCanvasObject\""), std::string::npos) << report;
        if (toFile) {
            EXPECT_EQ(root->GetChildObjectsCount(), 2u);
            EXPECT_NE(report.find("small"), std::string::npos) << report;
            EXPECT_EQ(report.find("large"), std::string::npos) << report;
        } else {
            // Three children are the two boxes and one copy. The copy is last in the list, where
            // the next line fetches it.
            ASSERT_EQ(root->GetChildObjectsCount(), 3u);
            const d2aCanvasObject* copy = root->GetChildObjectList()->back().Get();
            EXPECT_EQ(copy->GetName(), "small");
            EXPECT_EQ(copy->GetLayer(), 7);
            EXPECT_TRUE(copy->GetBin());
        }
    }
}
