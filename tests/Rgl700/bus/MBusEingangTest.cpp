// M-Bus inputs: their records against the byte table (images pre-filled
// with 0xA5), reading of older images, the sensor-check message, the project
// element with its older forms, comparison and taking over, documentation
// and the simulation hooks.
#include "BusTestSupport.h"
#include "FakeReglerQ9.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataSX.h"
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

using ME = r700MBusEingang;

class MBusEingang : public KanalTest
{
protected:
    MBusEingang() : KanalTest("Mein Zähler")
    {
        // The device count is also the upper limit of m_Ger. The tests below rely on it: device 5
        // in a record is bad, and ger="9" in a project is clamped to 4.
        regler.anzMBusGeraete = 4;
        regler.anz[FakeReglerQ9::MBusEin] = 32;
    }

    // An analog input with every value away from its default.
    r700MBusEingang Analog(int32_t nr = 1)
    {
        // Starts from a new input and sets the kind first; group 1, number 1, index 2 give the
        // designation "Solltemperatur 2" that the message and documentation tests expect.
        r700MBusEingang e(&regler, nr);
        e.SetNWTyp(SigA);
        e.SetBez(1, 1, 2);
        r700NWEingWerte& w = e.m_Werte;
        // These two switches select the user-defined unit and timeout value. The documentation
        // shows them as "Benutzerdef.".
        w.m_EhNutzung = 1;
        w.m_VhTimeout = 1;
        SensorWerteGesetzt(e, w);
        // The data kind is device information, but value number, divisor and factor are set all
        // the same. They are stored in the record, while IsGleich and the documentation leave them
        // out until a test sets m_WTyp to 0.
        return Gesetzt(e, Feld{&ME::m_Ger, 3}, Feld{&ME::m_Wert, 100}, Feld{&ME::m_Teil, 100000},
                       Feld{&ME::m_Fakt, 2}, Feld{&ME::m_WTyp, ME::DtGeraeteinfo}, Feld{&ME::m_GerInfo, 7});
    }

    r700MBusEingang Digital(int32_t nr = 1)
    {
        r700MBusEingang e(&regler, nr);
        e.SetNWTyp(SigD);
        e.SetBez(1, 0, 0);
        e.m_Werte.m_EhNutzung = 1;
        e.m_Werte.m_VhTimeout = 1;
        e.SetFktGrDigital(r700FktGrDigital(wxString(), 1));
        // The digital timeout value is kept apart from the analog one; 1 appears in the
        // documentation as "Ja".
        e.m_Werte.m_WertTimeoutDig.GetWertDigital() = 1;
        return Gesetzt(e, Feld{&ME::m_Ger, 2}, Feld{&ME::m_Wert, 128});
    }
};

TEST_F(MBusEingang, NewInputAndItsLabel)
{
    // The word "unbenutzt" has two sources here: GetName gives it for number 0, GetBez for an
    // input whose kind is not set, even though this one has the number 3.
    r700MBusEingang e(&regler, 3);
    EXPECT_EQ(e.GetNWTyp(), SigU);
    EXPECT_EQ(e.GetEinAusTyp(), r700NWEinAus::MBusEingang);
    EXPECT_EQ(e.m_Ger.GetWert(), 1);
    EXPECT_EQ(e.m_Ger.GetMax(), 4);
    EXPECT_EQ(e.m_Wert.GetWert(), 1);
    EXPECT_EQ(e.GetName(), "Eing. 3");
    EXPECT_EQ(r700MBusEingang(&regler, 0).GetName(), "unbenutzt");
    EXPECT_EQ(e.GetBez(), "unbenutzt");
}

// The length of a record depends on the kind: 14 bytes for an unused input, 19 for a digital one
// with its timeout value, 49 for an analog one. Numbers are stored with the low byte first: 64 00
// is value number 100, FB FF FF FF is the timeout value -5 and A0 86 01 00 the divisor 100000.
TEST_F(MBusEingang, RecordBytes)
{
    struct Case {
        const char* name;
        std::function<r700MBusEingang()> make;
        std::string bytes;
    };
    const Case cases[] = {
        {"analog", [&] { return Analog(); },
         "01 01 02 02 03 64 00 01 01 01 01 01 01 01 04 FB FF FF FF 9C FF FF FF 07 00 00 00 84 03 00 00 "
         "08 00 00 00 FD FF FF FF A0 86 01 00 02 00 00 00 01 07"},
        {"digital", [&] { return Digital(); }, "01 00 00 01 02 80 00 01 01 00 00 00 00 00 01 01 00 00 00"},
        {"unused", [&] { return r700MBusEingang(&regler, 1); }, "00 00 00 00 01 01 00 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        const r700MBusEingang e = c.make();
        // Read back into a fresh input: the same input.
        const r700MBusEingang back = RecordWie(e, ME(&regler, 1), c.bytes, {}, c.name);
        // Only the analog record carries the divisor. After reading one of the others, the fresh
        // input keeps its default of 1.
        EXPECT_EQ(back.m_Teil.GetWert(), e.IsUnbenutzt() || e.GetNWTyp() == SigD ? 1 : 100000);
        // The information field is the last byte of the analog record, so the two shorter records
        // leave it at 0.
        EXPECT_EQ(back.m_GerInfo.GetWert(), e.GetNWTyp() == SigA ? 7 : 0) << c.name;
        EXPECT_EQ(back.m_Werte.m_SensorKorr.GetWert(), e.GetNWTyp() == SigA ? -3 : 0) << c.name;
    }
}

TEST_F(MBusEingang, LimitsReadOnlyWhenUserDefined)
{
    r700MBusEingang e = Analog();
    // Turns off the user-defined short-circuit threshold, while the one for a broken wire stays
    // on.
    e.m_Werte.m_NutzKsSchwelle = 0;
    FilledImage img(0x40);
    Schreib(e, img);
    r700MBusEingang back(&regler, 1);
    back.SetNWTyp(SigA);
    // A preset that is not the -100 of the written input shows whether reading touched the field.
    // With the switch off, -42 must survive; the other threshold is still read as 900.
    back.m_Werte.m_KsSchwelle = -42;
    Lies(back, img);
    EXPECT_EQ(back.m_Werte.m_KsSchwelle.GetWert(), -42);
    EXPECT_EQ(back.m_Werte.m_UbSchwelle.GetWert(), 900);
}

TEST_F(MBusEingang, SensorCheckMessageAtByte30)
{
    for (const SchkFall& c : SchkFaelle) {
        r700MBusEingang back(&regler, 1);
        // In the analog record the two thresholds begin at bytes 19 and 27 and take four bytes
        // each. The message names 0x001E, which is byte 30, the last byte of the second threshold,
        // so it arises once both have been read.
        const auto errors = SchkGelesen(Analog(), back, {19, 27, 10}, c);
        ASSERT_EQ(errors.size(), c.meldung ? 1u : 0u) << c.kss;
        if (c.meldung) {
            EXPECT_EQ(errors[0],
                      "Adresse 0x001E: Solltemperatur 2, Sensorcheck: Schwellwert Kurzschluss nicht "
                      "kleiner Schwellwert Unterbrechung");
        }
    }
}

// Each row gives the format version, the kind, the group in the image and the group expected after
// reading. The analog user-defined group has moved over time: 27 in version 6 and 28 in version 8
// both become 30, while 28 in version 9 stays 28. Lower groups such as 26 are kept.
TEST_F(MBusEingang, OlderImages)
{
    // Group 30 is the user-defined group.
    ErwarteGruppen<ME>([&] { return ME(&regler, 1); }, {{6, SigA, 27, 30},
                                                        {8, SigA, 28, 30},
                                                        {9, SigA, 28, 28},
                                                        {6, SigA, 26, 26},
                                                        {5, SigA, 26, 26},
                                                        {6, SigD, 2, 2}});
    // Before version 9 data kind and header field are not in the record.
    FilledImage img(0x40);
    Schreib(Analog(), img);
    r700MBusEingang back(&regler, 1);
    // The image holds 7 at this place and a new input has 0, so a preset of 3 that survives proves
    // the field was neither read nor reset.
    back.m_GerInfo = 3;
    Lies(back, img, 8);
    EXPECT_EQ(back.m_WTyp.GetWert(), r700MBusEingang::DtWert);
    EXPECT_EQ(back.m_GerInfo.GetWert(), 3);
    // The factor lies in front of the two newer bytes and is read from the older version too.
    EXPECT_EQ(back.m_Fakt.GetWert(), 2);
}

TEST_F(MBusEingang, BadRecordsLoseNothingAndIndexNoTable)
{
    FilledImage img(0x40);
    Schreib(Analog(), img);
    // Four bytes are spoiled but three messages are expected, so one of the values falls back
    // without a message. The group takes the designation number with it: byte 1 still holds 1, yet
    // both end at 0.
    img.Data()[0] = 31;  // group past the lists
    img.Data()[4] = 5;   // device 5 of 4
    img.Data()[14] = 37; // a quantity the inputs do not offer
    img.Data()[48] = 8;  // header field past the table
    r700MBusEingang back(&regler, 1);
    Lies(back, img);
    EXPECT_EQ(img.Errors().size(), 3u);
    EXPECT_EQ(back.GetBezGrp(), 0);
    EXPECT_EQ(back.GetBezNr(), 0);
    // A bad device in a record leaves the default 1. It is not pulled to the nearest valid device,
    // as happens when a project element is loaded.
    EXPECT_EQ(back.m_Ger.GetWert(), 1);
    EXPECT_EQ(back.m_Werte.m_FktGr.GetWert(), 0);
    EXPECT_EQ(back.m_GerInfo.GetWert(), 0);
}

TEST_F(MBusEingang, ProjectElement)
{
    // Another number's element, or none, leaves the input as it is.
    const r700MBusEingang a = Analog(4);
    // The two targets differ only in their number: 4 matches nr="4" of the element, and 5 is the
    // one that has to stay untouched.
    r700MBusEingang back(&regler, 4), fremd(&regler, 5);
    ElementWie(a, back, fremd,
               "<mbe nr=\"4\" bgrp=\"1\" bnr=\"1\" bidx=\"2\" typ=\"2\" ger=\"3\" wtyp=\"1\" wert=\"100\" "
               "gerIn=\"7\" nueh=\"1\" teil=\"100000\" fakt=\"2\" einha=\"4\" senk=\"-3\" vhwto=\"1\" "
               "wto=\"-5\" schk=\"1\" nkss=\"1\" kss=\"-100\" nksw=\"1\" ksw=\"7\" nubs=\"1\" ubs=\"900\" "
               "nubw=\"1\" ubw=\"8\"/>",
               "mbe");
}

TEST_F(MBusEingang, OlderAndBadProjectElements)
{
    // Each case is one element given as text, the program version that is said to have written it,
    // and a check on the loaded input.
    struct Case {
        const char* version;
        const char* attr;
        std::function<void(const r700MBusEingang&)> check;
    };
    const Case cases[] = {
        {"1.0.16", "typ=\"1\" einhd=\"1\" vhwto=\"1\" wto=\"0\" wtoNJ=\"1\"",
         [](const r700MBusEingang& e) {
             // Up to 1.0.16 the digital timeout value comes from wtoNJ, so the result is 1
             // although wto is 0.
             EXPECT_EQ(e.m_Werte.m_WertTimeoutDig.GetWertDigital().GetWert(), 1);
         }},
        {"1.0.17", "typ=\"1\" einhd=\"1\" vhwto=\"1\" wto=\"0\" wtoNJ=\"1\"",
         [](const r700MBusEingang& e) {
             // From 1.0.17 on wto decides and wtoNJ is ignored: the same attributes now give 0.
             EXPECT_EQ(e.m_Werte.m_WertTimeoutDig.GetWertDigital().GetWert(), 0);
         }},
        {"1.0.7", "typ=\"2\" bgrp=\"27\" bnr=\"1\"",
         [](const r700MBusEingang& e) { EXPECT_EQ(e.GetBezGrp(), 30); }},
        {"1.0.8", "typ=\"2\" bgrp=\"28\" bnr=\"0\"",
         [](const r700MBusEingang& e) { EXPECT_EQ(e.GetBezGrp(), 30); }},
        {"1.0.9", "typ=\"2\" bgrp=\"28\" bnr=\"0\"",
         [](const r700MBusEingang& e) { EXPECT_EQ(e.GetBezGrp(), 28); }},
        {"1.0.20", "typ=\"2\" bgrp=\"40\" bnr=\"1\"",
         [](const r700MBusEingang& e) { EXPECT_EQ(e.GetBezGrp(), 0); }},
        {"1.0.20", "typ=\"2\" ger=\"9\" wert=\"0\" teil=\"0\" fakt=\"200000\" gerIn=\"12\" wtyp=\"5\"",
         [](const r700MBusEingang& e) {
             // Numbers out of range are clamped to the nearer limit: device 9 to 4, value number
             // and divisor 0 to 1, factor 200000 to 100000. The information field 12 and the data
             // kind 5 are selections with no nearest match and fall back to 0.
             EXPECT_EQ(e.m_Ger.GetWert(), 4);
             EXPECT_EQ(e.m_Wert.GetWert(), 1);
             EXPECT_EQ(e.m_Teil.GetWert(), 1);
             EXPECT_EQ(e.m_Fakt.GetWert(), 100000);
             EXPECT_EQ(e.m_GerInfo.GetWert(), 0);
             EXPECT_EQ(e.m_WTyp.GetWert(), 0);
         }},
        {"1.0.20", "typ=\"7\"", [](const r700MBusEingang& e) { EXPECT_EQ(e.GetNWTyp(), SigU); }},
    };
    for (const Case& c : cases) {
        Reader r;
        // The designation attributes are required.
        const std::string bez =
            std::strstr(c.attr, "bgrp") ? " bidx=\"0\"" : " bgrp=\"0\" bnr=\"0\" bidx=\"0\"";
        // The "end" element behind the input serves as a marker. If it is the current tag after
        // Load, the input has consumed exactly its own element, even with bad attributes.
        r.Start(std::string("<mbe nr=\"2\" ") + c.attr + bez + "/><end/>", c.version);
        r700MBusEingang e(&regler, 2);
        EXPECT_NO_THROW(e.Load(r)) << c.attr;
        EXPECT_EQ(r.GetTagName(), "end") << c.attr;
        c.check(e);
    }
    // The number is required.
    Reader r;
    // The designation attributes are there, so the exception can only be due to the absent nr.
    r.Start("<mbe bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"2\"/>");
    r700MBusEingang e(&regler, 2);
    EXPECT_THROW(e.Load(r), d2aIOHandlerXMLException);
}

TEST_F(MBusEingang, ComparisonAndTakingOver)
{
    struct Case {
        const char* name;
        std::function<void(r700MBusEingang&)> change;
        bool gleich;
    };
    // The analog input reads a header field: only designation, kind,
    // device, data kind and the field count.
    const Case cases[] = {
        {"same", [](r700MBusEingang&) {}, true},
        {"value number", [](r700MBusEingang& e) { e.m_Wert = 5; }, true},
        {"divisor", [](r700MBusEingang& e) { e.m_Teil = 5; }, true},
        {"header field", [](r700MBusEingang& e) { e.m_GerInfo = 2; }, false},
        {"device", [](r700MBusEingang& e) { e.m_Ger = 1; }, false},
        {"data kind", [](r700MBusEingang& e) { e.m_WTyp = 0; }, false},
        {"index", [](r700MBusEingang& e) { e.SetBez(1, 1, 0); }, false},
    };
    const r700MBusEingang a = Analog();
    for (const Case& c : cases) {
        // The second input has the number 2 and the first the number 1. That the case "same" is
        // equal therefore also shows that the number does not count.
        r700MBusEingang b = Analog(2);
        c.change(b);
        EXPECT_EQ(a.IsGleich(b), c.gleich) << c.name;
    }
    // With a value of the response the divisor, factor and value number
    // count, and the unit and limits the uses make relevant.
    r700MBusEingang w = Analog();
    // Switching the data kind to a value reverses the rule for the two fields: a different header
    // field no longer matters, a different value number does.
    w.m_WTyp = 0;
    const Case wert[] = {
        {"same", [](r700MBusEingang&) {}, true},
        {"header field", [](r700MBusEingang& e) { e.m_GerInfo = 2; }, true},
        {"value number", [](r700MBusEingang& e) { e.m_Wert = 5; }, false},
        {"factor", [](r700MBusEingang& e) { e.m_Fakt = 5; }, false},
        {"correction", [](r700MBusEingang& e) { e.m_Werte.m_SensorKorr = 5; }, false},
        {"threshold", [](r700MBusEingang& e) { e.m_Werte.m_UbSchwelle = 800; }, false},
    };
    for (const Case& c : wert) {
        // Copies w, so each change below is the only difference between the two inputs.
        r700MBusEingang b = w;
        c.change(b);
        EXPECT_EQ(w.IsGleich(b), c.gleich) << c.name;
    }

    // Taking over copies the settings but not the number or label.
    r700MBusEingang ziel(&regler, 9);
    ziel.TakeOver(a);
    EXPECT_TRUE(ziel.IsGleich(a));
    EXPECT_EQ(ziel.GetNr(), 9);
    EXPECT_EQ(ziel.GetName(), "Eing. 9");
    // Divisor and timeout value need checks of their own, because IsGleich passes over them while
    // the input reads device information.
    EXPECT_EQ(ziel.m_Teil.GetWert(), 100000);
    EXPECT_EQ(ziel.m_Werte.m_WertTimeoutAna.GetWert(), -5);

    // Assign takes only an M-Bus input.
    r700MBusEingang kopie(&regler, 3);
    // Unlike TakeOver, Assign copies the number as well: input 3 becomes number 1.
    kopie.Assign(a);
    EXPECT_EQ(kopie.GetNr(), 1);
    EXPECT_TRUE(kopie.IsGleich(a));
    // Counts the asserts from here on. Assigning an input of another bus must raise exactly one
    // and leave the target as Reset made it.
    ExpectAsserts expect;
    r700SXEingang sx(&regler, 1);
    kopie.Reset();
    kopie.Assign(sx);
    EXPECT_EQ(expect.Count(), 1u);
    EXPECT_TRUE(kopie.IsUnbenutzt());
}

// Returns the documentation of one input as text. With nurBenutzte set, an unused input yields an
// empty string instead of its two lines.
std::string EingangDoku(const r700MBusEingang& e, bool nurBenutzte)
{
    return DokuText([&](DokuTextFile& d) { e.ZuText(d, nurBenutzte); });
}

TEST_F(MBusEingang, Documentation)
{
    const std::string kopf = "    Eingang 1:\n"
                             "        Typ: Analog\n"
                             "        Gerät: 3\n";
    const std::string bez = "        Bez.-Gruppe: Temperatur Sollwert\n"
                            "        Bezeichnung: Solltemperatur 2\n";
    r700MBusEingang a = Analog();
    // Compared as a whole, so this also proves that divisor, factor, unit and sensor check are
    // absent for device information.
    EXPECT_EQ(EingangDoku(a, true),
              kopf +
                  "        Datentyp: Geräteinformation\n        Geräteinformation: Steuerinformationsfeld\n" +
                  bez);
    a.m_WTyp = 0;
    const std::string wert = EingangDoku(a, true);
    // The numbers with a unit come from the fields' own formatting, so the expectation fixes the
    // order and labels of the lines but not how a number is written.
    const std::string erwartet = kopf + "        Datentyp: Wert\n        Wertnummer: 100\n" + bez +
                                 "        Teiler: 100000\n"
                                 "        Faktor: 2\n"
                                 "        Messgröße: Benutzerdef.\n"
                                 "        Einheit: Temperatur °C\n"
                                 "        Sensorkorrektur: " +
                                 a.m_Werte.m_SensorKorr.GetTextZahlEh().utf8_string() +
                                 "\n"
                                 "        Wert bei Timeout: Benutzerdef.\n"
                                 "        Ausgabewert: " +
                                 a.m_Werte.m_WertTimeoutAna.GetTextZahlEh().utf8_string() +
                                 "\n"
                                 "        Sensorcheck: Ja\n"
                                 "        Kurzschlussschwelle: ";
    // Only the beginning is compared, up to the label of the first threshold. The rest is covered
    // by the search for the last label.
    EXPECT_EQ(wert.substr(0, erwartet.size()), erwartet) << wert;
    EXPECT_NE(wert.find("Unterbrechungswert: "), std::string::npos);

    const std::string dig = EingangDoku(Digital(), true);
    EXPECT_NE(
        dig.find("        Messgröße: Benutzerdef.\n        Einheit: Nein / Ja\n        Wert bei Timeout: "
                 "Benutzerdef.\n        Ausgabewert: Ja\n"),
        std::string::npos)
        << dig;
    // A digital input has no thresholds, so the sensor check must not be listed.
    EXPECT_EQ(dig.find("Sensorcheck"), std::string::npos);

    const r700MBusEingang frei(&regler, 1);
    EXPECT_EQ(EingangDoku(frei, true), "");
    EXPECT_EQ(EingangDoku(frei, false), "    Eingang 1:\n        Typ: unbenutzt\n");
}

TEST_F(MBusEingang, Simulation)
{
    // An input is addressed by an object for its value or status and an index, which is the input
    // number minus one: input 7 answers to index 6.
    constexpr uint16_t W = r700MBusEingang::SimObjWert, S = r700MBusEingang::SimObjStatus;
    struct Case {
        int32_t typ;
        r700SimPollListe poll;
    };
    // An unused input asks for nothing, a digital one for its value, an analog one for status and
    // value, in this order.
    const Case cases[] = {{SigU, {}}, {SigD, {{W, 6}}}, {SigA, {{S, 6}, {W, 6}}}};
    for (const Case& c : cases) {
        r700MBusEingang e(&regler, 7);
        e.SetNWTyp(c.typ);
        r700SimPollListe liste;
        e.AddSimObjects(liste);
        EXPECT_EQ(liste, c.poll) << c.typ;
        e.InterpretSimCanObject({W, 6, 215, 1});
        // Same object but the index of input 6. If it were accepted, the value would be 99 instead
        // of 215.
        e.InterpretSimCanObject({W, 5, 99, 1}); // another input's
        e.InterpretSimCanObject({S, 6, 1, -1});
        const r700SimCanValueEing& v = e.m_SimWert.GetCanValue();
        // The unused input gets the same objects and stays at 0, so the kind is checked as well as
        // the index.
        EXPECT_EQ(v.GetValue(), c.typ == SigU ? 0 : 215) << c.typ;
        // The status object carries the right index for the digital input too, but only the analog
        // one may take it.
        EXPECT_EQ(v.GetStatus(), c.typ == SigA) << c.typ;
    }

    // A header field starts as a plain number, a digital input on/off.
    r700MBusEingang a = Analog();
    a.InitSimWert();
    EXPECT_EQ(int32_t(a.m_SimWert.GetBenWert().GetEinheit()), 0);
    // InitSimWert looks at the data kind when it is called, so it has to run again after the
    // change: the unit goes from 0 to 1.
    a.m_WTyp = 0;
    a.InitSimWert();
    EXPECT_EQ(int32_t(a.m_SimWert.GetBenWert().GetEinheit()), 1);
    r700MBusEingang d = Digital();
    d.InitSimWert();
    EXPECT_EQ(int32_t(d.m_SimWert.GetBenWert().GetEinheit()), 43);
}

} // namespace
} // namespace bustest
