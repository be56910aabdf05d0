// The BRIX4 in its variants: what the variant fixes, its rows, its
// uncompressed function-data file checked on its own and read back, files
// of the plain model read into the other variants, older images and its
// project file, which must name the variant.
#include "Brix4/BRIX4.h"
#include "../Rgl700/FamilieTestSupport.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "TestSupport.h"
#include "model/ZoDrawingIds.h"

#include <gtest/gtest.h>

using famtest::Bytes;

TEST(BRIX4, TheVariantFixesItsBuses)
{
    struct Case {
        int variante;
        int mbusGeraete, mbusEin;
        bool modbus;
        int knx;
        uint32_t flags;
        const char* key;
        const d2aDrawingId& drawingId;
        const char* name;
        int doku;
    };
    const Case cases[] = {
        {0, 4, 32, false, 0, 0x9F80, "Brix4", d2aDrawingId_Brix4(), "BRIX4", 14},
        {1, 8, 64, true, 0, 0x79F80, "Brix4Modb", d2aDrawingId_Brix4Modb(), "BRIX4-MODB", 16},
        {2, 4, 32, false, 64, 0x189F80, "Brix4Knx", d2aDrawingId_Brix4Knx(), "BRIX4-KNX", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variante);
        d2aSmrtPtr<BRIX4> rgl = new BRIX4(0, 0, "", false, c.variante);
        ASSERT_TRUE(rgl->GetMBus());
        EXPECT_EQ(rgl->GetMBus()->GetAnzEingaenge(), size_t(c.mbusEin));
        EXPECT_EQ(rgl->GetMBus()->m_Settings.m_MBGer.size(), size_t(c.mbusGeraete));
        EXPECT_EQ(rgl->GetModbus() != nullptr, c.modbus);
        EXPECT_EQ(rgl->GetKnx() != nullptr, c.knx > 0);
        EXPECT_EQ(rgl->GetAnzKnxEin(), c.knx);
        EXPECT_EQ(rgl->GetAnzKnxAus(), c.knx);
        if (const r700KnxBus* knx = rgl->GetKnx()) {
            EXPECT_EQ(knx->GetBlockGroesse(), 7232);
        }
        EXPECT_TRUE(rgl->GetCANBus2());
        EXPECT_EQ(rgl->GetModelFlags(), c.flags);
        EXPECT_EQ(rgl->GetModelKey(), c.key);
        EXPECT_EQ(rgl->GetDrawingId(), c.drawingId);
        EXPECT_EQ(rgl->GetModelName(1), c.name);
        EXPECT_EQ(rgl->GetModelName(0), "BRIX4");
        EXPECT_EQ(rgl->GetDokuOpt()->GetAnzAngeboten(), c.doku);
        EXPECT_EQ(rgl->GetDokuOpt()->GetGeraeteTyp()->GetText(), c.name);
        EXPECT_TRUE(rgl->GetEingaenge()->empty() && rgl->GetAusgaenge()->empty());
        EXPECT_EQ(rgl->GetMaxFunktionen(), 22);
        EXPECT_EQ(rgl->GetCANBus()->m_Settings.m_Knoten.GetWert(), 48);

        d2aSmrtPtr<Regler> neu = rgl->CreateNewObject();
        ASSERT_TRUE(neu->GetDrawing());
        EXPECT_EQ(neu->GetDrawing()->GetDrawingId(), c.drawingId);
        EXPECT_EQ(neu->GetPinCount(), 0);
        std::unique_ptr<r700DokuOptBase> kopie = rgl->GetDokuOpt()->Clone();
        EXPECT_EQ(kopie->GetAnzAngeboten(), c.doku);
        EXPECT_EQ(kopie->GetGeraeteTyp()->GetText(), c.name);
    }
}

TEST(BRIX4, TheFileOfEachVariantHoldsTheProgram)
{
    for (int variante : {0, 1, 2}) {
        SCOPED_TRACE(variante);
        d2aSmrtPtr<BRIX4> rgl = new BRIX4(0, 0, "B", true, variante);
        famtest::Programm(*rgl);
        if (r700KnxBus* knx = rgl->GetKnx()) {
            knx->m_Settings.m_Tei = 254;
            knx->m_Eingaenge[1].SetNWTyp(r700NWEinAus::Analog);
            knx->m_Ausgaenge[64].SetNWTyp(r700NWEinAus::Analog);
        }
        rgl->GetCANBus2()->m_Settings.m_Busrate = 2;
        famtest::DateiFall f;
        f.device = 0x8D;
        f.model = variante;
        f.knoten = 48;
        f.digest = 54629;
        f.ende = variante == 0 ? 66832 : variante == 1 ? 76112 : 74064;
        f.bereiche = {{22784, Bytes((*rgl->GetFixwerte())[1], 64)},
                      {26880, Bytes(*rgl->GetSXBus(), 32)},
                      {32544, Bytes(*rgl->GetCANBus(), 12544)},
                      {45088, Bytes(*rgl->GetCANBus2(), 16)},
                      {55584, Bytes(*rgl->GetDatLog(), 4128)},
                      {64720, Bytes(*rgl->GetMBus(), variante == 1 ? 4160 : 2112)}};
        if (variante == 1) {
            f.bereiche.push_back({68880, Bytes(*rgl->GetModbus(), 7232)});
        }
        if (variante == 2) {
            f.bereiche.push_back({66832, Bytes(*rgl->GetKnx(), 7232)});
        }
        famtest::PruefeDatei(*rgl, f);
    }
}

TEST(BRIX4, FilesOfThePlainModelFitEveryVariant)
{
    d2aSmrtPtr<BRIX4> plain = new BRIX4(0, 0, "B", true, 0);
    plain->GetMBus()->m_Settings.m_Intzt = 600;
    d2aSmrtPtr<BRIX4> modb = new BRIX4(0, 0, "B", true, 1);
    modb->GetModbus()->m_Settings.m_Geraet = 17;
    wxString errors, warnings;

    d2aSmrtPtr<Regler> neu = modb->CreateNewObject();
    auto& frisch = static_cast<BRIX4&>(*neu);
    frisch.GetModbus()->m_Settings.m_Geraet = 9;
    EXPECT_EQ(famtest::DateiMit(*plain, 0x8D, 0).InterpretDatDatei(frisch, errors, warnings, *modb), 0)
        << errors;
    EXPECT_EQ(frisch.GetMBus()->m_Settings.m_Intzt.GetWert(), 600);
    EXPECT_EQ(frisch.GetModbus()->m_Settings.m_Geraet.GetWert(), 9);

    // The plain model's file into a BRIX4-KNX: its M-Bus as the plain model
    // has it, the KNX bus keeps its defaults.
    d2aSmrtPtr<BRIX4> knx = new BRIX4(0, 0, "B", true, 2);
    d2aSmrtPtr<Regler> frischKnx = knx->CreateNewObject();
    auto& mitKnx = static_cast<BRIX4&>(*frischKnx);
    mitKnx.GetKnx()->m_Settings.m_Tei = 5;
    EXPECT_EQ(famtest::DateiMit(*plain, 0x8D, 0).InterpretDatDatei(mitKnx, errors, warnings, *knx), 0) << errors;
    EXPECT_EQ(mitKnx.GetMBus()->m_Settings.m_Intzt.GetWert(), 600);
    EXPECT_EQ(mitKnx.GetKnx()->m_Settings.m_Tei.GetWert(), 5);
    EXPECT_EQ(famtest::DateiMit(*modb, 0x8D, 1).InterpretDatDatei(mitKnx, errors, warnings, *knx), 1);

    d2aSmrtPtr<Regler> frischPlain = plain->CreateNewObject();
    EXPECT_EQ(famtest::DateiMit(*modb, 0x8D, 1).InterpretDatDatei(*frischPlain, errors, warnings, *plain), 1);
    EXPECT_EQ(famtest::DateiMit(*plain, 0x8D, 2).InterpretDatDatei(*neu, errors, warnings, *modb), 1);
}

TEST(BRIX4, OlderImagesHaveTheShorterCANBlock)
{
    d2aSmrtPtr<BRIX4> rgl = new BRIX4(0, 0, "B", true, 1);
    famtest::PruefeVersionen(*rgl, {{22, 54629}, {17, 54629}, {16, 51557}, {9, 51557}});
}

TEST(BRIX4, ProjectFilesMustNameAKnownVariant)
{
    d2aSmrtPtr<BRIX4> rgl = new BRIX4(0, 0, "B", true, 1);
    rgl->GetModbus()->m_Settings.m_Geraet = 17;
    rgl->GetCANBus2()->m_Settings.m_Busrate = 2;
    const std::string text = famtest::Gespeichert(*rgl, 0);
    EXPECT_NE(text.find("rglModel=\"1\""), std::string::npos);
    EXPECT_EQ(text.find("block=\"Eingaenge\""), std::string::npos);
    EXPECT_LT(text.find("block=\"CAN\""), text.find("block=\"CAN2\""));
    EXPECT_LT(text.find("block=\"CAN2\""), text.find("block=\"SX\""));
    EXPECT_LT(text.find("block=\"Fixwerte\""), text.find("block=\"MBus\""));
    EXPECT_LT(text.find("block=\"MBus\""), text.find("block=\"Modbus\""));

    d2aSmrtPtr<BRIX4> gelesen = new BRIX4;
    ASSERT_TRUE(famtest::Laden(text, *gelesen, d2aVersion(1, 0, 20)));
    EXPECT_EQ(gelesen->GetVariante(), 1);
    EXPECT_EQ(gelesen->GetModbus()->m_Settings.m_Geraet.GetWert(), 17);
    EXPECT_EQ(gelesen->GetCANBus2()->m_Settings.m_Busrate.GetWert(), 2);
    EXPECT_EQ(gelesen->GetDrawing()->GetDrawingId(), d2aDrawingId_Brix4Modb());
    EXPECT_EQ(famtest::OhneIds(famtest::Gespeichert(*gelesen, 0)), famtest::OhneIds(text));

    // The KNX variant keeps its bus after the M-Bus.
    d2aSmrtPtr<BRIX4> knx = new BRIX4(0, 0, "B", true, 2);
    knx->GetKnx()->m_Settings.m_Lin = 9;
    knx->GetKnx()->m_Eingaenge[3].SetNWTyp(r700NWEinAus::Digital);
    const std::string knxText = famtest::Gespeichert(*knx, 0);
    EXPECT_LT(knxText.find("block=\"MBus\""), knxText.find("block=\"KNX\""));
    EXPECT_EQ(knxText.find("block=\"Modbus\""), std::string::npos);
    d2aSmrtPtr<BRIX4> knxGelesen = new BRIX4;
    ASSERT_TRUE(famtest::Laden(knxText, *knxGelesen, d2aVersion(1, 0, 20)));
    ASSERT_TRUE(knxGelesen->GetKnx());
    EXPECT_EQ(knxGelesen->GetKnx()->m_Settings.m_Lin.GetWert(), 9);
    EXPECT_EQ(knxGelesen->GetKnx()->m_Eingaenge[3].GetNWTyp(), r700NWEinAus::Digital);
    EXPECT_FALSE(knxGelesen->GetModbus());

    const std::string kopf = famtest::StartTag(text, "rglModel");
    for (const std::string& fremd : {std::string(" rglModel=\"1\""), std::string("rglModel=\"1\"")}) {
        std::string falsch = kopf;
        falsch.replace(falsch.find(fremd), fremd.size(), fremd[0] == ' ' ? "" : "rglModel=\"7\"");
        d2aSmrtPtr<BRIX4> abgelehnt = new BRIX4;
        pelkotest::LogCapture log;
        EXPECT_THROW(famtest::LadeAttribute(falsch, *abgelehnt, d2aVersion(1, 0, 5)), d2aIOHandlerXMLException);
    }
}
