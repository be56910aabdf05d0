#include "Rgl700/simulation/SimulationCommand.h"

#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/debug.h>

const d2aCommandId r700SimulationCommandId{"r700Simulation"};

d2aCommand_r700Simulation::d2aCommand_r700Simulation(d2aObject* controller, Q9SimulationAccess* simulation,
                                                     int operation, bool withGui)
    : d2aCommand(true, r700SimulationCommandId, NoCommandTypeId), m_controller(controller),
      m_hasController(controller != nullptr), m_simulation(simulation), m_operation(operation),
      m_withGui(withGui)
{
    SetModifies(false);
}

bool d2aCommand_r700Simulation::Do()
{
    if (ControllerGone())
        return false;
    wxCHECK_MSG(m_simulation, true, "simulation command without simulation");
    switch (m_operation) {
    case START:
        // A start that failed has told the user why.
        return m_simulation->Start(m_withGui, 0);
    case RESTART:
        // A moment later, so that the stopped simulator has let go of its
        // files and pipe.
        m_simulation->Start(m_withGui, 50);
        break;
    case STOP:
        m_simulation->Stop(0);
        break;
    default:
        break;
    }
    return true;
}

bool d2aCommand_r700Simulation::SubmitStart(d2aCommandProcessor& processor, d2aObject* controller,
                                            Q9SimulationAccess* simulation, bool withGui)
{
    const d2aSmrtPtr<d2aCommand_r700Simulation> start(
        new d2aCommand_r700Simulation(controller, simulation, START, withGui));
    // Run before it is stored: storing drops the steps that could be
    // redone, and a run that never started must not cost the user those.
    processor.Submit(start.Get(), false);
    if (!simulation || simulation->GetState() == Q9SimulationAccess::Halted)
        return false;
    processor.Store(start.Get());
    return true;
}

bool d2aCommand_r700Simulation::Undo()
{
    if (ControllerGone())
        return false;
    wxCHECK_MSG(m_simulation, true, "simulation command without simulation");
    if (m_operation == START || m_operation == RESTART)
        m_simulation->Stop(0);
    return true;
}

d2aCommand_r700Simulation* d2aCommand_r700Simulation::Restart() const
{
    wxCHECK_MSG(m_operation == STOP, nullptr, "m_operation == STOP");
    if (ControllerGone())
        return nullptr;
    return new d2aCommand_r700Simulation(m_controller.Get(), m_simulation, RESTART, m_withGui);
}

d2aCommand_r700Simulation* d2aCommand_r700Simulation::CreateStopIfRunning(d2aObject* controller,
                                                                          Q9SimulationAccess* simulation)
{
    if (!simulation || !simulation->IsRunning())
        return nullptr;
    return new d2aCommand_r700Simulation(controller, simulation, STOP, simulation->IsWithGui());
}
