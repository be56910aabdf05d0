/*
 * Runs the tree walkers over small trees of named boxes and compares which objects they reach, in
 * what order and at what depth. A walk calls WalkTask with an event for each step, and
 * WalkRecorder turns the begin events into a string such as "root:1 a:2", where the number is the
 * depth. Other tests check what the filters collect and which flags, properties or event
 * connections a walk changes. Objects carry flags that steer and record the walks, so no tree is
 * shared between tests.
 */
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aClipPathProperty.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aComEvent.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using canvastest::Box;
using canvastest::Names;
using C = d2aCanvasObject;
using F = d2aCanvasOFlags;

namespace
{

// root ─ a ─ a1
//      │   └ a2
//      ├ b ─ b1
//      │   ├ b2
//      │   └ b3 ─ b31
//      └ c
struct Tree {
    // Holds the whole tree; the pointers in the map are plain and are valid only as long as it is.
    d2aSmrtPtr<C> root{new Box("root", 0, 0)};
    std::map<std::string, C*> at;

    // A parent has to be added before its children. The order of the calls is also the child order
    // that the expected strings rely on.
    Tree()
    {
        at["root"] = root.Get();
        Add("root", "a");
        Add("a", "a1");
        Add("a", "a2");
        Add("root", "b");
        Add("b", "b1");
        Add("b", "b2");
        Add("b", "b3");
        Add("b3", "b31");
        Add("root", "c");
    }
    void Add(const std::string& parent, const std::string& name)
    {
        auto* box = new Box(name);
        // The parent's name must be known by now, as operator[] would enter a null pointer for an
        // unknown one.
        at[parent]->Append(box);
        at[name] = box;
    }
};

// Names the canvas objects begun, with their depth; the stop rule is the
// one of the filtered walker kinds under test.
class WalkRecorder : public d2aWalker_FilterCanvasObjects
{
public:
    // Plain applies no stop rule; the other two call the rule of the flag walkers or of the
    // structure walkers on each event.
    enum Kind { Plain, Flags, Structure };
    explicit WalkRecorder(Kind kind = Plain) : m_kind(kind) {}

    bool WalkTask(wxObject*, wxObject* object, int event) override
    {
        if (m_kind == Flags)
            StopLikeFlagWalker(event);
        else if (m_kind == Structure)
            StopLikeStructureWalker();
        // The start object has depth 1. Later entries get a leading blank, so the log compares as
        // one string.
        if (event == d2aWalkEvent_CanvasObjectBegin)
            log += (log.empty() ? "" : " ") + static_cast<C*>(object)->GetName().ToStdString() + ":" +
                   std::to_string(m_depth);
        if (event == d2aWalkEvent_PropertiesStart)
            ++propertyWalks;
        return d2aWalkPhaseAnswer(event);
    }

    std::string log;
    int propertyWalks = 0;

private:
    Kind m_kind;
};

// An object that counts the communication events that reach it.
struct EventSink {
    d2aSmrtPtr<C> object{new C};
    int received = 0;
    EventSink()
    {
        // The handler captures this, so a sink must stay where it was made. Skip lets other
        // handlers still get the event.
        object->Bind(d2aEVT_COM_EVENT, [this](d2aComEvent& event) {
            ++received;
            event.Skip();
        });
    }
};

} // namespace

// b2 is missing while its sibling b3 and b31 below it are still walked, and leaving every level
// brings the depth back to 0.
TEST(Walkers, ChildrenAreWalkedInListOrderSkippingReleasedOnes)
{
    Tree tree;
    tree.at["b2"]->SetRelease(true);
    WalkRecorder walker;
    tree.root->Walker(nullptr, walker);
    EXPECT_EQ(walker.log, "root:1 a:2 a1:3 a2:3 b:2 b1:3 b3:3 b31:4 c:2");
    EXPECT_EQ(walker.GetDepth(), 0);
}

// At each level children that have children come first, the rest follow, and list order holds
// within both groups. So b3 moves ahead of b0, b1 and b2, while a, b and c keep their places
// because c now has a child as well.
TEST(Walkers, ContainersFirstWalksChildrenWithChildrenBeforeTheOthers)
{
    Tree tree;
    tree.at["c"]->Append(new Box("c1"));
    tree.at["b"]->Insert(0, new Box("b0"));
    WalkRecorder walker;
    walker.SetContainersFirst(true);
    tree.root->Walker(nullptr, walker);
    EXPECT_EQ(walker.log, "root:1 a:2 a1:3 a2:3 b:2 b3:3 b31:4 b0:3 b1:3 b2:3 c:2 c1:3");
}

// The check flag on a cuts off its whole branch: a1 and a2 are missing although they are not
// checked themselves.
TEST(Walkers, VisitOnceSkipsCheckedObjects)
{
    Tree tree;
    tree.at["a"]->SetCheck(true);
    WalkRecorder walker;
    walker.SetUseCheck(true);
    tree.root->Walker(nullptr, walker);
    EXPECT_EQ(walker.log, "root:1 b:2 b1:3 b2:3 b3:3 b31:4 c:2");
}

// Setting the check flag (before every save) visits each object once: a
// second children pass at every level made a visit cost 2^depth.
TEST(Walkers, SetCheckBeginsEveryObjectOnce)
{
    // Counts the begin events by name and passes every event on, so the base walker still does its
    // work.
    struct CountingSetCheck : d2aWalker_SetCheck {
        bool WalkTask(wxObject* parent, wxObject* object, int event) override
        {
            if (event == d2aWalkEvent_CanvasObjectBegin)
                ++begun[static_cast<C*>(object)->GetName().ToStdString()];
            return d2aWalker_SetCheck::WalkTask(parent, object, event);
        }
        std::map<std::string, int> begun;
    };
    Tree tree;
    tree.at["b31"]->SetCheck(true);
    CountingSetCheck clear;
    clear.Start(tree.root.Get());
    EXPECT_EQ(clear.begun.size(), tree.at.size());
    for (const auto& [name, count] : clear.begun)
        EXPECT_EQ(count, 1) << name;
    EXPECT_FALSE(tree.at["b31"]->GetCheck());
}

// With a depth limit of 1 the flag kind stops at the start object, while the structure kind still
// begins its direct children at depth 2.
TEST(Walkers, FlagAndStructureKindsAtMaximumDepthOne)
{
    Tree tree;
    WalkRecorder flags(WalkRecorder::Flags);
    flags.SetMaxDepth(1);
    tree.root->Walker(nullptr, flags);
    EXPECT_EQ(flags.log, "root:1");
    EXPECT_EQ(flags.propertyWalks, 0);

    WalkRecorder structure(WalkRecorder::Structure);
    structure.SetMaxDepth(1);
    tree.root->Walker(nullptr, structure);
    EXPECT_EQ(structure.log, "root:1 a:2 b:2 c:2");
    // Only the start object's properties were entered.
    EXPECT_EQ(structure.propertyWalks, 1);

    // Without a limit the flag kind still never enters properties.
    WalkRecorder all(WalkRecorder::Flags);
    tree.root->Walker(nullptr, all);
    EXPECT_EQ(all.log, "root:1 a:2 a1:3 a2:3 b:2 b1:3 b2:3 b3:3 b31:4 c:2");
    EXPECT_EQ(all.propertyWalks, 0);
}

// Two mask flags must both be set, so the hidden b3 drops out and only a1 passes. Class names
// match the exact class: every object here is a box, so naming the base class d2aCanvasObject
// collects nothing, and excluding the box class leaves nothing either.
TEST(Walkers, FilterTests)
{
    Tree tree;
    tree.at["a1"]->SetSelected(true);
    tree.at["b3"]->SetSelected(true);
    tree.at["b3"]->SetVisible(false);
    C::PropIdIndex->SetValue(tree.at["b1"], 7);
    const struct Case {
        const char* what;
        std::function<void(d2aWalker_FilterCanvasObjects&)> configure;
        const char* collected;
    } cases[] = {
        {"mask", [](auto& w) { w.SetMask(F::Selected); }, "a1 b3"},
        {"two flags", [](auto& w) { w.SetMask(F::Selected | F::Visible); }, "a1"},
        {"name pattern is the object's name", [](auto& w) { w.SetObjectName("b3"); }, "b3"},
        {"id", [&](auto& w) { w.SetUniqueId(tree.at["c"]->GetUniqueId()); }, "c"},
        {"property", [](auto& w) { w.AddPropertyId(C::PropIdIndex); }, "b1"},
        {"class allowed",
         [](auto& w) {
             w.AddClassName("canvastest::Box");
             w.SetMask(F::Selected);
         },
         "a1 b3"},
        {"class not allowed", [](auto& w) { w.AddClassName("d2aCanvasObject"); }, ""},
        {"class excluded",
         [](auto& w) {
             w.AddClassName("canvastest::Box");
             w.SetClassNamesAllow(false);
         },
         ""},
    };
    for (const Case& c : cases) {
        d2aWalker_CollectCanvasObjects walker;
        c.configure(walker);
        walker.Start(tree.root.Get());
        EXPECT_EQ(Names(walker.GetResultList()), c.collected) << c.what;
    }
}

// The area runs from 0 to 10 both ways. The first box ends at 3, the second runs from 8 to 13
// across the edge, and the third starts at 50.
TEST(Walkers, AreaRelationOneTakesInsideOnlyThreeAlsoOverlapping)
{
    d2aSmrtPtr<C> root(new C);
    root->Append(new Box("inside", 1, 1, 2, 2));
    root->Append(new Box("overlap", 8, 8, 5, 5));
    root->Append(new Box("outside", 50, 50, 2, 2));
    for (const auto& [relation, collected] :
         {std::pair{1, "inside"}, {3, "inside overlap"}, {4, "outside"}}) {
        d2aWalker_CollectCanvasObjects walker;
        walker.SetArea(d2aBoundingBox(0, 0, 10, 10), relation);
        walker.Start(root.Get());
        d2aCanvasObjectList boxes;
        for (const d2aCanvasObjectPtr& o : walker.GetResultList())
            if (o != root)
                boxes.push_back(o);
        EXPECT_EQ(Names(boxes), collected) << relation;
    }
}

// Skipping the start object leaves its own flag alone, yet the walk goes on below it down to b31.
// A null start gives false.
TEST(Walkers, SetSpecificFlagsWithSkipStartObjectAndNullStart)
{
    Tree tree;
    d2aWalker_SetSpecificFlagsCanvasObjects walker(F::Bin);
    walker.SetSkipStartObject(true);
    EXPECT_TRUE(walker.Start(tree.root.Get(), true));
    EXPECT_FALSE(tree.root->GetBin());
    EXPECT_TRUE(tree.at["a"]->GetBin());
    EXPECT_TRUE(tree.at["b31"]->GetBin());
    d2aWalker_SetSpecificFlagsCanvasObjects none(F::Bin);
    EXPECT_FALSE(none.Start(nullptr, true));
}

TEST(Walkers, PendingFlagWalkers)
{
    Tree tree;
    d2aWalker_ResetPendingFlags reset;
    // Clears everything first; without that, b2 could not show that the second walker leaves out
    // objects that are not selected.
    reset.Start(tree.root.Get(), false);
    for (auto& [name, object] : tree.at)
        EXPECT_FALSE(object->GetPending()) << name;
    tree.at["b1"]->SetSelected(true);
    d2aWalker_SetPendingFlags set(F::Selected);
    EXPECT_TRUE(set.Start(tree.root.Get(), true));
    EXPECT_TRUE(tree.at["b1"]->GetPending());
    EXPECT_FALSE(tree.at["b2"]->GetPending());
}

TEST(Walkers, SetOrderIsPerSetAndEqualNamesAreKept)
{
    d2aSmrtPtr<C> root(new Box("root"));
    auto* x = new Box("x");
    auto* y = new Box("y");
    auto* z = new Box("z");
    root->Append(y);
    root->Append(z);
    root->Append(x);
    root->Append(new Box("w"));
    for (int i = 0; i < 2; ++i) {
        x->Append(new Box("x" + std::to_string(i)));
        z->Append(new Box("z" + std::to_string(i)));
    }
    y->Append(new Box("y0"));
    root->Append(y); // shared: collected once
    auto names = [](const std::vector<d2aCanvasObjectPtr>& set, std::size_t count) {
        d2aCanvasObjectList list;
        for (std::size_t i = 0; i < count && i < set.size(); ++i)
            list.push_back(set[i]);
        return Names(list);
    };
    // Both sets are filled before either is read, so an order shared between them would spoil one.
    // The first puts objects with more children first and leaves out those without any: root, then
    // x and z with two each, then y with one; x precedes z although z was appended earlier. The
    // second runs backwards by name, so z1 and z0 come before z.
    d2aWalker_CollectCanvasObjectsSet most(F::AllFlags, true, 2);
    d2aWalker_CollectCanvasObjectsSet byName(F::AllFlags, false, 1);
    most.Start(root.Get());
    byName.Start(root.Get());
    EXPECT_EQ(names(most.GetResultSet(), 10), "root x z y");
    EXPECT_EQ(names(byName.GetResultSet(), 4), "z1 z0 z y0");

    // Objects of one name are told apart by identity.
    d2aSmrtPtr<C> twins(new Box("t"));
    twins->Append(new Box("same"));
    twins->Append(new Box("same"));
    d2aWalker_CollectCanvasObjectsSet set;
    set.Start(twins.Get());
    EXPECT_EQ(set.GetResultSet().size(), 3u);
}

// a and a1 start with the flag and lose it, because the walk passes through them without meeting
// the target. The way down over root, b and b3 gets the flag; b31 below the target does not.
TEST(Walkers, CorridorPathToTheThirdChildOfTheSecondChild)
{
    Tree tree;
    for (const char* name : {"a", "a1", "c"})
        tree.at[name]->SetIsOnCorridorPath(true);
    d2aWalker_FindAndSetCorridorPath walker(tree.at["b3"]);
    EXPECT_TRUE(walker.Start(tree.root.Get()));
    std::string on;
    for (const char* name : {"root", "a", "a1", "a2", "b", "b1", "b2", "b3", "b31", "c"})
        if (tree.at[name]->GetIsOnCorridorPath())
            on += std::string(on.empty() ? "" : " ") + name;
    // c comes after the target: visited without change.
    EXPECT_EQ(on, "root b b3 c");

    // A target outside the tree makes Start answer false, and the root loses the flag it got from
    // the walk before.
    d2aSmrtPtr<C> stranger(new Box("s"));
    d2aWalker_FindAndSetCorridorPath missing(stranger.Get());
    EXPECT_FALSE(missing.Start(tree.root.Get()));
    EXPECT_FALSE(tree.root->GetIsOnCorridorPath());
}

TEST(Walkers, FindCanvasObject)
{
    Tree tree;
    d2aWalker_FindCanvasObject find(tree.at["b"]);
    EXPECT_TRUE(find.Start(tree.root.Get()));
    d2aSmrtPtr<C> stranger(new Box("s"));
    d2aWalker_FindCanvasObject none(stranger.Get());
    EXPECT_FALSE(none.Start(tree.root.Get()));
}

TEST(Walkers, RemovePropertyFromMatchingObjects)
{
    Tree tree;
    for (const char* name : {"a", "b1", "c"}) {
        C::PropIdIndex->SetValue(tree.at[name], 1);
        C::PropIdDatatype->SetValue(tree.at[name], 2);
        // Cleared after the values are set, so that setting them cannot account for a pending flag
        // found at the end.
        tree.at[name]->SetPending(false);
    }
    tree.at["b1"]->SetSelected(true);
    d2aWalker_RemovePropertyCandoc walker(C::PropIdIndex, F::Selected, true, true);
    // Both ids are removed from a matching object. Only b1 is selected, so a keeps its index and
    // is not marked pending.
    walker.AddPropertyId(C::PropIdDatatype);
    EXPECT_TRUE(walker.Start(tree.root.Get()));
    EXPECT_FALSE(tree.at["b1"]->FindLocalProperty(C::PropIdIndex));
    EXPECT_FALSE(tree.at["b1"]->FindLocalProperty(C::PropIdDatatype));
    EXPECT_TRUE(tree.at["b1"]->GetPending());
    EXPECT_TRUE(tree.at["a"]->FindLocalProperty(C::PropIdIndex));
    EXPECT_FALSE(tree.at["a"]->GetPending());
}

// a has the pending child a2 and becomes pending; b is highlighted too but has no pending child.
// The reset comes first so that newly made objects do not start out pending.
TEST(Walkers, DependencyPendingMarksAHighlightedParent)
{
    Tree tree;
    d2aWalker_ResetPendingFlags().Start(tree.root.Get(), false);
    tree.at["a"]->SetHighLight(true);
    tree.at["b"]->SetHighLight(true);
    tree.at["a2"]->SetPending(true);
    d2aWalker_CallMemberFuncW walker;
    EXPECT_TRUE(walker.Start(tree.root.Get(), &C::DependencyPending));
    EXPECT_TRUE(tree.at["a"]->GetPending());
    EXPECT_FALSE(tree.at["b"]->GetPending());
}

// Connecting picks the boxes by class info, disconnecting picks them by name, and both must select
// the same objects. The third argument false takes the connection away, so the count stays at 1
// after the second event.
TEST(Walkers, ConnectEventByClassNameAndClass)
{
    Tree tree;
    EventSink sink;
    int& received = sink.received;
    const d2aSignal signal = wxNewId();
    d2aWalker_ConnectEvent connect(sink.object.Get(), d2aEVT_COM_EVENT);
    connect.AddClassInfo(wxCLASSINFO(Box));
    EXPECT_TRUE(connect.Start(tree.root.Get()));
    d2aComEvent event(tree.at["b31"], signal);
    tree.at["b31"]->ProcessEvent(event);
    EXPECT_EQ(received, 1);

    d2aWalker_ConnectEvent disconnect(sink.object.Get(), d2aEVT_COM_EVENT, false);
    disconnect.AddClassName("canvastest::Box");
    disconnect.Start(tree.root.Get());
    tree.at["b31"]->ProcessEvent(event);
    EXPECT_EQ(received, 1);
}

TEST(Walkers, ConnectEventAnswersEveryObjectOfAClassAlike)
{
    // Many objects of few classes: each object of a chosen class is
    // connected, none of another, and a class added after a walk counts in
    // the next one.
    Tree tree;
    auto* plain = new C;
    tree.at["b3"]->Append(plain);
    EventSink sink;
    const int& received = sink.received;
    const d2aSignal signal = wxNewId();
    auto send = [&](C* object) {
        d2aComEvent event(object, signal);
        object->ProcessEvent(event);
    };
    d2aWalker_ConnectEvent connect(sink.object.Get(), d2aEVT_COM_EVENT);
    // This is the name of the boxes' base class, and the boxes must still not be connected by it.
    connect.AddClassName(plain->GetClassInfo()->GetClassName());
    EXPECT_TRUE(connect.Start(tree.root.Get()));
    send(plain);
    EXPECT_EQ(received, 1);
    for (const char* name : {"root", "a1", "b31", "c"})
        send(tree.at[name]);
    EXPECT_EQ(received, 1);
    connect.AddClassInfo(wxCLASSINFO(Box));
    EXPECT_TRUE(connect.Start(tree.root.Get()));
    for (const char* name : {"root", "a1", "b31", "c"})
        send(tree.at[name]);
    EXPECT_EQ(received, 5);
}

TEST(Walkers, DrawingWalkSeesTheRootAndNotTheLayers)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    auto* box = new Box("x");
    drawing->Append(box);
    d2aWalker_FindCanvasObject find(box);
    EXPECT_TRUE(find.Start(drawing.Get()));
    // The layer setup is reached through the drawing but is not one of the objects walked.
    d2aWalker_FindCanvasObject findLayers(drawing->GetLayerSetup());
    EXPECT_FALSE(findLayers.Start(drawing.Get()));
}

// Appending the finished tree must pass the drawing on to every level, down to b31 four levels
// below it.
TEST(Walkers, SetRootReachesTheWholeSubtree)
{
    Tree tree;
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    drawing->Append(tree.root.Get());
    EXPECT_EQ(tree.at["b31"]->GetRoot(), drawing.Get());
    EXPECT_EQ(tree.at["a2"]->GetRoot(), drawing.Get());
    EXPECT_EQ(tree.at["c"]->GetRoot(), drawing.Get());
}

TEST(Walkers, LayersAvailableAreThoseOfTheTree)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    d2aLayers* layers = drawing->GetLayerSetup();
    // Set by hand although no object of the tree is on layer 3, so the false below shows that
    // SetAvailable drops old marks. Layer 0 counts because of the boxes whose layer was not
    // changed.
    layers->GetLayerInfo(3)->SetAvailable(true);
    Tree tree;
    tree.at["a1"]->SetLayer(5);
    tree.at["b31"]->SetLayer(9);
    layers->SetAvailable(tree.root.Get());
    EXPECT_TRUE(layers->GetLayerInfo(0)->GetAvailable());
    EXPECT_FALSE(layers->GetLayerInfo(3)->GetAvailable());
    EXPECT_TRUE(layers->GetLayerInfo(5)->GetAvailable());
    EXPECT_TRUE(layers->GetLayerInfo(9)->GetAvailable());
}

// The walk that passes the walker's visit by reaches what the walker's own
// walk reaches, with the same parents' depths: a released child is left
// out, a line's end object and a clip path are reached only through their
// own walks, and a flag walker never enters the clip path's property.
TEST(Walkers, QuickWalkReachesWhatTheWalkReaches)
{
    // A static local is set up on the first call only, so running the test again in one process
    // does not register the id twice.
    static d2aPropertyIdClipPath* const quickClipId = [] {
        auto* id = new d2aPropertyIdClipPath("quickclip", 0);
        d2aObject::AddPropertyId(id);
        return id;
    }();
    Tree tree;
    tree.at["b2"]->SetRelease(true);
    d2aSmrtPtr<d2aPolygonL> clip = new d2aPolygonL;
    clip->SetName("clip");
    clip->AddPoint(0, 0);
    clip->AddPoint(0, 5);
    clip->AddPoint(5, 5);
    tree.at["b3"]->SetProperty(new d2aClipPathProperty(quickClipId, clip.Get()));
    auto* line = new d2aPolylineL;
    line->SetName("line");
    line->AddPoint(0, 0);
    line->AddPoint(10, 0);
    line->SetEnd(new Box("end"));
    tree.at["a1"]->Append(line);
    for (const WalkRecorder::Kind kind : {WalkRecorder::Plain, WalkRecorder::Flags}) {
        WalkRecorder walked(kind);
        tree.root->Walker(nullptr, walked);
        WalkRecorder quick(kind);
        // The last argument says whether properties are entered: true for the plain kind, false
        // for the flag kind, whose own walk does not enter them.
        d2aWalkQuickly(*tree.root, nullptr, quick, d2aWalkEvent_CanvasObjectBegin,
                       kind == WalkRecorder::Plain);
        EXPECT_EQ(quick.log, walked.log) << kind;
        EXPECT_EQ(quick.GetDepth(), 0);
    }
    // The comparison above would pass if both walks went wrong alike, so the result is also
    // written out. The clip path has depth 5 under b3 at 3, since the property between them counts
    // as a level, and it comes before b31, since properties are walked ahead of children.
    WalkRecorder plain;
    d2aWalkQuickly(*tree.root, nullptr, plain, d2aWalkEvent_CanvasObjectBegin, true);
    EXPECT_EQ(plain.log, "root:1 a:2 a1:3 line:4 end:5 a2:3 b:2 b1:3 b3:3 clip:5 b31:4 c:2");
}
