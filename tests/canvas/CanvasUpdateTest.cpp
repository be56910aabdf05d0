/*
 * Checks what an update does with an object and its children: it measures their boxes, widens them
 * for strokes, takes out released children and keeps the object counts of the layers. A setter
 * marks its object pending and the mark is passed on to the drawing, whose pass then does the
 * update; many tests call Update directly instead. PendingSuppressed and Held are static and so
 * shared by all tests, which is why one is set back at once and the other is compared with its
 * value at the start.
 */
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

using canvastest::Box;
using canvastest::SameBox;
using C = d2aCanvasObject;

TEST(CanvasUpdate, ObjectWithoutGeometryIsThePointOfItsPosition)
{
    d2aSmrtPtr<C> object(new C(3, 4));
    EXPECT_TRUE(object->Update(C::UpdateAll));
    EXPECT_TRUE(SameBox(object->GetBbox(), 3, 4, 3, 4));
}

TEST(CanvasUpdate, ChildrenAreMappedThroughTheLocalMatrix)
{
    d2aSmrtPtr<C> group(new C(100, 0));
    group->Append(new Box("a", 0, 0, 10, 10));
    group->Append(new Box("b", 20, 5, 10, 10));
    group->Update(C::UpdateAll);
    // In the group's own coordinates the boxes cover 0 to 10 and 20 to 30 across, and 0 to 10 and
    // 5 to 15 down. Their union, 0 to 30 by 0 to 15, is then moved by 100 in x.
    EXPECT_TRUE(SameBox(group->GetBbox(), 100, 0, 130, 15));
    // Nothing pending: nothing changes.
    group->SetPending(false);
    // Children carry marks of their own, so clearing the group's alone would not make the tree
    // idle.
    for (const d2aCanvasObjectPtr& child : *group->GetChildObjectList())
        child->SetPending(false);
    EXPECT_FALSE(group->Update(2));
}

TEST(CanvasUpdate, MovedObjectRemembersTheAreaItLeft)
{
    d2aSmrtPtr<Box> box(new Box("a", 0, 0, 10, 10));
    box->Update(C::UpdateAll);
    box->SetPending(false);
    box->SetPosXY(50, 0);
    // The box is measured at its new place, and the one it had before, 0 to 10, goes into a
    // property. The pending mark stays set.
    box->Update(C::UpdateRememberOld);
    const d2aBoundingBox old = C::PropIdBoundingBox->GetPropertyValue(box.Get());
    EXPECT_TRUE(SameBox(old, 0, 0, 10, 10));
    EXPECT_TRUE(box->GetPending());
    // The remembered 0 to 10 is joined with the present 50 to 60, which gives one area from 0 to
    // 60.
    box->Update(C::UpdateAddOld);
    EXPECT_TRUE(SameBox(box->GetBbox(), 0, 0, 60, 10));
}

TEST(CanvasUpdate, StrokeExtensions)
{
    // The type of the width argument picks the unit: a double is in world units and halved
    // exactly, 5.0 to 2.5, while an int is in pixels and halved as an integer, 5 to 2.
    struct Case {
        d2aStroke stroke;
        float world;
        int pixel;
    } cases[] = {
        {d2aStroke(*wxBLACK, 5.0, d2aSTROKE_SOLID), 2.5f, 0},
        {d2aStroke(*wxBLACK, 5, d2aSTROKE_SOLID), 0.0f, 2},
        {d2aStroke(*wxBLACK, 4.9, d2aSTROKE_SOLID), 2.45f, 0},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<Box> box(new Box("a"));
        box->SetStroke(c.stroke);
        box->Update(C::UpdateAll);
        EXPECT_FLOAT_EQ(box->GetWorldExtend(), c.world);
        EXPECT_EQ(box->GetPixelExtend(), c.pixel);
    }
    // A pixel width is truncated before it is halved.
    d2aStroke pixel(*wxBLACK, 5, d2aSTROKE_SOLID);
    d2aSmrtPtr<Box> box(new Box("a"));
    d2aStroke thin = pixel;
    // SetWidth keeps the pixel unit of the copied stroke, whereas constructing it with 4.9 would
    // give world units as in the last case. Here 4.9 becomes 4 and then 2.
    thin.SetWidth(4.9f);
    box->SetStroke(thin);
    box->Update(C::UpdateAll);
    EXPECT_EQ(box->GetPixelExtend(), 2);
}

TEST(CanvasUpdate, LayerStrokeWidensObjectsWithoutOwnStroke)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    // The int width makes this a pixel stroke, so the box is widened by 3 / 2 = 1.
    drawing->GetLayerSetup()->SetStroke(2, d2aStroke(*wxBLACK, 3, d2aSTROKE_SOLID));
    auto* box = new Box("a");
    drawing->Append(box);
    box->SetLayer(2);
    box->Update(C::UpdateAll);
    EXPECT_EQ(box->GetPixelExtend(), 1);
}

TEST(CanvasUpdate, ReleasedChildrenGoAtTheNextUpdateUnlessOwnedElsewhere)
{
    d2aSmrtPtr<C> parent(new C);
    d2aSmrtPtr<C> other(new C);
    auto* released = new Box("r");
    auto* shown = new Box("s");
    parent->Append(released);
    parent->Append(shown);
    parent->Append(new Box("k"));
    // With another parent entered, the box counts as owned elsewhere, so its release below does
    // not take it out of this list.
    C::PropIdParent->SetValue(shown, other.Get());
    EXPECT_EQ(parent->ReleaseChild(released), 1);
    parent->ReleaseChild(shown);
    EXPECT_TRUE(released->GetRelease());
    // Releasing sets a mark and leaves the list as it is; the next update removes the child.
    EXPECT_EQ(parent->IndexOf(released), 0);
    parent->Update(C::UpdateAll);
    EXPECT_EQ(canvastest::Names(*parent->GetChildObjectList()), "s k");
}

TEST(CanvasUpdate, PendingTellsTheDrawingUnlessSuppressed)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    auto* box = new Box("a");
    drawing->Append(box);
    EXPECT_TRUE(drawing->GetUpdatesPending());
    // Clearing the drawing's state clears the marks of its objects too, as the next check shows.
    drawing->SetUpdatesPending(false);
    EXPECT_FALSE(box->GetPending());

    box->SetSuppressPendingNotify(true);
    box->SetPending(true);
    EXPECT_TRUE(box->GetPending());
    EXPECT_FALSE(drawing->GetUpdatesPending());

    box->SetSuppressPendingNotify(false);
    box->SetPending(false);
    // Unlike the flag of one object, which still lets the mark be set, this one keeps the mark
    // from being set at all. It must be reset before the next test.
    C::PendingSuppressed = true;
    box->SetPending(true);
    C::PendingSuppressed = false;
    EXPECT_FALSE(box->GetPending());
    EXPECT_FALSE(drawing->GetUpdatesPending());

    // While pending objects are ignored the drawing reports nothing to do;
    // the change is drawn by the first pass after.
    drawing->SetIgnorePendingObjects(true);
    box->SetPending(true);
    EXPECT_FALSE(drawing->GetUpdatesPending());
    drawing->SetIgnorePendingObjects(false);
    EXPECT_TRUE(drawing->GetUpdatesPending());
}

TEST(CanvasUpdate, InsertAndPrependPlaceAndAttachTheObject)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    C* root = drawing->GetRootObject();
    // Filling the list directly bypasses Append, so the root is checked below on the box that
    // Prepend placed.
    canvastest::Fill(*root->CreateChildObjectList(), "ac");
    root->Insert(1, new Box("b"));
    root->Prepend(new Box("0"));
    // An index past the end appends.
    root->Insert(99, new Box("z"));
    EXPECT_EQ(canvastest::Names(*root->GetChildObjectList()), "0 a b c z");
    EXPECT_EQ(root->GetChildObjectList()->front()->GetRoot(), drawing.Get());
    EXPECT_EQ(root->IndexOf(nullptr), -1);
}

TEST(CanvasUpdate, UpdateCountsObjectsOnTheirLayers)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    for (int i = 0; i < 3; ++i) {
        auto* box = new Box("a");
        drawing->Append(box);
        box->SetLayer(4);
    }
    drawing->GetRootObject()->Update(C::UpdateCountLayer);
    EXPECT_EQ(drawing->GetLayerSetup()->GetLayerInfo(4)->GetObjectCount(), 3);
    drawing->GetRootObject()->GetChildObjectList()->front()->SetRelease(true);
    // No recount is asked for here: removing the released box lowers the count of its layer from 3
    // to 2.
    drawing->GetRootObject()->Update(0);
    EXPECT_EQ(drawing->GetLayerSetup()->GetLayerInfo(4)->GetObjectCount(), 2);
}

TEST(CanvasUpdate, UpdatePassLetsGoOfTheAreasObjectsLeft)
{
    const std::int64_t heldBefore = d2aBoudingBoxProperty::Held;
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    auto* group = new C(0, 0);
    auto* box = new Box("a", 0, 0, 10, 10);
    group->Append(box);
    drawing->Append(group);
    drawing->UpdatePendingObjects();
    EXPECT_EQ(d2aBoudingBoxProperty::Held, heldBefore);

    // A box of a group moved and measured again keeps the area it left
    // until the next update pass has used it.
    box->SetPosXY(50, 0);
    // Measuring the group reaches the moved box, which then stores its old area as a local
    // property.
    group->GetUnTransformedBbox(2);
    ASSERT_TRUE(box->FindLocalProperty(C::PropIdBoundingBox, 0));
    EXPECT_EQ(d2aBoudingBoxProperty::Held, heldBefore + 1);
    {
        // A copy of the box carries a copy of the area, gone with it.
        d2aSmrtPtr<d2aObject> copy(box->Clone(clone_deep));
        EXPECT_EQ(d2aBoudingBoxProperty::Held, heldBefore + 2);
    }
    EXPECT_EQ(d2aBoudingBoxProperty::Held, heldBefore + 1);
    // The pass reports that it had work, uses the stored area and drops the property.
    ASSERT_TRUE(drawing->UpdatePendingObjects());
    EXPECT_FALSE(box->FindLocalProperty(C::PropIdBoundingBox, 0));
    EXPECT_EQ(d2aBoudingBoxProperty::Held, heldBefore);
}
