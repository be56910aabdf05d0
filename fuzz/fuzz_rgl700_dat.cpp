// An RGL700 and an RGL300 of each variant reading hostile function data.
// The input patches a valid image of each controller: records of a 4-byte little-endian offset, a 2-byte
// length and that many bytes, applied in turn (an offset past the image
// wraps around), so that every area and the version word can be reached.
// The patched image is read into a fresh controller, written back, and
// then the same image goes through the whole file: saved, loaded, and read
// by InterpretDatDatei with its check sum.
#include "FuzzDatRunde.h"

#include "../tests/Rgl700/FunkTestSupport.h"
#include "../tests/Rgl700/VexaTestModelle.h"
#include "Rgl300/RGL300.h"
#include "Rgl700/controller/RGL700.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    static rgltest::ModelleRegistriert modelle;
    static const rgltest::TestFunksRegistriert funks;
    (void)funks;
    pelkofuzz::DatRunde<RGL700>(
        data, size, [] { return new RGL700; }, "rgl700.dat");
    // The RGL300's image ends with its variant's field bus.
    for (int variante : {0, 1})
        pelkofuzz::DatRunde<RGL300>(
            data, size, [variante] { return new RGL300(0, 0, "", false, variante); }, "rgl300.dat");
    return 0;
}
