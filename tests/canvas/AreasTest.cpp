/*
 * Builds small object trees by hand and compares the boxes and corner points they report with
 * absolute numbers, given as min x, min y, max x, max y, while children are placed relative to
 * their parent.
 */
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aVertexList.h>

#include <gtest/gtest.h>

#include <memory>

using canvastest::Box;
using canvastest::SameBox;
using C = d2aCanvasObject;

TEST(Areas, CalculatedBoxByLevels)
{
    d2aSmrtPtr<C> group(new C(5, 7));
    auto* child = new Box("c", 10, 0, 4, 4);
    group->Append(child);
    auto* grandchild = new Box("g", 20, 20, 1, 1);
    child->Append(grandchild);
    EXPECT_TRUE(SameBox(group->GetCalculatedBoundingBox(0), 5, 7, 5, 7));
    // The position stands for a group only while nothing else does.
    EXPECT_TRUE(SameBox(group->GetCalculatedBoundingBox(1), 15, 7, 19, 11));
    // The grandchild lies at 5+10+20 = 35 and 7+0+20 = 27 and measures 1 by 1, so the box grows to
    // 36, 28.
    EXPECT_TRUE(SameBox(group->GetCalculatedBoundingBox(2), 15, 7, 36, 28));
    child->SetVisiblechilds(false);
    EXPECT_TRUE(SameBox(group->GetCalculatedBoundingBox(5), 15, 7, 19, 11));
    group->SetVisiblechilds(false);
    EXPECT_TRUE(SameBox(group->GetCalculatedBoundingBox(5), 5, 7, 5, 7));
}

TEST(Areas, AlignmentPointsGoRoundTheBox)
{
    d2aSmrtPtr<Box> box(new Box("b", 1, 2, 10, 5));
    const std::unique_ptr<d2aVertexArray> points(box->GetAlignmentPoints());
    ASSERT_EQ(points->size(), 4u);
    const wxPoint2DDouble expected[] = {{1, 2}, {1, 7}, {11, 7}, {11, 2}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(points->Item(i)->GetPoint(), expected[i]) << i;
    EXPECT_TRUE(SameBox(box->GetAlignmentBbox(), 1, 2, 11, 7));
}

TEST(Areas, AlignmentOfAnObjectWithPinsCountsBodyAndVisibleChildren)
{
    d2aSmrtPtr<Box> body(new Box("body", 100, 0, 10, 10));
    body->Append(new Box("label", 0, 20, 5, 5));
    auto* hidden = new Box("hidden", -50, 0, 5, 5);
    body->Append(hidden);
    // Left visible, this child would span x from 50 to 55 and pull the left edge of the box from
    // 100 to 50.
    hidden->SetVisible(false);
    body->SetHasPins(true);
    EXPECT_TRUE(SameBox(body->GetAlignmentBbox(), 100, 0, 110, 25));
}
