// The configurable inputs and outputs of a device: creation, copies, pin
// lookups, the order in the image and in the project file.
#include "Rgl700/devices/DataVexaUniv.h"
#include "RglTestSupport.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

using pelkotest::Gespeichert;
using rgltest::TestKx310;
using rgltest::TestVexaGe;

TEST(VexaUniv, ModelsWithoutChannelsAnswerNone)
{
    d2aSmrtPtr<TestVexaGe> stab(new TestVexaGe);
    EXPECT_EQ(stab->GetUniv(), nullptr);
    EXPECT_EQ(stab->GetAusgaenge(), nullptr);
    EXPECT_EQ(stab->GetEingaenge(), nullptr);
    EXPECT_EQ(stab->GetAusgang(stab->GetFopPinByRank(0)), nullptr);
    EXPECT_EQ(stab->GetEingang(stab->GetFopPinByRank(0)), nullptr);
}

TEST(VexaUniv, NewKx310ChannelsVariablesAndPins)
{
    d2aSmrtPtr<TestKx310> kx(new TestKx310);
    ASSERT_NE(kx->GetAusgaenge(), nullptr);
    ASSERT_EQ(kx->GetAusgaenge()->size(), 16u);
    ASSERT_EQ(kx->GetEingaenge()->size(), 2u);
    ASSERT_NE(kx->GetBlockierSchutz(), nullptr);
    EXPECT_EQ(kx->GetBlockierSchutz()->GetGemSchalt().size(), 16u);
    const r700VexaUniv& u = *kx->GetUniv();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(u.m_AusgEinVars[size_t(i)]->GetIndex(), i);
        EXPECT_EQ(u.m_AusgEinVars[size_t(i)]->IsShowPin(), i < 6) << i;
        EXPECT_EQ(u.m_AusgEinVars[size_t(i)]->GetXmlName(), wxString::Format("A%d", i + 1));
        EXPECT_EQ(u.m_Ausgaenge[size_t(i)].GetNr(), i + 1);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(u.m_EingAusVars[size_t(i)]->GetIndex(), i + 1);
        EXPECT_TRUE(u.m_EingAusVars[size_t(i)]->IsShowPin());
        EXPECT_EQ(u.m_Eingaenge[size_t(i)].GetAusVar(), u.m_EingAusVars[size_t(i)].get());
    }
    EXPECT_EQ(kx->GetAusVarAnz(), 3);
    EXPECT_EQ(kx->GetAusVarBez(2), "Eingang 2");

    EXPECT_EQ(kx->GetAusgang(kx->GetFipPinByRank(3)), &(*kx->GetAusgaenge())[3]);
    EXPECT_EQ(kx->GetEingang(kx->GetFopPinByRank(2)), &(*kx->GetEingaenge())[1]);
    EXPECT_EQ(kx->GetEingang(kx->GetFopPinByRank(0)), nullptr) << "the timeout output has no input";
}

TEST(VexaUniv, CopiesHaveEqualRecordsOwnedByTheCopy)
{
    d2aSmrtPtr<TestKx310> kx(new TestKx310);
    (*kx->GetAusgaenge())[4].SetTyp(r700VexaAusgang::Schaltausgang);
    kx->GetUniv()->m_AusgEinVars[4]->SetShowPin(true);
    kx->GetBlockierSchutz()->GetWt() = 0x41;
    d2aSmrtPtr<TestKx310> kopie(wxStaticCast(kx->Clone(clone_deep), TestKx310));
    const r700VexaUniv& u = *kopie->GetUniv();
    EXPECT_EQ(u.m_Ausgaenge[4].GetTyp().GetWert(), r700VexaAusgang::Schaltausgang);
    EXPECT_EQ(u.m_Ausgaenge[4].GetVexaGe(), kopie.Get());
    EXPECT_TRUE(u.m_AusgEinVars[4]->IsShowPin());
    EXPECT_EQ(u.m_AusgEinVars[4]->GetVexaGe(), kopie.Get());
    EXPECT_EQ(u.m_EingAusVars[0]->GetVexaGe(), kopie.Get());
    EXPECT_EQ(u.m_Eingaenge[0].GetAusVar(), u.m_EingAusVars[0].get());
    EXPECT_EQ(u.m_Eingaenge[0].GetVexaGe(), kopie.Get());
    EXPECT_EQ(kopie->GetBlockierSchutz()->GetWt().GetWert(), 0x41);

    d2aSmrtPtr<TestKx310> ziel(new TestKx310);
    ziel->AssignGeraet(*kx);
    EXPECT_EQ((*ziel->GetAusgaenge())[4].GetTyp().GetWert(), r700VexaAusgang::Schaltausgang);
    EXPECT_EQ((*ziel->GetAusgaenge())[4].GetVexaGe(), ziel.Get());
    EXPECT_EQ(ziel->GetBlockierSchutz()->GetWt().GetWert(), 0x41);
    EXPECT_EQ(ziel->GetUniv()->m_Eingaenge[1].GetAusVar(), ziel->GetUniv()->m_EingAusVars[1].get());
}

TEST(VexaUniv, ProtectionLiesBetweenInputsAndOutputsInTheImage)
{
    d2aSmrtPtr<TestKx310> kx(new TestKx310);
    kx->GetBlockierSchutz()->GetWt() = 0x41;
    (*kx->GetAusgaenge())[0].SetTyp(r700VexaAusgang::Schaltausgang);
    std::vector<char> bild(r700VexaGeraet::VexaGeParEepromSize, char(0xA5));
    char* pos = bild.data();
    kx->SchreibEeprom(pos);
    EXPECT_EQ(pos - bild.data(), r700VexaGeraet::VexaGeParEepromSize);
    const size_t schutz = r700VexaGeAnb::EepromSize + 2 * r700VexaEingang::EingEepromSize;
    EXPECT_EQ(uint8_t(bild[schutz + 2]), 0x03) << "the protection's weekdays follow the inputs";
    const size_t ausgang1 = schutz + 7 + 4 * 16;
    const std::vector<uint8_t> erster = pelkotest::Schreib((*kx->GetAusgaenge())[0], 64);
    ASSERT_EQ(erster.size(), size_t(r700VexaAusgang::AusgEepromSize));
    EXPECT_EQ(std::vector<uint8_t>(bild.begin() + ptrdiff_t(ausgang1), bild.begin() + ptrdiff_t(ausgang1 + erster.size())),
              erster)
        << "the first output follows the protection";
    EXPECT_EQ(uint8_t(bild[size_t(TestKx310::Bytes)]), 0xA5);

    d2aSmrtPtr<TestKx310> gelesen(new TestKx310);
    DatEeprom image;
    image.Alloc(uint32_t(bild.size()), 0);
    std::copy(bild.begin(), bild.end(), image.GetData());
    image.SetDataFormatVersion(21);
    const char* lies = image.GetData();
    gelesen->LiesEeprom(image, lies);
    EXPECT_TRUE(image.GetErrors().empty());
    EXPECT_EQ(gelesen->GetBlockierSchutz()->GetWt().GetWert(), 0x41);
    EXPECT_EQ((*gelesen->GetAusgaenge())[0].GetTyp().GetWert(), r700VexaAusgang::Schaltausgang);
}

TEST(VexaUniv, ProjectElementsHoldOutputsBeforeTheProtection)
{
    d2aSmrtPtr<TestKx310> kx(new TestKx310);
    (*kx->GetAusgaenge())[1].SetTyp(r700VexaAusgang::Schaltausgang);
    (*kx->GetEingaenge())[0].SetTyp(r700VexaEingang::Digital);
    kx->GetBlockierSchutz()->GetAz() = 120;
    const std::string xml = Gespeichert([&](d2aIOHandlerXMLWrite& w) {
        kx->SaveAnb(w);
        kx->SaveEing(w);
        kx->SaveAusg(w);
    });
    EXPECT_LT(xml.find("<anb"), xml.find("<ein"));
    EXPECT_LT(xml.find("<ein"), xml.find("<aus"));
    EXPECT_LT(xml.find("<aus"), xml.find("<bs"));

    const std::string inhalt = xml.substr(xml.find("<anb"), xml.find("</r>") - xml.find("<anb"));
    pelkotest::Leser leser(inhalt);
    d2aSmrtPtr<TestKx310> gelesen(new TestKx310);
    gelesen->LoadAnb(leser.reader);
    gelesen->LoadEing(leser.reader);
    gelesen->LoadAusg(leser.reader);
    EXPECT_EQ((*gelesen->GetAusgaenge())[1].GetTyp().GetWert(), r700VexaAusgang::Schaltausgang);
    EXPECT_EQ((*gelesen->GetEingaenge())[0].GetTyp().GetWert(), r700VexaEingang::Digital);
    EXPECT_EQ(gelesen->GetBlockierSchutz()->GetAz().GetWert(), 120);
    EXPECT_EQ(leser.reader.GetEventType(), END_TAG);
}
