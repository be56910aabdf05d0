// The project reader on hostile elements of a current-generation
// controller's drawing: inputs, outputs, fixed values, system values and
// bus channels read as the children of a sheet, given a controller with
// every bus, updated from its records (their numbers and signal kinds index
// the controller's lists), asked for their records and long designations,
// and written again as a save after a load would.
#include "FuzzElemente.h"
#include "FuzzMain.h"

#include "../tests/Rgl700/ZocoTestSupport.h"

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
    pelkofuzz::ElementeLesen(regler, data, size);
    return 0;
}
