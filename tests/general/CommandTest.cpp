/*
 * Checks commands and command groups on their own, then groups working under a processor. The tree
 * tests build groups by hand with Append and ask about neighbours, clearing and removal, so no
 * processor, events or current command are involved. The later tests fill a group through
 * CommandGroupStart, Submit and CommandGroupEnd and read the order of undo and redo from the
 * journal. They also check which group is current afterwards, since that decides where the next
 * command is stored.
 */
#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include "PropertyTestObjects.h"
#include "TestCommands.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace generaltest;
using Names = std::vector<std::string>;

namespace
{

// Commands hand out the address of their id, as in GetCommandId() == &KindP, so these live at
// namespace scope and outlast the commands of the tests.
const d2aCommandId KindP{"CommandTest_P"};
const d2aCommandId KindQ{"CommandTest_Q"};

// Names the direct children only, in stored order. A nested group appears under its own name.
Names ChildNames(const d2aCommandGroup& group)
{
    Names names;
    for (const auto& child : group.GetCommands())
        names.push_back(child->GetName().utf8_string());
    return names;
}

class CommandTree : public ::testing::Test
{
protected:
    // The command of that name made by Add.
    d2aCommand* Add(d2aCommandGroup& group, const std::string& name, const d2aCommandId& id = NoCommandId)
    {
        auto* command = new JournalCommand(journal, name, id);
        // Append hands the command to the group. The returned pointer is good only until the group
        // lets go of it, for example in ClearAfter or Remove.
        group.Append(command);
        return command;
    }

    Journal journal;
};

} // namespace

TEST_F(CommandTree, NavigationInOneGroup)
{
    d2aSmrtPtr<d2aCommandGroup> group = new d2aCommandGroup("g", nullptr);
    d2aCommand* a = Add(*group, "A");
    d2aCommand* b = Add(*group, "B");
    d2aCommand* c = Add(*group, "C");
    EXPECT_EQ(group->FindPrevious(b), a);
    EXPECT_EQ(group->FindNext(b), c);
    EXPECT_EQ(group->FindPrevious(a), nullptr);
    EXPECT_EQ(group->FindNext(c), nullptr);
    EXPECT_TRUE(group->Contains(c));
    // A group counts as containing itself, although it is not one of its own children.
    EXPECT_TRUE(group->Contains(group));

    EXPECT_TRUE(group->ClearAfter(a));
    EXPECT_EQ(ChildNames(*group), Names{"A"});
    // The count covers the whole program, so exactly 1 also requires that no earlier test left a
    // command alive. B and C are dead from here on.
    EXPECT_EQ(JournalCommand::alive, 1);
    d2aSmrtPtr<d2aCommand> stranger = new JournalCommand(journal, "S");
    // A command from outside the group is answered with false or null, and nothing is cleared.
    EXPECT_FALSE(group->ClearAfter(stranger));
    EXPECT_FALSE(group->Contains(stranger));
    EXPECT_EQ(group->FindNext(stranger), nullptr);
}

TEST_F(CommandTree, NavigationThroughANestedGroup)
{
    d2aSmrtPtr<d2aCommandGroup> root = new d2aCommandGroup("Root", nullptr);
    d2aCommand* a = Add(*root, "A");
    // The tree becomes A, G with X and Y inside, then B. The group is given its parent here and is
    // still added to it by a separate Append.
    auto* nested = new d2aCommandGroup("G", root);
    root->Append(nested);
    d2aCommand* x = Add(*nested, "X");
    d2aCommand* y = Add(*nested, "Y");
    d2aCommand* b = Add(*root, "B");

    // From the group itself: its neighbours, none inside it.
    EXPECT_EQ(root->FindNext(nested), b);
    EXPECT_EQ(root->FindPrevious(nested), a);
    EXPECT_EQ(nested->FindNext(nested), nullptr);
    EXPECT_EQ(nested->FindPrevious(nested), nullptr);
    EXPECT_EQ(root->FindPrevious(y), x);
    // The answer depends on the group asked. Within G nothing precedes X, but the root looks
    // beyond the start of G and finds A.
    EXPECT_EQ(nested->FindPrevious(x), nullptr);
    EXPECT_EQ(root->FindPrevious(x), a);
    // Going forward from A gives the group itself and not X, its first child.
    EXPECT_EQ(root->FindNext(a), nested);
    EXPECT_EQ(root->FindNext(x), y);
    EXPECT_TRUE(root->Contains(y));

    // Clearing after X reaches into the nested group only.
    EXPECT_TRUE(root->ClearAfter(x));
    EXPECT_EQ(ChildNames(*nested), Names{"X"});
    // The two left are A and the group. B came after the group, so it was cleared along with Y.
    EXPECT_EQ(root->GetCount(), 2u);

    // The root removes a command that lies in a nested group. The emptied group stays in place
    // until it is removed itself.
    EXPECT_TRUE(root->Remove(x));
    EXPECT_TRUE(nested->IsEmpty());
    EXPECT_FALSE(root->Remove(x));
    EXPECT_TRUE(root->Remove(nested));
    EXPECT_EQ(ChildNames(*root), Names{"A"});
}

TEST_F(CommandTree, ClearCommandsByIdFromAStartChild)
{
    struct Case {
        int from; // index of the start child, -1 for none
        Names left;
        bool removed;
    };
    // Clearing runs from the start child to the end and includes the start child. With no start,
    // p1 and p2 both go. Starting at index 2 removes p2 itself and spares p1. Starting at index 1
    // keeps q1, which has the other id, and still reaches p2.
    const Case cases[] = {
        {-1, {"q1"}, true},
        {2, {"p1", "q1"}, true},
        {1, {"p1", "q1"}, true},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aCommandGroup> group = new d2aCommandGroup("g", nullptr);
        std::vector<d2aCommand*> children = {Add(*group, "p1", KindP), Add(*group, "q1", KindQ),
                                             Add(*group, "p2", KindP)};
        d2aCommand* from = c.from < 0 ? nullptr : children[c.from];
        EXPECT_EQ(group->ClearCommandsById(KindP, from), c.removed) << c.from;
        EXPECT_EQ(ChildNames(*group), c.left) << c.from;
    }
    d2aSmrtPtr<d2aCommandGroup> group = new d2aCommandGroup("g", nullptr);
    Add(*group, "q", KindQ);
    // The result tells whether anything was removed. A group holding only the other id gives
    // false.
    EXPECT_FALSE(group->ClearCommandsById(KindP));
}

TEST(Command, NamesComeFromTheMenuTextOrTheId)
{
    Journal journal;
    d2aSmrtPtr<d2aCommand> named = new JournalCommand(journal, "Move");
    EXPECT_EQ(named->GetName(), "Move");
    // With an empty menu text the name is taken from the id.
    d2aSmrtPtr<d2aCommand> plain = new JournalCommand(journal, "", SetPropertyCommandId);
    EXPECT_EQ(plain->GetName(), "SetProperty");
    EXPECT_TRUE(plain->GetModifies());
    EXPECT_TRUE(plain->GetSendBusyEvent());
    EXPECT_EQ(plain->GetCommandTypeId(), &NoCommandTypeId);

    // Two groups of one name share the group name but not the id.
    d2aSmrtPtr<d2aCommandGroup> first = new d2aCommandGroup("edit", nullptr);
    d2aSmrtPtr<d2aCommandGroup> second = new d2aCommandGroup("edit", nullptr);
    EXPECT_EQ(first->GetGroupName(), "edit");
    EXPECT_EQ(second->GetGroupName(), "edit");
    EXPECT_NE(first->GetCommandId(), second->GetCommandId());
    EXPECT_NE(first->GetName(), second->GetName());
    EXPECT_TRUE(first->GetName().StartsWith("edit_"));
    long number = 0;
    // "edit_" has five characters, so Mid(5) is the part that makes the name unique, and it must
    // read as a number.
    EXPECT_TRUE(first->GetName().Mid(5).ToLong(&number));
    EXPECT_FALSE(first->GetModifies());

    // A group made from an existing id uses that very id, and no number is added to its name.
    d2aSmrtPtr<d2aCommandGroup> kind = new d2aCommandGroup(nullptr, KindP, NoCommandTypeId);
    EXPECT_EQ(kind->GetGroupName(), "CommandTest_P");
    EXPECT_EQ(kind->GetCommandId(), &KindP);
}

TEST(Command, CloningIsRefusedUnlessAClassSupportsIt)
{
    Journal journal;
    TheGeneralGlobal->ClearErrors();
    pelkotest::LogCapture log;
    d2aSmrtPtr<d2aCommand> command = new JournalCommand(journal, "A");
    EXPECT_EQ(command->Clone(clone_deep), nullptr);
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_CommandError);
    EXPECT_EQ(TheGeneralGlobal->GetLastError().GetRawMessage(), "clone not implemented for this command");

    {
        pelkotest::ExpectAsserts expect;
        // Binding a copy is refused by an assert, whereas Clone above records an error in the
        // global object. Both return null.
        EXPECT_EQ(command->CloneAndBind(command), nullptr);
        EXPECT_TRUE(expect.Saw("d2aCommand::CloneAndBind not overloaded in derived class"));
    }

    // A group copy gets its own id; children that cannot be cloned are left
    // out.
    d2aSmrtPtr<d2aCommandGroup> group = new d2aCommandGroup("edit", nullptr);
    group->Append(new d2aCommandGroup("inner", group));
    group->Append(new JournalCommand(journal, "B"));
    d2aSmrtPtr<d2aObject> copy = group->Clone(clone_deep);
    auto* copied = dynamic_cast<d2aCommandGroup*>(copy.Get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetGroupName(), "edit");
    EXPECT_NE(copied->GetCommandId(), group->GetCommandId());
    // Of the two children only the inner group can be cloned. B is dropped without making the copy
    // of the whole group fail.
    ASSERT_EQ(copied->GetCount(), 1u);
    EXPECT_EQ(copied->GetCommands()[0]->IsCommandGroup()->GetGroupName(), "inner");
    TheGeneralGlobal->ClearErrors();
}

TEST(CommandGroupUndo, UndoesNewestFirstAndRedoesOldestFirst)
{
    Journal journal;
    d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
    EventRecorder recorder(*processor);
    d2aCommandGroup* group = processor->CommandGroupStart("edit");
    for (const char* name : {"A", "B", "C"})
        processor->Submit(new JournalCommand(journal, name));
    processor->CommandGroupEnd(group);
    journal.clear();
    recorder.Take();

    // The group is undone directly, not through the processor. The recorder sees an event for each
    // child, but none for the group and no labels.
    EXPECT_TRUE(group->Undo());
    EXPECT_EQ(journal, (Names{"undo C", "undo B", "undo A"}));
    EXPECT_EQ(recorder.Take(), (Names{"undone:C", "undone:B", "undone:A"}));

    journal.clear();
    EXPECT_TRUE(group->Redo());
    EXPECT_EQ(journal, (Names{"redo A", "redo B", "redo C"}));
    const Names events = recorder.Take();
    // Only the first three events are compared; what follows the children's redone events is left
    // open.
    EXPECT_EQ(Names(events.begin(), events.begin() + 3), (Names{"redone:A", "redone:B", "redone:C"}));
    // The redo closed the group again.
    EXPECT_FALSE(group->IsActive());
    EXPECT_EQ(processor->GetCurrentGroup(), processor->GetRootGroup());
    EXPECT_EQ(processor->GetCurrentCommand(), group);
}

TEST(CommandGroupUndo, AFailingChildStopsTheGroup)
{
    Journal journal;
    d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
    d2aCommandGroup* group = processor->CommandGroupStart("edit");
    auto* a = new JournalCommand(journal, "A");
    auto* b = new JournalCommand(journal, "B");
    processor->Submit(a);
    processor->Submit(b);
    processor->CommandGroupEnd(group);
    journal.clear();

    b->undoResult = false;
    EXPECT_FALSE(group->Undo());
    // B is undone first and fails, so A is not tried. On the redo A comes first and fails, so B is
    // not tried.
    EXPECT_EQ(journal, Names{"undo B"});

    journal.clear();
    a->redoResult = false;
    EXPECT_FALSE(group->Redo());
    EXPECT_EQ(journal, Names{"redo A"});
    // A redo that stops still makes the parent group current again, so
    // that the next command is not stored inside this one.
    EXPECT_FALSE(group->IsActive());
    EXPECT_EQ(processor->GetCurrentGroup(), processor->GetRootGroup());
    processor->Submit(new JournalCommand(journal, "C"));
    // Still A and B: the new command C went to the root.
    EXPECT_EQ(group->GetCount(), 2u);
}

// Through the processor, with a command after the group: a redo that
// fails leaves the history where it stood.
TEST(CommandGroupUndo, AFailedRedoLeavesTheHistoryWhereItStood)
{
    Journal journal;
    d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
    d2aCommandGroup* group = processor->CommandGroupStart("edit");
    auto* a = new JournalCommand(journal, "A");
    processor->Submit(a);
    processor->CommandGroupEnd(group);
    processor->Submit(new JournalCommand(journal, "B"));
    ASSERT_TRUE(processor->Undo());
    // The first undo takes back B, this one the whole group, so nothing is current when the redo
    // is tried.
    ASSERT_TRUE(processor->Undo());
    a->redoResult = false;
    EXPECT_FALSE(processor->Redo());
    EXPECT_EQ(processor->GetCurrentGroup(), processor->GetRootGroup());
    // Had the failed redo moved the position, the group would be current here and could be undone
    // a second time.
    EXPECT_EQ(processor->GetCurrentCommand(), nullptr);
    EXPECT_FALSE(processor->CanUndo());
}

namespace
{

// Submits a further command each time it is redone.
class SubmittingCommand : public JournalCommand
{
public:
    using JournalCommand::JournalCommand;
    bool Redo() override
    {
        JournalCommand::Redo();
        // The new command gets a journal of its own, so "do S" does not mix with the "redo A"
        // written to the shared one.
        GetCommandProcessor()->Submit(new JournalCommand(journalOfSubmitted, "S"));
        return true;
    }
    Journal journalOfSubmitted;
};

} // namespace

TEST(CommandGroupUndo, CommandsSubmittedWhileRedoingAreNotRedoneAgain)
{
    Journal journal;
    d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
    d2aCommandGroup* group = processor->CommandGroupStart("edit");
    auto* a = new SubmittingCommand(journal, "A");
    processor->Submit(a);
    processor->CommandGroupEnd(group);
    ASSERT_TRUE(processor->Undo());
    journal.clear();

    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(journal, Names{"redo A"});
    // S was only run, not redone. A redo that went on to children added meanwhile would leave a
    // "redo S" here as well.
    EXPECT_EQ(a->journalOfSubmitted, Names{"do S"});
    // The group is open while it is redone, so S was stored in it next to A.
    EXPECT_EQ(group->GetCount(), 2u);
    EXPECT_EQ(processor->GetCurrentGroup(), processor->GetRootGroup());
}

TEST(Command, SavesNothingOfItsOwn)
{
    Journal journal;
    d2aSmrtPtr<d2aCommand> command = new JournalCommand(journal, "A");
    pelkotest::LogCapture log;
    const std::string text = proptest::Lf(proptest::SaveToText(*command));
    EXPECT_EQ(log.CountAt(wxLOG_Message), 2u); // attributes and content
    EXPECT_TRUE(log.Contains("Not implemented"));
    EXPECT_EQ(text.find("properties"), std::string::npos);

    // The second count must start from zero, or the two messages from saving the command would be
    // added to it.
    log.Clear();
    proptest::SaveToText(*TheGeneralGlobal);
    EXPECT_EQ(log.CountAt(wxLOG_Message), 2u);
}
