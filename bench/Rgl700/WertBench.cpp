// The parameter values of 128 function blocks of about 60 values each,
// written to the controller image and read back, and saved as wert
// elements and loaded again.
#include "codec/DatEeprom.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/values/DataWert.h"

#include "../../tests/xmlparse/XmlTestHandlers.h"
#include "BenchXml.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <memory>
#include <sstream>
#include <vector>

namespace
{

using Writer = xmltest::Writer;
using Reader = xmltest::Reader;

// Measures how fast parameter values go to the controller image and to XML, and back from each.
// Programm builds the blocks, and each Block owns its values and passes them on in vector order,
// which is the only thing that ties a stored value to its object in the image. The reading
// benchmarks first produce their input with the matching writer, outside the timed loop, and then
// load it into the same blocks again, so the values do not change from round to round.
constexpr int Bloecke = 128;
constexpr int WerteJeBlock = 60;
// Fixed slot of each block in the image: block 5 starts at byte 5120. The bytes of all 60 values
// have to fit into it, or a block would run into the next one.
constexpr uint32_t BlockBytes = 1024;

// One block's parameters, a mix of the kinds blocks have: temperatures,
// durations, times of day, percentages, room-sensor values, choices and
// bit sets.
struct Block {
    std::vector<std::unique_ptr<WertBase>> werte;

    explicit Block(int nummer)
    {
        for (int i = 0; i < WerteJeBlock; ++i) {
            const wxString key = wxString::Format("p%d", i);
            // Between 0 and 99, shifted by 7 from block to block: value 2 of block 3 gets 23. Each
            // case scales it to stay within its range, so case 2 makes 230 of it, inside 0 to
            // 1440.
            const int32_t wert = (nummer * 7 + i) % 100;
            // With 60 values each of the six kinds occurs ten times.
            switch (i % 6) {
            case 0:
                werte.push_back(
                    std::make_unique<Wert>(key, wert * 5, Einheit(1), WertRange{-500, 1500}, S16));
                break;
            case 1:
                werte.push_back(std::make_unique<Wert>(key, wert * 30, Einheit(4), WertRange{0, 86399}, U32));
                break;
            case 2:
                werte.push_back(std::make_unique<Wert>(key, wert * 10, Einheit(60), WertRange{0, 1440}, U16));
                break;
            case 3:
                werte.push_back(
                    std::make_unique<Wert>(key, 0x10000 + wert, Einheit(46), WertRange{65086, 197058}, U16));
                break;
            case 4:
                werte.push_back(std::make_unique<r700EinMessgr>(key, wert % 20, U8));
                break;
            default:
                werte.push_back(std::make_unique<WertWochentage>(key, wert, U8));
                break;
            }
        }
    }

    void Schreib(char* start) const
    {
        char* pos = start;
        for (const auto& w : werte)
            w->SchreibEeprom(pos);
    }
    // Must visit the values in the order of Schreib, as one cursor runs through them all.
    void Lies(DatEeprom& image, const char* start)
    {
        const char* pos = start;
        for (auto& w : werte)
            w->LiesEeprom(image, pos);
    }
    void Save(d2aIOHandlerXMLWrite& writer) const
    {
        writer.WriteStartElement("funk");
        for (const auto& w : werte)
            w->Save(writer);
        writer.WriteEndElement();
    }
    // Expects the reader on the start tag of funk and leaves it behind the end tag, so that the
    // next block can load straight after this one.
    void Load(d2aIOHandlerXMLPull& reader)
    {
        reader.Require(START_TAG, "funk");
        reader.Next();
        // Plain pointers for the call only; werte keeps the ownership.
        std::vector<WertBase*> liste;
        for (auto& w : werte)
            liste.push_back(w.get());
        LoadWertList(reader, liste);
        reader.Require(END_TAG, "funk");
        reader.Next();
    }
};

std::vector<Block> Programm()
{
    std::vector<Block> bloecke;
    for (int i = 0; i < Bloecke; ++i)
        bloecke.emplace_back(i);
    return bloecke;
}

void ImageWrite(benchmark::State& state)
{
    const std::vector<Block> bloecke = Programm();
    DatEeprom image;
    image.Alloc(Bloecke * BlockBytes, 0xFF);
    for (auto _ : state) {
        for (int i = 0; i < Bloecke; ++i)
            bloecke[size_t(i)].Schreib(image.GetData() + i * BlockBytes);
        benchmark::DoNotOptimize(image.GetData());
    }
    // Counts single values, 128 * 60 = 7680 per round.
    state.SetItemsProcessed(state.iterations() * Bloecke * WerteJeBlock);
}

void ImageRead(benchmark::State& state)
{
    std::vector<Block> bloecke = Programm();
    DatEeprom image;
    image.Alloc(Bloecke * BlockBytes, 0xFF);
    for (int i = 0; i < Bloecke; ++i)
        bloecke[size_t(i)].Schreib(image.GetData() + i * BlockBytes);
    for (auto _ : state) {
        for (int i = 0; i < Bloecke; ++i)
            bloecke[size_t(i)].Lies(image, image.GetData() + i * BlockBytes);
    }
    // Looked at once after the loop, which keeps the check out of the measured time.
    if (!image.GetErrors().empty())
        state.SkipWithError("read messages while reading back");
    state.SetItemsProcessed(state.iterations() * Bloecke * WerteJeBlock);
}

std::string Gespeichert(const std::vector<Block>& bloecke)
{
    std::ostringstream out;
    Writer writer;
    writer.SetStream(&out);
    writer.InitializeSave();
    writer.WriteStartDocument("1.0", "UTF-8", true);
    writer.WriteStartElement("funktionen");
    for (const Block& b : bloecke)
        b.Save(writer);
    writer.WriteEndElement();
    writer.WriteEndDocument();
    writer.ResetSave();
    // Taken last, when the end of the document has been written and the writer reset.
    return out.str();
}

void XmlWrite(benchmark::State& state)
{
    const std::vector<Block> bloecke = Programm();
    size_t bytes = 0;
    for (auto _ : state)
        bytes = Gespeichert(bloecke).size();
    // The blocks are const, so every round gives the same length and that of the last one can
    // stand for all.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void XmlRead(benchmark::State& state)
{
    std::vector<Block> bloecke = Programm();
    const std::string xml = Gespeichert(bloecke);
    for (auto _ : state)
        pelkobench::LoadInsideRoot(xml, "funktionen", [&bloecke](Reader& reader) {
            // Takes one funk element per block, which fits because the text was saved from these
            // same blocks.
            for (Block& b : bloecke)
                b.Load(reader);
        });
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml.size()));
}

BENCHMARK(ImageWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(ImageRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(XmlWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(XmlRead)->Unit(benchmark::kMillisecond);

} // namespace
