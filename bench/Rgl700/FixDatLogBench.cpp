// The 64 fixed values (all analog) and the data-logging block with all 128
// entries used: their 8,224 image bytes written and read against a memcpy of
// as many bytes, and the source remaps over all entries.
#include "../../tests/Rgl700/FakeReglerQ9.h"
#include "BenchSupport.h"
#include "ImageWriteBench.h"
#include "codec/DatEeprom.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/fixed/DataFixwert.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace
{

struct Daten {
    pelkotest::FakeReglerQ9 regler;
    std::vector<r700Fixwert> fix;
    r700DatLog datLog{&regler};

    Daten()
    {
        r700Fixwert::InitStrings();
        regler.funktionen[12] = {3, "Block", {"Aus"}};
        for (int nr = 1; nr <= 64; ++nr) {
            fix.emplace_back(&regler, nr);
            fix.back().m_Typ = r700Fixwert::Analog;
            fix.back().SetFktGr(r700WertFktGr(wxString(), 4));
            fix.back().m_FixwAna = 200 + nr;
            datLog.GetAnalog(nr).SetQuelle(r700EinVar::QFunktion, 0, 12, 0);
            datLog.GetDigital(nr).SetQuelle(r700EinVar::QAusgang, 1 + nr % 16, 0, 0);
        }
    }
    static constexpr uint32_t Bytes = 64 * FixwEepromSize + r700DatLog::BlockGroesse;
    void Schreib(char* start) const
    {
        char* pos = start;
        for (const r700Fixwert& f : fix)
            f.SchreibEeprom(pos);
        datLog.SchreibEeprom(pos);
    }
    void Lies(DatEeprom& image)
    {
        const char* pos = image.GetData();
        for (r700Fixwert& f : fix)
            f.LiesEeprom(image, pos);
        datLog.LiesEeprom(image, pos);
    }
};

Daten& D()
{
    return pelkobench::Behalten<Daten>();
}

void FixDatLogMemcpy(benchmark::State& state)
{
    std::vector<char> a(Daten::Bytes, 1), b(Daten::Bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), Daten::Bytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * Daten::Bytes);
}

void FixDatLogImageWrite(benchmark::State& state)
{
    pelkobench::ImageWriteRounds(state, D(), Daten::Bytes, Daten::Bytes);
}

void FixDatLogImageRead(benchmark::State& state)
{
    Daten& d = D();
    DatEeprom image;
    image.Alloc(Daten::Bytes, 0xA5);
    image.SetDataFormatVersion(21);
    d.Schreib(image.GetData());
    for (auto _ : state)
        d.Lies(image);
    state.SetBytesProcessed(int64_t(state.iterations()) * Daten::Bytes);
}

void DatLogRemaps(benchmark::State& state)
{
    Daten& d = D();
    const r700DatLog::Umordnung um = {
        {"Ausgänge", std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}};
    const long long vorher = pelkobench::Allocations();
    for (auto _ : state) {
        d.datLog.MapQuelleId(r700EinVar::QFunktion, 12, 13);
        d.datLog.MapQuelleId(r700EinVar::QFunktion, 13, 12);
        d.datLog.MapRearranged(um);
        d.datLog.RemoveQuelle(r700EinVar::QVexaGe, 99);
    }
    state.counters["allocs/iter"] =
        double(pelkobench::Allocations() - vorher) / double(std::max<int64_t>(1, state.iterations()));
}

} // namespace

BENCHMARK(FixDatLogMemcpy);
BENCHMARK(FixDatLogImageWrite);
BENCHMARK(FixDatLogImageRead);
BENCHMARK(DatLogRemaps);
