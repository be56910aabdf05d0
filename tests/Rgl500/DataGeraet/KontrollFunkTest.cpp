// The RGL500's control settings, potentiostat and four-byte record: their
// bytes over a filled image, the read messages of bad fields and the "rgl"
// element "KontrollFunk".
#include "R500TestSupport.h"
#include "Rgl500/RGL500.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "common/ConfigPelko.h"
#include "model/ZoProjektDatei.h"

#include <gtest/gtest.h>

namespace
{

using pelkotest::TempDir;

// Bytes that a record leaves unwritten keep this value. It differs from zero, so a skipped byte
// can be told from one written as 0.
constexpr uint8_t r500KfFill = 0xA5;

// Writes a record into a buffer filled beforehand and returns the bytes. SchreibEeprom moves pos
// along, and it must end exactly groesse bytes further on even where the record leaves bytes
// unwritten.
template <class T> std::vector<uint8_t> r500KfBytes(const T& inhalt, int groesse)
{
    std::vector<char> buffer(static_cast<size_t>(groesse), static_cast<char>(r500KfFill));
    char* pos = buffer.data();
    inhalt.SchreibEeprom(pos);
    EXPECT_EQ(pos - buffer.data(), groesse);
    // The copy turns char into uint8_t, so bytes from 0x80 upwards compare as 128 to 255 and not
    // as negative numbers.
    return std::vector<uint8_t>(buffer.begin(), buffer.end());
}

// Reads a record from the given bytes and returns the messages this raised. The read position must
// end behind the last byte, also when fields were refused, or whatever follows in an image would
// be read from the wrong place.
template <class T> std::vector<std::string> r500KfLies(T& inhalt, const std::vector<uint8_t>& bytes)
{
    pelkotest::Image image(bytes);
    const char* pos = image.Start();
    inhalt.LiesEeprom(image.image, pos);
    EXPECT_EQ(pos - image.Start(), std::ptrdiff_t(bytes.size()));
    return image.Errors();
}

// A settings file of its own with the expert code 395.
struct R500KontrollFunk : ::testing::Test {
    void SetUp() override
    {
        TempDir::Put(dir.Path("UseLocalCfg.ini"), "");
        ConfigPelko::SetFolders({dir.Path(), dir.Path("etc")});
        ConfigPelko::Create();
        // The byte and XML expectations below contain the digits of 395, so a different default
        // would make them fail for an unrelated reason.
        ASSERT_EQ(ConfigPelko::Get()->m_rgl500ExpCode, 395);
    }
    void TearDown() override
    {
        ConfigPelko::Destroy();
        ConfigPelko::SetFolders({});
    }
    TempDir dir;
};

TEST_F(R500KontrollFunk, RecordBytes)
{
    r500KontrollFunk kf;
    std::vector<uint8_t> b = r500KfBytes(kf, 0x40);
    // 0x69 is contrast 41 (0x29) plus bit 6 for m_AutoZU. 0x95 and 0x03 hold the code 0395 with
    // two digits per byte, the lower digit in the low four bits. Byte 7 is the first one left
    // unwritten.
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 8),
              (std::vector<uint8_t>{0x03, 0x69, 0x0A, 0x95, 0x03, 0x00, 0xFC, r500KfFill}));
    EXPECT_EQ(b[63], r500KfFill);

    // m_ULP is bit 0 and m_ULA bit 1. m_ULM is stored inverted in bit 3, so setting it clears the
    // bit: with all three at 0 the byte is 0xFC, and with m_ULM alone it is 0xF4.
    struct Case {
        uint8_t ulp, ula, ulm, byte6;
    } locks[] = {{1, 1, 1, 0xF7}, {0, 0, 1, 0xF4}, {1, 0, 0, 0xFD}};
    for (const Case& c : locks) {
        kf.m_ULP.SetWert(c.ulp);
        kf.m_ULA.SetWert(c.ula);
        kf.m_ULM.SetWert(c.ulm);
        EXPECT_EQ(r500KfBytes(kf, 0x40)[6], c.byte6) << int(c.ulp) << int(c.ula) << int(c.ulm);
    }

    kf.m_Dunkel.SetWert(1);
    kf.m_DZeit.SetWert(6);
    // The delay 6 sits in the upper four bits and the brightness 10 in the lower four.
    EXPECT_EQ(r500KfBytes(kf, 0x40)[2], 0x6A);
    kf.m_Dunkel.SetWert(0);
    b = r500KfBytes(kf, 0x40);
    EXPECT_EQ(b[2], 0x0A) << "no delay while the backlight stays on";
    r500KontrollFunk gelesen;
    // Both values are preset to something else, so the checks below prove that reading replaces
    // them. With the backlight staying on, the delay becomes its default 3, not the 0 in the bits
    // and not the old 9.
    gelesen.m_Dunkel.SetWert(1);
    gelesen.m_DZeit.SetWert(9);
    EXPECT_TRUE(r500KfLies(gelesen, b).empty());
    EXPECT_EQ(gelesen.m_Dunkel.GetText(), "Nein");
    EXPECT_EQ(gelesen.m_DZeit.GetWert(), 3);
    // The locks come from the last case of the loop above, which left only m_ULP set.
    EXPECT_EQ(gelesen.m_ULM.GetWert(), 0);
    EXPECT_EQ(gelesen.m_ULP.GetWert(), 1);
    EXPECT_EQ(gelesen.GetExpCode(), 395);

    // A value outside its bits (only reachable through a damaged source)
    // never spills into the neighbouring field.
    kf.m_Hell.SetWert(200);
    kf.m_Dunkel.SetWert(1);
    kf.m_DZeit.SetWert(6);
    // 200 is 0xC8, of which only the low four bits, 8, may be written. Unmasked, it would combine
    // with the delay's 0x60 to 0xE8.
    EXPECT_EQ(r500KfBytes(kf, 0x40)[2], 0x68);
}

TEST_F(R500KontrollFunk, ReadMessagesTakeTheMinimum)
{
    r500KontrollFunk kf;
    std::vector<uint8_t> b = r500KfBytes(kf, 0x40);
    // Puts 60 into the six contrast bits, above the limit of 50, and sets both flags in bits 6 and
    // 7.
    b[1] = 0x3C | 0xC0;
    // The low digit 12 is not a decimal digit, while the high digit 9 is valid and must survive.
    b[3] = 0x9C;
    b[2] = 0x0B;
    // The messages follow the order of the addresses, not the order in which the bytes were
    // damaged above.
    EXPECT_EQ(r500KfLies(kf, b), (std::vector<std::string>{
                                     "Adresse 0x0001: Bits 0-5 haben Wert 60, erlaubt 30 bis 50",
                                     "Adresse 0x0002: Bits 0-3 haben Wert 11, erlaubt 0 bis 10",
                                     "Adresse 0x0003: Bits 0-3 haben Wert 12, erlaubt 0 bis 9",
                                 }));
    // A refused field takes its lowest allowed value here, 30, and not the default 41.
    EXPECT_EQ(kf.m_Kontrast.GetWert(), 30);
    EXPECT_EQ(kf.m_AutoZU.GetWert(), 1) << "the other bits of the byte are still taken";
    EXPECT_EQ(kf.m_AutoFV.GetWert(), 1);
    EXPECT_EQ(kf.m_Hell.GetWert(), 0);
    EXPECT_EQ(kf.m_C1.GetWert(), 0);
    EXPECT_EQ(kf.m_C2.GetWert(), 9);
}

TEST_F(R500KontrollFunk, ExpertCodeFromTheSetting)
{
    // Only the last four digits fit the record, so 12345 gives 2345. A negative setting gives 0.
    // Each new record reads the setting when it is constructed.
    ConfigPelko::Get()->m_rgl500ExpCode = 12345;
    EXPECT_EQ(r500KontrollFunk().GetExpCode(), 2345);
    ConfigPelko::Get()->m_rgl500ExpCode = -7;
    EXPECT_EQ(r500KontrollFunk().GetExpCode(), 0);
}

TEST_F(R500KontrollFunk, PotentiostatAndFourBytes)
{
    r500Potentiostat pot;
    std::vector<uint8_t> b = r500KfBytes(pot, 0x78);
    // Switched off, only the first three bytes at the start are written, and the fourth keeps the
    // fill.
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 4), (std::vector<uint8_t>{0x00, 0xE0, 0xF0, r500KfFill}));
    // Each of the four blocks writes six zero bytes and leaves the seventh. For the last block
    // that is 0x76, so the range stays inside the 0x78 bytes.
    for (size_t block : {0x40, 0x50, 0x60, 0x70}) {
        EXPECT_EQ(std::vector<uint8_t>(b.begin() + long(block), b.begin() + long(block) + 7),
                  (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, r500KfFill}))
            << block;
    }
    pot.m_Aktiv.SetWert(1);
    b = r500KfBytes(pot, 0x78);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 3), (std::vector<uint8_t>{0x09, 0xE1, 0xF1}));
    r500Potentiostat gelesen;
    // Preset so that the 0 expected below has to come from the bytes read.
    gelesen.m_BlockByte4 = 7;
    EXPECT_TRUE(r500KfLies(gelesen, b).empty());
    EXPECT_EQ(gelesen.m_Aktiv.GetWert(), 1);
    // Bit 0 of 0x09 is the active bit, and the remaining bits moved down by one give 4.
    EXPECT_EQ(gelesen.m_Byte0, 4);
    EXPECT_EQ(gelesen.m_BlockByte4, 0);
    pot.m_Aktiv.SetWert(0);
    // The same object is read again, so the 4 from the active record has to be replaced and must
    // not linger.
    EXPECT_TRUE(r500KfLies(gelesen, r500KfBytes(pot, 0x78)).empty());
    EXPECT_EQ(gelesen.m_Aktiv.GetWert(), 0);
    EXPECT_EQ(gelesen.m_Byte0 + gelesen.m_Byte1 + gelesen.m_Byte2, 0);

    EXPECT_EQ(r500KfBytes(r500Pdr(), 4), (std::vector<uint8_t>{0x1E, 0x1E, 0x1E, 0x1E}));
}

TEST_F(R500KontrollFunk, XmlElement)
{
    r500KontrollFunk kf;
    kf.m_Kontrast.SetWert(35);
    kf.m_ULM.SetWert(1);
    const std::string xml = r500test::Xml([&](d2aIOHandlerXMLWrite& w) { kf.Save(w); });
    // Values are saved raw and in a fixed order. The code appears as its single digits from the
    // units up: 5, 9, 3, 0.
    EXPECT_EQ(xml, "<rgl block=\"KontrollFunk\"><wert name=\"Ben\" val=\"3\"/><wert name=\"Kontr\" val=\"35\"/>"
                   "<wert name=\"AutoZU\" val=\"1\"/><wert name=\"AutoFV\" val=\"0\"/><wert name=\"Hell\" val=\"10\"/>"
                   "<wert name=\"Dunkel\" val=\"0\"/><wert name=\"DZeit\" val=\"3\"/><wert name=\"C1\" val=\"5\"/>"
                   "<wert name=\"C2\" val=\"9\"/><wert name=\"C3\" val=\"3\"/><wert name=\"C4\" val=\"0\"/>"
                   "<wert name=\"Timeout\" val=\"0\"/><wert name=\"ULP\" val=\"0\"/><wert name=\"ULA\" val=\"0\"/>"
                   "<wert name=\"ULM\" val=\"1\"/></rgl>");

    r500KontrollFunk gelesen;
    pelkotest::Leser leser(xml);
    gelesen.Load(leser.reader);
    EXPECT_EQ(gelesen.m_Kontrast.GetWert(), 35);
    EXPECT_EQ(gelesen.m_ULM.GetWert(), 1);

    // Values that would spill into their neighbours or that the controller
    // refuses are refused with a load warning.
    std::string schlecht = xml;
    // The search text includes the field's name, so only that field is changed. If the saved form
    // changed and the text were not found, replace would throw and not quietly test an undamaged
    // element.
    for (auto [von, nach] : {std::pair{"\"Hell\" val=\"10\"", "\"Hell\" val=\"200\""},
                             std::pair{"\"Kontr\" val=\"35\"", "\"Kontr\" val=\"0\""},
                             std::pair{"\"DZeit\" val=\"3\"", "\"DZeit\" val=\"200\""}})
        schlecht.replace(schlecht.find(von), std::string(von).size(), nach);
    pelkotest::LogCapture log;
    r500KontrollFunk refused;
    pelkotest::Leser schlechtLeser(schlecht);
    refused.Load(schlechtLeser.reader);
    // Unlike reading from the controller's bytes, a refused value in the file leaves the default
    // standing: brightness stays 10 here, where the byte reader falls back to 0.
    EXPECT_EQ(refused.m_Hell.GetWert(), 10);
    EXPECT_EQ(refused.m_Kontrast.GetWert(), 41);
    EXPECT_EQ(refused.m_DZeit.GetWert(), 3);
    // This value comes after the refused ones, so a refusal must not end the loading of the
    // element.
    EXPECT_EQ(refused.m_ULM.GetWert(), 1);
    EXPECT_EQ(log.CountAt(wxLOG_Warning), 3u);

    r500test::ProjektWriter lib;
    lib.SetBibliothek(true);
    lib.Begin();
    lib.WriteStartElement("r");
    // In a library the record writes nothing, so only the surrounding element is left.
    kf.Save(lib);
    lib.WriteEndElement();
    EXPECT_EQ(lib.End().find("KontrollFunk"), std::string::npos);
    r500test::ProjektReader libLeser;
    libLeser.SetBibliothek(true);
    libLeser.Begin("<r><x/></r>");
    // The two steps go to "r" and then to "x". Load must leave the reader there, since moving on
    // would swallow an element that belongs to someone else.
    libLeser.Next();
    libLeser.Next();
    gelesen.Load(libLeser);
    EXPECT_EQ(libLeser.GetTagName(), "x") << "nothing expected in a library";
}

TEST_F(R500KontrollFunk, ControllerCopiesItsRecords)
{
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", false);
    // Both values differ from the defaults, 10 and off, so a clone whose records were merely
    // constructed anew would fail.
    rgl->m_KontrollFunk.m_Hell.SetWert(4);
    rgl->m_Potentiostat.m_Aktiv.SetWert(1);
    d2aSmrtPtr<RGL500> kopie = static_cast<RGL500*>(rgl->Clone(0));
    EXPECT_EQ(kopie->m_KontrollFunk.m_Hell.GetWert(), 4);
    EXPECT_EQ(kopie->m_Potentiostat.m_Aktiv.GetWert(), 1);
}

} // namespace
