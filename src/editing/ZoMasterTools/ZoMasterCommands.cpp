#include "editing/ZoMasterTools/ZoMasterCommands.h"

#include "editing/ZoMasterTools/ZoMaster12.h"
#include "editing/ZoMasterTools/ZoMaster3.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

namespace
{

// The settings every command gives its master.
void ZoConfigureMaster(d2aMasterDrawBase& master, bool lateConnect)
{
    master.SetDlgEdit(true);
    master.SetDlgModal(true);
    master.SetConnectPinsOnDrop(lateConnect);
    if (d2aHabitat* habitat = master.GetHabitat())
        master.SetWireMode(habitat->GetWireMode());
}

} // namespace

bool ZoPushMasterTool(int commandId, d2aStToolContr* controller, bool lateConnect)
{
    if (!controller)
        return false;
    const bool ma1 = commandId == CmdMenu_PushTool_Ma1().GetId();
    const bool symbol1 = commandId == CmdMenu_PushTool_MaSymbol1().GetId();
    const bool ma2 = commandId == CmdMenu_PushTool_Ma2().GetId();
    const bool ma3 = commandId == CmdMenu_PushTool_Ma3().GetId();
    const bool symbol3 = commandId == CmdMenu_PushTool_MaSymbol3().GetId();
    if (!ma1 && !symbol1 && !ma2 && !ma3 && !symbol3)
        return false;
    // Stopped first: a tool takes the corridor the part has when it is
    // made, and an object edit in progress has its object's corridor there.
    const bool editing = wxDynamicCast(controller->GetFirstTool(), d2aObjectEditTool) != nullptr;
    controller->StopAllTools(!editing);
    d2aSmrtPtr<d2aMasterDrawBase> master;
    if (ma3 || symbol3) {
        d2aSmrtPtr<ZoMaster3> edit = new ZoMaster3(controller);
        edit->SetInitiatingMenuId(CmdMenu_PushTool_Ma3());
        edit->SetWiringAllowed(ma3);
        master = edit.Get();
    } else {
        d2aSmrtPtr<ZoMaster12> select = new ZoMaster12(controller);
        select->SetInitiatingMenuId(ma2 ? CmdMenu_PushTool_Ma2() : CmdMenu_PushTool_Ma1());
        select->SetWireEditMode(ma2);
        select->SetWiringAllowed(!symbol1);
        master = select.Get();
    }
    ZoConfigureMaster(*master, lateConnect);
    ZoMakeViewMaster(*controller, *master);
    return true;
}

void ZoMakeViewMaster(d2aStToolContr& controller, d2aMasterDrawBase& master)
{
    // The default tool is pushed at once when the stack is empty.
    controller.SetTopTool(&master);
    if (controller.GetFirstTool() != &master)
        controller.PushTool(&master);
}
