#include "MoveWithWires.h"
#include "NumberedIds.h"
#include "TestSupport.h"
#include "WireTestSupport.h"

#include <derav2a/canvas/d2aPolyHandleL.h>
#include <derav2a/canvas/d2aWireCommands.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/drawing/d2aTransformCommands.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <typeinfo>

using pelkotest::ExpectAsserts;
using pelkotest::LogCapture;
using wiretest::MoveWithWires;
using wiretest::PinOf;
using wiretest::Points;
using wiretest::WireFixture;

namespace
{

// An edit copy of the wire in vertex mode, with its handles.
d2aSmrtPtr<d2aWirePolylineL> VertexEditCopy(d2aWirePolylineL& wire)
{
    d2aSmrtPtr<d2aWirePolylineL> copy =
        wxDynamicCast(wire.Clone(d2aCanvasObject::CloneSetOriginal), d2aWirePolylineL);
    copy->SetEditable(true);
    return copy->DoStartEdit(1, 0) ? copy : nullptr;
}

void PressDelete(d2aCanvasObject& object)
{
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = WXK_DELETE;
    object.ProcessEvent(key);
}

// The drawing's file as the program writes it after the idle pass, with
// the object ids numbered by their first appearance: the counter they come
// from runs on from test to test, while which object refers to which stays
// in the file. An id that nothing refers to is left out: objects get one
// when a step first asks for it.
std::string WireMoveFile(d2aDrawing& drawing)
{
    drawing.UpdatePendingObjects();
    std::ostringstream stream;
    d2aIOHandlerCVGOut out;
    EXPECT_TRUE(out.SaveDrawing(stream, &drawing));
    // The drawing's title is its own id. A layer in use is written with a
    // mark that it is no temporary object, from the first save after an
    // update pass has counted it in use: it tells nothing of the step.
    static const std::regex title("<title>[0-9]+</title>");
    static const std::regex inUse(
        R"re(\s*<o classname="d2aBoolProperty" name="TemporaryObject" value="false">\s*</o>)re");
    const std::string text =
        std::regex_replace(std::regex_replace(stream.str(), title, "<title>#</title>"), inUse, "");
    static const std::regex reference(R"re((refid|resolveid)="([0-9]+)")re");
    std::set<std::string> referred;
    for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it)
        referred.insert((*it)[2].str());
    static const std::regex id(R"re(( (id|refid|resolveid|rootobject)=")([0-9]+)")re");
    return pelkotest::NumberedIds(text, id, [&referred](const std::smatch& match) {
        return match[2] == "id" && !referred.count(match[3].str());
    });
}

// Two steps undone and redone, twice over: each undo and redo gives back the
// file the drawing had after that step.
void ExpectTwoStepsUndoAndRedo(d2aCanvasCommandProcessor& processor, d2aDrawing& drawing,
                               const std::string& start, const std::string& first, const std::string& second)
{
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(processor.Undo());
        EXPECT_TRUE(WireMoveFile(drawing) == first) << round;
        ASSERT_TRUE(processor.Undo());
        EXPECT_TRUE(WireMoveFile(drawing) == start) << round;
        ASSERT_TRUE(processor.Redo());
        EXPECT_TRUE(WireMoveFile(drawing) == first) << round;
        ASSERT_TRUE(processor.Redo());
        EXPECT_TRUE(WireMoveFile(drawing) == second) << round;
    }
}

std::string KeptFile(const std::string& name)
{
    std::ifstream kept(pelkotest::DataDir() + "/canvas/" + name, std::ios::binary);
    std::ostringstream text;
    text << kept.rdbuf();
    return text.str();
}

} // namespace

// ------------------------------------------------------------- split, join

TEST_F(WireFixture, SplitAtADynamicPinAndUndoRedo)
{
    d2aWirePolylineL* wire = AddWire({{0, 0}, {20, 0}});
    canvastest::Box* block = AddBlock("A", 3, -5, {{"p", {5, 5}}});
    d2aPin* dynamic = wire->AddPin("dynamic", 8, 0, d2aPin::FlagDynamic, d2aPinClass::Standard);
    dynamic->ConnectTo(PinOf(block, "p"));

    auto* split = new d2aCommand_SplitAtPin(Parent(), dynamic, 1e-6);
    ASSERT_TRUE(Processor()->Submit(split));
    ASSERT_EQ(Wires().size(), 2u);
    d2aPin* made = split->GetNewPin();
    EXPECT_EQ(Points(*wire), "0,0 8,0");
    EXPECT_EQ(Points(*split->GetNewWire()), "8,0 20,0");
    EXPECT_EQ(dynamic->GetName(), "end");
    EXPECT_FALSE(dynamic->IsDynamicPin());
    EXPECT_EQ(made->GetName(), "begin");
    EXPECT_EQ(split->GetNewWire()->FindEndPin()->GetPosition(), wxPoint2DDouble(20, 0));
    EXPECT_TRUE(made->IsConnectedTo(dynamic));
    EXPECT_TRUE(made->IsConnectedTo(PinOf(block, "p")));
    EXPECT_TRUE(dynamic->IsConnectedTo(PinOf(block, "p")));

    Processor()->Undo();
    ASSERT_EQ(Wires().size(), 1u);
    EXPECT_EQ(Points(*wire), "0,0 20,0");
    EXPECT_EQ(dynamic->GetName(), "dynamic");
    EXPECT_TRUE(dynamic->IsDynamicPin());
    EXPECT_EQ(wire->FindEndPin()->GetPosition(), wxPoint2DDouble(20, 0));
    EXPECT_EQ(wire->FindEndPin()->GetParent(), wire);
    EXPECT_FALSE(made->IsConnectedTo(PinOf(block, "p")));

    Processor()->Redo();
    EXPECT_EQ(Wires().size(), 2u);
    EXPECT_EQ(Points(*wire), "0,0 8,0");
}

TEST_F(WireFixture, SplitRefusesPinsOffTheWireAndEndPins)
{
    d2aWirePolylineL* wire = AddWire({{0, 0}, {20, 0}});
    d2aPin* off = wire->AddPin("dynamic", 8, 3, d2aPin::FlagDynamic, d2aPinClass::Standard);
    EXPECT_EQ(wire->SplitAtPin(Parent(), off, nullptr, nullptr, 1), nullptr);
    EXPECT_EQ(wire->SplitAtPin(Parent(), wire->FindEndPin(), nullptr, nullptr, 1), nullptr);
    EXPECT_EQ(Points(*wire), "0,0 20,0");
    EXPECT_EQ(Wires().size(), 1u);
}

// A wire drawn backwards ("begin" at its last vertex) keeps "end" and hands
// "begin" to the new part.
TEST_F(WireFixture, SplitOfAReversedWireHandsOnItsBegin)
{
    d2aWirePolylineL* wire = AddWire({{0, 0}, {20, 0}});
    wire->FindBeginPin()->SetName("x");
    wire->FindEndPin()->SetName("begin");
    PinOf(wire, "x")->SetName("end");
    d2aPin* dynamic = wire->AddPin("dynamic", 8, 0, d2aPin::FlagDynamic, d2aPinClass::Standard);
    d2aPin* made = wire->SplitAtPin(Parent(), dynamic, nullptr, nullptr, 1e-6);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetName(), "end");
    EXPECT_EQ(dynamic->GetName(), "begin");
    EXPECT_EQ(wire->FindEndPin()->GetPosition(), wxPoint2DDouble(0, 0));
    EXPECT_EQ(wxDynamicCast(made->GetParent(), d2aWirePolylineL)->FindBeginPin()->GetPosition(),
              wxPoint2DDouble(20, 0));
}

// ------------------------------------------------------------------- merge

TEST_F(WireFixture, MergeOfBeginsRenamesAndUndoRenamesBack)
{
    d2aWirePolylineL* first = AddWire({{10, 0}, {20, 0}}, "first");
    d2aWirePolylineL* second = AddWire({{10, 0}, {0, 0}}, "second");
    first->FindBeginPin()->ConnectTo(second->FindBeginPin());
    d2aPin* far = second->FindEndPin();

    ASSERT_TRUE(Processor()->Submit(
        new d2aCommand_JoinAtPin(Parent(), first->FindBeginPin(), second->FindBeginPin())));
    ASSERT_EQ(Wires().size(), 1u);
    EXPECT_EQ(Points(*first), "0,0 10,0 20,0");
    EXPECT_EQ(far->GetName(), "begin");
    EXPECT_EQ(far->GetParent(), first);
    EXPECT_EQ(first->FindBeginPin(), far);

    Processor()->Undo();
    ASSERT_EQ(Wires().size(), 2u);
    EXPECT_EQ(Points(*first), "10,0 20,0");
    EXPECT_EQ(far->GetName(), "end");
    EXPECT_EQ(far->GetParent(), second);
    EXPECT_TRUE(first->FindBeginPin()->IsConnectedTo(second->FindBeginPin()));

    Processor()->Redo();
    EXPECT_EQ(Points(*first), "0,0 10,0 20,0");
}

// End to begin merges keep the order; wires of other strokes merge only
// when the other one has no length.
TEST_F(WireFixture, TidyingMergesWiresOfOneStrokeOrOfNoLength)
{
    struct Case {
        const char* name;
        wxColour stroke;
        wxPoint2DDouble secondEnd;
        size_t wires;
        const char* points;
    } cases[] = {
        {"same stroke", wxColour(170, 0, 170), {20, 0}, 1, "0,0 10,0 20,0"},
        {"other stroke", *wxRED, {20, 0}, 2, "0,0 10,0"},
        {"other stroke, no length", *wxRED, {10, 0}, 1, "0,0 10,0 10,0"},
    };
    for (const Case& c : cases) {
        d2aWirePolylineL* first = AddWire({{0, 0}, {10, 0}}, "first");
        d2aWirePolylineL* second = AddWire({{10, 0}, c.secondEnd}, "second");
        first->SetStroke(d2aStroke(wxColour(170, 0, 170), 2, 1));
        second->SetStroke(d2aStroke(c.stroke, 2, 1));
        first->FindEndPin()->ConnectTo(second->FindBeginPin());
        first->OptimizeRerouteWires(Parent(), false, true, false);
        EXPECT_EQ(Wires().size(), c.wires) << c.name;
        EXPECT_EQ(Points(*first), c.points) << c.name;
        for (d2aWirePolylineL* wire : Wires())
            Parent()->ReleaseChild(wire, false, false, true);
    }
}

TEST_F(WireFixture, ZeroLengthWireBetweenTwoPinsIsRemovedAndComesBack)
{
    canvastest::Box* a = AddBlock("A", 0, 0, {{"p", {10, 5}}});
    canvastest::Box* b = AddBlock("B", 10, 0, {{"p", {0, 5}}});
    d2aWirePolylineL* wire = AddWire({{10, 5}, {10, 5}});
    wire->AddPin("dynamic", 10, 5, d2aPin::FlagDynamic, d2aPinClass::Standard);
    PinOf(a, "p")->ConnectTo(wire->FindBeginPin());
    PinOf(b, "p")->ConnectTo(wire->FindEndPin());

    Processor()->CommandGroupStart("tidy");
    wire->OptimizeRerouteWires(Parent(), true, true, true);
    Processor()->CommandGroupEnd(Processor()->GetCurrentGroup());
    EXPECT_TRUE(Wires().empty());
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(PinOf(b, "p")));
    EXPECT_TRUE(PinOf(wire, "dynamic") == nullptr);

    Processor()->Undo();
    ASSERT_EQ(Wires().size(), 1u);
    EXPECT_FALSE(PinOf(a, "p")->IsConnectedTo(PinOf(b, "p")));
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(wire->FindBeginPin()));
    EXPECT_TRUE(PinOf(b, "p")->IsConnectedTo(wire->FindEndPin()));
    EXPECT_TRUE(PinOf(wire, "dynamic"));
}

// The tidy ends by folding the wire's placement into its points, also for
// a zero-length wire it removed, and answers that it did.
TEST_F(WireFixture, RemovingAZeroLengthWireStillFoldsItsPlacement)
{
    canvastest::Box* a = AddBlock("A", 0, 0, {{"p", {10, 5}}});
    canvastest::Box* b = AddBlock("B", 10, 0, {{"p", {0, 5}}});
    d2aWirePolylineL* wire = AddWire({{0, 0}, {0, 0}});
    wire->SetPosXY(10, 5);
    PinOf(a, "p")->ConnectTo(wire->FindBeginPin());
    PinOf(b, "p")->ConnectTo(wire->FindEndPin());
    const d2aSmrtPtr<d2aWirePolylineL> keep(wire);
    EXPECT_TRUE(wire->OptimizeRerouteWires(Parent(), true, true, false));
    EXPECT_TRUE(Wires().empty());
    EXPECT_TRUE(wire->GetTransformMatrix().IsIdentity());
    EXPECT_EQ(Points(*wire), "10,5 10,5");
}

// ------------------------------------------------------------- Delete key

TEST_F(WireFixture, DeleteOnATwoVertexWireOnlyWarns)
{
    d2aWirePolylineL* wire = AddWire({{0, 0}, {20, 0}});
    d2aSmrtPtr<d2aWirePolylineL> copy = VertexEditCopy(*wire);
    ASSERT_TRUE(copy);
    for (const d2aCanvasObjectPtr& child : *copy->GetChildObjectList())
        if (auto* handle = wxDynamicCast(child.Get(), d2aPolyHandleL))
            handle->SetSelected(true);
    LogCapture log;
    PressDelete(*copy);
    EXPECT_TRUE(log.Contains("object should keep at least one segment"));
    EXPECT_EQ(Points(*wire), "0,0 20,0");
    EXPECT_EQ(Points(*copy), "0,0 20,0");
}

TEST_F(WireFixture, DeleteKeepsTheVerticesUnderTheEndPins)
{
    d2aWirePolylineL* wire = AddWire({{0, 0}, {10, 0}, {10, 10}, {20, 10}});
    d2aSmrtPtr<d2aWirePolylineL> copy = VertexEditCopy(*wire);
    ASSERT_TRUE(copy);
    int handles = 0, withPins = 0;
    for (const d2aCanvasObjectPtr& child : *copy->GetChildObjectList())
        if (auto* handle = wxDynamicCast(child.Get(), d2aPolyHandleL)) {
            ++handles;
            withPins += handle->GetPin() != nullptr;
            handle->SetSelected(handle->GetPosition() != wxPoint2DDouble(10, 0));
        }
    EXPECT_EQ(handles, 4);
    EXPECT_EQ(withPins, 2);
    LogCapture log;
    PressDelete(*copy);
    EXPECT_TRUE(log.Contains("end or begin pins maybe not be deleted this way"));
    EXPECT_EQ(Points(*copy), "0,0 10,0 20,10");
    EXPECT_EQ(Points(*wire), "0,0 10,0 20,10");
    Processor()->Undo();
    EXPECT_EQ(Points(*wire), "0,0 10,0 10,10 20,10");
}

// ----------------------------------------------------------------- moving

// A block and a fixed one joined by a wire; the first is moved.
class WireMoveTest : public WireFixture
{
protected:
    WireMoveTest()
    {
        m_a = AddBlock("A", 0, 0, {{"p", {10, 5}}});
        m_b = AddBlock("B", 60, 45, {{"p", {0, 5}}});
        m_wire = AddWire({{10, 5}, {30, 5}, {30, 50}, {60, 50}});
        PinOf(m_a, "p")->ConnectTo(m_wire->FindBeginPin());
        PinOf(m_b, "p")->ConnectTo(m_wire->FindEndPin());
        m_a->SetSelected(true);
    }
    void Move(double dx, double dy) { ASSERT_TRUE(Processor()->Submit(new MoveWithWires(Parent(), dx, dy))); }

    canvastest::Box* m_a;
    canvastest::Box* m_b;
    d2aWirePolylineL* m_wire;
};

TEST_F(WireMoveTest, StraightMethodsMoveTheEndOrStraightenAsOneStep)
{
    struct Case {
        int method;
        bool whileDragging;
        const char* points;
    } cases[] = {
        {d2aConnectionGenerator::StraightEndSegment, false, "10,-15 30,5 30,50 60,50"},
        {d2aConnectionGenerator::StraightEndSegmentUnlessPins, true, "10,-15 30,5 30,50 60,50"},
        {d2aConnectionGenerator::StraightSegment, true, "10,-15 60,50"},
    };
    for (const Case& c : cases) {
        m_generator->SetRouteMethod(c.method);
        m_generator->SetRerouteWhileDragging(c.whileDragging);
        Move(0, -20);
        // The move with all it did to the wire is the step undo takes back.
        EXPECT_TRUE(dynamic_cast<MoveWithWires*>(Processor()->GetCurrentCommand())) << c.method;
        EXPECT_EQ(Points(*m_wire), c.points) << c.method;
        EXPECT_EQ(m_wire->FindBeginPin()->GetPosition(), wxPoint2DDouble(10, -15)) << c.method;
        EXPECT_TRUE(m_wire->FindBeginPin()->IsConnectedTo(PinOf(m_a, "p")));
        EXPECT_EQ(d2aCanvasObject::PropIdEditcopy->GetPropertyValue(m_wire).Get(), nullptr);

        Processor()->Undo();
        EXPECT_EQ(Points(*m_wire), "10,5 30,5 30,50 60,50") << c.method;
        EXPECT_EQ(m_wire->FindBeginPin()->GetPosition(), wxPoint2DDouble(10, 5)) << c.method;
        EXPECT_EQ(m_a->GetPosition(), wxPoint2DDouble(0, 0));
    }
}

// A hidden wire is shown by the move that reroutes it, and that is part of
// the step: undo hides it again and redo shows it, with the wire following
// in place and with copies alike.
TEST_F(WireMoveTest, AHiddenWireShownByTheMoveIsHiddenAgainByItsUndo)
{
    for (const int method : {int(d2aConnectionGenerator::StraightEndSegment),
                             int(d2aConnectionGenerator::ManhattanSegments)}) {
        m_generator->SetRouteMethod(method);
        m_wire->SetVisible(false);
        const std::string before = WireMoveFile(*Drawing());
        Move(5, -5);
        EXPECT_TRUE(m_wire->GetVisible()) << method;
        const std::string after = WireMoveFile(*Drawing());
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(Processor()->Undo());
            EXPECT_FALSE(m_wire->GetVisible()) << method;
            EXPECT_TRUE(WireMoveFile(*Drawing()) == before) << method << " " << round;
            ASSERT_TRUE(Processor()->Redo());
            EXPECT_TRUE(m_wire->GetVisible()) << method;
            EXPECT_TRUE(WireMoveFile(*Drawing()) == after) << method << " " << round;
        }
        ASSERT_TRUE(Processor()->Undo());
    }
}

// A mark left behind by an earlier search, on an object the move does not
// move, must not hide the wire from the move: the marks are cleared first.
TEST_F(WireMoveTest, MarksLeftByAnEarlierSearchDoNotHideWires)
{
    m_generator->SetRouteMethod(d2aConnectionGenerator::StraightEndSegment);
    for (d2aCanvasObject* stale :
         {static_cast<d2aCanvasObject*>(m_wire->FindBeginPin()), static_cast<d2aCanvasObject*>(m_wire)}) {
        stale->SetBin(true);
        Move(0, -20);
        EXPECT_EQ(Points(*m_wire), "10,-15 30,5 30,50 60,50");
        EXPECT_FALSE(stale->GetBin());
        Processor()->Undo();
        EXPECT_EQ(Points(*m_wire), "10,5 30,5 30,50 60,50");
    }
}

// Moves whose searches reach wires and pins outside the moved objects'
// parent, through groups, loops and chains of wires, in place and with
// copies: after the move, its undo and its redo no object anywhere keeps
// a search mark, and the count of marks held is back where it was.
struct MarkScene {
    const char* name;
    // Whether every wire end lies on its pin after each move; a loop's
    // merged end stays behind.
    bool endsFollow;
    // Builds the drawing and gives the parent whose selected children move.
    d2aCanvasObject* (*build)(d2aCanvasObject& root);
};

class MoveMarks : public WireFixture, public ::testing::WithParamInterface<std::tuple<MarkScene, int>>
{
public:
    static canvastest::Box* Block(d2aCanvasObject& into, const char* name, double x, double y)
    {
        d2aSmrtPtr<canvastest::Box> block = pintest::Block(name, x, y, {{"p", {10, 5}}, {"q", {0, 5}}});
        into.Append(block.Get());
        return block.Get();
    }
    static d2aWirePolylineL* WireIn(d2aCanvasObject& into, std::initializer_list<wxPoint2DDouble> points)
    {
        d2aSmrtPtr<d2aWirePolylineL> wire = wiretest::Wire(points);
        into.Append(wire.Get());
        return wire.Get();
    }
    static d2aCanvasObject* Group(d2aCanvasObject& into, const char* name)
    {
        d2aSmrtPtr<d2aCanvasObject> group = new d2aCanvasObject(0, 0);
        group->SetName(name);
        into.Append(group.Get());
        return group.Get();
    }
    static void Join(d2aCanvasObject* block, const char* pin, d2aPin* end)
    {
        PinOf(block, pin)->ConnectTo(end);
    }
    // The objects anywhere below the root that carry the search mark.
    static std::string Marked(const d2aCanvasObject& object)
    {
        std::string text;
        if (!object.HasChildren())
            return text;
        for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList()) {
            if (!child)
                continue;
            if (child->GetBin())
                text += " " + std::string(child->GetName().utf8_str());
            text += Marked(*child);
        }
        return text;
    }
    // The wire ends anywhere below the root that lie off a pin they are
    // joined to.
    static std::string Loose(const d2aCanvasObject& object)
    {
        std::string text;
        if (!object.HasChildren())
            return text;
        for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList()) {
            if (!child || child->GetRelease())
                continue;
            if (auto* wire = wxDynamicCast(child.Get(), d2aWirePolylineL))
                for (const d2aSmrtPtr<d2aPin>& end : wire->GetLivePins())
                    for (const d2aPin* peer : end->GetConnections())
                        if (peer && peer->GetAbsXY() != end->GetAbsXY())
                            text += " " + std::string(end->GetName().utf8_str());
            text += Loose(*child);
        }
        return text;
    }
};

const MarkScene markScenes[] = {
    {"plain", true,
     [](d2aCanvasObject& root) {
         canvastest::Box* moved = MoveMarks::Block(root, "M", 0, 0);
         d2aWirePolylineL* wire = MoveMarks::WireIn(root, {{10, 5}, {20, 30}, {10, 60}});
         MoveMarks::Join(moved, "p", wire->FindBeginPin());
         MoveMarks::Join(MoveMarks::Block(root, "F", 10, 55), "q", wire->FindEndPin());
         moved->SetSelected(true);
         return &root;
     }},
    {"wireOutsideTheGroup", true,
     [](d2aCanvasObject& root) {
         d2aCanvasObject* group = MoveMarks::Group(root, "G");
         canvastest::Box* moved = MoveMarks::Block(*group, "M", 0, 0);
         d2aWirePolylineL* wire = MoveMarks::WireIn(root, {{10, 5}, {20, 30}, {10, 60}});
         MoveMarks::Join(moved, "p", wire->FindBeginPin());
         MoveMarks::Join(MoveMarks::Block(root, "F", 10, 55), "q", wire->FindEndPin());
         moved->SetSelected(true);
         return group;
     }},
    {"fixedOutsideNestedGroups", true,
     [](d2aCanvasObject& root) {
         d2aCanvasObject* outer = MoveMarks::Group(root, "G1");
         d2aCanvasObject* inner = MoveMarks::Group(*outer, "G2");
         canvastest::Box* moved = MoveMarks::Block(*inner, "M", 0, 0);
         d2aWirePolylineL* wire = MoveMarks::WireIn(*inner, {{10, 5}, {20, 30}, {10, 60}});
         d2aWirePolylineL* across = MoveMarks::WireIn(*outer, {{0, 5}, {-20, 5}, {-20, 60}});
         MoveMarks::Join(moved, "p", wire->FindBeginPin());
         MoveMarks::Join(moved, "q", across->FindBeginPin());
         MoveMarks::Join(MoveMarks::Block(root, "F", 10, 55), "q", wire->FindEndPin());
         MoveMarks::Join(MoveMarks::Block(*outer, "H", -30, 55), "p", across->FindEndPin());
         moved->SetSelected(true);
         return inner;
     }},
    {"loop", false,
     [](d2aCanvasObject& root) {
         canvastest::Box* moved = MoveMarks::Block(root, "M", 0, 0);
         d2aWirePolylineL* loop = MoveMarks::WireIn(root, {{0, 5}, {-15, 20}, {0, 5}});
         MoveMarks::Join(moved, "q", loop->FindBeginPin());
         MoveMarks::Join(moved, "q", loop->FindEndPin());
         d2aWirePolylineL* wire = MoveMarks::WireIn(root, {{10, 5}, {20, 30}, {10, 60}});
         MoveMarks::Join(moved, "p", wire->FindBeginPin());
         MoveMarks::Join(MoveMarks::Block(root, "F", 10, 55), "q", wire->FindEndPin());
         moved->SetSelected(true);
         return &root;
     }},
    {"chainOfWires", true,
     [](d2aCanvasObject& root) {
         canvastest::Box* moved = MoveMarks::Block(root, "M", 0, 0);
         d2aWirePolylineL* first = MoveMarks::WireIn(root, {{10, 5}, {20, 30}});
         d2aWirePolylineL* second = MoveMarks::WireIn(root, {{20, 30}, {10, 60}});
         first->FindEndPin()->ConnectTo(second->FindBeginPin());
         MoveMarks::Join(moved, "p", first->FindBeginPin());
         MoveMarks::Join(MoveMarks::Block(root, "F", 10, 55), "q", second->FindEndPin());
         moved->SetSelected(true);
         return &root;
     }},
    {"chainOfWiresOutsideTheGroup", true,
     [](d2aCanvasObject& root) {
         d2aCanvasObject* group = MoveMarks::Group(root, "G");
         canvastest::Box* moved = MoveMarks::Block(*group, "M", 0, 0);
         canvastest::Box* other = MoveMarks::Block(*group, "N", 40, 0);
         d2aWirePolylineL* first = MoveMarks::WireIn(root, {{10, 5}, {20, 30}});
         d2aWirePolylineL* second = MoveMarks::WireIn(root, {{20, 30}, {10, 60}});
         first->FindEndPin()->ConnectTo(second->FindBeginPin());
         MoveMarks::Join(moved, "p", first->FindBeginPin());
         MoveMarks::Join(MoveMarks::Block(root, "F", 10, 55), "q", second->FindEndPin());
         d2aWirePolylineL* between = MoveMarks::WireIn(root, {{10, 5}, {40, 5}});
         MoveMarks::Join(moved, "p", between->FindBeginPin());
         MoveMarks::Join(other, "q", between->FindEndPin());
         moved->SetSelected(true);
         other->SetSelected(true);
         return group;
     }},
    {"movedGroupHoldingTheBlock", true,
     [](d2aCanvasObject& root) {
         d2aCanvasObject* group = MoveMarks::Group(root, "G");
         canvastest::Box* inside = MoveMarks::Block(*group, "M", 0, 0);
         d2aWirePolylineL* wire = MoveMarks::WireIn(root, {{10, 5}, {20, 30}, {10, 60}});
         MoveMarks::Join(inside, "p", wire->FindBeginPin());
         MoveMarks::Join(MoveMarks::Block(root, "F", 10, 55), "q", wire->FindEndPin());
         group->SetSelected(true);
         return &root;
     }},
};

TEST_P(MoveMarks, NoObjectKeepsAMarkAfterTheMoveItsUndoAndItsRedo)
{
    const auto& [scene, method] = GetParam();
    m_generator->SetRouteMethod(method);
    d2aCanvasObject* parent = scene.build(*Parent());
    const std::int64_t held = d2aCanvasObject::BinMarksHeld;
    ASSERT_EQ(Marked(*Parent()), "");
    ASSERT_EQ(Loose(*Parent()), "");
    ASSERT_TRUE(Processor()->Submit(new MoveWithWires(parent, 5, -5)));
    EXPECT_EQ(Marked(*Parent()), "") << "move";
    if (scene.endsFollow) {
        EXPECT_EQ(Loose(*Parent()), "") << "move";
    }
    EXPECT_EQ(d2aCanvasObject::BinMarksHeld, held) << "move";
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Marked(*Parent()), "") << "undo";
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(Marked(*Parent()), "") << "redo";
    EXPECT_EQ(d2aCanvasObject::BinMarksHeld, held) << "redo";
    // A second move in the same parent finds every wire again.
    ASSERT_TRUE(Processor()->Submit(new MoveWithWires(parent, 5, -5)));
    EXPECT_EQ(Marked(*Parent()), "") << "second move";
    if (scene.endsFollow) {
        EXPECT_EQ(Loose(*Parent()), "") << "second move";
    }
    EXPECT_EQ(d2aCanvasObject::BinMarksHeld, held) << "second move";
}

INSTANTIATE_TEST_SUITE_P(
    InPlaceAndWithCopies, MoveMarks,
    ::testing::Combine(::testing::ValuesIn(markScenes),
                       ::testing::Values(int(d2aConnectionGenerator::StraightEndSegment),
                                         int(d2aConnectionGenerator::ManhattanSegments))),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param));
    });

TEST_F(WireMoveTest, BlocksJoinedDirectlyGrowAWireWhenMovedApart)
{
    Parent()->ReleaseChild(m_wire, false, false, true);
    m_b->SetPosXY(10, 0);
    PinOf(m_a, "p")->ConnectTo(PinOf(m_b, "p"));

    Move(0, 0);
    EXPECT_TRUE(Wires().empty());
    EXPECT_TRUE(PinOf(m_a, "p")->IsConnectedTo(PinOf(m_b, "p")));

    Move(0, -20);
    ASSERT_EQ(Wires().size(), 1u);
    d2aWirePolylineL* grown = Wires().front();
    EXPECT_EQ(Points(*grown), "10,-15 10,5");
    EXPECT_FALSE(PinOf(m_a, "p")->IsConnectedTo(PinOf(m_b, "p")));

    Processor()->Undo();
    EXPECT_TRUE(Wires().empty());
    EXPECT_TRUE(PinOf(m_a, "p")->IsConnectedTo(PinOf(m_b, "p")));
}

TEST_F(WireMoveTest, RerouteOfObjectsMovedByOtherMeans)
{
    m_a->SetPosXY(0, -20);
    d2aCanvasObjectList moved;
    moved.push_back(m_a);
    m_generator->RerouteWiresOfObjects(Parent(), moved);
    EXPECT_EQ(Points(*m_wire), "10,-15 30,5 30,50 60,50");
    EXPECT_EQ(m_generator->GetEditList().size(), 0u);
    EXPECT_EQ(m_a->GetOriginal(), nullptr);
}

// Each phase of a reroute is one busy period of the drawing's processor,
// whatever it submits; with signalling off there is none.
TEST_F(WireMoveTest, ReroutingIsOneBusyPeriodPerPhase)
{
    int begins = 0, ends = 0;
    Processor()->Bind(d2aEVT_PROCESSOR_BUSY_BEGIN, [&](d2aCommandProcessorEvent& event) {
        ++begins;
        event.Skip();
    });
    Processor()->Bind(d2aEVT_PROCESSOR_BUSY_END, [&](d2aCommandProcessorEvent& event) {
        ++ends;
        event.Skip();
    });
    struct Case {
        bool signal;
        int periods;
    };
    for (const Case& c : {Case{true, 2}, Case{false, 0}}) {
        begins = ends = 0;
        m_generator->SetSignalBusy(c.signal);
        m_a->SetPosXY(0, m_a->GetPosition().m_y - 20);
        d2aCanvasObjectList moved;
        moved.push_back(m_a);
        // Preparing, then the final reroute, which submits the new shape.
        m_generator->RerouteWiresOfObjects(Parent(), moved);
        EXPECT_EQ(m_wire->FindBeginPin()->GetPosition(), m_a->GetPosition() + wxPoint2DDouble(10, 5));
        EXPECT_EQ(begins, c.periods) << c.signal;
        EXPECT_EQ(ends, c.periods) << c.signal;
    }
    m_generator->SetSignalBusy(true);
}

// Several blocks, each wired to a fixed neighbour, one wire between two of
// them and one pin joined directly to a fixed block, moved twice as masked
// steps: the drawing's file after each step is the one kept in the tests'
// data, and undo and redo give back exactly the file of the step before.
TEST_F(WireFixture, MovedWiredBlocksSaveAsKeptAndUndoAndRedoExactly)
{
    AddWiredBlocks(3, 5);
    // Between two moved blocks: both ends follow.
    d2aWirePolylineL* between = AddWire({{10, 5}, {25, 5}, {40, 5}}, "between");
    PinOf(Child("M0"), "out")->ConnectTo(between->FindBeginPin());
    PinOf(Child("M1"), "side")->ConnectTo(between->FindEndPin());
    // Joined pin to pin: the move grows a wire.
    canvastest::Box* touching = AddBlock("T", 70, 0, {{"p", {10, 5}}});
    PinOf(touching, "p")->ConnectTo(PinOf(Child("M2"), "side"));

    const std::string start = WireMoveFile(*Drawing());
    EXPECT_TRUE(start == KeptFile("wire-move-0.xml"));
    ASSERT_TRUE(Processor()->Submit(new MoveWithWires(Parent(), 5, -5)));
    const std::string first = WireMoveFile(*Drawing());
    EXPECT_TRUE(first == KeptFile("wire-move-1.xml"));
    ASSERT_TRUE(Processor()->Submit(new MoveWithWires(Parent(), -20, 15)));
    const std::string second = WireMoveFile(*Drawing());
    EXPECT_TRUE(second == KeptFile("wire-move-2.xml"));

    ExpectTwoStepsUndoAndRedo(*Processor(), *Drawing(), start, first, second);
}

// Blocks whose wires follow them in place, one by one: two wires shrink to
// nothing and are taken out between the others (their blocks' pins are then
// joined to the fixed pins directly), the wire between them only shortens;
// the second step moves the blocks apart again. The files after each step
// are the ones kept in the tests' data, and undo and redo give back exactly
// the file of the step before.
TEST_F(WireFixture, WiresThatShrinkToNothingInAMoveGoAndComeBackExactly)
{
    for (int i = 0; i < 3; ++i) {
        const double x = 40.0 * i;
        const double below = i == 1 ? 85 : 60;
        canvastest::Box* moved = AddBlock(wxString::Format("M%d", i), x, 0, {{"out", {10, 5}}});
        canvastest::Box* fixed = AddBlock(wxString::Format("F%d", i), x, below, {{"in", {10, 0}}});
        d2aWirePolylineL* wire =
            i == 1 ? AddWire({{x + 10, 5}, {x + 20, 40}, {x + 10, below}}, wxString::Format("w%d", i))
                   : AddWire({{x + 10, 5}, {x + 10, below}}, wxString::Format("w%d", i));
        PinOf(moved, "out")->ConnectTo(wire->FindBeginPin());
        PinOf(fixed, "in")->ConnectTo(wire->FindEndPin());
        moved->SetSelected(true);
    }

    const std::string start = WireMoveFile(*Drawing());
    EXPECT_TRUE(start == KeptFile("wire-move-zero-0.xml"));
    ASSERT_TRUE(Processor()->Submit(new MoveWithWires(Parent(), 0, 55)));
    EXPECT_EQ(Wires().size(), 1u);
    const std::string first = WireMoveFile(*Drawing());
    EXPECT_TRUE(first == KeptFile("wire-move-zero-1.xml"));
    ASSERT_TRUE(Processor()->Submit(new MoveWithWires(Parent(), 15, -10)));
    const std::string second = WireMoveFile(*Drawing());
    EXPECT_TRUE(second == KeptFile("wire-move-zero-2.xml"));

    ExpectTwoStepsUndoAndRedo(*Processor(), *Drawing(), start, first, second);
}

namespace
{

// The steps of the move, in order: each with the object it sets or the
// wire's points it commits.
std::string MoveSteps(const d2aCommandGroup& move)
{
    std::string steps;
    for (const d2aSmrtPtr<d2aCommand>& step : move.GetCommands()) {
        const d2aCommand& command = *step.Get();
        steps += typeid(command).name();
        if (auto* property = dynamic_cast<const d2aCommand_SetProperty*>(step.Get()))
            if (auto* object = wxDynamicCast(property->GetObject(), d2aCanvasObject))
                steps += " " + object->GetName().ToStdString();
        if (auto* shape = dynamic_cast<const d2aCommand_SetSegments*>(step.Get()))
            for (const d2aLineSegment* point : *shape->GetSegments())
                steps += wxString::Format(" %g,%g", point->m_x, point->m_y).ToStdString();
        steps += "\n";
    }
    return steps;
}

// The move of the selected blocks by (5, -5), undone, redone and undone
// again: its steps and the files after each.
struct MoveRun {
    std::string steps, moved, undone, redone;
};

MoveRun MoveUndoRedo(d2aCanvasCommandProcessor& processor, d2aCanvasObject* parent, d2aDrawing& drawing)
{
    MoveRun result;
    EXPECT_TRUE(processor.Submit(new MoveWithWires(parent, 5, -5)));
    auto* move = dynamic_cast<d2aCommandGroup*>(processor.GetCurrentCommand());
    result.steps = move ? MoveSteps(*move) : std::string();
    result.moved = WireMoveFile(drawing);
    EXPECT_TRUE(processor.Undo());
    result.undone = WireMoveFile(drawing);
    EXPECT_TRUE(processor.Redo());
    result.redone = WireMoveFile(drawing);
    EXPECT_TRUE(processor.Undo());
    return result;
}

// The move takes the wires the check before it found as they are, and
// gives the steps and files of the search it makes where a mark is held
// elsewhere (on an object of no drawing).
void ExpectTheCheckedWiresGiveTheSearch(d2aCanvasCommandProcessor& processor, d2aCanvasObject* parent,
                                        d2aDrawing& drawing, int steps)
{
    const std::string start = WireMoveFile(drawing);
    const MoveRun taken = MoveUndoRedo(processor, parent, drawing);
    d2aSmrtPtr<d2aCanvasObject> stray = new d2aCanvasObject(0, 0);
    stray->SetBin(true);
    const MoveRun searched = MoveUndoRedo(processor, parent, drawing);
    stray->SetBin(false);
    EXPECT_EQ(taken.steps, searched.steps);
    EXPECT_EQ(std::count(taken.steps.begin(), taken.steps.end(), '\n'), steps);
    EXPECT_TRUE(taken.moved == searched.moved);
    EXPECT_TRUE(taken.moved == taken.redone);
    EXPECT_TRUE(taken.undone == start);
    EXPECT_TRUE(searched.undone == start);
    EXPECT_TRUE(searched.redone == searched.moved);
}

} // namespace

// A selected block that is released takes part in the wires' preparation of
// a move with wires as every selected child does, though it does not move
// itself: its direct join to a block that stays becomes a wire.
TEST_F(WireFixture, AMoveMakesAWireOfTheJoinOfASelectedReleasedBlock)
{
    canvastest::Box* moved = AddBlock("M", 0, 0, {{"p", {10, 5}}});
    canvastest::Box* gone = AddBlock("R", 40, 0, {{"p", {10, 5}}});
    canvastest::Box* fixed = AddBlock("F", 60, 0, {{"p", {0, 5}}});
    PinOf(gone, "p")->ConnectTo(PinOf(fixed, "p"));
    moved->SetSelected(true);
    gone->SetSelected(true);
    gone->SetRelease(true);
    ASSERT_TRUE(Processor()->Submit(new MoveWithWires(Parent(), 5, -5)));
    ASSERT_EQ(Wires().size(), 1u);
    EXPECT_TRUE(Wires().front()->FindEndPin()->IsConnectedTo(PinOf(fixed, "p")));
}

// Blocks whose wires follow them in place, listed in an order their wires
// are not reached in: a wire between two of them reached first from the
// later block's second pin, a block with two wires.
TEST_F(WireFixture, WiresFoundByTheCheckGiveTheStepsOfTheSearch)
{
    canvastest::Box* late = AddBlock("M1", 50, 0, {{"out", {10, 5}}, {"side", {0, 5}}});
    canvastest::Box* early = AddBlock("M0", 0, 0, {{"side", {10, 5}}, {"out", {5, 10}}, {"two", {0, 5}}});
    canvastest::Box* fixed = AddBlock("F", 0, 80, {{"a", {5, 0}}, {"b", {10, 0}}, {"c", {0, 0}}});
    d2aWirePolylineL* between = AddWire({{10, 5}, {30, 20}, {50, 5}}, "between");
    d2aWirePolylineL* down0 = AddWire({{5, 10}, {5, 80}}, "down0");
    d2aWirePolylineL* down1 = AddWire({{60, 5}, {30, 50}, {10, 80}}, "down1");
    d2aWirePolylineL* left = AddWire({{0, 5}, {-10, 40}, {0, 80}}, "left");
    PinOf(late, "side")->ConnectTo(between->FindEndPin());
    PinOf(early, "side")->ConnectTo(between->FindBeginPin());
    PinOf(early, "out")->ConnectTo(down0->FindBeginPin());
    PinOf(fixed, "a")->ConnectTo(down0->FindEndPin());
    PinOf(late, "out")->ConnectTo(down1->FindBeginPin());
    PinOf(fixed, "b")->ConnectTo(down1->FindEndPin());
    PinOf(early, "two")->ConnectTo(left->FindBeginPin());
    PinOf(fixed, "c")->ConnectTo(left->FindEndPin());
    late->SetSelected(true);
    early->SetSelected(true);

    ExpectTheCheckedWiresGiveTheSearch(*Processor(), Parent(), *Drawing(), 6);
}

// Blocks whose wires follow them in place: a pin that holds two wires, whose
// wires are reached in the order of its joins, and a wire whose two ends
// hang on one block, reached from that block's later pin first.
TEST_F(WireFixture, WiresOfOnePinAndAWireAroundOneBlockAreTakenInTheOrderOfTheSearch)
{
    canvastest::Box* twice = AddBlock("T", 0, 0, {{"out", {5, 10}}});
    canvastest::Box* fixed = AddBlock("F", 0, 80, {{"a", {0, 0}}, {"b", {10, 0}}});
    d2aWirePolylineL* first = AddWire({{5, 10}, {0, 80}}, "first");
    d2aWirePolylineL* second = AddWire({{5, 10}, {20, 40}, {10, 80}}, "second");
    PinOf(twice, "out")->ConnectTo(second->FindBeginPin());
    PinOf(twice, "out")->ConnectTo(first->FindBeginPin());
    PinOf(fixed, "a")->ConnectTo(first->FindEndPin());
    PinOf(fixed, "b")->ConnectTo(second->FindEndPin());
    canvastest::Box* round = AddBlock("R", 100, 0, {{"b", {10, 5}}, {"a", {0, 5}}, {"c", {5, 10}}});
    d2aWirePolylineL* around = AddWire({{100, 5}, {105, 30}, {110, 5}}, "around");
    d2aWirePolylineL* down = AddWire({{105, 10}, {10, 80}}, "down");
    PinOf(round, "a")->ConnectTo(around->FindBeginPin());
    PinOf(round, "b")->ConnectTo(around->FindEndPin());
    PinOf(round, "c")->ConnectTo(down->FindBeginPin());
    PinOf(fixed, "b")->ConnectTo(down->FindEndPin());
    round->SetSelected(true);
    twice->SetSelected(true);
    ExpectTheCheckedWiresGiveTheSearch(*Processor(), Parent(), *Drawing(), 6);
}

// Blocks whose wires follow them in place, with a selected wire between two
// of them that moves along: the move gives that wire a matrix, which the end
// of the move folds into its points before the wire is rerouted from the
// shape it had before the move, as the search's shapes give it.
TEST_F(WireFixture, ASelectedWireBetweenMovedBlocksIsReroutedFromItsShapeBeforeTheMove)
{
    AddWiredBlocks(2);
    d2aWirePolylineL* between = AddWire({{0, 5}, {20, 20}, {40, 5}}, "between");
    PinOf(Child("M0"), "side")->ConnectTo(between->FindBeginPin());
    PinOf(Child("M1"), "side")->ConnectTo(between->FindEndPin());
    between->SetSelected(true);
    ExpectTheCheckedWiresGiveTheSearch(*Processor(), Parent(), *Drawing(), 7);
}

// Blocks whose wires could follow them in place, listed before a block
// joined directly to one that stays, where the check ends: the shapes the
// check kept of the wires it had found are let go, and the move is the one
// with copies, step for step and file for file as where the check keeps
// nothing (a mark held elsewhere).
TEST_F(WireFixture, ShapesKeptBeforeTheCheckFailsAreLetGo)
{
    AddWiredBlocks(2);
    canvastest::Box* last = AddBlock("M2", 80, 0, {{"out", {10, 10}}});
    canvastest::Box* stays = AddBlock("F2", 80, 10, {{"in", {10, 0}}});
    PinOf(last, "out")->ConnectTo(PinOf(stays, "in"));
    last->SetSelected(true);
    const d2aWirePolylineL* w0 = wxDynamicCast(Child("w0"), d2aWirePolylineL);
    const std::int32_t held = w0->GetRefCount();

    const std::string start = WireMoveFile(*Drawing());
    EXPECT_TRUE(Processor()->Submit(new MoveWithWires(Parent(), 5, -5)));
    EXPECT_EQ(m_generator->GetFoundShapeCount(), 0u);
    EXPECT_TRUE(Processor()->Undo());
    const MoveRun kept = MoveUndoRedo(*Processor(), Parent(), *Drawing());
    EXPECT_EQ(m_generator->GetFoundShapeCount(), 0u);
    d2aSmrtPtr<d2aCanvasObject> stray = new d2aCanvasObject(0, 0);
    stray->SetBin(true);
    const MoveRun none = MoveUndoRedo(*Processor(), Parent(), *Drawing());
    stray->SetBin(false);
    EXPECT_EQ(kept.steps, none.steps);
    EXPECT_TRUE(kept.moved == none.moved);
    EXPECT_TRUE(kept.undone == start);
    EXPECT_TRUE(none.undone == start);
    EXPECT_TRUE(kept.redone == kept.moved);
    Processor()->ClearCommands();
    EXPECT_EQ(w0->GetRefCount(), held);
}

// Moved blocks whose wires follow them in place, one of them with a wire
// whose two ends hang on one of its pins: the move turns that join into a
// wire of its own first, which then merges with the loop. The files after
// each step are the ones kept in the tests' data.
TEST_F(WireFixture, AWireLoopingBackToItsPinIsTurnedIntoAWireWhenItsBlockMovesInPlace)
{
    AddWiredBlocks(2);
    d2aWirePolylineL* loop = AddWire({{0, 5}, {-15, 20}, {0, 5}}, "loop");
    PinOf(Child("M0"), "side")->ConnectTo(loop->FindBeginPin());
    PinOf(Child("M0"), "side")->ConnectTo(loop->FindEndPin());

    const std::string start = WireMoveFile(*Drawing());
    EXPECT_TRUE(start == KeptFile("wire-move-loop-0.xml"));
    ASSERT_TRUE(Processor()->Submit(new MoveWithWires(Parent(), 5, -5)));
    const std::string first = WireMoveFile(*Drawing());
    EXPECT_TRUE(first == KeptFile("wire-move-loop-1.xml"));
    ASSERT_TRUE(Processor()->Submit(new MoveWithWires(Parent(), -20, 15)));
    const std::string second = WireMoveFile(*Drawing());
    EXPECT_TRUE(second == KeptFile("wire-move-loop-2.xml"));
}

// Moved blocks wired to fixed ones that are turned, mirrored or slanted, and
// a moved block that is turned itself; in one drawing a wire end also lies
// off the pin it is joined to, in another a chosen wire runs between two
// moved blocks. For every route method the drawing's file after a move and
// after a turn of the chosen blocks is the one kept in the tests' data, and
// undo and redo give back exactly the file of the step before.
struct TurnedScene {
    const char* name;
    bool offEnd;
    bool carried;
};

class WiredMoveAtTurnedBlocks : public WireFixture,
                                public ::testing::WithParamInterface<std::tuple<TurnedScene, int>>
{
protected:
    void Build(const TurnedScene& scene)
    {
        struct Fixed {
            const char* name;
            double x;
            d2aAffineMatrix turn;
            wxPoint2DDouble off;
        };
        d2aAffineMatrix quarter, mirror, eighth;
        quarter.Rotate(90);
        mirror.Mirror(true, false);
        eighth.Rotate(45);
        const Fixed fixed[] = {
            {"turned", 0, quarter, {0, 0}},
            {"mirrored", 40, mirror, {0, 0}},
            {"slanted", 80, eighth, {0, 0}},
            {"plain", 120, d2aAffineMatrix(), {scene.offEnd ? 3.0 : 0.0, scene.offEnd ? 2.0 : 0.0}},
        };
        for (const Fixed& f : fixed) {
            canvastest::Box* moved =
                AddBlock(wxString("M") + f.name, f.x, 0, {{"out", {10, 5}}, {"side", {0, 5}}});
            canvastest::Box* block = AddBlock(wxString("F") + f.name, f.x, 80, {{"in", {5, 0}}});
            block->SetTransformMatrix(block->GetTransformMatrix() * f.turn);
            const wxPoint2DDouble end = PinOf(block, "in")->GetAbsXY() + f.off;
            d2aWirePolylineL* wire = AddWire(
                {{f.x + 10, 5}, {f.x + 10, 40}, {end.m_x, 40}, {end.m_x, end.m_y}}, wxString("w") + f.name);
            PinOf(moved, "out")->ConnectTo(wire->FindBeginPin());
            PinOf(block, "in")->ConnectTo(wire->FindEndPin());
            moved->SetSelected(true);
        }
        Child("Mplain")->SetTransformMatrix(Child("Mplain")->GetTransformMatrix() * quarter);
        if (scene.carried) {
            d2aWirePolylineL* carried = AddWire({{50, 5}, {60, 5}, {60, 20}, {80, 5}}, "carried");
            PinOf(Child("Mmirrored"), "out")->ConnectTo(carried->FindBeginPin());
            PinOf(Child("Mslanted"), "side")->ConnectTo(carried->FindEndPin());
            carried->SetSelected(true);
        }
    }
};

TEST_P(WiredMoveAtTurnedBlocks, SavesAsKeptAndUndoesAndRedoesExactly)
{
    const auto& [scene, method] = GetParam();
    m_generator->SetRouteMethod(method);
    Build(scene);
    // The kept file holds the drawing's file before the steps, then for
    // every method the drawing part of the file after each step (what comes
    // before it, the layers, is that of the file before), each after a line
    // that names it.
    const std::string kept = KeptFile(std::string("wire-move-turned-") + scene.name + ".xml");
    const auto section = [&](const std::string& name) {
        const std::string head = "=== " + name + " ===\n";
        const std::size_t from = kept.find(head);
        if (from == std::string::npos)
            return std::string("missing ") + name;
        const std::size_t begin = from + head.size();
        return kept.substr(begin, kept.find("=== ", begin) - begin);
    };
    const std::string drawingPart = "        <drawing>";
    const std::string start = WireMoveFile(*Drawing());
    const std::size_t layers = start.find(drawingPart);
    ASSERT_NE(layers, std::string::npos);
    EXPECT_TRUE(start == section("start"));
    const auto expectKept = [&](const std::string& file, int step) {
        EXPECT_EQ(file.substr(0, layers), start.substr(0, layers)) << step;
        EXPECT_TRUE(file.substr(layers) ==
                    section("method " + std::to_string(method) + " step " + std::to_string(step)))
            << step;
    };

    ASSERT_TRUE(Processor()->Submit(new MoveWithWires(Parent(), 15, -10)));
    const std::string first = WireMoveFile(*Drawing());
    expectKept(first, 1);
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_RotateMask(
        Parent(), 90, d2aCommand_RotateMask::AboutOwnCentre, d2aCanvasOFlags::Selected)));
    const std::string second = WireMoveFile(*Drawing());
    expectKept(second, 2);

    ExpectTwoStepsUndoAndRedo(*Processor(), *Drawing(), start, first, second);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRouteMethod, WiredMoveAtTurnedBlocks,
    ::testing::Combine(
        ::testing::Values(TurnedScene{"blocks", false, false}, TurnedScene{"offend", true, false},
                          TurnedScene{"carried", false, true}),
        ::testing::Range(0, int(d2aConnectionGenerator::ManhattanEndSegmentsConvertAndStay) + 1)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param));
    });

// --------------------------------------------------------------- deleting

TEST_F(WireMoveTest, DeletingBothBlocksWithTheirWireAndBack)
{
    m_b->SetSelected(true);
    m_wire->SetSelected(true);
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_DeleteMask(Parent(), d2aCanvasOFlags::Selected)));
    EXPECT_EQ(Live(), "");
    Processor()->Undo();
    EXPECT_EQ(Live(), "A B w");
    EXPECT_TRUE(PinOf(m_a, "p")->IsConnectedTo(m_wire->FindBeginPin()));
    EXPECT_TRUE(PinOf(m_b, "p")->IsConnectedTo(m_wire->FindEndPin()));
    EXPECT_EQ(Points(*m_wire), "10,5 30,5 30,50 60,50");
    Processor()->Redo();
    EXPECT_EQ(Live(), "");
}

// A group goes with blocks whose pins hold wires of the drawing: the wires
// let go of those pins as they let go of a block's own, the two that met
// at one pin stay joined as one, and the wire inside the group keeps its
// blocks. Undo joins everything as it was.
TEST_F(WireFixture, DeletingAGroupLetsItsMembersWiresGoAndUndoJoinsThemAgain)
{
    d2aSmrtPtr<d2aCanvasObject> group = new d2aCanvasObject();
    group->SetName("G");
    group->SetPosXY(100, 0);
    d2aSmrtPtr<canvastest::Box> a =
        pintest::Block("A", 0, 0, {{"p", {0, 5}}, {"m", {5, 10}}, {"r", {10, 5}}});
    d2aSmrtPtr<canvastest::Box> c = pintest::Block("C", 40, 0, {{"q", {0, 5}}});
    d2aSmrtPtr<d2aWirePolylineL> inner = wiretest::Wire({{10, 5}, {40, 5}}, "inner");
    for (d2aCanvasObject* member : std::initializer_list<d2aCanvasObject*>{a.Get(), c.Get(), inner.Get()})
        group->Append(member);
    Drawing()->Append(group.Get());
    PinOf(a.Get(), "r")->ConnectTo(inner->FindBeginPin());
    PinOf(c.Get(), "q")->ConnectTo(inner->FindEndPin());
    d2aWirePolylineL* w = AddWire({{0, 5}, {100, 5}}, "w");
    d2aWirePolylineL* x = AddWire({{60, 40}, {105, 10}}, "x");
    d2aWirePolylineL* y = AddWire({{105, 10}, {160, 40}}, "y");
    PinOf(a.Get(), "p")->ConnectTo(w->FindEndPin());
    PinOf(a.Get(), "m")->ConnectTo(x->FindEndPin());
    PinOf(a.Get(), "m")->ConnectTo(y->FindBeginPin());
    Drawing()->UpdatePendingObjects();
    group->SetSelected(true);

    ASSERT_TRUE(Processor()->Submit(new d2aCommand_DeleteMask(Parent(), d2aCanvasOFlags::Selected)));
    EXPECT_EQ(Live(), "w x");
    EXPECT_EQ(Points(*x), "60,40 105,10 160,40");
    for (d2aWirePolylineL* wire : {w, x})
        for (d2aPin* end : {wire->FindBeginPin(), wire->FindEndPin()})
            for (d2aPin* member : {PinOf(a.Get(), "p"), PinOf(a.Get(), "m"), PinOf(a.Get(), "r")})
                EXPECT_FALSE(end->IsConnectedTo(member)) << wire->GetName() << " " << member->GetName();
    EXPECT_TRUE(PinOf(c.Get(), "q")->IsConnectedTo(inner->FindEndPin()));
    EXPECT_TRUE(PinOf(a.Get(), "r")->IsConnectedTo(inner->FindBeginPin()));

    // The file holds no join to a pin it no longer writes.
    {
        Drawing()->UpdatePendingObjects();
        std::stringstream file;
        d2aIOHandlerCVGOut out;
        ASSERT_TRUE(out.SaveDrawing(file, Drawing()));
        LogCapture log;
        const d2aSmrtPtr<d2aDrawing> loaded(new d2aDrawing);
        d2aIOHandlerCVGIn in;
        EXPECT_TRUE(in.LoadDrawing(file, loaded.Get()));
        EXPECT_FALSE(log.Contains("Reference not resolved"));
    }

    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Live(), "G w x y");
    EXPECT_TRUE(PinOf(a.Get(), "p")->IsConnectedTo(w->FindEndPin()));
    EXPECT_TRUE(PinOf(a.Get(), "m")->IsConnectedTo(x->FindEndPin()));
    EXPECT_TRUE(PinOf(a.Get(), "m")->IsConnectedTo(y->FindBeginPin()));
    EXPECT_EQ(Points(*x), "60,40 105,10");
    EXPECT_FALSE(x->FindEndPin()->IsConnectedTo(y->FindBeginPin()));
    EXPECT_TRUE(PinOf(a.Get(), "r")->IsConnectedTo(inner->FindBeginPin()));
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(Live(), "w x");
    EXPECT_FALSE(PinOf(a.Get(), "p")->IsConnectedTo(w->FindEndPin()));
}

// A block where two wires meet goes; the wires stay joined as one.
TEST_F(WireFixture, ReleasingABlockJoinsAndMergesItsWiresInOneStep)
{
    canvastest::Box* a = AddBlock("A", 5, -5, {{"p", {5, 5}}});
    d2aWirePolylineL* first = AddWire({{0, 0}, {10, 0}}, "first");
    d2aWirePolylineL* second = AddWire({{10, 0}, {20, 0}}, "second");
    PinOf(a, "p")->ConnectTo(first->FindEndPin());
    PinOf(a, "p")->ConnectTo(second->FindBeginPin());
    // Undo puts the merged wire back where it stood, before this block.
    AddBlock("B", 40, 40, {});
    const size_t steps = Processor()->GetRootGroup()->GetCount();
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_ReleaseObject(Parent(), a, 1)));
    EXPECT_EQ(Processor()->GetRootGroup()->GetCount(), steps + 1);
    EXPECT_EQ(Live(), "first B");
    EXPECT_EQ(Points(*first), "0,0 10,0 20,0");

    Processor()->Undo();
    EXPECT_EQ(Live(), "A first second B");
    EXPECT_EQ(Points(*first), "0,0 10,0");
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(first->FindEndPin()));
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(second->FindBeginPin()));
    EXPECT_FALSE(first->FindEndPin()->IsConnectedTo(second->FindBeginPin()));
}

namespace
{

// The vertices, an arc vertex with its mid point in brackets.
std::string WithArcs(const d2aPolygonL& wire)
{
    std::string text;
    for (const d2aLineSegmentPtr& vertex : *wire.GetSegments()) {
        text += (text.empty() ? "" : " ") + wxString::Format("%g,%g", vertex->m_x, vertex->m_y).ToStdString();
        if (const auto* arc = dynamic_cast<const d2aArcSegment*>(vertex.Get()))
            text += wxString::Format("(%g,%g)", arc->GetMidPoint().m_x, arc->GetMidPoint().m_y).ToStdString();
    }
    return text;
}

// Makes the second vertex of a two-point wire end an arc through mid.
void BendSecond(d2aWirePolylineL& wire, wxPoint2DDouble mid)
{
    auto second = std::next(wire.GetSegments()->begin());
    *second = new d2aArcSegment((*second)->m_x, (*second)->m_y, mid.m_x, mid.m_y);
}

} // namespace

TEST_F(WireFixture, MergedWiresKeepEachArcOnItsEdge)
{
    struct Case {
        const char* what;
        wxPoint2DDouble first[2], firstMid, second[2], secondMid;
        bool atFirstBegin, atSecondBegin;
        const char* merged;
    } cases[] = {
        {"end to begin",
         {{0, 0}, {10, 0}},
         {5, 5},
         {{10, 0}, {20, 0}},
         {15, -5},
         false,
         true,
         "0,0 10,0(5,5) 20,0(15,-5)"},
        {"end to end",
         {{0, 0}, {10, 0}},
         {5, 5},
         {{20, 0}, {10, 0}},
         {15, -5},
         false,
         false,
         "0,0 10,0(5,5) 20,0(15,-5)"},
        {"begin to begin",
         {{10, 0}, {20, 0}},
         {15, 5},
         {{10, 0}, {0, 0}},
         {5, -5},
         true,
         true,
         "0,0 10,0(5,-5) 20,0(15,5)"},
        {"begin to end",
         {{10, 0}, {20, 0}},
         {15, 5},
         {{0, 0}, {10, 0}},
         {5, -5},
         true,
         false,
         "0,0 10,0(5,-5) 20,0(15,5)"},
    };
    for (const Case& c : cases) {
        Parent()->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
        d2aWirePolylineL* first = AddWire({c.first[0], c.first[1]}, "first");
        d2aWirePolylineL* second = AddWire({c.second[0], c.second[1]}, "second");
        BendSecond(*first, c.firstMid);
        BendSecond(*second, c.secondMid);
        d2aPin* join = c.atFirstBegin ? first->FindBeginPin() : first->FindEndPin();
        d2aPin* other = c.atSecondBegin ? second->FindBeginPin() : second->FindEndPin();
        join->ConnectTo(other);
        ASSERT_TRUE(Processor()->Submit(new d2aCommand_JoinAtPin(Parent(), join, other))) << c.what;
        EXPECT_EQ(WithArcs(*first), c.merged) << c.what;
        Processor()->Undo();
        EXPECT_EQ(Wires().size(), 2u) << c.what;
    }
}
