// What a new RGL700 holds before anything is set: the same areas whether it
// is the first controller made or one made after others (some of them gone
// again), every record answering to its own controller, and the texts of
// the catalog loaded when it is made. tests/data/Rgl700/neuer-regler.txt
// holds its project text, its documentation and its image,
// neuer-regler-en.txt the same in English.
#include "BuiltCatalogLoader.h"
#include "ModulTestSupport.h"
#include "Q9TestModell.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/controller/Q9Image.h"
#include "Rgl700/controller/RGL700.h"
#include "SpeicherTestSupport.h"
#include "TestCatalog.h"
#include "TestSupport.h"
#include "codec/RGLDatDatei.h"
#include "common/ConfigPelko.h"
#include "common/Whirlpool.h"
#include "model/ZoConnectionRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>

namespace
{

d2aSmrtPtr<RGL700> FrischerRgl700()
{
    ZoInitConnectionRules();
    return d2aSmrtPtr<RGL700>(static_cast<RGL700*>(RGL700().CreateNewObject()));
}

// Ids come from the clock.
std::string NeuIdsBlanked(const std::string& text)
{
    return std::regex_replace(text, std::regex("\"[0-9]{12,}\""), "\"#\"");
}

// The documentation of every area with its unused records, without its
// title, which names the program's version.
std::string NeuDokuOhneTitel(const RGL700& rgl)
{
    using O = r700DokuOptBase;
    rgltest::Q9AlleDokuOpt opt;
    for (int32_t z = 0; z < O::AnzZeilen; ++z)
        opt.SetChecked(O::Zeile(z), true);
    for (O::Zeile ohne : {O::OhneUnbEingaenge, O::OhneUnbAusgaenge, O::OhneUnbFunkVars, O::OhneUnbFixwerte,
                          O::OhneUnbSX, O::OhneUnbCAN, O::OhneUnbCAN2, O::OhneUnbMBus, O::OhneUnbModbus,
                          O::OhneUnbKNX, O::OhneUnbVexaVars, O::OhneUnbDatLog})
        opt.SetChecked(ohne, false);
    const std::string text = pelkotest::Doku([&](DokuTextFile& d) { EXPECT_TRUE(rgl.ZuText(opt, d)); });
    // The writer leaves the variables' switches as its last section set them.
    r700EinVar::OhneUnbenutzte = false;
    r700AusVar::OhneUnbenutzte = false;
    size_t start = 0;
    for (int zeile = 0; zeile < 3 && start != std::string::npos; ++zeile)
        start = text.find('\n', start + 1);
    return start == std::string::npos ? text : text.substr(start + 1);
}

// The image's rows of 32 bytes that hold anything but zeros, with their
// offsets.
std::string NeuBildHex(const RGL700& rgl)
{
    DatEeprom ee;
    ee.Alloc(DatHeader::GetEepromSize(RGL700::DevId), 0);
    EXPECT_TRUE(rgl.FillEeprom(ee));
    const auto* bild = reinterpret_cast<const uint8_t*>(ee.GetData());
    const uint32_t ende = Q9Image::Ende(rgl);
    std::string hex = std::to_string(ende) + " bytes\n";
    for (uint32_t zeile = 0; zeile < ende; zeile += 32) {
        const uint32_t bis = std::min(ende, zeile + 32);
        if (std::all_of(bild + zeile, bild + bis, [](uint8_t b) { return b == 0; }))
            continue;
        char ziffern[16];
        std::snprintf(ziffern, sizeof ziffern, "%06x:", unsigned(zeile));
        hex += ziffern;
        for (uint32_t i = zeile; i < bis; ++i) {
            std::snprintf(ziffern, sizeof ziffern, " %02x", unsigned(bild[i]));
            hex += ziffern;
        }
        hex += '\n';
    }
    return hex;
}

// The names and labels of the records that the documentation leaves out
// or writes its own way.
std::string NeuNamen(RGL700& rgl)
{
    wxString namen;
    const auto zeile = [&namen](const wxString& name, const wxString& label = wxString()) {
        namen << name << " | " << label << "\n";
    };
    r700CANBus& can = *rgl.GetCANBus();
    zeile(r700CANBus::GetBusText());
    for (const auto* kanaele : {&can.m_CanAnaEs, &can.m_CanDigEs})
        for (const r700CANEingang& k : *kanaele)
            zeile(k.GetName());
    for (auto* kanaele : {&can.m_CanAnaAs, &can.m_CanDigAs})
        for (r700CANAusgang& k : *kanaele)
            zeile(k.GetName(), k.GetEinVar().GetLabel());
    r700SX& sx = *rgl.GetSXBus();
    zeile(r700SX::GetBusText());
    for (const r700SXEingang& k : sx.m_Eingaenge)
        zeile(k.GetName());
    for (r700SXAusgang& k : sx.m_Ausgaenge)
        zeile(k.GetName(), k.GetEinVar().GetLabel());
    r700DatLog& log = *rgl.GetDatLog();
    for (int n = 1; n <= r700DatLog::AnzEintraege; ++n)
        zeile(log.GetAnalog(n).GetLabel(), log.GetDigital(n).GetLabel());
    zeile(rgl.GetBlockierSchutz()->GetSch().GetLabel());
    return namen.utf8_string();
}

std::string NeuInhalt(RGL700& rgl)
{
    return NeuNamen(rgl) + "==== projekt\n" + NeuIdsBlanked(pelkotest::SaveText(rgl)) + "\n==== doku\n" +
           NeuDokuOhneTitel(rgl) + "\n==== bild\n" + NeuBildHex(rgl) + "\n";
}

// Records of the areas that answer to another controller than their own.
size_t NeuFremdeEintraege(const RGL700& rgl)
{
    const ReglerQ9Access* eigner = &rgl;
    size_t fremde = 0;
    const auto zaehle = [&fremde, eigner](const auto& liste) {
        for (const auto& eintrag : liste)
            fremde += eintrag.GetRegler() != eigner;
    };
    zaehle(*rgl.GetEingaenge());
    zaehle(*rgl.GetAusgaenge());
    zaehle(*rgl.GetFixwerte());
    const r700CANBus& can = *rgl.GetCANBus();
    for (const auto* kanaele : {&can.m_CanAnaEs, &can.m_CanDigEs})
        zaehle(*kanaele);
    for (const auto* kanaele : {&can.m_CanAnaAs, &can.m_CanDigAs}) {
        zaehle(*kanaele);
        for (const r700CANAusgang& k : *kanaele)
            fremde += k.GetEinVar().GetRGL() != eigner;
    }
    zaehle(rgl.GetSXBus()->m_Eingaenge);
    zaehle(rgl.GetSXBus()->m_Ausgaenge);
    for (const r700SXAusgang& k : rgl.GetSXBus()->m_Ausgaenge)
        fremde += k.GetEinVar().GetRGL() != eigner;
    fremde += rgl.GetBenDefBezListe()->GetRegler() != eigner;
    const r700DatLog& log = *rgl.GetDatLog();
    fremde += log.GetRegler() != eigner;
    for (int n = 1; n <= r700DatLog::AnzEintraege; ++n)
        fremde += (log.GetAnalog(n).GetRGL() != eigner) + (log.GetDigital(n).GetRGL() != eigner);
    fremde += rgl.GetBlockierSchutz()->GetSch().GetRGL() != eigner;
    return fremde;
}

} // namespace

TEST(RGL700Neu, EveryNewControllerHoldsTheSameAreasAnsweringToItself)
{
    const std::string golden = pelkotest::DatenText("Rgl700/neuer-regler.txt");
    d2aSmrtPtr<RGL700> erster = FrischerRgl700();
    const d2aSmrtPtr<RGL700> zweiter = FrischerRgl700();
    EXPECT_EQ(NeuInhalt(*erster), golden);
    erster = nullptr;
    const d2aSmrtPtr<RGL700> dritter = FrischerRgl700();
    EXPECT_EQ(NeuInhalt(*dritter), golden);
    EXPECT_EQ(NeuInhalt(*zweiter), golden);
    EXPECT_EQ(NeuFremdeEintraege(*zweiter), 0u);
    EXPECT_EQ(NeuFremdeEintraege(*dritter), 0u);
    // The element of a fixed value shows its own controller's value.
    EXPECT_NE(&(*zweiter->GetFixwerte())[1].GetSimWert(), &(*dritter->GetFixwerte())[1].GetSimWert());

    const d2aSmrtPtr<RGL700> geladen(static_cast<RGL700*>(wxCreateDynamicObject("RGL700")));
    EXPECT_EQ(NeuFremdeEintraege(*geladen), 0u);
}

// The areas every new controller copies answer to a controller of their
// own, which stays when the controllers made before are gone: under the
// sanitizers a question to a gone one fails here.
TEST(RGL700Neu, TheKeptAreasAnswerToAControllerThatStays)
{
    FrischerRgl700();
    const RGL700& vorlage = RGL700::Vorlagenregler();
    EXPECT_EQ(NeuFremdeEintraege(vorlage), 0u);
    EXPECT_EQ(vorlage.GetBlockierSchutz()->GetSch().GetRGL()->GetAnzAusgaenge(), 16);
    EXPECT_EQ(vorlage.GetBlockierSchutz()->GetGs().size(), 16u);
    EXPECT_FALSE(vorlage.GetDrawing());
}

TEST(RGL700Neu, ANewControllerSpeaksTheCatalogLoadedWhenItIsMade)
{
    const auto texte = [](RGL700& rgl) {
        return std::vector<wxString>{rgl.GetCANBus()->m_CanAnaAs[1].GetEinVar().GetLabel(),
                                     rgl.GetSXBus()->m_Eingaenge[2].GetName(),
                                     rgl.GetSXBus()->m_Ausgaenge[0].GetName()};
    };
    const std::vector<wxString> deutsch = {"Eingangsvariable", "Eingang 2", "unbenutzt"};
    EXPECT_EQ(texte(*FrischerRgl700()), deutsch);
    {
        const pelkotest::TestCatalog katalog(
            {{"Eingangsvariable", "Variable d'entrée"}, {"Eingang", "Entrée"}, {"unbenutzt", "libre"}});
        const std::vector<wxString> franzoesisch = {wxString::FromUTF8("Variable d'entrée"),
                                                    wxString::FromUTF8("Entrée 2"), "libre"};
        EXPECT_EQ(texte(*FrischerRgl700()), franzoesisch);
        EXPECT_EQ(texte(*FrischerRgl700()), franzoesisch);
    }
    EXPECT_EQ(texte(*FrischerRgl700()), deutsch);
}

TEST(RGL700Neu, ANewControllerMadeInEnglishHoldsTheEnglishTexts)
{
    const d2aSmrtPtr<RGL700> vorher = FrischerRgl700();
    auto* englisch = new wxTranslations;
    englisch->SetLoader(new pelkotest::BuiltCatalogLoader(PELKO_CATALOGS));
    englisch->SetLanguage("en");
    wxTranslations::Set(englisch);
    ASSERT_TRUE(englisch->AddCatalog("pelko2"));
    const std::string inhalt = NeuInhalt(*FrischerRgl700());
    wxTranslations::Set(nullptr);
    EXPECT_EQ(inhalt, pelkotest::DatenText("Rgl700/neuer-regler-en.txt"));
    EXPECT_EQ(NeuInhalt(*FrischerRgl700()), pelkotest::DatenText("Rgl700/neuer-regler.txt"));
}

// The settings' access code and the designations' language.
TEST(RGL700Neu, ANewControllersDeviceSettingsFollowTheProgramsSettingsWhenItIsMade)
{
    EXPECT_EQ(FrischerRgl700()->GetGeraeteEinst()->GetSpracheBDB(), "none");
    const rgltest::PortableSettings settings;
    ConfigPelko& cfg = *ConfigPelko::Get();
    cfg.m_translateBDB = true;
    cfg.m_rgl700FachCode = AccessCodeDigest("4711");
    const d2aSmrtPtr<RGL700> rgl = FrischerRgl700();
    EXPECT_EQ(rgl->GetGeraeteEinst()->GetSpracheBDB(), "de");
    EXPECT_EQ(rgl->GetGeraeteEinst()->GetFachCode(), AccessCodeDigest("4711"));
    cfg.m_translateBDB = false;
    cfg.m_rgl700FachCode = AccessCodeDigest("0815");
    EXPECT_EQ(FrischerRgl700()->GetGeraeteEinst()->GetSpracheBDB(), "none");
    EXPECT_EQ(FrischerRgl700()->GetGeraeteEinst()->GetFachCode(), AccessCodeDigest("0815"));
}
