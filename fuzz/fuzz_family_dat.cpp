// The generation's bus devices, each variant, reading hostile function
// data. The input patches a valid image of each device as fuzz_rgl700_dat
// does (records of a 4-byte little-endian offset, a 2-byte length and that
// many bytes); the patched image is read into a fresh device, written
// back, and then goes through the whole file. The DORV7 also reads it as
// an image of its old layout.
#include "FuzzDatRunde.h"

#include "../tests/Rgl700/FunkTestSupport.h"
#include "../tests/Rgl700/VexaTestModelle.h"
#include "Brix4/BRIX4.h"
#include "DorV7/DorV7.h"
#include "Hvb30/HVB30.h"
#include "Kori70/KORI70.h"
#include "Moza5/MOZA5.h"
#include "Moza6/MOZA6.h"

#include <functional>

namespace
{

void FamilieLies(const uint8_t* data, size_t size, const std::function<Q9Geraet*()>& neu, uint16_t version)
{
    pelkofuzz::DatRunde<Q9Geraet>(data, size, neu, "familie.dat", {version, true});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    static rgltest::ModelleRegistriert modelle;
    static const rgltest::TestFunksRegistriert funks;
    (void)funks;
    for (int variante : {0, 1})
        FamilieLies(
            data, size, [variante] { return new BRIX4(0, 0, "", false, variante); }, 0);
    for (int variante : {0, 1})
        FamilieLies(
            data, size, [variante] { return new HVB30(0, 0, "", false, variante); }, 0);
    FamilieLies(
        data, size, [] { return new KORI70; }, 0);
    FamilieLies(
        data, size, [] { return new MOZA5; }, 0);
    FamilieLies(
        data, size, [] { return new MOZA6; }, 0);
    FamilieLies(
        data, size, [] { return new DorV7; }, 0);
    FamilieLies(
        data, size, [] { return new DorV7; }, 12);
    return 0;
}
