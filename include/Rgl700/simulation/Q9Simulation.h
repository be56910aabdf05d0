// The simulation of a current-generation controller as its controller owns
// it: the run of the simulator program on the controller's function data,
// the link messages exchanged with it every 500 ms, the parameter dialog of
// a module open during a run, and the stop that ends a run, takes the
// display objects and the modules' simulation buttons back and makes sure
// the simulator process is gone.
#pragma once

#include "Rgl700/simulation/DataSimulation.h"
#include "Rgl700/simulation/Q9SimulationAccess.h"

#include <wx/buffer.h>
#include <wx/datetime.h>
#include <wx/event.h>
#include <wx/timer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ReglerQ9;
class ZoPipeClient;
class r700SimToolBar;
class wxProcess;
class wxWindow;

// The count of simulations running in this program: raised when a run
// starts, lowered when it ends; the main window starts none beyond
// Q9Simulation::MaxRunning.
int& AnzLaufendeSimulationen();

class Q9Simulation : public wxEvtHandler, public Q9SimulationAccess
{
public:
    // Most simulations that run at the same time.
    static constexpr int MaxRunning = 62;
    // Protocol version on the simulator's command line.
    static constexpr int IpcVersion = 3;
    static constexpr int ConnectTimeoutMs = 5000;
    static constexpr int FirstExchangeMs = 50;
    static constexpr int ExchangePeriodMs = 500;
    static constexpr int ResumeDelayMs = 5;
    static constexpr int AfterChangeMs = 100;

    // Message codes of the link.
    enum : uint8_t { MsgPoll = 0x01, MsgChange = 0x02, MsgReadBack = 0x11, MsgHandshake = 0x12 };

    explicit Q9Simulation(ReglerQ9* regler);
    Q9Simulation(const Q9Simulation&) = delete;
    Q9Simulation& operator=(const Q9Simulation&) = delete;
    // Stops a run quietly, without touching the drawing.
    ~Q9Simulation() override;

    ReglerQ9* GetRegler() const { return m_Regler; }
    int GetState() const override { return m_State; }
    bool IsHalted() const { return m_State == Halted; }
    bool IsHeld() const override { return m_Held; }
    bool IsWithGui() const override { return m_WithGui; }
    // A run needs the controller's simulation tool bar: without it, or while
    // running, the start is reported and refused.
    bool Start(bool withGui, int delayMs) override;
    void Stop(int mode) override;
    void SetOpenModuleDialog(wxDialog* dialog) override;
    wxDialog* GetOpenModuleDialog() const { return m_OpenModuleDialog; }
    void SetOpenButtonDialog(wxDialog* dialog) { m_OpenButtonDialog = dialog; }
    wxDialog* GetOpenButtonDialog() const { return m_OpenButtonDialog; }
    // Pauses the exchange while the controller's drawing is not shown; the
    // first exchange after a resume follows within 5 ms.
    void Hold() override;
    void Resume() override;

    // The tool bar the run needs, made once for the page that shows the
    // controller's drawing; the window owns it.
    r700SimToolBar* CreateSimToolbar(wxWindow* parent);
    r700SimToolBar* GetToolbar() const { return m_Toolbar; }
    // Shows the tool bar for a run, hides it otherwise; first the run's
    // observer is told.
    void UpdateToolbar();
    // Told whenever a run starts or ends: the main window has its library
    // panel look at the active view again (it offers nothing to a running
    // controller). Empty without a main window.
    static std::function<void()>& RunChanged();
    // The simulated date and time of the last reply into the tool bar.
    void UpdateToolbarClock();

    // Simulations running now in this program.
    static int GetRunningCount();

    // --- the link messages
    // The server number of the link: unique on this machine, so that two
    // instances of the program never meet on one socket or one file.
    int64_t GetServerNr() const;
    // The arguments of the simulator's command line, the executable first.
    std::vector<wxString> BuildArguments(const wxString& executable, const wxString& datFile) const;
    void BuildPollRequest();
    const std::vector<uint8_t>& GetPollRequest() const { return m_PollRequest; }
    // The change message: the header byte and a record for every value
    // marked changed; the marks are cleared.
    void BuildChangeMessage(std::vector<uint8_t>& buffer);
    // Applies a poll reply; objects are dropped when their element does not
    // exist, the parse ends at an object that runs past the reply.
    void InterpretReceivedData(const uint8_t* data, size_t length);
    // Applies a read-back reply; false, and nothing applied, when it is
    // shorter than the controller's channels need.
    bool ApplyReadBack(const uint8_t* data, size_t length);
    // The bytes a read-back reply must hold for this controller.
    size_t GetReadBackLength() const;
    // The handshake reply: false when it reports an error, which is shown;
    // a warning is shown and the run goes on.
    bool EvaluateHandshake(const uint8_t* data, size_t length);
    void InitSimValues();
    void MarkAllChanged();

    // The simulator's own unit codes and the controller's units.
    static int SimUnitToReglerUnit(int code);
    static int ReglerUnitToSimUnit(int unit);

    // The displays of the drawing's wire nets that keep clear of each
    // other; made at the start of a run. True when there is any.
    bool FindSimDisplayObjectsOfConnectedPins(r700SimDisplayGruppen& gruppen);
    const r700SimDisplayGruppen& GetDisplayGroups() const { return m_DisplayGroups; }

    // --- the run
    // The simulator for the controller's model: "sim/<model>-Simulator"
    // beside the executable, else the installed one the settings name.
    // Empty, after the missing-simulator dialog, when there is none.
    wxString FindSimulator();
    // The exchange timer's work, public so that a test can drive a cycle.
    bool DoCyclicDataExchange();
    // Where the run writes the controller's function data for the simulator.
    wxString GetSimDatFile() const;
    bool HasProcess() const { return m_Process != nullptr; }
    // Whether a process runs (an ended child not yet reaped does not).
    static bool IsProcessAlive(long pid);
    long GetProcessId() const { return m_Pid; }

private:
    void OnTimer(wxTimerEvent& event);
    // The simulator process has ended by itself.
    void OnProcessEnded();
    bool StartNow();
    bool WriteSimDatFile();
    bool Launch(const wxString& executable);
    bool CheckVersions();
    bool ReadBackUserValues();
    void RemoveDisplayObjects();
    // Ends the simulator process: waits up to 20 x 50 ms, then kills it.
    void EndProcess(int mode);
    void RefreshAfterExchange();

    ReglerQ9* m_Regler;
    int m_State = Halted;
    bool m_WithGui = false;
    bool m_Held = false;
    wxDateTime m_CreationTime;
    wxString m_DatFile;
    wxTimer m_Timer;
    std::unique_ptr<ZoPipeClient> m_ipcClient;
    wxProcess* m_Process = nullptr;
    long m_Pid = 0;
    std::vector<uint8_t> m_PollRequest;
    std::vector<uint8_t> m_ChangeMessage;
    wxMemoryBuffer m_Reply;
    wxDialog* m_OpenModuleDialog = nullptr;
    wxDialog* m_OpenButtonDialog = nullptr;
    r700SimToolBar* m_Toolbar = nullptr;
    r700SimDisplayGruppen m_DisplayGroups;
};
