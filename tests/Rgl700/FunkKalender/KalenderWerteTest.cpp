// The calendar's records: a date window's record and dates by repetition,
// the one-off order reported from an image, the encodings' limits, the
// project elements held to their rules and the documentation of windows in
// use only.
#include "Rgl700/FunkKalender/KalenderWerte.h"
#include "FunkBlockTestSupport.h"
#include "RglTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

using KalTWDF = r700KalenderDatumsFenster;

std::vector<uint8_t> KalRecord(const EepromInhalt& inhalt, size_t n)
{
    // One byte more than the record, so that the filler at index n shows whether the writer ran
    // over its size.
    std::vector<uint8_t> bytes(n + 1, 0xA5);
    char* pos = reinterpret_cast<char*>(bytes.data());
    inhalt.SchreibEeprom(pos);
    return bytes;
}

TEST(KalenderDatumsFenster, DefaultRecordAndDatesByRepetition)
{
    KalTWDF df;
    const std::vector<uint8_t> bytes = KalRecord(df, KalTWDF::EepromSize);
    // The first window's 14 bytes: mode and repetition, then for start and end a date of four
    // bytes and a time of two, low byte first.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 14),
              (std::vector<uint8_t>{0, 0, 1, 1, 0xDF, 7, 0, 0, 1, 1, 0xDF, 7, 0, 0}));
    EXPECT_EQ(bytes[KalTWDF::EepromSize], 0xA5);
    EXPECT_EQ(df[0].m_EinDt.GetTextZahl(), "01.01.2015");

    KalTWDF::DFenster& f = df[1];
    f.SetDatumZyklisch(1, true);
    // Each month counts 31 days from zero, so the top value is 11 * 31 + 30 = 371, which is 31.12.
    EXPECT_EQ(f.m_EinDt.GetWert(), 371);
    EXPECT_EQ(f.m_AusDt.GetTextZahl(), "31.12.");
    // 59 is 31 + 28, the 29th day of the second month. The leap day is valid because a yearly date
    // knows no year.
    f.m_EinDt = 59;
    EXPECT_EQ(f.m_EinDt.GetTextZahl(), "29.02.");
    f.m_EinDt = 0;
    // Without a year 0 means 01.01., but as a one-off date it lies below the minimum and is raised
    // to 01.01.1900. On the way back that large number exceeds 371 and is cut to it, so switching
    // back and forth does not restore the old date.
    f.SetDatumZyklisch(0, false);
    EXPECT_EQ(f.m_EinDt.GetWert(), 0x076C0101) << "held to the one-off minimum";
    f.SetDatumZyklisch(1, false);
    EXPECT_EQ(f.m_EinDt.GetWert(), 371);
    // 31.04.2020 lies between the limits but is no date.
    f.SetDatumZyklisch(0, false);
    // 0x041F is month 4, day 31. A check against minimum and maximum alone would accept it, so the
    // calendar is consulted as well.
    EXPECT_FALSE(f.m_EinDt.ImBereich(0x07E4041F));
    EXPECT_TRUE(f.m_EinDt.ImBereich(0x07E4041E));
    EXPECT_EQ(KalTWDF::GetDatumLabel(1, false), "bis TT.MM.");
    // Times are minutes of the day, and 1440 is allowed so that a window can reach the end of the
    // day.
    EXPECT_EQ(f.m_EinZt.GetTextZahl(1440), "24:00");
    EXPECT_FALSE(f.m_EinZt.ImBereich(1441));
}

TEST(KalenderDatumsFenster, OneOffWindowEndingBeforeItStartsIsReported)
{
    for (int32_t zyklisch : {0, 1}) {
        KalTWDF df;
        df[0].m_Betr = 1;
        df[0].m_Zykl = zyklisch;
        // The range has to be switched before the dates are set, or the small yearly numbers would
        // be measured against the one-off limits.
        df[0].SetDatumZyklisch(zyklisch, false);
        // The start lies after the end in both runs: 02.01.2020 before 01.01.2020, and yearly
        // 10.02. (31 + 9 = 40) before 04.01.
        df[0].m_EinDt = zyklisch == 0 ? 0x07E40102 : 40;
        df[0].m_AusDt = zyklisch == 0 ? 0x07E40101 : 3;
        std::vector<uint8_t> record = KalRecord(df, KalTWDF::EepromSize);
        // The guard byte is dropped so that the image holds exactly one record.
        record.resize(KalTWDF::EepromSize);
        pelkotest::Image image(record);
        KalTWDF gelesen;
        const char* pos = image.Start();
        gelesen.LiesEeprom(image.image, pos);
        // The reader must advance by the full size even after an error, or whatever follows would
        // be read out of step.
        EXPECT_EQ(pos - image.Start(), KalTWDF::EepromSize);
        if (zyklisch == 0) {
            // Address 8 is the end date: mode and repetition take two bytes, the start date four
            // and the start time two.
            EXPECT_EQ(image.Errors(),
                      (std::vector<std::string>{
                          "Adresse 0x0008: Datumsfenster, Datum Ein nicht kleiner oder gleich Datum Aus"}));
        } else {
            // A yearly window may run across the new year, so the same order is no error here.
            EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
        }
        // The wrong order is reported but not put right: both dates arrive as they were stored.
        EXPECT_EQ(gelesen[0].m_EinDt.GetWert(), df[0].m_EinDt.GetWert());
        EXPECT_EQ(gelesen[0].m_AusDt.GetWert(), df[0].m_AusDt.GetWert());
    }
}

TEST(KalenderDatumsFenster, ElementValuesAreHeldToTheirRules)
{
    KalTWDF df;
    df[2].m_Betr = 4;
    df[2].m_Zykl = 1;
    df[2].SetDatumZyklisch(1, false);
    df[2].m_EinDt = 100;
    const std::string xml = pelkotest::Gespeichert([&df](d2aIOHandlerXMLWrite& w) { df.Save(w); });
    // Cuts the window elements out of the surrounding root element.
    const std::string text = xml.substr(xml.find("<df>"), xml.find("</r>") - xml.find("<df>"));
    KalTWDF gelesen;
    // The extra element shows that Load stops right after its own elements and leaves the next one
    // to the caller.
    pelkotest::Leser leser(text + "<next/>");
    gelesen.Load(leser.reader);
    EXPECT_EQ(leser.reader.GetTagName(), "next");
    EXPECT_EQ(gelesen[2].m_EinDt.GetWert(), 100);
    // The unit shows that repetition was applied before the date. In the one-off range 100 would
    // have been raised to the minimum.
    EXPECT_EQ(gelesen[2].m_EinDt.GetEinheit(), Einheit(Einheit::TagMonat));

    std::string kaputt = text;
    const std::string alt = "Zykl=\"1\"";
    // Window 2 is the only yearly one, so the first match is the right one.
    kaputt.replace(kaputt.find(alt), alt.size(), "Zykl=\"7\"");
    KalTWDF falsch;
    pelkotest::Leser kaputtLeser(kaputt);
    falsch.Load(kaputtLeser.reader);
    // A repetition outside the table falls back to one-off, and the stored 100 is then held to the
    // one-off minimum, 01.01.1900.
    EXPECT_EQ(falsch[2].m_Zykl.GetWert(), 0) << "no label past the table";
    EXPECT_EQ(falsch[2].m_EinDt.GetEinheit(), Einheit(Einheit::Datum));
    EXPECT_EQ(falsch[2].m_EinDt.GetWert(), 0x076C0101);
}

TEST(KalenderDatumsFenster, DocumentationOfWindowsInUse)
{
    KalTWDF df;
    r700KalenderZeitfenster zf("ZfFt");
    // Equal start and end make an empty window, which counts as unused although its times are not
    // zero.
    zf.Ein(0) = 480;
    zf.Aus(0) = 480;
    zf.Ein(3) = 600;
    zf.Aus(3) = 720;
    df[4].m_Betr = 1;
    df[4].m_Zykl = 1;
    df[4].SetDatumZyklisch(1, true);
    const std::string text = pelkotest::Doku([&](DokuTextFile& d) {
        zf.ZuText(d);
        df.ZuText(d);
    });
    EXPECT_EQ(text.find("Zeitfenster 1"), std::string::npos) << text;
    // The text numbers from one, so index 3 appears as window 4 and index 4 as date window 5. 720
    // minutes read 12:00.
    EXPECT_NE(text.find("Zeitfenster 4"), std::string::npos) << text;
    EXPECT_NE(text.find("12:00"), std::string::npos) << text;
    EXPECT_NE(text.find("Datumsfenster 5"), std::string::npos) << text;
    EXPECT_NE(text.find("Party - Jährlich"), std::string::npos) << text;
    EXPECT_NE(text.find("von TT.MM.: 31.12., 00:00"), std::string::npos) << text;
    // This search would also hit "Datumsfenster 10", so it covers the first and the last window.
    EXPECT_EQ(text.find("Datumsfenster 1"), std::string::npos) << text;
}

} // namespace
