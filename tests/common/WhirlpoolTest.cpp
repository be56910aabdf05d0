/*
 * Checks WhirlpoolDigest against known vectors and AccessCodeDigest against the digest of the same
 * text encoded by hand. Both sides are compared as upper-case hex text, which keeps a failure
 * readable. The access code tests rely on WhirlpoolDigest being right, so look at the vectors
 * first when both fail.
 */
#include "common/Whirlpool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{

std::string Hex(const uint8_t* digest)
{
    std::string out;
    // Two digits and the terminating zero. Each byte keeps its leading zero, so 64 bytes always
    // give 128 digits.
    char buf[3];
    for (size_t i = 0; i < WhirlpoolDigestSize; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", digest[i]);
        out += buf;
    }
    return out;
}

std::string DigestHex(const std::string& text)
{
    uint8_t digest[WhirlpoolDigestSize];
    WhirlpoolDigest(text.data(), text.size(), digest);
    return Hex(digest);
}

} // namespace

// The published test vectors of the final Whirlpool: tails that leave room
// for the length field in one block, tails that need a second block (62
// bytes) and a tail behind a full block (80 bytes).
TEST(Whirlpool, PublishedVectors)
{
    struct Case {
        std::string message;
        const char* digest;
    };
    // A block has 64 bytes, and the padding needs one byte for its marker bit and 32 for the
    // length. A tail of up to 31 bytes therefore fits into one block: 26 letters do, 62 characters
    // do not, and 80 leave a tail of 16 behind the full block.
    const Case cases[] = {
        {"", "19FA61D75522A4669B44E39C1D2E1726C530232130D407F89AFEE0964997F7A73E83BE698B288FEBCF88E3E03C4F075"
             "7EA8964E59B63D93708B138CC42A66EB3"},
        {"a", "8ACA2602792AEC6F11A67206531FB7D7F0DFF59413145E6973C45001D0087B42D11BC645413AEFF63A42391A39145A"
              "591A92200D560195E53B478584FDAE231A"},
        {"abc", "4E2448A4C6F486BB16B6562C73B4020BF3043E3A731BCE721AE1B303D97E6D4C7181EEBDB6C57E277D0E34957114"
                "CBD6C797FC9D95D8B582D225292076D4EEF5"},
        {"message digest", "378C84A4126E2DC6E56DCC7458377AAC838D00032230F53CE1F5700C0FFB4D3B8421557659EF55C10"
                           "6B4B52AC5A4AAA692ED920052838F3362E86DBD37A8903E"},
        {"abcdefghijklmnopqrstuvwxyz", "F1D754662636FFE92C82EBB9212A484A8D38631EAD4238F5442EE13B8054E41B08BF2"
                                       "A9251C30B6A0B8AAE86177AB4A6F68F673E7207865D5D9819A3DBA4EB3B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "DC37E008CF9EE69BF11F00ED9ABA26901DD7C28CDEC066CC6AF42E40F82F3A1E08EBA26629129D8FB7CB57211B9281A6551"
         "7CC879D7B962142C65F5A7AF01467"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "466EF18BABB0154D25B9D38A6414F5C08784372BCCB204D6549C4AFADB6014294D5BD8DF2A6C44E538CD047B2681A51A2C6"
         "0481E88C5A20B2C2A80CF3A9A083B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DigestHex(c.message), c.digest) << '"' << c.message << '"';
}

TEST(Whirlpool, AccessCodeDigestsUtf16LittleEndianUnits)
{
    // "Ab" as UTF-16LE without byte-order mark or terminator.
    const uint8_t units[] = {'A', 0, 'b', 0};
    uint8_t expected[WhirlpoolDigestSize];
    WhirlpoolDigest(units, sizeof units, expected);
    // The returned digest is a temporary that lives until the end of this statement, long enough
    // for Hex to read it.
    EXPECT_EQ(Hex(AccessCodeDigest("Ab").data()), Hex(expected));

    // U+1F600 lies beyond 16 bits and has to be split: less 0x10000 it is 0xF600, whose upper ten
    // bits give D83D and lower ten DE00, each stored low byte first.
    const uint8_t umlaut[] = {0xE4, 0x00, 0x3D, 0xD8, 0x00, 0xDE}; // U+00E4 U+1F600
    WhirlpoolDigest(umlaut, sizeof umlaut, expected);
    EXPECT_EQ(Hex(AccessCodeDigest(wxString::FromUTF8("\xC3\xA4\xF0\x9F\x98\x80")).data()), Hex(expected));

    auto empty = AccessCodeDigest("");
    // An empty code is the digest of no bytes at all, so it has a value of its own, different from
    // that of "0".
    EXPECT_EQ(Hex(empty.data()), DigestHex(""));
    EXPECT_NE(empty, AccessCodeDigest("0"));
    EXPECT_NE(AccessCodeDigest("Code"), AccessCodeDigest("code"));
}
