// RGL500 values: scales, units, ranges, choices, image and XML forms.
#include "R500TestSupport.h"
#include "Rgl500/DataWert.h"
#include "TestCatalog.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using pelkotest::ExpectAsserts;
using pelkotest::Image;
using pelkotest::Leser;
using pelkotest::Schreib;

namespace
{

TEST(r500Skalen, NumbersAndTexts)
{
    struct Case {
        int skala;
        uint8_t raw;
        double zahl;
        const char* text;
    } cases[] = {
        {0, 3, 3, "3 Enum"},         {1, 255, 2.55, "2.55"},     {2, 255, 12.75, "12.75"},  {3, 255, 25.5, "25.5"},
        {4, 255, 127.5, "127.5"},    {5, 255, 255, "255"},       {6, 255, 1275, "1275"},    {7, 255, 2550, "2550"},
        {8, 255, 12750, "12750"},    {9, 255, 25500, "25500"},   {10, 0, 0, "0"},           {10, 171, 171, "AB"},
        {10, 255, 255, "FF"},        {11, 127, 127, "127"},      {11, 128, -128, "-128"},   {11, 255, -1, "-1"},
        {12, 99, 9.9, "9.9"},        {12, 100, 10, "10"},        {12, 101, 11, "11"},       {12, 255, 165, "165"},
        {13, 0, 0, "0.0"},           {13, 100, 10, "10"},        {13, 156, -10, "-10"},     {13, 128, -90, "-90"},
        {13, 141, -25, "-25"},       {13, 142, -24, "-24"},      {13, 116, 30, "30"},       {13, 127, 85, "85"},
        {13, 131, -75, "-75"},       {13, 255, -0.1, "-0.1"},    {14, 90, 90, "90 Sek"},    {14, 91, 120, "2.0 Min"},
        {14, 106, 570, "9.5 Min"},   {14, 107, 600, "10 Min"},   {14, 120, 1380, "23 Min"}, {14, 156, 3540, "59 Min"},
        {14, 157, 3600, "1.0 Std"},  {14, 255, 180000, "50.0 Std"}, {15, 0, 0, "00:00"},    {15, 6, 3600, "01:00"},
        {15, 143, 85800, "23:50"},   {15, 144, 86400, "24:00"},  {15, 255, 153000, "42:30"}, {16, 200, 200, "200"},
        {16, 201, -55, "-55"},       {16, 206, -50, "-50"},      {16, 255, -1, "-1"},
    };
    for (const Case& c : cases) {
        const r500Skala& s = r500Skalen::Get(c.skala);
        EXPECT_NEAR(s.GetZahl(c.raw), c.zahl, 1e-9) << c.skala << " " << int(c.raw);
        EXPECT_EQ(s.GetText(c.raw).utf8_string(), c.text) << c.skala << " " << int(c.raw);
    }
    ExpectAsserts asserts;
    EXPECT_EQ(&r500Skalen::Get(17), &r500Skalen::Get(5));
    EXPECT_EQ(asserts.Count(), 1u);
}

TEST(r500Einheiten, TranslatedWithoutBrackets)
{
    // The unit index is stored with every value, so the order is fixed.
    const char* const einheiten[] = {"",    "%",       "°C",    "K",   "Uhr", "Tage", "Std", "Min",
                                     "Sek", "NLDauer", "kWh",   "MWh", "kW",  "W/m²", "l/h", "km/h",
                                     "bar", "Imp",     "l/Imp", "Hz",  "V",   "mA",   "kΩ"};
    static_assert(std::size(einheiten) == r500Einheiten::Anzahl);
    for (int i = 0; i < r500Einheiten::Anzahl; ++i)
        EXPECT_EQ(r500Einheiten::Get(i).utf8_string(), einheiten[i]) << i;
    {
        pelkotest::TestCatalog catalog(std::vector<std::pair<std::string, std::string>>{{"[Std]", "[h]"}});
        r500Einheiten::Init();
        EXPECT_EQ(r500Einheiten::Get(6), "h");
    }
    r500Einheiten::Init();
    EXPECT_EQ(r500Einheiten::Get(6), "Std");
    ExpectAsserts asserts;
    EXPECT_EQ(r500Einheiten::Get(23), "");
    EXPECT_EQ(asserts.Count(), 1u);
}

r500Wert Diff()
{
    return r500Wert("d", 0, 13, 3, 0, 127, 131, 255);
}

TEST(r500Wert, TwoRangesListTheSecondFirst)
{
    r500Wert w = Diff();
    const wxArrayString& auswahl = w.GetAuswahl();
    ASSERT_EQ(auswahl.size(), 125u + 128u);
    EXPECT_EQ(auswahl[0], "-75 K");
    EXPECT_EQ(auswahl[124], "-0.1 K");
    EXPECT_EQ(auswahl[125], "0.0 K");
    EXPECT_EQ(w.IndexToWert(0), 131);
    EXPECT_EQ(w.IndexToWert(125), 0);
    EXPECT_EQ(w.WertToIndex(), 125);
    w.SetWert(131);
    EXPECT_EQ(w.WertToIndex(), 0);
    w.SetIndex(126);
    EXPECT_EQ(w.GetWert(), 1);
    EXPECT_EQ(w.GetAuswahlText(0), "-75 K");
}

TEST(r500Wert, TextsWithUnitAndOff)
{
    EXPECT_EQ(r500Wert("t", 205, 12, 2, 0, 255).GetText().utf8_string(), "115 °C");
    EXPECT_EQ(r500Wert("t", 205, 12, 0, 0, 255).GetText(), "115");
    EXPECT_EQ(r500Wert("t", 120, 14, 7, 0, 255).GetText(), "23 Min");
    r500Wert aus("a", 0, 5, 1, 0, 10);
    aus.SetNullIstAus(true);
    EXPECT_EQ(aus.GetText(), "Aus");
    EXPECT_EQ(aus.GetAuswahl()[0], "Aus");
    EXPECT_EQ(aus.GetAuswahl()[1], "1 %");
    EXPECT_NEAR(r500Wert("t", 99, 12, 2, 0, 255).GetZahl(), 9.9, 1e-9);
}

TEST(r500Wert, SetWertImBereich)
{
    struct Case {
        uint8_t min1, max1, min2, max2, raw, erwartet;
    } cases[] = {{0, 99, 0, 0, 200, 99}, {5, 115, 0, 0, 2, 5}, {5, 115, 0, 0, 50, 50},
                 {0, 127, 131, 255, 129, 127}, {0, 127, 131, 255, 140, 140}, {10, 20, 0, 0, 0, 10}};
    for (const Case& c : cases) {
        r500Wert w("w", 7, 5, 0, c.min1, c.max1, c.min2, c.max2);
        w.SetWertImBereich(c.raw);
        EXPECT_EQ(w.GetWert(), c.erwartet) << int(c.raw);
    }
}

TEST(r500Wert, SetTypDecidesByTheOldSecondRange)
{
    r500Wert w = Diff();
    w.SetVeraenderlich(true);
    w.SetWert(140);
    w.SetTyp(5, 0, 10, 50);
    EXPECT_EQ(w.GetWert(), 10);
    w.SetWert(60);
    w.SetTyp(13, 3, 0, 127, 131, 255);
    EXPECT_EQ(w.GetWert(), 60);
    w.SetWert(250);
    w.SetTyp(13, 3, 0, 100, 150, 200);
    EXPECT_EQ(w.GetWert(), 200);
    EXPECT_EQ(w.GetAuswahl().size(), 51u + 101u);

    r500Wert fest("f", 3, 5, 0, 0, 10);
    ExpectAsserts asserts;
    fest.SetTyp(5, 0, 5, 9);
    EXPECT_EQ(asserts.Count(), 1u);
    EXPECT_EQ(fest.GetWert(), 5);
}

TEST(r500Wert, ConstructionAndAssignment)
{
    r500Wert vorlage("v", 9, 5, 1, 0, 50);
    vorlage.SetVeraenderlich(true);
    vorlage.GetAuswahl();
    r500Wert benannt("n", vorlage);
    EXPECT_EQ(benannt.GetXmlName(), "n");
    EXPECT_TRUE(benannt.IstVeraenderlich());
    r500Wert ziel("z", 0, 3, 0, 0, 255);
    ziel = vorlage;
    EXPECT_EQ(ziel.GetXmlName(), "z");
    EXPECT_EQ(ziel.GetSkala(), 5);
    EXPECT_EQ(ziel.GetMax1(), 50);
    r500Wert leer;
    leer = vorlage;
    EXPECT_EQ(leer.GetXmlName(), "v");
    EXPECT_TRUE(leer == vorlage);
    leer.SetWert(10);
    EXPECT_TRUE(leer != vorlage);
}

TEST(r500Wert, ImageReadChecksRanges)
{
    r500Wert w = Diff();
    w.SetWert(5);
    Image image({129, 140});
    const char* pos = image.Start();
    w.LiesEeprom(image.image, pos);
    EXPECT_EQ(pos, image.Start() + 1);
    EXPECT_EQ(w.GetWert(), 5);
    w.LiesEeprom(image.image, pos);
    EXPECT_EQ(w.GetWert(), 140);
    EXPECT_EQ(image.Errors(),
              std::vector<std::string>{"Adresse 0x0000: Byte hat Wert 129, erlaubt 0 bis 127 oder 131 bis 255"});

    r500Wert eins("e", 0, 5, 0, 0, 100);
    Image einBereich({101});
    pos = einBereich.Start();
    eins.LiesEeprom(einBereich.image, pos);
    EXPECT_EQ(einBereich.Errors(), std::vector<std::string>{"Adresse 0x0000: Byte hat Wert 101, erlaubt 0 bis 100"});
    EXPECT_EQ(Schreib(r500Wert("s", 0xAB, 5, 0, 0, 255)), std::vector<uint8_t>{0xAB});
}

TEST(r500Wert, BitFieldsLeaveThePosition)
{
    r500Wert w("b", 0, 5, 0, 0, 7);
    Image image({0xB5});
    w.LiesEepromBits(image.image, image.Start(), 4, 6);
    EXPECT_EQ(w.GetWert(), 3);
    r500Wert klein("k", 0, 5, 0, 0, 2);
    klein.LiesEepromBits(image.image, image.Start(), 4, 6);
    EXPECT_EQ(klein.GetWert(), 0);
    r500Wert zwei("z", 0, 5, 0, 0, 1, 5, 6);
    zwei.LiesEepromBits(image.image, image.Start(), 0, 2);
    EXPECT_EQ(zwei.GetWert(), 5);
    zwei.LiesEepromBits(image.image, image.Start(), 4, 6);
    EXPECT_EQ(image.Errors(),
              (std::vector<std::string>{"Adresse 0x0000: Bits 4-6 haben Wert 3, erlaubt 0 bis 2",
                                        "Adresse 0x0000: Bits 4-6 haben Wert 3, erlaubt 0 bis 1 oder 5 bis 6"}));
}

TEST(r500Wert, XmlForms)
{
    r500Wert w("temp", 44, 5, 0, 0, 100);
    EXPECT_EQ(r500test::Xml([&](auto& writer) { w.Save(writer); }), "<wert name=\"temp\" val=\"44\"/>");
    Leser leser("<wert name=\"temp\" val=\"300\"/>");
    r500Wert geladen("temp", 0, 5, 0, 0, 100);
    geladen.Load(leser.reader);
    EXPECT_EQ(geladen.GetWert(), 44);

    Leser attr("<x temp=\"7\"/>");
    geladen.LoadAttr(attr.reader);
    EXPECT_EQ(geladen.GetWert(), 7);
    EXPECT_EQ(r500test::Xml([&](auto& writer) {
                  writer.WriteStartElementAttributes("x");
                  geladen.SaveAttr(writer);
                  writer.WriteEndAttributes(true);
              }), "<x temp=\"7\"/>");

    ExpectAsserts asserts;
    Leser fremd("<wert name=\"andere\" val=\"3\"/>");
    geladen.Load(fremd.reader);
    EXPECT_EQ(geladen.GetWert(), 3);
    EXPECT_EQ(asserts.Count(), 1u);
}

TEST(r500WertEnum, LabelsAndOutOfRangeProjectValues)
{
    r500WertAusEin w("st", 1);
    EXPECT_EQ(w.GetText(), "Ein");
    EXPECT_EQ(w.GetAuswahl().size(), 2u);
    EXPECT_EQ(w.IndexToWert(1), 1);
    EXPECT_EQ(w.GetText(9), "");
    std::unique_ptr<r500Wert> kopie = w.Clone();
    EXPECT_EQ(kopie->GetText(0), "Aus");

    pelkotest::LogCapture log;
    Leser gut("<wert name=\"st\" val=\"0\"/>");
    w.Load(gut.reader);
    EXPECT_EQ(w.GetWert(), 0);
    w.SetWert(1);
    Leser schlecht("<wert name=\"st\" val=\"300\"/>");
    w.Load(schlecht.reader);
    EXPECT_EQ(w.GetWert(), 1);
    EXPECT_EQ(log.CountAt(wxLOG_Warning), 1u);
    EXPECT_EQ(r500WertNormInv().GetAuswahlText(1), "Invers");
    EXPECT_EQ(r500WertNeinJa("n", 1).GetText(), "Ja");
}

} // namespace
