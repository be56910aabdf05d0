/*
 * Computes the WHIRLPOOL hash of a byte buffer, and of a wxString code through its UTF-16 bytes.
 * The lookup tables are built at the first use and shared by all later calls. WhirlpoolDigest
 * feeds whole 64-byte blocks straight from the input to ProcessBlock, then one or two padded
 * blocks from a local buffer. Each block updates the eight 64-bit rows of the running hash, which
 * are written out big-endian at the end.
 */
#include "common/Whirlpool.h"

#include <cstring>
#include <vector>

namespace
{

constexpr int Rounds = 10;
constexpr size_t BlockSize = 64;
constexpr size_t LengthFieldSize = 32;

// The S-box is built from its three 4-bit mini-boxes (E, its inverse and R)
// rather than typed in as 256 numbers: a typo would be far harder to find.
struct Tables {
    uint8_t sbox[256];
    // column[t][x]: row x of the circulant matrix cir(1,1,4,1,8,5,2,9)
    // applied to S[x], rotated right by t bytes, packed big-endian.
    uint64_t column[8][256];
    uint64_t roundConstant[Rounds + 1];
};

uint8_t GfMul(uint8_t a, uint8_t b)
{
    // Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x^2 + 1.
    uint8_t product = 0;
    // Shift and add: a is doubled and reduced at each step and added where b has a bit. For a =
    // 0x80 and b = 2 the doubling overflows to 0x1D, which is the product.
    while (b) {
        if (b & 1)
            product ^= a;
        a = static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1D : 0));
        b >>= 1;
    }
    return product;
}

void BuildSbox(uint8_t* sbox)
{
    static const uint8_t E[16] = {0x1, 0xB, 0x9, 0xC, 0xD, 0x6, 0xF, 0x3,
                                  0xE, 0x8, 0x7, 0x4, 0xA, 0x2, 0x5, 0x0};
    static const uint8_t R[16] = {0x7, 0xC, 0xB, 0xD, 0xE, 0x4, 0x9, 0xF,
                                  0x6, 0x3, 0x8, 0xA, 0x2, 0x5, 0x1, 0x0};
    uint8_t Einv[16];
    for (uint8_t i = 0; i < 16; ++i)
        Einv[E[i]] = i;
    // For u = 0: a = 1, b = 0xF, r = R[0xE] = 1, so the entry is E[0] and Einv[0xE], that is 0x18.
    for (int u = 0; u < 256; ++u) {
        uint8_t a = E[u >> 4];
        uint8_t b = Einv[u & 0x0F];
        uint8_t r = R[a ^ b];
        sbox[u] = static_cast<uint8_t>((E[a ^ r] << 4) | Einv[b ^ r]);
    }
}

const Tables& GetTables()
{
    static const Tables tables = [] {
        Tables t{};
        // Has to come first, as the columns and the round constants are both taken from the S-box.
        BuildSbox(t.sbox);
        static const uint8_t circulant[8] = {1, 1, 4, 1, 8, 5, 2, 9};
        for (int x = 0; x < 256; ++x) {
            uint64_t v = 0;
            // The first coefficient ends up in the top byte: x = 0 with S = 0x18 gives
            // 0x18186018C07830D8.
            for (int k = 0; k < 8; ++k)
                v = (v << 8) | GfMul(t.sbox[x], circulant[k]);
            // Rotation 0 is a case of its own, because a shift by 64 bits is undefined.
            for (int rot = 0; rot < 8; ++rot)
                t.column[rot][x] = rot == 0 ? v : (v >> (8 * rot)) | (v << (64 - 8 * rot));
        }
        // Round r takes the S-box entries 8(r-1) to 8(r-1)+7; element 0 is not used, so that the
        // index is the round number.
        for (int r = 1; r <= Rounds; ++r) {
            uint64_t c = 0;
            for (int j = 0; j < 8; ++j)
                c = (c << 8) | t.sbox[8 * (r - 1) + j];
            t.roundConstant[r] = c;
        }
        return t;
    }();
    return tables;
}

// One round's substitution, column shift and mixing of an 8 x 8 state.
void Transform(const Tables& t, const uint64_t in[8], uint64_t out[8])
{
    for (int i = 0; i < 8; ++i) {
        uint64_t v = 0;
        // Byte k, counted from the top, comes from the row k places above, wrapping round: for i =
        // 0 and k = 1 that is row 7. Since each result mixes eight input rows, in and out must be
        // different arrays.
        for (int k = 0; k < 8; ++k)
            v ^= t.column[k][(in[(i - k) & 7] >> (56 - 8 * k)) & 0xFF];
        out[i] = v;
    }
}

void ProcessBlock(const Tables& t, uint64_t hash[8], const uint8_t* block)
{
    uint64_t message[8], key[8], state[8], next[8];
    for (int i = 0; i < 8; ++i) {
        uint64_t v = 0;
        for (int j = 0; j < 8; ++j)
            v = (v << 8) | block[8 * i + j];
        message[i] = v;
        key[i] = hash[i];
        state[i] = v ^ key[i];
    }
    for (int r = 1; r <= Rounds; ++r) {
        // The key goes first: the state of this round is mixed with the key just made from the
        // previous one.
        Transform(t, key, next);
        next[0] ^= t.roundConstant[r];
        std::memcpy(key, next, sizeof key);
        Transform(t, state, next);
        for (int i = 0; i < 8; ++i)
            state[i] = next[i] ^ key[i];
    }
    // Miyaguchi-Preneel chaining.
    for (int i = 0; i < 8; ++i)
        hash[i] ^= state[i] ^ message[i];
}

} // namespace

void WhirlpoolDigest(const void* data, size_t length, uint8_t* output)
{
    const Tables& t = GetTables();
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint64_t hash[8] = {};

    size_t whole = length - length % BlockSize;
    for (size_t off = 0; off < whole; off += BlockSize)
        ProcessBlock(t, hash, bytes + off);

    // Padding: a 1 bit, zeros, then the bit count in the last 32 bytes.
    uint8_t tail[2 * BlockSize] = {};
    size_t rest = length - whole;
    // An empty input may come with a null pointer, which memcpy must not get.
    if (rest)
        std::memcpy(tail, bytes + whole, rest);
    tail[rest] = 0x80;
    // The 0x80 byte and the length field need 33 bytes, so up to 31 left-over bytes fit into one
    // block and 32 need two.
    size_t tailSize = rest + 1 + LengthFieldSize <= BlockSize ? BlockSize : 2 * BlockSize;
    uint64_t bitsLow = static_cast<uint64_t>(length) << 3;
    // The three bits that the shift by 3 pushes out of the low word.
    uint64_t bitsHigh = static_cast<uint64_t>(length) >> 61;
    for (int j = 0; j < 8; ++j) {
        // Written backwards from the end, hence big-endian: 3 bytes of input are 24 bits and end
        // in 0x18. The upper 16 bytes of the field stay zero.
        tail[tailSize - 1 - j] = static_cast<uint8_t>(bitsLow >> (8 * j));
        tail[tailSize - 9 - j] = static_cast<uint8_t>(bitsHigh >> (8 * j));
    }
    for (size_t off = 0; off < tailSize; off += BlockSize)
        ProcessBlock(t, hash, tail + off);

    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            output[8 * i + j] = static_cast<uint8_t>(hash[i] >> (56 - 8 * j));
}

// Hashes the code as UTF-16 with the low byte first, without byte order mark or terminator, so the
// digest does not depend on the platform's wchar_t or byte order.
std::array<uint8_t, WhirlpoolDigestSize> AccessCodeDigest(const wxString& code)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(2 * code.length());
    auto put = [&bytes](uint32_t unit) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    };
    for (wxUniChar ch : code) {
        uint32_t cp = ch.GetValue();
        if (cp >= 0x10000) {
            // Surrogate pair: U+1F600 leaves 0xF600 and gives 0xD83D and 0xDE00.
            cp -= 0x10000;
            put(0xD800 | (cp >> 10));
            put(0xDC00 | (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    std::array<uint8_t, WhirlpoolDigestSize> digest{};
    WhirlpoolDigest(bytes.data(), bytes.size(), digest.data());
    return digest;
}
