#include "codec/Crc32.h"

#include <zlib.h>

uint32_t Crc32(const void* data, int32_t len)
{
    if (len <= 0)
        return 0xFFFFFFFFu;
    // zlib computes the same register by table, some thirty times faster than
    // bit by bit (a full controller image is checksummed on every save and
    // load), and returns it inverted, as the common CRC-32 is.
    return ~static_cast<uint32_t>(crc32(0L, static_cast<const Bytef*>(data), static_cast<uInt>(len)));
}
