// The function area of a full RGL700 image: 128 blocks of some 20 inputs,
// 40 values and 10 outputs each. The write passes and the parameter read
// pass against a memcpy of the same 128 KiB in the same run, with their
// allocations; the definition read pass, which creates the blocks, with its
// allocations per block.
#include "../../tests/Rgl700/Q9TestModell.h"
#include "BenchSupport.h"
#include "codec/DatEeprom.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/functions/Funktionen.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <deque>

namespace
{

constexpr int AnzSlots = 128;
constexpr uint32_t FunkBytes = AnzSlots * r700Funktion::FunkEepromSize;
constexpr int FunkAnzEin = 20;
constexpr int AnzWerte = 40;
constexpr int AnzAus = 10;
constexpr int BenchTyp = 11;

class BenchFunk : public r700Funktion
{
public:
    BenchFunk() : r700Funktion(BenchTyp)
    {
        for (int i = 1; i < FunkAnzEin; ++i)
            m_Ein.emplace_back(this, i, wxString::Format("E%d", i), "Ein", true, r700EinVarTyp("", 2, U8), false,
                               r700BenTyp("", 3, U8), Wert("T", i * 10, Einheit(1), {-500, 1500}, S32));
        for (int i = 0; i < AnzWerte; ++i)
            m_Werte.emplace_back(wxString::Format("W%d", i), i, Einheit(1), WertRange{-1000, 1000}, S32);
        for (int i = 0; i < AnzAus; ++i)
            m_Aus.emplace_back(this, i, r700AusVarTyp::Schaltend, wxString::Format("A%d", i), "Aus", true);
        SetPins();
    }
    BenchFunk(const BenchFunk& src, d2aCloneOptions options, d2aRefMap* refs)
        : r700Funktion(src, options, refs), m_Werte(src.m_Werte)
    {
        for (const r700EinVar& e : src.m_Ein)
            m_Ein.emplace_back(e, this, nullptr);
        for (const r700AusVar& a : src.m_Aus)
            m_Aus.emplace_back(a, this, nullptr);
        SetPins();
    }

    void SetPins() override
    {
        SetPinAnz(FunkAnzEin, AnzAus);
        SetFip(0, 0, "Fg", m_Fg.GetLabel());
        for (int i = 1; i < FunkAnzEin; ++i)
            SetFip(i, i, wxString::Format("E%d", i), "Ein");
        for (int i = 0; i < AnzAus; ++i)
            SetFop(i, i, wxString::Format("A%d", i), "Aus");
    }
    r700EinVar* GetEV(int32_t index) const override
    {
        if (index == 0)
            return const_cast<r700EinVar*>(&m_Fg);
        return index > 0 && index < FunkAnzEin ? const_cast<r700EinVar*>(&m_Ein[size_t(index - 1)]) : nullptr;
    }
    r700AusVar* GetAV(int32_t index) const override
    {
        return index >= 0 && index < AnzAus ? const_cast<r700AusVar*>(&m_Aus[size_t(index)]) : nullptr;
    }
    void SchreibEeprom(char*& pos) const override
    {
        char* start = pos;
        m_Fg.SchreibEeprom(pos);
        for (const r700EinVar& e : m_Ein)
            e.SchreibEeprom(pos);
        for (const Wert& w : m_Werte)
            w.SchreibEeprom(pos);
        for (const r700AusVar& a : m_Aus)
            a.SchreibEeprom(pos);
        pos = start + FunkParEepromSize;
    }
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override
    {
        const char* start = pos;
        m_Fg.LiesEeprom(ctx, pos);
        for (r700EinVar& e : m_Ein)
            e.LiesEeprom(ctx, pos);
        for (Wert& w : m_Werte)
            w.LiesEeprom(ctx, pos);
        for (r700AusVar& a : m_Aus)
            a.LiesEeprom(ctx, pos);
        pos = start + FunkParEepromSize;
    }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new BenchFunk(*this, options, refs);
    }

private:
    std::deque<r700EinVar> m_Ein;
    std::vector<Wert> m_Werte;
    std::deque<r700AusVar> m_Aus;
};

struct FunkVoll {
    d2aSmrtPtr<rgltest::Q9TestModell> regler{new rgltest::Q9TestModell};
    r700Funktionen funks{regler.Get(), AnzSlots};
    std::vector<d2aSmrtPtr<BenchFunk>> bloecke;
    DatEeprom image;

    FunkVoll()
    {
        r700Funktion::RegistriereTyp(BenchTyp, [] { return static_cast<r700Funktion*>(new BenchFunk); });
        image.Alloc(FunkBytes, 0);
        for (int i = 0; i < AnzSlots; ++i) {
            bloecke.emplace_back(new BenchFunk);
            bloecke.back()->SetRegler(regler.Get());
            bloecke.back()->r700Bezeichnung::SetBez(0, 1, i % 10);
            funks.FunkAdded(bloecke.back().Get(), true);
        }
        SchreibDefs();
        SchreibPar();
    }
    void SchreibDefs()
    {
        char* pos = image.GetData();
        funks.SchreibEepromDefs(pos);
    }
    void SchreibPar()
    {
        char* pos = image.GetData();
        funks.SchreibEeprom(pos);
    }
    void LiesPar()
    {
        const char* pos = image.GetData();
        funks.LiesEeprom(image, pos);
    }
    void LiesDefs()
    {
        const char* pos = image.GetData();
        funks.LiesEepromDefs(image, pos);
    }
};

template <class F> void Messe(benchmark::State& state, FunkVoll& voll, F schritt)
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
    state.counters["ratio_to_memcpy"] = ns / double(runden) / pelkobench::MemcpyNs(FunkBytes, 2000);
    state.counters["allocs_per_iter"] = double(allocs) / double(runden);
    state.counters["allocs_per_block"] = double(allocs) / double(runden) / AnzSlots;
    state.SetBytesProcessed(runden * FunkBytes);
}

void BM_FunktionenSchreibDefs(benchmark::State& state)
{
    FunkVoll voll;
    Messe(state, voll, [](FunkVoll& v) { v.SchreibDefs(); });
}

void BM_FunktionenSchreibPar(benchmark::State& state)
{
    FunkVoll voll;
    Messe(state, voll, [](FunkVoll& v) { v.SchreibPar(); });
}

void BM_FunktionenLiesPar(benchmark::State& state)
{
    FunkVoll voll;
    Messe(state, voll, [](FunkVoll& v) { v.LiesPar(); });
}

// Creates all 128 blocks; the list lets go of the blocks of the run before.
void BM_FunktionenLiesDefs(benchmark::State& state)
{
    FunkVoll voll;
    voll.bloecke.clear();
    Messe(state, voll, [](FunkVoll& v) { v.LiesDefs(); });
}

} // namespace

BENCHMARK(BM_FunktionenSchreibDefs);
BENCHMARK(BM_FunktionenSchreibPar);
BENCHMARK(BM_FunktionenLiesPar);
BENCHMARK(BM_FunktionenLiesDefs);
