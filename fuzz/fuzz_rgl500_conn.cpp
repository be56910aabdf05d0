// The RGL500's connection check on hostile drawings: blocks, input, output,
// network and signal elements and wires read as the children of a sheet
// (numbers past their lists, pins of unknown classes, wires joined into
// rings), put on the drawing of a controller, checked as a whole with the
// wires of faulty nets released, and checked for each element as focus.
#include "FuzzMain.h"

#include "Rgl500/DataFunktion.h"
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "Rgl500/ZocoSignal.h"
#include "model/ZoConnectionRules.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <sstream>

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
    const std::string text(reinterpret_cast<const char*>(data), size);
    const d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    std::istringstream in(text);
    d2aIOHandlerPelkoIn reader;
    if (!reader.Load(in, sheet.Get()))
        return 0;
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    d2aCanvasObject* root = rgl->GetDrawing()->GetRootObject();
    std::vector<Zoco*> elemente;
    for (const d2aCanvasObjectPtr& child : *sheet->GetChildObjectList()) {
        if (auto* zoco = wxDynamicCast(child.Get(), Zoco)) {
            zoco->SetRegler(rgl.Get());
            zoco->SetModified();
            zoco->Update(d2aCanvasObject::UpdateAll);
            elemente.push_back(zoco);
        }
        root->Append(child.Get());
        if (auto* funk = wxDynamicCast(child.Get(), r500Funktion))
            rgl->FunkAdded(funk, true);
    }
    wxString report;
    int a = 0, b = 0;
    rgl->ConnUpdate(nullptr, report, a, b, true);
    for (Zoco* element : elemente)
        rgl->ConnUpdate(element, report, a, b, false);
    rgl->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
    for (Zoco* element : elemente)
        element->SetRegler(nullptr);
    return 0;
}
