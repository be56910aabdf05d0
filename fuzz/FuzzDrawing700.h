// The drawn RGL700 that the import and seed programs share: two comparison
// blocks wired to an input, an output, a fixed value and bus channels, as a
// user draws them.
#pragma once

#include "../tests/Rgl700/ZocoTestSupport.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/functions/Funktionen.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aRefMap.h>

namespace pelkofuzz
{

// Two comparison blocks: the first on input 3 switching output 2, fed into
// SX output 1 and CAN output 4, the second on fixed value 5 and on the
// first block.
inline d2aSmrtPtr<RGL700> Rgl700Zeichnung()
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

} // namespace pelkofuzz
