#include "Rgl500/DataMeldungen.h"

#include "Rgl500/DataFunktion.h"

#include <wx/debug.h>

#include <algorithm>
#include <set>

namespace
{

// Message ids 0..254; 255 means none.
constexpr int r500MeldKeineId = 255;

} // namespace

r500Meldungen::r500Meldungen(RGL500* regler, int anzRgl) : m_Regler(regler), m_AnzRgl(anzRgl)
{
    m_Meldungen.reserve(size_t(anzRgl));
}

r500Meldungen::~r500Meldungen() = default;

r500Funktion* r500Meldungen::GetMeld(int n) const
{
    return n >= 0 && n < GetAnz() ? m_Meldungen[size_t(n)].Get() : nullptr;
}

wxString r500Meldungen::GetMeldBez(int nr) const
{
    const r500Funktion* meld = GetMeld(nr - 1);
    return meld ? meld->GetBez() : wxString();
}

void r500Meldungen::MeldAdded(r500Funktion* meld, bool neueId)
{
    wxCHECK_RET(meld, "r500Meldungen::MeldAdded without a block");
    if (neueId) {
        const int n = GetAnz();
        const int s = n + 1 <= r500MeldKeineId ? r500MeldKeineId : n + 1;
        std::set<int> belegt;
        for (const d2aSmrtPtr<r500Funktion>& m : m_Meldungen)
            belegt.insert(m->GetFunkId());
        int id = m_NextId >= r500MeldKeineId ? std::min(n, m_NextId) : m_NextId;
        while (belegt.count(id))
            id = id + 1 == s ? 0 : id + 1;
        meld->SetFunkId(id);
        m_NextId = id + 1;
        meld->SetNr(n + 1);
        m_Meldungen.emplace_back(meld);
        return;
    }
    const int pos = std::clamp(meld->GetNr() - 1, 0, GetAnz());
    m_Meldungen.insert(m_Meldungen.begin() + pos, d2aSmrtPtr<r500Funktion>(meld));
    for (int i = pos; i < GetAnz(); ++i)
        m_Meldungen[size_t(i)]->SetNr(i + 1);
}

void r500Meldungen::MeldRemoved(r500Funktion* meld)
{
    const auto it = std::find_if(m_Meldungen.begin(), m_Meldungen.end(),
                                 [meld](const d2aSmrtPtr<r500Funktion>& m) { return m.Get() == meld; });
    wxCHECK_RET(it != m_Meldungen.end(), "r500Meldungen::MeldRemoved: block not listed");
    m_Meldungen.erase(it);
    for (int i = 0; i < GetAnz(); ++i)
        m_Meldungen[size_t(i)]->SetNr(i + 1);
}

void r500Meldungen::MeldsLoaded(const std::vector<r500Funktion*>& melds)
{
    m_Meldungen.assign(melds.size(), d2aSmrtPtr<r500Funktion>());
    int hoechste = -1;
    for (r500Funktion* meld : melds) {
        const int idx = meld->GetNr() - 1;
        if (idx < 0 || size_t(idx) >= m_Meldungen.size() || m_Meldungen[size_t(idx)]) {
            wxFAIL_COND_MSG("idx < anz && m_Meldungen[idx].Get() == 0", "idx < anz && m_Meldungen[idx].Get() == 0");
            continue;
        }
        m_Meldungen[size_t(idx)] = meld;
        hoechste = std::max(hoechste, meld->GetFunkId());
    }
    m_Meldungen.erase(std::remove_if(m_Meldungen.begin(), m_Meldungen.end(),
                                     [](const d2aSmrtPtr<r500Funktion>& m) { return !m; }),
                      m_Meldungen.end());
    m_NextId = hoechste + 1;
}
