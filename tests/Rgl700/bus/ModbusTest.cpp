// The Modbus: serial settings and bus block against the image layout (images
// pre-filled with 0xA5), the rules between function, data type, byte order
// and role, channel records and project elements, and the address checks.
#include "BusTestSupport.h"
#include "FakeReglerQ9.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "codec/DokuTextFile.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>

#include <gtest/gtest.h>

using bustest::Feld;
using bustest::FilledImage;
using pelkotest::ExpectAsserts;
using pelkotest::FakeReglerQ9;

namespace
{

// Runs the Modbus block of a fake controller with three inputs and two outputs through its image,
// project, documentation and simulation forms. The counts must be set before a block is built,
// because its constructor creates the channels from them, with one extra entry at index 0. Many
// tests write an object into an image filled with 0xA5, compare bytes at fixed offsets, then read
// it back under several format versions. Others set up a whole block, because an output's limits
// and an input's device and address depend on the role that the owning block holds; a channel
// built with a null owner behaves as under a master.
class Modbus : public bustest::KanalTest
{
protected:
    Modbus()
    {
        regler.anz[FakeReglerQ9::ModbusEin] = 3;
        regler.anzModbusAus = 2;
    }
};

// Joins the labels with "|", so one comparison covers their number, order and wording.
std::string Texte(const WertEnum& w)
{
    std::string s;
    for (const wxString& t : w.GetTexte())
        s += (s.empty() ? "" : "|") + t.utf8_string();
    return s;
}

// ---------------------------------------------------------------- settings

TEST(ModbusSettings, ImageBytesAndCommonAddressSpaceByVersion)
{
    using S = r700ModbSettings;
    S s;
    // The values differ from the defaults where the range allows it, so a field that is not
    // written or read shows up.
    bustest::Setze(s, Feld{&S::m_MasterSlave, 1}, Feld{&S::m_Geraet, 200}, Feld{&S::m_Baudrate, 7},
                   Feld{&S::m_Parity, 2}, Feld{&S::m_Stopbits, 2}, Feld{&S::m_AdrRaum, 1});
    FilledImage img(0x40);
    bustest::Schreib(s, img, 7);
    // Six values take seven bytes: the device has two, low byte first, so 200 appears as C8 00.
    EXPECT_EQ(img.Hex(0, 7), "01 C8 00 07 02 02 01");
    // The settings fill 7 of the 0x40 bytes reserved for them. The rest must keep the 0xA5
    // filling, so writing may not clear it.
    EXPECT_TRUE(img.Untouched(7, 0x40));

    for (int version : {15, 16}) {
        r700ModbSettings back;
        // Before version 16 the record ends after six bytes. The seventh still holds 1 in the
        // image, but must not be read, so the common address space stays at 0.
        bustest::Lies(back, img, version, version >= 16 ? 7 : 6);
        EXPECT_EQ(back.m_MasterSlave.GetWert(), 1);
        EXPECT_EQ(back.m_Geraet.GetWert(), 200);
        EXPECT_EQ(back.m_Baudrate.GetWert(), 7);
        EXPECT_EQ(back.m_Parity.GetWert(), 2);
        EXPECT_EQ(back.m_Stopbits.GetWert(), 2);
        EXPECT_EQ(back.m_AdrRaum.GetWert(), version >= 16 ? 1 : 0) << version;
    }
}

TEST(ModbusSettings, BadImageValuesAreReportedAndKeepTheirValue)
{
    FilledImage img(0x40);
    // Each of the six values lies just outside its range; the two zeros after the role form the
    // device.
    const char bytes[] = {2, 0, 0, 8, 3, 3, 2};
    std::copy(std::begin(bytes), std::end(bytes), img.Data());
    img.image.SetDataFormatVersion(21);
    r700ModbSettings s;
    // 17 is neither the default nor a limit, so finding it again proves that the refused device
    // left the old value alone instead of being clamped to 1.
    s.m_Geraet = 17;
    const char* pos = img.Data();
    s.LiesEeprom(img.image, pos);
    // One message is expected for each refused value, and reading goes on after the first.
    EXPECT_EQ(img.Errors().size(), 6u);
    EXPECT_EQ(s.m_MasterSlave.GetWert(), 0);
    EXPECT_EQ(s.m_Geraet.GetWert(), 17);
    EXPECT_EQ(s.m_Baudrate.GetWert(), 0);
    EXPECT_EQ(s.m_Parity.GetWert(), 0);
    EXPECT_EQ(s.m_Stopbits.GetWert(), 1);
    EXPECT_EQ(s.m_AdrRaum.GetWert(), 0);
}

TEST(ModbusSettings, ProjectElements)
{
    r700ModbSettings s;
    s.m_MasterSlave = 1;
    s.m_Geraet = 9;
    s.m_AdrRaum = 1;
    s.m_Baudrate = 3;
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { s.Save(w); });
    // The project order differs from the image: the address space follows the device here, but is
    // the last byte there.
    EXPECT_EQ(
        xml, "<wert name=\"MaSl\" val=\"1\"/><wert name=\"Ger\" val=\"9\"/><wert name=\"AdrR\" val=\"1\"/>"
             "<wert name=\"Baud\" val=\"3\"/><wert name=\"ParB\" val=\"0\"/><wert name=\"Stop\" val=\"1\"/>");
    struct Case {
        const char* version;
        int adrRaum;
    };
    // Both runs read the same text with AdrR set to 1, so only the file version decides whether it
    // is taken.
    for (const Case& c : {Case{"1.0.15", 1}, Case{"1.0.14", 0}}) {
        bustest::Reader r;
        r.Start(xml, c.version);
        r700ModbSettings back;
        back.Load(r);
        EXPECT_EQ(back.m_MasterSlave.GetWert(), 1);
        EXPECT_EQ(back.m_Geraet.GetWert(), 9);
        EXPECT_EQ(back.m_Baudrate.GetWert(), 3);
        EXPECT_EQ(back.m_AdrRaum.GetWert(), c.adrRaum) << c.version;
    }
    // Out of range: numbers are clamped, a choice past its labels becomes the
    // first one.
    bustest::Reader r;
    r.Start("<wert name=\"Stop\" val=\"9\"/><wert name=\"Ger\" val=\"0\"/><wert name=\"Baud\" val=\"99\"/>"
            "<wert name=\"MaSl\" val=\"-1\"/>");
    r700ModbSettings back;
    // A start value of 2 tells the expected 0 apart from both a kept value and an untouched
    // default.
    back.m_Baudrate = 2;
    back.Load(r);
    EXPECT_EQ(back.m_Stopbits.GetWert(), 2);
    EXPECT_EQ(back.m_Geraet.GetWert(), 1);
    EXPECT_EQ(back.m_Baudrate.GetWert(), 0);
    EXPECT_EQ(back.m_MasterSlave.GetWert(), 0);
}

// ---------------------------------------------------------------- bus block

TEST_F(Modbus, BlockLayoutAndSize)
{
    r700Modbus bus(&regler);
    // One entry more than the controller has channels, since index 0 is not a real channel and
    // takes no room in the block.
    ASSERT_EQ(bus.m_Eingaenge.size(), 4u);
    ASSERT_EQ(bus.m_Ausgaenge.size(), 3u);
    // 64 bytes of settings, three inputs of 64 and two outputs of 48 make 352 bytes, or 0x160.
    EXPECT_EQ(bus.GetBlockGroesse(), 0x40 + 3 * 0x40 + 2 * 0x30);
    bus.m_Eingaenge[2].SetTyp(r700NWEinAus::Digital);
    FilledImage img(0x200);
    bustest::Schreib(bus, img, 0x40 + 3 * 0x40 + 2 * 0x30);
    EXPECT_TRUE(img.Untouched(7, 0x40));
    // Input n starts at n * 0x40 and holds its kind in byte 3. The outputs start at 0x100, 0x30
    // apart, with their kind in byte 14.
    EXPECT_EQ(img[0x40 + 3], 0);   // input 1 unused
    EXPECT_EQ(img[0x80 + 3], 1);   // input 2 digital
    EXPECT_EQ(img[0x100 + 14], 1); // output 1 digital
    EXPECT_EQ(img[0x130 + 43], 2); // output 2's constant
    // 0x160 is the end of the block; a channel written too many would show here.
    EXPECT_TRUE(img.Untouched(0x160, 0x200));

    r700Modbus back(&regler);
    bustest::Lies(back, img, 21, bus.GetBlockGroesse());
    EXPECT_EQ(back.m_Eingaenge[2].GetNWTyp(), r700NWEinAus::Digital);
    EXPECT_TRUE(back.m_Eingaenge[2].IsGleich(bus.m_Eingaenge[2]));
    EXPECT_TRUE(img.Errors().empty());

    // A model without Modbus channels: the settings alone.
    FakeReglerQ9 ohne;
    EXPECT_EQ(r700Modbus(&ohne).GetBlockGroesse(), 0x40);
    // A block can exist without a controller and then has no channel entries, not even the one at
    // index 0.
    EXPECT_TRUE(r700Modbus(nullptr).m_Eingaenge.empty());
}

TEST_F(Modbus, CopiesPointAtThemselves)
{
    r700Modbus bus(&regler);
    // Settings and channels each hold a pointer to their block. A copy that took the pointers over
    // unchanged would ask the original for its role, so all of them must name the block they sit
    // in.
    auto zeigtAuf = [](const r700Modbus& b) {
        if (b.m_Settings.m_Owner != &b)
            return false;
        for (const r700ModbusEingang& e : b.m_Eingaenge)
            if (e.GetOwner() != &b)
                return false;
        for (const r700ModbusAusgang& a : b.m_Ausgaenge)
            if (a.GetOwner() != &b)
                return false;
        return true;
    };
    auto kopie = std::make_unique<r700Modbus>(bus);
    EXPECT_TRUE(zeigtAuf(*kopie));
    // The target has no channels at first, so the assignment must bring over the entries and also
    // redirect their owners.
    r700Modbus zugewiesen(nullptr);
    zugewiesen = *kopie;
    EXPECT_TRUE(zeigtAuf(zugewiesen));
    EXPECT_EQ(zugewiesen.m_Ausgaenge.size(), 3u);

    // The copy's outputs follow the copy's role, not the original's, and
    // outlive it.
    kopie->m_Ausgaenge[1].SetTyp(r700NWEinAus::Analog);
    kopie->SetMasterSlave(r700ModbSettings::Slave);
    r700Modbus zweite(*kopie);
    // The source of the second copy is destroyed before that copy is used, so the role must come
    // from the copy itself.
    kopie.reset();
    zweite.m_Ausgaenge[1].SetFunktion(6);
    // Under a master, function 6 would not allow type 7. It is accepted because the copy took over
    // the role Slave.
    zweite.m_Ausgaenge[1].m_Datentyp = 7;
    EXPECT_EQ(zweite.m_Ausgaenge[1].m_Datentyp.GetWert(), 7);
    // Returning to Master applies the limit of function 6 again, and 7 falls back to 2.
    zweite.SetMasterSlave(r700ModbSettings::Master);
    EXPECT_EQ(zweite.m_Ausgaenge[1].m_Datentyp.GetWert(), 2);
    EXPECT_TRUE(zeigtAuf(bus));
    EXPECT_EQ(bus.m_Settings.m_MasterSlave.GetWert(), 0);
}

TEST_F(Modbus, SlaveRoleInTheImageFreesTheOutputsBeforeTheirRecords)
{
    r700Modbus bus(&regler);
    bus.SetMasterSlave(r700ModbSettings::Slave);
    bus.m_Ausgaenge[1].SetTyp(r700NWEinAus::Analog);
    // Type 7 and byte order 3 are possible with function 6 only because the block is already a
    // slave; the role has to be set first.
    bus.m_Ausgaenge[1].m_Datentyp = 7;
    bus.m_Ausgaenge[1].m_Byteorder = 3;
    FilledImage img(0x200);
    char* pos = img.Data();
    bus.SchreibEeprom(pos);
    img.image.SetDataFormatVersion(21);

    r700Modbus back(&regler);
    // The reading block starts under the tighter limits. The role at the front of the image must
    // lift them before the output records are read, or both values would be refused.
    back.m_Ausgaenge[1].SetTyp(r700NWEinAus::Analog); // master, function 6: restricted
    const char* rpos = img.Data();
    back.LiesEeprom(img.image, rpos);
    EXPECT_TRUE(img.Errors().empty());
    EXPECT_EQ(back.m_Ausgaenge[1].m_Datentyp.GetWert(), 7);
    EXPECT_EQ(back.m_Ausgaenge[1].m_Byteorder.GetWert(), 3);

    // The same record under a master is refused value by value.
    img.Data()[0] = 0;
    r700Modbus master(&regler);
    rpos = img.Data();
    master.LiesEeprom(img.image, rpos);
    EXPECT_EQ(master.m_Ausgaenge[1].m_Datentyp.GetWert(), 2);
    EXPECT_EQ(master.m_Ausgaenge[1].m_Byteorder.GetWert(), 0);
    EXPECT_EQ(img.Errors().size(), 2u);
}

TEST_F(Modbus, ProjectBlockRoundTripAndLibraries)
{
    r700Modbus bus(&regler);
    bus.m_Settings.m_Geraet = 12;
    bus.SetMasterSlave(r700ModbSettings::Slave);
    bus.m_Eingaenge[3].SetTyp(r700NWEinAus::Analog);
    bus.m_Eingaenge[3].m_Adr = 40;
    // An output is saved only if it counts as used; this entry makes output 2 count as placed.
    // Output 1 gets none and must be missing from the text.
    regler.platziert.insert({12, 2});
    bus.m_Ausgaenge[2].SetTyp(r700NWEinAus::Analog);
    bus.m_Ausgaenge[2].m_Datentyp = 6;
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bus.Save(w); });
    EXPECT_EQ(
        xml.rfind("<rgl block=\"Modbus\"><wert name=\"MaSl\" val=\"1\"/><wert name=\"Ger\" val=\"12\"/>", 0),
        0u)
        << xml;
    // Neither the unused input 1 nor the unplaced output 1 may leave an element.
    EXPECT_EQ(xml.find("nr=\"1\""), std::string::npos);
    EXPECT_NE(xml.find("<modbe nr=\"3\""), std::string::npos);
    EXPECT_NE(xml.find("<modba nr=\"2\""), std::string::npos);

    bustest::Reader r;
    r.Start(xml);
    r700Modbus back(&regler);
    back.Load(r);
    EXPECT_EQ(back.m_Settings.m_MasterSlave.GetWert(), 1);
    EXPECT_EQ(back.m_Settings.m_Geraet.GetWert(), 12);
    EXPECT_TRUE(back.m_Eingaenge[3].IsGleich(bus.m_Eingaenge[3]));
    EXPECT_EQ(back.m_Ausgaenge[2].m_Datentyp.GetWert(), 6);
    // Saving the loaded block must give the same text again, which also covers the fields not
    // compared one by one.
    EXPECT_EQ(bustest::Saved([&](d2aIOHandlerXMLWrite& w) { back.Save(w); }), xml);

    // Libraries from 1.0.15 carry the settings; older ones none.
    EXPECT_EQ(bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bus.Save(w); }, true), xml);
    r700Modbus ausLib(&regler);
    bustest::AusBibliothek(ausLib, xml, "1.0.15");
    EXPECT_EQ(ausLib.m_Settings.m_Geraet.GetWert(), 12);

    // Older libraries carry no role: without an element to ask about (the
    // library loader's prompt is tested with the library files) the load
    // is abandoned.
    r700Modbus ausAlt(&regler);
    try {
        bustest::AusBibliothek(
            ausAlt, "<rgl block=\"Modbus\"><modbe nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\"/></rgl>",
            "1.0.14");
        // Reached only if the load returns without throwing, which would mean that the missing
        // role went unnoticed.
        ADD_FAILURE() << "an old library without a role loaded";
    } catch (const d2aIOHandlerXMLException& e) {
        EXPECT_EQ(e.GetMessage(), "Missing Modbus settings (master/slave)");
    }

    // The counter must exist before the load, because the wrong block name is reported by an
    // assert and not by an exception.
    ExpectAsserts expect;
    bustest::Reader falsch;
    falsch.Start("<rgl block=\"CAN\"></rgl>");
    r700Modbus b(nullptr);
    b.Load(falsch);
    EXPECT_TRUE(expect.Count() >= 1u);
}

} // namespace

namespace
{

// ---------------------------------------------------------------- rules

TEST_F(Modbus, FunctionFollowsTheInputsSignalKind)
{
    r700ModbusEingang e(&regler, nullptr, 1);
    // An unused input has no kind to limit it, so all 17 functions are on offer and the value
    // rests at 1.
    EXPECT_EQ(e.m_Funktion.GetWert(), 1);
    EXPECT_EQ(e.m_Funktion.GetAnz(), 17);
    e.SetTyp(r700NWEinAus::Analog);
    e.m_Funktion = 4;
    // Setting the same kind again still resets the function, from 4 to 3. Code that sets both must
    // therefore set the kind first.
    e.SetTyp(r700NWEinAus::Analog);
    EXPECT_EQ(e.m_Funktion.GetWert(), 3);
    EXPECT_EQ(Texte(e.m_Funktion), "3 - Read holding registers|4 - Read input registers");
    e.SetTyp(r700NWEinAus::Digital);
    EXPECT_EQ(e.m_Funktion.GetWert(), 1);
    EXPECT_EQ(Texte(e.m_Funktion), "1 - Read coils|2 - Read discrete inputs");
    // Going back to unused lifts the limit and restores the full list.
    e.SetTyp(r700NWEinAus::Unbenutzt);
    EXPECT_EQ(e.m_Funktion.GetWert(), 1);
    EXPECT_EQ(e.m_Funktion.GetAnz(), 17);
    // The data type and byte order of an input are never restricted.
    e.SetTyp(r700NWEinAus::Analog);
    e.m_Datentyp = 7;
    e.m_Byteorder = 3;
    EXPECT_EQ(e.m_Datentyp.GetWert(), 7);
    EXPECT_EQ(e.m_Byteorder.GetWert(), 3);
}

TEST_F(Modbus, OutputDataTypeFollowsFunctionAndRole)
{
    // The output is taken from a block and not built alone, because its limits change with the
    // role set further down.
    r700Modbus bus(&regler);
    r700ModbusAusgang& a = bus.m_Ausgaenge[1];
    EXPECT_EQ(a.m_Funktion.GetWert(), 5);
    EXPECT_EQ(Texte(a.m_Funktion), "5 - Write single coil|15 - Write multiple coils");
    EXPECT_EQ(a.m_Datentyp.GetAnz(), 8);

    // Both values are allowed while the output is digital. The change to analog brings function 6,
    // which allows types 0 to 3 and orders 0 and 1, so 6 becomes 2 and 3 becomes 0.
    a.m_Datentyp = 6;
    a.m_Byteorder = 3;
    a.SetTyp(r700NWEinAus::Analog);
    EXPECT_EQ(a.m_Funktion.GetWert(), 6);
    EXPECT_EQ(a.m_Datentyp.GetWert(), 2);
    EXPECT_EQ(a.m_Byteorder.GetWert(), 0);
    EXPECT_EQ(Texte(a.m_Datentyp), "8-bit signed integer|8-bit unsigned integer|16-bit signed integer|"
                                   "16-bit unsigned integer");
    EXPECT_EQ(Texte(a.m_Byteorder), "Big-endian|Little-endian");
    a.m_Datentyp = 1;
    a.m_Byteorder = 1;
    // Choosing the function again must not reset values that already fit: type 1 and order 1 stay.
    a.SetFunktion(6);
    EXPECT_EQ(a.m_Datentyp.GetWert(), 1);
    EXPECT_EQ(a.m_Byteorder.GetWert(), 1);

    // Function 16 widens both lists, but the chosen type remains.
    a.SetFunktion(16);
    EXPECT_EQ(a.m_Datentyp.GetAnz(), 8);
    EXPECT_EQ(a.m_Byteorder.GetAnz(), 4);
    EXPECT_EQ(a.m_Datentyp.GetWert(), 1);
    a.SetFunktion(5); // not allowed for an analog output: the first allowed one
    EXPECT_EQ(a.m_Funktion.GetWert(), 6);

    // The output still has function 6, yet a slave offers every type and order, as the function
    // does not limit what it holds.
    bus.SetMasterSlave(r700ModbSettings::Slave);
    a.m_Datentyp = 7;
    EXPECT_EQ(a.m_Datentyp.GetWert(), 7);
    EXPECT_EQ(a.m_Byteorder.GetAnz(), 4);
    bus.SetMasterSlave(r700ModbSettings::Master);
    // The change of role acts at once on outputs that already exist: 7 no longer fits and becomes
    // 2.
    EXPECT_EQ(a.m_Datentyp.GetWert(), 2);
    EXPECT_EQ(a.m_Datentyp.GetAnz(), 4);
    // The narrow list belongs to function 6, not to the role Master alone.
    EXPECT_EQ(bus.m_Ausgaenge[2].m_Datentyp.GetAnz(), 8); // digital, function 5
}

// ---------------------------------------------------------------- input records

r700ModbusEingang AnalogerEingang(FakeReglerQ9& regler, r700Modbus* owner)
{
    using E = r700ModbusEingang;
    using W = r700NWEingWerte;
    E e(&regler, owner, 3);
    e.SetBez(1, 2, 3);
    // The kind comes before the function, since SetTyp would put the 4 back to 3.
    e.SetTyp(r700NWEinAus::Analog);
    bustest::Setze(e, Feld{&E::m_Funktion, 4}, Feld{&E::m_Geraet, 7}, Feld{&E::m_Adr, 0x0102},
                   Feld{&E::m_Intervall, 60}, Feld{&E::m_Datentyp, 4}, Feld{&E::m_Byteorder, 1});
    // The lower threshold 10 stays below the upper one of 100, so the record is valid and reads
    // back without a message.
    bustest::Setze(e.m_Werte, Feld{&W::m_SensorCheck, 1}, Feld{&W::m_NutzKsSchwelle, 1},
                   Feld{&W::m_NutzUbSchwelle, 1}, Feld{&W::m_WertTimeoutAna, 20}, Feld{&W::m_KsSchwelle, 10},
                   Feld{&W::m_UbSchwelle, 100}, Feld{&W::m_SensorKorr, -5});
    // Values such as 0x0102, -5 and 500 use more than one byte, so byte order and sign show in the
    // image.
    return bustest::Gesetzt(e, Feld{&E::m_Teiler, 10}, Feld{&E::m_Faktor, 3}, Feld{&E::m_VhTimeout, 1},
                            Feld{&E::m_Timeout, 30}, Feld{&E::m_Ruhezeit, 500});
}

TEST_F(Modbus, AnalogInputRecord)
{
    const r700ModbusEingang e = AnalogerEingang(regler, nullptr);
    FilledImage img(0x40);
    bustest::Schreib(e, img);
    // Bytes 0 to 2 are the designation, 3 the kind, 4 the function, 5 and 6 the device, then four
    // each for address and interval. Address 0x0102 appears as 02 01 00 00.
    EXPECT_EQ(img.Hex(0, 22), "01 02 03 02 04 07 00 02 01 00 00 3C 00 00 00 04 01 01 01 00 01 00");
    // The numbers are stored low byte first: -5 is FB FF FF FF, the divisor 10 fills bytes 47 to
    // 50, and the rest time 500 ends the record as F4 01.
    EXPECT_EQ(img.Hex(22, 60), "00 14 00 00 00 0A 00 00 00 00 00 00 00 64 00 00 00 00 00 00 00 "
                               "FB FF FF FF 0A 00 00 00 03 00 00 00 01 1E 00 F4 01");
    // A record uses 60 of its 64 bytes; the last four are passed over, not cleared.
    EXPECT_TRUE(img.Untouched(60, 0x40));

    r700ModbusEingang back(&regler, nullptr, 3);
    bustest::Lies(back, img);
    EXPECT_TRUE(img.Errors().empty());
    EXPECT_TRUE(back.IsGleich(e));
    EXPECT_EQ(back.m_Ruhezeit.GetWert(), 500);
    // Data type 4 takes up two registers.
    EXPECT_EQ(back.GetAnzRegister(), 2);

    // Older images: fields they lack keep their values.
    for (int version : {9, 14, 19}) {
        r700ModbusEingang alt(&regler, nullptr, 3);
        bustest::Lies(alt, img, version);
        // The bytes are in the image each time, so the version alone decides: the choice at
        // time-out is read from version 10 and the time-out from 15. The rest time is still
        // skipped at 19.
        EXPECT_EQ(alt.m_VhTimeout.GetWert(), version >= 10 ? 1 : 0) << version;
        EXPECT_EQ(alt.m_Timeout.GetWert(), version >= 15 ? 30 : 0) << version;
        EXPECT_EQ(alt.m_Ruhezeit.GetWert(), 0) << version;
    }
}

TEST_F(Modbus, OldImagesMoveAnalogDesignationGroups)
{
    struct Case {
        int version, grp, erwartet;
    };
    // Up to some group the old numbers hold, and above it they move: version 6 keeps 26 but turns
    // 27 into 30, version 8 keeps 27 but turns 28 into 30, and version 9 moves nothing.
    for (const Case& c :
         {Case{6, 26, 26}, Case{6, 27, 30}, Case{8, 27, 27}, Case{8, 28, 30}, Case{9, 28, 28}}) {
        r700ModbusEingang e = AnalogerEingang(regler, nullptr);
        FilledImage img(0x40);
        char* pos = img.Data();
        e.SchreibEeprom(pos);
        // The group is patched into the finished image, because it stands for what an older
        // program had written. The number is cleared so that it cannot interfere.
        img.Data()[0] = char(c.grp);
        img.Data()[1] = 0;
        img.image.SetDataFormatVersion(c.version);
        r700ModbusEingang back(&regler, nullptr, 3);
        const char* rpos = img.Data();
        back.LiesEeprom(img.image, rpos);
        EXPECT_EQ(back.GetBezGrp(), c.erwartet) << c.version << " " << c.grp;
    }
}

TEST_F(Modbus, DigitalAndUnusedInputRecords)
{
    r700ModbusEingang d(&regler, nullptr, 2);
    d.SetTyp(r700NWEinAus::Digital);
    d.SetEinheitDigital(r700FktGrDigital(wxString(), 1));
    d.m_Werte.m_WertTimeoutDig.GetWertDigital() = 1;
    d.m_Timeout = 2;
    FilledImage img(0x40);
    char* pos = img.Data();
    d.SchreibEeprom(pos);
    EXPECT_EQ(img.Hex(3, 5), "01 01");
    // Byte 22 is the digital unit and the four after it the start value, the same places an analog
    // input uses.
    EXPECT_EQ(img.Hex(22, 27), "01 01 00 00 00");
    // Thresholds, sensor correction, divisor and factor have no meaning for a digital input. Their
    // bytes are skipped, and the time-out fields keep their fixed place from byte 55 on.
    EXPECT_TRUE(img.Untouched(27, 55));
    EXPECT_EQ(img.Hex(55, 60), "00 02 00 00 00");

    r700ModbusEingang u(&regler, nullptr, 2);
    FilledImage leer(0x40);
    pos = leer.Data();
    u.SchreibEeprom(pos);
    // An unused input stops writing after byte 21, but still moves the position by the full
    // record, as the next channel would otherwise land in the wrong place.
    EXPECT_EQ(pos - leer.Data(), 0x40);
    EXPECT_EQ(leer.Hex(3, 5), "00 01");
    EXPECT_TRUE(leer.Untouched(22, 0x40));
    leer.image.SetDataFormatVersion(21);
    const char* rpos = leer.Data();
    r700ModbusEingang back(&regler, nullptr, 2);
    back.LiesEeprom(leer.image, rpos);
    EXPECT_EQ(rpos - leer.Data(), 0x40);
    // The 0xA5 bytes behind byte 21 would be bad values if they were checked, so reading must skip
    // them for an unused input as well.
    EXPECT_TRUE(leer.Errors().empty());
}

TEST_F(Modbus, SlaveInputsTakeTheirAddressByVersion)
{
    struct Case {
        int typ;
        int version;
        int adr;
    };
    // For input 3, version 15 derives the address: 4 when analog, 2 when digital. From version 16
    // the 77 in the image is taken.
    const Case cases[] = {{r700NWEinAus::Analog, 15, 4},
                          {r700NWEinAus::Digital, 15, 2},
                          {r700NWEinAus::Analog, 16, 77},
                          {r700NWEinAus::Digital, 16, 77}};
    for (const Case& c : cases) {
        r700Modbus bus(&regler);
        bus.SetMasterSlave(r700ModbSettings::Slave);
        r700ModbusEingang e(&regler, &bus, 3);
        e.SetTyp(c.typ);
        e.m_Adr = 77;
        FilledImage img(0x40);
        char* pos = img.Data();
        e.SchreibEeprom(pos);
        img.Data()[4] = 2; // function and device bytes the slave does not read
        img.Data()[5] = 99;
        img.image.SetDataFormatVersion(c.version);
        r700ModbusEingang back(&regler, &bus, 3);
        // Neither the default nor the 99 in the image, so 42 at the end shows that a slave leaves
        // the device untouched.
        back.m_Geraet = 42;
        const char* rpos = img.Data();
        back.LiesEeprom(img.image, rpos);
        EXPECT_EQ(back.m_Adr.GetWert(), c.adr) << c.typ << " " << c.version;
        // The patched function 2 would be valid for a digital input, so the 1 shows that the byte
        // is ignored and not merely refused.
        EXPECT_EQ(back.m_Funktion.GetWert(), c.typ == r700NWEinAus::Analog ? 3 : 1);
        EXPECT_EQ(back.m_Geraet.GetWert(), 42);
        EXPECT_TRUE(img.Errors().empty());
    }
}

TEST_F(Modbus, OldDivisorZeroMeansOne)
{
    r700ModbusEingang e = AnalogerEingang(regler, nullptr);
    FilledImage img(0x40);
    char* pos = img.Data();
    e.SchreibEeprom(pos);
    // Bytes 47 to 50 hold the divisor.
    std::fill(img.Data() + 47, img.Data() + 51, 0);
    for (int version : {12, 13}) {
        img.image.SetDataFormatVersion(version);
        r700ModbusEingang back(&regler, nullptr, 3);
        // The preset 5 separates the two results: version 12 turns the stored 0 into 1, while
        // version 13 refuses it and keeps the 5.
        back.m_Teiler = 5;
        const char* rpos = img.Data();
        back.LiesEeprom(img.image, rpos);
        EXPECT_EQ(back.m_Teiler.GetWert(), version == 12 ? 1 : 5) << version;
        EXPECT_EQ(back.m_Faktor.GetWert(), 3);
    }
    // The image gathers messages over both rounds, so the one message belongs to version 13; the
    // old zero is taken silently.
    EXPECT_EQ(img.Errors().size(), 1u);
}

TEST_F(Modbus, SensorCheckThresholdConflict)
{
    for (int nutzung : {0, 1}) {
        r700ModbusEingang e = AnalogerEingang(regler, nullptr);
        e.m_Werte.m_UbSchwelle = 100;
        // 99 and 100 are still in order, so the record is written correctly; the conflict is made
        // in the bytes afterwards.
        e.m_Werte.m_KsSchwelle = 99;
        FilledImage img(0x40);
        char* pos = img.Data();
        e.SchreibEeprom(pos);
        img.Data()[27] = 100; // short-circuit threshold 100
        // Byte 20 says whether the upper threshold is in use. Equal limits count as a conflict
        // only when it is; otherwise the same bytes read without a message.
        img.Data()[20] = char(nutzung);
        img.image.SetDataFormatVersion(21);
        r700ModbusEingang back(&regler, nullptr, 3);
        const char* rpos = img.Data();
        back.LiesEeprom(img.image, rpos);
        const auto errors = img.Errors();
        ASSERT_EQ(errors.size(), nutzung ? 1u : 0u);
        if (nutzung) {
            // 0x0026 is offset 38, the last of the four bytes that hold the upper threshold.
            EXPECT_NE(errors[0].find("0x0026"), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("Sensorcheck"), std::string::npos) << errors[0];
        }
    }
}

// ---------------------------------------------------------------- output records

TEST_F(Modbus, OutputRecordAndOldIntervals)
{
    r700ModbusAusgang a(&regler, nullptr, 2);
    a.SetBez(0, 1, 0);
    a.SetTyp(r700NWEinAus::Analog);
    // Function 16 must be set before the fields below, because the 6 that comes with the analog
    // kind would not allow data type 6 or byte order 2.
    a.SetFunktion(16);
    using A = r700ModbusAusgang;
    bustest::Setze(a, Feld{&A::m_Geraet, 3}, Feld{&A::m_Adr, 0x1234}, Feld{&A::m_Datentyp, 6},
                   Feld{&A::m_Byteorder, 2}, Feld{&A::m_IntervallSenden, 1}, Feld{&A::m_SendAna, 25},
                   Feld{&A::m_Teiler, 2}, Feld{&A::m_Faktor, 4}, Feld{&A::m_Blockier, 30},
                   Feld{&A::m_Intervall, 5}, Feld{&A::m_Ruhezeit, 20});
    FilledImage img(0x30);
    bustest::Schreib(a, img, 0x30);
    EXPECT_EQ(img.Hex(0, 3), "00 01 00");
    // These bytes start with the kind at 14. The interval 5 sits in bytes 39 to 42, the constant 2
    // in byte 43 and the rest time 20 in the last two.
    EXPECT_EQ(img.Hex(14, 46), "02 10 03 00 34 12 00 00 06 02 01 19 00 02 00 00 00 04 00 00 00 "
                               "1E 00 00 00 05 00 00 00 02 14 00");
    EXPECT_TRUE(img.Untouched(46, 0x30));

    struct Case {
        int version;
        int intervall;
        int ruhezeit;
    };
    // Up to version 16 the interval was stored in minutes, so the 5 becomes 300 seconds; from 17
    // on it is taken as it is. The rest time is missing at 17 and read at 20.
    for (const Case& c : {Case{16, 300, 0}, Case{17, 5, 0}, Case{20, 5, 20}}) {
        r700ModbusAusgang back(&regler, nullptr, 2);
        bustest::Lies(back, img, c.version, 0x30);
        EXPECT_EQ(back.m_Intervall.GetWert(), c.intervall) << c.version;
        EXPECT_EQ(back.m_Ruhezeit.GetWert(), c.ruhezeit) << c.version;
        EXPECT_EQ(back.m_Funktion.GetWert(), 16);
        EXPECT_EQ(back.m_Datentyp.GetWert(), 6);
        EXPECT_EQ(back.m_SendAna.GetWert(), 25);
    }
    // A huge minute count of an old image is clamped, never wrapped.
    std::fill(img.Data() + 39, img.Data() + 43, char(0xFF));
    img.image.SetDataFormatVersion(16);
    r700ModbusAusgang back(&regler, nullptr, 2);
    const char* rpos = img.Data();
    back.LiesEeprom(img.image, rpos);
    EXPECT_EQ(back.m_Intervall.GetWert(), 7200);
    EXPECT_TRUE(img.Errors().empty());
}

// ---------------------------------------------------------------- project elements

TEST_F(Modbus, InputElements)
{
    r700ModbusEingang d(&regler, nullptr, 2);
    d.SetTyp(r700NWEinAus::Digital);
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { d.Save(w); });
    // A digital input saves only the attributes that apply to it; data type, byte order, divisor,
    // factor and thresholds are left out.
    EXPECT_EQ(xml, "<modbe nr=\"2\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" ger=\"1\" funk=\"1\" adr=\"2\" "
                   "rhzt=\"0\" ivzt=\"10\" einhd=\"0\" wto=\"0\" tmot=\"0\" vhwto=\"0\"/>");

    const r700ModbusEingang a = AnalogerEingang(regler, nullptr);
    const std::string axml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { a.Save(w); });
    EXPECT_EQ(axml,
              "<modbe nr=\"3\" bgrp=\"1\" bnr=\"2\" bidx=\"3\" typ=\"2\" ger=\"7\" funk=\"4\" adr=\"258\" "
              "rhzt=\"500\" ivzt=\"60\" dtyp=\"4\" bord=\"1\" teil=\"10\" fakt=\"3\" einha=\"0\" senk=\"-5\" "
              "wto=\"20\" tmot=\"30\" vhwto=\"1\" schk=\"1\" nkss=\"1\" kss=\"10\" nksw=\"0\" ksw=\"0\" "
              "nubs=\"1\" ubs=\"100\" nubw=\"0\" ubw=\"0\"/>");
    bustest::Reader r;
    r.Start(axml);
    r700ModbusEingang back(&regler, nullptr, 3);
    back.Load(r);
    EXPECT_TRUE(back.IsGleich(a));
    EXPECT_EQ(bustest::Saved([&](d2aIOHandlerXMLWrite& w) { back.Save(w); }), axml);

    // Another number's element is left for its own input.
    bustest::Reader fremd;
    fremd.Start(axml);
    // Input 1 is offered an element numbered 3. It must stay unused and leave the reader on that
    // element, so that the matching input can still load it.
    r700ModbusEingang andere(&regler, nullptr, 1);
    andere.Load(fremd);
    EXPECT_TRUE(andere.IsUnbenutzt());
    EXPECT_EQ(fremd.GetTagName(), "modbe");

    struct Case {
        const char* xml;
        const char* version;
        int teiler, wto, funk, adr;
    };
    // The expected values are divisor, start value, function and address. Where an element has no
    // address, input 3 keeps its default of 4. The start value comes from wtoNJ at 1.0.16, but
    // from wto at 1.0.17, although wtoAE says 0.
    const Case cases[] = {
        // Older files: a divisor of 0 means 1; a digital start value by its labels.
        {"<modbe nr=\"3\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"2\" teil=\"0\"/>", "1.0.12", 1, 0, 3, 4},
        {"<modbe nr=\"3\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" einhd=\"1\" wto=\"0\" wtoNJ=\"1\"/>",
         "1.0.16", 1, 1, 1, 4},
        {"<modbe nr=\"3\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" einhd=\"0\" wto=\"1\" wtoAE=\"0\"/>",
         "1.0.17", 1, 1, 1, 4},
        // Out of range: clamped; a function the kind does not allow refused.
        {"<modbe nr=\"3\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"2\" teil=\"0\" funk=\"1\" adr=\"70000\"/>",
         "1.0.20", 1, 0, 3, 65535},
        {"<modbe nr=\"3\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"7\"/>", "1.0.20", 1, 0, 1, 4},
    };
    for (const Case& c : cases) {
        bustest::Reader rc;
        rc.Start(c.xml, c.version);
        r700ModbusEingang e(&regler, nullptr, 3);
        e.Load(rc);
        EXPECT_EQ(e.m_Teiler.GetWert(), c.teiler) << c.xml;
        // Analog and digital inputs keep their start value in different members, so the kind that
        // was loaded decides which one is compared.
        EXPECT_EQ(e.GetNWTyp() == r700NWEinAus::Analog
                      ? e.m_Werte.m_WertTimeoutAna.GetWert()
                      : e.m_Werte.m_WertTimeoutDig.GetWertDigital().GetWert(),
                  c.wto)
            << c.xml;
        EXPECT_EQ(e.m_Funktion.GetWert(), c.funk) << c.xml;
        EXPECT_EQ(e.m_Adr.GetWert(), c.adr) << c.xml;
    }
}

TEST_F(Modbus, OutputElements)
{
    r700Modbus bus(&regler);
    r700ModbusAusgang& a = bus.m_Ausgaenge[2];
    // An output that is neither placed nor given a source leaves no element at all.
    EXPECT_EQ(bustest::Saved([&](d2aIOHandlerXMLWrite& w) { a.Save(w); }), "");
    regler.platziert.insert({12, 2});
    a.m_Intervall = 600;
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { a.Save(w); });
    // Searching backwards from position 0 can match only at the start, so this compares the
    // opening tag and leaves its children open.
    EXPECT_EQ(
        xml.rfind("<modba nr=\"2\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" ger=\"1\" funk=\"5\" adr=\"2\" "
                  "dtyp=\"2\" bord=\"0\" ivs=\"0\" sendd=\"1\" teil=\"1\" fakt=\"1\" rhzt=\"0\" blo=\"10\" "
                  "ivzt=\"600\"><",
                  0),
        0u)
        << xml;
    for (const char* version : {"1.0.16", "1.0.15"}) {
        bustest::Reader r;
        r.Start(xml, version);
        r700ModbusAusgang back(&regler, &bus, 2);
        back.Load(r);
        // A file of 1.0.15 counts in minutes: 600 would be 36000 seconds and is limited to 7200.
        // From 1.0.16 the 600 are seconds already.
        EXPECT_EQ(back.m_Intervall.GetWert(), std::string(version) == "1.0.16" ? 600 : 7200) << version;
    }
    // A slave's file before 1.0.15 did not hold the address.
    bus.SetMasterSlave(r700ModbSettings::Slave);
    bustest::Reader r;
    r.Start(xml, "1.0.14");
    r700ModbusAusgang back(&regler, &bus, 2);
    // The file says 2 and the object 9, so the result 1 can come from neither: it is derived for
    // digital output 2.
    back.m_Adr = 9;
    back.Load(r);
    EXPECT_EQ(back.m_Adr.GetWert(), 1);
}

// ---------------------------------------------------------------- checks

TEST_F(Modbus, AddressOverlap)
{
    auto eingang = [&](int adr, int funk, int dtyp) {
        r700ModbusEingang e(&regler, nullptr, 1);
        e.SetTyp(r700NWEinAus::Analog);
        e.m_Adr = adr;
        e.m_Funktion = funk;
        e.m_Datentyp = dtyp;
        return e;
    };
    // Input a covers registers 10 and 11, as type 4 needs two. b uses register 11 with the same
    // function; c uses the same number through function 4, which is a separate register area.
    const r700ModbusEingang a = eingang(10, 3, 4), b = eingang(11, 3, 2), c = eingang(11, 4, 2);
    // The answer depends on the side that asks: b meets a with its first register, which gives 1,
    // while a meets b only with its second, which gives 2.
    EXPECT_EQ(b.Ueberlappt(a), 1);
    EXPECT_EQ(a.Ueberlappt(b), 2);
    EXPECT_EQ(c.Ueberlappt(a), 0);
    EXPECT_EQ(a.Ueberlappt(eingang(12, 3, 2)), 0);
    // Type 7 covers four registers, here 9 to 12, so a start at 12 still meets the last one and a
    // start at 13 is free.
    EXPECT_EQ(eingang(12, 3, 7).Ueberlappt(eingang(9, 3, 7)), 1);
    EXPECT_EQ(eingang(13, 3, 7).Ueberlappt(eingang(9, 3, 7)), 0);

    r700ModbusAusgang x(&regler, nullptr, 1), y(&regler, nullptr, 2);
    x.m_Adr = 5;
    y.m_Adr = 5;
    EXPECT_EQ(x.Ueberlappt(y), 0); // y has no source
    y.GetEinVar().SetQuelle(r700EinVar::QFixwert, 1, 0, 0);
    EXPECT_EQ(x.Ueberlappt(y), 1);
    y.m_Geraet = 2;
    // With no owning block the outputs count as a master's, so another device keeps equal
    // addresses apart.
    EXPECT_EQ(x.Ueberlappt(y), 0);
}

TEST_F(Modbus, SlaveAccessAndEquality)
{
    r700Modbus bus(&regler);
    // The slave access must report this station number, not the device stored in the input.
    bus.m_Settings.m_Geraet = 33;
    r700ModbusEingang& e = bus.m_Eingaenge[2];
    e.m_Adr = 8;
    struct Case {
        int typ, dtyp, funk;
    };
    // A digital input is written with function 5. An analog one takes 6 for one register, as with
    // type 3, and 16 for more, as with type 5. An unused input gives 5 even with the wide type 7.
    for (const Case& c : {Case{r700NWEinAus::Digital, 2, 5}, Case{r700NWEinAus::Analog, 3, 6},
                          Case{r700NWEinAus::Analog, 5, 16}, Case{r700NWEinAus::Unbenutzt, 7, 5}}) {
        e.SetTyp(c.typ);
        e.m_Datentyp = c.dtyp;
        const r700ModbusZugriff z = e.GetSlaveZugriff();
        EXPECT_EQ(z.geraet, 33);
        EXPECT_EQ(z.funktion, c.funk) << c.typ << " " << c.dtyp;
        EXPECT_EQ(z.adresse, 8);
    }
    e.SetTyp(r700NWEinAus::Digital);

    r700ModbusEingang f(&regler, &bus, 3);
    // Takes over the settings but not the identity: f remains input 3, and IsGleich does not look
    // at the number.
    f.AssignParameter(e);
    EXPECT_EQ(f.GetNr(), 3);
    EXPECT_TRUE(f.IsGleich(e));
    f.m_Geraet = 4; // master: the device counts
    EXPECT_FALSE(f.IsGleich(e));
    // f is not one of the block's own channels, but has the block as its owner, so the new role
    // decides at once which fields count. The differing device no longer matters.
    bus.SetMasterSlave(r700ModbSettings::Slave);
    EXPECT_TRUE(f.IsGleich(e));
    f.m_Timeout = 9; // slave: the time-out counts
    EXPECT_FALSE(f.IsGleich(e));

    std::vector<const r700EinVar*> vars;
    r700EinVar v(&regler, "x", "x", r700EinVarTyp(wxString(), 2), true);
    // The variable names input 3 as its source, which is f's number; e is input 2 and must not
    // feel addressed.
    v.SetQuelle(r700EinVar::QModbusEin, 3, 0, 0);
    vars.push_back(&v);
    EXPECT_TRUE(f.IsQuelleBenutzt(vars));
    EXPECT_FALSE(e.IsQuelleBenutzt(vars));
    EXPECT_FALSE(bus.IsUnbenutzt());
    EXPECT_TRUE(r700Modbus(&regler).IsUnbenutzt());

    ExpectAsserts expect;
    r700ModbusAusgang a(&regler, nullptr, 1);
    // An output cannot be assigned to an input; the wrong kind of object has to trip an assert.
    e.Assign(a);
    EXPECT_TRUE(expect.Count() >= 1u);
}

} // namespace

namespace
{

TEST_F(Modbus, HostileImageBytesStayInsideTheBlock)
{
    // A fixed seed makes the bytes the same in every run, so a failing round can be repeated.
    uint32_t zufall = 12345;
    for (int runde = 0; runde < 200; ++runde) {
        r700Modbus bus(&regler);
        // The image is exactly as long as the block, with no spare bytes behind it.
        FilledImage img(uint32_t(bus.GetBlockGroesse()));
        for (int i = 0; i < bus.GetBlockGroesse(); ++i) {
            // The unsigned arithmetic wraps without undefined behaviour. The byte is taken from
            // bit 16 upwards, since the low bits of such a generator repeat after few steps.
            zufall = zufall * 1103515245u + 12345u;
            img.Data()[i] = char(zufall >> 16);
        }
        // The rounds pass through versions 0 to 21 again and again, so each reading path meets
        // several random images.
        img.image.SetDataFormatVersion(runde % 22);
        const char* pos = img.Data();
        bus.LiesEeprom(img.image, pos);
        // However many values are refused, the position must end exactly behind the block; a
        // record that moved it too little or too far would shift all that follows.
        ASSERT_EQ(pos - img.Data(), bus.GetBlockGroesse());
        FilledImage out(uint32_t(bus.GetBlockGroesse()));
        char* to = out.Data();
        // Whatever was accepted from the random bytes must also be writable again at full length.
        bus.SchreibEeprom(to);
        ASSERT_EQ(to - out.Data(), bus.GetBlockGroesse());
    }
}

} // namespace

namespace
{

std::string ModbusDoku(const r700Modbus& bus, bool ohneUnbenutzte)
{
    // The directory must outlive the inner scope, because the file is read back after the document
    // object is gone.
    pelkotest::TempDir dir;
    const wxString name = wxString::FromUTF8(dir.Path("doku.txt"));
    {
        DokuTextFile doku(name, DokuTextFile::FormatText);
        // This switch is shared by all variables, not owned by the document, so it is put back
        // before later tests run.
        r700EinVar::OhneUnbenutzte = ohneUnbenutzte;
        bus.ZuText(doku, ohneUnbenutzte);
        r700EinVar::OhneUnbenutzte = false;
        EXPECT_TRUE(doku.Write());
    }
    std::string out;
    // Carriage returns are dropped, so the expected texts can use plain line feeds on every
    // platform.
    for (char c : pelkotest::TempDir::Read(name.utf8_string()))
        if (c != '\r')
            out += c;
    return out;
}

TEST_F(Modbus, DocumentationByRole)
{
    // Overrides the fixture's three inputs and must come before the block is built, since the
    // constructor reads the count.
    regler.anz[FakeReglerQ9::ModbusEin] = 2;
    r700Modbus bus(&regler);
    bus.m_Eingaenge[1].SetTyp(r700NWEinAus::Analog);
    bus.m_Eingaenge[1].m_Datentyp = 7;
    // A source is what makes output 1 count as used; output 2 stays without one and appears only
    // in the full listing.
    bus.m_Ausgaenge[1].GetEinVar().SetQuelle(r700EinVar::QFixwert, 1, 0, 0);
    const std::string alle = ModbusDoku(bus, false);
    EXPECT_NE(alle.find("    Eingang 2:\n        Typ: unbenutzt\nAUSGANGSVARIABLE:"), std::string::npos)
        << alle;
    EXPECT_NE(alle.find("    Ausgang 2:\n        Quelletyp: unbenutzt\n"), std::string::npos) << alle;
    const std::string master = ModbusDoku(bus, true);
    EXPECT_EQ(master.find("Eingang 2"), std::string::npos);
    EXPECT_EQ(master.find("Ausgang 2"), std::string::npos);
    // Under a master the speed follows the role directly: neither the station number nor the
    // common address space is listed.
    EXPECT_EQ(master.rfind("Master/Slave: Master\nBaudrate: 1200\n", 0), 0u) << master;
    EXPECT_EQ(master.find("        Timeout:"), std::string::npos);
    EXPECT_NE(master.find("        Ruhezeit [ms]: 0\n        Intervallzeit: 00:10 [mm:ss]\n"),
              std::string::npos);
    EXPECT_NE(master.find("        Funktion: 5 - Write single coil\n"), std::string::npos);
    EXPECT_NE(master.find("        Blockierzeit: 00:10 [mm:ss]\n        Im Intervall senden: Nein\n"),
              std::string::npos);

    bus.SetMasterSlave(r700ModbSettings::Slave);
    bus.m_Settings.m_Geraet = 17;
    // The whole text is compared, so a line too many fails as well. Device 17 is the station
    // number, type 7 yields function 16, and rest time, interval and blocking time are gone, while
    // the time-out lines appear.
    EXPECT_EQ(ModbusDoku(bus, true), "Master/Slave: Slave\n"
                                     "Gerät: 17\n"
                                     "Gemeinsamer Adressraum: Nein\n"
                                     "Baudrate: 1200\n"
                                     "Parität: Gerade\n"
                                     "Stopbits: 1\n"
                                     "\n"
                                     "EINGANGSVARIABLE:\n"
                                     "    Eingang 1:\n"
                                     "        Typ: Analog\n"
                                     "        Gerät: 17\n"
                                     "        Funktion: 16 - Write multiple registers\n"
                                     "        Adresse: 0\n"
                                     "        Bez.-Gruppe: Temperatur Istwert\n"
                                     "        Bezeichnung: ------------\n"
                                     "        Datentyp: 64-bit floating point\n"
                                     "        Byte-Reihenfolge: Big-endian\n"
                                     "        Teiler: 1\n"
                                     "        Faktor: 1\n"
                                     "        Einheit: dimensionslos\n"
                                     "        Sensorkorrektur: 0\n"
                                     "        Startwert: 0\n"
                                     "        Timeout: 00:00 [hh:mm]\n"
                                     "        Wert bei Timeout: Unverändert\n"
                                     "        Sensorcheck: Nein\n"
                                     "AUSGANGSVARIABLE:\n"
                                     "    Ausgang 1:\n"
                                     "        Quelletyp: Fixwert\n"
                                     "        Quelle: 1: Fixwert 1\n"
                                     "        Bez.-Gruppe: Allgemein\n"
                                     "        Bezeichnung: ------------\n"
                                     "        Typ: Digital\n"
                                     "        Gerät: 17\n"
                                     "        Funktion: 2 - Read discrete inputs\n"
                                     "        Adresse: 0\n");
    EXPECT_EQ(r700ZocoModbusCommandId.GetName(), "r700ZocoModbus");
}

} // namespace

namespace
{

TEST_F(Modbus, SimulationObjects)
{
    r700Modbus bus(&regler);
    r700ModbusEingang& ana = bus.m_Eingaenge[2];
    ana.SetTyp(r700NWEinAus::Analog);
    bus.m_Eingaenge[3].SetTyp(r700NWEinAus::Digital);
    bus.m_Ausgaenge[2].GetEinVar().SetQuelle(r700EinVar::QFixwert, 1, 0, 0);
    r700SimPollListe liste;
    // The loops include entry 0 and the unused channels, which must add nothing to the list.
    for (const r700ModbusEingang& e : bus.m_Eingaenge)
        e.AddSimObjects(liste);
    for (const r700ModbusAusgang& a : bus.m_Ausgaenge)
        a.AddSimObjects(liste);
    // The second number is the channel number less one: input 2 gives 1 and input 3 gives 2. The
    // analog input asks for two objects, the digital one for a single object, and output 1 has no
    // source and is missing.
    const r700SimPollListe erwartet = {{10066, 1}, {10064, 1}, {10064, 2}, {10142, 1}};
    EXPECT_EQ(liste, erwartet);

    ana.InterpretSimCanObject({10064, 1, 215, 1});
    ana.InterpretSimCanObject({10066, 1, 1, 0});
    // Every input may be handed every object. Subindex 2 belongs to input 3, so the 999 must not
    // replace the 215.
    ana.InterpretSimCanObject({10064, 2, 999, 1}); // another input's value
    EXPECT_EQ(ana.m_SimWert.GetCanValue().GetValue(), 215);
    EXPECT_TRUE(ana.m_SimWert.GetCanValue().GetStatus());
    bus.m_Ausgaenge[2].InterpretSimCanObject({10142, 1, 7, 0});
    EXPECT_EQ(bus.m_Ausgaenge[2].m_SimWert.GetCanValue().GetValue(), 7);

    // The user-set value starts at the start value, and keeps a value set
    // while unit and use stay.
    ana.m_Werte.m_WertTimeoutAna = 40;
    ana.InitSimWert();
    EXPECT_EQ(ana.m_SimWert.GetBenWert().GetWert().GetWert(), 40);
    // 55 differs from the start value 40, so the second InitSimWert would be noticed if it set the
    // value back.
    ana.m_SimWert.GetBenWert().GetWert() = 55;
    ana.InitSimWert();
    EXPECT_EQ(ana.m_SimWert.GetBenWert().GetWert().GetWert(), 55);
}

} // namespace
