// The function area of a full RGL700 image: 128 blocks of some 20 inputs,
// 40 values and 10 outputs each, and 128 real blocks of the logic and
// arithmetic types, of the heat-demand types, of the solar and cooling
// types (their participants naming the solar control blocks), of the
// heating types (the maintenance blocks naming the heating circuits), or
// cascades and legionella protections, or the energy and metering blocks
// (the energy managers naming the power control blocks, each of those a
// heating rod), in turn. The write passes
// and the parameter read pass against a memcpy of the same 128 KiB in the
// same run, with their allocations; the definition read pass, which creates
// the blocks, with its allocations per block, the real blocks' against a
// deep clone of the same blocks in the same run.
#include "../../tests/Rgl700/Q9TestModell.h"
#include "../../tests/Rgl700/VexaTestModelle.h"
#include "BenchSupport.h"
#include "Rgl700/FunkKalender/FunkKalender.h"
#include "Rgl700/FunkProfil/FunkProfil.h"
#include "Rgl700/FunkSchaltuhr/FunkSchaltuhr.h"
#include "Rgl700/FunkSync/FunkSync.h"
#include "Rgl700/controller/Q9Image.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/values/DataAusVar.h"
#include "codec/DatEeprom.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
// A type without a block class of its own; the test block gives it back
// when the run ends.
constexpr int BenchTyp = 6;

class BenchFunk : public r700Funktion
{
public:
    BenchFunk() : r700Funktion(BenchTyp)
    {
        for (int i = 1; i < FunkAnzEin; ++i)
            m_Ein.emplace_back(this, i, wxString::Format("E%d", i), "Ein", true, r700EinVarTyp("", 2, U8),
                               false, r700BenTyp("", 3, U8),
                               Wert("T", i * 10, Einheit(1), {-500, 1500}, S32));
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

// The test controller, answering with the area's block list once it is
// given one: the participants' ids are checked against it as they are read.
class BenchRegler : public rgltest::Q9TestModell
{
public:
    r700Funktionen* GetFunktionen() override { return m_Liste; }
    const r700Funktionen* GetFunktionen() const override { return m_Liste; }
    // The devices, once the area needs them.
    r700VexaGeraete* GetVexaGeraete() override { return m_Vexa.get(); }
    const r700VexaGeraete* GetVexaGeraete() const override { return m_Vexa.get(); }
    bool HatVexaGeraete() const override { return m_Vexa != nullptr; }
    bool HasVexaGeId(int id) const override { return ReglerQ9::HasVexaGeId(id); }
    wxString GetVexaGeBez(int id) const override { return ReglerQ9::GetVexaGeBez(id); }
    r700Funktionen* m_Liste = nullptr;
    std::unique_ptr<r700VexaGeraete> m_Vexa;
    std::vector<d2aSmrtPtr<r700VexaGeraet>> m_Geraete;
};

// A controller's function area of 128 slots and the passes over it.
struct FunkFlaeche {
    d2aSmrtPtr<BenchRegler> regler{new BenchRegler};
    r700Funktionen funks{regler.Get(), AnzSlots};
    DatEeprom image;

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

struct FunkVoll : FunkFlaeche {
    std::vector<d2aSmrtPtr<BenchFunk>> bloecke;

    r700Funktion::Erzeuger vorher = r700Funktion::GetErzeuger(BenchTyp);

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
    ~FunkVoll() { r700Funktion::RegistriereTyp(BenchTyp, vorher); }
    FunkVoll(const FunkVoll&) = delete;
    FunkVoll& operator=(const FunkVoll&) = delete;
};

template <class V, class F> void Messe(benchmark::State& state, V& voll, F schritt)
{
    const pelkobench::Runden r = pelkobench::MissRunden(state, [&] { schritt(voll); });
    pelkobench::ZaehleGegenMemcpy(state, r, FunkBytes, 2000);
    state.counters["allocs_per_block"] = r.AllocsJe() / AnzSlots;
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

// 128 real blocks of the given types in turn, made by the factory with their
// pins, each with a designation and its first input fed where it may be.
struct FunkMix : FunkFlaeche {
    std::vector<d2aSmrtPtr<r700Funktion>> bloecke;

    explicit FunkMix(const std::vector<int>& typen)
    {
        r700RegistriereFunktionen();
        image.Alloc(FunkBytes, 0);
        // Read as the current program writes it: no older layouts.
        image.SetDataFormatVersion(Q9Image::Version);
        for (int i = 0; i < AnzSlots; ++i) {
            bloecke.emplace_back(
                r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", typen[size_t(i) % typen.size()])));
            r700Funktion& funk = *bloecke.back();
            funk.SetRegler(regler.Get());
            funk.r700Bezeichnung::SetBez(0, 1, i % 10);
            funks.FunkAdded(&funk, true);
        }
        VerweiseAufSolarRegler();
        NenneHeizkreise();
        VerweiseAufLeistung();
        BelegeZeiten();
        SchreibDefs();
        SchreibPar();
    }
    // Time switches with two set values and every window of their seven
    // programs in use, calendars with all date and time windows in use,
    // profiles with all 64 steps, synchronisations by the day with all
    // eight windows.
    void BelegeZeiten()
    {
        for (const d2aSmrtPtr<r700Funktion>& funk : bloecke) {
            if (auto* su = dynamic_cast<r700FunkSchaltuhr*>(funk.Get())) {
                r700ZeitProg& zp = su->GetZeitProg();
                zp.GetAnzSw() = 2;
                for (int p = 0; p < r700ZeitProg::AnzProg; ++p) {
                    zp.GetProgramm(p).m_Wt = 1 << p;
                    for (int w = 0; w < r700ZeitProg::AnzFenster; ++w) {
                        zp.GetProgramm(p).m_Fenster[w].m_Ein = 60 * w;
                        zp.GetProgramm(p).m_Fenster[w].m_Aus = 60 * w + 30;
                    }
                }
            } else if (auto* kal = dynamic_cast<r700FunkKalender*>(funk.Get())) {
                for (int n = 0; n < r700KalenderDatumsFenster::AnzDFMax; ++n) {
                    r700KalenderDatumsFenster::DFenster& df = kal->GetDatumsFenster()[n];
                    df.m_Betr = 1 + n % 4;
                    df.m_Zykl = n % 2;
                    df.SetDatumZyklisch(n % 2, true);
                }
                for (int n = 0; n < r700KalenderZeitfenster::AnzZFMax; ++n) {
                    kal->GetZeitfenster().Ein(n) = 100 * n;
                    kal->GetZeitfenster().Aus(n) = 100 * n + 50;
                }
            } else if (auto* profil = dynamic_cast<r700FunkProfil*>(funk.Get())) {
                profil->GetAnz() = r700FunkProfil::AnzStufenMax;
                for (int i = 0; i < r700FunkProfil::AnzStufenMax; ++i) {
                    profil->GetQuelle(i) = 1 + i % 11;
                    profil->GetStufe(i) = 10 * i;
                }
            } else if (auto* sync = dynamic_cast<r700FunkSync*>(funk.Get())) {
                sync->GetMod() = 1;
                sync->SetZeitModus(1, false);
                for (int i = 0; i < r700FunkSync::AnzZF; ++i) {
                    sync->GetEin(i) = 100 * i;
                    sync->GetAus(i) = 100 * i + 60;
                }
            }
        }
    }
    // Maintenance blocks name the area's heating circuits in all twelve
    // entries.
    void NenneHeizkreise()
    {
        std::vector<int> ids;
        for (const d2aSmrtPtr<r700Funktion>& funk : bloecke)
            if (funk->GetFunkTyp() == 1)
                ids.push_back(funk->GetId());
        if (ids.empty())
            return;
        regler->m_Liste = &funks;
        for (const d2aSmrtPtr<r700Funktion>& funk : bloecke) {
            auto* mitBet = dynamic_cast<r700FunkMitBetFunk*>(funk.Get());
            if (!mitBet || funk->GetFunkTyp() != 13)
                continue;
            r700BetModulList& bet = mitBet->GetBetFunks();
            bet.GetAnz() = bet.GetKapazitaet();
            for (int32_t i = 0; i < bet.GetKapazitaet(); ++i)
                bet.SetId(i, ids[(size_t(funk->GetId()) + size_t(i)) % ids.size()]);
        }
    }
    // Every power control block commands a heating rod of its own, every
    // energy manager twelve of the area's power control blocks.
    void VerweiseAufLeistung()
    {
        std::vector<int> leistung;
        for (const d2aSmrtPtr<r700Funktion>& funk : bloecke)
            if (funk->GetFunkTyp() == 43)
                leistung.push_back(funk->GetId());
        if (leistung.empty())
            return;
        regler->m_Liste = &funks;
        regler->m_Vexa = std::make_unique<r700VexaGeraete>(*regler, int(leistung.size()));
        for (const d2aSmrtPtr<r700Funktion>& funk : bloecke) {
            if (auto* lr = dynamic_cast<r700FunkMitBetVexaGe*>(funk.Get())) {
                auto* stab = new rgltest::TestVexaGe(r700VexaGeTyp::Hzr);
                stab->SetRegler(regler.Get());
                regler->m_Geraete.emplace_back(stab);
                regler->m_Vexa->AddVexaGe(*stab, true);
                lr->GetBetVexaGes().SetId(0, stab->GetId());
            } else if (funk->GetFunkTyp() == 42) {
                r700BetModulList& bet = static_cast<r700FunkMitBetFunk&>(*funk).GetBetFunks();
                bet.GetAnz() = bet.GetKapazitaet();
                for (int32_t i = 0; i < bet.GetKapazitaet(); ++i)
                    bet.SetId(i, leistung[(size_t(funk->GetId()) + size_t(i)) % leistung.size()]);
            }
        }
    }
    // Blocks with participants name the solar control blocks of the area,
    // as many as they take.
    void VerweiseAufSolarRegler()
    {
        std::vector<int> solar;
        for (const d2aSmrtPtr<r700Funktion>& funk : bloecke)
            if (funk->GetFunkTyp() == 6)
                solar.push_back(funk->GetId());
        if (solar.empty())
            return;
        regler->m_Liste = &funks;
        for (const d2aSmrtPtr<r700Funktion>& funk : bloecke)
            if (auto* bet = dynamic_cast<r700FunkMitBetFunk*>(funk.Get())) {
                r700BetModulList& liste = bet->GetBetFunks();
                liste.GetAnz() = std::min(int32_t(solar.size()), liste.GetKapazitaet());
                for (int32_t i = 0; i < liste.GetAnz().GetWert(); ++i)
                    liste.SetId(i, solar[size_t(i)]);
            }
    }
    // Allocations of one deep clone of each block, released again, per block.
    double KlonAllocsProBlock() const
    {
        const long long a0 = pelkobench::Allocations();
        for (const d2aSmrtPtr<r700Funktion>& funk : bloecke)
            d2aSmrtPtr<d2aObject> klon(funk->Clone(clone_deep));
        return double(pelkobench::Allocations() - a0) / AnzSlots;
    }
};

// The logic and arithmetic blocks; the heat-demand blocks; the solar and
// cooling blocks; the comparison block alone.
const std::vector<int> LogikTypen = {10, 11, 30, 31, 32, 33, 37, 38, 41};
const std::vector<int> AnforderungTypen = {2, 3, 4, 5};
// The cascade and the legionella protection in turn.
const std::vector<int> KaskadeTypen = {23, 36};
const std::vector<int> SolarTypen = {6, 7, 16, 18, 28, 29};
const std::vector<int> VergleichTyp = {9};
// Heating circuit, single-room control, mixer and maintenance.
const std::vector<int> HeizungTypen = {1, 34, 19, 13};
// Heat meter, counter, energy counter, energy manager and power control.
const std::vector<int> EnergieTypen = {12, 17, 26, 42, 43};
// PID, control function, message, both characteristics and stage switch.
const std::vector<int> RegelTypen = {8, 20, 24, 27, 44, 45};
// Time switch, timer, synchronisation, profile, calendar, shading, blind
// and conservatory.
const std::vector<int> ZeitTypen = {15, 14, 21, 22, 25, 39, 40, 35};

void BM_BloeckeSchreibDefs(benchmark::State& state, const std::vector<int>& typen)
{
    FunkMix mix(typen);
    Messe(state, mix, [](FunkMix& m) { m.SchreibDefs(); });
}

void BM_BloeckeSchreibPar(benchmark::State& state, const std::vector<int>& typen)
{
    FunkMix mix(typen);
    Messe(state, mix, [](FunkMix& m) { m.SchreibPar(); });
}

void BM_BloeckeLiesPar(benchmark::State& state, const std::vector<int>& typen)
{
    FunkMix mix(typen);
    Messe(state, mix, [](FunkMix& m) { m.LiesPar(); });
    // Read messages would allocate: the blocks read back what they wrote.
    state.counters["read_messages"] = double(mix.image.GetErrors().size());
}

// The read of cascades and legionella protections in turn: a cascade
// rebuilds its pins after its stage counts, which is the most a read may
// allocate; one SetPins of each cascade, measured in the same run, is the
// bound.
void BM_KaskadeLiesPar(benchmark::State& state)
{
    FunkMix mix(KaskadeTypen);
    Messe(state, mix, [](FunkMix& m) { m.LiesPar(); });
    state.counters["read_messages"] = double(mix.image.GetErrors().size());
    long long kaskaden = 0;
    const long long a0 = pelkobench::Allocations();
    for (const d2aSmrtPtr<r700Funktion>& funk : mix.bloecke)
        if (funk->GetFunkTyp() == 23) {
            funk->SetPins();
            ++kaskaden;
        }
    const double setPins = double(pelkobench::Allocations() - a0) / double(kaskaden);
    state.counters["setpins_allocs_per_cascade"] = setPins;
    // The legionella protections' reads allocate nothing of their own.
    state.counters["allocs_per_cascade"] = state.counters["allocs_per_iter"] / double(kaskaden);
    state.counters["ratio_allocs_to_setpins"] = state.counters["allocs_per_cascade"] / setPins;
}

// Creates all 128 blocks; their allocations against a deep clone of the
// same blocks, measured in the same run.
void BM_BloeckeLiesDefs(benchmark::State& state, const std::vector<int>& typen)
{
    FunkMix mix(typen);
    const double klon = mix.KlonAllocsProBlock();
    mix.bloecke.clear();
    Messe(state, mix, [](FunkMix& m) { m.LiesDefs(); });
    state.counters["clone_allocs_per_block"] = klon;
    state.counters["ratio_allocs_to_clone"] = state.counters["allocs_per_block"] / klon;
}

} // namespace

BENCHMARK_CAPTURE(BM_BloeckeSchreibDefs, logik, LogikTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibPar, logik, LogikTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesPar, logik, LogikTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesDefs, logik, LogikTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibDefs, anforderung, AnforderungTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibPar, anforderung, AnforderungTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesPar, anforderung, AnforderungTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesDefs, anforderung, AnforderungTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibDefs, solar, SolarTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibPar, solar, SolarTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesPar, solar, SolarTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesDefs, solar, SolarTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesDefs, vergleich, VergleichTyp);
BENCHMARK_CAPTURE(BM_BloeckeSchreibDefs, kaskade, KaskadeTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibPar, kaskade, KaskadeTypen);
BENCHMARK(BM_KaskadeLiesPar);
BENCHMARK_CAPTURE(BM_BloeckeSchreibDefs, heizung, HeizungTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibPar, heizung, HeizungTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesPar, heizung, HeizungTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesDefs, heizung, HeizungTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibDefs, energie, EnergieTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibPar, energie, EnergieTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesPar, energie, EnergieTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesDefs, energie, EnergieTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibDefs, regel, RegelTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibPar, regel, RegelTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesPar, regel, RegelTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesDefs, regel, RegelTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibDefs, zeit, ZeitTypen);
BENCHMARK_CAPTURE(BM_BloeckeSchreibPar, zeit, ZeitTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesPar, zeit, ZeitTypen);
BENCHMARK_CAPTURE(BM_BloeckeLiesDefs, zeit, ZeitTypen);
BENCHMARK(BM_FunktionenSchreibDefs);
BENCHMARK(BM_FunktionenSchreibPar);
BENCHMARK(BM_FunktionenLiesPar);
BENCHMARK(BM_FunktionenLiesDefs);
