// The tool commands choose the view's master tool with the settings their
// names stand for.
#include "editing/ZoMasterTools/ZoMasterCommands.h"
#include "ProgramCanvas.h"
#include "editing/ZoMasterTools/ZoMaster12.h"
#include "editing/ZoMasterTools/ZoMaster3.h"
#include "shell/ZoCommandProcessor.h"

namespace
{

using ZoMasterCommands = editingtest::ProgramCanvas;

} // namespace

TEST_F(ZoMasterCommands, EachCommandItsMaster)
{
    struct Row {
        const d2aMenuIdItem& command;
        const char* name;
        bool wiring;
        bool wiresMode;
    };
    const Row rows[] = {
        {CmdMenu_PushTool_Ma1(), "Edit Dlg", true, false},
        {CmdMenu_PushTool_MaSymbol1(), "Edit Dlg", false, false},
        {CmdMenu_PushTool_Ma2(), "Edit Wires", true, true},
        {CmdMenu_PushTool_Ma3(), "Single Click Dlg", true, false},
        {CmdMenu_PushTool_MaSymbol3(), "Single Click Dlg", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(ZoPushMasterTool(row.command.GetId(), Contr(), true));
        d2aBaseTool* first = Contr()->GetFirstTool();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->GetToolName(), row.name);
        auto* master = wxDynamicCast(first, d2aMasterDrawBase);
        ASSERT_TRUE(master);
        EXPECT_TRUE(master->GetConnectPinsOnDrop());
        EXPECT_TRUE(master->GetDlgModal());
        if (auto* select = wxDynamicCast(first, ZoMaster12)) {
            EXPECT_EQ(select->GetWiringAllowed(), row.wiring);
            EXPECT_EQ(select->GetWireEditMode(), row.wiresMode);
        } else {
            ASSERT_TRUE(wxDynamicCast(first, ZoMaster3));
            EXPECT_EQ(static_cast<ZoMaster3*>(first)->GetWiringAllowed(), row.wiring);
        }
        // The one master of the stack, on it once.
        EXPECT_EQ(Contr()->GetTopTool(), first);
        EXPECT_EQ(Contr()->GetToolStack().size(), 1u);
    }
    EXPECT_FALSE(ZoPushMasterTool(CmdMenu_SwitchLateConnect().GetId(), Contr(), true));
}

// A view's own master, installed on an empty stack, is on it once.
TEST_F(ZoMasterCommands, TheViewsMasterIsOnTheStackOnce)
{
    Contr()->StopAllTools(true);
    ZoMaster12* view = ZoMaster12::InstallForView(Contr());
    ASSERT_TRUE(view);
    EXPECT_EQ(Contr()->GetFirstTool(), view);
    EXPECT_EQ(Contr()->GetToolStack().size(), 1u);
}
