// The M-Bus with its settings and devices: block layout against the byte
// table (images pre-filled with 0xA5), older device records, the addressing
// mode's range, bad bytes, explicit counts, the project element and the
// documentation lines.
#include "BusTestSupport.h"
#include "FakeReglerQ9.h"
#include "Rgl700/bus/DataMBus.h"
#include "TestSupport.h"
#include "codec/DokuTextFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using bustest::FilledImage;
using pelkotest::ExpectAsserts;
using pelkotest::FakeReglerQ9;

namespace
{

class MBus : public ::testing::Test
{
protected:
    // A model with m devices and n inputs.
    void Modell(int m, int n)
    {
        // The counts must be set before a bus is constructed, because the constructor sizes its
        // lists from them. A bus that already exists keeps its size, which the test with explicit
        // counts makes use of.
        regler.anzMBusGeraete = m;
        regler.anz[FakeReglerQ9::MBusEin] = n;
    }
    MBus() { Modell(4, 32); }
    FakeReglerQ9 regler;
};

// Builds n zero bytes in the form Hex returns, with single spaces and none at the end, so the two
// strings can be compared directly.
std::string Nullen(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += i ? " 00" : "00";
    return s;
}

TEST_F(MBus, DefaultBlockBytes)
{
    struct Case {
        int geraete, eingaenge;
        int32_t block, settings;
    };
    // The block is 0x40 bytes for the settings plus 0x40 for each input: 32 inputs give 0x840, 64
    // give 0x1040. Of the settings part, 5 bytes and 6 per device are used: 5 + 4 * 6 = 29 and 5 +
    // 8 * 6 = 53.
    const Case cases[] = {{4, 32, 0x840, 29}, {8, 64, 0x1040, 53}};
    for (const Case& c : cases) {
        Modell(c.geraete, c.eingaenge);
        r700MBus bus(&regler);
        ASSERT_EQ(bus.m_Settings.m_MBGer.size(), size_t(c.geraete));
        // One slot more than there are inputs, because slot 0 is no input of the controller and
        // has no place in the block.
        ASSERT_EQ(bus.m_MBEs.size(), size_t(c.eingaenge + 1));
        EXPECT_EQ(bus.GetBlockGroesse(), c.block);
        // The 16 extra bytes behind the block reveal any write past its end.
        FilledImage img(uint32_t(c.block + 16));
        bustest::Schreib(bus, img, c.block);
        // An interval of 300 s, low byte first (0x012C), then the baud rate index 3.
        EXPECT_EQ(img.Hex(0, 5), "2C 01 00 00 03");
        EXPECT_EQ(img.Hex(5, size_t(c.settings)), Nullen(c.settings - 5));
        // The rest of the settings part is reserved but not written: the fill pattern has to be
        // intact up to the first input at 0x40.
        EXPECT_TRUE(img.Untouched(size_t(c.settings), 0x40)) << c.geraete;
        // Every input is new: its first 14 bytes and nothing else.
        for (int k = 0; k < c.eingaenge; ++k) {
            // k counts from 0, so input k + 1 lies here: input 1 at 0x40, input 2 at 0x80.
            const size_t r = 0x40 + size_t(k) * 0x40;
            ASSERT_EQ(img.Hex(r, r + 14), "00 00 00 00 01 01 00 00 00 00 00 00 00 00") << k;
            ASSERT_TRUE(img.Untouched(r + 14, r + 0x40)) << k;
        }
        EXPECT_TRUE(img.Untouched(size_t(c.block), size_t(c.block) + 16));
    }
    EXPECT_EQ(r700MBus::GetBusText(), "M-Bus");
}

TEST_F(MBus, SettingsRoundTripThroughTheImage)
{
    r700MBus bus(&regler);
    r700MBusSettings& s = bus.m_Settings;
    s.m_Baud = 6;
    s.m_Intzt = 172800;
    s.m_MBGer[1].m_Freigabe = 1;
    // The mode has to be set before the address. In primary mode the limit is 250, and 12345678
    // would be clamped to it.
    s.m_MBGer[1].SetAdrTyp(r700MBusGeraet::Sekundaer);
    s.m_MBGer[1].m_Adr = 12345678;
    s.m_MBGer[3].m_Freigabe = 1;
    s.m_MBGer[3].m_Adr = 250;
    // The last input lies at 0x800 and fills the block up to its end, so a wrong step between
    // records would show here.
    bus.m_MBEs[32].SetNWTyp(r700NWEinAus::Digital);
    FilledImage img(0x840);
    char* pos = img.Data();
    bus.SchreibEeprom(pos);
    // 172800 is 0x0002A300, stored with the low byte first, followed by the baud rate index 6.
    EXPECT_EQ(img.Hex(0, 5), "00 A3 02 00 06");
    // Device 2 starts at 5 + 6 = 11: enable, mode, then the address in four bytes, 0x00BC614E for
    // 12345678. Device 4 starts at 5 + 3 * 6 = 23.
    EXPECT_EQ(img.Hex(11, 17), "01 01 4E 61 BC 00");
    EXPECT_EQ(img.Hex(23, 29), "01 00 FA 00 00 00");

    r700MBus back(&regler);
    bustest::Lies(back, img, 21, 0x840);
    EXPECT_TRUE(img.Errors().empty());
    EXPECT_EQ(back.m_Settings.m_Baud.GetWert(), 6);
    EXPECT_EQ(back.m_Settings.m_Intzt.GetWert(), 172800);
    for (size_t d = 0; d < 4; ++d) {
        const r700MBusGeraet &a = s.m_MBGer[d], &b = back.m_Settings.m_MBGer[d];
        EXPECT_EQ(b.m_Nr, int32_t(d + 1));
        EXPECT_EQ(b.m_Freigabe.GetWert(), a.m_Freigabe.GetWert()) << d;
        EXPECT_EQ(b.m_AdrTyp.GetWert(), a.m_AdrTyp.GetWert()) << d;
        EXPECT_EQ(b.m_Adr.GetWert(), a.m_Adr.GetWert()) << d;
        // The limit has to come back along with the mode. Otherwise a later change of a secondary
        // address would be clamped to 250.
        EXPECT_EQ(b.m_Adr.GetMax(), a.m_Adr.GetMax()) << d;
    }
    EXPECT_EQ(back.m_MBEs[32].GetNWTyp(), r700NWEinAus::Digital);
}

TEST_F(MBus, OlderImagesHoldThreeByteDevicesWithPrimaryAddresses)
{
    FilledImage img(0x840);
    // Five bytes of interval and baud rate, then three per device: enable and a two-byte address.
    // The devices start at 5, 8, 11 and 14 and hold the addresses 17, 250, 0x1234 and 7.
    const uint8_t settings[] = {0x2C, 0x01, 0, 0, 2, 1, 17, 0, 0, 250, 0, 1, 0x34, 0x12, 1, 7, 0};
    std::memcpy(img.Data(), settings, sizeof settings);
    img.image.SetDataFormatVersion(17);
    r700MBus bus(&regler);
    // Device 1 starts out as secondary with an address above 250. The older record has no mode
    // byte, so reading must itself switch back to primary and lower the limit.
    bus.m_Settings.m_MBGer[0].SetAdrTyp(r700MBusGeraet::Sekundaer);
    bus.m_Settings.m_MBGer[0].m_Adr = 1000;
    const char* pos = img.Data();
    bus.m_Settings.LiesEeprom(img.image, pos, 4);
    // Only 17 bytes are used, but the position moves on by the full settings part, so the inputs
    // are found at 0x40 in older images too.
    EXPECT_EQ(pos - img.Data(), 0x40);
    const std::vector<r700MBusGeraet>& g = bus.m_Settings.m_MBGer;
    EXPECT_EQ(bus.m_Settings.m_Baud.GetWert(), 2);
    EXPECT_EQ(g[0].m_Freigabe.GetWert(), 1);
    EXPECT_EQ(g[0].m_AdrTyp.GetWert(), r700MBusGeraet::Primaer);
    EXPECT_EQ(g[0].m_Adr.GetWert(), 17);
    EXPECT_EQ(g[0].m_Adr.GetMax(), 250);
    EXPECT_EQ(g[1].m_Adr.GetWert(), 250);
    // 0x1234 is no primary address: reported at its place, the address
    // stays.
    EXPECT_EQ(g[2].m_Freigabe.GetWert(), 1);
    EXPECT_EQ(g[2].m_Adr.GetWert(), 0);
    // The device behind the bad address is still read correctly, since the refused value uses up
    // its two bytes.
    EXPECT_EQ(g[3].m_Adr.GetWert(), 7);
    const auto errors = img.Errors();
    ASSERT_EQ(errors.size(), 1u);
    // 0x000C is byte 12, where the address of device 3 begins, one after its enable byte at 11.
    EXPECT_EQ(errors[0].rfind("Adresse 0x000C: ", 0), 0u) << errors[0];
}

TEST_F(MBus, AddressRangeFollowsTheAddressingMode)
{
    r700MBusGeraet g(2);
    EXPECT_EQ(g.m_Adr.GetMax(), 250);
    g.SetAdrTyp(r700MBusGeraet::Sekundaer);
    g.m_Adr = 1000;
    EXPECT_EQ(g.m_Adr.GetWert(), 1000);
    EXPECT_EQ(g.m_Adr.GetMax(), 99999999);
    g.SetAdrTyp(r700MBusGeraet::Primaer);
    // Going back to primary clamps the address at once: 1000 becomes 250. The old value is lost,
    // as the return to secondary shows.
    EXPECT_EQ(g.m_Adr.GetWert(), 250);
    g.SetAdrTyp(r700MBusGeraet::Sekundaer);
    EXPECT_EQ(g.m_Adr.GetWert(), 250);
    g.m_Adr = 100000000; // past the secondary range: clamped
    EXPECT_EQ(g.m_Adr.GetWert(), 99999999);
    // A mode the enumeration does not know becomes primary.
    g.SetAdrTyp(7);
    EXPECT_EQ(g.m_AdrTyp.GetWert(), r700MBusGeraet::Primaer);
    // The fallback to primary brings its limit along and clamps 99999999 to 250.
    EXPECT_EQ(g.m_Adr.GetWert(), 250);
}

TEST_F(MBus, BadBytesAreReportedAndKeepTheirValues)
{
    struct Case {
        size_t at;
        std::vector<uint8_t> bytes;
    };
    // Interval 5 s, baud index 8, enable 2, addressing mode 2, a primary
    // address of 251, a secondary one of 10^8, input 1 on device 5.
    const Case cases[] = {
        {0, {5, 0, 0, 0}}, {4, {8}}, {5, {2}}, {6, {2}}, {7, {251, 0, 0, 0}}, {0x40 + 4, {5}},
    };
    // A block of a new bus serves as the template. Each case copies it and spoils one value, so
    // exactly one message is expected and everything else is valid.
    FilledImage vorlage(0x840);
    {
        r700MBus bus(&regler);
        char* pos = vorlage.Data();
        bus.SchreibEeprom(pos);
    }
    for (const Case& c : cases) {
        FilledImage img(0x840);
        std::memcpy(img.Data(), vorlage.Data(), 0x840);
        std::memcpy(img.Data() + c.at, c.bytes.data(), c.bytes.size());
        img.image.SetDataFormatVersion(21);
        r700MBus bus(&regler);
        // The bus is new for each case. The defaults checked below therefore mean that the bad
        // value was dropped and the field was left alone, not clamped.
        const char* pos = img.Data();
        bus.LiesEeprom(img.image, pos);
        EXPECT_EQ(img.Errors().size(), 1u) << c.at;
        const r700MBusSettings& s = bus.m_Settings;
        EXPECT_EQ(s.m_Intzt.GetWert(), 300);
        EXPECT_EQ(s.m_Baud.GetWert(), 3);
        EXPECT_EQ(s.m_MBGer[0].m_Freigabe.GetWert(), 0);
        EXPECT_EQ(s.m_MBGer[0].m_AdrTyp.GetWert(), 0);
        EXPECT_EQ(s.m_MBGer[0].m_Adr.GetWert(), 0);
        // The device 5 of the last case is one past the four of the model, and input 1 stays on
        // device 1.
        EXPECT_EQ(bus.m_MBEs[1].m_Ger.GetWert(), 1);
    }
    // A secondary address of 10^8 is one past the range.
    FilledImage img(0x840);
    std::memcpy(img.Data(), vorlage.Data(), 0x840);
    // Enable 1, mode 1 and the address 0x05F5E100, which is 100000000. The mode is valid here and
    // is taken over, while the address is refused and stays 0; the loop above expects mode 0 in
    // every case.
    const uint8_t sek[] = {1, 1, 0x00, 0xE1, 0xF5, 0x05};
    std::memcpy(img.Data() + 5, sek, sizeof sek);
    img.image.SetDataFormatVersion(21);
    r700MBus bus(&regler);
    const char* pos = img.Data();
    bus.LiesEeprom(img.image, pos);
    EXPECT_EQ(img.Errors().size(), 1u);
    EXPECT_EQ(bus.m_Settings.m_MBGer[0].m_AdrTyp.GetWert(), 1);
    EXPECT_EQ(bus.m_Settings.m_MBGer[0].m_Adr.GetWert(), 0);
}

TEST_F(MBus, ExplicitCountsReadThePlainVariantsBlock)
{
    FilledImage img(0x840);
    {
        r700MBus klein(&regler);
        for (r700MBusGeraet& g : klein.m_Settings.m_MBGer)
            g.m_Freigabe = 1;
        // Starts at 1 because slot 0 is not written to the block.
        for (size_t k = 1; k < klein.m_MBEs.size(); ++k)
            klein.m_MBEs[k].SetNWTyp(r700NWEinAus::Digital);
        char* pos = img.Data();
        klein.SchreibEeprom(pos);
    }
    img.image.SetDataFormatVersion(21);
    // The image was written by a bus with 4 devices and 32 inputs. The reading bus is built after
    // this change and holds 8 and 64.
    Modell(8, 64);
    r700MBus gross(&regler);
    const char* pos = img.Data();
    // The counts describe the image, not the bus. Without them the larger bus could not know that
    // only 32 inputs follow the settings.
    gross.LiesEeprom(img.image, pos, 4, 32);
    // The position ends where the smaller block ends, at 0x40 + 32 * 0x40, so whatever follows in
    // the image can be read from there.
    EXPECT_EQ(pos - img.Data(), 0x840);
    EXPECT_TRUE(img.Errors().empty());
    for (size_t d = 0; d < 8; ++d)
        EXPECT_EQ(gross.m_Settings.m_MBGer[d].m_Freigabe.GetWert(), d < 4 ? 1 : 0) << d;
    // Inputs 33 to 64 have no record in the image and stay unused, just as devices 5 to 8 stay
    // disabled.
    for (size_t k = 1; k <= 64; ++k)
        EXPECT_EQ(gross.m_MBEs[k].GetNWTyp(), k <= 32 ? r700NWEinAus::Digital : r700NWEinAus::Unbenutzt) << k;

    // More than the bus holds: reported, the surplus passed over, the block
    // still left where the counts end it.
    Modell(4, 32);
    r700MBus klein(&regler);
    // This image holds nothing but the fill pattern, so the test looks only at the asserts and the
    // final position, not at values.
    FilledImage gr(0x1040);
    gr.image.SetDataFormatVersion(21);
    ExpectAsserts expect;
    const char* p = gr.Data();
    klein.LiesEeprom(gr.image, p, 8, 64);
    EXPECT_EQ(p - gr.Data(), 0x1040);
    // Two counts exceed the lists: 8 devices against 4 and 64 inputs against 32.
    EXPECT_EQ(expect.Count(), 2u);
}

TEST_F(MBus, WorkingCopyWithoutControllerAndSetRegler)
{
    // Without a controller there are no counts, so both lists stay empty and the block consists of
    // the settings part alone.
    r700MBus kopie(nullptr);
    EXPECT_TRUE(kopie.m_Settings.m_MBGer.empty());
    EXPECT_TRUE(kopie.m_MBEs.empty());
    EXPECT_EQ(kopie.GetBlockGroesse(), 0x40);
    r700MBus bus(&regler);
    bus.m_Settings.m_Intzt = 60;
    bus.m_MBEs[3].SetNWTyp(r700NWEinAus::Analog);
    // Assignment replaces the empty lists with those of the source, so the copy has its inputs
    // before it is given a controller.
    kopie = bus;
    FakeReglerQ9 anderer;
    // The result is the number of inputs that were given the new controller: 32 and slot 0.
    // Settings and kinds must survive the change.
    EXPECT_EQ(kopie.SetRegler(&anderer), 33u);
    EXPECT_EQ(kopie.m_MBEs[0].GetRegler(), &anderer);
    EXPECT_EQ(kopie.m_MBEs[32].GetRegler(), &anderer);
    EXPECT_EQ(kopie.m_Settings.m_Intzt.GetWert(), 60);
    EXPECT_EQ(kopie.m_Settings.m_MBGer.size(), 4u);
    EXPECT_EQ(kopie.m_MBEs[3].GetNWTyp(), r700NWEinAus::Analog);
}

TEST_F(MBus, ProjectElement)
{
    Modell(2, 3);
    r700MBus bus(&regler);
    bus.m_Settings.m_Baud = 5;
    bus.m_Settings.m_Intzt = 900;
    bus.m_Settings.m_MBGer[1].m_Freigabe = 1;
    // Mode before address again, since 4711 lies above the primary limit.
    bus.m_Settings.m_MBGer[1].SetAdrTyp(1);
    bus.m_Settings.m_MBGer[1].m_Adr = 4711;
    bus.m_MBEs[2].SetNWTyp(r700NWEinAus::Digital);
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bus.Save(w); });
    // Every device is written, even a disabled one, because loading expects the full list.
    const std::string settings = "<wert name=\"Baud\" val=\"5\"/><wert name=\"Intzt\" val=\"900\"/>"
                                 "<ger nr=\"1\" fg=\"0\" aty=\"0\" adr=\"0\"/>"
                                 "<ger nr=\"2\" fg=\"1\" aty=\"1\" adr=\"4711\"/>";
    // Of the three inputs only number 2 is in use, and only that one is written.
    const std::string kanal = "<mbe nr=\"2\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" ger=\"1\" wtyp=\"0\" "
                              "wert=\"1\" gerIn=\"0\" nueh=\"0\" einhd=\"0\" vhwto=\"0\" wto=\"0\"/>";
    EXPECT_EQ(xml, "<rgl block=\"MBus\">" + settings + kanal + "</rgl>");

    r700MBus back(&regler);
    bustest::ZurueckGelesen(back, xml);

    // A library holds the channels only; loading one keeps the settings.
    const std::string lib = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { bus.Save(w); }, true);
    EXPECT_EQ(lib, "<rgl block=\"MBus\">" + kanal + "</rgl>");
    r700MBus fromLib(&regler);
    // 20 is neither the default 300 nor the 900 of the saved bus, so both a reset and an overwrite
    // by the library would be noticed.
    fromLib.m_Settings.m_Intzt = 20;
    bustest::AusBibliothek(fromLib, lib);
    EXPECT_EQ(fromLib.m_Settings.m_Intzt.GetWert(), 20);
    EXPECT_EQ(fromLib.m_MBEs[2].GetNWTyp(), r700NWEinAus::Digital);
}

TEST_F(MBus, ProjectElementRulesOfOlderAndBadFiles)
{
    Modell(2, 3);
    // aty and adr are the mode and address expected for device 2 after loading.
    struct Case {
        const char* version;
        const char* ger2;
        int32_t aty, adr;
    };
    // Before 1.0.17 every device is primary; a value out of range is clamped
    // into the range of the mode.
    const Case cases[] = {
        {"1.0.16", "<ger nr=\"2\" fg=\"1\" aty=\"1\" adr=\"4711\"/>", 0, 250},
        {"1.0.17", "<ger nr=\"2\" fg=\"1\" aty=\"1\" adr=\"4711\"/>", 1, 4711},
        {"1.0.20", "<ger nr=\"2\" fg=\"1\" aty=\"9\" adr=\"-4\"/>", 0, 0},
        {"1.0.20", "<ger nr=\"2\"/>", 0, 0},
    };
    // Before 1.0.17 the attribute aty="1" is ignored, so 4711 is clamped to the primary limit 250.
    // The same element from 1.0.17 on keeps both values. The unknown mode 9 becomes primary and -4
    // becomes 0; absent attributes give the defaults.
    for (const Case& c : cases) {
        bustest::Reader r;
        r.Start(std::string("<rgl block=\"MBus\"><wert name=\"Baud\" val=\"12\"/><wert name=\"Intzt\" "
                            "val=\"1\"/><ger nr=\"1\"/>") +
                    c.ger2 + "</rgl>",
                c.version);
        r700MBus bus(&regler);
        bus.Load(r);
        // The new bus has the index 3. The label 12 leads neither back to that nor to the last
        // entry, but to 0.
        EXPECT_EQ(bus.m_Settings.m_Baud.GetWert(), 0) << "a label past the table is refused";
        // The interval is clamped to its lower limit: 1 becomes 10.
        EXPECT_EQ(bus.m_Settings.m_Intzt.GetWert(), 10);
        EXPECT_EQ(bus.m_Settings.m_MBGer[1].m_AdrTyp.GetWert(), c.aty) << c.ger2;
        EXPECT_EQ(bus.m_Settings.m_MBGer[1].m_Adr.GetWert(), c.adr) << c.ger2;
    }

    // Device elements that do not match the list end the load.
    const char* falsch[] = {
        "<wert name=\"Baud\" val=\"1\"/><wert name=\"Intzt\" val=\"60\"/><ger nr=\"1\"/></rgl>",
        "<wert name=\"Baud\" val=\"1\"/><wert name=\"Intzt\" val=\"60\"/><ger nr=\"1\"/><ger nr=\"2\"/>"
        "<ger nr=\"3\"/></rgl>",
        "<wert name=\"Baud\" val=\"1\"/><wert name=\"Intzt\" val=\"60\"/><ger/><ger nr=\"2\"/></rgl>",
        "<wert name=\"Baud\" val=\"1\"/><wert name=\"Intzt\" val=\"60\"/><ger nr=\"1\"/><ger nr=\"2\"/>"
        "<mbe nr=\"3\" typ=\"2\"/><mbe nr=\"1\" typ=\"2\"/></rgl>",
    };
    // The model has two devices. The first three texts have one device too few, one too many, and
    // one without a number. The last has both devices and fails at its input elements.
    for (const char* rest : falsch) {
        bustest::Reader r;
        r.Start(std::string("<rgl block=\"MBus\">") + rest);
        r700MBus bus(&regler);
        EXPECT_THROW(bus.Load(r), d2aIOHandlerXMLException) << rest;
    }
    // Device numbers out of order are reported; the values are still taken.
    ExpectAsserts expect;
    bustest::Reader r;
    r.Start("<rgl block=\"MBus\"><wert name=\"Baud\" val=\"1\"/><wert name=\"Intzt\" val=\"60\"/>"
            "<ger nr=\"2\" fg=\"1\"/><ger nr=\"1\"/></rgl>");
    r700MBus bus(&regler);
    bus.Load(r);
    // Both elements are out of place, number 2 in first position and number 1 in second, and each
    // raises one assert.
    EXPECT_EQ(expect.Count(), 2u);
    // The position decides, not the number: the enable of the element with nr="2" lands in the
    // first device.
    EXPECT_EQ(bus.m_Settings.m_MBGer[0].m_Freigabe.GetWert(), 1);
}

using bustest::DokuText;

TEST_F(MBus, Documentation)
{
    Modell(2, 2);
    r700MBus bus(&regler);
    bus.m_Settings.m_MBGer[1].m_Freigabe = 1;
    bus.m_Settings.m_MBGer[1].SetAdrTyp(1);
    bus.m_Settings.m_MBGer[1].m_Adr = 12345678;
    bus.m_MBEs[2].SetNWTyp(r700NWEinAus::Digital);
    // The settings come first and list every device, enabled or not. 2400 is the text of the
    // default baud rate index 3; the interval is taken from the field's own formatting.
    const std::string kopf = "Baudrate: 2400\n"
                             "Intervallzeit: " +
                             bus.m_Settings.m_Intzt.GetTextZahlEh().utf8_string() +
                             "\n"
                             "M-Bus Gerät 1:\n"
                             "    Freigabe: Nein\n"
                             "    Adressierung: Primäre Adresse\n"
                             "    Adresse: 0\n"
                             "M-Bus Gerät 2:\n"
                             "    Freigabe: Ja\n"
                             "    Adressierung: Sekundäre Adresse\n"
                             "    Adresse: 12345678\n"
                             "\n"
                             "EINGANGSVARIABLE:\n";
    const std::string eingang2 = "    Eingang 2:\n"
                                 "        Typ: Digital\n"
                                 "        Gerät: 1\n"
                                 "        Datentyp: Wert\n"
                                 "        Wertnummer: 1\n"
                                 "        Bez.-Gruppe: Allgemein\n";
    const std::string nur = DokuText([&](DokuTextFile& d) { bus.ZuText(d, true); });
    // Only the beginning is compared, because the text of the input goes on after these lines.
    // Input 1 is unused and must not appear between heading and input 2.
    EXPECT_EQ(nur.substr(0, kopf.size() + eingang2.size()), kopf + eingang2) << nur;
    const std::string alle = DokuText([&](DokuTextFile& d) { bus.ZuText(d, false); });
    // With unused inputs included, input 1 appears in its two-line form ahead of input 2, and the
    // part before it is unchanged.
    const std::string mitEingang1 = kopf + "    Eingang 1:\n        Typ: unbenutzt\n" + eingang2;
    EXPECT_EQ(alle.substr(0, mitEingang1.size()), mitEingang1) << alle;
}

} // namespace
