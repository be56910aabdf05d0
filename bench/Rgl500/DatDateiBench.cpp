// A full RGL500 (44 blocks of the built kinds, 8 messages, every input and
// output used) through its function-data file: writing the image and saving
// the file, and loading the file and reading the image, each as a ratio to
// the codec saving and loading the same image's lines alone in the same
// run, with the allocations per block when reading. And the controller's
// project element saved and loaded, as a ratio to a bare expat parse of the
// same bytes.
#include "BenchSupport.h"
#include "Rgl500/FunkAnalog.h"
#include "Rgl500/FunkKuehl.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/FunkProfil.h"
#include "Rgl500/FunkVergleich.h"
#include "Rgl500/RGL500.h"
#include "codec/RGLDatDatei.h"
#include "model/ZoConnectionRules.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <benchmark/benchmark.h>
#include <expat.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace
{

// Returns the base type so that the instances for all block kinds fit the one function pointer
// type used in r500DatVoll. The block belongs to the drawing and the controller it was added to;
// callers do not delete it.
template <class F> r500Funktion* r500DatBlock(RGL500& rgl)
{
    auto* funk = new F(true);
    funk->SetRegler(&rgl);
    rgl.GetDrawing()->GetRootObject()->Append(funk);
    rgl.FunkAdded(funk, true);
    return funk;
}

d2aSmrtPtr<RGL500> r500DatVoll()
{
    ZoInitConnectionRules();
    r500RegistriereFunktionen();
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    // Inputs are numbered from 1: odd ones become digital, even ones analog.
    for (int nr = 1; nr <= RGL500::AnzEingaenge; ++nr)
        rgl->m_EingangListe[size_t(nr)].SetTyp(nr % 2 ? r500EinTyp::Digital : r500EinTyp::Analog);
    for (int nr = 1; nr <= 14; ++nr)
        rgl->m_AusgangListe[size_t(nr)].m_DigTyp.SetWert(r500AusDigTyp::Schalt);
    using Neu = r500Funktion* (*)(RGL500&);
    const Neu arten[] = {r500DatBlock<r500FunkLogik>, r500DatBlock<r500FunkAnalog>,
                         r500DatBlock<r500FunkVergleich>, r500DatBlock<r500FunkProfil>,
                         r500DatBlock<r500FunkKuehl>};
    // Kinds and inputs repeat with different periods, 5 and 16. Block 7 is a comparison (7 % 5 =
    // 2) on input 8, and block 16 is an analog block on input 1 again.
    for (int i = 0; i < RGL500::AnzFunktionen; ++i)
        arten[i % 5](*rgl)->GetEV(1)->SetQuelle(r500QuelleTyp::Eingang, 1 + i % 16, 0);
    for (int i = 0; i < RGL500::AnzMeldungen; ++i)
        static_cast<r500FunkMeldung*>(r500DatBlock<r500FunkMeldung>(*rgl))->GetMeldTyp().SetWert(1);
    return rgl;
}

// The path is made once per process, so writing, reading and their comparison runs all use the
// same file. mkdtemp replaces the X characters in place, which is why tmpl is a writable array and
// not a pointer to a literal. If it returns null, the file goes directly into /tmp.
std::string r500DatPfad()
{
    static const std::string pfad = [] {
        char tmpl[] = "/tmp/pelkobenchXXXXXX";
        const char* dir = ::mkdtemp(tmpl);
        return std::string(dir ? dir : "/tmp") + "/rgl500.dat";
    }();
    return pfad;
}

// Mean nanoseconds per call of schritt. runden is the divisor and must not be 0; the callers pass
// at least 5.
template <class F> double r500DatNs(int runden, F schritt)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runden; ++i)
        schritt();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
           runden;
}

void BM_r500DatSchreiben(benchmark::State& state)
{
    const d2aSmrtPtr<RGL500> rgl = r500DatVoll();
    // Holds the finished lines of the same image, so the comparison run saves them without
    // building the image again.
    DatDatei vorlage;
    rgl->WriteDatDatei(vorlage);
    wxString fehler;
    int64_t runden = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        DatDatei dat;
        rgl->WriteDatDatei(dat);
        dat.Save(r500DatPfad(), fehler);
        ++runden;
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    // At least 5 repetitions steady the comparison when the benchmark itself ran only once or
    // twice; with 40 rounds it also runs 40 times.
    const double nurZeilen =
        r500DatNs(int(std::max<int64_t>(runden, 5)), [&] { vorlage.Save(r500DatPfad(), fehler); });
    // ns is the sum over all rounds while nurZeilen is already per call. For example, 60 ms in 3
    // rounds against 5 ms per save gives 4.
    state.counters["ratio_to_lines"] = ns / double(runden) / nurZeilen;
}

void BM_r500DatLesen(benchmark::State& state)
{
    const d2aSmrtPtr<RGL500> rgl = r500DatVoll();
    DatDatei vorlage;
    rgl->WriteDatDatei(vorlage);
    wxString fehler, warnungen;
    // The file must be on disk before the loop, since both the measured rounds and the comparison
    // load it.
    vorlage.Save(r500DatPfad(), fehler);
    int64_t runden = 0;
    long long allocs = 0;
    double ns = 0;
    for (auto _ : state) {
        // The fresh controller the file is read into is made beforehand, as
        // the import makes it.
        const d2aSmrtPtr<RGL500> neu(static_cast<RGL500*>(rgl->CreateNewObject()));
        const auto start = std::chrono::steady_clock::now();
        DatDatei dat;
        dat.Load(r500DatPfad());
        // Allocations are counted for interpreting alone, while the time also includes loading the
        // file. The two counters therefore cover different spans.
        const long long a0 = pelkobench::Allocations();
        neu->InterpretDatDatei(dat, fehler, warnungen, rgl.Get());
        allocs += pelkobench::Allocations() - a0;
        // The time is taken before the scope ends, so destroying dat and neu is not included.
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        ++runden;
    }
    const double nurZeilen = r500DatNs(int(std::max<int64_t>(runden, 5)), [] {
        DatDatei dat;
        dat.Load(r500DatPfad());
    });
    state.counters["ratio_to_lines"] = ns / double(runden) / nurZeilen;
    // Messages count as blocks too: 44 + 8 = 52 is the divisor.
    state.counters["allocs_per_block"] =
        double(allocs) / double(runden) / double(RGL500::AnzFunktionen + RGL500::AnzMeldungen);
}

// The smallest useful start handler: it only counts elements through the user data pointer, so
// nearly all the time measured is expat's own.
void r500DatStart(void* count, const char*, const char**)
{
    ++*static_cast<size_t*>(count);
}
void r500DatEnde(void*, const char*) {}

void r500DatExpat(const std::string& bytes)
{
    // An expat parser handles one document, so each call creates and frees its own. XML_TRUE marks
    // the buffer as the last one, which makes expat finish the document in a single call.
    XML_Parser parser = XML_ParserCreate(nullptr);
    size_t count = 0;
    XML_SetUserData(parser, &count);
    XML_SetElementHandler(parser, &r500DatStart, &r500DatEnde);
    XML_Parse(parser, bytes.data(), int(bytes.size()), XML_TRUE);
    XML_ParserFree(parser);
    benchmark::DoNotOptimize(count);
}

std::string r500DatXml(RGL500& rgl)
{
    // This walk over the controller runs before each save, so its cost is part of the measured
    // saving time.
    d2aWalker_SetCheck clear(false);
    clear.Start(&rgl);
    std::ostringstream stream;
    d2aIOHandlerPelkoOut out;
    out.Save(stream, &rgl);
    return stream.str();
}

void BM_r500ProjektSpeichern(benchmark::State& state)
{
    const d2aSmrtPtr<RGL500> rgl = r500DatVoll();
    const std::string text = r500DatXml(*rgl);
    int64_t runden = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(r500DatXml(*rgl));
        ++runden;
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["ratio_to_expat"] =
        ns / double(runden) / r500DatNs(int(std::max<int64_t>(runden, 5)), [&] { r500DatExpat(text); });
}

void BM_r500ProjektLaden(benchmark::State& state)
{
    const d2aSmrtPtr<RGL500> rgl = r500DatVoll();
    const std::string text = r500DatXml(*rgl);
    int64_t runden = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Each round loads into a new, empty controller, so nothing piles up from round to round.
        // Creating and destroying it, and copying the text into the stream, lie inside the
        // measured time, unlike in BM_r500DatLesen.
        const d2aSmrtPtr<RGL500> neu = new RGL500;
        std::istringstream stream(text);
        d2aIOHandlerPelkoIn in;
        in.Load(stream, neu.Get());
        ++runden;
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["ratio_to_expat"] =
        ns / double(runden) / r500DatNs(int(std::max<int64_t>(runden, 5)), [&] { r500DatExpat(text); });
}

} // namespace

BENCHMARK(BM_r500DatSchreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_r500DatLesen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_r500ProjektSpeichern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_r500ProjektLaden)->Unit(benchmark::kMillisecond);
