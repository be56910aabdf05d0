// An RGL700 and an RGL300 of each variant reading hostile function data.
// The input patches a valid image of each controller: records of a 4-byte little-endian offset, a 2-byte
// length and that many bytes, applied in turn (an offset past the image
// wraps around), so that every area and the version word can be reached.
// The patched image is read into a fresh controller, written back, and
// then the same image goes through the whole file: saved, loaded, and read
// by InterpretDatDatei with its check sum.
#include "FuzzMain.h"
#include "FuzzImage.h"

#include "../tests/Rgl700/FunkTestSupport.h"
#include "../tests/Rgl700/VexaTestModelle.h"
#include "codec/RGLDatDatei.h"
#include "Rgl300/RGL300.h"
#include "Rgl700/controller/RGL700.h"

#include <algorithm>
#include <cstring>

namespace
{

// Reads the patched image into a fresh controller made by neu, writes it
// back, then takes the same image through the whole file.
template <class R, class Neu> void Lies(const uint8_t* data, size_t size, Neu neu, const char* datei)
{
    const d2aSmrtPtr<R> referenz = neu();
    DatDatei dat;
    if (!referenz->WriteDatDatei(dat) || !dat.GetEeprom().Decompress())
        return;
    pelkofuzz::PatcheImage(dat.GetEeprom(), data, size);
    {
        const d2aSmrtPtr<R> rgl = neu();
        rgl->InterpretEeprom(dat.GetEeprom());
        DatEeprom out;
        out.Alloc(dat.GetEeprom().GetGroesse(), 0);
        rgl->FillEeprom(out);
    }
    dat.GetEeprom().SetCrc();
    const std::string path = pelkofuzz::WorkDir() + "/" + datei;
    wxString errorText;
    DatDatei geladen;
    if (!dat.Save(path, errorText) || !geladen.Load(path))
        return;
    const d2aSmrtPtr<R> rgl = neu();
    wxString errors, warnings;
    rgl->InterpretDatDatei(geladen, errors, warnings, referenz.Get());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    static rgltest::ModelleRegistriert modelle;
    static const rgltest::TestFunksRegistriert funks;
    (void)funks;
    Lies<RGL700>(data, size, [] { return new RGL700; }, "rgl700.dat");
    // The RGL300's image ends with its variant's field bus.
    for (int variante : {0, 1})
        Lies<RGL300>(data, size, [variante] { return new RGL300(0, 0, "", false, variante); }, "rgl300.dat");
    return 0;
}
