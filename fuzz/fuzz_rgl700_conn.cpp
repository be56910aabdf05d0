// The connection check on hostile drawings of a current-generation
// controller: blocks, inputs, outputs, fixed and system values, bus
// channels and wires read as the children of a sheet (numbers past their
// channel vectors, pins of unknown classes, wires joined into rings), put on
// the drawing of a controller with every bus, checked as a whole with the
// wires of faulty graphs released, and checked for each element as focus.
#include "FuzzMain.h"

#include "../tests/Rgl700/ZocoTestSupport.h"
#include "Rgl700/FunkMischer/FunkMischer.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/RGLReglerQ9Conn.h"
#include "model/ZocoSignal.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>

#include <sstream>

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
    const std::string text(reinterpret_cast<const char*>(data), size);
    const d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    std::istringstream in(text);
    d2aIOHandlerPelkoIn reader;
    if (!reader.Load(in, sheet.Get()))
        return 0;
    d2aSmrtPtr<rgltest::Q9TestModell> regler =
        new rgltest::Q9TestModell({.mbus = true, .modbus = true, .knx = true, .drawing = true});
    d2aCanvasObject* root = regler->GetDrawing()->GetRootObject();
    std::vector<Zoco*> elemente;
    for (const d2aCanvasObjectPtr& child : *sheet->GetChildObjectList()) {
        if (auto* zoco = wxDynamicCast(child.Get(), Zoco)) {
            zoco->SetRegler(regler.Get());
            zoco->SetModified();
            zoco->Update(d2aCanvasObject::UpdateAll);
            elemente.push_back(zoco);
        }
        root->Append(child.Get());
    }
    wxString report;
    int a = 0, b = 0;
    RGLReglerQ9Conn::ConnUpdate(*regler, nullptr, report, a, b, true);
    for (Zoco* element : elemente)
        RGLReglerQ9Conn::ConnUpdate(*regler, element, report, a, b, false);
    regler->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
    for (Zoco* element : elemente)
        element->SetRegler(nullptr);
    return 0;
}
