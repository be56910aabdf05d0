// The RGL500's function and message areas with the frame's blocks: 44 slots
// holding the logic, analog, comparison, profile and cooling blocks in turn
// and 8 message blocks, written and read (the definitions create the
// blocks, as an import does) against a memcpy of the 0x8400-byte image in
// the same run; reading's allocations per block against those of a deep
// clone of the same blocks. The same for 44 slots of the heating, hot-water
// and solar blocks in turn (solar priority and maintenance naming blocks of
// the controller) against a memcpy of the function area, and for 44 slots of
// start and cascade blocks naming the solar-control, heat-request and
// hot-water-request blocks beside them, also the record pass alone. And
// opening the profile dialog with its 64 step rows and the heating-circuit
// dialog, each against a bare dialog with as many plain controls, under a
// display.
#include "BenchSupport.h"
#include "Rgl500/FunkAnalog.h"
#include "Rgl500/FunkAnfHeiz.h"
#include "Rgl500/FunkAnfWW.h"
#include "Rgl500/FunkHeizkreis.h"
#include "Rgl500/FunkKesKas.h"
#include "Rgl500/FunkKuehl.h"
#include "Rgl500/FunkLadepumpe.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/FunkMischer.h"
#include "Rgl500/FunkPID.h"
#include "Rgl500/FunkProfil.h"
#include "Rgl500/FunkSolReg.h"
#include "Rgl500/FunkSolVor.h"
#include "Rgl500/FunkStart.h"
#include "Rgl500/FunkVergleich.h"
#include "Rgl500/FunkWMZ.h"
#include "Rgl500/FunkWartung.h"
#include "Rgl500/FunkZirku.h"
#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "common/ZODialog.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <benchmark/benchmark.h>
#include <wx/choice.h>
#include <wx/sizer.h>

#include <chrono>
#include <vector>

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

using r500Neu = r500Funktion* (*)(RGL500&);

// Points the blocks with participating functions at blocks of the
// controller they may name.
void r500BenchBetFunks(RGL500& rgl)
{
    for (const d2aSmrtPtr<r500Funktion>& funk : rgl.m_Funktionen.GetListe()) {
        auto* bet = dynamic_cast<r500FunkMitBetFunk*>(funk.Get());
        if (!bet)
            continue;
        size_t i = 0;
        for (const d2aSmrtPtr<r500Funktion>& teil : rgl.m_Funktionen.GetListe())
            if (i < bet->GetBetFunks().size() &&
                rgl.m_Funktionen.IsBetFunkTypMgl(bet->GetFunkTyp(), teil->GetFunkId()))
                bet->GetBetFunks()[i++] = teil->GetFunkId();
        bet->GetAnzahl().SetWert(uint8_t(
            std::max<size_t>(bet->GetAnzahl().GetMin1(), std::min<size_t>(i, bet->GetAnzahl().GetMax1()))));
    }
}

struct r500VollBloecke {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    DatEeprom image;

    bool meldungen;

    r500VollBloecke(const std::vector<r500Neu>& arten, bool mitMeldungen) : meldungen(mitMeldungen)
    {
        r500RegistriereFunktionen();
        image.Alloc(r500BildBytes, 0xFF);
        for (int i = 0; i < RGL500::AnzFunktionen; ++i)
            arten[size_t(i) % arten.size()](*rgl)->GetEV(0)->SetQuelle(r500QuelleTyp::Eingang, 1 + i % 16, 0);
        r500BenchBetFunks(*rgl);
        if (mitMeldungen)
            for (int i = 0; i < RGL500::AnzMeldungen; ++i)
                static_cast<r500FunkMeldung*>(r500BenchBlock<r500FunkMeldung>(*rgl))->GetMeldTyp().SetWert(1);
    }

    void Schreib()
    {
        char* pos = image.GetData() + r500DefStart;
        rgl->m_Funktionen.SchreibEepromDefs(pos);
        pos = image.GetData() + r500RecStart;
        rgl->m_Funktionen.SchreibEeprom(pos);
        if (!meldungen)
            return;
        pos = image.GetData() + r500MeldIds;
        rgl->m_Meldungen.SchreibEepromIds(pos);
        pos = image.GetData() + r500MeldRecs;
        rgl->m_Meldungen.SchreibEeprom(pos);
    }

    // The records into the blocks there are, without the definitions.
    void LiesSaetze()
    {
        const char* pos = image.GetData() + r500RecStart;
        rgl->m_Funktionen.LiesEeprom(image, pos);
    }

    void Lies()
    {
        const char* pos = image.GetData() + r500DefStart;
        rgl->m_Funktionen.LiesEepromDefs(image, pos);
        pos = image.GetData() + r500RecStart;
        rgl->m_Funktionen.LiesEeprom(image, pos);
        if (!meldungen)
            return;
        pos = image.GetData() + r500MeldIds;
        rgl->m_Meldungen.LiesEepromIds(image, pos);
        pos = image.GetData() + r500MeldRecs;
        rgl->m_Meldungen.LiesEeprom(image, pos);
    }
};

template <class F>
void r500BloeckeMesse(benchmark::State& state, r500VollBloecke& voll, F schritt, uint32_t memcpyBytes)
{
    const pelkobench::Runden r = pelkobench::MissRunden(state, [&] { schritt(voll); });
    const auto bloecke = double(voll.rgl->m_Funktionen.GetListe().size() + voll.rgl->m_Meldungen.GetAnz());
    state.counters["ratio_to_memcpy"] = r.NsJe() / pelkobench::MemcpyNs(memcpyBytes, 20000);
    state.counters["allocs_per_block"] = r.AllocsJe() / bloecke;
}

const std::vector<r500Neu>& r500RahmenArten()
{
    static const std::vector<r500Neu> arten = {r500BenchBlock<r500FunkLogik>, r500BenchBlock<r500FunkAnalog>,
                                               r500BenchBlock<r500FunkVergleich>,
                                               r500BenchBlock<r500FunkProfil>, r500BenchBlock<r500FunkKuehl>};
    return arten;
}

// The eleven heating, hot-water and solar types.
const std::vector<r500Neu>& r500HeizArten()
{
    static const std::vector<r500Neu> arten = {
        r500BenchBlock<r500FunkHeizkreis>, r500BenchBlock<r500FunkAnfHeiz>, r500BenchBlock<r500FunkAnfWW>,
        r500BenchBlock<r500FunkLadepumpe>, r500BenchBlock<r500FunkZirku>,   r500BenchBlock<r500FunkSolReg>,
        r500BenchBlock<r500FunkSolVor>,    r500BenchBlock<r500FunkPID>,     r500BenchBlock<r500FunkWMZ>,
        r500BenchBlock<r500FunkWartung>,   r500BenchBlock<r500FunkMischer>};
    return arten;
}

// 22 start and cascade blocks naming the 22 blocks of types 6, 2 and 3
// beside them.
const std::vector<r500Neu>& r500BetArten()
{
    static const std::vector<r500Neu> arten = {
        r500BenchBlock<r500FunkStart>,   r500BenchBlock<r500FunkSolReg>, r500BenchBlock<r500FunkKesKas>,
        r500BenchBlock<r500FunkAnfHeiz>, r500BenchBlock<r500FunkStart>,  r500BenchBlock<r500FunkSolReg>,
        r500BenchBlock<r500FunkKesKas>,  r500BenchBlock<r500FunkAnfWW>};
    return arten;
}

constexpr uint32_t r500FunkBereich = uint32_t(RGL500::AnzFunktionen) * uint32_t(r500Funktion::RecordGroesse);

void r500MesseSchreiben(benchmark::State& state, const std::vector<r500Neu>& arten, bool mitMeldungen,
                        uint32_t memcpyBytes)
{
    r500VollBloecke voll(arten, mitMeldungen);
    r500BloeckeMesse(
        state, voll, [](r500VollBloecke& v) { v.Schreib(); }, memcpyBytes);
}

void r500MesseLesen(benchmark::State& state, const std::vector<r500Neu>& arten, bool mitMeldungen,
                    uint32_t memcpyBytes)
{
    r500VollBloecke voll(arten, mitMeldungen);
    voll.Schreib();
    // What a deep clone of the same blocks allocates, per block.
    long long klonAllocs = 0;
    {
        const long long a0 = pelkobench::Allocations();
        for (int i = 0; i < RGL500::AnzFunktionen; ++i)
            d2aSmrtPtr<d2aObject>(voll.rgl->m_Funktionen.GetFunk(i)->Clone(clone_deep));
        for (int i = 0; i < voll.rgl->m_Meldungen.GetAnz(); ++i)
            d2aSmrtPtr<d2aObject>(voll.rgl->m_Meldungen.GetMeld(i)->Clone(clone_deep));
        klonAllocs = pelkobench::Allocations() - a0;
    }
    r500BloeckeMesse(
        state, voll, [](r500VollBloecke& v) { v.Lies(); }, memcpyBytes);
    state.counters["clone_allocs_per_block"] =
        double(klonAllocs) / double(RGL500::AnzFunktionen + voll.rgl->m_Meldungen.GetAnz());
}

void BM_r500BloeckeSchreiben(benchmark::State& state)
{
    r500MesseSchreiben(state, r500RahmenArten(), true, r500BildBytes);
}

void BM_r500BloeckeLesen(benchmark::State& state)
{
    r500MesseLesen(state, r500RahmenArten(), true, r500BildBytes);
}

void BM_r500HeizBloeckeSchreiben(benchmark::State& state)
{
    r500MesseSchreiben(state, r500HeizArten(), false, r500FunkBereich);
}

void BM_r500HeizBloeckeLesen(benchmark::State& state)
{
    r500MesseLesen(state, r500HeizArten(), false, r500FunkBereich);
}

void BM_r500BetBloeckeLesen(benchmark::State& state)
{
    r500MesseLesen(state, r500BetArten(), false, r500FunkBereich);
}

// The record pass alone, every participating id checked through the list.
void BM_r500BetSaetzeLesen(benchmark::State& state)
{
    r500VollBloecke voll(r500BetArten(), false);
    voll.Schreib();
    r500BloeckeMesse(
        state, voll, [](r500VollBloecke& v) { v.LiesSaetze(); }, r500FunkBereich);
}

double r500LeerDlgNs(int runden, int controls)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runden; ++i) {
        auto* dlg = new ZODialog(nullptr, wxID_ANY, "leer", false);
        auto* grid = new wxFlexGridSizer(7);
        for (int k = 0; k < controls; ++k)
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

// Opening the block's dialog (made, fitted, filled and shown) against a bare
// dialog with controls plain choices.
void r500MesseDlg(benchmark::State& state, r500FunkRahmen& funk, int controls)
{
    int64_t runden = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::unique_ptr<r500DlgRahmen> dlg = funk.NeuerDialog(nullptr);
        dlg->GetSizer()->SetSizeHints(dlg.get());
        dlg->Fuellen(funk);
        dlg->Show();
        dlg->Hide();
        ++runden;
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["ratio_to_bare_dialog"] =
        ns / double(runden) / r500LeerDlgNs(int(std::max<int64_t>(runden, 3)), controls);
}

void BM_r500ProfilDlgOeffnen(benchmark::State& state)
{
    r500RegistriereFunktionen();
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    auto* profil = static_cast<r500FunkProfil*>(r500BenchBlock<r500FunkProfil>(*rgl));
    profil->GetAnz().SetWert(64);
    r500MesseDlg(state, *profil, 64);
}

void BM_r500HeizkreisDlgOeffnen(benchmark::State& state)
{
    r500RegistriereFunktionen();
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    auto* hk = static_cast<r500FunkHeizkreis*>(r500BenchBlock<r500FunkHeizkreis>(*rgl));
    // 29 value editors and 7 input boxes.
    r500MesseDlg(state, *hk, 36);
}

} // namespace

BENCHMARK(BM_r500BloeckeSchreiben);
BENCHMARK(BM_r500BloeckeLesen);
BENCHMARK(BM_r500HeizBloeckeSchreiben);
BENCHMARK(BM_r500HeizBloeckeLesen);
BENCHMARK(BM_r500BetBloeckeLesen);
BENCHMARK(BM_r500BetSaetzeLesen);
BENCHMARK(BM_r500ProfilDlgOeffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_r500HeizkreisDlgOeffnen)->Unit(benchmark::kMillisecond);
