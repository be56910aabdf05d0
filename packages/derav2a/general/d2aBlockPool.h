// Blocks of a few fixed sizes, cut one after the other from slabs.
//
// A walk over a drawing reads each list node before it reaches the object
// the node holds, and each object before its children. From the general heap
// every node and every object is a chunk of its own between chunks of every
// other size, so a walk waits for memory once for each. Blocks of one size
// made one after the other (a file being read, a copy of a list) come from
// here side by side, and the memory system's fetch of the next lines brings
// the next block along.
#pragma once

#include <cstddef>

template <class Sizes> class d2aBlockPoolThreadEnd;

// Free blocks are closed to the address sanitizer and to valgrind's memory
// checker, so that a block used after it was given back is reported as it
// would be from the heap.
#if defined(__SANITIZE_ADDRESS__)
#define D2A_BLOCK_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define D2A_BLOCK_POOL_ASAN 1
#endif
#endif
#if defined(D2A_BLOCK_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#elif __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#define D2A_BLOCK_POOL_MEMCHECK 1
#endif

// In an executable the shelves lie at a fixed offset from the thread
// pointer (local-exec), not at one the linker writes into the code. With the
// initial-exec default, GCC's null check of the shelves' address tests the
// flags of the add that forms it, and the linker turns that add into a lea,
// which sets none: the check read the flags of whatever came before and, at
// the end of every thread, reported the shelves as null. A shared library
// keeps the default model, which it needs.
#if defined(__PIE__) || !defined(__PIC__)
#define D2A_BLOCK_POOL_TLS [[gnu::tls_model("local-exec")]]
#else
#define D2A_BLOCK_POOL_TLS
#endif

// Every thread keeps its own shelf of free blocks per size, so taking and
// giving back never waits for a lock; a block may be given back on another
// thread than the one that took it, it then serves that thread. A thread's
// surplus and what it holds when it ends go to a common store under a lock,
// from which the others refill. Slabs are kept for the life of the process:
// a block is only ever reused as a block of the same size.
template <class Sizes> class d2aBlockPool
{
public:
    static constexpr std::size_t Step = Sizes::Step;
    static constexpr std::size_t Largest = Sizes::Largest;
    static constexpr std::size_t Kinds = Largest / Step;
    static constexpr std::size_t SlabBytes = Sizes::SlabBytes;
    // Free blocks of one size a thread keeps before it hands them on.
    static constexpr std::size_t Keep = Sizes::Keep;

    // A free block; the first of a run handed on also leads to the next run.
    struct Free {
        Free* next;
        Free* nextRun;
        std::size_t runLength;
    };

    // Whether blocks of this size and alignment come from the pool.
    static constexpr bool Serves(std::size_t size, std::size_t align)
    {
        return size >= sizeof(Free) && size <= Largest && align <= Step;
    }

    static void* Take(std::size_t size)
    {
        Shelf& shelf = t_shelves.kinds[Kind(size)];
        if (Free* block = shelf.free) {
            Reveal(block, Bytes(size));
            shelf.free = block->next;
            --shelf.count;
            return block;
        }
        if (shelf.next != shelf.end) {
            char* block = shelf.next;
            shelf.next += Bytes(size);
            Reveal(block, Bytes(size));
            return block;
        }
        return Refill(Kind(size));
    }

    static void Give(void* block, std::size_t size) noexcept
    {
        Shelf& shelf = t_shelves.kinds[Kind(size)];
        Free* free = static_cast<Free*>(block);
        free->next = shelf.free;
        Hide(free, Bytes(size));
        shelf.free = free;
        if (++shelf.count > Keep)
            HandOn(Kind(size));
    }

    // Slabs taken from the heap so far, by all threads together.
    static std::size_t SlabsTaken();

private:
    struct Shelf {
        Free* free = nullptr;
        // A thread's first give goes past Keep and so meets HandOn, which
        // registers the thread's end before the shelf holds anything.
        std::size_t count = Keep;
        char* next = nullptr;
        char* end = nullptr;
    };
    struct Shelves {
        Shelf kinds[Kinds];
        bool started = false;
        bool ended = false;
    };

    static constexpr std::size_t Kind(std::size_t size) { return (size - 1) / Step; }
    static constexpr std::size_t Bytes(std::size_t size) { return (Kind(size) + 1) * Step; }

    static void Reveal([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes)
    {
#if defined(D2A_BLOCK_POOL_ASAN)
        ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#elif defined(D2A_BLOCK_POOL_MEMCHECK)
        VALGRIND_MAKE_MEM_DEFINED(block, bytes);
#endif
    }
    static void Hide([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes)
    {
#if defined(D2A_BLOCK_POOL_ASAN)
        ASAN_POISON_MEMORY_REGION(block, bytes);
#elif defined(D2A_BLOCK_POOL_MEMCHECK)
        VALGRIND_MAKE_MEM_NOACCESS(block, bytes);
#endif
    }

    static void Start() noexcept;
    static void* Refill(std::size_t kind);
    static void HandOn(std::size_t kind) noexcept;
    // The blocks from first to end chained in order.
    static Free* Link(char* first, char* end, std::size_t bytes);
    static void Store(Free*& runs, Free* first, std::size_t length, std::size_t bytes) noexcept;
    static Free* Unstore(Free*& runs, std::size_t& length, std::size_t bytes) noexcept;
    friend class d2aBlockPoolThreadEnd<Sizes>;

    D2A_BLOCK_POOL_TLS static constinit thread_local Shelves t_shelves;
};

// List nodes (d2aNodeAllocator) and canvas objects each come from a pool of
// their own, so that the nodes of a list lie together as well as the objects
// they lead to. A slab of objects holds 16 of the largest size served,
// and a thread keeps fewer of them before it hands them on.
struct d2aNodeBlocks {
    static constexpr std::size_t Step = 8;
    static constexpr std::size_t Largest = 64;
    static constexpr std::size_t SlabBytes = 16384;
    static constexpr std::size_t Keep = 8192;
};
struct d2aObjectBlocks {
    static constexpr std::size_t Step = 16;
    static constexpr std::size_t Largest = 4096;
    static constexpr std::size_t SlabBytes = 65536;
    static constexpr std::size_t Keep = 1024;
};

// A build may leave list nodes and canvas objects to the heap
// (D2A_BLOCK_POOLS_OFF), to weigh the pools against another allocator.
#if defined(D2A_BLOCK_POOLS_OFF)
inline constexpr bool d2aPoolsNodes = false;
#else
inline constexpr bool d2aPoolsNodes = true;
#endif

// Whether canvas objects come from their pool. Under the address sanitizer
// and valgrind they come from the heap, where the checkers see each of them
// apart: a leaked object, a use after free or a member never set.
inline bool d2aPoolsObjects()
{
#if defined(D2A_BLOCK_POOLS_OFF) || defined(D2A_BLOCK_POOL_ASAN)
    return false;
#elif defined(D2A_BLOCK_POOL_MEMCHECK)
    static const bool pooled = !RUNNING_ON_VALGRIND;
    return pooled;
#else
    return true;
#endif
}

extern template class d2aBlockPool<d2aNodeBlocks>;
extern template class d2aBlockPool<d2aObjectBlocks>;
using d2aNodePool = d2aBlockPool<d2aNodeBlocks>;
using d2aObjectPool = d2aBlockPool<d2aObjectBlocks>;
