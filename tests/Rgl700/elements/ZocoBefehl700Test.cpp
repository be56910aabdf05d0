/*
 * Runs the edit commands of the Zoco elements through the drawing's command processor and checks
 * that Submit, Undo and Redo exchange the element's state and the controller's channel data
 * together. The usual path is to place an element in the test model, clone it, change the clone,
 * build a changed copy of the controller's list or bus and hand both to a command. The steps
 * inside a test build on each other, since Undo needs the state that Submit left and Redo the one
 * that Undo left. The last test goes further and compares addresses, because simulation displays
 * hold pointers into the channels.
 */
#include "Rgl700/elements/ZocoBefehl.h"
#include "Rgl700/simulation/SimDisplayObj.h"
#include "TestSupport.h"
#include "ZocoTestSupport.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>

#include <gtest/gtest.h>

#include <functional>

using rgltest::Benenne;
using rgltest::Platziere;
using rgltest::Q9TestModell;

namespace
{

// Clone() gives back the base type, so the result is cast to the element's own type. The pointer
// comes back raw; most callers put it into a d2aSmrtPtr at once.
template <class T> T* Kopie(T* element)
{
    return static_cast<T*>(element->Clone(0));
}

d2aCanvasCommandProcessor* Processor(Q9TestModell& rgl)
{
    return rgl.GetDrawing()->GetCanvasCommandProcessor();
}

// Whether a bus command C, submitted for an element E on channel 1 of
// kanaele, leaves that channel where it was.
template <class C, class E, class Bus, class Kanal>
bool BefehlBehaeltKanal(Q9TestModell& rgl, Bus& bus, std::vector<Kanal>& kanaele)
{
    // The address is taken before the command runs. Equal contents would not show that a command
    // had swapped the buffers of two vectors, while a changed address of entry 1 does.
    const Kanal* vorher = &kanaele[1];
    E* element = Platziere<E>(rgl, 1);
    d2aSmrtPtr<E> kopie = Kopie(element);
    // The bus handed over is a plain copy without changes, so the result depends on just two
    // things: the command is accepted and entry 1 stays at its address.
    return Processor(rgl)->Submit(new C(element, kopie.Get(), new Bus(bus)), true) && &kanaele[1] == vorher;
}

} // namespace

TEST(r700ZocoBefehl, AnInputEditSwapsTheElementAndEveryInputBackAndForth)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Eingaenge[3].SetTyp(r700Eingang::Analog);
    Benenne(rgl, rgl.m_Eingaenge[3], 1, "T.Raum");
    auto* ein = Platziere<r700ZocoEingang>(rgl, 3);

    // The dialog moved the element to input 7 and made that one digital.
    auto* neu = new std::vector<r700Eingang>(rgl.m_Eingaenge);
    (*neu)[7].SetTyp(r700Eingang::Digital);
    // The name goes to the entry in the new list. The controller's own input 7 stays unused until
    // the command runs, which the check after Undo relies on.
    Benenne(rgl, (*neu)[7], 2, "Kessel");
    d2aSmrtPtr<r700ZocoEingang> kopie = Kopie(ein);
    // The designation has to come from the new list, because input 7 of the controller does not
    // carry "Kessel" yet.
    kopie->SetNumBez(7, (*neu)[7].GetBez());
    ASSERT_TRUE(Processor(rgl)->Submit(new d2aCommand_r700ZocoEingang(ein, kopie.Get(), neu), true));
    EXPECT_EQ(ein->GetNum(), 7);
    EXPECT_EQ(ein->GetBez(), "Kessel");
    EXPECT_EQ(rgl.m_Eingaenge[7].GetTyp().GetWert(), r700Eingang::Digital);
    EXPECT_TRUE(rgl.IsModified());

    ASSERT_TRUE(Processor(rgl)->Undo());
    EXPECT_EQ(ein->GetNum(), 3);
    EXPECT_EQ(ein->GetBez(), "T.Raum");
    // Undo brings back the whole input list, so input 7 is unused again and not merely unlinked
    // from the element.
    EXPECT_EQ(rgl.m_Eingaenge[7].GetTyp().GetWert(), r700Eingang::TypUnbenutzt);
    ASSERT_TRUE(Processor(rgl)->Redo());
    EXPECT_EQ(ein->GetNum(), 7);
    EXPECT_EQ(rgl.m_Eingaenge[7].GetTyp().GetWert(), r700Eingang::Digital);

    // An element that lost its controller changes nothing.
    d2aSmrtPtr<r700ZocoEingang> frei = new r700ZocoEingang;
    // The command is built on the stack and Do() is called directly, as an element that was never
    // placed has no drawing whose processor could take it.
    d2aCommand_r700ZocoEingang ohne(frei.Get(), Kopie(frei.Get()), new std::vector<r700Eingang>);
    // Has to exist before Do(), so that the assert raised there is collected and can be looked up
    // afterwards.
    pelkotest::ExpectAsserts asserts;
    EXPECT_FALSE(ohne.Do());
    EXPECT_TRUE(asserts.Saw("element without controller"));
}

TEST(r700ZocoBefehl, AnOutputEditSwapsThePairAllOutputsAndTheProtection)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Ausgaenge[3].SetTyp(r700Ausgang::Ausgangspaar);
    auto* paar = Platziere<r700ZocoAusPaar>(rgl, 3);
    // Remembered instead of written as a number, so the test holds for whatever default the model
    // has; wt + 1 is then sure to differ from it.
    const int32_t wt = rgl.m_BS.GetWt().GetWert();

    auto* neu = new std::vector<r700Ausgang>(rgl.m_Ausgaenge);
    (*neu)[6].SetTyp(r700Ausgang::Ausgangspaar);
    auto* schutz = new r700BlockierSchutz;
    // Starts from the controller's current protection data, so that Wt is the value that tells the
    // two states apart.
    schutz->AssignDaten(rgl.m_BS);
    schutz->GetWt() = wt + 1;
    d2aSmrtPtr<r700ZocoAusPaar> kopie = Kopie(paar);
    kopie->SetNum(6);
    ASSERT_TRUE(Processor(rgl)->Submit(new d2aCommand_r700ZocoAusgang(paar, kopie.Get(), neu, schutz), true));
    // A pair takes two neighbouring outputs and is numbered by the first: number 6 covers 6 and 7,
    // so the second text is "7". After Undo the pair is back at 3 and the text is "4".
    EXPECT_EQ(paar->GetNrText2(), "7");
    EXPECT_EQ(rgl.m_Ausgaenge[6].GetTyp().GetWert(), r700Ausgang::Ausgangspaar);
    EXPECT_EQ(rgl.m_BS.GetWt().GetWert(), wt + 1);

    ASSERT_TRUE(Processor(rgl)->Undo());
    EXPECT_EQ(paar->GetNrText2(), "4");
    EXPECT_EQ(rgl.m_Ausgaenge[6].GetTyp().GetWert(), r700Ausgang::TypUnbenutzt);
    EXPECT_EQ(rgl.m_BS.GetWt().GetWert(), wt);
}

TEST(r700ZocoBefehl, SystemValueAndModbusEditsSwapTheirState)
{
    Q9TestModell rgl({.modbus = true, .drawing = true});
    r700ZocoSystemwert* sys = rgltest::PlatziereSystemwert(rgl, 1, 0);
    d2aSmrtPtr<r700ZocoSystemwert> sysKopie = Kopie(sys);
    // Group 2, value 3. The element's number follows the group, so it goes from 1 to 2 here and
    // back to 1 on Undo.
    sysKopie->SetSystemwert(2, 3);
    ASSERT_TRUE(Processor(rgl)->Submit(new d2aCommand_r700ZocoSystemwert(sys, sysKopie.Get()), true));
    EXPECT_EQ(sys->GetSystemwert().GetGruppe(), 2);
    EXPECT_EQ(sys->GetNum(), 2);
    ASSERT_TRUE(Processor(rgl)->Undo());
    EXPECT_EQ(sys->GetSystemwert().GetGruppe(), 1);
    EXPECT_EQ(sys->GetNum(), 1);

    auto* in = Platziere<r700ZocoModbusEingang>(rgl, 3);
    auto* neu = new r700Modbus(*rgl.m_Modbus);
    neu->SetMasterSlave(r700ModbSettings::Slave);
    neu->m_Eingaenge[4].SetTyp(r700NWEinAus::Analog);
    d2aSmrtPtr<r700ZocoModbusEingang> kopie = Kopie(in);
    // The text is made from the new bus, since input 4 has no signal kind yet in the controller's
    // own bus.
    kopie->UpdateText(*neu, 4);
    ASSERT_TRUE(Processor(rgl)->Submit(new d2aCommand_r700ZocoModbus(in, kopie.Get(), neu), true));
    EXPECT_EQ(in->GetNum(), 4);
    EXPECT_TRUE(rgl.m_Modbus->m_Settings.IsSlave());
    // Channels carry a pointer to the bus they belong to. After the exchange it must name the
    // controller's bus and not the copy the contents came from.
    EXPECT_EQ(rgl.m_Modbus->m_Eingaenge[4].m_Owner, rgl.m_Modbus.get());
    // The copy got its text from the new bus before the command ran. The element must show the
    // same text now that the controller holds that data.
    EXPECT_EQ(in->GetInfo(), kopie->GetInfo());
    ASSERT_TRUE(Processor(rgl)->Undo());
    EXPECT_EQ(in->GetNum(), 3);
    EXPECT_FALSE(rgl.m_Modbus->m_Settings.IsSlave());
    EXPECT_TRUE(rgl.m_Modbus->m_Eingaenge[4].IsUnbenutzt());
}

TEST(r700ZocoBefehl, BusEditsSwapTheWholeBusAndTheElement)
{
    // The KNX bus has to be requested here, because *rgl.m_Knx is dereferenced to make the copy.
    Q9TestModell rgl({.knx = true, .drawing = true});
    auto* in = Platziere<r700ZocoKnxEingang>(rgl, 3);
    auto* neu = new r700KnxBus(*rgl.m_Knx);
    // Changes the settings, an input and an output in one go, so a command that exchanged just the
    // edited channel would fail the checks below.
    neu->m_Settings.m_Tei = 200;
    neu->m_Eingaenge[5].SetNWTyp(r700NWEinAus::Analog);
    neu->m_Eingaenge[5].m_UnG = 7;
    neu->m_Ausgaenge[9].m_HaG = 4;
    d2aSmrtPtr<r700ZocoKnxEingang> kopie = Kopie(in);
    kopie->SetBusKanal(*neu, 5);
    ASSERT_TRUE(Processor(rgl)->Submit(new d2aCommand_r700ZocoKNX(in, kopie.Get(), neu), true));
    EXPECT_EQ(in->GetNum(), 5);
    EXPECT_EQ(in->GetInfo(), "Eing. 5 (0 / 0 / 7)");
    EXPECT_EQ(rgl.m_Knx->m_Settings.m_Tei.GetWert(), 200);
    EXPECT_EQ(rgl.m_Knx->m_Ausgaenge[9].m_HaG.GetWert(), 4);
    // Undo and redo alternate between the two states, whole bus and element.
    for (int i = 0; i < 2; ++i) {
        // The second round matters: it fails if the first Redo lost the older state instead of
        // keeping it for the next Undo.
        ASSERT_TRUE(Processor(rgl)->Undo());
        EXPECT_EQ(in->GetNum(), 3);
        EXPECT_EQ(rgl.m_Knx->m_Settings.m_Tei.GetWert(), 0);
        EXPECT_TRUE(rgl.m_Knx->m_Eingaenge[5].IsUnbenutzt());
        EXPECT_EQ(rgl.m_Knx->m_Ausgaenge[9].m_HaG.GetWert(), 0);
        ASSERT_TRUE(Processor(rgl)->Redo());
        EXPECT_EQ(in->GetNum(), 5);
        EXPECT_EQ(rgl.m_Knx->m_Eingaenge[5].m_UnG.GetWert(), 7);
    }

    // The CAN, SX-Bus and M-Bus commands swap their buses alike.
    auto* can = rgltest::PlatziereCAN<r700ZocoCANEingang>(rgl, 2, r700NWEinAus::Analog);
    auto* neuCAN = new r700CANBus(rgl.m_CAN);
    neuCAN->m_CanAnaEs[2].m_Knoten = 9;
    neuCAN->m_Settings.m_Knoten = 33;
    // This copy stays unchanged, so the differences checked below come from the bus alone.
    d2aSmrtPtr<r700ZocoCANEingang> canKopie = Kopie(can);
    ASSERT_TRUE(Processor(rgl)->Submit(new d2aCommand_r700ZocoCAN(can, canKopie.Get(), neuCAN), true));
    EXPECT_EQ(rgl.m_CAN.m_Settings.m_Knoten.GetWert(), 33);
    EXPECT_EQ(rgl.m_CAN.m_CanAnaEs[2].m_Knoten.GetWert(), 9);
    ASSERT_TRUE(Processor(rgl)->Undo());
    // The default node number is not assumed; it is enough that the edited 33 is gone.
    EXPECT_NE(rgl.m_CAN.m_Settings.m_Knoten.GetWert(), 33);
    EXPECT_EQ(rgl.m_CAN.m_CanAnaEs[2].m_Knoten.GetWert(), 0);
}

// A running simulation shows a bus channel's value from the channel's own
// cell; an edit, its undo and its redo change the channels' contents, not
// the channels, so the display goes on reading the live channel.
TEST(r700ZocoBefehl, BusEditsKeepTheChannelsTheSimulationDisplaysRead)
{
    Q9TestModell rgl({.mbus = true, .knx = true, .drawing = true});
    // Set before the bus is copied, so both states that the command exchanges have this sending
    // node.
    rgl.m_CAN.m_CanAnaEs[2].m_Knoten = 9;
    auto* can = rgltest::PlatziereCAN<r700ZocoCANEingang>(rgl, 2, r700NWEinAus::Analog);
    d2aCanvasObject& root = *rgl.GetDrawing()->GetRootObject();
    ASSERT_EQ(r700CreateSimDisplayObjects(root, *can), 1);
    r700SimDisplayObjCan* display = nullptr;
    // The display object was added to the root's children, so it is searched there by its class.
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
        if (auto* d = wxDynamicCast(child.Get(), r700SimDisplayObjCan))
            display = d;
    ASSERT_TRUE(display);

    auto* neu = new r700CANBus(rgl.m_CAN);
    neu->m_CanAnaEs[2].m_Ausgang = 4;
    d2aSmrtPtr<r700ZocoCANEingang> kopie = Kopie(can);
    ASSERT_TRUE(Processor(rgl)->Submit(new d2aCommand_r700ZocoCAN(can, kopie.Get(), neu), true));
    // Counted up before each use, giving 101, 102 and 103. A display that still read an old cell
    // would show a value from an earlier step or none.
    int32_t wert = 100;
    // The first step does nothing, as Submit has already run; it lets the state after the first
    // execution pass through the same checks as Undo and Redo.
    for (const auto& schritt : {std::function<bool()>([] { return true; }),
                                std::function<bool()>([&rgl] { return Processor(rgl)->Undo(); }),
                                std::function<bool()>([&rgl] { return Processor(rgl)->Redo(); })}) {
        ASSERT_TRUE(schritt());
        // Looked up anew in each step, so it is the channel the controller holds at that moment.
        r700CANEingang& live = rgl.m_CAN.m_CanAnaEs[2];
        EXPECT_EQ(display->GetSimWert(), &live.m_SimWert);
        live.InterpretSimCanObject({r700CANEingang::SimObjAnalog, 1, ++wert, 1});
        EXPECT_EQ(display->GetSimWert()->GetCanValue().GetValue(), wert);
    }

    // The SX-Bus, KNX and M-Bus commands keep their channels alike.
    EXPECT_TRUE((
        BefehlBehaeltKanal<d2aCommand_r700ZocoSX, r700ZocoSXEingang>(rgl, *rgl.m_SX, rgl.m_SX->m_Eingaenge)));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_TRUE((BefehlBehaeltKanal<d2aCommand_r700ZocoKNX, r700ZocoKnxEingang>(rgl, *rgl.m_Knx,
                                                                                rgl.m_Knx->m_Eingaenge)));
    EXPECT_TRUE((BefehlBehaeltKanal<d2aCommand_r700ZocoMBus, r700ZocoMBusEingang>(rgl, *rgl.m_MBus,
                                                                                  rgl.m_MBus->m_MBEs)));
}
