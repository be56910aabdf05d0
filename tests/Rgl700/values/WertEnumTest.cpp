// Enumerations and their masks, bit sets, digital values, function
// quantities and the label tables of the enumeration classes.
#include "../../xmlparse/XmlTestHandlers.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/values/DataZeitProg.h"
#include "RglTestSupport.h"
#include "TestCatalog.h"
#include "TestSupport.h"
#include "codec/DatEeprom.h"

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using pelkotest::Utf8;

namespace
{

// Reads one value from the bytes and returns the read messages.
std::vector<std::string> WertEnumLies(EepromInhalt& wert, std::vector<uint8_t> bytes)
{
    DatEeprom image;
    image.Alloc(uint32_t(bytes.size()), 0);
    std::copy(bytes.begin(), bytes.end(), image.GetData());
    const char* pos = image.GetData();
    wert.LiesEeprom(image, pos);
    EXPECT_EQ(pos, image.GetData() + bytes.size());
    return Utf8(image.GetErrors());
}

TEST(WertEnum, MaskRestrictsTheChoices)
{
    r700EinTyp typ("t", 0);
    EXPECT_EQ(typ.GetAnz(), 4);
    EXPECT_EQ(Utf8(typ.GetTexte()), (std::vector<std::string>{"unbenutzt", "Digital", "Analog", "Impuls"}));
    typ = 3;
    typ.SetMask({3, 1});
    EXPECT_EQ(typ.GetAnz(), 2);
    EXPECT_EQ(Utf8(typ.GetTexte()), (std::vector<std::string>{"Impuls", "Digital"}));
    EXPECT_FALSE(typ.ImBereich(2));
    EXPECT_EQ(typ.GetWert(), 3);
    typ = 2;
    EXPECT_EQ(typ.GetWert(), 3);
    typ = 1;
    EXPECT_EQ(typ.GetWert(), 1);
    typ = 3;
    typ.SetMask({1});
    EXPECT_EQ(typ.GetWert(), 1);
    typ.SetMask(WertEnumMask());
    typ = 7;
    EXPECT_EQ(typ.GetWert(), 0);
}

TEST(WertEnum, MaskFromBitsAndLookups)
{
    const WertEnumMask maske(0x15u);
    ASSERT_EQ(maske.GetSize(), 3);
    EXPECT_EQ(maske.GetWert(0), 0);
    EXPECT_EQ(maske.GetWert(1), 2);
    EXPECT_EQ(maske.GetWert(2), 4);
    EXPECT_EQ(maske.GetIndex(2), 1);
    EXPECT_TRUE(maske.HasWert(4));
    EXPECT_FALSE(WertEnumMask().HasWert(0));
    EXPECT_EQ(WertEnumMask(0x80000000u).GetWert(0), 31);
    ExpectAsserts expect;
    EXPECT_EQ(maske.GetWert(3), 0);
    EXPECT_TRUE(expect.Saw("index < m_Size"));
    EXPECT_EQ(maske.GetIndex(3), 0);
    EXPECT_EQ(expect.Count(), 2u);
}

TEST(WertEnum, CopiesOfAMaskKeepTheirOwnList)
{
    const WertEnumMask maske{3, 1, 2};
    WertEnumMask gesetzt = maske, geleert = maske, leer;
    gesetzt.Set({7});
    geleert.Clear();
    leer = maske;
    ASSERT_EQ(maske.GetSize(), 3);
    EXPECT_EQ(maske.GetWert(0), 3);
    EXPECT_EQ(maske.GetIndex(2), 2);
    ASSERT_EQ(gesetzt.GetSize(), 1);
    EXPECT_EQ(gesetzt.GetWert(0), 7);
    EXPECT_FALSE(gesetzt.HasWert(3));
    EXPECT_EQ(geleert.GetSize(), 0);
    EXPECT_FALSE(geleert.HasWert(1));
    EXPECT_TRUE(leer.HasWert(1));
    EXPECT_EQ(WertEnumMask({}).GetSize(), 0);
    EXPECT_EQ(WertEnumMask(0u).GetSize(), 0);
}

TEST(WertEnum, ReadMessages)
{
    WertRmfModus ohneMaske("m", 1, U8);
    EXPECT_EQ(WertEnumLies(ohneMaske, {5}),
              std::vector<std::string>{"Adresse 0x0000: Parameter hat Wert 5, erlaubt 0 bis 3"});
    EXPECT_EQ(ohneMaske.GetWert(), 1);
    EXPECT_TRUE(WertEnumLies(ohneMaske, {3}).empty());
    EXPECT_EQ(ohneMaske.GetWert(), 3);

    WertRmfModus mitMaske("m", 0, U8);
    mitMaske.SetMask({0, 2});
    EXPECT_EQ(WertEnumLies(mitMaske, {1}),
              std::vector<std::string>{"Adresse 0x0000: Parameter hat unzulässigen Wert 1"});
    EXPECT_EQ(mitMaske.GetWert(), 0);

    // A signed byte of 0xFF is -1, never an index of the table.
    r700AusBetrieb betrieb("b", 2, S8);
    EXPECT_EQ(WertEnumLies(betrieb, {0xFF}).size(), 1u);
    EXPECT_EQ(betrieb.GetWert(), 2);
}

TEST(WertEnum, WrittenUnpacked)
{
    // An enumeration given the room-sensor unit still writes its value as is.
    WertRmfModus modus("m", 2, U16);
    modus.SetEhRange(Einheit(46), {0, 3});
    char bytes[2] = {};
    char* pos = bytes;
    modus.SchreibEeprom(pos);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 0);
}

TEST(WertEnum, LoadedValueOutsideTheTableIsNotTaken)
{
    struct Case {
        const char* val;
        int32_t erwartet;
    } cases[] = {{"6", 6}, {"7", 0}, {"-1", 0}, {"2147483647", 0}};
    for (const Case& c : cases) {
        r700AusBetrieb betrieb("b", 2);
        xmltest::Reader reader;
        reader.Begin(std::string("<wert name=\"b\" val=\"") + c.val + "\"/>");
        reader.Next();
        betrieb.Load(reader);
        EXPECT_EQ(betrieb.GetWert(), c.erwartet) << c.val;
    }
}

TEST(WertEnum, LabelLookups)
{
    EXPECT_EQ(r700AusBetrieb::GetEnumCount(), 7);
    EXPECT_EQ(r700AusBetrieb("b", 3).GetText(), "");
    EXPECT_EQ(Utf8(r700AusBetrieb().GetTexte())[3], "");
    EXPECT_EQ(r700SensorTyp::GetText(0), "KTY (2kOhm)");
    EXPECT_EQ(r700EinMessgr::GetText(6), r700EinMessgr::GetText(11));
    EXPECT_EQ(r700KNXDpt::GetText(0), "-");
    EXPECT_EQ(r700ModbusFunktion("f", 3).GetText(), "3 - Read holding registers");
    EXPECT_EQ(r700WertZFZeitOffset::GetText(20), "E10-");
    EXPECT_EQ(r700WertZFZeitOffset::GetText(0), "");
    EXPECT_EQ(r700WertFktGr::GetText(4).utf8_string(), "Temperatur °C");
    EXPECT_EQ(r700WertFktGr::GetText(51), "Konzentration ppb");

    const std::vector<std::string> funktionen = Utf8(r700ModbusFunktion().GetTexte());
    EXPECT_EQ(funktionen.size(), 17u);
    EXPECT_EQ(std::count(funktionen.begin(), funktionen.end(), ""), 9);

    const std::vector<std::string> einheiten = Utf8(r700EingEinh().GetTexte());
    EXPECT_EQ(std::count(einheiten.begin(), einheiten.end(), ""), 57);
    r700EingEinh eingEinh("e", 10);
    eingEinh.SetMask({10, 19, 25, 26, 27, 28});
    EXPECT_EQ(Utf8(eingEinh.GetTexte()), (std::vector<std::string>{"kW", "L", "km", "m", "mm", "m³"}));

    for (int32_t v = 0; v < r700S0ImpkWh::Anz; ++v)
        EXPECT_EQ(r700S0ImpkWh::GetText(v), "");
}

TEST(WertEnum, LookupsOutsideTheTable)
{
    ExpectAsserts expect;
    EXPECT_EQ(r700EinTyp::GetText(4), "");
    EXPECT_TRUE(expect.Saw("wert < Anz"));
    EXPECT_EQ(r700EinTyp::GetText(-1), "");
    r700EinTyp typ("t", 0);
    typ.SetMask({1, 9});
    EXPECT_EQ(Utf8(typ.GetTexte()), (std::vector<std::string>{"Digital", ""}));
    ASSERT_EQ(expect.Count(), 2u);
    // Both checks name the class whose table was asked.
    for (const auto& record : expect.Records()) {
        EXPECT_EQ(record.func, "r700EinTyp::GetText");
        EXPECT_EQ(record.cond, "wert < Anz");
    }
}

TEST(WertEnum, LabelsTranslatedOnEveryLookup)
{
    r700ZugangMenu zugang("z", 1);
    {
        pelkotest::TestCatalog catalog({{"Fachmann", "Specialist"}, {"Unverändert", "Unchanged"}});
        EXPECT_EQ(zugang.GetText(), "Specialist");
        EXPECT_EQ(r700ZugangMenu::GetText(1), "Specialist");
        EXPECT_EQ(Utf8(zugang.GetTexte())[1], "Specialist");
        EXPECT_EQ(r700ModbusWertTimeoutVerh::GetText(0), "Unchanged");
    }
    EXPECT_EQ(zugang.GetText(), "Fachmann");
}

// ---------------------------------------------------------------- bit sets

TEST(WertBitfeld, AssignmentKeepsTheLowBits)
{
    WertWochentage tage("wt", 0);
    tage = 200;
    EXPECT_EQ(tage.GetWert(), 72);
    tage = -1;
    EXPECT_EQ(tage.GetWert(), 127);
    WertAusgaenge alle("sch", 0, 32, U32);
    alle = -1;
    EXPECT_EQ(alle.GetWert(), -1);
    EXPECT_EQ(alle.GetMaske(), 0xFFFFFFFFu);
}

TEST(WertBitfeld, ReadChecksTheBits)
{
    WertWochentage tage("wt", 5);
    EXPECT_TRUE(WertEnumLies(tage, {127}).empty());
    EXPECT_EQ(tage.GetWert(), 127);
    tage = 5;
    EXPECT_EQ(WertEnumLies(tage, {128}),
              std::vector<std::string>{"Adresse 0x0000: Parameter hat Wert 128, erlaubt 0 bis 127"});
    EXPECT_EQ(tage.GetWert(), 5);

    WertAusgaenge signiert("s", 0, 7, S8);
    EXPECT_EQ(WertEnumLies(signiert, {0xFF}).size(), 1u);
    EXPECT_EQ(signiert.GetWert(), 0);

    WertAusgaenge voll("s", 0, 32, U32);
    EXPECT_TRUE(WertEnumLies(voll, {0xFF, 0xFF, 0xFF, 0xFF}).empty());
    EXPECT_EQ(voll.GetWert(), -1);
    WertAusgaenge drei("s", 0, 3, U32);
    EXPECT_EQ(WertEnumLies(drei, {0x08, 0, 0, 0}),
              std::vector<std::string>{"Adresse 0x0000: Parameter hat Wert 8, erlaubt 0 bis 7"});
}

TEST(WertBitfeld, TextsAndLabels)
{
    WertWochentage tage("wt", 0x45);
    EXPECT_EQ(tage.GetText(), "Mo, Mi, So");
    EXPECT_TRUE(tage.GetBit(6));
    EXPECT_FALSE(tage.GetBit(1));
    EXPECT_EQ(tage.GetLabels().size(), 7u);
    WertAusgaenge ausgaenge("sch", 0x5, 16, U32);
    EXPECT_EQ(ausgaenge.GetText(), "1, 3");
    EXPECT_EQ(ausgaenge.GetLabel(15), "A16");
    EXPECT_EQ(Utf8(WertAusgaenge("x", 0, 3).GetLabels()), (std::vector<std::string>{"A1", "A2", "A3"}));
    std::unique_ptr<WertBitfeld> kopie = ausgaenge.Clone();
    EXPECT_EQ(kopie->GetText(), "1, 3");
    EXPECT_EQ(kopie->GetXmlName(), "sch");

    ExpectAsserts expect;
    EXPECT_FALSE(tage.GetBit(7));
    EXPECT_TRUE(expect.Saw("index < m_Anz"));
    EXPECT_EQ(tage.GetLabel(7), "");
    EXPECT_TRUE(expect.Saw("index < Anz"));
    EXPECT_EQ(ausgaenge.GetLabel(16), "");
    EXPECT_EQ(expect.Count(), 3u);
}

// ---------------------------------------------------------------- digital values

TEST(WertDigitalAny, QuantitySelectsTheClass)
{
    struct Case {
        int32_t fktGr;
        const char* ein;
        int32_t eh;
    } cases[] = {{0, "Ein", 43}, {1, "Ja", 44},    {2, "Ein", 43},
                 {3, "Ja", 44},  {4, "Offen", 78}, {5, "Offen", 78}};
    for (const Case& c : cases) {
        std::unique_ptr<WertEnum> wert =
            WertDigitalAny::CreateWertDigital(r700FktGrDigital("", c.fktGr), "k", 1, U16);
        EXPECT_EQ(wert->GetText(), c.ein) << c.fktGr;
        EXPECT_EQ(wert->GetXmlName(), "k");
        EXPECT_EQ(wert->GetTyp(), U16);
        EXPECT_EQ(r700GetFktGrDigitalEinh(r700FktGrDigital("", c.fktGr)), c.eh) << c.fktGr;
    }
    ExpectAsserts expect;
    EXPECT_TRUE(dynamic_cast<WertAusEin*>(
        WertDigitalAny::CreateWertDigital(r700FktGrDigital("", 6), "k", 0, U8).get()));
    EXPECT_EQ(r700GetFktGrDigitalEinh(r700FktGrDigital("", 7)), 43);
    EXPECT_EQ(expect.Count(), 2u);
}

TEST(WertDigitalAny, ChangingTheQuantityKeepsKeyValueAndType)
{
    WertDigitalAny digital("dw", U16);
    digital.GetWertDigital() = 1;
    digital.AssignFktGr(r700FktGrDigital("", 1));
    ASSERT_TRUE(dynamic_cast<WertNeinJa*>(&digital.GetWertDigital()));
    EXPECT_EQ(digital.GetWertDigital().GetXmlName(), "dw");
    EXPECT_EQ(digital.GetWertDigital().GetWert(), 1);
    EXPECT_EQ(digital.GetWertDigital().GetTyp(), U16);
    EXPECT_EQ(digital.GetFktGr().GetWert(), 1);

    WertDigitalAny kopie(digital);
    kopie.GetWertDigital() = 0;
    EXPECT_EQ(digital.GetWertDigital().GetWert(), 1);
    ASSERT_TRUE(dynamic_cast<WertNeinJa*>(&kopie.GetWertDigital()));
    WertDigitalAny zugewiesen("x", U8);
    zugewiesen = digital;
    zugewiesen.GetWertDigital() = 0;
    EXPECT_EQ(digital.GetWertDigital().GetWert(), 1);
    EXPECT_EQ(zugewiesen.GetWertDigital().GetXmlName(), "dw");
}

// ---------------------------------------------------------------- function quantities

TEST(WertFktGr, TableRows)
{
    struct Case {
        int32_t fktGr;
        int32_t eh;
        WertRange range;
        int32_t offsetEh;
        WertRange offset;
    } cases[] = {
        // Every quantity but 37 (time of day, without offset: MissingRows).
        {0, 0, {-999999999, 1000000000}, 0, {-10000, 10000}},
        {1, 58, {-999999999, 1000000000}, 58, {-10000, 10000}},
        {2, 24, {-999999999, 1000000000}, 24, {-30000, 30000}},
        {3, 53, {-999999999, 1000000000}, 53, {-30000, 30000}},
        {4, 1, {-2732, 20000}, 7, {-2000, 2000}},
        {5, 2, {0, 2000}, 2, {-200, 200}},
        {6, 8, {-10000, 10000}, 8, {-1000, 1000}},
        {7, 52, {0, 10000}, 52, {-1000, 1000}},
        {8, 23, {-10000, 10000}, 23, {-10000, 10000}},
        {9, 4, {0, 86399}, 4, {-21599, 21599}},
        {10, 5, {0, 10079}, 5, {-5759, 5759}},
        {11, 15, {0, 10000}, 15, {-1000, 1000}},
        {12, 16, {0, 3660}, 16, {-366, 366}},
        {13, 19, {0, 10000}, 19, {-1000, 1000}},
        {14, 28, {0, 1000}, 28, {-100, 100}},
        {15, 22, {0, 30000}, 22, {-100, 100}},
        {16, 3, {0, 30000}, 3, {-3000, 3000}},
        {17, 35, {0, 10000}, 35, {-1000, 1000}},
        {18, 37, {0, 10000}, 37, {-1000, 1000}},
        {19, 38, {0, 10000}, 38, {-1000, 1000}},
        {20, 39, {0, 10000}, 39, {-1000, 1000}},
        {21, 10, {-30000, 30000}, 10, {-10000, 10000}},
        {22, 11, {-10000, 10000}, 11, {-1000, 1000}},
        {23, 12, {-10000, 10000}, 12, {-1000, 1000}},
        {24, 13, {0, 30000}, 13, {-5000, 5000}},
        {25, 14, {0, 10000}, 14, {-1000, 1000}},
        {26, 18, {0, 10000}, 18, {-1000, 1000}},
        {27, 17, {0, 10000}, 17, {-1000, 1000}},
        {28, 20, {0, 250}, 20, {-100, 100}},
        {29, 36, {0, 10000}, 36, {-1000, 1000}},
        {30, 50, {-1000000, 1000000}, 50, {-10000, 10000}},
        {31, 51, {-1000000, 1000000}, 51, {-10000, 10000}},
        {32, 54, {-3600, 3600}, 54, {-1800, 1800}},
        {33, 63, {0, 10000}, 63, {-100, 100}},
        {34, 65, {-30000, 30000}, 65, {-10000, 10000}},
        {35, 66, {-30000, 30000}, 66, {-10000, 10000}},
        {36, 67, {0, 30000}, 67, {-10000, 10000}},
        {38, 21, {0, 25000}, 21, {-2500, 2500}},
        {39, 69, {-30000, 30000}, 69, {-10000, 10000}},
        {40, 26, {0, 30000}, 26, {-1000, 1000}},
        {41, 73, {0, 30000}, 73, {-1000, 1000}},
        {42, 27, {0, 30000}, 27, {-1000, 1000}},
        {43, 70, {0, 30000}, 70, {-10000, 10000}},
        {44, 71, {0, 30000}, 71, {-1000, 1000}},
        {45, 72, {0, 30000}, 72, {-1000, 1000}},
        {46, 74, {0, 30000}, 74, {-1000, 1000}},
        {47, 75, {0, 2000000}, 75, {-30000, 30000}},
        {48, 46, {65086, 197058}, 7, {-50, 50}},
        {49, 76, {0, 30000}, 76, {-1000, 1000}},
        {50, 77, {-100000000, 100000000}, 77, {-30000, 30000}},
        {51, 79, {0, 30000}, 79, {-10000, 10000}},
    };
    for (const Case& c : cases) {
        const r700WertFktGr fktGr("", c.fktGr);
        EXPECT_EQ(r700GetFktGrEinh(fktGr), c.eh) << c.fktGr;
        EXPECT_EQ(r700GetFktGrRange(fktGr).Min, c.range.Min) << c.fktGr;
        EXPECT_EQ(r700GetFktGrRange(fktGr).Max, c.range.Max) << c.fktGr;
        EXPECT_EQ(r700GetFktGrOffsetEinh(fktGr), c.offsetEh) << c.fktGr;
        EXPECT_EQ(r700GetFktGrOffsetRange(fktGr).Min, c.offset.Min) << c.fktGr;
        EXPECT_EQ(r700GetFktGrOffsetRange(fktGr).Max, c.offset.Max) << c.fktGr;
    }
    // Quantity 9 shows as a duration up to 23:59:59.
    Wert sekunden("s", 86399, r700GetFktGrEinh(r700WertFktGr("", 9)), r700GetFktGrRange(r700WertFktGr("", 9)),
                  S32);
    EXPECT_EQ(sekunden.GetTextZahlEh(86399), "23:59:59 [hh:mm:ss]");
}

TEST(WertFktGr, MissingRows)
{
    ExpectAsserts expect;
    const r700WertFktGr uhrzeit("", 37);
    EXPECT_EQ(r700GetFktGrEinh(uhrzeit), 60);
    EXPECT_EQ(r700GetFktGrOffsetRange(uhrzeit).Max, 0);
    EXPECT_EQ(expect.Count(), 1u);
    const r700WertFktGr unbekannt("", 52);
    EXPECT_EQ(r700GetFktGrEinh(unbekannt), 0);
    EXPECT_EQ(r700GetFktGrRange(unbekannt).Max, 0);
    EXPECT_EQ(r700GetFktGrOffsetRange(r700WertFktGr("", -1)).Min, 0);
    EXPECT_EQ(expect.Count(), 4u);
}

TEST(WertFktGr, ChangingTheQuantityClampsTheValue)
{
    Wert wert("w", 1500, Einheit(1), {-2732, 20000}, S32);
    const r700WertFktGr prozent("", 6);
    wert.SetEhRange(r700GetFktGrEinh(prozent), r700GetFktGrRange(prozent));
    EXPECT_EQ(wert.GetWert(), 1500);
    EXPECT_EQ(wert.GetTextZahlEh(), "150.0 [%]");
    const r700WertFktGr kubikmeter("", 14);
    wert.SetEhRange(r700GetFktGrEinh(kubikmeter), r700GetFktGrRange(kubikmeter));
    EXPECT_EQ(wert.GetWert(), 1000);
}

} // namespace
