/*
 * Computes the reflected CRC-32 bit by bit, without the final inversion, so empty input yields
 * 0xFFFFFFFF.
 */
#include "Crc32.h"

uint32_t Crc32(const void* data, int32_t len)
{
    uint32_t crc = 0xFFFFFFFFu;
    const auto* p = static_cast<const uint8_t*>(data);
    for (int32_t i = 0; i < len; ++i) {
        crc ^= p[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc;
}
