// RGL500 time programs: configuration byte, the 50-byte data area, the
// "zp" element, documentation and memory.
#include "R500TestSupport.h"
#include "Rgl500/DataZeitProg.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::Doku;
using pelkotest::ExpectAsserts;
using pelkotest::Gespeichert;
using pelkotest::Image;
using pelkotest::Leser;

namespace
{

// SchreibEepromData moves pos forward, so the returned vector holds just the bytes written and its
// size is the length of the data area. The buffer has 14 bytes to spare beyond the expected 50, so
// a slightly longer area shows as a wrong size.
std::vector<uint8_t> SchreibDaten(const r500ZeitProg& zp)
{
    std::vector<char> buffer(64, 0);
    char* pos = buffer.data();
    zp.SchreibEepromData(pos);
    return std::vector<uint8_t>(buffer.data(), pos);
}

TEST(r500ZeitProg, ConfigurationByte)
{
    // Bit 7 gives m_MitSollwert, bits 4 to 6 m_AnzZP and the low bits m_AnzZF, so 0xA2 reads as 1,
    // 2 and 2. Values out of range are corrected without a message: 0x70 carries 7 and 0 and
    // yields 5 and 1.
    struct Case {
        uint8_t byte;
        int zf, zp, sw;
    } cases[] = {{0xA2, 2, 2, 1}, {0x0F, 3, 0, 0}, {0x70, 1, 5, 0}, {0xD1, 1, 5, 1}};
    for (const Case& c : cases) {
        r500ZeitProg zp(1, 1, 0, 5);
        Image image({c.byte});
        const char* pos = image.Start();
        zp.LiesEepromKonf(image.image, pos);
        EXPECT_EQ(pos, image.Start() + 1);
        EXPECT_EQ(zp.m_AnzZF.GetWert(), c.zf) << int(c.byte);
        EXPECT_EQ(zp.m_AnzZP.GetWert(), c.zp) << int(c.byte);
        EXPECT_EQ(zp.m_MitSollwert.GetWert(), c.sw) << int(c.byte);
        EXPECT_TRUE(image.Errors().empty());
    }
    r500ZeitProg zp(2, 2, 1, 50);
    std::vector<char> buffer(2, 0);
    char* pos = buffer.data();
    zp.SchreibEepromKonf(pos);
    EXPECT_EQ(uint8_t(buffer[0]), 0xA2);
    // The constructor reduces a flag of 7 to 1.
    EXPECT_EQ(r500ZeitProg(2, 2, 7, 0).m_MitSollwert.GetWert(), 1);
}

TEST(r500ZeitProg, DataAreaRoundTripAndChecks)
{
    // The default setpoint 200 is limited to 90 and reaches even program 4, although m_AnzZP is
    // only 2.
    r500ZeitProg zp(2, 2, 0, 200);
    EXPECT_EQ(zp.m_Programme[4].m_Fenster[2].m_Sollwert.GetWert(), 90);
    zp.m_Programme[1].m_Wochentage.SetWert(0x1F);
    zp.m_Programme[1].m_Fenster[1].m_Ein.SetWert(36);
    zp.m_Programme[1].m_Fenster[1].m_Aus.SetWert(132);
    zp.m_Programme[1].m_Fenster[1].m_Sollwert.SetWert(55);
    std::vector<uint8_t> bytes = SchreibDaten(zp);
    ASSERT_EQ(bytes.size(), 50u);
    EXPECT_EQ(bytes[10], 0x1F);
    // Each program takes 10 bytes: the weekdays, then on, off and setpoint for three windows.
    // Program 1 starts at 10, so its window 1 starts at 10 + 1 + 3 = 14.
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin() + 14, bytes.begin() + 17)), (std::vector<uint8_t>{36, 132, 55}));
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[3], 90);

    bytes[0] = 0xFF;  // bit 7 ignored
    bytes[11] = 150;  // switch-on time out of range
    r500ZeitProg gelesen(1, 1, 0, 5);
    Image image(bytes);
    const char* pos = image.Start();
    // A bad byte must not stop the reading: offset 11 is reported and its field ends as 0, while
    // the later window still gets its 132 and pos still advances by 50.
    gelesen.LiesEepromData(image.image, pos);
    EXPECT_EQ(pos, image.Start() + 50);
    EXPECT_EQ(gelesen.m_Programme[0].m_Wochentage.GetWert(), 127);
    EXPECT_EQ(gelesen.m_Programme[1].m_Wochentage.GetWert(), 0x1F);
    EXPECT_EQ(gelesen.m_Programme[1].m_Fenster[0].m_Ein.GetWert(), 0);
    EXPECT_EQ(gelesen.m_Programme[1].m_Fenster[1].m_Aus.GetWert(), 132);
    EXPECT_EQ(image.Errors(), std::vector<std::string>{"Adresse 0x000B: Byte hat Wert 150, erlaubt 0 bis 143"});
}

TEST(r500ZeitProg, XmlGoldenAndRoundTrip)
{
    r500ZeitProg zp(1, 0, 0, 5);
    zp.m_Programme[0].m_Wochentage.SetWert(3);
    zp.m_Programme[0].m_Fenster[0].m_Ein.SetWert(36);
    const std::string xml = Gespeichert([&](auto& w) { zp.Save(w); });
    // The windows never set carry the constructor's setpoint 5. Program 4 is written too, although
    // anzzp is 0.
    const std::string zf0 = "<zf zp=\"0\" wt=\"3\" ein0=\"36\" aus0=\"0\" sw0=\"5\" ein1=\"0\" aus1=\"0\" sw1=\"5\" "
                            "ein2=\"0\" aus2=\"0\" sw2=\"5\"/>";
    EXPECT_NE(xml.find("<zp anzzp=\"0\" anzzf=\"1\" sw=\"0\">"), std::string::npos) << xml;
    EXPECT_NE(xml.find(zf0), std::string::npos) << xml;
    EXPECT_NE(xml.find("<zf zp=\"4\""), std::string::npos);
    EXPECT_NE(xml.find("</zp>"), std::string::npos);

    // Load gets the element alone, cut from whatever surrounds it; 5 is the length of the closing
    // tag.
    const size_t start = xml.find("<zp");
    const size_t end = xml.find("</zp>") + 5;
    Leser leser(xml.substr(start, end - start));
    // Starting values that differ from the saved ones prove that the checked fields come from the
    // XML.
    r500ZeitProg geladen(2, 2, 1, 50);
    geladen.Load(leser.reader);
    EXPECT_EQ(geladen.m_AnzZP.GetWert(), 0);
    EXPECT_EQ(geladen.m_MitSollwert.GetWert(), 0);
    EXPECT_EQ(geladen.m_Programme[0].m_Fenster[0].m_Ein.GetWert(), 36);
    EXPECT_EQ(geladen.m_Programme[0].m_Wochentage.GetWert(), 3);
    EXPECT_EQ(geladen.m_Programme[3].m_Fenster[2].m_Sollwert.GetWert(), 5);
}

TEST(r500ZeitProg, DocumentationAndMemory)
{
    // With m_AnzZP at 0 not even the heading is written.
    r500ZeitProg leer(2, 0, 0, 5);
    EXPECT_EQ(Doku([&](DokuTextFile& d) { leer.ZuText(d, 1); }), "");

    r500ZeitProg zp(2, 2, 1, 50);
    zp.m_Programme[0].m_Wochentage.SetWert(0x1F);
    zp.m_Programme[0].m_Fenster[0].m_Ein.SetWert(36);
    zp.m_Programme[0].m_Fenster[0].m_Aus.SetWert(132);
    const std::string text = Doku([&](DokuTextFile& d) { zp.ZuText(d, 1); });
    EXPECT_NE(text.find("Zeitprogramme:"), std::string::npos) << text;
    EXPECT_NE(text.find("Mo, Di, Mi, Do, Fr"), std::string::npos) << text;
    // Times count in steps of ten minutes: 36 is 360 minutes or 06:00, and 132 is 1320 minutes or
    // 22:00.
    EXPECT_NE(text.find("06:00 - 22:00, 50 °C"), std::string::npos) << text;
    EXPECT_NE(text.find("keiner"), std::string::npos) << text;
    // Only as many programs as m_AnzZP says are documented, here two.
    EXPECT_EQ(text.find("ZP3"), std::string::npos);

    // b starts at 1, so the 15 has to come from the call.
    int a = 0, b = 1;
    EXPECT_TRUE(zp.GetRam(a, b));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 15);
    // Bit 0 is Monday and bit 6 Sunday, so 0x41 names both ends of the week.
    EXPECT_EQ(r500WochentageText(0x41).utf8_string(), "Mo, So");
}

} // namespace
