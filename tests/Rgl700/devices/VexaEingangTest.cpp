// Device inputs: the setters and what they derive, the 24-byte image record,
// the "ein" element, the designation groups and texts, the documentation and
// the output variable kept in step.
#include "FakeReglerQ9.h"
#include "Rgl700/devices/DataVexaEingang.h"
#include "Rgl700/values/DataAusVar.h"
#include "RglTestSupport.h"
#include "TestCatalog.h"
#include "TestRegler.h"
#include "TestSupport.h"
#include "VexaKanalTestSupport.h"

#include <gtest/gtest.h>

using pelkotest::Doku;
using pelkotest::ExpectAsserts;
using pelkotest::Gespeichert;
using pelkotest::Leser;

namespace
{

// One bit per selectable type, the bits 0 to 4. Bits 3 and 4 add measured quantities to the
// analogue input, as the test of the type mask shows.
constexpr int32_t AlleTypen = 0x1F;

// A device of the controller with one input and its output variable, as the
// device creates them.
struct EingangGeraet : rgltest::VexaTestGeraet {
    // Must stay above ein, whose constructor takes its address; members are initialised in the
    // order of their declaration. The range given here is just a start, as UpdateAusVar sets
    // another one.
    r700AusVarVexaGe ausVar{
        &zoco,       1,    r700AusVarTyp::KeinAusgang,  "E1",
        "Eingang 1", true, r700VexaGeBenTyp("", 1, U8), Wert("E1", 0, Einheit(1), {-2732, 20000}, S32)};
    r700VexaEingang ein;

    explicit EingangGeraet(int32_t typMgl = AlleTypen, int32_t nr = 1) : ein(&zoco, &ausVar, nr, typMgl) {}
};

// The 24 bytes an input writes into an image pre-filled with 0xA5, and one
// byte beyond.
std::vector<uint8_t> VexaEingangRecord(const r700VexaEingang& ein)
{
    return pelkotest::SatzUeberA5(ein, r700VexaEingang::EingEepromSize);
}

// Reads the bytes into the input; gives the read messages.
std::vector<std::string> VexaEingangLies(r700VexaEingang& ein, const std::vector<uint8_t>& bytes)
{
    return pelkotest::SatzGelesen(ein, bytes, r700VexaEingang::EingEepromSize);
}

// The type has to be set before the quantity, because the quantities on offer depend on it:
// digital ones start at 14, analogue ones lie below.
void SetStrom(r700VexaEingang& ein)
{
    ein.SetTyp(r700VexaEingang::Analog);
    ein.SetMessgr(r700VexaEingang::Strom);
}

} // namespace

TEST(VexaEingang, UnusedInputWritesFourBytesAndNoElement)
{
    EingangGeraet g(AlleTypen, 3);
    // The designation is stored although the input is unused. It fills the first three bytes, the
    // type 0 the fourth, and nothing else is written.
    g.ein.SetBez(1, 2, 3);
    const std::vector<uint8_t> bytes = VexaEingangRecord(g.ein);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[3], 0);
    for (size_t i = 4; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], 0xA5) << "byte " << i << " is not written";

    EXPECT_EQ(Gespeichert([&](d2aIOHandlerXMLWrite& w) { g.ein.Save(w); }), "\r\n<r>\r\n</r>");
    EXPECT_EQ(g.ein.GetBez(), "Eingang 3");
    {
        // The literal is split after \x04 because a hex escape takes in as many hex digits as
        // follow, and the E of "Eingang" is one. \x04 separates context and text in gettext keys.
        // The inner block ends the translation, so the documentation below is German again.
        const pelkotest::TestCatalog katalog(std::vector<std::pair<std::string, std::string>>{{"16\x04"
                                                                                               "Eingang %d",
                                                                                               "Input %d"}});
        EXPECT_EQ(g.ein.GetBez(), "Input 3") << "the number's translation context";
    }
    EXPECT_EQ(g.ein.GetBezGruppen().size(), 1u);
    EXPECT_EQ(g.ein.GetBezListIdx(), -1);
    const std::string doku = Doku([&](DokuTextFile& d) { g.ein.ZuText(d); });
    EXPECT_NE(doku.find("Eingang 3"), std::string::npos);
    EXPECT_NE(doku.find("Typ"), std::string::npos);
    EXPECT_EQ(doku.find("Messgröße"), std::string::npos);
}

TEST(VexaEingang, DigitalCodesAreRelativeToFourteen)
{
    // The record stores mg - 14, so 17 is written as 3 and reading adds the 14 again. benTyp is
    // the user type that the output variable takes from the quantity.
    struct Case {
        int32_t mg;
        uint8_t code;
        int32_t benTyp;
    } cases[] = {{14, 0, 2}, {15, 1, 3}, {16, 2, 2}, {17, 3, 3}, {18, 4, 4}, {19, 5, 4}};
    for (const Case& c : cases) {
        EingangGeraet g;
        g.ein.SetTyp(r700VexaEingang::Digital);
        g.ein.SetMessgr(c.mg);
        // The output variable is brought in line by this call, which therefore comes after the
        // setters and before the checks on ausVar.
        g.ein.UpdateAusVar();
        EXPECT_EQ(g.ausVar.GetBenTyp().GetWert(), c.benTyp) << c.mg;
        EXPECT_EQ(g.ausVar.GetWertTimeout().GetMax(), 1);
        const std::vector<uint8_t> bytes = VexaEingangRecord(g.ein);
        EXPECT_EQ(bytes[3], 1);
        EXPECT_EQ(bytes[4], c.code) << c.mg;
        EXPECT_EQ(bytes[5], 0xA5) << "a digital input writes five bytes";

        EingangGeraet ziel;
        EXPECT_TRUE(VexaEingangLies(ziel.ein, bytes).empty());
        // ziel starts out unused, so both type and quantity have to come from the five bytes.
        EXPECT_EQ(ziel.ein.GetMessgr().GetWert(), c.mg);
    }
}

TEST(VexaEingang, CurrentScalesFourToTwentyMilliampere)
{
    EingangGeraet g;
    SetStrom(g.ein);
    g.ein.UpdateAusVar();
    EXPECT_TRUE(g.ein.HatSkalierung());
    EXPECT_EQ(g.ein.GetMgrS1().GetTextZahlEh(), "4.0 [mA]");
    EXPECT_EQ(g.ein.GetMgrS2().GetTextZahlEh(), "20.0 [mA]");
    EXPECT_EQ(g.ein.GetProzgr().GetWert(), 0);
    EXPECT_EQ(g.ein.GetPgrS1().GetWert(), 0);
    EXPECT_EQ(g.ein.GetPgrS2().GetWert(), 1000);
    EXPECT_EQ(g.ein.GetSkorr().GetWert(), 0);
    // The expected unit and limits come from the same lookup functions for quantity 0, so the test
    // holds even if those tables change.
    const r700WertFktGr dimlos("", 0, U8);
    EXPECT_EQ(g.ein.GetSkorr().GetEinheit(), r700GetFktGrOffsetEinh(dimlos));
    EXPECT_EQ(g.ausVar.GetBenTyp().GetWert(), 1) << "Sollwert";
    EXPECT_EQ(g.ausVar.GetWertTimeout().GetMin(), r700GetFktGrRange(dimlos).Min);
    EXPECT_EQ(g.ausVar.GetWertTimeout().GetMax(), r700GetFktGrRange(dimlos).Max);

    // A process quantity in another unit starts at 0 and 1000; temperature
    // corrects in K.
    g.ein.SetProzgr(4);
    EXPECT_EQ(g.ein.GetPgrS2().GetWert(), 1000);
    // The correction is a difference, so its unit 7 is not the unit 1 that the temperature itself
    // has in the output variable.
    EXPECT_EQ(g.ein.GetSkorr().GetEinheit(), 7);
    // Needed a second time, because the process quantity has changed since the last call.
    g.ein.UpdateAusVar();
    EXPECT_EQ(g.ausVar.GetWertTimeout().GetEinheit(), 1);
}

TEST(VexaEingang, AnalogQuantitiesFollowTheTypeMask)
{
    // Bit 2 of typMgl permits analogue and brings temperature, bit 1 of the result. Bits 3 and 4
    // are carried over as further quantities: 0x17 gives 0x10 + 0x02 = 0x12.
    struct Case {
        int32_t typMgl;
        int32_t mgMaske;
    } cases[] = {{0x07, 0x02}, {0x0F, 0x0A}, {0x17, 0x12}, {0x1F, 0x1A}};
    for (const Case& c : cases) {
        EingangGeraet g(c.typMgl);
        g.ein.SetTyp(r700VexaEingang::Analog);
        EXPECT_EQ(g.ein.GetMessgrMaske(), c.mgMaske) << c.typMgl;
        // Temperature is in all four masks, which makes it a valid default for each of them.
        EXPECT_EQ(g.ein.GetMessgr().GetWert(), r700VexaEingang::Temperatur);
        EXPECT_EQ(g.ein.GetSkorr().GetEinheit(), 7);
        EXPECT_EQ(g.ein.GetSkorr().GetMax(), 2000);
    }
    // The mask 0x03 lacks bit 2. SetTyp reports the type and leaves the input unused.
    EingangGeraet nurDigital(0x03);
    ExpectAsserts expect;
    nurDigital.ein.SetTyp(r700VexaEingang::Analog);
    EXPECT_TRUE(expect.Saw("m_Typ.ImBereich( typ )"));
    EXPECT_EQ(nurDigital.ein.GetTyp().GetWert(), r700VexaEingang::TypUnbenutzt);
}

TEST(VexaEingang, ScaledRecordAndElementRoundTrip)
{
    EingangGeraet g;
    g.ein.SetTyp(r700VexaEingang::Analog);
    g.ein.SetMessgr(r700VexaEingang::Spannung);
    // Comes before the scaling values: a process quantity with another unit resets pgrs1 and pgrs2
    // to 0 and 1000, which would overwrite the values set below.
    g.ein.SetProzgr(6);
    g.ein.GetMgrS1() = 100;
    g.ein.GetMgrS2() = 900;
    g.ein.GetPgrS1() = 50;
    g.ein.GetPgrS2() = 950;
    g.ein.GetSkorr() = -5;
    g.ein.SetBez(1, 2, 0);
    g.ein.UpdateAusVar();

    const std::vector<uint8_t> bytes = VexaEingangRecord(g.ein);
    // Designation, type, quantity and process quantity take 6 bytes, the four scaling values 4
    // each and the correction 2, in all 24. 900 is 0x384 and appears as 0x84, 3; -5 appears as
    // 0xFB, 0xFF. The last 0xA5 is the guard byte.
    const std::vector<uint8_t> erwartet = {1, 2,  0, 2, 3, 6,    100, 0, 0, 0,    0x84, 3,   0,
                                           0, 50, 0, 0, 0, 0xB6, 3,   0, 0, 0xFB, 0xFF, 0xA5};
    EXPECT_EQ(bytes, erwartet);
    EingangGeraet bild;
    EXPECT_TRUE(VexaEingangLies(bild.ein, bytes).empty());
    EXPECT_EQ(VexaEingangRecord(bild.ein), erwartet);
    EXPECT_EQ(bild.ein.GetBez(), g.ein.GetBez());

    const std::string element = "<ein nr=\"1\" bgrp=\"1\" bnr=\"2\" bidx=\"0\" typ=\"2\" mgr=\"3\" pgr=\"6\" "
                                "mgrs1=\"100\" mgrs2=\"900\" pgrs1=\"50\" pgrs2=\"950\" skorr=\"-5\"/>";
    EXPECT_EQ(Gespeichert([&](d2aIOHandlerXMLWrite& w) { g.ein.Save(w); }),
              "\r\n<r>\r\n    " + element + "\r\n</r>");
    EingangGeraet geladen;
    Leser leser(element);
    geladen.ein.Load(leser.reader);
    EXPECT_EQ(VexaEingangRecord(geladen.ein), erwartet);
    EXPECT_EQ(leser.reader.GetEventType(), END_TAG);
    // The element is consumed completely and the reader stands on the closing r.
    EXPECT_EQ(leser.reader.GetTagName(), "r");
}

TEST(VexaEingang, ElementOfAnotherNumberIsLeftForIt)
{
    // This is input 2 while the element says 1, so neither the input nor the reader's position may
    // change.
    EingangGeraet g(AlleTypen, 2);
    Leser leser("<ein nr=\"1\" bgrp=\"0\" bnr=\"1\" bidx=\"0\" typ=\"1\" mgr=\"15\"/>");
    g.ein.Load(leser.reader);
    EXPECT_TRUE(g.ein.IsUnbenutzt());
    EXPECT_EQ(leser.reader.GetEventType(), START_TAG);
    EXPECT_EQ(leser.reader.GetTagName(), "ein");
}

TEST(VexaEingang, FileValuesPassTheirRules)
{
    // A quantity the device input does not offer keeps the default, a value
    // beyond its range is clamped.
    EingangGeraet g(0x07);
    // With the mask 0x07 temperature is the one analogue quantity, so 4 is refused. The limit of
    // 2000 for skorr is that of a temperature.
    Leser leser("<ein nr=\"1\" bgrp=\"0\" bnr=\"1\" bidx=\"0\" typ=\"2\" mgr=\"4\" skorr=\"99999\"/>");
    g.ein.Load(leser.reader);
    EXPECT_EQ(g.ein.GetMessgr().GetWert(), r700VexaEingang::Temperatur);
    EXPECT_EQ(g.ein.GetSkorr().GetWert(), 2000);

    // In the image: a controller input's quantity is reported and the
    // default kept; a code beyond the range too, once.
    EingangGeraet bild(0x07);
    std::vector<uint8_t> bytes(24, 0);
    // Bytes 3 and 4 are type and quantity: an analogue input with quantity 2, which the analogue
    // masks do not contain.
    bytes[3] = 2;
    bytes[4] = 2;
    EXPECT_EQ(VexaEingangLies(bild.ein, bytes).size(), 1u);
    EXPECT_EQ(bild.ein.GetMessgr().GetWert(), r700VexaEingang::Temperatur);
    bytes[4] = 10;
    EXPECT_EQ(VexaEingangLies(bild.ein, bytes).size(), 1u);
    // A fresh input is needed because bild is analogue by now and could no longer show that the
    // default type, unused, is kept.
    EingangGeraet typ;
    bytes[3] = 3;
    EXPECT_EQ(VexaEingangLies(typ.ein, bytes).size(), 1u) << "a type beyond the labels";
    EXPECT_TRUE(typ.ein.IsUnbenutzt());
}

TEST(VexaEingang, DesignationGroupsByQuantity)
{
    struct Case {
        // Quantity and process quantity together decide the groups: quantity 4 has three with
        // process quantity 6 and two with 0. The user-defined group, last in the list, is included
        // in the count.
        int32_t typ, mg, pgr;
        size_t gruppen;
        const char* erste;
    } cases[] = {
        {1, 14, 0, 2, "Allgemein"}, {2, 1, 0, 6, "Allgemein"}, {2, 3, 4, 6, "Allgemein"},
        {2, 4, 6, 3, "Allgemein"},  {2, 3, 8, 2, "Allgemein"}, {2, 4, 0, 2, "Allgemein"},
    };
    for (const Case& c : cases) {
        EingangGeraet g;
        g.ein.SetTyp(c.typ);
        g.ein.SetMessgr(c.mg);
        g.ein.SetProzgr(c.pgr);
        const wxArrayString& gruppen = g.ein.GetBezGruppen();
        // Stops the test on a mismatch before gruppen[0] and Last are read, which would be invalid
        // on an empty list.
        ASSERT_EQ(gruppen.size(), c.gruppen) << c.mg << "/" << c.pgr;
        EXPECT_EQ(gruppen[0], c.erste);
        EXPECT_EQ(gruppen.Last(), "Benutzerdef.");
        EXPECT_EQ(g.ein.GetBezListe().size(), c.gruppen);
    }

    EingangGeraet g;
    g.ein.SetTyp(r700VexaEingang::Digital);
    // A digital input has two groups, so the user-defined one is group 1. The index 2 is appended
    // to the text.
    rgltest::ErwarteBenutzerBez(g.ein, g, 1, 7, 2, "Pumpe Keller 2");
    // Number 99 lies beyond the list of group 0; the text is then "Fehler".
    g.ein.SetBez(0, 99, 0);
    EXPECT_EQ(g.ein.GetBez(), "Fehler");
}

TEST(VexaEingang, DesignationOutsideTheListsIsResetOnReading)
{
    EingangGeraet g;
    g.ein.SetTyp(r700VexaEingang::Digital);
    // Group 5 does not exist for a digital input. SetBez takes it and the record carries it, so
    // the reset happens on reading, and without a message.
    g.ein.SetBez(5, 1, 1);
    EingangGeraet bild;
    EXPECT_TRUE(VexaEingangLies(bild.ein, VexaEingangRecord(g.ein)).empty());
    EXPECT_EQ(bild.ein.GetBezGrp(), 0);
    EXPECT_EQ(bild.ein.GetBezNr(), 0);
    EXPECT_EQ(bild.ein.GetMessgr().GetWert(), 14);
}

TEST(VexaEingang, AssignKeepsTheLinks)
{
    EingangGeraet a, b, c(AlleTypen, 2);
    SetStrom(b.ein);
    b.ein.SetBez(1, 1, 0);
    rgltest::ErwarteAssign(a.ein, a, c.ein, b.ein, VexaEingangRecord);
    // The settings come from the other input, but the pointer must still lead to the variable of
    // a's own device; otherwise a would update a foreign one.
    EXPECT_EQ(a.ein.GetAusVar(), &a.ausVar);
}

TEST(VexaEingang, DocumentationOfAScaledInput)
{
    EingangGeraet g;
    // Current is used because it brings the scaling section with its 4.0 and 20.0 mA defaults into
    // the text.
    SetStrom(g.ein);
    const std::string doku = Doku([&](DokuTextFile& d) { g.ein.ZuText(d); });
    for (const char* text : {"Eingang 1", "Analog", "Strom", "Prozessgröße", "Sensorkorrektur", "Skalierung",
                             "4.0 [mA]", "20.0 [mA]"})
        EXPECT_NE(doku.find(text), std::string::npos) << text;
}
