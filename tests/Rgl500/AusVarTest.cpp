// RGL500 output variables: the packed output fields, mixer bytes, texts and
// the "av" element.
#include "R500TestSupport.h"
#include "Rgl500/DataAusVar.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using pelkotest::Image;
using pelkotest::Leser;
using pelkotest::Schreib;

namespace
{

// Takes output variables of the different types through their stored forms and compares the
// outputs as the GetAlle mask, where output n is bit n - 1. Var supplies the starting variable,
// which belongs to no block. Schreib gives its image bytes, and LiesEeprom reads bytes back while
// moving the caller's position on by what it used. A bad byte is noted in the image's error list
// and does not end the reading.
r500AusVar Var(r500AusVarTyp typ, std::initializer_list<int> ausg = {})
{
    r500AusVar v(nullptr, 1, typ, "x", "X");
    for (int a : ausg)
        v.SetAusgang(a, true);
    return v;
}

TEST(r500AusVar, ImageBytesByKind)
{
    struct Case {
        r500AusVarTyp typ;
        std::initializer_list<int> ausg;
        // A speed variable packs its outputs 1, 2, 6, 7, 15 and 16 into bits 0 to 5, so 6 and 15
        // give 0x04 + 0x10 = 0x14. Switch outputs take two bytes, low byte first. A mixer stores
        // an output number, not a mask.
        std::vector<uint8_t> bytes;
    } cases[] = {
        {r500AusVarTyp::Drehzahl, {6, 15}, {0x14}},
        {r500AusVarTyp::Schalt16, {1, 16}, {0x01, 0x80}},
        {r500AusVarTyp::Schalt15, {15}, {0x00, 0x40}},
        {r500AusVarTyp::Mischer, {3, 10}, {10}},
        {r500AusVarTyp::Mischer, {}, {0}},
        {r500AusVarTyp::KeinAusgang, {}, {}},
        {r500AusVarTyp::Unbenutzt, {}, {}},
    };
    for (const Case& c : cases) {
        const r500AusVar v = Var(c.typ, c.ausg);
        EXPECT_EQ(Schreib(v), c.bytes) << int(c.typ);
        r500AusVar gelesen = Var(c.typ);
        // Types without bytes get a filler byte, so that a position moved by mistake would show.
        Image image(c.bytes.empty() ? std::vector<uint8_t>{0xFF} : c.bytes);
        const char* pos = image.Start();
        gelesen.LiesEeprom(image.image, pos);
        EXPECT_EQ(pos - image.Start(), ptrdiff_t(c.bytes.size()));
        // A mixer byte names only the highest output.
        const uint32_t erwartet = c.typ == r500AusVarTyp::Mischer && !c.bytes.empty() && c.bytes[0]
                                      ? 1u << (c.bytes[0] - 1)
                                      : v.GetAlle();
        // For the mixer with 3 and 10 the byte is 10, so only bit 9 comes back and output 3 is
        // lost.
        EXPECT_EQ(gelesen.GetAlle(), erwartet) << int(c.typ);
        EXPECT_TRUE(image.Errors().empty());
    }
}

TEST(r500AusVar, ReadingIgnoresSpareBitsAndRefusesHalfMixerPairs)
{
    r500AusVar dreh = Var(r500AusVarTyp::Drehzahl);
    Image voll({0xFF});
    const char* pos = voll.Start();
    dreh.LiesEeprom(voll.image, pos);
    // The six used bits spread to outputs 1, 2, 6, 7, 15 and 16; the top two bits of the byte are
    // dropped.
    EXPECT_EQ(dreh.GetAlle(), 0xC063u);

    r500AusVar schalt = Var(r500AusVarTyp::Schalt15);
    Image alle({0xFF, 0xFF});
    pos = alle.Start();
    schalt.LiesEeprom(alle.image, pos);
    EXPECT_EQ(schalt.GetAlle(), 0x7FFFu);

    // Output 8 is set beforehand to show that a refused byte also clears what was there.
    r500AusVar misch = Var(r500AusVarTyp::Mischer, {8});
    // 4 is the second half of the pair 3/4, and 200 is no output at all.
    Image halb({4, 200});
    pos = halb.Start();
    misch.LiesEeprom(halb.image, pos);
    EXPECT_EQ(misch.GetAlle(), 0u);
    misch.LiesEeprom(halb.image, pos);
    EXPECT_EQ(halb.Errors(), (std::vector<std::string>{"Adresse 0x0000: Unmöglicher Mischerausgang 4",
                                                       "Adresse 0x0001: Unmöglicher Mischerausgang 200"}));
}

TEST(r500AusVar, DisallowedOutputsAreNeverStored)
{
    r500AusVar v = Var(r500AusVarTyp::Schalt15);
    ExpectAsserts asserts;
    v.SetAusgang(16, true);
    // 0x18001 has bits 0, 15 and 16; a 15-output variable keeps only bit 0.
    v.SetAlle(0x18001);
    EXPECT_EQ(v.GetAlle(), 0x0001u);
    EXPECT_EQ(asserts.Count(), 2u);
}

TEST(r500AusVar, TextsAndAssignment)
{
    EXPECT_EQ(Var(r500AusVarTyp::Schalt16).GetAusgText(), "Keiner");
    EXPECT_EQ(Var(r500AusVarTyp::Schalt16, {1, 2, 7}).GetAusgText(), "1, 2, 7");
    EXPECT_EQ(Var(r500AusVarTyp::Mischer, {12}).GetAusgText(), "12/13");

    // The address is only stored and compared, so no real block is needed.
    auto* block = reinterpret_cast<r500Funktion*>(0x10);
    r500AusVar ziel(block, 2, r500AusVarTyp::KeinAusgang, "y", "Y");
    // Assignment takes over name and outputs but leaves the variable with its own block; the copy
    // constructor below sets the block it is given.
    ziel = Var(r500AusVarTyp::Schalt16, {3});
    EXPECT_EQ(ziel.GetFunktion(), block);
    EXPECT_TRUE(ziel.IsGesetzt(3));
    EXPECT_EQ(ziel.GetXmlName(), "x");
    EXPECT_EQ(r500AusVar(ziel, nullptr).GetFunktion(), nullptr);
}

TEST(r500AusVar, XmlGoldenAndForeignBits)
{
    const r500AusVar misch = Var(r500AusVarTyp::Mischer, {8});
    // The element holds the mask, 1 << 7 = 128 for output 8, unlike the image byte, which holds
    // the number.
    EXPECT_EQ(r500test::Xml([&](auto& w) { misch.Save(w); }), "<av name=\"x\" bits=\"128\"/>");

    r500AusVar v = Var(r500AusVarTyp::Schalt15);
    pelkotest::LogCapture log;
    // 98305 is 0x18001: bit 0 is kept, and the two foreign bits share one warning.
    Leser leser("<av name=\"x\" bits=\"98305\"/>");
    v.Load(leser.reader);
    EXPECT_EQ(v.GetAlle(), 1u);
    EXPECT_EQ(log.CountAt(wxLOG_Warning), 1u);
    // A missing "bits" attribute clears the output loaded before.
    Leser ohne("<av name=\"x\"/>");
    v.Load(ohne.reader);
    EXPECT_EQ(v.GetAlle(), 0u);
}

} // namespace
