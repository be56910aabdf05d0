// A block's parameter area in a slot of its own, for the tests of the
// blocks' records: the bytes written into a slot filled with 0xA5, an image
// holding a record at 0x100 (its area at 0x110) and the read of it at a
// data-format version.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "RglTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace rgltest
{

constexpr size_t SlotDef = r700Funktion::FunkDefEepromSize;
// Where the area of the image Slot() makes starts.
constexpr size_t SlotBereich = 0x100 + SlotDef;

// The area bytes 0 to n - 1 a block writes into a slot filled with 0xA5.
inline std::vector<uint8_t> SlotRecord(const r700Funktion& funk, size_t n)
{
    std::vector<uint8_t> slot(r700Funktion::FunkEepromSize, 0xA5);
    char* pos = reinterpret_cast<char*>(slot.data()) + SlotDef;
    funk.SchreibEeprom(pos);
    return std::vector<uint8_t>(slot.begin() + long(SlotDef), slot.begin() + long(SlotDef + n));
}

// n bytes of a record from von.
inline std::vector<uint8_t> SlotBytes(const std::vector<uint8_t>& record, size_t von, size_t n)
{
    return std::vector<uint8_t>(record.begin() + long(von), record.begin() + long(von + n));
}

// An image with the record at SlotBereich.
// Bytes of a record from an offset.
struct SlotTeil {
    size_t von;
    std::vector<uint8_t> bytes;
};
// A new block's type name and record of groesse bytes: each part holds its
// bytes, and the byte behind the record is still the slot's.
inline void SlotNeuerSatz(const r700Funktion& funk, const char* typName, size_t groesse,
                          std::initializer_list<SlotTeil> teile)
{
    EXPECT_EQ(funk.GetTypName().utf8_string(), typName);
    const std::vector<uint8_t> record = SlotRecord(funk, groesse + 1);
    for (const SlotTeil& teil : teile)
        EXPECT_EQ(SlotBytes(record, teil.von, teil.bytes.size()), teil.bytes) << teil.von;
    EXPECT_EQ(record[groesse], 0xA5) << "byte " << groesse << " is not the block's";
}

inline std::vector<uint8_t> SlotImage(const std::vector<uint8_t>& record)
{
    std::vector<uint8_t> bytes(0x100 + r700Funktion::FunkEepromSize, 0);
    std::copy(record.begin(), record.end(), bytes.begin() + long(SlotBereich));
    return bytes;
}

// The block reads the record of image at the version; the errors reported.
inline std::vector<std::string> SlotLies(r700Funktion& funk, const std::vector<uint8_t>& record,
                                         int32_t version)
{
    pelkotest::Image image(SlotImage(record));
    image.image.SetDataFormatVersion(version);
    const char* start = image.Start() + SlotBereich;
    const char* pos = start;
    funk.LiesEeprom(image.image, pos);
    EXPECT_EQ(pos - start, r700Funktion::FunkParEepromSize);
    return image.Errors();
}

// Little-endian 16-bit word at offset of a record.
inline void SlotWort(std::vector<uint8_t>& record, size_t offset, int16_t wert)
{
    record[offset] = uint8_t(uint16_t(wert) & 0xFF);
    record[offset + 1] = uint8_t(uint16_t(wert) >> 8);
}

// The message the read of a pair out of order gives at an area offset.
inline std::string SlotPaarMeldung(const r700Funktion& funk, size_t offset, const char* gruppe, bool kleiner)
{
    char adresse[32];
    std::snprintf(adresse, sizeof adresse, "Adresse 0x%04X: ", unsigned(SlotBereich + offset));
    return adresse + funk.GetBez().utf8_string() + ", " + gruppe + ": Diff. Ein nicht " +
           (kleiner ? "kleiner" : "größer") + " oder gleich Diff. Aus";
}

// Where a heading line stands in a documentation text (npos: nowhere).
inline size_t DokuKopf(const std::string& text, const std::string& heading)
{
    const std::string zeile = "\n" + heading + ":";
    for (size_t at = text.find(zeile); at != std::string::npos; at = text.find(zeile, at + 1)) {
        const size_t ende = at + zeile.size();
        if (ende == text.size() || text[ende] == '\r' || text[ende] == '\n')
            return at;
    }
    return std::string::npos;
}

} // namespace rgltest
