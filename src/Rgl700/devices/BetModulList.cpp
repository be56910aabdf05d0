/*
 * Keeps a fixed-length list of the function or device ids a module refers to, together with the
 * number of entries in use and the text shown for each. Ids and texts are parallel arrays sized to
 * the capacity, with -1 marking an empty entry. UpdateRows and UpdateTexte bring the row count and
 * the texts up to date and report whether anything changed; Render draws from those stored texts
 * and looks nothing up. When modules are pasted, MapPaste translates the ids through an r700MapIds
 * table or leaves them marked as unresolved.
 */
#include "Rgl700/devices/BetModulList.h"

#include "common/ZOTranslation.h"

#include "../elements/ZocoModulStyle.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/elements/ZocoModul.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aIterC.h>

#include <wx/intl.h>

#include <algorithm>

const char* const r700BetModulList::KeinModul = "- - - - - - -";

void r700MapIds::Set(int32_t fromId, int32_t toId)
{
    wxCHECK_RET(fromId >= 0 && size_t(fromId) < m_MapIds.size(), "fromId < m_MapIds.size()");
    m_MapIds[size_t(fromId)] = toId;
}

// ------------------------------------------------------------------- list

wxString r700BetModulList::HeadingFuer(int32_t art, int32_t kapazitaet)
{
    // The message ids are UTF-8 whatever the locale's encoding.
    if (art == r700ZocoModul::Funktion)
        return kapazitaet == 1 ? ZOTr("Beteiligte Funktion") : ZOTr("Beteiligte Funktionen");
    if (art == r700ZocoModul::VexaGeraet)
        return kapazitaet == 1 ? ZOTr("Beteiligtes Gerät") : ZOTr("Beteiligte Geräte");
    return wxString();
}

// A heading exists just for the two kinds HeadingFuer knows, so another art trips the assertion.
// Entries start as -1, and their texts stay blank until UpdateTexte has run.
r700BetModulList::r700BetModulList(r700ZocoModul* owner, int32_t art, const wxString& anzKey, int32_t minAnz,
                                   int32_t kapazitaet)
    : m_Owner(owner), m_Art(art), m_Heading(HeadingFuer(art, kapazitaet)),
      m_Kapazitaet(std::max(kapazitaet, 0)), m_Anz(anzKey, minAnz, Einheit::dimlos, {minAnz, kapazitaet}, U8),
      m_Ids(size_t(m_Kapazitaet), -1), m_Texte(size_t(m_Kapazitaet))
{
    wxASSERT_MSG(!m_Heading.IsEmpty(), "!m_Heading.IsEmpty()");
}

// The copy belongs to the owner passed in, not to the source's, because names are looked up
// through the owner's controller.
r700BetModulList::r700BetModulList(const r700BetModulList& src, r700ZocoModul* owner)
    : m_Owner(owner), m_Art(src.m_Art), m_Heading(src.m_Heading), m_Kapazitaet(src.m_Kapazitaet),
      m_Anz(src.m_Anz), m_Rows(src.m_Rows), m_Ids(src.m_Ids), m_Texte(src.m_Texte),
      m_NegativLeer(src.m_NegativLeer)
{
}

// Owner and kind stay those of the target. With 4 places here and 2 in the source, entries 2 and 3
// become -1 with a blank text.
r700BetModulList& r700BetModulList::operator=(const r700BetModulList& src)
{
    if (&src == this)
        return *this;
    m_Heading = src.m_Heading;
    m_Anz = src.m_Anz;
    m_Rows = src.m_Rows;
    // The capacity is the owner's: a list of another size gives what fits.
    for (size_t i = 0; i < m_Ids.size(); ++i) {
        m_Ids[i] = i < src.m_Ids.size() ? src.m_Ids[i] : -1;
        m_Texte[i] = i < src.m_Texte.size() ? src.m_Texte[i] : wxString();
    }
    return *this;
}

// Searches the whole capacity, entries past the current count included; asking for -1 tells
// whether a place is empty.
bool r700BetModulList::Contains(int32_t id) const
{
    return std::find(m_Ids.begin(), m_Ids.end(), id) != m_Ids.end();
}

bool r700BetModulList::IsAnySet() const
{
    return std::any_of(m_Ids.begin(), m_Ids.end(), [](int32_t id) { return id != -1; });
}

void r700BetModulList::ReplaceId(int32_t alt, int32_t neu)
{
    // Exchanges each occurrence, so duplicates and entries beyond the current count change too.
    std::replace(m_Ids.begin(), m_Ids.end(), alt, neu);
}

void r700BetModulList::RemoveId(int32_t id)
{
    ReplaceId(id, -1);
}

// An index out of range reads as -1, whereas SetId reports it and changes nothing.
int32_t r700BetModulList::GetId(int32_t i) const
{
    return i >= 0 && size_t(i) < m_Ids.size() ? m_Ids[size_t(i)] : -1;
}

void r700BetModulList::SetId(int32_t i, int32_t id)
{
    wxCHECK_RET(i >= 0 && size_t(i) < m_Ids.size(), "idx < m_Ids.size()");
    m_Ids[size_t(i)] = id;
}

const wxString& r700BetModulList::GetText(int32_t i) const
{
    // Static because a reference to it is returned and must outlive the call.
    static const wxString leer;
    return i >= 0 && size_t(i) < m_Texte.size() ? m_Texte[size_t(i)] : leer;
}

void r700BetModulList::MapPaste(const r700MapIds& map, bool sameSource, ReglerQ9* target)
{
    const bool mitgenommen =
        std::any_of(m_Ids.begin(), m_Ids.end(), [&](int32_t id) { return id >= 0 && map.Get(id) > -1; });
    // If none of the referenced modules has a new id in the map, the ids go on naming the existing
    // modules and stay as they are.
    if (sameSource && !mitgenommen) {
        if (m_Owner) {
            // The texts come from the target's modules of these ids.
            Regler* eigener = m_Owner->GetRegler();
            // The target is the owner's controller just for this Update; the owner's own is put
            // back right after. The unresolved flag is raised last, since UpdateTexte does nothing
            // while it is set.
            m_Owner->SetRegler(target);
            m_Owner->Update(3);
            m_Owner->SetRegler(eigener);
            m_Owner->SetRefsUngeloest(true);
        }
        return;
    }
    for (int32_t& id : m_Ids)
        if (id >= 0)
            id = map.Get(id);
}

bool r700BetModulList::UpdateRows()
{
    const int32_t anz = m_Anz.GetWert();
    // One heading row plus the entries in two columns: 5 entries give (5 + 1) / 2 + 1 = 4 rows,
    // and 0 entries give none.
    const int32_t rows = anz <= 0 ? 0 : (anz + 1) / 2 + 1;
    if (rows == m_Rows)
        return false;
    m_Rows = rows;
    return true;
}

bool r700BetModulList::UpdateTexte()
{
    // A lookup now would overwrite the texts kept for unresolved references.
    if (m_Owner && m_Owner->IsRefsUngeloest())
        return false;
    const ReglerQ9Access* rgl = m_Owner ? m_Owner->GetReglerQ9() : nullptr;
    const int32_t anz = m_Anz.GetWert();
    bool changed = false;
    for (size_t i = 0; i < m_Ids.size(); ++i) {
        const int32_t id = m_Ids[i];
        wxString text;
        if (int32_t(i) >= anz || id == -1)
            text = KeinModul;
        else if (!rgl)
            // Without a controller the text shown last stays.
            continue;
        else if (m_Art == r700ZocoModul::VexaGeraet)
            // An id no module has (a project file's are not checked) stays
            // stored and shows as an empty entry.
            text = rgl->HasVexaGeId(id) ? rgl->GetVexaGeBez(id) : wxString(KeinModul);
        else
            text = rgl->HatFunkId(id) ? rgl->GetFunkBez(id) : wxString(KeinModul);
        if (text != m_Texte[i]) {
            m_Texte[i] = text;
            changed = true;
        }
    }
    return changed;
}

void r700BetModulList::Render(d2aIterC& ic, int32_t firstRow) const
{
    // m_Texte has only as many elements as the capacity, so a larger count must not reach the loop
    // below.
    const int32_t anz = std::min(m_Anz.GetWert(), m_Kapazitaet);
    if ((ic.GetRenderPass() & 0x200) == 0x200 || anz < 1)
        return;
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SetFont(r700ModulStyle::FontRegular());
    drawer->SetDrawerStroke(*d2aStockStrokeBlack);
    drawer->DrawText(m_Heading, 275, (firstRow + 3) * 300.0, wxMINX);
    // The left column takes the odd entry: with 5 entries proSpalte is 3, so j = 3 starts the
    // second column at x = 2675.
    const int32_t proSpalte = (anz + 1) / 2;
    for (int32_t j = 0; j < anz; ++j)
        drawer->DrawText(m_Texte[size_t(j)], (j / proSpalte) * 2400.0 + 275,
                         (firstRow + 4 + j % proSpalte) * 300.0, wxMINX);
}
