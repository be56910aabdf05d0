// The RGL500's function list: registration, look-ups and reference rules.
#include "Rgl500/DataFunktionen.h"

#include "Rgl500/RGL500.h"
#include "common/ZOPermutation.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>
#include <wx/log.h>

#include <algorithm>
#include <set>

r500Funktionen::r500Funktionen(RGL500* regler, int anzRgl) : FunkListeT(regler, anzRgl) {}

r500Funktionen::~r500Funktionen() = default;

// typ picks the block types accepted, id the block that is tested: with typ 23 a block of type 2
// or 3 passes, one of type 6 does not. An unknown id is turned away before GetFunkById's result is
// dereferenced.
bool r500Funktionen::IsBetFunkTypMgl(int typ, int id) const
{
    if (!HatFunkId(id))
        return false;
    const int betTyp = GetFunkById(id)->GetFunkTyp();
    switch (typ) {
    case 7:
    case 16:
        return betTyp == 6;
    case 13:
        return betTyp == 1;
    case 23:
        return betTyp == 2 || betTyp == 3;
    default:
        return false;
    }
}

void r500Funktionen::FunkAdded(r500Funktion* funk, bool neueId)
{
    wxCHECK_RET(funk && funk->GetFunkTyp() != r500FunkTyp::Meldung,
                "r500Funktionen::FunkAdded: message block");
    if (neueId) {
        funk->SetTextsFixed(false);
        // The table has at least one place more than there are blocks listed, so a free one is
        // always found: ids 0, 1 and 3 give 2. Ids outside the table cannot be the lowest free one
        // and are skipped.
        std::vector<bool> belegt(size_t(std::max(m_AnzRgl, GetAnz() + 1)), false);
        for (const d2aSmrtPtr<r500Funktion>& f : m_Funktionen)
            if (f->GetFunkId() >= 0 && size_t(f->GetFunkId()) < belegt.size())
                belegt[size_t(f->GetFunkId())] = true;
        const int id = int(std::find(belegt.begin(), belegt.end(), false) - belegt.begin());
        funk->SetFunkId(id);
        funk->SetNr(GetAnz() + 1);
        m_Funktionen.emplace_back(funk);
        return;
    }
    // A block coming back keeps its number; one out of place goes last.
    const int pos = std::clamp(funk->GetNr() - 1, 0, GetAnz());
    m_Funktionen.insert(m_Funktionen.begin() + pos, d2aSmrtPtr<r500Funktion>(funk));
    // Keeps the rule that a block's number is its index plus one; places before pos have not
    // moved.
    for (int i = pos; i < GetAnz(); ++i)
        m_Funktionen[size_t(i)]->SetNr(i + 1);
}

// The removed block keeps its own number, which FunkAdded uses to put it back in its place. The
// rest is renumbered from the start, since stale numbers may also lie before the gap.
void r500Funktionen::FunkRemoved(r500Funktion* funk)
{
    wxCHECK_RET(funk && funk->GetFunkTyp() != r500FunkTyp::Meldung,
                "r500Funktionen::FunkRemoved: message block");
    const int pos = funk->GetNr() - 1;
    if (pos < 0 || pos >= GetAnz() || m_Funktionen[size_t(pos)].Get() != funk) {
        // The number no longer says where the block stands: look for it.
        const auto it = std::find_if(m_Funktionen.begin(), m_Funktionen.end(),
                                     [funk](const d2aSmrtPtr<r500Funktion>& f) { return f.Get() == funk; });
        wxCHECK_RET(it != m_Funktionen.end(), "r500Funktionen::FunkRemoved: block not listed");
        m_Funktionen.erase(it);
    } else {
        m_Funktionen.erase(m_Funktionen.begin() + pos);
    }
    for (int i = 0; i < GetAnz(); ++i)
        m_Funktionen[size_t(i)]->SetNr(i + 1);
}

void r500Funktionen::FunksLoaded(const std::vector<r500Funktion*>& funks)
{
    m_Funktionen.clear();
    const size_t anz = funks.size();
    std::vector<d2aSmrtPtr<r500Funktion>> plaetze(anz);
    std::vector<r500Funktion*> rest;
    for (r500Funktion* funk : funks) {
        // The first block to claim a number in range gets that place, the others line up behind in
        // their given order: numbers 2, 2 and 5 in a list of three become 1, 2 and 3.
        const int nr = funk->GetNr();
        if (nr >= 1 && size_t(nr) <= anz && !plaetze[size_t(nr - 1)]) {
            plaetze[size_t(nr - 1)] = funk;
            continue;
        }
        wxLogWarning(ZOTr("Funktion \"%s\": Nummer %d ungültig, sie wird neu vergeben."), funk->GetBez(), nr);
        rest.push_back(funk);
    }
    for (d2aSmrtPtr<r500Funktion>& platz : plaetze)
        if (platz)
            m_Funktionen.push_back(platz);
    for (r500Funktion* funk : rest)
        m_Funktionen.emplace_back(funk);
    for (int i = 0; i < GetAnz(); ++i)
        m_Funktionen[size_t(i)]->SetNr(i + 1);

    // Two blocks with one id would make the image unreadable: the later one
    // gets the lowest free id.
    std::set<int> ids;
    // The ids in use are gathered before any is given out, so a new one cannot collide with a
    // later block's: ids 0, 0, 1 become 0, 2, 1. Negative ids are replaced too.
    std::vector<r500Funktion*> doppelt;
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen)
        if (funk->GetFunkId() < 0 || !ids.insert(funk->GetFunkId()).second)
            doppelt.push_back(funk.Get());
    for (r500Funktion* funk : doppelt) {
        int id = 0;
        while (ids.count(id))
            ++id;
        wxLogWarning(ZOTr("Funktion \"%s\": FunktionsID %d doppelt vergeben, sie erhält %d."), funk->GetBez(),
                     funk->GetFunkId(), id);
        funk->SetFunkId(id);
        ids.insert(id);
    }
}

// Sorts by insertion, smallest number first; a null list gives an empty result. Message blocks
// stay in, and MapPasteFunks tells them apart.
std::vector<d2aSmrtPtr<r500Funktion>> r500Funktionen::CollectFunks(const d2aCanvasObjectList* objects)
{
    std::vector<d2aSmrtPtr<r500Funktion>> funks;
    if (!objects)
        return funks;
    for (const d2aCanvasObjectPtr& object : *objects) {
        auto* funk = wxDynamicCast(object.Get(), r500Funktion);
        if (!funk)
            continue;
        // Before the ones with an equal number already collected.
        auto it = funks.end();
        while (it != funks.begin() && (*(it - 1))->GetNr() >= funk->GetNr())
            --it;
        funks.insert(it, d2aSmrtPtr<r500Funktion>(funk));
    }
    return funks;
}

// order[i] is the old index of the block that moves to place i: {2, 0, 1} turns A, B, C into C, A,
// B. The permutation test keeps each index in range and each block in the list exactly once.
bool r500Funktionen::Rearrange(const std::vector<int>& order)
{
    wxCHECK_MSG(ZOIstPermutation(order, m_Funktionen.size()), false, "idx < m_size");
    Liste neu(m_Funktionen.size());
    for (size_t i = 0; i < order.size(); ++i) {
        neu[i] = m_Funktionen[size_t(order[i])];
        neu[i]->SetNr(int(i) + 1);
    }
    m_Funktionen.swap(neu);
    return true;
}

// Inverse of Rearrange for the same vector: the block at i returns to order[i], so C, A, B with
// {2, 0, 1} becomes A, B, C again.
bool r500Funktionen::RestoreOrder(const std::vector<int>& order)
{
    wxCHECK_MSG(ZOIstPermutation(order, m_Funktionen.size()), false, "idx < m_size");
    Liste neu(m_Funktionen.size());
    for (size_t i = 0; i < order.size(); ++i) {
        neu[size_t(order[i])] = m_Funktionen[i];
        neu[size_t(order[i])]->SetNr(order[i] + 1);
    }
    m_Funktionen.swap(neu);
    return true;
}
