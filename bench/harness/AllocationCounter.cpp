#include "BenchSupport.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> allocations{0};
std::atomic<long long> allocatedBytes{0};
} // namespace

long long pelkobench::Allocations()
{
    return allocations.load();
}

long long pelkobench::AllocatedBytes()
{
    return allocatedBytes.load();
}

// Counting replacements of the global allocation functions. GCC takes the
// free() in a replaced delete for a mismatch with new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    ++allocations;
    allocatedBytes += static_cast<long long>(size);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

#pragma GCC diagnostic pop
