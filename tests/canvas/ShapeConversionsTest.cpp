// Arc edges of polygons and polylines as arc objects, and circles found by
// the layer walker's arc conversion.
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aLayerGroupWalkers.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aSLine.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// The arc edge runs from (10, 0) to (-10, 0) through (0, 10), the upper half of a circle of radius
// 10 around the origin. Moved by 5 it has its centre at (5, 0) and angles from 0 to pi.
TEST(ShapeConversions, ArcEdgesBecomeOpenArcsThroughTheirPoints)
{
    auto* list = new d2aVertexList();
    list->AddPoint(10, 0);
    list->push_back(new d2aArcSegment(-10, 0, 0, 10));
    d2aSmrtPtr<d2aPolygonL> polygon = new d2aPolygonL(list);
    polygon->Translate(5, 0);
    std::unique_ptr<d2aCanvasObjectList> pieces(polygon->GetAsLinesArcs(true));
    ASSERT_EQ(pieces->size(), 2u);
    // The closing edge first: a line from (-10, 0) to (10, 0), moved.
    auto* line = wxDynamicCast(pieces->front().Get(), d2aSLine);
    ASSERT_NE(line, nullptr);
    // -10 moved by 5: the pieces come with the polygon's translation applied.
    EXPECT_EQ(line->GetPosX1(false), -5);
    auto* arc = wxDynamicCast(pieces->back().Get(), d2aArc);
    ASSERT_NE(arc, nullptr);
    EXPECT_TRUE(arc->GetChord());
    EXPECT_NEAR(arc->GetPosition().m_x, 5, 1e-9);
    EXPECT_NEAR(arc->GetPosition().m_y, 0, 1e-9);
    EXPECT_NEAR(arc->GetRadius(), 10, 1e-9);
    EXPECT_NEAR(arc->GetStartAngle(), 0, 1e-9);
    EXPECT_NEAR(arc->GetEndAngle(), M_PI, 1e-9);

    // The polyline has no closing edge.
    d2aSmrtPtr<d2aPolylineL> polyline = new d2aPolylineL(new d2aVertexList(*list));
    // This releases the polygon's pieces, so line and arc must not be used from here on. The
    // polyline works on a copy of the vertices.
    pieces.reset(polyline->GetAsLinesArcs(true));
    ASSERT_EQ(pieces->size(), 1u);
    EXPECT_NE(wxDynamicCast(pieces->front().Get(), d2aArc), nullptr);
}

TEST(ShapeConversions, ArcConversionFindsCirclesWhenAsked)
{
    using W = d2aWalker_LayerCanvasObjects;
    for (bool detect : {false, true}) {
        auto* list = new d2aVertexList();
        // 72 points 5 degrees apart. The edges' middles lie about 0.0095 inside the circle of
        // radius 10, well within the aberration of 0.05 set below.
        for (int k = 0; k < 72; ++k)
            list->AddPoint(10 * std::cos(k * M_PI / 36), 10 * std::sin(k * M_PI / 36));
        d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject();
        auto* ring = new d2aPolygonL(list);
        ring->Translate(3, 4);
        root->Append(ring);
        W walker;
        walker.SetGroupA({0});
        walker.SetTarget(3);
        walker.SetArcAberration(0.05);
        walker.SetOperation(W::PolygonToArcs);
        walker.SetDetectCircles(detect);
        // The walker has to be set up completely before this call. It leaves the ring in place and
        // appends the result, hence two children with and without detection.
        walker.Start(root);
        ASSERT_EQ(root->GetChildObjectsCount(), 2u);
        d2aCanvasObject* made = root->GetChildObjectList()->back().Get();
        auto* circle = wxDynamicCast(made, d2aCircle);
        EXPECT_EQ(circle != nullptr, detect);
        if (!circle)
            continue;
        EXPECT_NEAR(circle->GetRadius(), 10, 0.05);
        EXPECT_NEAR(circle->GetPosition().m_x, 3, 0.05);
        EXPECT_NEAR(circle->GetPosition().m_y, 4, 0.05);
        // The ring is picked by layer 0, and the new object goes to the target layer.
        EXPECT_EQ(circle->GetLayer(), 3);
    }
}
