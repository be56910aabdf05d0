// Raw little-endian fields of the controller image, for records that store
// a number without a value object of its own.
#pragma once

#include <cstdint>

inline void EepromSchreibS32(char*& pos, int32_t v)
{
    const uint32_t bits = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        *pos++ = static_cast<char>(bits >> (8 * i));
}

inline int32_t EepromLiesS32(const char*& pos)
{
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= uint32_t(static_cast<uint8_t>(*pos++)) << (8 * i);
    return static_cast<int32_t>(bits);
}

inline uint8_t EepromLiesU8(const char*& pos)
{
    return static_cast<uint8_t>(*pos++);
}
