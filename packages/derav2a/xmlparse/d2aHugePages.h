// Buffers of a load that are about as large as the file read: the reader
// asks the system to back them with huge pages. Fresh memory comes one
// fault per 4 KiB page otherwise, and a project of a hundred controllers
// spent as long faulting in the copy of its file as its parser took for a
// tenth of it; one fault per 2 MiB costs next to nothing.
#pragma once

#include <cstddef>
#include <cstdint>

// The huge pages that lie wholly inside a buffer: [from, to), empty
// (from == to) when none does. Nothing outside the buffer is ever in it.
struct d2aHugePageRange {
    std::uintptr_t from;
    std::uintptr_t to;
};

constexpr std::size_t d2aHugePageSize = std::size_t(2) << 20;

d2aHugePageRange d2aHugePagesInside(const void* start, std::size_t size);

// Asks for huge pages for the part of the buffer they fill wholly, before
// the buffer is first written; only a request, which the system may
// refuse, and nothing the buffer holds changes.
void d2aAskHugePages(void* start, std::size_t size);
