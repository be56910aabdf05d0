#include "Rgl700/simulation/Q9Simulation.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/elements/ZocoModul.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

Q9Simulation::Q9Simulation(ReglerQ9* regler) : m_Regler(regler) {}

Q9Simulation::~Q9Simulation()
{
    Stop(2);
}

bool Q9Simulation::Start(bool, int)
{
    wxCHECK_MSG(!IsRunning() && m_Toolbar, false, "!IsRunning() && m_toolbar");
    // Launching the simulator and the exchange belong to the tool bar's run,
    // which this program does not have yet.
    return false;
}

void Q9Simulation::Stop(int mode)
{
    if (m_State == Halted)
        return;
    // The destructor leaves the drawing alone: it goes with the controller.
    if (mode != 2)
        ClearSimButtons();
    m_State = Halted;
}

void Q9Simulation::ClearSimButtons()
{
    d2aDrawing* drawing = m_Regler ? m_Regler->GetDrawing() : nullptr;
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (auto* modul = wxDynamicCast(child.Get(), r700ZocoModul))
            modul->SetSimButtonWerte({});
}

// The controller's side of its simulation: the command processor the stop
// and restart commands of its dialogs go to.
d2aCommandProcessor* ReglerQ9::GetDrawingCommandProcessor()
{
    d2aDrawing* drawing = GetDrawing();
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}
