// The RGL500's input variable: its two-byte record with the read messages,
// the "ev" element, its texts, documentation and pin suffix.
#include "R500TestBlocks.h"
#include "R500TestSupport.h"
#include "Rgl500/RGL500.h"
#include "TestSupport.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;

namespace
{

// Puts one test block into a controller and runs its variables m_A and m_B, or free ones made on
// the spot, through reading, writing, XML, texts and copying. SetUp gives the block its
// controller, appends it to the drawing and then reports it to m_Funktionen, after which a record
// can name it as block 0. Lies wraps two bytes in a new image, lets the variable read them and
// returns the messages, which are compared as whole texts.
struct R500EinVar : ::testing::Test {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    d2aSmrtPtr<r500TestFunk> funk = new r500TestFunk(1, true);

    void SetUp() override
    {
        funk->SetRegler(rgl.Get());
        rgl->GetDrawing()->GetRootObject()->Append(funk.Get());
        rgl->m_Funktionen.FunkAdded(funk.Get(), true);
    }

    // Reads the two bytes into v; the read messages.
    std::vector<std::string> Lies(r500EinVar& v, uint8_t b0, uint8_t b1)
    {
        pelkotest::Image image({b0, b1});
        const char* pos = image.Start();
        v.LiesEeprom(image.image, pos);
        // A rejected record must use up its two bytes as well, or whatever follows it would be
        // read out of step.
        EXPECT_EQ(pos, image.Start() + 2);
        return image.Errors();
    }
};

TEST_F(R500EinVar, ReadingSources)
{
    // Bit 7 of the first byte is the inversion, the low seven bits name the source. Block outputs
    // start at 3: 0x84 without bit 7 is 4, so block 4 - 3 = 1, which this controller lacks, and
    // the kind becomes 255. A bad index gives kind 0 and index 0 instead. 97 to 99 are the kinds 5
    // to 7.
    r500EinVar& a = funk->m_A;
    struct Case {
        uint8_t b0, b1;
        int32_t kind, index;
        const char* message;
    } faelle[] = {
        {0x84, 2, 255, 0, "Adresse 0x0000: Eingangsvariable, Quelle FunkId 1 ungültig"},
        {0x03, 2, 3, 2, nullptr}, // block 0, its output 2
        {0x03, 7, 0, 0, "Adresse 0x0000: Eingangsvariable, Quelle 3, Index 7 ungültig"},
        {99, 33, 7, 33, nullptr},
        {99, 34, 0, 0, "Adresse 0x0000: Eingangsvariable, Quelle 7, Index 34 ungültig"},
        {100, 1, 0, 0, "Adresse 0x0000: Eingangsvariable, Quelle 100 ungültig"},
        {2, 16, 2, 16, nullptr},
        {2, 17, 0, 0, "Adresse 0x0000: Eingangsvariable, Quelle 2, Index 17 ungültig"},
        {1, 17, 1, 17, nullptr},
        {1, 18, 0, 0, "Adresse 0x0000: Eingangsvariable, Quelle 1, Index 18 ungültig"},
        {97, 17, 5, 17, nullptr},
        {98, 1, 0, 0, "Adresse 0x0000: Eingangsvariable, Quelle 6, Index 1 ungültig"},
    };
    for (const Case& c : faelle) {
        const std::vector<std::string> msgs = Lies(a, c.b0, c.b1);
        EXPECT_EQ(a.GetQuelleTyp(), c.kind) << int(c.b0) << "/" << int(c.b1);
        EXPECT_EQ(a.GetIndex(), c.index) << int(c.b0) << "/" << int(c.b1);
        if (c.message)
            EXPECT_EQ(msgs, std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(msgs.empty()) << msgs.front();
    }
    EXPECT_TRUE(a.IsInvers() == false);
    // The inversion is kept apart from the source: it stays set although block 1 does not exist.
    Lies(a, 0x84, 0);
    EXPECT_TRUE(a.IsInvers());

    // No source: "Aus/Ein" reads bit 0 and writes it back alone.
    EXPECT_TRUE(Lies(a, 0x00, 0x03).empty());
    EXPECT_EQ(a.GetWert().GetWert(), 1);
    EXPECT_EQ(pelkotest::Schreib(a), (std::vector<uint8_t>{0x00, 0x01}));
}

TEST_F(R500EinVar, WritingSources)
{
    // A block source is written as 3 plus the block id, here 3 + 5 = 8, without block 5 having to
    // exist. For kind 255 the index 4 is dropped and the second byte holds the value 1.
    r500EinVar& a = funk->m_A;
    struct Case {
        int32_t kind, index, funkId;
        bool invers;
        std::vector<uint8_t> bytes;
    } faelle[] = {{3, 2, 5, false, {8, 2}},      {7, 33, 0, true, {0x80 | 99, 33}}, {4, 1, 0, false, {96, 1}},
                  {1, 17, 0, false, {1, 17}},   {255, 4, 0, false, {0, 1}}};
    for (const Case& c : faelle) {
        a.SetQuelle(c.kind, c.index, c.funkId);
        a.SetInvers(c.invers);
        a.GetWert().SetWert(1);
        EXPECT_EQ(pelkotest::Schreib(a), c.bytes) << c.kind;
    }
}

TEST_F(R500EinVar, XmlElement)
{
    r500EinVar& b = funk->m_B;
    b.SetQuelle(3, 2, 0);
    EXPECT_EQ(r500test::Xml([&](d2aIOHandlerXMLWrite& w) { b.Save(w); }),
              "<ev name=\"B\" qu=\"3\" fid=\"0\" wert=\"0\" idx=\"2\"/>");
    // The inv attribute appears for an inverted variable and is left out otherwise, so Load must
    // take a missing one as false.
    b.SetInvers(true);
    EXPECT_EQ(r500test::Xml([&](d2aIOHandlerXMLWrite& w) { b.Save(w); }),
              "<ev name=\"B\" qu=\"3\" inv=\"true\" fid=\"0\" wert=\"0\" idx=\"2\"/>");

    r500EinVar gelesen(funk.Get(), 2, "B", "B", r500EinVarTyp::Analog, false, r500BenTyp::Unbenutzt,
                       r500EinVar::Egal());
    pelkotest::Leser leser("<ev name=\"B\" qu=\"1\" idx=\"4\" wert=\"300\"/><next/>");
    gelesen.Load(leser.reader);
    EXPECT_EQ(gelesen.GetQuelleTyp(), 1);
    EXPECT_EQ(gelesen.GetIndex(), 4);
    EXPECT_FALSE(gelesen.IsInvers());
    EXPECT_EQ(gelesen.GetWert().GetWert(), 255) << "forced into its range";
    EXPECT_EQ(leser.reader.GetTagName(), "next");
}

TEST_F(R500EinVar, TextsAndDocumentation)
{
    r500EinVar& a = funk->m_A;
    a.SetQuelle(5, 17, 0);
    EXPECT_EQ(a.GetQuelleText(), wxString::FromUTF8("Alle Eingänge"));
    EXPECT_EQ(a.ZuTextCanLog(), wxString::FromUTF8("Sensorst. 17 - Alle Eingänge"));
    const std::string doku = pelkotest::Doku([&](DokuTextFile& d) { a.ZuText(d); });
    EXPECT_NE(doku.find("Alle Eingänge"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Modus"), std::string::npos) << doku;

    funk->SetBez(0, 1, 0);
    a.SetQuelle(3, 1, funk->GetFunkId());
    EXPECT_EQ(a.GetQuelleText(), "HEIZKR., VL.Solltemp.");
    EXPECT_EQ(a.ZuTextCanLog(), "HEIZKR. - 1: VL.Solltemp.");
    a.SetQuelle(2, 3, 0);
    EXPECT_EQ(a.GetQuelleText(), rgl->m_AusgangListe[3].GetBez());
    // 17 is the last index of source 1, so 18 has to give an empty text and not reach past the
    // list.
    a.SetQuelle(1, 18, 0);
    EXPECT_EQ(a.ZuTextCanLog(), "") << "an index outside the list";

    a.SetInvers(true);
    EXPECT_EQ(a.GetPinZusatz(), " (inv.)");
    // With a source the suffix tells the inversion, without one the fixed value, where 0 reads
    // AUS.
    a.ResetQuelle();
    a.GetWert().SetWert(0);
    EXPECT_EQ(a.GetPinZusatz(), " (AUS)");
    EXPECT_EQ(funk->m_B.GetPinZusatz(), "") << "analog";

    r500EinVar frei(rgl.Get(), "NWA1", "NW", r500EinVarTyp::Digital, true);
    frei.SetQuelle(1, 2, 0);
    const std::string ohneModus = pelkotest::Doku([&](DokuTextFile& d) { frei.ZuText(d); });
    EXPECT_EQ(ohneModus.find("Modus"), std::string::npos) << ohneModus;
    EXPECT_EQ(frei.GetRGL(), rgl.Get());

    // The flag is static and thus shared by all variables, so it is set back before anything else
    // is documented.
    r500EinVar::OhneUnbenutzte = true;
    const std::string leer = pelkotest::Doku([&](DokuTextFile& d) { funk->m_B.ZuText(d); });
    r500EinVar::OhneUnbenutzte = false;
    EXPECT_EQ(leer.find("Eingang B"), std::string::npos) << leer;
}

TEST_F(R500EinVar, CopiesAndOwners)
{
    r500EinVar& a = funk->m_A;
    a.SetQuelle(1, 3, 0);
    r500EinVar frei(rgl.Get(), "X", "X", r500EinVarTyp::Analog, false);
    frei = a;
    EXPECT_EQ(frei.GetRegler(), rgl.Get()) << "assignment keeps the owners";
    EXPECT_EQ(frei.GetFunktion(), nullptr);
    EXPECT_EQ(frei.GetIndex(), 3);
    // CopyFrom also takes over the owning block, which the assignment left null.
    frei.CopyFrom(a);
    EXPECT_EQ(frei.GetFunktion(), funk.Get());
    const r500EinVar kopie(a, nullptr, rgl.Get());
    EXPECT_EQ(kopie.GetFunktion(), nullptr);
    EXPECT_EQ(kopie.GetRegler(), rgl.Get());
}

} // namespace
