// The connection check on hostile drawings of a current-generation
// controller: blocks, inputs, outputs, fixed and system values, bus
// channels and wires read as the children of a sheet (numbers past their
// channel vectors, pins of unknown classes, wires joined into rings), put on
// the drawing of a controller with every bus, checked as a whole with the
// wires of faulty graphs released, and checked for each element as focus.
#include "FuzzElemente.h"
#include "FuzzMain.h"

#include "../tests/Rgl700/ZocoTestSupport.h"
#include "Rgl700/FunkMischer/FunkMischer.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/RGLReglerQ9Conn.h"
#include "model/ZocoSignal.h"

#include <derav2a/canvas/d2aWirePolylineL.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    ZoInitConnectionRules();
    // Referenced, so that files can create every element by class name.
    static const d2aSmrtPtr<d2aCanvasObject> known[] = {new r700ZocoEingang,
                                                        new r700ZocoFixwert,
                                                        new r700ZocoSystemwert,
                                                        new r700ZocoAusgang,
                                                        new r700ZocoAusPaar,
                                                        new r700ZocoCANEingang,
                                                        new r700ZocoCANAusgang,
                                                        new r700ZocoSXEingang,
                                                        new r700ZocoSXAusgang,
                                                        new r700ZocoKnxEingang,
                                                        new r700ZocoKnxAusgang,
                                                        new r700ZocoMBusEingang,
                                                        new r700ZocoModbusEingang,
                                                        new r700ZocoModbusAusgang,
                                                        new r700FunkVergleich,
                                                        new r700FunkMischer,
                                                        new ZocoSignal,
                                                        new d2aWirePolylineL};
    using rgltest::Q9TestModell;
    pelkofuzz::ConnRunde(
        data, size,
        [] {
            return d2aSmrtPtr<Q9TestModell>(
                new Q9TestModell({.mbus = true, .modbus = true, .knx = true, .drawing = true}));
        },
        [](Q9TestModell&, d2aCanvasObject*) {},
        [](Q9TestModell& regler, Zoco* focus, wxString& report, int& a, int& b, bool cleanUp) {
            RGLReglerQ9Conn::ConnUpdate(regler, focus, report, a, b, cleanUp);
        });
    return 0;
}
