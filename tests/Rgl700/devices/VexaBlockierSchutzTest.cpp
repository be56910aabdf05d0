// The anti-blocking protection of a device: its record with the weekday
// byte, its length by output count, the "bs" element and the documentation.
#include "Rgl700/devices/DataVexaBlockierSchutz.h"
#include "RglTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::Doku;
using pelkotest::Gespeichert;
using pelkotest::Image;
using pelkotest::Leser;

namespace
{

// The length depends on the number of outputs, so it is asked of the object; a constant would fit
// one count alone.
std::vector<uint8_t> VexaBlockierSchutzRecord(const r700VexaBlockierSchutz& bs)
{
    return pelkotest::SatzUeberA5(bs, bs.GetEepromSize());
}

} // namespace

TEST(VexaBlockierSchutz, RecordLengthAndWeekdayByte)
{
    // The record has 7 fixed bytes and 4 for each output: 7 + 16 * 4 = 71 and 7 + 2 * 4 = 15.
    struct Case {
        int32_t anz;
        size_t bytes;
    } cases[] = {{16, 71}, {2, 15}};
    for (const Case& c : cases) {
        r700VexaBlockierSchutz bs(c.anz);
        // In the value Monday is bit 0 and Sunday bit 6, so 0x41 means these two days. The record
        // numbers the days differently, and there the same two days give 0x03.
        bs.GetWt() = 0x41;
        bs.GetAz() = 600;
        bs.GetSch() = 1;
        // The set of the last output is the last field of the record. Its low byte lies four bytes
        // before the end, at 11 for two outputs.
        bs.GetGemSchalt().back() = 1;
        const std::vector<uint8_t> bytes = VexaBlockierSchutzRecord(bs);
        // One byte more than the record: the guard that must still be 0xA5 after writing.
        ASSERT_EQ(bytes.size(), c.bytes + 1);
        EXPECT_EQ(bytes[0] | bytes[1] << 8, 600);
        EXPECT_EQ(bytes[2], 0x03) << "Monday and Sunday";
        EXPECT_EQ(bytes[3], 1);
        EXPECT_EQ(bytes[c.bytes - 4], 1);
        EXPECT_EQ(bytes[c.bytes], 0xA5);

        r700VexaBlockierSchutz gelesen(c.anz);
        Image image(bytes);
        const char* pos = image.Start();
        gelesen.LiesEeprom(image.image, pos);
        // The read must move pos by exactly the record length, because whatever follows in the
        // image is read from there.
        EXPECT_EQ(pos - image.Start(), int(c.bytes));
        EXPECT_TRUE(image.Errors().empty());
        EXPECT_EQ(VexaBlockierSchutzRecord(gelesen), bytes);
    }
}

TEST(VexaBlockierSchutz, BadImageValues)
{
    r700VexaBlockierSchutz bs(2);
    // A value other than 0 is needed here, or keeping it could not be told from reading an empty
    // set.
    bs.GetGemSchalt()[0] = 2;
    std::vector<uint8_t> bytes(15, 0);
    bytes[2] = 0x80;
    // Byte 7 starts the first set. The 4 is bit 2, the third output, but there are two. This
    // causes the one message; the bad weekday byte is dropped silently.
    bytes[7] = 4;
    Image image(bytes);
    const char* pos = image.Start();
    bs.LiesEeprom(image.image, pos);
    EXPECT_EQ(bs.GetWt().GetWert(), 0) << "bit 7 means no day";
    EXPECT_EQ(image.Errors().size(), 1u);
    EXPECT_EQ(bs.GetGemSchalt()[0].GetWert(), 2) << "a set beyond the outputs keeps its value";
}

TEST(VexaBlockierSchutz, ElementWritesOnlyUsedSets)
{
    r700VexaBlockierSchutz bs(3);
    bs.GetWt() = 5;
    bs.GetAz() = 90;
    bs.GetSch() = 6;
    // Index 1 becomes the attribute gs2, as the names count from 1. The sets 1 and 3 are zero and
    // are left out.
    bs.GetGemSchalt()[1] = 5;
    const std::string element = "<bs wt=\"5\" az=\"90\" sch=\"6\" gs2=\"5\"/>";
    EXPECT_EQ(Gespeichert([&](d2aIOHandlerXMLWrite& w) { bs.Save(w); }),
              "\r\n<r>\r\n    " + element + "\r\n</r>");

    r700VexaBlockierSchutz geladen(3);
    // Load does not clear the sets first, so an object that already holds values keeps those the
    // element does not mention.
    geladen.GetGemSchalt()[0] = 4;
    Leser leser(element);
    geladen.Load(leser.reader);
    EXPECT_EQ(geladen.GetGemSchalt()[0].GetWert(), 4) << "a missing set keeps its value";
    EXPECT_EQ(geladen.GetGemSchalt()[1].GetWert(), 5);
    EXPECT_EQ(geladen.GetSch().GetWert(), 6);
    EXPECT_EQ(leser.reader.GetEventType(), END_TAG);

    r700VexaBlockierSchutz grenzen(3);
    Leser gross("<bs wt=\"255\" az=\"5000\" sch=\"15\"/>");
    grenzen.Load(gross.reader);
    EXPECT_EQ(grenzen.GetWt().GetWert(), 127);
    EXPECT_EQ(grenzen.GetAz().GetWert(), 1440);
    // Three outputs make 7 the highest set, the bits 0 to 2.
    EXPECT_EQ(grenzen.GetSch().GetWert(), 7);
}

TEST(VexaBlockierSchutz, Documentation)
{
    r700VexaBlockierSchutz bs(4);
    std::string doku = Doku([&](DokuTextFile& d) { bs.ZuText(d); });
    EXPECT_NE(doku.find("keiner"), std::string::npos);
    EXPECT_EQ(doku.find("Gemeinsames Schalten"), std::string::npos);

    bs.GetWt() = 0x05;
    // 0x0D has the bits 0, 2 and 3, listed as outputs 1, 3 and 4. In the same way 0x05 gives "Mo,
    // Mi", and index 2 of the sets appears as A3.
    bs.GetSch() = 0x0D;
    bs.GetGemSchalt()[2] = 1;
    doku = Doku([&](DokuTextFile& d) { bs.ZuText(d); });
    for (const char* text : {"Mo, Mi", "1, 3, 4", "Gemeinsames Schalten", "A3"})
        EXPECT_NE(doku.find(text), std::string::npos) << text;
    EXPECT_EQ(doku.find("keiner"), std::string::npos);
}
