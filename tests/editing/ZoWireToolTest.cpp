// Drawing wires in a program drawing with Tab cycling the wire mode that
// the habitat keeps for the next wire.
#include "editing/ZoMasterTools/ZoWireTool.h"
#include "ProgramCanvas.h"

#include <derav2a/canvas/d2aHabitat.h>

namespace
{

class ZoWireToolTest : public editingtest::ProgramCanvas
{
protected:
    ZoWireToolTest()
    {
        m_block = PlaceComparison(2000, 2000);
        m_output = PlaceOutput(1, 8000, 2000);
    }

    d2aHabitat* Habitat() const { return Rgl().GetDrawing()->GetHabitat(); }
    ZoWireTool* Push()
    {
        auto* tool = new ZoWireTool(Contr());
        tool->SetOneShot();
        Contr()->PushTool(tool);
        return tool;
    }
    // Moves onto the block's output pin, clicks it and moves on by 1000 in x and 600 in y, which
    // leaves the tool busy with a wire whose end is still loose. Tab only counts in that state.
    void StartAtBlockOutput()
    {
        const wxPoint2DDouble at = OutputPin(*m_block)->GetAbsXY();
        Kit().Move(at.m_x, at.m_y);
        Kit().Click(at.m_x, at.m_y);
        Kit().Move(at.m_x + 1000, at.m_y + 600);
    }

    r700FunkVergleich* m_block = nullptr;
    r700ZocoAusgang* m_output = nullptr;
};

} // namespace

TEST(ZoWireToolMode, TabCyclesThroughTheThreeModes)
{
    // The modes 0, 1 and 2 form a ring, so 2 leads back to 0. Values outside it come back
    // unchanged, which a plain (mode + 1) % 3 would not give: 7 would turn into 2.
    const int cases[][2] = {{0, 1}, {1, 2}, {2, 0}, {7, 7}, {-1, -1}};
    for (const auto& [mode, next] : cases)
        EXPECT_EQ(ZoWireTool::NextWireMode(mode), next) << mode;
}

TEST_F(ZoWireToolTest, StartsInTheHabitatsModeAndSharesTheModeTabChose)
{
    Habitat()->SetWireMode(1);
    ZoWireTool* tool = Push();
    EXPECT_EQ(tool->GetWireMode(), 1);
    // Not drawing: Tab is not the tool's.
    Kit().Key(WXK_TAB);
    EXPECT_EQ(tool->GetWireMode(), 1);

    // Taken before the first click, so the later comparison shows that the wire and both its
    // connections make up one undo step.
    const std::size_t steps = Steps();
    StartAtBlockOutput();
    ASSERT_TRUE(tool->GetBusy());
    Kit().Key(WXK_TAB);
    EXPECT_EQ(tool->GetWireMode(), 2);
    EXPECT_EQ(Habitat()->GetWireMode(), 2);
    Kit().Key(WXK_TAB);
    EXPECT_EQ(tool->GetWireMode(), 0);
    EXPECT_EQ(Habitat()->GetWireMode(), 0);

    const wxPoint2DDouble end = InputPin(*m_output)->GetAbsXY();
    Kit().Move(end.m_x, end.m_y);
    Kit().Click(end.m_x, end.m_y);
    ASSERT_EQ(Wires().size(), 1u);
    d2aWirePolylineL* wire = Wires().front();
    EXPECT_TRUE(OutputPin(*m_block)->IsConnectedTo(wire->FindBeginPin()));
    EXPECT_TRUE(InputPin(*m_output)->IsConnectedTo(wire->FindEndPin()));
    EXPECT_EQ(Steps(), steps + 1);

    // The next wire starts with the mode the last one ended in.
    EXPECT_EQ(Push()->GetWireMode(), 0);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Wires().empty());
}

TEST_F(ZoWireToolTest, AWireBeingDrawnTakesOverAModeChangedElsewhere)
{
    Habitat()->SetWireMode(0);
    ZoWireTool* tool = Push();
    StartAtBlockOutput();
    ASSERT_TRUE(tool->GetBusy());
    Habitat()->SetWireMode(2);
    // The mode is read after the pending mark and an idle event, so the test says nothing about
    // the tool's mode before the idle pass.
    tool->SetPending(true);
    Kit().Idle();
    EXPECT_EQ(tool->GetWireMode(), 2);
    Kit().Key(WXK_ESCAPE);
}

TEST_F(ZoWireToolTest, AModeOutsideTheThreeStays)
{
    Habitat()->SetWireMode(0);
    ZoWireTool* tool = Push();
    StartAtBlockOutput();
    // Puts 7 straight into the tool while it draws; Tab must then leave it alone, just as
    // NextWireMode(7) gives 7.
    tool->SetMode(7);
    Kit().Key(WXK_TAB);
    EXPECT_EQ(tool->GetWireMode(), 7);
    Kit().Key(WXK_ESCAPE);
}
