// The wire tool of the program's drawings: the framework's wire tool, whose
// wire mode (straight, horizontal first, vertical first) Tab cycles while a
// wire is drawn. The mode is kept in the habitat, so the next wire, in any
// view, starts with it, and a wire being drawn takes over a mode changed
// elsewhere.
#pragma once

#include <derav2a/canvas/src/drawtools/d2aDrawWirePolylineLTool.h>

class ZoWireTool : public d2aDrawWirePolylineLTool
{
    wxDECLARE_CLASS(ZoWireTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Starts in the habitat's wire mode.
    explicit ZoWireTool(d2aStToolContr* controller);
    // The tool a master pushes: its own wire mode and end-segment mode.
    static d2aSmrtPtr<ZoWireTool> ForMaster(d2aStToolContr* controller, int wireMode, int connectMode);

    // The mode after mode for Tab: 0, 1, 2 and round again; a mode outside
    // them stays.
    static int NextWireMode(int mode);

    void OnKeyDown(wxKeyEvent& event);
    void OnIdle(wxIdleEvent& event);

private:
    bool Drawing() const { return GetBusy() && GetWire(); }
};
