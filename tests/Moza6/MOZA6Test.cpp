// The MOZA6: its limits, masks and rows, its compressed function-data file
// checked on its own and read back, devices and Modbus of older images,
// its requirements and its project file.
#include "Moza6/MOZA6.h"
#include "../Rgl700/FamilieTestSupport.h"
#include "../Rgl700/VexaTestModelle.h"
#include "Rgl700/bus/DataModbus.h"
#include "TestSupport.h"
#include "model/ZoDrawingIds.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

using famtest::Bytes;

namespace
{

// Hangs a test device into the drawing and then enters it in the controller's device list. The
// controller needs a drawing for this, so it must be built with one. The caller gets a plain
// pointer for setting values and must not delete it.
rgltest::TestVexaGe* Moza6Geraet(MOZA6& rgl, const char* bez = "")
{
    auto* geraet = new rgltest::TestVexaGe(r700VexaGeTyp::Hzr);
    geraet->SetRegler(&rgl);
    rgl.GetDrawing()->GetRootObject()->Append(geraet);
    rgl.GetVexaGeraete()->AddVexaGe(*geraet, true);
    (void)bez;
    return geraet;
}

} // namespace

// Pins the larger limits of this model, such as 128 functions against 44 in the MOZA5, along with
// its Modbus and device list.
TEST(MOZA6, LimitsInputMasksAndRows)
{
    d2aSmrtPtr<MOZA6> rgl = new MOZA6;
    EXPECT_EQ(rgl->GetMaxFunktionen(), 128);
    EXPECT_EQ(rgl->GetMaxBenDefBez(), 250);
    EXPECT_EQ(rgl->GetAnzCANAusDigital(), 64);
    EXPECT_EQ(rgl->GetModelFlags(), 0x67F8Bu);
    EXPECT_TRUE(rgl->HasDatLog());
    EXPECT_EQ(rgl->GetVexaAnbindungen(), 7);
    EXPECT_EQ(rgl->GetMaxVexaGeId(), 16);
    ASSERT_TRUE(rgl->GetModbus());
    EXPECT_EQ(rgl->GetModbus()->m_Eingaenge.size(), 65u);
    EXPECT_FALSE(rgl->GetMBus() || rgl->GetCANBus2());
    EXPECT_EQ(rgl->GetGeraeteEinst()->GetDisplayTyp(), r700GeraeteEinst::DisplayKontrast);
    EXPECT_EQ(rgl->GetHeight(), 3200);
    // Entry 0 and eight inputs; the wider mask 0x5F belongs to the last two, S7 and S8.
    const int32_t masken[] = {0x01, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x5F, 0x5F};
    ASSERT_EQ(rgl->GetEingaenge()->size(), 9u);
    for (size_t nr = 0; nr < 9; ++nr)
        EXPECT_EQ((*rgl->GetEingaenge())[nr].GetTypMaske(), masken[nr]) << nr;
    EXPECT_EQ(rgl->GetDokuOpt()->GetAnzAngeboten(), 17);

    d2aSmrtPtr<Regler> neu = rgl->CreateNewObject();
    EXPECT_EQ(neu->GetDrawing()->GetDrawingId(), d2aDrawingId_Moza6());
    EXPECT_EQ(neu->GetPinCount(), 8);
}

TEST(MOZA6, TheFileHoldsTheProgramCompressed)
{
    // Declared first, so it is destroyed last and the registered test models outlast the
    // controller.
    rgltest::ModelleRegistriert modelle;
    d2aSmrtPtr<MOZA6> rgl = new MOZA6(0, 0, "M", true);
    famtest::Programm(*rgl);
    // Set before the areas are collected, so the Modbus bytes compared at 663840 contain it.
    rgl->GetModbus()->m_Settings.m_Geraet = 17;
    famtest::DateiFall f;
    f.device = 0x8F;
    f.knoten = 40;
    f.komprimiert = true;
    f.digest = 154725;
    f.ende = 671072;
    // Eight inputs of 128 bytes lead from 131328 to 132352, and 4096 bytes of fixed values to
    // 136448. The device area takes 491520 bytes from 172320 to 663840, and the 7232 bytes of
    // Modbus end exactly at 671072. This test adds no device, so the device area is expected to
    // start with zeros.
    f.bereiche = {{131328, Bytes((*rgl->GetEingaenge())[1], 128)},
                  {132352, Bytes((*rgl->GetFixwerte())[1], 64)},
                  {136448, Bytes(*rgl->GetSXBus(), 32)},
                  {142112, Bytes(rgl->GetCANBus()->m_Settings, 0x100)},
                  {155680, Bytes(*rgl->GetDatLog(), 4128)},
                  {172320, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
                  {663840, Bytes(*rgl->GetModbus(), 7232)}};
    famtest::PruefeDatei(*rgl, f);
}

TEST(MOZA6, OlderImagesPlaceDevicesAndModbusLower)
{
    rgltest::ModelleRegistriert modelle;
    d2aSmrtPtr<MOZA6> rgl = new MOZA6(0, 0, "M", true);
    // Here the step lies between versions 16 and 17 and measures 3072 bytes: 154725 - 3072 =
    // 151653.
    famtest::PruefeVersionen(*rgl, {{22, 154725}, {17, 154725}, {16, 151653}, {13, 151653}});

    // Device and Modbus get values other than their defaults before the full image is written; the
    // older images below are cut from that image.
    Moza6Geraet(*rgl)->m_Wert = 77;
    rgl->GetModbus()->m_Settings.m_Geraet = 17;
    DatEeprom voll;
    famtest::Fuelle(*rgl, voll);
    struct Case {
        int32_t version;
        size_t digest, geraete;
        int modbus;
    };
    // The device area moves twice: by 3072 bytes to 169248 for version 15, and by another 7504 to
    // 161744 for version 14. Version 13 has the same places as 14, but its Modbus isn't read and
    // stays at 1.
    const Case cases[] = {{21, 154725, 172320, 17}, {15, 151653, 169248, 17}, {14, 151653, 161744, 17},
                          {13, 151653, 161744, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        DatEeprom ee;
        ee.Alloc(voll.GetGroesse(), 0);
        // The version is stored as 16 bits at byte 32 and decides where the reader looks for the
        // rest.
        famtest::SchreibU16(ee, 32, uint16_t(c.version));
        std::memcpy(ee.GetData() + c.digest, voll.GetData() + 154725, 64);
        // Devices and Modbus lie next to each other in each layout, so one copy of 491520 + 7232
        // bytes moves both. For version 13 the Modbus bytes with 17 are therefore present as well,
        // which shows that the version alone keeps them from being read.
        std::memcpy(ee.GetData() + c.geraete, voll.GetData() + 172320, 491520 + 7232);
        d2aSmrtPtr<Regler> neu = rgl->CreateNewObject();
        auto& frisch = static_cast<MOZA6&>(*neu);
        // The new controller needs the same codes as the source, because the digest in the image
        // is checked against them.
        frisch.GetGeraeteEinst()->UebernimmCodes(*rgl->GetGeraeteEinst());
        frisch.InterpretEeprom(ee);
        EXPECT_FALSE(famtest::ExpertenFehler(ee));
        // Fatal, so that Get(0) isn't called on an empty list.
        ASSERT_EQ(frisch.GetVexaGeraete()->GetAnz(), 1);
        EXPECT_EQ(static_cast<rgltest::TestVexaGe*>(frisch.GetVexaGeraete()->Get(0))->m_Wert.GetWert(), 77);
        EXPECT_EQ(frisch.GetModbus()->m_Settings.m_Geraet.GetWert(), c.modbus);
    }
}

TEST(MOZA6, ModbusOrS0OutputRaiseTheSerialNumber)
{
    d2aSmrtPtr<MOZA6> rgl = new MOZA6;
    std::vector<ZOArrayString> kurz, lang;
    int fehler = 0, warnungen = 0;
    // The model has its Modbus already at this point, and any serial number is still enough, so
    // its mere presence raises nothing.
    ASSERT_TRUE(rgl->GetMinAnf(kurz, lang, fehler, warnungen));
    EXPECT_EQ(kurz.front().Join(), "Betriebssystem: ab V1.45\nSeriennummer: jedes Gerät\n");
    EXPECT_EQ(lang.front().Join(), kurz.front().Join());

    rgl->GetGeraeteEinst()->m_S0Ausg = 1;
    // The same lists are passed again and compared as a whole, so the lines of the first call must
    // be gone.
    ASSERT_TRUE(rgl->GetMinAnf(kurz, lang, fehler, warnungen));
    EXPECT_EQ(kurz.front().Join(), "Betriebssystem: ab V1.45\nSeriennummer: ab 3600\n");
    // The long list repeats the short one and then gives the reason below a rule of 30 dashes.
    EXPECT_EQ(lang.front().Join(), "Betriebssystem: ab V1.45\nSeriennummer: ab 3600\n" + std::string(30, '-') +
                                       "\n    S0-Impulsausgang wird genutzt\n\n");
}

TEST(MOZA6, ProjectFilesReadTheModbusFrom1013On)
{
    d2aSmrtPtr<MOZA6> rgl = new MOZA6(0, 0, "M", true);
    rgl->GetModbus()->m_Settings.m_Geraet = 17;
    (*rgl->GetEingaenge())[8].SetTyp(1);
    const std::string text = famtest::Gespeichert(*rgl, 0);
    EXPECT_EQ(text.find("block=\"Ausgaenge\""), std::string::npos);
    EXPECT_LT(text.find("block=\"Fixwerte\""), text.find("block=\"Modbus\""));
    // The new controller has the default Modbus address, so the 17 checked below can only come
    // from the file.
    d2aSmrtPtr<MOZA6> gelesen = new MOZA6;
    ASSERT_TRUE(famtest::Laden(text, *gelesen, d2aVersion(1, 0, 20)));
    EXPECT_EQ(gelesen->GetModbus()->m_Settings.m_Geraet.GetWert(), 17);
    EXPECT_EQ((*gelesen->GetEingaenge())[8].GetTyp().GetWert(), 1);
    EXPECT_EQ(famtest::OhneIds(famtest::Gespeichert(*gelesen, 0)), famtest::OhneIds(text));

}
