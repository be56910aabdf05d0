// The simulation of a current-generation controller as its controller owns
// it: its state and the with-GUI flag of its run, the parameter dialog of a
// module open during a run, and the stop that ends a run and takes the
// modules' simulation buttons back. Launching and talking to the simulator
// program come with the simulation tool bar; without one a start is refused.
#pragma once

#include "Rgl700/simulation/Q9SimulationAccess.h"

#include <wx/event.h>

class ReglerQ9;
class wxWindow;

class Q9Simulation : public wxEvtHandler, public Q9SimulationAccess
{
public:
    explicit Q9Simulation(ReglerQ9* regler);
    Q9Simulation(const Q9Simulation&) = delete;
    Q9Simulation& operator=(const Q9Simulation&) = delete;
    // Stops a run quietly, without touching the drawing.
    ~Q9Simulation() override;

    ReglerQ9* GetRegler() const { return m_Regler; }
    int GetState() const override { return m_State; }
    bool IsHalted() const { return m_State == Halted; }
    bool IsWithGui() const override { return m_WithGui; }
    // A run needs the controller's simulation tool bar: without it, or while
    // running, the start is reported and refused.
    bool Start(bool withGui, int delayMs) override;
    void Stop(int mode) override;
    void SetOpenModuleDialog(wxDialog* dialog) override { m_OpenModuleDialog = dialog; }
    wxDialog* GetOpenModuleDialog() const { return m_OpenModuleDialog; }
    wxWindow* GetToolbar() const { return m_Toolbar; }

private:
    // Empties the buttons' lists of every module of the controller's drawing:
    // they exist only while a run shows them.
    void ClearSimButtons();

    ReglerQ9* m_Regler;
    int m_State = Halted;
    bool m_WithGui = false;
    wxDialog* m_OpenModuleDialog = nullptr;
    wxWindow* m_Toolbar = nullptr;
};
