// The import of function data into a drawn controller, with hostile data:
// the image of a fixed RGL700 drawing (comparison blocks wired to inputs,
// outputs, a fixed value and bus channels) is patched by the input (records
// of a 4-byte little-endian offset, a 2-byte length and that many bytes,
// applied in turn), read into a fresh RGL700 and imported into a clone of
// the fixed drawing, whose result is then checked and written back.
#include "FuzzDrawing700.h"
#include "FuzzImage.h"
#include "FuzzMain.h"

#include "codec/RGLDatDatei.h"

#include <derav2a/general/d2aRefMap.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    ZoInitConnectionRules();
    r700FunkVergleich::Registriere();
    const d2aSmrtPtr<RGL700> ziel = pelkofuzz::Rgl700Zeichnung();
    DatDatei dat;
    if (!ziel->WriteDatDatei(dat) || !dat.GetEeprom().Decompress())
        return 0;
    pelkofuzz::PatcheImage(dat.GetEeprom(), data, size);
    const d2aSmrtPtr<RGL700> gelesen(new RGL700);
    gelesen->InterpretEeprom(dat.GetEeprom());
    d2aRefMap refs;
    const d2aSmrtPtr<RGL700> kopie(wxDynamicCast(ziel->Clone(ReglerImportCloneOptions, &refs), RGL700));
    if (kopie && kopie->ImportIntoExisting(gelesen.Get())) {
        kopie->ConnUpdateQuiet(false);
        DatEeprom out;
        out.Alloc(dat.GetEeprom().GetGroesse(), 0);
        kopie->FillEeprom(out);
    }
    if (kopie)
        kopie->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
    ziel->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
    return 0;
}
