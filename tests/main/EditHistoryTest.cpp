// What the history holds and gives back, as the user meets it: a move taken
// back with Undo leaves the project file as it was before the move, and OK in
// a block's dialog without a change is a step that changes nothing.
#include "GestureJourney.h"
#include "ModalDrive.h"
#include "ProgramDriver.h"

#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using programtest::HistoryState;
using programtest::ProgramDriver;

namespace
{

class EditHistory : public programtest::GestureJourney
{
protected:
    // Saved as a copy in another folder, under the same name, which the
    // file holds as its title.
    std::string SavedAs(const std::string& folder)
    {
        const std::string path = m_dir.Path(folder) + "/anlage.pdw";
        wxFileName::Mkdir(m_dir.Path(folder), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        Menu(CmdMenu_FileSaveAs().GetId());
        EXPECT_TRUE(ProgramDriver::Until([&] { return wxFileExists(path); })) << path << " was not saved";
        return pelkotest::TempDir::Read(path);
    }
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The first few lines in which two files differ, with their numbers.
    static std::string Differences(const std::string& before, const std::string& after)
    {
        const std::vector<std::string> a = Lines(before), b = Lines(after);
        std::string shown;
        for (size_t i = 0, count = 0; i < std::max(a.size(), b.size()) && count < 6; ++i)
            if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
                shown += "line " + std::to_string(i + 1) + ":\n  before: " + (i < a.size() ? a[i] : "") +
                         "\n  after:  " + (i < b.size() ? b[i] : "") + "\n";
                ++count;
            }
        return shown;
    }
    // The file without what a save writes from outside the drawing's own
    // state: the id of an object held more than once (the history holds
    // the objects a step changed, for its redo), and the primary mark of
    // the selection, which a press on a chosen element takes.
    static std::string Drawn(std::string text)
    {
        text = std::regex_replace(text, std::regex(" id=\"[0-9]+\""), "");
        return std::regex_replace(text, std::regex(" selected2"), "");
    }
    bool Selected(const d2aCanvasObject* object) const { return object && object->GetSelected(); }
};

// An input, a comparison block and an output, wired by mouse and saved; then
// each way of moving: the block dragged alone, input and block chosen with
// a rubber band and dragged together, the chosen pair stepped with an arrow
// key. Each move is taken back with the Undo button, and the project saved
// again holds the same bytes as before it: positions, wire points and their
// order, but for the ids of the objects the history now holds and the
// primary mark that the press took.
TEST_F(EditHistory, AnUndoneMoveSavesTheBytesOfBefore)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    const double left = view.m_x, width = view.m_width, top = view.m_y, height = view.m_height;
    WiredRow row;
    ASSERT_TRUE(PlaceWiredRow(view, row));
    r700FunkVergleich* block = row.block;
    r700ZocoEingang* input = row.input;
    r700ZocoAusgang* output = row.output;
    // Input 1 on value B too: two wires meet at its pin.
    ASSERT_TRUE(Wire(At(*block, InputPin(*block, block->GetWertB())), At(*input, PinOf(*input))));
    // Saved, closed and opened again: the history starts empty, as after
    // a start of the program.
    SavedAs("start");
    Menu(CmdMenu_FileClose().GetId());
    ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; })) << "the project stayed open";
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(m_dir.Path("start") + "/anlage.pdw"));
        Menu(CmdMenu_FileOpen().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() && m_drive.Part(); })) << "not opened";
        ProgramDriver::Settle();
    }
    ASSERT_EQ(Placed<r700FunkVergleich>().size(), 1u);
    block = Placed<r700FunkVergleich>().front();
    input = Placed<r700ZocoEingang>().front();
    output = Placed<r700ZocoAusgang>().front();
    d2aCanvasCommandProcessor* history = Controller()->GetDrawing()->GetCanvasCommandProcessor();
    ASSERT_TRUE(history);

    const auto grip = [&] {
        return At(*block, InputPin(*block, block->GetWertA())) + wxPoint2DDouble(1500, -600);
    };
    const auto clickPaper = [&] { m_drive.ClickAt(left + width * 0.02, top + height * 0.05); };
    // What the user chooses before the move, then the move.
    struct Case {
        const char* gesture;
        std::function<void()> choose;
        std::function<void()> move;
    };
    const Case cases[] = {
        {"the block dragged alone", clickPaper,
         [&] {
             const wxPoint2DDouble from = grip();
             m_drive.DragFromTo(from.m_x, from.m_y, from.m_x + 1730, from.m_y - 910);
         }},
        {"input and block chosen and dragged",
         [&] {
             clickPaper();
             m_drive.DragFromTo(left + width * 0.02, top + height * 0.1, left + width * 0.68,
                                top + height * 0.9);
             EXPECT_TRUE(Selected(input) && Selected(block) && !Selected(output)) << "the band chose others";
         },
         [&] {
             const wxPoint2DDouble from = grip();
             m_drive.DragFromTo(from.m_x, from.m_y, from.m_x + 1270, from.m_y + 1330);
         }},
        {"the chosen pair stepped with an arrow key", [] {}, [&] { m_drive.Key(WXK_RIGHT); }},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        c.choose();
        ProgramDriver::Settle();
        const std::string before = SavedAs("before" + std::to_string(step));
        const wxPoint2DDouble blockAt = block->GetPosition();
        const size_t steps = history->GetRootGroup()->GetCount();
        c.move();
        ProgramDriver::Settle();
        EXPECT_NE(block->GetPosition(), blockAt) << "the block did not move";
        EXPECT_EQ(history->GetRootGroup()->GetCount(), steps + 1) << "the move is not one step";
        m_drive.Shot("move-undone-" + std::to_string(step) + "-moved");
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_UNDO);
        ProgramDriver::Settle();
        EXPECT_EQ(block->GetPosition(), blockAt) << "undo left the block elsewhere";
        const std::string after = SavedAs("after" + std::to_string(step));
        EXPECT_TRUE(Drawn(after) == Drawn(before)) << Differences(Drawn(before), Drawn(after));
        // Moved again for the next gesture's start: redo, as the user
        // takes the move back in.
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_REDO);
        ProgramDriver::Settle();
        ++step;
    }
    CloseProjectUnsaved();
}

// The points of a wire, to a world unit.
static std::string WirePoints(const d2aWirePolylineL& wire)
{
    std::string text;
    for (const d2aLineSegmentPtr& vertex : *wire.GetSegments())
        text +=
            std::to_string(std::lround(vertex->m_x)) + "," + std::to_string(std::lround(vertex->m_y)) + " ";
    return text;
}

// A segment of a wire moved with Alt held, as the hint offers it: let go,
// the wire keeps the move as one step; Escape pressed before the button is
// let go keeps the same move as the same one step, and the release after it
// changes nothing more. Undo takes either back.
TEST_F(EditHistory, EscapeDuringTheDragOfAWireSegmentKeepsWhereItWasDragged)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    WiredRow row;
    ASSERT_TRUE(PlaceWiredRow(view, row));
    // Input 1 on value B too: a wire that bends on its way.
    r700FunkVergleich& block = *row.block;
    ASSERT_TRUE(Wire(At(block, InputPin(block, block.GetWertB())), At(*row.input, PinOf(*row.input))));
    // The wire with the most bends; its middle segment, which Alt moves aside.
    d2aWirePolylineL* wire = nullptr;
    for (d2aWirePolylineL* each : Placed<d2aWirePolylineL>())
        if (!wire || each->GetSegments()->size() > wire->GetSegments()->size())
            wire = each;
    ASSERT_TRUE(wire && wire->GetSegments()->size() >= 3) << "no wire with a bend";
    const size_t middle = (wire->GetSegments()->size() - 1) / 2;
    const wxPoint2DDouble a = wire->GetSegments()->Item(middle)->GetPoint();
    const wxPoint2DDouble b = wire->GetSegments()->Item(middle + 1)->GetPoint();
    const wxPoint2DDouble grip((a.m_x + b.m_x) / 2, (a.m_y + b.m_y) / 2);
    const bool vertical = std::abs(a.m_x - b.m_x) < std::abs(a.m_y - b.m_y);
    const wxPoint2DDouble to =
        grip + (vertical ? wxPoint2DDouble(view.m_width / 20, 0) : wxPoint2DDouble(0, view.m_height / 20));
    d2aCanvasCommandProcessor* history = Controller()->GetDrawing()->GetCanvasCommandProcessor();
    const std::string before = WirePoints(*wire);
    const size_t steps = history->GetRootGroup()->GetCount();
    const auto dragWithAlt = [&](const std::function<void()>& whileHeld) {
        m_drive.Simulator().KeyDown(WXK_ALT);
        m_drive.MoveTo(grip.m_x - view.m_width / 100, grip.m_y - view.m_height / 100);
        m_drive.MoveTo(grip.m_x, grip.m_y);
        ProgramDriver::Settle();
        m_drive.DragFromTo(grip.m_x, grip.m_y, to.m_x, to.m_y, 6, whileHeld);
        m_drive.Simulator().KeyUp(WXK_ALT);
        ProgramDriver::Settle();
    };
    dragWithAlt({});
    const std::string released = WirePoints(*wire);
    ASSERT_NE(released, before) << "the drag with Alt did not move the segment";
    EXPECT_EQ(history->GetRootGroup()->GetCount(), steps + 1) << "the move is not one step";
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_UNDO);
    ProgramDriver::Settle();
    ASSERT_EQ(WirePoints(*wire), before) << "undo did not take the move back";

    dragWithAlt([&] {
        m_drive.Simulator().KeyUp(WXK_ALT);
        m_drive.Key(WXK_ESCAPE);
        ProgramDriver::Settle();
        EXPECT_EQ(WirePoints(*wire), released) << "Escape did not keep the segment where it was dragged";
    });
    EXPECT_EQ(WirePoints(*wire), released) << "the release after Escape moved the wire again";
    EXPECT_EQ(history->GetRootGroup()->GetCount(), steps + 1) << "the kept move is not one step";
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_UNDO);
    ProgramDriver::Settle();
    EXPECT_EQ(WirePoints(*wire), before) << "undo did not take the kept move back";
    CloseProjectUnsaved();
}

// OK in a block's dialog without a change still submits the block's edit
// step and marks the project changed, as the block frames of both
// controller generations have it; the step changes nothing that is saved,
// and the Undo button takes back that step alone.
TEST_F(EditHistory, OkWithoutAChangeIsAStepThatChangesNothing)
{
    struct Case {
        int devType;
        const char* entry;
    };
    // Type 0 of the new-project dialog is the older controller, 1 the
    // current one; blocks whose OK asks for no source.
    const Case cases[] = {{1, "Analogfunktion"}, {0, "Logikfunktion"}};
    m_drive.Frame().Raise();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(NewProjectWith(c.devType));
        d2aCanvasObject* block = PlaceEntry(c.entry, Middle());
        ASSERT_TRUE(block) << "not placed";
        // Chosen as the double click will leave it, after the toolkit's
        // double-click time, so that the click is one of its own.
        ProgramDriver::Settle(120);
        m_drive.ClickAt(CentreOf(*block).m_x, CentreOf(*block).m_y);
        ProgramDriver::Settle();
        const std::string before = SavedAs(std::string("ok-before-") + c.entry);
        const HistoryState saved = StateNow();
        ASSERT_FALSE(Document()->IsModified());

        EXPECT_EQ(DoubleClickAnswered(CentreOf(*block), ClickOk()), 1u) << "no dialog on a double click";
        const HistoryState confirmed = StateNow();
        EXPECT_EQ(confirmed.steps, saved.steps + 1) << "OK is not one step";
        EXPECT_TRUE(Document()->IsModified());
        const std::string after = SavedAs(std::string("ok-after-") + c.entry);
        EXPECT_TRUE(Drawn(after) == Drawn(before)) << Differences(Drawn(before), Drawn(after));

        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_UNDO);
        ProgramDriver::Settle();
        EXPECT_TRUE(OnDrawing(block)) << "undo took back more than the dialog's step";
        EXPECT_EQ(History()->GetCurrentCommand(), saved.current) << "undo took back another step";
        EXPECT_TRUE(History()->CanRedo());
        CloseDeviceProject();
    }
}

} // namespace
