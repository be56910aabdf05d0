// The five record areas of a full RGL700 image (inputs, outputs,
// anti-blocking protection, device settings, user-defined designations), all
// inputs and outputs used and all 250 designations set: written and read,
// against a memcpy of the same bytes in the same run.
#include "../../tests/Rgl700/TestRegler.h"
#include "BenchSupport.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/io/DataEingang.h"
#include "codec/DatEeprom.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

namespace
{

// Times writing and reading a full set of controller records and sets the result against a memcpy
// of RecordsBytes. RecordsVoll owns the filled controller data and one image; Schreib and Lies
// walk the areas in the same order with one cursor, and that order must stay equal in both.
// RecordsMesse runs either one as the timed step and adds the allocations per input or output
// record.
constexpr int AnzAusgaenge = 16;
constexpr int AnzEingaenge = 16;
constexpr int32_t BdbBytes = 12512;
// Size of the image buffer as well as of the memcpy, so each area that Schreib writes needs its
// term here. BdbBytes is a plain literal and must match what the designations write.
constexpr uint32_t RecordsBytes = AnzEingaenge * EingEepromSize + AnzAusgaenge * AusgEepromSize +
                                  BsEepromSize + r700GeraeteEinst::EepromSize + BdbBytes;

struct RecordsVoll {
    // Stays ahead of eingaenge and bs, which are built with its address: members are constructed
    // in this order and destroyed in reverse.
    rgltest::TestRegler regler;
    std::vector<r700Eingang> eingaenge;
    r700BlockierSchutz bs{&regler};
    r700GeraeteEinst geraet{r700GeraeteEinst::DisplayKontrast, true};
    DatEeprom image;
    // Allocations while the input and output records alone ran.
    long long ioAllocs = 0;

    RecordsVoll()
    {
        image.Alloc(RecordsBytes, 0);
        image.SetDataFormatVersion(21);
        // Takes index 0, so that input nr sits at eingaenge[nr].
        eingaenge.emplace_back(&regler, 0, 1);
        // Temperatures, pulse counts and switches, each with a designation.
        for (int nr = 1; nr <= AnzEingaenge; ++nr) {
            r700Eingang& ein = eingaenge.emplace_back(&regler, nr, nr == 8 ? 0x3F : 0x1F);
            // Inputs 1 to 10 become Analog, 11 to 13 Impuls and 14 to 16 Digital.
            ein.SetTyp(nr <= 10   ? r700Eingang::Analog
                       : nr <= 13 ? r700Eingang::Impuls
                                  : r700Eingang::Digital);
            ein.SetBez(nr <= 10 ? 1 : 0, 1, nr % 17);
        }
        for (int nr = 1; nr <= AnzAusgaenge; ++nr) {
            r700Ausgang& aus = regler.ausgaenge[size_t(nr)];
            aus.SetTyp(nr >= 12  ? r700Ausgang::PWM
                       : nr <= 2 ? r700Ausgang::Drehzahlregelung
                                 : r700Ausgang::Schaltausgang);
            aus.SetBez(nr >= 12 ? 3 : 2, nr * 10, nr % 17);
        }
        bs.GetWt() = 0x41;
        for (size_t i = 0; i < bs.GetGs().size(); ++i)
            bs.GetGs()[i] = int32_t(1u << i);
        for (int i = 0; i < regler.bdb.GetAnz(); ++i)
            regler.bdb.SetText(i, wxString::Format("Bezeichnung %d", i));
    }

    void Schreib()
    {
        char* pos = image.GetData();
        const long long a0 = pelkobench::Allocations();
        for (int nr = 1; nr <= AnzEingaenge; ++nr)
            eingaenge[size_t(nr)].SchreibEeprom(pos);
        for (int nr = 1; nr <= AnzAusgaenge; ++nr)
            regler.ausgaenge[size_t(nr)].SchreibEeprom(pos);
        // Taken before the other three areas run, so their allocations stay out of the count.
        ioAllocs += pelkobench::Allocations() - a0;
        bs.SchreibEeprom(pos);
        geraet.SchreibEeprom(pos);
        regler.bdb.SchreibEeprom(pos);
    }

    void Lies()
    {
        const char* pos = image.GetData();
        const long long a0 = pelkobench::Allocations();
        for (int nr = 1; nr <= AnzEingaenge; ++nr)
            eingaenge[size_t(nr)].LiesEeprom(image, pos);
        for (int nr = 1; nr <= AnzAusgaenge; ++nr)
            regler.ausgaenge[size_t(nr)].LiesEeprom(image, pos);
        ioAllocs += pelkobench::Allocations() - a0;
        bs.LiesEeprom(image, pos);
        geraet.LiesEeprom(image, pos);
        regler.bdb.LiesEeprom(image, pos);
    }
};

template <class F> void RecordsMesse(benchmark::State& state, RecordsVoll& voll, F schritt)
{
    // Drops what Schreib counted while BM_RecordsLesen was filling the image.
    voll.ioAllocs = 0;
    const pelkobench::Runden r = pelkobench::MissRunden(state, [&] { schritt(voll); });
    pelkobench::ZaehleGegenMemcpy(state, r, RecordsBytes, 20000);
    // One round handles 32 records, so 64 allocations over 2 rounds give 1 per record.
    state.counters["allocs_per_io_record"] =
        double(voll.ioAllocs) / double(r.anzahl) / (AnzEingaenge + AnzAusgaenge);
}

void BM_RecordsSchreiben(benchmark::State& state)
{
    RecordsVoll voll;
    RecordsMesse(state, voll, [](RecordsVoll& v) { v.Schreib(); });
}

void BM_RecordsLesen(benchmark::State& state)
{
    RecordsVoll voll;
    // Without this the reading would run over the zero bytes from Alloc.
    voll.Schreib();
    RecordsMesse(state, voll, [](RecordsVoll& v) { v.Lies(); });
}

} // namespace

BENCHMARK(BM_RecordsSchreiben);
BENCHMARK(BM_RecordsLesen);
