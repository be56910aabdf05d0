// A full BRIX4-MODB image: 22 blocks, every fixed value, CAN, SX-Bus, M-Bus
// and Modbus channel and the user designations in use. Writing (fill and
// check sum) and reading (check sum and interpret) against a memcpy of the
// 76,112 bytes its areas take, measured in the same run, with the
// allocations per block.
#include "../../tests/Rgl700/FunkTestSupport.h"
#include "Brix4/BRIX4.h"
#include "DatBildGegenZlib.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/values/DataEinVar.h"
#include "codec/RGLDatDatei.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

constexpr int Brix4Bloecke = 22;
constexpr unsigned long Brix4Bereiche = 76112;

d2aSmrtPtr<BRIX4> Brix4Voll()
{
    d2aSmrtPtr<BRIX4> rgl = new BRIX4(0, 0, "B", true, BRIX4::Brix4Modb);
    // A function-local static is built on the first call and lives until the program ends, so the
    // second benchmark's call does not register the test blocks again.
    static const rgltest::TestFunksRegistriert testFunks;
    for (int k = 0; k < Brix4Bloecke; ++k) {
        auto* funk = new rgltest::TestFunk(9);
        funk->m_W = k;
        funk->SetRegler(rgl.Get());
        rgl->GetDrawing()->GetRootObject()->Append(funk);
        rgl->GetFunktionen()->FunkAdded(funk, true);
    }
    pelkobench::FixwerteUndBusVoll(*rgl);
    // Counting starts at 1 here and in the two loops below, so slot 0 of each list keeps its
    // default.
    for (size_t nr = 1; nr < rgl->GetMBus()->m_MBEs.size(); ++nr)
        rgl->GetMBus()->m_MBEs[nr].SetNWTyp(2);
    r700Modbus& modbus = *rgl->GetModbus();
    for (size_t nr = 1; nr < modbus.m_Eingaenge.size(); ++nr)
        modbus.m_Eingaenge[nr].SetTyp(2);
    for (size_t nr = 1; nr < modbus.m_Ausgaenge.size(); ++nr)
        modbus.m_Ausgaenge[nr].GetEinVar().SetQuelle(r700EinVar::QFixwert, int32_t(nr), 0, 0);
    for (int nr = 0; nr < 100; ++nr)
        rgl->GetBenDefBezListe()->SetText(nr, wxString::Format("Text %d", nr));
    return rgl;
}

// Runs schritt once per round and reports two figures. Allocations are read right before and after
// schritt, so the loop's own bookkeeping stays out of the count. With 3 rounds and 132 allocations
// in total, 132 / 3 / 22 gives 2 per block.
template <class F> void Brix4Messe(benchmark::State& state, F schritt)
{
    long long allocs = 0;
    int64_t runden = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const long long a0 = pelkobench::Allocations();
        schritt();
        allocs += pelkobench::Allocations() - a0;
        ++runden;
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        double(runden);
    state.counters["ratio_to_memcpy"] = ns / pelkobench::MemcpyNs(Brix4Bereiche, 2000);
    state.counters["allocs_per_block"] = double(allocs) / double(runden) / Brix4Bloecke;
}

void BM_BRIX4Schreiben(benchmark::State& state)
{
    d2aSmrtPtr<BRIX4> rgl = Brix4Voll();
    DatEeprom ee;
    // The buffer is allocated once, outside the measured step, so each round overwrites the same
    // image.
    ee.Alloc(DatHeader::GetEepromSize(BRIX4::GeraetId), 0);
    Brix4Messe(state, [&] {
        // The check sum is set only after a successful fill, and a failure ends the program, so no
        // figure comes from a half-written image.
        if (!rgl->FillEeprom(ee) || !ee.SetCrc())
            std::abort();
    });
}

void BM_BRIX4Lesen(benchmark::State& state)
{
    d2aSmrtPtr<BRIX4> rgl = Brix4Voll();
    DatEeprom ee;
    ee.Alloc(DatHeader::GetEepromSize(BRIX4::GeraetId), 0);
    // The image needs its check sum before the loop, because each round starts by checking it.
    if (!rgl->FillEeprom(ee) || !ee.SetCrc())
        std::abort();
    d2aSmrtPtr<Regler> neu = rgl->CreateNewObject();
    // The same controller is read into in all rounds, so from the second round on it already holds
    // the image's contents. neu keeps it alive; frisch is a plain reference.
    auto& frisch = static_cast<BRIX4&>(*neu);
    frisch.GetGeraeteEinst()->UebernimmCodes(*rgl->GetGeraeteEinst());
    Brix4Messe(state, [&] {
        if (!ee.CheckCrc() || !frisch.InterpretEeprom(ee))
            std::abort();
    });
}

} // namespace

BENCHMARK(BM_BRIX4Schreiben)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BRIX4Lesen)->Unit(benchmark::kMicrosecond);
