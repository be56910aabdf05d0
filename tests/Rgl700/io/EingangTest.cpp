// The input record: type and quantity rules, image record, project element,
// designation groups and copying between inputs.
#include "BusTestSupport.h"
#include "codec/DatEeprom.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/io/DataEingang.h"
#include "RglTestSupport.h"
#include "TestCatalog.h"
#include "TestRegler.h"
#include "TestSupport.h"
#include "common/ZoSprachSetup.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using pelkotest::Gespeichert;
using pelkotest::Leser;
using rgltest::TestRegler;

namespace
{

// The mask states what the hardware of an input can do, and the quantities offered follow from it
// together with the type.
constexpr int32_t MaskeRgl700 = 0x1F;
// The additional bit 0x20 admits quantity 4: the analog quantities grow from 0x32E to 0x33E.
constexpr int32_t MaskeStrom = 0x3F;

// The bytes an input writes into an image pre-filled with 0xA5.
std::vector<uint8_t> EingangRecord(const r700Eingang& ein)
{
    DatEeprom image;
    // One byte more than the record, so that a write past its end shows as a changed last byte in
    // the result.
    image.Alloc(EingEepromSize + 1, 0xA5);
    char* pos = image.GetData();
    ein.SchreibEeprom(pos);
    EXPECT_EQ(pos - image.GetData(), EingEepromSize);
    return std::vector<uint8_t>(image.GetData(), image.GetData() + EingEepromSize + 1);
}

// Reads a record into the input; gives the read messages.
std::vector<wxString> EingangLies(r700Eingang& ein, const std::vector<uint8_t>& bytes, int32_t version = 21)
{
    DatEeprom image;
    image.Alloc(EingEepromSize, 0);
    // The version has to be in place before LiesEeprom() runs, since the reading converts old
    // codes according to it.
    image.SetDataFormatVersion(version);
    // Copies exactly one record, so the additional guard byte of EingangRecord() is dropped. The
    // vector must hold at least EingEepromSize bytes.
    std::copy(bytes.begin(), bytes.begin() + EingEepromSize, image.GetData());
    const char* pos = image.GetData();
    ein.LiesEeprom(image, pos);
    EXPECT_EQ(pos - image.GetData(), EingEepromSize);
    // The messages are copied out because the image that holds them ends with this function.
    return std::vector<wxString>(image.GetErrors().begin(), image.GetErrors().end());
}

// The key must be one the input knows, as the result of GetWert() is used unchecked.
int32_t WertVon(r700Eingang& ein, const char* key)
{
    return ein.GetWert(key)->GetWert();
}

// Gives only the <ein .../> element, without the document around it, so that two inputs can be
// compared as text. The element has no children, which makes the first "/>" its end. An unused
// input saves no element and gives an empty string.
std::string EingangElement(const r700Eingang& ein)
{
    const std::string xml = Gespeichert([&](d2aIOHandlerXMLWrite& w) { ein.Save(w); });
    const size_t start = xml.find("<ein");
    return start == std::string::npos ? std::string() : xml.substr(start, xml.find("/>") + 2 - start);
}

} // namespace

TEST(Eingang, FreshRecordBytes)
{
    TestRegler regler;
    r700Eingang ein(&regler, 3, MaskeRgl700);
    EXPECT_EQ(ein.GetMgr().GetWert(), 1);
    EXPECT_EQ(ein.GetPgr().GetWert(), 0);
    EXPECT_EQ(WertVon(ein, "skorr"), 0);
    EXPECT_EQ(WertVon(ein, "mw"), 10);
    EXPECT_EQ(WertVon(ein, "schk"), 1);
    const std::vector<uint8_t> bytes = EingangRecord(ein);
    // An unused input writes its first four bytes as zero and the bytes listed here; in between,
    // the image keeps its fill. Each expected byte outside the map is therefore 0xA5, including
    // the guard byte at index 128.
    std::map<size_t, uint8_t> gesetzt{{46, 0x13}, {47, 0x01}, {48, 0xE8}, {49, 0x03}, {50, 0xD8}, {51, 0x0E},
                                      {52, 0x64}, {53, 0x00}, {54, 0x78}, {55, 0x21}, {56, 0x0C}, {57, 0x00},
                                      {58, 0x30}, {59, 0xC1}, {60, 0x1D}, {61, 0x00}};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(bytes[i], 0) << "byte " << i;
    for (size_t i = 4; i <= 128; ++i)
        EXPECT_EQ(bytes[i], gesetzt.count(i) ? gesetzt[i] : 0xA5) << "byte " << i;
}

TEST(Eingang, QuantitiesByTypeAndCapability)
{
    struct Case {
        // In messgrMaske bit n allows quantity n, and standard is the quantity SetTyp() selects,
        // the lowest allowed one. For example 0x3C00 has bits 10 to 13 and gives 10. Without bit
        // 0x10 in the capability mask quantity 13 drops out, leaving 0x1C00. An unused input
        // allows nothing but still reports quantity 1.
        int32_t maske, typ, messgrMaske, standard;
    } cases[] = {
        {MaskeRgl700, r700Eingang::Analog, 0x32E, 1},   {MaskeStrom, r700Eingang::Analog, 0x33E, 1},
        {0x5F, r700Eingang::Analog, 0x40, 6},           {MaskeRgl700, r700Eingang::Impuls, 0x3C00, 10},
        {0x0F, r700Eingang::Impuls, 0x1C00, 10},        {MaskeRgl700, r700Eingang::Digital, 0xFC000, 14},
        {MaskeRgl700, r700Eingang::TypUnbenutzt, 0, 1},
    };
    for (const Case& c : cases) {
        // No controller is passed: the rules for type and quantity depend on the capability mask
        // alone.
        r700Eingang ein(nullptr, 1, c.maske);
        ein.SetTyp(c.typ);
        EXPECT_EQ(ein.GetMessgrMaske(), c.messgrMaske) << c.maske << "/" << c.typ;
        EXPECT_EQ(ein.GetMgr().GetWert(), c.standard) << c.maske << "/" << c.typ;
        // Quantity 4 is bit 0x10 of the allowed quantities, and 0x33E is the only mask in the
        // table with that bit among the analog ones.
        EXPECT_EQ(ein.CanMessgr(4), c.messgrMaske == 0x33E) << c.maske << "/" << c.typ;
    }
    r700Eingang fix(nullptr, 1, 0x84);
    EXPECT_EQ(fix.GetTyp().GetWert(), r700Eingang::Analog) << "a fixed input starts analog";
    EXPECT_FALSE(fix.CanReset());
    // CanReset() has just ruled the reset out, so the call below is made against the rules on
    // purpose; it must leave the analog type in place.
    pelkotest::ExpectAsserts asserts;
    fix.Reset();
    EXPECT_EQ(fix.GetTyp().GetWert(), r700Eingang::Analog);
}

TEST(Eingang, SetMessgrUnitsAndRanges)
{
    // Unit, limits and starting value that SetMessgr() gives to one value. All numbers are in
    // storage steps, so a temperature limit of -2732 means -273.2.
    struct Bereich {
        const char* key;
        int32_t eh, min, max, wert;
    };
    struct Case {
        // In each row that lists both, the limits of kss lie one step below those of ubs, for
        // example -2732 to 19999 against -2731 to 20000. An ordered pair is thus possible at
        // either end of the range, and the starting values are ordered too.
        int32_t mg;
        std::vector<Bereich> bereiche;
    } cases[] = {
        {1,
         {{"skorr", 7, -2000, 2000, 0},
          {"kss", 1, -2732, 19999, -1},
          {"ubs", 1, -2731, 20000, 1},
          {"ksw", 1, -2732, 20000, 0},
          {"ubw", 1, -2732, 20000, 0}}},
        {2,
         {{"skorr", 2, -200, 200, 0},
          {"kss", 2, 0, 1999, 0},
          {"ubs", 2, 1, 2000, 1},
          {"ksw", 2, 0, 2000, 0}}},
        {6, {{"kss", 3, 0, 29999, 0}, {"ubs", 3, 1, 30000, 1}, {"ubw", 3, 0, 30000, 0}}},
        {8, {{"skorr", 8, -1000, 1000, 0}, {"kss", 8, -10000, 9999, -1}, {"ubs", 8, -9999, 10000, 1}}},
        // The value on short circuit allows ±10^9 but is stored in two
        // signed bytes: its range is the storage's.
        {9, {{"skorr", 0, -10000, 10000, 0}, {"ksw", 0, -32768, 32767, 0}, {"ubw", 0, -32768, 32767, 0}}},
    };
    for (const Case& c : cases) {
        // Quantity 6 is allowed only by the mask 0x5F, which in turn allows no other analog
        // quantity.
        r700Eingang ein(nullptr, 1, c.mg == 6 ? 0x5F : MaskeRgl700);
        ein.SetTyp(r700Eingang::Analog);
        ein.SetMessgr(c.mg);
        // Of the quantities tried here only 1 and 6 come with a choice of sensor.
        EXPECT_EQ(ein.HatSensortyp(), c.mg == 1 || c.mg == 6);
        for (const Bereich& b : c.bereiche) {
            const Wert* w = ein.GetWert(b.key);
            EXPECT_EQ(int32_t(w->GetEinheit()), b.eh) << c.mg << " " << b.key;
            EXPECT_EQ(w->GetMin(), b.min) << c.mg << " " << b.key;
            EXPECT_EQ(w->GetMax(), b.max) << c.mg << " " << b.key;
            EXPECT_EQ(w->GetWert(), b.wert) << c.mg << " " << b.key;
        }
    }
}

TEST(Eingang, ScaledThresholdsStayInTheirStorage)
{
    r700Eingang ein(nullptr, 8, MaskeStrom);
    ein.SetTyp(r700Eingang::Analog);
    // These are the scaled quantities, whose thresholds take unit and range from the process
    // quantity.
    for (int32_t mg : {3, 4, 5}) {
        ein.SetMessgr(mg);
        for (int32_t pgr : {0, 4, 14, 21, 33, 38, 44, 49}) {
            // A process quantity with a wide range could exceed what the record stores. A limit of
            // 32768 would fit the value in memory, but not its two signed bytes, and would come
            // back as -32768.
            ein.SetFktGr(pgr);
            for (const char* key : {"kss", "ksw", "ubs", "ubw", "skorr"}) {
                EXPECT_GE(ein.GetWert(key)->GetMin(), INT16_MIN) << mg << "/" << pgr << " " << key;
                EXPECT_LE(ein.GetWert(key)->GetMax(), INT16_MAX) << mg << "/" << pgr << " " << key;
            }
        }
    }
}

TEST(Eingang, VoltageScaling)
{
    r700Eingang ein(nullptr, 2, MaskeRgl700);
    ein.SetTyp(r700Eingang::Analog);
    ein.SetMessgr(3);
    EXPECT_TRUE(ein.HatSkalierung());
    const Wert& s1 = *ein.GetWert("mgrs1");
    const Wert& s2 = *ein.GetWert("mgrs2");
    EXPECT_EQ(int32_t(s1.GetEinheit()), 13);
    // Minimum, maximum and value at once. The limits of the two scale points are one step apart, 0
    // to 999 and 1 to 1000, so that the first can stay below the second everywhere.
    EXPECT_EQ((std::tuple{s1.GetMin(), s1.GetMax(), s1.GetWert()}), (std::tuple{0, 999, 0}));
    EXPECT_EQ((std::tuple{s2.GetMin(), s2.GetMax(), s2.GetWert()}), (std::tuple{1, 1000, 330}));
    EXPECT_EQ(WertVon(ein, "pgrs1"), 0);
    EXPECT_EQ(WertVon(ein, "pgrs2"), 1000);
    // The process side takes its unit from the process quantity, while the measured side above has
    // the unit of the electrical signal.
    EXPECT_EQ(ein.GetWert("pgrs1")->GetEinheit(), r700GetFktGrEinh(ein.GetPgr()));
}

TEST(Eingang, SetEinhTable)
{
    struct Case {
        // For each unit: the unit the divisor gets, the time base found after SetEinh(), and the
        // time bases that may be chosen. A time base that is not allowed for the new unit is
        // replaced, as with 26, which permits only 0.
        int32_t einh, quotEh, zteh;
        std::vector<int32_t> erlaubt;
    } cases[] = {{19, 34, 1, {1, 2, 3}}, {25, 29, 2, {2}},       {26, 30, 0, {0}},
                 {27, 33, 1, {1, 2, 3}}, {28, 32, 1, {1, 2, 3}}, {10, 31, 1, {1, 2, 3}}};
    // One input goes through all units in turn, so the order of the table matters: the last row
    // expects 1 because 28 left 1 behind.
    r700Eingang ein(nullptr, 1, MaskeRgl700);
    ein.SetTyp(r700Eingang::Impuls);
    // Quantity 13 is the pulse count whose unit the user selects.
    ein.SetMessgr(13);
    for (const Case& c : cases) {
        ein.SetEinh(c.einh);
        EXPECT_EQ(int32_t(ein.GetWert("quot")->GetEinheit()), c.quotEh) << c.einh;
        EXPECT_EQ(ein.GetWert("quot")->GetMax(), 100000000) << c.einh;
        // kW keeps the time base the unit before it left.
        EXPECT_EQ(WertVon(ein, "zteh"), c.zteh) << c.einh;
        // GetWert() returns the base class; the allowed values exist only in WertEnum. The ASSERT
        // keeps a failed cast from being used below.
        const auto* zteh = dynamic_cast<const WertEnum*>(ein.GetWert("zteh"));
        ASSERT_TRUE(zteh) << c.einh;
        std::vector<int32_t> erlaubt;
        for (int32_t i = 0; i < zteh->GetMask().GetSize(); ++i)
            erlaubt.push_back(zteh->GetMask().GetWert(i));
        EXPECT_EQ(erlaubt, c.erlaubt) << c.einh;
    }
}

TEST(Eingang, QuantityCodes)
{
    TestRegler regler;
    r700Eingang dig(&regler, 1, MaskeRgl700);
    dig.SetTyp(r700Eingang::Digital);
    // The record numbers the quantities from the first one of each type. Digital starts at 14, so
    // 17 is stored as 3, and pulses start at 10, so 12 is stored as 2. The type in byte 3 is
    // needed to read the code back.
    dig.SetMessgr(17);
    std::vector<uint8_t> bytes = EingangRecord(dig);
    EXPECT_EQ(bytes[3], 1);
    EXPECT_EQ(bytes[4], 3);
    for (size_t i = 5; i < 46; ++i)
        EXPECT_EQ(bytes[i], 0xA5) << "digital writes only byte 4, not " << i;

    r700Eingang imp(&regler, 2, MaskeRgl700);
    imp.SetTyp(r700Eingang::Impuls);
    imp.SetMessgr(12);
    bytes = EingangRecord(imp);
    EXPECT_EQ(bytes[4], 2);
    // The first and last byte of the mean time and of the divisor are sampled, each of them four
    // bytes long.
    for (size_t i : {7u, 10u, 30u, 33u})
        EXPECT_EQ(bytes[i], 0xA5) << "no mean time and no divisor for pulses, byte " << i;

    // Starts as an unused input, so that type and quantity can come only from the record: digital
    // with code 3 gives 17 again.
    r700Eingang gelesen(&regler, 1, MaskeRgl700);
    EXPECT_TRUE(EingangLies(gelesen, EingangRecord(dig)).empty());
    EXPECT_EQ(gelesen.GetMgr().GetWert(), 17);
}

// Where each value of a scaled analog and of a pulse input stands in the
// record (offsets of the image table); what a kind does not write keeps the
// image's fill byte.
TEST(Eingang, AnalogAndPulseRecordBytes)
{
    TestRegler regler;
    r700Eingang ana(&regler, 8, MaskeStrom);
    ana.SetTyp(r700Eingang::Analog);
    ana.SetMessgr(4);
    ana.SetFktGr(8);
    // The values differ from each other so that a swapped position shows up. Those above 255 also
    // fix the byte order: 0x1234 puts 0x34 before 0x12. The quantities are set before this loop
    // because they decide the ranges these values must fit.
    const std::pair<const char*, int32_t> werte[] = {
        {"mw", 0x1234}, {"skorr", 5}, {"mgrs1", 41}, {"mgrs2", 199}, {"pgrs1", 17},
        {"pgrs2", 600}, {"nkss", 1},  {"nksw", 0},   {"nubs", 1},    {"nubw", 1},
        {"kss", 3},     {"ksw", 7},   {"ubs", 258},  {"ubw", 9}};
    for (auto [key, wert] : werte) {
        *ana.GetWert(key) = wert;
        // A value outside its range would not arrive as given; stopping here separates that
        // mistake in the test data from a wrong record position.
        ASSERT_EQ(WertVon(ana, key), wert) << key;
    }
    std::vector<uint8_t> bytes = EingangRecord(ana);
    // Bytes 5 and 30 to 33 are missing because a scaled analog input does not write them; the
    // divisor's place is used by pulse inputs only.
    const std::map<size_t, uint8_t> analog{
        {3, 0x02},  {4, 0x04},  {6, 0x01},  {7, 0x34},  {8, 0x12},  {9, 0x00},  {10, 0x00}, {11, 0x05},
        {12, 0x00}, {13, 0x08}, {14, 0x29}, {15, 0x00}, {16, 0x00}, {17, 0x00}, {18, 0xC7}, {19, 0x00},
        {20, 0x00}, {21, 0x00}, {22, 0x11}, {23, 0x00}, {24, 0x00}, {25, 0x00}, {26, 0x58}, {27, 0x02},
        {28, 0x00}, {29, 0x00}, {34, 0x01}, {35, 0x00}, {36, 0x01}, {37, 0x01}, {38, 0x03}, {39, 0x00},
        {40, 0x07}, {41, 0x00}, {42, 0x02}, {43, 0x01}, {44, 0x09}, {45, 0x00}};
    // Begins after the designation in bytes 0 to 2 and ends before byte 46, from where even an
    // unused input writes its values.
    for (size_t i = 3; i < 46; ++i)
        EXPECT_EQ(bytes[i], analog.count(i) ? analog.at(i) : 0xA5) << "analog byte " << i;

    r700Eingang imp(&regler, 2, MaskeRgl700);
    imp.SetTyp(r700Eingang::Impuls);
    imp.SetMessgr(11);
    *imp.GetWert("mw") = 0x0102;
    *imp.GetWert("quot") = 3;
    bytes = EingangRecord(imp);
    // Besides type and quantity code, only the mean time and the divisor are written, each in four
    // bytes with the low byte first.
    const std::map<size_t, uint8_t> impuls{{3, 0x03},  {4, 0x01},  {7, 0x02},  {8, 0x01},  {9, 0x00},
                                           {10, 0x00}, {30, 0x03}, {31, 0x00}, {32, 0x00}, {33, 0x00}};
    for (size_t i = 3; i < 46; ++i)
        EXPECT_EQ(bytes[i], impuls.count(i) ? impuls.at(i) : 0xA5) << "pulse byte " << i;
}

TEST(Eingang, RecordRoundTrip)
{
    TestRegler regler;
    r700Eingang ein(&regler, 8, MaskeStrom);
    ein.SetTyp(r700Eingang::Analog);
    ein.SetMessgr(4);
    ein.SetFktGr(8);
    // The values follow SetMessgr() and SetFktGr() because those choose the ranges; 600 has to fit
    // the range of the scaled process side.
    ein.GetWert("pgrs2")->operator=(600);
    ein.GetWert("skorr")->operator=(5);
    ein.GetWert("nkss")->operator=(1);
    ein.GetWert("kss")->operator=(3);
    ein.SetBez(0, 2, 4);
    r700Eingang ziel(&regler, 8, MaskeStrom);
    EXPECT_TRUE(EingangLies(ziel, EingangRecord(ein)).empty());
    // Comparing the saved elements covers every attribute at once, also those this test leaves at
    // their defaults.
    EXPECT_EQ(EingangElement(ziel), EingangElement(ein));
    // Entry 2 of the pressure list with index 4, which is appended to the text as a number.
    EXPECT_EQ(ziel.GetBez(), "Systemdruck 4");
}

TEST(Eingang, OldImageProcessQuantity)
{
    TestRegler regler;
    r700Eingang ein(&regler, 8, MaskeStrom);
    ein.SetTyp(r700Eingang::Analog);
    ein.SetMessgr(4);
    std::vector<uint8_t> bytes = EingangRecord(ein);
    // Byte 13 holds the process quantity. The same code 4 is translated to 25 in an image of
    // version 1 and taken as it is in version 2.
    bytes[13] = 4;
    for (auto [version, pgr] : {std::pair{1, 25}, std::pair{2, 4}}) {
        r700Eingang ziel(&regler, 8, MaskeStrom);
        EingangLies(ziel, bytes, version);
        EXPECT_EQ(ziel.GetPgr().GetWert(), pgr) << "version " << version;
    }

    // Every old code: its new process quantity, and the two codes that move
    // the designation ("Prozent" gained a group before the old one, the old
    // dimensionless quantity lost its entry 1).
    struct Case {
        // The old code with group and entry before reading, then the process quantity and the
        // designation expected after it.
        uint8_t alt;
        int32_t pgr;
        uint8_t grp, nr;
        int grpDanach, nrDanach;
    };
    // Codes 0 to 9 are all covered. Code 9 stands here twice because its result depends on the
    // entry: entry 1 is cleared, entry 2 is kept.
    const Case cases[] = {{0, 0, 0, 2, 0, 2},  {1, 4, 0, 2, 0, 2},  {2, 5, 0, 1, 0, 1},  {3, 24, 0, 2, 0, 2},
                          {4, 25, 0, 2, 0, 2}, {5, 26, 0, 2, 0, 2}, {6, 15, 0, 2, 0, 2}, {7, 8, 0, 2, 0, 2},
                          {8, 6, 0, 1, 1, 1},  {9, 0, 0, 1, 0, 0},  {9, 0, 0, 2, 0, 2}};
    for (const Case& c : cases) {
        bytes[0] = c.grp;
        bytes[1] = c.nr;
        bytes[13] = c.alt;
        // A fresh input for each case, so that nothing left over from the case before can pass for
        // a result.
        r700Eingang ziel(&regler, 8, MaskeStrom);
        EingangLies(ziel, bytes, 1);
        EXPECT_EQ(ziel.GetPgr().GetWert(), c.pgr) << int(c.alt);
        EXPECT_EQ(ziel.GetBezGrp(), c.grpDanach) << int(c.alt);
        EXPECT_EQ(ziel.GetBezNr(), c.nrDanach) << int(c.alt);
    }
    // A code the old form never had is reported and changes nothing.
    pelkotest::ExpectAsserts asserts;
    bytes[0] = bytes[1] = 0;
    // The first number after the last old code, 9. The new input starts with process quantity 0,
    // and that must remain.
    bytes[13] = 10;
    r700Eingang ziel(&regler, 8, MaskeStrom);
    EingangLies(ziel, bytes, 1);
    EXPECT_TRUE(asserts.Saw("Assert failure"));
    EXPECT_EQ(ziel.GetPgr().GetWert(), 0);
}

TEST(Eingang, InconsistentThresholdsAreReportedAndKept)
{
    TestRegler regler;
    r700Eingang ein(&regler, 4, MaskeRgl700);
    ein.SetTyp(r700Eingang::Analog);
    // Both thresholds are switched to user-defined use, since their order matters only when both
    // take effect.
    for (const char* key : {"nkss", "nubs"})
        ein.GetWert(key)->operator=(1);
    // Assigning the values directly bypasses the correction that the dialog makes, so 500 above
    // 400 gets into the record.
    ein.GetWert("kss")->operator=(500);
    ein.GetWert("ubs")->operator=(400);
    r700Eingang ziel(&regler, 4, MaskeRgl700);
    const std::vector<wxString> meldungen = EingangLies(ziel, EingangRecord(ein));
    ASSERT_EQ(meldungen.size(), 1u);
    // 0x002B is 43, the second byte of the threshold for an open circuit. The pair can be compared
    // only after that has been read, so the message carries this position.
    EXPECT_TRUE(meldungen[0].StartsWith("Adresse 0x002B")) << meldungen[0];
    EXPECT_NE(meldungen[0].Find("Schwellwert Kurzschluss nicht kleiner Schwellwert Unterbrechung"),
              wxNOT_FOUND);
    // Reading reports the conflict but does not repair it: the values stay what the device holds.
    EXPECT_EQ(WertVon(ziel, "kss"), 500);
    EXPECT_EQ(WertVon(ziel, "ubs"), 400);
}

TEST(Eingang, DesignationGroups)
{
    TestRegler regler;
    r700Eingang ein(&regler, 1, MaskeRgl700);
    EXPECT_EQ(ein.GetBez(), "unbenutzt");
    EXPECT_EQ(ein.GetBezGruppen().size(), 1u);
    ein.SetTyp(r700Eingang::Analog);
    // The arguments are group, entry and index. An index above 0 is appended to the text, and 0
    // leaves it bare, as the next call shows.
    ein.SetBez(2, 14, 2);
    EXPECT_EQ(ein.GetBez(), "T.Ref.Speicher 2");
    ein.SetBez(2, 14, 0);
    EXPECT_EQ(ein.GetBez(), "T.Ref.Speicher");
    EXPECT_EQ(ein.GetText(), "S1 - T.Ref.Speicher");
    // Five groups of standard temperatures and the user-defined one; the lists run parallel to the
    // groups.
    EXPECT_EQ(ein.GetBezGruppen().size(), 6u);
    EXPECT_EQ(ein.GetBezListe().size(), 6u);
    // The position in the user-defined list exists only for a designation from that group; a
    // standard one gives -1. Group 5 is the user-defined one here, so entry 7 gives 7 below.
    EXPECT_EQ(ein.GetBezListIdx(), -1);
    ein.SetBez(5, 7, 0);
    EXPECT_EQ(ein.GetBezListIdx(), 7);

    // A temperature group on an input now digital is cleared on reading.
    ein.SetBez(4, 3, 0);
    std::vector<uint8_t> bytes = EingangRecord(ein);
    // The record is altered by hand into one that the setters would not produce: digital type with
    // quantity code 0, but still the designation of a temperature. Digital inputs have only two
    // groups, so group 4 does not exist for them.
    bytes[3] = r700Eingang::Digital;
    bytes[4] = 0;
    r700Eingang ziel(&regler, 1, MaskeRgl700);
    EingangLies(ziel, bytes);
    EXPECT_EQ(ziel.GetBezGrp(), 0);
    EXPECT_EQ(ziel.GetBezNr(), 0);

    // A scaled input with a process quantity of no own list offers the
    // general list.
    r700Eingang imp(&regler, 2, MaskeRgl700);
    imp.SetTyp(r700Eingang::Analog);
    imp.SetMessgr(3);
    imp.SetFktGr(33);
    EXPECT_EQ(imp.GetBezGruppen().size(), 2u);
    EXPECT_EQ(imp.GetBezListe()[0].GetBezShortList()[1], "Motorposition");
}

TEST(Eingang, CanZuweisen)
{
    r700Eingang strom(nullptr, 8, MaskeStrom);
    strom.SetTyp(r700Eingang::Analog);
    strom.SetMessgr(4);
    // The receiving input must be capable of the quantity: without bit 0x20 it cannot measure
    // quantity 4, whereas a digital setting fits any input whose type is free.
    EXPECT_FALSE(r700Eingang(nullptr, 1, MaskeRgl700).CanZuweisen(strom));
    EXPECT_TRUE(r700Eingang(nullptr, 8, MaskeStrom).CanZuweisen(strom));
    r700Eingang dig(nullptr, 2, MaskeRgl700);
    dig.SetTyp(r700Eingang::Digital);
    EXPECT_TRUE(r700Eingang(nullptr, 1, MaskeRgl700).CanZuweisen(dig));
    EXPECT_FALSE(r700Eingang(nullptr, 1, 0x84).CanZuweisen(dig)) << "a fixed input takes only its own number";

    // The target has the same number as the source because the saved element contains the number;
    // with another one the comparison of the elements would fail.
    r700Eingang ziel(nullptr, 8, MaskeStrom);
    strom.SetBez(0, 1, 0);
    ziel.UebernimmParameter(strom);
    EXPECT_EQ(ziel.GetNr(), 8);
    EXPECT_EQ(EingangElement(ziel), EingangElement(strom));
}

TEST(Eingang, ProjectElement)
{
    TestRegler regler;
    r700Eingang unbenutzt(&regler, 5, MaskeRgl700);
    // An unused input leaves no trace in the project, so a missing element means unused.
    EXPECT_EQ(EingangElement(unbenutzt), "");
    r700Eingang ein(&regler, 5, MaskeRgl700);
    ein.SetTyp(r700Eingang::Analog);
    ein.SetMessgr(1);
    ein.SetBez(0, 9, 1);
    EXPECT_EQ(EingangElement(ein),
              "<ein nr=\"5\" bgrp=\"0\" bnr=\"9\" bidx=\"1\" typ=\"2\" mgr=\"1\" pgr=\"0\" styp=\"1\" "
              "styph=\"0\" r25=\"1000\" beta=\"3800\" r25PTC=\"100\" aPTC=\"795000\" "
              "bPTC=\"1950000\" mw=\"10\" quot=\"0\" schk=\"1\" skorr=\"0\" mgrs1=\"0\" mgrs2=\"0\" "
              "pgrs1=\"0\" pgrs2=\"0\" nkss=\"0\" kss=\"-1\" nksw=\"0\" ksw=\"0\" nubs=\"0\" "
              "ubs=\"1\" nubw=\"0\" ubw=\"0\" einh=\"19\" zteh=\"1\"/>");
    r700Eingang ziel(&regler, 5, MaskeRgl700);
    // The appended element shows where Load() leaves the reader: just behind its own element.
    Leser leser(EingangElement(ein) + "<next/>");
    ziel.Load(leser.reader);
    EXPECT_EQ(EingangElement(ziel), EingangElement(ein));
    EXPECT_EQ(leser.reader.GetTagName(), "next");

    // The number decides whose element it is. Input 6 finds number 5, stays unused and does not
    // advance the reader, so that a missing element for one input does not cost another its
    // settings.
    r700Eingang andere(&regler, 6, MaskeRgl700);
    Leser fremd(EingangElement(ein));
    andere.Load(fremd.reader);
    EXPECT_EQ(andere.GetTyp().GetWert(), 0);
    EXPECT_EQ(fremd.reader.GetTagName(), "ein") << "another input's element is left for it";
}

TEST(Eingang, OldProjectFiles)
{
    struct Case {
        const char* version;
        const char* element;
        // The value to look at after loading. The rows with "quot" and "skorr" come in pairs of
        // neighbouring versions, which show where the conversion ends: a divisor of 70 from 1.0.1
        // becomes 700 and from 1.0.2 stays 70; the correction of a voltage input is dropped from
        // 1.0.12 and kept from 1.0.13.
        const char* key;
        int32_t erwartet;
    } cases[] = {
        {"1.0.1", "<ein nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"3\" mgr=\"13\" quot=\"70\"/>", "quot",
         700},
        {"1.0.2", "<ein nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"3\" mgr=\"13\" quot=\"70\"/>", "quot",
         70},
        // Clamped into the divisor's range rather than overflowing.
        {"1.0.1", "<ein nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"3\" mgr=\"13\" quot=\"99999999\"/>",
         "quot", 100000000},
        {"1.0.12",
         "<ein nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"2\" mgr=\"3\" pgr=\"4\" skorr=\"7\"/>", "skorr",
         0},
        {"1.0.13",
         "<ein nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"2\" mgr=\"3\" pgr=\"4\" skorr=\"7\"/>", "skorr",
         7},
        // A quantity the type does not allow gives the type's default.
        {"1.0.13", "<ein nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"2\" mgr=\"7\"/>", "mgr", 1},
        {"1.0.13", "<ein nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"2\" mgr=\"0\"/>", "mgr", 1},
        {"1.0.13", "<ein nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"2\" mgr=\"1\" kss=\"-30000\"/>",
         "kss", -2732},
    };
    for (const Case& c : cases) {
        bustest::Reader reader;
        // The reader is given the file version, on which the conversions in Load() depend.
        reader.Start(c.element, c.version);
        TestRegler regler;
        r700Eingang ein(&regler, 1, MaskeRgl700);
        ein.Load(reader);
        // The quantity has its own accessor and is not fetched by key, so it is handled apart from
        // the other values.
        const int32_t wert = std::string(c.key) == "mgr" ? ein.GetMgr().GetWert() : WertVon(ein, c.key);
        EXPECT_EQ(wert, c.erwartet) << c.version << " " << c.element;
    }
}

namespace
{

// An input of type, quantity, process quantity and unit, set through the
// setters as the dialog does.
r700Eingang Eingang(TestRegler& regler, int32_t typ, int32_t mg = -1, int32_t pgr = -1, int32_t einh = -1)
{
    // Input 8 with the larger mask, so that quantity 4 is available as well. The mask decides what
    // the setters accept.
    r700Eingang ein(&regler, 8, MaskeStrom);
    // From the general to the particular: the type limits the quantities, the quantity decides
    // whether a process quantity or a unit applies. An argument of -1 skips its setter and keeps
    // the default chosen by the step before.
    ein.SetTyp(typ);
    if (mg >= 0)
        ein.SetMessgr(mg);
    if (pgr >= 0)
        ein.SetFktGr(pgr);
    if (einh >= 0)
        ein.SetEinh(einh);
    return ein;
}

} // namespace

TEST(Eingang, StandardDesignationsByTypeAndQuantity)
{
    struct Case {
        // -1 leaves the setting at its default, as explained for Eingang().
        int32_t typ, mg, pgr, einh;
        // Counts the user-defined group too, so it is one more than the number of texts in listen.
        size_t gruppen;
        // Entry 1 of each standard list; the user-defined list follows.
        std::vector<const char*> listen;
    };
    const int32_t A = r700Eingang::Analog, I = r700Eingang::Impuls;
    // Shared by the plain temperature input and by the voltage input whose process quantity is a
    // temperature: the designations follow what is measured, not how.
    const std::vector<const char*> temp = {"T.Kollektor", "T.Ölkessel VL", "T.Puffer",
                                           "T.Wärmetauscher Warmw.", "T.Zuluft"};
    // Pairs of quantity and process quantity can lead to the same list, as with pressure by 3/8
    // and 5/35. A percentage, 4/6, can be a level or a humidity and therefore gets two standard
    // lists.
    const std::vector<Case> cases = {
        {A, 1, -1, -1, 6, temp},
        {A, 3, 4, -1, 6, temp},
        {A, 4, 6, -1, 3, {"Füllstand", "Feuchte"}},
        {A, 3, 5, -1, 2, {"Solarstrahlung"}},
        {A, 3, 7, -1, 2, {"Feuchte"}},
        {A, 3, 8, -1, 2, {"Kesseldruck"}},
        {A, 5, 35, -1, 2, {"Kesseldruck"}},
        {A, 3, 14, -1, 2, {"Füllstand"}},
        {A, 3, 20, -1, 2, {"Durchfluss Solar"}},
        {A, 3, 39, -1, 2, {"Leistung"}},
        {A, 3, 29, -1, 2, {"Windgeschwindigkeit"}},
        {A, 3, 32, -1, 2, {"Winkel"}},
        {A, 3, 51, -1, 2, {"CO2-Gehalt"}},
        {A, 3, 33, -1, 2, {"Motorposition"}},
        {A, 2, -1, -1, 2, {"Solarstrahlung"}},
        {A, 8, -1, -1, 2, {"Feuchte"}},
        {A, 9, -1, -1, 2, {"Regen"}},
        {r700Eingang::Digital, -1, -1, -1, 2, {"Digitaleingang"}},
        {I, 10, -1, -1, 2, {"Windgeschwindigkeit"}},
        {I, 11, -1, -1, 2, {"Durchfluss Solar"}},
        {I, 12, -1, -1, 2, {"Impuls"}},
        {I, 13, -1, 10, 2, {"Leistung"}},
        {I, 13, -1, 28, 2, {"Durchfluss Solar"}},
        {I, 13, -1, 26, 2, {"Windgeschwindigkeit"}},
    };
    TestRegler regler;
    // The text goes to position 0 because the user-defined list has no separator in front; its
    // first entry is already a real text.
    regler.bdb.SetText(0, "Eigene");
    for (const Case& c : cases) {
        r700Eingang ein = Eingang(regler, c.typ, c.mg, c.pgr, c.einh);
        // Names the case in the messages, since all cases share the same checks.
        const std::string was = std::to_string(c.typ) + "/" + std::to_string(c.mg) + "/" +
                                std::to_string(c.pgr) + "/" + std::to_string(c.einh);
        EXPECT_EQ(ein.GetBezGruppen().size(), c.gruppen) << was;
        const std::vector<r700BezList>& listen = ein.GetBezListe();
        // Stops the case here if the number of lists is wrong, as the loop below indexes both
        // vectors.
        ASSERT_EQ(listen.size(), c.listen.size() + 1) << was;
        for (size_t i = 0; i < c.listen.size(); ++i) {
            EXPECT_EQ(listen[i].GetBezShortList()[0], "------------") << was;
            // The expected texts are UTF-8 literals with umlauts, so they are converted explicitly
            // and do not depend on the locale.
            EXPECT_EQ(listen[i].GetBezShortList()[1], wxString::FromUTF8(c.listen[i])) << was;
        }
        EXPECT_EQ(listen.back().GetBezShortList()[0], "Eigene") << was;
    }
    // Levels offer their four entries, the percentage level list only one.
    EXPECT_EQ(Eingang(regler, A, 3, 13).GetBezListe()[0].GetBezShortList().size(), 5u);
    // The sizes include the separator line: four levels make 5 and the single percentage level
    // makes 2.
    EXPECT_EQ(Eingang(regler, A, 4, 6).GetBezListe()[0].GetBezShortList().size(), 2u);
    // Long texts differ from the short ones where the table says so.
    EXPECT_EQ(Eingang(regler, A, 1).GetBezListe()[0].GetBezLongList()[1], "Kollektortemperatur");

    // A pressure input has no group 4 any more: the designation is cleared
    // on the next read.
    r700Eingang ein = Eingang(regler, A, 3, 4);
    // Process quantity 4 is a temperature, so group 4 exists and its entry 2 is "T.Abluft".
    ein.SetBez(4, 2, 0);
    EXPECT_EQ(ein.GetBez(), "T.Abluft");
    // Changing the process quantity shrinks the groups to two but leaves the stored group at 4,
    // which the record then carries to the reading input.
    ein.SetFktGr(8);
    EXPECT_EQ(ein.GetBezGruppen().size(), 2u);
    r700Eingang ziel(&regler, 8, MaskeStrom);
    EingangLies(ziel, EingangRecord(ein));
    EXPECT_EQ(ziel.GetBezGrp(), 0);
    EXPECT_EQ(ziel.GetBezNr(), 0);
}

// The full standard tables of inputs, short and long texts in entry order
// (source texts; a long text of nullptr equals the short one).
TEST(Eingang, StandardDesignationTables)
{
    using Eintrag = std::pair<const char*, const char*>;
    struct Case {
        // A function instead of a finished input, so that each one is created only when its case
        // runs. The lambdas refer to the controller above, which must outlive the table.
        std::function<r700Eingang()> eingang;
        std::vector<std::vector<Eintrag>> listen;
    };
    const int32_t A = r700Eingang::Analog, I = r700Eingang::Impuls;
    TestRegler regler;
    const Case cases[] = {
        {[&] { return Eingang(regler, A, 1); },
         {{{"------------", nullptr},
           {"T.Kollektor", "Kollektortemperatur"},
           {"T.Solar VL", "Solarvorlauftempertur"},
           {"T.Solar RL", "Solarrücklauftemperatur"},
           {"T.Kessel VL", "Kesselvorlauftemperatur"},
           {"T.Kessel RL", "Kesselrücklauftemperatur"},
           {"T.Heizkreis VL", "Heizkreisvorlauftemperatur"},
           {"T.Heizkreis RL", "Heizkreisrücklauftemperatur"},
           {"T.Warmwasser", "Warmwassertemperatur"},
           {"T.Speicher", "Speichertemperatur"},
           {"T.Speicher unten", "Speichertemperatur unten"},
           {"T.Speicher mitte", "Speichertemperatur mitte"},
           {"T.Speicher oben", "Speichertemperatur oben"},
           {"T.Schwimmbad", "Schwimmbadtemperatur"},
           {"T.Raum", "Raumtemperatur"},
           {"T.Außen", "Außentemperatur"},
           {"T.Erdkollektor", "Erdkollektortemperatur"},
           {"T.Wärmepumpe", "Wärmepumpentemperatur"},
           {"T.Zirkulation RL", "Zirkulationsrücklauftemperatur"},
           {"T.Raum + Offset", "Raumtemperatur + Offset"}},
          {{"------------", nullptr},
           {"T.Ölkessel VL", "Ölkesselvorlauftemperatur"},
           {"T.Ölkessel RL", "Ölkesselrücklauftemperatur"},
           {"T.Gaskessel VL", "Gaskesselvorlauftemperatur"},
           {"T.Gaskessel RL", "Gaskesselrücklauftemperatur"},
           {"T.Holzkessel VL", "Holzkesselvorlauftemperatur"},
           {"T.Holzkessel RL", "Holzkesselrücklauftemperatur"},
           {"T.Pelletkessel VL", "Pelletkesselvorlauftemperatur"},
           {"T.Pelletkessel RL", "Pelletkesselrücklauftemperatur"},
           {"T.Wärmepumpe VL", "Wärmepumpenvorlauftemperatur"},
           {"T.Wärmepumpe RL", "Wärmepumpenrücklauftemperatur"},
           {"T.Kollektor VL", "Kollektorvorlauftemperatur"},
           {"T.Kollektor RL", "Kollektorrücklauftemperatur"},
           {"T.Erdkollektor VL", "Erdkollektorvorlauftemperatur"},
           {"T.Erdkollektor RL", "Erdkollektorrücklauftemperatur"},
           {"T.Kaminofen VL", "Kaminofenvorlauftemperatur"},
           {"T.Kaminofen RL", "Kaminofenrücklauftemperatur"}},
          {{"------------", nullptr},
           {"T.Puffer", "Puffertemperatur"},
           {"T.Puffer unten", "Puffertemperatur unten"},
           {"T.Puffer mitte", "Puffertemperatur mitte"},
           {"T.Puffer oben", "Puffertemperatur oben"},
           {"T.Boiler", "Boilertemperatur"},
           {"T.Boiler unten", "Boilertemperatur unten"},
           {"T.Boiler mitte", "Boilertemperatur mitte"},
           {"T.Boiler oben", "Boilertemperatur oben"},
           {"T.Becken", "Beckentemperatur"},
           {"T.Becken VL", "Beckenvorlauftemperatur"},
           {"T.Becken RL", "Beckenrücklauftemperatur"},
           {"T.Warmw.Speicher", "Warmwassertemperatur Speicher"},
           {"T.Warmw.Puffer", "Warmwassertemperatur Puffer"},
           {"T.Ref.Speicher", "Referenztemperatur Speicher"},
           {"T.Heizungspuffer oben", "Heizungspuffertemperatur oben"},
           {"T.Heizungspuffer unten", "Heizungspuffertemperatur unten"}},
          {{"------------", nullptr},
           {"T.Wärmetauscher Warmw.", "Wärmetauschertemperatur Warmwasser"},
           {"T.Wärmetauscher primär", "Wärmetauschertemperatur primär"},
           {"T.Wärmetauscher sekundär", "Wärmetauschertemperatur sekundär"},
           {"T.Verteiler VL", "Verteilervorlauftemperatur"},
           {"T.Verteiler RL", "Verteilerrücklauftemperatur"},
           {"T.Zirkulation VL", "Zirkulationsvorlauftemperatur"},
           {"T.Zirkulation RL", "Zirkulationsrücklauftemperatur"},
           {"T.Warmwasser RL", "Warmwasserrücklauftemperatur"},
           {"T.Fernwärme primär VL", "Fernwärmevorlauftemperatur primär"},
           {"T.Fernwärme primär RL", "Fernwärmerücklauftemperatur primär"},
           {"T.Fernwärme sekundär VL", "Fernwärmevorlauftemperatur sekundär"},
           {"T.Fernwärme sekundär RL", "Fernwärmerücklauftemperatur sekundär"}},
          {{"------------", nullptr},
           {"T.Zuluft", "Zulufttemperatur"},
           {"T.Abluft", "Ablufttemperatur"},
           {"T.Raum", "Raumtemperatur"},
           {"T.Außen", "Außentemperatur"},
           {"Taupunkt", nullptr}}}},
        {[&] { return Eingang(regler, A, 2); }, {{{"------------", nullptr}, {"Solarstrahlung", nullptr}}}},
        {[&] { return Eingang(regler, A, 3, 33); },
         {{{"------------", nullptr},
           {"Motorposition", nullptr},
           {"Füllstand", nullptr},
           {"Drehzahlstufe", nullptr},
           {"Sollwert", nullptr}}}},
        {[&] { return Eingang(regler, r700Eingang::Digital); },
         {{{"------------", nullptr},
           {"Digitaleingang", nullptr},
           {"Strömungsschalter", nullptr},
           {"Störung", nullptr},
           {"Freigabe", nullptr}}}},
        {[&] { return Eingang(regler, I, 10); },
         {{{"------------", nullptr}, {"Windgeschwindigkeit", nullptr}}}},
        {[&] { return Eingang(regler, I, 11); },
         {{{"------------", nullptr},
           {"Durchfluss Solar", nullptr},
           {"Durchfluss Heizkreis", nullptr},
           {"Durchfluss Ladekreis", nullptr},
           {"Durchfluss Kaltwasser", nullptr},
           {"Durchfluss Warmwasser", nullptr}}}},
        {[&] { return Eingang(regler, I, 12); }, {{{"------------", nullptr}, {"Impuls", nullptr}}}},
        {[&] { return Eingang(regler, A, 8); },
         {{{"------------", nullptr},
           {"Feuchte", nullptr},
           {"Relative Feuchte", nullptr},
           {"Absolute Feuchte", nullptr}}}},
        {[&] { return Eingang(regler, A, 9); }, {{{"------------", nullptr}, {"Regen", nullptr}}}},
        {[&] { return Eingang(regler, A, 3, 8); },
         {{{"------------", nullptr},
           {"Kesseldruck", nullptr},
           {"Systemdruck", nullptr},
           {"Luftdruck", nullptr}}}},
        {[&] { return Eingang(regler, A, 4, 6); },
         {{{"------------", nullptr}, {"Füllstand", nullptr}},
          {{"------------", nullptr},
           {"Feuchte", nullptr},
           {"Relative Feuchte", nullptr},
           {"Absolute Feuchte", nullptr}}}},
        {[&] { return Eingang(regler, A, 3, 13); },
         {{{"------------", nullptr},
           {"Füllstand", nullptr},
           {"Sollfüllstand", nullptr},
           {"Minimalfüllstand", nullptr},
           {"Maximalfüllstand", nullptr}}}},
        {[&] { return Eingang(regler, I, 13, -1, 10); },
         {{{"------------", nullptr},
           {"Leistung", nullptr},
           {"Momentanleistung", nullptr},
           {"Sollleistung", nullptr},
           {"Minimalleistung", nullptr},
           {"Maximalleistung", nullptr}}}},
        {[&] { return Eingang(regler, A, 3, 32); }, {{{"------------", nullptr}, {"Winkel", nullptr}}}},
        {[&] { return Eingang(regler, A, 3, 51); },
         {{{"------------", nullptr}, {"CO2-Gehalt", nullptr}, {"Ozonkonzentration", nullptr}}}},
    };
    for (const Case& c : cases) {
        r700Eingang ein = c.eingang();
        const std::vector<r700BezList>& listen = ein.GetBezListe();
        // The list after the standard ones is the user-defined one, which has no fixed texts to
        // compare.
        ASSERT_EQ(listen.size(), c.listen.size() + 1) << ein.GetBezGruppen()[0];
        for (size_t l = 0; l < c.listen.size(); ++l) {
            const wxArrayString& kurz = listen[l].GetBezShortList();
            const wxArrayString& lang = listen[l].GetBezLongList();
            // Stops at a wrong length before the texts are compared by index. The message names
            // entry 1 because entry 0 is the same separator in every list.
            ASSERT_EQ(kurz.size(), c.listen[l].size()) << c.listen[l][1].first;
            ASSERT_EQ(lang.size(), c.listen[l].size()) << c.listen[l][1].first;
            for (size_t i = 0; i < kurz.size(); ++i) {
                const auto [k, g] = c.listen[l][i];
                // Both sides are compared as UTF-8 bytes, so umlauts do not depend on the
                // platform's character set.
                EXPECT_EQ(kurz[i].utf8_string(), k) << l << "/" << i;
                // Where the table gives no long text, the long list must repeat the short one
                // instead of being empty.
                EXPECT_EQ(lang[i].utf8_string(), g ? g : k) << l << "/" << i;
            }
        }
    }
}

TEST(Eingang, DocumentationLines)
{
    TestRegler regler;
    r700Eingang ntc = Eingang(regler, r700Eingang::Analog, 1);
    // Sensor type 10 is the NTC, which is why R25 and Beta appear in the text while the PTC
    // constants do not.
    ntc.GetWert("styp")->operator=(10);
    ntc.SetBez(0, 1, 2);
    ntc.GetWert("nkss")->operator=(1);
    // In tenths, printed as -30.0. Only this threshold is user-defined and shows a number; the
    // other three have their use at 0 and print "Standard".
    ntc.GetWert("kss")->operator=(-300);
    EXPECT_EQ(pelkotest::Doku([&](DokuTextFile& doc) { ntc.ZuText(doc); }),
              "Eingang 8:\r\n"
              "Typ: Analog\r\n"
              "Messgröße: Temperatur\r\n"
              "Bez.-Gruppe: Allgemein\r\n"
              "Bezeichnung: T.Kollektor 2\r\n"
              "Sensor: NTC\r\n"
              "Sensorkorrektur: 0.0 [K]\r\n"
              "R25: 10.00 [kΩ]\r\n"
              "Beta: 3800\r\n"
              "Mittelwert: 1.0 [Sek]\r\n"
              "Sensorcheck: Ja\r\n"
              "Kurzschlussschwelle: -30.0 [°C]\r\n"
              "Kurzschlusswert: Standard\r\n"
              "Unterbrechungsschwelle: Standard\r\n"
              "Unterbrechungswert: Standard\r\n");

    // A fixed input leaves out what the device fixes.
    r700Eingang fix(&regler, 3, r700Eingang::MessFix | 0x1F);
    fix.SetTyp(r700Eingang::Impuls);
    fix.SetMessgr(11);
    // The type and the divisor are fixed by the device and are left out; the mean time is still
    // the user's setting and has to appear.
    const std::string text = pelkotest::Doku([&](DokuTextFile& doc) { fix.ZuText(doc); });
    EXPECT_EQ(text.find("Typ"), std::string::npos) << text;
    EXPECT_EQ(text.find("Quotient"), std::string::npos) << text;
    EXPECT_NE(text.find("Mittelwert"), std::string::npos) << text;

    // An unused input is documented with its type alone, as none of its other values has an
    // effect.
    r700Eingang leer(&regler, 2, MaskeRgl700);
    EXPECT_EQ(pelkotest::Doku([&](DokuTextFile& doc) { leer.ZuText(doc); }),
              "Eingang 2:\r\nTyp: unbenutzt\r\n");
}

TEST(Eingang, IstGleichComparesWhatTakesEffect)
{
    TestRegler regler, andere;
    // The same text is stored at different positions in the two controllers, which the
    // user-defined comparison further down relies on.
    regler.bdb.SetText(3, "Kessel");
    andere.bdb.SetText(7, "Kessel");
    const r700Eingang basis = Eingang(regler, r700Eingang::Analog, 1);
    struct Case {
        const char* was;
        std::function<void(r700Eingang&)> aendern;
        bool gleich;
    };
    // A changed value makes a difference only if the current settings use it. The sensor constants
    // count only with their sensor, the divisor not for a temperature, and the threshold kss only
    // when nkss is 1. Switching that use itself is always a difference, even though kss keeps its
    // value.
    const Case cases[] = {
        {"nothing", [](r700Eingang&) {}, true},
        {"designation number", [](r700Eingang& e) { e.SetBez(0, 2, 0); }, false},
        {"index", [](r700Eingang& e) { e.SetBez(0, 0, 1); }, false},
        {"sensor correction", [](r700Eingang& e) { *e.GetWert("skorr") = 5; }, false},
        {"NTC values of a PT1000", [](r700Eingang& e) { *e.GetWert("r25") = 2000; }, true},
        {"divisor of a temperature", [](r700Eingang& e) { *e.GetWert("quot") = 7; }, true},
        {"mean value", [](r700Eingang& e) { *e.GetWert("mw") = 20; }, false},
        {"threshold in standard use", [](r700Eingang& e) { *e.GetWert("kss") = 20; }, true},
        {"threshold use", [](r700Eingang& e) { *e.GetWert("nkss") = 1; }, false},
        {"threshold without sensor check",
         [](r700Eingang& e) {
             *e.GetWert("schk") = 0;
             *e.GetWert("nkss") = 1;
         },
         false},
    };
    for (const Case& c : cases) {
        // Each change starts from a new copy of the same base, so the cases do not influence one
        // another.
        r700Eingang b = basis;
        c.aendern(b);
        EXPECT_EQ(basis.IstGleich(b), c.gleich) << c.was;
    }
    // In the user-defined group the texts count, each from its own list.
    r700Eingang a = basis, b = Eingang(andere, r700Eingang::Analog, 1);
    // Entry 3 here and entry 7 there both read "Kessel", so the inputs are equal despite different
    // numbers. Entry 6 has another text and makes them differ.
    a.SetBez(5, 3, 0);
    b.SetBez(5, 7, 0);
    EXPECT_TRUE(a.IstGleich(b));
    b.SetBez(5, 6, 0);
    EXPECT_FALSE(a.IstGleich(b));
    // Two unused inputs differ in nothing that takes effect.
    r700Eingang u1(&regler, 1, MaskeRgl700), u2(&regler, 2, MaskeRgl700);
    *u2.GetWert("mw") = 30;
    EXPECT_TRUE(u1.IstGleich(u2));
}

TEST(Eingang, IstVerwendetByABlockInput)
{
    TestRegler regler;
    r700EinVar ev(&regler, "Ev", "Wert", r700EinVarTyp("", 2, U8), true);
    ev.SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    r700EinVar aus(&regler, "Ev", "Wert", r700EinVarTyp("", 2, U8), true);
    aus.SetQuelle(r700EinVar::QAusgang, 4, 0, 0);
    // An unassigned place in the list is a null pointer, which IstVerwendet() has to step over; it
    // stands before the match so that stopping there would be noticed.
    const std::vector<const r700EinVar*> vars = {&aus, nullptr, &ev};
    EXPECT_TRUE(r700Eingang(&regler, 3, MaskeRgl700).IstVerwendet(vars));
    EXPECT_FALSE(r700Eingang(&regler, 4, MaskeRgl700).IstVerwendet(vars)) << "output 4 is no input";
    // Without block inputs nothing can use the input, so an empty list gives false.
    EXPECT_FALSE(r700Eingang(&regler, 3, MaskeRgl700).IstVerwendet({}));
}

TEST(Eingang, SimulationPollsAndReplies)
{
    TestRegler regler;
    r700Eingang ein(&regler, 5, MaskeRgl700);
    r700SimPollListe liste;
    ein.AddSimAnfragen(liste);
    EXPECT_TRUE(liste.empty()) << "an unused input is not polled";
    ein.SetTyp(r700Eingang::Analog);
    ein.AddSimAnfragen(liste);
    // The poll counts inputs from 0, so input 5 asks with 4. It asks for status and value
    // separately.
    EXPECT_EQ(liste, (r700SimPollListe{{r700Eingang::SimObjStatus, 4}, {r700Eingang::SimObjWert, 4}}));

    const r700SimCanValueEing& zelle = ein.GetSimWert().GetCanValue();
    // A reply carries the object, the counted-from-0 number, the value and the unit. For the
    // status object the value is only tested against 0: 7 gives true, 0 gives false.
    ein.SetSimWert({r700Eingang::SimObjWert, 4, 215, 1});
    ein.SetSimWert({r700Eingang::SimObjStatus, 4, 7, 0});
    EXPECT_EQ(zelle.GetValue(), 215);
    EXPECT_EQ(zelle.GetUnit(), 1);
    EXPECT_TRUE(zelle.GetStatus());
    ein.SetSimWert({r700Eingang::SimObjStatus, 4, 0, 0});
    EXPECT_FALSE(zelle.GetStatus());
    // The counter is noted because an unchanged value alone would not show whether a foreign reply
    // had been taken in and counted as a change.
    const int32_t zaehler = zelle.GetChangeCounter();
    ein.SetSimWert({r700Eingang::SimObjWert, 5, 999, 1}); // input 6's
    ein.SetSimWert({0x20D1, 4, 999, 1});                  // an output object
    EXPECT_EQ(zelle.GetValue(), 215);
    EXPECT_EQ(zelle.GetChangeCounter(), zaehler);
}

TEST(Eingang, SimulationUnitFollowsTheSettings)
{
    constexpr int32_t A = r700Eingang::Analog, I = r700Eingang::Impuls, D = r700Eingang::Digital;
    struct Case {
        int32_t typ, mg;
        const char* key; // a value set after the quantity
        int32_t wert;
        int32_t einheit;
    };
    // Some units depend on more than the quantity. A pulse divisor of up to 100 gives unit 3 and
    // 101 already gives 22, so the two rows mark the limit; sensor types 2 and 3 give 46 instead
    // of the plain temperature's 1.
    const Case cases[] = {
        {A, 1, nullptr, 0, 1},   {A, 1, "styp", 2, 46},   {A, 1, "styp", 3, 46},   {A, 2, nullptr, 0, 2},
        {A, 8, nullptr, 0, 8},   {I, 10, nullptr, 0, 20}, {I, 11, "quot", 100, 3}, {I, 11, "quot", 101, 22},
        {I, 12, nullptr, 0, 17}, {I, 13, "einh", 10, 10}, {I, 13, "einh", 25, 20}, {I, 13, "einh", 26, 36},
        {D, 14, nullptr, 0, 43}, {D, 15, nullptr, 0, 44}, {D, 16, nullptr, 0, 43}, {D, 17, nullptr, 0, 44},
        {D, 18, nullptr, 0, 78}, {D, 19, nullptr, 0, 78},
    };
    TestRegler regler;
    for (const Case& c : cases) {
        r700Eingang ein = Eingang(regler, c.typ, c.mg);
        // The unit goes through SetEinh() because that also adjusts the time base, on which the
        // result depends. The other values are assigned directly.
        if (c.key && std::string(c.key) == "einh")
            ein.SetEinh(c.wert);
        else if (c.key)
            *ein.GetWert(c.key) = c.wert;
        EXPECT_EQ(int32_t(ein.GetSimEinheit()), c.einheit)
            << c.typ << "/" << c.mg << " " << (c.key ? c.key : "");
    }
    // A user-defined pulse count per time base: litres, millimetres and
    // cubic metres per minute, hour and day.
    const int32_t proZeit[3][4] = {{19, 22, 3, 35}, {27, 40, 41, 42}, {28, 37, 38, 39}};
    // Each row starts with the unit to set, followed by the expected units, so the time bases 1 to
    // 3 serve directly as index.
    for (const auto& zeile : proZeit) {
        r700Eingang ein = Eingang(regler, I, 13, -1, zeile[0]);
        for (int32_t zteh = 1; zteh <= 3; ++zteh) {
            *ein.GetWert("zteh") = zteh;
            EXPECT_EQ(int32_t(ein.GetSimEinheit()), zeile[zteh]) << zeile[0] << " time base " << zteh;
        }
    }
    // The scaled quantities take the unit of their process side.
    r700Eingang spannung = Eingang(regler, A, 3, 8);
    // Compared with the scale point instead of a number, which holds the rule itself: whatever
    // unit the process quantity brings, the simulation shows the same.
    EXPECT_EQ(spannung.GetSimEinheit(), spannung.GetWert("pgrs1")->GetEinheit());
    // An unused input has unit 0.
    EXPECT_EQ(int32_t(r700Eingang(&regler, 1, MaskeRgl700).GetSimEinheit()), 0);
}

TEST(Eingang, InitSimWertKeepsTheUserValueWhileTheUnitStays)
{
    TestRegler regler;
    r700Eingang ein = Eingang(regler, r700Eingang::Analog, 1);
    // A reference into the input, so each later InitSimWert() can be checked through it.
    r700SimBenEing& wert = ein.GetSimWert().GetBenWert();
    ein.InitSimWert();
    EXPECT_TRUE(wert.IsInitialisiert());
    EXPECT_TRUE(wert.GetFlag1());
    EXPECT_FALSE(wert.IsImpuls());
    EXPECT_EQ(wert.GetWert().GetTyp(), S32);
    // Stands for a value the user entered during a run; the second InitSimWert() must not
    // overwrite it.
    wert.GetWert() = 215;
    ein.InitSimWert();
    EXPECT_EQ(wert.GetWert().GetWert(), 215) << "same unit: the value of the last run stays";

    // A room sensor has a mode beside its temperature; the change of unit
    // starts both at 0.
    *ein.GetWert("styp") = 2;
    ein.InitSimWert();
    // The sensor type changed the unit from 1 to 46. The 215 was meant for the old unit, so it is
    // discarded.
    EXPECT_EQ(int32_t(wert.GetEinheit()), 46);
    EXPECT_TRUE(wert.HatModus());
    EXPECT_EQ(wert.GetWert().GetWert(), 0);
    // Set to something other than 0 so that the check after the change to pulses proves that the
    // mode is cleared, not just hidden.
    wert.GetModus() = 2;
    ein.SetTyp(r700Eingang::Impuls);
    ein.SetMessgr(12);
    ein.InitSimWert();
    EXPECT_TRUE(wert.IsImpuls());
    EXPECT_FALSE(wert.HatModus());
    EXPECT_EQ(wert.GetModus().GetWert(), 0);

    // An unused input is not in use: its next run starts from 0.
    wert.GetWert() = 3;
    ein.SetTyp(r700Eingang::TypUnbenutzt);
    ein.InitSimWert();
    EXPECT_FALSE(wert.IsInitialisiert());
    ein.SetTyp(r700Eingang::Impuls);
    ein.SetMessgr(12);
    // Type, quantity and thus the unit are the same as before the input was unused, so only the
    // lost initialisation can explain why this 3 is reset to 0.
    wert.GetWert() = 3;
    ein.InitSimWert();
    EXPECT_EQ(wert.GetWert().GetWert(), 0);
}

// The language set-up rebuilds every list: designations keep their positions
// and show the texts of the new catalog, short ones in context "22".
TEST(Eingang, LanguageSwitchRebuildsTheDesignationLists)
{
    TestRegler regler;
    // These inputs are created before the catalog is changed, to show that existing inputs pick up
    // the rebuilt lists through their stored group and entry.
    r700Eingang temp = Eingang(regler, r700Eingang::Analog, 1);
    temp.SetBez(2, 14, 0);
    r700Eingang regen = Eingang(regler, r700Eingang::Analog, 9);
    const r700Eingang leer(&regler, 1, MaskeRgl700);
    ASSERT_EQ(temp.GetBez(), "T.Ref.Speicher");
    {
        // The character \x04 separates context and text, as gettext does it. The entries starting
        // with "wrong" are traps: one would appear if a short text were looked up without its
        // context, the other if the separator line were translated at all. "Regen" has the same
        // long and short text, so only the context tells its two translations apart.
        pelkotest::TestCatalog catalog({{"22\x04T.Ref.Speicher", "T.Ref.Tank"},
                                        {"T.Ref.Speicher", "wrong: no context"},
                                        {"Referenztemperatur Speicher", "Reference temperature tank"},
                                        {"22\x04Regen", "Rain"},
                                        {"Regen", "Rain (long)"},
                                        {"Verbraucher", "Consumers"},
                                        {"22\x04unbenutzt", "unused"},
                                        {"22\x04------------", "wrong: the separator"},
                                        {"S", "I"}});
        // Installing the catalog alone does not change the lists; the set-up run builds them from
        // the new texts.
        ZoSprachSetup::Run();
        EXPECT_EQ(temp.GetBez(), "T.Ref.Tank");
        const r700BezList& verbraucher = temp.GetBezListe()[2];
        EXPECT_EQ(verbraucher.GetBezLongList()[14], "Reference temperature tank");
        EXPECT_EQ(verbraucher.GetBezShortList()[0], "------------");
        EXPECT_EQ(verbraucher.GetBezLongList()[0], "------------");
        EXPECT_EQ(temp.GetBezGruppen()[2], "Consumers");
        EXPECT_EQ(regen.GetBezListe()[0].GetBezShortList()[1], "Rain");
        EXPECT_EQ(regen.GetBezListe()[0].GetBezLongList()[1], "Rain (long)");
        EXPECT_EQ(leer.GetBez(), "unused");
        EXPECT_EQ(r700Eingang::GetElementText(), "I");
    }
    // The catalog has gone with its block. Without this second run the texts already built,
    // including the static element text, would stay translated, also for tests that run later in
    // the same process.
    ZoSprachSetup::Run();
    EXPECT_EQ(temp.GetBez(), "T.Ref.Speicher");
    EXPECT_EQ(temp.GetBezGruppen()[2], "Verbraucher");
    EXPECT_EQ(r700Eingang::GetElementText(), "S");
}
