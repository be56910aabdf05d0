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

void ZoWireTool::OnKeyDown(wxKeyEvent& event)
{
    if (!Drawing() || event.GetKeyCode() != WXK_TAB) {
        d2aDrawWirePolylineLTool::OnKeyDown(event);
        return;
    }
    const int mode = NextWireMode(GetWireMode());
    if (d2aHabitat* habitat = GetHabitat())
        habitat->SetWireMode(mode);
    SetMode(mode);
}

void ZoWireTool::OnIdle(wxIdleEvent& event)
{
    if (GetPending() && Drawing())
        if (d2aHabitat* habitat = GetHabitat(); habitat && habitat->GetWireMode() != GetWireMode())
            SetMode(habitat->GetWireMode());
    d2aDrawWirePolylineLTool::OnIdle(event);
}
