// The RGL500's function and message areas with the frame's blocks: 44 slots
// holding the logic, analog, comparison, profile and cooling blocks in turn
// and 8 message blocks, written and read (the definitions create the
// blocks, as an import does) against a memcpy of the 0x8400-byte image in
// the same run; reading's allocations per block against those of a deep
// clone of the same blocks. And opening the profile dialog with its 64 step
// rows against a bare dialog with 64 empty choices, under a display.
#include "BenchSupport.h"
#include "Rgl500/FunkAnalog.h"
#include "Rgl500/FunkKuehl.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/FunkProfil.h"
#include "Rgl500/FunkVergleich.h"
#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "common/ZODialog.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <benchmark/benchmark.h>
#include <wx/choice.h>
#include <wx/sizer.h>

#include <chrono>

namespace
{

constexpr uint32_t r500BildBytes = 0x8400;
constexpr int r500DefStart = 0x1D00;
constexpr int r500RecStart = 0x0100;
constexpr int r500MeldIds = 0x0070;
constexpr int r500MeldRecs = 0x1880;

template <class F> r500Funktion* r500BenchBlock(RGL500& rgl)
{
    auto* funk = new F(true);
    funk->SetRegler(&rgl);
    rgl.GetDrawing()->GetRootObject()->Append(funk);
    rgl.FunkAdded(funk, true);
    return funk;
}

struct r500VollBloecke {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    DatEeprom image;

    r500VollBloecke()
    {
        r500RegistriereFunktionen();
        image.Alloc(r500BildBytes, 0xFF);
        using Neu = r500Funktion* (*)(RGL500&);
        const Neu arten[] = {r500BenchBlock<r500FunkLogik>, r500BenchBlock<r500FunkAnalog>,
                             r500BenchBlock<r500FunkVergleich>, r500BenchBlock<r500FunkProfil>,
                             r500BenchBlock<r500FunkKuehl>};
        for (int i = 0; i < RGL500::AnzFunktionen; ++i)
            arten[i % 5](*rgl)->GetEV(1)->SetQuelle(r500QuelleTyp::Eingang, 1 + i % 16, 0);
        for (int i = 0; i < RGL500::AnzMeldungen; ++i)
            static_cast<r500FunkMeldung*>(r500BenchBlock<r500FunkMeldung>(*rgl))->GetMeldTyp().SetWert(1);
    }

    void Schreib()
    {
        char* pos = image.GetData() + r500DefStart;
        rgl->m_Funktionen.SchreibEepromDefs(pos);
        pos = image.GetData() + r500RecStart;
        rgl->m_Funktionen.SchreibEeprom(pos);
        pos = image.GetData() + r500MeldIds;
        rgl->m_Meldungen.SchreibEepromIds(pos);
        pos = image.GetData() + r500MeldRecs;
        rgl->m_Meldungen.SchreibEeprom(pos);
    }

    void Lies()
    {
        const char* pos = image.GetData() + r500DefStart;
        rgl->m_Funktionen.LiesEepromDefs(image, pos);
        pos = image.GetData() + r500RecStart;
        rgl->m_Funktionen.LiesEeprom(image, pos);
        pos = image.GetData() + r500MeldIds;
        rgl->m_Meldungen.LiesEepromIds(image, pos);
        pos = image.GetData() + r500MeldRecs;
        rgl->m_Meldungen.LiesEeprom(image, pos);
    }
};

template <class F> void r500BloeckeMesse(benchmark::State& state, r500VollBloecke& voll, F schritt)
{
    long long allocs = 0;
    int64_t runden = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const long long a0 = pelkobench::Allocations();
        schritt(voll);
        allocs += pelkobench::Allocations() - a0;
        ++runden;
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["ratio_to_memcpy"] = ns / double(runden) / pelkobench::MemcpyNs(r500BildBytes, 20000);
    state.counters["allocs_per_block"] =
        double(allocs) / double(runden) / double(RGL500::AnzFunktionen + RGL500::AnzMeldungen);
}

void BM_r500BloeckeSchreiben(benchmark::State& state)
{
    r500VollBloecke voll;
    r500BloeckeMesse(state, voll, [](r500VollBloecke& v) { v.Schreib(); });
}

void BM_r500BloeckeLesen(benchmark::State& state)
{
    r500VollBloecke voll;
    voll.Schreib();
    // What a deep clone of the same blocks allocates, per block.
    long long klonAllocs = 0;
    {
        const long long a0 = pelkobench::Allocations();
        for (int i = 0; i < RGL500::AnzFunktionen; ++i)
            d2aSmrtPtr<d2aObject>(voll.rgl->m_Funktionen.GetFunk(i)->Clone(clone_deep));
        for (int i = 0; i < RGL500::AnzMeldungen; ++i)
            d2aSmrtPtr<d2aObject>(voll.rgl->m_Meldungen.GetMeld(i)->Clone(clone_deep));
        klonAllocs = pelkobench::Allocations() - a0;
    }
    r500BloeckeMesse(state, voll, [](r500VollBloecke& v) { v.Lies(); });
    state.counters["clone_allocs_per_block"] =
        double(klonAllocs) / double(RGL500::AnzFunktionen + RGL500::AnzMeldungen);
}

double r500LeerDlgNs(int runden)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runden; ++i) {
        auto* dlg = new ZODialog(nullptr, wxID_ANY, "leer", false);
        auto* grid = new wxFlexGridSizer(7);
        for (int k = 0; k < 64; ++k)
            grid->Add(new wxChoice(dlg, wxID_ANY));
        dlg->GetMainSizer()->Add(grid);
        dlg->GetSizer()->SetSizeHints(dlg);
        dlg->Show();
        dlg->Hide();
        dlg->Destroy();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
           runden;
}

void BM_r500ProfilDlgOeffnen(benchmark::State& state)
{
    r500RegistriereFunktionen();
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    auto* profil = static_cast<r500FunkProfil*>(r500BenchBlock<r500FunkProfil>(*rgl));
    profil->GetAnz().SetWert(64);
    int64_t runden = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::unique_ptr<r500DlgRahmen> dlg = profil->NeuerDialog(nullptr);
        dlg->GetSizer()->SetSizeHints(dlg.get());
        dlg->Fuellen(*profil);
        dlg->Show();
        dlg->Hide();
        ++runden;
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["ratio_to_bare_dialog"] =
        ns / double(runden) / r500LeerDlgNs(int(std::max<int64_t>(runden, 3)));
}

} // namespace

BENCHMARK(BM_r500BloeckeSchreiben);
BENCHMARK(BM_r500BloeckeLesen);
BENCHMARK(BM_r500ProfilDlgOeffnen)->Unit(benchmark::kMillisecond);
