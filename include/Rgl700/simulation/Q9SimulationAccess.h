// The simulation run of a current-generation controller as the simulation
// command and the controller's data dialogs drive it: its state, the
// with-GUI flag of its run, start, stop and the parameter dialog open during
// a run. The controller's simulation implements it; tests fake it.
#pragma once

class wxDialog;

class Q9SimulationAccess
{
public:
    enum State { Halted = 0, StartPending = 1, Running = 2 };

    virtual ~Q9SimulationAccess() = default;

    virtual int GetState() const = 0;
    bool IsRunning() const { return GetState() == Running; }
    // Whether the current or pending run shows the simulator's own window.
    virtual bool IsWithGui() const = 0;
    // Starts a run now (delay below 1) or after the delay in milliseconds.
    virtual bool Start(bool withGui, int delayMs) = 0;
    // Mode 0: asked by the user; 1: after a failure; 2: from the destructor.
    virtual void Stop(int mode) = 0;
    // The parameter dialog of a module of this controller while it is
    // shown during a run, else none; the run polls its values.
    virtual void SetOpenModuleDialog(wxDialog* dialog) = 0;
    // A run paused while no view of its controller is shown: it exchanges
    // nothing until it resumes. A run that cannot pause keeps running.
    virtual bool IsHeld() const { return false; }
    virtual void Hold() {}
    virtual void Resume() {}
};

class d2aCommandProcessor;
class d2aObject;

// What a controller's data dialogs need of the controller around a run:
// its simulation and the command processor of its programming drawing.
class ReglerQ9SimAccess
{
public:
    virtual ~ReglerQ9SimAccess() = default;
    // The controller as an object that commands can hold.
    virtual d2aObject* GetReglerObject() = 0;
    virtual Q9SimulationAccess* GetQ9Simulation() = 0;
    // None when the controller has no drawing.
    virtual d2aCommandProcessor* GetDrawingCommandProcessor() = 0;
};
