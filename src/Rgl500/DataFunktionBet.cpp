// The blocks that name other blocks as participating functions.
#include "Rgl500/DataFunktion.h"

#include "Rgl500/RGL500.h"

#include <wx/debug.h>
#include <wx/translation.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkMitBetFunk, r500Funktion);

r500FunkMitBetFunk::r500FunkMitBetFunk(uint8_t typ, int rows, bool mitPins, const wxString& key, uint8_t minimum,
                                       int laenge)
    : r500Funktion(typ, rows, mitPins), m_Laenge(laenge),
      m_Anzahl(key, 2, 5, 0, minimum, uint8_t(std::clamp(laenge, 0, 255)), 0, 0),
      m_BetFunks(size_t(std::max(laenge, 0)), -1), m_BetNamen(size_t(std::max(laenge, 0)))
{
}

r500FunkMitBetFunk::r500FunkMitBetFunk(const r500FunkMitBetFunk& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500Funktion(src, options, refs), m_Laenge(src.m_Laenge), m_Anzahl(src.m_Anzahl), m_BetFunks(src.m_BetFunks),
      m_BetNamen(src.m_BetNamen)
{
}

d2aObject* r500FunkMitBetFunk::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    wxFAIL_MSG("Assert failure");
    return nullptr;
}

void r500FunkMitBetFunk::Assign(const r500Funktion& src)
{
    if (&src == this)
        return;
    r500Funktion::Assign(src);
    const auto* bet = dynamic_cast<const r500FunkMitBetFunk*>(&src);
    wxCHECK_RET(bet, "r500FunkMitBetFunk::Assign: source without participating functions");
    m_Anzahl = bet->m_Anzahl;
    m_BetFunks = bet->m_BetFunks;
    m_BetFunks.resize(size_t(std::max(m_Laenge, 0)), -1);
}

int r500FunkMitBetFunk::GetMaxBetFunk() const
{
    int max = -1;
    for (int id : m_BetFunks)
        max = std::max(max, id);
    return max;
}

bool r500FunkMitBetFunk::IsBetFunk(int id) const
{
    return std::find(m_BetFunks.begin(), m_BetFunks.end(), id) != m_BetFunks.end();
}

void r500FunkMitBetFunk::RemoveBetFunk(int id)
{
    std::replace(m_BetFunks.begin(), m_BetFunks.end(), id, -1);
}

void r500FunkMitBetFunk::MapBetFunk(int from, int to)
{
    std::replace(m_BetFunks.begin(), m_BetFunks.end(), from, to);
}

void r500FunkMitBetFunk::MapBetFunks(const std::map<int, int>& table, bool keepForeign, RGL500* target)
{
    const auto neueId = [&table](int id) {
        const auto it = table.find(id);
        return it == table.end() ? -1 : it->second;
    };
    const bool eigene =
        std::any_of(m_BetFunks.begin(), m_BetFunks.end(), [&](int id) { return id >= 0 && neueId(id) >= 0; });
    if (keepForeign && !eigene) {
        // The block names only blocks of the target: their names are taken
        // there, and kept until the block gets an id of its own.
        Regler* eigener = GetRegler();
        SetRegler(target);
        m_update = true;
        Update(3);
        SetRegler(eigener);
        m_TextsFixed = true;
        return;
    }
    for (int& id : m_BetFunks)
        if (id >= 0)
            id = neueId(id);
}

bool r500FunkMitBetFunk::Update(int mode)
{
    bool changed = false;
    const RGL500* regler = GetRGL();
    if (!m_TextsFixed)
        for (size_t i = 0; i < m_BetFunks.size() && i < m_BetNamen.size(); ++i) {
            wxString text = Leer;
            const int id = m_BetFunks[i];
            if (int(i) < m_Anzahl.GetWert() && id != -1) {
                if (!regler)
                    continue;
                // An id no block carries shows as an empty entry.
                if (regler->m_Funktionen.HatFunkId(id))
                    text = regler->m_Funktionen.GetFunkById(id)->GetBez();
            }
            if (text != m_BetNamen[i]) {
                m_BetNamen[i] = text;
                changed = true;
            }
        }
    return r500Funktion::Update(mode) || changed;
}
