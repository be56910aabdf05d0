// Time programs: the 568-byte image record with its weekday byte, the "zp"
// element, set-value quantities and the documentation.
#include "Rgl700/values/DataZeitProg.h"
#include "RglTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <random>

using pelkotest::Doku;
using pelkotest::ExpectAsserts;
using pelkotest::Gespeichert;
using pelkotest::Image;
using pelkotest::Leser;
using pelkotest::Schreib;

namespace
{

// One byte for the number of set values and 7 programs of 81 bytes: 1 + 7 * 81 = 568. A program is
// its weekday byte and 5 windows of 16 bytes.
constexpr size_t Groesse = 568;

// Start of window w of program p, both from 0: past the count byte, p whole programs, the weekday
// byte and w windows. For (2, 4) that is 1 + 162 + 1 + 64 = 228. Nothing is checked, so p must
// stay below 7 and w below 5.
size_t FensterOffset(int p, int w)
{
    return 1 + 81 * size_t(p) + 1 + 16 * size_t(w);
}

TEST(ZeitProg, FreshRecord)
{
    r700ZeitProg zp(0);
    const std::vector<uint8_t> bytes = Schreib(zp, Groesse);
    ASSERT_EQ(bytes.size(), Groesse);
    // A fresh record is zero except for the two sources in each window, which start at 1, the
    // window's own value.
    std::vector<uint8_t> erwartet(Groesse, 0);
    for (int p = 0; p < 7; ++p)
        for (int w = 0; w < 5; ++w) {
            // Within a window the sources are bytes 6 and 11, each followed by its set value in
            // four bytes.
            erwartet[FensterOffset(p, w) + 6] = 1;
            erwartet[FensterOffset(p, w) + 11] = 1;
        }
    EXPECT_EQ(bytes, erwartet);
}

// In memory bit 0 is Monday and bit 6 Sunday; in the image Sunday is bit 0 and the other days move
// up by one. It is a rotation within seven bits: 0x60, Saturday and Sunday, becomes 0x40 | 0x01 =
// 0x41.
TEST(ZeitProg, WeekdayByteIsRotated)
{
    struct Case {
        int32_t tage;
        uint8_t bild;
    } cases[] = {{0x1F, 0x3E}, {0x40, 0x01}, {0x7F, 0x7F}, {0x60, 0x41}, {0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(r700ZeitProg::WochentageZuEeprom(c.tage), c.bild) << c.tage;
        EXPECT_EQ(r700ZeitProg::WochentageVonEeprom(c.bild), c.tage) << c.tage;
    }
    // Bit 7 of the image is ignored.
    EXPECT_EQ(r700ZeitProg::WochentageVonEeprom(0x81), 0x40);
}

// Fills the last window of one program with differing values, so that a swapped or shifted field
// shows up both in the bytes and after reading back.
TEST(ZeitProg, RecordRoundTrip)
{
    r700ZeitProg zp(2);
    r700ZeitProg::Programm& p = zp.GetProgramm(2);
    p.m_Wt = 0x1F;
    r700ZeitProg::Fenster& f = p.m_Fenster[4];
    f.m_OffsEin = 3;
    f.m_Ein = 360;
    f.m_OffsAus = 20;
    // 1440 is 24:00, the highest time accepted. The sources 0 and 11 below are likewise the ends
    // of their range.
    f.m_Aus = 1440;
    f.m_Quelle[0] = 0;
    // A negative value shows that the sign survives the four bytes: -5 is FB FF FF FF.
    f.m_Sw[0] = -5;
    f.m_Quelle[1] = 11;
    f.m_Sw[1] = 20000;
    std::vector<uint8_t> bytes = Schreib(zp, Groesse);
    ASSERT_EQ(bytes.size(), Groesse);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1 + 81 * 2], 0x3E);
    const size_t o = FensterOffset(2, 4);
    // Numbers are stored low byte first: 360 = 0x0168 as 68 01, 1440 = 0x05A0 as A0 05, 20000 =
    // 0x4E20 as 20 4E 00 00.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + long(o), bytes.begin() + long(o) + 16),
              (std::vector<uint8_t>{3, 0x68, 0x01, 20, 0xA0, 0x05, 0, 0xFB, 0xFF, 0xFF, 0xFF, 11, 0x20, 0x4E,
                                    0, 0}));

    Image image(bytes);
    // Built with another count than the record holds, so the 2 expected below can only come from
    // the image.
    r700ZeitProg gelesen(0);
    const char* pos = image.Start();
    gelesen.LiesEeprom(image.image, pos);
    // The reader moves pos past the whole record, where the next record of an image would begin.
    EXPECT_EQ(pos - image.Start(), ptrdiff_t(Groesse));
    EXPECT_TRUE(image.Errors().empty());
    EXPECT_EQ(gelesen.GetAnzSw().GetWert(), 2);
    const r700ZeitProg::Fenster& g = gelesen.GetProgramm(2).m_Fenster[4];
    EXPECT_EQ(gelesen.GetProgramm(2).m_Wt.GetWert(), 0x1F);
    EXPECT_EQ(g.m_OffsEin.GetWert(), 3);
    EXPECT_EQ(g.m_Ein.GetWert(), 360);
    EXPECT_EQ(g.m_Aus.GetWert(), 1440);
    EXPECT_EQ(g.m_Quelle[0].GetWert(), 0);
    EXPECT_EQ(g.m_Sw[0].GetWert(), -5);
    EXPECT_EQ(g.m_Quelle[1].GetWert(), 11);
    EXPECT_EQ(g.m_Sw[1].GetWert(), 20000);
}

TEST(ZeitProg, BadImageValuesAreReportedAndKeepTheirDefaults)
{
    // Starts from a valid record, so the four values changed below account for the four errors.
    std::vector<uint8_t> bytes = Schreib(r700ZeitProg(1), Groesse);
    bytes[0] = 3; // anzSw
    const size_t o = FensterOffset(0, 0);
    bytes[o] = 21;       // offset source
    // Low byte first, 0x05A1 = 1441, one minute past 24:00. The other bad values also lie just
    // above their limits: 3 above 2, 21 above 20 and 12 above 11.
    bytes[o + 1] = 0xA1; // on time 1441
    bytes[o + 2] = 0x05;
    bytes[o + 6] = 12; // set-value source
    Image image(bytes);
    r700ZeitProg zp(1);
    const char* pos = image.Start();
    zp.LiesEeprom(image.image, pos);
    // A rejected value does not stop the reading: pos still ends behind the record.
    EXPECT_EQ(pos - image.Start(), ptrdiff_t(Groesse));
    EXPECT_EQ(image.Errors().size(), 4u);
    // The count stays at the 1 given to the constructor, and the source below at its default 1,
    // not 0.
    EXPECT_EQ(zp.GetAnzSw().GetWert(), 1);
    const r700ZeitProg::Fenster& f = zp.GetProgramm(0).m_Fenster[0];
    EXPECT_EQ(f.m_OffsEin.GetWert(), 0);
    EXPECT_EQ(f.m_Ein.GetWert(), 0);
    EXPECT_EQ(f.m_Quelle[0].GetWert(), 1);
}

TEST(ZeitProg, AnyRecordReadsWithinTheRanges)
{
    // A fixed seed gives the same 16 records on every run, so a failure can be repeated.
    std::mt19937 zufall(7);
    for (int i = 0; i < 16; ++i) {
        std::vector<uint8_t> bytes(Groesse);
        for (uint8_t& b : bytes)
            b = uint8_t(zufall());
        Image image(bytes);
        r700ZeitProg zp(0);
        const char* pos = image.Start();
        zp.LiesEeprom(image.image, pos);
        ASSERT_EQ(pos - image.Start(), ptrdiff_t(Groesse));
        // Random bytes are mostly out of range; such values must be dropped and not stored, or the
        // limits here would be exceeded.
        EXPECT_LE(zp.GetAnzSw().GetWert(), 2);
        for (int p = 0; p < 7; ++p) {
            EXPECT_LE(zp.GetProgramm(p).m_Wt.GetWert(), 127);
            for (const r700ZeitProg::Fenster& f : zp.GetProgramm(p).m_Fenster) {
                EXPECT_LE(f.m_Ein.GetWert(), 1440);
                EXPECT_LT(f.m_OffsAus.GetWert(), 21);
                EXPECT_LT(f.m_Quelle[1].GetWert(), 12);
            }
        }
        // The text itself is not compared. Writing it shows that the values kept from a random
        // record can be documented.
        Doku([&](DokuTextFile& d) { zp.ZuText(d); });
    }
}

// The index picks the set value, not the window: index 1 changes the second set value in all 7 * 5
// windows and leaves the first with its unit and value.
TEST(ZeitProg, SetFktGrChangesOneSetValue)
{
    r700ZeitProg zp(2);
    // Both set values start at the same number, so a clamp applied to the wrong one would be
    // noticed.
    zp.GetProgramm(6).m_Fenster[2].m_Sw[0] = 15000;
    zp.GetProgramm(6).m_Fenster[2].m_Sw[1] = 15000;
    // Quantity 0 is dimensionless with its own range: the value is clamped.
    const r700WertFktGr fktGr("", 0, U8);
    zp.SetFktGr(1, fktGr);
    for (int p = 0; p < 7; ++p)
        for (int w = 0; w < 5; ++w) {
            const r700ZeitProg::Fenster& f = zp.GetProgramm(p).m_Fenster[w];
            EXPECT_EQ(f.m_Sw[0].GetEinheit(), Einheit(1));
            EXPECT_EQ(f.m_Sw[1].GetEinheit(), r700GetFktGrEinh(fktGr));
            EXPECT_EQ(f.m_Sw[1].GetMax(), r700GetFktGrRange(fktGr).Max);
        }
    EXPECT_EQ(zp.GetProgramm(6).m_Fenster[2].m_Sw[0].GetWert(), 15000);
    EXPECT_LE(zp.GetProgramm(6).m_Fenster[2].m_Sw[1].GetWert(), r700GetFktGrRange(fktGr).Max);

    // Catches the assertion provoked next: index 2 is one past the last set value. It is created
    // only here, so it does not cover the valid call above.
    ExpectAsserts expect;
    zp.SetFktGr(2, fktGr);
    EXPECT_TRUE(expect.Saw("idx < AnzSWMax"));
}

// ---------------------------------------------------------------- XML

std::string ZfZeile(int zp, const std::string& erstes)
{
    std::string zeile = "    <zf zp=\"" + std::to_string(zp) + "\" wt=\"" + (zp == 1 ? "3" : "0") + "\"";
    for (int n = 1; n <= 5; ++n) {
        // Each piece below closes the value before it and opens the next attribute name, to which
        // the window number is added: for n = 2 the text grows to oe2="0" ein2="0" and so on.
        const std::string s = std::to_string(n);
        if (zp == 1 && n == 1) {
            zeile += erstes;
            continue;
        }
        // Appended piece by piece: gcc 12 misreads a long chain of
        // temporaries here as copying past the end of a string.
        for (const char* attr : {" oe", "=\"0\" ein", "=\"0\" oa", "=\"0\" aus", "=\"0\" sq1_", "=\"1\" sw1_",
                                 "=\"0\" sq2_", "=\"1\" sw2_"})
            zeile.append(attr).append(s);
        zeile += "=\"0\"";
    }
    return zeile + "/>";
}

TEST(ZeitProg, XmlRoundTrip)
{
    r700ZeitProg zp(1);
    zp.GetProgramm(0).m_Wt = 3;
    r700ZeitProg::Fenster& f = zp.GetProgramm(0).m_Fenster[0];
    // Times are written as plain minutes, here 420 for 07:00 and 1320 for 22:00 below.
    f.m_OffsEin = 2;
    f.m_Ein = 420;
    f.m_Aus = 1320;
    f.m_Sw[0] = 215;
    f.m_Quelle[1] = 4;
    const std::string erstes =
        " oe1=\"2\" ein1=\"420\" oa1=\"0\" aus1=\"1320\" sq1_1=\"1\" sw1_1=\"215\" sq2_1=\"4\" sw2_1=\"0\"";
    const std::string xml = Gespeichert([&](d2aIOHandlerXMLWrite& w) { zp.Save(w); });
    std::string erwartet = "\r\n<r>\r\n    <zp anzSw=\"1\">";
    for (int i = 1; i <= 7; ++i)
        erwartet += "\r\n    " + ZfZeile(i, erstes);
    erwartet += "\r\n    </zp>\r\n</r>";
    EXPECT_EQ(xml, erwartet);

    // Cuts the zp element out of its root. The element added behind it shows where Load stops: the
    // reader must stand on it, just past the closing zp tag.
    const std::string inner = xml.substr(xml.find("<zp"), xml.find("</r>") - xml.find("<zp"));
    Leser leser(inner + "<next/>");
    r700ZeitProg gelesen(0);
    gelesen.Load(leser.reader);
    EXPECT_EQ(leser.reader.GetTagName(), "next");
    // Comparing the image bytes covers the fields of all windows at once, including those left at
    // their defaults.
    EXPECT_EQ(Schreib(gelesen, Groesse), Schreib(zp, Groesse));
}

TEST(ZeitProg, XmlLoadKeepsMissingValuesAndChecksProgramNumbers)
{
    // The count 2 and the on time 100 differ from the defaults, so it can be seen that loading
    // leaves them alone.
    r700ZeitProg zp(2);
    zp.GetProgramm(1).m_Fenster[0].m_Ein = 100;
    std::string xml = "<zp>";
    // The second element claims to be program 5, which gives the one assertion expected. The first
    // carries an on time above 1440, the others an empty one, and the zp element has no count at
    // all.
    for (int i = 1; i <= 7; ++i)
        xml += "<zf zp=\"" + std::to_string(i == 2 ? 5 : i) + "\" ein1=\"" + (i == 1 ? "1500" : "") +
               "\" sq1_1=\"40\"/>";
    xml += "</zp>";
    ExpectAsserts expect;
    Leser leser(xml);
    zp.Load(leser.reader);
    EXPECT_EQ(expect.Count(), 1u);
    EXPECT_EQ(zp.GetAnzSw().GetWert(), 2);
    // Taken without a range test; an enumeration never beyond its labels.
    EXPECT_EQ(zp.GetProgramm(0).m_Fenster[0].m_Ein.GetWert(), 1500);
    EXPECT_EQ(zp.GetProgramm(1).m_Fenster[0].m_Ein.GetWert(), 100);
    // Source 40 lies beyond the labels and ends as 0, not as the default 1.
    EXPECT_EQ(zp.GetProgramm(0).m_Fenster[0].m_Quelle[0].GetWert(), 0);
}

// ---------------------------------------------------------------- documentation

TEST(ZeitProg, Documentation)
{
    r700ZeitProg zp(1);
    // Program 1: weekdays, but only unused windows: left out.
    zp.GetProgramm(0).m_Wt = 0x7F;
    // On and off at the same minute make no switching window, so the weekdays alone do not bring
    // program 1 into the text.
    zp.GetProgramm(0).m_Fenster[1].m_Ein = 300;
    zp.GetProgramm(0).m_Fenster[1].m_Aus = 300;
    // Program 3: Monday to Friday, third window used.
    r700ZeitProg::Programm& p = zp.GetProgramm(2);
    p.m_Wt = 0x1F;
    p.m_Fenster[2].m_OffsEin = 1;
    // 390 minutes are 06:30, and offset source 1 puts "E1+" in front. The set value 205 is in
    // tenths, printed as 20.5.
    p.m_Fenster[2].m_Ein = 390;
    p.m_Fenster[2].m_Aus = 1440;
    p.m_Fenster[2].m_Sw[0] = 205;
    // Both times of this window are 0, yet it is listed, as it has an offset and a source set.
    // Offset source 4 prints as "E2-"; set-value source 3 prints the input's name in place of a
    // number.
    p.m_Fenster[3].m_OffsAus = 4;
    p.m_Fenster[3].m_Quelle[0] = 3;
    // Program 5: a window but no weekday.
    zp.GetProgramm(4).m_Fenster[0].m_Aus = 60;
    const std::string text = Doku([&](DokuTextFile& d) { zp.ZuText(d); });
    EXPECT_EQ(text, "Zeitprogramm 3:\r\n"
                    "    Tag: Mo, Di, Mi, Do, Fr\r\n"
                    "    Zeitfenster 3:\r\n"
                    "        von: E1+06:30 [Uhr]\r\n"
                    "        bis: 24:00 [Uhr]\r\n"
                    "        Sollwert 1: 20.5 [°C]\r\n"
                    "    Zeitfenster 4:\r\n"
                    "        von: 00:00 [Uhr]\r\n"
                    "        bis: E2-00:00 [Uhr]\r\n"
                    "        Sollwert 1: E2\r\n");
    // With no set value in use the lines disappear, although the windows still hold values and
    // sources.
    zp.GetAnzSw() = 0;
    EXPECT_EQ(Doku([&](DokuTextFile& d) { zp.ZuText(d); }).find("Sollwert"), std::string::npos);
}

} // namespace
