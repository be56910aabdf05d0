/*
 * Checks both directions of a module's simulation exchange: which objects it asks for, and what
 * happens to its variables and buttons when an answer arrives. An answer carries index, sub-index,
 * value and unit. The index selects the input, output or button, and the sub-index the module or
 * device. Where answers are interpreted, the module is numbered first, because the sub-index 0 or
 * 128 used here belongs to number 1. Input results are read back from the pin records, output
 * results by output index.
 */
#include "../../model/ElementPinsSupport.h"
#include "ModulTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using pelkotest::TestModul;

namespace
{

struct ModulSimulationTest : ::testing::Test {
    ModulSimulationTest() { elementtest::UseConnectionRules(); }

    // Inputs 0 to 2 and outputs 0 and 1; number 1.
    static d2aSmrtPtr<TestModul> Modul(int32_t art)
    {
        d2aSmrtPtr<TestModul> m = new TestModul(art, 7, {0, 1, 2}, {0, 1});
        m->SetNr(1);
        return m;
    }
    // rank is the position in GetFipDatas(), not an input number. The two agree here because the
    // tests number their inputs from 0 without gaps.
    static int32_t Empfangen(const TestModul& m, size_t rank)
    {
        return m.GetFipDatas()[rank].m_SimWert.GetCanValue().GetValue();
    }
};

} // namespace

TEST_F(ModulSimulationTest, PollsInputsWithSourceShownOutputsAndButtons)
{
    d2aSmrtPtr<TestModul> m = Modul(r700ZocoModul::Funktion);
    m->GetEV(2)->SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    m->GetAV(1)->SetShowPin(false);
    m->Relayout();
    m->SetSimButtonWerte(
        {std::make_shared<r700SimWertButtonImpuls>("a"), std::make_shared<r700SimWertButtonImpuls>("b")});
    r700SimPollListe liste;
    m->AddSimPollObjects(liste, false);
    // Input 2 gives 0x2B05 + 2 * 6 = 0x2B11. Inputs 0 and 1 have no source and are not polled. The
    // two buttons take consecutive indices from 0x2F00.
    const r700SimPollListe expected{{0x2B11, 0}, {0x2D01, 0}, {0x2F00, 0}, {0x2F01, 0}};
    EXPECT_EQ(liste, expected);
    // A hidden output only when all are asked for.
    liste.clear();
    m->AddSimPollObjects(liste, true);
    EXPECT_EQ(liste.size(), 5u);
    // Output 1 lies two above output 0 and keeps its place before the buttons.
    EXPECT_EQ(liste[2], std::make_pair(uint16_t(0x2D03), uint8_t(0)));
}

TEST_F(ModulSimulationTest, DevicesCountTheirSubIndexFrom128)
{
    d2aSmrtPtr<TestModul> m = Modul(r700ZocoModul::VexaGeraet);
    r700SimPollListe liste;
    m->AddSimPollObjects(liste, true);
    // A device's outputs are ten indices apart, not two as in a function module: 0x2D01 + 10 =
    // 0x2D0B.
    const r700SimPollListe expected{{0x2D01, 128}, {0x2D0B, 128}};
    EXPECT_EQ(liste, expected);
    m->InterpretSimCanObject({0x2D0B, 128, 77, 1});
    EXPECT_EQ(m->GetFopSimValueByIndex(1)->GetValue(), 77);
    // The same index with sub-index 0 addresses a module rather than this device, so the 77 must
    // survive.
    m->InterpretSimCanObject({0x2D0B, 0, 78, 1});
    EXPECT_EQ(m->GetFopSimValueByIndex(1)->GetValue(), 77);
}

TEST_F(ModulSimulationTest, EveryIndexOfAVariablesGroupAddressesIt)
{
    // The range ends at the first index of the last record's group.
    d2aSmrtPtr<TestModul> m = new TestModul(r700ZocoModul::Funktion, 7, {0, 1, 2, 3}, {0, 1});
    m->SetNr(1);
    // (0x2B12 - 0x2B05) / 6 = 13 / 6 = 2, so the second index of the group still reaches input 2.
    m->InterpretSimCanObject({0x2B12, 0, 215, 1});
    EXPECT_EQ(Empfangen(*m, 2), 215);
    EXPECT_EQ(m->GetFipDatas()[2].m_SimWert.GetCanValue().GetUnit(), 1);
    m->InterpretSimCanObject({0x2B05, 0, 3, 1});
    EXPECT_EQ(Empfangen(*m, 0), 3);
    // Beyond the last record: ignored.
    m->InterpretSimCanObject({0x2B05 + 19, 0, 9, 1});
    EXPECT_EQ(Empfangen(*m, 3), 0);
    m->InterpretSimCanObject({0x2B05 + 18, 0, 9, 1});
    EXPECT_EQ(Empfangen(*m, 3), 9);
    m->InterpretSimCanObject({0x2D03, 0, 12, 43});
    EXPECT_EQ(m->GetFopSimValueByIndex(1)->GetValue(), 12);
}

TEST_F(ModulSimulationTest, InvertedDigitalInputsShowTheInvertedValue)
{
    d2aSmrtPtr<TestModul> m = new TestModul(r700ZocoModul::Funktion, 7, {0}, {});
    m->SetNr(1);
    // The variables are replaced by one of known kind, and SetPins() has to follow so that the pin
    // records match the new list.
    m->m_EV.clear();
    m->AddEinVar(0, true);
    m->SetPins();
    m->GetEV(0)->SetInvers(true);
    struct Case {
        int32_t value, unit, expected;
    };
    // Inversion depends on the unit received: with 43 or 78 any non-zero value becomes 0 and 0
    // becomes 1, while unit 1 passes 5 unchanged.
    for (const Case& c : {Case{5, 43, 0}, Case{0, 43, 1}, Case{0, 78, 1}, Case{5, 1, 5}}) {
        m->InterpretSimCanObject({0x2B05, 0, c.value, c.unit});
        EXPECT_EQ(Empfangen(*m, 0), c.expected) << c.value << " " << c.unit;
    }
    m->GetEV(0)->SetInvers(false);
    m->InterpretSimCanObject({0x2B05, 0, 5, 43});
    EXPECT_EQ(Empfangen(*m, 0), 5);
}

TEST_F(ModulSimulationTest, ButtonsTakeTheirStateAndUnknownOnesAreReported)
{
    d2aSmrtPtr<TestModul> m = Modul(r700ZocoModul::Funktion);
    auto button = std::make_shared<r700SimWertButtonTaster>("Taster");
    m->SetSimButtonWerte({button});
    // The state is read as a signed byte, so 0xFF becomes -1, which also disables the button.
    m->InterpretSimCanObject({0x2F00, 0, 0xFF, 0});
    EXPECT_EQ(button->GetSimValue(), -1);
    EXPECT_FALSE(button->IsEnabled());
    ExpectAsserts asserts;
    // A state no button has is reported by the button, which keeps its own.
    m->InterpretSimCanObject({0x2F00, 0, 5, 0});
    EXPECT_EQ(button->GetSimValue(), -1);
    EXPECT_TRUE(asserts.Saw("value >= -2 && value <= 1"));
    EXPECT_EQ(asserts.Count(), 1u);
    // Only button 0 exists, so index 1 lies inside the button range but has no button to go to.
    m->InterpretSimCanObject({0x2F01, 0, 1, 0});
    EXPECT_TRUE(asserts.Saw("idx < m_SimButtonWerte.Count()"));
    EXPECT_EQ(asserts.Count(), 2u);
    // Past the button range: not a button object.
    m->InterpretSimCanObject({0x3000, 0, 1, 0});
    EXPECT_EQ(asserts.Count(), 2u);
}

TEST_F(ModulSimulationTest, InputsWithoutSourceShowTheirOwnValue)
{
    d2aSmrtPtr<TestModul> m = new TestModul(r700ZocoModul::Funktion, 7, {0, 1, 2}, {});
    m->m_EV.clear();
    m->AddEinVar(0, false);
    m->AddEinVar(1, true);
    m->AddEinVar(2, false);
    m->SetPins();
    m->GetEV(0)->GetWert() = 215;
    m->GetEV(1)->GetWert() = 1;
    m->GetEV(2)->SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    m->UpdateSimOwnValues();
    const r700SimCanValue& v0 = m->GetFipDatas()[0].m_SimWert.GetCanValue();
    const r700SimCanValue& v1 = m->GetFipDatas()[1].m_SimWert.GetCanValue();
    EXPECT_EQ(v0.GetValue(), 215);
    EXPECT_EQ(v0.GetUnit(), 1);
    EXPECT_EQ(v1.GetValue(), 1);
    EXPECT_EQ(v1.GetUnit(), 43);
    // Taken from the source, not from the variable.
    EXPECT_EQ(m->GetFipDatas()[2].m_SimWert.GetCanValue().GetUnit(), -1);
}
