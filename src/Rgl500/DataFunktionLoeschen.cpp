// What deleting an RGL500 block does to what refers to it: the data
// logging, the function overview and the participating functions of other
// blocks lose the block, and with more blocks than slots the block with the
// highest id takes over the freed id. Each change is a command of its own
// in the deletion's group, so undo brings everything back together.
#include "Rgl500/DataFunktionen.h"

#include "Rgl500/RGL500.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

namespace
{

// Block types other blocks can name as participating functions.
bool r500IstBetFunkTyp(int typ)
{
    return typ == 1 || typ == 2 || typ == 3 || typ == 6;
}

// Clone option of a block copy that takes another block's data.
constexpr d2aCloneOptions r500LoeschenKopie = 1;

r500Funktion* r500LoeschenKlon(const r500Funktion& funk)
{
    return dynamic_cast<r500Funktion*>(funk.Clone(r500LoeschenKopie));
}

} // namespace

void r500Funktion::PrepareCommand(d2aCanvasObject* parent, d2aCommand* command)
{
    RGL500* regler = GetRGL();
    const bool loeschen = command && command->GetCommandId() == &d2aCommandId_ReleaseObject;
    d2aDrawing* drawing = regler ? regler->GetDrawing() : nullptr;
    d2aCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (!loeschen || !processor || GetFunkTyp() == r500FunkTyp::Meldung) {
        Zoco::PrepareCommand(parent, command);
        return;
    }
    const r500Funktionen& funks = regler->m_Funktionen;
    const int b = GetFunkId();
    const int last = funks.GetAnz() - 1;
    // With more blocks than slots the ids are kept dense; a list whose ids
    // are not (an image with ids beyond the slots) has no block to move.
    r500Funktion* letzter = funks.GetAnz() > funks.GetAnzRgl() && b != last && funks.HatFunkId(last)
                                ? funks.GetFunkById(last)
                                : nullptr;

    r500CanDatLog datLog = regler->m_CanDatLog;
    const bool datLogB = datLog.IsFunk(b);
    const bool datLogLast = letzter && datLog.IsFunk(last);
    if (datLogB || datLogLast) {
        if (datLogB)
            datLog.RemoveFunk(b);
        if (datLogLast)
            datLog.MapFunk(last, b);
        processor->Submit(new d2aCommand_r500CanDatLog(regler->m_CanDatLog, datLog), true);
    }

    r500FunkUeber ueber = regler->m_FunkUeber;
    const bool ueberB = ueber.IsFunk(b);
    const bool ueberLast = letzter && ueber.IsFunk(last);
    if (ueberB || ueberLast) {
        if (ueberB)
            ueber.RemoveFunk(b);
        if (ueberLast)
            ueber.MapFunk(last, b);
        processor->Submit(new d2aCommand_r500FunkUeber(regler->m_FunkUeber, ueber), true);
    }

    const bool entfernen = r500IstBetFunkTyp(GetFunkTyp());
    const bool abbilden = letzter && r500IstBetFunkTyp(letzter->GetFunkTyp());
    if (entfernen || abbilden)
        for (const d2aSmrtPtr<r500Funktion>& s : std::vector<d2aSmrtPtr<r500Funktion>>(funks.GetListe())) {
            const bool weg = entfernen && s->IsBetFunk(b);
            const bool um = abbilden && s->IsBetFunk(last);
            if (!weg && !um)
                continue;
            d2aSmrtPtr<r500Funktion> klon = r500LoeschenKlon(*s);
            if (!klon)
                continue;
            if (weg)
                klon->RemoveBetFunk(b);
            if (um)
                klon->MapBetFunk(last, b);
            processor->Submit(new d2aCommand_r500Funktion(s.Get(), klon.Get()), true);
        }

    if (letzter) {
        d2aSmrtPtr<r500Funktion> klon = r500LoeschenKlon(*letzter);
        if (klon) {
            klon->SetFunkId(b);
            processor->Submit(new d2aCommand_r500Funktion(letzter, klon.Get()), true);
        }
    }
    Zoco::PrepareCommand(parent, command);
}
