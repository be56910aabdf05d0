// Output variables: allowed and switched outputs with their texts, the image
// records of blocks and devices, the "av" element and the documentation.
#include "FakeReglerQ9.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "RglTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

// In the namespace of the controller fakes and the record, element and
// documentation helpers these tests use.
namespace pelkotest
{
namespace
{

// Shared setup for the tests below: a controller and a block that points at it. `rgl` is declared
// first so that it exists when `block` takes its address. The variables made here keep a pointer
// to `block`, so the environment must outlive them, and a copied environment would still point at
// the first one's controller.
struct AusVarUmgebung {
    FakeReglerQ9 rgl;
    FakeZoco block{&rgl};

    // Builds a variable owned by the block, with no output switched yet and its pin not shown.
    r700AusVar Var(r700AusVarTyp typ, const wxString& key = "A1")
    {
        return r700AusVar(&block, 0, typ, key, "Pumpe", false);
    }
    // Builds a device variable with a timeout behaviour and a timeout value between -500 and 1500,
    // counted in tenths: 215 is documented as 21.5. `benTyp` decides how the value reads in the
    // documentation: 0 gives no timeout text, 1 a number, 2 on or off. With the default type no
    // output is allowed.
    r700AusVarVexaGe Geraet(int32_t benTyp, r700AusVarTyp typ = r700AusVarTyp::KeinAusgang)
    {
        return r700AusVarVexaGe(&block, 1, typ, "G1", "Relais", true, r700VexaGeBenTyp("", benTyp, U8),
                                Wert("towe", 0, Einheit(1), {-500, 1500}, S32));
    }
};

TEST(AusVar, AllowedOutputsFollowTheModes)
{
    AusVarUmgebung u;
    // Outputs 1-4 switch, 5-6 speed control, 7 pairs, 8 0-10 V, 9 PWM.
    u.rgl.typMasken = {1, 3, 3, 3, 3, 5, 5, 9, 17, 33, 1, 1, 1, 1, 1, 1, 1};
    // The masks are indexed by output number, so entry 0 belongs to no output. In the expected
    // sets output n is bit n-1: speed control, 0-10 V and PWM together give outputs 5, 6, 8 and 9,
    // which is 0x1B0, and pair output 7 alone gives 0x040.
    struct Case {
        r700AusVarTyp typ;
        uint32_t erlaubt;
    } cases[] = {
        {r700AusVarTyp::Unbenutzt, 0}, {r700AusVarTyp::Schaltend, 0x00F}, {r700AusVarTyp::Modulierend, 0x1B0},
        {r700AusVarTyp::Paar, 0x040},  {r700AusVarTyp::KeinAusgang, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(u.Var(c.typ).Erlaubt(), c.erlaubt) << int(c.typ);
        // Switching one output asks for that output alone: it answers as its
        // bit of the whole set, past the controller's outputs and the set's
        // bits too.
        for (int n = 1; n <= 40; ++n) {
            r700AusVar av = u.Var(c.typ);
            // Collects the assertions raised while it lives. A new one for each output keeps the
            // message of one output from counting for the next.
            ExpectAsserts expect;
            av.SetAusgang(n, true);
            // The test against 32 comes first because shifting a 32-bit value by 32 or more is
            // undefined. Outputs 33 to 40 are thus expected to assert for each type.
            const bool erlaubt = n <= 32 && ((c.erlaubt >> (n - 1)) & 1) != 0;
            EXPECT_EQ(expect.Saw("Erlaubt(ausg)"), !erlaubt) << int(c.typ) << " " << n;
        }
    }

    // With the masks the fake starts with, all 16 outputs may switch.
    AusVarUmgebung alleSchalten;
    EXPECT_EQ(alleSchalten.Var(r700AusVarTyp::Schaltend).Erlaubt(), 0xFFFFu);
}

TEST(AusVar, SwitchingOutputs)
{
    AusVarUmgebung u;
    // Takes switching away from output 3 only, which the assertions further down rely on.
    u.rgl.typMasken[3] = 1;
    r700AusVar av = u.Var(r700AusVarTyp::Schaltend);
    av.SetAusgang(2, true);
    av.SetAusgang(5, true);
    EXPECT_TRUE(av.HatAusgang(2));
    EXPECT_FALSE(av.HatAusgang(3));
    // Output 2 is bit 1 (0x02) and output 5 is bit 4 (0x10), together 0x12.
    EXPECT_EQ(av.GetAusgaenge(), 0x12u);
    av.SetAusgang(2, false);
    EXPECT_EQ(av.GetAusgaenge(), 0x10u);
    {
        // Stored all the same when not allowed.
        ExpectAsserts expect;
        av.SetAusgang(3, true);
        EXPECT_TRUE(expect.Saw("Erlaubt(ausg)"));
        EXPECT_TRUE(av.HatAusgang(3));
        expect.Clear();
        // Output 0 has no bit, since numbering starts at 1. Neither this call nor the one for
        // output 40 changes the set: outputs 3 and 5 remain, 0x04 + 0x10 = 0x14.
        av.SetAusgang(0, true);
        EXPECT_TRUE(expect.Saw("ausg"));
        av.SetAusgang(40, true);
        EXPECT_EQ(av.GetAusgaenge(), 0x14u);
        expect.Clear();
        // Replaces the whole set instead of adding to it. Output 3 is barred by its mask and
        // output 17 is past the controller's 16, yet both are stored after the assertion.
        av.SetAlle(0x10004);
        EXPECT_TRUE(expect.Saw("(Erlaubt() & alle) == alle"));
        EXPECT_EQ(av.GetAusgaenge(), 0x10004u);
    }
    av.SetAlle(0x3);
    EXPECT_EQ(av.GetAusgaenge(), 0x3u);
    // Numbers outside 1 to 32 answer false. Output 1 is switched on here, so a query for 33 that
    // wrapped round to bit 0 would wrongly answer true.
    EXPECT_FALSE(av.HatAusgang(0));
    EXPECT_FALSE(av.HatAusgang(33));
}

TEST(AusVar, OutputTexts)
{
    AusVarUmgebung u;
    // A pair is named by its first output and the next one: 0x12 holds outputs 2 and 5, giving
    // "2/3, 5/6". The other types list the plain numbers, and an empty set reads "Keiner".
    struct Case {
        r700AusVarTyp typ;
        uint32_t bits;
        const char* text;
    } cases[] = {
        {r700AusVarTyp::Paar, 0x12, "2/3, 5/6"},
        {r700AusVarTyp::Schaltend, 0x40, "7"},
        {r700AusVarTyp::Schaltend, 0, "Keiner"},
        {r700AusVarTyp::Modulierend, 0x8001, "1, 16"},
        // Outputs the controller does not have are not listed.
        {r700AusVarTyp::Schaltend, 0x10000, "Keiner"},
    };
    ExpectAsserts expect; // SetAlle of outputs that are not allowed
    for (const Case& c : cases) {
        r700AusVar av = u.Var(c.typ);
        av.SetAlle(c.bits);
        EXPECT_EQ(av.GetAusgaengeText(), c.text);
    }
    // Without a controller the text is empty, not "Keiner", although no output is switched.
    r700AusVar ohneRgl(static_cast<ReglerQ9Access*>(nullptr), r700AusVarTyp::Schaltend, "x", "x");
    EXPECT_EQ(ohneRgl.GetAusgaengeText(), "");
}

TEST(AusVar, ImageRecordDropsOutputsNotAllowed)
{
    AusVarUmgebung u;
    r700AusVar av = u.Var(r700AusVarTyp::Schaltend);
    av.SetAlle(0x8421);
    // The set is stored in four bytes, lowest byte first. All of 0x8421 (outputs 1, 6, 11 and 16)
    // may switch, so nothing is dropped on writing.
    EXPECT_EQ(Schreib(av), (std::vector<uint8_t>{0x21, 0x84, 0, 0}));

    Image alle({0xFF, 0xFF, 0xFF, 0xFF});
    const char* pos = alle.Start();
    // Reading masks the stored bits with the allowed outputs: of 32 set bits the 16 real outputs
    // remain. The surplus is dropped without an error, and `pos` moves on by the four bytes.
    av.LiesEeprom(alle.image, pos);
    EXPECT_EQ(pos - alle.Start(), 4);
    EXPECT_EQ(av.GetAusgaenge(), 0xFFFFu);
    EXPECT_TRUE(alle.Errors().empty());

    r700AusVar kein = u.Var(r700AusVarTyp::KeinAusgang);
    // The previous read advanced `pos`, so it must go back to the start. The same bytes now give
    // an empty set, because this type allows no output.
    pos = alle.Start();
    kein.LiesEeprom(alle.image, pos);
    EXPECT_EQ(kein.GetAusgaenge(), 0u);
}

TEST(AusVar, DeviceRecord)
{
    AusVarUmgebung u;
    r700AusVarVexaGe av = u.Geraet(1);
    av.GetTimeoutVerh() = 1;
    av.GetWertTimeout() = -12;
    av.SetAlle(0); // not part of the record
    // One byte for the timeout behaviour, then the value as four bytes, lowest first: -12 is
    // 0xFFFFFFF4, stored as F4 FF FF FF.
    EXPECT_EQ(Schreib(av), (std::vector<uint8_t>{0x01, 0xF4, 0xFF, 0xFF, 0xFF}));

    r700AusVarVexaGe gelesen = u.Geraet(1);
    Image image({0x01, 0xF4, 0xFF, 0xFF, 0xFF});
    const char* pos = image.Start();
    gelesen.LiesEeprom(image.image, pos);
    EXPECT_EQ(pos - image.Start(), 5);
    EXPECT_EQ(gelesen.GetTimeoutVerh().GetWert(), 1);
    EXPECT_EQ(gelesen.GetWertTimeout().GetWert(), -12);

    // Range tests of both values: reported, defaults kept, position right.
    r700AusVarVexaGe falsch = u.Geraet(1);
    // Behaviour 2 is out of range, and 0x2710 is 10000, above the limit of 1500. Both bytes groups
    // must still be consumed, or whatever follows in the image would be read from the wrong place.
    Image schlecht({0x02, 0x10, 0x27, 0, 0});
    pos = schlecht.Start();
    falsch.LiesEeprom(schlecht.image, pos);
    EXPECT_EQ(pos - schlecht.Start(), 5);
    EXPECT_EQ(schlecht.Errors().size(), 2u);
    EXPECT_EQ(falsch.GetTimeoutVerh().GetWert(), 0);
    EXPECT_EQ(falsch.GetWertTimeout().GetWert(), 0);
}

TEST(AusVar, SavedAsAvElement)
{
    AusVarUmgebung u;
    r700AusVar av = u.Var(r700AusVarTyp::Schaltend);
    // The attribute is decimal: 40 is 0x28, outputs 4 and 6.
    av.SetAlle(40);
    EXPECT_EQ(Gespeichert([&](d2aIOHandlerXMLWrite& w) { av.Save(w); }),
              "\r\n<r>\r\n    <av name=\"A1\" bits=\"40\"/>\r\n</r>");
    // A device adds its two timeout attributes after the bits. The `spin` attribute appears here
    // because the pin is shown, and is left out for the block's variable above.
    r700AusVarVexaGe g = u.Geraet(2);
    g.GetTimeoutVerh() = 1;
    g.GetWertTimeout() = 1;
    EXPECT_EQ(Gespeichert([&](d2aIOHandlerXMLWrite& w) { g.Save(w); }),
              "\r\n<r>\r\n    <av name=\"G1\" spin=\"true\" bits=\"0\" tovh=\"1\" towe=\"1\"/>\r\n</r>");
}

TEST(AusVar, LoadedFromAvElement)
{
    AusVarUmgebung u;
    // Output 4 may no longer switch, but the file's bits 40 name it. That it is on after loading
    // shows that the element is taken unmasked, unlike the image record.
    u.rgl.typMasken[4] = 1;
    r700AusVar av = u.Var(r700AusVarTyp::Schaltend);
    // Set beforehand so that the missing `spin` attribute can be seen to reset it.
    av.SetShowPin(true);
    {
        // Not masked with the allowed outputs.
        Leser leser("<av name=\"A1\" bits=\"40\"/><next/>");
        av.Load(leser.reader);
        EXPECT_EQ(leser.reader.GetTagName(), "next");
    }
    EXPECT_TRUE(av.HatAusgang(4));
    EXPECT_TRUE(av.HatAusgang(6));
    EXPECT_FALSE(av.IsShowPin());

    r700AusVarVexaGe g = u.Geraet(1);
    {
        Leser leser("<av name=\"G1\" spin=\"true\" tovh=\"7\" towe=\"99999\"/>");
        g.Load(leser.reader);
    }
    EXPECT_TRUE(g.IsShowPin());
    // The two values treat bad input differently: behaviour 7 falls back to 0, while 99999 is
    // clamped to the upper limit 1500. The image record leaves 0 for both.
    EXPECT_EQ(g.GetTimeoutVerh().GetWert(), 0);
    EXPECT_EQ(g.GetWertTimeout().GetWert(), 1500);

    ExpectAsserts expect;
    r700AusVar a = u.Var(r700AusVarTyp::Schaltend, "a"), b = u.Var(r700AusVarTyp::Schaltend, "b");
    Leser leser("<av name=\"b\" bits=\"2\"/><av name=\"z\" bits=\"1\"/><av name=\"a\" bits=\"1\"/><x/>");
    // Elements are matched by name, not by position, so "b" may come before "a". The unknown "z"
    // is reported and skipped without stopping the list.
    LoadAusVarList(leser.reader, {&a, &b});
    EXPECT_EQ(a.GetAusgaenge(), 1u);
    EXPECT_EQ(b.GetAusgaenge(), 2u);
    EXPECT_TRUE(expect.Saw("No corresponding object for AusVar 'z' at line 1."));
    expect.Clear();
    Leser anderer("<av name=\"q\" bits=\"8\"/>");
    // A single load asserts on a foreign name but still takes the data.
    a.Load(anderer.reader);
    EXPECT_TRUE(expect.Saw("xml == m_XmlName"));
    EXPECT_EQ(a.GetAusgaenge(), 8u);
}

TEST(AusVar, OwnersOfCopies)
{
    AusVarUmgebung u;
    FakeReglerQ9 anderer;
    r700AusVarVexaGe g = u.Geraet(2);
    g.GetTimeoutVerh() = 1;
    FakeZoco neu{&anderer};
    // The copy takes the timeout settings of `g` but belongs to the new block.
    r700AusVarVexaGe kopie(g, &neu);
    EXPECT_EQ(kopie.GetVexaGe(), &neu);
    EXPECT_EQ(kopie.GetTimeoutVerh().GetWert(), 1);
    r700AusVarVexaGe ziel = u.Geraet(3);
    // Assigning copies the data, including the value's type (3 becomes 2), and leaves the target
    // with its own owner.
    ziel.Assign(kopie);
    EXPECT_EQ(ziel.GetVexaGe(), &u.block);
    EXPECT_EQ(ziel.GetTimeoutVerh().GetWert(), 1);
    EXPECT_EQ(ziel.GetBenTyp().GetWert(), 2);

    r700AusVar av = u.Var(r700AusVarTyp::Schaltend);
    av.SetAlle(1);
    // Given only a controller, the copy gives up the block and hangs on the controller directly.
    r700AusVar fuerRgl(av, nullptr, &anderer);
    EXPECT_EQ(fuerRgl.GetFunk(), nullptr);
    EXPECT_EQ(fuerRgl.GetRGL(), &anderer);
    r700AusVar behalten = u.Var(r700AusVarTyp::Paar, "p");
    behalten.Assign(fuerRgl);
    EXPECT_EQ(behalten.GetFunk(), &u.block);
    EXPECT_EQ(behalten.GetAusgaenge(), 1u);
    EXPECT_EQ(behalten.GetTyp(), r700AusVarTyp::Schaltend);
    ExpectAsserts expect;
    // A copy can have one new owner only, so naming both a block and a controller asserts.
    r700AusVar beide(av, &neu, &anderer);
    EXPECT_TRUE(expect.Saw("funk == 0"));
}

TEST(AusVar, Documentation)
{
    AusVarUmgebung u;
    ExpectAsserts expect; // SetAlle of outputs that are not allowed
    r700AusVar av = u.Var(r700AusVarTyp::Paar);
    av.SetAlle(0x12);
    r700AusVar leer = u.Var(r700AusVarTyp::Schaltend);
    r700AusVarVexaGe ohneTimeout = u.Geraet(0);
    r700AusVarVexaGe ein = u.Geraet(2);
    ein.GetTimeoutVerh() = 1;
    ein.GetWertTimeout() = 1;
    r700AusVarVexaGe unveraendert = u.Geraet(1);
    r700AusVarVexaGe zahl = u.Geraet(1);
    zahl.GetTimeoutVerh() = 1;
    zahl.GetWertTimeout() = 215;
    // The list is typed with base pointers because it mixes plain and device variables.
    // `ohneTimeout` writes nothing at all, so six variables give five entries.
    auto alle = [&](DokuTextFile& d) {
        for (const r700AusVar* v :
             std::initializer_list<const r700AusVar*>{&av, &leer, &ohneTimeout, &ein, &unveraendert, &zahl})
            v->ZuText(d);
    };
    EXPECT_EQ(Doku(alle), "    Pumpe:\r\n"
                          "        Ausgang: 2/3, 5/6\r\n"
                          "    Pumpe:\r\n"
                          "        Ausgang: Keiner\r\n"
                          "    Relais:\r\n"
                          "        Wert bei Timeout: Ein\r\n"
                          "    Relais:\r\n"
                          "        Wert bei Timeout: Unverändert\r\n"
                          "    Relais:\r\n"
                          "        Wert bei Timeout: 21.5 [°C]\r\n");
    r700AusVar::OhneUnbenutzte = true;
    const std::string ohne = Doku(alle);
    // The switch is static and shared by all variables, so it is put back before the comparison to
    // keep it out of other tests. With it on, the variable without outputs and the one with an
    // unchanged timeout value disappear.
    r700AusVar::OhneUnbenutzte = false;
    EXPECT_EQ(ohne, "    Pumpe:\r\n"
                    "        Ausgang: 2/3, 5/6\r\n"
                    "    Relais:\r\n"
                    "        Wert bei Timeout: Ein\r\n"
                    "    Relais:\r\n"
                    "        Wert bei Timeout: 21.5 [°C]\r\n");
}

} // namespace
} // namespace pelkotest
