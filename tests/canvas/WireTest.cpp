/*
 * Checks polyline wires, their pins and the generator that joins pins with wires. The early tests
 * build single wires and look at cloning, XML round trips and pins offered under the cursor. Tests
 * on WireFixture place blocks in a drawing, let the generator join them and compare point lists,
 * pin joins and the commands left on the processor, often undoing them again. A pin's place is its
 * block's position plus its own offset, so pin {0, 5} of a block at (50, 0) lies at (50, 5). The
 * general error list and the habitat outlive a test, so tests that use them clear or reset them.
 */
#include "TestSupport.h"
#include "WireTestSupport.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHierarchyWalkers.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aWireEnd.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using canvastest::Attribute;
using canvastest::LoadText;
using canvastest::SaveText;
using wiretest::PinOf;
using wiretest::Points;
using wiretest::Wire;
using wiretest::WireFixture;

namespace
{

// What a submitted command did, for comparing the order of submissions.
std::string Kind(d2aCommand* command)
{
    // A pin is reported with its name, so that begin and end can be told apart in the sequence; an
    // added object of another type counts as the wire.
    if (auto* add = dynamic_cast<d2aCommand_AddObject*>(command))
        return wxDynamicCast(add->GetObject(), d2aPin)
                   ? "add pin " + add->GetObject()->GetName().ToStdString()
                   : "add wire";
    if (dynamic_cast<d2aCommand_AddPoint*>(command))
        return "point";
    if (dynamic_cast<d2aCommand_ConnectPins*>(command))
        return "connect";
    // An unexpected command still yields an entry, so a comparison of whole sequences fails on it
    // instead of passing over it.
    return "other";
}

} // namespace

// ------------------------------------------------------------------ object

TEST(WireObject, MadeByClassNameAndClonedWithClassesAndKeptFlags)
{
    // wxCreateDynamicObject looks the class up by its registered name and gives null for an
    // unknown one, so this also proves that the class is registered for creation at run time, as
    // reading from a file needs.
    d2aSmrtPtr<d2aObject> made = static_cast<d2aObject*>(wxCreateDynamicObject("d2aWirePolylineL"));
    auto* wire = wxDynamicCast(made.Get(), d2aWirePolylineL);
    ASSERT_TRUE(wire);
    EXPECT_TRUE(wire->IsConnect());
    EXPECT_TRUE(wire->IsWireLike());
    EXPECT_TRUE(wire->GetGeneratePins());
    const d2aSmrtPtr<d2aObject> end = static_cast<d2aObject*>(wxCreateDynamicObject("d2aWireEnd"));
    EXPECT_TRUE(end);

    // A class of its own, unlike Standard and Any, makes a clone that fell back to a default
    // visible in the pointer comparisons below.
    d2aPinClass other("wiretest-other");
    wire->SetWireBeginPinClass(&other);
    wire->SetWireEndPinClass(d2aPinClass::Standard);
    wire->SetConnectionInfo(true, &other, d2aPinClass::Any);
    // All four flags are set on the source, so the mask 0x7 expected of the clone tells which bits
    // cloning carries over and which it drops.
    for (std::uint8_t flag : {d2aWirePolylineL::FlagKept, d2aWirePolylineL::FlagCopied,
                              d2aWirePolylineL::FlagReroutePending, d2aWirePolylineL::FlagRerouted})
        wire->SetWireFlag(flag, true);
    // A value other than 0, so that the 0 expected of the clone shows that the order is not taken
    // over.
    wire->SetRerouteOrder(7);
    wire->SetDraggable(false);
    // The wire started with true here, so false on the clone can only come from copying.
    wire->SetGeneratePins(false);

    d2aSmrtPtr<d2aWirePolylineL> copy = wxDynamicCast(wire->Clone(clone_deep), d2aWirePolylineL);
    ASSERT_TRUE(copy);
    // Compared by address: the clone refers to the same pin class object and does not get a class
    // of its own.
    EXPECT_EQ(copy->GetWireBeginPinClass(), &other);
    EXPECT_EQ(copy->GetBeginObjectPinClass(), &other);
    EXPECT_EQ(copy->GetEndObjectPinClass(), d2aPinClass::Any);
    EXPECT_EQ(copy->GetWireFlags(), 0x7);
    EXPECT_EQ(copy->GetRerouteOrder(), 0);
    EXPECT_FALSE(copy->GetDraggable());
    EXPECT_FALSE(copy->GetGeneratePins());
}

TEST(WireXml, ClassesAndInvertAreWrittenAndReadBack)
{
    d2aSmrtPtr<d2aWirePolylineL> wire = Wire({{0, 0}, {10, 0}});
    // Any at the begin and Standard at the end are chosen because they fare differently on
    // reading: Any comes back as itself, while the end object class comes back as null.
    wire->SetConnectionInfo(true, d2aPinClass::Any, d2aPinClass::Standard);
    const std::string text = SaveText(*wire);
    EXPECT_EQ(Attribute(text, "invert"), "true");
    EXPECT_EQ(Attribute(text, "pcobjbegin"), "anyPinClass");
    EXPECT_EQ(Attribute(text, "pcwirebegin"), "standard");
    EXPECT_EQ(Attribute(text, "pcwireend"), "standard");

    // The list is global and may hold reports from before, which would fail the check for an empty
    // list at the end.
    TheGeneralGlobal->ClearErrors();
    d2aSmrtPtr<d2aWirePolylineL> read = LoadText<d2aWirePolylineL>(text);
    EXPECT_TRUE(read->GetInvert());
    EXPECT_EQ(read->GetBeginObjectPinClass(), d2aPinClass::Any);
    EXPECT_EQ(read->GetEndObjectPinClass(), nullptr);
    EXPECT_EQ(Points(*read), "0,0 10,0");
    EXPECT_TRUE(TheGeneralGlobal->GetErrors().empty());
}

// A file that names a class the program does not know must still load: the wire falls back to
// Standard and the reader leaves a single report instead of dropping the wire.
TEST(WireXml, UnknownPinClassBecomesStandardWithOneReport)
{
    std::string text = SaveText(*Wire({{0, 0}, {10, 0}}));
    // The 20 is the length of pcwireend="standard": 9 for the name, 1 for the equals sign, 2
    // quotes and 8 for the value. If the attribute were no longer written, find would give npos
    // and replace would throw, failing the test at this line.
    text.replace(text.find("pcwireend=\"standard\""), 20, "pcwireend=\"nosuchclass\"");
    TheGeneralGlobal->ClearErrors();
    d2aSmrtPtr<d2aWirePolylineL> read = LoadText<d2aWirePolylineL>(text);
    EXPECT_EQ(read->GetWireEndPinClass(), d2aPinClass::Standard);
    // Stops the test on a different count, since the last error says little unless there is
    // exactly one.
    ASSERT_EQ(TheGeneralGlobal->GetErrors().size(), 1u);
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_NoPinClass);
    // Takes the provoked report out again so that it does not show up in a later test.
    TheGeneralGlobal->ClearErrors();
}

// -------------------------------------------------------------------- pins

// A wire tells its end pins by the end name each pin keeps beside its name:
// whichever way a pin got its name (made with it, renamed, set again,
// copied, read back from a file), the wire finds the very pins a search by
// the names "begin" and "end" finds, and a released one is passed by.
TEST(WirePins, EndsAreFoundAsByTheirNamesWhicheverWayTheNamesCame)
{
    // The two real end names stand among near misses: other case, a trailing space, one letter
    // more, the empty name and the name of the offered pin. None of the near misses may count as
    // an end. Used in pairs they give 7 x 7 = 49 wires.
    const char* names[] = {"begin", "end", "Begin", "end ", "ende", "", "dynamic"};
    // Compares the quick way to the end pins with the search by name, then checks the end name
    // kept by each child. The children of these wires are expected to be pins, as the cast is used
    // without a test.
    const auto expectEnds = [](d2aWirePolylineL& wire, const std::string& where) {
        EXPECT_EQ(wire.FindBeginPin(), wire.HasPinNamed("begin")) << where;
        EXPECT_EQ(wire.FindEndPin(), wire.HasPinNamed("end")) << where;
        for (const d2aCanvasObjectPtr& child : *wire.GetChildObjectList()) {
            const auto* pin = wxDynamicCast(child.Get(), d2aPin);
            const wxString& name = pin->GetHandleName();
            // The expected value comes from an exact comparison, so "Begin" and "end " must give
            // None.
            const d2aHandle::EndName end = name == "begin" ? d2aHandle::EndName::Begin
                                           : name == "end" ? d2aHandle::EndName::End
                                                           : d2aHandle::EndName::None;
            EXPECT_EQ(pin->GetEndName(), end) << where << " '" << name << "'";
            EXPECT_EQ(d2aWirePolylineL::IsEndPin(pin), end != d2aHandle::EndName::None) << where;
        }
    };
    for (const char* made : names)
        for (const char* renamed : names) {
            const std::string where = std::string(made) + "/" + renamed;
            d2aSmrtPtr<d2aWirePolylineL> wire = new d2aWirePolylineL();
            wire->AddPoint(0, 0);
            wire->AddPoint(10, 0);
            // This released pin stands first in the list and bears the right name, so a search
            // that ignored the release mark would return it instead of a later live one.
            wire->AddPin("begin", 0, 0, 0, d2aPinClass::Standard)->SetRelease(true);
            wire->AddPin(made, 0, 0, 0, d2aPinClass::Standard);
            // The pin already has the end name Begin when it is renamed. With "ende" for both
            // names no live begin pin is left on the wire, and both searches must agree on that
            // too.
            wire->AddPin("begin", 0, 0, 0, d2aPinClass::Standard)->SetName(renamed);
            // Set gives position and name in one call, a different way to a name than SetName, and
            // has to refresh the kept end name as well.
            wire->AddPin("end", 5, 0, 0, d2aPinClass::Standard)->Set(5, 0, 0, made, false);
            wire->AddPin("end", 10, 0, 0, d2aPinClass::Standard);
            expectEnds(*wire, where + " made");
            // Clone and file reading build new pins, so the end names must be right without AddPin
            // having been called by the test.
            d2aSmrtPtr<d2aWirePolylineL> copy = wxDynamicCast(wire->Clone(clone_deep), d2aWirePolylineL);
            expectEnds(*copy, where + " copied");
            d2aSmrtPtr<d2aWirePolylineL> read = LoadText<d2aWirePolylineL>(SaveText(*wire));
            expectEnds(*read, where + " read");
        }
}

TEST(WirePins, GeneratedPinsFollowTheCursorAlongTheWire)
{
    d2aSmrtPtr<d2aWirePolylineL> wire = Wire({{0, 0}, {10, 10}, {30, 10}});
    // Clears away the pins the wire came with, so that the ones found below are those made by
    // GeneratePins.
    wire->RemovePins(false, false, true);
    const int task = d2aConnectionGenerator::TaskConnect;

    // Far from the slanted segment: only the end pins appear.
    EXPECT_FALSE(wire->GeneratePins(d2aPinClass::Standard, task, 8, 0, 1));
    // The cursor (8, 0) is 8 / √2, about 5.7, away from the line y = x, well over the margin of 1.
    // The call returns false, yet it has already made the end pins, so false does not mean that
    // the wire is unchanged.
    ASSERT_TRUE(wire->FindBeginPin() && wire->FindEndPin());
    EXPECT_TRUE(wire->FindBeginPin()->IsTemporaryPin());
    EXPECT_FALSE(PinOf(wire.Get(), "dynamic"));

    ASSERT_TRUE(wire->GeneratePins(d2aPinClass::Standard, task, 15, 10.5, 1));
    d2aPin* offered = PinOf(wire.Get(), "dynamic");
    ASSERT_TRUE(offered);
    EXPECT_TRUE(offered->IsDynamicPin() && offered->IsTemporaryPin());
    EXPECT_EQ(offered->GetMode(), d2aPin::PinConnectTarget);
    // The cursor (15, 10.5) is 0.5 above or below the segment at y = 10 and so within the margin;
    // the pin goes to the nearest point on the wire, not to the cursor.
    EXPECT_EQ(offered->GetPosition(), wxPoint2DDouble(15, 10));

    // A second call moves the offered pin.
    ASSERT_TRUE(wire->GeneratePins(d2aPinClass::Standard, task, 25, 9.5, 1));
    // Begin, end and the one offered pin. The old pointer is read again for the new position,
    // which shows that the pin was moved and not replaced by another.
    EXPECT_EQ(wire->GetPinCount(), 3);
    EXPECT_EQ(offered->GetPosition(), wxPoint2DDouble(25, 10));

    wire->SetGeneratePins(false);
    // With pin generation switched off on the wire, even a cursor lying exactly on the segment
    // gets nothing.
    EXPECT_FALSE(wire->GeneratePins(d2aPinClass::Standard, task, 20, 10, 1));
    // A class that is neither end class of the wire gets nothing.
    d2aPinClass lonely("wiretest-lonely");
    // The class borrows the generator of Standard and can connect to itself, so the refusal below
    // cannot be put down to a missing generator.
    lonely.SetConnectionGenerator(d2aPinClass::Standard->GetConnectionGenerator());
    lonely.AddConnectableClass(&lonely);
    // Switched on again, as otherwise the refusal below would come from this setting and prove
    // nothing about the class.
    wire->SetGeneratePins(true);
    EXPECT_FALSE(wire->GeneratePins(&lonely, task, 20, 10, 1));
}

// On a coarse grid the pin offered on a straight segment moves along it to
// the grid; the grid line across it counts only within the margin.
TEST(WirePins, GeneratedPinsSnapAlongStraightSegmentsToTheGrid)
{
    d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
    d2aSmrtPtr<d2aRestrictionEngine> engine = new d2aRestrictionEngine;
    // Grid lines lie at multiples of 10 in both directions, while the calls below pass a margin of
    // 1.
    engine->SetSnapGrid(d2aUnitValue(10), d2aUnitValue(10));
    habitat->SetRestrictionEngine(engine.Get());
    const int task = d2aConnectionGenerator::TaskConnect;
    // One row is a segment from one point to another, the cursor, and the place where the offered
    // pin must end up.
    struct Case {
        wxPoint2DDouble from, to, cursor, pin;
    } const cases[] = {
        {{10, 0}, {10, 50}, {10.5, 22}, {10, 20}},   // vertical, on a grid column
        {{13, 0}, {13, 50}, {13.5, 22}, {13.5, 20}}, // vertical, the column too far
        {{0, 10}, {50, 10}, {22, 10.5}, {20, 10}},   // horizontal, on a grid row
        {{0, 13}, {50, 13}, {22, 13.5}, {20, 13.5}}, // horizontal, the row too far
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aWirePolylineL> wire = Wire({c.from, c.to});
        ASSERT_TRUE(wire->GeneratePins(d2aPinClass::Standard, task, c.cursor.m_x, c.cursor.m_y, 1));
        d2aPin* offered = PinOf(wire.Get(), "dynamic");
        ASSERT_TRUE(offered);
        EXPECT_EQ(offered->GetPosition(), c.pin) << c.cursor.m_x << "," << c.cursor.m_y;
    }
    // The habitat is shared through d2aCanvasGlobals, so an engine left in place would snap pins
    // to this grid in later tests.
    habitat->SetRestrictionEngine(nullptr);
}

TEST_F(WireFixture, EndPinsFollowTheirVerticesDirectlyOrByCommand)
{
    d2aWirePolylineL* wire = AddWire({{0, 0}, {10, 0}, {10, 10}});
    // Moves the vertices behind the pins' back; the pins stay where they were until
    // AdjustPinsToVertices is called.
    wire->GetSegments()->front()->SetPoint(-5, 0);
    wire->GetSegments()->back()->SetPoint(10, 20);
    EXPECT_TRUE(wire->AdjustPinsToVertices(false));
    EXPECT_EQ(wire->FindBeginPin()->GetPosition(), wxPoint2DDouble(-5, 0));
    // The pins already sit on their vertices, so there is nothing to do and the result is false,
    // in command mode as well.
    EXPECT_FALSE(wire->AdjustPinsToVertices(true));

    wire->GetSegments()->front()->SetPoint(0, 0);
    wire->GetSegments()->back()->SetPoint(10, 10);
    const size_t before = Processor()->GetCurrentGroup()->GetCount();
    EXPECT_TRUE(wire->AdjustPinsToVertices(true));
    // One command for each end pin that moved, here both. Undo therefore has to be called twice
    // below.
    EXPECT_EQ(Processor()->GetCurrentGroup()->GetCount(), before + 2);
    EXPECT_EQ(wire->FindEndPin()->GetPosition(), wxPoint2DDouble(10, 10));
    Processor()->Undo();
    Processor()->Undo();
    // Undo brings back the pins, to (-5, 0) and (10, 20), where the direct adjustment had put
    // them. The vertices were set without commands and are not part of these steps.
    EXPECT_EQ(wire->FindBeginPin()->GetPosition(), wxPoint2DDouble(-5, 0));
    EXPECT_EQ(wire->FindEndPin()->GetPosition(), wxPoint2DDouble(10, 20));
}

// --------------------------------------------------------------- generator

TEST(WireGenerator, DefaultTemplateAndRouteMethodCycle)
{
    d2aSmrtPtr<d2aConnectionGenerator> generator = new d2aConnectionGenerator();
    auto* wire = wxDynamicCast(generator->GetWireTemplate(), d2aWirePolylineL);
    ASSERT_TRUE(wire);
    EXPECT_EQ(wire->GetStroke().GetColour(), wxColour(170, 0, 170));
    EXPECT_EQ(wire->GetStroke().GetWidth(), 2);
    EXPECT_TRUE(wire->GetStroke().GetPixelStroke());
    EXPECT_EQ(wire->GetWireBeginPinClass(), d2aPinClass::Standard);

    // Pairs of a route method and the one that must follow it. The numbers are not walked in
    // order: 1 goes to 3, then 0, 4 and 5, and from 8 the way leads over 2 back to 1. Both 9 and
    // -1 lie off this cycle and go to 1.
    struct Case {
        int from, to;
    } cases[] = {{1, 3}, {3, 0}, {0, 4}, {4, 5}, {8, 2}, {2, 1}, {9, 1}, {-1, 1}};
    for (const Case& c : cases) {
        // Set anew for each pair, so that one wrong step does not shift the pairs after it.
        generator->SetRouteMethod(c.from);
        generator->NextRouteMethod();
        EXPECT_EQ(generator->GetRouteMethod(), c.to) << c.from;
    }
    generator->SetRouteMethod(9);
    EXPECT_EQ(generator->GetRouteMethodName(), "GridRouting");
}

// Pins whose classes accept the template only the other way round get a
// reversed wire: the second pin at its begin.
TEST_F(WireFixture, ReversedTemplatePutsTheSecondPinAtTheBegin)
{
    // Pin class a accepts just the wire's end class and b just its begin class. A wire from a to b
    // therefore fits only when turned round, and one from b to a fits as it is.
    d2aPinClass wireBegin("wiretest-wb"), wireEnd("wiretest-we"), a("wiretest-a"), b("wiretest-b");
    a.AddConnectableClass(&wireEnd);
    b.AddConnectableClass(&wireBegin);
    d2aSmrtPtr<d2aConnectionGenerator> generator = new d2aConnectionGenerator();
    d2aSmrtPtr<d2aWirePolylineL> model = Wire({});
    model->SetWireBeginPinClass(&wireBegin);
    model->SetWireEndPinClass(&wireEnd);
    generator->SetWireTemplate(model.Get());

    EXPECT_EQ(generator->SelectWireTemplate(nullptr, &a, nullptr, &b), model.Get());
    // GetReversed tells about the latest selection, so it is read right after each call.
    EXPECT_TRUE(generator->GetReversed());
    EXPECT_EQ(generator->SelectWireTemplate(nullptr, &b, nullptr, &a), model.Get());
    EXPECT_FALSE(generator->GetReversed());
    // Both pins accept the end class alone, so neither direction leaves a pin for the begin and no
    // template is found.
    EXPECT_EQ(generator->SelectWireTemplate(nullptr, &a, nullptr, &a), nullptr);

    canvastest::Box* blockA = AddBlock("A", 0, 0, {});
    canvastest::Box* blockB = AddBlock("B", 50, 0, {});
    d2aPin* pinA = blockA->AddPin("a", 10, 5, 0, &a);
    d2aPin* pinB = blockB->AddPin("b", 0, 5, 0, &b);
    auto* wire =
        wxDynamicCast(generator->CreateWireBetweenPins(Parent(), pinA, pinB, false), d2aWirePolylineL);
    ASSERT_TRUE(wire);
    // Pin b at (50, 5) comes first although it was passed second: the wire is drawn from its
    // begin, and the begin belongs to b here.
    EXPECT_EQ(Points(*wire), "50,5 10,5");
    EXPECT_TRUE(wire->FindBeginPin()->IsConnectedTo(pinB));
    EXPECT_TRUE(wire->FindEndPin()->IsConnectedTo(pinA));
    // The wire's own pin keeps the class from the template, whereas the object pin class records
    // what it is joined to. Both are needed to tell the two sides of the connection apart.
    EXPECT_EQ(wire->FindBeginPin()->GetPinClass(), &wireBegin);
    EXPECT_EQ(wire->GetBeginObjectPinClass(), &b);
    EXPECT_TRUE(wire->GetInvert());
    // The joins are undone while the pin classes, which are locals of this test, still exist.
    pinA->Disconnect();
    pinB->Disconnect();
}

// Pins the order of the commands, since undo runs backwards through it: a connection has to go
// before its pin, and a pin before the wire that holds it.
TEST_F(WireFixture, WireBetweenPinsWithUndoIsSevenStepsThatUndoCompletely)
{
    canvastest::Box* a = AddBlock("A", 0, 0, {{"p", {10, 5}}});
    canvastest::Box* b = AddBlock("B", 50, 0, {{"p", {0, 5}}});
    d2aCommandGroup* group = Processor()->GetCurrentGroup();
    // Commands already in the group are left out, so the list below holds just what creating the
    // wire submitted.
    const size_t before = group->GetCount();
    auto* wire = wxDynamicCast(
        m_generator->CreateWireBetweenPins(Parent(), PinOf(a, "p"), PinOf(b, "p"), true), d2aWirePolylineL);
    ASSERT_TRUE(wire);
    std::vector<std::string> kinds;
    for (size_t n = before; n < group->GetCount(); ++n)
        kinds.push_back(Kind(group->GetCommands()[n].Get()));
    EXPECT_EQ(kinds, (std::vector<std::string>{"add wire", "point", "add pin begin", "connect", "point",
                                               "add pin end", "connect"}));
    EXPECT_EQ(Points(*wire), "10,5 50,5");
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(wire->FindBeginPin()));

    // Seven undos match the seven commands listed above. One command more or fewer would leave a
    // wire or a join behind, or reach into earlier steps.
    for (int n = 0; n < 7; ++n)
        Processor()->Undo();
    EXPECT_TRUE(Wires().empty());
    EXPECT_EQ(PinOf(a, "p")->GetConnectedPinsNr(), 0);
    EXPECT_EQ(PinOf(b, "p")->GetConnectedPinsNr(), 0);
}

// Joining pins that lie apart puts a wire between them, so blocks are no longer neighbours by a
// direct connection; the searches must still find the block pins on the far side.
TEST_F(WireFixture, PinsApartAreJoinedThroughAWireThatSearchesWalk)
{
    canvastest::Box* a = AddBlock("A", 0, 0, {{"p", {10, 5}}});
    canvastest::Box* b = AddBlock("B", 50, 0, {{"q", {0, 5}}});
    canvastest::Box* c = AddBlock("C", 0, 50, {{"r", {0, 5}}});
    a->JoinPins(Parent(), PinOf(a, "p"), PinOf(b, "q"), true);
    ASSERT_EQ(Wires().size(), 1u);
    EXPECT_EQ(Points(*Wires().front()), "10,5 50,5");

    // By name, far from the first pin: a second wire, also ending on p.
    EXPECT_TRUE(a->ConnectWith(Parent(), c, "r", 0.5, true));
    ASSERT_EQ(Wires().size(), 2u);
    // Each of the two wires holds one connection on p; the second wire does not push out the
    // first.
    EXPECT_EQ(PinOf(a, "p")->GetConnectedPinsNr(), 2);

    // The searches go on through both wires to the far pins.
    const auto clearVisits = [this] {
        // The searches depend on the Bin flag as a visit mark, so it is reset under the parent
        // before each of them; marks left by the first would otherwise hide objects from the
        // second.
        d2aWalker_SetSpecificFlagsCanvasObjects(d2aCanvasOFlags::Bin).Start(Parent(), false);
    };
    clearVisits();
    d2aCanvasObjectList through;
    EXPECT_TRUE(a->FindConnectedPins(through, nullptr, true));
    std::vector<wxString> names;
    for (const d2aCanvasObjectPtr& pin : through)
        names.push_back(static_cast<d2aPin*>(pin.Get())->GetParent()->GetName() + "." + pin->GetName());
    // Sorted because the order in which the search meets the pins is not what is being tested.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<wxString>{"B.q", "C.r"}));
    clearVisits();
    d2aCanvasObjectList wires;
    EXPECT_TRUE(a->FindConnectedWires(wires, nullptr, true, false, false, false));
    EXPECT_EQ(wires.size(), 2u);

    while (Processor()->CanUndo())
        Processor()->Undo();
    EXPECT_TRUE(Wires().empty());
    EXPECT_EQ(PinOf(a, "p")->GetConnectedPinsNr(), 0);
}

// Both pins lie at (10, 5), so the wire that replaces their direct connection starts and ends at
// the same point and gains length only once a block is moved.
TEST_F(WireFixture, DirectConnectionsBecomeZeroLengthWires)
{
    canvastest::Box* a = AddBlock("A", 0, 0, {{"p", {10, 5}}});
    canvastest::Box* b = AddBlock("B", 10, 0, {{"p", {0, 5}}});
    PinOf(a, "p")->ConnectTo(PinOf(b, "p"));
    d2aCanvasObjectList moved;
    moved.push_back(a);

    // A selected neighbour moves along with the block, so their direct connection needs no wire
    // and has to stay.
    b->SetSelected(true);
    m_generator->CreateWiresOnPins(Parent(), moved, false, true);
    EXPECT_TRUE(Wires().empty());
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(PinOf(b, "p")));

    b->SetSelected(false);
    m_generator->CreateWiresOnPins(Parent(), moved, true, true);
    ASSERT_EQ(Wires().size(), 1u);
    d2aWirePolylineL* wire = Wires().front();
    EXPECT_EQ(Points(*wire), "10,5 10,5");
    // The wire takes the place of the direct connection instead of being added to it: each block
    // pin is now joined to one end of the wire.
    EXPECT_FALSE(PinOf(a, "p")->IsConnectedTo(PinOf(b, "p")));
    EXPECT_TRUE(wire->FindBeginPin()->IsConnectedTo(PinOf(a, "p")));
    EXPECT_TRUE(wire->FindEndPin()->IsConnectedTo(PinOf(b, "p")));
}

// Whether turning direct connections into wires leaves a connection as it
// is can be asked beforehand, and the answer is what the step then does:
// blocks joined directly, selected or not, a wire's end, a pin in a wire's
// middle, a wire whose two ends hang on the one pin, a wire with more pins
// than its ends when the ends are to stay clear of pins, and a released
// peer, under straight and Manhattan routes.
TEST_F(WireFixture, WhetherDirectConnectionsStayIsToldBeforeTheyAreTurnedIntoWires)
{
    using RM = d2aConnectionGenerator;
    // The join function gets the moved block's pin and the x of its block, and builds a peer whose
    // pin lies at (x + 10, 5), right on that pin. The last field says whether the connection must
    // stay as it is.
    struct Case {
        const char* name;
        int method;
        std::function<void(d2aPin& pin, double x)> join;
        bool leaves;
    };
    const Case cases[] = {
        {"selected block", RM::StraightEndSegment,
         [this](d2aPin& pin, double x) {
             canvastest::Box* b = AddBlock("B", x + 10, 0, {{"p", {0, 5}}});
             b->SetSelected(true);
             pin.ConnectTo(PinOf(b, "p"));
         },
         true},
        {"block", RM::StraightEndSegment,
         [this](d2aPin& pin, double x) {
             pin.ConnectTo(PinOf(AddBlock("B", x + 10, 0, {{"p", {0, 5}}}), "p"));
         },
         false},
        {"released block pin", RM::StraightEndSegment,
         [this](d2aPin& pin, double x) {
             // Joined first and released afterwards, so that the connection exists while its peer
             // is already marked as gone.
             d2aPin* other = PinOf(AddBlock("B", x + 10, 0, {{"p", {0, 5}}}), "p");
             pin.ConnectTo(other);
             other->SetRelease(true);
         },
         true},
        {"wire end", RM::StraightEndSegment,
         [this](d2aPin& pin, double x) {
             pin.ConnectTo(AddWire({{x + 10, 5}, {x + 40, 5}})->FindBeginPin());
         },
         true},
        {"wire middle", RM::StraightEndSegment,
         [this](d2aPin& pin, double x) {
             // The wire runs from x to x + 40 and gets an extra pin at x + 10, a quarter of the
             // way along. That pin is not an end pin, so a straight route makes a new wire here,
             // while the Manhattan case below leaves the same arrangement alone.
             d2aWirePolylineL* wire = AddWire({{x, 5}, {x + 40, 5}});
             pin.ConnectTo(wire->AddPin("m", x + 10, 5, 0, d2aPinClass::Standard));
         },
         false},
        {"wire middle, Manhattan", RM::ManhattanEndSegments,
         [this](d2aPin& pin, double x) {
             d2aWirePolylineL* wire = AddWire({{x, 5}, {x + 40, 5}});
             pin.ConnectTo(wire->AddPin("m", x + 10, 5, 0, d2aPinClass::Standard));
         },
         true},
        {"loop", RM::StraightEndSegment,
         [this](d2aPin& pin, double x) {
             // The wire returns to its starting point, so both its ends lie on the one pin. A
             // single end of a wire would be left alone under this method, but here the step does
             // change the joins.
             d2aWirePolylineL* wire = AddWire({{x + 10, 5}, {x + 20, 30}, {x + 10, 5}});
             pin.ConnectTo(wire->FindBeginPin());
             pin.ConnectTo(wire->FindEndPin());
         },
         false},
        {"wire with three pins, ends clear of pins", RM::StraightEndSegmentUnlessPins,
         [this](d2aPin& pin, double x) {
             // With the extra pin at x + 20 the wire has three pins, which under this method is
             // enough for the join to be turned into a wire. The next case is the same wire with
             // two pins, and its join stays.
             d2aWirePolylineL* wire = AddWire({{x + 10, 5}, {x + 40, 5}});
             wire->AddPin("m", x + 20, 5, 0, d2aPinClass::Standard);
             pin.ConnectTo(wire->FindBeginPin());
         },
         false},
        {"wire with two pins, ends clear of pins", RM::StraightEndSegmentUnlessPins,
         [this](d2aPin& pin, double x) {
             pin.ConnectTo(AddWire({{x + 10, 5}, {x + 40, 5}})->FindBeginPin());
         },
         true},
    };
    // What the step may change: the wires, their points and joins, and the
    // moved pin's joins.
    const auto state = [&](const d2aPin& pin) {
        // The text covers all wires of the drawing, including those of earlier cases. That does no
        // harm, as it is compared only with itself before and after the step.
        std::string text = std::to_string(pin.GetConnectedPinsNr());
        for (d2aWirePolylineL* wire : Wires()) {
            text += " [" + std::string(Points(*wire));
            for (const d2aSmrtPtr<d2aPin>& end : wire->GetLivePins())
                text += " " + std::to_string(end->GetConnectedPinsNr());
            text += "]";
        }
        return text;
    };
    double x = 0;
    for (const Case& c : cases) {
        // A fresh stretch of 100 for each case. The peers reach at most to x + 40, so no case
        // touches the blocks or wires of its neighbours.
        x += 100;
        m_generator->SetRouteMethod(c.method);
        canvastest::Box* a = AddBlock("A", x, 0, {{"p", {10, 5}}});
        d2aPin& pin = *PinOf(a, "p");
        c.join(pin, x);
        bool leaves = true;
        // Asked before the step runs, because the step may change the very connections being
        // walked. A pin counts as left alone only if every one of its connections is; the loop
        // case has two.
        for (const d2aPin* other : d2aPin::Connections(pin.GetConnections()))
            leaves = leaves && m_generator->LeavesConnection(pin, other, true);
        EXPECT_EQ(leaves, c.leaves) << c.name;
        const std::string before = state(pin);
        d2aCanvasObjectList moved;
        moved.push_back(a);
        m_generator->CreateWiresOnPins(Parent(), moved, true, true);
        // The forecast above and the real outcome are checked against the same expected value, so
        // the two cannot drift apart unnoticed.
        EXPECT_EQ(state(pin) == before, c.leaves) << c.name << ": " << before << " -> " << state(pin);
    }
}

TEST_F(WireFixture, ManhattanMethodsLeaveWireEndsAlone)
{
    canvastest::Box* a = AddBlock("A", 0, 0, {{"p", {10, 5}}});
    d2aWirePolylineL* wire = AddWire({{10, 5}, {40, 5}});
    PinOf(a, "p")->ConnectTo(wire->FindBeginPin());
    d2aCanvasObjectList moved;
    moved.push_back(a);
    // The same join is used for each method in turn. This works because no method may alter it, so
    // the next one meets the same starting point.
    for (int method : {5, 6, 7, 8, 1}) {
        m_generator->SetRouteMethod(method);
        m_generator->CreateWiresOnPins(Parent(), moved, false, false);
        EXPECT_EQ(Wires().size(), 1u) << method;
        EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(wire->FindBeginPin())) << method;
    }
}

// Preparing a reroute for objects that are joined to nothing but one
// another, in the drawing or outside it as the clones of a paste, lists no
// wire and makes none, and leaves no marks on the objects, their pins or
// elsewhere in the drawing; a wire to an object outside them is listed, and
// a direct connection to one of them that is not selected is made a wire.
TEST_F(WireFixture, PreparingObjectsJoinedAmongThemselvesListsAndMakesOnlyWhatReachesOutside)
{
    struct Case {
        const char* name;
        // When false, the blocks and the wire between them are never appended to the drawing;
        // Wires() then does not count that wire, which is why the second case expects 0.
        bool inDrawing;
        bool outsideWire;
        bool directToUnselected;
        bool createWires;
        // The number of wires on the generator's list after preparing, followed by the number of
        // wires in the drawing. With a wire to an outside object that is 1 and 2: the outer wire
        // is listed, while the one between A and B is counted but not listed.
        std::size_t listed;
        std::size_t wires;
        // The wires told found by a caller, which the marks held make the
        // preparation search for all the same; the wire among the objects is
        // not selected, so the search goes on through it, and it still stays
        // out of the list as one of the moved objects.
        bool toldFound = false;
    };
    const Case cases[] = {
        {"joined among themselves", true, false, false, true, 0, 1},
        {"joined among themselves outside the drawing", false, false, false, true, 0, 0},
        {"a wire to an object outside", true, true, false, false, 1, 2},
        {"joined directly to one not selected", true, false, true, true, 1, 2},
        {"a wire to an object outside, told found", true, true, false, false, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the drawing for the next case, since the expected wire counts are absolute
        // numbers.
        Parent()->GetChildObjectList()->clear();
        std::vector<d2aCanvasObjectPtr> kept;
        const auto place = [&](d2aCanvasObject* object) {
            // These references keep the objects alive for the rest of the case. Outside the
            // drawing nothing else need hold them, and the block function below gives back a plain
            // pointer after its own reference is gone.
            kept.emplace_back(object);
            if (c.inDrawing)
                Drawing()->Append(object);
        };
        const auto block = [&](const wxString& name, double x, double y,
                               std::initializer_list<std::pair<const char*, wxPoint2DDouble>> pins) {
            d2aSmrtPtr<canvastest::Box> made = pintest::Block(name, x, y, pins);
            place(made.Get());
            return made.Get();
        };
        canvastest::Box* a = block("A", 0, 0, {{"p", {10, 5}}, {"d", {10, 0}}});
        canvastest::Box* b = block("B", 50, 0, {{"q", {0, 5}}, {"o", {10, 5}}});
        // Its pin lies at (0 + 10, -10 + 10) = (10, 0), exactly on pin d of block A, ready for a
        // direct connection. Block D joins the moved objects only in the case that asks for it,
        // and is never selected.
        canvastest::Box* d = block("D", 0, -10, {{"d", {10, 10}}});
        // Placed in the drawing in every case, even when the other objects are not, so there is
        // always something outside them.
        canvastest::Box* outside = AddBlock("C", 100, 0, {{"r", {0, 5}}});
        d2aSmrtPtr<d2aWirePolylineL> wire = Wire({{10, 5}, {50, 5}});
        place(wire.Get());
        wire->FindBeginPin()->ConnectTo(PinOf(a, "p"));
        wire->FindEndPin()->ConnectTo(PinOf(b, "q"));
        d2aCanvasObjectList objects;
        for (d2aCanvasObject* object : {static_cast<d2aCanvasObject*>(a), static_cast<d2aCanvasObject*>(b),
                                        static_cast<d2aCanvasObject*>(wire.Get())}) {
            object->SetSelected(!(c.toldFound && object == wire.Get()));
            objects.push_back(object);
        }
        if (c.outsideWire) {
            d2aWirePolylineL* out = AddWire({{60, 5}, {100, 5}}, "out");
            out->FindBeginPin()->ConnectTo(PinOf(b, "o"));
            out->FindEndPin()->ConnectTo(PinOf(outside, "r"));
            if (c.toldFound)
                m_generator->SetWiresFound({d2aCanvasObjectPtr(out)});
        }
        if (c.directToUnselected) {
            PinOf(a, "d")->ConnectTo(PinOf(d, "d"));
            objects.push_back(d);
        }
        // Marks as a caller leaves them: on the objects, on a pin, and on
        // an object of the drawing that is none of them.
        for (const d2aCanvasObjectPtr& object : objects)
            object->SetBin(true);
        // A mark on a child, as clearing the objects alone would miss it.
        PinOf(a, "p")->SetBin(true);
        outside->SetBin(true);

        m_generator->PrepareForRerouteWires(Parent(), objects, true, false, true, c.createWires);
        EXPECT_EQ(m_generator->GetWireList().size(), c.listed);
        EXPECT_EQ(Wires().size(), c.wires);
        for (const d2aCanvasObjectPtr& object : objects) {
            EXPECT_FALSE(object->GetBin()) << object->GetName();
            for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
                EXPECT_FALSE(child->GetBin()) << object->GetName() << "." << child->GetName();
        }
        // This block is not among the prepared objects, so its mark goes only if the clearing
        // covers the drawing too.
        EXPECT_FALSE(outside->GetBin());
        // Rerouting uses up what was prepared. Both lists must be empty afterwards, as the
        // generator is used again for the next case and leftovers would spoil its count.
        m_generator->RerouteWires(true);
        EXPECT_TRUE(m_generator->GetWireList().empty());
        EXPECT_TRUE(m_generator->GetEditList().empty());
    }
}
