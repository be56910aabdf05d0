// Checksum of the function-data image.
#pragma once

#include <cstdint>

// The reflected CRC-32 of the IEEE 802.3 polynomial, started at 0xFFFFFFFF and
// returned without the final inversion of the common CRC-32: the function-data
// files carry it in this form. A length of 0 or less gives 0xFFFFFFFF.
uint32_t Crc32(const void* data, int32_t len);
