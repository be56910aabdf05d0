/*
 * Drives the wire drawing tool between two rectangles with one pin each, and checks vertices, pin
 * connections, status hints and undo history. Most tests start the wire with a click on the left
 * pin at (20, 10), which makes the tool busy until the wire ends or is abandoned. A finished wire
 * is one "create connection" entry in the history, an abandoned one leaves no entry. Tests that
 * loop over gestures share one drawing, so each pass undoes its wire, clears the commands and
 * stops the tools before the next.
 */
#include "MouseEditSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/src/drawtools/d2aDrawWirePolylineLTool.h>

#include <array>
#include <functional>

using mouseedit::EditToolFixture;
using mouseedit::PinOf;
using mouseedit::Points;

namespace
{

class DrawWireTool : public EditToolFixture
{
protected:
    // Pin positions are relative to their rectangle: the left pin is at (20, 10), the right one at
    // 200 + 0, so also at height 10. A straight wire between them runs level, which the tests on
    // superfluous vertices depend on.
    DrawWireTool()
    {
        m_a = AddRect("a", 0, 0, 20, 20, {{"p", {20, 10}}});
        m_b = AddRect("b", 200, 0, 20, 20, {{"p", {0, 10}}});
    }
    // The mode shapes the pieces of the wire, so it is set here, before a test makes its first
    // click.
    d2aDrawWirePolylineLTool* Tool(int mode = WIREEND_STRAIGHT)
    {
        auto* tool = Push(new d2aDrawWirePolylineLTool(Contr()));
        tool->SetMode(mode);
        return tool;
    }
    // The wires drawn, not counting the ones a test set up.
    std::vector<d2aWirePolylineL*> Drawn() const { return Wires(); }

    d2aRect* m_a = nullptr;
    d2aRect* m_b = nullptr;
};

} // namespace

TEST_F(DrawWireTool, AWireFromPinToPinIsOneUndoStepThatConnectsBoth)
{
    Tool();
    const std::size_t cursors = Cursors();
    Kit().Click(20, 10);
    Kit().Move(100, 40);
    EXPECT_EQ(Contr()->GetStatusField(3), "Click to add vertex or end wire at other pin or at Double Click");
    Kit().Click(100, 40);
    Kit().Move(200, 10);
    // The hint changes on the move alone, which shows that the pin is found before the click that
    // ends the wire.
    EXPECT_EQ(Contr()->GetStatusField(3), "Click to end wire at this pin");
    Kit().Click(200, 10);
    ASSERT_EQ(Drawn().size(), 1u);
    d2aWirePolylineL* wire = Drawn().front();
    EXPECT_EQ(Points(*wire), "20,10 100,40 200,10");
    // Each rectangle's pin must be joined to the matching end of the wire: the begin pin where
    // drawing started, the end pin where it stopped.
    EXPECT_TRUE(PinOf(m_a, "p")->IsConnectedTo(wire->FindBeginPin()));
    EXPECT_TRUE(PinOf(m_b, "p")->IsConnectedTo(wire->FindEndPin()));
    // Once finished, the wire belongs to the drawing and no longer to the tool.
    EXPECT_FALSE(wire->GetToolOwned());
    EXPECT_TRUE(wire->GetGeneratePins());
    EXPECT_EQ(History(), std::vector<wxString>{"create connection"});
    EXPECT_FALSE(GroupOpen());
    EXPECT_EQ(Cursors(), cursors);
    // The ends on pins are journalled as plain points, like the vertex between them. The trailing
    // space is part of each entry.
    EXPECT_EQ(m_journal, (std::vector<wxString>{"polylinewire", "addpoint 20.000000 10.000000 ",
                                                "addpoint 100.000000 40.000000 ",
                                                "addpoint 200.000000 10.000000 ", "end"}));

    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Drawn().empty());
    // Undo has to free both pins as well as remove the wire.
    EXPECT_FALSE(PinOf(m_a, "p")->IsConnectedTo(nullptr));
    EXPECT_FALSE(PinOf(m_b, "p")->IsConnectedTo(nullptr));
    ASSERT_TRUE(Processor()->Redo());
    ASSERT_EQ(Drawn().size(), 1u);
    // The wire is looked up again after the redo, so the test doesn't depend on getting the same
    // object back.
    EXPECT_TRUE(PinOf(m_b, "p")->IsConnectedTo(Drawn().front()->FindEndPin()));
}

TEST_F(DrawWireTool, TheWaysToEndAWireWithoutAPin)
{
    struct Case {
        const char* name;
        // Runs after the click on the pin at (20, 10), so that point opens each list of vertices
        // that isn't empty.
        std::function<void(canvastest::CanvasGestureKit&)> gesture;
        // The wire's vertices, or "" when it was abandoned.
        std::string points;
    };
    const Case cases[] = {
        {"double click far away", [](auto& kit) { kit.DoubleClick(60, 60); }, "20,10 60,60"},
        {"double click beside the start", [](auto& kit) { kit.DoubleClick(22, 12); }, ""},
        {"right click with only the start vertex", [](auto& kit) { kit.Click(60, 60, wxMOUSE_BTN_RIGHT); },
         ""},
        {"right click ends at the last vertex",
         [](auto& kit) {
             // The right click at (90, 90) adds no vertex: the wire ends where the last left click
             // put one. With only the start vertex, as in the case above, nothing is left to keep.
             kit.Click(60, 60);
             kit.Move(90, 90);
             kit.Click(90, 90, wxMOUSE_BTN_RIGHT);
         },
         "20,10 60,60"},
        {"space far away",
         [](auto& kit) {
             // Space ends the wire at the pointer, so the pointer has to be moved there first.
             kit.Move(60, 60);
             kit.Key(WXK_SPACE);
         },
         "20,10 60,60"},
        {"space beside the start",
         [](auto& kit) {
             // One unit from the start in each direction: too near for a wire, so it is abandoned
             // just as by the double click at (22, 12).
             kit.Move(21, 11);
             kit.Key(WXK_SPACE);
         },
         ""},
        {"a click within 3 pixels adds no vertex",
         [](auto& kit) {
             kit.Click(60, 60);
             // Two units off the last vertex in each direction, within the limit of 3, so (62, 58)
             // is missing from the result.
             kit.Click(62, 58);
             kit.Click(90, 90, wxMOUSE_BTN_RIGHT);
         },
         "20,10 60,60"},
        {"escape",
         [](auto& kit) {
             // Unlike a right click, Escape also gives up the vertices already clicked.
             kit.Click(60, 60);
             kit.Key(WXK_ESCAPE);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d2aDrawWirePolylineLTool* tool = Tool();
        Kit().Click(20, 10);
        // Without this, a case that expects no wire would pass even if the first click had started
        // nothing.
        ASSERT_TRUE(tool->GetBusy());
        c.gesture(Kit());
        EXPECT_FALSE(tool->GetBusy());
        EXPECT_FALSE(GroupOpen());
        if (c.points.empty()) {
            EXPECT_TRUE(Drawn().empty());
            EXPECT_TRUE(History().empty());
            EXPECT_FALSE(PinOf(m_a, "p")->IsConnectedTo(nullptr));
        } else {
            ASSERT_EQ(Drawn().size(), 1u);
            EXPECT_EQ(Points(*Drawn().front()), c.points);
            EXPECT_EQ(History(), std::vector<wxString>{"create connection"});
            // Leaves the drawing without a wire for the next case. The undone command could still
            // be redone, so the commands are cleared too.
            ASSERT_TRUE(Processor()->Undo());
        }
        Processor()->ClearCommands();
        Contr()->StopAllTools(true);
    }
}

TEST_F(DrawWireTool, StartsThatFailSayWhy)
{
    pelkotest::ModalAnswers answers;
    // One answer for each failed start below: the click on empty canvas, the drag off the pin and
    // the click in connect mode 3.
    answers.Then(wxID_OK).Then(wxID_OK).Then(wxID_OK);
    d2aDrawWirePolylineLTool* tool = Tool();
    Kit().Click(100, 100);
    // Released 10 units from the press, this is a drag and not a click, and it starts no wire even
    // though it begins on a pin.
    Kit().Press(20, 10);
    Kit().Release(30, 10);
    // Set last because it stays with the tool: in this mode even a proper click on the pin is
    // refused.
    tool->SetConnectMode(3);
    Kit().Click(20, 10);
    EXPECT_EQ(answers.Shown(), 3u);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(History().empty());
    EXPECT_FALSE(GroupOpen());

    // A one-shot tool stops after a failed start.
    answers.Then(wxID_OK);
    // The failed start asks for one more answer, which is why another is queued before the click.
    d2aDrawWirePolylineLTool* oneShot = Tool();
    oneShot->SetOneShot(true);
    Kit().Click(100, 100);
    // Either sign will do: the tool is marked to stop, or it is no longer the first tool.
    EXPECT_TRUE(oneShot->GetStopTool() || Contr()->GetFirstTool() != oneShot);
}

TEST_F(DrawWireTool, TheManhattanCornerFollowsTheFirstDirectionNearTheLastVertex)
{
    Tool(WIREEND_MANHATTAN_X);
    Kit().Click(20, 10);
    // Mostly downwards close to the start: vertical first.
    Kit().Move(21, 15);
    // At (21, 15) the pointer was 1 right and 5 down from the start, which fixed the direction.
    // Moving on to (80, 60) doesn't change it, so the corner falls on (20, 60) and not on (80,
    // 10).
    Kit().Move(80, 60);
    Kit().Click(80, 60);
    Kit().Move(120, 90);
    // Ends the wire at (80, 60), so neither this point nor its corner is in the result.
    Kit().Click(120, 90, wxMOUSE_BTN_RIGHT);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Points(*Drawn().front()), "20,10 20,60 80,60");
}

TEST_F(DrawWireTool, UndoWhileDrawingTakesBackTheLastVertex)
{
    d2aDrawWirePolylineLTool* tool = Tool();
    Kit().Click(20, 10);
    Kit().Click(60, 60);
    Kit().Click(60, 120);
    // While drawing, an undo takes back just the vertex at (60, 120); the wire stays and the tool
    // remains busy.
    ASSERT_TRUE(Processor()->Undo());
    d2aWirePolylineL* wire = tool->GetWire();
    ASSERT_TRUE(wire);
    EXPECT_EQ(Points(*wire), "20,10 60,60");
    EXPECT_TRUE(tool->GetBusy());
    Kit().Move(100, 100);
    // What follows the pointer is a polygon, not a wire: the vertices kept so far and then the
    // pointer position.
    auto* band = wxDynamicCast(tool->GetEditCopy(), d2aPolygonL);
    ASSERT_TRUE(band);
    EXPECT_EQ(Points(*band), "20,10 60,60 100,100");
    Kit().DoubleClick(100, 100);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Points(*Drawn().front()), "20,10 60,60 100,100");
    // The undo made on the way leaves nothing in the history beside the finished wire.
    EXPECT_EQ(History(), std::vector<wxString>{"create connection"});
}

TEST_F(DrawWireTool, StartingOnAWireSplitsItAndAnAbortJoinsItAgain)
{
    // Both ends are free, and (100, 100) is the middle of the wire.
    d2aWirePolylineL* crossing = AddWire(nullptr, nullptr, {{0, 100}, {200, 100}});
    d2aDrawWirePolylineLTool* tool = Tool();
    Kit().Move(100, 100);
    Kit().Click(100, 100);
    ASSERT_TRUE(tool->GetBusy());
    // The wire being drawn is a tool object until it ends.
    ASSERT_EQ(Wires().size(), 2u);
    // The two halves share the point of the split. The comparison also fixes their order: the half
    // from the left end comes first.
    EXPECT_EQ(Points(*Wires()[0]) + " " + Points(*Wires()[1]), "0,100 100,100 100,100 200,100");
    Kit().Key(WXK_ESCAPE);
    ASSERT_EQ(Wires().size(), 1u);
    // The original wire must come back, not a new one of the same shape, with the split point gone
    // from its vertices.
    EXPECT_EQ(Wires().front(), crossing);
    EXPECT_EQ(Points(*crossing), "0,100 200,100");
    EXPECT_TRUE(History().empty());

    Contr()->StopAllTools(true);
    Tool();
    Kit().Move(100, 100);
    Kit().Click(100, 100);
    Kit().DoubleClick(100, 160);
    // The two halves and the new wire that starts between them.
    EXPECT_EQ(Wires().size(), 3u);
    EXPECT_EQ(History(), std::vector<wxString>{"create connection"});
    // Removing the new wire and joining the halves is a single step.
    ASSERT_TRUE(Processor()->Undo());
    ASSERT_EQ(Wires().size(), 1u);
    EXPECT_EQ(Points(*crossing), "0,100 200,100");
}

TEST_F(DrawWireTool, VerticesThatAddNothingGoWhenTheWireEndsWithinItsStep)
{
    struct Case {
        const char* name;
        int mode;
        std::function<void(canvastest::CanvasGestureKit&)> gesture;
        std::string points;
    };
    const Case cases[] = {
        // Each corner falls on its point: the doubles go.
        {"corners on their points", WIREEND_MANHATTAN_X,
         [](auto& kit) {
             // The start and the first clicks share height 10, so the corner before (60, 10)
             // coincides with it. When the wire ends, (60, 10) goes too, being on the line from
             // (20, 10) to (100, 10).
             kit.Move(40, 10);
             kit.Click(60, 10);
             kit.Move(80, 10);
             kit.Click(100, 10);
             kit.Click(140, 60, wxMOUSE_BTN_RIGHT);
         },
         "20,10 100,10"},
        {"the middle of a straight run", WIREEND_STRAIGHT,
         [](auto& kit) {
             // (60, 10) is on the way to (100, 10) and goes; (100, 10) stays because the wire
             // turns down there.
             kit.Click(60, 10);
             kit.Click(100, 10);
             kit.DoubleClick(100, 60);
         },
         "20,10 100,10 100,60"},
        {"ending at a pin", WIREEND_STRAIGHT,
         [](auto& kit) {
             // On the straight line between the two pins, so just the two ends remain.
             kit.Click(100, 10);
             kit.Move(200, 10);
             kit.Click(200, 10);
         },
         "20,10 200,10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tool(c.mode);
        Kit().Click(20, 10);
        c.gesture(Kit());
        ASSERT_EQ(Drawn().size(), 1u);
        EXPECT_EQ(Points(*Drawn().front()), c.points);
        EXPECT_EQ(History(), std::vector<wxString>{"create connection"});
        ASSERT_TRUE(Processor()->Undo());
        EXPECT_TRUE(Drawn().empty());
        // The redone wire must have the reduced vertices as well: dropping them is part of the
        // same step as drawing the wire.
        ASSERT_TRUE(Processor()->Redo());
        ASSERT_EQ(Drawn().size(), 1u);
        EXPECT_EQ(Points(*Drawn().front()), c.points);
        ASSERT_TRUE(Processor()->Undo());
        Processor()->ClearCommands();
        Contr()->StopAllTools(true);
    }
}

namespace
{

// A generator by which a pin takes a wire end only of a class it accepts.
class AcceptingGenerator : public d2aConnectionGenerator
{
public:
    d2aPinClass* GetPinClassForTask(d2aPinClass* pinClass, int task, d2aCanvasObject* object,
                                    d2aPinClass* otherPinClass, d2aPin* otherPin) override
    {
        // For this task the pin's own class decides, by whether it can connect to the other class;
        // other tasks keep the base behaviour.
        if (task == TaskPinToPin)
            return pinClass->CanConnectTo(otherPinClass);
        return d2aConnectionGenerator::GetPinClassForTask(pinClass, task, object, otherPinClass, otherPin);
    }
};

} // namespace

TEST_F(DrawWireTool, TheConnectModeChoosesTheClassTheEndPinIsFoundBy)
{
    // The wire starts at a pin of class "out"; its own ends are of class
    // "wire", and the two take each other.
    static d2aPinClass* out = new d2aPinClass("wireTestOut");
    static d2aPinClass* ends = new d2aPinClass("wireTestEnds");
    // The classes hold their generator; they live as long as the program.
    [[maybe_unused]] static const bool made = [] {
        // The wire template is what gives the ends of a drawn wire their class. Being the
        // initializer of a static, this runs once, so a repeated test doesn't register the classes
        // again.
        d2aSmrtPtr<d2aConnectionGenerator> generator = new d2aConnectionGenerator;
        d2aSmrtPtr<d2aWirePolylineL> wire = new d2aWirePolylineL;
        wire->SetWireBeginPinClass(ends);
        wire->SetWireEndPinClass(ends);
        generator->SetWireTemplate(wire.Get());
        out->SetConnectionGenerator(generator.Get());
        ends->SetConnectionGenerator(generator.Get());
        // Connectable both ways, so the check succeeds whichever of the two classes is asked.
        out->AddConnectableClass(ends);
        ends->AddConnectableClass(out);
        return true;
    }();
    static const d2aSmrtPtr<d2aConnectionGenerator> accepting = new AcceptingGenerator;
    // The end pins' classes, like the others made once for the program.
    static d2aPinClass* inClasses[2] = {};
    // The first target accepts only the start pin's class and is found in modes 1 and 2; the
    // second accepts only the class of the wire's ends and is found in modes 0 and 4. So each mode
    // offers exactly one of the two.
    const struct {
        const char* name;
        d2aPinClass* accepted;
        // Whether the end pin is offered in connect modes 0, 1, 2, 4.
        std::array<bool, 4> offered;
    } targets[] = {
        {"takes the start pin's class", out, {false, true, true, false}},
        {"takes the wire end's class", ends, {true, false, false, true}},
    };
    double y = 100;
    for (const auto& target : targets) {
        // The pointer difference is the index of the target, 0 or 1. It is a reference, so a class
        // made below stays in the static array.
        d2aPinClass*& in = inClasses[&target - targets];
        if (!in) {
            in = new d2aPinClass(wxString("wireTestIn ") + target.name);
            in->SetConnectionGenerator(accepting.Get());
            in->AddConnectableClass(target.accepted);
        }
        AddRect("from", 0, y)->AddPin("p", 20, 10, 0, out);
        d2aRect* to = AddRect("to", 200, y);
        to->AddPin("p", 0, 10, 0, in);
        // Only the pin made here is offered, no pins made on demand.
        to->SetGeneratePins(false);
        Kit().Idle();
        // Mode 3 is left out: in it the wire doesn't start at all.
        const int modes[] = {0, 1, 2, 4};
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::string(target.name) + ", mode " + std::to_string(modes[i]));
            d2aDrawWirePolylineLTool* tool = Tool();
            tool->SetConnectMode(modes[i]);
            // The start pin is 10 below the top of its rectangle, for the first target at (20,
            // 110).
            Kit().Click(20, y + 10);
            ASSERT_TRUE(tool->GetBusy());
            Kit().Move(200, y + 10);
            // The hint alone tells whether the pin was found. No wire is finished, so the same two
            // rectangles serve all four modes.
            EXPECT_EQ(Contr()->GetStatusField(3) == "Click to end wire at this pin", target.offered[i]);
            Kit().Key(WXK_ESCAPE);
            Contr()->StopAllTools(true);
        }
        // The earlier pair stays in the drawing, so the next one goes 100 lower, clear of its
        // pins.
        y += 100;
    }
}
