/*
 * Checks two polygon objects that clip their children to an outline, mostly by comparing the
 * drawer's calls as text, and once on real pixels. The first kind takes its outline in the
 * parent's coordinates and draws it before pushing the clip; the second works in its own
 * coordinates, pushes first, and does not clip while it is an edit copy. A log such as "push(4
 * rule 2 op 0) pop " gives the number of outline points and the order of the calls, so any change
 * in drawing order shows up as a different string.
 */
#include "CanvasTestObjects.h"
#include "ClipTestSupport.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aPolygonLClipper.h>

#include <gtest/gtest.h>

using canvastest::LoadText;
using canvastest::SameBox;
using canvastest::SaveText;
using cliptest::ClipPart;
using cliptest::Clips;
using cliptest::RenderEvents;
using passtest::Rect;

namespace
{

// Writes the points in list order, each followed by a blank, so a polygon without segments gives
// an empty string and a single point (1, 2) gives "1,2 ".
std::string Corners(const d2aPolygonL& polygon)
{
    std::string text;
    for (const d2aLineSegmentPtr& seg : *polygon.GetSegments())
        text += wxString::Format("%g,%g ", seg->m_x, seg->m_y).ToStdString();
    return text;
}

} // namespace

TEST(PolygonClipper, VerticesFromTheBox)
{
    d2aBoundingBox invalid;
    invalid.SetMin(1, 2);
    invalid.SetMax(3, 4);
    // The box keeps its corners though it is marked invalid, and the clipper is expected to use
    // them regardless.
    invalid.SetValid(false);
    // An empty box that is not the shared one is a box like any other.
    const d2aBoundingBox otherEmpty;
    // The box is held by reference, because the shared null box is told apart by being that very
    // object. A copy of it would behave like the last case and give four points at the origin.
    struct Case {
        const char* name;
        const d2aBoundingBox& box;
        const char* corners;
    } cases[] = {
        {"null box", d2aNullBoundingBox, ""},
        {"valid box", d2aBoundingBox(10, 20, 30, 40), "10,20 10,40 30,40 30,20 "},
        {"invalid box", invalid, "1,2 1,4 3,4 3,2 "},
        {"another empty box", otherEmpty, "0,0 0,0 0,0 0,0 "},
    };
    // The corners run from the minimum along y to the maximum and back, as in 10,20 then 10,40
    // then 30,40 then 30,20.
    for (const Case& c : cases) {
        d2aPolygonLClipper clipper(c.box);
        EXPECT_EQ(Corners(clipper), c.corners) << c.name;
        EXPECT_FALSE(clipper.GetSpline()) << c.name;
    }
    // Creation by class name goes through the default constructor, which leaves the outline
    // without points.
    d2aSmrtPtr<d2aObject> made = static_cast<d2aObject*>(wxCreateDynamicObject("d2aPolygonLClipper"));
    ASSERT_TRUE(wxDynamicCast(made.Get(), d2aPolygonLClipper));
    EXPECT_TRUE(static_cast<d2aPolygonL*>(made.Get())->GetSegments()->empty());
}

// An element clips its texts: clipper on the stack, four points, push, pop.
TEST(PolygonClipper, ElementClipSequence)
{
    // Starting from the null box leaves the outline empty, so the four points added below are all
    // of it. Any other box would already have put four corners in front of them.
    d2aPolygonLClipper clipper(d2aNullBoundingBox);
    clipper.AddPoint(0, 0, nullptr, true);
    clipper.AddPoint(0, 5, nullptr, true);
    clipper.AddPoint(8, 5, nullptr, true);
    clipper.AddPoint(8, 0, nullptr, true);
    EXPECT_EQ(Corners(clipper), "0,0 0,5 8,5 8,0 ");
    d2aSmrtPtr<d2aDrawingPart> part = ClipPart();
    d2aDrawer2D* drawer = part->GetDrawer2D();
    drawer->ExtendAndPushClippingRegion(clipper.GetSegments(), false, wxWINDING_RULE, wxRGN_AND);
    drawer->PopClippingRegion();
    // Rule 2 and op 0 are the values of wxWINDING_RULE and wxRGN_AND passed above.
    EXPECT_EQ(Clips(part).events, "push(4 rule 2 op 0) pop ");
}

TEST(PolygonClipper, RenderPushesTheOutlineInTheParentsCoordinates)
{
    d2aSmrtPtr<d2aDrawingPart> part = ClipPart();
    d2aSmrtPtr<d2aCanvasObject> top = new d2aCanvasObject();
    top->SetVisiblechilds(true);
    auto* clipper = new d2aPolygonLClipper(d2aBoundingBox(10, 10, 20, 20));
    clipper->SetVisiblechilds(true);
    clipper->Append(new Rect("child", 0, 0, 50, 50));
    clipper->SetPosXY(100, 0);
    top->Append(clipper);
    top->Update(d2aCanvasObject::UpdateAll);
    // The outline is drawn, then pushed; the child drawn inside; popped.
    EXPECT_EQ(RenderEvents(part, top), "polygon(4) push(4 rule 2 op 0) polygon(4) pop ");
    // The clipper's matrix moves the child, not the outline.
    EXPECT_EQ(Clips(part).firstPushed, wxPoint2DDouble(10, 10));
    EXPECT_EQ(passtest::trace, "child ");
    // The box is the outline's, though the child reaches far beyond it.
    EXPECT_TRUE(SameBox(clipper->GetBbox(), 10, 10, 20, 20));

    d2aSmrtPtr<d2aPolygonLClipper> empty = new d2aPolygonLClipper();
    empty->SetVisiblechilds(true);
    empty->Append(new Rect("free"));
    empty->Update(d2aCanvasObject::UpdateAll);
    // The single polygon is the child's. Without an outline nothing is pushed, so the child is
    // drawn unclipped instead of vanishing.
    EXPECT_EQ(RenderEvents(part, empty), "polygon(4) ");
}

TEST(PolygonClipper, CloneHasAnIdentityClipTransformAndBoxUpdatesReachTheParent)
{
    d2aSmrtPtr<d2aPolygonLClipper> clipper = new d2aPolygonLClipper(d2aBoundingBox(0, 0, 4, 4));
    clipper->SetPosXY(7, 7);
    d2aSmrtPtr<d2aPolygonLClipper> copy = static_cast<d2aPolygonLClipper*>(clipper->Clone(7));
    EXPECT_TRUE(copy->GetClipTransform().IsIdentity());
    EXPECT_EQ(Corners(*copy), "0,0 0,4 4,4 4,0 ");

    d2aSmrtPtr<d2aCanvasObject> parent = new d2aCanvasObject();
    parent->SetVisiblechilds(true);
    parent->Append(copy.Get());
    parent->Update(d2aCanvasObject::UpdateAll);
    EXPECT_TRUE(SameBox(parent->GetBbox(), 0, 0, 4, 4));
    copy->AddPoint(9, 9);
    // Updating with 0 forces nothing, so AddPoint itself has to mark the box as out of date, and
    // that must reach the parent. The parent's box then grows from 4 to 9.
    parent->Update(0);
    EXPECT_TRUE(SameBox(parent->GetBbox(), 0, 0, 9, 9));
}

TEST(PolygonClipper2, ClipsInItsOwnCoordinatesButNotAsEditCopy)
{
    d2aSmrtPtr<d2aDrawingPart> part = ClipPart();
    d2aSmrtPtr<d2aCanvasObject> top = new d2aCanvasObject();
    top->SetVisiblechilds(true);
    d2aSmrtPtr<d2aPolygonLClipper2> clipper = new d2aPolygonLClipper2();
    for (auto [x, y] : {std::pair{0, 0}, {0, 10}, {10, 10}, {10, 0}})
        clipper->AddPoint(x, y);
    clipper->SetVisiblechilds(true);
    clipper->Append(new Rect("child", 0, 0, 50, 50));
    clipper->SetPosXY(100, 0);
    top->Append(clipper.Get());
    top->Update(d2aCanvasObject::UpdateAll);
    // The push comes first here, so the outline is drawn inside its own clip along with the child.
    EXPECT_EQ(RenderEvents(part, top), "push(4 rule 2 op 0) polygon(4) polygon(4) pop ");
    // The outline's first point (0, 0) is moved by the clipper's position, unlike in the first
    // kind.
    EXPECT_EQ(Clips(part).firstPushed, wxPoint2DDouble(100, 0));
    EXPECT_TRUE(SameBox(clipper->GetBbox(), 100, 0, 110, 10));

    clipper->SetEditingRender(true);
    // The edit copy still draws outline and child, but with neither push nor pop.
    EXPECT_EQ(RenderEvents(part, top), "polygon(4) polygon(4) ");

    d2aSmrtPtr<d2aObject> made = static_cast<d2aObject*>(wxCreateDynamicObject("d2aPolygonLClipper2"));
    ASSERT_TRUE(wxDynamicCast(made.Get(), d2aPolygonLClipper2));
}

TEST(PolygonClipper2, StoredUnderItsOwnClassName)
{
    d2aSmrtPtr<d2aPolygonLClipper2> clipper = new d2aPolygonLClipper2();
    clipper->AddPoint(1, 2);
    const std::string text = SaveText(*clipper);
    // The stored class name decides which type is created on reading, so it must not be that of a
    // base class.
    EXPECT_NE(text.find("classname=\"d2aPolygonLClipper2\""), std::string::npos) << text;
    d2aSmrtPtr<d2aPolygonLClipper2> read = LoadText<d2aPolygonLClipper2>(text);
    EXPECT_EQ(Corners(*read), "1,2 ");
}

// On real pixels: a child of a clipper shows only inside the outline.
TEST(PolygonClipper, ChildrenAreClippedOnRealPixels)
{
    // Has to come before the stock fills and strokes are dereferenced below.
    pelkotest::EnsureStockStyles();
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(40, 40, new d2aMemDcDrawer(40, 40));
    d2aDrawer2D* drawer = part->GetDrawer2D();
    // One unit per pixel, so the sample points at the end can be read as drawing coordinates.
    drawer->SetMappingUpp(0, 0, 1, 1);
    drawer->DestroyClippingRegion();
    drawer->BeginDraw();
    drawer->SetDrawerFill(*d2aStockFillWhite);
    drawer->SetDrawerStroke(*d2aStockStrokeTransparent);
    drawer->DrawRoundedRectangle(0, 0, 40, 40, 0);

    d2aSmrtPtr<d2aPolygonLClipper2> clipper = new d2aPolygonLClipper2();
    for (auto [x, y] : {std::pair{10, 10}, {10, 30}, {30, 30}, {30, 10}})
        clipper->AddPoint(x, y);
    clipper->SetVisiblechilds(true);
    // An invisible outline makes the child the one source of black pixels.
    clipper->SetFill(*d2aStockFillTransparent);
    clipper->SetStroke(*d2aStockStrokeTransparent);
    // The child covers the whole 40 x 40 device, so every pixel that stays white does so because
    // of the clip.
    auto* child = new Rect("child", 0, 0, 40, 40);
    child->SetFill(*d2aStockFillBlack);
    child->SetStroke(*d2aStockStrokeTransparent);
    clipper->Append(child);
    clipper->Update(d2aCanvasObject::UpdateAll);
    {
        d2aIterC ic(part);
        passtest::RenderTop(ic, clipper);
    }
    // Drawing is ended before the buffer is read back.
    drawer->EndDraw();
    const wxImage image = drawer->GetBuffer().ConvertToImage();
    // One sample lies inside the outline from 10 to 30, one above and left of it, one to its
    // right. The red channel is enough to tell black from white.
    EXPECT_EQ(image.GetRed(20, 20), 0);
    EXPECT_EQ(image.GetRed(5, 5), 255);
    EXPECT_EQ(image.GetRed(35, 20), 255);
}
