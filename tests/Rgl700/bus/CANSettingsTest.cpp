// The CAN settings record and the second CAN bus: image bytes, the project
// element, and the documentation lines.
#include "BusTestSupport.h"
#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/designations/BDBText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using bustest::FilledImage;
using pelkotest::ExpectAsserts;

namespace
{

// A record takes 52 bytes: one for the node, one for the bus rate and 50 for the name, held as 25
// units of 16 bits, low byte first, with the last unit zero. The read back starts from another
// node and another name, so a field the reader skipped would keep the wrong value and fail.
TEST(CANBusSettings, ImageBytes)
{
    struct Case {
        const char* name;
        std::string nameBytes; // bytes 2..51 as hex
    };
    const std::string z2 = "00 00";
    // Gives n zero bytes as hex with single blanks between them and none at the ends, so the
    // pieces can be joined: six bytes of "abc" plus zeros(44) make the 50 bytes of the name field.
    auto zeros = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += i ? " 00" : "00";
        return s;
    };
    std::string all24;
    for (int i = 0; i < 24; ++i)
        all24 += std::string(i ? " " : "") + "41 00";
    const Case cases[] = {
        {"", zeros(50)},
        {"abc", "61 00 62 00 63 00 " + zeros(44)},
        {"AAAAAAAAAAAAAAAAAAAAAAAA", all24 + " " + z2},
    };
    for (const Case& c : cases) {
        r700CANBusSettings s(7, wxString::FromUTF8(c.name));
        s.m_Busrate = 5;
        // The image is longer than the record so that a write past byte 51 would be seen.
        FilledImage img(256);
        char* pos = img.Data();
        s.SchreibEeprom(pos);
        EXPECT_EQ(pos - img.Data(), 52) << c.name;
        EXPECT_EQ(img.Hex(0, 2), "07 05");
        EXPECT_EQ(img.Hex(2, 52), c.nameBytes) << c.name;
        EXPECT_TRUE(img.Untouched(52, 256));

        r700CANBusSettings back(1, "x");
        const char* rpos = img.Data();
        back.LiesEeprom(img.image, rpos);
        EXPECT_EQ(rpos - img.Data(), 52);
        EXPECT_EQ(back.m_Knoten.GetWert(), 7);
        EXPECT_EQ(back.m_Busrate.GetWert(), 5);
        EXPECT_EQ(back.m_CANBez, wxString::FromUTF8(c.name));
    }
}

TEST(CANBusSettings, LongNameIsCutInUtf16Units)
{
    // 23 units and a character outside the basic plane: the pair would end
    // past the 24th unit, so the character is left out whole.
    wxString name = wxString('b', 23) + wxString::FromUTF8("\xF0\x9F\x98\x80");
    // 23 units plus the two of the pair make 25, one more than the field takes.
    r700CANBusSettings s(1, name);
    FilledImage img(52);
    char* pos = img.Data();
    {
        // The inner block limits the expected assert to this write; the shorter name written
        // further down is outside it.
        ExpectAsserts expect;
        s.SchreibEeprom(pos);
        EXPECT_EQ(expect.Count(), 1u);
    }
    // Byte 46 starts unit 22 counted from 0, since (46 - 2) / 2 = 22. It holds the last 'b'; the
    // place of the dropped character and the closing unit are zero.
    EXPECT_EQ(img.Hex(46, 52), "62 00 00 00 00 00");
    // A pair that fits reads back as one character.
    s.m_CANBez = wxString('b', 22) + wxString::FromUTF8("\xF0\x9F\x98\x80");
    pos = img.Data();
    s.SchreibEeprom(pos);
    // Now the pair D83D DE00 fills units 22 and 23, and the closing zero unit is still there.
    EXPECT_EQ(img.Hex(46, 52), "3D D8 00 DE 00 00");
    const char* rpos = img.Data();
    r700CANBusSettings back;
    back.LiesEeprom(img.image, rpos);
    EXPECT_EQ(back.m_CANBez, s.m_CANBez);
}

TEST(CANBusSettings, NameReadStopsAtTheFieldEnd)
{
    FilledImage img(60);
    char* p = img.Data();
    *p++ = 1;
    *p++ = 3;
    // With no zero unit to end the name, the length of the field has to stop the reader: it takes
    // 24 units, and the position ends at 52 although the image has 60 bytes.
    for (int i = 0; i < 29; ++i) { // 58 bytes of 'x' with no zero unit
        *p++ = 'x';
        *p++ = 0;
    }
    r700CANBusSettings s;
    const char* pos = img.Data();
    s.LiesEeprom(img.image, pos);
    EXPECT_EQ(pos - img.Data(), 52);
    EXPECT_EQ(s.m_CANBez, wxString('x', 24));
}

TEST(CANBusSettings, OutOfRangeBytesAreReportedAndKeepTheValue)
{
    FilledImage img(52);
    // 63 is one above the node range of 1..62, and 7 is refused as a bus rate.
    img.Data()[0] = 63;
    img.Data()[1] = 7;
    r700CANBusSettings s(12, "n");
    const char* pos = img.Data();
    s.LiesEeprom(img.image, pos);
    // The node keeps the 12 from the constructor and the rate keeps the 3 it started with; there
    // is one error for either byte.
    EXPECT_EQ(s.m_Knoten.GetWert(), 12);
    EXPECT_EQ(s.m_Busrate.GetWert(), 3);
    EXPECT_EQ(img.Errors().size(), 2u);
}

TEST(CANBusSettings, ProjectElementsAndTheirRules)
{
    r700CANBusSettings s(9, "A&B");
    s.m_Busrate = 4;
    EXPECT_EQ(bustest::Saved([&](d2aIOHandlerXMLWrite& w) { s.Save(w); }),
              "<wert name=\"Knot\" val=\"9\"/><wert name=\"Busr\" val=\"4\"/>"
              "<wert name=\"Bez\" text=\"A&amp;B\"/>");

    bustest::Reader r;
    // A bad value in a project element is not kept out as it is in an image: the node is clamped
    // to the nearest limit, the rate becomes 0, and the 26 letters are cut to 24.
    r.Start("<wert name=\"Knot\" val=\"70\"/><wert name=\"Busr\" val=\"9\"/>"
            "<wert name=\"Bez\" text=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"/><end/>");
    r700CANBusSettings back;
    back.Load(r);
    EXPECT_EQ(back.m_Knoten.GetWert(), 62); // clamped into 1..62
    EXPECT_EQ(back.m_Busrate.GetWert(), 0); // a label past the table is refused
    EXPECT_EQ(back.m_CANBez, "ABCDEFGHIJKLMNOPQRSTUVWX");
    // Load must stop on the first tag after its own three, or the caller would lose the next
    // element.
    EXPECT_EQ(r.GetTagName(), "end");
}

TEST(CANBus2, WritesOneByteAndMovesOverTheBlock)
{
    r700CANBus2 bus(nullptr, 48, "BRIX4");
    bus.m_Settings.m_Busrate = 6;
    FilledImage img(r700CANBus2::BlockGroesse + 4);
    bustest::Schreib(bus, img, 0x2500);
    EXPECT_EQ(img[0], 6);
    EXPECT_TRUE(img.Untouched(1, img.image.GetGroesse()));

    r700CANBus2 back;
    const char* rpos = img.Data();
    back.LiesEeprom(img.image, rpos);
    // One byte carries a value, yet the position moves over the whole 0x2500 bytes (9472), so
    // whatever follows the block is read from its proper place.
    EXPECT_EQ(rpos - img.Data(), 0x2500);
    EXPECT_EQ(back.m_Settings.m_Busrate.GetWert(), 6);
}

TEST(CANBus2, ProjectElementWithAndWithoutSettings)
{
    r700CANBus2 bus;
    bus.m_Settings.m_Busrate = 1;
    const std::string full = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bus.Save(w); });
    EXPECT_EQ(full, "<rgl block=\"CAN2\"><wert name=\"Busr\" val=\"1\"/></rgl>");
    // With the flag set the element is written in its library form: the block tag stays and the
    // settings are left out.
    EXPECT_EQ(bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bus.Save(w); }, true),
              "<rgl block=\"CAN2\"></rgl>");

    bustest::Reader r;
    r.Start(full + "<end/>");
    r700CANBus2 back;
    back.Load(r);
    EXPECT_EQ(back.m_Settings.m_Busrate.GetWert(), 1);
    EXPECT_EQ(r.GetTagName(), "end");

    r700CANBus2 fromLib;
    bustest::AusBibliothek(fromLib, "<rgl block=\"CAN2\"></rgl>");
    // With no rate in the library element, the new object's own value of 3 remains.
    EXPECT_EQ(fromLib.m_Settings.m_Busrate.GetWert(), 3);

    ExpectAsserts expect;
    bustest::Reader wrong;
    // The block name differs from "CAN2", which Load reports with an assert.
    wrong.Start("<rgl block=\"CAN\"><wert name=\"Busr\" val=\"2\"/></rgl>");
    back.Load(wrong);
    EXPECT_EQ(expect.Count(), 1u);
}

} // namespace
