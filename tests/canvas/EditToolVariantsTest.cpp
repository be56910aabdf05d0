// The edit tool that stays pushed from object to object, and the one that
// edits several objects at once through an invisible group.
#include "MouseEditSupport.h"

#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/edit/d2aMultiEditTool.h>
#include <derav2a/canvas/src/edit/d2aRecursiveEditTool.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>

using mouseedit::EditToolFixture;

namespace
{

class EditToolVariants : public EditToolFixture
{
protected:
    EditToolVariants()
    {
        for (d2aRect* rect :
             {m_a = AddRect("a", 50, 50), m_b = AddRect("b", 120, 50), m_c = AddRect("c", 200, 50)})
            rect->SetEditable(true);
    }
    bool Stopped(d2aBaseTool* tool) const { return Contr()->GetFirstTool() != tool; }
    // The commands of the newest top-level step.
    std::vector<d2aSmrtPtr<d2aCommand>> LastStep() const
    {
        const auto& steps = Processor()->GetRootGroup()->GetCommands();
        d2aCommandGroup* group = steps.empty() ? nullptr : steps.back()->IsCommandGroup();
        return group ? group->GetCommands() : std::vector<d2aSmrtPtr<d2aCommand>>{};
    }
    d2aMultiEditTool* EditSelected(std::initializer_list<d2aRect*> rects)
    {
        for (d2aRect* rect : rects)
            rect->SetSelected(true);
        auto* tool = Push(new d2aMultiEditTool(Contr()));
        EXPECT_TRUE(tool->StartEditingSelected());
        Kit().Idle();
        return tool;
    }

    d2aRect* m_a = nullptr;
    d2aRect* m_b = nullptr;
    d2aRect* m_c = nullptr;
};

} // namespace

TEST_F(EditToolVariants, TheRecursiveToolMovesFromObjectToObjectInOneClick)
{
    auto* tool = Push(new d2aRecursiveEditTool(Contr()));
    Kit().Click(60, 60);
    ASSERT_TRUE(tool->GetBusy());
    EXPECT_EQ(tool->GetTargetObject(), m_a);
    Kit().Key(WXK_RIGHT);
    // The press on the second object ends the first edit, its move kept,
    // and starts the next edit at once.
    Kit().Click(130, 60);
    ASSERT_TRUE(tool->GetBusy());
    EXPECT_EQ(tool->GetTargetObject(), m_b);
    // In the default render mode the edited object stays in sight beneath
    // its copy, as with the object edit tool.
    EXPECT_TRUE(m_a->GetVisible());
    EXPECT_TRUE(m_b->GetVisible());
    EXPECT_TRUE(m_b->GetEditing());
    EXPECT_EQ(m_a->GetPosition(), wxPoint2DDouble(51, 50));
    // The first edit is a closed step, the second one's is open.
    EXPECT_EQ(History(), (std::vector<wxString>{"Edit", "Edit"}));
    EXPECT_TRUE(GroupOpen());

    // A double click ends the edit, a second one the tool.
    Kit().DoubleClick(130, 60);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_FALSE(Stopped(tool));
    Kit().DoubleClick(300, 200);
    EXPECT_TRUE(Stopped(tool));
    EXPECT_FALSE(GroupOpen());
    // Each edit is a step of its own.
    EXPECT_EQ(History(), (std::vector<wxString>{"Edit", "Edit"}));
    ASSERT_TRUE(Processor()->Undo());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(m_a->GetPosition(), wxPoint2DDouble(50, 50));
}

TEST_F(EditToolVariants, TheRecursiveToolIgnoresWhatCannotBeEditedAndStopsOnEmptySpaceWhenAsked)
{
    m_b->SetEditable(false);
    auto* keeps = Push(new d2aRecursiveEditTool(Contr(), 1, false));
    Kit().Click(60, 60);
    Kit().Click(130, 60);
    EXPECT_EQ(keeps->GetTargetObject(), m_a);
    keeps->StopTool(false);
    Kit().Idle();

    auto* stops = Push(new d2aRecursiveEditTool(Contr(), 1, true));
    Kit().Click(60, 60);
    ASSERT_TRUE(stops->GetBusy());
    Kit().Click(300, 200);
    EXPECT_FALSE(stops->GetBusy());
    EXPECT_TRUE(Stopped(stops));
}

TEST_F(EditToolVariants, DraggingTheGroupsCopyMovesEveryObjectByItsOwnCommand)
{
    d2aMultiEditTool* tool = EditSelected({m_a, m_b});
    ASSERT_TRUE(tool->GetBusy());
    ASSERT_TRUE(tool->GetGroup());
    EXPECT_EQ(tool->GetGroup()->GetChildObjectsCount(), 2u);
    // The objects stay in the drawing while the group shows over them.
    EXPECT_TRUE(m_a->GetVisible());
    Kit().Drag(60, 60, 70, 80);
    EXPECT_EQ(m_a->GetPosition(), wxPoint2DDouble(60, 70));
    EXPECT_EQ(m_b->GetPosition(), wxPoint2DDouble(130, 70));
    EXPECT_EQ(m_c->GetPosition(), wxPoint2DDouble(200, 50));
    ASSERT_TRUE(tool->GetEditCopy());
    EXPECT_TRUE(tool->GetEditCopy()->GetTransformMatrix().IsIdentity());
    // A press and release without a move submits nothing.
    Kit().Click(65, 75);
    tool->StopTool(false);
    Kit().Idle();
    EXPECT_EQ(History(), std::vector<wxString>{"Edit object"});
    EXPECT_EQ(LastStep().size(), 2u);
    EXPECT_FALSE(GroupOpen());
    // The group is gone from the drawing.
    EXPECT_EQ(Shapes().size(), 3u);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(m_a->GetPosition(), wxPoint2DDouble(50, 50));
    EXPECT_EQ(m_b->GetPosition(), wxPoint2DDouble(120, 50));
}

TEST_F(EditToolVariants, AHandleOfTheGroupsCopyScalesAllObjectsAboutTheOppositeCorner)
{
    d2aMultiEditTool* tool = EditSelected({m_a, m_b});
    // The common box runs from (50, 50) to (140, 70); "handle3" is at its
    // maximum, and the mouse's way beyond it counts half.
    Kit().Drag(140, 70, 158, 90, 1);
    tool->StopTool(false);
    const d2aAffineMatrix& a = m_a->GetTransformMatrix();
    EXPECT_DOUBLE_EQ(a.GetValue(0, 0), 1.1);
    EXPECT_DOUBLE_EQ(a.GetValue(1, 1), 1.5);
    EXPECT_DOUBLE_EQ(a.GetValue(2, 0), 50);
    EXPECT_DOUBLE_EQ(a.GetValue(2, 1), 50);
    EXPECT_DOUBLE_EQ(m_b->GetTransformMatrix().GetValue(2, 0), 50 + 70 * 1.1);
    EXPECT_EQ(History(), std::vector<wxString>{"Edit object"});
}

TEST_F(EditToolVariants, ShiftClicksAddAndRemoveObjectsUndoablyUntilTheEditEnds)
{
    d2aMultiEditTool* tool = EditSelected({m_a});
    d2aMultiSelectGroup* group = tool->GetGroup();
    ASSERT_TRUE(group);
    Kit().Click(210, 60, wxMOUSE_BTN_LEFT, wxMOD_SHIFT);
    EXPECT_TRUE(group->HasMember(m_c));
    Kit().Click(60, 60, wxMOUSE_BTN_LEFT, wxMOD_SHIFT);
    EXPECT_FALSE(group->HasMember(m_a));
    EXPECT_TRUE(m_a->GetVisible());
    EXPECT_FALSE(m_a->GetRelease());
    // Each is a step inside the edit.
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(group->HasMember(m_a));
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_FALSE(group->HasMember(m_c));
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_TRUE(group->HasMember(m_c));
    // The copy's box covers the members again: its corner handle is at
    // the maximum of c.
    Kit().Drag(220, 70, 240, 70, 1);
    EXPECT_DOUBLE_EQ(m_c->GetTransformMatrix().GetValue(0, 0), 180.0 / 170);
    EXPECT_DOUBLE_EQ(m_c->GetTransformMatrix().GetValue(2, 0), 50 + 150 * 180.0 / 170);
    tool->StopTool(false);
    Kit().Idle();
    // The group's own steps went with it.
    for (const d2aSmrtPtr<d2aCommand>& command : LastStep()) {
        EXPECT_NE(command->GetCommandId(), &d2aCommandId_AddObjectToGroup);
        EXPECT_NE(command->GetCommandId(), &d2aCommandId_ReleaseObjectFromGroup);
    }
    EXPECT_EQ(Shapes().size(), 3u);
    EXPECT_FALSE(GroupOpen());
}

TEST_F(EditToolVariants, TheFirstClickOfAnIdleMultiEditGroupsWhatItHits)
{
    auto* tool = Push(new d2aMultiEditTool(Contr()));
    Kit().Click(300, 200);
    EXPECT_FALSE(tool->GetBusy());
    Kit().Drag(130, 60, 130, 70);
    ASSERT_TRUE(tool->GetBusy());
    EXPECT_EQ(tool->GetGroup()->GetChildObjectsCount(), 1u);
    EXPECT_EQ(m_b->GetPosition(), wxPoint2DDouble(120, 60));
    Kit().DoubleClick(300, 200);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_EQ(History(), std::vector<wxString>{"Edit object"});
}

TEST_F(EditToolVariants, AToolPushedOnTopHaltsTheMultiEditWithItsGroupKept)
{
    d2aMultiEditTool* tool = EditSelected({m_a, m_b});
    d2aSmrtPtr<d2aZoomTool> zoom = new d2aZoomTool(Contr());
    ASSERT_TRUE(Contr()->PushTool(zoom.Get()));
    EXPECT_TRUE(tool->GetHalted());
    EXPECT_FALSE(tool->GetEditCopy());
    ASSERT_TRUE(tool->GetGroup());
    d2aSmrtPtr<d2aBaseTool> popped;
    ASSERT_TRUE(Contr()->PopTool(popped, false));
    ASSERT_TRUE(tool->GetEditCopy());
    Kit().Drag(60, 60, 70, 60, 1);
    EXPECT_EQ(m_a->GetPosition(), wxPoint2DDouble(60, 50));
    EXPECT_EQ(m_b->GetPosition(), wxPoint2DDouble(130, 50));
    tool->StopTool(false);
    EXPECT_FALSE(GroupOpen());
    EXPECT_EQ(Shapes().size(), 3u);
}
