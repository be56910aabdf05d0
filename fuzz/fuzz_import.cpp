// The import of function data into a drawn controller, with hostile data:
// the image of a fixed RGL700 drawing (comparison blocks wired to inputs,
// outputs, a fixed value and bus channels) is patched by the input (records
// of a 4-byte little-endian offset, a 2-byte length and that many bytes,
// applied in turn), read into a fresh RGL700 and imported into a clone of
// the fixed drawing, whose result is then checked and written back.
#include "FuzzImage.h"
#include "FuzzMain.h"

#include "../tests/Rgl700/ZocoTestSupport.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/functions/Funktionen.h"
#include "codec/RGLDatDatei.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aRefMap.h>

namespace
{

// Two comparison blocks: the first on input 3 switching output 2, fed into
// SX output 1 and CAN output 4, the second on fixed value 5 and on the
// first block.
d2aSmrtPtr<RGL700> FuzzZeichnung()
{
    d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
    rgltest::Seitenraster(*rgl);
    d2aCanvasObject* root = rgl->GetDrawing()->GetRootObject();
    std::vector<r700FunkVergleich*> funks;
    for (int i = 0; i < 2; ++i) {
        auto* f = new r700FunkVergleich(true);
        f->SetRegler(rgl.Get());
        f->SetPosXY(8000.0 * i, 2000);
        root->Append(f);
        rgl->GetFunktionen()->FunkAdded(f, true);
        f->GetAV(0)->SetShowPin(true);
        f->Relayout();
        f->Update(d2aCanvasObject::UpdateAll);
        funks.push_back(f);
    }
    auto verbinde = [&](ZocoPin* a, ZocoPin* b) {
        if (a && b)
            rgl->ConnectZocoPins(root, a, b, root);
    };
    auto ein = [&](const r700FunkVergleich* f, int rank) { return f->GetFipPinByRank(size_t(rank)); };
    auto aus = [&](const r700FunkVergleich* f, int rank) { return f->GetFopPinByRank(size_t(rank)); };
    verbinde(rgltest::PinDerKlasse(*rgltest::Platziere<r700ZocoEingang>(*rgl, 3, 0, 12000), SensorPinOut),
             ein(funks[0], 1));
    verbinde(aus(funks[0], 0),
             rgltest::PinDerKlasse(*rgltest::Platziere<r700ZocoAusgang>(*rgl, 2, 6000, 12000), OutputPinIn));
    verbinde(
        aus(funks[0], 0),
        rgltest::PinDerKlasse(*rgltest::Platziere<r700ZocoSXAusgang>(*rgl, 1, 9000, 12000), NetworkPinIn));
    verbinde(aus(funks[0], 0), rgltest::PinDerKlasse(*rgltest::PlatziereCAN<r700ZocoCANAusgang>(
                                                         *rgl, 4, r700NWEinAus::Analog, 12000, 12000),
                                                     NetworkPinIn));
    verbinde(rgltest::PinDerKlasse(*rgltest::Platziere<r700ZocoFixwert>(*rgl, 5, 15000, 12000), SensorPinOut),
             ein(funks[1], 1));
    verbinde(aus(funks[0], 1), ein(funks[1], 2));
    (*rgl->GetEingaenge())[3].SetTyp(2);
    (*rgl->GetAusgaenge())[2].SetTyp(1);
    rgl->ConnUpdateQuiet(false);
    return rgl;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    ZoInitConnectionRules();
    r700FunkVergleich::Registriere();
    const d2aSmrtPtr<RGL700> ziel = FuzzZeichnung();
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
