#include <derav2a/general/d2aNodeAllocator.h>

#include <sys/mman.h>

#include <mutex>
#include <new>
#include <vector>

constinit thread_local d2aNodePool::Shelves d2aNodePool::t_shelves;

namespace
{

// What threads handed on, as runs of free blocks per size, and every slab
// ever taken. Made once and never freed: threads and the destructors of
// statics give blocks back until the process is gone.
struct NodePoolStore {
    std::mutex lock;
    d2aNodePool::Free* runs[d2aNodePool::Kinds] = {};
    std::vector<void*> slabs;
    // What is left of the area the next slabs are cut from.
    char* areaNext = nullptr;
    char* areaEnd = nullptr;
};

// Slabs come from areas mapped apart from the heap: slabs kept for good
// between the heap's chunks would split its free memory, and a large open
// after a close would take fresh pages where it reused freed ones. The leak
// checker of the address sanitizer reads the heap for references, so there
// the slabs come from the heap.
char* NewNodePoolSlab([[maybe_unused]] NodePoolStore& store)
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<char*>(::operator new(d2aNodePool::SlabBytes));
#else
    constexpr std::size_t AreaBytes = 64 * d2aNodePool::SlabBytes;
    if (store.areaNext == store.areaEnd) {
        void* area = ::mmap(nullptr, AreaBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED)
            throw std::bad_alloc();
        store.areaNext = static_cast<char*>(area);
        store.areaEnd = store.areaNext + AreaBytes;
    }
    char* slab = store.areaNext;
    store.areaNext += d2aNodePool::SlabBytes;
    return slab;
#endif
}

NodePoolStore& TheNodePoolStore()
{
    static NodePoolStore* store = new NodePoolStore;
    return *store;
}

} // namespace

// Hands a thread's shelves to the store when the thread ends; from then on
// the thread takes and gives one block at a time through the store.
class d2aNodePoolThreadEnd
{
public:
    ~d2aNodePoolThreadEnd()
    {
        d2aNodePool::Shelves& mine = d2aNodePool::t_shelves;
        NodePoolStore& store = TheNodePoolStore();
        std::lock_guard hold(store.lock);
        for (std::size_t kind = 0; kind < d2aNodePool::Kinds; ++kind) {
            d2aNodePool::Shelf& shelf = mine.kinds[kind];
            const std::size_t bytes = (kind + 1) * d2aNodePool::Step;
            if (shelf.free)
                d2aNodePool::Store(store.runs[kind], shelf.free, shelf.count, bytes);
            if (shelf.next != shelf.end)
                d2aNodePool::Store(store.runs[kind], d2aNodePool::Link(shelf.next, shelf.end, bytes),
                                   std::size_t(shelf.end - shelf.next) / bytes, bytes);
            shelf = {nullptr, d2aNodePool::Keep, nullptr, nullptr};
        }
        mine.ended = true;
    }
};

void d2aNodePool::Start() noexcept
{
    static thread_local d2aNodePoolThreadEnd end;
    (void)end;
    for (Shelf& shelf : t_shelves.kinds)
        shelf.count = 0;
    t_shelves.started = true;
}

d2aNodePool::Free* d2aNodePool::Link(char* first, char* end, std::size_t bytes)
{
    for (char* block = first; block != end; block += bytes) {
        Reveal(block, bytes);
        Free* free = reinterpret_cast<Free*>(block);
        free->next = block + bytes == end ? nullptr : reinterpret_cast<Free*>(block + bytes);
        Hide(block, bytes);
    }
    return reinterpret_cast<Free*>(first);
}

void d2aNodePool::Store(Free*& runs, Free* first, std::size_t length, std::size_t bytes) noexcept
{
    Reveal(first, bytes);
    first->nextRun = runs;
    first->runLength = length;
    Hide(first, bytes);
    runs = first;
}

d2aNodePool::Free* d2aNodePool::Unstore(Free*& runs, std::size_t& length, std::size_t bytes) noexcept
{
    Free* first = runs;
    Reveal(first, bytes);
    runs = first->nextRun;
    length = first->runLength;
    Hide(first, bytes);
    return first;
}

void* d2aNodePool::Refill(std::size_t kind)
{
    if (!t_shelves.started)
        Start();
    Shelf& shelf = t_shelves.kinds[kind];
    const std::size_t bytes = (kind + 1) * Step;
    NodePoolStore& store = TheNodePoolStore();
    std::lock_guard hold(store.lock);
    if (!store.runs[kind]) {
        store.slabs.reserve(store.slabs.size() + 1);
        char* slab = NewNodePoolSlab(store);
        store.slabs.push_back(slab);
        Hide(slab, SlabBytes);
        char* end = slab + SlabBytes / bytes * bytes;
        if (!t_shelves.ended) {
            shelf.next = slab + bytes;
            shelf.end = end;
            Reveal(slab, bytes);
            return slab;
        }
        Store(store.runs[kind], Link(slab, end, bytes), std::size_t(end - slab) / bytes, bytes);
    }
    std::size_t length = 0;
    Free* run = Unstore(store.runs[kind], length, bytes);
    Reveal(run, bytes);
    Free* rest = run->next;
    if (t_shelves.ended) {
        // One block at a time: a thread that has ended keeps nothing.
        if (rest)
            Store(store.runs[kind], rest, length - 1, bytes);
    } else {
        shelf.free = rest;
        shelf.count = length - 1;
    }
    return run;
}

void d2aNodePool::HandOn(std::size_t kind) noexcept
{
    Shelf& shelf = t_shelves.kinds[kind];
    if (!t_shelves.started) {
        Start();
        shelf.count = 1;
        return;
    }
    const std::size_t bytes = (kind + 1) * Step;
    NodePoolStore& store = TheNodePoolStore();
    std::lock_guard hold(store.lock);
    if (t_shelves.ended) {
        Store(store.runs[kind], shelf.free, shelf.count - Keep, bytes);
        shelf.free = nullptr;
        shelf.count = Keep;
        return;
    }
    Store(store.runs[kind], shelf.free, shelf.count, bytes);
    shelf.free = nullptr;
    shelf.count = 0;
}

std::size_t d2aNodePool::SlabsTaken()
{
    NodePoolStore& store = TheNodePoolStore();
    std::lock_guard hold(store.lock);
    return store.slabs.size();
}
