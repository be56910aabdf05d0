#include <derav2a/general/d2aBlockPool.h>

#include <sys/mman.h>

#include <mutex>
#include <new>
#include <vector>

template <class Sizes> constinit thread_local typename d2aBlockPool<Sizes>::Shelves d2aBlockPool<Sizes>::t_shelves;

namespace
{

// What threads handed on, as runs of free blocks per size, and every slab
// ever taken. Made once and never freed: threads and the destructors of
// statics give blocks back until the process is gone.
template <class Sizes> struct BlockPoolStore {
    using Pool = d2aBlockPool<Sizes>;
    std::mutex lock;
    typename Pool::Free* runs[Pool::Kinds] = {};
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
template <class Sizes> char* NewBlockPoolSlab([[maybe_unused]] BlockPoolStore<Sizes>& store)
{
    using Pool = d2aBlockPool<Sizes>;
#if defined(D2A_BLOCK_POOL_ASAN)
    return static_cast<char*>(::operator new(Pool::SlabBytes));
#else
    constexpr std::size_t AreaBytes = 64 * Pool::SlabBytes;
    if (store.areaNext == store.areaEnd) {
        void* area = ::mmap(nullptr, AreaBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED)
            throw std::bad_alloc();
        store.areaNext = static_cast<char*>(area);
        store.areaEnd = store.areaNext + AreaBytes;
    }
    char* slab = store.areaNext;
    store.areaNext += Pool::SlabBytes;
    return slab;
#endif
}

template <class Sizes> BlockPoolStore<Sizes>& TheBlockPoolStore()
{
    static BlockPoolStore<Sizes>* store = new BlockPoolStore<Sizes>;
    return *store;
}

} // namespace

// Hands a thread's shelves to the store when the thread ends; from then on
// the thread takes and gives one block at a time through the store.
template <class Sizes> class d2aBlockPoolThreadEnd
{
    using Pool = d2aBlockPool<Sizes>;

public:
    ~d2aBlockPoolThreadEnd()
    {
        typename Pool::Shelves& mine = Pool::t_shelves;
        BlockPoolStore<Sizes>& store = TheBlockPoolStore<Sizes>();
        std::lock_guard hold(store.lock);
        for (std::size_t kind = 0; kind < Pool::Kinds; ++kind) {
            typename Pool::Shelf& shelf = mine.kinds[kind];
            const std::size_t bytes = (kind + 1) * Pool::Step;
            if (shelf.free)
                Pool::Store(store.runs[kind], shelf.free, shelf.count, bytes);
            if (shelf.next != shelf.end)
                Pool::Store(store.runs[kind], Pool::Link(shelf.next, shelf.end, bytes),
                            std::size_t(shelf.end - shelf.next) / bytes, bytes);
            shelf = {nullptr, Pool::Keep, nullptr, nullptr};
        }
        mine.ended = true;
    }
};

template <class Sizes> void d2aBlockPool<Sizes>::Start() noexcept
{
    static thread_local d2aBlockPoolThreadEnd<Sizes> end;
    (void)end;
    for (Shelf& shelf : t_shelves.kinds)
        shelf.count = 0;
    t_shelves.started = true;
}

template <class Sizes>
typename d2aBlockPool<Sizes>::Free* d2aBlockPool<Sizes>::Link(char* first, char* end, std::size_t bytes)
{
    for (char* block = first; block != end; block += bytes) {
        Reveal(block, bytes);
        Free* free = reinterpret_cast<Free*>(block);
        free->next = block + bytes == end ? nullptr : reinterpret_cast<Free*>(block + bytes);
        Hide(block, bytes);
    }
    return reinterpret_cast<Free*>(first);
}

template <class Sizes>
void d2aBlockPool<Sizes>::Store(Free*& runs, Free* first, std::size_t length, std::size_t bytes) noexcept
{
    Reveal(first, bytes);
    first->nextRun = runs;
    first->runLength = length;
    Hide(first, bytes);
    runs = first;
}

template <class Sizes>
typename d2aBlockPool<Sizes>::Free* d2aBlockPool<Sizes>::Unstore(Free*& runs, std::size_t& length, std::size_t bytes) noexcept
{
    Free* first = runs;
    Reveal(first, bytes);
    runs = first->nextRun;
    length = first->runLength;
    Hide(first, bytes);
    return first;
}

template <class Sizes> void* d2aBlockPool<Sizes>::Refill(std::size_t kind)
{
    if (!t_shelves.started)
        Start();
    Shelf& shelf = t_shelves.kinds[kind];
    const std::size_t bytes = (kind + 1) * Step;
    BlockPoolStore<Sizes>& store = TheBlockPoolStore<Sizes>();
    std::lock_guard hold(store.lock);
    if (!store.runs[kind]) {
        store.slabs.reserve(store.slabs.size() + 1);
        char* slab = NewBlockPoolSlab(store);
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

template <class Sizes> void d2aBlockPool<Sizes>::HandOn(std::size_t kind) noexcept
{
    Shelf& shelf = t_shelves.kinds[kind];
    if (!t_shelves.started) {
        Start();
        shelf.count = 1;
        return;
    }
    const std::size_t bytes = (kind + 1) * Step;
    BlockPoolStore<Sizes>& store = TheBlockPoolStore<Sizes>();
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

template <class Sizes> std::size_t d2aBlockPool<Sizes>::SlabsTaken()
{
    BlockPoolStore<Sizes>& store = TheBlockPoolStore<Sizes>();
    std::lock_guard hold(store.lock);
    return store.slabs.size();
}

template class d2aBlockPool<d2aNodeBlocks>;
template class d2aBlockPool<d2aObjectBlocks>;
