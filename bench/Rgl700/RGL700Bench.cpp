// A full RGL700 through its function-data file: 128 blocks, every input,
// output and fixed value, the CAN and SX-Bus channels and the user
// designations in use. Writing (fill, check sum, compress, save) and reading
// (load, decompress, check sum, interpret) against zlib compressing and
// inflating the same image alone in the same run; reading also counts its
// allocations per block.
#include "../../tests/Rgl700/FunkTestSupport.h"
#include "DatBildGegenZlib.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/values/DataEinVar.h"

#include <benchmark/benchmark.h>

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
    pelkobench::FixwerteUndBusVoll(rgl);
    r700SX& sx = *rgl.GetSXBus();
    for (size_t nr = 1; nr < sx.m_Ausgaenge.size(); ++nr)
        sx.m_Ausgaenge[nr].GetEinVar().SetQuelle(r700EinVar::QEingang, int32_t(nr), 0, 0);
    for (int nr = 0; nr < 250; ++nr)
        rgl.GetBenDefBezListe()->SetText(nr, wxString::Format("Text %d", nr));
}

struct Voll {
    d2aSmrtPtr<RGL700> rgl{new RGL700};
    pelkobench::DatBildGegenZlib<RGL700> bild{(Vollausbau(*rgl), *rgl), RGL700::DevId, "rgl700bench"};
};

void BM_RGL700Schreiben(benchmark::State& state)
{
    Voll voll;
    voll.bild.Messe(state, true, AnzBloecke, true, [&voll] { voll.bild.Schreib(); });
}

void BM_RGL700Lesen(benchmark::State& state)
{
    Voll voll;
    voll.bild.Messe(state, false, AnzBloecke, true, [&voll] { voll.bild.Lies(*voll.rgl); });
}

} // namespace

BENCHMARK(BM_RGL700Schreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RGL700Lesen)->Unit(benchmark::kMillisecond);
