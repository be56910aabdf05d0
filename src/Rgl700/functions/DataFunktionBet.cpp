// Blocks with participating modules: other blocks, or one peripheral
// device. Both keep the list's entries in the rows below their pins.
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "model/ZoLoadNotes.h"

#include <wx/debug.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkMitBetFunk, r700Funktion);
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkMitBetVexaGe, r700Funktion);

// ------------------------------------------------------ r700FunkMitBetModul

r700FunkMitBetModul::r700FunkMitBetModul(int typ, int art, const wxString& key, int minimum, int maximum)
    : r700Funktion(typ), m_BetModule(this, art, key, minimum, maximum)
{
}

r700FunkMitBetModul::r700FunkMitBetModul(const r700FunkMitBetModul& src, d2aCloneOptions options,
                                         d2aRefMap* refs)
    : r700Funktion(src, options, refs), m_BetModule(src.m_BetModule, this)
{
}

void r700FunkMitBetModul::AssignFunk(const r700Funktion& src)
{
    if (&src == this)
        return;
    // The class is checked before anything is taken: a block of another
    // class keeps all its data.
    const auto* same = dynamic_cast<const r700FunkMitBetModul*>(&src);
    if (!same || src.GetClassInfo() != GetClassInfo()) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return;
    }
    r700Funktion::AssignFunk(src);
    m_BetModule = same->m_BetModule;
}

bool r700FunkMitBetModul::UpdateBetFunks()
{
    const bool geaendert = m_BetModule.UpdateRows();
    m_RowAnz += m_BetModule.GetRows();
    return geaendert;
}

void r700FunkMitBetModul::BetModuleGeladen()
{
    for (int32_t i = 0; i < m_BetModule.GetKapazitaet(); ++i) {
        const int32_t id = m_BetModule.GetId(i);
        if (id >= 0 && !r700FunkRahmen::BetIdErlaubt(m_BetModule, id)) {
            m_BetModule.SetId(i, -1);
            ZoLoadNotes::ValueChanged();
        }
    }
}

bool r700FunkMitBetModul::Update(int flags)
{
    const bool texte = m_BetModule.UpdateTexte();
    const bool modul = r700Funktion::Update(flags);
    return texte || modul;
}

bool r700FunkMitBetModul::Relayout()
{
    const bool pins = UpdatePinLayout();
    const bool liste = UpdateBetFunks();
    UpdateSize();
    return pins || liste;
}

void r700FunkMitBetModul::DoRender(d2aIterC& ic, int clipparent)
{
    r700Funktion::DoRender(ic, clipparent);
    m_BetModule.Render(ic, m_RowAnz - m_BetModule.GetRows());
}

// ------------------------------------------------------- r700FunkMitBetFunk

r700FunkMitBetFunk::r700FunkMitBetFunk(int typ, const wxString& key, int minimum, int maximum)
    : r700FunkMitBetModul(typ, r700ZocoModul::Funktion, key, minimum, maximum)
{
}

r700FunkMitBetFunk::r700FunkMitBetFunk(const r700FunkMitBetFunk& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkMitBetModul(src, options, refs)
{
}

bool r700FunkMitBetFunk::HatBetFunk(int id) const
{
    return m_BetModule.Contains(id);
}

void r700FunkMitBetFunk::RemoveBetFunk(int id)
{
    m_BetModule.RemoveId(id);
}

void r700FunkMitBetFunk::MapBetFunk(int from, int to)
{
    m_BetModule.ReplaceId(from, to);
}

void r700FunkMitBetFunk::MapPasteBetFunks(const r700MapIds& map, bool flag, ReglerQ9* target)
{
    m_BetModule.MapPaste(map, flag, target);
}

// ----------------------------------------------------- r700FunkMitBetVexaGe

r700FunkMitBetVexaGe::r700FunkMitBetVexaGe(int typ, const wxString& key, int minimum, int maximum)
    : r700FunkMitBetModul(typ, r700ZocoModul::VexaGeraet, key, minimum, maximum)
{
}

r700FunkMitBetVexaGe::r700FunkMitBetVexaGe(const r700FunkMitBetVexaGe& src, d2aCloneOptions options,
                                           d2aRefMap* refs)
    : r700FunkMitBetModul(src, options, refs)
{
}

bool r700FunkMitBetVexaGe::HatBetVexaGe(int id) const
{
    return m_BetModule.Contains(id);
}

void r700FunkMitBetVexaGe::RemoveBetVexaGe(int id)
{
    m_BetModule.RemoveId(id);
}

void r700FunkMitBetVexaGe::MapBetVexaGe(int from, int to)
{
    m_BetModule.ReplaceId(from, to);
}

void r700FunkMitBetVexaGe::MapPasteBetVexaGes(const r700MapIds& map, bool flag, ReglerQ9* target)
{
    m_BetModule.MapPaste(map, flag, target);
}
