// One exchange of a simulation run of a full RGL700 (every input, output
// and fixed value, the CAN and SX-Bus channels in use, 128 blocks and 16
// heating rods) against the stand-in simulator, without the wait after a
// change message, next to a bare write and read of the same byte counts
// over a socket pair in the same run. Needs a display (xvfb-run) and the
// stand-in beside the binary as sim/RGL700-Simulator.
#include "BenchSupport.h"
#include "BusChannelsInUse.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/ConnUpdateSeam.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/devices/VexaGeHzr.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/simulation/Q9Simulation.h"
#include "model/ZoConnectionRules.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <cstdlib>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{

d2aSmrtPtr<RGL700> SimBenchRegler()
{
    ZoInitConnectionRules();
    d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
    for (size_t nr = 1; nr < rgl->GetEingaenge()->size(); ++nr)
        (*rgl->GetEingaenge())[nr].SetTyp(r700Eingang::Analog);
    for (size_t nr = 1; nr < rgl->GetAusgaenge()->size(); ++nr)
        (*rgl->GetAusgaenge())[nr].SetTyp(r700Ausgang::Schaltausgang);
    for (size_t nr = 1; nr < rgl->GetFixwerte()->size(); ++nr)
        (*rgl->GetFixwerte())[nr].m_Typ = r700Fixwert::Analog;
    AllBusChannelsInUse(*rgl->GetCANBus(), rgl->GetSXBus());
    d2aCanvasObject* root = rgl->GetDrawing()->GetRootObject();
    for (int i = 0; i < 128; ++i) {
        auto* funk = new r700FunkVergleich(true);
        funk->SetRegler(rgl.Get());
        funk->SetPosXY(4000 * (i % 16), 4000 * (i / 16));
        root->Append(funk);
        rgl->GetFunktionen()->FunkAdded(funk, true);
    }
    for (int i = 0; i < 16 && rgl->GetVexaGeraete(); ++i) {
        auto* hzr = new r700VexaGeHzr(true);
        hzr->SetRegler(rgl.Get());
        hzr->SetPosXY(4000 * i, 40000);
        root->Append(hzr);
        rgl->GetVexaGeraete()->AddVexaGe(*hzr, true);
    }
    root->Update(d2aCanvasObject::UpdateAll);
    return rgl;
}

// A run that fails to start reports why in a message box; nobody is there
// to close it, so each is answered with Cancel and its text kept for the
// benchmark's error.
class SimBenchNoDialogs : public wxModalDialogHook
{
public:
    SimBenchNoDialogs() { Register(); }
    ~SimBenchNoDialogs() override { Unregister(); }
    const std::string& Shown() const { return m_shown; }

protected:
    int Enter(wxDialog* dialog) override
    {
        wxString text = dialog ? dialog->GetTitle() : wxString();
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
            text = message->GetMessage();
        m_shown += (m_shown.empty() ? "" : "; ") + text.utf8_string();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    std::string m_shown;
};

// The peer of the bare transfer: answers every frame of the program with
// a frame of the size the stand-in answers it with.
struct SimBenchFrame {
    static bool Write(int fd, const std::vector<uint8_t>& body)
    {
        const uint32_t n = uint32_t(body.size());
        return ::write(fd, &n, 4) == 4 && ::write(fd, body.data(), n) == ssize_t(n);
    }
    static bool Read(int fd, std::vector<uint8_t>& body)
    {
        uint32_t n = 0;
        if (::recv(fd, &n, 4, MSG_WAITALL) != 4)
            return false;
        body.resize(n);
        return n == 0 || ::recv(fd, body.data(), n, MSG_WAITALL) == ssize_t(n);
    }
};

void BM_SimExchange(benchmark::State& state)
{
    d2aSmrtPtr<RGL700> rgl = SimBenchRegler();
    // The blocks' inputs stay open: no check stops the run.
    r700ConnCheckScope ohnePruefung(r700ConnCheckOhnePruefung);
    Q9Simulation& sim = rgl->GetSimulation();
    ::setenv("PELKO_SIM_SCRIPT", ("readback=" + std::string(sim.GetReadBackLength() * 2, '0')).c_str(), 1);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "sim");
    sim.CreateSimToolbar(frame);
    SimBenchNoDialogs dialogs;
    if (!sim.Start(false, 0)) {
        const std::string why = "no run against the stand-in (sim/RGL700-Simulator beside the binary?)" +
                                (dialogs.Shown().empty() ? std::string() : ": " + dialogs.Shown());
        state.SkipWithError(why.c_str());
        sim.Stop(1);
        frame->Destroy();
        return;
    }
    // The timer stays out of it; the first exchange sends every value.
    sim.Hold();
    sim.DoCyclicDataExchange();
    const long long before = pelkobench::Allocations();
    sim.DoCyclicDataExchange();
    const long long perExchange = pelkobench::Allocations() - before;
    long long allocations = 0;
    for (auto _ : state) {
        const long long a = pelkobench::Allocations();
        if (!sim.DoCyclicDataExchange()) {
            state.SkipWithError("exchange failed");
            break;
        }
        allocations += pelkobench::Allocations() - a;
    }
    state.counters["poll_bytes"] = double(sim.GetPollRequest().size());
    state.counters["readback_bytes"] = double(sim.GetReadBackLength());
    state.counters["allocs_second"] = double(perExchange);
    state.counters["allocs_per_exchange"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    sim.Stop(1);
    frame->Destroy();
}
BENCHMARK(BM_SimExchange)->Unit(benchmark::kMicrosecond);

void BM_SimExchangeBare(benchmark::State& state)
{
    d2aSmrtPtr<RGL700> rgl = SimBenchRegler();
    Q9Simulation& sim = rgl->GetSimulation();
    sim.BuildPollRequest();
    const std::vector<uint8_t> poll = sim.GetPollRequest();
    // The stand-in answers each of the pairs with 10 bytes, after its header.
    const std::vector<uint8_t> reply(1 + (poll.size() - 1) / 3 * 10, 0);
    const std::vector<uint8_t> readBackRequest{Q9Simulation::MsgReadBack};
    const std::vector<uint8_t> readBack(sim.GetReadBackLength(), 0);
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
        state.SkipWithError("no socket pair");
        return;
    }
    std::thread peer([&reply, &readBack, fd = fds[1]] {
        std::vector<uint8_t> in;
        while (SimBenchFrame::Read(fd, in))
            if (!SimBenchFrame::Write(fd, in.size() == 1 ? readBack : reply))
                break;
    });
    std::vector<uint8_t> answer;
    for (auto _ : state) {
        SimBenchFrame::Write(fds[0], poll);
        SimBenchFrame::Read(fds[0], answer);
        SimBenchFrame::Write(fds[0], readBackRequest);
        SimBenchFrame::Read(fds[0], answer);
        benchmark::DoNotOptimize(answer.data());
    }
    ::shutdown(fds[0], SHUT_RDWR);
    peer.join();
    ::close(fds[0]);
    ::close(fds[1]);
}
BENCHMARK(BM_SimExchangeBare)->Unit(benchmark::kMicrosecond);

} // namespace
