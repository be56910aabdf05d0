// The RGL500's connection check on hostile drawings: blocks, input, output,
// network and signal elements and wires read as the children of a sheet
// (numbers past their lists, pins of unknown classes, wires joined into
// rings), put on the drawing of a controller, checked as a whole with the
// wires of faulty nets released, and checked for each element as focus.
#include "FuzzElemente.h"
#include "FuzzMain.h"

#include "Rgl500/DataFunktion.h"
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "Rgl500/ZocoSignal.h"
#include "model/ZoConnectionRules.h"

#include <derav2a/canvas/d2aWirePolylineL.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    ZoInitConnectionRules();
    r500RegistriereFunktionen();
    // Referenced, so that files can create every element by class name.
    static const d2aSmrtPtr<d2aCanvasObject> known[] = {
        new r500ZocoEingang,    new r500ZocoSensorStatus, new r500ZocoAusSchalt, new r500ZocoAusAnalog,
        new r500ZocoAusMischer, new r500ZocoNWEingang,    new r500ZocoNWStatus,  new r500ZocoNWAusgang,
        new r500ZocoSignal,     new d2aWirePolylineL};
    (void)known;
    pelkofuzz::ConnRunde(
        data, size, [] { return d2aSmrtPtr<RGL500>(new RGL500(0, 0, "R", true)); },
        [](RGL500& rgl, d2aCanvasObject* child) {
            if (auto* funk = wxDynamicCast(child, r500Funktion))
                rgl.FunkAdded(funk, true);
        },
        [](RGL500& rgl, Zoco* focus, wxString& report, int& a, int& b, bool cleanUp) {
            rgl.ConnUpdate(focus, report, a, b, cleanUp);
        });
    return 0;
}
