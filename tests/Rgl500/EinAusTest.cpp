// RGL500 inputs, outputs and anti-blocking protection: their records in
// 0xA5-filled slots, read messages, XML elements, designations and
// documentation, on a controller made the way the program makes it.
#include "R500TestSupport.h"
#include "Rgl500/RGL500.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using pelkotest::Doku;
using pelkotest::ExpectAsserts;
using pelkotest::Image;
using pelkotest::Leser;

namespace
{

// The 16 bytes a record writes into a slot filled with 0xA5.
template <class T> std::vector<uint8_t> Slot(const T& rec)
{
    // Bytes a record does not write keep 0xA5 and show up in the comparison. The position must
    // still move on by the full 16, or the next record in the image would start at the wrong
    // place.
    std::vector<char> buffer(16, char(0xA5));
    char* pos = buffer.data();
    rec.SchreibEeprom(pos);
    EXPECT_EQ(pos - buffer.data(), 16);
    return std::vector<uint8_t>(buffer.begin(), buffer.end());
}

// The first n bytes of a slot; n must not exceed its length, as the iterator is advanced
// unchecked.
std::vector<uint8_t> Kopf(const std::vector<uint8_t>& bytes, size_t n)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n));
}

// A fresh controller for each test. Ein and Aus index without a range check, so the number must be
// 0 to 17 for inputs and 0 to 16 for outputs; GetEingang and GetAusgang give null outside these
// ranges.
struct R500 : ::testing::Test {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", false);
    r500Eingang& Ein(int nr) { return rgl->m_EingangListe[size_t(nr)]; }
    r500Ausgang& Aus(int nr) { return rgl->m_AusgangListe[size_t(nr)]; }
};

TEST_F(R500, ControllerLists)
{
    ASSERT_EQ(rgl->m_EingangListe.size(), 18u);
    ASSERT_EQ(rgl->m_AusgangListe.size(), 17u);
    // One bit per input type: 7 allows types 0 to 2 (unused, digital, analog), and 0x0F on inputs
    // 15 and 16 adds type 3, pulse. Input 8 differs from its neighbours by bit 4 and takes the
    // current measurement that input 1 reports as an error in
    // InputReadMessagesAndDesignationRange.
    const uint8_t masken[] = {0x01, 7, 7, 7, 7, 7, 7, 7, 0x17, 7, 7, 7, 7, 7, 7, 0x0F, 0x0F, 0x21};
    for (int nr = 0; nr < 18; ++nr)
        EXPECT_EQ(Ein(nr).GetTypMaske(), masken[nr]) << nr;
    // One bit per mode: 3 allows modes 0 and 1, 7 adds speed control (mode 2), and 0xB has bit 3,
    // the mixer, instead. By these masks outputs 3, 8, 10 and 12 can be mixers.
    const uint32_t moeglich[] = {0, 7, 7, 0xB, 3, 3, 7, 7, 0xB, 3, 0xB, 3, 0xB, 3, 0x13, 0, 0};
    for (int nr = 0; nr <= 16; ++nr)
        EXPECT_EQ(Aus(nr).GetMoeglich(), moeglich[nr]) << nr;
    EXPECT_TRUE(Aus(15).IsAnalog());
    EXPECT_EQ(rgl->GetEingang(18), nullptr);
    EXPECT_EQ(rgl->GetAusgang(-1), nullptr);
    EXPECT_EQ(rgl->GetBenDefBezTexte(true).size(), 17u);
    EXPECT_EQ(rgl->GetBenDefBezTexte(false)[0], " 1 - - - - -");
}

TEST_F(R500, InputRecords)
{
    // In the first byte the low nibble is the type and the high nibble the quantity, so 0x10 is an
    // unused input with quantity 1. The record fills eight bytes and leaves the rest of the slot
    // alone.
    EXPECT_EQ(Slot(Ein(1)), (std::vector<uint8_t>{0x10, 0x01, 0x0A, 0xF7, 0x00, 0x00, 0xC8, 0xA0, 0xA5, 0xA5, 0xA5,
                                                  0xA5, 0xA5, 0xA5, 0xA5, 0xA5}));
    Ein(2).SetTyp(r500EinTyp::Digital);
    EXPECT_EQ(Kopf(Slot(Ein(2)), 4), (std::vector<uint8_t>{0x11, 0x01, 0x0A, 0x29}));
    Ein(3).SetTyp(r500EinTyp::Analog);
    Ein(3).m_SensorKorr.SetWert(131);
    const std::vector<uint8_t> analog = Slot(Ein(3));
    EXPECT_EQ(analog[1], 0x02) << "Pt1000";
    EXPECT_EQ(analog[3], 181);
    EXPECT_EQ(analog[5], 131) << "the sensor correction";

    // The three cases share type 3 in the low nibble; the high nibble tells the quantities apart,
    // 1 for flow, 2 for plain pulses and 0 for wind speed. With plain pulses the second byte is
    // the divisor, hence 250.
    struct Case {
        int messgr;
        uint8_t byte0;
        uint8_t byte1;
    } pulse[] = {{r500EinMessgr::Durchfluss, 0x13, 1}, {r500EinMessgr::Impuls, 0x23, 250},
                 {r500EinMessgr::Windgeschw, 0x03, 5}};
    for (const Case& c : pulse) {
        r500Eingang& e = Ein(15);
        e.SetTyp(r500EinTyp::Impuls);
        e.SetMessgr(uint8_t(c.messgr));
        if (c.messgr == r500EinMessgr::Impuls)
            e.m_Teiler.SetWert(250);
        const std::vector<uint8_t> bytes = Slot(e);
        EXPECT_EQ(bytes[0], c.byte0) << c.messgr;
        EXPECT_EQ(bytes[1], c.byte1) << c.messgr;
        // The mask 0x0F is needed for the pulse type to be accepted; with 7, type 3 is out of
        // range.
        r500Eingang gelesen(rgl.Get(), 15, 0x0F);
        Image image(bytes);
        const char* pos = image.Start();
        gelesen.LiesEeprom(image.image, pos);
        EXPECT_EQ(pos, image.Start() + 16);
        EXPECT_TRUE(image.Errors().empty()) << c.messgr;
        EXPECT_EQ(gelesen.m_Messgr.GetWert(), c.messgr);
        EXPECT_TRUE(gelesen == e) << c.messgr;
    }
}

TEST_F(R500, InputReadMessagesAndDesignationRange)
{
    // Byte 3 holds the designation's number as a code, the low nibble of byte 4 its group: 181
    // reads as entry 0, 21 as entry 3. An illegal group 7 is told of and falls back to 0 while the
    // entry stays 3. An unknown type leaves the input unused with quantity 1, and the limit in its
    // message follows the mask: 2 for input 1, 3 for input 15.
    struct Case {
        int nr;
        std::vector<uint8_t> bytes;
        std::vector<std::string> meldungen;
        int typ, messgr, grp, bnr;
    } cases[] = {
        {1,
         {0x42, 0x01, 0x0A, 0xF7, 0, 0, 200, 0xA0},
         {"Adresse 0x0000: Eingang 1 hat Messgröße 4"},
         2,
         4,
         0,
         0},
        {8, {0x42, 0x01, 0x0A, 0xF7, 0, 0, 200, 0xA0}, {}, 2, 4, 0, 0},
        {1,
         {0x04, 0x01, 0x0A, 0xF7, 0, 0, 200, 0xA0},
         {"Adresse 0x0000: Bits 0-3 haben Wert 4, erlaubt 0 bis 2"},
         0,
         1,
         0,
         0},
        {15,
         {0x05, 0x01, 0x0A, 0xF7, 0, 0, 200, 0xA0},
         {"Adresse 0x0000: Bits 0-3 haben Wert 5, erlaubt 0 bis 3"},
         0,
         1,
         0,
         0},
        {2, {0x11, 0x01, 0x0A, 181, 0x01, 0, 200, 0xA0}, {}, 1, 1, 1, 0},
        {2, {0x11, 0x01, 0x0A, 21, 0x00, 0, 200, 0xA0}, {}, 1, 1, 0, 3},
        {2,
         {0x11, 0x01, 0x0A, 21, 0x07, 0, 200, 0xA0},
         {"Adresse 0x0004: Bits 0-3 haben Wert 7, erlaubt 0 bis 6"},
         1,
         1,
         0,
         3},
        {3, {0x12, 0x01, 0x0A, 181, 0x00, 0, 200, 0xA0}, {}, 2, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // A new input per case, so no value left by an earlier one can be taken for a result.
        r500Eingang e(rgl.Get(), c.nr, Ein(c.nr).GetTypMaske());
        std::vector<uint8_t> bytes = c.bytes;
        bytes.resize(16, 0xA5);
        Image image(bytes);
        const char* pos = image.Start();
        e.LiesEeprom(image.image, pos);
        EXPECT_EQ(image.Errors(), c.meldungen) << c.nr;
        EXPECT_EQ(e.m_Typ.GetWert(), c.typ) << c.nr;
        EXPECT_EQ(e.m_Messgr.GetWert(), c.messgr) << c.nr;
        EXPECT_EQ(e.GetBezGrp(), c.grp) << c.nr;
        EXPECT_EQ(e.GetBezNr(), c.bnr) << c.nr;
    }
}

// An analog input whose record names a quantity the input cannot measure
// (input 1 has no current or resistance measurement) is told of, and the
// quantity read stays in force: shown, documented and written back as it
// came, with the scaling of that quantity. A code without a label (9 to 15)
// is told of and read as the type's default.
TEST_F(R500, AQuantityOutsideTheInputsMaskStaysInForce)
{
    // The member written holds just the leading bytes that come back changed; empty means the
    // record returns as it was read. In the last case code 9 becomes quantity 1, so 0x92 is
    // written as 0x12.
    struct Case {
        int nr;
        std::vector<uint8_t> bytes;
        int messgr;
        std::vector<uint8_t> written;
        const char* dokuZeile;
    } cases[] = {
        // Strom, the scaling 0.0 mA : 0 and 20.0 mA : 100, actuator list.
        {1, {0x42, 0x01, 0x0A, 0x29, 0x00, 0x00, 0xC8, 0xA0}, 4, {}, "Messgr.: Strom"},
        {2, {0x52, 0x01, 0x0A, 0x29, 0x00, 0x00, 0xC8, 0xA0}, 5, {}, "Messgr.: Widerstand"},
        {3, {0x02, 0x01, 0x0A, 0x29, 0x00, 0x00, 0x64, 0xA0}, 0, {}, "Messgr.: dim.los"},
        {4, {0x62, 0x01, 0x0A, 0x29, 0x00, 0x00, 0xC8, 0xA0}, 6, {}, "Messgr.: Durchfluss"},
        {5, {0x92, 0x01, 0x0A, 0xB5, 0x00, 0x00, 0xC8, 0xA0}, 1, {0x12}, "Messgr.: Temperatur"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nr);
        // The controller's own input is changed, since the checks after the loop go on with inputs
        // 1 and 3.
        r500Eingang& e = Ein(c.nr);
        std::vector<uint8_t> bytes = c.bytes;
        bytes.resize(16, 0xA5);
        Image image(bytes);
        const char* pos = image.Start();
        e.LiesEeprom(image.image, pos);
        const int code = c.bytes[0] >> 4;
        EXPECT_EQ(image.Errors(), std::vector<std::string>{"Adresse 0x0000: Eingang " + std::to_string(c.nr) +
                                                           " hat Messgröße " + std::to_string(code)});
        EXPECT_EQ(e.m_Typ.GetWert(), r500EinTyp::Analog);
        EXPECT_EQ(e.m_Messgr.GetWert(), c.messgr);
        std::vector<uint8_t> written = c.bytes;
        for (size_t i = 0; i < c.written.size(); ++i)
            written[i] = c.written[i];
        EXPECT_EQ(Kopf(Slot(e), 8), written) << "written back";
        const std::string doku = Doku([&](DokuTextFile& d) { e.ZuText(d); });
        EXPECT_NE(doku.find(c.dokuZeile), std::string::npos) << doku;
    }
    EXPECT_TRUE(Ein(1).MitSkalierung());
    // The raw limit 0xC8 is 200, shown in tenths of a milliampere.
    EXPECT_EQ(Ein(1).m_Mgrs2.GetText().utf8_string(), "20.0 mA");
    // Saved and opened again, the quantity stays too, with the same word.
    const std::string xml = r500test::Xml([&](auto& w) { Ein(1).Save(w); });
    EXPECT_NE(xml.find("mgr=\"4\""), std::string::npos) << xml;
    pelkotest::LogCapture log;
    r500Eingang geladen(rgl.Get(), 1, Ein(1).GetTypMaske());
    Leser leser(xml);
    geladen.Load(leser.reader);
    EXPECT_EQ(geladen.m_Messgr.GetWert(), r500EinMessgr::Strom);
    EXPECT_TRUE(geladen == Ein(1));
    EXPECT_EQ(log.CountAt(wxLOG_Warning), 1u);
    // Pasted onto another analog input, "dim.los" goes with it.
    r500Eingang ziel(rgl.Get(), 6, Ein(6).GetTypMaske());
    ASSERT_TRUE(ziel.TypMoeglich(Ein(3)));
    ziel.AssignParameter(Ein(3));
    EXPECT_EQ(ziel.m_Messgr.GetWert(), r500EinMessgr::DimLos);
}

TEST_F(R500, InputDesignationsAndXml)
{
    r500Eingang& e = Ein(4);
    EXPECT_EQ(e.GetBez(), "unbenutzt");
    EXPECT_EQ(Ein(17).GetBez().utf8_string(), "alle Eingänge");
    e.SetTyp(r500EinTyp::Analog);
    EXPECT_EQ(e.GetBezGruppen().size(), 6u);
    // Group 0, entry 5, index 2: the index is appended to the text, and 0 appends nothing, as with
    // "Mein Fuehler" below.
    e.SetBez(0, 5, 2);
    EXPECT_EQ(e.GetBez(), "T.Kessel-RL2");
    EXPECT_EQ(e.GetBenDefBezNr(), -1);
    rgl->m_BenDefBez.SetText(3, "Mein Fuehler");
    // Group 5 is the last of the six and takes its text from the controller's user-defined list,
    // where entry 3 was set above. That entry then counts as used.
    e.SetBez(5, 3, 0);
    EXPECT_EQ(e.GetBez(), "Mein Fuehler");
    EXPECT_EQ(e.GetBenDefBezNr(), 3);
    EXPECT_TRUE(rgl->m_BenDefBez.IsVerwendet(3));
    EXPECT_FALSE(rgl->m_BenDefBez.IsVerwendet(4));
    EXPECT_EQ(e.GetKurzText(), "S4 - Mein Fuehler");

    EXPECT_EQ(r500test::Xml([&](auto& w) { Ein(5).Save(w); }), "");
    const std::string xml = r500test::Xml([&](auto& w) { e.Save(w); });
    EXPECT_EQ(xml, "<ein nr=\"4\" bgrp=\"5\" bnr=\"3\" bidx=\"0\" typ=\"2\" mgr=\"1\" pgr=\"0\" styp=\"2\" quot=\"0\" "
                   "teil=\"1\" mw=\"10\" schk=\"0\" skorr=\"0\" mgrs1=\"0\" mgrs2=\"200\" pgrs1=\"0\" pgrs2=\"10\"/>");

    r500Eingang anderer(rgl.Get(), 5, 0x07);
    Leser fremd(xml);
    anderer.Load(fremd.reader);
    EXPECT_TRUE(anderer.Unbenutzt()) << "an element of another input is left alone";
    r500Eingang geladen(rgl.Get(), 4, 0x07);
    Leser leser(xml);
    geladen.Load(leser.reader);
    EXPECT_TRUE(geladen == e);
    EXPECT_EQ(geladen.GetBez(), "Mein Fuehler");

    pelkotest::LogCapture log;
    // Three values are out of range: group 12, type 3 on an input whose mask is 7, and pgr 9. They
    // read as 0, and at least three warnings must follow.
    Leser schlecht("<ein nr=\"4\" bgrp=\"12\" bnr=\"3\" bidx=\"0\" typ=\"3\" mgr=\"1\" pgr=\"9\" styp=\"2\" quot=\"0\" "
                   "teil=\"1\" mw=\"10\" schk=\"0\" skorr=\"0\" mgrs1=\"0\" mgrs2=\"200\" pgrs1=\"0\" pgrs2=\"10\"/>");
    r500Eingang hand(rgl.Get(), 4, 0x07);
    hand.Load(schlecht.reader);
    EXPECT_TRUE(hand.Unbenutzt()) << "a pulse type on input 4";
    EXPECT_EQ(hand.GetBezGrp(), 0);
    EXPECT_EQ(hand.m_Prozgr.GetWert(), 0);
    EXPECT_GE(log.CountAt(wxLOG_Warning), 3u);
}

TEST_F(R500, InputDocumentation)
{
    r500Eingang& e = Ein(8);
    e.SetTyp(r500EinTyp::Analog);
    // Choosing the quantity also brings its scaling, here 0.00 V for 0 and 5.00 V for 100; the
    // test sets no limits itself.
    e.SetMessgr(r500EinMessgr::Spannung);
    const std::string text = Doku([&](DokuTextFile& d) { e.ZuText(d); });
    EXPECT_NE(text.find("Eingang 8"), std::string::npos) << text;
    EXPECT_NE(text.find("Spannung"), std::string::npos) << text;
    EXPECT_NE(text.find("0.00 V : 0"), std::string::npos) << text;
    EXPECT_NE(text.find("5.00 V : 100"), std::string::npos) << text;
}

TEST_F(R500, OutputRecords)
{
    // A digital output fills five bytes and an analog one six; the 0xA5 that follows marks the
    // end.
    EXPECT_EQ(Kopf(Slot(Aus(1)), 6), (std::vector<uint8_t>{0xA0, 0x00, 0x00, 0xF7, 0xF0, 0xA5}));
    EXPECT_EQ(Kopf(Slot(Aus(16)), 7), (std::vector<uint8_t>{0x00, 0x64, 0x00, 0xC8, 0xC8, 0xFF, 0xA5}));
    r500Ausgang& a = Aus(2);
    a.m_DigTyp.SetWert(r500AusDigTyp::Schalt);
    a.SetBez(0, 2, 1);
    EXPECT_EQ(a.GetBez(), "Pumpe-Solar1");
    EXPECT_EQ(Slot(a)[3], 12);
    a.SetBez(0, 0, 0);
    // Entry 0 is not written as 0 but as 181, which reads back as entry 0 below.
    EXPECT_EQ(Slot(a)[3], 181);

    Image image(Slot(a));
    r500Ausgang gelesen(rgl.Get(), 2, r500AusTyp::Digital);
    // An output built by hand gets its possible modes through SetMoeglich; 7 is what output 2 has
    // in the controller.
    gelesen.SetMoeglich(7);
    const char* pos = image.Start();
    gelesen.LiesEeprom(image.image, pos);
    EXPECT_EQ(pos, image.Start() + 16);
    EXPECT_EQ(gelesen.GetBezNr(), 0);
    EXPECT_TRUE(gelesen == a);

    // Output 16 without data keeps its defaults.
    r500Ausgang& ana = Aus(16);
    // A value off the default: 200 afterwards shows that reading empty data restores the defaults
    // instead of keeping what was there.
    ana.m_Pgrs2.SetWert(3);
    std::vector<uint8_t> leer(16, 0xFF);
    Image keine(leer);
    pos = keine.Start();
    ana.LiesEeprom(keine.image, pos);
    EXPECT_EQ(ana.m_Pgrs2.GetWert(), 200);
    EXPECT_TRUE(keine.Errors().empty());
}

TEST_F(R500, MixerPartnersAndImpossibleModes)
{
    std::vector<uint8_t> misch = Slot(Aus(8));
    // Low nibble 3 is the mixer mode; the high nibble keeps the A that output 1 also writes at its
    // defaults.
    misch[0] = 0xA3;
    Image image(misch);
    const char* pos = image.Start();
    Aus(8).LiesEeprom(image.image, pos);
    EXPECT_EQ(Aus(8).m_DigTyp.GetWert(), r500AusDigTyp::Mischer);
    // Output 9 finds out here that 8 is a mixer. From then on it counts as used and shows 8's
    // designation instead of its own.
    EXPECT_TRUE(Aus(9).UpdateMischPartner());
    EXPECT_TRUE(Aus(9).IsMischPartner());
    EXPECT_FALSE(Aus(9).Unbenutzt());
    Aus(8).SetBez(0, 1, 0);
    EXPECT_EQ(Aus(9).GetBez(), "Misch.Hzkr");
    EXPECT_EQ(Aus(8).GetKurzText(), "A8/A9 - Misch.Hzkr");
    EXPECT_NE(r500test::Xml([&](auto& w) { Aus(9).Save(w); }), "");

    // Read again, a partner whose own record holds a mode starts from its
    // defaults as it did on the first read.
    std::vector<uint8_t> eigen = Slot(Aus(9));
    eigen[0] = 0xA1;
    eigen[1] = 5;
    for (int runde = 0; runde < 2; ++runde) {
        Image acht(misch), neun(eigen);
        // Output 8 is read before 9, since 9 is a partner through 8's mode. The mode 1 and the 5
        // in byte 1 of 9's own record must be dropped in both rounds.
        pos = acht.Start();
        Aus(8).LiesEeprom(acht.image, pos);
        pos = neun.Start();
        Aus(9).LiesEeprom(neun.image, pos);
        EXPECT_TRUE(Aus(9).IsMischPartner()) << runde;
        EXPECT_EQ(Aus(9).m_DigTyp.GetWert(), 0) << runde;
        EXPECT_EQ(Aus(9).m_Verz.GetWert(), 0) << runde;
    }

    // A mixer on output 4 is no mode output 4 has.
    Image vier(misch);
    pos = vier.Start();
    Aus(4).LiesEeprom(vier.image, pos);
    EXPECT_EQ(Aus(4).m_DigTyp.GetWert(), 0);
    EXPECT_EQ(vier.Errors(), std::vector<std::string>{"Adresse 0x0000: Ausgang 4 kann Modus 3 nicht haben"});

    EXPECT_TRUE(Aus(1).ModusMoeglich(Aus(1)));
    // Speed control is mode 2, and output 4's mask 3 has no bit 2.
    r500Ausgang dreh(rgl.Get(), 1, r500AusTyp::Digital);
    dreh.m_DigTyp.SetWert(r500AusDigTyp::Drehzahl);
    EXPECT_FALSE(Aus(4).ModusMoeglich(dreh));
}

// A designation reads the entry of its group's list, with its index, or
// "Fehler" past the lists: in every mode, group and number, the text
// GetBez gives is the one the lists the dialogs show hold.
TEST_F(R500, DesignationsAreTheEntriesOfTheirLists)
{
    rgl->m_BenDefBez.SetText(2, "Eigener Text");
    // Builds the expected text from the lists alone, with the range checks first, so GetBez is
    // compared with a second way to the same answer.
    const auto ausListen = [](const r500Bezeichnung& b) -> wxString {
        const std::vector<wxArrayString>& listen = b.GetBezListen();
        if (b.GetBezGrp() >= listen.size() || b.GetBezNr() >= listen[b.GetBezGrp()].size())
            return "Fehler";
        return r500Bezeichnung::BezText(listen[b.GetBezGrp()], b.GetBezNr(), b.GetBezIdx());
    };
    // Runs 7 groups, 21 numbers and 3 indexes, 441 combinations, which go past the ends of the
    // lists; a group beyond them must count 0 entries. A failed ASSERT leaves just this lambda, so
    // the calling test goes on.
    const auto alle = [&](r500Bezeichnung& b, const std::function<wxString()>& erwartet, const char* was) {
        for (uint8_t grp = 0; grp < 7; ++grp)
            for (uint8_t nr = 0; nr < 21; ++nr)
                for (uint8_t idx : std::initializer_list<uint8_t>{0, 3, 12}) {
                    b.SetBez(grp, nr, idx);
                    ASSERT_EQ(b.GetBez(), erwartet())
                        << was << " " << int(grp) << "/" << int(nr) << "/" << int(idx);
                    ASSERT_EQ(b.GetBezListeAnz(grp),
                              grp < b.GetBezListen().size() ? b.GetBezListen()[grp].size() : 0u);
                }
    };

    for (uint8_t modus : std::initializer_list<uint8_t>{r500AusDigTyp::Unbenutzt, r500AusDigTyp::Schalt,
                                                        r500AusDigTyp::Drehzahl, r500AusDigTyp::Mischer,
                                                        r500AusDigTyp::Datenleitung, 7}) {
        // SetWert does not ask for output 4's possible modes, so the mixer and even 7 can be set
        // here.
        Aus(4).m_DigTyp.SetWert(modus);
        alle(
            Aus(4), [&] { return ausListen(Aus(4)); }, "output");
        // Back to group 0 before the groups are counted, because the loops above left group 6 set.
        // The user-defined group is the last one in the modes that have it, and its entry 2 was
        // given a text above.
        Aus(4).SetBez(0, 0, 0);
        const size_t gruppen = Aus(4).GetBezGruppen().size();
        Aus(4).SetBez(uint8_t(gruppen - 1), 2, 0);
        const bool benDef = gruppen > 1 && modus != 7 && modus != r500AusDigTyp::Datenleitung;
        EXPECT_EQ(Aus(4).GetBenDefBezNr(), benDef ? 2 : -1) << int(modus);
    }
    Aus(4).m_DigTyp.SetWert(r500AusDigTyp::Mischer);
    Aus(4).SetBez(1, 2, 4);
    EXPECT_TRUE(Aus(5).UpdateMischPartner());
    // The partner's own designation is ignored: whatever is set on output 5, the text is that of
    // output 4, entry 2 with index 4 appended.
    alle(
        Aus(5), [&] { return wxString("Eigener Text4"); }, "partner");
    EXPECT_EQ(Aus(5).GetBenDefBezNr(), 2);
    // An analog output shows the name of its type, whatever designation is set.
    alle(
        Aus(15), [&] { return Aus(15).m_AusTyp.GetText(); }, "analog");

    for (uint8_t typ :
         std::initializer_list<uint8_t>{r500EinTyp::Digital, r500EinTyp::Analog, r500EinTyp::Impuls}) {
        Ein(15).SetTyp(typ);
        alle(
            Ein(15), [&] { return ausListen(Ein(15)); }, "input");
    }
}

TEST_F(R500, OutputXmlAndAnalogMode)
{
    EXPECT_EQ(r500test::Xml([&](auto& w) { Aus(3).Save(w); }), "");
    // Unlike the unused digital output above, an analog output is saved even at its defaults.
    EXPECT_EQ(r500test::Xml([&](auto& w) { Aus(15).Save(w); }),
              "<aus nr=\"15\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"2\" mgrs1=\"0\" mgrs2=\"100\" pgrs1=\"0\" "
              "pgrs2=\"200\" spg=\"200\" ana=\"1\"/>");
    r500Ausgang& a = Aus(15);
    EXPECT_EQ(a.m_Spg.GetText(), "10.00 V");
    a.SetAnaModus(r500AusAnaModus::PWM);
    EXPECT_EQ(a.m_Spg.GetText(), "100.0 %");
    // Output 16 writes 0xFF in this byte at its defaults; PWM clears bit 1, which gives 0xFD.
    EXPECT_EQ(Slot(a)[5], 0xFD);

    r500Ausgang& d = Aus(6);
    d.m_DigTyp.SetWert(r500AusDigTyp::Drehzahl);
    d.m_Nachlauf.SetWert(100);
    const std::string xml = r500test::Xml([&](auto& w) { d.Save(w); });
    EXPECT_EQ(xml, "<aus nr=\"6\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" dig=\"2\" wp=\"0\" verz=\"0\" nl=\"100\" "
                   "lz=\"92\" rgl_e=\"0\" sx=\"0\"/>");
    r500Ausgang geladen(rgl.Get(), 6, r500AusTyp::Digital);
    geladen.SetMoeglich(7);
    Leser leser(xml);
    geladen.Load(leser.reader);
    EXPECT_TRUE(geladen == d);
    const std::string doku = Doku([&](DokuTextFile& t) { d.ZuText(t); });
    EXPECT_NE(doku.find("Drehzahlreg."), std::string::npos) << doku;
    EXPECT_NE(doku.find("Wellenpaket"), std::string::npos) << doku;
}

TEST_F(R500, AntiBlockingProtection)
{
    r500AntiBlockierSchutz& abs = rgl->m_AntiBlockierSchutz;
    // 0x41 sets bits 0 and 6, Monday and Sunday, and appears as 65 in the XML. The time counts in
    // ten-minute steps: 36 is 360 minutes, shown as 06:00.
    abs.m_Tage.SetWert(0x41);
    abs.m_Zeit.SetWert(36);
    // Output n is bit n - 1: outputs 1 and 16 give 0x8001, written low byte first as 0x01, 0x80
    // and saved as 32769.
    abs.m_AusVar.SetAusgang(1, true);
    abs.m_AusVar.SetAusgang(16, true);
    std::vector<char> buffer(4);
    char* pos = buffer.data();
    abs.SchreibEeprom(pos);
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.end()), (std::vector<uint8_t>{0x41, 36, 0x01, 0x80}));
    const std::string xml = r500test::Xml([&](auto& w) { abs.Save(w); });
    EXPECT_EQ(xml, "<abs wt=\"65\" az=\"36\"><av name=\"Sch\" bits=\"32769\"/></abs>");
    r500AntiBlockierSchutz geladen;
    Leser leser(xml);
    geladen.Load(leser.reader);
    EXPECT_TRUE(geladen == abs);
    const std::string doku = Doku([&](DokuTextFile& t) { abs.ZuText(t); });
    EXPECT_NE(doku.find("Mo, So"), std::string::npos) << doku;
    EXPECT_NE(doku.find("06:00 Uhr"), std::string::npos) << doku;
    EXPECT_NE(doku.find("1, 16"), std::string::npos) << doku;
}

} // namespace
