// The anti-blocking protection: image record with its weekday rotation and
// old 16-byte form, project element, fitting the sets to the outputs.
#include "BusTestSupport.h"
#include "codec/DatEeprom.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "TestRegler.h"

#include <gtest/gtest.h>

using rgltest::TestRegler;

namespace
{

// The buffer is four bytes longer than the record and starts out filled with 0xA5, so a byte that
// SchreibEeprom() skips stays recognisable.
struct Bild {
    DatEeprom image;
    explicit Bild(int32_t version = 21)
    {
        image.Alloc(BsEepromSize + 4, 0xA5);
        image.SetDataFormatVersion(version);
    }
    // GetData() yields plain char, which may be signed; without the cast 0xA5 could turn negative
    // and never equal the expected byte.
    uint8_t operator[](size_t i) const { return uint8_t(image.GetData()[i]); }
};

} // namespace

TEST(BlockierSchutz, RecordBytesAndWeekdayRotation)
{
    TestRegler regler;
    r700BlockierSchutz bs(&regler);
    ASSERT_EQ(bs.GetGs().size(), 16u);
    // The image holds the weekdays rotated by one within seven bits: bit 0 moves to bit 1 and bit
    // 6 wraps to bit 0, so 0x41 is stored as 0x03.
    bs.GetWt() = 0x41;
    bs.GetAz() = 600;
    bs.GetGs()[15] = 0x8001;
    Bild bild;
    char* pos = bild.image.GetData();
    bs.SchreibEeprom(pos);
    // The position moves over the whole record, including the bytes left unwritten, so that
    // whatever follows starts at its right place.
    EXPECT_EQ(pos - bild.image.GetData(), BsEepromSize);
    EXPECT_EQ(bild[0], 0x03);
    EXPECT_EQ(bild[1] | bild[2] << 8, 600);
    // The last set ends at byte 70, low byte first: 0x8001 gives 0x01, then 0x80, and zero at the
    // top.
    EXPECT_EQ(bild[67], 0x01);
    EXPECT_EQ(bild[68], 0x80);
    EXPECT_EQ(bild[70], 0x00);
    for (size_t i = 71; i < 80; ++i)
        EXPECT_EQ(bild[i], 0xA5) << "byte " << i << " is not written";

    bild.image.GetData()[0] = char(0x80);
    r700BlockierSchutz gelesen(&regler);
    const char* lies = bild.image.GetData();
    gelesen.LiesEeprom(bild.image, lies);
    EXPECT_EQ(lies - bild.image.GetData(), BsEepromSize);
    EXPECT_EQ(gelesen.GetWt().GetWert(), 0) << "bit 7 is ignored";
    EXPECT_EQ(gelesen.GetGs()[15].GetWert(), 0x8001);
}

TEST(BlockierSchutz, OldImagesHoldSixteenBytesAndNoSets)
{
    TestRegler regler;
    r700BlockierSchutz bs(&regler);
    // A value is set beforehand so that the 0 expected below proves that reading the old form
    // clears the sets.
    bs.GetGs()[2] = 5;
    Bild bild(17);
    bild.image.GetData()[0] = 0x03;
    const char* lies = bild.image.GetData();
    {
        DatEeprom& img = bild.image;
        std::fill(img.GetData() + 1, img.GetData() + 16, 0);
        bs.LiesEeprom(img, lies);
    }
    EXPECT_EQ(lies - bild.image.GetData(), BsEepromSizeAlt);
    // The rotation is undone on reading: bit 0 of 0x03 returns to bit 6 and bit 1 to bit 0.
    EXPECT_EQ(bs.GetWt().GetWert(), 0x41);
    EXPECT_EQ(bs.GetGs()[2].GetWert(), 0);
}

TEST(BlockierSchutz, ProjectElement)
{
    TestRegler regler;
    r700BlockierSchutz bs(&regler);
    bs.GetWt() = 3;
    // Attribute names count from 1, so index 1 is saved as gs2; a set of 0, such as gs3, is left
    // out.
    bs.GetGs()[1] = 6;
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bs.Save(w); });
    EXPECT_NE(xml.find("<bs wt=\"3\" az=\"0\" gs2=\"6\">"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("gs3"), std::string::npos);
    EXPECT_EQ(bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bs.Save(w); }, true), "");

    r700BlockierSchutz ziel(&regler);
    ziel.GetGs()[2] = 9;
    bustest::Reader reader;
    // The element after it shows that Load() consumes exactly its own element and stops there.
    reader.Start(xml.substr(xml.find("<bs")) + "<next/>");
    ziel.Load(reader);
    EXPECT_EQ(ziel.GetWt().GetWert(), 3);
    EXPECT_EQ(ziel.GetGs()[1].GetWert(), 6);
    EXPECT_EQ(ziel.GetGs()[2].GetWert(), 9) << "a set without attribute keeps its value";
    EXPECT_EQ(reader.GetTagName(), "next");

    // With the library flag set, Load() expects no element of its own and must not move the
    // reader.
    bustest::Reader bibliothek;
    bibliothek.SetBibliothek(true);
    bibliothek.Start("<next/>");
    ziel.Load(bibliothek);
    EXPECT_EQ(bibliothek.GetTagName(), "next");
}

TEST(BlockierSchutz, SetsFollowTheOutputCount)
{
    TestRegler regler;
    r700BlockierSchutz bs(&regler);
    bs.GetGs()[0] = 0xFFFF;
    bs.GetGs()[9] = 0x0401;
    // Eleven entries leave ten sets, and each mask is cut to its low ten bits: 0xFFFF becomes
    // 0x3FF, and 0x0401 loses bit 10.
    regler.ausgaenge.resize(11);
    bs.AnpassenAusgaenge(&regler);
    ASSERT_EQ(bs.GetGs().size(), 10u);
    EXPECT_EQ(bs.GetGs()[0].GetWert(), 0x3FF);
    EXPECT_EQ(bs.GetGs()[9].GetWert(), 0x001);
    EXPECT_EQ(bs.GetGs()[9].GetXmlName(), "gs10");
}

// The documentation: weekdays by their short names or "keiner", the time,
// the outputs, and the joint switching only for the outputs that have any.
TEST(BlockierSchutz, DocumentationLines)
{
    TestRegler regler;
    r700BlockierSchutz bs(&regler);
    bs.GetWt() = 0x41;
    // The time counts minutes from midnight: 390 is 6 * 60 + 30, printed as 06:30.
    bs.GetAz() = 390;
    bs.GetSch().SetAusgang(1, true);
    bs.GetSch().SetAusgang(3, true);
    // Bits 0 and 2 name outputs 1 and 3, and index 1 is the set of A2.
    bs.GetGs()[1] = 0x5;
    EXPECT_EQ(
        pelkotest::Doku([&](DokuTextFile& doc) { bs.ZuText(doc); }),
        "Tag: Mo, So\r\nZeit: 06:30 [Uhr]\r\nAusgang: 1, 3\r\nGemeinsames Schalten:\r\n    A2: 1, 3\r\n");

    r700BlockierSchutz leer(&regler);
    const std::string keiner = pelkotest::Doku([&](DokuTextFile& doc) { leer.ZuText(doc); });
    EXPECT_NE(keiner.find("keiner"), std::string::npos) << keiner;
    EXPECT_EQ(keiner.find("Gemeinsames Schalten"), std::string::npos) << keiner;
}
