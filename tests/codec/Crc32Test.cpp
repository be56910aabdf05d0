/*
 * Checks Crc32 against fixed results of the common CRC-32 without its final inversion; an empty
 * text or a negative length gives the untouched start value 0xFFFFFFFF.
 */
#include "codec/Crc32.h"

#include <gtest/gtest.h>

TEST(Crc32, MatchesTheInvertedCommonChecksum)
{
    struct Case {
        const char* text;
        int32_t len;
        uint32_t crc;
    } cases[] = {
        {"abc", 3, 0xCADBBE3Du},
        {"123456789", 9, 0x340BC6D9u},
        {"", 0, 0xFFFFFFFFu},
        {"abc", -5, 0xFFFFFFFFu},
        // High bytes must not be sign-extended into the register.
        {"\xFF\x80", 2, 0xC0BA9352u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Crc32(c.text, c.len), c.crc) << c.text << " / " << c.len;
}
