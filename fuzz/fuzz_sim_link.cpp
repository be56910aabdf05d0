// Replies of a simulator on hostile bytes, as a run receives them: the
// handshake, a poll reply and a read-back reply, applied to a controller
// with every channel kind (inputs, outputs, fixed values, both CAN kinds,
// SX-Bus, M-Bus, Modbus) and 16 peripheral devices, heating rods and
// extension modules, each with its user values marked changed. The first
// byte chooses the reply; then the change message and the poll request are
// built from whatever the reply left, as the next exchange would.
#include "FuzzMain.h"

#include "../tests/Rgl700/VexaTestModelle.h"
#include "Rgl700/devices/VexaGeHzr.h"
#include "Rgl700/simulation/Q9Simulation.h"

#include <vector>

namespace
{

// A fresh controller for every input: nothing one reply set up carries
// over to the next.
d2aSmrtPtr<rgltest::VexaTestRegler> SimLinkFuzzRegler()
{
    rgltest::Q9Ausstattung alles;
    alles.mbus = true;
    alles.modbus = true;
    alles.can2 = true;
    d2aSmrtPtr<rgltest::VexaTestRegler> regler(new rgltest::VexaTestRegler(true, alles));
    for (int i = 0; i < 16; ++i) {
        r700VexaGeraet* geraet = nullptr;
        if (i % 2)
            geraet = new rgltest::TestKx310;
        else
            geraet = new r700VexaGeHzr(true);
        geraet->SetRegler(regler.Get());
        regler->m_Halter.emplace_back(geraet);
        regler->m_Vexa.AddVexaGe(*geraet, true);
    }
    return regler;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    if (size < 1)
        return 0;
    d2aSmrtPtr<rgltest::VexaTestRegler> regler = SimLinkFuzzRegler();
    Q9Simulation& sim = regler->GetSimulation();
    sim.InitSimValues();
    sim.MarkAllChanged();
    const uint8_t* reply = data + 1;
    const size_t length = size - 1;
    switch (data[0] % 3) {
    case 0:
        sim.EvaluateHandshake(reply, length);
        break;
    case 1:
        sim.InterpretReceivedData(reply, length);
        break;
    default:
        sim.ApplyReadBack(reply, length);
        break;
    }
    std::vector<uint8_t> message;
    sim.BuildChangeMessage(message);
    sim.BuildPollRequest();
    return 0;
}
