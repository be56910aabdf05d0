/*
 * Renders small trees of objects into a recording drawing part and compares what arrived there
 * with the expected order, styles, transforms and calls. Rect writes its name to the shared trace
 * when drawn and keeps the last fill, stroke and transform it saw, while the part's recorder
 * collects the drawer calls. RenderRender clears the trace but not the recorder, so tests that
 * reuse a part count calls by difference or clear them first. It doesn't update the tree either:
 * tests that depend on boxes call Update before it. The last test draws through a real pixel
 * drawer and reads colours back.
 */
#include "PassTestObjects.h"
#include "TestSupport.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aStyleProperties.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

using passtest::Recorder;
using passtest::RecordingPart;
using passtest::Rect;
using passtest::RenderTop;
using passtest::trace;
using C = d2aCanvasObject;

namespace
{

// Counts the filter's calls and lets everything pass.
class CountingFilter : public d2aCanvasObjectFilter
{
public:
    // Called before an object is drawn; the true it returns lets the object through. EndFilter is
    // the closing call, so both counts should match after a render.
    bool Filter(d2aIterC&, d2aCanvasObject*) override
    {
        ++filtered;
        return true;
    }
    void EndFilter(d2aIterC&, d2aCanvasObject*) override { ++ended; }
    int filtered = 0;
    int ended = 0;

protected:
    // Offers no copy, so the counts exist in one place: the filter the test made.
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
};

// The object stores a copy of the property it is given.
d2aSmrtPtr<d2aCanvasObjectPtrProperty> Held(const d2aPropertyIdCanvasObject* id, d2aCanvasObject* object,
                                            bool pre)
{
    // The result is a temporary in the callers. It lives to the end of the full SetProperty
    // statement, which is long enough for the copy to be taken.
    d2aSmrtPtr<d2aCanvasObjectPtrProperty> property = new d2aCanvasObjectPtrProperty(id, object, true, true);
    // True draws the held object before its owner, false after it.
    property->SetPreRender(pre);
    return property;
}

// Renders one layer, or all of them by default, and returns the names drawn in order. Boxes are
// taken as they are, because nothing is updated here.
std::string RenderRender(d2aDrawingPart* part, d2aCanvasObject* top,
                         std::uint16_t layer = d2aIterC::AllLayers)
{
    trace.clear();
    d2aIterC ic(part);
    ic.SetDisableInverse(true);
    ic.SetLayer(layer);
    RenderTop(ic, top);
    // Levels opened while walking down the tree have to be closed again, or a later use of the
    // context would start at the wrong depth.
    EXPECT_EQ(ic.GetLevelCount(), 0u);
    return trace;
}

} // namespace

// The flags decide the order and not the place in the list: "property" is appended first but drawn
// after "normal", and "before" is appended last but drawn ahead of its parent.
TEST(CanvasRender, DrawingOrderOfOneObject)
{
    d2aSmrtPtr<d2aDrawingPart> part = RecordingPart();
    d2aSmrtPtr<Rect> top = new Rect("top");
    d2aSmrtPtr<Rect> pre = new Rect("pre");
    d2aSmrtPtr<Rect> post = new Rect("post");
    top->SetVisiblechilds(true);
    top->Append(new Rect("property"));
    top->Append(new Rect("normal"));
    top->Append(new Rect("before"));
    top->GetChildObjectList()->front()->SetIsProperty(true);
    top->GetChildObjectList()->back()->SetPrerenderaschild(true);
    // Set in the opposite order to how they are drawn, which shows that the pre-render flag counts
    // and not the order of setting.
    top->SetProperty(*Held(C::PropIdEnd, post, false));
    top->SetProperty(*Held(C::PropIdBegin, pre, true));
    top->SetHighLight(true);
    top->Update(C::UpdateAll);
    // The recorder keeps its calls for the life of the part, so the render is measured by
    // difference.
    const std::size_t before = Recorder(part).calls.size();
    EXPECT_EQ(RenderRender(part, top), "pre before top normal property post ");
    // Six rectangles and the highlight.
    EXPECT_EQ(Recorder(part).calls.size() - before, 7u);
}

TEST(CanvasRender, ReleasedObjectsAndTheFilter)
{
    d2aSmrtPtr<d2aDrawingPart> part = RecordingPart();
    d2aSmrtPtr<Rect> top = new Rect("top");
    top->Append(new Rect("gone"));
    top->Append(new Rect("kept"));
    // A released child stays in the list but is neither drawn nor shown to the filter. That leaves
    // two filter calls: one for the top and one for "kept".
    top->GetChildObjectList()->front()->SetRelease(true);
    d2aIterC ic(part);
    auto* filter = new CountingFilter;
    ic.SetObjectFilter(filter);
    trace.clear();
    RenderTop(ic, top);
    EXPECT_EQ(trace, "top kept ");
    // Read while ic, which was given the filter, is still alive.
    EXPECT_EQ(filter->filtered, 2);
    EXPECT_EQ(filter->ended, 2);
}

// An object whose box is too small on screen is replaced by a plain rectangle, or by nothing when
// the rectangle switch is off. 1.5 units at scale 2 are 3 pixels, below 4. 2.0 units are exactly 4
// pixels and no longer below, so the object draws itself.
TEST(CanvasRender, PrimitiveThreshold)
{
    // 4 pixels at 2 pixels a unit: objects under 2 units are replaced.
    struct Case {
        double size;
        bool rectangleSwitch;
        const char* drawn;
        // Polygons expected in the recorder. In the last case the one polygon is the object's own
        // and not a replacement.
        std::size_t rectangles;
    } cases[] = {
        {1.5, true, "", 1},
        {1.5, false, "", 0},
        {2.0, false, "r ", 1},
    };
    for (const Case& c : cases) {
        // A new part for each case, so the polygon count starts at zero.
        d2aSmrtPtr<d2aDrawingPart> part = RecordingPart(2);
        part->GetDrawer2D()->SetPrimitiveThreshold(4);
        part->GetDrawer2D()->SetDrawRectangleAtThreshold(c.rectangleSwitch);
        d2aSmrtPtr<Rect> r = new Rect("r", 3, 3, c.size, c.size);
        r->Update(C::UpdateAll);
        EXPECT_EQ(RenderRender(part, r), c.drawn) << c.size;
        const auto polygons = Recorder(part).Of("polygon");
        ASSERT_EQ(polygons.size(), c.rectangles) << c.size;
        // True for the first case alone, where a rectangle stands in for the object. Its width is
        // 1.5 * 2 = 3, and it starts at 0 although the object lies at (3, 3).
        if (c.rectangles && !*c.drawn) {
            // The box, 1.5 units at scale 2, in the top's own coordinates.
            d2aBoundingBox box;
            for (const wxPoint2DDouble& p : polygons[0].points)
                box.Expand(p.m_x, p.m_y);
            EXPECT_DOUBLE_EQ(box.GetWidth(), 3);
            EXPECT_DOUBLE_EQ(box.GetMinX(), 0);
        }
    }
    // A box without width is never replaced.
    d2aSmrtPtr<d2aDrawingPart> part = RecordingPart(2);
    part->GetDrawer2D()->SetPrimitiveThreshold(4);
    // 0.5 units at scale 2 make 1 pixel, well below the threshold, but the height is 0. Replacing
    // such boxes would make thin lines vanish from the drawing.
    d2aSmrtPtr<Rect> line = new Rect("line", 0, 0, 0.5, 0);
    line->Update(C::UpdateAll);
    EXPECT_EQ(RenderRender(part, line), "line ");
}

TEST(CanvasRender, UnfilledObjectsDrawTransparent)
{
    d2aSmrtPtr<d2aDrawingPart> part = RecordingPart();
    d2aSmrtPtr<Rect> r = new Rect("r");
    r->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    // Switching the fill off hides it without forgetting it: the red comes back below when it is
    // switched on again.
    r->SetFilled(false);
    RenderRender(part, r);
    // Compares the shared data and not the colour, so the object has to be drawn with the stock
    // transparent fill itself.
    EXPECT_EQ(r->lastFill.GetData(), d2aStockFillTransparent->GetData());
    r->SetFilled(true);
    RenderRender(part, r);
    EXPECT_EQ(r->lastFill.GetColour(), *wxRED);
}

TEST(CanvasRender, ObjectKeepsItsOwnStyleAfterItsShadow)
{
    // Fill and stroke set before or after the shadow: the shadow is drawn in
    // its style, the object in its own.
    for (const bool styleFirst : {true, false}) {
        d2aSmrtPtr<d2aDrawingPart> part = RecordingPart();
        d2aSmrtPtr<Rect> r = new Rect("r");
        d2aShadowStyleProperty shadow(C::PropIdShadowstyle, d2aStroke(*wxLIGHT_GREY, 1, d2aSTROKE_SOLID),
                                      d2aFill(*wxLIGHT_GREY, d2aFILL_SOLID), 3, 45);
        if (!styleFirst)
            r->SetProperty(shadow);
        r->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
        r->SetStroke(*wxBLUE, 1, d2aSTROKE_SOLID);
        if (styleFirst)
            r->SetProperty(shadow);
        r->SetShowshadow(true);
        // The name comes twice, once for the shadow and once for the object. The last fill and
        // stroke belong to the second drawing, so grey in the checks below would mean the shadow's
        // style had stuck.
        EXPECT_EQ(RenderRender(part, r), "r r ") << styleFirst;
        EXPECT_EQ(r->lastFill.GetColour(), *wxRED) << styleFirst;
        EXPECT_EQ(r->lastStroke.GetColour(), *wxBLUE) << styleFirst;
    }
}

// Styles an object does not set come from elsewhere. Without a drawing they are the habitat's
// defaults; within a drawing they come from the object's layer.
TEST(CanvasRender, FallbackStylesFromLayerOrHabitat)
{
    d2aSmrtPtr<d2aDrawingPart> part = RecordingPart();
    d2aSmrtPtr<Rect> loose = new Rect("loose");
    RenderRender(part, loose);
    const d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
    EXPECT_TRUE(loose->lastFill.IsSameAs(habitat->GetDefaultFill()));
    EXPECT_TRUE(loose->lastStroke.IsSameAs(habitat->GetDefaultStroke()));

    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("d");
    d2aSmrtPtr<Rect> top = new Rect("top");
    drawing->SetRootObject(top);
    top->SetLayer(3);
    top->SetStroke(*wxBLUE, 1, d2aSTROKE_SOLID);
    // RenderRender receives the top alone, so the layer setup can be found only by way of the link
    // from the top to its drawing.
    drawing->SetRootRecursive();
    drawing->GetLayerSetup()->SetFill(3, d2aFill(*wxGREEN, d2aFILL_SOLID));
    RenderRender(part, top);
    // The object has no fill of its own and takes the green of layer 3. Its own blue stroke wins
    // over whatever the layer has.
    EXPECT_EQ(top->lastFill.GetColour(), *wxGREEN);
    EXPECT_EQ(top->lastStroke.GetColour(), *wxBLUE);
}

TEST(CanvasRender, ViewSpecificObjectsShowInTheirViewOnly)
{
    d2aSmrtPtr<d2aDrawingPart> part = RecordingPart();
    d2aSmrtPtr<d2aDrawingPart> other = RecordingPart();
    d2aSmrtPtr<Rect> top = new Rect("top");
    top->SetVisiblechilds(true);
    top->Append(new Rect("child"));
    top->SetHighLight(true);
    top->Update(C::UpdateAll);
    // Ties the object to one drawing part. In another part it must leave no mark: the child goes
    // with it, and the empty call list shows that the highlight does too.
    C::PropIdViewSpecific->SetValue(top, d2aSmrtPtr<d2aObject>(other.Get()));
    EXPECT_EQ(RenderRender(part, top), "");
    EXPECT_TRUE(Recorder(part).calls.empty());
    EXPECT_EQ(RenderRender(other, top), "top child ");
}

TEST(CanvasRender, ContextLayerSelectsOwnGeometry)
{
    d2aSmrtPtr<d2aDrawingPart> part = RecordingPart();
    d2aSmrtPtr<Rect> top = new Rect("top");
    // The top is on layer 3, which neither pass asks for. Its children are still visited, and so
    // is "inner" on layer 5, although its group is on layer 4 and is not drawn itself.
    top->SetLayer(3);
    top->SetVisiblechilds(true);
    top->SetHighLight(true);
    Rect* five = new Rect("five");
    Rect* four = new Rect("four");
    Rect* group = new Rect("group");
    five->SetLayer(5);
    four->SetLayer(4);
    group->SetLayer(4);
    group->SetVisiblechilds(true);
    group->Append(new Rect("inner"));
    group->GetChildObjectList()->front()->SetLayer(5);
    top->Append(five);
    top->Append(four);
    top->Append(group);
    top->SetProperty(*Held(C::PropIdEnd, new Rect("post"), false));
    top->Update(C::UpdateAll);
    const std::size_t before = Recorder(part).calls.size();
    // The post object is on layer 0: it is drawn only on its own layer.
    EXPECT_EQ(RenderRender(part, top, 5), "five inner ");
    EXPECT_EQ(RenderRender(part, top, 0), "post ");
    // The highlight is drawn in both passes.
    EXPECT_EQ(Recorder(part).Of("polygon").size() - before, 5u);
}

TEST(CanvasRender, ChildOnlyTranslateIgnoresTheParentsRotation)
{
    d2aSmrtPtr<d2aDrawingPart> part = RecordingPart();
    // A render starts in the top's own coordinates, so the rotated parent has to sit below another
    // object for its matrix to take part.
    d2aSmrtPtr<Rect> root = new Rect("root");
    Rect* parent = new Rect("parent");
    parent->SetTransformMatrix(d2aAffineMatrix(10, 0, 1, 1, 90));
    parent->SetVisiblechilds(true);
    Rect* child = new Rect("child", 1, 2);
    child->SetChildOnlyTranslate(true);
    parent->Append(child);
    root->Append(parent);
    root->Update(C::UpdateAll);
    RenderRender(part, root);
    double x = 0, y = 0;
    child->lastTransform.TransformPoint(0, 0, x, y);
    // Parent offset plus child offset: 10 + 1 = 11 in x and 0 + 2 = 2 in y. The parent's quarter
    // turn would otherwise have swung the child's offset round.
    EXPECT_NEAR(x, 11, 1e-9);
    EXPECT_NEAR(y, 2, 1e-9);
    // A second point tells a pure move from a rotation. One unit along x stays one unit along x;
    // under a turn of 90 degrees it would have gone along y.
    child->lastTransform.TransformPoint(1, 0, x, y);
    EXPECT_NEAR(x, 12, 1e-9); // unrotated
    EXPECT_NEAR(y, 2, 1e-9);
}

TEST(CanvasRender, ChildrenOutsideTheClipAreSkipped)
{
    d2aSmrtPtr<d2aDrawingPart> part = RecordingPart(); // clip 0..200 x 0..100
    // 300 wide against a clip of 200, so the top overlaps the clip. The child at x = 250 lies
    // beyond it, the one at 10 within.
    d2aSmrtPtr<Rect> top = new Rect("top", 0, 0, 300, 50);
    top->SetVisiblechilds(true);
    top->Append(new Rect("in", 10, 10));
    top->Append(new Rect("out", 250, 10));
    // The clip test depends on boxes that are up to date.
    top->Update(C::UpdateAll);
    trace.clear();
    d2aIterC ic(part);
    RenderTop(ic, top, d2aBBOX_OVERLAP);
    EXPECT_EQ(trace, "top in ");
    // A parent wholly inside passes its code on: no child is tested.
    trace.clear();
    // The caller's code is believed, so "out" is drawn although it lies outside the clip. Passing
    // this code for a top that merely overlaps costs the skipping of hidden children.
    RenderTop(ic, top, d2aBBOX_INSIDE);
    EXPECT_EQ(trace, "top in out ");
}

// No ordinary child is present here. The passes for early and property children must run all the
// same, one before the parent and one after it.
TEST(CanvasRender, ChildPassesRunForTheKindsPresent)
{
    d2aSmrtPtr<d2aDrawingPart> part = RecordingPart();
    d2aSmrtPtr<Rect> top = new Rect("top");
    top->SetVisiblechilds(true);
    top->Append(new Rect("p"));
    top->GetChildObjectList()->front()->SetIsProperty(true);
    top->Append(new Rect("b"));
    top->GetChildObjectList()->back()->SetPrerenderaschild(true);
    EXPECT_EQ(RenderRender(part, top), "b top p ");
}

// An object without children draws a small cross at its origin. The cross has the same size in
// pixels at scale 1 and scale 3.
TEST(CanvasRender, OriginCrossOfAPlainObject)
{
    for (double scale : {1.0, 3.0}) {
        d2aSmrtPtr<d2aDrawingPart> part = RecordingPart(scale);
        // World (0, 0) at pixel (100, 50).
        part->GetDrawer2D()->SetMappingUpp(-100 / scale, -50 / scale, 1 / scale, 1 / scale);
        d2aSmrtPtr<C> plain = new C(0, 0);
        plain->Update(C::UpdateAll);
        RenderRender(part, plain);
        const auto lines = Recorder(part).Of("lines");
        ASSERT_EQ(lines.size(), 2u) << scale;
        // The arms reach 3 pixels to one side of (100, 50) and 4 to the other: 97 to 104 across,
        // and 53 to 46 along y.
        EXPECT_EQ(lines[0].points[0], wxPoint2DDouble(97, 50));
        EXPECT_EQ(lines[0].points[1], wxPoint2DDouble(104, 50));
        EXPECT_EQ(lines[1].points[0], wxPoint2DDouble(100, 53));
        EXPECT_EQ(lines[1].points[1], wxPoint2DDouble(100, 46));
        // With a child, even a released one, nothing of its own.
        plain->Append(new C(5, 5));
        plain->GetChildObjectList()->front()->SetRelease(true);
        // The same part is used again, so the two lines of the first render have to go before
        // checking that none are added.
        Recorder(part).calls.clear();
        RenderRender(part, plain);
        EXPECT_TRUE(Recorder(part).Of("lines").empty());
    }
}

TEST(CanvasRender, HighlightCoversTheCachedBox)
{
    d2aSmrtPtr<d2aDrawingPart> part = RecordingPart();
    d2aSmrtPtr<Rect> r = new Rect("r", 0, 0, 10, 5);
    // Fills the cached box. DrawHighLighted is called directly here, with no render around it that
    // could do so.
    r->Update(C::UpdateAll);
    d2aIterC ic(part);
    r->DrawHighLighted(ic);
    const auto polygons = Recorder(part).Of("polygon");
    ASSERT_EQ(polygons.size(), 1u);
    d2aBoundingBox box;
    for (const wxPoint2DDouble& p : polygons[0].points)
        box.Expand(p.m_x, p.m_y);
    EXPECT_EQ(box.GetMinX(), 0);
    EXPECT_EQ(box.GetMinY(), 0);
    // The rectangle fits the box exactly, with no margin added.
    EXPECT_EQ(box.GetWidth(), 10);
    EXPECT_EQ(box.GetHeight(), 5);
    // The highlight's stroke is still set in the drawer after the call, which is how the test can
    // read it.
    EXPECT_TRUE(part->GetDrawer2D()->GetDrawerStroke().IsSameAs(
        d2aCanvasGlobals->GetHabitat()->GetHighLightStroke()));
}

TEST(CanvasRender, RealPixelsThroughTheAggDrawer)
{
    auto* drawer = new d2aAggDrawer(40, 20);
    drawer->SetMappingUpp(0, 0, 1, 1);
    drawer->DestroyClippingRegion();
    // The test goes on using its plain drawer pointer, so the part must stay alive until the
    // pixels have been read.
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(40, 20, drawer);
    d2aSmrtPtr<Rect> top = new Rect("top", 0, 0, 40, 20);
    top->SetFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
    // Without an outline, the samples near the edge at (1, 1) and (38, 18) show the fill alone.
    top->SetStroke(*d2aStockStrokeTransparent);
    top->SetVisiblechilds(true);
    Rect* child = new Rect("child", 5, 5, 10, 10);
    child->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    top->Append(child);
    Rect* hidden = new Rect("hidden", 20, 5, 10, 10);
    hidden->SetFill(d2aFill(*wxGREEN, d2aFILL_SOLID));
    // The green is set but switched off, so green at (25, 10) would mean the switch was ignored.
    // That point is the middle of the square, 5 pixels from its outline.
    hidden->SetFilled(false);
    top->Append(hidden);
    top->Update(C::UpdateAll);
    drawer->BeginDraw();
    RenderRender(part, top);
    // Drawing has to be closed before the image is read.
    drawer->EndDraw();
    const wxImage& image = drawer->GetImageBuffer();
    auto at = [&image](int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    EXPECT_EQ(at(1, 1), *wxBLUE);
    EXPECT_EQ(at(10, 10), *wxRED);  // the child lies on top of its parent
    EXPECT_EQ(at(25, 10), *wxBLUE); // unfilled: its parent shows through
    EXPECT_EQ(at(38, 18), *wxBLUE);
}
