#include "CommandTestSupport.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCommandMasked.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aValueUtils.h>

#include "TestSupport.h"

#include <functional>
#include <set>
#include <utility>

using canvastest::CommandBox;
using canvastest::CommandFixture;
using OF = d2aCanvasOFlags;

namespace
{

// A box whose release first takes another child along, through a release
// of its own.
class TakingAlongBox : public CommandBox
{
public:
    TakingAlongBox(const wxString& name, d2aCanvasObject* along) : CommandBox(name), m_along(along) {}

    void PrepareCommand(d2aCanvasObject* parent, d2aCommand* command) override
    {
        CommandBox::PrepareCommand(parent, command);
        if (m_along)
            d2aCanvasCommandProcessor::Of(*parent)->Submit(
                new d2aCommand_ReleaseObject(parent, std::exchange(m_along, nullptr).Get(), 1), true);
    }

private:
    d2aCanvasObjectPtr m_along;
};

d2aCommandMasked* NewMasked(d2aCanvasObject* parent, bool positions = true)
{
    return new d2aCommandMasked(parent, nullptr, OF::Selected, OF::Selected2, positions, false);
}

} // namespace

TEST(CanvasCommandIds, NamesAreRegisteredOnceAndCompareByIdentity)
{
    struct Case {
        const d2aCommandId& id;
        const char* name;
    } cases[] = {
        {d2aCommandId_DeleteMask, "DeleteMask"},
        {d2aCommandId_CreateCameleonMask, "Create Cameleon Selected"},
        {d2aCommandId_TransformMask, "SetTransformFlaged"},
        {d2aCommandId_SetTextChangesMask, "SetFontExtMask"},
        {d2aCommandId_ImagesToRectMask, "ImagesToRect"},
        {d2aCommandId_SetCanvasObjectStyle, "SetCanvasObjectStyleCommand"},
        {d2aCommandId_UrlOnMask, "UrlOnMask"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.id.GetName(), c.name);
    EXPECT_NE(&d2aCommandId_SetFlag, &d2aCommandId_SetFlags);

    pelkotest::ExpectAsserts asserts;
    const d2aCommandId twice("MoveMask");
    EXPECT_TRUE(asserts.Saw("The command id name 'MoveMask' already exists"));
}

TEST_F(CommandFixture, MaskedCommandIsNamedAfterItsIdAndANewNumber)
{
    const long before = d2aNewId();
    d2aSmrtPtr<d2aCommand_DeleteMask> command(new d2aCommand_DeleteMask(Parent(), OF::Selected));
    EXPECT_EQ(command->GetName(), wxString::Format("gr_DeleteMask_%ld", before + 1));
    EXPECT_EQ(command->GetGroupName(), "DeleteMask");
    EXPECT_EQ(command->GetCommandId(), &d2aCommandId_DeleteMask);
    EXPECT_TRUE(command->GetModifies());
    d2aSmrtPtr<d2aCommandMasked> plain(NewMasked(Parent()));
    EXPECT_FALSE(plain->GetModifies());
    EXPECT_EQ(plain->GetCommandId(), &NoCommandId);
}

TEST_F(CommandFixture, MaskedRecordsPositionsAmongLiveChildrenAndTheLastTarget)
{
    AddNamed("AB*C*D*");
    Child("B")->SetRelease(true);
    Child("A")->SetSelected2(true);
    Child("C")->SetSelected2(true);
    Child("D")->SetSelected2(true);
    Child("D")->SetSelected(false);
    d2aSmrtPtr<d2aCommandMasked> masked(NewMasked(Parent()));
    ASSERT_TRUE(Processor()->Submit(masked.Get()));
    ASSERT_EQ(masked->GetRecordedObjects().size(), 1u);
    EXPECT_EQ(masked->GetRecordedObjects().front().Get(), Child("C"));
    EXPECT_EQ(masked->GetRecordedPositions(), d2aIndexList{1});
    EXPECT_EQ(masked->GetTargetObject(), Child("D"));
}

TEST_F(CommandFixture, MaskedUndoAndRedoPutBackBothSelectionFlags)
{
    AddNamed("A*B*CD");
    Child("B")->SetSelected2(true);
    d2aSmrtPtr<d2aCommandMasked> masked(NewMasked(Parent()));
    ASSERT_TRUE(Processor()->Submit(masked.Get()));
    const auto userSelectsC = [this] {
        for (const char* name : {"A", "B"}) {
            Child(name)->SetSelected(false);
            Child(name)->SetSelected2(false);
        }
        Child("C")->SetSelected(true);
        Child("C")->SetSelected2(true);
    };
    userSelectsC();
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Flags(), "A* B*+ C D");
    userSelectsC();
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(Flags(), "A* B*+ C D");
}

// When the recorded objects are the only selected ones, undo and redo touch
// only them; the flags must come out as when every child is looked at. A
// recorded object that took the second selection without being the target
// loses it, and one the user selected meanwhile is deselected again.
TEST_F(CommandFixture, MaskedUndoAndRedoOfTheOnlySelectedObjectsPutBackBothSelectionFlags)
{
    struct Case {
        const char* meanwhile;
        std::function<void()> change;
    } cases[] = {
        {"nothing", [] {}},
        {"the other recorded object took the second selection",
         [this] {
             Child("A")->SetSelected2(true);
             Child("B")->SetSelected2(false);
         }},
        {"one recorded object deselected", [this] { Child("B")->SetSelected(false); }},
        {"another object selected", [this] { Child("C")->SetSelected(true); }},
    };
    AddNamed("A*B*CD");
    Child("B")->SetSelected2(true);
    // No object elsewhere is selected, so that the undo can take the short way.
    ASSERT_EQ(d2aCanvasObject::SelectedHeld, 2);
    d2aSmrtPtr<d2aCommandMasked> masked(NewMasked(Parent()));
    ASSERT_TRUE(Processor()->Submit(masked.Get()));
    for (const Case& c : cases) {
        c.change();
        ASSERT_TRUE(Processor()->Undo());
        EXPECT_EQ(Flags(), "A* B*+ C D") << "undo after " << c.meanwhile;
        c.change();
        ASSERT_TRUE(Processor()->Redo());
        EXPECT_EQ(Flags(), "A* B*+ C D") << "redo after " << c.meanwhile;
    }
}

TEST_F(CommandFixture, MaskedUndoOverEveryObjectKeepsTheObjectsFlags)
{
    AddNamed("AB");
    d2aSmrtPtr<d2aCommandMasked> masked(
        new d2aCommandMasked(Parent(), nullptr, OF::AllFlags, OF::Selected2, false, false));
    ASSERT_TRUE(Processor()->Submit(masked.Get()));
    EXPECT_EQ(masked->GetRecordedObjects().size(), 2u);
    const std::uint64_t before = Child("A")->GetFlags().GetBits() & ~OF::Pending;
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Child("A")->GetFlags().GetBits() & ~OF::Pending, before);
    EXPECT_TRUE(Child("B")->GetVisible());
}

TEST_F(CommandFixture, MaskedCloneCopiesSubCommandsButNoRecord)
{
    AddNamed("A*B");
    d2aSmrtPtr<d2aCommandMasked> masked(NewMasked(Parent()));
    ASSERT_TRUE(Processor()->Submit(masked.Get()));
    Processor()->SetCurrentGroup(masked.Get());
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_MoveMask(Parent(), 1, 0, 0, 0, OF::Selected)));
    Processor()->CommandGroupEnd(masked.Get());
    d2aSmrtPtr<d2aCommandMasked> copy(static_cast<d2aCommandMasked*>(masked->Clone(0)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetCount(), 1u);
    EXPECT_NE(copy->GetNewest(), masked->GetNewest());
    EXPECT_EQ(copy->GetNewest()->GetCommandId(), &d2aCommandId_MoveMask);
    EXPECT_TRUE(copy->GetRecordedObjects().empty());
    EXPECT_EQ(copy->GetParentObject(), Parent());
}

TEST_F(CommandFixture, AddObjectUndoRedoLeavesTheObjectOnceAtTheEnd)
{
    AddNamed("AB");
    d2aSmrtPtr<CommandBox> x(new CommandBox("X"));
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_AddObject(Parent(), x.Get())));
    EXPECT_EQ(Live(), "A B X");
    EXPECT_EQ(x->GetParent(), Parent());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(x->GetRelease());
    EXPECT_EQ(x->GetParent(), nullptr);
    EXPECT_EQ(Live(), "A B");
    // Redone before any update purged the released entry.
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_FALSE(x->GetRelease());
    EXPECT_EQ(canvastest::Names(*Parent()->GetChildObjectList()), "A B X");
}

TEST_F(CommandFixture, AddObjectsUndoTakesOutExactlyItsObjects)
{
    AddNamed("A");
    d2aCanvasObjectList three;
    canvastest::Fill(three, "XYZ");
    d2aSmrtPtr<d2aCommand_AddObjects> add(new d2aCommand_AddObjects(Parent(), three));
    ASSERT_TRUE(Processor()->Submit(add.Get()));
    Add("F");
    EXPECT_EQ(Live(), "A X Y Z F");
    ASSERT_TRUE(add->Undo());
    EXPECT_EQ(canvastest::Names(*Parent()->GetChildObjectList()), "A F");
    ASSERT_TRUE(add->Redo());
    EXPECT_EQ(Live(), "A F X Y Z");
}

TEST_F(CommandFixture, ReleaseOfAnAbsentObjectIsReportedAndChangesNothing)
{
    AddNamed("A");
    d2aSmrtPtr<CommandBox> stranger(new CommandBox("S"));
    TheGeneralGlobal->ClearErrors();
    d2aSmrtPtr<d2aCommand_ReleaseObject> release(new d2aCommand_ReleaseObject(Parent(), stranger.Get(), 1));
    Processor()->Submit(release.Get());
    EXPECT_EQ(d2aGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_canvasObjectRelease);
    EXPECT_FALSE(stranger->GetRelease());
    ASSERT_TRUE(release->Undo());
    EXPECT_EQ(Live(), "A");
    TheGeneralGlobal->ClearErrors();
}

// One step takes a child out of the root and puts it into a group: it
// stands in one of them after each do, undo and redo, whether or not the
// drawing's update pass purged the released entries in between, and no
// release is reported as failed, in either order. A release of one child
// with an add of another is the same kind of step.
TEST_F(CommandFixture, AChildReleasedAndAddedElsewhereInOneStepStandsInOnePlace)
{
    struct Case {
        const char* name;
        bool sameObject;
        bool updateAfterDo;
        bool updateAfterUndo;
        bool addFirst;
    } const cases[] = {
        {"no update between", true, false, false, false},
        {"update after do", true, true, false, false},
        {"update after undo", true, false, true, false},
        {"update after both", true, true, true, false},
        {"another object, updates after both", false, true, true, false},
        {"added first, no update between", true, false, false, true},
        {"added first, update after do", true, true, false, true},
        {"added first, update after undo", true, false, true, true},
        {"added first, update after both", true, true, true, true},
        {"another object added first, updates after both", false, true, true, true},
    };
    const auto live = [](d2aCanvasObject& parent) {
        std::string names;
        if (parent.HasChildren())
            for (const d2aCanvasObjectPtr& child : *parent.GetChildObjectList())
                if (child && !child->GetRelease())
                    names += (names.empty() ? "" : " ") + child->GetName().ToStdString();
        return names;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parent()->ReleaseChildObjects(OF::AllFlags);
        Drawing()->UpdatePendingObjects();
        AddNamed("AX");
        d2aSmrtPtr<d2aCanvasObject> group = new d2aCanvasObject();
        group->SetName("B");
        group->Append(new CommandBox("Y"));
        Drawing()->Append(group.Get());
        d2aCanvasObject* x = Child("X");
        d2aSmrtPtr<CommandBox> z = new CommandBox("Z");
        d2aCanvasObject* added = c.sameObject ? x : z.Get();
        TheGeneralGlobal->ClearErrors();

        d2aCommandGroup* step = Processor()->CommandGroupStart("regroup");
        if (c.addFirst)
            Processor()->Submit(new d2aCommand_AddObject(group.Get(), added));
        Processor()->Submit(new d2aCommand_ReleaseObject(Parent(), x, 1));
        if (!c.addFirst)
            Processor()->Submit(new d2aCommand_AddObject(group.Get(), added));
        Processor()->CommandGroupEnd(step);
        const std::string done = c.sameObject ? "Y X" : "Y Z";
        if (c.updateAfterDo)
            Drawing()->UpdatePendingObjects();
        EXPECT_EQ(Live() + " | " + live(*group), "A B | " + done);
        ASSERT_TRUE(Processor()->Undo());
        if (c.updateAfterUndo)
            Drawing()->UpdatePendingObjects();
        EXPECT_EQ(Live() + " | " + live(*group), "A X B | Y");
        ASSERT_TRUE(Processor()->Redo());
        Drawing()->UpdatePendingObjects();
        EXPECT_EQ(Live() + " | " + live(*group), "A B | " + done);
        ASSERT_TRUE(Processor()->Undo());
        Drawing()->UpdatePendingObjects();
        EXPECT_EQ(Live() + " | " + live(*group), "A X B | Y");
        EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
        Processor()->ClearCommands();
    }
}

TEST_F(CommandFixture, ReleaseAsksTheObjectFirstAndUndoNeverDoublesIt)
{
    AddNamed("ABC");
    auto* b = static_cast<CommandBox*>(Child("B"));
    d2aSmrtPtr<d2aCommand_ReleaseObject> release(new d2aCommand_ReleaseObject(Parent(), b, 0));
    ASSERT_TRUE(Processor()->Submit(release.Get()));
    EXPECT_EQ(b->prepared, std::vector<d2aCommand*>{release.Get()});
    EXPECT_EQ(b->preparedParent, Parent());
    EXPECT_EQ(d2aCanvasObject::PropIdParent->GetPropertyValue(b).Get(), Parent());
    d2aCanvasObject::PropIdParent->SetValue(b, nullptr);
    EXPECT_EQ(Live(), "A C");
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(canvastest::Names(*Parent()->GetChildObjectList()), "A B C");
}

TEST_F(CommandFixture, DeleteMaskReleasesEachChosenChildAndUndoRestoresOrderAndSelection)
{
    AddNamed("A*B*CD");
    Child("B")->SetSelected2(true);
    d2aSmrtPtr<d2aCommand_DeleteMask> del(new d2aCommand_DeleteMask(Parent(), OF::Selected));
    ASSERT_TRUE(Processor()->Submit(del.Get()));
    EXPECT_EQ(del->GetCount(), 2u);
    EXPECT_EQ(Processor()->GetCurrentGroup(), Processor()->GetRootGroup());
    EXPECT_EQ(Live(), "C D");
    auto* a = static_cast<CommandBox*>(Child("A"));
    EXPECT_TRUE(a->binWhenPrepared);
    EXPECT_FALSE(a->GetBin());
    // The released children are purged before the undo.
    Parent()->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(canvastest::Names(*Parent()->GetChildObjectList()), "C D");
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Flags(), "A* B*+ C D");
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(Live(), "C D");
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(canvastest::Names(*Parent()->GetChildObjectList()), "A B C D");
}

TEST_F(CommandFixture, DeleteMaskPutsBackWhatItsReleasesTookAlongInPlace)
{
    // D's release takes A along before D goes: D then stands one place
    // further forward among the live children than the selection showed.
    AddNamed("AB*C");
    auto* d = new TakingAlongBox("D", Child("A"));
    Drawing()->Append(d);
    d->SetSelected(true);
    AddNamed("E");
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_DeleteMask(Parent(), OF::Selected)));
    EXPECT_EQ(Live(), "C E");
    Parent()->Update(d2aCanvasObject::UpdateAll);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(canvastest::Names(*Parent()->GetChildObjectList()), "A B C D E");
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(Live(), "C E");
    Parent()->Update(d2aCanvasObject::UpdateAll);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(canvastest::Names(*Parent()->GetChildObjectList()), "A B C D E");
}

TEST_F(CommandFixture, ToTopAndToBackReorderAndUndoRestores)
{
    struct Case {
        bool top;
        const char* done;
    } cases[] = {{true, "A C B D"}, {false, "D B A C"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.done);
        if (Parent()->HasChildren())
            Parent()->GetChildObjectList()->clear();
        AddNamed("AB*CD*");
        d2aCommand* command = c.top
                                  ? static_cast<d2aCommand*>(new d2aCommand_ToTopMask(Parent(), OF::Selected))
                                  : new d2aCommand_ToBackMask(Parent(), OF::Selected);
        ASSERT_TRUE(Processor()->Submit(command));
        EXPECT_EQ(Live(), c.done);
        ASSERT_TRUE(Processor()->Undo());
        EXPECT_EQ(Live(), "A B C D");
        ASSERT_TRUE(Processor()->Redo());
        EXPECT_EQ(Live(), c.done);
        ASSERT_TRUE(Processor()->Undo());
        EXPECT_EQ(Live(), "A B C D");
    }
}

TEST_F(CommandFixture, CopyMaskPutsUnselectedCopiesInFrontAndRedoMakesNewOnes)
{
    AddNamed("A*BC*");
    d2aSmrtPtr<d2aCommand_CopyMask> copy(new d2aCommand_CopyMask(Parent(), 10, 0, 0, 0, OF::Selected));
    ASSERT_TRUE(Processor()->Submit(copy.Get()));
    ASSERT_EQ(copy->GetCopies().size(), 2u);
    EXPECT_EQ(Flags(), "C A A* B C*");
    const auto& children = *Parent()->GetChildObjectList();
    EXPECT_EQ(children.front()->GetPosition().m_x, 40 + 10);
    // Freed copies may leave their addresses to the new ones: ids tell them
    // apart.
    const std::set<std::int64_t> first{copy->GetCopies().front()->GetUniqueId(),
                                       copy->GetCopies().back()->GetUniqueId()};
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(canvastest::Names(children), "A B C");
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(Live(), "C A A B C");
    EXPECT_EQ(first.count(copy->GetCopies().front()->GetUniqueId()), 0u);
    EXPECT_EQ(first.count(copy->GetCopies().back()->GetUniqueId()), 0u);
}

TEST_F(CommandFixture, MoveMaskOntoALayerAndBackOncePerUndo)
{
    AddNamed("A*BC*");
    Child("C")->SetLayer(2);
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_MoveMask(Parent(), 5, 5, 3, 1, OF::Selected)));
    const auto at = [this](const char* name) {
        const wxPoint2DDouble p = Child(name)->GetPosition();
        return std::make_tuple(p.m_x, p.m_y, int(Child(name)->GetLayer()));
    };
    EXPECT_EQ(at("A"), std::make_tuple(5.0, 5.0, 3));
    EXPECT_EQ(at("C"), std::make_tuple(45.0, 5.0, 3));
    EXPECT_EQ(at("B"), std::make_tuple(20.0, 0.0, 0));
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Processor()->Undo());
        EXPECT_EQ(at("A"), std::make_tuple(0.0, 0.0, 0));
        EXPECT_EQ(at("C"), std::make_tuple(40.0, 0.0, 2));
        if (round == 0) {
            ASSERT_TRUE(Processor()->Redo());
        }
    }
    EXPECT_FALSE(Processor()->Undo());
}

TEST_F(CommandFixture, CopyAndMoveRefuseALayerThatIsNotAvailable)
{
    AddNamed("A*B");
    d2aHabitat* habitat = Parent()->GetHabitat();
    const std::uint16_t target = habitat->GetTarget();
    habitat->SetTarget(32767);
    for (bool copy : {true, false}) {
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_OK);
        d2aCommand* command =
            copy ? static_cast<d2aCommand*>(new d2aCommand_CopyMask(Parent(), 1, 1, -1, 1, OF::Selected))
                 : new d2aCommand_MoveMask(Parent(), 1, 1, -1, 1, OF::Selected);
        EXPECT_FALSE(Processor()->Submit(command));
        EXPECT_EQ(answers.Shown(), 1u);
        EXPECT_EQ(Live(), "A B");
        EXPECT_EQ(Child("A")->GetPosition().m_x, 0);
        EXPECT_TRUE(Processor()->GetRootGroup()->IsEmpty());
    }
    habitat->SetTarget(7);
    d2aSmrtPtr<d2aCommand_MoveMask> move(new d2aCommand_MoveMask(Parent(), 1, 1, -1, 1, OF::Selected));
    ASSERT_TRUE(Processor()->Submit(move.Get()));
    EXPECT_EQ(Child("A")->GetLayer(), 7);
    habitat->SetTarget(target);
    EXPECT_EQ(move->GetTargetLayer(), 7);
}
