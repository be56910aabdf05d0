// Saving and loading a tree of 100,000 objects with five properties each:
// objects per second written and read.
#include <derav2a/general/d2aPropertyIdTyped.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <benchmark/benchmark.h>

#include <list>
#include <sstream>

namespace
{

constexpr int ObjectCount = 100000;

// The member initialisers run before the constructor body, so all five ids exist when the body
// registers them with d2aObject.
struct BenchIds {
    d2aPropertyIdBool* on = new d2aPropertyIdBool("BenchOn", 0, false);
    d2aPropertyIdInt32* count = new d2aPropertyIdInt32("BenchCount", 0, 0);
    d2aPropertyIdDouble* level = new d2aPropertyIdDouble("BenchLevel", 0, 0);
    d2aPropertyIdString* label = new d2aPropertyIdString("BenchLabel", 0, wxString());
    d2aPropertyIdUint32* mask = new d2aPropertyIdUint32("BenchMask", 0, 0);
    BenchIds()
    {
        // The list type is spelled out because the pointers have different types, from which no
        // common element type could be deduced.
        for (d2aPropertyId* id : std::initializer_list<d2aPropertyId*>{on, count, level, label, mask})
            d2aObject::AddPropertyId(id);
    }
};

BenchIds& Ids()
{
    // Built on the first call, so the ids are registered once however often a tree is made. Both
    // benchmarks call MakeTree() first, which puts the registration before any save or load.
    static BenchIds ids;
    return ids;
}

class BenchItem : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(BenchItem);

public:
    BenchItem() = default;
    BenchItem(const BenchItem& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aObject(other, options, refs)
    {
    }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new BenchItem(*this, options, refs);
    }
};

wxIMPLEMENT_DYNAMIC_CLASS(BenchItem, d2aObject);

// The root writes its items as child elements and reads them back.
class BenchRoot : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(BenchRoot);

public:
    BenchRoot() = default;
    std::list<d2aSmrtPtr<d2aObject>> items;

protected:
    // A root cannot be cloned: the result is null and the items are not copied.
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override
    {
        d2aObject::DoSave(parent, out, part, towrite);
        // DoSave() is called with a part to write; without this test the items would go out for
        // other parts too.
        if (part == d2aXmlSer_Content)
            for (const d2aSmrtPtr<d2aObject>& item : items)
                item->Save(this, out, towrite);
    }
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override
    {
        d2aObject::DoLoad(parent, in, part);
        if (part != d2aXmlSer_Content)
            return;
        // Reads children as long as the next one starts with an "o" tag, and stops at anything
        // else.
        while (in.AtStartTag("o"))
            if (d2aObject* item = in.LoadOneObject(this)) {
                items.emplace_back(item);
                // The handler gets the address of the stored pointer. A std::list does not move
                // its elements, so that address stays valid while further items are appended; a
                // vector would break this.
                in.ResolveOrAdd(&items.back());
            }
    }
};

wxIMPLEMENT_DYNAMIC_CLASS(BenchRoot, d2aObject);

d2aSmrtPtr<BenchRoot> MakeTree()
{
    d2aSmrtPtr<BenchRoot> root = new BenchRoot;
    for (int i = 0; i < ObjectCount; ++i) {
        d2aSmrtPtr<BenchItem> item = new BenchItem;
        Ids().on->SetValue(item, i % 2 == 0);
        Ids().count->SetValue(item, i);
        Ids().level->SetValue(item, i * 0.25);
        Ids().label->SetValue(item, wxString::Format(L"F\u00fchler %d", i));
        // Item 3 gets false, 3, 0.75, a label ending in 3 and 0xFFFF0003. From item 65,536 on, the
        // unsigned sum wraps round to 0, and the last item holds 34,463.
        Ids().mask->SetValue(item, 0xFFFF0000u + i);
        root->items.push_back(item);
    }
    return root;
}

// Counts the bytes and keeps them only when asked: the time of a save is
// the writer's, not that of a growing string.
class SinkBuffer : public std::streambuf
{
public:
    explicit SinkBuffer(std::string* keep) : m_keep(keep) {}
    size_t bytes = 0;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        bytes += size_t(n);
        if (m_keep)
            m_keep->append(s, size_t(n));
        // Reporting all n characters as taken keeps the stream good; a smaller number would make
        // it set its error state.
        return n;
    }
    // The buffer has no put area, so characters written singly arrive here and are counted through
    // xsputn(). A byte 0xFF comes as 255 and is not mistaken for EOF.
    int overflow(int c) override
    {
        if (c != EOF) {
            char ch = char(c);
            xsputn(&ch, 1);
        }
        return c;
    }

private:
    std::string* m_keep;
};

size_t SaveTree(BenchRoot& root, std::string* keep = nullptr)
{
    // The same tree is saved in every iteration, so the check flags of root and items are reset
    // first, whatever the last save left in them.
    root.SetCheck(false);
    for (const d2aSmrtPtr<d2aObject>& item : root.items)
        item->SetCheck(false);
    SinkBuffer sink(keep);
    std::ostream stream(&sink);
    d2aIOHandlerXmlSerOut out;
    out.Save(stream, &root);
    // Complete without a flush, since the sink holds nothing back.
    return sink.bytes;
}

void BM_SaveObjects(benchmark::State& state)
{
    d2aSmrtPtr<BenchRoot> root = MakeTree();
    size_t bytes = 0;
    for (auto _ : state)
        bytes = SaveTree(*root);
    state.SetItemsProcessed(state.iterations() * ObjectCount);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SaveObjects)->Unit(benchmark::kMillisecond);

void BM_LoadObjects(benchmark::State& state)
{
    d2aSmrtPtr<BenchRoot> source = MakeTree();
    std::string text;
    SaveTree(*source, &text);
    // The text now holds everything, so the source tree is released and does not take up memory
    // during the timed loads.
    source = nullptr;
    for (auto _ : state) {
        std::istringstream stream(text);
        d2aIOHandlerXmlSerIn in;
        // A new root for each round, so the count below starts from zero; its release at the end
        // of the round is timed as well.
        d2aSmrtPtr<BenchRoot> root = new BenchRoot;
        in.Load(stream, root);
        if (root->items.size() != size_t(ObjectCount))
            state.SkipWithError("not every object was read");
    }
    state.SetItemsProcessed(state.iterations() * ObjectCount);
}
BENCHMARK(BM_LoadObjects)->Unit(benchmark::kMillisecond);

} // namespace
