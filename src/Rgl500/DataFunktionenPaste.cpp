// Pasted blocks of the RGL500: numbered behind the target's blocks and given
// ids the target does not use; participating functions among them follow.
#include "Rgl500/DataFunktionen.h"

#include "Rgl500/DataMeldungen.h"
#include "Rgl500/RGL500.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/debug.h>

#include <set>

void r500Funktionen::MapPasteFunks(RGL500* target, bool keepForeign)
{
    wxCHECK_RET(target && m_Regler, "pasting needs both controllers");
    wxASSERT_MSG(m_Regler->GetTransfer(), "src->m_Transient");
    const d2aDrawing* drawing = m_Regler->GetDrawing();
    const std::vector<d2aSmrtPtr<r500Funktion>> gesammelt = CollectFunks(
        drawing && drawing->GetRootObject() ? drawing->GetRootObject()->GetChildObjectList() : nullptr);
    const bool warLeer = m_Funktionen.empty();
    int meldNr = target->m_Meldungen.GetAnz();
    int funkNr = target->m_Funktionen.GetAnz();
    for (const d2aSmrtPtr<r500Funktion>& funk : gesammelt) {
        if (funk->GetFunkTyp() == r500FunkTyp::Meldung) {
            funk->SetNr(++meldNr);
            continue;
        }
        funk->SetNr(++funkNr);
        if (warLeer)
            m_Funktionen.push_back(funk);
    }
    if (m_Funktionen.empty())
        return;

    // Ids are mapped one by one: a clipboard may carry any id, and a table
    // sized by the largest would be as large as that id.
    std::set<int> belegt;
    for (const d2aSmrtPtr<r500Funktion>& funk : target->m_Funktionen.GetListe())
        belegt.insert(funk->GetFunkId());
    std::map<int, int> tabelle;
    std::vector<int> neueIds;
    int naechste = 0;
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen) {
        while (belegt.count(naechste))
            ++naechste;
        neueIds.push_back(naechste);
        tabelle[funk->GetFunkId()] = naechste++;
    }
    for (size_t i = 0; i < m_Funktionen.size(); ++i) {
        m_Funktionen[i]->SetFunkId(neueIds[i]);
        m_Funktionen[i]->MapBetFunks(tabelle, keepForeign, target);
    }
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen)
        if (!funk->GetTextsFixed()) {
            funk->Update(3);
            funk->SetTextsFixed(true);
        }
}
