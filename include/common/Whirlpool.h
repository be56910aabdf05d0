// Whirlpool digest (512 bits), used for the controllers' access codes: the
// image stores the digest of a code, never the code itself.
#pragma once

#include <wx/string.h>

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr size_t WhirlpoolDigestSize = 64;

// Digest of `length` bytes at `data` into the 64 bytes at `output`. Keeps no
// state between calls.
void WhirlpoolDigest(const void* data, size_t length, uint8_t* output);

// Digest of an access code as the images store it: the code's UTF-16
// little-endian code units, without byte-order mark or terminating zero.
// Two codes are the same when their digests are equal.
std::array<uint8_t, WhirlpoolDigestSize> AccessCodeDigest(const wxString& code);
