// Pasting inputs and outputs from a controller that came through the
// clipboard, on hostile bytes: the first byte picks a few decisions, the
// rest is read as the transfer XML of a copied controller, which is
// analysed against a fixed RGL700, its result applied and the paste command
// done and undone. Undo must give the target back byte for byte.
#include "FuzzMain.h"

#include "Rgl700/CopyPaste.h"
#include "Rgl700/CopyPasteCmd.h"
#include "Rgl700/controller/RGL700.h"
#include "codec/RGLDatDatei.h"
#include "common/ZOArrayString.h"
#include "shell/ZoDnD/d2aDnDRglObjectData.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <cstdlib>
#include <vector>

namespace
{

std::vector<uint8_t> FuzzPasteBild(RGL700& rgl)
{
    DatEeprom bild;
    bild.Alloc(DatHeader::GetEepromSize(RGL700::DevId), 0);
    rgl.FillEeprom(bild);
    const auto* p = reinterpret_cast<const uint8_t*>(bild.GetData());
    return std::vector<uint8_t>(p + 32, p + DatHeader::GetEepromSize(RGL700::DevId));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    if (size < 1)
        return 0;
    static d2aSmrtPtr<RGL700> ziel = [] {
        d2aSmrtPtr<RGL700> rgl(new RGL700(0, 0, "RGL700", true));
        (*rgl->GetEingaenge())[2].SetTyp(r700Eingang::Digital);
        (*rgl->GetAusgaenge())[1].SetTyp(r700Ausgang::Schaltausgang);
        (*rgl->GetFixwerte())[3].SetFktGrDigital(1);
        rgl->GetBenDefBezListe()->SetText(0, "Keller");
        return rgl;
    }();
    static d2aSmrtPtr<d2aDrawingPart> part = [] {
        d2aSmrtPtr<d2aDrawingPart> p(new d2aDrawingPart(200, 200));
        p->SetShowObject(ziel->GetDrawing()->GetRootObject());
        return p;
    }();
    d2aDnDRglObjectData clip(part.Get(), wxT("Rgl700"));
    if (!clip.SetData(wxDataFormat("Rgl700"), size - 1, data + 1))
        return 0;
    auto* quelle = wxDynamicCast(clip.GetRegler(), ReglerQ9);
    if (!quelle || quelle == ziel.Get())
        return 0;
    const std::vector<uint8_t> vorher = FuzzPasteBild(*ziel);
    r700CopyPaste model;
    model.InitZuordnung(ziel.Get(), quelle);
    // The first byte places the open rows of one kind as a user might.
    const int kind = data[0] % r700cp::Anz;
    for (int s = 0; s < model.GetQuellAnz(kind); ++s)
        if (model.CanDragEinfuegen(kind, s)) {
            const int t = (s + data[0]) % std::max(model.GetAnz(kind), 1);
            if (model.CanZuweisen(kind, s, t))
                model.Zuweisen(kind, s, t);
        }
    if (data[0] & 0x80)
        for (int t = 0; t < model.GetAnz(kind); ++t)
            if (model.GetPuState(kind, t) == r700cp::PuUeber)
                model.SetPuState(kind, t, r700cp::PuBehalten);
    ZOArrayString offen;
    model.GetOffeneZeilen(offen);
    r700CPDaten kopien = r700CPDaten::Von(*ziel);
    r700cp::Map map;
    model.GetErgebnis(kopien, map);
    d2aCommand_r700CopyPasteIOs cmd(ziel.Get(), std::move(kopien), map);
    if (!cmd.Do() || !cmd.Undo())
        std::abort();
    if (FuzzPasteBild(*ziel) != vorher)
        std::abort();
    return 0;
}
