// Pasting inputs and outputs from an RGL500 that came through the
// clipboard, on hostile bytes: the first byte picks a few decisions, the
// rest is read as the transfer XML of a copied controller, which is
// analysed against a fixed RGL500, its result applied and the paste command
// done and undone. Undo must give the target's image back byte for byte.
#include "FuzzMain.h"

#include "Rgl500/CopyPaste.h"
#include "Rgl500/CopyPasteCmd.h"
#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "shell/ZoDnD/d2aDnDRglObjectData.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{

std::vector<uint8_t> FuzzPaste500Bild(const RGL500& rgl)
{
    DatEeprom bild;
    bild.Alloc(RGL500::EepromGroesse, 0);
    rgl.FillEeprom(bild);
    const auto* p = reinterpret_cast<const uint8_t*>(bild.GetData());
    return std::vector<uint8_t>(p, p + RGL500::EepromGroesse);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    if (size < 1)
        return 0;
    static d2aSmrtPtr<RGL500> ziel = [] {
        d2aSmrtPtr<RGL500> rgl(new RGL500(0, 0, "RGL500", true));
        rgl->m_EingangListe[2].SetTyp(r500EinTyp::Analog);
        rgl->m_EingangListe[2].SetMessgr(r500EinMessgr::Temperatur);
        rgl->m_BenDefBez.SetText(5, "Keller");
        rgl->m_Netzwerk.m_Eingaenge[9].m_Bus.SetWert(1);
        rgl->m_Netzwerk.m_Eingaenge[9].m_Knoten.SetWert(5);
        return rgl;
    }();
    static d2aSmrtPtr<d2aDrawingPart> part = [] {
        d2aSmrtPtr<d2aDrawingPart> p(new d2aDrawingPart(200, 200));
        p->SetShowObject(ziel->GetDrawing()->GetRootObject());
        return p;
    }();
    d2aDnDRglObjectData clip(part.Get(), wxT("Rgl500"));
    if (!clip.SetData(wxDataFormat("Rgl500"), size - 1, data + 1))
        return 0;
    auto* quelle = wxDynamicCast(clip.GetRegler(), RGL500);
    if (!quelle || quelle == ziel.Get())
        return 0;
    const std::vector<uint8_t> vorher = FuzzPaste500Bild(*ziel);
    quelle->m_Funktionen.MapPasteFunks(ziel.Get(), false);
    r500CopyPaste model;
    model.InitZuordnung(ziel.Get(), quelle);
    // The first byte places the open rows of one kind as a user might.
    const r500CPTyp kind(uint8_t(data[0] % r500CPTyp::Anz));
    const int anz = std::max(model.GetAnz(kind), 1);
    for (int s = 0; s < model.GetAnz(kind); ++s)
        if (model.CanDragEinfuegen(kind, s)) {
            const int t = (s + data[0]) % anz;
            if (model.CanZuweisen(kind, s, t))
                model.Zuweisen(kind, s, t);
        }
    if (data[0] & 0x80)
        for (int t = 0; t < model.GetAnz(kind); ++t)
            if (model.GetPuState(kind, t) == r500PuState::Ueberschreiben)
                model.SetPuState(kind, t, r500PuState(r500PuState::Behalten));
    model.UpdateTyp(kind);
    wxArrayString offen;
    model.GetOffeneZeilen(offen);
    std::vector<r500Eingang> eingaenge = ziel->m_EingangListe;
    std::vector<r500Ausgang> ausgaenge = ziel->m_AusgangListe;
    std::vector<r500NWEingang> nwEingaenge = ziel->m_Netzwerk.m_Eingaenge;
    auto benDefBez = std::make_unique<r500BenDefBezListe>(ziel->m_BenDefBez);
    model.GetErgebnis(eingaenge, ausgaenge, nwEingaenge, *benDefBez);
    d2aCommand_r500CopyPasteIOs cmd(ziel.Get(), eingaenge, ausgaenge, nwEingaenge, std::move(benDefBez));
    if (!cmd.Do() || !cmd.Undo())
        std::abort();
    if (FuzzPaste500Bild(*ziel) != vorher)
        std::abort();
    return 0;
}
