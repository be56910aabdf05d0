/*
 * Runs a d2aCommandProcessor through submitting, undoing, redoing, grouping and abandoning, and
 * compares what each step leaves behind. Three traces are read: the journal the commands write to,
 * the events the recorder collects, and the state the processor reports about its root group,
 * current group and current command. Journal and recorder pile up across calls, so a test drains
 * them just before the step it wants to see alone. JournalCommand::alive adds the fourth view,
 * whether the history still holds a command or has let it die. Groups have to be closed or
 * abandoned from the innermost outwards, since each open one takes in whatever is submitted.
 */
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include "TestCommands.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace generaltest;
using Names = std::vector<std::string>;

namespace
{

class Processor : public ::testing::Test
{
protected:
    // The default of -1 is also what a processor made without arguments reports from
    // GetMaxCommands. LimitedProcessor passes 3 to see the oldest commands dropped.
    explicit Processor(int limit = -1) : processor(new d2aCommandProcessor(limit)), recorder(*processor) {}

    // The result has no owner yet and is meant to go straight into Submit. Afterwards the pointer
    // is good only while the history, or a smart pointer of the caller, holds the command.
    JournalCommand* Make(const std::string& name) { return new JournalCommand(journal, name); }
    void SubmitAll(std::initializer_list<const char*> names)
    {
        // A failing ASSERT_TRUE returns from this helper only. The calling test is marked as
        // failed but runs on, so its later expectations may fail as a consequence.
        for (const char* name : names)
            ASSERT_TRUE(processor->Submit(Make(name)));
    }
    std::string Current() const
    {
        // The current command is null when nothing was submitted or everything is undone. The "-"
        // lets tests compare that case as a plain string, so no test command may bear that name.
        d2aCommand* current = processor->GetCurrentCommand();
        return current ? current->GetName().utf8_string() : "-";
    }
    Names RootNames() const
    {
        // Only direct children are listed: a group counts as one name and its content does not
        // show. Undone commands are listed too until a new submission cuts them off.
        Names names;
        for (const auto& child : processor->GetRootGroup()->GetCommands())
            names.push_back(child->GetName().utf8_string());
        return names;
    }
    // The exchange leaves the journal empty, so the next call returns only what was written since
    // this one.
    Names TakeJournal() { return std::exchange(journal, {}); }

    // The order of these three members matters. The recorder is built from the processor, so it
    // must come after it. On the way out the processor, and the history with it, goes before the
    // journal that the commands were given.
    Journal journal;
    d2aSmrtPtr<d2aCommandProcessor> processor;
    EventRecorder recorder;
};

class LimitedProcessor : public Processor
{
protected:
    LimitedProcessor() : Processor(3) {}
};

} // namespace

TEST_F(Processor, EmptyHistory)
{
    EXPECT_FALSE(processor->CanUndo());
    EXPECT_FALSE(processor->CanRedo());
    EXPECT_FALSE(processor->Undo());
    EXPECT_FALSE(processor->Redo());
    EXPECT_EQ(processor->GetUndoMenuLabel(), "&Undo\tCtrl+Z");
    EXPECT_EQ(processor->GetRedoMenuLabel(), "&Redo\tCtrl+Y");
    // Neither the refused calls nor the label requests may send an event while the history is
    // empty.
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(Processor, SubmitSendsBusyLabelsAndDoneInOrder)
{
    ASSERT_TRUE(processor->Submit(Make("A")));
    // The labels go out before the done event, and the busy pair encloses both. No query-redo
    // appears, because nothing lies behind A that could be redone.
    EXPECT_EQ(recorder.Take(), (Names{"begin:A", "query-undo:A", "labels:A", "done:A", "end:A"}));
    EXPECT_EQ(recorder.undoLabel, "&Undo A\tCtrl+Z");
    EXPECT_EQ(recorder.redoLabel, "&Redo\tCtrl+Y");
    EXPECT_TRUE(recorder.canUndo);
    EXPECT_FALSE(recorder.canRedo);

    ASSERT_TRUE(processor->Submit(Make("B")));
    recorder.Take();
    // The labels ask about redo before undo.
    ASSERT_TRUE(processor->Undo());
    // The undone event comes first. By the time the labels are sent A is current again, so
    // labels:A names the command the next undo would take, not the one just undone.
    EXPECT_EQ(recorder.Take(), (Names{"undone:B", "query-redo:B", "query-undo:A", "labels:A"}));
    EXPECT_EQ(recorder.undoLabel, "&Undo A\tCtrl+Z");
    EXPECT_EQ(recorder.redoLabel, "&Redo B\tCtrl+Y");
    EXPECT_TRUE(recorder.canRedo);

    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(recorder.Take(), (Names{"redone:B", "query-undo:B", "labels:B"}));
}

// Inside an open group too every stored command sends the labels, naming
// it; closing the group names the group.
TEST_F(Processor, ACommandStoredInAGroupSendsTheLabels)
{
    d2aCommandGroup* group = processor->CommandGroupStart("edit");
    recorder.Take();
    ASSERT_TRUE(processor->Submit(Make("A")));
    EXPECT_EQ(recorder.Take(), (Names{"begin:A", "query-undo:A", "labels:A", "done:A", "end:A"}));
    EXPECT_EQ(recorder.undoLabel, "&Undo A\tCtrl+Z");
    processor->CommandGroupEnd(group);
    // The group's name is "edit_" with a number behind it, so the expected label is put together
    // from GetName instead of a fixed text.
    EXPECT_EQ(recorder.undoLabel, "&Undo " + group->GetName() + "\tCtrl+Z");
}

TEST_F(Processor, UndoRedoAndANewSubmissionCutTheRedoTail)
{
    // After two undos A is current; one redo makes it B, and only C is left to be redone.
    // Submitting D then cuts C and keeps B.
    SubmitAll({"A", "B", "C"});
    TakeJournal();
    ASSERT_TRUE(processor->Undo());
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(Current(), "A");
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(TakeJournal(), (Names{"undo C", "undo B", "redo B"}));

    // An undone command stays alive as long as it can be redone, so this count still includes C.
    const int before = JournalCommand::alive;
    SubmitAll({"D"});
    EXPECT_EQ(RootNames(), (Names{"A", "B", "D"}));
    EXPECT_EQ(JournalCommand::alive, before); // C died, D lives
    EXPECT_FALSE(processor->CanRedo());
}

TEST_F(Processor, UndoingTheOldestLeavesNoCurrentCommand)
{
    SubmitAll({"A", "B"});
    ASSERT_TRUE(processor->Undo());
    ASSERT_TRUE(processor->Undo());
    // With both undone there is no current command, yet A and B are still stored and the redo
    // label names A, the oldest.
    EXPECT_EQ(Current(), "-");
    EXPECT_FALSE(processor->Undo());
    EXPECT_TRUE(processor->CanRedo());
    EXPECT_EQ(processor->GetRedoMenuLabel(), "&Redo A\tCtrl+Y");
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(Current(), "A");

    // Submitting with nothing current empties the group first.
    ASSERT_TRUE(processor->Undo());
    // With nothing current the whole history is redo tail, so A and B both go and C stands alone.
    SubmitAll({"C"});
    EXPECT_EQ(RootNames(), Names{"C"});
}

TEST_F(Processor, AGroupIsUndoneAsOneStep)
{
    SubmitAll({"A"});
    d2aCommandGroup* group = processor->CommandGroupStart("edit");
    EXPECT_EQ(processor->GetCurrentGroup(), group);
    SubmitAll({"X", "Y"});
    processor->CommandGroupEnd(group);
    EXPECT_EQ(processor->GetCurrentGroup(), processor->GetRootGroup());
    // The two are A and the group. X and Y count only inside the group.
    ASSERT_EQ(processor->GetRootGroup()->GetCount(), 2u);
    EXPECT_EQ(group->GetCount(), 2u);
    EXPECT_EQ(processor->GetCurrentCommand(), group);
    EXPECT_EQ(processor->GetUndoMenuLabel(), "&Undo " + group->GetName() + "\tCtrl+Z");
    EXPECT_TRUE(group->GetName().StartsWith("edit_"));

    TakeJournal();
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(TakeJournal(), (Names{"undo Y", "undo X"}));
    EXPECT_EQ(Current(), "A");
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(TakeJournal(), (Names{"redo X", "redo Y"}));
    EXPECT_EQ(processor->GetCurrentCommand(), group);
    // The root must be the current group again after the redo, or the next submission would land
    // inside the group just redone.
    EXPECT_EQ(processor->GetCurrentGroup(), processor->GetRootGroup());
}

TEST_F(Processor, AbandoningTheOpenGroupLeavesNoTrace)
{
    // With a redo tail, with nothing current, and with the group empty.
    struct Case {
        // Undos made after A and B were stored: 1 leaves A current and B to redo, 2 leaves nothing
        // current, 0 leaves no redo tail.
        int undos;
        Names inside;
    } cases[] = {{1, {"X", "Y"}}, {2, {"X"}}, {0, {}}, {1, {}}};
    for (const Case& c : cases) {
        SubmitAll({"A", "B"});
        for (int i = 0; i < c.undos; ++i)
            ASSERT_TRUE(processor->Undo());
        const std::string current = Current();
        const bool couldRedo = processor->CanRedo();
        // Counts A and B whether undone or not. Getting the same number back after abandoning
        // shows two things at once: the commands of the group died, and the redo tail did not.
        const int alive = JournalCommand::alive;
        TakeJournal();

        d2aCommandGroup* group = processor->CommandGroupStart("edit");
        for (const std::string& name : c.inside)
            ASSERT_TRUE(processor->Submit(Make(name)));
        // Drops the entries from running X and Y, so that only the undos made by abandoning are
        // compared below.
        TakeJournal();
        recorder.Take();
        EXPECT_TRUE(processor->CommandGroupAbandon(group));

        Names undone;
        // Abandoning undoes the content newest first: {"X", "Y"} has to give "undo Y", then "undo
        // X". An empty group gives an empty list.
        for (auto it = c.inside.rbegin(); it != c.inside.rend(); ++it)
            undone.push_back("undo " + *it);
        EXPECT_EQ(TakeJournal(), undone);
        EXPECT_EQ(RootNames(), (Names{"A", "B"}));
        EXPECT_EQ(Current(), current);
        EXPECT_EQ(processor->CanRedo(), couldRedo);
        EXPECT_EQ(processor->GetCurrentGroup(), processor->GetRootGroup());
        EXPECT_EQ(JournalCommand::alive, alive); // the group's commands are gone
        EXPECT_TRUE(std::any_of(recorder.events.begin(), recorder.events.end(),
                                [](const std::string& e) { return e.rfind("labels", 0) == 0; }));
        // Being able to redo is not enough; the command brought back has to be the right one.
        // After one undo A is current, so the redo must run B.
        if (c.undos == 1) {
            ASSERT_TRUE(processor->Redo());
            EXPECT_EQ(TakeJournal(), Names{"redo B"});
        }
        // One processor serves all the cases, and each expects a root group of just A and B.
        processor->ClearCommands();
    }
}

TEST_F(Processor, OnlyTheOpenGroupCanBeAbandoned)
{
    d2aCommandGroup* outer = processor->CommandGroupStart("outer");
    d2aCommandGroup* inner = processor->CommandGroupStart("inner");
    {
        pelkotest::ExpectAsserts expect;
        // The outer group is still open, but the inner one is current. The refusal changes
        // nothing: the inner group can still be abandoned next, which makes the outer one current.
        EXPECT_FALSE(processor->CommandGroupAbandon(outer));
        EXPECT_TRUE(expect.Saw("only the open command group can be abandoned"));
    }
    EXPECT_TRUE(processor->CommandGroupAbandon(inner));
    EXPECT_EQ(processor->GetCurrentGroup(), outer);
    EXPECT_TRUE(outer->IsEmpty());
    // Closing keeps the group in the root even though it is empty. That is why its name is still
    // found there at the end of the test.
    processor->CommandGroupEnd(outer);
    {
        pelkotest::ExpectAsserts expect;
        EXPECT_FALSE(processor->CommandGroupAbandon(outer)); // closed already
        EXPECT_EQ(expect.Count(), 1u);
    }

    // A command that cannot be undone: the group is dropped all the same.
    d2aCommandGroup* group = processor->CommandGroupStart("edit");
    JournalCommand* stuck = Make("S");
    stuck->undoResult = false;
    ASSERT_TRUE(processor->Submit(stuck));
    // False has a second meaning here. Above it was a refusal that left the groups alone; now it
    // reports the failed undo, while the group is gone from the root.
    EXPECT_FALSE(processor->CommandGroupAbandon(group));
    EXPECT_EQ(RootNames(), Names{outer->GetName().utf8_string()});
    EXPECT_EQ(processor->GetCurrentGroup(), processor->GetRootGroup());
}

TEST_F(Processor, NestedGroupsCloseToTheirParents)
{
    d2aCommandGroup* outer = processor->CommandGroupStart("outer");
    SubmitAll({"A"});
    d2aCommandGroup* inner = processor->CommandGroupStart("inner");
    SubmitAll({"B"});
    // While both are open the current command is the newest of the deepest.
    processor->SetCurrentToLastActive();
    EXPECT_EQ(Current(), "B");
    processor->CommandGroupEnd(inner);
    EXPECT_EQ(processor->GetCurrentGroup(), outer);
    // Closing a group makes the group itself the current command of its parent, not the last
    // command inside it.
    EXPECT_EQ(processor->GetCurrentCommand(), inner);
    processor->CommandGroupEnd(outer);
    EXPECT_EQ(processor->GetCurrentCommand(), outer);

    TakeJournal();
    ASSERT_TRUE(processor->Undo());
    // One undo of the outer group goes down into the inner one: B was made last and is undone
    // first.
    EXPECT_EQ(TakeJournal(), (Names{"undo B", "undo A"}));

    // Closing into a parent that is no longer open is reported.
    d2aCommandGroup* again = processor->CommandGroupStart("again");
    // Switching the root off by hand sets up the parent that is no longer open. Closing the group
    // reports it with one assert and still makes the root current.
    processor->GetRootGroup()->SetActive(false);
    pelkotest::ExpectAsserts expect;
    processor->CommandGroupEnd(again);
    ASSERT_EQ(expect.Count(), 1u);
    EXPECT_EQ(expect.Records()[0].cond, "m_currentGroup->m_active");
    EXPECT_EQ(processor->GetCurrentGroup(), processor->GetRootGroup());
    processor->GetRootGroup()->SetActive(true);
}

TEST_F(Processor, LabelsNameTheCommand)
{
    // Commands refer to their id by address. This one is static because the fixture's processor
    // holds the command until after the test body has ended.
    static const d2aCommandId unnamed{""};
    processor->Submit(new JournalCommand(journal, "", unnamed));
    EXPECT_EQ(processor->GetUndoMenuLabel(), "&Undo Unnamed command\tCtrl+Z");

    // The last argument makes the command one that cannot be undone. Here Undo itself refuses,
    // whereas a listener's veto only affects CanUndo and the menu.
    processor->Submit(new JournalCommand(journal, "Fixed", NoCommandId, false));
    EXPECT_EQ(processor->GetUndoMenuLabel(), "Can't &Undo Fixed\tCtrl+Z");
    EXPECT_FALSE(processor->CanUndo());
    EXPECT_FALSE(processor->Undo());
}

TEST_F(Processor, ListenersCanVetoUndoAndRedo)
{
    SubmitAll({"A", "B"});
    recorder.vetoUndo = true;
    EXPECT_FALSE(processor->CanUndo());
    // The veto is a menu matter; Undo itself does not ask.
    EXPECT_TRUE(processor->Undo());
    recorder.vetoRedo = true;
    EXPECT_FALSE(processor->CanRedo());
    processor->SetMenuStrings();
    // A is current and B could be redone, so without the two vetoes both flags would be true.
    EXPECT_FALSE(recorder.canRedo);
    EXPECT_FALSE(recorder.canUndo);
}

TEST_F(Processor, FailingSubmissions)
{
    SubmitAll({"A"});
    // The global object is shared by the tests, so an error left from an earlier one could be
    // taken for the error expected here.
    TheGeneralGlobal->ClearErrors();
    pelkotest::LogCapture log;

    // A command that throws is reported and leaves the history.
    JournalCommand* thrower = Make("T");
    thrower->onDo = [] { throw d2aCommandException("disk full"); };
    // The exception does not leave Submit. It comes out as a false result, with its text as the
    // raw message of the last error.
    EXPECT_FALSE(processor->Submit(thrower));
    EXPECT_EQ(RootNames(), Names{"A"});
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_CommandError);
    EXPECT_EQ(TheGeneralGlobal->GetLastError().GetRawMessage(), "disk full");
    // The end event is sent even though Do threw, so a listener that reacted to begin:T is not
    // left waiting.
    EXPECT_EQ(recorder.events.back(), "end:T");

    // A Do that finds nothing to do stays stored and counts as submitted,
    // without a done event.
    recorder.Take();
    JournalCommand* idle = Make("I");
    idle->doResult = false;
    EXPECT_TRUE(processor->Submit(idle));
    EXPECT_EQ(RootNames(), (Names{"A", "I"}));
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "done:I"), 0);

    {
        pelkotest::ExpectAsserts expect;
        EXPECT_FALSE(processor->Submit(nullptr));
        EXPECT_TRUE(expect.Saw("no command in d2aCommandProcessor::Submit"));
        processor->Store(nullptr);
        EXPECT_TRUE(expect.Saw("no command in d2aCommandProcessor::Store"));
    }
    TheGeneralGlobal->ClearErrors();
}

namespace
{

// Fails in every step, so the submission fails.
class RefusingCommand : public JournalCommand
{
public:
    using JournalCommand::JournalCommand;
    // All three steps have to return false. The idle command of the test before returns false from
    // Do alone and stays stored.
    bool PreDo() override { return false; }
    bool Do() override { return false; }
    bool PostDo() override { return false; }
};

} // namespace

TEST_F(Processor, ACommandFailingEveryStepIsTakenOutAgain)
{
    SubmitAll({"A"});
    EXPECT_FALSE(processor->Submit(new RefusingCommand(journal, "R")));
    EXPECT_EQ(RootNames(), Names{"A"});
    EXPECT_EQ(Current(), "A");

    // Not stored: the command dies after running unless the caller holds it.
    const int before = JournalCommand::alive;
    // The second argument keeps the command out of the history. It has run and died by the time
    // Submit returns, so the pointer from Make must not be used again.
    EXPECT_TRUE(processor->Submit(Make("N"), false));
    EXPECT_EQ(JournalCommand::alive, before);
    EXPECT_EQ(RootNames(), Names{"A"});
}

TEST_F(Processor, NestedSubmissionsSendOneBusyPair)
{
    JournalCommand* outer = Make("outer");
    // The inner command is submitted while the outer one is still running, so its own busy pair
    // would fall inside the outer pair and is left out.
    outer->onDo = [this] { processor->Submit(Make("inner")); };
    ASSERT_TRUE(processor->Submit(outer));
    const Names events = recorder.Take();
    auto startsWith = [](const char* prefix) {
        return [prefix](const std::string& e) { return e.rfind(prefix, 0) == 0; };
    };
    EXPECT_EQ(std::count_if(events.begin(), events.end(), startsWith("begin")), 1);
    EXPECT_EQ(std::count_if(events.begin(), events.end(), startsWith("end")), 1);
    EXPECT_EQ(events.front(), "begin:outer");
    EXPECT_EQ(events.back(), "end:outer");
    // The outer command comes first although the inner one finished earlier: its place in the
    // history is taken before its Do submits anything.
    EXPECT_EQ(RootNames(), (Names{"outer", "inner"}));

    // Commands and the processor can switch the busy events off.
    JournalCommand* quiet = Make("quiet");
    quiet->SetSendBusyEvent(false);
    processor->Submit(quiet);
    processor->PushSendBusyEvent(false);
    processor->Submit(Make("muted"));
    // The true result is not the value taken off, which was false. The loud command below then
    // sends its busy events again.
    EXPECT_TRUE(processor->PopSendBusyEvent());
    for (const std::string& event : recorder.Take())
        EXPECT_TRUE(event.rfind("begin", 0) != 0 && event.rfind("end", 0) != 0) << event;
    processor->Submit(Make("loud"));
    EXPECT_EQ(recorder.events.front(), "begin:loud");
}

TEST_F(LimitedProcessor, KeepsTheNewestCommands)
{
    SubmitAll({"A", "B", "C", "D"});
    // The fourth command exceeds the limit of 3, so A, the oldest, is dropped.
    EXPECT_EQ(RootNames(), (Names{"B", "C", "D"}));
}

TEST_F(LimitedProcessor, TrimsOnlyAfterTheRedoTailIsCut)
{
    SubmitAll({"A", "B", "C"});
    ASSERT_TRUE(processor->Undo());
    ASSERT_TRUE(processor->Undo());
    // B and C are undone when D arrives. Cutting them first leaves A and D, two commands under the
    // limit of 3. Trimming first would count four and drop A, which can still be undone.
    SubmitAll({"D"});
    EXPECT_EQ(RootNames(), (Names{"A", "D"}));

    // Every command is undone once, in order.
    TakeJournal();
    // The loop ends when Undo returns false, which it does once nothing is current.
    while (processor->Undo()) {
    }
    EXPECT_EQ(TakeJournal(), (Names{"undo D", "undo A"}));
}

TEST_F(LimitedProcessor, AbandoningAGroupBringsBackWhatTheLimitDropped)
{
    // Below the limit the group only goes after the newest command; at the
    // limit storing it drops the oldest, which abandoning puts back.
    for (const Names& before : {Names{"A", "B"}, Names{"A", "B", "C"}}) {
        processor->ClearCommands();
        for (const std::string& name : before)
            ASSERT_TRUE(processor->Submit(Make(name)));
        d2aCommandGroup* group = processor->CommandGroupStart("edit");
        ASSERT_TRUE(processor->Submit(Make("X")));
        EXPECT_TRUE(processor->CommandGroupAbandon(group));
        EXPECT_EQ(RootNames(), before);
        // The group was the newest entry while it was open, so the current command has to go back
        // to the last one stored before it.
        EXPECT_EQ(Current(), before.back());
    }
}

TEST(ProcessorLifetime, TheHistoryDiesWithTheProcessor)
{
    Journal journal;
    const int before = JournalCommand::alive;
    {
        d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
        d2aCommandGroup* group = processor->CommandGroupStart("g");
        processor->Submit(new JournalCommand(journal, "A"));
        processor->CommandGroupEnd(group);
        processor->Submit(new JournalCommand(journal, "B"));
    }
    // A sits inside the group and B beside it. Both must die, so the processor has to release the
    // groups along with their content.
    EXPECT_EQ(JournalCommand::alive, before);

    // A command kept beyond its processor no longer points at it.
    d2aSmrtPtr<d2aCommand> kept = new JournalCommand(journal, "K");
    {
        d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
        processor->Submit(kept);
        EXPECT_EQ(kept->GetCommandProcessor(), processor);
    }
    // The smart pointer keeps the command alive past its processor. The command's pointer back
    // must be reset to null, or it would point at a destroyed object.
    EXPECT_EQ(kept->GetCommandProcessor(), nullptr);

    // wxWidgets makes the object from its class name, which works only for a class registered with
    // its runtime type information.
    d2aSmrtPtr<d2aObject> created = wxDynamicCast(wxCreateDynamicObject("d2aCommandProcessor"), d2aObject);
    auto* made = dynamic_cast<d2aCommandProcessor*>(created.Get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetMaxCommands(), -1);
    pelkotest::ExpectAsserts expect;
    EXPECT_EQ(made->Clone(clone_deep), nullptr);
    EXPECT_EQ(expect.Count(), 1u);

    // An extra release still ends the processor and names the processor.
    d2aAutoZeroPtr<d2aCommandProcessor> watch = new d2aCommandProcessor;
    // Nothing owns the new processor, because d2aAutoZeroPtr only watches it. The release is
    // therefore one too many; it destroys the object and the watching pointer turns null.
    EXPECT_TRUE(watch->SmrtPtrRelease());
    EXPECT_EQ(watch.Get(), nullptr);
    EXPECT_TRUE(expect.Saw("d2aCommandProcessor Own/Release not matched (extra Release calls)"));
    // The assert catcher from the clone check is still in force, so messages are looked up by text
    // and not counted. The text must name the processor class and not its base class.
    EXPECT_FALSE(expect.Saw("d2aObject Own/Release not matched (extra Release calls)"));
}

namespace
{

// A group that collects the commands it makes while it executes, as the
// commands acting on a selection of objects do.
class CollectingGroup : public d2aCommandGroup
{
public:
    CollectingGroup(Journal& journal, const d2aCommandId& id)
        : d2aCommandGroup(nullptr, id, NoCommandTypeId), m_journal(journal)
    {
    }
    // Making itself the current group first sends both parts into this group. Closing it at the
    // end hands the current group back to the parent; without that, later commands would be
    // collected here too. The processor and the parent group must be set before Do runs.
    bool Do() override
    {
        d2aCommandProcessor* processor = GetCommandProcessor();
        processor->SetCurrentGroup(this);
        processor->Submit(new JournalCommand(m_journal, "part1"));
        processor->Submit(new JournalCommand(m_journal, "part2"));
        processor->CommandGroupEnd(this);
        return true;
    }

private:
    // Only a reference, so the journal must outlive the group.
    Journal& m_journal;
};

const d2aCommandId CollectingId{"CommandProcessorTest_Collecting"};

} // namespace

TEST_F(Processor, AGroupCommandCollectsWhatItSubmits)
{
    SubmitAll({"A"});
    auto* group = new CollectingGroup(journal, CollectingId);
    ASSERT_TRUE(processor->Submit(group));
    EXPECT_EQ(RootNames(), (Names{"A", "CommandProcessorTest_Collecting"}));
    EXPECT_EQ(group->GetCount(), 2u);
    // The group was built without a parent. Submitting it sets the root as parent, which is where
    // closing it inside Do returns to.
    EXPECT_EQ(group->GetParentGroup(), processor->GetRootGroup());
    EXPECT_EQ(processor->GetCurrentGroup(), processor->GetRootGroup());
    EXPECT_EQ(processor->GetCurrentCommand(), group);

    TakeJournal();
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(TakeJournal(), (Names{"undo part2", "undo part1"}));
    EXPECT_EQ(Current(), "A");
}
