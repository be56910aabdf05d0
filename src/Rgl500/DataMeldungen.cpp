#include "Rgl500/DataMeldungen.h"

#include "Rgl500/FunkMeldung.h"
#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>
#include <wx/log.h>

#include <algorithm>
#include <set>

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

r500Funktion* r500Meldungen::GetMeldById(int id) const
{
    for (const d2aSmrtPtr<r500Funktion>& meld : m_Meldungen)
        if (meld->GetFunkId() == id)
            return meld.Get();
    wxFAIL_COND_MSG("i < anz", "r500Meldungen::GetMeldById");
    return nullptr;
}

int r500Meldungen::FreieId(bool alle) const
{
    const int n = GetAnz();
    const int s = n + 1 <= KeineId ? KeineId : n + 1;
    std::set<int> belegt;
    for (const d2aSmrtPtr<r500Funktion>& m : m_Meldungen)
        if (alle || m->GetFunkId() < KeineId)
            belegt.insert(m->GetFunkId());
    int id = m_NextId >= KeineId ? std::min(n, m_NextId) : m_NextId;
    while (belegt.count(id))
        id = id + 1 == s ? 0 : id + 1;
    return id;
}

void r500Meldungen::GiveMeldValidID(r500Funktion* meld)
{
    wxCHECK_RET(meld, "r500Meldungen::GiveMeldValidID without a block");
    const int id = FreieId(false);
    meld->SetFunkId(id);
    m_NextId = id + 1;
}

void r500Meldungen::Nummeriere()
{
    for (int i = 0; i < GetAnz(); ++i)
        m_Meldungen[size_t(i)]->SetNr(i + 1);
}

void r500Meldungen::MeldAdded(r500Funktion* meld, bool neueId)
{
    wxCHECK_RET(meld, "r500Meldungen::MeldAdded without a block");
    if (neueId) {
        const int id = FreieId(true);
        meld->SetFunkId(id);
        m_NextId = id + 1;
        meld->SetNr(GetAnz() + 1);
        m_Meldungen.emplace_back(meld);
        return;
    }
    const int pos = std::clamp(meld->GetNr() - 1, 0, GetAnz());
    m_Meldungen.insert(m_Meldungen.begin() + pos, d2aSmrtPtr<r500Funktion>(meld));
    Nummeriere();
}

void r500Meldungen::MeldRemoved(r500Funktion* meld)
{
    const auto it = std::find_if(m_Meldungen.begin(), m_Meldungen.end(),
                                 [meld](const d2aSmrtPtr<r500Funktion>& m) { return m.Get() == meld; });
    wxCHECK_RET(it != m_Meldungen.end(), "r500Meldungen::MeldRemoved: block not listed");
    const size_t pos = size_t(it - m_Meldungen.begin());
    m_Meldungen.erase(it);
    for (size_t i = pos; i < m_Meldungen.size(); ++i)
        wxASSERT_MSG(m_Meldungen[i]->GetNr() == int(i) + 2, "m_Meldungen[i]->GetNr() == i + 2");
    Nummeriere();
}

void r500Meldungen::MeldsLoaded(const std::vector<r500Funktion*>& melds)
{
    m_Meldungen.assign(melds.size(), d2aSmrtPtr<r500Funktion>());
    int hoechste = -1;
    std::vector<r500Funktion*> ohnePlatz;
    for (r500Funktion* meld : melds) {
        const int idx = meld->GetNr() - 1;
        if (idx < 0 || size_t(idx) >= m_Meldungen.size() || m_Meldungen[size_t(idx)])
            ohnePlatz.push_back(meld);
        else
            m_Meldungen[size_t(idx)] = meld;
        hoechste = std::max(hoechste, meld->GetFunkId());
    }
    // A block whose number is out of place would be drawn but never
    // written: it takes the first free position.
    for (r500Funktion* meld : ohnePlatz) {
        const auto frei = std::find_if(m_Meldungen.begin(), m_Meldungen.end(),
                                       [](const d2aSmrtPtr<r500Funktion>& m) { return !m; });
        const int nr = int(frei - m_Meldungen.begin()) + 1;
        wxLogWarning(ZOTr("Meldung %d: Nummer %d ist ungültig oder doppelt, sie erhält Nummer %d."), nr,
                     meld->GetNr(), nr);
        *frei = meld;
        meld->SetNr(nr);
    }
    m_NextId = hoechste + 1;
}

// ---------------------------------------------------------------- image

void r500Meldungen::SchreibEepromIds(char*& pos) const
{
    for (int i = 0; i < m_AnzRgl; ++i)
        if (const r500Funktion* meld = GetMeld(i))
            pos[i] = char(meld->GetFunkId() & 0xFF);
    pos += m_AnzRgl;
}

void r500Meldungen::SchreibEeprom(char*& pos) const
{
    // Positions past the list hold an unused message whose enable is off.
    d2aSmrtPtr<r500FunkMeldung> leer;
    for (int i = 0; i < m_AnzRgl; ++i) {
        const r500Funktion* meld = GetMeld(i);
        if (!meld && !leer) {
            leer = new r500FunkMeldung(false);
            leer->GetFreigabe().GetWert().SetWertImBereich(0);
        }
        (meld ? meld : leer.Get())->SchreibEeprom(pos);
    }
}

void r500Meldungen::LiesEepromIds(DatEeprom& ctx, const char*& pos)
{
    m_Meldungen.clear();
    std::set<int> belegt;
    int hoechste = -1;
    for (int i = 0; i < m_AnzRgl; ++i) {
        int id = uint8_t(pos[i]);
        if (id != KeineId) {
            if (belegt.count(id)) {
                ctx.AddErrorAt(pos + i, wxString::Format(ZOTr("MeldungsID %d doppelt vergeben"), id));
                id = KeineId;
            } else {
                belegt.insert(id);
                hoechste = std::max(hoechste, id);
            }
        }
        auto* meld = new r500FunkMeldung(true);
        meld->SetRegler(m_Regler);
        meld->SetNr(i + 1);
        meld->SetFunkId(id);
        m_Meldungen.emplace_back(meld);
    }
    m_NextId = hoechste + 1;
    pos += m_AnzRgl;
}

void r500Meldungen::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    for (int i = 0; i < m_AnzRgl; ++i) {
        if (r500Funktion* meld = GetMeld(i))
            meld->LiesEeprom(ctx, pos);
        else
            pos += r500FunkMeldung::Groesse;
    }
}

// ---------------------------------------------------------------- order

bool r500Meldungen::Rearrange(const std::vector<int>& order)
{
    std::vector<int> sortiert = order;
    std::sort(sortiert.begin(), sortiert.end());
    for (size_t i = 0; i < sortiert.size(); ++i)
        if (sortiert[i] != int(i))
            sortiert.clear();
    if (order.size() != m_Meldungen.size() || sortiert.size() != order.size()) {
        wxFAIL_COND_MSG("idx < m_size", "r500Meldungen::Rearrange: no permutation of the list");
        return false;
    }
    std::vector<d2aSmrtPtr<r500Funktion>> neu(m_Meldungen.size());
    for (size_t i = 0; i < order.size(); ++i)
        neu[i] = m_Meldungen[size_t(order[i])];
    m_Meldungen.swap(neu);
    Nummeriere();
    return true;
}

bool r500Meldungen::RestoreOrder(const std::vector<int>& order)
{
    if (order.size() != m_Meldungen.size()) {
        wxFAIL_COND_MSG("idx < m_size", "r500Meldungen::RestoreOrder: no permutation of the list");
        return false;
    }
    std::vector<d2aSmrtPtr<r500Funktion>> neu(m_Meldungen.size());
    for (size_t i = 0; i < order.size(); ++i)
        neu[size_t(order[i])] = m_Meldungen[i];
    m_Meldungen.swap(neu);
    Nummeriere();
    return true;
}

const d2aCommandId& d2aCommand_r500RearrangeMelds::CommandId()
{
    static const d2aCommandId id("r500RearrangeMelds");
    return id;
}

d2aCommand_r500RearrangeMelds::d2aCommand_r500RearrangeMelds(RGL500* regler, const std::vector<int>& order)
    : d2aCommand(true, CommandId(), NoCommandTypeId), m_Regler(regler), m_Order(order)
{
}

bool d2aCommand_r500RearrangeMelds::Do()
{
    wxCHECK_MSG(m_Regler, false, "d2aCommand_r500RearrangeMelds without a controller");
    if (!m_Regler->m_Meldungen.Rearrange(m_Order))
        return false;
    m_Regler->m_CanDatLog.MapMelds(m_Order);
    m_Regler->SetModified(true);
    return true;
}

bool d2aCommand_r500RearrangeMelds::Undo()
{
    wxCHECK_MSG(m_Regler, false, "d2aCommand_r500RearrangeMelds without a controller");
    if (!m_Regler->m_Meldungen.RestoreOrder(m_Order))
        return false;
    m_Regler->m_CanDatLog.UnmapMelds(m_Order);
    m_Regler->SetModified(true);
    return true;
}
