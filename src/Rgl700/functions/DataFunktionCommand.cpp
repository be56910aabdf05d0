// The undoable change of a block's data, and what deleting a block does to
// the blocks, devices and data logging that refer to it.
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/devices/DataVexaGeraetCmd.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "model/ZoAuswahlHalter.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/debug.h>

namespace
{

// Clone option of a block copy that takes another block's data.
constexpr d2aCloneOptions KopieFuerDaten = 1;

r700Funktion* KlonVon(const r700Funktion& funk)
{
    return dynamic_cast<r700Funktion*>(funk.Clone(KopieFuerDaten));
}

// Blocks of these types can be referenced by other blocks or by devices.
bool WirdVonFunkReferenziert(int typ)
{
    return typ == 1 || typ == 6 || typ == 43;
}

} // namespace

// ------------------------------------------------------------ the command

const d2aCommandId& d2aCommand_r700Funktion::CommandId()
{
    static const d2aCommandId id("r700Funktion");
    return id;
}

d2aCommand_r700Funktion::d2aCommand_r700Funktion(r700Funktion* funk, r700Funktion* edited)
    : d2aCommand(true, CommandId(), NoCommandTypeId), m_Funk(funk), m_Edited(edited)
{
    if (m_Edited)
        m_Edited->Relayout();
}

bool d2aCommand_r700Funktion::Do()
{
    wxCHECK_MSG(m_Funk && m_Edited, false, "d2aCommand_r700Funktion needs a block and its edited copy");
    r700Funktion* vorher = KlonVon(*m_Funk);
    wxCHECK_MSG(vorher, false, "d2aCommand_r700Funktion: the block cannot be copied");
    const ZoAuswahlHalter auswahl(m_Funk.Get());
    m_Funk->AssignFunk(*m_Edited);
    m_Edited = vorher;
    m_Funk->SetModified();
    return true;
}

// ------------------------------------------------------- deleting a block

namespace
{

// The modules of a list (blocks or devices) that list the released block r
// lose it when a holds; those that list the renumbered block (id from) follow
// it to r when b holds. Each change is one command of the release.
template <class Modul, class Command>
void AufraeumenListe(const std::vector<d2aSmrtPtr<Modul>>& liste, d2aCanvasCommandProcessor& processor, bool a,
                     bool b, int r, int from)
{
    if (!a && !b)
        return;
    // The list may change while the commands run: walk a copy.
    const std::vector<d2aSmrtPtr<Modul>> module = liste;
    for (const d2aSmrtPtr<Modul>& modul : module) {
        const bool entfernen = a && modul->HatBetFunk(r);
        const bool umbenennen = b && modul->HatBetFunk(from);
        if (!entfernen && !umbenennen)
            continue;
        auto* kopie = dynamic_cast<Modul*>(modul->Clone(KopieFuerDaten));
        if (!kopie)
            continue;
        if (entfernen)
            kopie->RemoveBetFunk(r);
        if (umbenennen)
            kopie->MapBetFunk(from, r);
        processor.Submit(new Command(modul.Get(), kopie), true);
    }
}

} // namespace

void r700Funktion::PrepareCommand(d2aCanvasObject* parent, d2aCommand* command)
{
    if (command && command->GetCommandId() == &d2aCommandId_ReleaseObject)
        AufraeumenNachLoeschen();
    r700ZocoModul::PrepareCommand(parent, command);
}

// Nothing may refer to the released block any more. When the list holds more
// blocks than the id range, the ids are kept dense: the block with the last
// id n - 1 takes over the released id r, and whatever referred to it follows.
void r700Funktion::AufraeumenNachLoeschen()
{
    ReglerQ9* regler = GetQ9();
    r700Funktionen* liste = regler ? regler->GetFunktionen() : nullptr;
    d2aDrawing* drawing = GetRoot();
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (!liste || !processor)
        return;
    const int n = liste->GetAnz();
    const int r = GetId();
    const int letzteId = n - 1;
    // Ids that are not dense leave no block to renumber.
    r700Funktion* letzte =
        n > regler->GetMaxFunkId() && r != letzteId && liste->HatFunkId(letzteId) ? liste->GetFunkById(letzteId)
                                                                                  : nullptr;

    if (r700DatLog* datLog = regler->GetDatLog()) {
        if (datLog->IsFunkUsed(r) || (letzte && datLog->IsFunkUsed(letzteId))) {
            r700DatLog neu(*datLog);
            neu.RemoveFunk(r);
            if (letzte)
                neu.MapFunk(letzteId, r);
            processor->Submit(new d2aCommand_r700DatLog(regler, *datLog, neu), true);
        }
    }

    AufraeumenListe<r700Funktion, d2aCommand_r700Funktion>(
        liste->GetListe(), *processor, WirdVonFunkReferenziert(GetFunkTyp()),
        letzte && WirdVonFunkReferenziert(letzte->GetFunkTyp()), r, letzteId);

    if (const r700VexaGeraete* geraete = regler->GetVexaGeraete())
        AufraeumenListe<r700VexaGeraet, d2aCommand_r700VexaGeraet>(
            geraete->GetListe(), *processor, r700VexaGeraete::IsBetFunkTyp(GetFunkTyp()),
            letzte && r700VexaGeraete::IsBetFunkTyp(letzte->GetFunkTyp()), r, letzteId);

    if (letzte) {
        if (r700Funktion* kopie = KlonVon(*letzte)) {
            kopie->SetId(r);
            processor->Submit(new d2aCommand_r700Funktion(letzte, kopie), true);
        }
    }
}
