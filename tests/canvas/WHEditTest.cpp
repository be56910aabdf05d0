// The width/height shapes' own edit mode: the box handles of the edit copy
// resize, turn and skew it through its matrix, and a release hands that
// matrix to the edited shape as one undoable command.
#include "ShapeEditSupport.h"

#include <derav2a/canvas/d2aWH.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using C = d2aCanvasObject;

// A width/height shape with nothing of its own, as the centred shapes are.
class PlainWH : public d2aWH
{
public:
    PlainWH(double x = 0, double y = 0, double width = 0, double height = 0) : d2aWH(x, y, width, height) {}
    PlainWH(const PlainWH& other, d2aCloneOptions options, d2aRefMap* refs) : d2aWH(other, options, refs) {}

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new PlainWH(*this, options, refs);
    }
};

// Where a local point of the copy lies in its parent.
wxPoint2DDouble Placed(const C& copy, double x, double y)
{
    wxPoint2DDouble at;
    copy.GetTransformMatrix().TransformPoint(x, y, at.m_x, at.m_y);
    return at;
}

TEST(WHEdit, EditStartPutsTheBoxHandlesOnTheCopyWithoutItsChildren)
{
    canvastest::EditCopy<PlainWH> edit(new PlainWH(10, 20, 100, 50), 0);
    for (const char* name : {"handle1", "handle2", "handle3", "handle4", "handle12", "handle23", "handle34",
                             "handle41", "rotate", "skewx", "skewy"})
        EXPECT_NE(edit.Handle(name), nullptr) << name;
    EXPECT_EQ(edit.Handle("handle3")->GetPosition(), wxPoint2DDouble(100, 50));
    EXPECT_FALSE(C::PropIdIncludeChildren->GetPropertyValue(edit.copy.Get()));

    edit.original->SetEditable(false);
    EXPECT_FALSE(edit.original->DoStartEdit(0, 0));
}

TEST(WHEdit, SizeHandlesScaleByHalfTheMouseDistanceAboutTheOppositeSide)
{
    // The box (0, 0)-(100, 50) of a shape placed at (10, 20); targets are in
    // the copy's own coordinates.
    struct Case {
        const char* handle;
        wxPoint2DDouble target;
        double sx, sy;
        wxPoint2DDouble anchor;
    } const cases[] = {
        {"handle3", {120, 50}, 1.1, 1, {0, 0}},     {"handle1", {-20, -10}, 1.1, 1.1, {100, 50}},
        {"handle2", {-20, 60}, 1.1, 1.1, {100, 0}}, {"handle4", {120, -10}, 1.1, 1.1, {0, 50}},
        {"handle12", {-20, 0}, 1.1, 1, {100, 50}},  {"handle23", {0, 60}, 1, 1.1, {100, 0}},
        {"handle34", {80, 0}, 0.9, 1, {0, 0}},      {"handle41", {0, 10}, 1, 0.9, {0, 50}},
    };
    for (const Case& c : cases) {
        canvastest::EditCopy<PlainWH> edit(new PlainWH(10, 20, 100, 50), 1);
        const wxPoint2DDouble anchor = Placed(*edit.copy, c.anchor.m_x, c.anchor.m_y);
        edit.Drag(c.handle, c.target.m_x + 10, c.target.m_y + 20);
        const d2aAffineMatrix& m = edit.copy->GetTransformMatrix();
        EXPECT_NEAR(m.GetValue(0, 0), c.sx, 1e-12) << c.handle;
        EXPECT_NEAR(m.GetValue(1, 1), c.sy, 1e-12) << c.handle;
        const wxPoint2DDouble kept = Placed(*edit.copy, c.anchor.m_x, c.anchor.m_y);
        EXPECT_NEAR(kept.m_x, anchor.m_x, 1e-9) << c.handle;
        EXPECT_NEAR(kept.m_y, anchor.m_y, 1e-9) << c.handle;
        // Only the matrix changes, never the size.
        EXPECT_EQ(edit.copy->GetWidth(), 100);
    }
}

TEST(WHEdit, ReleaseHandsTheMatrixOnAsOneCommand)
{
    canvastest::EditCopy<PlainWH> edit(new PlainWH(10, 20, 100, 50), 1);
    edit.Release("handle3");
    EXPECT_FALSE(edit.Processor().CanUndo()) << "an unchanged copy submits nothing";

    edit.Drag("handle3", 130, 70);
    edit.Release("handle3");
    const d2aAffineMatrix& m = edit.original->GetTransformMatrix();
    EXPECT_NEAR(m.GetValue(0, 0), 1.1, 1e-12);
    EXPECT_EQ(edit.original->GetWidth(), 100);
    ASSERT_TRUE(edit.Processor().Undo());
    EXPECT_EQ(edit.original->GetTransformMatrix().GetValue(0, 0), 1);
    EXPECT_EQ(edit.original->GetPosition(), wxPoint2DDouble(10, 20));
    EXPECT_FALSE(edit.Processor().CanUndo());
}

TEST(WHEdit, RotateAndSkewHandles)
{
    canvastest::EditCopy<PlainWH> edit(new PlainWH(0, 0, 10, 10), 1);
    // Straight above the centre (5, 5): a quarter turn about it.
    edit.Drag("rotate", 5, 20);
    EXPECT_NEAR(edit.copy->GetTransformMatrix().GetRotation(), 90, 1e-9);
    const wxPoint2DDouble centre = Placed(*edit.copy, 5, 5);
    EXPECT_NEAR(centre.m_x, 5, 1e-9);
    EXPECT_NEAR(centre.m_y, 5, 1e-9);

    canvastest::EditCopy<PlainWH> skew(new PlainWH(0, 0, 10, 10), 1);
    // 45 degrees from the point (7.5, 5): x grows by y.
    skew.Drag("skewx", 12.5, 10);
    const d2aAffineMatrix& m = skew.copy->GetTransformMatrix();
    EXPECT_NEAR(m.GetValue(1, 0), 1, 1e-9);
    const wxPoint2DDouble kept = Placed(*skew.copy, 5, 5);
    EXPECT_NEAR(kept.m_x, 5, 1e-9);
    EXPECT_NEAR(kept.m_y, 5, 1e-9);
}

TEST(WHEdit, FlatShapeAndRightAngleSkewLeaveTheCopyAsItWas)
{
    canvastest::EditCopy<PlainWH> flat(new PlainWH(0, 0, 10, 0), 1);
    flat.Drag("handle23", 5, 20);
    EXPECT_TRUE(flat.copy->GetTransformMatrix().IsIdentity());
    flat.Release("handle23");
    EXPECT_FALSE(flat.Processor().CanUndo());

    canvastest::EditCopy<PlainWH> skew(new PlainWH(0, 0, 10, 10), 1);
    // Level with the skew point: a right angle.
    skew.Drag("skewx", 20, 5);
    EXPECT_TRUE(std::isfinite(skew.copy->GetTransformMatrix().GetValue(1, 0)));
    EXPECT_NE(skew.copy->GetTransformMatrix().GetDeterminant(), 0);
}

TEST(WHEdit, OtherModesAndHandlesGoOnToTheBase)
{
    canvastest::EditCopy<PlainWH> edit(new PlainWH(0, 0, 10, 10), 1);
    // Handles of no box role are not this shape's.
    auto* stray = new d2aHandle(edit.copy.Get(), 0, 0, "stray", 0, 0);
    edit.copy->Append(stray);
    EXPECT_FALSE(edit.Send("stray", wxEVT_MOTION, 3, 3));
    EXPECT_TRUE(edit.copy->GetTransformMatrix().IsIdentity());
}

} // namespace
