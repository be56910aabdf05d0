/*
 * Checks a polygon that is hung on a canvas object as a property and clips it. Two property ids
 * are registered at start-up; the tests give an object one or both of them with a four-point
 * polygon, then render it, measure its box, save and load it, or walk it. RenderEvents empties the
 * record, renders once and returns the drawer's pushes, pops and shapes as text, while
 * passtest::trace names the objects drawn. A box has to be brought up to date with Update before
 * it is compared.
 */
#include "CanvasTestObjects.h"
#include "ClipTestSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aClipPathProperty.h>
#include <derav2a/canvas/d2aWalkers.h>

#include <gtest/gtest.h>

using canvastest::LoadText;
using canvastest::SameBox;
using canvastest::SaveText;
using cliptest::ClipPart;
using cliptest::RenderEvents;
using passtest::Rect;

namespace
{

// Ids an application would register for the clip paths of its objects.
d2aPropertyIdClipPath& RegisteredId(const char* name)
{
    // Not deleted here: the id is handed to AddPropertyId, and the tests use the returned
    // reference to the end of the run.
    auto* id = new d2aPropertyIdClipPath(name, 0);
    d2aObject::AddPropertyId(id);
    return *id;
}

// Initialised at namespace scope, so the ids are registered before a test loads a file that names
// the property clip.
const d2aPropertyIdClipPath& clipId = RegisteredId("clip");
const d2aPropertyIdClipPath& secondClipId = RegisteredId("clip2");

// The corners are given without repeating the first, which is why the tests count four segments.
d2aSmrtPtr<d2aPolygonL> Square(double minx, double miny, double maxx, double maxy)
{
    d2aSmrtPtr<d2aPolygonL> polygon = new d2aPolygonL();
    polygon->AddPoint(minx, miny);
    polygon->AddPoint(minx, maxy);
    polygon->AddPoint(maxx, maxy);
    polygon->AddPoint(maxx, miny);
    return polygon;
}

d2aClipPathProperty* Clip(const d2aPropertyId& id, d2aPolygonL* polygon, bool visible = false)
{
    return new d2aClipPathProperty(&id, polygon, visible);
}

} // namespace

TEST(ClipPathProperty, DefaultsAndCopies)
{
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("d2aClipPathProperty"));
    auto* empty = wxDynamicCast(byName.get(), d2aClipPathProperty);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetClipObject(), nullptr);
    EXPECT_FALSE(empty->IsVisible());
    EXPECT_TRUE(empty->CanRender());

    d2aSmrtPtr<d2aPolygonL> polygon = Square(0, 0, 1, 1);
    // Visible and not renderable, the opposite of the defaults checked above, so a clone that lost
    // either flag would be noticed.
    d2aNamedPropertyPtr property = new d2aClipPathProperty(&clipId, polygon.Get(), true, false);
    // The lowest bit of the options decides: 0 and 2 lack it and share the polygon, 1 and 7 have
    // it and get a polygon of their own with the same four segments.
    struct Case {
        std::uint32_t options;
        bool shared;
    } cases[] = {{0, true}, {2, true}, {1, false}, {7, false}};
    for (const Case& c : cases) {
        d2aNamedPropertyPtr copy = property->Clone(c.options);
        const auto* clip = static_cast<const d2aClipPathProperty*>(copy.Get());
        ASSERT_TRUE(clip->GetClipObject()) << c.options;
        EXPECT_EQ(clip->GetClipObject() == polygon.Get(), c.shared) << c.options;
        EXPECT_EQ(clip->GetClipObject()->GetSegments()->size(), 4u) << c.options;
        EXPECT_TRUE(clip->IsVisible()) << c.options;
        EXPECT_FALSE(clip->CanRender()) << c.options;
    }
    d2aClipPathProperty assigned;
    assigned.Assign(*property);
    EXPECT_EQ(assigned.GetClipObject(), polygon.Get());
    EXPECT_EQ(assigned.GetRefObject(), polygon.Get());
    pelkotest::ExpectAsserts asserts;
    assigned.Assign(d2aBoolProperty());
    EXPECT_EQ(asserts.Count(), 1u);
}

TEST(ClipPathProperty, RenderPushesBeforeAndPopsAfterTheObjectAndItsChildren)
{
    d2aSmrtPtr<d2aDrawingPart> part = ClipPart();
    d2aSmrtPtr<Rect> owner = new Rect("owner");
    owner->SetVisiblechilds(true);
    owner->Append(new Rect("child"));
    // The pointer from Square ends with this statement, so the property has to keep its own hold
    // on the polygon.
    owner->SetProperty(Clip(clipId, Square(0, 0, 5, 5)));
    owner->SetProperty(Clip(secondClipId, Square(1, 1, 6, 6)));
    owner->Update(d2aCanvasObject::UpdateAll);
    // The first clip path intersects, each further one is joined to it.
    EXPECT_EQ(RenderEvents(part, owner),
              "push(4 rule 2 op 0) push(4 rule 2 op 3) polygon(4) polygon(4) pop pop ");
    EXPECT_EQ(passtest::trace, "owner child ");

    // An edit copy is drawn whole.
    owner->SetEditingRender(true);
    EXPECT_EQ(RenderEvents(part, owner), "polygon(4) polygon(4) ");

    // A clip path without polygon pushes nothing and pops nothing.
    d2aSmrtPtr<Rect> bare = new Rect("bare");
    bare->SetProperty(Clip(clipId, nullptr));
    EXPECT_EQ(RenderEvents(part, bare), "polygon(4) ");
}

TEST(ClipPathProperty, AnObjectForAnotherViewLeavesNoClipBehind)
{
    d2aSmrtPtr<d2aDrawingPart> part = ClipPart();
    d2aSmrtPtr<d2aDrawingPart> other = ClipPart();
    d2aSmrtPtr<Rect> owner = new Rect("owner");
    owner->SetProperty(Clip(clipId, Square(0, 0, 5, 5)));
    d2aCanvasObject::PropIdViewSpecific->SetValue(owner.Get(), d2aSmrtPtr<d2aObject>(other.Get()));
    // The object is not drawn in this view, yet its clip is pushed. The matching pop matters all
    // the same: a clip left on the drawer would cut whatever is drawn next.
    EXPECT_EQ(RenderEvents(part, owner), "push(4 rule 2 op 0) pop ");
    EXPECT_EQ(passtest::trace, "");
}

TEST(ClipPathProperty, TheBoxIsCutToTheClip)
{
    d2aSmrtPtr<d2aCanvasObject> owner = new d2aCanvasObject();
    owner->SetVisiblechilds(true);
    owner->Append(new Rect("child", 0, 0, 20, 20));
    d2aSmrtPtr<d2aPolygonL> polygon = Square(5, 5, 30, 10);
    polygon->SetVisible(false);
    owner->SetProperty(Clip(clipId, polygon.Get()));
    owner->SetPosXY(100, 0);
    owner->Update(d2aCanvasObject::UpdateAll);
    // The child covers 0 to 20 both ways and the clip 5 to 30 by 5 to 10. What they share is 5 to
    // 20 by 5 to 10, and the move by 100 gives 105 to 120.
    EXPECT_TRUE(SameBox(owner->GetBbox(), 105, 5, 120, 10));

    // A visible clip outline counts as part of the object.
    polygon->SetVisible(true);
    owner->Update(d2aCanvasObject::UpdateAll);
    EXPECT_TRUE(SameBox(owner->GetBbox(), 105, 5, 130, 10));

    // The box of an edit copy is not cut.
    owner->SetEditingRender(true);
    owner->Update(d2aCanvasObject::UpdateAll);
    // Child and visible outline together span 0 to 30 by 0 to 20; uncut and moved by 100, that is
    // the expected box.
    EXPECT_TRUE(SameBox(owner->GetBbox(), 100, 0, 130, 20));
}

TEST(ClipPathProperty, CanvasXmlKeepsThePolygon)
{
    d2aSmrtPtr<d2aCanvasObject> owner = new d2aCanvasObject();
    owner->SetProperty(Clip(clipId, Square(0, 0, 5, 5)));
    const std::string text = SaveText(*owner);
    EXPECT_NE(text.find("classname=\"d2aClipPathProperty\" name=\"clip\" clippath=\"clip\""),
              std::string::npos)
        << text;
    d2aSmrtPtr<d2aCanvasObject> read = LoadText<d2aCanvasObject>(text);
    const d2aNamedPropertyPtr property = read->FindProperty(read->GetPropertyIdByName("clip"));
    // A missing property and one of another class both give null here, so the ASSERT covers both.
    const auto* clip = dynamic_cast<const d2aClipPathProperty*>(property.Get());
    ASSERT_TRUE(clip);
    ASSERT_TRUE(clip->GetClipObject());
    EXPECT_EQ(clip->GetClipObject()->GetSegments()->size(), 4u);
    EXPECT_FALSE(clip->IsVisible());
}

TEST(ClipPathProperty, ElementsThatAreNoPolygonAreSkipped)
{
    const std::string before = "<o classname=\"d2aCanvasObject\"><properties>"
                               "<o classname=\"d2aClipPathProperty\" name=\"clip\" clippath=\"clip\">";
    const std::string after = "</o></properties></o>";
    // In each case the property itself has to survive without a polygon. Only an element whose
    // class can't give a polygon is reported; a reference or an empty property stays silent.
    struct Case {
        const char* name;
        const char* element;
        bool logged;
    } cases[] = {
        {"reference", "<o classname=\"ref\" refid=\"3\"/>", false},
        {"unknown class", "<o classname=\"NoSuchClass\"><xy x=\"1\"/></o>", true},
        {"no polygon", "<o classname=\"d2aCanvasObject\"/>", true},
        {"nothing", "", false},
    };
    for (const Case& c : cases) {
        pelkotest::LogCapture log;
        d2aSmrtPtr<d2aCanvasObject> read = LoadText<d2aCanvasObject>(before + c.element + after);
        const d2aNamedPropertyPtr property = read->FindProperty(read->GetPropertyIdByName("clip"));
        const auto* clip = dynamic_cast<const d2aClipPathProperty*>(property.Get());
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->GetClipObject(), nullptr) << c.name;
        EXPECT_EQ(log.Contains("could not create d2aPolygonL from"), c.logged) << c.name;
    }
}

TEST(ClipPathProperty, WalkersReachThePolygonWhileItRenders)
{
    d2aSmrtPtr<d2aCanvasObject> owner = new d2aCanvasObject();
    d2aSmrtPtr<d2aPolygonL> polygon = Square(0, 0, 5, 5);
    owner->SetProperty(Clip(clipId, polygon.Get()));
    // FindLocalProperty gives the property held by the owner, so switching CanRender here acts on
    // what the walker meets.
    auto* property = static_cast<d2aClipPathProperty*>(owner->FindLocalProperty(&clipId));
    for (bool render : {true, false}) {
        property->SetCanRender(render);
        d2aWalker_FindCanvasObject find(polygon.Get());
        EXPECT_EQ(find.Start(owner.Get()), render) << render;
    }
}

TEST(ClipPathProperty, APolygonSharedByTwoClipPathsIsReadOnce)
{
    d2aSmrtPtr<d2aCanvasObject> owner = new d2aCanvasObject();
    d2aSmrtPtr<d2aPolygonL> polygon = Square(0, 0, 5, 5);
    owner->SetProperty(Clip(clipId, polygon.Get()));
    owner->SetProperty(Clip(secondClipId, polygon.Get()));
    const std::string text = SaveText(*owner);
    EXPECT_NE(text.find("refid="), std::string::npos) << text;
    d2aSmrtPtr<d2aCanvasObject> read = LoadText<d2aCanvasObject>(text);
    const auto* first = dynamic_cast<const d2aClipPathProperty*>(read->FindLocalProperty(&clipId));
    const auto* second = dynamic_cast<const d2aClipPathProperty*>(read->FindLocalProperty(&secondClipId));
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->GetClipObject());
    // One polygon before saving has to be one after loading, not two equal ones.
    EXPECT_EQ(first->GetClipObject(), second->GetClipObject());
    EXPECT_EQ(second->GetClipObject()->GetSegments()->size(), 4u);
}
