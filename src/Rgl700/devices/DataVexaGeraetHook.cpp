// What follows a device when it is deleted from its controller's drawing:
// the data-logging entries and block references that name it, and, while
// a controller holds more devices than its id range, the id of the device
// that takes over the deleted one's.
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraetCmd.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/controller/ReglerQ9.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

namespace
{

// The data logging without the device's entries and, when renumbering, the
// successor's entries moved to its new id.
void FolgeDatLog(ReglerQ9& regler, d2aCanvasCommandProcessor& processor, int id, int nachfolger)
{
    r700DatLog* log = regler.GetDatLog();
    if (!log || !(log->IsVexaGeUsed(id) || (nachfolger >= 0 && log->IsVexaGeUsed(nachfolger))))
        return;
    r700DatLog neu(*log);
    neu.RemoveVexaGe(id);
    if (nachfolger >= 0)
        neu.MapVexaGe(nachfolger, id);
    processor.Submit(new d2aCommand_r700DatLog(&regler, *log, neu), true);
}

// Blocks that reference the device drop it, and those that reference the
// successor follow its new id. Only heating rods can be referenced.
void FolgeFunktionen(ReglerQ9& regler, d2aCanvasCommandProcessor& processor, const r700VexaGeraet& geraet,
                     const r700VexaGeraet* nachfolger)
{
    const auto istStab = [](const r700VexaGeraet* g) { return g && g->GetTyp().GetWert() == r700VexaGeTyp::Hzr; };
    r700Funktionen* funks = regler.GetFunktionen();
    if (!funks || !(istStab(&geraet) || istStab(nachfolger)))
        return;
    const int id = geraet.GetId();
    const int nachfolgerId = nachfolger ? nachfolger->GetId() : -1;
    for (const d2aSmrtPtr<r700Funktion>& funk : funks->GetListe()) {
        const bool entfernen = funk->HatBetVexaGe(id);
        const bool umnummern = nachfolgerId >= 0 && funk->HatBetVexaGe(nachfolgerId);
        if (!entfernen && !umnummern)
            continue;
        d2aSmrtPtr<r700Funktion> kopie(wxStaticCast(funk->Clone(clone_deep), r700Funktion));
        if (entfernen)
            kopie->RemoveBetVexaGe(id);
        if (umnummern)
            kopie->MapBetVexaGe(nachfolgerId, id);
        processor.Submit(new d2aCommand_r700Funktion(funk.Get(), kopie.Get()), true);
    }
}

} // namespace

void r700VexaGeraet::PrepareCommand(d2aCanvasObject*, d2aCommand* command)
{
    if (!command || command->GetCommandId() != &d2aCommandId_ReleaseObject)
        return;
    ReglerQ9* regler = GetQ9();
    r700VexaGeraete* liste = regler ? regler->GetVexaGeraete() : nullptr;
    d2aDrawing* drawing = GetRoot();
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (!liste || !processor)
        return;
    const int n = liste->GetAnz();
    const int d = GetId();
    // While the controller holds more devices than ids, the device with the
    // last id takes over the free one. Without such a device nothing moves.
    r700VexaGeraet* nachfolger = nullptr;
    if (regler->GetMaxVexaGeId() < n && n != d + 1 && liste->HatVexaGe(n - 1))
        nachfolger = liste->GetVexaGeById(n - 1);
    const int nachfolgerId = nachfolger ? n - 1 : -1;

    FolgeDatLog(*regler, *processor, d, nachfolgerId);
    FolgeFunktionen(*regler, *processor, *this, nachfolger);
    if (nachfolger) {
        d2aSmrtPtr<r700VexaGeraet> kopie(wxStaticCast(nachfolger->Clone(clone_deep), r700VexaGeraet));
        kopie->SetId(d);
        processor->Submit(new d2aCommand_r700VexaGeraet(nachfolger, kopie.Get()), true);
    }
}
