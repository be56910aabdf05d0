// CAN and SX-Bus channels and buses: image records and blocks against the
// byte layout (images pre-filled with 0xA5), migration of old designation
// groups, the sensor-check message, project elements and designations.
#include "BusTestSupport.h"
#include "FakeReglerQ9.h"
#include "Q9TestModell.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "codec/DokuTextFile.h"
#include "common/ZoSprachSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using bustest::Feld;
using bustest::FilledImage;
using pelkotest::ExpectAsserts;
using pelkotest::FakeReglerQ9;

namespace
{

// Sets up channels and buses on the fixture's fake controller, writes them to a filled image or to
// XML, and checks exact bytes, attributes and texts before or after a fresh object reads them
// back. The controller's counts and its set of placed outputs are shared state: counts are set
// before a bus is made, placements before it is saved. "Mein Wert", given to the base here, is
// what user-defined designation 1 reads in the tests. Channel vectors are used from index 1. The
// last test works on a full test model instead and asks whether a designation is still in use.
class BusKanal : public bustest::KanalTest
{
protected:
    BusKanal() : KanalTest("Mein Wert") {}
};

// The name stays empty; the number alone tells an analog from a digital channel here.
r700NWTyp KanalTyp(int32_t t)
{
    return r700NWTyp(wxString(), t);
}

TEST(NWEinAus, GroupMigrationSteps)
{
    struct Case {
        int grp;
        bool vor6, vor7, vor9;
        int erwartet;
    };
    // The flags work together: group 27 with vor7 and vor9 ends at 30, but with vor9 alone it
    // stays 27, because the last step starts at 28 and adds two (28 to 30, 29 to 31). The pairs
    // just below a threshold, such as 25 and 26, guard against a step that moves too much.
    const Case cases[] = {
        {26, true, true, true, 30},   {25, true, true, true, 25},    {27, false, true, true, 30},
        {26, false, true, true, 26},  {28, false, false, true, 30},  {27, false, false, true, 27},
        {29, false, false, true, 31}, {28, false, false, false, 28},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r700NWEinAus::MigriereGruppe(c.grp, c.vor6, c.vor7, c.vor9), c.erwartet) << c.grp;
}

TEST_F(BusKanal, CANInputAnalogRecord)
{
    using CE = r700CANEingang;
    using W = r700NWEingWerte;
    // The record holds no signal kind, so the channel that reads it back further down must be made
    // as analog too.
    CE e(&regler, KanalTyp(r700NWEinAus::Analog), 3);
    e.SetBez(1, 2, 3);
    bustest::Setze(e, Feld{&CE::m_Knoten, 5}, Feld{&CE::m_Ausgang, 7}, Feld{&CE::m_Timeout, 200});
    e.m_Werte.m_EhNutzung = 1;
    e.SetFktGr(r700WertFktGr(wxString(), 4));
    // The four use flags go with the four values after them. The negative threshold shows that
    // values are stored signed, in four bytes.
    bustest::Setze(e.m_Werte, Feld{&W::m_NutzKsSchwelle, 1}, Feld{&W::m_NutzKsWert, 1},
                   Feld{&W::m_NutzUbSchwelle, 1}, Feld{&W::m_NutzUbWert, 1}, Feld{&W::m_KsSchwelle, -10},
                   Feld{&W::m_KsWert, 0}, Feld{&W::m_UbSchwelle, 100}, Feld{&W::m_UbWert, 5},
                   Feld{&W::m_SensorKorr, 3}, Feld{&W::m_SensorCheck, 1}, Feld{&W::m_VhTimeout, 1},
                   Feld{&W::m_WertTimeoutAna, 20});
    FilledImage img(0x40);
    bustest::Schreib(e, img, CE::RecordAna);
    // Bytes 0 to 2 are the designation's group, number and index, then node 5, output 7 and the
    // time-out in two bytes, low byte first: C8 00 is 200. The unit use, quantity and four use
    // flags fill bytes 7 to 12. F6 FF FF FF from byte 13 is -10, and the time-out value 20 ends
    // the fields at byte 38.
    EXPECT_EQ(img.Hex(0, 39), "01 02 03 05 07 C8 00 01 04 01 01 01 01 F6 FF FF FF 00 00 00 00 64 00 00 00 "
                              "05 00 00 00 03 00 00 00 01 01 14 00 00 00");
    // The rest of the 0x40 bytes keeps the fill value, so the writer neither clears nor overwrites
    // the gap behind the last field.
    EXPECT_TRUE(img.Untouched(39, 0x40));

    CE back(&regler, KanalTyp(r700NWEinAus::Analog), 3);
    bustest::Lies(back, img, 21, CE::RecordAna);
    EXPECT_TRUE(back.IsGleich(e));
    EXPECT_EQ(back.GetBezGrp(), 1);
    EXPECT_EQ(back.GetBezNr(), 2);
    EXPECT_EQ(back.m_Werte.m_UbSchwelle.GetWert(), 100);
}

TEST_F(BusKanal, CANInputDigitalRecord)
{
    r700CANEingang e(&regler, KanalTyp(r700NWEinAus::Digital), 1);
    e.m_Knoten = 9;
    e.SetFktGrDigital(r700FktGrDigital(wxString(), 1));
    e.m_Werte.m_VhTimeout = 1;
    e.m_Werte.m_WertTimeoutDig.GetWertDigital() = 1;
    FilledImage img(0x20);
    bustest::Schreib(e, img, 0x20);
    // Output 1 and time-out 20 (14 00) are the defaults. The digital record shares the first seven
    // bytes with the analog one, then has the unit use, quantity, time-out behaviour and a
    // time-out value of a single byte, 11 bytes in all.
    EXPECT_EQ(img.Hex(0, 11), "00 00 00 09 01 14 00 00 01 01 01");
    EXPECT_TRUE(img.Untouched(11, 0x20));
}

TEST_F(BusKanal, SensorCheckMessageAtTheLastByteOfTheInterruptionThreshold)
{
    struct Case {
        int32_t kss, ubs, nkss;
        bool meldung;
    };
    // Equal thresholds already count as an error: 50 against 50 reports, 49 against 50 does not.
    // The third case has the same equal values but leaves the short-circuit threshold unused,
    // which silences the check.
    const Case cases[] = {{50, 50, 1, true}, {49, 50, 1, false}, {50, 50, 0, false}};
    for (const Case& c : cases) {
        for (bool sx : {false, true}) {
            r700CANEingang can(&regler, KanalTyp(r700NWEinAus::Analog), 1);
            r700SXEingang sxe(&regler, 1);
            sxe.SetNWTyp(r700NWEinAus::Analog);
            // One reference stands for the values of whichever channel this pass tests, so both
            // kinds run through the same settings.
            r700NWEingWerte& w = sx ? sxe.m_Werte : can.m_Werte;
            // Node 0 would leave the CAN channel unused. The SX-Bus channel is in use through its
            // signal kind instead.
            can.m_Knoten = 1;
            w.SetFktGr(r700WertFktGr(wxString(), 6));
            w.m_NutzKsSchwelle = 1;
            w.m_NutzUbSchwelle = 1;
            w.m_UbSchwelle = c.ubs;
            w.m_KsSchwelle = c.kss;
            FilledImage img(0x40);
            char* pos = img.Data();
            sx ? sxe.SchreibEeprom(pos) : can.SchreibEeprom(pos);
            w.m_NutzKsSchwelle = c.nkss; // the reader takes the uses from the record
            img.Data()[sx ? 9 : 9] = char(c.nkss);
            img.image.SetDataFormatVersion(21);
            const char* rpos = img.Data();
            sx ? sxe.LiesEeprom(img.image, rpos) : can.LiesEeprom(img.image, rpos);
            const auto errors = img.Errors();
            // A fatal check, because errors[0] is read below and must exist.
            ASSERT_EQ(errors.size(), c.meldung ? 1u : 0u) << c.kss << " " << sx;
            if (c.meldung) {
                // In the CAN record the interruption threshold takes bytes 21 to 24, so its last
                // byte is 0x0018. The SX-Bus record has it five bytes further on, at 0x001D. A
                // change of field order or size shows up here.
                EXPECT_EQ(errors[0].rfind(sx ? "Adresse 0x001D: " : "Adresse 0x0018: ", 0), 0u) << errors[0];
                EXPECT_NE(errors[0].find("Sensorcheck: Schwellwert Kurzschluss nicht kleiner Schwellwert "
                                         "Unterbrechung"),
                          std::string::npos);
            }
        }
    }
}

TEST_F(BusKanal, ImageMigrationOfAnAnalogInputsGroup)
{
    // The format version decides which steps run: 26 moves in version 5, 27 in version 6 and 28 in
    // version 8. Bytes behind the node keep the fill value, which does not matter as only the
    // group is checked.
    struct Case {
        int32_t version;
        int grp, nr, erwartet;
    };
    // Group 30 is the user-defined group; 31 lies past the lists and is
    // cleared. Group 28 of version 9 keeps its number.
    const Case cases[] = {{5, 26, 1, 30}, {6, 27, 1, 30}, {8, 28, 1, 30}, {8, 29, 1, 0}, {9, 28, 0, 28}};
    for (const Case& c : cases) {
        FilledImage img(0x40);
        img.Data()[0] = char(c.grp);
        img.Data()[1] = char(c.nr);
        img.Data()[2] = 0;
        img.Data()[3] = 1; // node 1: in use
        img.image.SetDataFormatVersion(c.version);
        r700CANEingang e(&regler, KanalTyp(r700NWEinAus::Analog), 1);
        // The reader moves the position it is given, so it gets a pointer of its own.
        const char* pos = img.Data();
        e.LiesEeprom(img.image, pos);
        EXPECT_EQ(e.GetBezGrp(), c.erwartet) << c.version << "/" << c.grp;
    }
    // Digital inputs of version 5 keep the group and number read.
    FilledImage img(0x20);
    img.Data()[0] = 2;
    img.Data()[1] = 1;
    img.Data()[2] = 0;
    img.Data()[3] = 1; // node 1: in use
    img.image.SetDataFormatVersion(5);
    r700CANEingang d(&regler, KanalTyp(r700NWEinAus::Digital), 1);
    const char* pos = img.Data();
    d.LiesEeprom(img.image, pos);
    EXPECT_EQ(d.GetBezGrp(), 2);
    EXPECT_EQ(d.GetBezNr(), 1);
}

TEST_F(BusKanal, ProjectFileMigrationOfAnAnalogInputsGroup)
{
    struct Case {
        const char* version;
        int grp, erwartet;
    };
    // The last part of the file's version selects the same steps as the image's format version: 27
    // before 1.0.8 and 28 before 1.0.9 both become 30, and from 1.0.9 on 28 stays.
    const Case cases[] = {{"1.0.7", 27, 30}, {"1.0.8", 28, 30}, {"1.0.9", 28, 28}};
    for (const Case& c : cases) {
        r700CANEingang e(&regler, KanalTyp(r700NWEinAus::Analog), 2);
        bustest::Reader r;
        r.Start(wxString::Format("<nwe name=\"A2\" bgrp=\"%d\" bnr=\"0\" bidx=\"0\" knot=\"3\"/>", c.grp)
                    .utf8_string(),
                c.version);
        e.Load(r);
        EXPECT_EQ(e.GetBezGrp(), c.erwartet) << c.version;
    }
}

TEST_F(BusKanal, OldCANDigitalTimeoutAttributeOfTheYesNoKind)
{
    r700CANEingang e(&regler, KanalTyp(r700NWEinAus::Digital), 2);
    bustest::Reader r;
    // The file carries two old attributes with different values, and einhd="1" selects the yes/no
    // kind. The expected time-out value 1 can therefore come from wtoNJ but not from wtoAE, which
    // is 0.
    r.Start("<nwe name=\"D2\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" knot=\"3\" einhd=\"1\" vhwto=\"1\" "
            "wtoNJ=\"1\" wtoAE=\"0\"/>",
            "1.0.16");
    e.Load(r);
    EXPECT_EQ(e.m_Werte.m_FktGrDig.GetWert(), 1);
    EXPECT_EQ(e.m_Werte.m_WertTimeoutDig.GetWertDigital().GetWert(), 1);
    EXPECT_EQ(e.m_Knoten.GetWert(), 3);
}

TEST_F(BusKanal, DesignationTexts)
{
    r700CANEingang e(&regler, KanalTyp(r700NWEinAus::Analog), 1);
    // An unused channel offers a single group and this fixed text. The node has to be set before
    // the designations below take effect.
    EXPECT_EQ(e.GetBez(), "unbenutzt"); // node 0
    EXPECT_EQ(e.GetBezGruppen().size(), 1u);
    e.m_Knoten = 4;
    const char* const funk[] = {"------------", "Empfangsqualität", "Zeit seit Empfang"};
    for (int nr = 0; nr < 3; ++nr) {
        e.SetBez(27, nr, 0);
        EXPECT_EQ(e.GetBez(), wxString::FromUTF8(funk[nr]));
    }
    // Index 3 is appended to the text; with index 0 the text stands without a number.
    e.SetBez(1, 1, 3);
    EXPECT_EQ(e.GetBez(), "Solltemperatur 3");
    // -1 means that the designation is not from the user-defined list. For group 30 below, the
    // result is the entry's number in that list.
    EXPECT_EQ(e.GetBezListIdx(), -1);
    e.SetBez(30, 1, 0);
    EXPECT_EQ(e.GetBez(), "Mein Wert");
    EXPECT_EQ(e.GetBezListIdx(), 1);
    // A number past the group's list reads as an error text and does not fail an access.
    e.SetBez(1, 9, 0); // past the list
    EXPECT_EQ(e.GetBez(), "Fehler");
    // With 31 groups, 0 to 30, the user-defined one is the last. Its number thus depends on the
    // channel class: 34 for the SX-Bus output and 4 for the digital CAN input below, while group
    // 30 of the SX-Bus output is an ordinary one.
    EXPECT_EQ(e.GetBezGruppen().size(), 31u);
    EXPECT_EQ(e.GetBezListe().size(), 31u);

    r700SXAusgang a(&regler, 2);
    EXPECT_EQ(a.GetBezGruppen().size(), 35u);
    a.SetBez(34, 1, 0);
    EXPECT_EQ(a.GetBez(), "Mein Wert");
    a.SetBez(30, 1, 0);
    EXPECT_EQ(a.GetBez(), "Freigabe");
    r700CANEingang dig(&regler, KanalTyp(r700NWEinAus::Digital), 1);
    dig.m_Knoten = 1;
    dig.SetBez(4, 1, 0);
    EXPECT_EQ(dig.GetBez(), "Mein Wert");
}

TEST_F(BusKanal, SXInputRecords)
{
    struct Case {
        int32_t typ;
        int geschrieben;
    };
    // The length depends on the signal kind: 13 bytes when unused, 38 for analog, 18 for digital.
    // Space behind that stays unwritten.
    const Case cases[] = {
        {r700NWEinAus::Unbenutzt, 13}, {r700NWEinAus::Analog, 38}, {r700NWEinAus::Digital, 18}};
    for (const Case& c : cases) {
        r700SXEingang e(&regler, 4);
        e.SetNWTyp(c.typ);
        FilledImage img(0x40);
        bustest::Schreib(e, img, 0x40);
        EXPECT_TRUE(img.Untouched(c.geschrieben, 0x40)) << c.typ;
        // The last expected byte must differ from the fill, which together with the check above
        // pins the length exactly; a shorter write would otherwise pass.
        EXPECT_NE(img[c.geschrieben - 1], bustest::Fill) << c.typ;
    }
    r700SXEingang neu(&regler, 1);
    EXPECT_EQ(neu.GetName(), "Eingang 1");
    FilledImage img(0x40);
    char* pos = img.Data();
    neu.SchreibEeprom(pos);
    // A new input has kind 0, unused, in byte 3 and starts with address 1, not 0, in byte 4.
    EXPECT_EQ(img.Hex(0, 13), "00 00 00 00 01 01 00 00 00 00 00 00 00");
}

TEST_F(BusKanal, SXOutputRecord)
{
    r700SXAusgang a(&regler, 5);
    EXPECT_EQ(a.GetName(), "Ausgang 5");
    FilledImage img(0x30);
    bustest::Schreib(a, img, 0x30);
    EXPECT_EQ(img.Hex(0, 3), "00 00 00");
    // The index is byte 15, as the block test below finds it there, and it starts at 1. Bytes 3 to
    // 13 are not compared here.
    EXPECT_EQ(img.Hex(14, 17), "01 01 02");
    EXPECT_TRUE(img.Untouched(17, 0x30));
}

// An output takes another's designation and parameters, the signal kind
// where it has a choice of them, and keeps its number and name.
TEST_F(BusKanal, OutputsTakeOverAnothersParameters)
{
    // The target is taken by reference since TakeOver changes it, the source by value so that
    // setting its designation leaves the caller's object alone. The fields are member pointers,
    // which lets one check serve three unrelated output classes.
    const auto pruefe = [](auto& ziel, auto quelle, auto... felder) {
        const int32_t nr = ziel.GetNr();
        const wxString name = ziel.GetName();
        quelle.SetBez(0, 2, 5);
        ziel.TakeOver(quelle);
        EXPECT_EQ(ziel.GetNr(), nr);
        EXPECT_EQ(ziel.GetName(), name);
        EXPECT_EQ(ziel.GetBezIdx(), 5);
        EXPECT_EQ(ziel.GetNWTyp(), quelle.GetNWTyp());
        // Compares through the common value base, so fields of different types fit, and prints the
        // XML name to show which field failed.
        const auto gleich = [](const WertBase& z, const WertBase& q) {
            EXPECT_EQ(z.GetWert(), q.GetWert()) << z.GetXmlName();
        };
        (gleich(ziel.*felder, quelle.*felder), ...);
    };
    using SX = r700SXAusgang;
    SX sx(&regler, 2);
    pruefe(sx, bustest::Gesetzt(SX(&regler, 5), Feld{&SX::m_Adr, 9}, Feld{&SX::m_Indx, 4}), &SX::m_Adr,
           &SX::m_Indx);

    using KA = r700KnxAusgang;
    KA knx(&regler, 2);
    KA knxQuelle = bustest::Gesetzt(KA(&regler, 5), Feld{&KA::m_HaG, 3}, Feld{&KA::m_MiG, 2},
                                    Feld{&KA::m_UnG, 100}, Feld{&KA::m_Dpt, 5}, Feld{&KA::m_Teil, 7},
                                    Feld{&KA::m_Fakt, 8}, Feld{&KA::m_SendAna, 20}, Feld{&KA::m_SendDig, 0},
                                    Feld{&KA::m_Blockier, 30}, Feld{&KA::m_IntervallSenden, 1},
                                    Feld{&KA::m_Intervall, 600}, Feld{&KA::m_LesenErlaubt, 1});
    // The KNX output can choose its signal kind, so the source gets one for the takeover to carry
    // along.
    knxQuelle.SetNWTyp(r700NWEinAus::Analog);
    pruefe(knx, knxQuelle, &KA::m_HaG, &KA::m_MiG, &KA::m_UnG, &KA::m_Dpt, &KA::m_Teil, &KA::m_Fakt,
           &KA::m_SendAna, &KA::m_SendDig, &KA::m_Blockier, &KA::m_IntervallSenden, &KA::m_Intervall,
           &KA::m_LesenErlaubt);

    using CA = r700CANAusgang;
    CA can(&regler, KanalTyp(r700NWEinAus::Analog), 2);
    // Here the kind is fixed when the channel is made, so both are analog. The values are moved
    // off their defaults where they would hide a missing copy: the blocking time starts at 10 and
    // the source has 40.
    pruefe(can,
           bustest::Gesetzt(CA(&regler, KanalTyp(r700NWEinAus::Analog), 5), Feld{&CA::m_SendAna, 20},
                            Feld{&CA::m_SendDig, 0}, Feld{&CA::m_Intervall, 30}, Feld{&CA::m_Blockier, 40}),
           &CA::m_SendAna, &CA::m_SendDig, &CA::m_Intervall, &CA::m_Blockier);
}

TEST_F(BusKanal, SXBlockLayout)
{
    r700SX bus(&regler);
    // The default is 1, so 0 tells a written and read value from an untouched one.
    bus.m_DatenAusgabe = 0;
    bus.m_Eingaenge[2].SetNWTyp(r700NWEinAus::Digital);
    bus.m_Eingaenge[2].m_Adr = 7;
    bus.m_Ausgaenge[3].m_Indx = 9;
    FilledImage img(r700SX::BlockGroesse);
    bustest::Schreib(bus, img, 0x1620);
    EXPECT_EQ(img[0], 0);
    EXPECT_TRUE(img.Untouched(1, 0x20));
    // Input 1 starts at 0x20 and a record takes 0x40 bytes, so input 2 is at 0x60, with its kind
    // in byte 3 and its address in byte 4.
    EXPECT_EQ(img[0x20 + 0x40 + 3], 1);
    EXPECT_EQ(img[0x20 + 0x40 + 4], 7);
    // 32 input records of 0x40 bytes end at 0x0820. The gap up to the outputs at 0x1020 must stay
    // unwritten.
    EXPECT_TRUE(img.Untouched(0x0820, 0x1020));
    // Output 3 lies two records of 0x30 bytes behind the start of the outputs. 16 such records end
    // at 0x1320, and the block runs on to 0x1620.
    EXPECT_EQ(img[0x1020 + 2 * 0x30 + 15], 9);
    EXPECT_TRUE(img.Untouched(0x1320, 0x1620));

    r700SX back(&regler);
    bustest::Lies(back, img, 21, 0x1620);
    EXPECT_EQ(back.m_DatenAusgabe.GetWert(), 0);
    EXPECT_TRUE(back.m_Eingaenge[2].IsGleich(bus.m_Eingaenge[2]));
    EXPECT_EQ(back.m_Ausgaenge[3].m_Indx.GetWert(), 9);
    EXPECT_TRUE(img.Errors().empty());
}

TEST_F(BusKanal, CANBlockSizes)
{
    {
        r700CANBus bus(&regler, 1, "RGL700");
        // The sum is 0x100 for the head plus 64 analog inputs of 0x40, 64 analog outputs of 0x30,
        // 64 digital inputs of 0x20 and 64 digital outputs of 0x30: 256 + 4096 + 3072 + 2048 +
        // 3072.
        EXPECT_EQ(bus.GetBlockGroesse(), 12544);
        FilledImage img(12544);
        bustest::Schreib(bus, img, 12544);
    }
    // Halving both output counts saves 2 * 32 * 0x30 = 3072 bytes, hence 9472. The counts are set
    // before the bus is made.
    regler.anzCANAusAna = regler.anzCANAusDig = 32;
    r700CANBus kori(&regler, 32, "KORI70");
    EXPECT_EQ(kori.GetBlockGroesse(), 9472);
}

TEST_F(BusKanal, Version16ReadsThirtyTwoOutputs)
{
    r700CANBus bus(&regler, 1, "RGL700");
    // A blocking time of 100 marks what was written; a fresh output has 10, which later tells a
    // read output from a skipped one.
    for (auto* v : {&bus.m_CanAnaAs, &bus.m_CanDigAs})
        for (r700CANAusgang& a : *v)
            a.m_Blockier = 100;
    // The old layout has 32 outputs of each kind, which gives 9472 bytes; the written block is the
    // longer one with 64.
    const int32_t alt = 0x100 + 64 * 0x40 + 32 * 0x30 + 64 * 0x20 + 32 * 0x30;
    FilledImage img(12544);
    char* pos = img.Data();
    bus.SchreibEeprom(pos);
    r700CANBus back(&regler, 1, "RGL700");
    img.image.SetDataFormatVersion(16);
    // The old layout: the analog outputs 1-32 follow the inputs directly.
    const char* rpos = img.Data();
    back.LiesEeprom(img.image, rpos);
    // The position must end behind the old layout, since whatever is read next from an image
    // starts there.
    EXPECT_EQ(rpos - img.Data(), alt);
    EXPECT_EQ(back.m_CanAnaAs[32].m_Blockier.GetWert(), 100);
    EXPECT_EQ(back.m_CanAnaAs[33].m_Blockier.GetWert(), 10);
    // Digital outputs 1 to 32 are not compared: in this image the old layout's places behind
    // analog output 32 hold analog outputs 33 and up, so their values mean nothing. Output 33 must
    // simply keep its default.
    EXPECT_EQ(back.m_CanDigAs[33].m_Blockier.GetWert(), 10);
}

TEST_F(BusKanal, ProjectElements)
{
    r700CANBus bus(&regler, 1, "R");
    bus.m_CanAnaEs[2].m_Knoten = 3;
    bus.m_CanDigAs[1].m_Intervall = 7;
    // Marks digital output 1 as placed in the drawing; 7 stands for digital CAN outputs, 6 for
    // analog ones. Output 2 is not placed and must be missing from the saved text.
    regler.platziert.insert({7, 1});
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bus.Save(w); });
    EXPECT_NE(
        xml.find(
            "<nwe name=\"A2\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" knot=\"3\" ausg=\"1\" tmot=\"20\" nueh=\"0\" "
            "einha=\"0\""),
        std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("name=\"A1\""), std::string::npos); // node 0: not in use
    EXPECT_NE(xml.find("<nwa name=\"D1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" int=\"7\" blo=\"10\" sendd=\"1\">"),
              std::string::npos);
    EXPECT_EQ(xml.find("<nwa name=\"D2\""), std::string::npos);

    bustest::Reader r;
    r.Start(xml);
    r700CANBus back(&regler, 1, "R");
    back.Load(r);
    EXPECT_EQ(back.m_CanAnaEs[2].m_Knoten.GetWert(), 3);
    EXPECT_EQ(back.m_CanDigAs[1].m_Intervall.GetWert(), 7);

    // Saved with the second argument set, the same bus must write no settings of its own.
    const std::string lib = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bus.Save(w); }, true);
    EXPECT_EQ(lib.find("<wert"), std::string::npos);

    // Must exist before the call that asserts, as an assertion would otherwise fail the test.
    // Without the list of placed elements an output cannot tell whether it is placed, so saving it
    // has to assert.
    ExpectAsserts expect;
    regler.ioZocoList = false;
    bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bus.m_CanAnaAs[1].Save(w); });
    EXPECT_TRUE(expect.Count() >= 1u);
}

TEST_F(BusKanal, OldDigitalTimeoutAttribute)
{
    r700SXEingang e(&regler, 2);
    bustest::Reader r;
    // The old wtoNJ="1" has to win over wto="0" in the same element, and typ="1" makes the channel
    // digital.
    r.Start("<sxe name=\"E2\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" adr=\"3\" indx=\"4\" nueh=\"0\" "
            "einhd=\"1\" "
            "vhwto=\"1\" wto=\"0\" wtoNJ=\"1\"/>",
            "1.0.16");
    e.Load(r);
    EXPECT_EQ(e.GetNWTyp(), r700NWEinAus::Digital);
    EXPECT_EQ(e.m_Werte.m_WertTimeoutDig.GetWertDigital().GetWert(), 1);
    EXPECT_EQ(e.m_Adr.GetWert(), 3);

    r700SX bus(&regler);
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bus.Save(w); });
    // Unused channels leave no element behind, so a new bus saves nothing but its one setting.
    EXPECT_EQ(xml, "<rgl block=\"SX\"><wert name=\"DAusg\" val=\"1\"/></rgl>");
}

} // namespace

namespace
{

std::string CANBusDoku(const r700CANBus& bus, bool ohneUnbenutzte)
{
    return bustest::DokuText([&](DokuTextFile& doku) {
        // The input variables read this static switch while the bus gets the same choice as an
        // argument, so both are set together. It is put back to false afterwards, or later
        // documentation in the same run would drop unused sources.
        r700EinVar::OhneUnbenutzte = ohneUnbenutzte;
        bus.ZuText(doku, ohneUnbenutzte);
        r700EinVar::OhneUnbenutzte = false;
    });
}

TEST_F(BusKanal, DocumentationOfASmallCANBus)
{
    // Small counts keep the expected text short. No digital outputs at all shows that a heading
    // without entries is still written.
    regler.anz[FakeReglerQ9::CANEinAnalog] = 2;
    regler.anz[FakeReglerQ9::CANEinDigital] = 1;
    regler.anzCANAusAna = 1;
    regler.anzCANAusDig = 0;
    r700CANBus bus(&regler, 5, "Haus");
    bus.m_CanAnaEs[2].m_Knoten = 7;
    bus.m_CanAnaEs[2].m_Werte.m_SensorCheck = 1;
    // Switching on this one use makes the text show the value 0, while the other three lines stay
    // at "Standard".
    bus.m_CanAnaEs[2].m_Werte.m_NutzUbWert = 1;
    bus.m_CanAnaEs[2].SetBez(1, 1, 0);
    const std::string kopf = "Knoten: 5\nBusrate: 50 kbit/s (Standard)\nBezeichnung: Haus\n"
                             "-----------------------------------\nANALOGE EINGANGSVARIABLE:\n";
    const std::string eingang2 = "    Eingang 2:\n"
                                 "        Knotennummer: 7\n"
                                 "        Ausgangsnummer: 1\n"
                                 "        Bez.-Gruppe: Temperatur Sollwert\n"
                                 "        Bezeichnung: Solltemperatur\n"
                                 "        CAN-Bus Timeout: 00:20 [hh:mm]\n"
                                 "        Messgröße: Automatisch\n"
                                 "        Sensorcheck: Ja\n"
                                 "        Kurzschlussschwelle: Standard\n"
                                 "        Kurzschlusswert: Standard\n"
                                 "        Unterbrechungsschwelle: Standard\n"
                                 "        Unterbrechungswert: 0\n";
    // Leaving out unused channels drops their entries but not the section headings.
    EXPECT_EQ(CANBusDoku(bus, true), kopf + eingang2 +
                                         "DIGITALE EINGANGSVARIABLE:\nANALOGE AUSGANGSVARIABLE:\n"
                                         "DIGITALE AUSGANGSVARIABLE:\n");
    EXPECT_EQ(CANBusDoku(bus, false),
              kopf + "    Eingang 1:\n        Knoten: unbenutzt\n" + eingang2 +
                  "DIGITALE EINGANGSVARIABLE:\n    Eingang 1:\n        Knoten: unbenutzt\n"
                  "ANALOGE AUSGANGSVARIABLE:\n    Ausgang 1:\n        Quelletyp: unbenutzt\n"
                  "DIGITALE AUSGANGSVARIABLE:\n");
    // Documenting leaves the outputs' own labels alone.
    EXPECT_EQ(bus.m_CanAnaAs[1].GetEinVar().GetLabel(), "Eingangsvariable");
}

} // namespace

namespace
{

// Groups whose designations come from the input and output tables: a load
// keeps them and shows the same texts (a group without its list would be
// cleared to group 0 on load).
TEST_F(BusKanal, DesignationsFromInputAndOutputTablesSurviveALoad)
{
    // The first letter of kanal is the signal kind, A or D, the second the direction, E for input
    // and A for output.
    struct Case {
        const char* kanal;
        int grp, nr;
        const char* text;
    };
    const Case cases[] = {
        {"AE", 0, 1, "T.Kollektor"},
        {"AE", 2, 5, "T.Boiler"},
        {"AE", 3, 1, "T.Ölkessel VL"},
        {"AE", 4, 5, "Taupunkt"},
        {"AE", 5, 4, "T.Verteiler VL"},
        {"AE", 6, 1, "Solarstrahlung"},
        {"AE", 8, 2, "Systemdruck"},
        {"AE", 10, 3, "Absolute Feuchte"},
        {"AE", 12, 1, "Regen"},
        {"AE", 14, 4, "Sollwert"},
        {"AE", 16, 5, "Durchfluss Warmwasser"},
        {"AE", 18, 1, "Windgeschwindigkeit"},
        {"AE", 24, 3, "Sollleistung"},
        {"AE", 26, 2, "Ozonkonzentration"},
        {"AA", 28, 2, "0-10V Solarpumpe"},
        {"AA", 29, 11, "PWM Warmwasserpumpe"},
        {"DE", 1, 2, "Strömungsschalter"},
        {"DA", 2, 31, "Ventil-Fernwärme"},
        {"DA", 3, 4, "Abluftventilator"},
    };
    r700CANBus bus(&regler, 1, "R");
    std::vector<std::pair<r700NWEinAus*, const Case*>> gesetzt;
    // The next free channel for AE, DE, AA and DA in that order, starting at 1 because index 0 of
    // the vectors is not a real channel.
    int nr[4] = {1, 1, 1, 1};
    for (const Case& c : cases) {
        const std::string k = c.kanal;
        r700NWEinAus* kanal = nullptr;
        if (k == "AE" || k == "DE") {
            r700CANEingang& e =
                (k == "AE" ? bus.m_CanAnaEs : bus.m_CanDigEs)[size_t(nr[k == "AE" ? 0 : 1]++)];
            // An input is saved only with a node, an output only when it is placed, so each kind
            // gets what it needs before the designation is set.
            e.m_Knoten = 2;
            kanal = &e;
        } else {
            const bool ana = k == "AA";
            const int n = nr[ana ? 2 : 3]++;
            regler.platziert.insert({ana ? 6 : 7, n});
            kanal = &(ana ? bus.m_CanAnaAs : bus.m_CanDigAs)[size_t(n)];
        }
        kanal->SetBez(c.grp, c.nr, 0);
        EXPECT_EQ(kanal->GetBez(), wxString::FromUTF8(c.text)) << c.kanal << " " << c.grp;
        // Stores addresses of elements in the bus's vectors. They stay good because nothing
        // resizes those vectors or the case table before the comparison.
        gesetzt.emplace_back(kanal, &c);
    }
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bus.Save(w); });

    bustest::Reader r;
    r.Start(xml);
    r700CANBus back(&regler, 1, "R");
    back.Load(r);
    for (const auto& [kanal, c] : gesetzt) {
        // The same channel of the loaded bus, found by its place in the vectors.
        const std::string k = c->kanal;
        r700NWEinAus* geladen = nullptr;
        // A copy: lambdas may not capture structured bindings in every compiler.
        const auto* const gesucht = kanal;
        // A channel sits at the same index in both buses, so an equal address in the old vector
        // gives the partner in the new one. The vectors not holding it find nothing.
        auto suche = [&](auto& von, auto& nach) {
            for (size_t i = 0; i < von.size(); ++i)
                if (&von[i] == gesucht)
                    geladen = &nach[i];
        };
        suche(bus.m_CanAnaEs, back.m_CanAnaEs);
        suche(bus.m_CanDigEs, back.m_CanDigEs);
        suche(bus.m_CanAnaAs, back.m_CanAnaAs);
        suche(bus.m_CanDigAs, back.m_CanDigAs);
        ASSERT_NE(geladen, nullptr);
        EXPECT_EQ(geladen->GetBezGrp(), c->grp) << c->kanal << " " << c->grp;
        EXPECT_EQ(geladen->GetBezNr(), c->nr) << c->kanal << " " << c->grp;
        EXPECT_EQ(geladen->GetBez(), wxString::FromUTF8(c->text));
    }
}

TEST(NWEinAus, LanguageSetUpBuildsBusTablesAfterTheTablesTheyCopy)
{
    std::vector<std::string> namen;
    for (const char* n : ZoSprachSetup::GetNamen())
        namen.push_back(n);
    // A name that is not found gives the list's size. The size checks must come first: with the
    // bus entry missing, the order comparisons would pass for no reason.
    auto pos = [&](const char* name) { return std::find(namen.begin(), namen.end(), name) - namen.begin(); };
    const auto bus = pos("r700NWEinAus::InitStrings");
    ASSERT_LT(size_t(bus), namen.size());
    for (const char* frueher : {"r700Ausgang", "r700Eingang", "r700Fixwert::InitStrings"}) {
        ASSERT_LT(size_t(pos(frueher)), namen.size()) << frueher;
        EXPECT_LT(pos(frueher), bus) << frueher;
    }
    // A rebuild reports nothing (an assertion fails the test): every list
    // the bus tables copy exists.
    r700NWEinAus::InitStrings();
}

} // namespace

// User-defined designations that bus inputs use: the usage test of the
// controller's list counts them through the controller's own channels and,
// as a dialog passes them, through edited copies of a whole channel vector.
namespace
{

constexpr int BusBezEintrag = 4;

// Channel 3 of the vector in use with user-defined designation 4: counted
// while the controller's channel or the override holds it, not when the
// override's copy gave it up or the controller's does and the override
// is not set.
template <class T>
void PruefeBusBezNutzung(rgltest::Q9TestModell& rgl, std::vector<T>& kanaele, int art,
                         const std::function<void(T&)>& inBetrieb)
{
    T& kanal = kanaele[3];
    // Must run before the group count is read: an unused channel can offer just one group, and the
    // last group would then be 0 instead of the user-defined one.
    inBetrieb(kanal);
    const int benDef = int(kanal.GetBezGruppen().size()) - 1;
    // The qualified name calls the base's setter directly for every channel class, whatever the
    // class declares itself.
    kanal.r700Bezeichnung::SetBez(benDef, BusBezEintrag, 0);
    EXPECT_EQ(kanal.GetBezListIdx(), BusBezEintrag);
    EXPECT_TRUE(rgl.m_BDB.IsUsed(BusBezEintrag, nullptr));

    // The copy is made while the controller's channel still holds entry 4 and then gives it up.
    // The false result shows that the override replaces the controller's list and is not added to
    // it.
    std::vector<T> kopie = kanaele;
    kopie[3].r700Bezeichnung::SetBez(0, 1, 0);
    const BDBErsatz::Halter ohne = BDBErsatz::HalterVon(kopie);
    BDBErsatz ersatz;
    // The override keeps a pointer, so the holder must live until the last query with it. The slot
    // is chosen by the channel kind.
    ersatz.m_Listen[size_t(art)] = &ohne;
    EXPECT_FALSE(rgl.m_BDB.IsUsed(BusBezEintrag, &ersatz));

    // Now the roles are swapped. This also leaves the controller without a user of entry 4, which
    // the next channel kind relies on, since the model is shared.
    kanal.r700Bezeichnung::SetBez(0, 1, 0);
    EXPECT_FALSE(rgl.m_BDB.IsUsed(BusBezEintrag, nullptr));
    kopie[3].r700Bezeichnung::SetBez(benDef, BusBezEintrag, 0);
    // A new holder is made after the copy was edited again, so that it reflects the new
    // designation.
    const BDBErsatz::Halter mit = BDBErsatz::HalterVon(kopie);
    ersatz.m_Listen[size_t(art)] = &mit;
    EXPECT_TRUE(rgl.m_BDB.IsUsed(BusBezEintrag, &ersatz));
}

} // namespace

TEST(BusBezNutzung, EveryBusInputCountsThroughTheControllerAndThroughOverrides)
{
    // The options create the buses that are reached through pointers below; one model serves all
    // six checks in turn.
    rgltest::Q9TestModell rgl({.mbus = true, .modbus = true, .knx = true});
    rgl.m_BDB.SetText(BusBezEintrag, "Keller");
    {
        // The trace names the channel kind in a failure inside the shared template, and the block
        // ends it before the next kind.
        SCOPED_TRACE("CAN analog");
        PruefeBusBezNutzung<r700CANEingang>(rgl, rgl.m_CAN.m_CanAnaEs, BDBErsatz::CanEinAnalog,
                                            [](r700CANEingang& e) { e.m_Knoten = 2; });
    }
    {
        SCOPED_TRACE("CAN digital");
        PruefeBusBezNutzung<r700CANEingang>(rgl, rgl.m_CAN.m_CanDigEs, BDBErsatz::CanEinDigital,
                                            [](r700CANEingang& e) { e.m_Knoten = 2; });
    }
    {
        SCOPED_TRACE("SX-Bus");
        // Being in use differs by class: CAN inputs need a node, the others a signal kind other
        // than unused.
        PruefeBusBezNutzung<r700SXEingang>(rgl, rgl.m_SX->m_Eingaenge, BDBErsatz::SXEin,
                                           [](r700SXEingang& e) { e.SetNWTyp(r700NWEinAus::Digital); });
    }
    {
        SCOPED_TRACE("M-Bus");
        PruefeBusBezNutzung<r700MBusEingang>(rgl, rgl.m_MBus->m_MBEs, BDBErsatz::MBusEin,
                                             [](r700MBusEingang& e) { e.SetNWTyp(r700NWEinAus::Analog); });
    }
    {
        SCOPED_TRACE("Modbus");
        PruefeBusBezNutzung<r700ModbusEingang>(rgl, rgl.m_Modbus->m_Eingaenge, BDBErsatz::ModbusEin,
                                               [](r700ModbusEingang& e) { e.SetTyp(r700NWEinAus::Analog); });
    }
    {
        SCOPED_TRACE("KNX");
        PruefeBusBezNutzung<r700KnxEingang>(rgl, rgl.m_Knx->m_Eingaenge, BDBErsatz::KnxEin,
                                            [](r700KnxEingang& e) { e.SetNWTyp(r700NWEinAus::Analog); });
    }
}
