/*
 * Checks what a drawing part keeps between redraws: the queued update areas, the cursor stack, the
 * captured corridor and the mapping from pixels to world units. The parts draw through a blind
 * drawer or none, and only the cursor test makes a window. Areas are compared as one text, which
 * fixes their clipping, order and tile set together. For corridors, a matrix kept up to date
 * through changes is compared with one built afresh from the same objects. The active part is
 * global state shared through d2aCanvasGlobals.
 */
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aRect.h>

#include <gtest/gtest.h>
#include <wx/frame.h>

using canvastest::Box;

namespace
{

// The drawer gets the same size as the part, so with the defaults the areas are clipped to 100 x
// 80 pixels.
d2aSmrtPtr<d2aDrawingPart> BlindDrawingPart(int width = 100, int height = 80)
{
    return new d2aDrawingPart(width, height, new d2aBlindDrawer2D(width, height));
}

std::string PartAreas(const d2aDrawingPart& part)
{
    // Areas appear in the order they were queued, each as "x,y WxH #id;" with the id of its tile
    // set. Nothing queued gives an empty text.
    std::string text;
    for (const d2aUpdateArea& a : part.GetPendingAreas())
        text += wxString::Format("%d,%d %dx%d #%d;", a.x, a.y, a.width, a.height, a.id).ToStdString();
    return text;
}

} // namespace

TEST(DrawingPart, DestroyedPartIsNoLongerActive)
{
    d2aDrawingPart* part = new d2aDrawingPart(10, 10, nullptr);
    // Counted by hand so that the release below is the last one and destroys the part. After that
    // the pointer must not be used; only the global is asked.
    part->SmrtPtrOwn();
    d2aCanvasGlobals->SetActiveDrawingPart(part);
    part->SmrtPtrRelease();
    EXPECT_EQ(d2aCanvasGlobals->GetActiveDrawingPart(), nullptr);
}

TEST(DrawingPart, PendingAreasAreClippedToTheBuffer)
{
    d2aSmrtPtr<d2aDrawingPart> part = BlindDrawingPart();
    part->AddPendingUpdateArea(10, 10, 0, 5);   // no width
    part->AddPendingUpdateArea(-20, 0, 15, 5);  // wholly left
    // From x 90 a width of 30 would end at 120, so 10 pixels remain. From y -5 a height of 10 ends
    // at 5, so y becomes 0 and the height 5.
    part->AddPendingUpdateArea(90, -5, 30, 10); // past the right, above
    part->AddPendingUpdateArea(5, 6, 7, 8, 1);
    EXPECT_EQ(PartAreas(*part), "90,0 10x5 #0;5,6 7x8 #1;");
}

TEST(DrawingPart, ObjectAreasGoToTheirTileSet)
{
    d2aSmrtPtr<d2aDrawingPart> part = BlindDrawingPart();
    d2aSmrtPtr<Box> box = new Box("b");
    box->SetPending(true);
    part->AddPendingUpdateArea(box.Get(), wxRect(1, 1, 2, 2));
    // The same pending box now goes to set 1 instead of set 0. Without an object, as in the last
    // call below, the area goes to both sets.
    box->SetEditingRender(true);
    part->AddPendingUpdateArea(box.Get(), wxRect(1, 1, 2, 2));
    box->SetPending(false);
    part->AddPendingUpdateArea(box.Get(), wxRect(1, 1, 2, 2)); // not pending: nothing
    part->AddPendingUpdateArea(nullptr, wxRect(3, 3, 1, 1));
    EXPECT_EQ(PartAreas(*part), "1,1 2x2 #0;1,1 2x2 #1;3,3 1x1 #0;3,3 1x1 #1;");

    // World boxes at 2 pixels a unit with the y axis up, widened by 2.
    part->DeleteAllPendingAreas();
    part->GetDrawer2D()->SetYaxis(true);
    // Half a unit a pixel: x 10 to 20 becomes pixel 20 to 40, and widening by 2 gives 18 and a
    // width of 24. The height is 5 units, so 10 + 4 = 14. With the y axis up, the top pixel row
    // comes from y 15.
    part->GetDrawer2D()->SetMappingUpp(0, 0, 0.5, 0.5);
    box->SetEditingRender(false);
    box->SetPending(true);
    part->AddPendingUpdateArea(box.Get(), d2aBoundingBox(10, 10, 20, 15));
    const int top = part->GetDrawer2D()->WorldToDeviceY(15);
    EXPECT_EQ(PartAreas(*part), wxString::Format("18,%d 24x14 #0;", top - 2).ToStdString());

    // An object's own area: its box's pixels, both ends included, widened by 2.
    part->DeleteAllPendingAreas();
    d2aSmrtPtr<d2aRect> rect = new d2aRect(10, 10, 10, 5);
    rect->SetPending(true);
    // The same box as before, but counting both end pixels: 21 + 4 = 25 wide and 11 + 4 = 15 high.
    part->AddPendingUpdateArea(rect.Get());
    EXPECT_EQ(PartAreas(*part), wxString::Format("18,%d 25x15 #0;", top - 2).ToStdString());
}

TEST(DrawingPart, CursorStackShowsItsTopOnTheWindow)
{
    d2aSmrtPtr<d2aDrawingPart> part = BlindDrawingPart();
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "cursor");
    part->SetDisplayWindow(frame);
    part->PopCursor(); // empty: nothing happens
    part->PushCursor(wxCursor(wxCURSOR_HAND));
    part->PushCursor(wxCursor(wxCURSOR_CROSS));
    // Leaves the number of stacked cursors as it is, which is why the count below is still 2.
    part->SetCursor(wxCursor(wxCURSOR_WAIT));
    EXPECT_EQ(part->GetCursorCount(), 2u);
    part->PopCursor();
    part->PopCursor();
    EXPECT_EQ(part->GetCursorCount(), 0u);
    part->PushCursor(wxCursor(wxCURSOR_HAND));
    part->SetShowObject(nullptr); // a new show object empties the stack
    EXPECT_EQ(part->GetCursorCount(), 0u);
    // The part lets go of the window before the window is destroyed, so it keeps no pointer to it.
    part->SetDisplayWindow(nullptr);
    frame->Destroy();
}

TEST(DrawingPart, CorridorCaptureFlagsItsEnds)
{
    d2aSmrtPtr<d2aDrawingPart> part = BlindDrawingPart();
    d2aSmrtPtr<Box> top = new Box("t");
    Box* a = new Box("a");
    Box* b = new Box("b");
    top->Append(a);
    a->Append(b);
    part->SetShowObject(top);
    part->SetCorridorCapture(a, b);
    EXPECT_TRUE(a->GetIsOnCorridorPath());
    EXPECT_TRUE(b->GetIsOnCorridorPath());
    // Shortening the corridor to its first object must take the flag off the one that is no longer
    // on it.
    part->SetCorridorCapture(a, a);
    EXPECT_FALSE(b->GetIsOnCorridorPath());
    part->ClearCorridor();
    EXPECT_FALSE(a->GetIsOnCorridorPath());
    EXPECT_EQ(part->GetCaptureObject(), nullptr);
}

TEST(DrawingPart, HitMarginFollowsTheMapping)
{
    d2aSmrtPtr<d2aDrawingPart> part = BlindDrawingPart();
    part->SetHitMargin(4);
    // A margin of 4 pixels at 0.25 units a pixel is 1 world unit.
    part->GetDrawer2D()->SetMappingUpp(0, 0, 0.25, 0.25);
    EXPECT_DOUBLE_EQ(part->GetHitMarginWorld(), 1);
    // A layer the view does not know is drawn.
    EXPECT_TRUE(part->IsLayerDrawn(7));
    // A reference into the part's own table, so the two switches take effect without being set
    // back.
    d2aLayerViewInfo& info = part->GetLayerRenderInfo(7);
    info.renderMark = false;
    info.available = false;
    EXPECT_FALSE(part->IsLayerDrawn(7));
}

TEST(CanvasCorridor, FromThePartEqualsPushedObjects)
{
    d2aSmrtPtr<d2aDrawingPart> part = BlindDrawingPart();
    d2aSmrtPtr<Box> top = new Box("t");
    Box* a = new Box("a", 10, 0);
    Box* b = new Box("b", 0, 5);
    // With a rotation in the chain the order of the matrix product matters, so a product taken the
    // wrong way round would show.
    b->Rotate(90);
    top->Append(new Box("x"));
    top->Append(a);
    a->Append(b);
    part->SetShowObject(top);
    a->SetIsOnCorridorPath(true);
    b->SetIsOnCorridorPath(true);
    d2aCorridor fromPart(part);
    d2aCorridor pushed;
    pushed.push_back(a);
    pushed.push_back(b);
    EXPECT_EQ(canvastest::Names(fromPart.GetObjects()), "a b");
    EXPECT_EQ(fromPart.GetTransform(), pushed.GetTransform());

    // Changes through the corridor keep its matrices right.
    pushed.Move(1, 2, d2aCanvasOFlags::AllFlags);
    d2aCorridor again;
    again.push_back(a);
    again.push_back(b);
    EXPECT_EQ(pushed.GetTransform(), again.GetTransform());
    b->SetSelected(true);
    // The selected object moves to the back of the corridor, and its matrix must follow: the
    // product is now that of b and then a.
    pushed.ToBack(d2aCanvasOFlags::Selected);
    EXPECT_EQ(canvastest::Names(pushed.GetObjects()), "b a");
    d2aAffineMatrix expected = b->GetTransformMatrix() * a->GetTransformMatrix();
    EXPECT_EQ(pushed.GetTransform(), expected);
    pushed.ToTop(d2aCanvasOFlags::Selected);
    EXPECT_EQ(pushed.GetTransform(), again.GetTransform());
    pushed.pop_back();
    EXPECT_EQ(pushed.GetTransform(), a->GetTransformMatrix());
}
