/*
 * Checks how pins are added, joined, parted, searched and generated on canvas objects, first by
 * direct calls, then through walkers, then through undoable commands. Blocks carry pins at given
 * local places, and two pins meet when block position plus pin place agree within a margin. A join
 * is kept on both pins, so tests often join from one side and ask from the other. Searches leave
 * visited marks that must be cleared before the next search. Removed pins and objects are first
 * only marked as released; an Update of the owner takes them out of the list.
 */
#include "PassTestObjects.h"
#include "PinTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHierarchyWalkers.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/canvas/d2aPinWalkers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <gtest/gtest.h>

using canvastest::Box;
using pintest::Block;
using pintest::PinMaker;
using pintest::PinOf;
using pintest::Wire;

namespace
{

// Clears the Bin flag on everything below root and then searches. The search uses that flag as its
// visited mark and does not clear it, so without this step pins reached earlier would be passed
// over. Objects outside root keep their marks.
d2aCanvasObjectList Connected(d2aCanvasObject* root, d2aCanvasObject* object, bool walkWires)
{
    d2aWalker_SetSpecificFlagsCanvasObjects(d2aCanvasOFlags::Bin).Start(root, false);
    d2aCanvasObjectList result;
    object->FindConnectedPins(result, nullptr, walkWires);
    return result;
}

// Gives "owner.pin" for each pin, separated by blanks, so a whole result can be compared as one
// string such as "b.q". The cast is unchecked: the list may hold nothing but pins, each with a
// parent.
std::string PinNames(const d2aCanvasObjectList& pins)
{
    std::string text;
    for (const d2aCanvasObjectPtr& pin : pins) {
        auto* p = static_cast<d2aPin*>(pin.Get());
        text += (text.empty() ? "" : " ") + p->GetParent()->GetName().ToStdString() + "." +
                p->GetName().ToStdString();
    }
    return text;
}

} // namespace

TEST(CanvasPins, AddPinPlacesAFlaggedCloneOfTheTemplate)
{
    d2aSmrtPtr<Box> box = new Box("box");
    box->Update(d2aCanvasObject::UpdateAll);
    EXPECT_FALSE(box->GetHasPins());
    // The flags given here must arrive unchanged on the new pin, while its place, parent and name
    // are its own. A flag that was not passed, here the dynamic one, must stay off.
    d2aPin* here =
        box->AddPin("here", 0, 0, d2aPin::FlagTemporary | d2aPin::FlagOther, d2aPinClass::Standard);
    ASSERT_TRUE(here);
    EXPECT_TRUE(box->GetHasPins());
    EXPECT_EQ(here->GetParent(), box.Get());
    EXPECT_TRUE(here->IsTemporaryPin());
    EXPECT_FALSE(here->IsDynamicPin());
    EXPECT_EQ(here->GetPinFlags(), d2aPin::FlagTemporary | d2aPin::FlagOther);
    d2aPin* there = box->AddPin("there", 4, 5, d2aPin::FlagDynamic, d2aPinClass::Standard);
    EXPECT_EQ(there->GetPosition(), wxPoint2DDouble(4, 5));
    EXPECT_TRUE(there->IsDynamicPin());
    EXPECT_EQ(box->GetPinCount(), 2);

    // Collects assert messages from here on. A null pin class is a caller's error: it is reported
    // and gives nullptr, and no pin is added.
    pelkotest::ExpectAsserts asserts;
    EXPECT_EQ(box->AddPin("none", 0, 0, 0, nullptr), nullptr);
    EXPECT_TRUE(asserts.Saw("pinClass may not be NULL"));
}

TEST(CanvasPins, ConnectPinsReportsPinsApartButJoinsThem)
{
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {0, 0}}});
    // Offsets are multiples of the habitat's accuracy, so the cases hold whatever its value is.
    // Half of it counts as the same place; twice it is reported, yet the pins are joined all the
    // same. The assert is therefore a warning to the caller and does not prevent the join.
    const double accuracy = a->GetHabitat()->ACCUR();
    struct Case {
        double offset;
        bool reported;
    };
    for (const Case& c : {Case{0.5, false}, Case{2, true}}) {
        d2aSmrtPtr<Box> b = Block("b", c.offset * accuracy, 0, {{"q", {0, 0}}});
        pelkotest::ExpectAsserts asserts;
        a->ConnectPins(nullptr, PinOf(a.Get(), "p"), PinOf(b.Get(), "q"));
        EXPECT_EQ(asserts.Saw("two pins are not at same position"), c.reported) << c.offset;
        EXPECT_TRUE(PinOf(a.Get(), "p")->IsConnectedTo(PinOf(b.Get(), "q")));
    }
}

TEST(CanvasPins, ConnectWithJoinsNearPairsWithAFreePin)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    // In absolute terms x and u both lie at (10, 0), y and v both at (10, 10). Block c starts at x
    // = 50, 40 away from the nearest pin of a, far beyond the 0.5 margin used below.
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"x", {10, 0}}, {"y", {10, 10}}});
    d2aSmrtPtr<Box> b = Block("b", 10, 0, {{"u", {0, 0}}, {"v", {0, 10}}});
    d2aSmrtPtr<Box> c = Block("c", 50, 0, {{"s", {0, 0}}, {"t", {0, 1}}});
    // y and v are both taken elsewhere: the pair is passed over but counts.
    PinOf(a.Get(), "y")->ConnectTo(PinOf(c.Get(), "s"));
    PinOf(b.Get(), "v")->ConnectTo(PinOf(c.Get(), "t"));
    EXPECT_TRUE(a->ConnectWith(root.Get(), b.Get(), wxEmptyString, 0.5));
    EXPECT_TRUE(PinOf(a.Get(), "x")->IsConnectedTo(PinOf(b.Get(), "u")));
    EXPECT_FALSE(PinOf(a.Get(), "y")->IsConnectedTo(PinOf(b.Get(), "v")));
    // An object is never joined with itself, although each of its pins trivially meets itself. For
    // c the answer is false because no pair is near enough.
    EXPECT_FALSE(a->ConnectWith(root.Get(), a.Get(), wxEmptyString, 0.5));
    EXPECT_FALSE(a->ConnectWith(root.Get(), c.Get(), wxEmptyString, 0.5));

    // By name: the first pin of a meets b's pin "u", already joined.
    EXPECT_TRUE(a->ConnectWith(root.Get(), b.Get(), "u", 0.5));
    // Still one peer: asking for a join that already exists succeeds but must not enter the same
    // peer a second time.
    EXPECT_EQ(PinOf(a.Get(), "x")->GetConnectedPinsNr(), 1);
    EXPECT_FALSE(a->ConnectWith(root.Get(), b.Get(), "nothing", 0.5));
}

TEST(CanvasPins, DisConnectWithAndAt)
{
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {0, 0}}, {"r", {5, 0}}});
    d2aSmrtPtr<Box> b = Block("b", 0, 0, {{"q", {0, 0}}});
    d2aSmrtPtr<Box> c = Block("c", 5, 0, {{"s", {0, 0}}});
    PinOf(a.Get(), "p")->ConnectTo(PinOf(b.Get(), "q"));
    PinOf(a.Get(), "r")->ConnectTo(PinOf(c.Get(), "s"));
    // Pin r is joined with c, not with b, so naming it finds nothing to part and the join of p and
    // q must survive. Without a name the next call parts every join with b but leaves r and s
    // alone.
    EXPECT_FALSE(a->DisConnectWith(b.Get(), "r"));
    EXPECT_TRUE(a->IsConnected(false, b.Get()));
    EXPECT_TRUE(a->DisConnectWith(b.Get()));
    EXPECT_FALSE(a->IsConnected(false, b.Get()));
    EXPECT_TRUE(a->IsConnected());
    EXPECT_TRUE(a->DisConnectAt(PinOf(a.Get(), "r")));
    EXPECT_FALSE(a->IsConnected());
    EXPECT_FALSE(a->DisConnectAt(nullptr));

    PinOf(a.Get(), "p")->ConnectTo(PinOf(b.Get(), "q"));
    // Without undo all is parted and the answer stays false.
    EXPECT_FALSE(a->DisConnectWith(nullptr));
    EXPECT_FALSE(a->IsConnected());
    PinOf(a.Get(), "p")->ConnectTo(PinOf(b.Get(), "q"));
    // The same call with undo asked for does report success. A caller that passes null for the
    // other object can therefore rely on the answer only in this form.
    EXPECT_TRUE(a->DisConnectWith(nullptr, wxEmptyString, true));
    EXPECT_FALSE(b->IsConnected());
}

TEST(CanvasPins, FindConnectedPinsThroughWiresOrNot)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {0, 0}}});
    d2aSmrtPtr<Box> b = Block("b", 30, 0, {{"q", {0, 0}}});
    d2aSmrtPtr<Wire> w = new Wire("w", {0, 0}, {30, 0});
    // The type is spelled out because the pointers are to Box and to Wire, and a plain braced list
    // of different types would not compile. All three must be below root, or the clearing of the
    // marks would miss them.
    for (d2aCanvasObject* o : std::initializer_list<d2aCanvasObject*>{a.Get(), b.Get(), w.Get()})
        root->Append(o);
    PinOf(a.Get(), "p")->ConnectTo(PinOf(w.Get(), "begin"));
    PinOf(w.Get(), "end")->ConnectTo(PinOf(b.Get(), "q"));
    // Going through wires, the search steps from w.begin to w.end and reports the pin beyond, b.q.
    // Not going through, it stops at the first peer, the wire's own begin pin. Connected clears
    // the marks before each of the two.
    EXPECT_EQ(PinNames(Connected(root.Get(), a.Get(), true)), "b.q");
    EXPECT_EQ(PinNames(Connected(root.Get(), a.Get(), false)), "w.begin");
    // The visited marks stay: a second search finds nothing.
    d2aCanvasObjectList again;
    EXPECT_FALSE(a->FindConnectedPins(again, nullptr, true));
    EXPECT_TRUE(again.empty());
}

TEST(CanvasPins, FindConnectedWiresListsEachWireOnce)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {0, 0}}});
    d2aSmrtPtr<Wire> w1 = new Wire("w1", {0, 0}, {10, 0});
    d2aSmrtPtr<Wire> w2 = new Wire("w2", {10, 0}, {20, 0});
    for (d2aCanvasObject* o : std::initializer_list<d2aCanvasObject*>{a.Get(), w1.Get(), w2.Get()})
        root->Append(o);
    PinOf(a.Get(), "p")->ConnectTo(PinOf(w1.Get(), "begin"));
    PinOf(w1.Get(), "end")->ConnectTo(PinOf(w2.Get(), "begin"));
    // Closes a loop: w2.begin is now joined to both ends of w1, so each wire can be reached in
    // more than one way. The visited marks must keep a wire from being listed twice and the search
    // from running in circles.
    PinOf(w2.Get(), "begin")->ConnectTo(PinOf(w1.Get(), "begin"));
    d2aWalker_SetSpecificFlagsCanvasObjects(d2aCanvasOFlags::Bin).Start(root.Get(), false);
    d2aCanvasObjectList wires;
    EXPECT_TRUE(a->FindConnectedWires(wires, nullptr, true, false, false, false));
    std::vector<std::string> names;
    for (const d2aCanvasObjectPtr& wire : wires)
        names.push_back(wire->GetName().ToStdString());
    // Sorted because the order in which the wires are found is not part of what is checked.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"w1", "w2"}));
}

TEST(CanvasPins, RemovePinsAndPinQueries)
{
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"in1", {0, 0}}, {"in2", {0, 5}}, {"out", {10, 0}}});
    d2aSmrtPtr<Box> b = Block("b", 0, 0, {{"q", {0, 0}}});
    PinOf(a.Get(), "in1")->ConnectTo(PinOf(b.Get(), "q"));
    // Patterns take * and ?, and the first match wins. With the second argument true, connected
    // pins are passed over, so the same pattern gives in2 instead of in1.
    EXPECT_EQ(a->HasPinNamed("in*"), PinOf(a.Get(), "in1"));
    EXPECT_EQ(a->HasPinNamed("in*", true)->GetName(), "in2");
    EXPECT_EQ(a->HasPinNamed("o?t")->GetName(), "out");

    // With these arguments only unconnected pins go: in2 and out are removed, while in1 stays
    // because it is joined with q. One pin is left, and none matches "in*" when only free ones are
    // asked for.
    a->RemovePins(true, false, false);
    EXPECT_TRUE(a->GetHasPins());
    EXPECT_EQ(a->GetPinCount(), 1);
    EXPECT_EQ(a->HasPinNamed("in*", true), nullptr);
    EXPECT_EQ(a->HasPinNamed("out"), nullptr);
    EXPECT_TRUE(a->HasPins(true));

    d2aSmrtPtr<Box> c = Block("c", 0, 0, {{"x", {0, 0}}});
    c->RemovePins(true, false, false);
    // The pin is released at once and no longer counts as a pin, but it stays in the child list
    // until Update clears it out. Code that walks the list before that must skip released
    // children.
    EXPECT_FALSE(c->GetHasPins());
    EXPECT_EQ(c->GetChildObjectsCount(), 1u);
    EXPECT_FALSE(c->HasPins(true));
    c->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(c->GetChildObjectsCount(), 0u);
}

TEST(CanvasPins, ReleasedChildIsPartedFromItsPeers)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {0, 0}}});
    d2aSmrtPtr<Box> b = Block("b", 0, 0, {{"q", {0, 0}}});
    root->Append(a.Get());
    root->Append(b.Get());
    PinOf(a.Get(), "p")->ConnectTo(PinOf(b.Get(), "q"));
    // Returns how many children were released. The pins have to be parted as well, or a.p would go
    // on pointing at a pin of an object that has left the tree.
    EXPECT_EQ(root->ReleaseChild(b.Get()), 1);
    // A null argument asks whether the pin has any peer at all.
    EXPECT_FALSE(PinOf(a.Get(), "p")->IsConnectedTo(nullptr));
}

TEST(CanvasPins, ConnectWithSiblingsUsesTheAccuracy)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {10, 0}}});
    d2aSmrtPtr<Box> b = Block("b", 10, 0, {{"q", {0, 0}}});
    // Only 0.001 from p, but more than the accuracy, so r stays apart while q, exactly at (10, 0),
    // is joined.
    d2aSmrtPtr<Box> c = Block("c", 10.001, 0, {{"r", {0, 0}}});
    for (d2aCanvasObject* o : std::initializer_list<d2aCanvasObject*>{a.Get(), b.Get(), c.Get()})
        root->Append(o);
    a->ConnectWithSiblings(root.Get());
    EXPECT_TRUE(PinOf(a.Get(), "p")->IsConnectedTo(PinOf(b.Get(), "q")));
    EXPECT_FALSE(PinOf(a.Get(), "p")->IsConnectedTo(PinOf(c.Get(), "r")));
}

// ---------------------------------------------------------------- walkers

TEST(PinWalkers, FindPinsWithinTheMarginInBothAxes)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    // Seen from (0, 0) with margin 3, "near" is inside on both axes. "xonly" fits in x with 1 but
    // not in y with 8, so a test of one axis alone would wrongly take it.
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"near", {1, 1}}, {"xonly", {1, 8}}});
    root->Append(a.Get());
    // A leftover mode from earlier. The walker must also reset the pins it does not choose, so
    // this one ends as unconnected and not as it was.
    PinOf(a.Get(), "xonly")->SetMode(d2aPin::PinCannotConnect);
    d2aWalker_FindPinsToConnect walker(d2aCanvasOFlags::AllFlags, d2aPinClass::Standard, 1, 0, 0, 3);
    EXPECT_TRUE(walker.Start(root.Get()));
    EXPECT_EQ(walker.GetFoundList().size(), 1u);
    EXPECT_EQ(walker.GetFoundPinClass(), d2aPinClass::Standard);
    EXPECT_EQ(PinOf(a.Get(), "near")->GetMode(), d2aPin::PinConnectTarget);
    EXPECT_EQ(PinOf(a.Get(), "xonly")->GetMode(), d2aPin::PinUnconnected);

    // A tool's own object is never a candidate.
    a->SetToolOwned(true);
    d2aWalker_FindPinsToConnect skipped(d2aCanvasOFlags::AllFlags, d2aPinClass::Standard, 1, 0, 0, 3);
    EXPECT_FALSE(skipped.Start(root.Get()));
}

TEST(PinWalkers, GeneratorFindsPinsAtAPointAndNearAPin)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {10, 5}}});
    d2aSmrtPtr<Box> b = Block("b", 10.5, 0, {{"q", {0, 5}}});
    root->Append(a.Get());
    root->Append(b.Get());
    root->Update(d2aCanvasObject::UpdateAll);
    d2aConnectionGenerator* generator = d2aPinClass::Standard->GetConnectionGenerator();
    // q lies at (10.5, 5), only 0.5 from the point, yet p, which is exactly on it, must be the
    // answer.
    EXPECT_EQ(generator->FindPinAtPoint(root.Get(), 10, 5, d2aPinClass::Standard, 1), PinOf(a.Get(), "p"));
    // The generator remembers the pin class of its last find. It belongs to the Standard class and
    // is shared, so this must be read before another search changes it.
    EXPECT_EQ(generator->GetStartWireClass(), d2aPinClass::Standard);
    EXPECT_EQ(generator->FindPinAtPoint(root.Get(), 40, 40, d2aPinClass::Standard, 1), nullptr);
    // The pin itself is at distance 0 but must not be its own answer; q at 0.5 is taken.
    EXPECT_EQ(generator->FindPinToConnectToPin(root.Get(), PinOf(a.Get(), "p"), 2), PinOf(b.Get(), "q"));
}

TEST(PinWalkers, APinToConnectToIsSoughtInTheBoxOfHalfSizeTheMargin)
{
    // Pin p at (10, 5); q 1.5 to its right (then 3.5), r 2.5 below it.
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {10, 5}}});
    d2aSmrtPtr<Box> b = Block("b", 11.5, 0, {{"q", {0, 5}}});
    d2aSmrtPtr<Box> c = Block("c", 10, 7.5, {{"r", {0, 0}}});
    root->Append(a.Get());
    root->Append(b.Get());
    root->Append(c.Get());
    root->Update(d2aCanvasObject::UpdateAll);
    d2aConnectionGenerator* generator = d2aPinClass::Standard->GetConnectionGenerator();
    // The margin reaches to each side of p: with 2 the box covers x from 8 to 12 and finds q at
    // 11.5. A box only 2 wide would end at 11 and miss it.
    EXPECT_EQ(generator->FindPinToConnectToPin(root.Get(), PinOf(a.Get(), "p"), 2), PinOf(b.Get(), "q"));
    b->Translate(2, 0);
    root->Update(d2aCanvasObject::UpdateAll);
    // Now q is 3.5 away and r still 2.5, so a margin of 2 finds neither. With 3 only r is inside.
    EXPECT_EQ(generator->FindPinToConnectToPin(root.Get(), PinOf(a.Get(), "p"), 2), nullptr);
    EXPECT_EQ(generator->FindPinToConnectToPin(root.Get(), PinOf(a.Get(), "p"), 3), PinOf(c.Get(), "r"));
}

TEST(PinWalkers, ConnectToPinsObjectJoinsPinsAtTheSamePlace)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {10, 5}}});
    d2aSmrtPtr<Box> b = Block("b", 10, 0, {{"q", {0, 5}}});
    root->Append(a.Get());
    root->Append(b.Get());
    d2aConnectionGenerator* generator = d2aPinClass::Standard->GetConnectionGenerator();
    // Both pins lie at (10, 5), so even this tiny margin joins them. One peer on p shows that the
    // pair was joined once, though it could be met from either side.
    EXPECT_TRUE(generator->ConnectToPinsOfObject(root.Get(), a.Get(), 1e-6));
    EXPECT_TRUE(PinOf(a.Get(), "p")->IsConnectedTo(PinOf(b.Get(), "q")));
    EXPECT_EQ(PinOf(a.Get(), "p")->GetConnectedPinsNr(), 1);

    // A mode as it may be left during editing. The end state follows from the joins, not from the
    // old mode, so the joined pin becomes PinConnected.
    PinOf(a.Get(), "p")->SetMode(d2aPin::PinCanConnect);
    generator->SetPinsToEndState(root.Get(), d2aCanvasOFlags::AllFlags);
    EXPECT_EQ(PinOf(a.Get(), "p")->GetMode(), d2aPin::PinConnected);
}

TEST(PinWalkers, BeginStateRemovesTemporaryUnconnectedPins)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {0, 0}}});
    // Temporary and without a peer, so it has to go. p is unconnected too but not temporary, and
    // must stay.
    a->AddPin("tmp", 5, 5, d2aPin::FlagTemporary, d2aPinClass::Standard);
    root->Append(a.Get());
    d2aWalker_SetPinsToBeginState walker;
    EXPECT_TRUE(walker.Start(root.Get()));
    EXPECT_TRUE(PinOf(a.Get(), "tmp") == nullptr);
    EXPECT_TRUE(PinOf(a.Get(), "p"));
}

TEST(HierarchyWalkers, DissolvedTranslatedGroupKeepsItsChildrenInPlace)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    // The group's shift has to move into its children when it is dissolved: r1 goes from (0, 0) to
    // (10, 0) and r2 from (20, 5) to (30, 5). Without that they would jump 10 to the left.
    d2aSmrtPtr<d2aCanvasObject> group = new d2aCanvasObject(10, 0);
    group->SetName("group");
    d2aSmrtPtr<Box> r1 = new Box("r1", 0, 0);
    d2aSmrtPtr<Box> r2 = new Box("r2", 20, 5);
    group->Append(r1.Get());
    group->Append(r2.Get());
    d2aSmrtPtr<Box> alone = new Box("alone", 100, 0);
    root->Append(group.Get());
    root->Append(alone.Get());

    d2aWalker_RemoveHierarchy walker;
    EXPECT_TRUE(walker.Start(root.Get()));
    EXPECT_TRUE(group->GetRelease());
    // The walker only marks the group as released. Update then drops it from the root's list,
    // leaving "alone" and the two children that moved up.
    root->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(canvastest::Names(*root->GetChildObjectList()), "alone r1 r2");
    EXPECT_EQ(r1->GetPosition(), wxPoint2DDouble(10, 0));
    EXPECT_EQ(r2->GetPosition(), wxPoint2DDouble(30, 5));
    // The freed children come out selected, so they can still be handled together; "alone" was not
    // in the group and keeps its state. The check flag must not be left set on them.
    EXPECT_TRUE(r1->GetSelected());
    EXPECT_FALSE(alone->GetSelected());
    EXPECT_FALSE(r1->GetCheck());
}

TEST(HierarchyWalkers, OnlyChildrenThatPassTheFilterAreDissolved)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    d2aSmrtPtr<d2aCanvasObject> chosen = new d2aCanvasObject;
    d2aSmrtPtr<d2aCanvasObject> kept = new d2aCanvasObject;
    // Both groups get a child, so both could be dissolved, and only the selected flag decides
    // which one is.
    chosen->Append(new Box("x"));
    kept->Append(new Box("y"));
    chosen->SetSelected(true);
    root->Append(chosen.Get());
    root->Append(kept.Get());
    d2aWalker_RemoveHierarchy walker(d2aCanvasOFlags::Selected);
    walker.Start(root.Get());
    EXPECT_TRUE(chosen->GetRelease());
    EXPECT_FALSE(kept->GetRelease());
    EXPECT_EQ(kept->GetChildObjectsCount(), 1u);
}

// ---------------------------------------------------------------- commands

TEST(PinCommands, ConnectUndoRedo)
{
    d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {0, 0}}});
    d2aSmrtPtr<Box> b = Block("b", 0, 0, {{"q", {0, 0}}});
    // These plain pointers stay valid through undo and redo because the blocks own the pins and
    // live until the end of the test.
    d2aPin* p = PinOf(a.Get(), "p");
    d2aPin* q = PinOf(b.Get(), "q");
    EXPECT_TRUE(processor->Submit(new d2aCommand_ConnectPins(p, q)));
    EXPECT_TRUE(q->IsConnectedTo(p));
    EXPECT_TRUE(processor->Undo());
    // Undo must part the pins on both sides and also set the mode back, since a pin still shown as
    // connected would not match its joins.
    EXPECT_EQ(p->IsConnectedTo(nullptr), nullptr);
    EXPECT_EQ(q->GetMode(), d2aPin::PinUnconnected);
    EXPECT_TRUE(processor->Redo());
    EXPECT_TRUE(p->IsConnectedTo(q));

    // The opposite command: here Do parts the pins and Undo has to join the same two again.
    EXPECT_TRUE(processor->Submit(new d2aCommand_DisConnectPins(p, q)));
    EXPECT_EQ(q->IsConnectedTo(nullptr), nullptr);
    EXPECT_TRUE(processor->Undo());
    EXPECT_TRUE(q->IsConnectedTo(p));
}

TEST(PinCommands, RefusedPairsAreNotJoined)
{
    // Declared before the pins so that it outlives b, which refers to it. No class was named that
    // it may connect to, so the pair is refused.
    d2aPinClass lonely("lonelyCommandTest");
    lonely.SetConnectionGenerator(d2aPinClass::Standard->GetConnectionGenerator());
    d2aSmrtPtr<d2aPin> a = new d2aPin(nullptr, "a", d2aPinClass::Standard, 0, 0);
    d2aSmrtPtr<d2aPin> b = new d2aPin(nullptr, "b", &lonely, 0, 0);
    d2aSmrtPtr<d2aCommand_ConnectPins> command = new d2aCommand_ConnectPins(a.Get(), b.Get());
    pelkotest::ExpectAsserts asserts;
    // Run directly instead of through a processor. The command must check the pair before it joins
    // anything: it asserts, answers false and leaves both pins unconnected.
    EXPECT_FALSE(command->Do());
    EXPECT_TRUE(asserts.Saw("!m_pin2 || m_pin2->MayConnectTo( m_pin1 )"));
    EXPECT_EQ(a->IsConnectedTo(nullptr), nullptr);
}

TEST(PinCommands, ReleasedObjectLeavesWhatMetAtItJoined)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("pins");
    d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
    // Pin h, the end of w1 and the begin of w2 all meet at (0, 0), but the wires are joined only
    // through h and not with each other.
    d2aSmrtPtr<Box> hub = Block("hub", 0, 0, {{"h", {0, 0}}});
    d2aSmrtPtr<Wire> w1 = new Wire("w1", {-10, 0}, {0, 0});
    d2aSmrtPtr<Wire> w2 = new Wire("w2", {0, 0}, {10, 0});
    for (d2aCanvasObject* o : std::initializer_list<d2aCanvasObject*>{hub.Get(), w1.Get(), w2.Get()})
        drawing->Append(o);
    PinOf(hub.Get(), "h")->ConnectTo(PinOf(w1.Get(), "end"));
    PinOf(hub.Get(), "h")->ConnectTo(PinOf(w2.Get(), "begin"));
    // Releasing the hub parts its pin, which alone would cut the line between the wires. The
    // command therefore joins the pins that were left behind, so w1.end now meets w2.begin
    // directly.
    EXPECT_TRUE(processor->Submit(new d2aCommand_ReleaseObject(drawing->GetRootObject(), hub.Get())));
    EXPECT_TRUE(hub->GetRelease());
    EXPECT_EQ(PinOf(hub.Get(), "h")->IsConnectedTo(nullptr), nullptr);
    EXPECT_TRUE(PinOf(w1.Get(), "end")->IsConnectedTo(PinOf(w2.Get(), "begin")));
}

TEST(PinCommands, JoinsInADrawingGoThroughItsProcessor)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("pins");
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {0, 0}}});
    d2aSmrtPtr<Box> b = Block("b", 0, 0, {{"q", {0, 0}}});
    drawing->Append(a.Get());
    drawing->Append(b.Get());
    d2aCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    // Stops the test here if the drawing has no processor, as it is used through a plain pointer
    // from now on.
    ASSERT_TRUE(processor);
    // The last argument asks for undo. The join must then be a command in the drawing's own
    // processor, which the blocks reach through their parents; nothing is submitted here by hand.
    a->ConnectPins(nullptr, PinOf(a.Get(), "p"), PinOf(b.Get(), "q"), true);
    EXPECT_TRUE(PinOf(a.Get(), "p")->IsConnectedTo(PinOf(b.Get(), "q")));
    EXPECT_TRUE(processor->Undo());
    EXPECT_EQ(PinOf(a.Get(), "p")->IsConnectedTo(nullptr), nullptr);
    EXPECT_TRUE(processor->Redo());
    EXPECT_TRUE(PinOf(b.Get(), "q")->IsConnectedTo(PinOf(a.Get(), "p")));
    // Parting all joins is recorded as well, so one Undo brings back the join with b.
    EXPECT_TRUE(a->DisConnectWith(nullptr, wxEmptyString, true));
    EXPECT_FALSE(a->IsConnected());
    EXPECT_TRUE(processor->Undo());
    EXPECT_TRUE(a->IsConnected(false, b.Get()));
}

TEST(PinCommands, AddPinWithUndoIsOneStepOfTheDrawing)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("pins");
    d2aSmrtPtr<Box> box = new Box("box");
    drawing->Append(box.Get());
    d2aCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    // The new pin is returned directly and is already in the tree, so its root is the drawing. A
    // single Undo must take the whole addition back.
    d2aPin* pin = box->AddPin("p", 3, 4, 0, d2aPinClass::Standard, true);
    ASSERT_TRUE(pin);
    EXPECT_EQ(PinOf(box.Get(), "p"), pin);
    EXPECT_EQ(pin->GetRoot(), drawing.Get());
    EXPECT_TRUE(processor->Undo());
    // Undo marks the pin as released and does not make it vanish, so the pointer can still be
    // read. PinOf passes over released pins, and Redo brings back the very same object, not a new
    // one.
    EXPECT_TRUE(pin->GetRelease());
    EXPECT_EQ(PinOf(box.Get(), "p"), nullptr);
    EXPECT_TRUE(processor->Redo());
    EXPECT_EQ(PinOf(box.Get(), "p"), pin);
}

// A pin of another object over a pin maker: the maker's generated pin is
// turned into a real one (one undo step), without joining the two.
TEST(PinCommands, ConnectWithPinMakesTheGeneratedPinReal)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("pins");
    d2aSmrtPtr<PinMaker> maker = new PinMaker("maker");
    // Without this flag the maker would generate no pin, and there would be nothing to turn into a
    // real one.
    maker->SetGeneratePins(true);
    d2aSmrtPtr<Box> other = Block("other", 0, 0, {{"q", {5, 5}}});
    drawing->Append(maker.Get());
    drawing->Append(other.Get());
    drawing->GetRootObject()->Update(d2aCanvasObject::UpdateAll);
    d2aPin* q = PinOf(other.Get(), "q");

    EXPECT_TRUE(maker->ConnectWithPin(nullptr, q, 1, true));
    std::vector<d2aPin*> real;
    // Counts only pins that are neither released nor temporary. The maker may still hold generated
    // or dropped ones, and wxDynamicCast gives null for children that are not pins.
    for (const d2aCanvasObjectPtr& child : *maker->GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), d2aPin);
            pin && !pin->GetRelease() && !pin->IsTemporaryPin())
            real.push_back(pin);
    ASSERT_EQ(real.size(), 1u);
    EXPECT_EQ(real[0]->GetName(), "made");
    EXPECT_EQ(real[0]->GetAbsXY(), wxPoint2DDouble(5, 5));
    EXPECT_EQ(real[0]->IsConnectedTo(nullptr), nullptr);
    EXPECT_TRUE(drawing->GetCanvasCommandProcessor()->Undo());
    EXPECT_TRUE(real[0]->GetRelease());

    // Nothing under the pin: nothing made.
    q->SetTransformMatrix(d2aAffineMatrix(50, 50));
    EXPECT_FALSE(maker->ConnectWithPin(nullptr, q, 1, false));
}

TEST(PinGeneration, ThroughADrawingPartPinsAreMadeUnderThePoint)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("pins");
    d2aSmrtPtr<PinMaker> maker = new PinMaker("maker", 20, 0);
    maker->SetGeneratePins(true);
    // Lies at the same place as the maker, so only its cleared flag can explain why it gets no
    // pin.
    d2aSmrtPtr<PinMaker> idle = new PinMaker("idle", 20, 0);
    idle->SetGeneratePins(false);
    d2aCanvasObject* root = drawing->GetRootObject();
    drawing->Append(maker.Get());
    drawing->Append(idle.Get());
    root->Update(d2aCanvasObject::UpdateAll);
    d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
    part->SetShowObject(root);
    d2aConnectionGenerator* generator = d2aPinClass::Standard->GetConnectionGenerator();

    EXPECT_TRUE(generator->GeneratePinsToConnect(part.Get(), root, d2aPinClass::Standard,
                                                 d2aConnectionGenerator::TaskConnect, 25, 5));
    d2aPin* first = PinOf(maker.Get(), "made");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsTemporaryPin());
    // The maker starts at x = 20, so the pin is at 5 in its own coordinates. The absolute place
    // must be the point that was asked for, (25, 5).
    EXPECT_EQ(first->GetAbsXY(), wxPoint2DDouble(25, 5));
    EXPECT_EQ(PinOf(idle.Get(), "made"), nullptr); // its GeneratePins flag is clear

    // The next point takes the unconnected generated pin away.
    generator->GeneratePinsToConnect(part.Get(), root, d2aPinClass::Standard,
                                     d2aConnectionGenerator::TaskConnect, 28, 2);
    // Generated pins last only while the pointer is at their place, otherwise a trail of them
    // would stay behind. The old one is released, and PinOf now finds the new one at (28, 2).
    EXPECT_TRUE(first->GetRelease());
    ASSERT_TRUE(PinOf(maker.Get(), "made"));
    EXPECT_EQ(PinOf(maker.Get(), "made")->GetAbsXY(), wxPoint2DDouble(28, 2));
}

// The pins of an object are shown as joinable where a neighbour could make
// a pin for them; a neighbour that makes none leaves them as they are.
TEST(PinGeneration, ObjectPinsLookJoinableOverAPinMaker)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("pins");
    d2aSmrtPtr<PinMaker> maker = new PinMaker("maker");
    maker->SetGeneratePins(true);
    // With the block at x = 5, "over" lies at (5, 5), on the maker, and "beside" at (14, 5), next
    // to it. Only the first can get a partner, so only its mode may change.
    d2aSmrtPtr<Box> moved = Block("moved", 5, 0, {{"over", {0, 5}}, {"beside", {9, 5}}});
    d2aCanvasObject* root = drawing->GetRootObject();
    drawing->Append(maker.Get());
    drawing->Append(moved.Get());
    root->Update(d2aCanvasObject::UpdateAll);
    d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
    part->SetShowObject(root);
    d2aConnectionGenerator* generator = d2aPinClass::Standard->GetConnectionGenerator();

    EXPECT_TRUE(generator->GeneratePinsToConnectObject(part.Get(), root, moved.Get()));
    EXPECT_EQ(PinOf(moved.Get(), "over")->GetMode(), d2aPin::PinCanConnect);
    EXPECT_EQ(PinOf(moved.Get(), "beside")->GetMode(), d2aPin::PinUnconnected);

    maker->SetGeneratePins(false);
    // Clearing the flag stops new pins, but those from the first call could still offer a place to
    // join, so they are taken away too. The next call must then set "over" back to unconnected
    // rather than keep the earlier mode.
    maker->RemovePins(false, false, true);
    generator->GeneratePinsToConnectObject(part.Get(), root, moved.Get());
    EXPECT_EQ(PinOf(moved.Get(), "over")->GetMode(), d2aPin::PinUnconnected);
}
