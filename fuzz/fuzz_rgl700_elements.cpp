// The project reader on hostile elements of a current-generation
// controller's drawing: inputs, outputs, fixed values, system values and
// bus channels read as the children of a sheet, given a controller with
// every bus, updated from its records (their numbers and signal kinds index
// the controller's lists), asked for their records and long designations,
// and written again as a save after a load would.
#include "FuzzMain.h"

#include "../tests/Rgl700/ZocoTestSupport.h"
#include "model/d2aIOHandlerPelko.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    ZoInitConnectionRules();
    // Referenced, so that files can create every element by class name.
    static const d2aSmrtPtr<ZocoEinAus> known[] = {
        new r700ZocoEingang,       new r700ZocoFixwert,      new r700ZocoSystemwert, new r700ZocoAusgang,
        new r700ZocoAusPaar,       new r700ZocoCANEingang,   new r700ZocoCANAusgang, new r700ZocoSXEingang,
        new r700ZocoSXAusgang,     new r700ZocoKnxEingang,   new r700ZocoKnxAusgang, new r700ZocoMBusEingang,
        new r700ZocoModbusEingang, new r700ZocoModbusAusgang};
    static rgltest::Q9TestModell regler({.mbus = true, .modbus = true, .knx = true});
    const std::string text(reinterpret_cast<const char*>(data), size);
    const d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    std::istringstream in(text);
    d2aIOHandlerPelkoIn reader;
    if (!reader.Load(in, sheet.Get()))
        return 0;
    for (const d2aCanvasObjectPtr& child : *sheet->GetChildObjectList()) {
        auto* element = wxDynamicCast(child.Get(), ZocoEinAus);
        if (!element)
            continue;
        element->SetRegler(&regler);
        element->SetModified();
        element->Update(d2aCanvasObject::UpdateAll);
        element->GetEinAus();
        element->GetZocoLongBez();
        element->SetRegler(nullptr);
    }
    std::ostringstream out;
    d2aIOHandlerPelkoOut writer;
    writer.Save(out, sheet.Get());
    return 0;
}
