// Device outputs: defaults and the 35-byte image record, the type rules with
// units, ranges and modes, the "aus" element, the designation across type
// changes and the documentation.
#include "FakeReglerQ9.h"
#include "Rgl700/devices/DataVexaAusgang.h"
#include "RglTestSupport.h"
#include "TestRegler.h"
#include "TestSupport.h"
#include "VexaKanalTestSupport.h"

#include <gtest/gtest.h>

#include <map>

using pelkotest::Doku;
using pelkotest::ExpectAsserts;
using pelkotest::FakeZoco;
using pelkotest::Gespeichert;
using pelkotest::Leser;

namespace
{

// Unused, switched output, 0-10V and PWM: the second output of the socket.
constexpr int32_t MitAnalog = 51;

// The output needs the address of zoco, which comes from the base class and so exists before the
// member aus is constructed. typMgl is a bit mask with one bit per type: 51 is 0x33 and sets the
// bits 0, 1, 4 and 5.
struct AusgangGeraet : rgltest::VexaTestGeraet {
    r700VexaAusgang aus;

    explicit AusgangGeraet(int32_t typMgl = MitAnalog, int32_t nr = 2) : aus(&zoco, nr, typMgl) {}
};

// The 35 bytes an output writes into an image pre-filled with 0xA5, and one
// byte beyond.
std::vector<uint8_t> VexaAusgangRecord(const r700VexaAusgang& aus)
{
    return pelkotest::SatzUeberA5(aus, r700VexaAusgang::AusgEepromSize);
}

// Returns the messages of the read, so an empty result means that the record was accepted without
// complaint.
std::vector<std::string> Lies(r700VexaAusgang& aus, const std::vector<uint8_t>& bytes)
{
    return pelkotest::SatzGelesen(aus, bytes, r700VexaAusgang::AusgEepromSize);
}

// The writer puts the element inside an r element. An unused output adds nothing, and the text is
// then the empty r alone.
std::string VexaAusgangElement(const r700VexaAusgang& aus)
{
    return Gespeichert([&](d2aIOHandlerXMLWrite& w) { aus.Save(w); });
}

} // namespace

TEST(VexaAusgang, NewOutputRecord)
{
    AusgangGeraet g;
    const std::vector<uint8_t> bytes = VexaAusgangRecord(g.aus);
    // Byte 4 is the mode, 2 for automatic. The others are low byte first: 0xE8, 0x03 is 232 + 3 *
    // 256 = 1000. The values 100, 1000 and 1000 are the defaults that ElementByType shows for
    // mgrs2, pgrs2 and awe.
    std::map<size_t, uint8_t> gesetzt{{4, 0x02}, {19, 0x64}, {27, 0xE8}, {28, 0x03}, {31, 0xE8}, {32, 0x03}};
    for (size_t i = 0; i < 35; ++i)
        EXPECT_EQ(bytes[i], gesetzt.count(i) ? gesetzt[i] : 0) << "byte " << i;
    // Byte 35 lies behind the record and must keep the filler, which shows that the output writes
    // no more than its 35 bytes.
    EXPECT_EQ(bytes[35], 0xA5);
    EXPECT_EQ(VexaAusgangElement(g.aus), "\r\n<r>\r\n</r>");
    EXPECT_EQ(g.aus.GetBez(), "Ausgang 2");
    EXPECT_EQ(g.aus.GetBetr().GetWert(), r700Ausgang::Automatik);
}

TEST(VexaAusgang, TypeDecidesUnitsRangesAndModes)
{
    struct Case {
        int32_t typ;
        // hwEh and hwMax are the unit and upper limit of the manual value. zielEh is the unit
        // shared by both pgrs values, awa and awe.
        int32_t hwEh, hwMax, zielEh;
        // The modes in the order of the mask, not sorted: the automatic mode 2 comes first for
        // each of these types. Mode 4, "Hand", is missing for type 1.
        std::vector<int32_t> modi;
    } cases[] = {
        {1, 0, 0, 13, {2, 0, 1}},
        {2, 0, 30, 13, {2, 4}},
        {4, 13, 1000, 13, {2, 4, 0, 1}},
        {5, 8, 1000, 8, {2, 4, 0, 1}},
    };
    for (const Case& c : cases) {
        // 0x37 is MitAnalog plus bit 2, because the table also contains type 2.
        AusgangGeraet g(0x37);
        g.aus.SetTyp(c.typ);
        EXPECT_EQ(g.aus.GetHw().GetEinheit(), c.hwEh) << c.typ;
        EXPECT_EQ(g.aus.GetHw().GetMax(), c.hwMax) << c.typ;
        for (const Wert* w : {&g.aus.GetPgrS1(), &g.aus.GetPgrS2(), &g.aus.GetAwa(), &g.aus.GetAwe()})
            EXPECT_EQ(w->GetEinheit(), c.zielEh) << c.typ << " " << w->GetXmlName();
        const WertEnumMask& mask = g.aus.GetBetr().GetMask();
        // Has to be an ASSERT, since the loop below asks the mask for as many entries as the table
        // lists.
        ASSERT_EQ(mask.GetSize(), int32_t(c.modi.size())) << c.typ;
        for (size_t i = 0; i < c.modi.size(); ++i)
            EXPECT_EQ(mask.GetWert(int32_t(i)), c.modi[i]);
    }

    // "Hand" goes with the switched output: the mode falls back.
    AusgangGeraet g;
    g.aus.SetTyp(r700VexaAusgang::Analog010);
    g.aus.GetBetr() = r700Ausgang::Hand;
    g.aus.SetTyp(r700VexaAusgang::Schaltausgang);
    // The modes of type 4 are 2, 4, 0 and 1, those of type 1 are 2, 0 and 1. Mode 4 has no place
    // in the new mask, so SetTyp replaces it with automatic.
    EXPECT_EQ(g.aus.GetBetr().GetWert(), r700Ausgang::Automatik);

    ExpectAsserts expect;
    // The type bits of MitAnalog do not include this type, so SetTyp reports it.
    g.aus.SetTyp(r700VexaAusgang::Drehzahlregelung);
    EXPECT_TRUE(expect.Saw("m_Typ.ImBereich( typ )"));
    // SetAnaModus takes the two analogue types alone, 0-10V and PWM; the switched output is
    // offered by this device and is still refused here.
    g.aus.SetAnaModus(r700VexaAusgang::Schaltausgang);
    EXPECT_TRUE(expect.Saw("v010 || PWM"));
    // The mask 0x0F contains the bit of AusgPaar, which an output of this class must not be given.
    // The constructor itself checks it.
    r700VexaAusgang paar(nullptr, 1, 0x0F);
    EXPECT_TRUE(expect.Saw("!(typMgl & (1 << r700AusDigTyp::AusgPaar))"));
}

TEST(VexaAusgang, RecordRoundTripAndSkippedManualValue)
{
    AusgangGeraet g;
    // The type comes first because units, ranges and permitted modes depend on it: "Hand" is a
    // mode of PWM but not of a switched output.
    g.aus.SetTyp(r700VexaAusgang::PWM);
    g.aus.SetBez(2, 3, 1);
    g.aus.GetBetr() = r700Ausgang::Hand;
    g.aus.GetHw() = 555;
    g.aus.GetMgrS1() = 10;
    g.aus.GetPgrS2() = 900;
    g.aus.GetAwa() = 7;
    const std::vector<uint8_t> bytes = VexaAusgangRecord(g.aus);
    EXPECT_EQ(bytes[3], 5);
    EXPECT_EQ(bytes[4], 4);
    // 555 is 0x022B and is stored as 0x2B, 0x02. Rebuilding it from two bytes checks both the
    // position and the byte order.
    EXPECT_EQ(bytes[5] | bytes[6] << 8, 555);
    EXPECT_EQ(bytes[33], 7) << "awa after awe";
    AusgangGeraet bild;
    EXPECT_TRUE(Lies(bild.aus, bytes).empty());
    // Writing the loaded output again and comparing the bytes covers the fields that have no check
    // of their own.
    EXPECT_EQ(VexaAusgangRecord(bild.aus), bytes);
    EXPECT_EQ(bild.aus.GetBez(), "PWM Ladepumpe 1");
    EXPECT_EQ(bild.aus.GetPgrS2().GetEinheit(), 8);

    // A switched output's manual value is not read.
    std::vector<uint8_t> schalt = bytes;
    // The record becomes that of a switched output in automatic mode, while bytes 5 and 6 still
    // hold 555. The 0 expected below thus shows that the value was skipped.
    schalt[3] = 1;
    schalt[4] = 2;
    AusgangGeraet s;
    EXPECT_TRUE(Lies(s.aus, schalt).empty());
    EXPECT_EQ(s.aus.GetHw().GetWert(), 0);
    EXPECT_EQ(s.aus.GetBezGrp(), 2) << "group 2 is the user-defined one of a switched output";

    // A type the model does not offer is reported and keeps the default.
    AusgangGeraet nurSchalt(3);
    // The mask 3 offers the types 0 and 1, the record says 5. Exactly one message is expected, so
    // the remaining bytes must not add further ones.
    EXPECT_EQ(Lies(nurSchalt.aus, bytes).size(), 1u);
    EXPECT_TRUE(nurSchalt.aus.IsUnbenutzt());
}

TEST(VexaAusgang, ElementByType)
{
    AusgangGeraet g;
    g.aus.SetTyp(r700VexaAusgang::Schaltausgang);
    g.aus.GetVerz() = 30;
    g.aus.GetNl() = 1859;
    const std::string schalt =
        "<aus nr=\"2\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" verz=\"30\" nl=\"1859\" betr=\"2\"/>";
    EXPECT_EQ(VexaAusgangElement(g.aus), "\r\n<r>\r\n    " + schalt + "\r\n</r>");

    // The same output changes its type, so the delay and run-on set above are still in the object.
    // They must vanish from the element, and the scaling values take their place.
    g.aus.SetTyp(r700VexaAusgang::Analog010);
    g.aus.GetPgrS1() = 200;
    g.aus.GetBetr() = r700Ausgang::Hand;
    g.aus.GetHw() = 500;
    const std::string analog =
        "<aus nr=\"2\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"4\" mgrs1=\"0\" mgrs2=\"100\" "
        "pgrs1=\"200\" pgrs2=\"1000\" awa=\"0\" awe=\"1000\" betr=\"4\" hw=\"500\"/>";
    EXPECT_EQ(VexaAusgangElement(g.aus), "\r\n<r>\r\n    " + analog + "\r\n</r>");

    for (const std::string& element : {schalt, analog}) {
        AusgangGeraet geladen;
        Leser leser(element);
        geladen.aus.Load(leser.reader);
        // Loading and saving again must give the same text, including the order of the attributes.
        EXPECT_EQ(VexaAusgangElement(geladen.aus), "\r\n<r>\r\n    " + element + "\r\n</r>");
        // After its own element the reader has to stand on the next tag, here the closing r, so
        // that a following output can go on from there.
        EXPECT_EQ(leser.reader.GetEventType(), END_TAG);
    }

    // Another output's element is left for it; values beyond their ranges
    // are clamped.
    AusgangGeraet anderes(MitAnalog, 1);
    Leser leser(analog);
    anderes.aus.Load(leser.reader);
    EXPECT_TRUE(anderes.aus.IsUnbenutzt());
    // The element carries number 2 and this is output 1. The reader must not move, or the element
    // would be lost to the output it belongs to.
    EXPECT_EQ(leser.reader.GetEventType(), START_TAG);
    AusgangGeraet grenzen;
    Leser gross("<aus nr=\"2\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" verz=\"99999\" betr=\"4\"/>");
    grenzen.aus.Load(gross.reader);
    EXPECT_EQ(grenzen.aus.GetVerz().GetWert(), 1859);
    // Mode 4 does not exist for a switched output, so automatic remains, whereas the delay 99999
    // is cut to its maximum 1859.
    EXPECT_EQ(grenzen.aus.GetBetr().GetWert(), r700Ausgang::Automatik);
}

TEST(VexaAusgang, DesignationAcrossTypeChanges)
{
    // Old and new type, the designation before (index 1) and after.
    struct Case {
        // The user-defined group is 2 for a switched output and 3 for PWM, so 5 to 1 turns group
        // 3, number 7 into group 2, number 7. From 4 to 5, group 2 keeps number 11 but number 12
        // is reset.
        int32_t alt, neu;
        int grp, nr;
        int grpNeu, nrNeu, idxNeu;
    } cases[] = {
        {2, 1, 1, 3, 1, 3, 1},  {4, 1, 2, 5, 0, 0, 0},   {5, 1, 3, 7, 2, 7, 1},   {4, 1, 0, 4, 0, 4, 1},
        {0, 1, 0, 0, 0, 0, 0},  {1, 2, 1, 2, 1, 2, 1},   {4, 2, 0, 4, 0, 0, 0},   {1, 4, 2, 9, 3, 9, 1},
        {1, 4, 1, 2, 1, 2, 1},  {5, 4, 2, 11, 2, 11, 1}, {2, 4, 0, 3, 0, 0, 0},   {1, 5, 2, 9, 3, 9, 1},
        {4, 5, 2, 12, 0, 0, 0}, {4, 5, 2, 11, 2, 11, 1}, {4, 5, 3, 12, 3, 12, 1}, {2, 5, 1, 1, 0, 0, 0},
        {4, 0, 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        AusgangGeraet g(0x37);
        g.aus.SetTyp(c.alt);
        // Index 1 makes a reset visible even where group and number are 0 already, as in the case
        // 0 to 1.
        g.aus.SetBez(c.grp, c.nr, 1);
        g.aus.SetTyp(c.neu);
        // The new type is already set at this point, so the old one has to be passed in for the
        // groups of both to be compared.
        g.aus.AnpassenBezNachTyp(c.alt);
        EXPECT_EQ(g.aus.GetBezGrp(), c.grpNeu) << c.alt << " to " << c.neu;
        EXPECT_EQ(g.aus.GetBezNr(), c.nrNeu) << c.alt << " to " << c.neu;
        EXPECT_EQ(g.aus.GetBezIdx(), c.idxNeu) << c.alt << " to " << c.neu;
    }
}

TEST(VexaAusgang, DesignationTexts)
{
    AusgangGeraet g;
    g.aus.SetTyp(r700VexaAusgang::Schaltausgang);
    rgltest::ErwarteBenutzerBez(g.aus, g, 2, 4, 0, "Pumpe Keller");
    EXPECT_EQ(g.aus.GetBezGruppen().size(), 3u);
    g.aus.SetTyp(r700VexaAusgang::PWM);
    g.aus.AnpassenBezNachTyp(r700VexaAusgang::Schaltausgang);
    // The text stays the same although the user-defined group has moved from 2 to 3; it would
    // change if the adjustment kept the old group number.
    EXPECT_EQ(g.aus.GetBez(), "Pumpe Keller");
    EXPECT_EQ(g.aus.GetBezListe().size(), 4u);
    g.aus.SetBez(0, 1, 0);
    EXPECT_EQ(g.aus.GetBez(), "Heizkreispumpe");
    EXPECT_EQ(g.aus.GetBezListIdx(), -1);

    FakeZoco ohneRegler;
    // User-defined texts need a controller behind the device. Group 2, number 4 on this plain fake
    // gives "Fehler" and not an empty text.
    r700VexaAusgang frei(&ohneRegler, 1, 3);
    frei.SetTyp(r700VexaAusgang::Schaltausgang);
    frei.SetBez(2, 4, 0);
    EXPECT_EQ(frei.GetBez(), "Fehler");
}

TEST(VexaAusgang, AssignKeepsTheDevice)
{
    // a and b are both output 2, c is output 1. The helper receives the record function so that it
    // can compare the outputs by their bytes.
    AusgangGeraet a, b, c(MitAnalog, 1);
    b.aus.SetTyp(r700VexaAusgang::PWM);
    b.aus.GetHw() = 300;
    rgltest::ErwarteAssign(a.aus, a, c.aus, b.aus, VexaAusgangRecord);
}

TEST(VexaAusgang, Documentation)
{
    AusgangGeraet g;
    EXPECT_EQ(Doku([&](DokuTextFile& d) { g.aus.ZuText(d); }).find("Betrieb"), std::string::npos);
    g.aus.SetTyp(r700VexaAusgang::Analog010);
    g.aus.GetBetr() = r700Ausgang::Hand;
    // The manual value counts hundredths of a volt: 250 appears as 2.50 [V], and the maximum 1000
    // means 10 V.
    g.aus.GetHw() = 250;
    const std::string doku = Doku([&](DokuTextFile& d) { g.aus.ZuText(d); });
    for (const char* text :
         {"Ausgang 2", "0-10V", "Dominant Aus", "Digital Ein", "Skalierung", "Hand/2.50 [V]"})
        EXPECT_NE(doku.find(text), std::string::npos) << text;
    // The delay belongs to the switched output and must not be listed for an analogue one.
    EXPECT_EQ(doku.find("Verzögerung"), std::string::npos);
}
