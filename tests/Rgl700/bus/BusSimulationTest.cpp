// The simulation hooks of CAN and SX-Bus channels: which objects a channel
// polls, which reply objects reach its cell, and how an input prepares its
// user-set value before a run.
#include "FakeReglerQ9.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataSX.h"

#include <gtest/gtest.h>

using pelkotest::FakeReglerQ9;

namespace
{

constexpr int32_t SimU = r700NWEinAus::Unbenutzt, SimD = r700NWEinAus::Digital, SimA = r700NWEinAus::Analog;

r700NWTyp SimTyp(int32_t t)
{
    return r700NWTyp(wxString(), t);
}

template <class K> r700SimPollListe Poll(const K& kanal)
{
    r700SimPollListe liste;
    kanal.AddSimObjects(liste);
    return liste;
}

class BusSimulation : public ::testing::Test
{
protected:
    FakeReglerQ9 regler;
};

TEST_F(BusSimulation, InputsPollWhileInUse)
{
    constexpr uint16_t CanA = r700CANEingang::SimObjAnalog, CanS = r700CANEingang::SimObjStatus,
                       CanD = r700CANEingang::SimObjDigital;
    r700CANEingang canAna(&regler, SimTyp(SimA), 3), canDig(&regler, SimTyp(SimD), 64);
    EXPECT_TRUE(Poll(canAna).empty()) << "node 0: not in use";
    canAna.m_Knoten = 5;
    canDig.m_Knoten = 5;
    EXPECT_EQ(Poll(canAna), (r700SimPollListe{{CanS, 2}, {CanA, 2}}));
    EXPECT_EQ(Poll(canDig), (r700SimPollListe{{CanD, 63}}));

    struct Case {
        int32_t typ;
        r700SimPollListe erwartet;
    };
    const Case cases[] = {
        {SimU, {}},
        {SimD, {{r700SXEingang::SimObjWert, 6}}},
        {SimA, {{r700SXEingang::SimObjStatus, 6}, {r700SXEingang::SimObjWert, 6}}},
    };
    for (const Case& c : cases) {
        r700SXEingang sx(&regler, 7);
        sx.SetNWTyp(c.typ);
        EXPECT_EQ(Poll(sx), c.erwartet) << c.typ;
    }
}

TEST_F(BusSimulation, OutputsPollWhileTheirVariableHasASource)
{
    r700CANAusgang ana(&regler, SimTyp(SimA), 2), dig(&regler, SimTyp(SimD), 2);
    r700SXAusgang sx(&regler, 5);
    EXPECT_TRUE(Poll(ana).empty());
    EXPECT_TRUE(Poll(sx).empty());
    for (r700EinVar* v : {&ana.GetEinVar(), &dig.GetEinVar(), &sx.GetEinVar()})
        v->SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    EXPECT_EQ(Poll(ana), (r700SimPollListe{{r700CANAusgang::SimObjAnalog, 1}}));
    EXPECT_EQ(Poll(dig), (r700SimPollListe{{r700CANAusgang::SimObjDigital, 1}}));
    EXPECT_EQ(Poll(sx), (r700SimPollListe{{r700SXAusgang::SimObjWert, 4}}));
}

TEST_F(BusSimulation, RepliesReachOnlyTheirChannel)
{
    r700CANEingang can(&regler, SimTyp(SimA), 3);
    can.m_Knoten = 5;
    can.InterpretSimCanObject({r700CANEingang::SimObjAnalog, 2, 215, 1});
    can.InterpretSimCanObject({r700CANEingang::SimObjStatus, 2, 1, -1});
    can.InterpretSimCanObject({r700CANEingang::SimObjAnalog, 3, 999, 1});  // channel 4's
    can.InterpretSimCanObject({r700CANEingang::SimObjDigital, 2, 999, 1}); // the digital kind's
    EXPECT_EQ(can.m_SimWert.GetCanValue().GetValue(), 215);
    EXPECT_TRUE(can.m_SimWert.GetCanValue().GetStatus());
    EXPECT_EQ(can.m_SimWert.GetCanValue().GetChangeCounter(), 2);

    r700CANEingang canDig(&regler, SimTyp(SimD), 3);
    canDig.InterpretSimCanObject({r700CANEingang::SimObjDigital, 2, 1, 43});
    canDig.InterpretSimCanObject({r700CANEingang::SimObjStatus, 2, 1, -1});
    EXPECT_EQ(canDig.m_SimWert.GetCanValue().GetValue(), 1);
    EXPECT_FALSE(canDig.m_SimWert.GetCanValue().GetStatus()) << "a digital input has no status";

    // An SX input not in use takes nothing; a digital one no status.
    r700SXEingang sx(&regler, 4);
    sx.InterpretSimCanObject({r700SXEingang::SimObjWert, 3, 5, 1});
    EXPECT_EQ(sx.m_SimWert.GetCanValue().GetUnit(), -1);
    sx.SetNWTyp(SimD);
    sx.InterpretSimCanObject({r700SXEingang::SimObjWert, 3, 1, 43});
    sx.InterpretSimCanObject({r700SXEingang::SimObjStatus, 3, 1, -1});
    EXPECT_EQ(sx.m_SimWert.GetCanValue().GetValue(), 1);
    EXPECT_FALSE(sx.m_SimWert.GetCanValue().GetStatus());

    r700CANAusgang aus(&regler, SimTyp(SimD), 2);
    aus.InterpretSimCanObject({r700CANAusgang::SimObjAnalog, 1, 7, 0});
    aus.InterpretSimCanObject({r700CANAusgang::SimObjDigital, 1, 1, 43});
    EXPECT_EQ(aus.m_SimWert.GetCanValue().GetValue(), 1);
    EXPECT_EQ(aus.m_SimWert.GetCanValue().GetChangeCounter(), 1);
    EXPECT_TRUE(aus.m_SimWert.IsReadOnly());

    r700SXAusgang sxAus(&regler, 5);
    sxAus.InterpretSimCanObject({r700SXAusgang::SimObjWert, 3, 7, 0});
    sxAus.InterpretSimCanObject({r700SXAusgang::SimObjWert, 4, 8, 0});
    EXPECT_EQ(sxAus.m_SimWert.GetCanValue().GetValue(), 8);
    EXPECT_EQ(sxAus.m_SimWert.GetCanValue().GetChangeCounter(), 1);

    // A channel's settings taken over by another leave that one's cell.
    r700CANEingang ziel(&regler, SimTyp(SimA), 9);
    ziel.TakeOver(can);
    EXPECT_EQ(ziel.m_SimWert.GetCanValue().GetUnit(), -1);
}

TEST_F(BusSimulation, InputsPrepareTheirUserValueUnit)
{
    struct Case {
        int32_t typ;
        int32_t nueh;    // 1: user-defined unit
        int32_t fktGr;   // quantity of the user-defined unit
        int32_t vorher;  // unit the user value had
        int32_t einheit; // unit for the run
    };
    const Case cases[] = {
        {SimA, 1, 8, 1, 23},  // user-defined: the unit of "Druck bar"
        {SimA, 0, 0, 7, 7},   // automatic: kept
        {SimA, 0, 0, 46, 46}, // a room sensor keeps its mode
        {SimA, 0, 0, 43, 1},  // a digital unit does not suit an analog value
        {SimD, 1, 8, 1, 43},  {SimU, 0, 0, 7, 1},
    };
    for (const Case& c : cases) {
        r700SXEingang sx(&regler, 2);
        sx.SetNWTyp(c.typ);
        sx.m_Werte.m_EhNutzung = c.nueh;
        sx.SetFktGr(r700WertFktGr(wxString(), c.fktGr));
        r700SimBenEing& wert = sx.m_SimWert.GetBenWert();
        wert.SetEinheit(c.vorher, S32);
        sx.InitSimWert();
        EXPECT_EQ(int32_t(wert.GetEinheit()), c.einheit) << c.typ << " " << c.vorher;
        EXPECT_EQ(wert.GetFlag1(), c.nueh == 1) << "the user-unit flag";
        EXPECT_EQ(wert.IsInitialisiert(), c.typ != SimU);
        EXPECT_EQ(wert.GetWert().GetTyp(), S32);
    }

    // The value of the last run stays while the unit does; a new unit or a
    // channel that was not in use starts from 0.
    r700CANEingang can(&regler, SimTyp(SimA), 1);
    can.m_Knoten = 3;
    r700SimBenEing& wert = can.m_SimWert.GetBenWert();
    can.InitSimWert();
    wert.GetWert() = 250;
    can.InitSimWert();
    EXPECT_EQ(wert.GetWert().GetWert(), 250);
    can.m_Werte.m_EhNutzung = 1;
    can.SetFktGr(r700WertFktGr(wxString(), 6));
    can.InitSimWert();
    EXPECT_EQ(wert.GetWert().GetWert(), 0);
    can.m_Knoten = 0;
    can.InitSimWert();
    EXPECT_FALSE(wert.IsInitialisiert()) << "node 0: not in use";

    r700CANEingang dig(&regler, SimTyp(SimD), 1);
    dig.InitSimWert();
    EXPECT_EQ(int32_t(dig.m_SimWert.GetBenWert().GetEinheit()), 43);
    EXPECT_EQ(dig.m_SimWert.GetBenWert().GetWert().GetRange().Max, 1);
}

} // namespace
