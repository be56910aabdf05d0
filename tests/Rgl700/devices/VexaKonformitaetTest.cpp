// What every peripheral device model must do, run for each model class:
// creation by type with pins and by class name without, the timeout
// output first and the variables ending with none, a record that changes
// only its own bytes of the parameter area, image and project-file round
// trips, copies with their own pins, AssignGeraet refusing itself and
// other classes, the memory demand, and the documentation without the
// timeout output, and the pins a new device shows. A new model adds its row
// to Modelle.
#include "BuiltCatalogLoader.h"
#include "ModulTestSupport.h"
#include "Rgl700/controller/Q9Image.h"
#include "Rgl700/devices/DataVexaUniv.h"
#include "Rgl700/devices/VexaGeAmpx.h"
#include "Rgl700/devices/VexaGeBrenvik3.h"
#include "Rgl700/devices/VexaGeHms.h"
#include "Rgl700/devices/VexaGeHzr.h"
#include "Rgl700/devices/VexaGeKx310.h"
#include "Rgl700/devices/VexaGePgk.h"
#include "Rgl700/devices/VexaGeRmfK9.h"
#include "Rgl700/devices/VexaGeSkt40.h"
#include "Rgl700/devices/VexaGeTmk.h"
#include "Rgl700/devices/VexaGeVls.h"
#include "Rgl700/devices/VexaGeZbn8.h"
#include "RglTestSupport.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "VexaGeTestSupport.h"
#include "VexaTestModelle.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>
#include <wx/translation.h>

#include <map>
#include <ostream>
#include <regex>

using pelkotest::ExpectAsserts;

namespace
{

// What one model class is expected to be. The tests read their expectations from here, so a field
// that is wrong for a model fails in its row and not in the test code. The fields from luecken on
// have defaults and may be left out at the end of a row.
struct Modell {
    const char* klasse;
    int32_t typ;
    size_t anzEV;
    size_t anzAV;
    // Bytes of the record from the start of the parameter area.
    int recordSize;
    // Changes the model's own members (the test changes the link).
    void (*aendere)(r700VexaGeraet&);
    // The "ev" and "av" children of its element, in file order.
    std::vector<std::string> variablen;
    // A model of another class, for AssignGeraet.
    const char* fremd;
    // Record ranges [from, to) of which only some bytes are written: input
    // records leave what their kind does not use as the image has it.
    std::vector<std::pair<int, int>> luecken = {};
    // The texts of the input and of the output pins a new device shows.
    std::vector<std::string> eingangsPins = {};
    std::vector<std::string> ausgangsPins = {};
    // The output variable of each output pin row, where it is not the
    // variable's index.
    std::vector<int32_t> ausgangsFolge = {};

    // Turns the rank of an output pin into the index of its variable. With the order {0, 1, 7, 2,
    // ...} rank 2 gives variable 7; without an order, rank and index are the same.
    int32_t AvAmRang(size_t rang) const
    {
        return rang < ausgangsFolge.size() ? ausgangsFolge[rang] : int32_t(rang);
    }

    // The offset counts from the start of the record, not of the slot. The end is not included:
    // {52, 76} covers the bytes 52 to 75.
    bool Luecke(size_t offset) const
    {
        for (const auto& [von, bis] : luecken)
            if (int(offset) >= von && int(offset) < bis)
                return true;
        return false;
    }
};

// Serves both channel models, so what one of them may lack is checked first. The first and the
// last input get different types, which would show up if channels were mixed up. The output at
// index 3 needs a model with at least four outputs.
void AendereKanaele(r700VexaGeraet& g)
{
    if (auto* ein = g.GetEingaenge()) {
        (*ein)[0].SetTyp(r700VexaEingang::Analog);
        (*ein).back().SetTyp(r700VexaEingang::Digital);
    }
    if (auto* aus = g.GetAusgaenge())
        (*aus)[3].SetTyp(r700VexaAusgang::Schaltausgang);
    if (r700VexaUniv* univ = g.GetUniv()) {
        // The last output channel of this kind of model shows no pin when new, so showing it is a
        // change that must survive saving and copying.
        if (!univ->m_AusgEinVars.empty())
            univ->m_AusgEinVars.back()->SetShowPin(true);
        univ->m_EingAusVars[0]->GetTimeoutVerh() = 1;
        univ->m_EingAusVars[0]->GetWertTimeout() = 215;
    }
}

void AenderePgk(r700VexaGeraet& geraet)
{
    // The cast is unchecked: the row in Modelle has to pair this function with the class it is
    // written for. The same holds for the functions below.
    auto& g = static_cast<r700VexaGePgk&>(geraet);
    // The unit is changed on a copy and handed over through its setter, unlike the plain fields,
    // which are written through their getters.
    r700WertFktGr prozent = g.GetDrzGr();
    prozent = 6;
    g.SetDrzGr(prozent);
    g.GetVlsTyp() = 5;
    g.GetMiMod() = 1;
    g.GetMiGe() = 5000;
    g.GetMiLz() = 1859;
    g.GetMiLzBg() = 0;
    g.GetMiStb() = 3;
    g.GetMiPuAus() = 0;
    g.GetBsPu() = 0;
    g.GetBsIv() = 14;
    g.GetPuStaBed() = 0;
    g.GetPuStaSchw() = 17;
    g.GetDrzS1() = -10000;
    g.GetPwmS1() = 1000;
    g.GetDrzS2() = 9999;
    g.GetPwmS2() = 0;
    g.GetPuBetr() = 1;
    g.GetHndDrz() = 333;
    g.GetMiBetr() = 3;
    g.GetEingang(r700VexaGePgk::Soll).GetWert() = -2732;
    g.GetEingang(r700VexaGePgk::Drehz).SetShowPin(true);
    // Output 9 is the last of the ten, so a record that stops one output short is noticed. Output
    // 1 gets a value without its timeout mode, which shows that the two are stored separately.
    g.GetAusgang(9).GetTimeoutVerh() = 1;
    g.GetAusgang(1).GetWertTimeout() = 555;
}

void AendereHzr(r700VexaGeraet& geraet)
{
    auto& g = static_cast<r700VexaGeHzr&>(geraet);
    r700WertFktGr prozent = g.GetDrzGr();
    prozent = 6;
    g.SetDrzGr(prozent);
    g.GetBetr() = 1;
    g.GetHaLe() = 1000;
    g.GetPuMod() = 1;
    g.GetDrzS1() = -500;
    g.GetPwmS1() = 0;
    g.GetPuStaBed() = 0;
    g.GetPuStaSchw() = 10;
    g.GetPuBetr() = 1;
    g.GetHndDrz() = 999;
    g.GetEingang(r700VexaGeHzr::TlxSoll).GetWert() = -100;
    g.GetEingang(r700VexaGeHzr::TlxPuZw).SetShowPin(true);
    // Output 8 gets both the mode and the value, the counterpart to the model above, where they
    // are spread over two outputs.
    g.GetAusgang(8).GetTimeoutVerh() = 1;
    g.GetAusgang(8).GetWertTimeout() = 42;
}

void AendereRmfK9(r700VexaGeraet& geraet)
{
    auto& g = static_cast<r700VexaGeRmfK9&>(geraet);
    g.GetHell() = 1000;
    g.GetDiTo() = 1800;
    g.GetDiAo() = 1;
    g.GetAoHe() = 200;
    g.GetPsWu() = 1;
    g.GetMeSp() = 1;
    g.GetAwRT() = 1;
    g.GetDiRT() = 0;
    g.GetDiCO2() = 0;
    g.GetKorrTInt() = -2000;
    g.GetKorrTExt() = 2000;
    // The number of blocks taking part lies in the participation list and not in a plain field, so
    // this covers the list as part of the record.
    g.GetBetFunks().GetAnz() = 4;
    g.GetAmpel().SetFktGr(4);
    // All thresholds in use: the element holds only those.
    g.GetAmpel().SetAnzFarben(6);
    g.GetAmpel().GetFarbe(3) = 6;
    g.GetAmpel().GetSw(2) = 300;
    // The threshold was written directly, so the order is restored afterwards, with the index of
    // the one that was changed.
    g.GetAmpel().KeepSwOrder(2);
    g.GetEingang(r700VexaGeRmfK9::AmpE).SetShowPin(true);
    g.GetEingang(r700VexaGeRmfK9::Ag).GetWert() = 1;
    g.GetAusgang(6).GetTimeoutVerh() = 1;
}

void AendereBrenvik3(r700VexaGeraet& geraet)
{
    auto& g = static_cast<r700VexaGeBrenvik3&>(geraet);
    g.GetEingang(2).SetShowPin(true);
    // The values are chosen for their width: 65535 does not fit into a signed 16-bit field, and
    // -999999999 needs 32 bits with a sign. A field stored too narrow would come back different.
    g.GetEingang(3).GetWert() = 65535;
    g.GetAusgang(9).GetTimeoutVerh() = 1;
    g.GetAusgang(9).GetWertTimeout() = -30000;
    g.GetAusgang(12).GetWertTimeout() = -999999999;
}

void AendereVls(r700VexaGeraet& geraet)
{
    auto& g = static_cast<r700VexaGeVls&>(geraet);
    g.GetVlsTyp() = 5;
    g.GetKorrTExt() = -2000;
    g.GetKorrTInt() = 2000;
    // Output 4 is the last of five and shows no pin when new, so the pin, the timeout mode and the
    // value all change at the end of the list.
    g.GetAusgang(4).SetShowPin(true);
    g.GetAusgang(4).GetTimeoutVerh() = 1;
    g.GetAusgang(4).GetWertTimeout() = -10000;
}

void AendereTmk(r700VexaGeraet& geraet)
{
    auto& g = static_cast<r700VexaGeTmk&>(geraet);
    g.GetBatMin() = 1000;
    g.GetKorrTInt() = -2000;
    g.GetEingang(0).SetShowPin(true);
    g.GetEingang(2).GetWert() = 0;
    g.GetAusgang(r700VexaGeTmk::BatKlMin).GetTimeoutVerh() = 1;
    g.GetAusgang(r700VexaGeTmk::BatKlMin).GetWertTimeout() = 1;
    // This value needs more than 16 bits, while the output beside it gets the small value 1.
    g.GetAusgang(6).GetWertTimeout() = 1000000000;
    (*g.GetEingaenge())[0].SetTyp(r700VexaEingang::Analog);
    // E1 is the output that belongs to the input channel switched to analog above, so channel and
    // output are changed together.
    g.GetAusgang(r700VexaGeTmk::E1).GetTimeoutVerh() = 1;
    g.GetAusgang(r700VexaGeTmk::E1).GetWertTimeout() = 215;
}

void AendereAmpx(r700VexaGeraet& geraet)
{
    auto& g = static_cast<r700VexaGeAmpx&>(geraet);
    // The measuring part is an object of its own that the socket model uses too; both functions
    // reach its outputs through it and not through the device.
    r700VexaGeMessung& m = g.GetMessung();
    g.GetWa() = 3;
    // Current and power each have a unit of their own, set through separate setters, so different
    // values show whether the two are confused.
    r700WertFktGr ampere = m.GetMgI(), kilowatt = m.GetMgL();
    ampere = 33;
    kilowatt = 21;
    m.SetMessgrStrom(ampere);
    m.SetMessgrLeist(kilowatt);
    m.GetAusgang(r700VexaGeMessung::I).GetWertTimeout() = 10000;
    m.GetAusgang(r700VexaGeMessung::U).SetShowPin(true);
    m.GetAusgang(r700VexaGeMessung::Phi).GetTimeoutVerh() = 1;
    m.GetAusgang(r700VexaGeMessung::Phi).GetWertTimeout() = -3600;
}

void AendereHms(r700VexaGeraet& geraet)
{
    auto& g = static_cast<r700VexaGeHms&>(geraet);
    g.GetKoTe() = 2000;
    g.GetAusgang(1).GetTimeoutVerh() = 1;
    g.GetAusgang(4).GetWertTimeout() = 10000;
    // A new device of this model shows the pins of all five outputs, so hiding one is the change
    // here.
    g.GetAusgang(3).SetShowPin(false);
}

void AendereSkt40(r700VexaGeraet& geraet)
{
    auto& g = static_cast<r700VexaGeSkt40&>(geraet);
    r700VexaGeMessung& m = g.GetMessung();
    r700WertFktGr ampere = m.GetMgI();
    ampere = 33;
    m.SetMessgrStrom(ampere);
    m.GetAusgang(r700VexaGeMessung::P).GetWertTimeout() = -30000;
    (*g.GetEingaenge())[0].SetTyp(r700VexaEingang::Analog);
    (*g.GetEingaenge())[1].SetTyp(r700VexaEingang::Digital);
    (*g.GetAusgaenge())[1].SetTyp(r700VexaAusgang::Schaltausgang);
    // Both output pins of the socket are shown from the start, so the last one is hidden, where
    // the larger channel model shows it instead.
    g.GetUniv()->m_AusgEinVars.back()->SetShowPin(false);
    g.GetUniv()->m_EingAusVars[0]->GetTimeoutVerh() = 1;
    g.GetUniv()->m_EingAusVars[0]->GetWertTimeout() = 215;
}

// Builds names for a run of channels, with both ends included: "ev", "A%d", 1, 16 gives "ev A1" up
// to "ev A16".
std::vector<std::string> Namen(const char* art, const char* format, int von, int bis)
{
    std::vector<std::string> namen;
    for (int i = von; i <= bis; ++i)
        namen.push_back(std::string(art) + " " + wxString::Format(format, i).utf8_string());
    return namen;
}

// The timeout output stands between the channel inputs and the channel outputs, because the
// outputs start with it. That makes 16 names for inputs and 3 for outputs, as the row in Modelle
// counts them.
std::vector<std::string> Kx310Variablen()
{
    std::vector<std::string> v = Namen("ev", "A%d", 1, 16);
    v.push_back("av To");
    for (const std::string& e : Namen("av", "E%d", 1, 2))
        v.push_back(e);
    return v;
}

std::vector<std::string> Zbn8Variablen()
{
    std::vector<std::string> v{"av To"};
    for (const std::string& e : Namen("av", "E%d", 1, 5))
        v.push_back(e);
    return v;
}

// One row per model, filled by position, so the order of the fields in Modell must be kept. The
// number of variable names has to equal inputs plus outputs: the first row has 3 and 12, and 15
// names. The foreign class must be another one than the row's own, or AssignGeraet would accept
// it. A model also needs its height in the dialog test and its text file.
const Modell Modelle[] = {
    {"r700VexaGeHzr",
     1,
     3,
     12,
     163,
     AendereHzr,
     {"ev Drehz", "ev TlxPuZw", "ev TlxSoll", "av To", "av Leis", "av StfH", "av StfN", "av T1", "av T2",
      "av TStb", "av TEl", "av Fe", "av PuSta", "av PuDrz", "av LeGr0"},
     "r700VexaGePgk",
     {},
     {},
     {"Timeout", "Leistung", "Temperatur 1", "Temperatur 2"}},
    {"r700VexaGeRmfK9",
     9,
     6,
     8,
     223,
     AendereRmfK9,
     {"ev AT", "ev Ag", "ev Azw1", "ev Azw2", "ev AzwH", "ev AmpE", "av To", "av RT", "av RelF", "av AbsF",
      "av Tau", "av Luft", "av CO2", "av ExtT"},
     "r700VexaGeHzr",
     {},
     {"Außentemp."},
     {"Timeout", "RMF Raumtemp.", "Rel. Feuchte", "Taupunkt"}},
    {"r700VexaGePgk",
     7,
     4,
     10,
     171,
     AenderePgk,
     {"ev Soll", "ev Pumpe", "ev Drehz", "ev Kuehl", "av To", "av VL", "av RL", "av Fluss", "av Stb",
      "av PuSta", "av PuDrz", "av MiP", "av MiO", "av MiG"},
     "r700VexaGeZbn8",
     {},
     {"Solltemperatur", "Pumpe", "Kühlen"},
     {"Timeout", "Vorlauftemp.", "Temperatur 2", "Durchfluss"}},
    {"r700VexaGeBrenvik3",
     4,
     4,
     13,
     154,
     AendereBrenvik3,
     {"ev Soll", "ev ZiZw", "ev ZiPa", "ev ZiST", "av To", "av WW", "av KW", "av Fluss", "av PrVL", "av ZiRL",
      "av eSoll", "av PuLe", "av VePos", "av Leis", "av EnZS", "av WaZS", "av Sc"},
     "r700VexaGeHzr",
     {},
     {"Solltemperatur"},
     {"Timeout", "Warmwassertemp.", "Kaltwassertemp.", "Durchfluss"}},
    {"r700VexaGeVls",
     2,
     0,
     5,
     75,
     AendereVls,
     {"av To", "av TExt", "av TInt", "av Fluss", "av Druck"},
     "r700VexaGeBrenvik3",
     {},
     {},
     {"Timeout", "Temp. extern", "Temp. intern", "Durchfluss"}},
    {"r700VexaGeTmk",
     3,
     6,
     9,
     184,
     AendereTmk,
     {"ev RT", "ev RST", "ev Heiz", "ev Kuehl", "ev Sp", "ev Ek", "av To", "av Bat", "av eRT", "av hRT",
      "av Ip", "av Fk", "av Fe", "av BatKlMin", "av E1"},
     "r700VexaGeVls",
     {{52, 76}},
     {"Raumsolltemp.", "Heizen", "Kühlen"},
     {"Timeout", "Eff. Raumtemp.", "Fensterkontakt"},
     {0, 1, 7, 2, 3, 4, 5, 6, 8}},
    {"r700VexaGeAmpx",
     5,
     0,
     8,
     88,
     AendereAmpx,
     {"av To", "av I", "av U", "av S", "av P", "av Q", "av cosPhi", "av Phi"},
     "r700VexaGeHms",
     {},
     {},
     {"Timeout", "Strom"}},
    {"r700VexaGeHms",
     6,
     0,
     5,
     72,
     AendereHms,
     {"av To", "av RelF", "av Temp", "av Tau", "av AbsF"},
     "r700VexaGeAmpx",
     {},
     {},
     {"Timeout", "Rel. Feuchte", "Temperatur", "Taupunkt", "Abs. Feuchte"}},
    {"r700VexaGeSkt40",
     11,
     2,
     10,
     252,
     AendereSkt40,
     {"ev A1", "ev A2", "av To", "av E1", "av E2", "av I", "av U", "av S", "av P", "av Q", "av cosPhi",
      "av Phi"},
     "r700VexaGeTmk",
     {{52, 100}},
     {"Ausgang 1", "Ausgang 2"},
     {"Timeout", "Strom", "Spannung", "Wirkleistung"}},
    {"r700VexaGeKx310",
     10,
     16,
     3,
     915,
     AendereKanaele,
     Kx310Variablen(),
     "r700VexaGeZbn8",
     {{50, 98}},
     {"Ausgang 1", "Ausgang 2", "Ausgang 3", "Ausgang 4", "Ausgang 5", "Ausgang 6"},
     {"Timeout", "Eingang 1", "Eingang 2"}},
    {"r700VexaGeZbn8",
     8,
     0,
     6,
     195,
     AendereKanaele,
     Zbn8Variablen(),
     "r700VexaGeKx310",
     {{50, 170}},
     {},
     {"Timeout", "Eingang 1", "Eingang 2", "Eingang 3", "Eingang 4", "Eingang 5"}},
};

constexpr uint8_t VexaFuellung = 0xA5;
constexpr size_t VexaSlotGroesse = r700VexaGeraet::VexaGeEepromSize;
// The record starts at this offset of the slot. The definition in front of it is written by the
// device list and not by the device.
constexpr size_t VexaKonformDef = r700VexaGeraet::VexaGeDefEepromSize;

struct VexaKonformitaet : ::testing::TestWithParam<Modell> {
    // The registry is shared by the whole process and other tests change it, so the real models
    // are registered before each test.
    void SetUp() override { r700RegistriereVexaGeraete(); }

    d2aSmrtPtr<r700VexaGeraet> Neu()
    {
        d2aSmrtPtr<r700VexaGeraet> g(r700VexaGeraet::ErzeugeVexaGeraet(GetParam().typ));
        // An ASSERT would need a function without a return value, so the failure is only noted
        // here and the empty pointer is returned.
        EXPECT_TRUE(g);
        if (g)
            g->SetRegler(&regler);
        return g;
    }
    // A device with every kind of member changed from its default.
    d2aSmrtPtr<r700VexaGeraet> Geaendert()
    {
        // Sets what all models share, then lets the row change the model's own members. Tests that
        // compare two devices start from this one, because a lost value would go unnoticed if it
        // equalled the default.
        d2aSmrtPtr<r700VexaGeraet> g = Neu();
        g->GetAnb().GetAnbindung() = r700VexaGeAnbindung::SX;
        g->GetAnb().GetFuGeId() = 123456;
        // Only a type that may link by radio keeps the automatic connection.
        if (g->GetAnbindungMaske() & 1)
            g->GetAnb().GetAutoVerb() = 0;
        g->GetTimeout().GetTimeoutVerh() = 1;
        g->r700Bezeichnung::SetBez(0, 1, 3);
        GetParam().aendere(*g);
        return g;
    }
    // Writes the device into a slot of its own and returns all bytes. Comparing two such slots is
    // how the tests decide whether two devices are equal. The definition part stays at the fill
    // value, so type, id and designation are not covered by it.
    static std::vector<uint8_t> Slot(const r700VexaGeraet& g, uint8_t fill = VexaFuellung)
    {
        std::vector<uint8_t> slot(VexaSlotGroesse, fill);
        char* start = reinterpret_cast<char*>(slot.data()) + VexaKonformDef;
        char* pos = start;
        g.SchreibEeprom(pos);
        // Checked on each call, so every test that compares slots also proves that the position
        // moves by the full parameter area.
        EXPECT_EQ(pos - start, r700VexaGeraet::VexaGeParEepromSize);
        return slot;
    }

    rgltest::VexaTestRegler regler;
};

TEST_P(VexaKonformitaet, ByTypeWithPinsByClassNameWithout)
{
    d2aSmrtPtr<r700VexaGeraet> g = Neu();
    ASSERT_TRUE(g);
    EXPECT_EQ(wxString(g->GetClassInfo()->GetClassName()), GetParam().klasse);
    EXPECT_EQ(g->GetTyp().GetWert(), GetParam().typ);
    ASSERT_EQ(g->GetFipDatas().size(), GetParam().anzEV);
    ASSERT_EQ(g->GetFopDatas().size(), GetParam().anzAV);
    // Inputs have the same order as pins and as variables; only outputs may differ, hence AvAmRang
    // below.
    for (size_t i = 0; i < GetParam().anzEV; ++i)
        EXPECT_EQ(g->GetFipVarByRank(i), g->GetEV(int32_t(i))) << i;
    for (size_t i = 0; i < GetParam().anzAV; ++i)
        EXPECT_EQ(g->GetFopVarByRank(i), g->GetAV(GetParam().AvAmRang(i))) << i;
    // The timeout output is the first output and its pin the first pin.
    EXPECT_EQ(g->GetAV(0), &g->GetTimeout());
    ASSERT_TRUE(g->GetFopPinByRank(0));
    // The pin is looked up by name among the children and must be the very object that the pin
    // record holds.
    EXPECT_EQ(wxDynamicCast(g->Find("To"), ZocoPin), g->GetFopPinByRank(0));

    // Creation by class name is the way of a project file, which brings the pins with it. Pins
    // made here already would be there twice after loading.
    d2aSmrtPtr<r700VexaGeraet> byName(
        dynamic_cast<r700VexaGeraet*>(wxCreateDynamicObject(GetParam().klasse)));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->GetTyp().GetWert(), GetParam().typ);
    EXPECT_EQ(byName->GetChildObjectsCount(), 0u);
    EXPECT_TRUE(byName->GetFipDatas().empty());
}

TEST_P(VexaKonformitaet, NewDeviceShowsItsPins)
{
    d2aSmrtPtr<r700VexaGeraet> g = Neu();
    // Only the pins that are shown are listed, in pin order, so a change of that order fails here
    // as well as a change of visibility.
    EXPECT_EQ(vexatest::GezeigtePins(g->GetFipDatas()), GetParam().eingangsPins);
    EXPECT_EQ(vexatest::GezeigtePins(g->GetFopDatas()), GetParam().ausgangsPins);
}

TEST_P(VexaKonformitaet, VariablesEndWithNone)
{
    d2aSmrtPtr<r700VexaGeraet> g = Neu();
    const auto anzEV = int32_t(GetParam().anzEV), anzAV = int32_t(GetParam().anzAV);
    for (int32_t i = 0; i < anzEV; ++i)
        ASSERT_TRUE(g->GetEV(i)) << i;
    for (int32_t i = 0; i < anzAV; ++i)
        ASSERT_TRUE(g->GetAV(i)) << i;
    // The first index past the end and -1 must both give a null pointer. VariablenUndPins below
    // relies on it to stop its loops.
    EXPECT_EQ(g->GetEV(anzEV), nullptr);
    EXPECT_EQ(g->GetEV(-1), nullptr);
    EXPECT_EQ(g->GetAV(anzAV), nullptr);
    EXPECT_EQ(g->GetAV(-1), nullptr);
    // The count has to agree with the place where the variables end.
    EXPECT_EQ(g->GetAusVarAnz(), anzAV);
}

TEST_P(VexaKonformitaet, RecordWritesOnlyItsBytesAndMovesBy3824)
{
    for (const d2aSmrtPtr<r700VexaGeraet>& g : {Neu(), Geaendert()}) {
        // The same device is written over two different backgrounds. A byte that equals the fill
        // in one of them may be chance, but a byte that was not written follows the background and
        // differs between the two. 0xA5 and 0x5A differ in every bit.
        const std::vector<uint8_t> a5 = Slot(*g, VexaFuellung);
        const std::vector<uint8_t> fuenfA = Slot(*g, 0x5A);
        // The first byte after the record. With a record of 163 bytes and a definition of 16, the
        // device owns the bytes 16 to 178.
        const size_t ende = VexaKonformDef + size_t(GetParam().recordSize);
        for (size_t i = 0; i < VexaSlotGroesse; ++i) {
            if (i < VexaKonformDef || i >= ende) {
                EXPECT_EQ(a5[i], VexaFuellung) << "byte " << i << " is not the device's";
                EXPECT_EQ(fuenfA[i], 0x5A) << "byte " << i << " is not the device's";
            } else if (!GetParam().Luecke(i - VexaKonformDef)) {
                EXPECT_EQ(a5[i], fuenfA[i]) << "record byte " << i - VexaKonformDef << " left unwritten";
            }
        }
    }
}

TEST_P(VexaKonformitaet, ImageRoundTrip)
{
    d2aSmrtPtr<r700VexaGeraet> g = Geaendert();
    const std::vector<uint8_t> slot = Slot(*g);
    pelkotest::Image image(slot);
    // Reading depends on the format version of the image, so the current one is set before the
    // device reads.
    image.image.SetDataFormatVersion(Q9Image::Version);
    // The reading device starts with default values, so a changed value can only come from the
    // image.
    d2aSmrtPtr<r700VexaGeraet> gelesen = Neu();
    const char* start = image.Start() + VexaKonformDef;
    const char* pos = start;
    gelesen->LiesEeprom(image.image, pos);
    EXPECT_EQ(pos - start, r700VexaGeraet::VexaGeParEepromSize);
    EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
    // Writing the result again and comparing whole slots covers every stored member without naming
    // one.
    EXPECT_EQ(Slot(*gelesen), slot);
}

TEST_P(VexaKonformitaet, ProjectFileRoundTripInTheModelsOrder)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    d2aSmrtPtr<r700VexaGeraet> g = Geaendert();
    sheet->Append(g.Get());
    const std::string text = pelkotest::SaveText(*sheet);
    std::vector<std::string> variablen;
    // Collects the variables in the order of the file, with their kind in front, which is the form
    // used in Modelle.
    const std::regex kind("<(ev|av) name=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kind); it != std::sregex_iterator(); ++it)
        variablen.push_back((*it)[1].str() + " " + (*it)[2].str());
    EXPECT_EQ(variablen, GetParam().variablen);

    d2aSmrtPtr<d2aCanvasObject> read = pelkotest::LoadText(text);
    ASSERT_EQ(read->GetChildObjectsCount(), 1u);
    auto* gelesen = dynamic_cast<r700VexaGeraet*>(read->GetChildObjectList()->front().Get());
    ASSERT_TRUE(gelesen);
    const std::vector<uint8_t> a = Slot(*gelesen), b = Slot(*g);
    // Compared byte by byte, so that a failure names the place in the record.
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i], b[i]) << "record byte " << i - VexaKonformDef;
    EXPECT_EQ(gelesen->GetChildObjectsCount(), g->GetChildObjectsCount()) << "pins found again, none doubled";
    const std::regex id(" id=\"[0-9]+\"");
    // Saving what was loaded must give the same text. The ids are taken out on both sides because
    // they are made anew.
    EXPECT_EQ(std::regex_replace(pelkotest::SaveText(*read), id, ""), std::regex_replace(text, id, ""));
}

TEST_P(VexaKonformitaet, CloneAndAssignGeraetAreEqualAndKeepTheirOwnPins)
{
    d2aSmrtPtr<r700VexaGeraet> g = Geaendert();
    d2aSmrtPtr<r700VexaGeraet> klon(dynamic_cast<r700VexaGeraet*>(g->Clone(clone_deep)));
    ASSERT_TRUE(klon);
    EXPECT_EQ(Slot(*klon), Slot(*g));

    d2aSmrtPtr<r700VexaGeraet> ziel = Neu();
    // The pins are noted before the assignment, to prove afterwards that AssignGeraet changes
    // values only and keeps the very same pin objects.
    std::vector<ZocoPin*> pins;
    for (const FPinData& d : ziel->GetFopDatas())
        pins.push_back(d.m_Pin);
    ziel->AssignGeraet(*g);
    EXPECT_EQ(Slot(*ziel), Slot(*g));
    for (size_t i = 0; i < GetParam().anzAV; ++i) {
        // A clone has pins of its own, and they must lead to the clone's variables. A pin still
        // bound to the source would show the wrong device's values.
        EXPECT_NE(klon->GetFopPinByRank(i), g->GetFopPinByRank(i)) << i;
        EXPECT_EQ(klon->GetFopVarByRank(i), klon->GetAV(GetParam().AvAmRang(i))) << i;
        EXPECT_EQ(ziel->GetFopPinByRank(i), pins[i]) << i;
    }
    for (size_t i = 0; i < GetParam().anzEV; ++i)
        EXPECT_EQ(klon->GetFipVarByRank(i), klon->GetEV(int32_t(i))) << i;
    // Channels of the copy are its own.
    if (g->GetEingaenge()) {
        EXPECT_NE(klon->GetEingaenge(), g->GetEingaenge());
        // The channel returns its device as ZocoAccess, so the clone is converted to the same base
        // before the pointers are compared.
        EXPECT_EQ(klon->GetEingaenge()->front().GetVexaGe(), static_cast<ZocoAccess*>(klon.Get()));
    }
}

TEST_P(VexaKonformitaet, AssignGeraetWithItselfOrAnotherClassChangesNothing)
{
    d2aSmrtPtr<r700VexaGeraet> g = Geaendert();
    const std::vector<uint8_t> vorher = Slot(*g);
    // Assigning a device to itself must leave the record as it is.
    g->AssignGeraet(*g);
    EXPECT_EQ(Slot(*g), vorher);

    d2aSmrtPtr<r700VexaGeraet> fremd(dynamic_cast<r700VexaGeraet*>(wxCreateDynamicObject(GetParam().fremd)));
    ASSERT_TRUE(fremd);
    ExpectAsserts expect;
    // The class is checked before the first value is copied, so the refused assignment leaves no
    // half-changed device behind.
    g->AssignGeraet(*fremd);
    EXPECT_TRUE(expect.Saw("wxStaticCast() used incorrectly"));
    EXPECT_EQ(Slot(*g), vorher);
    // The designation is not part of the slot bytes, so its index, set to 3 in Geaendert, is
    // checked separately.
    EXPECT_EQ(g->GetBezIdx(), 3);
}

TEST_P(VexaKonformitaet, GetRamAddsSixAndTen)
{
    d2aSmrtPtr<r700VexaGeraet> g = Neu();
    int a = 5, b = 7;
    // The demand is added to what the caller already has and does not replace it: 5 plus 6 gives
    // 11, and 7 plus 10 gives 17. It is the same for every model.
    EXPECT_TRUE(g->GetRam(a, b));
    EXPECT_EQ(a, 11);
    EXPECT_EQ(b, 17);
}

TEST_P(VexaKonformitaet, DocumentationLeavesOutTheTimeoutOutput)
{
    d2aSmrtPtr<r700VexaGeraet> g = Neu();
    const std::string doku = pelkotest::Doku([&](DokuTextFile& doc) { g->ZuText(doc); });
    // The blanks and the colon belong to the search text: they match an entry in the list of
    // variables and not the word elsewhere.
    EXPECT_EQ(doku.find("    Timeout:"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Ausgangsvariable"), std::string::npos) << doku;
    // The heading for inputs appears only if the model has inputs; those without any must leave it
    // out.
    EXPECT_EQ(doku.find("Eingangsvariable") != std::string::npos, GetParam().anzEV > 0) << doku;
    EXPECT_NE(doku.find("VEXA ID"), std::string::npos) << doku;
}

// Each variable's name and label and each pin record's label and text.
std::string VariablenUndPins(r700VexaGeraet& g)
{
    std::string text;
    // Both loops run until the model returns a null pointer, so the list needs no count and
    // includes a variable that was added at the end.
    for (int32_t i = 0; const r700EinVar* ev = g.GetEV(i); ++i)
        text += "ev " + std::to_string(i) + " " + ev->GetXmlName().utf8_string() + " | " +
                ev->GetLabel().utf8_string() + "\n";
    for (int32_t i = 0; const r700AusVar* av = g.GetAV(i); ++i)
        text += "av " + std::to_string(i) + " " + av->GetXmlName().utf8_string() + " | " +
                av->GetLabel().utf8_string() + "\n";
    // The address of the list tells which side is being written. Hidden pins are listed too, with
    // their show value.
    for (const auto* seite : {&g.GetFipDatas(), &g.GetFopDatas()})
        for (const FPinData& d : *seite)
            text += std::string(seite == &g.GetFipDatas() ? "fip" : "fop") + " show " +
                    std::to_string(d.m_Show) + " | " + d.m_Label.utf8_string() + " | " + d.m_Text.utf8_string() +
                    "\n";
    return text;
}

// A new device as tests/data/Rgl700/vexa/<class>.txt holds it: its
// variables and pins, its project element (ids blanked, as they are made
// anew) and its documentation; then its variables and pins made in English,
// where each text shows the context it is translated in.
TEST_P(VexaKonformitaet, NewDeviceIsHeldByteForByte)
{
    d2aSmrtPtr<r700VexaGeraet> g = Neu();
    // Only quoted numbers of six digits or more are blanked; shorter ones, such as ordinary
    // values, stay and are compared.
    std::string text = VariablenUndPins(*g) +
                       std::regex_replace(vexatest::Gespeichert(*g), std::regex("\"[0-9]{6,}\""), "\"#\"") +
                       vexatest::Doku(*g);
    auto* englisch = new wxTranslations;
    englisch->SetLoader(new pelkotest::BuiltCatalogLoader(PELKO_CATALOGS));
    englisch->SetLanguage("en");
    // Set takes ownership of the object and replaces the active translations, so it is not deleted
    // here.
    wxTranslations::Set(englisch);
    ASSERT_TRUE(englisch->AddCatalog("pelko2"));
    // The device is made only after the switch, because its texts are translated when it is
    // created. The one from above would still show the old language.
    text += "== en\n" + VariablenUndPins(*Neu());
    // Ends the English translation and deletes its object, so that later tests see the
    // untranslated texts again.
    wxTranslations::Set(nullptr);
    const std::string datei = pelkotest::DataDir() + "/Rgl700/vexa/" + GetParam().klasse + ".txt";
    EXPECT_EQ(text, pelkotest::TempDir::Read(datei));
}

TEST_P(VexaKonformitaet, EditIsAGroupNamedAfterTheClassInADialogOfTheModelsHeight)
{
    // The client heights of the models' dialogs in dialog units, by type.
    const std::map<int32_t, int> hoehen{{1, 310}, {2, 230}, {3, 250}, {4, 230},  {5, 230}, {6, 230},
                                        {7, 410}, {8, 300}, {9, 380}, {10, 300}, {11, 300}};
    d2aSmrtPtr<vexatest::VexaDlgRegler> dlgRegler(new vexatest::VexaDlgRegler);
    {
        d2aSmrtPtr<r700VexaGeraet> g(r700VexaGeraet::ErzeugeVexaGeraet(GetParam().typ));
        ASSERT_TRUE(g);
        g->SetRegler(dlgRegler.Get());
        dlgRegler->GetDrawing()->GetRootObject()->Append(g.Get());
        dlgRegler->m_Vexa.AddVexaGe(*g, true);
        // A model without an entry in the table above throws here, so a new type needs its height
        // added.
        const int hoehe = hoehen.at(GetParam().typ);
        vexatest::Edit<r700DlgVexaGeraet>(*g, wxID_OK, [hoehe](r700DlgVexaGeraet& dlg) {
            // Dialog units depend on the font, so the expected height is converted by the dialog
            // itself before comparing pixels.
            EXPECT_EQ(dlg.GetClientSize().GetHeight(),
                      dlg.ConvertDialogToPixels(wxSize(0, hoehe)).GetHeight());
        });
        // Closing with OK has to leave one group in the history, which makes the whole edit a
        // single step to undo.
        const auto* schritt =
            dynamic_cast<const d2aCommandGroup*>(dlgRegler->Processor()->GetCurrentCommand());
        ASSERT_TRUE(schritt);
        EXPECT_EQ(schritt->GetGroupName(), wxString(GetParam().klasse) + " edit");
        // The history holds on to the edited device and has to be emptied before the controller
        // can be freed.
        dlgRegler->Processor()->ClearCommands();
    }
    EXPECT_TRUE(pelkotest::LetGoFrees(dlgRegler));
}

// Each test gets the class name at its end instead of a running number, so a failure names the
// model. The names must be unique and free of special characters, which class names are.
INSTANTIATE_TEST_SUITE_P(Modelle, VexaKonformitaet, ::testing::ValuesIn(Modelle),
                         [](const ::testing::TestParamInfo<Modell>& info) {
                             return std::string(info.param.klasse);
                         });

} // namespace
