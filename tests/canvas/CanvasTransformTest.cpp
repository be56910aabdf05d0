/*
 * Checks how a change to an object's matrix, layer, stroke, fill or drawing shows in its getters.
 * The matrix tests work on loose objects. Those on layers, colours and habitat append a box to a
 * drawing, since the layer defaults and the habitat are found through it; the drawing's list then
 * owns the box made with new.
 */
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <functional>

using canvastest::Box;
using C = d2aCanvasObject;

TEST(CanvasTransform, EverySetterButAnUnchangedPositionMarksPending)
{
    // Each case starts at (10, 0). Scale and SetRotation work about the object's own position and
    // leave it there, while the translation by (5, 5) is added to it and gives (15, 5).
    struct Case {
        const char* name;
        std::function<void(C&)> change;
        bool pending;
        wxPoint2DDouble position;
    } cases[] = {
        {"same position", [](C& o) { o.SetPosXY(10, 0); }, false, {10, 0}},
        {"new position", [](C& o) { o.SetPosXY(1, 2); }, true, {1, 2}},
        {"equal matrix", [](C& o) { o.SetTransformMatrix(o.GetTransformMatrix()); }, true, {10, 0}},
        {"rotate 0", [](C& o) { o.Rotate(0); }, true, {10, 0}},
        {"skew 0", [](C& o) { o.SkewX(0); }, true, {10, 0}},
        {"scale keeps position", [](C& o) { o.Scale(2, 2); }, true, {10, 0}},
        {"set rotation keeps position", [](C& o) { o.SetRotation(90); }, true, {10, 0}},
        {"transform", [](C& o) { o.Transform(d2aAffineMatrix(5, 5)); }, true, {15, 5}},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<C> object(new C(10, 0));
        // Clearing the mark first leaves the change under test as the one thing that can set it.
        object->SetPending(false);
        c.change(*object);
        EXPECT_EQ(object->GetPending(), c.pending) << c.name;
        EXPECT_NEAR(object->GetPosition().m_x, c.position.m_x, 1e-12) << c.name;
        EXPECT_NEAR(object->GetPosition().m_y, c.position.m_y, 1e-12) << c.name;
    }
}

TEST(CanvasTransform, RotateTurnsThePositionAboutTheParentsOrigin)
{
    d2aSmrtPtr<C> object(new C(10, 0));
    object->Rotate(90);
    EXPECT_NEAR(object->GetPosition().m_x, 0, 1e-9);
    // Both (0, 10) and (0, -10) pass, so the direction of the turn is not fixed here.
    EXPECT_NEAR(std::abs(object->GetPosition().m_y), 10, 1e-9);
    d2aSmrtPtr<C> unchanged(new C(10, 0));
    unchanged->Rotate(0);
    // The matrix still moves by (10, 0), so a rotation by 0 must not leave it flagged as identity.
    EXPECT_TRUE(unchanged->GetTransformMatrix().IsIdentityFlagged() == false);
    EXPECT_EQ(unchanged->GetTransformMatrix(), d2aAffineMatrix(10, 0));
}

TEST(CanvasTransform, SetLayerAddsTheLayerToTheDrawingAndMarksItAvailable)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    auto* box = new Box("a");
    drawing->Append(box);
    box->SetLayer(25);
    d2aLayerInfo* layer = drawing->GetLayerSetup()->GetLayerInfo(25);
    EXPECT_TRUE(layer->GetAvailable());
    EXPECT_EQ(layer->GetName(), "Layer 25");
    pelkotest::ExpectAsserts asserts;
    // A number above the limit raises an assert but is stored all the same.
    box->SetLayer(32766);
    EXPECT_TRUE(asserts.Saw(" layer > wxMAXLAYER, index to high"));
    EXPECT_EQ(box->GetLayer(), 32766);
}

TEST(CanvasTransform, StrokeColourFallsBackToTheLayerThenBlack)
{
    d2aSmrtPtr<Box> loose(new Box("a"));
    EXPECT_EQ(loose->GetStrokeColour(), wxColour(0, 0, 0, 255));
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    drawing->GetLayerSetup()->SetStroke(6, d2aStroke(wxColour(9, 8, 7), 1, d2aSTROKE_SOLID));
    auto* box = new Box("b");
    drawing->Append(box);
    box->SetLayer(6);
    EXPECT_EQ(box->GetStrokeColour(), wxColour(9, 8, 7));
    box->SetStroke(wxColour(1, 1, 1), 1, d2aSTROKE_SOLID);
    EXPECT_EQ(box->GetStrokeColour(), wxColour(1, 1, 1));
}

TEST(CanvasTransform, FillColourOfAFilledObjectFallsBackToTheLayer)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    drawing->GetLayerSetup()->SetFill(6, d2aFill(wxColour(9, 8, 7), d2aFILL_SOLID));
    auto* box = new Box("b");
    drawing->Append(box);
    box->SetLayer(6);
    EXPECT_EQ(box->GetFillColour(), wxColour(9, 8, 7));
    box->SetFill(wxColour(1, 1, 1), d2aFILL_SOLID);
    EXPECT_EQ(box->GetFillColour(), wxColour(1, 1, 1));
    // Not filled, without a fill of its own: transparent, not the layer's.
    box->SetFill(d2aFill());
    // Both steps are needed: the empty fill takes away the box's own colour, and the cleared flag
    // stops the fallback to the layer.
    box->SetFilled(false);
    EXPECT_NE(box->GetFillColour(), wxColour(9, 8, 7));
}

TEST(CanvasTransform, HabitatIsTheDrawingsElseTheGlobalOne)
{
    d2aSmrtPtr<Box> loose(new Box("a"));
    EXPECT_EQ(loose->GetHabitat(), d2aCanvasGlobals->GetHabitat());
    d2aSmrtPtr<d2aHabitat> habitat(new d2aHabitat);
    // The habitat is declared before the drawing, so it is still held while the drawing is
    // destroyed.
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing("x", habitat.Get()));
    drawing->Append(loose.Get());
    EXPECT_EQ(loose->GetHabitat(), habitat.Get());
}
