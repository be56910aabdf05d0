// Asks the memory system for the first lines of an object a walk will read
// soon, so that the walk does not wait for each object in turn where the
// objects lie apart in memory.
#pragma once

#include <cstddef>

inline void d2aAskAhead(const void* object, std::size_t lines)
{
    const char* bytes = static_cast<const char*>(object);
    for (std::size_t line = 0; line < lines; ++line)
        __builtin_prefetch(bytes + 64 * line);
}
