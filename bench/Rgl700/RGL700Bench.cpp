// A full RGL700 through its function-data file: 128 blocks, every input,
// output and fixed value, the CAN and SX-Bus channels and the user
// designations in use. Writing (fill, check sum, compress, save) and reading
// (load, decompress, check sum, interpret) against zlib compressing and
// inflating the same image alone in the same run; reading also counts its
// allocations per block.
#include "../../tests/Rgl700/FunkTestSupport.h"
#include "BenchSupport.h"
#include "codec/RGLDatDatei.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/controller/RGL700.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace
{

constexpr int AnzBloecke = 128;

void Vollausbau(RGL700& rgl)
{
    static const rgltest::TestFunksRegistriert testFunks;
    for (int k = 0; k < AnzBloecke; ++k) {
        auto* funk = new rgltest::TestFunk(9);
        funk->m_W = k % 100;
        funk->SetRegler(&rgl);
        rgl.GetFunktionen()->FunkAdded(funk, true);
    }
    for (int nr = 1; nr <= 16; ++nr) {
        (*rgl.GetEingaenge())[size_t(nr)].SetTyp(2);
        (*rgl.GetAusgaenge())[size_t(nr)].SetTyp(1);
    }
    for (int nr = 1; nr <= 64; ++nr)
        (*rgl.GetFixwerte())[size_t(nr)].m_FixwAna = nr;
    r700CANBus& can = *rgl.GetCANBus();
    for (auto* es : {&can.m_CanAnaEs, &can.m_CanDigEs})
        for (size_t nr = 1; nr < es->size(); ++nr) {
            (*es)[nr].m_Knoten = 2;
            (*es)[nr].m_Ausgang = int32_t(nr);
        }
    for (auto* as : {&can.m_CanAnaAs, &can.m_CanDigAs})
        for (size_t nr = 1; nr < as->size(); ++nr)
            (*as)[nr].GetEinVar().SetQuelle(r700EinVar::QFixwert, int32_t(nr), 0, 0);
    r700SX& sx = *rgl.GetSXBus();
    for (size_t nr = 1; nr < sx.m_Eingaenge.size(); ++nr) {
        sx.m_Eingaenge[nr].SetNWTyp(2);
        sx.m_Eingaenge[nr].m_Adr = 1;
        sx.m_Eingaenge[nr].m_Indx = int32_t(nr);
    }
    for (size_t nr = 1; nr < sx.m_Ausgaenge.size(); ++nr)
        sx.m_Ausgaenge[nr].GetEinVar().SetQuelle(r700EinVar::QEingang, int32_t(nr), 0, 0);
    for (int nr = 0; nr < 250; ++nr)
        rgl.GetBenDefBezListe()->SetText(nr, wxString::Format("Text %d", nr));
}

struct Voll {
    d2aSmrtPtr<RGL700> rgl{new RGL700};
    std::string pfad = "/tmp/rgl700bench-" + std::to_string(::getpid()) + ".dat";
    DatEeprom bild;
    std::vector<Bytef> gepackt;

    Voll()
    {
        Vollausbau(*rgl);
        bild.Alloc(DatHeader::GetEepromSize(RGL700::DevId), 0);
        rgl->FillEeprom(bild);
        uLongf groesse = compressBound(bild.GetGroesse());
        gepackt.resize(groesse);
        compress2(gepackt.data(), &groesse, reinterpret_cast<const Bytef*>(bild.GetData() + 16),
                  bild.GetGroesse() - 16, 9);
        gepackt.resize(groesse);
        Schreib();
    }
    ~Voll() { std::remove(pfad.c_str()); }

    void Schreib()
    {
        DatDatei dat;
        wxString fehler;
        if (!rgl->WriteDatDatei(dat) || !dat.Save(pfad, fehler))
            std::abort();
    }
    void Lies()
    {
        DatDatei dat;
        wxString errors, warnings;
        if (!dat.Load(pfad) || rgl->InterpretDatDatei(dat, errors, warnings, rgl.Get()) != 0)
            std::abort();
    }
    double ZlibNs(bool packen, int runden)
    {
        std::vector<Bytef> ziel(compressBound(bild.GetGroesse()));
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < runden; ++k) {
            uLongf groesse = uLongf(ziel.size());
            if (packen)
                compress2(ziel.data(), &groesse, reinterpret_cast<const Bytef*>(bild.GetData() + 16),
                          bild.GetGroesse() - 16, 9);
            else
                uncompress(ziel.data(), &groesse, gepackt.data(), uLong(gepackt.size()));
            benchmark::DoNotOptimize(ziel.data());
        }
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / runden;
    }
};

// Processor time of this process: the atomic save waits for the disk, which
// the wall-clock ratio counts and the processor ratio does not.
double CpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

template <class F> void RGL700Messe(benchmark::State& state, Voll& voll, bool packen, F schritt)
{
    long long allocs = 0;
    int64_t runden = 0;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuNs();
    for (auto _ : state) {
        const long long a0 = pelkobench::Allocations();
        schritt(voll);
        allocs += pelkobench::Allocations() - a0;
        ++runden;
    }
    const double cpu = (CpuNs() - cpuStart) / double(runden);
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / double(runden);
    const double cpuZlibStart = CpuNs();
    const double zlib = voll.ZlibNs(packen, 5);
    state.counters["ratio_to_zlib"] = ns / zlib;
    state.counters["cpu_ratio_to_zlib"] = cpu / ((CpuNs() - cpuZlibStart) / 5);
    state.counters["allocs_per_block"] = double(allocs) / double(runden) / AnzBloecke;
}

void BM_RGL700Schreiben(benchmark::State& state)
{
    Voll voll;
    RGL700Messe(state, voll, true, [](Voll& v) { v.Schreib(); });
}

void BM_RGL700Lesen(benchmark::State& state)
{
    Voll voll;
    RGL700Messe(state, voll, false, [](Voll& v) { v.Lies(); });
}

} // namespace

BENCHMARK(BM_RGL700Schreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RGL700Lesen)->Unit(benchmark::kMillisecond);

