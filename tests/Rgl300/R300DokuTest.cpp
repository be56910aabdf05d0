// What the RGL300 documents: the option rows of each variant with the
// variant as device type, and the minimum requirements with and without
// devices linked by radio.
#include "R300TestSupport.h"
#include "Rgl300/DokuOpt300.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Collects the labels in the order in which they are offered, as UTF-8, so they compare with the
// literals whatever the locale is.
std::vector<std::string> Angeboten(const r700DokuOptBase& opt)
{
    std::vector<std::string> labels;
    for (int32_t i = 0; i < opt.GetAnzAngeboten(); ++i)
        labels.push_back(opt.GetAngeboten(i).label.utf8_string());
    return labels;
}

// Keeps the lines separate instead of joining them, so a failed comparison shows which line
// differs and empty lines count.
std::vector<std::string> Zeilen(const ZOArrayString& zeilen)
{
    std::vector<std::string> texte;
    for (const wxString& z : zeilen)
        texte.push_back(z.utf8_string());
    return texte;
}

} // namespace

// Compares the complete list for each variant: 15 common rows, two for the field bus and two for
// the data log make 19. The label "Ohne unbenutzte Variablen" occurs three times, so only its
// position tells which row is meant, and looking up single labels wouldn't do.
TEST(R300DokuOpt, EachVariantOffersItsFieldBusAfterTheDevices)
{
    const std::vector<std::string> vorne = {"Anforderungen",
                                            "Eingänge",
                                            "Ohne unbenutzte Eingänge",
                                            "Ausgänge",
                                            "Ohne unbenutzte Ausgänge",
                                            "Funktionen",
                                            "Ohne unbenutzte Variablen",
                                            "Fixwerte",
                                            "Ohne unbenutzte Fixwerte",
                                            "SX-Bus",
                                            "Ohne unbenutzte SX-Variablen",
                                            "CAN-Bus",
                                            "Ohne unbenutzte CAN-Variablen",
                                            "VEXA-Geräte",
                                            "Ohne unbenutzte Variablen"};
    struct Case {
        int variante;
        std::vector<std::string> bus;
        const char* typ;
    };
    const Case cases[] = {
        {0, {"M-Bus", "Ohne unbenutzte M-Bus Variablen"}, "RGL300"},
        {1, {"Modbus", "Ohne unbenutzte Modbus-Variablen"}, "RGL300-MODB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variante);
        d2aSmrtPtr<RGL300> rgl = new RGL300(0, 0, "", false, c.variante);
        const auto* opt = dynamic_cast<const r300DokuOpt*>(rgl->GetDokuOpt());
        ASSERT_TRUE(opt);
        // A copy, because the common rows are needed unchanged for the next variant.
        std::vector<std::string> erwartet = vorne;
        erwartet.insert(erwartet.end(), c.bus.begin(), c.bus.end());
        erwartet.push_back("Datenlogging");
        erwartet.push_back("Ohne unbenutzte Variablen");
        EXPECT_EQ(Angeboten(*opt), erwartet);
        EXPECT_FALSE(opt->Gilt(r700DokuOptBase::CANBus2));
        EXPECT_FALSE(opt->Gilt(r700DokuOptBase::KNX));
        EXPECT_EQ(opt->GetVariante(), c.variante);
        // Compares addresses: the general accessor has to return the very same object as the
        // special one, not an equal copy.
        EXPECT_EQ(opt->GetGeraeteTyp(), &opt->GetRglTyp());
        EXPECT_EQ(opt->GetRglTyp().GetWert(), c.variante);
        EXPECT_EQ(opt->GetRglTyp().GetText(), c.typ);
        // Just the text of the own variant is offered. The value and the index therefore differ
        // for variant 1, where the value is 1 but the index is 0.
        EXPECT_EQ(opt->GetRglTyp().GetTexte().size(), 1u);
        // Its only device type is the first of the requirement lists.
        EXPECT_EQ(opt->GetGeraeteTypIndex(), 0);
    }
}

// Covers copying within the class first, then two misuses that have to raise an assertion and
// leave usable state behind.
TEST(R300DokuOpt, ClonesKeepTheChoicesAndAnotherModelsSetIsRefused)
{
    r300DokuOpt opt;
    opt.CreateForModel(1);
    opt.SetChecked(r700DokuOptBase::Modbus, false);
    opt.SetFormat(2);
    const std::unique_ptr<r700DokuOptBase> kopie = opt.Clone();
    auto* k = dynamic_cast<r300DokuOpt*>(kopie.get());
    ASSERT_TRUE(k);
    EXPECT_EQ(k->GetVariante(), 1);
    // Unchecking a row doesn't remove it from the offer: the Modbus row is still listed, yet Gilt
    // is false for it in the copy as in the source.
    EXPECT_EQ(Angeboten(*k), Angeboten(opt));
    EXPECT_FALSE(k->Gilt(r700DokuOptBase::Modbus));
    EXPECT_EQ(k->GetFormat(), 2);
    EXPECT_EQ(k->GetRglTyp().GetWert(), 1);

    r700DokuOpt anderes;
    // Has to be in place before the calls that assert. It also collects the assertion of the
    // unknown model further down.
    pelkotest::ExpectAsserts asserts;
    k->Assign(anderes);
    EXPECT_TRUE(asserts.Saw("Wrong type of DokuOpt"));
    // The refused assignment must not have changed anything, so type and variant are still those
    // taken over from opt.
    EXPECT_EQ(k->GetRglTyp().GetWert(), 1);
    EXPECT_EQ(k->GetVariante(), 1);

    r300DokuOpt falsch;
    // The variants are 0 and 1, so 2 is the first number past them. The device type is left with
    // an empty mask and the value 0.
    falsch.CreateForModel(2);
    EXPECT_TRUE(asserts.Saw("Assert failure"));
    EXPECT_EQ(falsch.GetRglTyp().GetMask().GetSize(), 0);
    EXPECT_EQ(falsch.GetRglTyp().GetWert(), 0);
}

TEST(RGL300MinAnf, RadioLinkedDevicesNeedSerialNumber71000)
{
    rgltest::ModelleRegistriert modelle;
    d2aSmrtPtr<RGL300> rgl = r300test::Neu(0);
    std::vector<ZOArrayString> kurz(1), lang(1);
    // An old line is put in beforehand to show that GetMinAnf replaces the contents and doesn't
    // append to them.
    kurz[0].Add("alt");
    int fehler = 0, warnungen = 0;

    ASSERT_TRUE(rgl->GetMinAnf(kurz, lang, fehler, warnungen));
    const std::vector<std::string> ohne = {"Betriebssystem: ab V1.47", "Seriennummer: jedes Gerät"};
    EXPECT_EQ(Zeilen(kurz[0]), ohne);
    EXPECT_EQ(Zeilen(lang[0]), ohne);

    // Only devices linked by radio count.
    auto* funk = r300test::NeuesGeraet(*rgl);
    funk->GetAnb().GetAnbindung() = r700VexaGeAnbindung::Funk;
    auto* sx = r300test::NeuesGeraet(*rgl);
    sx->GetAnb().GetAnbindung() = r700VexaGeAnbindung::SX;
    ASSERT_TRUE(rgl->GetMinAnf(kurz, lang, fehler, warnungen));
    EXPECT_EQ(Zeilen(kurz[0]), (std::vector<std::string>{"Betriebssystem: ab V1.47", "Seriennummer: ab 71000"}));
    // The long list has the two short lines, the rule, the reason and below it, indented further,
    // the devices concerned. Only GetBez(0) appears, the name of the radio device, which was added
    // first. The closing empty line belongs to the result.
    const std::vector<std::string> erwartet = {"Betriebssystem: ab V1.47",
                                               "Seriennummer: ab 71000",
                                               std::string(30, '-'),
                                               "    Anbindung von VEXA-Geräten via VEXA-Funk:",
                                               "        " + rgl->GetVexaGeraete()->GetBez(0).utf8_string(),
                                               ""};
    EXPECT_EQ(Zeilen(lang[0]), erwartet);
}
