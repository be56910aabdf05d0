// Writing and reading back a document of about 10 MB of nested object
// elements, and the same bytes through a bare expat parse for comparison.
#include "../../tests/xmlparse/XmlTestHandlers.h"

#include <benchmark/benchmark.h>
#include <expat.h>
#include <wx/init.h>

#include <chrono>
#include <sstream>

namespace
{

using Writer = xmltest::Writer;
using Reader = xmltest::Reader;

// 10,485,760 bytes, a lower bound: the document ends with the first whole tree of objects that
// reaches it.
constexpr size_t TargetSize = 10 * 1024 * 1024;

// Texts as objects hold them, made once so that the writer is measured and
// not the making of texts.
const std::vector<wxString>& Names()
{
    static const std::vector<wxString> names = [] {
        std::vector<wxString> made;
        // The literal is split after \xBC because a hex escape takes in all hex digits that
        // follow, and the d of the word would become part of it. The quotes and the ampersand give
        // the writer something to escape.
        for (int i = 0; i < 1000; ++i)
            made.push_back(wxString::FromUTF8("Heizkreis \"S\xC3\xBC"
                                              "d\" & Co ") +
                           wxString::Format("%d", i));
        return made;
    }();
    return names;
}

// One object element with attributes, a properties block and children,
// as a saved drawing has them.
void WriteObject(Writer& w, int& counter, int depth)
{
    const int id = ++counter;
    w.WriteStartElementAttributes("o");
    w.WriteAttribute("classname", "d2aCanvasRect");
    // The base lies far beyond 32 bits, so the id must be written and read back as a 64-bit
    // number.
    w.WriteAttribute("id", int64_t(1700000000000000LL + id));
    w.WriteAttribute("x", id * 0.25);
    // Unlike id * 0.25, which a double holds exactly, this gives long fractions: id 3 becomes
    // 3.3000000000000003.
    w.WriteAttribute("y", id * 1.1);
    w.WriteAttribute("visible", true);
    // The names repeat after 1000 objects; id 1000 takes the entry at index 0.
    w.WriteAttributeEnt("name", Names()[size_t(id) % Names().size()]);
    w.WriteEndAttributes();
    w.WriteStartElement("properties");
    w.WriteStartElementAttributes("o");
    w.WriteAttribute("classname", "d2aStringProperty");
    w.WriteAttribute("name", "Comment");
    w.WriteEndAttributes();
    static const wxString comment("a short comment <with> markup");
    w.WriteStringEnt(comment);
    // Closes the inner o, and the next call closes properties. The outer o stays open until its
    // children are written.
    w.WriteEndElement(false);
    w.WriteEndElement();
    // Depths 0 to 4 with three children each make 1 + 3 + 9 + 27 + 81 = 121 objects for one call
    // from WriteDocument.
    if (depth < 4)
        for (int child = 0; child < 3; ++child)
            WriteObject(w, counter, depth + 1);
    w.WriteEndElement();
}

void WriteDocument(Writer& w, std::ostream& out)
{
    w.SetStream(&out);
    w.InitializeSave();
    w.WriteStartDocument("1.0", "UTF-8", true);
    w.WriteStartElementAttributes("cvg");
    w.WriteAttribute("classname", "d2aIOHandlerCVGOut");
    w.WriteEndAttributes();
    int counter = 0;
    std::streamoff written = 0;
    // A failed stream reports position -1, which becomes a huge value as size_t and ends the loop.
    while (size_t(written) < TargetSize) {
        WriteObject(w, counter, 0);
        // Flushed first, so that the stream position includes text the writer may still hold back.
        w.Flush();
        written = out.tellp();
    }
    w.WriteEndElement();
    w.WriteEndDocument();
    w.ResetSave();
}

// Built on the first call and then shared. The benchmarks fetch it before their loops, so the
// building is not timed.
const std::string& Document()
{
    static const std::string document = [] {
        Writer w;
        std::ostringstream out;
        WriteDocument(w, out);
        return out.str();
    }();
    return document;
}

// Walks every event and reads what a loader reads.
size_t ReadDocument(const std::string& bytes)
{
    Reader r;
    std::istringstream in(bytes);
    r.SetStream(&in);
    r.InitializeLoad();
    // Adds up lengths and comparison results, so that the values read are used and the reads
    // cannot be dropped as dead code.
    size_t seen = 0;
    while (r.Next() != END_DOCUMENT) {
        if (r.GetEventType() != START_TAG)
            continue;
        seen += r.GetAttributeValue("classname").length();
        // The attribute x tells the drawn objects from the property elements, which have a name
        // but no x and whose text is read below.
        if (r.HasAttribute("x")) {
            seen += size_t(r.GetAttributeValueDouble("x", 0) > 0);
            seen += size_t(r.GetAttributeValueLongLong("id", 0) > 0);
            seen += r.GetAttributeValue("name").length();
            seen += size_t(r.GetAttributeValueBool("visible", false));
        }
        if (r.HasAttribute("name") && !r.HasAttribute("x"))
            seen += r.GetContent().length();
    }
    r.ResetLoad();
    return seen;
}

void OnStartBare(void* count, const char*, const char**)
{
    ++*static_cast<size_t*>(count);
}
void OnEndBare(void*, const char*) {}
void OnTextBare(void*, const char*, int) {}

// Sets handlers for elements and text although two of them do nothing, so that expat makes the
// callbacks a real reader needs. Returns the number of start tags.
size_t ParseBare(const std::string& bytes)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    size_t count = 0;
    XML_SetUserData(parser, &count);
    XML_SetElementHandler(parser, &OnStartBare, &OnEndBare);
    XML_SetCharacterDataHandler(parser, &OnTextBare);
    // Passes the whole document in one call, marked as the last piece. Expat takes the length as
    // an int, which 10 MB fits easily.
    XML_Parse(parser, bytes.data(), int(bytes.size()), XML_TRUE);
    XML_ParserFree(parser);
    return count;
}

void BM_WriteDocument(benchmark::State& state)
{
    size_t bytes = 0;
    for (auto _ : state) {
        Writer w;
        std::ostringstream out;
        WriteDocument(w, out);
        // Summed over the rounds, because SetBytesProcessed expects the total and not the size of
        // one document.
        bytes += size_t(out.tellp());
    }
    state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond);

void BM_ReadDocument(benchmark::State& state)
{
    const std::string& bytes = Document();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDocument(bytes));
    state.SetBytesProcessed(int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond);

void BM_BareExpat(benchmark::State& state)
{
    const std::string& bytes = Document();
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseBare(bytes));
    state.SetBytesProcessed(int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BareExpat)->Unit(benchmark::kMillisecond);

// Our reading time over bare expat's for the same bytes (goal: below 3).
void BM_ReadOverExpat(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::string& bytes = Document();
    Clock::duration ours{}, bare{};
    // Both parsers run in the same round, so a change in the machine's speed touches both sums. Of
    // 90 ms and 30 ms the ratio is 3.
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(ReadDocument(bytes));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(ParseBare(bytes));
        ours += t1 - t0;
        bare += Clock::now() - t1;
    }
    state.counters["ratio"] = double(ours.count()) / double(bare.count());
    state.counters["MB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_ReadOverExpat)->Unit(benchmark::kMillisecond);

} // namespace
