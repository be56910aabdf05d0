// Pasted blocks: numbered behind the target's blocks and given ids that the
// target does not use yet; references among them follow through the map.
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/BezTexteScope.h"
#include "Rgl700/devices/BetModulList.h"
#include "Rgl700/functions/Funktionen.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/debug.h>

#include <algorithm>

void r700Funktionen::MapPasteFunks(ReglerQ9* target, bool flag, r700MapIds& map)
{
    wxCHECK_RET(target && m_Regler, "pasting needs both controllers");
    const r700Funktionen* zielListe = target->GetFunktionen();
    const int c = zielListe ? zielListe->GetAnz() : 0;
    const bool warLeer = m_Funktionen.empty();
    int nr = c;
    for (r700Funktion* funk : m_Regler->GetDrawingFunks()) {
        funk->SetNr(++nr);
        if (warLeer)
            m_Funktionen.emplace_back(funk);
    }
    if (m_Funktionen.empty())
        return;

    int m = -1;
    for (const d2aSmrtPtr<r700Funktion>& funk : m_Funktionen)
        m = std::max(m, funk->GetId());
    map.Init(size_t(m + 1));

    // Ids used by the target, in a range that holds the target's and the
    // pasted blocks whatever ids they have; ids outside it are ignored.
    const int range = std::max(target->GetMaxFunkId(), c) + GetAnz() + 1;
    std::vector<bool> belegt(size_t(range), false);
    for (int i = 0; zielListe && i < c; ++i) {
        const int id = zielListe->GetFunk(i)->GetId();
        if (id >= 0 && id < range)
            belegt[size_t(id)] = true;
    }
    // The new ids rise in list order: the search never goes back.
    std::vector<int> neueIds;
    int naechste = 0;
    for (const d2aSmrtPtr<r700Funktion>& funk : m_Funktionen) {
        while (naechste < range && belegt[size_t(naechste)])
            ++naechste;
        neueIds.push_back(naechste);
        if (funk->GetId() >= 0)
            map.Set(funk->GetId(), naechste);
        ++naechste;
    }
    for (size_t i = 0; i < m_Funktionen.size(); ++i) {
        m_Funktionen[i]->SetId(neueIds[i]);
        m_Funktionen[i]->MapPasteBetFunks(map, flag, target);
    }
}

void r700Funktionen::MapPasteBetVexaGes(const r700MapIds& map, bool flag, ReglerQ9* target)
{
    for (const d2aSmrtPtr<r700Funktion>& funk : m_Funktionen)
        funk->MapPasteBetVexaGes(map, flag, target);
}

void r700Funktionen::UpdateNew()
{
    // Pasted blocks of one kind share their standard designations: each is
    // made once for all of them.
    const r700BezTexteScope bezTexte;
    for (const d2aSmrtPtr<r700Funktion>& funk : m_Funktionen) {
        if (funk->IsRefsUngeloest())
            continue;
        funk->Update(3);
        funk->SetRefsUngeloest(true);
    }
}
