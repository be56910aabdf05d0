// A full MOZA6 through its function-data file: 128 blocks, 16 devices,
// every input, fixed value, CAN, SX-Bus and Modbus channel and the user
// designations in use. Writing (fill, check sum, compress, save) and
// reading (load, decompress, check sum, interpret) against zlib compressing
// and inflating the same image alone in the same run; reading also counts
// its allocations per block.
#include "../../tests/Rgl700/FunkTestSupport.h"
#include "../../tests/Rgl700/VexaTestModelle.h"
#include "DatBildGegenZlib.h"
#include "Moza6/MOZA6.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/values/DataEinVar.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int Moza6Bloecke = 128;

void Moza6Vollausbau(MOZA6& rgl)
{
    static const rgltest::TestFunksRegistriert testFunks;
    for (int k = 0; k < Moza6Bloecke; ++k) {
        auto* funk = new rgltest::TestFunk(9);
        funk->m_W = k % 100;
        funk->SetRegler(&rgl);
        rgl.GetDrawing()->GetRootObject()->Append(funk);
        rgl.GetFunktionen()->FunkAdded(funk, true);
    }
    for (int k = 0; k < 16; ++k) {
        auto* geraet = new rgltest::TestVexaGe(r700VexaGeTyp::Hzr);
        geraet->m_Wert = k;
        geraet->SetRegler(&rgl);
        rgl.GetDrawing()->GetRootObject()->Append(geraet);
        rgl.GetVexaGeraete()->AddVexaGe(*geraet, true);
    }
    for (int nr = 1; nr <= 8; ++nr)
        (*rgl.GetEingaenge())[size_t(nr)].SetTyp(2);
    pelkobench::FixwerteUndBusVoll(rgl);
    r700Modbus& modbus = *rgl.GetModbus();
    for (size_t nr = 1; nr < modbus.m_Eingaenge.size(); ++nr)
        modbus.m_Eingaenge[nr].SetTyp(2);
    for (size_t nr = 1; nr < modbus.m_Ausgaenge.size(); ++nr)
        modbus.m_Ausgaenge[nr].GetEinVar().SetQuelle(r700EinVar::QFixwert, int32_t(nr), 0, 0);
    for (int nr = 0; nr < 250; ++nr)
        rgl.GetBenDefBezListe()->SetText(nr, wxString::Format("Text %d", nr));
}

struct Moza6Voll {
    rgltest::ModelleRegistriert modelle;
    d2aSmrtPtr<MOZA6> rgl{new MOZA6(0, 0, "M", true)};
    pelkobench::DatBildGegenZlib<MOZA6> bild{(Moza6Vollausbau(*rgl), *rgl), MOZA6::GeraetId, "moza6bench"};
};

void BM_MOZA6Schreiben(benchmark::State& state)
{
    Moza6Voll voll;
    voll.bild.Messe(state, true, Moza6Bloecke, false, [&voll] { voll.bild.Schreib(); });
}

void BM_MOZA6Lesen(benchmark::State& state)
{
    Moza6Voll voll;
    voll.bild.Messe(state, false, Moza6Bloecke, false, [&voll] {
        d2aSmrtPtr<Regler> frisch = new MOZA6;
        voll.bild.Lies(*frisch);
    });
}

} // namespace

BENCHMARK(BM_MOZA6Schreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MOZA6Lesen)->Unit(benchmark::kMillisecond);
