// The canvas command processor: submission rules, undo and redo around the
// active view's selection, the measuring signals, the habitat of commands,
// the show-object command and the shared dialogs.
#include "CanvasTestObjects.h"
#include "DrawingTestSupport.h"

#include "TestSupport.h"

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCommand_SetShowObject.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aPropertyEditEvent.h>

#include <wx/cmndata.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

#include <map>

using canvastest::Box;
using canvastest::StepCommand;
using pelkotest::ExpectAsserts;

namespace
{

// The processor belongs to the drawing, so the fixture holds one smart pointer and one plain
// pointer that stays good as long as the drawing lives. The error list is global: it is cleared
// before and after, so that no test finds another's errors.
struct ProcessorFixture : ::testing::Test {
    ProcessorFixture() : drawing(new d2aDrawing), processor(drawing->GetCanvasCommandProcessor())
    {
        TheGeneralGlobal->ClearErrors();
    }
    ~ProcessorFixture() override { TheGeneralGlobal->ClearErrors(); }

    // Must stay declared before the processor, whose initialiser calls into the drawing.
    d2aSmrtPtr<d2aDrawing> drawing;
    d2aCanvasCommandProcessor* processor;
};

// Makes a part showing the drawing's root the active one while it lives.
struct ProcessorActivePart {
    // The global gets a plain pointer. The destructor's body runs before the part member is
    // released, so the global is reset while the part still exists.
    explicit ProcessorActivePart(d2aDrawing& drawing) : part(new d2aDrawingPart(100, 100, nullptr))
    {
        part->SetShowObject(drawing.GetRootObject());
        d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    }
    ~ProcessorActivePart() { d2aCanvasGlobals->SetActiveDrawingPart(nullptr); }
    d2aSmrtPtr<d2aDrawingPart> part;
};

// Both the id and the raw message must match. The whole list is searched, so an error left from
// earlier would count as well.
bool ProcessorReported(const d2aError& id, const wxString& message)
{
    for (const d2aError& error : d2aGeneralGlobal::GetErrors())
        if (error == id && error.GetRawMessage() == message)
            return true;
    return false;
}

} // namespace

TEST_F(ProcessorFixture, CommandRunWithoutStoringIsNoChangeOfTheDocument)
{
    // One stored command first, so that the current command, the history and the modification
    // count all have a value that the second submission could disturb.
    processor->Submit(new StepCommand);
    d2aCommand* current = processor->GetCurrentCommand();
    // The history does not take this command, so the test holds its own reference to look at it
    // after Submit.
    d2aSmrtPtr<StepCommand> command(new StepCommand);
    ASSERT_TRUE(processor->Submit(command.Get(), false));
    EXPECT_EQ(command->runs, 1);
    EXPECT_FALSE(command->GetModifies());
    EXPECT_EQ(processor->GetCurrentCommand(), current);
    EXPECT_EQ(processor->GetRootGroup()->GetCount(), 1u);
    // The 1 comes from the stored command alone; the second run adds nothing.
    EXPECT_EQ(drawing->GetModificationCount(), 1);
}

TEST_F(ProcessorFixture, SubmissionFailsOnlyWhenEveryStepFails)
{
    // The first four flags set up the step, result is what Submit must return, and kept is the
    // number of commands left in the history.
    struct Case {
        bool pre, done, post, throws;
        bool result;
        size_t kept;
    } cases[] = {
        {true, true, true, false, true, 1},
        // A Do that finds nothing to do stays in the history: commands
        // whose PreDo changed the tree are undone through it.
        {true, false, true, false, true, 1},
        {false, false, false, false, false, 0},
        {true, true, true, true, false, 0},
    };
    for (const Case& c : cases) {
        // A new drawing for each row, so the counts start from zero.
        d2aSmrtPtr<d2aDrawing> fresh(new d2aDrawing);
        d2aCanvasCommandProcessor* p = fresh->GetCanvasCommandProcessor();
        EXPECT_EQ(p->Submit(new StepCommand(c.pre, c.done, c.post, c.throws)), c.result);
        EXPECT_EQ(p->GetRootGroup()->GetCount(), c.kept);
        EXPECT_EQ(p->GetCurrentCommand() != nullptr, c.kept != 0);
        // Being kept and counting as a modification are separate. The second row has done false:
        // its command stays in the history (kept 1), yet the count is 0. The last row has done
        // true but throws, which gives 0 too.
        EXPECT_EQ(fresh->GetModificationCount(), c.done && !c.throws ? 1 : 0);
    }
    // The exception of the last row does not leave Submit: it becomes a false result and an entry
    // in the error list.
    EXPECT_TRUE(ProcessorReported(d2aError_CommandError, "broken step"));
}

TEST_F(ProcessorFixture, FailedSubmissionInsideAGroupLeavesOnlyThatGroup)
{
    processor->Submit(new StepCommand);
    d2aCommandGroup* group = processor->CommandGroupStart("edit");
    processor->Submit(new StepCommand);
    EXPECT_FALSE(processor->Submit(new StepCommand(false, false, false)));
    EXPECT_EQ(group->GetCount(), 1u);
    // After the failure the current command is again the step that succeeded, not the one taken
    // out.
    EXPECT_EQ(processor->GetCurrentCommand(), group->GetNewest());
    processor->CommandGroupEnd(group);
    // The root counts the first command and the group, which makes 2; the step inside the group is
    // not counted there.
    EXPECT_EQ(processor->GetRootGroup()->GetCount(), 2u);
}

TEST_F(ProcessorFixture, NoCommandIsAProgrammingError)
{
    ExpectAsserts asserts;
    EXPECT_FALSE(processor->Submit(nullptr));
    EXPECT_TRUE(asserts.Saw("no command in d2aCanvasCommandProcessor::Submit"));
}

TEST_F(ProcessorFixture, GroupNamingItsParentIsStoredThere)
{
    // The group is ended while still empty and its pointer is used afterwards, so the test relies
    // on empty groups staying in the history.
    d2aCommandGroup* open = processor->CommandGroupStart("tool");
    processor->CommandGroupEnd(open);
    // A group built for the tool's group goes there, whatever is open.
    auto* group = new d2aCommandGroup(open, GroupCommandId, NoCommandTypeId);
    processor->Submit(group);
    EXPECT_EQ(open->GetNewest(), group);
}

TEST_F(ProcessorFixture, UndoAndRedoClearTheShownSelectionForGood)
{
    // Undo finds the selection to clear through the active part, so one has to show this drawing.
    ProcessorActivePart active(*drawing);
    auto* a = new Box("a");
    auto* b = new Box("b");
    drawing->Append(a);
    drawing->Append(b);
    // Works off the pending marks that appending left. The same call after the selection below
    // makes sure that the marks checked later come from Undo.
    drawing->UpdatePendingObjects();
    processor->Submit(new StepCommand);
    a->SetSelected(true);
    // The second box uses the other selection flag, so both kinds are covered.
    b->SetSelected2(true);
    drawing->UpdatePendingObjects();

    ASSERT_TRUE(processor->Undo());
    EXPECT_FALSE(a->GetSelected());
    EXPECT_FALSE(b->GetSelected2());
    EXPECT_TRUE(a->GetPending());
    EXPECT_TRUE(b->GetPending());
    EXPECT_TRUE(drawing->GetUpdatesPending());
    // Redo must not bring back the selection that was there before the undo.
    ASSERT_TRUE(processor->Redo());
    EXPECT_FALSE(a->GetSelected());
}

TEST_F(ProcessorFixture, DeselectWithoutActivePartDoesNothing)
{
    // Set here so that the result does not hang on what an earlier test left active.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    EXPECT_EQ(d2aCanvasCommandProcessor::DeselectAllMarkPending(), nullptr);
    ProcessorActivePart active(*drawing);
    // The call is static and gets no drawing: it returns the one it reached through the active
    // part, or null when there is none.
    EXPECT_EQ(d2aCanvasCommandProcessor::DeselectAllMarkPending(), drawing.Get());
}

TEST_F(ProcessorFixture, CommandsReachTheHabitatOfTheirDrawing)
{
    StepCommand* command = new StepCommand;
    processor->Submit(command);
    EXPECT_EQ(d2aCanvasCommandProcessor::GetDrawingHabitat(command), drawing->GetHabitat());

    // A plain processor has no drawing behind it, so the cast to the canvas processor asserts and
    // the lookup gives null instead of a habitat.
    d2aSmrtPtr<d2aCommandProcessor> plain(new d2aCommandProcessor);
    d2aSmrtPtr<StepCommand> other(new StepCommand);
    plain->Submit(other.Get());
    ExpectAsserts asserts;
    EXPECT_EQ(d2aCanvasCommandProcessor::GetDrawingHabitat(other.Get()), nullptr);
    EXPECT_TRUE(asserts.Saw("wxStaticCast() used incorrectly"));
}

TEST_F(ProcessorFixture, MeasurementsAreSignalled)
{
    std::vector<int> signals;
    processor->Bind(d2aEVT_COM_EVENT, [&](d2aComEvent& event) {
        signals.push_back(event.GetId());
        // Skipping lets the search for handlers go on, so that listening here does not keep the
        // signal from others.
        event.Skip();
    });
    processor->StartMeasurement(1, 2);
    processor->AddMeasurement(3, 4);
    processor->ClearMeasurements();
    EXPECT_EQ(signals, (std::vector<int>{d2aSIG_START_MEASUREMENT, d2aSIG_ADD_MEASUREMENT,
                                         d2aSIG_CLEAR_MEASUREMENTS}));
    // The start point is kept in the habitat, the measured point in the processor. Both are read
    // after ClearMeasurements, which therefore sends its signal without resetting the values.
    EXPECT_EQ(drawing->GetHabitat()->GetMeasureStartX(), 1);
    EXPECT_EQ(drawing->GetHabitat()->GetMeasureStartY(), 2);
    EXPECT_EQ(processor->GetMeasuredX(), 3);
    EXPECT_EQ(processor->GetMeasuredY(), 4);
}

TEST_F(ProcessorFixture, PageSetupIsOwnedAndReplaced)
{
    ASSERT_TRUE(processor->GetPageSetupData());
    // Handed over for good: the processor deletes it, so the test must not.
    auto* data = new wxPageSetupDialogData;
    processor->SetPageSetupData(data);
    EXPECT_EQ(processor->GetPageSetupData(), data);
    EXPECT_EQ(processor->GetZoomFactor(), 1.5);
}

// While a command runs the active part shows the busy cursor; after it the
// normal cursor, in place of whatever was on top before (here a tool's).
// Without an active part the busy events stop at the processor.
TEST_F(ProcessorFixture, BusySubmissionShowsTheBusyCursorThenTheNormalOne)
{
    struct Art : d2aArtProvider {
        // IsSameAs compares the shared data of two cursors, not their looks, so each id must give
        // the same cursor every time. The map also keeps returned references valid when another id
        // is added.
        std::map<int, wxCursor> made;
        const wxCursor& GetCursor(int id) override
        {
            auto found = made.find(id);
            if (found == made.end())
                found =
                    made.emplace(id, wxCursor(id == d2aCURSOR_WAIT ? wxCURSOR_WAIT : wxCURSOR_ARROW)).first;
            return found->second;
        }
    };
    auto* art = new Art;
    d2aCanvasGlobals->SetArtProvider(art);
    wxFrame frame(nullptr, wxID_ANY, "busy");
    auto* window = new wxWindow(&frame, wxID_ANY);
    {
        ProcessorActivePart active(*drawing);
        active.part->SetDisplayWindow(window);
        const wxCursor tool(wxCURSOR_CROSS);
        active.part->PushCursor(tool);
        // The busy cursor is there only while Submit runs, so the command itself reads the
        // window's cursor from inside Do.
        struct Probe : StepCommand {
            wxWindow* window = nullptr;
            wxCursor shown;
            bool Do() override
            {
                shown = window->GetCursor();
                return true;
            }
        };
        auto* probe = new Probe;
        probe->window = window;
        processor->Submit(probe);
        EXPECT_TRUE(probe->shown.IsSameAs(art->GetCursor(d2aCURSOR_WAIT)));
        EXPECT_TRUE(window->GetCursor().IsSameAs(art->GetCursor(d2aCURSOR_ARROW)));
        // One cursor was pushed for the tool and one is left: the normal cursor took its place and
        // was not stacked on top.
        EXPECT_EQ(active.part->GetCursorCount(), 1u);

        d2aCommandProcessorEvent begin(d2aEVT_PROCESSOR_BUSY_BEGIN);
        // With an active part the event is skipped, which wxWidgets counts as not handled, so
        // ProcessEvent returns false. The loop below shows the opposite case.
        EXPECT_FALSE(processor->ProcessEvent(begin));
        EXPECT_TRUE(begin.GetSkipped());
        // The part lets go of the window before the frame destroys it at the end of the test.
        active.part->SetDisplayWindow(nullptr);
    }
    for (const wxEventType type : {d2aEVT_PROCESSOR_BUSY_BEGIN, d2aEVT_PROCESSOR_BUSY_END}) {
        d2aCommandProcessorEvent event(type);
        EXPECT_TRUE(processor->ProcessEvent(event));
        EXPECT_FALSE(event.GetSkipped());
    }
    // The provider is global, so a standard one replaces the test's own for the tests that follow.
    d2aCanvasGlobals->SetArtProvider(new d2aArtProvider);
}

// ------------------------------------------------------------- show object

TEST_F(ProcessorFixture, ShowObjectByIdThatNoObjectHasIsReported)
{
    ProcessorActivePart active(*drawing);
    d2aCommand_SetShowObject::Args args;
    args.byId = true;
    args.id = 987654;
    d2aSmrtPtr<d2aCommand_SetShowObject> command(new d2aCommand_SetShowObject(active.part.Get(), args));
    // Do is called directly, without the processor, to see the command's own result.
    EXPECT_FALSE(command->Do());
    EXPECT_TRUE(ProcessorReported(d2aError_NotSpecified,
                                  "No Object with id 987654 in d2aCanvasCommandProcessor::SetShowObject()"));
    // A failed search leaves the view on what it showed before.
    EXPECT_EQ(active.part->GetShowObject(), drawing->GetRootObject());
}

TEST_F(ProcessorFixture, ShowObjectFindsByEachSelector)
{
    ProcessorActivePart active(*drawing);
    auto* group = new Box("group");
    auto* inner = new Box("inner");
    group->Append(inner);
    drawing->Append(group);
    group->SetSelected(true);
    inner->SetSelected(true);

    struct Case {
        const char* what;
        d2aCommand_SetShowObject::Args args;
    };
    // Each of these switches on a single selector, so none can succeed through another.
    d2aCommand_SetShowObject::Args byId, byName, byShown, byObject;
    byId.byId = true;
    byId.id = group->GetUniqueId();
    byName.byName = true;
    byName.name = "group";
    byShown.byShownObject = true;
    byObject.SetObject(group);
    for (const Case& c :
         {Case{"id", byId}, Case{"name", byName}, Case{"shown", byShown}, Case{"object", byObject}}) {
        SCOPED_TRACE(c.what);
        // The previous pass left the group shown and the boxes deselected. Without this reset a
        // selector that does nothing would pass from the second case on.
        active.part->SetShowObject(drawing->GetRootObject());
        group->SetSelected(true);
        inner->SetSelected(true);
        ASSERT_TRUE(processor->Submit(new d2aCommand_SetShowObject(active.part.Get(), c.args)));
        EXPECT_EQ(active.part->GetShowObject(), group);
        EXPECT_FALSE(group->GetSelected());
        EXPECT_FALSE(inner->GetSelected());
    }

    // A copy of the command shows what the command would.
    active.part->SetShowObject(drawing->GetRootObject());
    d2aSmrtPtr<d2aCommand_SetShowObject> original(new d2aCommand_SetShowObject(active.part.Get(), byName));
    // Clone returns a more general type, hence the cast, and a null result ends the test before
    // the copy is submitted.
    d2aSmrtPtr<d2aCommand> copy(dynamic_cast<d2aCommand*>(original->Clone(0)));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(processor->Submit(copy.Get()));
    EXPECT_EQ(active.part->GetShowObject(), group);

    // No selector: nothing to do, and no failure.
    active.part->SetShowObject(drawing->GetRootObject());
    // Default arguments have every selector off. This succeeds, unlike an id that is not found,
    // which makes Do return false.
    EXPECT_TRUE(processor->Submit(new d2aCommand_SetShowObject(active.part.Get(), {})));
    EXPECT_EQ(active.part->GetShowObject(), drawing->GetRootObject());
}

TEST_F(ProcessorFixture, ShowObjectForAViewClosedMeanwhileDoesNothing)
{
    d2aSmrtPtr<d2aDrawingPart> part(new d2aDrawingPart(10, 10, nullptr));
    d2aCommand_SetShowObject::Args args;
    args.SetObject(drawing->GetRootObject());
    d2aSmrtPtr<d2aCommand_SetShowObject> command(new d2aCommand_SetShowObject(part.Get(), args));
    // Releases the part while the command still refers to it. Do must notice that the view is gone
    // and return false.
    part = nullptr;
    EXPECT_FALSE(command->Do());
}

// ---------------------------------------------------------- shared dialogs

TEST(SharedDialogs, OutliveTheProcessorsThatShowThem)
{
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "style");
    d2aSharedDialogs::Set(d2aSharedDialog::Style, dialog);
    {
        // Both drawings and their processors are gone at the end of this block, while the dialog
        // must still be in its slot.
        d2aSmrtPtr<d2aDrawing> first(new d2aDrawing);
        d2aSmrtPtr<d2aDrawing> copy(static_cast<d2aDrawing*>(first->Clone(0)));
    }
    EXPECT_EQ(d2aSharedDialogs::Get(d2aSharedDialog::Style), dialog);

    // Another dialog in the slot replaces the first, which is closed.
    auto* second = new wxDialog(nullptr, wxID_ANY, "style 2");
    d2aSharedDialogs::Set(d2aSharedDialog::Style, second);
    EXPECT_EQ(d2aSharedDialogs::Get(d2aSharedDialog::Style), second);
    // Destroy on a top-level window only schedules the deletion. The idle call carries it out, and
    // the slot must then be empty and not point to a deleted dialog.
    second->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(d2aSharedDialogs::Get(d2aSharedDialog::Style), nullptr);
}

TEST_F(ProcessorFixture, PropertyEditsReachingTheProcessorAreTaken)
{
    d2aPropertyEditEvent edit(drawing.Get());
    EXPECT_TRUE(processor->ProcessEvent(edit));
    // Taken does not mean edited: the event stops at the processor, but nothing has marked it as
    // edited.
    EXPECT_FALSE(edit.GetEdited());
}
