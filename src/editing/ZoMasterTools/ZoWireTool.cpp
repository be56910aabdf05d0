/*
 * Draws wires in a mode kept in step with the habitat's. Tab during drawing steps to the next mode
 * and stores it in the habitat; the idle handler takes over a mode changed there by others.
 */
#include "editing/ZoMasterTools/ZoWireTool.h"

#include <derav2a/canvas/d2aHabitat.h>

wxIMPLEMENT_CLASS(ZoWireTool, d2aDrawWirePolylineLTool);

// clang-format off
wxBEGIN_EVENT_TABLE(ZoWireTool, d2aDrawWirePolylineLTool)
    EVT_KEY_DOWN(ZoWireTool::OnKeyDown)
    EVT_IDLE(ZoWireTool::OnIdle)
wxEND_EVENT_TABLE();
// clang-format on

ZoWireTool::ZoWireTool(d2aStToolContr* controller) : d2aDrawWirePolylineLTool(controller)
{
    if (d2aHabitat* habitat = GetHabitat())
        SetMode(habitat->GetWireMode());
}

// Cycles straight, Manhattan X, Manhattan Y and back to straight. Any other mode is returned
// unchanged, so Tab has no effect on it.
int ZoWireTool::NextWireMode(int mode)
{
    switch (mode) {
    case WIREEND_STRAIGHT:
        return WIREEND_MANHATTAN_X;
    case WIREEND_MANHATTAN_X:
        return WIREEND_MANHATTAN_Y;
    case WIREEND_MANHATTAN_Y:
        return WIREEND_STRAIGHT;
    default:
        return mode;
    }
}

d2aSmrtPtr<ZoWireTool> ZoWireTool::ForMaster(d2aStToolContr* controller, int wireMode, int connectMode)
{
    d2aSmrtPtr<ZoWireTool> tool = new ZoWireTool(controller);
    // Replaces the mode the constructor took from the habitat.
    tool->SetMode(wireMode);
    tool->SetConnectMode(connectMode);
    return tool;
}

void ZoWireTool::OnKeyDown(wxKeyEvent& event)
{
    // Every other key is the base tool's, next in the event tables.
    if (!Drawing() || event.GetKeyCode() != WXK_TAB) {
        event.Skip();
        return;
    }
    const int mode = NextWireMode(GetWireMode());
    // The habitat must get the new mode too, or OnIdle would see a difference and set the old one
    // again.
    if (d2aHabitat* habitat = GetHabitat())
        habitat->SetWireMode(mode);
    SetMode(mode);
}

void ZoWireTool::OnIdle(wxIdleEvent& event)
{
    if (GetPending() && Drawing())
        if (d2aHabitat* habitat = GetHabitat(); habitat && habitat->GetWireMode() != GetWireMode())
            SetMode(habitat->GetWireMode());
    event.Skip();
}
