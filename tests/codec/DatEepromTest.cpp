/*
 * Exercises DatEeprom on images in memory: allocation, checksum, zlib packing, range-checked reads
 * with collected errors, and the hex text lines. An image has 16 bytes that checksum and packing
 * leave alone, a four-byte checksum at 16, and from 32 on the payload it covers; packing replaces
 * everything from 16 on. So the order is Alloc, fill, SetCrc, Compress, then Decompress before
 * CheckCrc. Capacity and data length are separate values, and several tests turn on which of the
 * two a call goes by.
 */
#include "codec/DatEeprom.h"
#include "TestSupport.h"
#include "codec/RGLDatDatei.h"

#include <gtest/gtest.h>
#include <wx/memtext.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace pelkotest;

namespace
{

// The capacity the file tests use for the devices whose images are saved compressed: 1048320
// bytes.
constexpr uint32_t Rgl700Size = 0xFFF00;

// Copies from the start of the buffer, so the result outlives later changes to the image. The
// count may pass the data length but must stay within the capacity; nothing here checks it.
std::vector<uint8_t> Bytes(const DatEeprom& ee, uint32_t count)
{
    const auto* p = reinterpret_cast<const uint8_t*>(ee.GetData());
    return std::vector<uint8_t>(p, p + count);
}

// Records of small values with zero padding, as a controller's areas look.
void FillRecords(DatEeprom& ee, uint32_t end)
{
    char* p = ee.GetData();
    // Starts at 32, so bytes 16 to 31 stay as allocated. Byte 32 gets 32 * 7 / 16 = 14, byte 37
    // gets 16, and bytes 38 to 47 are zero.
    for (uint32_t i = 32; i < end; ++i)
        p[i] = (i % 16 < 6) ? static_cast<char>((i * 7 / 16) % 50) : 0;
    // The head gets 0xA0 to 0xAF, distinct values that show whether packing left it unchanged.
    for (uint32_t i = 0; i < 16; ++i)
        p[i] = static_cast<char>(0xA0 + i);
}

// Keeps the order of the messages, so one comparison covers their number, order and text.
std::vector<wxString> Errors(const DatEeprom& ee)
{
    return std::vector<wxString>(ee.GetErrors().begin(), ee.GetErrors().end());
}

} // namespace

TEST(DatEeprom, AllocFillsAndSizes)
{
    DatEeprom ee;
    EXPECT_EQ(ee.GetData(), nullptr);
    ASSERT_TRUE(ee.Alloc(0x400, 0xFF));
    EXPECT_EQ(ee.GetGroesse(), 0x400u);
    EXPECT_EQ(ee.GetDataLength(), 0x400u);
    EXPECT_EQ(Bytes(ee, 0x400), std::vector<uint8_t>(0x400, 0xFF));
    // The data length may not exceed the capacity, not even by one byte.
    EXPECT_FALSE(ee.SetDataLength(0x401));
    // A second Alloc on the same object replaces the first; size zero succeeds and leaves no
    // buffer.
    ASSERT_TRUE(ee.Alloc(0, 0));
    EXPECT_EQ(ee.GetData(), nullptr);
    EXPECT_EQ(ee.GetGroesse(), 0u);
}

// "123456789" as payload: its checksum 0x340BC6D9 lands little-endian at 16.
TEST(DatEeprom, SetCrcStoresTheChecksumOfThePayload)
{
    DatEeprom ee;
    // 32 bytes ahead of the payload plus its nine characters, so the data length ends exactly with
    // the text.
    ASSERT_TRUE(ee.Alloc(41, 0));
    std::memcpy(ee.GetData() + 32, "123456789", 9);
    ASSERT_TRUE(ee.SetCrc());
    const std::vector<uint8_t> crc = {0xD9, 0xC6, 0x0B, 0x34};
    const std::vector<uint8_t> head = Bytes(ee, 20);
    EXPECT_EQ(std::vector<uint8_t>(head.begin() + 16, head.end()), crc);
    EXPECT_TRUE(ee.CheckCrc());
    EXPECT_TRUE(ee.GetErrors().empty());
}

TEST(DatEeprom, CheckCrcCoversBytesFrom32ToTheEnd)
{
    struct Case {
        uint32_t offset;
        bool stillValid;
    };
    // The offsets sit on both sides of each border. Bytes 16 to 19 are the stored checksum and 32
    // to 255 what it covers; a change in 0 to 15 or 20 to 31 goes unnoticed.
    const Case cases[] = {{0, true},  {15, true},  {16, false},  {19, false}, {20, true},
                          {31, true}, {32, false}, {200, false}, {255, false}};
    for (const auto& c : cases) {
        DatEeprom ee;
        ASSERT_TRUE(ee.Alloc(256, 0));
        ASSERT_TRUE(ee.SetCrc());
        // One flipped bit always changes a CRC, so an expected failure cannot be missed by chance.
        ee.GetData()[c.offset] ^= 0x01;
        EXPECT_EQ(ee.CheckCrc(), c.stillValid) << "offset " << c.offset;
        if (!c.stillValid) {
            EXPECT_EQ(Errors(ee), std::vector<wxString>{U("Ungültige Daten.")});
        }
    }
}

// An image whose data length stays below the capacity (a stream that inflated
// to less) is checked over the bytes it has; what follows is the fill byte.
TEST(DatEeprom, TheChecksumCoversTheDataLengthOnly)
{
    DatEeprom ee;
    ASSERT_TRUE(ee.Alloc(256, 0));
    // The payload now runs from 32 to 127, although the buffer goes on to 255.
    ASSERT_TRUE(ee.SetDataLength(128));
    ee.GetData()[100] = 0x42;
    ASSERT_TRUE(ee.SetCrc());
    EXPECT_TRUE(ee.CheckCrc());
    ee.GetData()[200] = 0x42;
    EXPECT_TRUE(ee.CheckCrc());
    // 127 is the last covered byte; the change at 200 lay behind the data length and did not
    // count.
    ee.GetData()[127] = 0x01;
    EXPECT_FALSE(ee.CheckCrc());
    EXPECT_EQ(Errors(ee), std::vector<wxString>{U("Ungültige Daten.")});

    // An image shorter than 32 bytes has an empty payload; only one without
    // room for the checksum itself has none.
    DatEeprom tiny;
    ASSERT_TRUE(tiny.Alloc(24, 0));
    EXPECT_TRUE(tiny.SetCrc());
    // The CRC of no bytes is the start value 0xFFFFFFFF, so byte 16 is 0xFF although Alloc filled
    // with zero.
    EXPECT_EQ(Bytes(tiny, 24)[16], 0xFF);
    EXPECT_TRUE(tiny.CheckCrc());
    DatEeprom none;
    ASSERT_TRUE(none.Alloc(16, 0));
    EXPECT_FALSE(none.SetCrc());
    EXPECT_FALSE(none.CheckCrc());
}

// The stream is read up to the capacity: a writer that leaves the trailing
// fill bytes of its stream out of the file still gives the whole image.
TEST(DatEeprom, AStreamEndingInFillBytesTheFileLeftOutInflates)
{
    constexpr uint32_t capacity = 0x14000;
    // Stands for the image from byte 16 on, the part that gets packed.
    std::vector<uint8_t> payload(capacity - 16);
    std::vector<uint8_t> packed(capacity);
    uLongf len = 0;
    // A payload whose stream ends in a zero byte (the adler-32's last one).
    for (uint32_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 100000u) << "no payload found";
        for (size_t i = 0; i < payload.size(); ++i)
            payload[i] = uint8_t(i % 251 == 0 ? i / 251 : 0);
        // The seed goes into bytes the pattern leaves zero. The stream's last byte is the low byte
        // of 1 plus the sum of the payload, so it rises by one per round and is zero after at most
        // 256: the pattern gives 35126, and seed 202 makes it 35328 = 138 * 256.
        for (int i = 0; i < 4; ++i)
            payload[1 + size_t(i)] = uint8_t(seed >> (8 * i));
        // compress2 takes the room available in len and returns the stream's length there, so it
        // has to be set again each round.
        len = capacity - 16;
        ASSERT_EQ(compress2(packed.data(), &len, payload.data(), uLong(payload.size()), 9), Z_OK);
        if (packed[len - 1] == 0)
            break;
    }
    DatEeprom ee;
    ASSERT_TRUE(ee.Alloc(capacity, 0));
    // Leaves out the final zero byte. Alloc has already put a zero there, so a reader going up to
    // the capacity finds the stream complete, while one stopping at the data length would be a
    // byte short.
    std::memcpy(ee.GetData() + 16, packed.data(), len - 1);
    ASSERT_TRUE(ee.SetDataLength(16 + static_cast<uint32_t>(len) - 1));
    // The stream was put in by hand, not by Compress, so the image has to be marked as packed.
    ee.SetCompressed(true);
    ASSERT_TRUE(ee.Decompress()) << (Errors(ee).empty() ? wxString() : Errors(ee)[0]);
    EXPECT_EQ(ee.GetDataLength(), capacity);
    const std::vector<uint8_t> bytes = Bytes(ee, capacity);
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), bytes.begin() + 16));
}

// A valid stream from another writer that inflates to fewer bytes than the
// capacity less 16: its data length is 16 + the inflated length, the rest of
// the image is the fill byte, and its checksum holds over bytes 32 on.
TEST(DatEeprom, AStreamShorterThanTheImageInflatesToItsOwnLength)
{
    constexpr uint32_t capacity = 0x14000, inflated = 1000;
    std::vector<uint8_t> payload(inflated, 3); // image bytes 16 .. 1015
    // The checksum at 16 over bytes 32 .. 1015: CRC-32 without the final inversion.
    const uint32_t crc = ~static_cast<uint32_t>(crc32(0, payload.data() + 16, inflated - 16));
    // Payload index 0 is image byte 16, so the checksum lands in its field before packing. The CRC
    // starts at index 16 and is not affected by it.
    for (int i = 0; i < 4; ++i)
        payload[size_t(i)] = uint8_t(crc >> (8 * i));
    DatEeprom ee;
    // The fill byte differs from the payload's 3 and from zero, so the check of the tail shows
    // what really stands there.
    ASSERT_TRUE(ee.Alloc(capacity, 0xFF));
    uLongf len = capacity - 16;
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(ee.GetData()) + 16, &len, payload.data(), inflated, 9),
              Z_OK);
    // The length is taken as it is, without the rounding to 16 that Compress does.
    ASSERT_TRUE(ee.SetDataLength(16 + static_cast<uint32_t>(len)));
    ee.SetCompressed(true);

    ASSERT_TRUE(ee.Decompress()) << (Errors(ee).empty() ? wxString() : Errors(ee)[0]);
    EXPECT_FALSE(ee.IsCompressed());
    EXPECT_EQ(ee.GetDataLength(), 16 + inflated);
    const std::vector<uint8_t> bytes = Bytes(ee, capacity);
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), bytes.begin() + 16));
    // From byte 1016 on, Decompress must leave the fill byte given to Alloc, with no remains of
    // the stream.
    EXPECT_TRUE(std::all_of(bytes.begin() + 16 + inflated, bytes.end(), [](uint8_t b) { return b == 0xFF; }));
    EXPECT_TRUE(ee.CheckCrc());
    EXPECT_TRUE(Errors(ee).empty());
}

TEST(DatEeprom, CompressKeepsTheHeadAndRoundsTo16)
{
    DatEeprom ee;
    ASSERT_TRUE(ee.Alloc(Rgl700Size, 0));
    // The records end at 0xD2A70, which leaves 185488 zero bytes up to the capacity.
    FillRecords(ee, 0xD2A70);
    // The checksum has to be set before packing: its field is part of what is packed, and
    // afterwards bytes 16 to 19 belong to the stream.
    ASSERT_TRUE(ee.SetCrc());
    const std::vector<uint8_t> original = Bytes(ee, Rgl700Size);

    ASSERT_TRUE(ee.Compress());
    EXPECT_TRUE(ee.IsCompressed());
    // Packing shortens the data length only; the capacity stays, so the image can be unpacked in
    // place.
    EXPECT_EQ(ee.GetGroesse(), Rgl700Size);
    EXPECT_EQ(ee.GetDataLength() % 16, 0u);
    EXPECT_LT(ee.GetDataLength(), Rgl700Size / 4);
    const std::vector<uint8_t> packed = Bytes(ee, Rgl700Size);
    EXPECT_TRUE(std::equal(original.begin(), original.begin() + 16, packed.begin()));
    // zlib stream header of the highest compression level.
    EXPECT_EQ(packed[16], 0x78);
    EXPECT_EQ(packed[17], 0xDA);

    ASSERT_TRUE(ee.Decompress());
    EXPECT_FALSE(ee.IsCompressed());
    EXPECT_EQ(ee.GetDataLength(), Rgl700Size);
    EXPECT_TRUE(Bytes(ee, Rgl700Size) == original);
    EXPECT_TRUE(ee.CheckCrc());
}

TEST(DatEeprom, BrokenStreamsLeaveTheImageAsItWas)
{
    struct Case {
        const char* name;
        // A function, because some damage depends on the packed length, which is known only after
        // Compress.
        std::function<void(DatEeprom&)> damage;
    };
    const Case cases[] = {
        // As a file cut short loads: what it did not carry is the fill byte.
        {"cut",
         [](DatEeprom& ee) {
             const uint32_t half = ee.GetDataLength() / 2;
             // Without clearing the second half the stream would still be whole, since Decompress
             // reads past the data length up to the capacity.
             std::memset(ee.GetData() + half, 0, ee.GetGroesse() - half);
             ASSERT_TRUE(ee.SetDataLength(half));
         }},
        {"altered", [](DatEeprom& ee) { ee.GetData()[40] ^= 0x55; }},
        {"checksum of stream", [](DatEeprom& ee) { ee.GetData()[ee.GetDataLength() - 20] ^= 0x01; }},
        {"no stream", [](DatEeprom& ee) { std::memset(ee.GetData() + 16, 0, 64); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DatEeprom ee;
        ASSERT_TRUE(ee.Alloc(0x14000, 0));
        FillRecords(ee, 0x14000);
        ASSERT_TRUE(ee.Compress());
        c.damage(ee);
        // Taken after the damage and over the whole capacity, so a write behind the data length
        // would show too.
        const std::vector<uint8_t> before = Bytes(ee, ee.GetGroesse());
        const uint32_t lengthBefore = ee.GetDataLength();
        EXPECT_FALSE(ee.Decompress());
        EXPECT_EQ(Errors(ee), std::vector<wxString>{"Komprimierte Daten fehlerhaft."});
        EXPECT_TRUE(Bytes(ee, ee.GetGroesse()) == before);
        EXPECT_EQ(ee.GetDataLength(), lengthBefore);
        EXPECT_TRUE(ee.IsCompressed());
    }
}

TEST(DatEeprom, ReadBitsChecksTheRange)
{
    DatEeprom ee;
    ASSERT_TRUE(ee.Alloc(16, 0));
    ee.GetData()[5] = static_cast<char>(0xF3);
    const char* pos = ee.GetData() + 5;
    struct Case {
        int first, last;
        uint8_t min, max, expected;
    };
    // Bit 0 is the lowest and both ends count. 0xF3 is 11110011: bits 4-6 give 7, bits 0-1 give 3,
    // bit 2 gives 0 and bit 7 gives 1.
    const Case good[] = {
        {4, 6, 0, 7, 7}, {0, 1, 0, 3, 3}, {0, 7, 0, 255, 0xF3}, {2, 2, 0, 1, 0}, {7, 7, 1, 1, 1}};
    for (const auto& c : good)
        EXPECT_EQ(ee.ReadBits(pos, c.first, c.last, c.min, c.max), c.expected) << c.first << "-" << c.last;
    EXPECT_TRUE(ee.GetErrors().empty());

    // A value above the maximum also gives the minimum: 7 with 0 to 5 allowed returns 0, not 5.
    EXPECT_EQ(ee.ReadBits(pos, 4, 6, 0, 5), 0);
    EXPECT_EQ(ee.ReadBits(pos, 0, 3, 4, 9), 4); // 3 below the minimum gives the minimum
    // ReadBits leaves the position alone, so several fields of one byte can be read in turn.
    EXPECT_EQ(pos, ee.GetData() + 5);
    EXPECT_EQ(Errors(ee), (std::vector<wxString>{"Adresse 0x0005: Bits 4-6 haben Wert 7, erlaubt 0 bis 5",
                                                 "Adresse 0x0005: Bits 0-3 haben Wert 3, erlaubt 4 bis 9"}));
}

TEST(DatEeprom, ReadBitsRefusesRangesOutsideTheByte)
{
    DatEeprom ee;
    ASSERT_TRUE(ee.Alloc(16, 0xFF));
    ExpectAsserts expect;
    // Bit 11 lies outside the byte, and 5 to 4 runs backwards. Each is answered by an assert and
    // the minimum, 2 and 1 here, not by bits of the 0xFF.
    EXPECT_EQ(ee.ReadBits(ee.GetData(), 4, 11, 2, 255), 2);
    EXPECT_EQ(ee.ReadBits(ee.GetData(), 5, 4, 1, 255), 1);
    EXPECT_EQ(expect.Count(), 2u);
}

TEST(DatEeprom, ReadByteAdvancesAlsoOutOfRange)
{
    DatEeprom ee;
    ASSERT_TRUE(ee.Alloc(16, 0));
    ee.GetData()[3] = 50;
    // As a signed char this is -56; the message below must give it as 200.
    ee.GetData()[4] = static_cast<char>(200);
    const char* pos = ee.GetData() + 3;
    EXPECT_EQ(ee.ReadByte(pos, 0, 100), 50);
    // The refused byte yields the minimum 10 but is still consumed; otherwise every later field
    // would be read one byte off.
    EXPECT_EQ(ee.ReadByte(pos, 10, 100), 10);
    EXPECT_EQ(pos, ee.GetData() + 5);
    EXPECT_EQ(Errors(ee), std::vector<wxString>{"Adresse 0x0004: Byte hat Wert 200, erlaubt 10 bis 100"});
}

TEST(DatEeprom, AddErrorAtPrintsTheOffset)
{
    DatEeprom ee;
    ASSERT_TRUE(ee.Alloc(0x20000, 0));
    ee.AddErrorAt(ee.GetData() + 0x1234, "eins");
    // Offsets are printed with at least four hex digits and grow to five where needed.
    ee.AddErrorAt(ee.GetData() + 0x12345, "zwei");
    ee.AddError("drei");
    EXPECT_EQ(Errors(ee), (std::vector<wxString>{"Adresse 0x1234: eins", "Adresse 0x12345: zwei", "drei"}));
    EXPECT_TRUE(ee.GetNotes().empty());
    // Join ends every message with a line feed, the last one included.
    EXPECT_EQ(ee.GetErrors().Join(), "Adresse 0x1234: eins\nAdresse 0x12345: zwei\ndrei\n");
}

TEST(DatEeprom, HexLinesWriteAndRead)
{
    DatEeprom ee;
    ASSERT_TRUE(ee.Alloc(64, 0xFF));
    // The values wrap at 256 but all 64 differ, so a swapped or shifted byte would show.
    for (int i = 0; i < 64; ++i)
        ee.GetData()[i] = static_cast<char>(i * 5);
    wxMemoryText lines;
    wxString errorText;
    ASSERT_TRUE(ee.WriteHexLines(lines, errorText));
    ASSERT_EQ(lines.GetLineCount(), 2u);
    // A colon, the count 20 (32 bytes), the address 0000 and 64 digits of data: 1 + 2 + 4 + 64 =
    // 71 characters.
    EXPECT_EQ(lines[0], ":20000000050A0F14191E23282D32373C41464B50555A5F64696E73787D82878C91969B");
    EXPECT_EQ(lines[0].length(), 71u);
    EXPECT_EQ(lines[1].substr(0, 7), ":200020");
    EXPECT_EQ(lines.GetLineType(0), wxTextFileType_Dos);
    // The last line carries no line end, so a saved file stops at its last digit.
    EXPECT_EQ(lines.GetLineType(1), wxTextFileType_None);

    // Read back behind a "DATA" line; lowercase digits are fine and lines
    // behind the data length are ignored.
    DatHeader header;
    // The header's size decides how many lines are read: 64 / 32 = 2.
    header.SetDataSize(64);
    wxMemoryText in;
    in.AddLine("DATA");
    in.AddLine(lines[0].Lower());
    in.AddLine(lines[1]);
    in.AddLine("whatever follows");
    // The current line must be the "DATA" line; reading starts with the one after it.
    in.GoToLine(0);
    DatEeprom back;
    ASSERT_TRUE(back.Alloc(0x400, 0xFF));
    ASSERT_TRUE(back.ReadHexLines(in, errorText, header));
    EXPECT_EQ(errorText, "");
    EXPECT_EQ(back.GetDataLength(), 64u);
    EXPECT_TRUE(Bytes(back, 64) == Bytes(ee, 64));
    // Byte 64 is the first behind the data and keeps the fill byte.
    EXPECT_EQ(static_cast<uint8_t>(back.GetData()[64]), 0xFF);
}

TEST(DatEeprom, BadHexLinesAreEachReported)
{
    const wxString good0 = ":200000" + wxString('0', 64);
    const wxString good1 = ":200020" + wxString('1', 64);
    const wxString good2 = ":200040" + wxString('2', 64);
    struct Case {
        const char* name;
        std::vector<wxString> lines;
        const char* errors;
        bool lineTwoRead;
    };
    // A faulty line is reported under the address its position calls for, not the one it carries:
    // ":200001" in first place gives 0x0000. Reading then goes on, whereas missing lines give one
    // message with the first absent address.
    const Case cases[] = {
        {"wrong digit",
         {good0, ":200020" + wxString('1', 63) + "G", good2},
         "Zeile für Adresse 0x0020 fehlerhaft.\n",
         true},
        {"wrong address and count",
         {":200001" + wxString('0', 64), ":100020" + wxString('1', 64), good2},
         "Zeile für Adresse 0x0000 fehlerhaft.\nZeile für Adresse 0x0020 fehlerhaft.\n",
         true},
        {"too long, no colon",
         {good0 + "0", "!" + good1.substr(1), good2},
         "Zeile für Adresse 0x0000 fehlerhaft.\nZeile für Adresse 0x0020 fehlerhaft.\n",
         true},
        {"missing lines", {good0}, "Zeilen ab Adresse 0x0020 fehlen.\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DatHeader header;
        header.SetDataSize(96);
        wxMemoryText in;
        in.AddLine("DATA");
        for (const auto& line : c.lines)
            in.AddLine(line);
        in.GoToLine(0);
        DatEeprom ee;
        ASSERT_TRUE(ee.Alloc(0x400, 0xFF));
        wxString errorText;
        EXPECT_FALSE(ee.ReadHexLines(in, errorText, header));
        EXPECT_EQ(errorText, U(c.errors));
        // Byte 64 is the first of the third line, so 0x22 proves that a good line behind faulty
        // ones was still stored.
        EXPECT_EQ(static_cast<uint8_t>(ee.GetData()[64]), c.lineTwoRead ? 0x22 : 0xFF);
    }
}

TEST(DatEeprom, HexLinesRefuseWhatTheFormatCannotHold)
{
    // 48 is no multiple of 32. 0x10020 is one, but its last line would start at 0x10000, which
    // four address digits cannot hold.
    for (uint32_t length : {48u, 0x10020u}) {
        DatEeprom ee;
        ASSERT_TRUE(ee.Alloc(length, 0));
        wxMemoryText lines;
        wxString errorText;
        EXPECT_FALSE(ee.WriteHexLines(lines, errorText));
        EXPECT_NE(errorText, "");
        // The refusal comes before any line is added, so no partial text is left behind.
        EXPECT_EQ(lines.GetLineCount(), 0u);
    }
    DatHeader header;
    // One byte more than the image allocated below can take.
    header.SetDataSize(0x401);
    wxMemoryText in;
    DatEeprom ee;
    ASSERT_TRUE(ee.Alloc(0x400, 0xFF));
    wxString errorText;
    EXPECT_FALSE(ee.ReadHexLines(in, errorText, header));
}
