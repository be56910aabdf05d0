/*
 * Checks which object a point hits and which objects receive the events sent there. HitAt() sets
 * up a part, an iterator and a hit request, updates the tree and asks the top object. HitScene
 * instead keeps one tree across several motions, because enter and leave depend on where the mouse
 * was before. Its listeners write into one shared log, so the expected strings also fix the order
 * of events between objects. Children later in the list lie on top and are asked first, unless
 * they are drawn before their parent.
 */
#include "PassTestObjects.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aComEvent.h>

#include <gtest/gtest.h>

using passtest::Rect;
using C = d2aCanvasObject;
using H = d2aHitEvent;

namespace
{

d2aSmrtPtr<d2aDrawingPart> BlindHitPart(double scale = 1.0)
{
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(200, 100, new d2aBlindDrawer2D(200, 100));
    // The mapping is in units per pixel, the inverse of the scale: at scale 2 a pixel covers 0.5
    // units.
    part->GetDrawer2D()->SetMappingUpp(0, 0, 1 / scale, 1 / scale);
    return part;
}

// Tests the point against the top as the drawing part does, hit margin 0.
d2aCanvasObject* HitAt(d2aCanvasObject* top, double x, double y, H* request = nullptr, double scale = 1.0)
{
    d2aSmrtPtr<d2aDrawingPart> part = BlindHitPart(scale);
    d2aIterC ic(part);
    // The margin is set to 0 so that hits depend on the shapes alone, without extra tolerance
    // around them.
    ic.SetHitMarginWorld(0);
    H own(x, y);
    // A caller that wants to read the flags or nested hits afterwards passes its own request. Its
    // coordinates are overwritten below, so it can be built with 0, 0.
    H& hit = request ? *request : own;
    hit.worldX = hit.x = x;
    hit.worldY = hit.y = y;
    // Named so that the level lasts until the function returns; a temporary would be gone before
    // the hit test.
    const d2aIterCU partLevel(ic, d2aAffineMatrix());
    top->Update(C::UpdateAll);
    return top->IsHitWorld(ic, hit);
}

std::string NameOf(const d2aCanvasObject* object)
{
    // A miss becomes "-", so hits and misses can be compared as strings and a null object is never
    // read.
    return object ? object->GetName().ToStdString() : "-";
}

// A group at the origin with children at the given x positions, 10 wide.
d2aSmrtPtr<C> Group(std::initializer_list<std::pair<const char*, double>> children)
{
    d2aSmrtPtr<C> group = new C;
    group->SetName("group");
    group->SetVisiblechilds(true);
    for (const auto& [name, x] : children)
        group->Append(new Rect(name, x, 0));
    return group;
}

} // namespace

TEST(CanvasHit, TopmostChildAndContinuedSearch)
{
    // The spans are a 0 to 10, b 5 to 15 and c 8 to 18. So x = 9 lies in all three, 3 in a alone
    // and 50 in none.
    d2aSmrtPtr<C> group = Group({{"a", 0}, {"b", 5}, {"c", 8}});
    EXPECT_EQ(NameOf(HitAt(group, 9, 5)), "c");
    EXPECT_EQ(NameOf(HitAt(group, 3, 5)), "a");
    EXPECT_EQ(NameOf(HitAt(group, 50, 5)), "-");
    // Going on after each hit: the first in list order is the last found.
    H all(0, 0, false, H::ContinueAfterHit);
    all.recordNested = true;
    EXPECT_EQ(NameOf(HitAt(group, 9, 5, &all)), "a");
    std::string found;
    for (const d2aNestedHit& hit : all.nestedHits)
        found += NameOf(hit.object);
    EXPECT_EQ(found, "cbaa"); // each child as it is hit, then the group's answer
}

TEST(CanvasHit, ChildrenDrawnBeforeTheParentLieBelowIt)
{
    d2aSmrtPtr<Rect> parent = new Rect("parent", 0, 0, 10, 10);
    parent->SetVisiblechilds(true);
    Rect* below = new Rect("below", 5, 0, 20, 10);
    // At x = 7 both shapes contain the point and the parent wins, since this child is drawn under
    // it. At x = 20 only the child, reaching from 5 to 25, is left.
    below->SetPrerenderaschild(true);
    parent->Append(below);
    EXPECT_EQ(NameOf(HitAt(parent, 7, 5)), "parent");
    EXPECT_EQ(NameOf(HitAt(parent, 20, 5)), "below");
}

TEST(CanvasHit, DeeperHitsAreMarked)
{
    d2aSmrtPtr<C> top = Group({});
    d2aSmrtPtr<C> inner = Group({{"leaf", 0}});
    inner->SetName("inner");
    top->Append(inner);
    H hit;
    // The top answers with its direct child, although the shape under the point is the leaf inside
    // it; HowDeeper records that.
    EXPECT_EQ(NameOf(HitAt(top, 5, 5, &hit)), "inner");
    EXPECT_TRUE(hit.how[0] & H::HowDeeper);
    H direct;
    EXPECT_EQ(NameOf(HitAt(inner, 5, 5, &direct)), "leaf");
    EXPECT_FALSE(direct.how[0] & H::HowDeeper);
}

TEST(CanvasHit, SkippedObjects)
{
    d2aSmrtPtr<C> group = Group({{"a", 0}});
    C* a = group->GetChildObjectList()->front();
    a->SetVisible(false);
    EXPECT_EQ(HitAt(group, 5, 5), nullptr);
    // Each obstacle is taken away before the next is set, so every miss has a single cause.
    a->SetVisible(true);
    a->SetSelected(true);
    H skipSelected(0, 0, false, H::SkipSelected);
    EXPECT_EQ(HitAt(group, 5, 5, &skipSelected), nullptr);
    a->SetSelected(false);
    a->SetHitFlags(d2aHitNon);
    EXPECT_EQ(HitAt(group, 5, 5), nullptr);
}

TEST(CanvasHit, NonTransparentFlagsAskTheLayerStyleToo)
{
    // One row per combination. With y at 5, x = 5 lies inside the shape and x = 0 on its left
    // edge. withTable puts the shape into a drawing with layer styles, and layerStyleSolid makes
    // those styles red instead of transparent.
    struct Case {
        std::uint8_t flags;
        double x;
        bool withTable;
        bool layerStyleSolid;
        bool hit;
    } cases[] = {
        {d2aHitFillNonTransparent, 5, false, false, false},
        {d2aHitFillNonTransparent, 5, true, true, true},
        {d2aHitFillNonTransparent, 5, true, false, false},
        {d2aHitStrokeNonTransparent, 0, true, false, false},
        {d2aHitStrokeNonTransparent, 0, true, true, true},
        {d2aHitStrokeNonTransparent, 5, true, true, false}, // inside: no stroke hit
        {d2aHitFill, 5, false, false, true},
        {d2aHitStroke, 5, false, false, false},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aDrawing> d = new d2aDrawing("d");
        d2aSmrtPtr<C> top = new C;
        top->SetVisiblechilds(true);
        d2aSmrtPtr<Rect> shape = new Rect("shape");
        // The shape's own fill and stroke are transparent in every row, so a hit under a
        // NonTransparent flag can come only from the layer style. Plain d2aHitFill hits even so.
        shape->SetFill(*d2aStockFillTransparent);
        shape->SetStroke(*d2aStockStrokeTransparent);
        shape->SetHitFlags(c.flags);
        top->Append(shape);
        // Without this block the shape belongs to no drawing, so there is no layer style to ask
        // and the first row misses.
        if (c.withTable) {
            d->SetRootObject(top);
            d->SetRootRecursive();
            d2aLayers* layers = d->GetLayerSetup();
            layers->SetFill(0, c.layerStyleSolid ? d2aFill(*wxRED, d2aFILL_SOLID) : *d2aStockFillTransparent);
            layers->SetStroke(0, c.layerStyleSolid ? d2aStroke(*wxRED, 1, d2aSTROKE_SOLID)
                                                   : *d2aStockStrokeTransparent);
        }
        EXPECT_EQ(HitAt(top, c.x, 5) != nullptr, c.hit) << int(c.flags) << " at " << c.x;
    }
}

TEST(CanvasHit, PixelStrokeWidensTheShape)
{
    d2aSmrtPtr<C> top = Group({{"r", 0}});
    C* r = top->GetChildObjectList()->front();
    r->SetStroke(*wxBLACK, 4, d2aSTROKE_SOLID); // 4 pixels: 1 unit each side at scale 2
    // The edge at 10 moves out by 1 unit to 11, so 10.8 still hits and 11.2 does not.
    EXPECT_EQ(NameOf(HitAt(top, 10.8, 5, nullptr, 2)), "r");
    EXPECT_EQ(NameOf(HitAt(top, 11.2, 5, nullptr, 2)), "-");
}

// Notes the object events it receives; handles object mouse events when
// told to.
class HitListener : public Rect
{
public:
    using Rect::Rect;
    // Notes four kinds of event and leaves the others to Rect. Noted events do not reach Rect, and
    // of these only a mouse event can be reported as handled, when handles is set.
    bool ProcessEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        const char* what = type == d2aEVT_OBJECT_ENTER   ? "enter"
                           : type == d2aEVT_OBJECT_LEAVE ? "leave"
                           : type == d2aEVT_OBJECT_MOUSE ? "mouse"
                           : type == d2aEVT_COM_EVENT    ? "change"
                                                         : nullptr;
        if (!what)
            return Rect::ProcessEvent(event);
        (*log) += what + std::string(" ") + GetName().ToStdString() + "; ";
        return type == d2aEVT_OBJECT_MOUSE && handles;
    }
    // Names the property this object displays, which decides whether a change of that property in
    // its parent is passed on to it.
    const d2aPropertyId* GetShownPropertyId() const override { return shows; }

    // Has to be set before the first noted event, as ProcessEvent() writes through it without a
    // check.
    std::string* log = nullptr;
    bool handles = false;
    const d2aPropertyId* shows = nullptr;
};

namespace
{

// In world units, a covers 0 to 10 with a1 in its corner up to 5, and b covers 20 to 30, all
// inside top. The listeners hold the address of log, so a scene must stay where it was built and
// not be copied.
struct HitScene {
    std::string log;
    d2aSmrtPtr<d2aDrawingPart> part = BlindHitPart();
    d2aSmrtPtr<HitListener> top = Make("top", 0, 0, 100, 100);
    HitListener* a = Make("a", 0, 0, 10, 10);
    HitListener* b = Make("b", 20, 0, 10, 10);
    HitListener* a1 = Make("a1", 0, 0, 5, 5);

    HitScene()
    {
        top->SetVisiblechilds(true);
        a->SetVisiblechilds(true);
        top->Append(a);
        top->Append(b);
        a->Append(a1);
        part->SetShowObject(top);
        top->Update(C::UpdateAll);
    }
    HitListener* Make(const char* name, double x, double y, double w, double h)
    {
        auto* l = new HitListener(name, x, y, w, h);
        l->log = &log;
        return l;
    }
    // Routes the event from the top, as the drawing part does.
    bool Route(wxEvent& event, double x, double y)
    {
        d2aIterC ic(part);
        ic.SetHitMarginWorld(0);
        H hit(x, y, false, 0, &event);
        const d2aIterCU partLevel(ic, d2aAffineMatrix());
        d2aCanvasObject* start = part->GetCorridorStartObject();
        // With a corridor set, the event enters at the corridor's start object and the objects
        // above it see nothing; otherwise it enters at the top.
        d2aCanvasObject* entry = start && start != top.Get() ? start : top.Get();
        return entry->ProcessCanvasObjectEvent(ic, hit);
    }
    std::string Move(double x, double y)
    {
        // Only the log is cleared. Which objects hold the mouse carries over from the previous
        // motion, and the leave events depend on it.
        log.clear();
        wxMouseEvent motion(wxEVT_MOTION);
        Route(motion, x, y);
        return log;
    }
};

} // namespace

TEST(CanvasEventRouting, EnterAndLeaveInOneMotion)
{
    HitScene s;
    EXPECT_EQ(s.Move(2, 2), "enter a1; mouse a1; enter a; mouse a; enter top; mouse top; ");
    // b lies later in the list and is asked before a, so its enter comes ahead of the leaves. The
    // top held the mouse already and gets no second enter.
    EXPECT_EQ(s.Move(25, 5), "enter b; mouse b; leave a1; leave a; mouse top; ");
    EXPECT_TRUE(s.b->GetMouseInObject());
    EXPECT_FALSE(s.a->GetMouseInObject());
    // Leaving everything: the deepest first, the top last.
    s.Move(2, 2);
    EXPECT_EQ(s.Move(500, 500), "leave a1; leave a; leave top; ");
}

TEST(CanvasEventRouting, HandledMouseEventsAndInvisibleObjects)
{
    HitScene s;
    s.a1->handles = true;
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    s.log.clear();
    EXPECT_TRUE(s.Route(down, 2, 2));
    // The parents see the event processed and are not hit.
    EXPECT_EQ(s.log, "mouse a1; ");
    // Hiding a also takes a1 out of reach, so a1 cannot handle the event although its flag is
    // still set.
    s.a->SetVisible(false);
    s.log.clear();
    EXPECT_FALSE(s.Route(down, 2, 2));
    EXPECT_EQ(s.log, "mouse top; ");
}

TEST(CanvasEventRouting, CorridorTakesEveryEventToItsEnd)
{
    HitScene s;
    {
        d2aIterC ic(s.part);
        const d2aIterCU partLevel(ic, d2aAffineMatrix());
        const d2aIterCU topLevel(ic, s.top);
        const d2aIterCU aLevel(ic, s.a);
        // The path is taken from the levels the iterator stands on, so top and a must be entered
        // first, outermost first. The corridor lasts beyond this scope, while the levels end with
        // it.
        ic.SetCorridorPathToObject(s.a1);
    }
    // Far away from a1, the motion still reaches a1 alone.
    EXPECT_EQ(s.Move(25, 5), "enter a1; mouse a1; ");
    s.part->ClearCorridor();
    // The top is entered only now, because the corridor kept the earlier motion from it.
    EXPECT_EQ(s.Move(25, 5), "enter b; mouse b; enter top; mouse top; ");
}

TEST(CanvasEventRouting, PropertyChangesReachTheChildrenShowingThem)
{
    HitScene s;
    // Both ids are declared before owner, whose properties are given their addresses, so they
    // outlive it.
    d2aPropertyIdBool quiet("quiet", d2aPropertyId::NotifyChange | d2aPropertyId::NoRedraw);
    d2aPropertyIdBool loud("loud", d2aPropertyId::NotifyChange);
    s.a1->shows = &quiet;
    s.b->shows = &loud;
    d2aSmrtPtr<C> owner = new C;
    owner->Append(s.a1);
    owner->Append(s.b);
    // Appending may leave the owner pending, so the flag is cleared to show what the changes alone
    // do.
    owner->SetPending(false);
    // The change notice an object sends itself for an id that asks for it.
    auto change = [&](const d2aPropertyId& id) {
        owner->AddProperty(new d2aBoolProperty(&id, true));
        d2aComEvent event(owner.Get(), &id, d2aComEvent::sm_propertyChanged);
        // Cleared after the event is built and just before it is sent, so the log holds nothing
        // AddProperty() may have caused.
        s.log.clear();
        owner->ProcessEvent(event);
    };
    change(quiet);
    // NoRedraw keeps the owner from becoming pending, yet a1, which shows the property, still gets
    // its notice.
    EXPECT_FALSE(owner->GetPending());
    EXPECT_EQ(s.log, "change a1; ");
    change(loud);
    EXPECT_TRUE(owner->GetPending());
    EXPECT_EQ(s.log, "change b; ");
}
