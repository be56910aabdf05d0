// A controller built in full through its function-data file: writing (fill,
// check sum, compress, save) and reading (load, decompress, check sum,
// interpret) against zlib compressing and inflating the same image alone in
// the same run, with the allocations per block.
#pragma once

#include "BenchSupport.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "codec/RGLDatDatei.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <unistd.h>
#include <vector>

namespace pelkobench
{

// Processor time of this process: the atomic save waits for the disk, which
// the wall-clock ratio counts and the processor ratio does not.
inline double CpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// What both full controllers have in use: the 64 analog fixed values, every
// CAN input (node 2, its own output number) and output (a fixed value as
// source) and every SX-Bus input (analog, address 1, its own index).
inline void FixwerteUndBusVoll(ReglerQ9& rgl)
{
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
}

// The function-data image of a controller of class R.
template <class R> class DatBildGegenZlib
{
public:
    // The image of rgl, built in full, and its file under /tmp named after
    // name and this process.
    DatBildGegenZlib(R& rgl, int geraetId, const char* name)
        : m_Rgl(rgl), m_Pfad("/tmp/" + std::string(name) + "-" + std::to_string(::getpid()) + ".dat")
    {
        m_Bild.Alloc(DatHeader::GetEepromSize(geraetId), 0);
        rgl.FillEeprom(m_Bild);
        uLongf groesse = compressBound(m_Bild.GetGroesse());
        m_Gepackt.resize(groesse);
        compress2(m_Gepackt.data(), &groesse, Daten(), m_Bild.GetGroesse() - 16, 9);
        m_Gepackt.resize(groesse);
        Schreib();
    }
    ~DatBildGegenZlib() { std::remove(m_Pfad.c_str()); }
    DatBildGegenZlib(const DatBildGegenZlib&) = delete;
    DatBildGegenZlib& operator=(const DatBildGegenZlib&) = delete;

    void Schreib()
    {
        DatDatei dat;
        wxString fehler;
        if (!m_Rgl.WriteDatDatei(dat) || !dat.Save(m_Pfad, fehler))
            std::abort();
    }
    // The file read into ziel, the built controller standing as the
    // project's.
    template <class Z> void Lies(Z& ziel)
    {
        DatDatei dat;
        wxString errors, warnings;
        if (!dat.Load(m_Pfad) || ziel.InterpretDatDatei(dat, errors, warnings, &m_Rgl) != 0)
            std::abort();
    }
    // Nanoseconds of zlib packing (or unpacking) the image alone.
    double ZlibNs(bool packen, int runden)
    {
        std::vector<Bytef> ziel(compressBound(m_Bild.GetGroesse()));
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < runden; ++k) {
            uLongf groesse = uLongf(ziel.size());
            if (packen)
                compress2(ziel.data(), &groesse, Daten(), m_Bild.GetGroesse() - 16, 9);
            else
                uncompress(ziel.data(), &groesse, m_Gepackt.data(), uLong(m_Gepackt.size()));
            benchmark::DoNotOptimize(ziel.data());
        }
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
               runden;
    }

    // Runs schritt for every round of state against zlib packing (or
    // unpacking) the image; with mitCpu also the processor times' ratio.
    template <class F> void Messe(benchmark::State& state, bool packen, int bloecke, bool mitCpu, F schritt)
    {
        long long allocs = 0;
        int64_t runden = 0;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuNs();
        for (auto _ : state) {
            const long long a0 = Allocations();
            schritt();
            allocs += Allocations() - a0;
            ++runden;
        }
        const double cpu = (CpuNs() - cpuStart) / double(runden);
        const double ns =
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
            double(runden);
        const double cpuZlibStart = CpuNs();
        state.counters["ratio_to_zlib"] = ns / ZlibNs(packen, 5);
        if (mitCpu)
            state.counters["cpu_ratio_to_zlib"] = cpu / ((CpuNs() - cpuZlibStart) / 5);
        state.counters["allocs_per_block"] = double(allocs) / double(runden) / bloecke;
    }

private:
    // The image behind its 16-byte header, as the file packs it.
    const Bytef* Daten() const { return reinterpret_cast<const Bytef*>(m_Bild.GetData() + 16); }

    R& m_Rgl;
    std::string m_Pfad;
    DatEeprom m_Bild;
    std::vector<Bytef> m_Gepackt;
};

} // namespace pelkobench
