// The KORI70: its limits, records and pins, its function-data file checked
// on its own and read back, the image of older versions, and its project
// file with the repairs of old documents.
#include "Kori70/KORI70.h"
#include "../Rgl700/FamilieTestSupport.h"
#include "TestSupport.h"
#include "model/ZoDrawingIds.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

using famtest::Bytes;

// Pins the fixed properties of the default-constructed model. The values are literals on purpose
// of comparison: a changed limit or mask has to be changed here as well.
TEST(KORI70, LimitsRecordsAndPins)
{
    d2aSmrtPtr<KORI70> rgl = new KORI70;
    EXPECT_EQ(wxString(wxCLASSINFO(KORI70)->GetClassName()), "KORI70");
    // Uses the wxWidgets class information, so it checks the base class registered with the macros
    // along with the C++ one.
    EXPECT_TRUE(rgl->IsKindOf(wxCLASSINFO(ReglerQ9)));
    EXPECT_EQ(rgl->GetMaxFunktionen(), 44);
    EXPECT_EQ(rgl->GetMaxBenDefBez(), 100);
    EXPECT_EQ(rgl->GetAnzCANAusAnalog(), 32);
    EXPECT_EQ(rgl->GetAnzSXEin(), 32);
    EXPECT_EQ(rgl->GetModelFlags(), 0x1FB3u);
    // Concerns what the model offers, not the file layout: the function-data file still has a
    // data-log area of 4128 bytes, as the file test below expects.
    EXPECT_FALSE(rgl->HasDatLog());
    EXPECT_FALSE(rgl->GetVexaGeraete());
    EXPECT_FALSE(rgl->GetMBus() || rgl->GetModbus() || rgl->GetCANBus2());
    EXPECT_EQ(rgl->GetVexaAnbindungen(), 6);
    EXPECT_EQ(rgl->GetCANBus()->m_Settings.m_Knoten.GetWert(), 32);
    EXPECT_EQ(rgl->GetCANBus()->m_Settings.m_CANBez, "KORI70");
    EXPECT_EQ(rgl->GetModelKey(), "Kori70");
    EXPECT_EQ(rgl->GetModelName(), "KORI70");
    EXPECT_EQ(rgl->GetHeight(), 2300);
    EXPECT_EQ(rgl->GetBez(), "KORI70");

    // Entry 0 stands in front of the four real inputs, hence five masks. The outputs below follow
    // the same scheme with six masks for O1 to O5.
    const int32_t eingaenge[] = {0x01, 0x1F, 0x1F, 0x1F, 0x1F};
    ASSERT_EQ(rgl->GetEingaenge()->size(), 5u);
    for (size_t nr = 0; nr < 5; ++nr)
        EXPECT_EQ((*rgl->GetEingaenge())[nr].GetTypMaske(), eingaenge[nr]) << nr;
    const int32_t ausgaenge[] = {0x01, 0x03, 0x0B, 0x03, 0x3B, 0x33};
    ASSERT_EQ(rgl->GetAusgaenge()->size(), 6u);
    for (size_t nr = 0; nr < 6; ++nr)
        EXPECT_EQ((*rgl->GetAusgaenge())[nr].GetTypMaske(), ausgaenge[nr]) << nr;

    d2aSmrtPtr<Regler> neu = rgl->CreateNewObject();
    ASSERT_TRUE(neu->GetDrawing());
    EXPECT_EQ(neu->GetDrawing()->GetDrawingId(), d2aDrawingId_Kori70());
    EXPECT_EQ(neu->GetName(), "KORI70");
    for (const char* pin : {"S1", "S4", "O1", "O5"})
        EXPECT_TRUE(neu->Find(pin)) << pin;
    // Four inputs and five outputs make nine pins; S5 is the first name past the inputs and must
    // not be found.
    EXPECT_EQ(neu->GetPinCount(), 9);
    EXPECT_FALSE(neu->Find("S5"));
}

TEST(KORI70, DocumentationOffersItsFifteenRows)
{
    d2aSmrtPtr<KORI70> rgl = new KORI70;
    // The reference points into the controller, so it is good only as long as rgl lives.
    const r700DokuOptBase& opt = *rgl->GetDokuOpt();
    ASSERT_EQ(opt.GetAnzAngeboten(), 15);
    // GetAngeboten counts through the offered rows, while GetRow takes the fixed row id. Comparing
    // labels at positions 3 and 14 ties the two together near the start and at the last of the 15
    // rows.
    EXPECT_EQ(opt.GetAngeboten(3).label, opt.GetRow(r700DokuOptBase::Ausgaenge).label);
    EXPECT_EQ(opt.GetAngeboten(14).label, opt.GetRow(r700DokuOptBase::OhneUnbDatLog).label);
    ASSERT_TRUE(opt.GetGeraeteTyp());
    EXPECT_EQ(opt.GetGeraeteTyp()->GetText(), "KORI70");
    // The copy is handed back as the base type, so the cast checks that Clone keeps the derived
    // class and doesn't slice it.
    std::unique_ptr<r700DokuOptBase> kopie = opt.Clone();
    EXPECT_EQ(kopie->GetAnzAngeboten(), 15);
    EXPECT_TRUE(dynamic_cast<kri70DokuOpt*>(kopie.get()));
}

TEST(KORI70, TheFileHoldsTheProgramWhereTheModuleReadsIt)
{
    d2aSmrtPtr<KORI70> rgl = new KORI70(0, 0, "K", true);
    famtest::Programm(*rgl);
    // Set after the program is filled in and before Bytes reads the record, so the area at 46464
    // is compared with this value in it.
    rgl->GetBlockierSchutz()->GetAz() = 5;
    famtest::DateiFall f;
    f.device = 0x89;
    f.knoten = 32;
    f.digest = 65845;
    f.ende = 75936;
    // Four inputs of 128 bytes lead from 45312 to 45824, five outputs to 46464, the 80 bytes of
    // protection to 46544, and the fixed values take 4096 bytes up to the SX bus at 50640. From
    // there on the distances equal those of the HVB30, for example 10496 bytes from the CAN
    // settings to the data log.
    f.bereiche = {{45312, Bytes((*rgl->GetEingaenge())[1], 128)},
                  {45824, Bytes((*rgl->GetAusgaenge())[1], 128)},
                  {46464, Bytes(*rgl->GetBlockierSchutz(), 80)},
                  {46544, Bytes((*rgl->GetFixwerte())[1], 64)},
                  {50640, Bytes(*rgl->GetSXBus(), 32)},
                  {56304, Bytes(rgl->GetCANBus()->m_Settings, 0x100)},
                  {66800, Bytes(*rgl->GetDatLog(), 4128)}};
    famtest::PruefeDatei(*rgl, f);
}

TEST(KORI70, ImagesOfOlderVersionsKeepTheShorterProtection)
{
    d2aSmrtPtr<KORI70> rgl = new KORI70(0, 0, "K", true);
    // The step lies between versions 17 and 18: 65845 - 64 = 65781. Versions on both sides of it
    // are listed so that a shifted limit shows up.
    famtest::PruefeVersionen(*rgl, {{22, 65845}, {21, 65845}, {18, 65845}, {17, 65781}, {12, 65781}});
}

TEST(KORI70, FilesOfAnotherModelOrPasswordAreRefused)
{
    d2aSmrtPtr<KORI70> rgl = new KORI70(0, 0, "K", true);
    d2aSmrtPtr<Regler> frisch = rgl->CreateNewObject();
    wxString errors, warnings;
    // The first file has the right device but model 1, the second has model 0 but the device
    // number of the MOZA5. Either mismatch gives the same result, 1.
    EXPECT_EQ(famtest::DateiMit(*rgl, 0x89, 1).InterpretDatDatei(*frisch, errors, warnings, *rgl), 1);
    EXPECT_EQ(famtest::DateiMit(*rgl, 0x8B, 0).InterpretDatDatei(*frisch, errors, warnings, *rgl), 1);
    // The file has to be built before the password changes, because it must carry the old one.
    // Device and model match here, so reading gets as far as the password and returns 4.
    famtest::FremdDatei datei = famtest::DateiMit(*rgl, 0x89, 0);
    rgl->GetGeraeteEinst()->SetExpCode("anders");
    EXPECT_EQ(datei.InterpretDatDatei(*frisch, errors, warnings, *rgl), 4);
    // The string is shared by all three calls and compared as a whole, so nothing from the two
    // earlier refusals may remain in it.
    EXPECT_EQ(errors, "Experten-Kennwort von Zeichnung und Funktionsdaten unterschiedlich.\n");
}

TEST(KORI70, ProjectFilesKeepItsAreasInTheFramesOrder)
{
    d2aSmrtPtr<KORI70> rgl = new KORI70(0, 0, "K", true);
    (*rgl->GetEingaenge())[2].SetTyp(1);
    (*rgl->GetAusgaenge())[4].SetTyp(4);
    rgl->GetBlockierSchutz()->GetAz() = 7;
    rgl->GetCANBus()->m_Settings.m_Knoten = 12;
    const std::string text = famtest::Gespeichert(*rgl, 0);
    // The KORI70 has no variants, and its file carries no model attribute.
    EXPECT_EQ(text.find("rglModel"), std::string::npos);
    const size_t eingaenge = text.find("block=\"Eingaenge\"");
    // Asserted because npos is the largest value and would make the order checks below
    // meaningless.
    ASSERT_NE(eingaenge, std::string::npos);
    EXPECT_LT(text.find("block=\"CAN\""), text.find("block=\"SX\""));
    EXPECT_LT(eingaenge, text.find("block=\"Ausgaenge\""));
    // The blocking protection is written as an element of its own, not as a named block, and sits
    // between outputs and fixed values.
    EXPECT_LT(text.find("block=\"Ausgaenge\""), text.find("<bs "));
    EXPECT_LT(text.find("<bs "), text.find("block=\"Fixwerte\""));

    d2aSmrtPtr<KORI70> gelesen = new KORI70;
    ASSERT_TRUE(famtest::Laden(text, *gelesen, d2aVersion(1, 0, 20)));
    EXPECT_EQ((*gelesen->GetEingaenge())[2].GetTyp().GetWert(), 1);
    EXPECT_EQ((*gelesen->GetAusgaenge())[4].GetTyp().GetWert(), 4);
    EXPECT_EQ(gelesen->GetBlockierSchutz()->GetAz().GetWert(), 7);
    EXPECT_EQ(gelesen->GetCANBus()->m_Settings.m_Knoten.GetWert(), 12);
    ASSERT_TRUE(gelesen->GetDrawing());
    EXPECT_EQ(gelesen->GetDrawing()->GetDrawingId(), d2aDrawingId_Kori70());
    EXPECT_TRUE(gelesen->Find("O5"));
    EXPECT_EQ(famtest::OhneIds(famtest::Gespeichert(*gelesen, 0)), famtest::OhneIds(text));
}

// The reader expects the groups in a fixed order. Both records get a type other than their
// default, so a skipped group can be told from one that was read.
TEST(KORI70, AGroupUnderAnotherNameIsReportedAndPassedOver)
{
    d2aSmrtPtr<KORI70> rgl = new KORI70(0, 0, "K", true);
    (*rgl->GetEingaenge())[2].SetTyp(1);
    (*rgl->GetFixwerte())[3].m_Typ = 1;
    std::string text = famtest::Gespeichert(*rgl, 0);
    const std::string von = "block=\"Eingaenge\"";
    // Only the first match is renamed. The text then holds two groups called Fixwerte, one in the
    // place of the inputs and the real one further down.
    text.replace(text.find(von), von.size(), "block=\"Fixwerte\"");
    d2aSmrtPtr<KORI70> gelesen = new KORI70;
    // Has to exist before loading starts, or the message would be missed.
    pelkotest::LogCapture log;
    ASSERT_TRUE(famtest::Laden(text, *gelesen, d2aVersion(1, 0, 20)));
    EXPECT_TRUE(log.Contains("Block 'Fixwerte' found where 'Eingaenge' was expected"));
    // The inputs keep their defaults; what follows is read.
    EXPECT_EQ((*gelesen->GetEingaenge())[2].GetTyp().GetWert(), 0);
    EXPECT_EQ((*gelesen->GetFixwerte())[3].GetTyp(), 1);
}
