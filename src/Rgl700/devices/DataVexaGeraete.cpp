#include "Rgl700/devices/DataVexaGeraete.h"

#include "codec/DatEeprom.h"
#include "Rgl700/devices/BetModulList.h"
#include "Rgl700/values/EepromBytes.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "common/ZOTranslation.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/debug.h>
#include <wx/log.h>

#include <algorithm>

namespace
{

// Block types that may reference devices, and the device types they may
// reference: the power control, heating rods.
constexpr int FunkTypLeistungsregelung = 43;

// Block types that may take part in the two lists of the room sensor with
// display.
bool InListe0(int funkTyp)
{
    return funkTyp == 1 || funkTyp == 28 || funkTyp == 34 || funkTyp == 45;
}

constexpr int FunkTypSchaltuhr = 15;

} // namespace

r700VexaGeraete::r700VexaGeraete(ReglerQ9& regler, int kapazitaet)
    : m_Regler(regler), m_Kapazitaet(kapazitaet)
{
}

r700VexaGeraete::~r700VexaGeraete() = default;

r700VexaGeraet* r700VexaGeraete::Get(int index) const
{
    return index >= 0 && index < GetAnz() ? m_VexaGeraete[size_t(index)].Get() : nullptr;
}

wxString r700VexaGeraete::GetBez(int index) const
{
    const r700VexaGeraet* g = Get(index);
    return g ? g->GetBez() : wxString();
}

void r700VexaGeraete::SetListe(Liste liste)
{
    m_VexaGeraete = std::move(liste);
    Nummeriere();
}

void r700VexaGeraete::Nummeriere(size_t ab)
{
    for (size_t i = ab; i < m_VexaGeraete.size(); ++i)
        m_VexaGeraete[i]->SetNr(int32_t(i + 1));
}

// ---------------------------------------------------------------- ids

int r700VexaGeraete::FreieId(int mindestens) const
{
    for (int id = std::max(mindestens, 0);; ++id)
        if (!HatVexaGe(id))
            return id;
}

bool r700VexaGeraete::HatVexaGe(int id) const
{
    return std::any_of(m_VexaGeraete.begin(), m_VexaGeraete.end(),
                       [id](const d2aSmrtPtr<r700VexaGeraet>& g) { return g->GetId() == id; });
}

r700VexaGeraet* r700VexaGeraete::GetVexaGeById(int id) const
{
    for (const d2aSmrtPtr<r700VexaGeraet>& g : m_VexaGeraete)
        if (g->GetId() == id)
            return g.Get();
    wxFAIL_MSG("i < anz");
    return nullptr;
}

bool r700VexaGeraete::IsBetVexaGeMgl(int funkTyp, int id) const
{
    if (!HatVexaGe(id))
        return false;
    return funkTyp == FunkTypLeistungsregelung && GetVexaGeById(id)->GetTyp().GetWert() == r700VexaGeTyp::Hzr;
}

bool r700VexaGeraete::IsBetFunkTypMgl(int geraetTyp, int liste, int funkTyp)
{
    if (geraetTyp != r700VexaGeTyp::RmfK9) {
        wxFAIL_MSG("Assert failure");
        return false;
    }
    return liste == 0 ? InListe0(funkTyp) : liste == 1 && funkTyp == FunkTypSchaltuhr;
}

bool r700VexaGeraete::IsBetFunkTyp(int funkTyp)
{
    return InListe0(funkTyp) || funkTyp == FunkTypSchaltuhr;
}

// ---------------------------------------------------------------- drawing

void r700VexaGeraete::AddVexaGe(r700VexaGeraet& geraet, bool neu)
{
    if (neu) {
        geraet.SetRefsUngeloest(false);
        geraet.SetId(FreieId(0));
        geraet.SetNr(GetAnz() + 1);
        m_VexaGeraete.emplace_back(&geraet);
        return;
    }
    // A device that comes back takes its old place. Its number lies in
    // 1..n + 1; any other is reported and the device appended, never
    // inserted before another or past the end.
    const int nr = geraet.GetNr();
    if (nr < 1 || nr > GetAnz() + 1)
        wxFAIL_COND_MSG("nr >= 1 && nr <= anz + 1", "nr >= 1 && nr <= anz + 1");
    const size_t idx = nr >= 1 && nr <= GetAnz() + 1 ? size_t(nr - 1) : m_VexaGeraete.size();
    m_VexaGeraete.insert(m_VexaGeraete.begin() + ptrdiff_t(idx), d2aSmrtPtr<r700VexaGeraet>(&geraet));
    Nummeriere(idx);
}

void r700VexaGeraete::RemoveVexaGe(r700VexaGeraet& geraet)
{
    const auto it =
        std::find_if(m_VexaGeraete.begin(), m_VexaGeraete.end(),
                     [&geraet](const d2aSmrtPtr<r700VexaGeraet>& g) { return g.Get() == &geraet; });
    if (it == m_VexaGeraete.end())
        return;
    // The device keeps number and id for its return.
    const size_t idx = size_t(it - m_VexaGeraete.begin());
    d2aSmrtPtr<r700VexaGeraet> halten(*it);
    m_VexaGeraete.erase(it);
    Nummeriere(idx);
}

void r700VexaGeraete::VexaGsLoaded(const std::vector<r700VexaGeraet*>& geraete)
{
    const size_t anz = geraete.size();
    Liste plaetze(anz);
    Liste rest;
    for (r700VexaGeraet* g : geraete) {
        const size_t idx = size_t(g->GetNr() - 1);
        if (g->GetNr() >= 1 && idx < anz && !plaetze[idx]) {
            plaetze[idx] = g;
            continue;
        }
        wxFAIL_MSG("idx < anz && m_VexaGeraete[idx].Get() == 0");
        rest.emplace_back(g);
    }
    m_VexaGeraete.clear();
    for (d2aSmrtPtr<r700VexaGeraet>& g : plaetze)
        if (g)
            m_VexaGeraete.push_back(std::move(g));
    for (d2aSmrtPtr<r700VexaGeraet>& g : rest)
        m_VexaGeraete.push_back(std::move(g));
    if (!rest.empty())
        Nummeriere();
}

// ---------------------------------------------------------------- paste

void r700VexaGeraete::MapPasteVexaGs(ReglerQ9& ziel, bool, r700MapIds& vexaIds)
{
    const r700VexaGeraete* zielListe = ziel.GetVexaGeraete();
    const int zielAnz = zielListe ? zielListe->GetAnz() : 0;
    const bool warLeer = m_VexaGeraete.empty();
    int nr = zielAnz;
    for (r700VexaGeraet* geraet : m_Regler.GetDrawingVexaGes()) {
        geraet->SetNr(++nr);
        if (warLeer)
            m_VexaGeraete.emplace_back(geraet);
    }
    if (m_VexaGeraete.empty())
        return;
    int32_t maxId = 0;
    for (const d2aSmrtPtr<r700VexaGeraet>& g : m_VexaGeraete)
        maxId = std::max(maxId, g->GetId());
    vexaIds.Init(size_t(maxId) + 1);
    // Each pasted device takes the next id the target does not use.
    int32_t kandidat = 0;
    for (const d2aSmrtPtr<r700VexaGeraet>& g : m_VexaGeraete) {
        while (zielListe && zielListe->HatVexaGe(kandidat))
            ++kandidat;
        vexaIds.Set(g->GetId(), kandidat++);
    }
    for (const d2aSmrtPtr<r700VexaGeraet>& g : m_VexaGeraete)
        g->SetId(vexaIds.Get(g->GetId()));
}

void r700VexaGeraete::MapPasteBetFunks(const r700MapIds& funkIds, bool gleicheQuelle, ReglerQ9& ziel)
{
    for (const d2aSmrtPtr<r700VexaGeraet>& g : m_VexaGeraete)
        g->MapPasteBetFunks(funkIds, gleicheQuelle, ziel);
}

void r700VexaGeraete::UpdateAfterPaste()
{
    for (const d2aSmrtPtr<r700VexaGeraet>& g : m_VexaGeraete) {
        if (g->IsRefsUngeloest())
            continue;
        g->Update(3);
        g->SetRefsUngeloest(true);
    }
}

// ---------------------------------------------------------------- image

void r700VexaGeraete::LiesEepromDefs(DatEeprom& ctx, const char*& pos)
{
    m_VexaGeraete.clear();
    const char* const start = pos;
    for (int k = 0; k < m_Kapazitaet; ++k) {
        const char* const slot = start + k * r700VexaGeraet::VexaGeEepromSize;
        const char* p = slot;
        const int32_t typ = r700LiesEepromVexaGeTyp(ctx, p).GetWert();
        if (typ == r700VexaGeTyp::Unbenutzt)
            break;
        d2aSmrtPtr<r700VexaGeraet> geraet(r700VexaGeraet::ErzeugeVexaGeraet(typ));
        if (!geraet) {
            ctx.AddErrorAt(slot, wxString::Format(ZOTr("Parameter hat unzulässigen Wert %s"),
                                                  wxString::Format("%d", typ)));
            break;
        }
        geraet->SetRegler(&m_Regler);
        geraet->SetNr(GetAnz() + 1);
        const int32_t id = EepromLiesS32(p);
        geraet->LiesBezEeprom(p);
        wxASSERT_MSG(GMBezAnz[typ] >= 1, "GMBezAnz[typ] >= 1");
        if (id < 0) {
            // Ids index the paste maps; a negative one cannot be taken over.
            ctx.AddErrorAt(slot + 2, wxString::Format(ZOTr("Parameter hat unzulässigen Wert %s"),
                                                      wxString::Format("%d", id)));
            continue;
        }
        if (HatVexaGe(id)) {
            ctx.AddErrorAt(slot + 2, wxString::Format(ZOTr("VEXA-Geräte-ID %d ist doppelt vergeben"), id));
            continue;
        }
        geraet->SetId(id);
        m_VexaGeraete.push_back(std::move(geraet));
    }
    pos = start + VexaGeAreaSize;
}

void r700VexaGeraete::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    const int anz = std::min(GetAnz(), m_Kapazitaet);
    for (int k = 0; k < anz; ++k) {
        const char* const par =
            start + k * r700VexaGeraet::VexaGeEepromSize + r700VexaGeraet::VexaGeDefEepromSize;
        const char* p = par;
        m_VexaGeraete[size_t(k)]->LiesEeprom(ctx, p);
        wxASSERT_MSG(p - par == r700VexaGeraet::VexaGeParEepromSize, "pos - start == VexaGeParEepromSize");
    }
    pos = start + VexaGeAreaSize;
}

bool r700VexaGeraete::SchreibEepromDefs(char*& pos) const
{
    char* const start = pos;
    for (int k = 0; k < m_Kapazitaet; ++k) {
        char* slot = start + k * r700VexaGeraet::VexaGeEepromSize;
        if (k < GetAnz())
            m_VexaGeraete[size_t(k)]->SchreibEepromDef(slot);
        else
            r700VexaGeraet::SchreibEepromDefLeer(slot);
    }
    pos = start + VexaGeAreaSize;
    if (GetAnz() <= m_Kapazitaet)
        return true;
    wxLogWarning(ZOTr("Nur die ersten %d VEXA-Geräte werden in die Funktionsdaten geschrieben, %d fehlen."),
                 m_Kapazitaet, GetAnz() - m_Kapazitaet);
    return false;
}

void r700VexaGeraete::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    const int anz = std::min(GetAnz(), m_Kapazitaet);
    for (int k = 0; k < anz; ++k) {
        char* const par = start + k * r700VexaGeraet::VexaGeEepromSize + r700VexaGeraet::VexaGeDefEepromSize;
        char* p = par;
        m_VexaGeraete[size_t(k)]->SchreibEeprom(p);
        wxASSERT_MSG(p - par == r700VexaGeraet::VexaGeParEepromSize, "pos - start == VexaGeParEepromSize");
    }
    pos = start + VexaGeAreaSize;
}
