// The drawing: construction, copies, root replacement, event routing,
// walks, and the update passes and modification count.
#include "CanvasTestObjects.h"
#include "DrawingTestSupport.h"

#include "TestSupport.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectReference.h>
#include <derav2a/canvas/d2aClipPathProperty.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <functional>
#include <sstream>
#include <thread>

using canvastest::Box;
using canvastest::DrawingEventLog;
using canvastest::StepCommand;
using pelkotest::ExpectAsserts;
using Entries = std::vector<std::string>;

namespace
{

// A drawing with a box on layer 3 and nothing pending.
struct QuietDrawing {
    // The layer is fetched before the pending state is cleared, so making it can't cause an update
    // later on. The box belongs to the drawing, and the plain pointer is good for as long as the
    // drawing lives.
    QuietDrawing() : drawing(new d2aDrawing)
    {
        box = new Box("box");
        box->SetLayer(3);
        drawing->GetLayerSetup()->GetLayerInfo(3);
        drawing->Append(box);
        drawing->SetUpdatesPending(false);
        EXPECT_FALSE(drawing->GetUpdatesPending());
    }
    d2aSmrtPtr<d2aDrawing> drawing;
    Box* box;
};

// Records the events a parent of a drawing sees.
class Holder : public d2aObject
{
public:
    std::vector<wxEventType> seen;
    // Returning false leaves the event unhandled, so it goes on to the drawing after it has been
    // recorded here.
    bool ProcessEvent(wxEvent& event) override
    {
        seen.push_back(event.GetEventType());
        return false;
    }

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
};

} // namespace

TEST(Drawing, NewDrawingHasItsOwnProcessorAndACloneOfTheHabitatLayers)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing("plan"));
    EXPECT_EQ(drawing->GetName(), "plan");
    EXPECT_EQ(drawing->GetHabitat(), d2aCanvasGlobals->GetHabitat());
    ASSERT_TRUE(drawing->GetLayerSetup());
    // The table is a copy, so editing the layers of one drawing leaves the habitat's alone.
    EXPECT_NE(drawing->GetLayerSetup(), d2aCanvasGlobals->GetHabitat()->GetLayerSetup());
    d2aCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    ASSERT_TRUE(processor);
    EXPECT_EQ(processor->GetDrawing(), drawing.Get());
    EXPECT_EQ(processor->GetParentObject(), drawing->GetRootObject());
    EXPECT_EQ(processor->GetMaxCommands(), -1);
    // Root and content start out as the same object. They part when the root is replaced, which
    // the tests of CloneRootFrom and of a replaced root rely on.
    EXPECT_EQ(drawing->GetContentObject(), drawing->GetRootObject());
    EXPECT_TRUE(drawing->GetRootObject()->GetAnyLayer());
    EXPECT_EQ(drawing->GetDrawingId().GetName(), "d2aDrawingId_normal");
}

TEST(Drawing, ProcessorIsOneUntilRemovedAndStaysRemoved)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    d2aCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    ASSERT_TRUE(processor);
    EXPECT_EQ(drawing->GetCanvasCommandProcessor(), processor);

    drawing->RemoveCommandProcessor();
    // Asked twice on purpose: a getter that made a processor on demand could answer null once and
    // a new one the next time.
    EXPECT_FALSE(drawing->GetCanvasCommandProcessor());
    EXPECT_FALSE(drawing->GetCanvasCommandProcessor());
    // A copy of a drawing without one gets its own all the same.
    d2aSmrtPtr<d2aDrawing> copy(static_cast<d2aDrawing*>(drawing->Clone(clone_deep)));
    EXPECT_TRUE(copy->GetCanvasCommandProcessor());

    // Creating one explicitly ends the removed state. Releasing it leads back to null, as removing
    // did.
    drawing->CreateCommandProcessor();
    EXPECT_TRUE(drawing->GetCanvasCommandProcessor());
    drawing->ReleaseCommandProcessor();
    EXPECT_FALSE(drawing->GetCanvasCommandProcessor());
}

TEST(Drawing, IsMadeByClassName)
{
    // Looks the class up by name in wx's run-time class table, which gives null for a name that
    // isn't registered. The cast passes the null on, and the ASSERT then stops the test.
    wxObject* made = wxCreateDynamicObject("d2aDrawing");
    d2aSmrtPtr<d2aDrawing> drawing(wxDynamicCast(made, d2aDrawing));
    ASSERT_TRUE(drawing);
    EXPECT_TRUE(drawing->GetCanvasCommandProcessor());
}

TEST(Drawing, CopyWithoutDeepOptionSharesTheRootButNotTheProcessor)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    drawing->SetDescription("text");
    // Gives the original a history and a count of 1, so that the empty history and the 0 of the
    // copy below show that neither was taken over.
    drawing->GetCanvasCommandProcessor()->Submit(new StepCommand);
    ASSERT_EQ(drawing->GetModificationCount(), 1);
    const int rootRefs = drawing->GetRootObject()->GetRefCount();

    d2aSmrtPtr<d2aDrawing> copy(static_cast<d2aDrawing*>(drawing->Clone(0)));
    EXPECT_EQ(copy->GetRootObject(), drawing->GetRootObject());
    // The copy holds the shared root with a count of its own, so the root outlives whichever of
    // the two drawings goes first.
    EXPECT_GT(drawing->GetRootObject()->GetRefCount(), rootRefs);
    EXPECT_NE(copy->GetCanvasCommandProcessor(), drawing->GetCanvasCommandProcessor());
    EXPECT_TRUE(copy->GetCanvasCommandProcessor()->GetRootGroup()->IsEmpty());
    EXPECT_EQ(copy->GetModificationCount(), 0);
    EXPECT_TRUE(copy->GetDescription().empty());
    EXPECT_NE(copy->GetLayerSetup(), drawing->GetLayerSetup());
}

TEST(Drawing, DeepCopyRelinksObjectsSharedInsideTheTree)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    d2aSmrtPtr<Box> shared(new Box("shared"));
    auto* left = new Box("left");
    auto* right = new Box("right");
    // One box under two parents. A copy that cloned each branch by itself would end up with two
    // boxes where the original has one.
    left->Append(shared.Get());
    right->Append(shared.Get());
    drawing->Append(left);
    drawing->Append(right);

    d2aSmrtPtr<d2aDrawing> copy(static_cast<d2aDrawing*>(drawing->Clone(clone_deep)));
    d2aCanvasObject* root = copy->GetRootObject();
    ASSERT_NE(root, drawing->GetRootObject());
    d2aCanvasObject* copiedLeft = root->Find("left");
    d2aCanvasObject* copiedRight = root->Find("right");
    ASSERT_TRUE(copiedLeft && copiedRight);
    d2aCanvasObject* fromLeft = copiedLeft->Find("shared");
    EXPECT_NE(fromLeft, shared.Get());
    // Both copied parents lead to one and the same new box, and that box belongs to the copied
    // drawing, not to the original.
    EXPECT_EQ(fromLeft, copiedRight->Find("shared"));
    EXPECT_EQ(fromLeft->GetRoot(), copy.Get());
}

TEST(Drawing, NullRootIsRefusedAndCloneRootFromCopiesTheTree)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    d2aCanvasObject* root = drawing->GetRootObject();
    {
        // Collects the wx asserts while it is in scope, so the refused null doesn't bring up an
        // assert dialog. The block ends before the normal calls go on.
        ExpectAsserts asserts;
        drawing->SetRootObject(nullptr);
        EXPECT_TRUE(asserts.Saw("d2aDrawing its root object can not be NULL"));
    }
    EXPECT_EQ(drawing->GetRootObject(), root);

    d2aSmrtPtr<d2aDrawing> other(new d2aDrawing);
    other->Append(new Box("a"));
    drawing->CloneRootFrom(other.Get());
    ASSERT_NE(drawing->GetRootObject(), other->GetRootObject());
    d2aCanvasObject* a = drawing->GetRootObject()->Find("a");
    ASSERT_TRUE(a);
    EXPECT_NE(a, other->GetRootObject()->Find("a"));
    // The copied tree has to point to the drawing that received it. A root left over from the
    // source would send its updates to the wrong drawing.
    EXPECT_EQ(a->GetRoot(), drawing.Get());
    // The content stays what it was.
    EXPECT_EQ(drawing->GetContentObject(), root);
}

TEST(Drawing, LinkReferenceTakesARootOnlyWhenThereIsNone)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    d2aCanvasObject* root = drawing->GetRootObject();
    d2aSmrtPtr<Box> box(new Box("b"));
    // The drawing has had a root since its construction, so the offered box is refused and stays
    // with the local pointer. Null is refused in the same way.
    EXPECT_FALSE(drawing->LinkReference(box.Get()));
    EXPECT_FALSE(drawing->LinkReference(nullptr));
    EXPECT_EQ(drawing->GetRootObject(), root);
}

TEST(Drawing, ParentSeesEveryEventFirst)
{
    d2aSmrtPtr<Holder> holder(new Holder);
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    drawing->SetParent(holder.Get());
    std::vector<std::string> order;
    drawing->Bind(d2aEVT_DRAWING_UPDATE, [&](d2aDrawingEvent& event) {
        // The handler runs on the drawing and looks at what the parent has recorded so far. An
        // empty list would mean that the drawing was served before its parent. The null test comes
        // first because the second event is sent after the parent is gone.
        order.push_back(!holder ? "no parent" : holder->seen.empty() ? "drawing first" : "parent first");
        event.Skip();
    });
    drawing->SendUpdateEvent(d2aUPDATE_VIEW_8);
    EXPECT_EQ(order, Entries{"parent first"});
    ASSERT_EQ(holder->seen.size(), 1u);
    EXPECT_EQ(holder->seen[0], d2aEVT_DRAWING_UPDATE);

    // A parent that goes away is not reached any more.
    holder = nullptr;
    EXPECT_FALSE(drawing->GetParent());
    drawing->SendUpdateEvent(d2aUPDATE_VIEW_8);
    EXPECT_EQ(order, (Entries{"parent first", "no parent"}));
}

TEST(Drawing, HandlerDroppingTheLastReferenceDoesNotEndTheDrawingMidEvent)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    drawing->Bind(d2aEVT_DRAWING_UPDATE, [&](d2aDrawingEvent& event) {
        // Captured by reference, so this lets go of the last outside pointer while the drawing is
        // still handling the event. The drawing has to keep itself alive until the handling is
        // over.
        drawing = nullptr;
        event.Skip();
    });
    // The call goes through a plain pointer because the counted one turns null during it. The
    // plain one must not be used after the call.
    d2aDrawing* raw = drawing.Get();
    raw->SendUpdateEvent(d2aUPDATE_VIEW_8);
    EXPECT_FALSE(drawing);
}

TEST(Drawing, RootWalkOfOneDrawingLeavesAnotherDrawingItsObjects)
{
    d2aSmrtPtr<d2aDrawing> outer(new d2aDrawing);
    d2aSmrtPtr<d2aDrawing> inner(new d2aDrawing);
    auto* box = new Box("inner");
    inner->Append(box);
    // The walker sets roots for one drawing but is started on another. It must notice that the
    // objects have their own drawing and leave their root as it is.
    d2aWalker_SetRoot walker(outer.Get());
    walker.Start(inner.Get());
    EXPECT_EQ(box->GetRoot(), inner.Get());
    EXPECT_EQ(inner->GetRootObject()->GetRoot(), inner.Get());
}

// A walk of a drawing is about the objects drawn: it visits the tree and
// leaves the layer table alone, whatever the walker.
TEST(Drawing, WalkersLeaveTheLayerTableAlone)
{
    class Counter : public d2aWalkerIOHandler
    {
    public:
        bool WalkTask(wxObject*, wxObject* object, int event) override
        {
            // An object is reported at more than one phase of the walk. Counting at the start
            // phase alone counts each visit once.
            if (event == d2aWalkEvent_ObjectStart) {
                if (dynamic_cast<d2aLayers*>(object) || dynamic_cast<d2aLayerInfo*>(object))
                    ++layerVisits;
                if (dynamic_cast<Box*>(object))
                    ++boxVisits;
            }
            // The answer steers the walk, so it is left to the common helper for the phase; the
            // counter itself changes nothing about which objects are visited.
            return d2aWalkPhaseAnswer(event);
        }
        int layerVisits = 0;
        int boxVisits = 0;
    };
    QuietDrawing quiet;
    ASSERT_TRUE(quiet.drawing->GetLayerSetup());
    // Zero visits only mean something if the table has layers that could have been visited.
    ASSERT_GT(quiet.drawing->GetLayerSetup()->GetLayerIndex().size(), 1u);
    Counter counter;
    counter.Start(quiet.drawing.Get());
    EXPECT_EQ(counter.layerVisits, 0);
    EXPECT_EQ(counter.boxVisits, 1);
}

// --------------------------------------------------------------------- end

namespace
{

// The id is made and registered on the first call, and later calls return the same one. It is
// never deleted, so the registration can't be left pointing to a destroyed id.
const d2aPropertyIdClipPath& EndingClipId()
{
    static auto* id = [] {
        auto* made = new d2aPropertyIdClipPath("endingClip", 0);
        d2aObject::AddPropertyId(made);
        return made;
    }();
    return *id;
}

} // namespace

// Whatever can still hold an object of a drawing that ends (an undo step, the
// clipboard, a reference, a kept graph) holds it by a counted pointer, at any
// depth of the tree, of a nested drawing, through a property or released.
// Those objects lose their root with their subtrees; the others die, and
// what they tell on the way (a dying pin tells its peers) reaches nothing
// freed. Run under valgrind, it shows no access to freed memory.
TEST(DrawingEnd, ObjectsHeldBeyondTheDrawingLoseTheirRootAndTheRestDie)
{
    // The counter covers the boxes of the whole program, so the test works with the difference
    // from here.
    const int aliveBefore = Box::alive;
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    d2aCanvasObject* root = drawing->GetRootObject();

    auto* kept = new Box("kept");
    auto* keptChild = new Box("kept child");
    kept->Append(keptChild);
    auto* parent = new Box("parent");
    auto* grandchild = new Box("grandchild");
    // This box is held below while its parent is not. It has to survive the end of the parent and
    // bring its own child along.
    auto* deep = new Box("deep");
    grandchild->Append(deep);
    parent->Append(grandchild);
    parent->Append(new Box("dies with parent"));
    auto* released = new Box("released");
    d2aSmrtPtr<d2aPolygonL> clip = new d2aPolygonL();
    clip->AddPoint(0, 0);
    clip->AddPoint(0, 5);
    clip->AddPoint(5, 5);
    auto* clipped = new Box("clipped");
    // The polygon is no child of the box. It can be reached through the property alone, so a walk
    // over children would miss it.
    clipped->SetProperty(new d2aClipPathProperty(&EndingClipId(), clip.Get()));
    auto* wired = new Box("wired");
    auto* peer = new Box("peer");
    d2aPin* dying = wired->AddPin("out", 0, 0, 0, d2aPinClass::Standard);
    d2aPin* living = peer->AddPin("in", 10, 0, 0, d2aPinClass::Standard);
    // Ties an object that will die to one that will be held. When the first pin goes, it tells the
    // second, which must still be in a fit state to hear it.
    dying->ConnectTo(living);
    for (d2aCanvasObject* child :
         {static_cast<d2aCanvasObject*>(kept), static_cast<d2aCanvasObject*>(parent),
          static_cast<d2aCanvasObject*>(released), static_cast<d2aCanvasObject*>(clipped),
          static_cast<d2aCanvasObject*>(wired), static_cast<d2aCanvasObject*>(peer)})
        root->Append(child);
    // Set after the box was appended, so it stays in the parent's list and is marked as released.
    // It still has the drawing as its root, which is asserted before the end.
    released->SetRelease(true);

    // A cameleon in the tree with a drawing of its own.
    auto* cameleon = new d2aCameleon("nested");
    auto* diagram = new d2aDiagram(cameleon, 0, 0);
    cameleon->AddAppearance(diagram);
    d2aDrawing* nested = diagram->GetDrawing();
    ASSERT_TRUE(nested);
    auto* inNested = new Box("in nested");
    // Sits in the drawing of the cameleon's diagram, a second drawing that ends as a consequence
    // of the outer one ending.
    nested->Append(inNested);
    root->Append(cameleon);

    // The vector's counted pointers stand for an undo step or the clipboard. The local pointer to
    // the polygon is dropped next, so that the vector and the property are its only holders.
    const std::vector<d2aCanvasObjectPtr> held = {kept, grandchild, released, clip.Get(), peer, inNested};
    clip = nullptr;
    // Makes sure that each held object had a root to lose; otherwise the null checks after the end
    // would prove nothing.
    for (const d2aCanvasObjectPtr& object : held)
        ASSERT_NE(object->GetRoot(), nullptr) << object->GetName();
    ASSERT_EQ(released->GetRoot(), drawing.Get());
    drawing = nullptr;

    for (const d2aCanvasObjectPtr& object : held)
        EXPECT_EQ(object->GetRoot(), nullptr) << object->GetName();
    // Plain pointers may be used here because the boxes above them are held. They show that the
    // root is taken from whole subtrees and not just from the held object itself.
    EXPECT_EQ(keptChild->GetRoot(), nullptr);
    EXPECT_EQ(deep->GetRoot(), nullptr);
    EXPECT_EQ(living->GetRoot(), nullptr);
    // The dead pin must have left no connection behind in its peer.
    EXPECT_EQ(living->IsConnectedTo(nullptr), nullptr);
    // The held boxes and their children live on; every other box died.
    EXPECT_EQ(Box::alive - aliveBefore, 7);
    // A pending object tells its root. With a root left over, this would write to the freed
    // drawing, which valgrind would show even where the checks above passed.
    for (const d2aCanvasObjectPtr& object : held)
        object->SetPending(true);
    living->SetPending(true);
}

// Deleted objects stay in their parent's list, marked released, for the
// undo step that brings them back. Under an object that outlives the
// drawing (held by something else, or the root held beyond the drawing)
// they outlive it too and must not keep its root: a later change to one of
// them (a dying pin tells its peers) would write to the freed drawing.
TEST(DrawingEnd, DeletedObjectsUnderASurvivorLoseTheirRoot)
{
    // The same tree with two different survivors: the group alone, or the root with all that is
    // below it. Each round makes its own drawing.
    for (const bool rootHeld : {false, true}) {
        SCOPED_TRACE(rootHeld ? "root held" : "group held");
        d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
        d2aCanvasObjectPtr root = drawing->GetRootObject();
        d2aCanvasObjectPtr group = new Box("group");
        root->Append(group.Get());
        auto* deleted = new Box("deleted");
        auto* insideDeleted = new Box("inside deleted");
        auto* deletedInside = new Box("deleted inside deleted");
        deleted->Append(insideDeleted);
        deleted->Append(deletedInside);
        group->Append(deleted);
        // Deleted objects on two levels: one directly under the group and one inside that deleted
        // object. A walk that stops at released objects would reach neither.
        deletedInside->SetRelease(true);
        deleted->SetRelease(true);
        auto* deletedAtTop = new Box("deleted at top");
        root->Append(deletedAtTop);
        deletedAtTop->SetRelease(true);
        std::vector<d2aCanvasObjectPtr> survivors = {deleted, insideDeleted, deletedInside};
        // With the root held, the box deleted at the top survives as well and is checked. With the
        // group held, the root pointer is given up before the drawing ends, and that box may die
        // with the root, so its plain pointer isn't touched again.
        if (rootHeld)
            survivors.push_back(deletedAtTop);
        else
            root = nullptr;
        drawing = nullptr;

        for (const d2aCanvasObjectPtr& object : survivors) {
            EXPECT_EQ(object->GetRoot(), nullptr) << object->GetName();
            object->SetPending(true);
        }
    }
}

// An object reached through a reference before its own parent lets it go
// has lost its root by then; held elsewhere, its deleted children must lose
// theirs too.
TEST(DrawingEnd, DeletedObjectsUnderAReferencedSurvivorLoseTheirRoot)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    d2aCanvasObject* root = drawing->GetRootObject();
    d2aCanvasObjectPtr referenced = new Box("referenced");
    auto* reference = new d2aCanvasObjectReference(0, 0, referenced.Get());
    // The order of these two appends matters: the reference comes first, so the referenced object
    // is reached through it before the root gets to it as its own child.
    root->Append(reference);
    root->Append(referenced.Get());
    auto* deleted = new Box("deleted");
    referenced->Append(deleted);
    deleted->SetRelease(true);
    ASSERT_EQ(deleted->GetRoot(), drawing.Get());
    // The root is the only holder of the reference, so the reference is sure to die with the
    // drawing.
    ASSERT_EQ(reference->GetRefCount(), 1);
    drawing = nullptr;

    EXPECT_EQ(referenced->GetRoot(), nullptr);
    EXPECT_EQ(deleted->GetRoot(), nullptr);
    deleted->SetPending(true);
}

// A root replaced by another (a program imported over a controller's) is
// kept by the undo step that brings it back, and the drawing still holds it
// as its content. Should the step outlive the drawing, the old root and its
// objects must not keep it.
TEST(DrawingEnd, AReplacedRootKeptByAnUndoStepLosesTheRoot)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    d2aCanvasObjectPtr kept = drawing->GetRootObject();
    auto* inKept = new Box("in kept");
    auto* deletedInKept = new Box("deleted in kept");
    kept->Append(inKept);
    kept->Append(deletedInKept);
    deletedInKept->SetRelease(true);
    // The old root is now held by the local pointer and, as its content, by the drawing. It is no
    // longer part of the tree under the new root, so a clean-up of that tree alone would miss it.
    drawing->SetRootObject(new d2aCanvasObject);
    drawing = nullptr;

    for (d2aCanvasObject* object :
         {kept.Get(), static_cast<d2aCanvasObject*>(inKept), static_cast<d2aCanvasObject*>(deletedInKept)}) {
        EXPECT_EQ(object->GetRoot(), nullptr) << object->GetName();
        object->SetPending(true);
    }
}

// Thread-local objects end in the reverse order of their making: a drawing
// held by one made before the thread first ended a drawing ends after
// whatever that end made, and still lets its tree go.
TEST(DrawingEnd, ADrawingHeldByAThreadLocalEndsWithTheThread)
{
    d2aCanvasObjectPtr survivor = new Box("survivor");
    std::thread worker([&survivor] {
        // Made before the thread ends its first drawing. At the end of the thread this one is
        // destroyed after the thread-local objects that were made later.
        thread_local d2aSmrtPtr<d2aDrawing> held;
        held = new d2aDrawing;
        held->GetRootObject()->Append(survivor.Get());
        d2aSmrtPtr<d2aDrawing> ended(new d2aDrawing);
        // Ends a drawing on this thread, so whatever its ending sets up for the thread now exists
        // and will be gone before the held drawing ends.
        ended = nullptr;
    });
    // The thread's own objects are destroyed before join returns, so the check below sees the
    // state after the second drawing has ended.
    worker.join();
    EXPECT_EQ(survivor->GetRoot(), nullptr);
}

// ----------------------------------------------------------------- updates

TEST(DrawingUpdates, PassSendsItsHintsThenTheAvailabilityOfLayers)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    DrawingEventLog log(*drawing);
    d2aLayers* layers = drawing->GetLayerSetup();
    layers->GetLayerInfo(3);
    layers->GetLayerInfo(5);
    // Making the two layers may itself leave updates pending. They are cleared so that the log
    // holds only what the two boxes cause.
    drawing->SetUpdatesPending(false);
    auto* kept = new Box("kept");
    kept->SetLayer(5);
    auto* gone = new Box("gone");
    gone->SetLayer(3);
    drawing->Append(kept);
    drawing->Append(gone);
    ASSERT_TRUE(drawing->UpdatePendingObjects());
    // The codes are the hints of the update events in the order they were sent. No availability
    // entry follows, although both layers have objects.
    EXPECT_EQ(log.entries, (Entries{"0x802", "0x102", "0x202"}));
    EXPECT_TRUE(layers->GetLayerInfo(3)->GetAvailable());
    EXPECT_FALSE(kept->GetPending());
    EXPECT_FALSE(drawing->GetUpdatesPending());
    // The result tells whether there was anything to do; the pass before has left nothing pending.
    EXPECT_FALSE(drawing->UpdatePendingObjects());

    // Layer 3 loses its only object, layer 5 keeps its own.
    log.entries.clear();
    drawing->GetRootObject()->ReleaseChild(gone);
    // Gives the second pass an object to update, besides the one that went away.
    kept->SetPending(true);
    ASSERT_TRUE(drawing->UpdatePendingObjects());
    // The availability comes after the hints and only for the layer where it changed. Layer 5
    // still has its box and gets no entry.
    EXPECT_EQ(log.entries, (Entries{"0x802", "0x102", "0x202", "avail 3"}));
    EXPECT_FALSE(layers->GetLayerInfo(3)->GetAvailable());
    EXPECT_TRUE(layers->GetLayerInfo(5)->GetAvailable());
}

TEST(DrawingUpdates, PendingLayerSetupTakesTheLayerRoute)
{
    QuietDrawing quiet;
    d2aDrawing& drawing = *quiet.drawing;
    drawing.GetLayerSetup()->SetPending(true);
    ASSERT_TRUE(drawing.GetUpdatesPending());
    DrawingEventLog log(drawing);
    ASSERT_TRUE(drawing.UpdatePendingObjects());
    // Compared with a pass for objects, 0x102 and 0x202 are missing and 0x004 takes their place.
    // The change of the table is signalled before the first hint.
    EXPECT_EQ(log.entries, (Entries{"layers", "0x802", "0x004"}));
    EXPECT_FALSE(drawing.GetLayerSetup()->GetPending());

    // A single pending layer takes it without the signal.
    log.entries.clear();
    drawing.GetLayerSetup()->GetLayerInfo(3)->SetPending(true);
    ASSERT_TRUE(drawing.UpdatePendingObjects());
    EXPECT_EQ(log.entries, (Entries{"0x802", "0x004"}));
}

TEST(DrawingUpdates, LayerPropertyChangeLeadsToTheLayerRoute)
{
    QuietDrawing quiet;
    d2aDrawing& drawing = *quiet.drawing;
    // The value is set on one layer through its property id, yet the whole table becomes pending.
    // That is why the log starts with the signal that a single pending layer doesn't give.
    d2aLayerInfo::PropIdLayerVisible->SetValue(drawing.GetLayerSetup()->GetLayerInfo(3), false);
    EXPECT_TRUE(drawing.GetLayerSetup()->GetPending());
    DrawingEventLog log(drawing);
    drawing.UpdatePendingObjects();
    // front() on an empty vector is undefined, so an empty log has to stop the test here.
    ASSERT_FALSE(log.entries.empty());
    EXPECT_EQ(log.entries.front(), "layers");
}

TEST(DrawingUpdates, SuspensionDefersThePassToTheFirstIdleAfterIt)
{
    QuietDrawing quiet;
    d2aDrawing& drawing = *quiet.drawing;
    DrawingEventLog log(drawing);
    // While updates are suspended, the drawing reports nothing pending, but the box keeps its own
    // mark. That mark is what the later pass finds.
    drawing.SetIgnorePendingObjects(true);
    quiet.box->SetPending(true);
    EXPECT_FALSE(drawing.GetUpdatesPending());
    wxIdleEvent idle;
    drawing.ProcessEvent(idle);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(quiet.box->GetPending());

    drawing.SetIgnorePendingObjects(false);
    drawing.ProcessEvent(idle);
    // No new change is made after the suspension ends; the idle event alone starts the pass. This
    // route sends 0x028 after the three hints of a direct pass.
    EXPECT_EQ(log.entries, (Entries{"0x802", "0x102", "0x202", "0x028"}));
    EXPECT_FALSE(quiet.box->GetPending());
}

TEST(DrawingUpdates, IdleWithNothingPendingSendsNothing)
{
    QuietDrawing quiet;
    DrawingEventLog log(*quiet.drawing);
    wxIdleEvent idle;
    quiet.drawing->ProcessEvent(idle);
    EXPECT_TRUE(log.entries.empty());
}

TEST(DrawingUpdates, IdlePropagatesOnlyAfterFourSeconds)
{
    QuietDrawing quiet;
    d2aDrawing& drawing = *quiet.drawing;
    // One second is less than the limit, so the idle event must leave the time of the last check
    // exactly as it was.
    const wxDateTime recent = wxDateTime::UNow() - wxTimeSpan::Milliseconds(1000);
    drawing.SetLastCheckTime(recent);
    wxIdleEvent idle;
    drawing.ProcessEvent(idle);
    EXPECT_EQ(drawing.GetLastCheckTime(), recent);

    const wxDateTime old = wxDateTime::UNow() - wxTimeSpan::Milliseconds(4500);
    drawing.SetLastCheckTime(old);
    drawing.ProcessEvent(idle);
    // The check sets the time to about now, which is 4.5 seconds after the old value. Comparing
    // with the old value plus 4 leaves half a second of slack and needs no second reading of the
    // clock.
    EXPECT_GT(drawing.GetLastCheckTime(), old + wxTimeSpan::Milliseconds(4000));
}

TEST(DrawingUpdates, PropagationMarksDependentsUntilNothingNewIsMarked)
{
    QuietDrawing quiet;
    d2aDrawing& drawing = *quiet.drawing;
    // A highlighted parent redraws with its pending child, and its own
    // highlighted parent with it.
    auto* outer = new Box("outer");
    auto* middle = new Box("middle");
    auto* inner = new Box("inner");
    outer->Append(middle);
    middle->Append(inner);
    drawing.Append(outer);
    // Updates are run after the appends and again after the highlights, because both leave objects
    // pending. The ASSERT then confirms that the outer box starts unmarked.
    drawing.UpdatePendingObjects();
    outer->SetHighLight(true);
    middle->SetHighLight(true);
    drawing.UpdatePendingObjects();
    ASSERT_FALSE(outer->GetPending());
    // Only the innermost box is marked. The middle one follows from it, and the outer one follows
    // only from the middle, so a single look at the box that was changed would not reach the top.
    inner->SetPending(true);
    drawing.PropagatePendingDependencies();
    EXPECT_TRUE(middle->GetPending());
    EXPECT_TRUE(outer->GetPending());
    EXPECT_TRUE(drawing.GetUpdatesPending());
}

TEST(DrawingUpdates, FullUpdateEventBringsPendingObjectsUpToDateFirst)
{
    QuietDrawing quiet;
    d2aDrawing& drawing = *quiet.drawing;
    DrawingEventLog log(drawing);
    quiet.box->SetPending(true);
    drawing.SendUpdateEvent(d2aUPDATE_ALL);
    // With an object pending, 0x040 goes out before the full update. The second call finds nothing
    // pending and sends the full update alone.
    EXPECT_EQ(log.entries, (Entries{"0x040", "0x004"}));
    EXPECT_FALSE(quiet.box->GetPending());
    EXPECT_FALSE(drawing.GetUpdatesPending());

    log.entries.clear();
    drawing.SendUpdateEvent(d2aUPDATE_ALL);
    EXPECT_EQ(log.entries, Entries{"0x004"});
}

TEST(DrawingUpdates, NewLayerSetupIsSignalled)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    DrawingEventLog log(*drawing);
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    drawing->SetLayerSetup(layers.Get());
    EXPECT_EQ(drawing->GetLayerSetup(), layers.Get());
    EXPECT_EQ(layers->GetRoot(), drawing.Get());
    drawing->SetLayerSetup(nullptr);
    // The local pointer still holds the old table, so its address can't be taken by a new one and
    // the comparison is reliable.
    EXPECT_NE(drawing->GetLayerSetup(), layers.Get());
    EXPECT_EQ(log.entries, (Entries{"layers", "layers"}));
}

TEST(DrawingUpdates, DoneUndoneRedoneChangeTheModificationCount)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    DrawingEventLog log(*drawing);
    d2aCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    ASSERT_TRUE(processor->Submit(new StepCommand));
    ASSERT_TRUE(processor->Undo());
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(drawing->GetModificationCount(), 1);
    // The count goes 1, 0, 1. Each step is announced as a difference, so a listener can follow it
    // without asking the drawing.
    EXPECT_EQ(log.entries, (Entries{"mod +1", "mod -1", "mod +1"}));

    // A command that changes nothing of the document leaves the count.
    auto* quiet = new StepCommand;
    // Has to be set before the command is submitted, since the count is changed when the command
    // is done.
    quiet->SetModifies(false);
    processor->Submit(quiet);
    processor->Undo();
    EXPECT_EQ(drawing->GetModificationCount(), 1);
}

TEST(DrawingUpdates, ViewsLearnOfCommandsThroughTheDrawing)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    std::vector<wxEventType> seen;
    // The tag gives Bind the event class that belongs to a plain event type, which lets one loop
    // bind both types with the same handler.
    for (wxEventType type : {wxEventType(d2aEVT_COMMAND_DONE), wxEventType(d2aEVT_UNDO_REDO_LABELS)})
        drawing->Bind(wxEventTypeTag<d2aCommandProcessorEvent>(type), [&](d2aCommandProcessorEvent& event) {
            seen.push_back(event.GetEventType());
            event.Skip();
        });
    drawing->GetCanvasCommandProcessor()->Submit(new StepCommand);
    // Only the presence of each type is checked, so the order and the number of label events are
    // left open.
    EXPECT_NE(std::find(seen.begin(), seen.end(), d2aEVT_COMMAND_DONE), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), d2aEVT_UNDO_REDO_LABELS), seen.end());
}

TEST(Drawing, LayerTableIsTheHabitatsOfWhenItWasMadeAndItsOwn)
{
    d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
    // A counted pointer, because the habitat is given another table below and this one has to
    // survive until it is put back.
    const d2aSmrtPtr<d2aLayers> original = habitat->GetLayerSetup();
    ASSERT_TRUE(original);
    d2aSmrtPtr<d2aDrawing> before(new d2aDrawing);
    d2aSmrtPtr<d2aDrawing> copyBefore(static_cast<d2aDrawing*>(before->Clone(clone_deep)));
    // The habitat gets another table before the drawings ask for theirs.
    auto* replacement = static_cast<d2aLayers*>(original->Clone(clone_deep));
    // Asking for a number that isn't there adds the layer, so the two tables differ in size. The
    // sizes below then tell which table a drawing was made from.
    replacement->GetLayerInfo(42);
    habitat->SetLayerSetup(replacement);
    d2aSmrtPtr<d2aDrawing> after(new d2aDrawing);
    const size_t originalLayers = original->GetLayerIndex().size();
    for (d2aDrawing* drawing : {before.Get(), copyBefore.Get()}) {
        // The first time this test asks these two drawings for their table, and the habitat has
        // already moved on. They must still come up with the layers of the earlier one, each in a
        // table of its own.
        d2aLayers* layers = drawing->GetLayerSetup();
        ASSERT_TRUE(layers);
        EXPECT_NE(layers, original.Get());
        EXPECT_EQ(layers->GetLayerIndex().size(), originalLayers);
        EXPECT_EQ(layers->GetRoot(), drawing);
    }
    EXPECT_NE(before->GetLayerSetup(), copyBefore->GetLayerSetup());
    ASSERT_TRUE(after->GetLayerSetup());
    EXPECT_NE(after->GetLayerSetup(), replacement);
    EXPECT_EQ(after->GetLayerSetup()->GetLayerIndex().size(), replacement->GetLayerIndex().size());
    EXPECT_GT(replacement->GetLayerIndex().size(), originalLayers);
    // The habitat is shared by all tests, so it gets its first table back.
    habitat->SetLayerSetup(original.Get());
}

TEST(Drawing, AppendAnnouncesCameleonsAndTheirInstancesOnly)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    std::vector<d2aCameleon*> announced;
    drawing->Bind(d2aEVT_CAMELEON, [&](d2aCameleonEvent& event) {
        announced.push_back(event.GetCameleon());
        event.Skip();
    });
    d2aSmrtPtr<d2aCameleon> cameleon = new d2aCameleon("c");
    drawing->Append(new Box("plain"));
    EXPECT_TRUE(announced.empty());
    drawing->Append(cameleon.Get());
    // The event for an instance carries the cameleon it was made from, so the same pointer is
    // expected twice. The plain box before it raised no event.
    drawing->Append(new d2aCameleonInst(0, 0, cameleon->GetDiagram(true)));
    EXPECT_EQ(announced, (std::vector<d2aCameleon*>{cameleon.Get(), cameleon.Get()}));
}

TEST(Drawing, ArrangeCameleonsPlacesTheLiveOnesInRows)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    std::vector<d2aCameleon*> cameleons;
    for (const char* name : {"a", "gone", "b", "c"}) {
        // Each shows as its 30 x 10 placeholder.
        auto* cameleon = new d2aCameleon(name);
        drawing->Append(cameleon);
        cameleons.push_back(cameleon);
    }
    drawing->Append(new Box("plain", 7, 7));
    // Still in the parent's list but released, so it must take no place in the rows; "b" moves up
    // next to "a".
    cameleons[1]->SetRelease(true);
    drawing->ArrangeCameleons(2);
    // Two to a row: "a" at x 50, then "b" at 81, one more than the width of 30 further on, then
    // "c" back at 50 in the next row. The entry with -1 only keeps the indices in step and is
    // skipped.
    const wxPoint2DDouble expected[] = {{50, 59}, {-1, -1}, {81, 59}, {50, 68}};
    for (std::size_t n = 0; n < cameleons.size(); ++n) {
        if (n == 1)
            continue;
        EXPECT_DOUBLE_EQ(cameleons[n]->GetPosition().m_x, expected[n].m_x) << n;
        EXPECT_DOUBLE_EQ(cameleons[n]->GetPosition().m_y, expected[n].m_y) << n;
    }
    EXPECT_DOUBLE_EQ(cameleons[1]->GetPosition().m_x, 0);
}

// The global layer dialog edits the habitat's table in place: drawings made
// before keep the table they were made with.
TEST(Drawing, AnInPlaceEditOfTheHabitatsTableMissesEarlierDrawings)
{
    d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
    const d2aSmrtPtr<d2aLayers> original = habitat->GetLayerSetup();
    ASSERT_TRUE(original);
    // The edit below changes the original table itself, so putting that one back would leave layer
    // 43 in it. The copy taken here is what the habitat gets at the end.
    const d2aSmrtPtr<d2aLayers> kept(static_cast<d2aLayers*>(original->Clone(clone_deep)));
    const size_t layersBefore = original->GetLayerIndex().size();
    d2aSmrtPtr<d2aDrawing> before(new d2aDrawing);
    original->GetLayerInfo(43);
    // Proves that the edit took effect; otherwise equal sizes below would say nothing.
    ASSERT_GT(original->GetLayerIndex().size(), layersBefore);
    ASSERT_TRUE(before->GetLayerSetup());
    EXPECT_EQ(before->GetLayerSetup()->GetLayerIndex().size(), layersBefore);
    habitat->SetLayerSetup(kept.Get());
}

namespace
{

// What a drawing sees of a table: every layer with its name, switches,
// order and colours.
std::string Seen(d2aLayers& layers)
{
    // A style without data has no colour to ask for and counts as 0.
    const auto rgba = [](const auto& style) { return style.GetData() ? style.GetColour().GetRGBA() : 0u; };
    std::ostringstream text;
    // One line of text for each layer, so two tables can be compared as strings and a failed check
    // shows the layer that differs. The qualified calls read the fill and stroke as
    // d2aCanvasObject gives them, past any override in the layer class.
    for (const auto& [number, layer] : layers.GetLayerIndex())
        text << number << ' ' << layer->GetName() << ' ' << layer->GetVisible() << layer->GetSelectable()
             << layer->GetRead() << ' ' << layer->GetOrder() << ' ' << rgba(layer->d2aCanvasObject::GetFill())
             << ' ' << rgba(layer->d2aCanvasObject::GetStroke()) << '\n';
    return text.str();
}

// The habitat's table of every case is a fresh copy, and the habitat gets
// its own back afterwards.
class HabitatTableEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_original = Habitat()->GetLayerSetup();
        ASSERT_TRUE(m_original);
    }
    // gtest runs this after a failed ASSERT in the test body too, so the habitat gets its table
    // back in that case as well.
    void TearDown() override { Habitat()->SetLayerSetup(m_original.Get()); }
    static d2aHabitat* Habitat() { return d2aCanvasGlobals->GetHabitat(); }
    // The returned table belongs to the habitat. The pointer is good until the habitat is given
    // another one, which the next call of this method does.
    d2aLayers* FreshTable()
    {
        auto* table = static_cast<d2aLayers*>(m_original->Clone(clone_deep));
        Habitat()->SetLayerSetup(table);
        return table;
    }

private:
    d2aSmrtPtr<d2aLayers> m_original;
};

// A drawing read from canvas XML without a table of its own.
d2aDrawing* LoadedWithoutTable()
{
    d2aSmrtPtr<d2aDrawing> saved(new d2aDrawing);
    // Leaves the table out of the XML, so the drawing that reads it has to rely on the habitat's
    // table. Both steps go through memory and need no file.
    saved->SetSaveLayerSetup(false);
    std::ostringstream stream;
    d2aIOHandlerCVGOut out;
    EXPECT_TRUE(out.SaveDrawing(stream, saved.Get()));
    // Returned without an owner, so the caller has to put it into a counted pointer at once.
    auto* loaded = new d2aDrawing;
    std::istringstream input(stream.str());
    d2aIOHandlerCVGIn in;
    EXPECT_TRUE(in.LoadDrawing(input, loaded));
    return loaded;
}

} // namespace

// Whatever way the habitat's table is changed in place, drawings made,
// copied or read before it keep the table as it was when they were made,
// and a drawing made after it has the table as it is now.
TEST_F(HabitatTableEdit, DrawingsSeeTheTableAsItWasWhenTheyWereMade)
{
    const wxString file = wxFileName::CreateTempFileName("layers");
    {
        d2aSmrtPtr<d2aLayers> written(static_cast<d2aLayers*>(Habitat()->GetLayerSetup()->Clone(clone_deep)));
        // The file holds one layer more than the habitat's table, so reading it is a visible edit
        // like the others in the list.
        written->AddLayer("from the file");
        ASSERT_TRUE(written->SaveLayers(file));
    }
    // Each case is one way to change the table in place: by a plain setter, through the table,
    // through a property id, by adding a layer or by reading a file. A new way of editing belongs
    // in this list, since each could bypass whatever notices the change.
    const struct {
        const char* what;
        std::function<void(d2aLayers&)> edit;
    } cases[] = {
        {"a layer's plain setter", [](d2aLayers& t) { t.GetLayerInfo(1)->SetVisible(false); }},
        {"a layer's name", [](d2aLayers& t) { t.GetLayerInfo(1)->SetName("renamed"); }},
        {"a layer's order", [](d2aLayers& t) { t.GetLayerInfo(2)->SetOrder(999); }},
        {"the table's fill of a layer",
         [](d2aLayers& t) { t.SetFill(2, d2aFill(wxColour(1, 2, 3), d2aFILL_SOLID)); }},
        {"a layer's stroke colour",
         [](d2aLayers& t) { t.GetLayerInfo(3)->SetStrokeColour(wxColour(4, 5, 6)); }},
        {"a layer's id set as a property",
         [](d2aLayers& t) { d2aLayerInfo::PropIdLayerSelectable->SetValue(t.GetLayerInfo(4), false); }},
        {"every layer at once", [](d2aLayers& t) { t.SetReadAll(false); }},
        {"a layer added by name", [](d2aLayers& t) { t.AddLayer("added"); }},
        {"a layer added by number", [](d2aLayers& t) { t.GetLayerInfo(43); }},
        {"a layer file read", [&file](d2aLayers& t) { ASSERT_TRUE(t.LoadLayers(file)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an unedited copy, so the edits don't add up and their order
        // doesn't matter.
        d2aLayers* table = FreshTable();
        d2aSmrtPtr<d2aDrawing> made(new d2aDrawing);
        d2aSmrtPtr<d2aDrawing> copied(static_cast<d2aDrawing*>(made->Clone(clone_deep)));
        d2aSmrtPtr<d2aDrawing> read(LoadedWithoutTable());
        // Taken from a clone, as the drawings' own tables are separate objects too. The three
        // drawings are not asked for their table here, because that could let them fetch it before
        // the edit.
        const std::string then =
            Seen(*d2aSmrtPtr<d2aLayers>(static_cast<d2aLayers*>(table->Clone(clone_deep))));
        c.edit(*table);
        const std::string now = Seen(*table);
        // An edit that Seen doesn't show would let the comparisons below pass without testing
        // anything.
        ASSERT_NE(now, then);
        d2aSmrtPtr<d2aDrawing> after(new d2aDrawing);
        for (d2aDrawing* drawing : {made.Get(), copied.Get(), read.Get()}) {
            // First request for a table by this test, made after the edit. Each drawing has to
            // answer with the state from before it, whether it was made new, copied or read.
            ASSERT_TRUE(drawing->GetLayerSetup());
            EXPECT_EQ(Seen(*drawing->GetLayerSetup()), then);
        }
        ASSERT_TRUE(after->GetLayerSetup());
        // Equal in content to the habitat's table but not the same object, so a later edit of one
        // can't reach the other.
        EXPECT_NE(after->GetLayerSetup(), table);
        EXPECT_EQ(Seen(*after->GetLayerSetup()), now);
    }
    wxRemoveFile(file);
}
