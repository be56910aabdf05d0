// The VEXA area of a controller image with 16 devices shaped like the
// extension module KX310 with every output switched: both writing passes
// and both reading passes against a memcpy of the bytes the devices write,
// with the allocations per pass.
#include "Rgl700/devices/DataVexaUniv.h"
#include "VexaBenchSupport.h"

namespace
{

struct Vexa {
    rgltest::ModelleRegistriert modelle{{r700VexaGeTyp::Kx310}};
    vexabench::Bereich bereich{[](int) -> r700VexaGeraet* {
                                   auto* g = new rgltest::TestKx310;
                                   for (r700VexaAusgang& aus : *g->GetAusgaenge())
                                       aus.SetTyp(r700VexaAusgang::Schaltausgang);
                                   return g;
                               },
                               [](int) { return uint32_t(rgltest::TestKx310::Bytes); }};
};

const vexabench::Bereich& V()
{
    return pelkobench::Behalten<Vexa>().bereich;
}

void VexaMemcpy(benchmark::State& state)
{
    vexabench::Memcpy(state, V());
}

void VexaImageWrite(benchmark::State& state)
{
    vexabench::Schreiben(state, V());
}

void VexaImageRead(benchmark::State& state)
{
    vexabench::Lesen(state, V());
}

} // namespace

BENCHMARK(VexaMemcpy);
BENCHMARK(VexaImageWrite);
BENCHMARK(VexaImageRead);
