// A fully used RGL700 image written to and read from a function-data file,
// with checksum and compression: the steps a save and an import take.
#include "codec/RGLDatDatei.h"

#include <benchmark/benchmark.h>

#include <wx/init.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

constexpr int32_t Rgl700 = 0x87;
constexpr uint32_t UsedBytes = 0xD2A70;

// Records of small values with zero padding, as a fully used controller
// fills its areas; the rest stays zero.
void FillUsed(DatEeprom& ee)
{
    auto* p = reinterpret_cast<uint8_t*>(ee.GetData());
    for (uint32_t i = 32; i < UsedBytes; ++i) {
        uint32_t inRecord = i % 24;
        p[i] = inRecord < 10 ? static_cast<uint8_t>((i / 24 + inRecord * 3) % 60) : 0;
    }
}

class BenchFile
{
public:
    BenchFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "datbench-XXXXXX").string();
        m_dir = mkdtemp(pattern.data());
    }
    ~BenchFile() { std::filesystem::remove_all(m_dir); }
    wxString Path() const { return wxString((m_dir / "bench.dat").string()); }

private:
    std::filesystem::path m_dir;
};

bool WriteImage(const wxString& path)
{
    DatDatei dat;
    if (!dat.Init(Rgl700, 0, 1))
        return false;
    FillUsed(dat.GetEeprom());
    wxString errorText;
    return dat.GetEeprom().SetCrc() && dat.GetEeprom().Compress() && dat.Save(path, errorText);
}

void BM_WriteFullImage(benchmark::State& state)
{
    BenchFile file;
    for (auto _ : state) {
        if (!WriteImage(file.Path()))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteFullImage)->Unit(benchmark::kMillisecond);

void BM_ReadFullImage(benchmark::State& state)
{
    BenchFile file;
    if (!WriteImage(file.Path())) {
        state.SkipWithError("write failed");
        return;
    }
    for (auto _ : state) {
        DatDatei dat;
        bool ok = dat.Load(file.Path()) && dat.GetEeprom().Decompress() && dat.GetEeprom().CheckCrc();
        if (!ok)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(dat.GetEeprom().GetData());
    }
}
BENCHMARK(BM_ReadFullImage)->Unit(benchmark::kMillisecond);

} // namespace
