// An allocator for the nodes of node-based containers that takes single
// nodes from d2aNodePool: a list's nodes made one after the other lie side
// by side, several to a cache line.
#pragma once

#include <derav2a/general/d2aBlockPool.h>

#include <cstddef>
#include <memory>
#include <type_traits>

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
    static constexpr bool Pooled = d2aPoolsNodes && d2aNodePool::Serves(sizeof(T), alignof(T));
};
