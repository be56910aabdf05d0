// The value model's storage: image bytes, range tests and clamping, read
// messages, and the project XML forms.
#include "RglTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using pelkotest::ExpectAsserts;

namespace
{

using pelkotest::Image;
using pelkotest::Schreib;

constexpr WertRange Weit{INT32_MIN, INT32_MAX};

TEST(Wert, BytesPerStorageType)
{
    struct Case {
        EepromTyp typ;
        int32_t wert;
        std::vector<uint8_t> bytes;
        int32_t gelesen;
    } cases[] = {
        {U8, 200, {0xC8}, 200},
        {U8, 300, {0x2C}, 44},
        {S8, -1, {0xFF}, -1},
        {S8, 128, {0x80}, -128},
        {U16, 65535, {0xFF, 0xFF}, 65535},
        {S16, -1, {0xFF, 0xFF}, -1},
        {S16, 0x1234, {0x34, 0x12}, 0x1234},
        {S32, -2, {0xFE, 0xFF, 0xFF, 0xFF}, -2},
        {U32, int32_t(0xDEADBEEF), {0xEF, 0xBE, 0xAD, 0xDE}, int32_t(0xDEADBEEF)},
    };
    for (const Case& c : cases) {
        Wert wert("w", c.wert, Einheit::dimlos, Weit, c.typ);
        EXPECT_EQ(Schreib(wert), c.bytes) << c.wert;
        Image image(c.bytes);
        const char* pos = image.Start();
        Wert gelesen("w", 7, Einheit::dimlos, Weit, c.typ);
        gelesen.LiesEeprom(image.image, pos);
        EXPECT_EQ(gelesen.GetWert(), c.gelesen) << c.wert;
        EXPECT_EQ(pos - image.Start(), ptrdiff_t(c.bytes.size()));
        EXPECT_TRUE(image.Errors().empty());
    }
}

TEST(Wert, UnknownStorageTypeNeitherWritesNorMoves)
{
    ExpectAsserts expect;
    Wert wert("w", 5, Einheit::dimlos, Weit, EepromTyp(6));
    EXPECT_TRUE(Schreib(wert).empty());
    Image image({1, 2});
    const char* pos = image.Start();
    EXPECT_EQ(wert.WertBase::LiesEeprom(pos), 0);
    EXPECT_EQ(pos, image.Start());
    EXPECT_EQ(expect.Count(), 2u);
}

TEST(Wert, ValueOutOfRangeKeepsDefaultAndNamesItsAddress)
{
    // Two bytes of padding so that the address is not 0, then 120 for a
    // value of 0 to 100 and 7 for the next one.
    Image image({0, 0, 120, 0, 7});
    Wert erster("a", 50, Einheit::dimlos, {0, 100}, U16);
    Wert zweiter("b", 0, Einheit::dimlos, {0, 100}, U8);
    const char* pos = image.Start() + 2;
    erster.LiesEeprom(image.image, pos);
    zweiter.LiesEeprom(image.image, pos);
    EXPECT_EQ(erster.GetWert(), 50);
    EXPECT_EQ(zweiter.GetWert(), 7);
    EXPECT_EQ(image.Errors(),
              std::vector<std::string>{"Adresse 0x0002: Parameter hat Wert 120, erlaubt 0 bis 100"});
    EXPECT_EQ(pos, image.Start() + 5);
}

TEST(Wert, ReadMessageShowsNumbersInTheUnit)
{
    Image image({0xF4, 0x01});
    Wert temperatur("t", 0, Einheit(1), {-200, 200}, S16);
    const char* pos = image.Start();
    temperatur.LiesEeprom(image.image, pos);
    EXPECT_EQ(image.Errors(),
              std::vector<std::string>{"Adresse 0x0000: Parameter hat Wert 50.0, erlaubt -20.0 bis 20.0"});
}

TEST(Wert, DatesMustExist)
{
    auto datum = [](int jahr, int monat, int tag) { return jahr * 65536 + monat * 256 + tag; };
    Wert wert("d", 0, Einheit::Datum, {datum(2000, 1, 1), datum(2099, 12, 31)}, S32);
    struct Case {
        int32_t v;
        bool ok;
    } cases[] = {
        {datum(2024, 2, 29), true},  {datum(2023, 2, 29), false}, {datum(2000, 2, 29), true},
        {datum(2100, 2, 28), false}, {datum(2023, 4, 31), false}, {datum(2023, 12, 31), true},
        {datum(2023, 1, 0), false},  {datum(2023, 13, 1), false}, {datum(2023, 0, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wert.ImBereich(c.v), c.ok) << std::hex << c.v;
    // A day that does not exist within the numeric range becomes the maximum.
    wert = datum(2023, 2, 29);
    EXPECT_EQ(wert.GetWert(), datum(2099, 12, 31));
}

TEST(Wert, AssignmentClampsIntoTheRange)
{
    Wert wert("w", 50, Einheit::dimlos, {0, 100}, U8);
    wert = 150;
    EXPECT_EQ(wert.GetWert(), 100);
    wert = -5;
    EXPECT_EQ(wert.GetWert(), 0);
    wert = 42;
    EXPECT_EQ(wert.GetWert(), 42);
    wert.SetEhRange(Einheit(1), {50, 60});
    EXPECT_EQ(wert.GetWert(), 50);
    EXPECT_EQ(wert.GetEinheit(), 1);
}

// Unit 46: temperature in the low 16 bits, mode in bits 16 and 17.
constexpr WertRange RmfRange{65086, 197058};

TEST(Wert, RoomSensorValuePackedInTheImage)
{
    struct Case {
        int32_t gehalten;
        uint16_t gespeichert;
    } cases[] = {
        {0x200D7, 0x44D7}, // 21.5 °C, mode 2
        {0xFFFF, 0xB9FF},  // -0.1 °C, mode 0
        {0xFE3E, 0xB83E},  // -45.0 °C, mode 0
        {0x301C2, 0x47C2}, // 45.0 °C, mode 3
        {0x10000, 0x4200}, // 0.0 °C, mode 1
    };
    for (const Case& c : cases) {
        for (EepromTyp typ : {S16, U16}) {
            Wert wert("r", c.gehalten, Einheit(46), RmfRange, typ);
            const std::vector<uint8_t> bytes{uint8_t(c.gespeichert), uint8_t(c.gespeichert >> 8)};
            EXPECT_EQ(Schreib(wert), bytes) << std::hex << c.gehalten;
            Image image(bytes);
            const char* pos = image.Start();
            Wert gelesen("r", 0x10000, Einheit(46), RmfRange, typ);
            gelesen.LiesEeprom(image.image, pos);
            EXPECT_EQ(gelesen.GetWert(), c.gehalten) << std::hex << c.gehalten;
            EXPECT_TRUE(image.Errors().empty());
        }
    }
}

TEST(Wert, RoomSensorRangeIsTestedPartByPart)
{
    Wert wert("r", 0x200D7, Einheit(46), RmfRange, U16);
    EXPECT_TRUE(wert.ImBereich(0xFE3E));   // -45.0 °C
    EXPECT_FALSE(wert.ImBereich(0xFE3D));  // -45.1 °C
    EXPECT_FALSE(wert.ImBereich(0x301C3)); // 45.1 °C
    EXPECT_TRUE(wert.ImBereich(0x30000));  // mode 3
    // Every failing assignment gives the minimum, above the range too.
    wert = 0x301C3;
    EXPECT_EQ(wert.GetWert(), 65086);
    EXPECT_EQ(wert.GetCompositePartsCount(), 2);
    EXPECT_EQ(Wert("w", U8).GetCompositePartsCount(), 1);
}

TEST(Wert, CompositeParts)
{
    Wert wert("r", 0x200D7, Einheit(46), RmfRange, U16);
    std::unique_ptr<Wert> temperatur = wert.CreateCompositePartWert(0);
    ASSERT_TRUE(temperatur);
    EXPECT_EQ(temperatur->GetWert(), 215);
    EXPECT_EQ(temperatur->GetEinheit(), 1);
    EXPECT_EQ(temperatur->GetMin(), -450);
    EXPECT_EQ(temperatur->GetMax(), 450);
    std::unique_ptr<Wert> modus = wert.CreateCompositePartWert(1);
    ASSERT_TRUE(dynamic_cast<WertRmfModus*>(modus.get()));
    EXPECT_EQ(modus->GetWert(), 2);
    EXPECT_EQ(modus->GetTyp(), U8);

    ExpectAsserts expect;
    EXPECT_FALSE(wert.CreateCompositePartWert(2));
    EXPECT_FALSE(Wert("w", U8).CreateCompositePartWert(0));
    EXPECT_EQ(expect.Count(), 2u);
}

TEST(Wert, BitRangesPutPartsBack)
{
    int32_t packed = 0x200D7;
    EXPECT_TRUE(WertRmfTemperaturBits.SetWert(packed, -1));
    EXPECT_EQ(packed, 0x2FFFF);
    EXPECT_EQ(WertRmfTemperaturBits.GetWert(packed), -1);
    EXPECT_TRUE(WertRmfModusBits.SetWert(packed, 1));
    EXPECT_EQ(packed, 0x1FFFF);
    ExpectAsserts expect;
    EXPECT_FALSE(WertRmfTemperaturBits.SetWert(packed, 40000));
    EXPECT_FALSE(WertRmfModusBits.SetWert(packed, 4));
    EXPECT_FALSE(WertRmfModusBits.SetWert(packed, -1));
    EXPECT_EQ(packed, 0x1FFFF);
    EXPECT_TRUE(expect.Saw("Value too large for the bit range"));
    EXPECT_TRUE(WertBitRange({0, 31, true}).SetWert(packed, -1));
    EXPECT_EQ(packed, -1);
}

// ---------------------------------------------------------------- XML

using pelkotest::Gespeichert;
using pelkotest::Leser;

TEST(Wert, SavedAsWertElement)
{
    Wert wert("FktGr", 4, Einheit::dimlos, {0, 51}, U8);
    EXPECT_EQ(Gespeichert([&](d2aIOHandlerXMLWrite& w) { wert.Save(w); }),
              "\r\n<r>\r\n    <wert name=\"FktGr\" val=\"4\"/>\r\n</r>");
    EXPECT_EQ(Gespeichert([&](d2aIOHandlerXMLWrite& w) {
                  w.WriteStartElementAttributes("o");
                  wert.SaveAttr(w);
                  w.WriteEndAttributes(true);
              }),
              "\r\n<r>\r\n    <o FktGr=\"4\"/>\r\n</r>");
}

// Keys are kept once per text, whatever form the text came in; the kept
// texts must stay valid while many more are added.
TEST(Wert, KeysOfEveryTextFormAreTheTextsThemselves)
{
    const std::string lang(70, 'k');
    struct Fall {
        WertKey key;
        wxString text;
    } faelle[] = {
        {WertKey("FktGr"), "FktGr"},
        {WertKey(wxString("FktGr")), "FktGr"},
        {WertKey(L"FktGr"), "FktGr"},
        {WertKey(lang.c_str()), wxString(lang)},
        {WertKey("R\xc3\xbc"
                 "ck"),
         wxString("R\xc3\xbc"
                  "ck")},
        {WertKey(wxString::FromUTF8("Tür")), wxString::FromUTF8("Tür")},
        {WertKey(""), wxString()},
        {WertKey(static_cast<const char*>(nullptr)), wxString()},
        {WertKey(), wxString()},
        {WertKey::Nummer("SendA", 12), "SendA12"},
        {WertKey::Nummer("A", -3), "A-3"},
        {WertKey::Nummer(lang.c_str(), 7), wxString(lang) + "7"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(fall.key.Get(), fall.text);
    EXPECT_EQ(&faelle[0].key.Get(), &faelle[1].key.Get());
    EXPECT_EQ(&faelle[0].key.Get(), &faelle[2].key.Get());

    // A buffer used again names the key it holds now.
    char puffer[8];
    std::vector<std::pair<WertKey, const char*>> wieder;
    for (const char* text : {"Eins", "Vier", "Ein", "Einsx", "Eins"}) {
        std::strcpy(puffer, text);
        wieder.emplace_back(WertKey(puffer), text);
    }
    for (const auto& [key, text] : wieder)
        EXPECT_EQ(key.Get(), text);

    std::vector<WertKey> viele;
    for (int i = 0; i < 5000; ++i)
        viele.emplace_back(wxString::Format("Kanal%d", i));
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(viele[size_t(i)].Get(), wxString::Format("Kanal%d", i));
    EXPECT_EQ(faelle[0].key.Get(), "FktGr");

    Wert wert("FktGr", 4, Einheit::dimlos, {0, 51}, U8);
    const Wert kopie = wert;
    EXPECT_EQ(kopie.GetXmlName(), "FktGr");
    EXPECT_EQ(WertEnumKopie<WertAusEin>(WertNeinJa("Sw", 1, U8)).GetXmlName(), "Sw");
}

TEST(Wert, LoadTakesTheValueUnclamped)
{
    Wert wert("FktGr", 0, Einheit::dimlos, {0, 51}, U8);
    {
        Leser leser("<wert name=\"FktGr\" val=\"4\"/><next/>");
        wert.Load(leser.reader);
        EXPECT_EQ(wert.GetWert(), 4);
        EXPECT_EQ(leser.reader.GetTagName(), "next");
    }
    {
        Leser leser("<wert name=\"FktGr\" val=\"99\"/>");
        wert.Load(leser.reader);
        EXPECT_EQ(wert.GetWert(), 99);
    }
    {
        Leser leser("<wert name=\"FktGr\"/>");
        wert.Load(leser.reader);
        EXPECT_EQ(wert.GetWert(), 0);
    }
    {
        ExpectAsserts expect;
        Leser leser("<wert name=\"Other\" val=\"3\"/>");
        wert.Load(leser.reader);
        EXPECT_EQ(wert.GetWert(), 3);
        EXPECT_EQ(expect.Count(), 1u);
    }
}

TEST(Wert, AttributeForms)
{
    Wert wert("x", 9, Einheit::dimlos, {0, 5}, U8);
    Leser leser("<o x=\"12\" y=\"3\"/>");
    wert.LoadAttr(leser.reader);
    EXPECT_EQ(wert.GetWert(), 12);
    Wert fehlt("z", 9, Einheit::dimlos, {0, 5}, U8);
    fehlt.LoadAttr(leser.reader);
    EXPECT_EQ(fehlt.GetWert(), 9);
    EXPECT_THROW(fehlt.LoadAttrReq(leser.reader), d2aIOHandlerXMLException);
}

TEST(Wert, LoadWertListInAnyOrder)
{
    Wert a("a", 0, Einheit::dimlos, Weit, U8), b("b", 0, Einheit::dimlos, Weit, U8);
    Wert c("c", 77, Einheit::dimlos, Weit, U8);
    ExpectAsserts expect;
    Leser leser("<wert name=\"b\" val=\"2\"/>"
                "<wert name=\"x\" val=\"9\"><inner/></wert>"
                "<wert name=\"a\" val=\"1\"/>"
                "<wert name=\"b\" val=\"5\"/>"
                "<other/>");
    LoadWertList(leser.reader, {&a, &b, &c});
    EXPECT_EQ(a.GetWert(), 1);
    EXPECT_EQ(b.GetWert(), 2);
    EXPECT_EQ(c.GetWert(), 77);
    EXPECT_EQ(leser.reader.GetTagName(), "other");
    EXPECT_EQ(expect.Count(), 2u);
    EXPECT_TRUE(expect.Saw("No corresponding object for Wert 'x' at line 1."));
    EXPECT_TRUE(expect.Saw("No corresponding object for Wert 'b' at line 1."));
}

// Files name the members in the list's order, mostly: an element goes to
// the first object of its name that has not read one, wherever the run
// stands, and names are compared as the file's bytes.
TEST(Wert, LoadWertListGivesEachElementTheFirstObjectOfItsNameLeft)
{
    Wert a1("a", 0, Einheit::dimlos, Weit, U8), a2("a", 0, Einheit::dimlos, Weit, U8);
    Wert w(wxString::FromUTF8("W\xC3\xA4rme"), 0, Einheit::dimlos, Weit, U8),
        b("b", 0, Einheit::dimlos, Weit, U8);
    ExpectAsserts expect;
    Leser leser("<wert name=\"a\" val=\"1\"/>"
                "<wert name=\"b\" val=\"4\"/>"
                "<wert name=\"W\xC3\xA4rme\" val=\"3\"/>"
                "<wert name=\"a\" val=\"2\"/>"
                "<wert name=\"Warme\" val=\"9\"/>"
                "<other/>");
    LoadWertList(leser.reader, std::vector<WertBase*>{&a1, nullptr, &a2, &w, &b});
    EXPECT_EQ(a1.GetWert(), 1);
    EXPECT_EQ(a2.GetWert(), 2);
    EXPECT_EQ(w.GetWert(), 3);
    EXPECT_EQ(b.GetWert(), 4);
    EXPECT_EQ(leser.reader.GetTagName(), "other");
    EXPECT_EQ(expect.Count(), 1u);
    EXPECT_TRUE(expect.Saw("No corresponding object for Wert 'Warme' at line 1."));
}

} // namespace
