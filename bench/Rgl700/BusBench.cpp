// The CAN bus and the SX-Bus of an RGL700 with every channel in use: their
// 18,208 image bytes written and read against a memcpy of as many bytes,
// and both buses saved and loaded as project elements against the pull
// reader walking the same text alone.
#include "../../tests/Rgl700/FakeReglerQ9.h"
#include "BenchSupport.h"
#include "BenchXml.h"
#include "BusChannelsInUse.h"
#include "ImageWriteBench.h"
#include "codec/DatEeprom.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/bus/DataSX.h"

#include "../../tests/xmlparse/XmlTestHandlers.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <sstream>

namespace
{

using Writer = xmltest::Writer;
using Reader = xmltest::Reader;

struct Busse {
    pelkotest::FakeReglerQ9 regler;
    r700CANBus can{&regler, 1, "RGL700"};
    r700SX sx{&regler};

    Busse() { AllBusChannelsInUse(can, &sx); }
    uint32_t Bytes() const { return uint32_t(can.GetBlockGroesse() + r700SX::BlockGroesse); }
    void Schreib(char* start) const
    {
        char* pos = start;
        can.SchreibEeprom(pos);
        sx.SchreibEeprom(pos);
    }
    void Lies(DatEeprom& image)
    {
        const char* pos = image.GetData();
        can.LiesEeprom(image, pos);
        sx.LiesEeprom(image, pos);
    }
    std::string Xml() const
    {
        std::ostringstream out;
        Writer writer;
        writer.SetStream(&out);
        writer.InitializeSave();
        writer.WriteStartElement("regler");
        can.Save(writer);
        sx.Save(writer);
        writer.WriteEndElement();
        writer.ResetSave();
        return out.str();
    }
};

Busse& BusDaten()
{
    return pelkobench::Behalten<Busse>();
}

void Init()
{
    static bool done = false;
    if (!done) {
        r700Fixwert::InitStrings();
        // Groups whose input and output tables are not wired yet report
        // their empty lists; that does not concern the timings.
        wxAssertHandler_t vorher = wxSetAssertHandler(nullptr);
        r700NWEinAus::InitStrings();
        wxSetAssertHandler(vorher);
        done = true;
    }
}

void BusMemcpy(benchmark::State& state)
{
    const uint32_t n = BusDaten().Bytes();
    std::vector<char> a(n, 1), b(n);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), n);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * n);
}

void BusImageWrite(benchmark::State& state)
{
    Init();
    Busse& d = BusDaten();
    pelkobench::ImageWriteRounds(state, d, d.Bytes(), d.Bytes());
}

void BusImageRead(benchmark::State& state)
{
    Init();
    Busse& d = BusDaten();
    DatEeprom image;
    image.Alloc(d.Bytes(), 0xA5);
    image.SetDataFormatVersion(21);
    d.Schreib(image.GetData());
    for (auto _ : state)
        d.Lies(image);
    state.SetBytesProcessed(int64_t(state.iterations()) * d.Bytes());
}

void BusXmlSave(benchmark::State& state)
{
    Init();
    size_t bytes = 0;
    for (auto _ : state)
        bytes = BusDaten().Xml().size();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void BusXmlLoad(benchmark::State& state)
{
    Init();
    Busse& d = BusDaten();
    const std::string xml = d.Xml();
    for (auto _ : state)
        pelkobench::LoadInsideRoot(xml, "regler", [&d](Reader& reader) {
            d.can.Load(reader);
            d.sx.Load(reader);
        });
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml.size()));
}

// The reader alone over the same text: what loading costs at the least.
void BusXmlPullWalk(benchmark::State& state)
{
    Init();
    const std::string xml = BusDaten().Xml();
    for (auto _ : state) {
        std::istringstream in(xml);
        Reader reader;
        reader.SetStream(&in);
        reader.InitializeLoad();
        while (reader.Next() != END_DOCUMENT)
            benchmark::DoNotOptimize(reader.GetEventType());
        reader.ResetLoad();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml.size()));
}

BENCHMARK(BusMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusImageWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusImageRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusXmlSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BusXmlLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BusXmlPullWalk)->Unit(benchmark::kMillisecond);

} // namespace
