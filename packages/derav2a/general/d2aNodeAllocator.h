// Small blocks of a few fixed sizes, cut one after the other from slabs,
// and an allocator for the nodes of node-based containers that takes them.
//
// A list walk reads each node before it reaches the object the node holds.
// From the general heap every node is a chunk of its own between the much
// larger objects, so a walk waits for memory once for the node and once for
// the object. Nodes made one after the other (a file being read, a copy of a
// list) come from here side by side, several to a cache line.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

// Free blocks are closed to the address sanitizer and to valgrind's memory
// checker, so that a node used after its list gave it back is reported as
// it would be from the heap.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#elif __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#define D2A_NODE_POOL_MEMCHECK 1
#endif

// Every thread keeps its own shelf of free blocks per size, so taking and
// giving back never waits for a lock; a block may be given back on another
// thread than the one that took it, it then serves that thread. A thread's
// surplus and what it holds when it ends go to a common store under a lock,
// from which the others refill. Slabs are kept for the life of the process:
// a block is only ever reused as a block of the same size.
class d2aNodePool
{
public:
    static constexpr std::size_t Step = 8;
    static constexpr std::size_t Largest = 64;
    static constexpr std::size_t Kinds = Largest / Step;
    static constexpr std::size_t SlabBytes = 16384;
    // Free blocks of one size a thread keeps before it hands them on.
    static constexpr std::size_t Keep = 8192;

    // A free block; the first of a run handed on also leads to the next run.
    struct Free {
        Free* next;
        Free* nextRun;
        std::size_t runLength;
    };

    // Whether blocks of this size and alignment come from the pool.
    static constexpr bool Serves(std::size_t size, std::size_t align)
    {
        return size >= sizeof(Free) && size <= Largest && align <= alignof(void*);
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
        Free* free;
        std::size_t count;
        char* next;
        char* end;
    };
    struct Shelves {
        // A thread's first give goes past Keep and so meets HandOn, which
        // registers the thread's end before the shelf holds anything.
        Shelf kinds[Kinds] = {{nullptr, Keep, nullptr, nullptr}, {nullptr, Keep, nullptr, nullptr},
                              {nullptr, Keep, nullptr, nullptr}, {nullptr, Keep, nullptr, nullptr},
                              {nullptr, Keep, nullptr, nullptr}, {nullptr, Keep, nullptr, nullptr},
                              {nullptr, Keep, nullptr, nullptr}, {nullptr, Keep, nullptr, nullptr}};
        bool started = false;
        bool ended = false;
    };

    static constexpr std::size_t Kind(std::size_t size) { return (size - 1) / Step; }
    static constexpr std::size_t Bytes(std::size_t size) { return (Kind(size) + 1) * Step; }

    static void Reveal([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes)
    {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#elif defined(D2A_NODE_POOL_MEMCHECK)
        VALGRIND_MAKE_MEM_DEFINED(block, bytes);
#endif
    }
    static void Hide([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes)
    {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_POISON_MEMORY_REGION(block, bytes);
#elif defined(D2A_NODE_POOL_MEMCHECK)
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
    friend class d2aNodePoolThreadEnd;

    static constinit thread_local Shelves t_shelves;
};

// Takes single nodes from d2aNodePool, anything else from the heap. All
// instances are equal, so containers may splice between each other.
template <class T> class d2aNodeAllocator
{
public:
    using value_type = T;
    using is_always_equal = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;

    d2aNodeAllocator() noexcept = default;
    template <class U> d2aNodeAllocator(const d2aNodeAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (Pooled && n == 1)
            return static_cast<T*>(d2aNodePool::Take(sizeof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (Pooled && n == 1)
            d2aNodePool::Give(p, sizeof(T));
        else
            std::allocator<T>().deallocate(p, n);
    }

    template <class U> bool operator==(const d2aNodeAllocator<U>&) const noexcept { return true; }

private:
    static constexpr bool Pooled = d2aNodePool::Serves(sizeof(T), alignof(T));
};
