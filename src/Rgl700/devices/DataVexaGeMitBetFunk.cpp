/*
 * Adds an owned list of function references to the base device and shows it in the rows below the
 * device's own. The layout runs pins, list, then size, because the list adds its rows to a count
 * that has to be there first. Rendering subtracts the same rows again to find where the list
 * begins. Assignment and cloning carry the list along, and the id methods only forward to it.
 */
#include "Rgl700/devices/BetModulList.h"
#include "Rgl700/devices/DataVexaGeraet.h"

#include <wx/debug.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeMitBetFunk, r700VexaGeraet);

r700VexaGeMitBetFunk::r700VexaGeMitBetFunk(int32_t typ, const wxString& key, int32_t minAnz, int32_t maxAnz)
    : r700VexaGeraet(typ),
      m_BetFunks(std::make_unique<r700BetModulList>(this, r700ZocoModul::Funktion, key, minAnz, maxAnz))
{
}

r700VexaGeMitBetFunk::r700VexaGeMitBetFunk(const r700VexaGeMitBetFunk& other, d2aCloneOptions options,
                                           d2aRefMap* refs)
    : r700VexaGeraet(other, options, refs), m_BetFunks(std::make_unique<r700BetModulList>(*other.m_BetFunks, this))
{
}

r700VexaGeMitBetFunk::~r700VexaGeMitBetFunk() = default;

bool r700VexaGeMitBetFunk::UpdateBetFunks()
{
    const bool geaendert = m_BetFunks->UpdateRows();
    // The rows are added to whatever m_RowAnz holds, so a second call without a fresh count in
    // between would count the list twice.
    m_RowAnz += m_BetFunks->GetRows();
    return geaendert;
}

bool r700VexaGeMitBetFunk::Relayout()
{
    bool geaendert = UpdatePinLayout();
    // The call stands left of || so that it still runs when the pin layout has already reported a
    // change.
    geaendert = UpdateBetFunks() || geaendert;
    UpdateSize();
    return geaendert;
}

bool r700VexaGeMitBetFunk::Update(int mode)
{
    const bool texte = m_BetFunks->UpdateTexte();
    const bool modul = r700VexaGeraet::Update(mode);
    return texte || modul;
}

void r700VexaGeMitBetFunk::DoRender(d2aIterC& ic, int clipparent)
{
    r700VexaGeraet::DoRender(ic, clipparent);
    // With 7 rows in all and 3 of them in the list, the list is rendered from row 4.
    m_BetFunks->Render(ic, GetRowAnz() - m_BetFunks->GetRows());
}

void r700VexaGeMitBetFunk::AssignGeraet(const r700VexaGeraet& other)
{
    if (&other == this)
        return;
    r700VexaGeraet::AssignGeraet(other);
    // The base part is already assigned at this point; for a source of another class the list
    // stays as it was.
    const auto* mit = wxDynamicCast(&other, r700VexaGeMitBetFunk);
    if (!mit) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return;
    }
    *m_BetFunks = *mit->m_BetFunks;
}

bool r700VexaGeMitBetFunk::HatBetFunk(int32_t funkId) const
{
    return m_BetFunks->Contains(funkId);
}

void r700VexaGeMitBetFunk::RemoveBetFunk(int32_t funkId)
{
    m_BetFunks->RemoveId(funkId);
}

void r700VexaGeMitBetFunk::MapBetFunk(int32_t alteId, int32_t neueId)
{
    m_BetFunks->ReplaceId(alteId, neueId);
}

void r700VexaGeMitBetFunk::MapPasteBetFunks(const r700MapIds& funkIds, bool gleicheQuelle, ReglerQ9& ziel)
{
    m_BetFunks->MapPaste(funkIds, gleicheQuelle, &ziel);
}
