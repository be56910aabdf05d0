// The blocks that name other blocks as participating functions.
#include "Rgl500/DataFunktion.h"

#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "model/ZoDrawResources.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkMitBetFunk, r500Funktion);

r500FunkMitBetFunk::r500FunkMitBetFunk(uint8_t typ, int rows, bool mitPins, const wxString& key,
                                       uint8_t minimum, int laenge)
    : r500Funktion(typ, rows, mitPins), m_Laenge(laenge),
      m_Anzahl(key, 2, 5, 0, minimum, uint8_t(std::clamp(laenge, 0, 255)), 0, 0),
      m_BetFunks(size_t(std::max(laenge, 0)), -1), m_BetNamen(size_t(std::max(laenge, 0)))
{
}

r500FunkMitBetFunk::r500FunkMitBetFunk(const r500FunkMitBetFunk& src, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : r500Funktion(src, options, refs), m_Laenge(src.m_Laenge), m_Anzahl(src.m_Anzahl),
      m_BetFunks(src.m_BetFunks), m_BetNamen(src.m_BetNamen)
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

uint8_t r500FunkMitBetFunk::BetFunkByte(int i) const
{
    const int id = i >= 0 && size_t(i) < m_BetFunks.size() ? m_BetFunks[size_t(i)] : -1;
    return id >= 0 && id < 255 ? uint8_t(id + 1) : 0;
}

void r500FunkMitBetFunk::LiesBetFunk(DatEeprom& ctx, const char* pos, int i)
{
    if (i < 0 || size_t(i) >= m_BetFunks.size())
        return;
    const int id = int(uint8_t(*pos)) - 1;
    if (i < m_Anzahl.GetWert() && id >= 0) {
        const RGL500* regler = GetRGL();
        if (!regler || !regler->m_Funktionen.IsBetFunkTypMgl(GetFunkTyp(), id)) {
            ctx.AddErrorAt(pos, wxString::Format(wxGetTranslation(wxString::FromUTF8(
                                                     "%s, Beteiligte Funktion Nr. %d, ungültige ID %d")),
                                                 GetBez(), i + 1, id));
            return;
        }
    }
    m_BetFunks[size_t(i)] = id;
}

void r500FunkMitBetFunk::SaveBetFunks(d2aIOHandlerXMLWrite& out) const
{
    out.WriteStartElementAttributes("bf");
    for (size_t i = 0; i < m_BetFunks.size(); ++i)
        out.WriteAttribute(wxString::Format("f%d", int(i)), int32_t(m_BetFunks[i]));
    out.WriteEndAttributes(true);
}

void r500FunkMitBetFunk::LoadBetFunks(d2aIOHandlerXMLPull& in)
{
    in.Require(START_TAG, "bf");
    for (size_t i = 0; i < m_BetFunks.size(); ++i) {
        const wxString name = wxString::Format("f%d", int(i));
        const int id = in.GetAttributeValueInt(name, -1);
        if (id < -1 || id > 254) {
            wxLogWarning(wxGetTranslation(wxString::FromUTF8("Wert %d von \"%s\" ist ungültig, es gilt %d.")),
                         id, name, -1);
            m_BetFunks[i] = -1;
        } else {
            m_BetFunks[i] = id;
        }
    }
    in.Next();
    in.Require(END_TAG, "bf");
    in.Next();
}

void r500FunkMitBetFunk::ZeichneBetNamen(d2aIterC& ic, const std::function<wxPoint(int)>& ort) const
{
    if (ic.GetRenderPass() & OhneTexte)
        return;
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SetDrawerStroke(ZoGetStrokeOutline());
    drawer->SetFont(ZoGetFontText());
    for (size_t i = 0; i < m_BetNamen.size(); ++i) {
        const wxPoint p = ort(int(i));
        drawer->DrawText(m_BetNamen[i], p.x, p.y, wxMINX | wxMINY, false);
    }
}

std::vector<wxString> r500FunkMitBetFunk::BetNamenInUse() const
{
    std::vector<wxString> namen;
    const RGL500* regler = GetRGL();
    for (int i = 0; i < m_Anzahl.GetWert() && size_t(i) < m_BetFunks.size(); ++i) {
        const int id = m_BetFunks[size_t(i)];
        const bool da = id != -1 && regler && regler->m_Funktionen.HatFunkId(id);
        namen.push_back(da ? regler->m_Funktionen.GetFunkById(id)->GetBez() : wxString(Leer));
    }
    return namen;
}
