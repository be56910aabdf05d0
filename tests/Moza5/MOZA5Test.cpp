// The MOZA5: its limits, input masks and rows, its uncompressed
// function-data file checked on its own and read back, images of every
// version at the same places, requirements and old documents.
#include "Moza5/MOZA5.h"
#include "../Rgl700/FamilieTestSupport.h"
#include "TestSupport.h"
#include "model/ZoDrawingIds.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

using famtest::Bytes;

// Pins the properties of a model without outputs, where only the input side has records and pins.
TEST(MOZA5, LimitsInputMasksAndRows)
{
    d2aSmrtPtr<MOZA5> rgl = new MOZA5;
    EXPECT_EQ(rgl->GetMaxFunktionen(), 44);
    EXPECT_EQ(rgl->GetMaxBenDefBez(), 100);
    // The output list is truly empty and lacks even the entry 0 that the other models keep, so
    // code must not index it without checking its size.
    EXPECT_EQ(rgl->GetAnzAusgaenge(), 0);
    EXPECT_TRUE(rgl->GetAusgaenge()->empty());
    EXPECT_EQ(rgl->GetAnzCANAusAnalog(), 32);
    EXPECT_EQ(rgl->GetModelFlags(), 0x3F8Bu);
    EXPECT_FALSE(rgl->HasDatLog() || rgl->HasVexaFunk() || rgl->GetVexaGeraete() || rgl->GetModbus());
    EXPECT_EQ(rgl->GetCANBus()->m_Settings.m_Knoten.GetWert(), 40);
    EXPECT_EQ(rgl->GetModelKey(), "Moza5");
    EXPECT_EQ(rgl->GetHeight(), 3800);
    // Entry 0 comes first, so the two wider masks 0x5F belong to S5 and S6.
    const int32_t masken[] = {0x01, 0x1F, 0x1F, 0x1F, 0x1F, 0x5F, 0x5F};
    ASSERT_EQ(rgl->GetEingaenge()->size(), 7u);
    for (size_t nr = 0; nr < 7; ++nr)
        EXPECT_EQ((*rgl->GetEingaenge())[nr].GetTypMaske(), masken[nr]) << nr;
    EXPECT_EQ(rgl->GetDokuOpt()->GetAnzAngeboten(), 13);
    EXPECT_EQ(rgl->GetDokuOpt()->GetGeraeteTyp()->GetText(), "MOZA5");

    d2aSmrtPtr<Regler> neu = rgl->CreateNewObject();
    EXPECT_EQ(neu->GetDrawing()->GetDrawingId(), d2aDrawingId_Moza5());
    // Only the inputs have pins: seven records less entry 0 make six.
    EXPECT_EQ(neu->GetPinCount(), 6);
    EXPECT_TRUE(neu->Find("S6"));
}

TEST(MOZA5, TheFileHoldsTheProgramUncompressed)
{
    d2aSmrtPtr<MOZA5> rgl = new MOZA5(0, 0, "M", true);
    famtest::Programm(*rgl);
    famtest::DateiFall f;
    f.device = 0x8B;
    f.knoten = 40;
    f.digest = 65381;
    f.ende = 75472;
    // Six inputs of 128 bytes lead from 45312 straight to the fixed values at 46080, as no outputs
    // and no blocking protection lie between them. 4096 bytes later, at 50176, the SX bus follows.
    // The data log has its place although HasDatLog is false for this model.
    f.bereiche = {{45312, Bytes((*rgl->GetEingaenge())[1], 128)},
                  {46080, Bytes((*rgl->GetFixwerte())[1], 64)},
                  {50176, Bytes(*rgl->GetSXBus(), 32)},
                  {55840, Bytes(rgl->GetCANBus()->m_Settings, 0x100)},
                  {66336, Bytes(*rgl->GetDatLog(), 4128)}};
    famtest::PruefeDatei(*rgl, f);
}

TEST(MOZA5, EveryVersionKeepsTheDigestInPlace)
{
    d2aSmrtPtr<MOZA5> rgl = new MOZA5(0, 0, "M", true);
    // The digest stays at 65381 from version 12 to 22. In the HVB30 and KORI70 it moves by 64
    // bytes below version 18, but those have a blocking protection record in front of it.
    famtest::PruefeVersionen(*rgl, {{22, 65381}, {21, 65381}, {17, 65381}, {12, 65381}});
    wxString errors, warnings;
    d2aSmrtPtr<Regler> frisch = rgl->CreateNewObject();
    // 0x8F is the device number of the MOZA6, so the file is refused with 1 although it was made
    // from this very controller.
    EXPECT_EQ(famtest::DateiMit(*rgl, 0x8F, 0).InterpretDatDatei(*frisch, errors, warnings, *rgl), 1);
}

TEST(MOZA5, RequirementsAreTheSameInBothLists)
{
    d2aSmrtPtr<MOZA5> rgl = new MOZA5;
    std::vector<ZOArrayString> kurz, lang;
    int fehler = 0, warnungen = 0;
    // Fatal, because front() on a list that was left empty would be undefined.
    ASSERT_TRUE(rgl->GetMinAnf(kurz, lang, fehler, warnungen));
    EXPECT_EQ(kurz.front().Join(), "Betriebssystem: ab V1.51\nSeriennummer: jedes Gerät\n");
    // With nothing raising the requirements the long list has no reasons to add and equals the
    // short one.
    EXPECT_EQ(lang.front().Join(), kurz.front().Join());
}

TEST(MOZA5, DocumentsOfVersion106GetUniqueBlockNumbers)
{
    // The factory gives the helper a new MOZA5 at each call.
    famtest::PruefeAlteDokumente<MOZA5>([] { return new MOZA5(0, 0, "M", true); });
}

TEST(MOZA5, ProjectFilesHaveNoOutputGroup)
{
    d2aSmrtPtr<MOZA5> rgl = new MOZA5(0, 0, "M", true);
    (*rgl->GetEingaenge())[5].SetTyp(3);
    const std::string text = famtest::Gespeichert(*rgl, 0);
    // The group is left out altogether rather than written empty, so the reader has to go on from
    // the inputs to the fixed values without waiting for it.
    EXPECT_EQ(text.find("block=\"Ausgaenge\""), std::string::npos);
    EXPECT_LT(text.find("block=\"Eingaenge\""), text.find("block=\"Fixwerte\""));
    d2aSmrtPtr<MOZA5> gelesen = new MOZA5;
    ASSERT_TRUE(famtest::Laden(text, *gelesen, d2aVersion(1, 0, 20)));
    EXPECT_EQ((*gelesen->GetEingaenge())[5].GetTyp().GetWert(), 3);
    EXPECT_EQ(famtest::OhneIds(famtest::Gespeichert(*gelesen, 0)), famtest::OhneIds(text));
}
