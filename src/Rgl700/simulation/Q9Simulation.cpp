// The run of a simulation: the simulator program is found and started on a
// temporary function-data file, reached over the local socket it serves,
// checked for compatibility, and then values are exchanged every 500 ms on
// the GUI thread until the run stops. Every wait is bounded, so a simulator
// that hangs or dies never takes the program with it.
#include "Rgl700/simulation/Q9Simulation.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/fixed/DataSystemwert.h"
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/simulation/SimDisplayObj.h"
#include "Rgl700/simulation/SimEditDlgs.h"
#include "Rgl700/simulation/SimToolBar.h"
#include "Rgl700/simulation/ZoSimHyperlinkDlg.h"
#include "codec/RGLDatDatei.h"
#include "common/ConfigPelko.h"
#include "common/ZODialog.h"
#include "common/ZOTranslation.h"
#include "platform/ZoPipeClient.h"
#include "platform/ZoRuntimeDir.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aFileChooser.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/process.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

// Carries one simulator run from start to stop, driven by a one-shot timer. Starting checks and
// writes the function data, launches the child process, connects to it and shakes hands; only then
// are displays created, user values marked for sending and the poll request built. From then on
// each timer event sends changes, polls, reads the user values back, refreshes the views and arms
// the timer again. A failed step leads to the same teardown as a normal stop, which relies on the
// run state to do its work once. The counter below is shared by all simulations of the process and
// is raised and lowered in pairs.
int& AnzLaufendeSimulationen()
{
    static int count = 0;
    return count;
}

namespace
{

// The simulator process; when it ends it tells its simulation, if that
// still wants to know, and then deletes itself.
class Q9SimProcess : public wxProcess
{
public:
    // An empty onEnd is allowed; OnTerminate tests for it before calling.
    explicit Q9SimProcess(std::function<void()> onEnd) : m_OnEnd(std::move(onEnd)) {}
    // The callback holds a bare pointer to the simulation, which may be destroyed before the child
    // is reaped. EndProcess therefore cuts the callback here, while this object lives on until
    // OnTerminate.
    void Forget() { m_OnEnd = nullptr; }
    void OnTerminate(int, int) override
    {
        if (m_OnEnd)
            m_OnEnd();
        // An overridden OnTerminate has to dispose of the object itself; nobody else deletes it
        // after a successful launch. No member may be touched after this line.
        delete this;
    }

private:
    std::function<void()> m_OnEnd;
};

void Q9SimWarn(const wxString& text)
{
    wxMessageBox(text, "Pelko2", wxOK | wxICON_WARNING, d2aDialogParent());
}

// The value displays of every element of the controller's drawing.
void Q9SimCreateDisplayObjects(ReglerQ9* regler)
{
    d2aDrawing* drawing = regler ? regler->GetDrawing() : nullptr;
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return;
    // The elements as they are before the displays join them.
    std::vector<d2aCanvasObject*> elemente;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        elemente.push_back(child.Get());
    // The loop runs over the copy because the call receives the root and may add children to the
    // list being walked.
    for (d2aCanvasObject* element : elemente)
        r700CreateSimDisplayObjects(*root, *element);
}

} // namespace

Q9Simulation::Q9Simulation(ReglerQ9* regler) : m_Regler(regler), m_CreationTime(wxDateTime::Now())
{
    m_Timer.SetOwner(this);
    // Binding to the timer's own id keeps events of other timers away from OnTimer.
    Bind(wxEVT_TIMER, &Q9Simulation::OnTimer, this, m_Timer.GetId());
}

Q9Simulation::~Q9Simulation()
{
    // Mode 2 ends the process and removes its files, but leaves the drawing, the tool bar and the
    // edit dialogs alone. The controller must still exist here if a run is active, since Stop asks
    // it for the server number.
    Stop(2);
}

bool Q9Simulation::IsProcessAlive(long pid)
{
    // A child that has ended but is not yet reaped counts as ended.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    // Signal 0 only tests whether the pid exists, and it still exists for a zombie. The state
    // letter in the stat line tells the two apart.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // With no readable stat line the answer of kill stands: the process exists.
    if (!std::getline(stat, line))
        return true;
    // The program name stands in parentheses and may itself contain blanks or parentheses, so the
    // last one is searched. In "4711 (a (b)) Z 1" the letter two places after it is Z, and the
    // process counts as ended. A line without that form counts as alive.
    const size_t paren = line.rfind(')');
    return paren == std::string::npos || paren + 2 >= line.size() || line[paren + 2] != 'Z';
}

int Q9Simulation::GetRunningCount()
{
    return AnzLaufendeSimulationen();
}

int64_t Q9Simulation::GetServerNr() const
{
    // The source address is unique only within this process; the process
    // id makes the number unique on the machine.
    const int64_t token = m_Regler ? m_Regler->GetSrcAddr() : 0;
    // The pid fills the upper half and the masked token the lower, so a negative token cannot
    // spill into the pid. Pid 2 with token 5 gives hexadecimal 200000005. The number names the
    // data file and the socket and is passed to the simulator, so it must not change during a run.
    return int64_t(::getpid()) << 32 | (token & 0xFFFFFFFF);
}

wxString Q9Simulation::GetSimDatFile() const
{
    return ConfigPelko::GetConfigDir() + wxFILE_SEP_PATH +
           wxString::Format("~Simulation%llX.dat", static_cast<unsigned long long>(GetServerNr()));
}

std::vector<wxString> Q9Simulation::BuildArguments(const wxString& executable, const wxString& datFile) const
{
    // An invalid creation time is sent as 0, because GetTicks must not be asked of an invalid
    // date.
    const long long ts = m_CreationTime.IsValid() ? static_cast<long long>(m_CreationTime.GetTicks()) : 0;
    // The program itself is argument 0, then keywords and their values alternate, and the data
    // file comes last without a keyword. NoGUI is attached directly to the version number and is
    // not an argument of its own.
    return {executable,
            "ServerNr",
            wxString::Format("%lld", static_cast<long long>(GetServerNr())),
            "IPC-V",
            wxString::Format("%i%s", IpcVersion, m_WithGui ? "" : "NoGUI"),
            "Model",
            wxString::Format("%i", m_Regler ? m_Regler->GetSimModell() : 0),
            "Timestamp",
            wxString::Format("%lld", ts),
            "ProcID",
            wxString::Format("%lld", static_cast<long long>(m_Regler ? m_Regler->GetSrcProcId() : 0)),
            datFile};
}

r700SimToolBar* Q9Simulation::CreateSimToolbar(wxWindow* parent)
{
    // A second call is reported and returns the existing tool bar.
    wxCHECK_MSG(!m_Toolbar, m_Toolbar, "m_toolbar == 0");
    m_Toolbar = new r700SimToolBar(parent, m_Regler);
    return m_Toolbar;
}

bool Q9Simulation::Start(bool withGui, int delayMs)
{
    // The tool bar must have been created before the first start.
    wxCHECK_MSG(!IsRunning() && m_Toolbar, false, "!IsRunning() && m_toolbar");
    // A delayed start only arms the timer; OnTimer later calls this method again with delay 0.
    // True then means that the start is scheduled, not that the simulator runs.
    if (delayMs >= 1) {
        wxCHECK_MSG(m_State == Halted, false, "IsHalted()");
        m_WithGui = withGui;
        m_State = StartPending;
        m_Timer.StartOnce(delayMs);
        return true;
    }
    m_WithGui = withGui;
    return StartNow();
}

bool Q9Simulation::StartNow()
{
    // A pending start ends here, so an early return below leaves the simulation halted and
    // startable again.
    m_State = Halted;
    wxLogNull quiet;
    const wxString simulator = FindSimulator();
    if (simulator.empty() || !WriteSimDatFile())
        return false;
    wxBusyCursor busy;
    m_State = Running;
    // State and counter change together: Stop returns early when halted and lowers the counter
    // only for a run that got this far.
    ++AnzLaufendeSimulationen();
    UpdateToolbar();
    bool ok = Launch(simulator);
    if (ok) {
        m_ipcClient = std::make_unique<ZoPipeClient>();
        ok = m_ipcClient->Connect(wxString::Format("%lld", static_cast<long long>(GetServerNr())),
                                  ConnectTimeoutMs);
    }
    if (!ok)
        Q9SimWarn(ZOTr("Ausführen der Simulation nicht möglich.") + "\n");
    if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
        top->Raise();
    // The handshake is tried only on an existing connection; it reports its own incompatibilities.
    if (ok)
        ok = CheckVersions();
    ::unlink(m_DatFile.fn_str());
    if (!ok) {
        // The state is already Running, so the full teardown is needed to end a launched process
        // and lower the counter.
        Stop(1);
        return false;
    }
    // The displays must be in the drawing before their groups are searched for there.
    Q9SimCreateDisplayObjects(m_Regler);
    FindSimDisplayObjectsOfConnectedPins(m_DisplayGroups);
    InitSimValues();
    // Everything is marked so that the first exchange sends all user values. Otherwise its
    // read-back would put the simulator's own values over those of the controller.
    MarkAllChanged();
    BuildPollRequest();
    // The timer fires once and is armed again only after an exchange has finished, so a slow
    // exchange cannot overlap the next.
    m_Timer.StartOnce(FirstExchangeMs);
    return true;
}

wxString Q9Simulation::FindSimulator()
{
    wxString name = m_Regler ? m_Regler->GetModelName() : wxString();
    // A slash in the model name would act as a path separator in the file name.
    name.Replace("/", "");
    name += "-Simulator";
    const wxFileName beside(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(), name);
    wxFileName local(beside.GetPath() + wxFILE_SEP_PATH + "sim", name);
    // A simulator in the "sim" folder next to the program wins over the configured installation,
    // without a look at the configured version.
    if (local.FileExists())
        return local.GetFullPath();
    const ConfigPelko* cfg = ConfigPelko::Exists() ? ConfigPelko::Get() : nullptr;
    const wxString install = cfg ? cfg->m_simInstallLocation : wxString();
    const wxString aktuell = "\n\n" + ZOTr("Aktuelle Version:");
    wxString message;
    if (install.empty()) {
        message = ZOTr("Zum Ausführen der Simulation ist die Installation von Q9-Simulator erforderlich.") +
                  aktuell;
    } else if (cfg->m_simMajorVersion <= 1 && cfg->m_simMinorVersion < 38) {
        // Reached for example with version 1.37; 1.38 and 2.0 go on to the file check.
        message = wxString::Format(ZOTr("Die Versionen von %1$s und %2$s sind nicht kompatibel."), "Pelko2",
                                   "Q9-Simulator") +
                  "\n" +
                  wxString::Format(
                      ZOTr("Zum Ausführen der Simulation ist eine neuere Version von %s erforderlich."),
                      "Q9-Simulator") +
                  aktuell;
    } else {
        // A setting names a program we start: only an existing file is taken.
        const wxFileName installed(install, name);
        if (installed.FileExists())
            return installed.GetFullPath();
        message = ZOTr("Zum Ausführen der Simulation ist die Installation von Q9-Simulator erforderlich.") +
                  aktuell;
    }
    ZoSimHyperlinkDlg dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, message,
                             wxString::Format("https://www.zorvant.example/download/%s", "Q9-Simulator"));
    dialog.ShowModal();
    // The empty name tells StartNow to give up; the user has already been informed.
    return wxString();
}

bool Q9Simulation::WriteSimDatFile()
{
    wxString report;
    int ramA = 0;
    int ramB = 0;
    // Only the number of errors stops the start; the report text is shown for the user to work
    // through.
    if (m_Regler->ConnUpdateReport(report, ramA, ramB).fehler > 0) {
        ZOMessageDlg box(d2aDialogParent(), ZOTr("Fehler"),
                         ZOTr("Ausführen der Simulation nicht möglich.") + "\n" +
                             ZOTr("Bitte erst Fehler beseitigen!"),
                         report, wxCENTRE | wxOK | wxICON_ERROR, 500);
        box.ShowModal();
        return false;
    }
    // Remembered before the file exists, because Launch passes this name on and Stop removes it.
    m_DatFile = GetSimDatFile();
    // The file holds the access codes' digests: it is made owner-only before
    // any byte is written, and the save keeps that mode.
    const std::string native(m_DatFile.fn_str());
    ::unlink(native.c_str());
    // After the unlink the name should be free. O_EXCL makes the call fail if something has taken
    // it again, and O_NOFOLLOW refuses a symbolic link.
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    wxString error;
    bool ok = fd >= 0;
    if (fd >= 0)
        ::close(fd);
    else
        error = wxString::FromUTF8(std::strerror(errno));
    DatDatei dat;
    // If the file could not be created, nothing is written and the system's error text stays in
    // place for the message.
    ok = ok && m_Regler->WriteDatDatei(dat) && dat.Save(m_DatFile, error);
    if (!ok) {
        ::unlink(native.c_str());
        ZOMessageDlg box(d2aDialogParent(), ZOTr("Fehler"),
                         ZOTr("Ausführen der Simulation nicht möglich.") + "\n" +
                             ZOTr("Fehler beim Schreiben der Daten.\n") + error,
                         wxString(), wxCENTRE | wxOK | wxICON_ERROR, 500);
        box.ShowModal();
    }
    return ok;
}

bool Q9Simulation::Launch(const wxString& executable)
{
    // The pointer array below refers to these strings, so they must live until wxExecute returns.
    const std::vector<wxString> args = BuildArguments(executable, m_DatFile);
    // An argument array: blanks in the paths never split an argument.
    std::vector<const wchar_t*> argv;
    for (const wxString& a : args)
        argv.push_back(a.wc_str());
    // wxExecute finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    auto* process = new Q9SimProcess([this] { OnProcessEnded(); });
    // The asynchronous call returns at once; the end of the child is reported later through
    // OnTerminate.
    const long pid = wxExecute(argv.data(), wxEXEC_ASYNC, process);
    if (pid <= 0) {
        // wxExecute deletes nothing on failure.
        delete process;
        return false;
    }
    // Only borrowed: the process object deletes itself when the child ends.
    m_Process = process;
    m_Pid = pid;
    return true;
}

void Q9Simulation::OnProcessEnded()
{
    // The run notices the broken link at its next exchange.
    m_Process = nullptr;
    // Clearing pid and pointer keeps a later EndProcess from signalling a pid the system may have
    // given to another process.
    m_Pid = 0;
}

bool Q9Simulation::CheckVersions()
{
    wxMemoryBuffer reply;
    const uint8_t request = MsgHandshake;
    if (!m_ipcClient->WriteMessage(&request, 1) || !m_ipcClient->ReadMessage(reply))
        return false;
    return EvaluateHandshake(static_cast<const uint8_t*>(reply.GetData()), reply.GetDataLen());
}

bool Q9Simulation::ReadBackUserValues()
{
    // The reply goes into the buffer of the poll reply, which has been evaluated by then.
    const uint8_t request = MsgReadBack;
    return m_ipcClient->WriteMessage(&request, 1) && m_ipcClient->ReadMessage(m_Reply) &&
           ApplyReadBack(static_cast<const uint8_t*>(m_Reply.GetData()), m_Reply.GetDataLen());
}

void Q9Simulation::OnTimer(wxTimerEvent&)
{
    // An event may already have been queued when Hold stopped the timer.
    if (m_Held)
        return;
    if (m_State == StartPending) {
        Start(m_WithGui, 0);
        return;
    }
    if (DoCyclicDataExchange())
        m_Timer.StartOnce(ExchangePeriodMs);
    else
        Stop(1);
}

bool Q9Simulation::DoCyclicDataExchange()
{
    wxCHECK_MSG(m_ipcClient, false, "m_ipcClient");
    BuildChangeMessage(m_ChangeMessage);
    // The first byte is the message kind; a message of length 1 holds no change and is not sent.
    if (m_ChangeMessage.size() > 1) {
        // Building the message has already cleared the change marks. A failed write loses nothing
        // lasting, since it ends the run and the next start marks everything again.
        if (!m_ipcClient->WriteMessage(m_ChangeMessage.data(), m_ChangeMessage.size()))
            return false;
        // Gives the simulator time to take the changes over before it is polled. The wait blocks
        // the GUI thread.
        wxMilliSleep(AfterChangeMs);
    }
    if (!m_ipcClient->WriteMessage(m_PollRequest.data(), m_PollRequest.size()) ||
        !m_ipcClient->ReadMessage(m_Reply))
        return false;
    InterpretReceivedData(static_cast<const uint8_t*>(m_Reply.GetData()), m_Reply.GetDataLen());
    // Changes go out before this step; in the other order the read-back would overwrite what the
    // user has just set.
    if (!ReadBackUserValues())
        return false;
    RefreshAfterExchange();
    return true;
}

void Q9Simulation::RefreshAfterExchange()
{
    if (!m_Regler)
        return;
    d2aDrawing* drawing = m_Regler->GetDrawing();
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    // The controller's lists hold its blocks and devices: the drawing's
    // other children, displays and wires among them, need no look.
    if (const r700Funktionen* funks = m_Regler->GetFunktionen())
        for (int i = 0; i < funks->GetAnz(); ++i)
            if (r700Funktion* f = funks->GetFunk(i))
                f->UpdateSimOwnValues();
    if (const r700VexaGeraete* geraete = m_Regler->GetVexaGeraete())
        for (int i = 0; i < geraete->GetAnz(); ++i)
            if (r700VexaGeraet* ge = geraete->Get(i))
                ge->UpdateSimOwnValues();
    if (m_OpenModuleDialog) {
        if (auto* modulDlg = dynamic_cast<r700DlgZocoModul*>(m_OpenModuleDialog))
            modulDlg->UpdateSimValues();
        m_OpenModuleDialog->Refresh();
    }
    if (auto* buttons = dynamic_cast<r700SimButtonEditDlg*>(m_OpenButtonDialog))
        buttons->UpdateButtons();
    else if (m_OpenButtonDialog)
        m_OpenButtonDialog->Refresh();
    UpdateToolbarClock();
    if (root)
        root->SetPending(true);
}

void Q9Simulation::UpdateToolbarClock()
{
    if (!m_Toolbar || !m_Regler)
        return;
    auto wert = [this](int grp, int nr) {
        if (!m_Regler->IsSystemwert(grp, nr))
            return -1;
        // Missing system values give -1, and so does a missing cell.
        auto zelle = m_Regler->GetSystemwerte()->GetWertIndex(grp, nr);
        return zelle ? int(zelle->GetCanValue().GetValue()) : -1;
    };
    // The third value of group 3 counts from 2000: 24 becomes 2024.
    m_Toolbar->SetSimClock(wert(3, 0), wert(3, 1), wert(3, 2) + 2000, wert(2, 2), wert(2, 1), wert(2, 0));
}

void Q9Simulation::Hold()
{
    // The run state is kept, so Resume can tell whether there is something to continue.
    m_Held = true;
    m_Timer.Stop();
}

void Q9Simulation::Resume()
{
    if (!m_Held)
        return;
    // Holds are not counted: one Resume ends any number of them.
    m_Held = false;
    // A run stopped during the hold stays stopped. A pending start goes on after the resume delay,
    // not after the rest of its own.
    if (m_State != Halted)
        m_Timer.StartOnce(ResumeDelayMs);
}

void Q9Simulation::Stop(int mode)
{
    // Makes repeated calls harmless, such as the destructor's after an ordinary stop.
    if (m_State == Halted)
        return;
    m_Timer.Stop();
    // A pending start has no process, files or displays yet and was not counted.
    if (m_State == StartPending) {
        m_State = Halted;
        return;
    }
    wxLogNull quiet;
    if (mode != 2) {
        ZoSimulationEdit::CloseFor(m_Regler);
        RemoveDisplayObjects();
    }
    // No quit message is sent: closing the link is the simulator's cue to end, so it has to come
    // before EndProcess waits.
    if (m_ipcClient)
        m_ipcClient->Close();
    m_ipcClient.reset();
    EndProcess(mode);
    // A killed simulator leaves its socket behind; the name is this run's.
    const wxString socket = ZoGetSocketPath(wxString::Format("%lld", static_cast<long long>(GetServerNr())));
    if (!socket.empty())
        ::unlink(socket.fn_str());
    if (!m_DatFile.empty())
        ::unlink(m_DatFile.fn_str());
    // Set before UpdateToolbar, which reads the state to choose what the tool bar shows.
    m_State = Halted;
    if (mode != 2)
        UpdateToolbar();
    --AnzLaufendeSimulationen();
}

void Q9Simulation::EndProcess(int mode)
{
    if (!m_Process)
        return;
    // Waits at most 20 times 50 ms, one second. The event loop stands still meanwhile, so an ended
    // child may remain a zombie; IsProcessAlive counts it as ended.
    for (int i = 0; i < 20 && IsProcessAlive(m_Pid); ++i)
        wxMilliSleep(50);
    if (IsProcessAlive(m_Pid)) {
        // Only mode 0 tells the user that the simulator had to be killed.
        if (mode == 0)
            Q9SimWarn(ZOTr("Fehler beim Beenden der Simulation."));
        wxProcess::Kill(int(m_Pid), wxSIGKILL);
    }
    // The process object goes when the child is reaped; it no longer
    // reports to us.
    static_cast<Q9SimProcess*>(m_Process)->Forget();
    m_Process = nullptr;
    m_Pid = 0;
}

bool Q9Simulation::FindSimDisplayObjectsOfConnectedPins(r700SimDisplayGruppen& gruppen)
{
    d2aDrawing* drawing = m_Regler ? m_Regler->GetDrawing() : nullptr;
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    // Without a drawing the caller's old groups are replaced by an empty list.
    gruppen = root ? r700FindSimDisplayGroups(*root) : r700SimDisplayGruppen();
    return !gruppen.empty();
}

void Q9Simulation::RemoveDisplayObjects()
{
    // The groups go before the displays they were built from are released.
    m_DisplayGroups.clear();
    d2aDrawing* drawing = m_Regler ? m_Regler->GetDrawing() : nullptr;
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return;
    std::vector<d2aCanvasObject*> displays;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList()) {
        if (wxDynamicCast(child.Get(), ZoSimDisplayObject))
            displays.push_back(child.Get());
        else if (auto* modul = wxDynamicCast(child.Get(), r700ZocoModul))
            modul->SetSimButtonWerte({});
    }
    // Releasing changes the child list, so the displays were collected first.
    for (d2aCanvasObject* display : displays)
        root->ReleaseChild(display, false, false, true);
    root->SetPending(true);
}

std::function<void()>& Q9Simulation::RunChanged()
{
    // One observer for the whole process: assigning a new one replaces the old, and an empty one
    // is skipped.
    static std::function<void()> observer;
    return observer;
}

void Q9Simulation::UpdateToolbar()
{
    // Called even for a simulation without a tool bar.
    if (const std::function<void()>& observer = RunChanged())
        observer();
    if (!m_Toolbar || !m_Regler)
        return;
    m_Toolbar->ShowForRun(m_State == Running, m_Regler->IsSystemwert(5, 4));
}

// The controller's side of its simulation: the command processor the stop
// and restart commands of its dialogs go to.
d2aCommandProcessor* ReglerQ9::GetDrawingCommandProcessor()
{
    d2aDrawing* drawing = GetDrawing();
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}
