/*
 * Joins, parts, copies, stores and searches pins, and drives a handle through a mouse drag,
 * checking the lists on both ends after each change. Pins come either free from NewPin or inside
 * boxes from Block, where PinOf finds them again by name; Pair is the ready-made joined case.
 * Several things checked here are static or global: the Bin mark counters, the handle drag state
 * and the error list of TheGeneralGlobal. Tests therefore compare a counter before and after a
 * step, or reset the state first, so that what another test left behind does not count.
 */
#include "PinTestObjects.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>

#include <functional>

// Supplies the class info that wxDECLARE_DYNAMIC_CLASS in the header announces. It belongs in a
// single source file: a second copy in another test file would define the same symbols twice at
// link time. Wire needs its default constructor for this, as creation by class name uses it.
wxIMPLEMENT_DYNAMIC_CLASS(pintest::Wire, canvastest::Box);

using canvastest::Box;
using pintest::Block;
using pintest::PinOf;

namespace
{

// Makes a pin without a parent, so its position is absolute. The result must be held in a smart
// pointer for as long as the pin is used; a bare NewPin("t").Get() is good until the end of that
// one expression.
d2aSmrtPtr<d2aPin> NewPin(const wxString& name, double x = 0, double y = 0)
{
    return new d2aPin(nullptr, name, d2aPinClass::Standard, x, y);
}

// Each pin lists the others exactly as they list it.
bool Consistent(std::initializer_list<d2aPin*> pins)
{
    // Walks every ordered pair and compares counts rather than mere presence, because two pins may
    // be joined more than once. If a lists b twice while b lists a once, 2 differs from 1 and the
    // answer is false. Entries that were cleared to null match none of the pins and do not disturb
    // the count.
    for (d2aPin* a : pins)
        for (d2aPin* b : pins) {
            const auto& la = a->GetConnections();
            const auto& lb = b->GetConnections();
            if (std::count(la.begin(), la.end(), b) != std::count(lb.begin(), lb.end(), a))
                return false;
        }
    return true;
}

// Two joined boxes in one parent.
struct Pair {
    // The root holds both boxes, which gives the pins a common coordinate system. Pin p stands at
    // (10, 5) in a box at (0, 0), pin q at (0, 5) in a box at (10, 0), so both have the absolute
    // position (10, 5) and are joined without a gap.
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {10, 5}}});
    d2aSmrtPtr<Box> b = Block("b", 10, 0, {{"q", {0, 5}}});

    Pair()
    {
        root->Append(a.Get());
        root->Append(b.Get());
        PinOf(a.Get(), "p")->ConnectTo(PinOf(b.Get(), "q"));
    }
};

} // namespace

TEST(PinClass, StockClassesAndTemplates)
{
    // ASSERT rather than EXPECT, since the checks below call through these pointers.
    ASSERT_TRUE(d2aPinClass::Standard);
    ASSERT_TRUE(d2aPinClass::Any);
    EXPECT_EQ(d2aPinClass::GetClassByName("standard"), d2aPinClass::Standard);
    EXPECT_EQ(d2aPinClass::GetClassByName("anyPinClass"), d2aPinClass::Any);
    EXPECT_EQ(d2aPinClass::GetClassByName("none"), nullptr);
    // The answer is the class to connect by, with null for a refusal, not a plain yes or no. The
    // Any class asked about null still answers Standard, yet asked about itself it refuses.
    EXPECT_EQ(d2aPinClass::Standard->CanConnectTo(d2aPinClass::Standard), d2aPinClass::Standard);
    EXPECT_EQ(d2aPinClass::Any->CanConnectTo(nullptr), d2aPinClass::Standard);
    EXPECT_EQ(d2aPinClass::Any->CanConnectTo(d2aPinClass::Any), nullptr);

    d2aPin* look = d2aPinClass::Standard->GetTemplatePin();
    // The template is one shared pin: asking again must give the same object, so a change made to
    // it would show wherever the class's look is used.
    EXPECT_EQ(look, d2aPinClass::Standard->GetTemplatePin());
    EXPECT_EQ(look->GetName(), "templatePin");
    EXPECT_EQ(look->GetWidth(), d2aCanvasGlobals->GetHabitat()->GetPinSize());
    EXPECT_EQ(look->GetFill().GetColour(), wxColour(0, 255, 0));
    EXPECT_EQ(look->GetStroke().GetColour(), wxColour(66, 159, 235));
    EXPECT_EQ(d2aPinClass::Standard->GetCanConnectPin()->GetFill().GetColour(), wxColour(128, 255, 128));
    EXPECT_EQ(d2aPinClass::Standard->GetCannotConnectPin()->GetStroke().GetColour(), wxColour(255, 0, 0));
}

TEST(PinClass, HabitatTemplatesAndGenerator)
{
    // A habitat made for this test, so that calling Initialize below leaves the one in
    // d2aCanvasGlobals alone.
    d2aSmrtPtr<d2aHabitat> habitat = new d2aHabitat;
    d2aPin* pin = habitat->GetPin();
    // The template is created once and handed out again, which the equal pointers show.
    EXPECT_EQ(pin, habitat->GetPin());
    EXPECT_EQ(pin->GetName(), "global");
    EXPECT_EQ(pin->GetPinClass(), d2aPinClass::Standard);
    EXPECT_EQ(pin->GetWidth(), 9);
    d2aHandle* handle = habitat->GetHandle();
    EXPECT_EQ(handle->GetWidth(), 7);
    EXPECT_EQ(handle->GetFill().GetColour(), *wxCYAN);
    EXPECT_TRUE(habitat->GetConnectionGenerator());
    habitat->Initialize();
    // Asked for anew: the test makes no claim that the pointer taken before Initialize still
    // holds.
    EXPECT_NE(habitat->GetPin(), nullptr);
    EXPECT_EQ(habitat->GetRestrictionEngine(), nullptr);
}

TEST(Pin, ConnectTwiceGivesTwoEntries)
{
    d2aSmrtPtr<d2aPin> a = NewPin("a"), b = NewPin("b");
    EXPECT_EQ(a->GetMode(), d2aPin::PinUnconnected);
    a->ConnectTo(b.Get());
    a->ConnectTo(b.Get());
    // Joins are not merged. Each call adds an entry on both sides, so code that counts peers must
    // expect the same pin twice.
    EXPECT_EQ(a->GetConnectedPinsNr(), 2);
    EXPECT_EQ(b->GetConnectedPinsNr(), 2);
    EXPECT_EQ(a->GetMode(), d2aPin::PinConnected);
    EXPECT_EQ(b->GetMode(), d2aPin::PinConnected);
    // IsConnectedTo gives back the peer itself, or null when there is none.
    EXPECT_EQ(a->IsConnectedTo(b.Get()), b.Get());

    // Collects the assertions raised in this scope so that they can be looked up by their text.
    // Both bad calls must return without touching the list, hence the count is still 2 afterwards.
    pelkotest::ExpectAsserts asserts;
    a->ConnectTo(nullptr);
    a->ConnectTo(a.Get());
    EXPECT_TRUE(asserts.Saw("connect pin should not be NULL"));
    EXPECT_TRUE(asserts.Saw("connect pin should not be itself"));
    EXPECT_EQ(a->GetConnectedPinsNr(), 2);
}

TEST(Pin, DisconnectAllLeavesEveryListConsistent)
{
    d2aSmrtPtr<d2aPin> hub = NewPin("hub"), a = NewPin("a"), b = NewPin("b"), c = NewPin("c");
    for (d2aPin* other : {a.Get(), b.Get(), c.Get()})
        hub->ConnectTo(other);
    // Null stands for every peer. The loop behind this call changes the list it works on as well
    // as the peers' lists, so all four pins are examined afterwards, not just the hub.
    EXPECT_TRUE(hub->Disconnect(nullptr, true));
    EXPECT_TRUE(Consistent({hub.Get(), a.Get(), b.Get(), c.Get()}));
    for (d2aPin* pin : {hub.Get(), a.Get(), b.Get(), c.Get()}) {
        EXPECT_TRUE(pin->GetConnections().empty());
        EXPECT_EQ(pin->GetMode(), d2aPin::PinUnconnected);
    }
    // With nothing left to part, the call reports false; the return value tells whether a join was
    // undone.
    EXPECT_FALSE(hub->Disconnect(nullptr, true));
}

TEST(Pin, ClearedEntriesAreIgnoredAndRemovedLater)
{
    d2aSmrtPtr<d2aPin> a = NewPin("a"), b = NewPin("b"), c = NewPin("c");
    a->ConnectTo(b.Get());
    a->ConnectTo(c.Get());
    // With false as the second argument the entry is blanked but its slot stays. The raw list
    // therefore still has size 2 while one peer counts, and code that walks GetConnections
    // directly has to expect null entries at this point.
    EXPECT_TRUE(a->Disconnect(b.Get(), false));
    EXPECT_EQ(a->GetConnections().size(), 2u);
    EXPECT_EQ(a->GetConnectedPinsNr(), 1);
    // Asked with null, IsConnectedTo looks for any peer. The blanked first slot must be passed
    // over to reach c.
    EXPECT_EQ(a->IsConnectedTo(nullptr), c.Get());
    EXPECT_EQ(b->IsConnectedTo(nullptr), nullptr);
    EXPECT_EQ(b->GetMode(), d2aPin::PinUnconnected);
    EXPECT_TRUE(a->Disconnect(c.Get(), false));
    // Two slots are still there but both are blank, so the pin counts as free even before the list
    // is tidied.
    EXPECT_EQ(a->IsConnectedTo(nullptr), nullptr);
    // Drops the blank slots; until this call the list keeps its length.
    a->RemoveEmptyConnections();
    EXPECT_TRUE(a->GetConnections().empty());
}

TEST(Pin, DestroyedPinLeavesItsPeersUnconnected)
{
    d2aSmrtPtr<d2aPin> a = NewPin("a");
    {
        // The inner scope holds the one owning pointer to b. The entry in a's list must not keep b
        // alive, otherwise b would survive the brace and a would stay connected.
        d2aSmrtPtr<d2aPin> b = NewPin("b");
        a->ConnectTo(b.Get());
    }
    EXPECT_EQ(a->IsConnectedTo(nullptr), nullptr);
    EXPECT_EQ(a->GetMode(), d2aPin::PinUnconnected);
}

TEST(Pin, MayConnectToByClassListsAndGenerator)
{
    // Both classes live on the stack and are declared ahead of the pins built on their addresses.
    // Locals go in reverse order, so the pins are gone before their classes.
    d2aPinClass own("ownForTest");
    d2aPinClass lonely("lonelyForTest");
    own.AddConnectableClass(d2aPinClass::Standard);
    d2aSmrtPtr<d2aConnectionGenerator> generator = new d2aConnectionGenerator;
    own.SetConnectionGenerator(generator.Get());
    lonely.SetConnectionGenerator(generator.Get());

    d2aSmrtPtr<d2aPin> standard = NewPin("s");
    d2aSmrtPtr<d2aPin> any = new d2aPin(nullptr, "any", d2aPinClass::Any, 0, 0);
    d2aSmrtPtr<d2aPin> mine = new d2aPin(nullptr, "own", &own, 0, 0);
    d2aSmrtPtr<d2aPin> alone = new d2aPin(nullptr, "alone", &lonely, 0, 0);
    EXPECT_TRUE(standard->MayConnectTo(NewPin("t").Get()));
    // The stock generator joins whenever the asking class lists any class:
    // the lists are only held against each other by the symmetry check.
    EXPECT_TRUE(standard->MayConnectTo(alone.Get()));
    // The same pair as above asked the other way round. The class of this pin lists no class at
    // all, so it is refused: MayConnectTo is not symmetric.
    EXPECT_FALSE(alone->MayConnectTo(standard.Get()));
    {
        // Listed on one side only.
        pelkotest::ExpectAsserts asserts;
        // The missing entry on the other side raises an assertion but does not change the answer,
        // which is still yes.
        EXPECT_TRUE(mine->MayConnectTo(standard.Get()));
        EXPECT_TRUE(asserts.Saw("pinclass incompatible on both sides"));
    }
    {
        // The two stock classes always may.
        pelkotest::ExpectAsserts asserts;
        EXPECT_TRUE(any->MayConnectTo(standard.Get()));
        EXPECT_TRUE(standard->MayConnectTo(any.Get()));
        // Looked up after both calls, so this shows that the pair raised the message, not which
        // direction did.
        EXPECT_TRUE(asserts.Saw("pinclass incompatible on both sides"));
    }
}

TEST(Pin, AbsolutePositionAndApartPeers)
{
    Pair pair;
    d2aPin* p = PinOf(pair.a.Get(), "p");
    d2aPin* q = PinOf(pair.b.Get(), "q");
    // The box stands at (10, 0) and its pin at (0, 5) within it, which adds up to (10, 5).
    EXPECT_EQ(q->GetAbsXY(), wxPoint2DDouble(10, 5));
    EXPECT_TRUE(p->IsSameLocation(q));
    EXPECT_EQ(p->FindApartConnectedPin(), nullptr);
    // Moves q to (30, 5), 20 units away from p. The join itself remains: the default tolerance
    // calls them apart, a tolerance of 25 does not, and FindApartConnectedPin now names q.
    pair.b->SetPosXY(30, 0);
    EXPECT_FALSE(p->IsSameLocation(q));
    EXPECT_TRUE(p->IsSameLocation(q, 25));
    EXPECT_EQ(p->FindApartConnectedPin(), q);
    pair.b->SetRotation(90);
    // Compared by size alone, so the test does not depend on the sign given to the direction of
    // rotation. The angle is in degrees.
    EXPECT_NEAR(std::fabs(q->GetAbsAngle()), 90, 1e-9);
}

TEST(Pin, ConnectConnectionsTogetherJoinsThePeers)
{
    d2aSmrtPtr<d2aPin> hub = NewPin("hub"), a = NewPin("a"), b = NewPin("b"), c = NewPin("c");
    for (d2aPin* other : {a.Get(), b.Get(), c.Get()})
        hub->ConnectTo(other);
    hub->ConnectConnectionsTogether(false);
    // Three entries are the two other peers plus the hub, which stays joined.
    EXPECT_EQ(a->GetConnectedPinsNr(), 3);
    EXPECT_TRUE(a->IsConnectedTo(b.Get()) && b->IsConnectedTo(c.Get()) && c->IsConnectedTo(a.Get()));
    EXPECT_TRUE(Consistent({hub.Get(), a.Get(), b.Get(), c.Get()}));

    d2aSmrtPtr<d2aPin> late = NewPin("late");
    late->ConnectToConnectionsOf(hub.Get(), false);
    // The newcomer gets the hub's three peers but not the hub itself, which would make four.
    EXPECT_EQ(late->GetConnectedPinsNr(), 3);
    late->DisconnectFromConnectionsOf(hub.Get());
    EXPECT_EQ(late->GetConnectedPinsNr(), 0);
}

TEST(Pin, FindWiresToPinThroughAChain)
{
    // a.p - w1 - w2 - b.q, and a wire that leads nowhere.
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    // The ends of the wires meet the pins they are joined to: p at (0, 0), both wires at (20, 0),
    // and q at (50, 0).
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {0, 0}}});
    d2aSmrtPtr<Box> b = Block("b", 50, 0, {{"q", {0, 0}}});
    d2aSmrtPtr<pintest::Wire> w1 = new pintest::Wire("w1", {0, 0}, {20, 0});
    d2aSmrtPtr<pintest::Wire> w2 = new pintest::Wire("w2", {20, 0}, {50, 0});
    d2aSmrtPtr<pintest::Wire> stub = new pintest::Wire("stub", {0, 0}, {0, 20});
    for (d2aCanvasObject* o :
         std::initializer_list<d2aCanvasObject*>{a.Get(), b.Get(), stub.Get(), w1.Get(), w2.Get()})
        root->Append(o);
    // The dead end is joined to p before w1, so a search that takes p's entries in order enters it
    // first and has to come back out.
    PinOf(a.Get(), "p")->ConnectTo(PinOf(stub.Get(), "begin"));
    PinOf(a.Get(), "p")->ConnectTo(PinOf(w1.Get(), "begin"));
    PinOf(w1.Get(), "end")->ConnectTo(PinOf(w2.Get(), "begin"));
    PinOf(w2.Get(), "end")->ConnectTo(PinOf(b.Get(), "q"));

    d2aCanvasObjectList wires;
    EXPECT_TRUE(PinOf(a.Get(), "p")->FindWiresToPin(PinOf(b.Get(), "q"), &wires));
    // The wires are listed from the target back to the start, so w2 comes before w1.
    EXPECT_EQ(canvastest::Names(wires), "w2 w1");
    // The wires of the path found carry Bin2 afterwards; a branch that was tried without success
    // must not.
    EXPECT_TRUE(w1->GetBin2());
    EXPECT_FALSE(stub->GetBin2());
}

// A search skips clearing a tree when no Bin mark was made since it last
// cleared it, so every way an object comes to carry the mark must count.
TEST(Pin, EveryBinMarkIsCounted)
{
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {0, 0}}});
    // Runs a step and tells whether the counter moved. It tests for a difference, not for an exact
    // amount, since one step such as a deep copy may mark several objects.
    const auto zaehlt = [](auto&& schritt) {
        const std::uint64_t vorher = d2aCanvasObject::BinMarksMade;
        schritt();
        return d2aCanvasObject::BinMarksMade != vorher;
    };
    EXPECT_TRUE(zaehlt([&] { PinOf(a.Get(), "p")->SetBin(true); }));
    EXPECT_TRUE(zaehlt([&] { a->SetSpecificFlags(true, d2aCanvasOFlags::Bin | d2aCanvasOFlags::Bin2); }));
    // Declared outside the lambda so that the copy outlives the step and its mark can be checked.
    d2aSmrtPtr<d2aCanvasObject> kopie;
    // The copy takes over the flags of its source without a call to SetBin here, so cloning has to
    // count for itself.
    EXPECT_TRUE(zaehlt([&] { kopie = static_cast<d2aCanvasObject*>(a->Clone(clone_deep)); }));
    EXPECT_TRUE(kopie->GetBin());
    // Clearing Bin and setting Bin2 make no new Bin mark. If they moved the counter, searches
    // would clear trees for nothing.
    EXPECT_FALSE(zaehlt([&] {
        a->SetBin(false);
        a->SetSpecificFlags(false, d2aCanvasOFlags::Bin);
        a->SetSpecificFlags(true, d2aCanvasOFlags::Bin2);
        a->SetBin2(true);
    }));
}

// A search skips clearing a tree before it starts while no object carries
// a mark at all, so the count of marked objects must follow every way a
// mark comes and goes: setters, masks, copies, files and destruction.
TEST(Pin, TheMarksHeldAreCountedAsTheyComeAndGo)
{
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {0, 0}}});
    d2aCanvasObject* p = PinOf(a.Get(), "p");
    d2aSmrtPtr<d2aCanvasObject> kopie;
    // One step: a name printed on failure, the action, and the signed change expected in the
    // number of marked objects. The rows build on each other and must keep their order. The
    // running total goes 1, 1, 2, 2, 4, 2, 1, 0, 0, 1, 0, 0; the deep copy adds 2 because box and
    // pin are both marked by then.
    struct Schritt {
        const char* was;
        std::function<void()> tue;
        std::int64_t mehr;
    } schritte[] = {
        {"set", [&] { p->SetBin(true); }, 1},
        {"set again", [&] { p->SetBin(true); }, 0},
        {"mask with another flag",
         [&] { a->SetSpecificFlags(true, d2aCanvasOFlags::Bin | d2aCanvasOFlags::Bin2); }, 1},
        {"other flag only", [&] { p->SetBin2(true); }, 0},
        {"deep copy of both", [&] { kopie = static_cast<d2aCanvasObject*>(a->Clone(clone_deep)); }, 2},
        {"copy released", [&] { kopie = nullptr; }, -2},
        {"mask cleared", [&] { a->SetSpecificFlags(false, d2aCanvasOFlags::Bin); }, -1},
        {"cleared", [&] { p->SetBin(false); }, -1},
        {"cleared again", [&] { p->SetBin(false); }, 0},
        {"read from a file",
         [&] {
             // Here the mark arrives as text in the flags attribute, a way in that uses no setter
             // call of the test.
             kopie =
                 canvastest::LoadText<d2aCanvasObject>("<o classname=\"d2aCanvasObject\" flags=\" bin\"/>");
         },
         1},
        {"read one released", [&] { kopie = nullptr; }, -1},
        {"read without",
         [&] { kopie = canvastest::LoadText<d2aCanvasObject>("<o classname=\"d2aCanvasObject\"/>"); }, 0},
    };
    for (const Schritt& s : schritte) {
        // Taken afresh before each step, as the counter is static and may include marks on objects
        // outside this test.
        const std::int64_t vorher = d2aCanvasObject::BinMarksHeld;
        s.tue();
        EXPECT_EQ(d2aCanvasObject::BinMarksHeld - vorher, s.mehr) << s.was;
    }
}

TEST(Pin, CloneRemakesJoinsOnlyWithAMap)
{
    Pair pair;
    d2aRefMap refs;
    d2aSmrtPtr<d2aCanvasObject> copy = static_cast<d2aCanvasObject*>(pair.root->Clone(clone_deep, &refs));
    // The map collects the references during the clone, and they are resolved here, once both
    // boxes have been copied. A join made while the first box is copied could not yet find its
    // peer.
    refs.LinkReferences(true);
    ASSERT_EQ(copy->GetChildObjectsCount(), 2u);
    d2aPin* p = PinOf(copy->GetChildObjectList()->front().Get(), "p");
    d2aPin* q = PinOf(copy->GetChildObjectList()->back().Get(), "q");
    ASSERT_TRUE(p && q);
    // The copied p must lead to the copied q, not back to the original one.
    EXPECT_EQ(p->IsConnectedTo(nullptr), q);
    EXPECT_EQ(p->GetConnectedPinsNr(), 1);
    EXPECT_EQ(q->GetConnectedPinsNr(), 1);
    // The originals gain nothing: a copy that joined itself to them would raise this to 2.
    EXPECT_EQ(PinOf(pair.a.Get(), "p")->GetConnectedPinsNr(), 1);

    d2aSmrtPtr<d2aCanvasObject> plain = static_cast<d2aCanvasObject*>(pair.root->Clone(clone_deep));
    // Without a map there is nothing to carry the joins over, so the copied pins are free.
    EXPECT_EQ(PinOf(plain->GetChildObjectList()->front().Get(), "p")->GetConnectedPinsNr(), 0);
}

TEST(PinXml, OneLinkIsAnAttributeTwoAreElements)
{
    Pair pair;
    const std::string one = canvastest::SaveText(*pair.root);
    EXPECT_NE(one.find("resolveid=\""), std::string::npos);
    EXPECT_EQ(one.find("<connect"), std::string::npos);
    EXPECT_NE(one.find("pinclass=\"standard\""), std::string::npos);

    // Pin r also falls on (10, 5), the place where p and q already meet.
    d2aSmrtPtr<Box> c = Block("c", 10, 0, {{"r", {0, 5}}});
    pair.root->Append(c.Get());
    PinOf(pair.a.Get(), "p")->ConnectTo(PinOf(c.Get(), "r"));
    d2aWalker_SetCheck(false).Start(pair.root.Get());
    const std::string two = canvastest::SaveText(*pair.root);
    size_t connects = 0;
    // The blank at the end of the search text keeps longer element names that begin with "connect"
    // out of the count.
    for (size_t at = two.find("<connect "); at != std::string::npos; at = two.find("<connect ", at + 1))
        ++connects;
    // Two joins give two elements in total. Writing each join from both of its ends would give
    // four.
    EXPECT_EQ(connects, 2u);

    for (const std::string& text : {one, two}) {
        d2aSmrtPtr<d2aCanvasObject> loaded = canvastest::LoadText<d2aCanvasObject>(text);
        d2aCanvasObjectList& children = *loaded->GetChildObjectList();
        d2aPin* p = PinOf(children.front().Get(), "p");
        ASSERT_TRUE(p);
        // Every other child is a box joined to p, which makes 1 peer for the first text and 2 for
        // the second.
        EXPECT_EQ(p->GetConnectedPinsNr(), int(children.size()) - 1);
        // The peers must have exactly one entry. A 2 would mean that reading had made the same
        // join from both ends.
        for (const d2aPin* peer : p->GetConnections())
            EXPECT_EQ(peer->GetConnectedPinsNr(), 1);
    }
}

TEST(PinXml, SizesReadAsWholeNumbersAndUnknownClassesAsStandard)
{
    d2aSmrtPtr<Box> a = Block("a", 0, 0, {{"p", {1, 2}}});
    d2aPin* pin = PinOf(a.Get(), "p");
    // A width with a fraction shows the difference between writing and reading: it is stored as
    // 7.9 and comes back as 7. In the same way the radius of 0.5 comes back as 0.
    pin->SetWidth(7.9);
    pin->SetHeight(3);
    pin->SetRadius(0.5);
    pin->SetDynamicPin(true);
    std::string text = canvastest::SaveText(*a);
    EXPECT_NE(text.find("width=\"7.9\""), std::string::npos);
    EXPECT_NE(text.find("dynamicPin=\"true\""), std::string::npos);
    EXPECT_EQ(text.find("internal="), std::string::npos);
    // The 19 is the length of the text pinclass="standard" with its quotes. If the text were not
    // there, replace would throw instead of doing nothing.
    text.replace(text.find("pinclass=\"standard\""), 19, "pinclass=\"gone\"");

    // Emptied first, because the test checks both the last error and that the load reported
    // exactly one.
    TheGeneralGlobal->ClearErrors();
    d2aSmrtPtr<Box> loaded = canvastest::LoadText<Box>(text);
    d2aPin* back = PinOf(loaded.Get(), "p");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetWidth(), 7);
    EXPECT_EQ(back->GetHeight(), 3);
    EXPECT_EQ(back->GetRadius(), 0);
    EXPECT_TRUE(back->IsDynamicPin());
    EXPECT_EQ(back->GetParent(), loaded.Get());
    EXPECT_TRUE(loaded->GetHasPins());
    // An unknown class does not lose the pin: it falls back to Standard, and the error list tells
    // of it.
    EXPECT_EQ(back->GetPinClass(), d2aPinClass::Standard);
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_NoPinClass);
    EXPECT_EQ(TheGeneralGlobal->GetErrors().size(), 1u);
    TheGeneralGlobal->ClearErrors();
}

TEST(PinXml, LinkToAnotherKindOfObjectIsRefused)
{
    d2aSmrtPtr<d2aPin> pin = NewPin("p");
    d2aSmrtPtr<Box> box = new Box("box");
    TheGeneralGlobal->ClearErrors();
    // A reference that resolves to something other than a pin is turned down with false and an
    // error, and no join is made.
    EXPECT_FALSE(pin->LinkReference(box.Get()));
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_LinkPin);
    TheGeneralGlobal->ClearErrors();
    d2aSmrtPtr<d2aPin> other = NewPin("q");
    EXPECT_TRUE(pin->LinkReference(other.Get()));
    // Linking again is accepted but adds no second entry, unlike ConnectTo, which would bring the
    // count to 2.
    EXPECT_TRUE(pin->LinkReference(other.Get()));
    EXPECT_EQ(pin->GetConnectedPinsNr(), 1);

    // The same link read from a file: the pin stays free, the rest is read.
    TheGeneralGlobal->ClearErrors();
    // The id 2 belongs to a plain canvas object, so the reference resolves, but to the wrong kind.
    d2aSmrtPtr<d2aCanvasObject> read = canvastest::LoadText<d2aCanvasObject>(
        "<o classname=\"d2aCanvasObject\"><o classname=\"d2aCanvasObject\" id=\"2\"/>"
        "<o classname=\"d2aPin\" name=\"p\" width=\"9\" height=\"9\" pinclass=\"standard\" "
        "resolveid=\"2\"/></o>");
    EXPECT_EQ(read->GetChildObjectList()->size(), 2u);
    d2aPin* loaded = PinOf(read.Get(), "p");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetConnectedPinsNr(), 0);
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_LinkPin);
    TheGeneralGlobal->ClearErrors();
}

namespace
{

// Mouse events as the routing hands them to a hit handle.
d2aCanvasObjectMouseEvent MouseAt(d2aIterC& ic, d2aHandle* handle, wxEventType type, double x, double y,
                                  bool leftDown)
{
    wxMouseEvent mouse(type);
    // The button state is set apart from the event type. LeftDown() and LeftUp() go by the type,
    // whereas a motion event counts as a drag when a button is held.
    mouse.SetLeftDown(leftDown);
    return d2aCanvasObjectMouseEvent(&ic, handle, d2aEVT_OBJECT_MOUSE, x, y, &mouse);
}

} // namespace

// A handle of an edit copy: the button press starts the drag (capture,
// cursor, look), moves are passed on with the last position, the release
// ends it; the parent hears of each. The handle of an object that is not
// being edited leaves the events to others.
TEST(Handle, DragOfAnEditCopysHandle)
{
    // A drag another test left open must not count as this one's.
    d2aHandle::HandleDragging = false;
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100, new d2aBlindDrawer2D(100, 100));
    d2aSmrtPtr<Box> top = new Box("top");
    d2aSmrtPtr<Box> copy = new Box("copy");
    top->Append(copy.Get());
    // A plain pointer is enough here, since the handle is appended to the copy right away and
    // lives as long as it is a child there.
    auto* handle = new d2aHandle(copy.Get(), 5, 5, "h", 4, 4);
    copy->Append(handle);
    part->SetShowObject(top.Get());
    std::vector<std::string> heard;
    copy->Bind(d2aEVT_HANDLE_MOUSE, [&](d2aHandleMouseEvent& event) {
        const wxMouseEvent& mouse = event.GetMouseEvent();
        // Whatever is neither a press nor a release is noted as a drag.
        heard.push_back(mouse.LeftDown() ? "down" : mouse.LeftUp() ? "up" : "drag");
    });
    d2aIterC ic(part);

    auto down = MouseAt(ic, handle, wxEVT_LEFT_DOWN, 5, 5, true);
    handle->ProcessEvent(down);
    EXPECT_TRUE(heard.empty()); // not an edit copy: skipped
    EXPECT_FALSE(d2aHandle::HandleDragging);

    copy->SetEditingRender(true);
    // Built anew, as the first event has already been through the handlers.
    down = MouseAt(ic, handle, wxEVT_LEFT_DOWN, 5, 5, true);
    handle->ProcessEvent(down);
    EXPECT_TRUE(d2aHandle::HandleDragging);
    // While the handle holds the capture, the part knows where the following mouse events belong,
    // even when the pointer has left the handle.
    EXPECT_EQ(part->GetCaptureObject(), handle);
    EXPECT_EQ(part->GetCursorCount(), 1u);
    EXPECT_EQ(handle->GetMode(), d2aHandle::HandleHighlight);

    auto drag = MouseAt(ic, handle, wxEVT_MOTION, 7, 8, true);
    handle->ProcessEvent(drag);
    EXPECT_EQ(d2aHandle::LastDragPosition, wxPoint2DDouble(7, 8));

    auto up = MouseAt(ic, handle, wxEVT_LEFT_UP, 7, 8, false);
    handle->ProcessEvent(up);
    EXPECT_FALSE(d2aHandle::HandleDragging);
    // The cursor pushed at the press has to be taken off again; otherwise the count would grow
    // with each drag.
    EXPECT_EQ(part->GetCursorCount(), 0u);
    EXPECT_EQ(handle->GetMode(), d2aHandle::HandleNormal);
    EXPECT_NE(part->GetCaptureObject(), handle);
    // Exactly three entries: the press made before the copy was being edited must not appear.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "drag", "up"}));
    // Detaches the tree while it still exists. The part is declared before the boxes and so
    // outlives them.
    part->SetShowObject(nullptr);
}

// A copy without deep cloning holds the same pins as its source, which stays
// their owner: releasing either side leaves the other's pins whole.
TEST(Pin, ShallowCopySharesThePinsItsSourceOwns)
{
    d2aSmrtPtr<canvastest::Box> block = pintest::Block("b", 0, 0, {{"p", {10, 5}}});
    d2aPin* pin = pintest::PinOf(block.Get(), "p");
    ASSERT_TRUE(pin);
    // Turns null when the pin is destroyed and does not keep it alive. The plain pointer could not
    // show this, as it keeps its value after the pin is gone.
    const d2aAutoZeroPtr<d2aPin> watch = pin;
    {
        d2aSmrtPtr<d2aCanvasObject> copy(static_cast<d2aCanvasObject*>(block->Clone(1)));
        EXPECT_EQ(pintest::PinOf(copy.Get(), "p"), pin);
        EXPECT_EQ(pin->GetParent(), block.Get());
    }
    // The copy has been released by now, and the pin must have survived it.
    ASSERT_TRUE(watch);
    EXPECT_EQ(pintest::PinOf(block.Get(), "p"), pin);
    EXPECT_EQ(pin->GetParent(), block.Get());

    d2aSmrtPtr<d2aCanvasObject> copy(static_cast<d2aCanvasObject*>(block->Clone(1)));
    // The opposite order: the source goes first, and the copy has to keep the pin alive on its
    // own.
    block = nullptr;
    ASSERT_TRUE(watch);
    EXPECT_EQ(pintest::PinOf(copy.Get(), "p"), pin);
    EXPECT_EQ(pin->GetPosition(), wxPoint2DDouble(10, 5));
}
