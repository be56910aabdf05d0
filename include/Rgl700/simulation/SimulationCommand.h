// Starting, stopping and restarting a controller's simulation as a command
// of the controller drawing's processor. It never marks the document
// modified: a run changes no data.
#pragma once

#include "Rgl700/simulation/Q9SimulationAccess.h"

#include <derav2a/general/d2aCommand.h>

class d2aCommandProcessor;

extern const d2aCommandId r700SimulationCommandId;

class d2aCommand_r700Simulation : public d2aCommand
{
public:
    enum Operation { START = 0, STOP = 1, RESTART = 2 };

    // controller is the object that owns the simulation. The command lives
    // in the history of the controller's own drawing, so it does not count
    // the controller (a counted reference would make a ring keeping both
    // alive); a controller gone takes its simulation with it and leaves the
    // command without effect. Without a controller the simulation is the
    // caller's to keep.
    d2aCommand_r700Simulation(d2aObject* controller, Q9SimulationAccess* simulation, int operation,
                              bool withGui);

    bool Do() override;
    bool Undo() override;

    // Starts the run and, when it started, puts the start into the
    // processor's history as a step done; a start that failed leaves the
    // history as it was. True when the run started.
    static bool SubmitStart(d2aCommandProcessor& processor, d2aObject* controller,
                            Q9SimulationAccess* simulation, bool withGui);

    // A restart of the run this stop command ended; none (with an internal
    // check) for any other operation.
    d2aCommand_r700Simulation* Restart() const;
    // A stop command carrying the run's with-GUI flag when the simulation
    // runs, else none.
    static d2aCommand_r700Simulation* CreateStopIfRunning(d2aObject* controller,
                                                          Q9SimulationAccess* simulation);

    int GetOperation() const { return m_operation; }
    bool IsWithGui() const { return m_withGui; }

private:
    // Whether the controller given is gone, and with it the simulation.
    bool ControllerGone() const { return m_hasController && !m_controller; }

    d2aAutoZeroPtr<d2aObject> m_controller;
    bool m_hasController;
    Q9SimulationAccess* m_simulation;
    int m_operation;
    bool m_withGui;
};
