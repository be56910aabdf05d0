// Runs of an RGL700 against the stand-in simulator (tests/simulator), which
// logs every message with a time stamp: the start, the rhythm of the
// exchange, the stop, and the faults a simulator can have. Every run leaves
// no process, socket or file behind.
#include "Rgl700/FunkStartStop/FunkStartStop.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/ConnUpdateSeam.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/simulation/Q9Simulation.h"
#include "Rgl700/simulation/SimDisplayObj.h"
#include "Rgl700/simulation/SimToolBar.h"
#include "SimTestSupport.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "model/ZoConnectionRules.h"
#include "platform/ZoRuntimeDir.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <functional>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

using pelkotest::ModalAnswers;

namespace
{

struct SimRunZeile {
    long long ms;
    std::string was;
    std::string hex;
};

void SimRunWarte(int ms)
{
    wxStopWatch uhr;
    while (uhr.Time() < ms) {
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
}

// Lets the run go on until the condition holds, for at most ms (a limit for
// a broken run only: a loaded machine slows the exchanges, the checks below
// wait for what the run does, never for a time).
bool SimRunBis(const std::function<bool()>& bedingung, int ms = 30000)
{
    wxStopWatch uhr;
    while (!bedingung()) {
        if (uhr.Time() > ms)
            return false;
        SimRunWarte(10);
    }
    return true;
}

class Q9SimRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The start checks the connections of the elements the tests place.
        ZoInitConnectionRules();
        m_Log = m_Dir.Path("sim.log");
        ::setenv("HOME", m_Dir.Path("home").c_str(), 1);
        ::mkdir(m_Dir.Path("home").c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", m_Dir.Path("run").c_str(), 1);
        ::mkdir(m_Dir.Path("run").c_str(), 0700);
        m_Rgl = static_cast<RGL700*>(RGL700().CreateNewObject());
        m_Frame = new wxFrame(nullptr, wxID_ANY, "sim");
        Sim().CreateSimToolbar(m_Frame);
    }
    void TearDown() override
    {
        Sim().Stop(1);
        m_Rgl = nullptr;
        m_Frame->Destroy();
        ::unsetenv("PELKO_SIM_SCRIPT");
        ::setenv("HOME", m_Home.c_str(), 1);
        ::unsetenv("XDG_RUNTIME_DIR");
    }

    Q9Simulation& Sim() { return m_Rgl->GetSimulation(); }

    // The stand-in's script; its read-back reply fits the controller.
    void Script(const std::string& s, bool readBack = true)
    {
        std::string skript = s + ";log=" + m_Log;
        if (readBack)
            skript += ";readback=" + std::string(Sim().GetReadBackLength() * 2, '0');
        ::setenv("PELKO_SIM_SCRIPT", skript.c_str(), 1);
    }

    std::vector<SimRunZeile> Log() const
    {
        std::vector<SimRunZeile> zeilen;
        std::ifstream in(m_Log);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream z(line);
            SimRunZeile zeile;
            z >> zeile.ms >> zeile.was;
            std::getline(z, zeile.hex);
            if (!zeile.hex.empty())
                zeile.hex.erase(0, 1);
            zeilen.push_back(zeile);
        }
        return zeilen;
    }

    // Times of received messages whose hex starts with prefix.
    std::vector<long long> Empfangen(const std::string& prefix) const
    {
        std::vector<long long> t;
        for (const SimRunZeile& z : Log())
            if (z.was == "rx" && z.hex.rfind(prefix, 0) == 0)
                t.push_back(z.ms);
        return t;
    }

    // The stand-in's process id, from its log.
    long LogPid() const
    {
        for (const SimRunZeile& z : Log())
            if (z.was == "pid")
                return std::atol(z.hex.c_str());
        return 0;
    }

    // The line of the stand-in's log with this tag.
    SimRunZeile Zeile(const std::string& was) const
    {
        for (const SimRunZeile& z : Log())
            if (z.was == was)
                return z;
        return {};
    }

    void WarteBisHalt(int maxMs)
    {
        SimRunBis([&] { return Sim().IsHalted(); }, maxMs);
    }

    void ErwarteNichtsUebrig(long pid)
    {
        EXPECT_TRUE(Sim().IsHalted());
        EXPECT_TRUE(SimRunBis([&] { return !Q9Simulation::IsProcessAlive(pid); }, 10000))
            << "the stand-in still runs";
        EXPECT_FALSE(wxFileExists(Sim().GetSimDatFile()));
        EXPECT_FALSE(wxFileExists(ZoGetSocketPath(wxString::Format("%lld", (long long)Sim().GetServerNr()))));
        EXPECT_EQ(Q9Simulation::GetRunningCount(), m_Count);
    }

    pelkotest::TempDir m_Dir;
    std::string m_Log;
    std::string m_Home = std::getenv("HOME") ? std::getenv("HOME") : "/tmp";
    d2aSmrtPtr<RGL700> m_Rgl;
    wxFrame* m_Frame = nullptr;
    int m_Count = Q9Simulation::GetRunningCount();
};

} // namespace

TEST_F(Q9SimRun, ExchangesEveryHalfSecondAndStopsClean)
{
    Script("");
    (*m_Rgl->GetFixwerte())[1].GetSimWert().GetBenWert().GetWert() = 0;
    // The main window hears of the run when it starts and when it ends.
    std::vector<int> gemeldet;
    Q9Simulation::RunChanged() = [&] { gemeldet.push_back(Sim().GetState()); };
    ASSERT_TRUE(Sim().Start(false, 0));
    EXPECT_TRUE(Sim().IsRunning());
    EXPECT_EQ(gemeldet, std::vector<int>{Q9Simulation::Running});
    EXPECT_EQ(Q9Simulation::GetRunningCount(), m_Count + 1);
    EXPECT_TRUE(Sim().GetToolbar()->IsShown());
    const long pid = Sim().GetProcessId();
    EXPECT_TRUE(Q9Simulation::IsProcessAlive(pid));
    // The file was read before the handshake was answered, and is gone.
    EXPECT_FALSE(wxFileExists(Sim().GetSimDatFile()));
    // Two whole exchanges, however long the machine takes for them.
    ASSERT_TRUE(SimRunBis([&] { return Empfangen("11").size() >= 2; })) << "no second exchange";
    // The user sets a fixed value: the next change message carries it.
    r700SimBenWert& fix = (*m_Rgl->GetFixwerte())[1].GetSimWert().GetBenWert();
    fix.GetWert() = 77;
    fix.SetGeaendert(true);
    const auto traegt77 = [&] {
        for (const SimRunZeile& z : Log())
            if (z.was == "rx" && z.hex.rfind("02", 0) == 0 &&
                z.hex.find("0a 00 4d 00 00 00") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(SimRunBis(traegt77)) << "no change message carried the fixed value";
    ASSERT_TRUE(SimRunBis([&] { return Empfangen("11").size() >= 3; })) << "no third exchange";
    Sim().Stop(0);
    EXPECT_EQ(gemeldet, (std::vector<int>{Q9Simulation::Running, Q9Simulation::Halted}));
    Q9Simulation::RunChanged() = nullptr;
    EXPECT_FALSE(Sim().GetToolbar()->IsShown());
    ErwarteNichtsUebrig(pid);

    const auto log = Log();
    const wxString datei = Sim().GetSimDatFile();
    const std::string start = Zeile("start").hex;
    EXPECT_EQ(start.substr(0, 9), "ServerNr|");
    EXPECT_NE(start.find("|IPC-V|3NoGUI|Model|0|Timestamp|"), std::string::npos);
    EXPECT_NE(start.find("|" + datei.utf8_string()), std::string::npos);
    EXPECT_EQ(LogPid(), pid);
    EXPECT_LE(Zeile("file ok").ms, Zeile("listen").ms);
    const auto handshake = Empfangen("12");
    const auto changes = Empfangen("02");
    const auto polls = Empfangen("01");
    const auto readBacks = Empfangen("11");
    ASSERT_EQ(handshake.size(), 1u);
    ASSERT_GE(changes.size(), 2u);
    ASSERT_GE(polls.size(), 3u);
    ASSERT_EQ(readBacks.size(), polls.size());
    // The first exchange 50 ms after the handshake, starting with every
    // user value; 100 ms from a change message to its poll; 500 ms from the
    // end of one exchange to the next. A loaded machine makes every wait
    // longer, never shorter: the shorter waits are held against the regular
    // one of the same run, not against a clock.
    EXPECT_GE(changes[0] - handshake[0], 45);
    EXPECT_GE(polls[0] - changes[0], 95);
    for (size_t i = 1; i < polls.size(); ++i)
        EXPECT_GE(polls[i] - readBacks[i - 1], 495) << i;
    long long regulaer = 0;
    for (size_t i = 1; i < polls.size(); ++i)
        regulaer = std::max(regulaer, polls[i] - readBacks[i - 1]);
    EXPECT_LT(changes[0] - handshake[0], regulaer);
    EXPECT_LT(polls[0] - changes[0], regulaer);
    // 10, element 0, 77: the fixed value as the user set it.
    bool gesendet = false;
    for (size_t i = 1; i < changes.size(); ++i)
        for (const SimRunZeile& z : log)
            if (z.ms == changes[i] && z.was == "rx" && z.hex.find("0a 00 4d 00 00 00") != std::string::npos)
                gesendet = true;
    EXPECT_TRUE(gesendet);
}

TEST_F(Q9SimRun, HeldRunsNoExchangeAndResumesAtOnce)
{
    Script("");
    ASSERT_TRUE(Sim().Start(true, 0));
    SimRunWarte(200);
    Sim().Hold();
    const size_t vorher = Empfangen("01").size();
    SimRunWarte(900);
    EXPECT_EQ(Empfangen("01").size(), vorher);
    const long long resume = [] {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }();
    Sim().Resume();
    ASSERT_TRUE(SimRunBis([&] { return Empfangen("01").size() > vorher; })) << "no exchange after the resume";
    const auto polls = Empfangen("01");
    // 5 ms, then the change message's 100 ms: well before the next regular
    // exchange would be due.
    EXPECT_LT(polls[vorher] - resume, 495);
    EXPECT_NE(Zeile("start").hex.find("|IPC-V|3|Model|"), std::string::npos);
    const long pid = Sim().GetProcessId();
    Sim().Stop(0);
    ErwarteNichtsUebrig(pid);
}

TEST_F(Q9SimRun, FaultsEndTheRunAndLeaveNothing)
{
    struct Case {
        const char* was;
        std::string script;
        bool started;
        // The user stops the run after this many ms; 0: the run ends by itself.
        int userStop;
        std::vector<std::string> boxes;
    };
    const std::string nichtMoeglich = "Ausführen der Simulation nicht möglich.\n";
    const Case cases[] = {
        {"never listens", "nolisten", false, 0, {nichtMoeglich}},
        {"handshake error",
         "handshake=186600",
         false,
         0,
         {"Die Versionen von Pelko2 und Q9-Simulator sind nicht kompatibel.\nZum Ausführen der Simulation "
          "ist "
          "eine neuere Version von Pelko2 erforderlich."}},
        {"exits after three cycles", "exitafter=3", true, 0, {}},
        {"stops answering", "mute=2", true, 0, {}},
        {"answers too late", "late=1500", true, 0, {}},
        {"short replies", "short", true, 0, {}},
        {"ignores the end of the stream", "ignoreeof", true, 300, {"Fehler beim Beenden der Simulation."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        std::remove(m_Log.c_str());
        Script(c.script);
        std::vector<std::string> texte;
        ModalAnswers answers;
        for (size_t i = 0; i < c.boxes.size(); ++i)
            answers.Then(simtest::MerkeBox(texte));
        EXPECT_EQ(Sim().Start(false, 0), c.started);
        if (c.userStop > 0) {
            SimRunWarte(c.userStop);
            EXPECT_TRUE(Sim().IsRunning());
            Sim().Stop(0);
        } else {
            WarteBisHalt(30000);
        }
        EXPECT_EQ(texte, c.boxes);
        const long pid = LogPid();
        EXPECT_GT(pid, 0);
        ErwarteNichtsUebrig(pid);
    }
}

TEST_F(Q9SimRun, StoppedSimulatorIsKilledAfterOneReadWait)
{
    Script("");
    ASSERT_TRUE(Sim().Start(false, 0));
    const long pid = Sim().GetProcessId();
    SimRunWarte(100);
    ASSERT_EQ(::kill(pid_t(pid), SIGSTOP), 0);
    wxStopWatch uhr;
    WarteBisHalt(4000);
    // One read wait of 1000 ms (or a write's), the 20 x 50 ms, then the kill.
    EXPECT_TRUE(Sim().IsHalted());
    EXPECT_LT(uhr.Time(), 3500);
    ErwarteNichtsUebrig(pid);
}

TEST_F(Q9SimRun, ConnectionErrorsBlockTheStartBeforeAnyProcess)
{
    // A pending start is cancelled by a stop without anything to clean up.
    Script("");
    EXPECT_TRUE(Sim().Start(false, 300));
    EXPECT_EQ(Sim().GetState(), Q9Simulation::StartPending);
    Sim().Stop(0);
    EXPECT_TRUE(Sim().IsHalted());
    SimRunWarte(400);
    EXPECT_TRUE(Sim().IsHalted());
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Q9Simulation::GetRunningCount(), m_Count);
}

TEST_F(Q9SimRun, ValuesShowBesideThePinsUntilTheStop)
{
    (*m_Rgl->GetEingaenge())[1].SetTyp(r700Eingang::Analog);
    auto* ein = new r700ZocoEingang(true);
    ein->SetRegler(m_Rgl.Get());
    ein->SetNum(1);
    d2aCanvasObject& root = *m_Rgl->GetDrawing()->GetRootObject();
    root.Append(ein);
    ein->Update(d2aCanvasObject::UpdateAll);
    // Input 1 (element index 0) measures 21.5 degrees.
    Script("poll=01005020065001d7000000");
    ASSERT_TRUE(Sim().Start(false, 0));
    auto displays = [&root] {
        std::vector<r700SimDisplayObjCan*> d;
        for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
            if (auto* display = wxDynamicCast(child.Get(), r700SimDisplayObjCan))
                d.push_back(display);
        return d;
    };
    ASSERT_EQ(displays().size(), 1u);
    SimRunWarte(400);
    root.Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(displays()[0]->GetText(), "21.5 [°C]");
    const long pid = Sim().GetProcessId();
    Sim().Stop(0);
    EXPECT_TRUE(displays().empty());
    ErwarteNichtsUebrig(pid);
}

TEST_F(Q9SimRun, BlocksShowTheirValuesAndButtonsUntilTheStop)
{
    d2aCanvasObject& root = *m_Rgl->GetDrawing()->GetRootObject();
    auto block = [&](r700Funktion* funk, double x) {
        funk->SetRegler(m_Rgl.Get());
        funk->SetPosXY(x, 0);
        root.Append(funk);
        m_Rgl->GetFunktionen()->FunkAdded(funk, true);
        funk->Update(d2aCanvasObject::UpdateAll);
        return funk;
    };
    // The blocks' inputs stay open: the check finds nothing to stop the run.
    r700ConnCheckScope ohnePruefung(r700ConnCheckOhnePruefung);
    r700Funktion* vergleich = block(new r700FunkVergleich(true), 0);
    r700Funktion* startStop = block(new r700FunkStartStop(true), 8000);
    Script("unit=1;value=215");
    // The stand-in answers the button with 215 too, a state no button has:
    // the button reports it and keeps its own.
    pelkotest::ExpectAsserts buttonStates;
    ASSERT_TRUE(Sim().Start(false, 0));
    std::vector<r700SimDisplayObjCan*> werte;
    int symbole = 0;
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList()) {
        if (auto* d = wxDynamicCast(child.Get(), r700SimDisplayObjCan))
            werte.push_back(d);
        symbole += wxDynamicCast(child.Get(), r700SimDisplayObjButton) != nullptr;
    }
    EXPECT_FALSE(werte.empty());
    EXPECT_EQ(symbole, 1);
    ASSERT_EQ(startStop->GetSimButtonWerte().size(), 1u);
    EXPECT_TRUE(vergleich->GetSimButtonWerte().empty());
    SimRunWarte(400);
    root.Update(d2aCanvasObject::UpdateAll);
    int ausgaenge = 0;
    for (r700SimDisplayObjCan* d : werte) {
        if (d->GetElement() != vergleich || d->GetSide() != wxRIGHT)
            continue;
        ++ausgaenge;
        EXPECT_EQ(d->GetText(), wxString::FromUTF8("21.5 [°C]"));
    }
    EXPECT_GT(ausgaenge, 0);
    // The button the user presses goes out in the next change message:
    // 20, the block's place in the function list, button 0, 1.
    startStop->GetSimButtonWerte()[0]->Press(true);
    SimRunWarte(700);
    const long pid = Sim().GetProcessId();
    Sim().Stop(0);
    int uebrig = 0;
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
        uebrig += wxDynamicCast(child.Get(), ZoSimDisplayObject) != nullptr;
    EXPECT_EQ(uebrig, 0);
    EXPECT_TRUE(startStop->GetSimButtonWerte().empty());
    ErwarteNichtsUebrig(pid);
    bool gesendet = false;
    for (const SimRunZeile& z : Log())
        gesendet |= z.was == "rx" && z.hex.rfind("02", 0) == 0 &&
                    z.hex.find("14 01 00 01 00 00 00") != std::string::npos;
    EXPECT_TRUE(gesendet);
    for (const pelkotest::AssertRecord& r : buttonStates.Records())
        EXPECT_EQ(r.msg, "value >= -2 && value <= 1");
}
