// Patches a valid image from fuzz input: records of a 4-byte little-endian
// offset, a 2-byte length and that many bytes, applied in turn (an offset
// past the image wraps around), so that every area and the version word
// can be reached.
#pragma once

#include "codec/DatEeprom.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pelkofuzz
{

inline void PatcheImage(DatEeprom& ee, const uint8_t* data, size_t size)
{
    const uint32_t groesse = ee.GetGroesse();
    while (size >= 6) {
        const uint32_t offset = (uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 |
                                 uint32_t(data[3]) << 24) % groesse;
        const size_t anz = std::min<size_t>({size_t(data[4]) | size_t(data[5]) << 8, size - 6, groesse - offset});
        std::memcpy(ee.GetData() + offset, data + 6, anz);
        data += 6 + anz;
        size -= 6 + anz;
    }
}

} // namespace pelkofuzz
