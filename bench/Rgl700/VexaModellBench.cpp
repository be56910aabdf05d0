// The VEXA area of a controller image with 16 devices of the program's
// eleven models (each at least once, in turn), and with 16 devices of one
// model for each model: the writing passes and the reading passes against
// a memcpy of the bytes the devices write, with the allocations per
// device.
#include "Rgl700/devices/VexaGeAmpx.h"
#include "Rgl700/devices/VexaGeBrenvik3.h"
#include "Rgl700/devices/VexaGeHms.h"
#include "Rgl700/devices/VexaGeHzr.h"
#include "Rgl700/devices/VexaGeKx310.h"
#include "Rgl700/devices/VexaGePgk.h"
#include "Rgl700/devices/VexaGeRmfK9.h"
#include "Rgl700/devices/VexaGeSkt40.h"
#include "Rgl700/devices/VexaGeTmk.h"
#include "Rgl700/devices/VexaGeVls.h"
#include "Rgl700/devices/VexaGeZbn8.h"
#include "VexaBenchSupport.h"

#include <map>
#include <memory>

namespace
{

struct ModellTyp {
    int32_t typ;
    uint32_t record;
};

// Every model with its record bytes.
constexpr ModellTyp ModellTypen[] = {
    {r700VexaGeKx310::Typ, r700VexaGeKx310::RecordSize},
    {r700VexaGeZbn8::Typ, r700VexaGeZbn8::RecordSize},
    {r700VexaGeHzr::Typ, r700VexaGeHzr::RecordSize},
    {r700VexaGePgk::Typ, r700VexaGePgk::RecordSize},
    {r700VexaGeRmfK9::Typ, r700VexaGeRmfK9::RecordSize},
    {r700VexaGeBrenvik3::Typ, r700VexaGeBrenvik3::RecordSize},
    {r700VexaGeVls::Typ, r700VexaGeVls::RecordSize},
    {r700VexaGeTmk::Typ, r700VexaGeTmk::RecordSize},
    {r700VexaGeAmpx::Typ, r700VexaGeAmpx::RecordSize},
    {r700VexaGeHms::Typ, r700VexaGeHms::RecordSize},
    {r700VexaGeSkt40::Typ, r700VexaGeSkt40::RecordSize},
};
constexpr int ModellAnz = int(std::size(ModellTypen));

// The 16 devices: the models in turn, or all of the model m.
const vexabench::Bereich& Modelle(int m = -1)
{
    static std::map<int, std::unique_ptr<vexabench::Bereich>> bereiche;
    std::unique_ptr<vexabench::Bereich>& b = bereiche[m];
    if (!b) {
        r700RegistriereVexaGeraete();
        const auto modell = [m](int i) { return ModellTypen[m < 0 ? i % ModellAnz : m]; };
        b = std::make_unique<vexabench::Bereich>(
            [modell](int i) { return r700VexaGeraet::ErzeugeVexaGeraet(modell(i).typ); },
            [modell](int i) { return modell(i).record; });
    }
    return *b;
}

void VexaModellMemcpy(benchmark::State& state)
{
    vexabench::Memcpy(state, Modelle());
}

void VexaModellWrite(benchmark::State& state)
{
    vexabench::Schreiben(state, Modelle());
}

void VexaModellRead(benchmark::State& state)
{
    vexabench::Lesen(state, Modelle());
}

// Per model: the argument is its position in ModellTypen.
void VexaEinModellMemcpy(benchmark::State& state)
{
    vexabench::Memcpy(state, Modelle(int(state.range(0))));
}

void VexaEinModellWrite(benchmark::State& state)
{
    state.SetLabel(r700VexaGeTyp::Labels[ModellTypen[state.range(0)].typ]);
    vexabench::Schreiben(state, Modelle(int(state.range(0))));
}

void VexaEinModellRead(benchmark::State& state)
{
    state.SetLabel(r700VexaGeTyp::Labels[ModellTypen[state.range(0)].typ]);
    vexabench::Lesen(state, Modelle(int(state.range(0))));
}

} // namespace

BENCHMARK(VexaModellMemcpy);
BENCHMARK(VexaModellWrite);
BENCHMARK(VexaModellRead);
BENCHMARK(VexaEinModellMemcpy)->DenseRange(0, ModellAnz - 1);
BENCHMARK(VexaEinModellWrite)->DenseRange(0, ModellAnz - 1);
BENCHMARK(VexaEinModellRead)->DenseRange(0, ModellAnz - 1);
