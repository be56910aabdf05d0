// The KNX bus: the block against the byte tables (images pre-filled with
// 0xA5), the records of inputs and outputs with the readings of older
// images, the project elements with their older forms, the documentation,
// and the bus in a controller's image.
#include "BusTestSupport.h"
#include "FakeReglerQ9.h"
#include "Q9TestModell.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/controller/Q9Image.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "TestSupport.h"
#include "codec/DokuTextFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace bustest
{
namespace
{

using KE = r700KnxEingang;
using KA = r700KnxAusgang;

// Fixture for single channels and for small buses on a fake controller. The three builders give
// channels whose values differ from the defaults, and the tests compare bytes, elements and texts
// against these same numbers.
class Knx : public KanalTest
{
protected:
    Knx() : KanalTest("Mein Taster")
    {
        // Two inputs and two outputs, as the tests on the fake controller use the numbers 1 and 2.
        regler.anz[FakeReglerQ9::KnxEin] = 2;
        regler.anzKnxAus = 2;
    }

    // An analog input with every value away from its default.
    r700KnxEingang AnalogEin(int32_t nr = 1)
    {
        r700KnxEingang e(&regler, nr);
        e.SetNWTyp(SigA);
        e.SetBez(1, 1, 2);
        SensorWerteGesetzt(e, e.m_Werte);
        // 31 and 254 are the upper limits of the main and the sub group, and 100000 needs more
        // than two bytes, so a field stored too narrow would show in the image.
        return Gesetzt(e, Feld{&KE::m_HaG, 31}, Feld{&KE::m_MiG, 7}, Feld{&KE::m_UnG, 254},
                       Feld{&KE::m_Teil, 100000}, Feld{&KE::m_Fakt, 2}, Feld{&KE::m_Stabf, 1},
                       Feld{&KE::m_Dpt, 9});
    }

    r700KnxEingang DigitalEin(int32_t nr = 1)
    {
        r700KnxEingang e(&regler, nr);
        e.SetNWTyp(SigD);
        e.SetBez(1, 0, 0);
        e.SetFktGrDigital(r700FktGrDigital(wxString(), 1));
        // The start value is set through the reference the getter returns.
        e.GetStartDigital() = 1;
        return Gesetzt(e, Feld{&KE::m_HaG, 1}, Feld{&KE::m_MiG, 2}, Feld{&KE::m_UnG, 3},
                       Feld{&KE::m_Stabf, 1});
    }

    // Builds an analog output without giving it a source. That matters to the tests of the project
    // element and the documentation, where an output with neither a source nor a placed element is
    // left out.
    r700KnxAusgang AnalogAus(int32_t nr = 1)
    {
        r700KnxAusgang a(&regler, nr);
        a.SetNWTyp(SigA);
        a.SetBez(1, 0, 0);
        return Gesetzt(a, Feld{&KA::m_HaG, 2}, Feld{&KA::m_MiG, 3}, Feld{&KA::m_UnG, 254},
                       Feld{&KA::m_Teil, 100}, Feld{&KA::m_Fakt, 3}, Feld{&KA::m_SendAna, 500},
                       Feld{&KA::m_Blockier, 20}, Feld{&KA::m_IntervallSenden, 1},
                       Feld{&KA::m_Intervall, 600}, Feld{&KA::m_LesenErlaubt, 1}, Feld{&KA::m_Dpt, 14});
    }
};

// ---------------------------------------------------------------- bus

TEST_F(Knx, TheBusConvertersBlockIs7232Bytes)
{
    // The size is made up of 0x40 bytes of settings, 64 inputs of 0x40 and 64 outputs of 0x30: 64
    // + 4096 + 3072 = 7232.
    rgltest::Q9TestModell rgl({.knx = true});
    r700KnxBus& bus = *rgl.GetKnx();
    // Index 0 is the entry for no channel and has no record in the block, hence 65 entries for 64
    // channels.
    ASSERT_EQ(bus.m_Eingaenge.size(), 65u);
    ASSERT_EQ(bus.m_Ausgaenge.size(), 65u);
    EXPECT_EQ(bus.GetBlockGroesse(), 7232);
    bus.m_Settings.m_Ber = 15;
    bus.m_Settings.m_Lin = 3;
    bus.m_Settings.m_Tei = 254;
    bus.m_Settings.m_Tei = 255; // outside the range: clamped
    bus.m_Eingaenge[1].SetNWTyp(SigD);
    bus.m_Eingaenge[64].SetNWTyp(SigA);
    bus.m_Ausgaenge[64].SetNWTyp(SigA);

    // The 16 bytes behind the block show a write past its end.
    FilledImage img(7232 + 16);
    bustest::Schreib(bus, img, 7232);
    // The settings take six bytes; the last one is the telegram limit with its default of 6. The
    // gap up to 0x40 is passed over without being written.
    EXPECT_EQ(img.Hex(0, 6), "0F 03 FE 00 00 06");
    EXPECT_TRUE(img.Untouched(6, 0x40));
    // Input n starts at 0x40 + (n - 1) * 0x40 and has its kind in byte 3.
    EXPECT_EQ(img[0x40 + 3], SigD);
    EXPECT_EQ(img[0x40 + 63 * 0x40 + 3], SigA);
    // The outputs start at 0x40 + 64 * 0x40 = 0x1040, each 0x30 bytes long with the kind in byte
    // 14. Output 1 was not set and shows that digital is the default. Byte 40 holds 2 for both
    // kinds.
    EXPECT_EQ(img[0x1040 + 14], SigD);
    EXPECT_EQ(img[0x1040 + 40], 2);
    EXPECT_EQ(img[0x1040 + 63 * 0x30 + 14], SigA);
    EXPECT_EQ(img[0x1040 + 63 * 0x30 + 40], 2);
    EXPECT_TRUE(img.Untouched(7232, 7232 + 16));

    rgltest::Q9TestModell back({.knx = true});
    // The version has to be set before reading, because the reader decides by it which bytes to
    // take.
    img.image.SetDataFormatVersion(21);
    const char* lpos = img.Data();
    back.GetKnx()->LiesEeprom(img.image, lpos);
    EXPECT_EQ(lpos - img.Data(), 7232);
    EXPECT_TRUE(img.Errors().empty());
    EXPECT_EQ(back.GetKnx()->m_Settings.m_Tei.GetWert(), 254);
    EXPECT_EQ(back.GetKnx()->m_Eingaenge[64].GetNWTyp(), SigA);
    EXPECT_EQ(back.GetKnx()->m_Ausgaenge[64].GetNWTyp(), SigA);
}

TEST_F(Knx, SettingsOfOlderImagesAndBadBytes)
{
    r700KnxBus bus(&regler);
    bus.m_Settings.m_TeBgr = 1;
    bus.m_Settings.m_MaxTe = 30;
    FilledImage img(uint32_t(bus.GetBlockGroesse()));
    char* pos = img.Data();
    bus.SchreibEeprom(pos);
    // 16 is one above the largest area of 15. The error must leave the area at 0 and not disturb
    // the settings after it.
    img.Data()[0] = 16; // area past its range

    // Version 8 knows no telegram limit; the records still start at 0x40.
    for (int32_t version : {8, 9}) {
        r700KnxBus back(&regler);
        // The same image is read twice; without clearing, the error of the first pass would be
        // counted again in the second.
        img.image.GetErrors().Clear();
        bustest::Lies(back, img, version, bus.GetBlockGroesse());
        EXPECT_EQ(img.Errors().size(), 1u) << version;
        EXPECT_EQ(back.m_Settings.m_Ber.GetWert(), 0);
        // The bytes for 1 and 30 are in the image in both passes. At version 8 they are ignored
        // and the defaults 0 and 6 stay.
        EXPECT_EQ(back.m_Settings.m_TeBgr.GetWert(), version > 8 ? 1 : 0);
        EXPECT_EQ(back.m_Settings.m_MaxTe.GetWert(), version > 8 ? 30 : 6);
    }
}

TEST_F(Knx, ProjectElementOfTheBus)
{
    r700KnxBus bus(&regler);
    bus.m_Settings.m_Tei = 12;
    bus.m_Settings.m_TeBgr = 1;
    bus.m_Settings.m_MaxTe = 3;
    bus.m_Eingaenge[2] = DigitalEin(2);
    // A source makes output 1 count as used, so it is written although no element is placed for
    // it.
    bus.m_Ausgaenge[1].GetEinVar().SetQuelle(r700EinVar::QKnxEin, 2, 0, 0);
    const std::string xml = Saved([&](d2aIOHandlerXMLWrite& w) { bus.Save(w); });
    const std::string settings = "<wert name=\"Ber\" val=\"0\"/><wert name=\"Lin\" val=\"0\"/>"
                                 "<wert name=\"Tei\" val=\"12\"/><wert name=\"TeBgr\" val=\"1\"/>"
                                 "<wert name=\"MaxTe\" val=\"3\"/>";
    const std::string eingang =
        "<knxe nr=\"2\" bgrp=\"1\" bnr=\"0\" bidx=\"0\" typ=\"1\" HaG=\"1\" MiG=\"2\" "
        "UnG=\"3\" einhd=\"1\" sta=\"1\" stabf=\"1\"/>";
    // 17 is the length of the opening tag. Input 2 follows the settings directly, as the unused
    // input 1 writes nothing.
    ASSERT_EQ(xml.substr(0, 17 + settings.size() + eingang.size()),
              "<rgl block=\"KNX\">" + settings + eingang);
    // Apart from its source, output 1 still has its defaults, among them a blocking time of 10 and
    // an interval of 30.
    EXPECT_NE(
        xml.find("<knxa nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" HaG=\"0\" MiG=\"0\" UnG=\"0\" typ=\"1\" "
                 "sendd=\"1\" blo=\"10\" ivs=\"0\" ivzt=\"30\" LeEr=\"0\">"),
        std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("<knxa nr=\"2\""), std::string::npos) << "no source and not placed";

    r700KnxBus back(&regler);
    ZurueckGelesen(back, xml);

    // A file of 1.0.8 knows three settings; the telegram limit keeps its
    // defaults.
    Reader alt;
    alt.Start("<rgl block=\"KNX\"><wert name=\"Ber\" val=\"2\"/><wert name=\"Lin\" val=\"99\"/>"
              "<wert name=\"Tei\" val=\"4\"/></rgl>",
              "1.0.8");
    r700KnxBus alte(&regler);
    alte.Load(alt);
    EXPECT_EQ(alte.m_Settings.m_Ber.GetWert(), 2);
    EXPECT_EQ(alte.m_Settings.m_Lin.GetWert(), 15) << "clamped into its range";
    EXPECT_EQ(alte.m_Settings.m_TeBgr.GetWert(), 0);
    EXPECT_EQ(alte.m_Settings.m_MaxTe.GetWert(), 6);

    // A library holds the channels only; loading one keeps the settings.
    const std::string lib = Saved([&](d2aIOHandlerXMLWrite& w) { bus.Save(w); }, true);
    // In the library form the first input comes right after the opening tag.
    EXPECT_EQ(lib.substr(0, 17 + eingang.size()), "<rgl block=\"KNX\">" + eingang);
    r700KnxBus fromLib(&regler);
    // 20 differs both from the default 0 and from the 12 of the saved bus, so it can tell a kept
    // setting from a reset or a loaded one.
    fromLib.m_Settings.m_Tei = 20;
    AusBibliothek(fromLib, lib);
    EXPECT_EQ(fromLib.m_Settings.m_Tei.GetWert(), 20);
    EXPECT_EQ(fromLib.m_Eingaenge[2].GetNWTyp(), SigD);
}

TEST_F(Knx, DocumentationOfTheSettings)
{
    r700KnxBus bus(&regler);
    const std::string linie = std::string(35, '-').append(1, '\n');
    const std::string aus = DokuText([&](DokuTextFile& d) { bus.ZuText(d, true); });
    // The comparison ends where the inputs' heading begins. While the limit is off, the row for
    // the telegrams per second is left out, and the dashes follow directly.
    EXPECT_EQ(aus.substr(0, aus.find("EINGANGSVARIABLE")),
              "Bereich: 0\nLinie: 0\nTeilnehmer: 0\nTelegrammbegrenzung: Nein\n" + linie);
    bus.m_Settings.m_TeBgr = 1;
    const std::string ein = DokuText([&](DokuTextFile& d) { bus.ZuText(d, true); });
    EXPECT_EQ(
        ein.substr(0, ein.find("EINGANGSVARIABLE")),
        "Bereich: 0\nLinie: 0\nTeilnehmer: 0\nTelegrammbegrenzung: Ja\nmax. Telegramme pro Sekunde: 6\n" +
            linie);
    EXPECT_NE(ein.find("AUSGANGSVARIABLE"), std::string::npos);
}

// ---------------------------------------------------------------- inputs

TEST_F(Knx, InputRecordBytes)
{
    // The field bytes is compared from the start of the record; mehr holds pairs of an offset and
    // the bytes expected there, for fields that lie behind a gap.
    struct Case {
        const char* name;
        std::function<r700KnxEingang()> make;
        std::string bytes;
        std::vector<std::pair<size_t, std::string>> mehr;
    };
    // The analog record is 48 bytes long with numbers low byte first: FB FF FF FF at 14 is the
    // start value -5, 9C FF FF FF at 18 the threshold -100, 84 03 00 00 at 26 the threshold 900,
    // and A0 86 01 00 at 38 the divisor 100000. The digital record has its unit at 13 and its
    // start value at 14, and shares byte 46, the query at start, with the analog one.
    const Case cases[] = {
        {"analog",
         [&] { return AnalogEin(); },
         "01 01 02 02 1F 07 FE 00 01 01 01 01 01 04 FB FF FF FF 9C FF FF FF 07 00 00 00 84 03 00 00 "
         "08 00 00 00 FD FF FF FF A0 86 01 00 02 00 00 00 01 09",
         {}},
        {"digital",
         [&] { return DigitalEin(); },
         "01 00 00 01 01 02 03 00 00 00 00 00 00 01 01 00 00 00",
         {{46, "01"}}},
        {"unused", [&] { return r700KnxEingang(&regler, 1); }, "00 00 00 00 00 00 00 00 00 00 00 00 00", {}},
    };
    for (const Case& c : cases) {
        const r700KnxEingang e = c.make();
        const r700KnxEingang back = RecordWie(e, KE(&regler, 1), c.bytes, c.mehr, c.name);
        // The datapoint type belongs to analog inputs; any other kind reads back as 0.
        EXPECT_EQ(back.m_Dpt.GetWert(), e.IsAnalog() ? 9 : 0) << c.name;
    }
}

TEST_F(Knx, InputsOfOlderImages)
{
    // Each row gives the image version, the kind, the stored label group and the group expected
    // after reading. Group 27 at version 6 and group 28 at version 8 both become 30, while 28 at
    // version 9 and the digital group 2 stay as they are.
    ErwarteGruppen<KE>(
        [&] { return KE(&regler, 1); },
        {{6, SigA, 27, 30}, {6, SigA, 26, 26}, {8, SigA, 28, 30}, {9, SigA, 28, 28}, {6, SigD, 2, 2}});
    // The datapoint type came with version 13, the digital query at start
    // with version 9.
    for (int32_t version : {12, 13}) {
        FilledImage img(0x40);
        Schreib(AnalogEin(), img);
        r700KnxEingang back(&regler, 1);
        // Set to 5 beforehand so that the 0 expected at version 12 proves a reset and not merely
        // an untouched field.
        back.m_Dpt = 5;
        Lies(back, img, version);
        EXPECT_EQ(back.m_Dpt.GetWert(), version >= 13 ? 9 : 0) << version;
    }
    for (int32_t version : {8, 9}) {
        FilledImage img(0x40);
        Schreib(DigitalEin(), img);
        r700KnxEingang back(&regler, 1);
        Lies(back, img, version);
        EXPECT_EQ(back.m_Stabf.GetWert(), version >= 9 ? 1 : 0) << version;
    }
}

TEST_F(Knx, InputSensorCheckMessageAndLimitsReadOnlyWhenUserDefined)
{
    for (const SchkFall& c : SchkFaelle) {
        r700KnxEingang back(&regler, 1);
        back.SetFktGr(r700WertFktGr(wxString(), 4));
        // -42 marks a threshold that was not read: it must survive when the image does not flag
        // the short-circuit limit as user-defined, whatever number is stored there.
        back.m_Werte.m_KsSchwelle = -42;
        // 18 and 26 are the offsets of the short-circuit and the interruption threshold in the
        // record, where the byte test has -100 and 900; 9 lies among the flag bytes before them.
        const auto errors = SchkGelesen(AnalogEin(), back, {18, 26, 9}, c);
        // The message is expected just for the cases marked with meldung, so a pair of thresholds
        // in the right order must pass without one.
        ASSERT_EQ(errors.size(), c.meldung ? 1u : 0u) << c.kss;
        if (c.meldung) {
            EXPECT_NE(errors[0].find("Sensorcheck: Schwellwert Kurzschluss nicht kleiner Schwellwert "
                                     "Unterbrechung"),
                      std::string::npos);
        }
        EXPECT_EQ(back.m_Werte.m_KsSchwelle.GetWert(), c.nkss ? c.kss : -42);
    }
}

TEST_F(Knx, InputProjectElementAndItsOlderForms)
{
    // Another number's element leaves the input as it is; an unused input
    // writes nothing.
    const r700KnxEingang a = AnalogEin(2);
    // back has the number of the element and takes it; fremd has another number and must stay
    // unused, which the empty text below confirms.
    r700KnxEingang back(&regler, 2), fremd(&regler, 1);
    const std::string xml = ElementWie(
        a, back, fremd,
        "<knxe nr=\"2\" bgrp=\"1\" bnr=\"1\" bidx=\"2\" typ=\"2\" HaG=\"31\" MiG=\"7\" UnG=\"254\" "
        "einha=\"4\" senk=\"-3\" sta=\"-5\" schk=\"1\" nkss=\"1\" kss=\"-100\" nksw=\"1\" ksw=\"7\" "
        "nubs=\"1\" ubs=\"900\" nubw=\"1\" ubw=\"8\" teil=\"100000\" fakt=\"2\" stabf=\"1\" "
        "dpt=\"9\"/>",
        "knxe");
    EXPECT_EQ(Saved([&](d2aIOHandlerXMLWrite& w) { fremd.Save(w); }), "");

    // The unit einhd and the start value sta.
    const AlteForm cases[] = {{"1.0.16", "einhd=\"1\" staNJ=\"1\" staAE=\"0\" sta=\"0\"", 1, 1},
                              {"1.0.16", "einhd=\"4\" staNJ=\"0\" staAE=\"1\" sta=\"0\"", 4, 1},
                              {"1.0.17", "einhd=\"0\" staNJ=\"0\" staAE=\"0\" sta=\"1\"", 0, 1},
                              {"1.0.20", "einhd=\"3\" sta=\"7\"", 0, 0}};
    for (const AlteForm& c : cases) {
        const std::string xml =
            std::string("<knxe nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" ") + c.attribute + "/>";
        const r700KnxEingang d = Geladen(KE(&regler, 1), xml, c.version);
        EXPECT_EQ(d.m_Werte.m_FktGrDig.GetWert(), c.a) << c.attribute;
        EXPECT_EQ(d.GetStartDigital().GetWert(), c.b) << c.attribute;
    }
    // Analog values of a file pass their class's rule; group 27 of a file
    // before 1.0.8 is group 30 now, the datapoint type is new in 1.0.13.
    Reader ar;
    // The values are chosen to lie outside their ranges: 40 becomes 31, 255 becomes 254 and a
    // divisor of 0 becomes 1. The datapoint type 14 is ignored because the file's version is older
    // than the attribute.
    ar.Start("<knxe nr=\"1\" bgrp=\"27\" bnr=\"0\" bidx=\"0\" typ=\"2\" HaG=\"40\" UnG=\"255\" einha=\"4\" "
             "dpt=\"14\" teil=\"0\"/>",
             "1.0.7");
    r700KnxEingang alt(&regler, 1);
    alt.Load(ar);
    EXPECT_EQ(alt.GetBezGrp(), 30);
    EXPECT_EQ(alt.m_HaG.GetWert(), 31);
    EXPECT_EQ(alt.m_UnG.GetWert(), 254);
    EXPECT_EQ(alt.m_Teil.GetWert(), 1);
    EXPECT_EQ(alt.m_Dpt.GetWert(), 0);
}

TEST_F(Knx, InputDocumentationComparisonAndTakeOver)
{
    const r700KnxEingang d = DigitalEin(2);
    // The names of the label and its group are fetched from the input itself, so the test does not
    // depend on the wording of the lists.
    EXPECT_EQ(DokuText([&](DokuTextFile& doku) { d.ZuText(doku, true); }),
              "    Eingang 2:\n        Typ: Digital\n        Hauptgruppe: 1\n        Mittelgruppe: 2\n"
              "        Untergruppe: 3\n        Bez.-Gruppe: " +
                  d.GetBezGruppen()[1].utf8_string() + "\n        Bezeichnung: " + d.GetBez().utf8_string() +
                  "\n        beim Starten abfragen: Ja\n        Einheit: Nein / Ja\n        Startwert: Ja\n");
    const r700KnxEingang leer(&regler, 1);
    // The flag decides about channels not in use: with true they are left out, with false they
    // appear with their kind alone.
    EXPECT_EQ(DokuText([&](DokuTextFile& doku) { leer.ZuText(doku, true); }), "");
    EXPECT_EQ(DokuText([&](DokuTextFile& doku) { leer.ZuText(doku, false); }),
              "    Eingang 1:\n        Typ: unbenutzt\n");

    r700KnxEingang ziel(&regler, 2);
    // TakeOver copies the values but not the number, so the name still says 2. IsGleich leaves the
    // number out as well, or the comparison with an input 1 would fail.
    ziel.TakeOver(AnalogEin(1));
    EXPECT_TRUE(ziel.IsGleich(AnalogEin(1)));
    EXPECT_EQ(ziel.GetNr(), 2);
    EXPECT_EQ(ziel.GetName(), "Eing. 2");
    r700KnxEingang anders = AnalogEin();
    anders.m_Dpt = 14;
    EXPECT_FALSE(anders.IsGleich(AnalogEin()));

    ExpectAsserts expect;
    // An output is no valid source for an input: Assign reports it with one assert, and the values
    // taken over before stay as they were.
    ziel.Assign(r700KnxAusgang(&regler, 1));
    EXPECT_EQ(expect.Count(), 1u);
    EXPECT_TRUE(ziel.IsGleich(AnalogEin(1)));
}

// ---------------------------------------------------------------- outputs

TEST_F(Knx, OutputRecordBytes)
{
    FilledImage img(0x30);
    Schreib(AnalogAus(), img);
    // The label takes bytes 0 to 2. The bytes from 3 to 13 are not compared here.
    EXPECT_EQ(img.Hex(0, 3), "01 00 00");
    // From byte 14 on: the kind, the address 2 / 3 / 254 in four bytes, divisor 100, factor 3,
    // then F4 01 as the send threshold 500 in two bytes, blocking time 20, the interval flag, 58
    // 02 00 00 as 600 seconds, the read permission and datapoint type 14.
    EXPECT_EQ(img.Hex(14, 41),
              "02 02 03 FE 00 64 00 00 00 03 00 00 00 F4 01 14 00 00 00 01 58 02 00 00 01 0E 02");
    EXPECT_TRUE(img.Untouched(41, 0x30));
    r700KnxAusgang back(&regler, 1);
    Lies(back, img);
    EXPECT_TRUE(img.Errors().empty());
    EXPECT_EQ(back.m_SendAna.GetWert(), 500);
    EXPECT_EQ(back.m_Intervall.GetWert(), 600);
    EXPECT_EQ(back.m_Dpt.GetWert(), 14);

    // A digital output sends on change as two bytes.
    r700KnxAusgang dig(&regler, 1);
    FilledImage dimg(0x30);
    Schreib(dig, dimg);
    EXPECT_EQ(dimg.Hex(14, 15), "01");
    // The same two bytes hold the threshold of an analog output, so their meaning depends on the
    // kind in byte 14.
    EXPECT_EQ(dimg.Hex(27, 29), "01 00");
    EXPECT_EQ(dimg.Hex(39, 41), "09 02");
}

TEST_F(Knx, OutputsOfOlderImages)
{
    struct Case {
        // eis is the number put into byte 39; the other four are the datapoint type, the read
        // permission, the interval flag and the interval in seconds expected after reading.
        int32_t version;
        uint8_t eis;
        int32_t dpt, leer, ivs, ivzt;
    };
    // Bytes 34-37 hold 600 seconds, which as minutes is out of range: a
    // version-8 image with 5 minutes is written below.
    const Case cases[] = {{12, 1, 6, 1, 1, 600},  {12, 0, 9, 1, 1, 600}, {12, 7, 5, 1, 1, 600},
                          {13, 0, 14, 1, 1, 600}, {8, 1, 5, 0, 1, 300},  {6, 1, 5, 0, 0, 30}};
    for (const Case& c : cases) {
        FilledImage img(0x30);
        Schreib(AnalogAus(), img);
        img.Data()[39] = char(c.eis == 0 && c.version >= 13 ? 14 : c.eis);
        if (c.version < 9) {
            const int32_t minuten = 5;
            // Bytes 34 to 37 are the interval. They are copied bytewise, since the offset is not
            // aligned for a 32-bit number.
            std::memcpy(img.Data() + 34, &minuten, 4);
        }
        r700KnxAusgang back(&regler, 1);
        back.SetNWTyp(SigA);
        // A value that no conversion in the table yields, so a 5 afterwards means the field was
        // left alone.
        back.m_Dpt = 5;
        Lies(back, img, c.version);
        EXPECT_EQ(back.m_Dpt.GetWert(), c.dpt) << c.version << "/" << int(c.eis);
        EXPECT_EQ(back.m_LesenErlaubt.GetWert(), c.leer) << c.version;
        EXPECT_EQ(back.m_IntervallSenden.GetWert(), c.ivs) << c.version;
        EXPECT_EQ(back.m_Intervall.GetWert(), c.ivzt) << c.version;
        // One message for the refused EIS number 7 and none for the other rows: versions that do
        // not know a field must pass over it silently.
        EXPECT_EQ(img.Errors().size(), c.eis > 1 && c.version < 13 ? 1u : 0u) << c.version;
    }
}

TEST_F(Knx, OutputProjectElementIsWrittenWhenUsedOrPlaced)
{
    r700KnxAusgang a = AnalogAus(2);
    // With no source and no placed element the output writes nothing, however many of its values
    // are set.
    EXPECT_EQ(Saved([&](d2aIOHandlerXMLWrite& w) { a.Save(w); }), "");
    // Tells the fake controller that an element for output 2 is placed, which is enough to have it
    // written.
    regler.platziert.insert({14, 2});
    const std::string xml = Saved([&](d2aIOHandlerXMLWrite& w) { a.Save(w); });
    const std::string start =
        "<knxa nr=\"2\" bgrp=\"1\" bnr=\"0\" bidx=\"0\" HaG=\"2\" MiG=\"3\" UnG=\"254\" "
        "typ=\"2\" dpt=\"14\" senda=\"500\" teil=\"100\" fakt=\"3\" blo=\"20\" ivs=\"1\" "
        "ivzt=\"600\" LeEr=\"1\">";
    // Only the opening tag and the closing tag are compared, as the source of the output is
    // written between them.
    EXPECT_EQ(xml.substr(0, start.size()), start);
    EXPECT_EQ(xml.substr(xml.size() - 7), "</knxa>");

    r700KnxAusgang back(&regler, 2);
    ZurueckGelesen(back, xml);

    // Files before 1.0.13 name the datapoint by its EIS type (none: type 5),
    // files before 1.0.9 give the interval in minutes.
    // The datapoint type and the interval.
    const AlteForm cases[] = {{"1.0.12", "", 9, 30},
                              {"1.0.12", "EisT=\"1\"", 6, 30},
                              {"1.0.8", "ivzt=\"5\"", 9, 300},
                              {"1.0.8", "ivzt=\"500\"", 9, 3540},
                              {"1.0.13", "EisT=\"1\" dpt=\"12\"", 12, 30}};
    for (const AlteForm& c : cases) {
        const std::string xml = std::string("<knxa nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"2\" ") +
                                c.attribute + "><ev name=\"NWA\"/></knxa>";
        // The type starts at 5, so the 9 expected for a file without EisT has to come from Load.
        const r700KnxAusgang k = Geladen(Gesetzt(KA(&regler, 1), Feld{&KA::m_Dpt, 5}), xml, c.version);
        EXPECT_EQ(k.m_Dpt.GetWert(), c.a) << c.attribute;
        EXPECT_EQ(k.m_Intervall.GetWert(), c.b) << c.attribute;
    }
}

TEST_F(Knx, OutputDocumentation)
{
    const r700KnxBus bus(&regler);
    // An output without a source leaves no text, not even its heading.
    const std::string ohne = DokuText([&](DokuTextFile& d) { bus.m_Ausgaenge[1].ZuText(d, true); });
    EXPECT_EQ(ohne, "");
    r700KnxAusgang a = AnalogAus(1);
    // The source makes the output count as used; without it the text would be empty here too.
    a.GetEinVar().SetQuelle(r700EinVar::QKnxEin, 2, 0, 0);
    const std::string text = DokuText([&](DokuTextFile& d) { a.ZuText(d, true); });
    for (const char* zeile :
         {"Typ: Analog", "Untergruppe: 254", "Datenpunkttyp: DPT 14 (32-bit floating point)", "Teiler: 100",
          "bei Änderung >: 500", "Im Intervall senden: Ja", "Lesen erlaubt: Ja"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile << "\n" << text;
    // With sending at intervals switched off, the row for the interval time has to go.
    a.m_IntervallSenden = 0;
    EXPECT_EQ(DokuText([&](DokuTextFile& d) { a.ZuText(d, true); }).find("Intervallzeit"), std::string::npos);
}

// ---------------------------------------------------------------- controller

TEST_F(Knx, TheKnxBlockEndsTheControllersImage)
{
    rgltest::Q9TestModell rgl({.knx = true});
    rgltest::Q9TestModell ohne;
    const Q9ImageLayout l = Q9Image::Layout(rgl, Q9Image::Version);
    EXPECT_EQ(l.ende - l.knx, 7232u);
    // A controller without KNX ends its image exactly where the block would start, so adding the
    // bus moves nothing that lies before it.
    EXPECT_EQ(Q9Image::Ende(ohne), l.knx);
    rgl.GetKnx()->m_Settings.m_Tei = 77;
    rgl.GetKnx()->m_Ausgaenge[3].SetNWTyp(SigA);

    DatEeprom ee;
    // The image has to be allocated up to the end of the KNX block before Fill writes into it.
    ee.Alloc(l.ende, 0);
    ASSERT_TRUE(Q9Image::Fill(rgl, ee));
    // The device number is byte 2 of the block, after the area and the line.
    EXPECT_EQ(uint8_t(ee.GetData()[l.knx + 2]), 77);
    // The model that reads must be equipped with KNX as well, or there would be no bus object to
    // take the block.
    rgltest::Q9TestModell back({.knx = true});
    Q9Image::Interpret(back, ee, Q9ImageForm());
    EXPECT_EQ(back.GetKnx()->m_Settings.m_Tei.GetWert(), 77);
    EXPECT_EQ(back.GetKnx()->m_Ausgaenge[3].GetNWTyp(), SigA);
}

} // namespace
} // namespace bustest
