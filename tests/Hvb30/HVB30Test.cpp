// The HVB30 in both variants: what the variant fixes, its records, pins and
// documentation rows, its function-data file checked on its own and read
// back, older images, and its project file with the variant from 1.0.7 on
// and the repairs of old documents.
#include "Hvb30/HVB30.h"
#include "../Rgl700/FamilieTestSupport.h"
#include "Rgl700/bus/DataMBus.h"
#include "TestSupport.h"
#include "model/ZoDrawingIds.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

using famtest::Bytes;

// The constructor's last argument picks the variant, and each row lists what has to follow from
// it. Variant 1 differs by one flag bit (0x9FB3 minus 0x1FB3 is 0x8000), two more documentation
// rows (17 against 15) and an output 9 whose mask shrinks from 0x3B to 0x01. A change to a variant
// in the model needs the matching change in its row here.
TEST(HVB30, TheVariantFixesItsBusFlagsAndOutputNine)
{
    struct Case {
        int variante;
        bool mbus;
        uint32_t flags;
        const char* key;
        const d2aDrawingId& drawingId;
        const char* name;
        int32_t ausgang9;
        int doku;
    };
    const Case cases[] = {
        {0, false, 0x1FB3, "Hvb30", d2aDrawingId_Hvb30(), "HVB30", 0x3B, 15},
        {1, true, 0x9FB3, "Hvb30MBus", d2aDrawingId_Hvb30MBus(), "HVB30-MBUS", 0x01, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variante);
        d2aSmrtPtr<HVB30> rgl = new HVB30(0, 0, "", false, c.variante);
        EXPECT_EQ(rgl->GetMBus() != nullptr, c.mbus);
        EXPECT_FALSE(rgl->GetModbus() || rgl->GetCANBus2());
        EXPECT_EQ(rgl->GetAnzMBusGeraete(), c.mbus ? 4 : 0);
        EXPECT_EQ(rgl->GetAnzMBusEin(), c.mbus ? 32 : 0);
        // Variant 0 returns a null M-Bus, so the pointer may be followed only for variant 1.
        if (c.mbus) {
            EXPECT_EQ(rgl->GetMBus()->GetAnzEingaenge(), 32u);
        }
        EXPECT_EQ(rgl->GetModelFlags(), c.flags);
        EXPECT_EQ(rgl->GetModelKey(), c.key);
        EXPECT_EQ(rgl->GetDrawingId(), c.drawingId);
        EXPECT_EQ(rgl->GetModelName(1), c.name);
        // Argument 1 gives the name of the variant, while argument 0 gives plain "HVB30" for both.
        EXPECT_EQ(rgl->GetModelName(0), "HVB30");
        EXPECT_EQ(rgl->GetSimModell(), c.variante);
        EXPECT_EQ((*rgl->GetAusgaenge())[9].GetTypMaske(), c.ausgang9);
        EXPECT_EQ(rgl->GetDokuOpt()->GetAnzAngeboten(), c.doku);
        EXPECT_EQ(rgl->GetDokuOpt()->GetGeraeteTyp()->GetText(), c.name);

        // A new object has to take over the variant of the one it was made from. It comes back as
        // the base type Regler, so the cast also proves the concrete class; the fatal assertion
        // after it ends the test before a null result is used.
        d2aSmrtPtr<Regler> neu = rgl->CreateNewObject();
        auto* neu30 = dynamic_cast<HVB30*>(neu.Get());
        ASSERT_TRUE(neu30);
        EXPECT_EQ(neu30->GetVariante(), c.variante);
        EXPECT_EQ(neu30->GetName(), "HVB30");
        ASSERT_TRUE(neu30->GetDrawing());
        EXPECT_EQ(neu30->GetDrawing()->GetDrawingId(), c.drawingId);
        EXPECT_EQ(neu30->GetDrawing()->GetName(), "RGL Diagram");
        // The 16 pins are S1 to S6 and O1 to O10. The record lists are one longer each (7 and 11
        // entries), because entry 0 has no pin.
        EXPECT_EQ(neu30->GetPinCount(), 16);
        EXPECT_TRUE(neu30->Find("S6") && neu30->Find("O10"));
    }
}

TEST(HVB30, LimitsAndRecordMasks)
{
    d2aSmrtPtr<HVB30> rgl = new HVB30;
    EXPECT_EQ(rgl->GetVariante(), 0);
    EXPECT_EQ(rgl->GetMaxFunktionen(), 44);
    EXPECT_EQ(rgl->GetMaxFunkId(), 44);
    EXPECT_EQ(rgl->GetMaxBenDefBez(), 100);
    EXPECT_EQ(rgl->GetAnzCANEinAnalog(), 64);
    EXPECT_EQ(rgl->GetAnzCANAusDigital(), 32);
    EXPECT_FALSE(rgl->HasVexaFunk());
    EXPECT_EQ(rgl->GetCANBus()->m_Settings.m_Knoten.GetWert(), 32);
    EXPECT_EQ(rgl->GetCANBus()->m_Settings.m_CANBez, "HVB30");
    EXPECT_EQ(rgl->GetHeight(), 3800);
    // Indexed by output number, with entry 0 in front. Entry 9 is 0x3B here because the default
    // constructor yields variant 0; variant 1 would give 0x01. The size is asserted first so that
    // the loop can't index past the end.
    const int32_t ausgaenge[] = {0x01, 0x0B, 0x03, 0x0B, 0x03, 0x0B, 0x03, 0x3B, 0x33, 0x3B, 0x33};
    ASSERT_EQ(rgl->GetAusgaenge()->size(), 11u);
    for (size_t nr = 0; nr < 11; ++nr)
        EXPECT_EQ((*rgl->GetAusgaenge())[nr].GetTypMaske(), ausgaenge[nr]) << nr;
    ASSERT_EQ(rgl->GetEingaenge()->size(), 7u);
    EXPECT_EQ((*rgl->GetEingaenge())[6].GetTypMaske(), 0x1F);
}

// The expected areas are taken from the live records, so the program has to be filled in before
// the list is built; otherwise the comparison would use stale bytes.
TEST(HVB30, TheFileOfEachVariantHoldsTheProgram)
{
    for (int variante : {0, 1}) {
        SCOPED_TRACE(variante);
        d2aSmrtPtr<HVB30> rgl = new HVB30(0, 0, "H", true, variante);
        famtest::Programm(*rgl);
        famtest::DateiFall f;
        f.device = 0x88;
        f.model = variante;
        f.knoten = 32;
        f.digest = 66741;
        // The M-Bus area is the whole difference between the two ends: 76832 + 2112 = 78944.
        f.ende = variante == 0 ? 76832 : 78944;
        // The offsets follow from the record sizes. Six inputs of 128 bytes lead from 45312 to
        // 46080, ten outputs of 128 bytes to 47360, and the 80 bytes of the blocking protection to
        // 47440. Entry 0 isn't stored, which is why the areas start with entry 1. Another input or
        // output would move everything behind it.
        f.bereiche = {{45312, Bytes((*rgl->GetEingaenge())[1], 128)},
                      {46080, Bytes((*rgl->GetAusgaenge())[1], 128)},
                      {47360, Bytes(*rgl->GetBlockierSchutz(), 80)},
                      {47440, Bytes((*rgl->GetFixwerte())[1], 64)},
                      {57200, Bytes(rgl->GetCANBus()->m_Settings, 0x100)},
                      {67696, Bytes(*rgl->GetDatLog(), 4128)}};
        // The M-Bus is appended where the file of variant 0 ends, so the areas before it keep
        // their places in both variants.
        if (variante == 1) // NOLINT
            f.bereiche.push_back({76832, Bytes(*rgl->GetMBus(), 2112)});
        famtest::PruefeDatei(*rgl, f);
    }
}

TEST(HVB30, OlderImagesAndFilesOfTheOtherVariant)
{
    d2aSmrtPtr<HVB30> rgl = new HVB30(0, 0, "H", true, 0);
    // Each pair is an image version and the place of the digest. Up to version 17 it lies 64 bytes
    // lower, 66741 - 64 = 66677; from 18 on it is at the current place.
    famtest::PruefeVersionen(*rgl, {{22, 66741}, {18, 66741}, {17, 66677}, {10, 66677}});

    d2aSmrtPtr<HVB30> mbus = new HVB30(0, 0, "H", true, 1);
    wxString errors, warnings;
    d2aSmrtPtr<Regler> frisch = rgl->CreateNewObject();
    // Both variants share device number 0x88, so only the model number tells their files apart.
    // Each direction is refused with 1, and the last call reads the M-Bus file into an M-Bus
    // controller with 0, which shows that the model number caused the refusals.
    EXPECT_EQ(famtest::DateiMit(*mbus, 0x88, 1).InterpretDatDatei(*frisch, errors, warnings, *rgl), 1);
    d2aSmrtPtr<Regler> frischMBus = mbus->CreateNewObject();
    EXPECT_EQ(famtest::DateiMit(*rgl, 0x88, 0).InterpretDatDatei(*frischMBus, errors, warnings, *mbus), 1);
    EXPECT_EQ(famtest::DateiMit(*mbus, 0x88, 1).InterpretDatDatei(*frischMBus, errors, warnings, *mbus), 0);
}

TEST(HVB30, ProjectFilesKeepTheVariantFromVersion107On)
{
    d2aSmrtPtr<HVB30> rgl = new HVB30(0, 0, "H", true, 1);
    (*rgl->GetAusgaenge())[7].SetTyp(4);
    rgl->GetMBus()->m_Settings.m_Intzt = 600;
    const std::string text = famtest::Gespeichert(*rgl, 0);
    EXPECT_NE(text.find("rglModel=\"1\""), std::string::npos);
    EXPECT_LT(text.find("block=\"Fixwerte\""), text.find("block=\"MBus\""));

    // The target starts as variant 0. Variant 1, the M-Bus and the narrow mask of output 9 can
    // therefore only come from the file.
    d2aSmrtPtr<HVB30> gelesen = new HVB30;
    ASSERT_TRUE(famtest::Laden(text, *gelesen, d2aVersion(1, 0, 20)));
    EXPECT_EQ(gelesen->GetVariante(), 1);
    EXPECT_EQ((*gelesen->GetAusgaenge())[7].GetTyp().GetWert(), 4);
    EXPECT_EQ((*gelesen->GetAusgaenge())[9].GetTypMaske(), 0x01);
    ASSERT_TRUE(gelesen->GetMBus());
    EXPECT_EQ(gelesen->GetMBus()->m_Settings.m_Intzt.GetWert(), 600);
    // Saving the loaded controller again has to give the same text once the ids are taken out.
    EXPECT_EQ(famtest::OhneIds(famtest::Gespeichert(*gelesen, 0)), famtest::OhneIds(text));

    // Before 1.0.7 the attribute is not looked at: the plain model.
    d2aSmrtPtr<HVB30> alt = new HVB30(0, 0, "", false, 1);
    famtest::LadeAttribute(famtest::StartTag(text, "rglModel"), *alt, d2aVersion(1, 0, 6));
    EXPECT_EQ(alt->GetVariante(), 0);
    EXPECT_FALSE(alt->GetMBus());
    EXPECT_EQ((*alt->GetAusgaenge())[9].GetTypMaske(), 0x3B);

    // From 1.0.7 on a variant the model lacks refuses the file.
    std::string fremd = text;
    // The search text is 12 characters long, which is the length replaced. The attribute must be
    // present, since replacing at npos throws.
    fremd.replace(fremd.find("rglModel=\"1\""), 12, "rglModel=\"5\"");
    d2aSmrtPtr<HVB30> abgelehnt = new HVB30;
    pelkotest::LogCapture log;
    EXPECT_FALSE(famtest::Laden(fremd, *abgelehnt, d2aVersion(1, 0, 20)));
}

TEST(HVB30, DocumentsOfVersion106GetUniqueBlockNumbers)
{
    // The helper gets a factory, so it can make as many controllers of variant 0 as it needs.
    famtest::PruefeAlteDokumente<HVB30>([] { return new HVB30(0, 0, "H", true, 0); });
}
