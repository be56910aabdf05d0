// The link messages of a simulation: reply objects, the poll request, the
// change message, the read-back and the handshake, byte by byte.
#include "Q9TestModell.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/devices/VexaGeHzr.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/fixed/DataSystemwert.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/simulation/Q9Simulation.h"
#include "Rgl700/simulation/SimToolBar.h"
#include "SimTestSupport.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <wx/datectrl.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

using SimLinkBytes = std::vector<uint8_t>;
using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;

namespace
{

// CreateNewObject() returns a more general pointer, and the cast to RGL700 is unchecked; it holds
// because the call is made on an RGL700. Each test takes a fresh controller, so change marks and
// received values do not carry over.
d2aSmrtPtr<RGL700> SimLinkRegler()
{
    return d2aSmrtPtr<RGL700>(static_cast<RGL700*>(RGL700().CreateNewObject()));
}

} // namespace

// An object is sub-index, index low byte, index high byte, length n, then n bytes holding type,
// unit and a little-endian value. Read() moves the position by 4 + n, whatever the type needs:
// with n = 9 and an 8 bit value the next object starts at 13.
TEST(Q9SimLink, ReplyObjectsAreReadWithinTheirLength)
{
    struct Case {
        const char* was;
        SimLinkBytes bytes;
        bool ok;
        int32_t value;
        int32_t unit;
        size_t next;
        // Number of asserts the case must raise; only the unknown type sets it.
        size_t checks = 0;
    };
    const Case cases[] = {
        {"no payload", {3, 0x50, 0x20, 0, 9, 9}, true, 0, -1, 4},
        {"type 0x1F has no unit", {0, 0x14, 0x24, 2, 0x1F, 7}, true, 7, 0, 6},
        {"8 bit", {0, 0x50, 0x20, 3, 0x30, 1, 200}, true, 200, 1, 7},
        {"16 bit signed", {0, 0x50, 0x20, 4, 0x41, 1, 0xFE, 0xFF}, true, -2, 1, 8},
        {"32 bit signed", {0, 0x50, 0x20, 6, 0x52, 43, 0x78, 0x56, 0x34, 0x12}, true, 0x12345678, 43, 10},
        {"a larger n is skipped by n", {0, 0x50, 0x20, 9, 0x30, 1, 5, 0, 0, 0, 0, 0, 0xAA}, true, 5, 1, 13},
        {"an unknown type has no value and is reported", {0, 0x50, 0x20, 3, 0x60, 1, 5}, true, 0, 1, 7, 1},
        {"n claims more than the reply holds", {0, 0x50, 0x20, 6, 0x50, 1, 2}, false, 0, 0, 0},
        {"a cut header", {0, 0x50, 0x20}, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        r700SimCanObject obj{};
        const uint8_t* pos = c.bytes.data();
        ExpectAsserts asserts;
        ASSERT_EQ(obj.Read(pos, c.bytes.data() + c.bytes.size()), c.ok) << c.was;
        EXPECT_EQ(asserts.Count(), c.checks) << c.was;
        if (c.checks) {
            EXPECT_TRUE(asserts.Saw("Assert failure")) << c.was;
        }
        // A failed read must leave the position where it was, so a caller can tell that nothing
        // was consumed. The object's fields are not checked then.
        if (!c.ok) {
            EXPECT_EQ(pos, c.bytes.data()) << c.was;
            continue;
        }
        EXPECT_EQ(obj.value, c.value) << c.was;
        EXPECT_EQ(obj.unit, c.unit) << c.was;
        EXPECT_EQ(size_t(pos - c.bytes.data()), c.next) << c.was;
        EXPECT_EQ(obj.subIndex, c.bytes[0]) << c.was;
    }
    // The kind follows from the index in blocks of 128 above 0x2000: 0x2414 gives 0x414 / 0x80 =
    // 8, and 0x279E gives 0x79E / 0x80 = 15, both rounded down.
    EXPECT_EQ((r700SimCanObject{0x2050, 0, 0, 0}).GetKind(), 0);
    EXPECT_EQ((r700SimCanObject{0x2414, 0, 0, 0}).GetKind(), 8);
    EXPECT_EQ((r700SimCanObject{0x279E, 0, 0, 0}).GetKind(), 15);
    EXPECT_EQ((r700SimCanObject{0x2D01, 0, 0, 0}).GetKind(), r700SimCanObject::KindModul);
}

TEST(Q9SimLink, PollRequestAsksTheUsedElementsInOrder)
{
    auto rgl = SimLinkRegler();
    Q9Simulation& sim = rgl->GetSimulation();
    // Without a used element only the system values are asked, which
    // carry the simulated clock.
    r700SimPollListe system;
    rgl->GetSystemwerte()->GetSimCanObjects(system);
    ASSERT_FALSE(system.empty());
    // 0x01 opens the poll request. Three bytes per object follow: sub-index, then the index with
    // its low byte first. The list holds the pair the other way round, index before sub-index.
    SimLinkBytes leer = {0x01};
    for (const auto& [id, element] : system)
        leer.insert(leer.end(), {element, uint8_t(id), uint8_t(id >> 8)});
    sim.BuildPollRequest();
    EXPECT_EQ(sim.GetPollRequest(), leer);

    (*rgl->GetEingaenge())[2].SetTyp(2);
    (*rgl->GetAusgaenge())[1].SetTyp(1);
    sim.BuildPollRequest();
    // Sub-indices count from 0, so input 2 is sent as 1. It is asked for 0x2052, its status, and
    // then 0x2050, its value; output 1 follows with 0x20D0. Only these leading bytes are compared,
    // since the request goes on with other objects.
    const SimLinkBytes erwartet = {0x01, 1, 0x52, 0x20, 1, 0x50, 0x20, 0, 0xD0, 0x20};
    EXPECT_EQ(
        SimLinkBytes(sim.GetPollRequest().begin(), sim.GetPollRequest().begin() + long(erwartet.size())),
        erwartet);
}

TEST(Q9SimLink, PollReplyReachesTheAddressedElementOnly)
{
    auto rgl = SimLinkRegler();
    r700Eingang& e2 = (*rgl->GetEingaenge())[2];
    e2.SetTyp(2);
    // Objects that address nothing must be skipped by their length so that the following ones are
    // still found. The last one claims six bytes but has three, so reading stops there and input 2
    // keeps 215 instead of taking 9.
    const SimLinkBytes reply = {
        0x01, 1,    0x50, 0x20, 6,    0x50, 1, 215, 0, 0, 0, // input 2: 21.5
        1,    0x52, 0x20, 3,    0x30, 0,    1,               // input 2: faulty
        99,   0x50, 0x20, 6,    0x50, 1,    1, 0,   0, 0,    // input 100: none, dropped
        0,    0x00, 0x25, 0,                                 // kind 10: not used
        200,  0x01, 0x2D, 0,                                 // device 73: none
        1,    0x50, 0x20, 6,    0x50, 1,    9,               // runs past the end
    };
    Q9Simulation& sim = rgl->GetSimulation();
    sim.InterpretReceivedData(reply.data(), reply.size());
    const r700SimCanValueEing& wert = e2.GetSimWert().GetCanValue();
    EXPECT_EQ(wert.GetValue(), 215);
    EXPECT_EQ(wert.GetUnit(), 1);
    // The status arrives as an object of its own and must not overwrite the value or unit set by
    // the one before it.
    EXPECT_TRUE(wert.GetStatus());
    // Unit -1 shows that input 1 received nothing.
    EXPECT_EQ((*rgl->GetEingaenge())[1].GetSimWert().GetCanValue().GetUnit(), -1);
}

TEST(Q9SimLink, KnxChannelsArePolledAnsweredAndSet)
{
    rgltest::Q9TestModell rgl({.knx = true});
    r700KnxEingang& ein = rgl.m_Knx->m_Eingaenge[2];
    // The type makes input 2 a used element and the source does the same for output 1; without
    // them neither would be polled.
    ein.SetNWTyp(r700NWEinAus::Analog);
    rgl.m_Knx->m_Ausgaenge[1].GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    Q9Simulation& sim = rgl.GetSimulation();
    sim.BuildPollRequest();
    // After the SX-Bus's none: input 2's status and value, output 1's value.
    const SimLinkBytes knx = {1, 0x52, 0x27, 1, 0x50, 0x27, 0, 0x9D, 0x27};
    const SimLinkBytes& req = sim.GetPollRequest();
    // The sequence is searched for rather than expected at a fixed position, because other
    // elements' objects surround it.
    EXPECT_NE(std::search(req.begin(), req.end(), knx.begin(), knx.end()), req.end());

    const SimLinkBytes reply = {
        0x01, 1,    0x50, 0x27, 6,    0x50, 1, 42, 0, 0, 0, // KNX input 2: 4.2
        0,    0x9D, 0x27, 6,    0x50, 1,    7, 0,  0, 0,    // KNX output 1
    };
    sim.InterpretReceivedData(reply.data(), reply.size());
    EXPECT_EQ(ein.m_SimWert.GetCanValue().GetValue(), 42);
    EXPECT_EQ(rgl.m_Knx->m_Ausgaenge[1].m_SimWert.GetCanValue().GetValue(), 7);

    // A KNX input's user-set value starts at its start value and goes out
    // with code 7.
    ein.GetStartAnalog() = 35;
    sim.InitSimValues();
    EXPECT_EQ(ein.m_SimWert.GetBenWert().GetWert().GetWert(), 35);
    ein.m_SimWert.GetBenWert().SetGeaendert(true);
    SimLinkBytes msg;
    sim.BuildChangeMessage(msg);
    ASSERT_GE(msg.size(), 3u);
    // The first block after the message byte is the KNX input's: code 7, then the zero-based
    // number, 1 for input 2.
    EXPECT_EQ(msg[1], 7);
    EXPECT_EQ(msg[2], 1);
}

TEST(Q9SimLink, ChangeMessageCarriesWhatChangedOnce)
{
    auto rgl = SimLinkRegler();
    Q9Simulation& sim = rgl->GetSimulation();
    SimLinkBytes msg;
    // With nothing marked as changed, the message consists of its leading byte alone.
    sim.BuildChangeMessage(msg);
    EXPECT_EQ(msg, SimLinkBytes{0x02});

    // A room sensor in mode 2 at 21.5 degrees, a fixed value, a CAN input.
    r700SimBenEing& rmf = (*rgl->GetEingaenge())[4].GetSimWert().GetBenWert();
    rmf.SetEinheitBereich(46, {-500, 1500});
    rmf.GetWert() = 215;
    rmf.GetModus() = 2;
    rmf.SetGeaendert(true);
    r700SimBenWert& fix = (*rgl->GetFixwerte())[3].GetSimWert().GetBenWert();
    fix.GetWert() = -2;
    fix.SetGeaendert(true);
    r700SimBenEing& can = rgl->GetCANBus()->m_CanDigEs[2].m_SimWert.GetBenWert();
    can.SetEinheitBereich(43, {0, 1});
    can.GetWert() = 1;
    can.SetGeaendert(true);
    sim.BuildChangeMessage(msg);
    // Each block starts with a code and a zero-based number. Input 4 gives 3, 3, then 215 in four
    // bytes and the mode 2. CAN input 2 gives 5, 1, its unit 43 and the value 1. Fixed value 3
    // gives 10, 2 and -2 as FE FF FF FF. The blocks follow this order of kinds, not the order of
    // setting.
    EXPECT_EQ(msg, (SimLinkBytes{0x02, 3, 3, 215, 0,  0, 0,    2,    5,    1,   43,
                                 1,    0, 0, 0,   10, 2, 0xFE, 0xFF, 0xFF, 0xFF}));
    // Building the message clears the marks and also replaces the old content of msg, so a second
    // call yields an empty message even with the same buffer.
    sim.BuildChangeMessage(msg);
    EXPECT_EQ(msg, SimLinkBytes{0x02});
}

TEST(Q9SimLink, ToolBarSendsTheChosenDateAndTime)
{
    auto rgl = SimLinkRegler();
    Q9Simulation& sim = rgl->GetSimulation();
    // The frame is declared after the controller and is therefore destroyed before it, together
    // with the tool bar it is parent of.
    wxFrame frame(nullptr, wxID_ANY, "sim");
    r700SimToolBar* bar = sim.CreateSimToolbar(&frame);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsShown());
    // With the current-time tool off, the date chosen before a run is sent
    // at its start.
    bar->ToggleTool(r700SimToolBar::GetCurrentTimeToolId(), false);
    bar->GetDatePicker()->SetValue(wxDateTime(5, wxDateTime::Mar, 2026));
    bar->ShowForRun(false, false);
    SimLinkBytes msg;
    sim.BuildChangeMessage(msg);
    ASSERT_GE(msg.size(), 8u);
    // Code 15 is followed by day, month and year in two bytes each, low byte first. wxDateTime
    // counts months from 0, so March is 2, and 2026 is 7 * 256 + 234.
    EXPECT_EQ(SimLinkBytes(msg.begin() + 1, msg.begin() + 8), (SimLinkBytes{15, 5, 0, 2, 0, 234, 7}));
    EXPECT_EQ(msg[8], 14); // the time follows
    sim.MarkAllChanged();
    sim.BuildChangeMessage(msg);
    // Every input, CAN input, SX-Bus input and fixed value, then the clock
    // flag and the surplus power.
    ASSERT_GE(msg.size(), 7u);
    // The flag is one byte after code 16, the surplus power four bytes after code 19. Comparing
    // from the end avoids depending on the length of all the blocks before them.
    EXPECT_EQ(SimLinkBytes(msg.end() - 7, msg.end()), (SimLinkBytes{16, 1, 19, 0, 0, 0, 0}));
}

TEST(Q9SimLink, ReadBackIsAppliedOnlyWhole)
{
    auto rgl = SimLinkRegler();
    Q9Simulation& sim = rgl->GetSimulation();
    // The expected length is 64 + 768 + 160 + 256 + 6 = 1254 bytes. The reply has no codes or
    // numbers, so position alone decides which element a byte belongs to.
    const size_t laenge = sim.GetReadBackLength();
    // 16 inputs, 64 + 64 CAN inputs, 32 SX-Bus inputs, 64 fixed values and
    // the tool bar's block.
    EXPECT_EQ(laenge, 16 * 4 + 128 * 6 + 32 * 5 + 64 * 4 + 6u);
    SimLinkBytes reply(laenge, 0);
    // Input 1 at 7, the first analog CAN input settable with unit 90 (taken
    // as 0) and value 3.
    reply[0] = 7;
    // The 16 inputs take bytes 0 to 63, so 64 is the first CAN input: one byte status, one byte
    // unit, four bytes value.
    reply[64] = 1;
    reply[65] = 90;
    reply[66] = 3;
    // One byte too few rejects the whole reply. Input 1 staying at 0 shows that the length is
    // checked before anything is written.
    EXPECT_FALSE(sim.ApplyReadBack(reply.data(), laenge - 1));
    EXPECT_EQ((*rgl->GetEingaenge())[1].GetSimWert().GetBenWert().GetWert().GetWert(), 0);

    r700SimWertCanValueEing& can = rgl->GetCANBus()->m_CanAnaEs[1].m_SimWert;
    // A unit other than 0 is set beforehand; otherwise the check for unit 0 below would pass even
    // if the read-back left the unit alone.
    can.GetBenWert().SetEinheitBereich(1, {-100, 100});
    ASSERT_TRUE(sim.ApplyReadBack(reply.data(), laenge));
    const r700SimBenEing& e1 = (*rgl->GetEingaenge())[1].GetSimWert().GetBenWert();
    EXPECT_EQ(e1.GetWert().GetWert(), 7);
    // Values taken from the simulator are not marked, or the next change message would send them
    // straight back.
    EXPECT_FALSE(e1.IsGeaendert());
    EXPECT_EQ(can.GetBenWert().GetEinheit(), 0);
    EXPECT_EQ(can.GetBenWert().GetWert().GetWert(), 3);
    EXPECT_FALSE(can.IsReadOnly());
    EXPECT_TRUE(rgl->GetCANBus()->m_CanAnaEs[2].m_SimWert.IsReadOnly()); // status 0
}

// The first byte decides the outcome. Nothing or 0 means success without a box, 102 only warns and
// lets the simulation run, and the others used here refuse it. A code without a text of its own,
// such as 7, is shown as a number. Of {24, 102, 0} only the 24 is reported, so one box appears and
// not two.
TEST(Q9SimLink, HandshakeRepliesAsTheUserSeesThem)
{
    struct Case {
        SimLinkBytes reply;
        bool ok;
        std::vector<std::string> boxes;
    };
    const std::string inkompatibel = "Die Versionen von Pelko2 und Q9-Simulator sind nicht kompatibel.\n";
    const Case cases[] = {
        {{}, true, {}},
        {{0}, true, {}},
        {{24, 102, 0},
         false,
         {inkompatibel + "Zum Ausführen der Simulation ist eine neuere Version von Pelko2 erforderlich."}},
        {{7, 9, 0}, false, {"Ausführen der Simulation nicht möglich.\nFehler:7"}},
        {{102, 0},
         true,
         {"Für CAN-Knoten 1 läuft bereits eine andere Simulation.\nDiese Simulation erfolgt ohne Teilnahme "
          "an "
          "der CAN-Bus Netzwerksimulation."}},
        {{100, 0, 24},
         false,
         {inkompatibel +
          "Zum Ausführen der Simulation ist eine neuere Version von Q9-Simulator erforderlich."}},
    };
    for (const Case& c : cases) {
        auto rgl = SimLinkRegler();
        // The node number appears in the text for code 102.
        rgl->GetCANBus()->m_Settings.m_Knoten = 1;
        std::vector<std::string> texte;
        ModalAnswers answers;
        // One answer is queued for each expected box, and each answer stores the text of its box
        // in texte.
        for (size_t i = 0; i < c.boxes.size(); ++i)
            answers.Then(simtest::MerkeBox(texte));
        EXPECT_EQ(rgl->GetSimulation().EvaluateHandshake(c.reply.data(), c.reply.size()), c.ok);
        // Comparing the whole list checks the number and order of the boxes as well as their
        // wording.
        EXPECT_EQ(texte, c.boxes);
    }
}

TEST(Q9SimLink, UnitCodesBothWays)
{
    // The simulator's whole code table: label and controller unit of each code.
    struct Case {
        const char* label;
        int unit;
    };
    // The position in the table is the simulator's code, so the order of the entries matters. [°C
    // (RMF)], for example, is code 5 and controller unit 46.
    const Case table[50] = {{"[dim.los]", 0},      {"[dim.los(,1)]", 58},
                            {"[dim.los(,2)]", 24}, {"[dim.los(,5)]", 53},
                            {"[°C]", 1},           {"[°C (RMF)]", 46},
                            {"[W/m²]", 2},         {"[ppm]", 67},
                            {"[ppb]", 79},         {"[%]", 8},
                            {"[g/m³]", 52},        {"[bar]", 23},
                            {"[mbar]", 65},        {"[Pa]", 66},
                            {"[l/min]", 22},       {"[l/h]", 3},
                            {"[l/d]", 35},         {"[m³/min]", 37},
                            {"[m³/h]", 38},        {"[m³/d]", 39},
                            {"[kW]", 10},          {"[kWh]", 11},
                            {"[MWh]", 12},         {"[V]", 13},
                            {"[mA]", 14},          {"[A]", 63},
                            {"[kΩ]", 18},          {"[Hz]", 21},
                            {"[km/h]", 20},        {"[m/s]", 36},
                            {"[°]", 54},           {"[W]", 69},
                            {"[t]", 70},           {"[kg]", 71},
                            {"[g]", 72},           {"[m]", 26},
                            {"[cm]", 73},          {"[mm]", 27},
                            {"[Sek]", 4},          {"[Min]", 5},
                            {"[Std]", 15},         {"[Tage]", 16},
                            {"[l]", 19},           {"[m³]", 28},
                            {"[Imp]", 17},         {"[€]", 50},
                            {"[$]", 51},           {"[Uhrzeit]", 60},
                            {"[Bq/m³]", 76},       {"[ct/kWh]", 77}};
    for (int code = 0; code < 50; ++code) {
        SCOPED_TRACE(code);
        EXPECT_STREQ(r700SimEinheit::Labels[code], table[code].label);
        EXPECT_EQ(Q9Simulation::SimUnitToReglerUnit(code), table[code].unit);
        // The way back works only because no controller unit occurs twice in the table.
        EXPECT_EQ(Q9Simulation::ReglerUnitToSimUnit(table[code].unit), code);
    }
    ExpectAsserts asserts;
    // Code 50 is the first past the table, and controller unit 7 does not occur in it. Both fall
    // back to 0, which is also the regular result for [dim.los], so only the assert tells the two
    // apart.
    EXPECT_EQ(Q9Simulation::SimUnitToReglerUnit(50), 0);
    EXPECT_EQ(Q9Simulation::ReglerUnitToSimUnit(7), 0);
    EXPECT_EQ(asserts.Count(), 2u);
    EXPECT_TRUE(asserts.Saw("Unknown unit!"));
}

TEST(Q9SimLink, HeatingRodSendsAndTakesItsVariant)
{
    d2aSmrtPtr<rgltest::VexaTestRegler> regler(new rgltest::VexaTestRegler(true));
    auto* hzr = new r700VexaGeHzr(true);
    // The rod gets its controller before it is entered in the device list, and m_Halter keeps hold
    // of it beyond this block of calls.
    hzr->SetRegler(regler.Get());
    regler->m_Halter.emplace_back(hzr);
    regler->m_Vexa.AddVexaGe(*hzr, true);
    Q9Simulation& sim = regler->GetSimulation();
    // Every start sends the variant as the device's value 0: "HZR-R".
    sim.MarkAllChanged();
    SimLinkBytes msg;
    sim.BuildChangeMessage(msg);
    // Code 12, device 0, value number 0, then the variant 1 as four bytes, low byte first.
    const SimLinkBytes typ{12, 0, 0, 1, 0, 0, 0};
    EXPECT_NE(std::search(msg.begin(), msg.end(), typ.begin(), typ.end()), msg.end());
    EXPECT_FALSE(hzr->IsSimGeaendert());
    sim.BuildChangeMessage(msg);
    // The first message cleared the mark, so the variant must not be sent again.
    EXPECT_EQ(std::search(msg.begin(), msg.end(), typ.begin(), typ.end()), msg.end());

    // The read-back's device block starts with six bytes, the variant in
    // bytes 2 to 5; it is taken without a mark.
    const size_t laenge = sim.GetReadBackLength();
    SimLinkBytes reply(laenge, 0);
    // Counted from the end: six bytes for the tool bar, six for each output cell and six for the
    // device's own start. This holds while the rod's block is the last before the tool bar's.
    const size_t block = laenge - 6 - 6 * hzr->GetSimAusgangsZellen().size() - 6;
    reply[block + 2] = 2;
    ASSERT_TRUE(sim.ApplyReadBack(reply.data(), laenge));
    EXPECT_EQ(hzr->GetSimTyp().GetWert(), 2);
    // As with the inputs, a variant that came from the simulator must not be sent back to it.
    EXPECT_FALSE(hzr->IsSimGeaendert());
}
