#include "MouseEditSupport.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/canvas/src/drawtools/d2aDrawRectangleTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragOrgTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragTool.h>
#include <derav2a/canvas/src/sttool2/d2aSelectTool.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using mouseedit::EditToolFixture;

namespace
{

// Notes the update requests that reach the view while one step of a tool
// runs. A tool that has only moved or selected objects should have the view
// redraw the areas those objects left and took, not the whole buffer.
class ToolRedrawFlags : public EditToolFixture
{
protected:
    std::vector<int> FlagsDuring(const std::function<void()>& step)
    {
        std::vector<int> flags;
        auto note = [&flags](d2aDrawingEvent& event) {
            flags.push_back(event.GetUpdateHint());
            event.Skip();
        };
        Kit().Part()->Bind(d2aEVT_DRAWING_UPDATE, note);
        step();
        Kit().Part()->Unbind(d2aEVT_DRAWING_UPDATE, note);
        return flags;
    }
};

} // namespace

// Each step ends a tool's gesture or key press on the rectangle at (10, 10).
enum class RedrawStep {
    SelectClick,
    SelectBand,
    DragArrowKey,
    DragOriginalArrowKey,
    DragOriginalOtherKey,
    CreatedNotEdited
};

class ToolRedrawFlagsByStep : public ToolRedrawFlags, public ::testing::WithParamInterface<RedrawStep>
{
protected:
    void StartDrag(d2aStTool* tool)
    {
        Push(tool);
        Kit().Press(20, 20);
        Kit().Move(30, 20);
        ASSERT_TRUE(tool->GetBusy());
    }
};

TEST_P(ToolRedrawFlagsByStep, RedrawsOnlyTheChangedAreas)
{
    AddRect("a", 10, 10);
    std::function<void()> step;
    switch (GetParam()) {
    case RedrawStep::SelectClick:
        Push(new d2aSelectTool(Contr()));
        step = [this] { Kit().Click(20, 20); };
        break;
    case RedrawStep::SelectBand:
        Push(new d2aSelectTool(Contr()));
        step = [this] { Kit().Drag(5, 5, 40, 40, 4); };
        break;
    case RedrawStep::DragArrowKey:
        StartDrag(new d2aDragTool(Contr()));
        step = [this] { Kit().Key(WXK_RIGHT); };
        break;
    case RedrawStep::DragOriginalArrowKey:
        StartDrag(new d2aDragOrgTool(Contr()));
        step = [this] { Kit().Key(WXK_DOWN); };
        break;
    case RedrawStep::DragOriginalOtherKey:
        StartDrag(new d2aDragOrgTool(Contr()));
        step = [this] { Kit().Key('x'); };
        break;
    case RedrawStep::CreatedNotEdited: {
        d2aStTool* tool = Push(new d2aDrawRectangleTool(Contr()));
        tool->SetEditAfterCreation(false);
        step = [this, tool] { EXPECT_EQ(tool->EditCreatedObject(Shapes().front()), nullptr); };
        break;
    }
    }
    const std::vector<int> flags = FlagsDuring(step);
    // Bring the drawing's pending objects up to date, redraw the pending
    // areas into the buffer and blit them: 0x29.
    EXPECT_NE(std::find(flags.begin(), flags.end(), d2aUPD_DRAWING | d2aUPD_AREAS | d2aUPD_BLIT),
              flags.end());
    for (int flag : flags)
        EXPECT_FALSE(flag & d2aUPD_ALL) << "flags 0x" << std::hex << flag;
}

std::string RedrawStepName(const ::testing::TestParamInfo<RedrawStep>& info)
{
    static const char* const names[] = {"SelectClick",          "SelectBand",           "DragArrowKey",
                                        "DragOriginalArrowKey", "DragOriginalOtherKey", "CreatedNotEdited"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolRedrawFlagsByStep,
                         ::testing::Values(RedrawStep::SelectClick, RedrawStep::SelectBand,
                                           RedrawStep::DragArrowKey, RedrawStep::DragOriginalArrowKey,
                                           RedrawStep::DragOriginalOtherKey, RedrawStep::CreatedNotEdited),
                         RedrawStepName);
