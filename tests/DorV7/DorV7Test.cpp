// The DORV7: its preset inputs, limits and rows, its compressed
// function-data file checked on its own and read back, images of the new
// and the old layout, and its requirements by the devices used.
#include "DorV7/DorV7.h"
#include "../Rgl700/FamilieTestSupport.h"
#include "../Rgl700/VexaTestModelle.h"
#include "Rgl700/controller/DnDZocoInfo.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "TestSupport.h"
#include "model/ZoDrawingIds.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

using famtest::Bytes;

namespace
{

rgltest::TestVexaGe* DorV7Geraet(DorV7& rgl)
{
    auto* geraet = new rgltest::TestVexaGe(r700VexaGeTyp::Hzr);
    geraet->SetRegler(&rgl);
    rgl.GetDrawing()->GetRootObject()->Append(geraet);
    rgl.GetVexaGeraete()->AddVexaGe(*geraet, true);
    return geraet;
}

} // namespace

TEST(DorV7, SixAnalogInputsArePreset)
{
    d2aSmrtPtr<DorV7> rgl = new DorV7;
    struct Case {
        int32_t messgr, fktGr;
        int gruppe, nr;
    };
    const Case cases[] = {{1, -1, 0, 14}, {8, -1, 0, 2}, {1, -1, 4, 5}, {3, 34, 0, 3}, {3, 36, 0, 1}, {3, 7, 0, 3}};
    ASSERT_EQ(rgl->GetEingaenge()->size(), 7u);
    EXPECT_EQ((*rgl->GetEingaenge())[0].GetTypMaske(), 0x01);
    for (size_t nr = 1; nr <= 6; ++nr) {
        SCOPED_TRACE(nr);
        const r700Eingang& e = (*rgl->GetEingaenge())[nr];
        const Case& c = cases[nr - 1];
        EXPECT_EQ(e.GetTypMaske(), 0x84);
        EXPECT_EQ(e.GetTyp().GetWert(), 2);
        EXPECT_FALSE(e.CanTyp(1) || e.CanTyp(3));
        EXPECT_EQ(e.GetMgr().GetWert(), c.messgr);
        if (c.fktGr >= 0) {
            EXPECT_EQ(e.GetPgr().GetWert(), c.fktGr);
        }
        EXPECT_EQ(e.GetBezGrp(), c.gruppe);
        EXPECT_EQ(e.GetBezNr(), c.nr);
    }
    EXPECT_EQ((*rgl->GetEingaenge())[3].GetBez(), "Taupunkt");
}

TEST(DorV7, LimitsAndRows)
{
    d2aSmrtPtr<DorV7> rgl = new DorV7;
    EXPECT_FALSE(rgl->GetSXBus());
    EXPECT_EQ(rgl->GetAnzSXEin(), 0);
    EXPECT_EQ(rgl->GetModelFlags(), 0x5982u);
    EXPECT_EQ(rgl->GetCANBus()->m_Settings.m_Knoten.GetWert(), 50);
    EXPECT_EQ(rgl->GetModelKey(), "DorV7");
    EXPECT_EQ(rgl->GetModelName(), "DORV7");
    EXPECT_EQ(rgl->GetGeraeteEinst()->GetDisplayTyp(), r700GeraeteEinst::DisplayHelligkeit);
    EXPECT_EQ(rgl->GetVexaAnbindungen(), 5);
    EXPECT_EQ(rgl->GetHeight(), 2600);
    const r700DokuOptBase& opt = *rgl->GetDokuOpt();
    EXPECT_EQ(opt.GetAnzAngeboten(), 13);
    EXPECT_FALSE(opt.GetRow(r700DokuOptBase::SXBus).offered);
    d2aSmrtPtr<Regler> neu = rgl->CreateNewObject();
    EXPECT_EQ(neu->GetDrawing()->GetDrawingId(), d2aDrawingId_DorV7());
    EXPECT_EQ(neu->GetPinCount(), 6);
    // No SX-Bus block in the project file.
    const std::string text = famtest::Gespeichert(*neu, 0);
    EXPECT_EQ(text.find("block=\"SX\""), std::string::npos);
    d2aSmrtPtr<DorV7> gelesen = new DorV7;
    ASSERT_TRUE(famtest::Laden(text, *gelesen, d2aVersion(1, 0, 20)));
    EXPECT_EQ(famtest::OhneIds(famtest::Gespeichert(*gelesen, 0)), famtest::OhneIds(text));
}

TEST(DorV7, TheFileHoldsTheProgramCompressed)
{
    rgltest::ModelleRegistriert modelle;
    d2aSmrtPtr<DorV7> rgl = new DorV7(0, 0, "D", true);
    famtest::Programm(*rgl);
    DorV7Geraet(*rgl)->m_Wert = 77;
    famtest::DateiFall f;
    f.device = 0x8C;
    f.knoten = 50;
    f.komprimiert = true;
    f.digest = 148805;
    f.ende = 657920;
    f.bereiche = {{131328, Bytes((*rgl->GetEingaenge())[1], 128)},
                  {132096, Bytes((*rgl->GetFixwerte())[1], 64)},
                  {136192, Bytes(rgl->GetCANBus()->m_Settings, 0x100)},
                  {149760, Bytes(*rgl->GetDatLog(), 4128)},
                  {166400, "01"}};
    famtest::PruefeDatei(*rgl, f);
}

TEST(DorV7, ImagesOfVersion13OnAndTheOldLayout)
{
    rgltest::ModelleRegistriert modelle;
    d2aSmrtPtr<DorV7> rgl = new DorV7(0, 0, "D", true);
    famtest::PruefeVersionen(*rgl, {{22, 148805}, {17, 148805}, {16, 145733}, {13, 145733}, {12, 154741},
                                    {5, 154741}});

    DorV7Geraet(*rgl)->m_Wert = 77;
    for (int nr = 1; nr <= 6; ++nr)
        (*rgl->GetEingaenge())[size_t(nr)].SetMessgr(2);
    rgl->GetCANBus()->m_Settings.m_Knoten = 9;
    DatEeprom voll;
    famtest::Fuelle(*rgl, voll);
    std::string canAlt;
    {
        // The CAN block of an old image: its 32 outputs of each kind.
        DatEeprom alt;
        alt.Alloc(16384, 0);
        alt.SetDataFormatVersion(12);
        char* pos = alt.GetData();
        rgl->GetCANBus()->SchreibEeprom(pos);
        canAlt.assign(alt.GetData(), 0x100);
    }
    struct Case {
        int32_t version;
        int eingaenge; // inputs taken over
        bool geraet;
    };
    const Case cases[] = {{13, 6, true}, {12, 5, false}, {5, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        DatEeprom ee;
        ee.Alloc(voll.GetGroesse(), 0);
        famtest::SchreibU16(ee, 32, uint16_t(c.version));
        std::memcpy(ee.GetData() + 131328, voll.GetData() + 131328, 6 * 128);
        if (c.version >= 13) {
            std::memcpy(ee.GetData() + 145733, voll.GetData() + 148805, 64);
            std::memcpy(ee.GetData() + 155824, voll.GetData() + 166400, 491520);
            std::memcpy(ee.GetData() + 136192, canAlt.data(), 0x100);
        } else {
            std::memcpy(ee.GetData() + 154741, voll.GetData() + 148805, 64);
            std::memcpy(ee.GetData() + 145200, canAlt.data(), 0x100);
        }
        d2aSmrtPtr<Regler> neu = rgl->CreateNewObject();
        auto& frisch = static_cast<DorV7&>(*neu);
        frisch.GetGeraeteEinst()->UebernimmCodes(*rgl->GetGeraeteEinst());
        frisch.InterpretEeprom(ee);
        EXPECT_FALSE(famtest::ExpertenFehler(ee)) << ee.GetErrors().Join();
        // The inputs not in the image keep their presets.
        const int32_t vorgaben[] = {1, 8, 1, 3, 3, 3};
        for (int nr = 1; nr <= 6; ++nr)
            EXPECT_EQ((*frisch.GetEingaenge())[size_t(nr)].GetMgr().GetWert(),
                      nr <= c.eingaenge ? 2 : vorgaben[nr - 1])
                << nr;
        EXPECT_EQ(frisch.GetCANBus()->m_Settings.m_Knoten.GetWert(), 9);
        EXPECT_EQ(frisch.GetVexaGeraete()->GetAnz(), c.geraet ? 1 : 0);
    }
}

TEST(DorV7, DevicesRaiseTheSerialNumberAndAreListed)
{
    rgltest::ModelleRegistriert modelle;
    d2aSmrtPtr<DorV7> rgl = new DorV7(0, 0, "D", true);
    std::vector<ZOArrayString> kurz, lang;
    int fehler = 0, warnungen = 0;
    ASSERT_TRUE(rgl->GetMinAnf(kurz, lang, fehler, warnungen));
    EXPECT_EQ(kurz.front().Join(), "Betriebssystem: ab V1.61\nSeriennummer: jedes Gerät\n");
    EXPECT_EQ(lang.front().Join(), kurz.front().Join());

    DorV7Geraet(*rgl);
    DorV7Geraet(*rgl);
    ASSERT_TRUE(rgl->GetMinAnf(kurz, lang, fehler, warnungen));
    EXPECT_EQ(kurz.front().Join(), "Betriebssystem: ab V1.61\nSeriennummer: ab 10071\n");
    const wxString erwartet = "Betriebssystem: ab V1.61\nSeriennummer: ab 10071\n" + wxString('-', 30) +
                              "\n    VEXA-Geräte genutzt:\n        " + rgl->GetVexaGeraete()->GetBez(0) +
                              "\n        " + rgl->GetVexaGeraete()->GetBez(1) + "\n\n";
    EXPECT_EQ(lang.front().Join(), erwartet);
}

TEST(DorV7, CopiedInputsFitAnotherDorV7)
{
    // The model's flags hold inputs only of the second kind (flags & 3 is
    // 2): a drawing's inputs must be recorded with that bit, or a DORV7
    // would refuse to paste what was copied from a DORV7.
    rgltest::ModelleRegistriert modelle;
    d2aSmrtPtr<DorV7> quelle = new DorV7(0, 0, "Q", true);
    auto* ein = new r700ZocoEingang(true);
    ein->SetRegler(quelle.Get());
    ein->SetNum(1);
    quelle->GetDrawing()->GetRootObject()->Append(ein);
    const r700DnDZocoInfo info = quelle->GetDnDCompatibilityInfo();
    EXPECT_EQ(info.GetFlags(), uint32_t(r700DnDZocoInfo::Eingang2));
    d2aSmrtPtr<DorV7> ziel = new DorV7(0, 0, "Z", true);
    EXPECT_TRUE(ziel->IsDnDCompatible(info));
}
