// Relayout and update of 128 unchanged modules of 24 input and 24 output
// rows each, as every update pass of a full program drawing runs them: time
// per module and heap allocations per pass, which must be none.
#include "BenchSupport.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/elements/ZocoModul.h"
#include "model/ZoConnectionRules.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

// Builds the modules with their input and output variables, lays each out and updates it once, and
// only then times repeated passes over them. Nothing changes between passes, so the loop measures
// what Relayout and Update cost when there is nothing new to do.
constexpr int AnzModule = 128;
constexpr int AnzRows = 24;

class BenchModul : public r700ZocoModul
{
public:
    BenchModul() : r700ZocoModul(Funktion), m_Typ("typ", 3, Einheit::dimlos, {0, 255}, U8)
    {
        for (int i = 0; i < AnzRows; ++i) {
            const wxString key = wxString::Format("e%d", i);
            // The variable gets a pointer to its module, which also owns it. The flag i % 3 != 0
            // is false for rows 0, 3, 6 and so on, 8 of the 24, so that rows of both kinds occur.
            m_EV.push_back(std::make_unique<r700EinVar>(
                this, i, key, key, i % 3 != 0, r700EinVarTyp("", 2, U8), false, r700BenTyp("", 3, U8),
                Wert(key, 0, Einheit(1), {-500, 1500}, S32)));
            m_AV.push_back(std::make_unique<r700AusVar>(this, i, r700AusVarTyp::Schaltend,
                                                        wxString::Format("a%d", i), key, i % 2 == 0));
        }
        // Called here because a base class constructor cannot reach this override.
        SetPins();
    }

    int32_t GetSimIdBaseEV() const override { return 0x2B05; }
    int32_t GetSimIdBaseAV() const override { return 0x2D01; }
    int32_t GetIndex() const override { return GetNr() - 1; }
    int32_t GetSimIdStepEV() const override { return 6; }
    int32_t GetSimIdStepAV() const override { return 2; }
    const Wert& GetTyp() const override { return m_Typ; }
    r700EinVar* GetEV(int32_t i) const override
    {
        // The range check comes before the cast, which would turn -1 into a huge index. It
        // compares with AnzRows and not with the vector's size, so it relies on the constructor
        // having filled all rows.
        return i >= 0 && i < AnzRows ? m_EV[size_t(i)].get() : nullptr;
    }
    r700AusVar* GetAV(int32_t i) const override
    {
        return i >= 0 && i < AnzRows ? m_AV[size_t(i)].get() : nullptr;
    }
    wxString GetBez() const override { return "Heizkreis"; }
    const std::vector<r700BezList>& GetBezListe() override { return m_BezListen; }
    void SetPins() override
    {
        // The count is set before the rows are filled; pin r belongs to row r on both sides.
        SetPinAnz(AnzRows, AnzRows);
        for (int r = 0; r < AnzRows; ++r) {
            SetFip(r, r, wxString::Format("E%d", r), wxString::Format("Eingang %d", r));
            SetFop(r, r, wxString::Format("A%d", r), wxString::Format("Ausgang %d", r));
        }
    }

private:
    Wert m_Typ;
    std::vector<std::unique_ptr<r700EinVar>> m_EV;
    std::vector<std::unique_ptr<r700AusVar>> m_AV;
};

void BM_ModulRelayoutUpdate(benchmark::State& state)
{
    ZoInitConnectionRules();
    std::vector<d2aSmrtPtr<BenchModul>> module;
    for (int i = 0; i < AnzModule; ++i) {
        module.emplace_back(new BenchModul);
        module.back()->SetNr(i + 1);
        module.back()->Relayout();
        // This first pass stays outside the measurement, so that its one-time work is not counted.
        module.back()->Update(0);
    }
    long long allocs = 0;
    long long passes = 0;
    for (auto _ : state) {
        const long long a0 = pelkobench::Allocations();
        for (auto& m : module) {
            benchmark::DoNotOptimize(m->Relayout());
            benchmark::DoNotOptimize(m->Update(0));
        }
        allocs += pelkobench::Allocations() - a0;
        ++passes;
    }
    // Rate and invert together give seconds per module: 1000 passes in 0.128 s are a million
    // modules per second, shown as one microsecond.
    state.counters["per_module"] = benchmark::Counter(
        double(passes) * AnzModule, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // A single allocation in every module would already show as 128.
    state.counters["allocs_per_pass"] = double(allocs) / double(passes);
}

} // namespace

BENCHMARK(BM_ModulRelayoutUpdate);
