// Importing hostile function data into a drawn RGL500: the valid image of a
// small program is patched (records of a 4-byte little-endian offset, a
// 2-byte length and that many bytes), read into a fresh controller and,
// when it reads, imported into a copy of a fixed drawing: a logic block on
// input element 1 switching output element 1, a message feeding it and a
// network output on the logic block. The copy is then checked and written.
#include "FuzzDrawing500.h"
#include "FuzzImage.h"
#include "FuzzMain.h"

#include "codec/RGLDatDatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    ZoInitConnectionRules();
    r500RegistriereFunktionen();
    static const d2aSmrtPtr<RGL500> zeichnung = pelkofuzz::Rgl500Zeichnung();
    DatDatei dat;
    if (!zeichnung->WriteDatDatei(dat))
        return 0;
    pelkofuzz::PatcheImage(dat.GetEeprom(), data, size);
    const d2aSmrtPtr<RGL500> datei(static_cast<RGL500*>(zeichnung->CreateNewObject()));
    wxString fehler, warnungen;
    if (datei->InterpretDatDatei(dat, fehler, warnungen, zeichnung.Get()) != 0)
        return 0;
    const d2aSmrtPtr<RGL500> kopie(static_cast<RGL500*>(zeichnung->Clone(clone_deep)));
    if (kopie->ImportIntoExisting(datei.Get())) {
        wxString report;
        int a = 0, b = 0;
        kopie->ConnUpdate(nullptr, report, a, b, false);
        DatEeprom out;
        out.Alloc(RGL500::EepromGroesse, 0xFF);
        kopie->FillEeprom(out);
    }
    kopie->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
    return 0;
}
