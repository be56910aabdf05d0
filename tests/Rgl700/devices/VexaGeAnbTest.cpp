// Peripheral device types and links: the type table, the choice of a link
// kind, the 50-byte header, the "anb" element and the link documentation.
#include "RglTestSupport.h"
#include "Rgl700/devices/DataVexaGeAnb.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::Gespeichert;
using pelkotest::Leser;

// Checks the per-type table. In the mask, 1 stands for radio and 2 for VEXA-SX, so 3 allows both,
// type 2 allows only SX and type 11 only radio.
TEST(VexaGeTyp, TableOfLabelsLinkMasksAndDesignations)
{
    struct Case {
        int typ;
        const char* label;
        int maske;
        const char* letzteBez;
    };
    const Case cases[] = {
        {1, "Heizstab HZR", 3, "Heizstab"},          {2, "Sensor VLS", 2, "VLS Warmwasser"},
        {3, "Thermostat TMK", 3, "TMK Decke"},       {7, "Pumpengruppe PGK", 3, "Rücklaufanhebung"},
        {9, "Raumsensor RMF-K9", 3, "Raumsensor"},   {10, "Erweiterung KX310", 3, "Erweiterung"},
        {11, "Steckdose SKT40", 1, "Steckdose"},     {8, "Erweiterung ZBN8", 2, "Erweiterung"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r700VexaGeTyp::GetText(c.typ).utf8_string(), c.label);
        EXPECT_EQ(r700VexaGeAnbMaske(c.typ), c.maske) << c.typ;
        const wxArrayString bez = r700VexaGeStdBezListe(c.typ).GetBezShortList();
        // Entry 0 of every list is the dashed "none" line, so a list is one longer than the number
        // of designations in the table.
        ASSERT_EQ(int(bez.size()), GMBezAnz[c.typ] + 1) << c.typ;
        EXPECT_EQ(bez[0], "------------");
        EXPECT_EQ(bez.Last().utf8_string(), c.letzteBez);
    }
    // Types 0 and 12 lie on either side of the table. The mask and the list answer quietly with 0
    // and an empty list, whereas the label lookup below asserts and then returns an empty text.
    EXPECT_EQ(r700VexaGeAnbMaske(0), 0);
    EXPECT_EQ(r700VexaGeAnbMaske(12), 0);
    EXPECT_EQ(r700VexaGeStdBezListe(12).GetBezShortList().size(), 0u);
    pelkotest::ExpectAsserts asserts;
    EXPECT_EQ(r700VexaGeTyp::GetText(12), "");
    EXPECT_TRUE(asserts.Saw("wert < Anz"));
}

// A device's designation picks its entry without building the list: the
// same text for every entry, "Fehler" past the list, the index after it.
TEST(VexaGeTyp, DesignationOfEveryEntryAsTheListShowsIt)
{
    // The loop runs one type past the table, where the list is empty, and for each type one entry
    // before and one after the list. Both ends must be refused.
    for (int typ = 0; typ <= r700VexaGeTyp::Anz; ++typ) {
        const wxArrayString liste = r700VexaGeStdBezListe(typ).GetBezShortList();
        for (int nr = -1; nr <= int(liste.size()); ++nr) {
            wxString text;
            const bool da = nr >= 0 && nr < int(liste.size());
            ASSERT_EQ(r700VexaGeStdBez(typ, nr, text), da) << typ << " " << nr;
            if (da) {
                EXPECT_EQ(text, liste[size_t(nr)]) << typ << " " << nr;
            }
        }
    }
    r700VexaGeraet geraet(2);
    // Entry 6 is the last one of type 2 and 3 is the index appended to its text. Entry 7 is the
    // first past the end and gives "Fehler".
    geraet.SetBez(0, 6, 3);
    EXPECT_EQ(geraet.GetBez(), "VLS Warmwasser 3");
    pelkotest::ExpectAsserts asserts;
    geraet.SetBez(0, 7, 0);
    EXPECT_EQ(geraet.GetBez(), "Fehler");
}

// Each type takes two bytes, low byte first. The 12 is reported and read as 0, but the position
// still moves on, so the next read finds 10 and ends at 4.
TEST(VexaGeTyp, ImageTypeOutsideTheTableReadsAsEmpty)
{
    pelkotest::Image bild({12, 0, 10, 0});
    const char* pos = bild.Start();
    EXPECT_EQ(r700LiesEepromVexaGeTyp(bild.image, pos).GetWert(), 0);
    EXPECT_EQ(bild.Errors().size(), 1u);
    EXPECT_EQ(r700LiesEepromVexaGeTyp(bild.image, pos).GetWert(), 10);
    EXPECT_EQ(pos - bild.Start(), 4);
}

// A new link takes the lowest kind its mask allows: radio for type 1, SX for type 2, and 0 for
// type 0, which has none.
TEST(VexaGeAnb, FirstAllowedLinkKindAndTheControllersChoice)
{
    EXPECT_EQ(r700VexaGeAnb(1).GetAnbindung().GetWert(), r700VexaGeAnbindung::Funk);
    EXPECT_EQ(r700VexaGeAnb(2).GetAnbindung().GetWert(), r700VexaGeAnbindung::SX);
    EXPECT_EQ(r700VexaGeAnb(0).GetAnbindung().GetWert(), 0);
    EXPECT_EQ(r700VexaGeAnb(2).GetAnbindung().GetTexte().size(), 1u);

    r700VexaGeAnb stab(1);
    // The argument decides the kind: 6 moves this link to SX and 7 moves it back to radio. Type 1
    // allows both, so both calls succeed.
    EXPECT_TRUE(stab.SetAnbindungSuitableFor(6));
    EXPECT_EQ(stab.GetAnbindung().GetText(), "VEXA-SX");
    EXPECT_TRUE(stab.SetAnbindungSuitableFor(7));
    EXPECT_EQ(stab.GetAnbindung().GetWert(), r700VexaGeAnbindung::Funk);

    r700VexaGeAnb steckdose(11);
    pelkotest::ExpectAsserts asserts;
    // Type 11 may use only radio, so the SX that 6 calls for is refused with an assertion and a
    // false result, and the link stays as it was.
    EXPECT_FALSE(steckdose.SetAnbindungSuitableFor(6));
    EXPECT_TRUE(asserts.Saw("Assert failure"));
    EXPECT_EQ(steckdose.GetAnbindung().GetWert(), r700VexaGeAnbindung::Funk);
}

// Fixes the header layout: byte 0 the link kind (0 radio, 1 SX), 1 to 4 the device id, then three
// hop ids of four bytes each, and the automatic flag at 17. The remaining bytes up to 50 are zero.
TEST(VexaGeAnb, HeaderBytes)
{
    std::vector<uint8_t> erwartet(50, 0);
    // Connecting automatically is on in a new link, which makes this the one byte of a default
    // radio header that is not zero.
    erwartet[17] = 1;
    EXPECT_EQ(pelkotest::Schreib(r700VexaGeAnb(1), 64), erwartet);

    r700VexaGeAnb sensor(2);
    sensor.GetFuGeId() = 0x12345678;
    sensor.GetHopId(3) = 7;
    sensor.GetAutoVerb() = 0;
    const std::vector<uint8_t> bytes = pelkotest::Schreib(sensor, 64);
    ASSERT_EQ(bytes.size(), 50u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 5)),
              (std::vector<uint8_t>{0x78, 0x56, 0x34, 0x12}));
    // Hop ids count from 1, so the third starts at 5 + 2 * 4 = 13.
    EXPECT_EQ(bytes[13], 7);
    EXPECT_EQ(bytes[17], 0);

    // The reader is built for the same type, since the type decides whether the link kind in byte
    // 0 is allowed.
    r700VexaGeAnb gelesen(2);
    pelkotest::Image bild(bytes);
    const char* pos = bild.Start();
    gelesen.LiesEeprom(bild.image, pos);
    EXPECT_EQ(pos - bild.Start(), 50);
    EXPECT_EQ(gelesen.GetFuGeId().GetWert(), 0x12345678);
    EXPECT_EQ(gelesen.GetHopId(3).GetWert(), 7);
    EXPECT_EQ(gelesen.GetAutoVerb().GetWert(), 0);
    EXPECT_TRUE(bild.Errors().empty());
}

// Three fields break their rules at once. Each must add its own error and keep its default, and
// the read must still cover all 50 bytes so that the data after the header stays aligned.
TEST(VexaGeAnb, HeaderValuesOutsideTheirRulesKeepTheDefaults)
{
    std::vector<uint8_t> bytes(50, 0);
    bytes[0] = 0;    // radio, which a flow sensor does not allow
    // Byte 4 is the highest byte of the id, so this makes 0x80000000, one above the limit.
    bytes[4] = 0x80; // id above 2147483647
    bytes[17] = 2;
    pelkotest::Image bild(bytes);
    r700VexaGeAnb sensor(2);
    const char* pos = bild.Start();
    sensor.LiesEeprom(bild.image, pos);
    EXPECT_EQ(pos - bild.Start(), 50);
    EXPECT_EQ(bild.Errors().size(), 3u);
    EXPECT_EQ(sensor.GetAnbindung().GetWert(), r700VexaGeAnbindung::SX);
    EXPECT_EQ(sensor.GetFuGeId().GetWert(), 0);
    EXPECT_EQ(sensor.GetAutoVerb().GetWert(), 1);
}

// What is saved depends on the type's mask. The SX-only sensor writes the link kind and the id,
// while a type that may use radio adds the hop ids and the automatic flag.
TEST(VexaGeAnb, ElementHoldsRadioValuesOnlyForTypesThatMayUseRadio)
{
    r700VexaGeAnb sensor(2);
    sensor.GetFuGeId() = 42;
    const std::string vls = Gespeichert([&](d2aIOHandlerXMLWrite& w) { sensor.Save(w); });
    EXPECT_NE(vls.find("name=\"Anb\""), std::string::npos) << vls;
    EXPECT_NE(vls.find("name=\"FuGeId\""), std::string::npos) << vls;
    EXPECT_EQ(vls.find("HopId1"), std::string::npos) << vls;
    EXPECT_EQ(vls.find("AutoVerb"), std::string::npos) << vls;

    r700VexaGeAnb thermostat(3);
    thermostat.GetHopId(2) = 99;
    thermostat.GetAutoVerb() = 0;
    const std::string tmk = Gespeichert([&](d2aIOHandlerXMLWrite& w) { thermostat.Save(w); });
    for (const char* key : {"Anb", "FuGeId", "HopId1", "HopId2", "HopId3", "AutoVerb"})
        EXPECT_NE(tmk.find(std::string("name=\"") + key + "\""), std::string::npos) << key;
    EXPECT_LT(tmk.find("HopId3"), tmk.find("AutoVerb"));

    // The element is cut out of the saved text and followed by another one, so the tag name after
    // loading shows that Load consumed its own element and nothing beyond it.
    const std::string element = tmk.substr(tmk.find("<anb"), tmk.find("</r>") - tmk.find("<anb"));
    Leser leser(element + "<next/>");
    r700VexaGeAnb gelesen(3);
    gelesen.Load(leser.reader);
    EXPECT_EQ(gelesen.GetHopId(2).GetWert(), 99);
    EXPECT_EQ(gelesen.GetAutoVerb().GetWert(), 0);
    EXPECT_EQ(leser.reader.GetTagName(), "next");

    Leser nurId("<anb><wert name=\"FuGeId\" val=\"5\"/></anb>");
    r700VexaGeAnb teil(3);
    teil.GetHopId(1) = 8;
    teil.Load(nurId.reader);
    EXPECT_EQ(teil.GetFuGeId().GetWert(), 5);
    EXPECT_EQ(teil.GetHopId(1).GetWert(), 8) << "a value without element keeps its value";
}

// The rows follow the link in use. The sensor can only have SX, while the heating rod starts with
// radio and therefore lists its hop ids and the automatic flag, on by default and shown as "Ja".
TEST(VexaGeAnb, DocumentationShowsRadioRowsOnlyForARadioLink)
{
    r700VexaGeAnb sensor(2);
    const std::string sx = pelkotest::Doku([&](DokuTextFile& doc) { sensor.ZuText(doc); });
    EXPECT_NE(sx.find("VEXA-SX"), std::string::npos) << sx;
    EXPECT_NE(sx.find("VEXA ID"), std::string::npos) << sx;
    EXPECT_EQ(sx.find("HOP1"), std::string::npos) << sx;
    EXPECT_EQ(sx.find("Automatisch"), std::string::npos) << sx;

    r700VexaGeAnb stab(1);
    const std::string funk = pelkotest::Doku([&](DokuTextFile& doc) { stab.ZuText(doc); });
    for (const char* teil : {"VEXA-Funk", "HOP1 ID", "HOP2 ID", "HOP3 ID", "Automatisch verbinden", "Ja"})
        EXPECT_NE(funk.find(teil), std::string::npos) << teil << " in\n" << funk;
}
