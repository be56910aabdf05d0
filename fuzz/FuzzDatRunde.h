// One round of hostile function data through a controller: a valid image
// of a reference controller is patched from the fuzz input (PatcheImage),
// read into a fresh controller and written back, then the same image goes
// through the whole file: saved, loaded, and read by InterpretDatDatei
// with its check sum against the reference.
#pragma once

#include "FuzzImage.h"
#include "FuzzMain.h"

#include "codec/RGLDatDatei.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <cstdint>
#include <string>

namespace pelkofuzz
{

struct DatRundeArt {
    // Written into the image's version word before patching (0: left as
    // the reference wrote it), so that an old layout is read too.
    uint16_t version = 0;
    // An image the reference wrote packed is packed again before saving.
    bool packen = false;
};

// neu makes the controller (a new object each call, R its class or base).
template <class R, class Neu>
void DatRunde(const uint8_t* data, size_t size, Neu neu, const std::string& datei, DatRundeArt art = {})
{
    const d2aSmrtPtr<R> referenz = neu();
    DatDatei dat;
    if (!referenz->WriteDatDatei(dat))
        return;
    const bool gepackt = dat.GetEeprom().IsCompressed();
    if (gepackt && !dat.GetEeprom().Decompress())
        return;
    if (art.version != 0) {
        dat.GetEeprom().GetData()[32] = char(art.version & 0xFF);
        dat.GetEeprom().GetData()[33] = char(art.version >> 8);
    }
    PatcheImage(dat.GetEeprom(), data, size);
    {
        const d2aSmrtPtr<R> rgl = neu();
        rgl->InterpretEeprom(dat.GetEeprom());
        DatEeprom out;
        out.Alloc(dat.GetEeprom().GetGroesse(), 0);
        rgl->FillEeprom(out);
    }
    dat.GetEeprom().SetCrc();
    if (art.packen && gepackt)
        dat.GetEeprom().Compress();
    const std::string path = WorkDir() + "/" + datei;
    wxString errorText;
    DatDatei geladen;
    if (!dat.Save(path, errorText) || !geladen.Load(path))
        return;
    const d2aSmrtPtr<R> rgl = neu();
    wxString errors, warnings;
    rgl->InterpretDatDatei(geladen, errors, warnings, referenz.Get());
}

} // namespace pelkofuzz
