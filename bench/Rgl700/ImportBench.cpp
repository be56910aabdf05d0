// The import of a full RGL700's own function-data file into it: 128
// comparison blocks wired to every input, output and fixed value and to the
// CAN and SX-Bus outputs, so that the drawing already agrees with the file
// and the import keeps everything. The whole import (reading and
// interpreting the file, the clone of the controller with its drawing and
// the merge) as a ratio to reading and interpreting the same file plus the
// deep clone of the drawing, in the same run: goal under 3x, with the
// allocations of the merge per block.
#include "../../tests/Rgl700/ZocoTestSupport.h"
#include "BenchSupport.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/functions/Funktionen.h"
#include "codec/RGLDatDatei.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aRefMap.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// Builds one wired controller, writes it to a temporary file once and keeps both for the whole
// run. Each round first times Lies plus Kopie alone, then the same two calls followed by
// ImportIntoExisting, so the quotient is one plus the share of the merge. The merge goes into the
// fresh clone and not into the built controller, so that each round starts from the same drawing.
// A failed read or clone yields a null pointer, which the benchmark reports as an error after the
// loop.
struct ImportBenchZeichnung {
    d2aSmrtPtr<RGL700> rgl{static_cast<RGL700*>(RGL700().CreateNewObject())};
    // The process id keeps two runs at the same time from sharing one file.
    std::string pfad = "/tmp/pelko_import_bench_" + std::to_string(getpid()) + ".dat";

    ImportBenchZeichnung()
    {
        ZoInitConnectionRules();
        r700FunkVergleich::Registriere();
        rgltest::Seitenraster(*rgl);
        d2aCanvasObject* root = rgl->GetDrawing()->GetRootObject();
        std::vector<r700FunkVergleich*> funks;
        for (int i = 0; i < 128; ++i) {
            auto* f = new r700FunkVergleich(true);
            f->SetRegler(rgl.Get());
            f->SetPosXY(8000.0 * (i % 16), 6000.0 * (i / 16));
            root->Append(f);
            rgl->GetFunktionen()->FunkAdded(f, true);
            // The three outputs and value B show their pins before Relayout; the wiring below
            // fetches pins of these blocks by rank.
            for (int a = 0; a < 3; ++a)
                f->GetAV(a)->SetShowPin(true);
            f->GetWertB().SetShowPin(true);
            f->Relayout();
            f->Update(d2aCanvasObject::UpdateAll);
            funks.push_back(f);
        }
        double x = 0;
        // Sets the elements side by side at y = -3000, off the block grid that starts at 0, and
        // hands each back so that the call can stand inside another.
        const auto platz = [&x](auto* element) {
            element->SetPosXY(x, -3000);
            x += 1500;
            return element;
        };
        const auto verbinde = [&](ZocoPin* a, ZocoPin* b) { rgl->ConnectZocoPins(root, a, b, root); };
        for (int n = 1; n <= 16; ++n) {
            (*rgl->GetEingaenge())[size_t(n)].SetTyp(2);
            (*rgl->GetAusgaenge())[size_t(n)].SetTyp(1);
            ZocoPin* e =
                rgltest::PinDerKlasse(*platz(rgltest::Platziere<r700ZocoEingang>(*rgl, n)), SensorPinOut);
            // Input n feeds every sixteenth block: input 3 goes to blocks 2, 18, 34 and so on up
            // to 114, so that the 16 inputs together reach all 128 blocks.
            for (int i = n - 1; i < 128; i += 16)
                verbinde(e, funks[size_t(i)]->GetFipPinByRank(1));
            verbinde(
                funks[size_t(n - 1)]->GetFopPinByRank(0),
                rgltest::PinDerKlasse(*platz(rgltest::Platziere<r700ZocoAusgang>(*rgl, n)), OutputPinIn));
            // Blocks 16 to 31 drive these; blocks 0 to 15 drive the outputs above.
            verbinde(
                funks[size_t(n + 15)]->GetFopPinByRank(2),
                rgltest::PinDerKlasse(*platz(rgltest::Platziere<r700ZocoSXAusgang>(*rgl, n)), NetworkPinIn));
        }
        for (int n = 1; n <= 64; ++n) {
            (*rgl->GetFixwerte())[size_t(n)].m_Typ = 2;
            verbinde(
                rgltest::PinDerKlasse(*platz(rgltest::Platziere<r700ZocoFixwert>(*rgl, n)), SensorPinOut),
                funks[size_t(n - 1)]->GetFipPinByRank(2));
            // The fixed values feed blocks 0 to 63, while the CAN outputs 1 to 64 hang on blocks
            // 64 to 127.
            verbinde(funks[size_t(n + 63)]->GetFopPinByRank(1),
                     rgltest::PinDerKlasse(
                         *platz(rgltest::PlatziereCAN<r700ZocoCANAusgang>(*rgl, n, r700NWEinAus::Analog)),
                         NetworkPinIn));
        }
        rgl->ConnUpdateQuiet(false);
        DatDatei dat;
        wxString fehler;
        // A failure is only printed here; if the file then cannot be loaded, Lies returns null and
        // the run ends with an error.
        if (!rgl->WriteDatDatei(dat) || !dat.Save(pfad, fehler))
            std::fprintf(stderr, "the bench file was not written: %s\n", fehler.utf8_string().c_str());
    }
    ~ImportBenchZeichnung()
    {
        std::remove(pfad.c_str());
        // Runs while rgl still holds the controller, which the member releases only after this
        // body.
        rgl->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
    }

    // The file read and interpreted for the controller.
    d2aSmrtPtr<RGL700> Lies() const
    {
        DatDatei dat;
        d2aSmrtPtr<RGL700> neu(new RGL700);
        wxString fehler, warnungen;
        // Zero from InterpretDatDatei counts as success; after a failed load it is not called at
        // all.
        if (!dat.Load(pfad) || neu->InterpretDatDatei(dat, fehler, warnungen, rgl.Get()) != 0)
            return nullptr;
        return neu;
    }
    d2aSmrtPtr<RGL700> Kopie() const
    {
        d2aRefMap refs;
        return d2aSmrtPtr<RGL700>(wxDynamicCast(rgl->Clone(ReglerImportCloneOptions, &refs), RGL700));
    }
};


void BM_ImportGegenLesenUndKopie(benchmark::State& state)
{
    ImportBenchZeichnung z;
    double nsImport = 0, nsBasis = 0;
    long long allocs = 0;
    int64_t runden = 0;
    bool ok = true;
    for (auto _ : state) {
        nsBasis += pelkobench::ElapsedNs([&] {
            d2aSmrtPtr<RGL700> gelesen = z.Lies();
            d2aSmrtPtr<RGL700> kopie = z.Kopie();
            benchmark::DoNotOptimize(gelesen.Get());
            benchmark::DoNotOptimize(kopie.Get());
        });
        nsImport += pelkobench::ElapsedNs([&] {
            d2aSmrtPtr<RGL700> gelesen = z.Lies();
            d2aSmrtPtr<RGL700> kopie = z.Kopie();
            // Counting starts after reading and cloning, so only the merge enters allocs. Once ok
            // is false, later rounds skip the merge.
            const long long a0 = pelkobench::Allocations();
            ok = ok && gelesen && kopie && kopie->ImportIntoExisting(gelesen.Get());
            allocs += pelkobench::Allocations() - a0;
            if (kopie)
                kopie->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
        });
        ++runden;
    }
    if (!ok)
        state.SkipWithError("the import failed");
    state.counters["ms_import"] = nsImport / double(runden) / 1e6;
    state.counters["ms_read_and_clone"] = nsBasis / double(runden) / 1e6;
    state.counters["import_per_read_and_clone"] = nsImport / nsBasis;
    // For example, 256000 allocations in 10 rounds give 200 per block.
    state.counters["allocs_per_block"] = double(allocs) / double(runden) / 128.0;
}

} // namespace

// The library's own time covers both halves of a round; the comparison itself stands in the
// counters.
BENCHMARK(BM_ImportGegenLesenUndKopie)->Unit(benchmark::kMillisecond);
