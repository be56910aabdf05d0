#include <derav2a/xmlparse/d2aHugePages.h>

#include <sys/mman.h>

d2aHugePageRange d2aHugePagesInside(const void* start, std::size_t size)
{
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t mask = d2aHugePageSize - 1;
    // The bytes up to the first huge page's start, then as many whole
    // pages as the rest holds; a buffer past the end of the address space
    // has none.
    const std::uintptr_t before = (d2aHugePageSize - (first & mask)) & mask;
    if (size > UINTPTR_MAX - first || before >= size || size - before < d2aHugePageSize)
        return {first, first};
    const std::uintptr_t from = first + before;
    return {from, from + ((size - before) & ~mask)};
}

void d2aAskHugePages(void* start, std::size_t size)
{
    const d2aHugePageRange range = d2aHugePagesInside(start, size);
    if (range.to > range.from)
        madvise(reinterpret_cast<void*>(range.from), range.to - range.from, MADV_HUGEPAGE);
}
