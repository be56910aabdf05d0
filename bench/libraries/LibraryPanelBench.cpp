// A folder of 10,000 library elements in 100 files. Opening the library
// panel on it (scan, loading every library, the hydraulic tree) against a
// bare listing of the folder plus an expat parse of every file, same run
// (goal: within 2x); a refresh of the unchanged folder against the bare
// listing alone (goal: within 1.5x, reading no library file).
#include "BenchSupport.h"

#include "libraries/AuiNotebookPrjBib.h"
#include "libraries/LibraryFile.h"
#include "model/ZoDocument.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <benchmark/benchmark.h>
#include <expat.h>
#include <wx/dir.h>
#include <wx/frame.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{

constexpr int Dateien = 100;
constexpr int ElementeJeDatei = 100;

// A home of its own, so that the panel's default folders do not touch the
// user's.
const wxString& BenchHome()
{
    static const wxString home = [] {
        char tmpl[] = "/tmp/pelkolibbenchXXXXXX";
        const wxString made = ::mkdtemp(tmpl) ? wxString(tmpl) : wxString("/tmp");
        ::setenv("HOME", made.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (made + "/.config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (made + "/.local").c_str(), 1);
        TheGeneralGlobal->GetVariableMap().SetVariableString("DERAV2A_ART", PELKO_SOURCE_DIR "/art");
        return made;
    }();
    return home;
}

std::string LibBenchRead(const wxString& file)
{
    std::ifstream in(file.fn_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The program's start-up (linked in through its module) saves a drawing
// without its layer table. Without it every drawing of the folder carries a
// full table, the folder is many times its size and the figures measure
// something else than the program: stop then, rather than report them.
void LibBenchRequireStartup(const wxString& folder)
{
    const bool table = LibBenchRead(folder + "/Bibliothek000.lib").find("classname=\"d2aLayers\"") !=
                       std::string::npos;
    if (!d2aDrawing::SaveLayerSetupDefault && !table)
        return;
    std::fprintf(stderr, "bench_libraries: the program's start-up settings are not in effect "
                         "(drawings are saved with their layer table); is its module linked?\n");
    std::exit(1);
}

const wxString& Ordner()
{
    static const wxString folder = [] {
        const wxString path = BenchHome() + "/bibliotheken";
        wxFileName::Mkdir(path, 0777, wxPATH_MKDIR_FULL);
        for (int f = 0; f < Dateien; ++f) {
            LibraryFile library(wxFileName(path, wxString::Format("Bibliothek%03d", f), "lib"), false);
            library.LockForExclusiveWriteAccess();
            library.Create();
            d2aCanvasObject* root = library.GetDocument()->GetDrawing()->GetRootObject();
            for (int e = 0; e < ElementeJeDatei; ++e) {
                auto* element = new d2aCameleon(wxString::Format("Element %d", e));
                element->AddAppearance(new d2aSymbol(element, 0, 0));
                element->SetDrawingId(d2aDrawingId_physical());
                root->Append(element);
            }
            library.Save();
            library.ReleaseExclusiveWriteAccess();
            library.Unload();
        }
        LibBenchRequireStartup(path);
        return path;
    }();
    return folder;
}

void LibBenchStart(void* count, const char*, const char**)
{
    ++*static_cast<size_t*>(count);
}
void LibBenchEnd(void*, const char*) {}

wxArrayString Auflisten(const wxString& path)
{
    wxArrayString names;
    wxDir dir(path);
    wxString name;
    for (bool more = dir.GetFirst(&name, "*.lib", wxDIR_FILES); more; more = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

size_t AuflistenUndParsen(const wxString& path)
{
    size_t count = 0;
    for (const wxString& name : Auflisten(path)) {
        const std::string text = LibBenchRead(path + "/" + name);
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetUserData(parser, &count);
        XML_SetElementHandler(parser, &LibBenchStart, &LibBenchEnd);
        XML_Parse(parser, text.data(), int(text.size()), XML_TRUE);
        XML_ParserFree(parser);
    }
    return count;
}

double Seit(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Panel {
    wxFrame* frame = nullptr;
    BibliothekenPanel* panel = nullptr;
    d2aSmrtPtr<d2aDrawing> hydraulik;

    // The start-up path: the folder scanned and every library loaded, then
    // the hydraulic drawing comes to the front.
    void Oeffnen()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        auto* notebook = new AuiNotebookPrjBib(frame, -1);
        panel = notebook->GetPanel();
        panel->SelectDirectory(panel->GetUserLibDir(), Ordner());
        // As the program's start-up does once its window is shown: every
        // library of every folder loaded, the standard ones too.
        notebook->FrameShown();
        hydraulik = new d2aDrawing;
        hydraulik->SetDrawingId(d2aDrawingId_physical());
        panel->UpdateForDrawing(hydraulik.Get());
    }
    ~Panel()
    {
        if (frame)
            frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
};

void BM_OpenLibraryPanelOverListingAndExpat(benchmark::State& state)
{
    Ordner();
    wxString standard;
    {
        Panel panel;
        panel.Oeffnen();
        standard = panel.panel->GetStdLibDir()->GetPath();
    }
    double ours = 0, bare = 0;
    size_t items = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            Panel panel;
            panel.Oeffnen();
            items = panel.panel->GetBibTree()->GetCount();
        }
        ours += Seit(start);
        start = std::chrono::steady_clock::now();
        // The standard libraries the program ships, which its start-up loads too.
        benchmark::DoNotOptimize(AuflistenUndParsen(Ordner()) + AuflistenUndParsen(standard));
        bare += Seit(start);
    }
    state.counters["ratio"] = ours / bare;
    state.counters["ms"] = ours / double(state.iterations());
    state.counters["items"] = double(items);
}
BENCHMARK(BM_OpenLibraryPanelOverListingAndExpat)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RefreshUnchangedOverListing(benchmark::State& state)
{
    Panel panel;
    panel.Oeffnen();
    LibrariesDirectory* dir = panel.panel->GetUserLibDir();
    double ours = 0, bare = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        panel.panel->RefreshLibDir(dir);
        ours += Seit(start);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Auflisten(Ordner()));
        bare += Seit(start);
    }
    state.counters["ratio"] = ours / bare;
}
BENCHMARK(BM_RefreshUnchangedOverListing)->Unit(benchmark::kMicrosecond);

} // namespace
