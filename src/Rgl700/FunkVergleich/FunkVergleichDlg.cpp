// The comparison block's dialog.
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

// Builds the comparison's rows and keeps them consistent while the user edits. Value B can be
// edited only as long as its input is unused, and the two differences are held in order against
// each other. A new quantity is applied to a scratch block, whose converted settings go back into
// the rows.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVergleich, r700DlgFunktion);

namespace
{

// Same number as value B has in GetEV of the block.
constexpr size_t GruppeWertB = 2;

} // namespace

r700DlgVergleich::r700DlgVergleich() = default;

r700DlgVergleich::r700DlgVergleich(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    CreatePropGrid();
}

void r700DlgVergleich::CreatePropGrid()
{
    // Kept until the end of the method, because the output groups made last need it too.
    const Vorlage vorlage = NeueEinVarGruppen();

    r700FunkDlgRahmen::NeueParameterSeite(*this);
    wxPropertyGrid& grid = *GetPGParam();
    m_PropFktGr = m_Zeilen.AddEnum(grid, ZOTr("Funktionsgröße"), "FktGr",
                                   [](r700Funktion& f) -> WertEnum& { return Block(f).GetFktGr(); });
    m_PropWertB = m_Zeilen.AddWert(grid, _("Wert B"), "WertB", _("E.V."),
                                   [](r700Funktion& f) -> Wert& { return Block(f).GetWertB().GetWert(); });
    m_PropDEin = m_Zeilen.AddWert(grid, _("Diff. Ein"), "DEin", wxString(),
                                  [](r700Funktion& f) -> Wert& { return Block(f).GetDEin(); });
    m_PropDAus = m_Zeilen.AddWert(grid, _("Diff. Aus"), "DAus", wxString(),
                                  [](r700Funktion& f) -> Wert& { return Block(f).GetDAus(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

void r700DlgVergleich::UpdatePropStates()
{
    if (!m_PropWertB)
        return;
    const r700EinVar* wertB = r700FunkDlgRahmen::GruppenEinVar(*this, GruppeWertB);
    // Without a variable for the group, the block's own value stays open for editing.
    m_PropWertB->EnableContent(!wertB || !wertB->IsBenutzt());
}

void r700DlgVergleich::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    // The switch-on difference must not fall below the switch-off one. The edited row is passed
    // along so that the helper knows which of the two was changed.
    if (row == m_PropDEin || row == m_PropDAus)
        r700EnsurePropGreaterEqual(m_PropDEin, m_PropDAus, row);
    else if (row == m_PropFktGr)
        FktGrGeaendert();
    event.Skip();
}

void r700DlgVergleich::FktGrGeaendert()
{
    const d2aSmrtPtr<r700FunkVergleich> temp(new r700FunkVergleich);
    // All four rows must be readable before anything is written back, so a failed read leaves the
    // rows as they are.
    if (!m_PropFktGr->GetWert(temp->GetFktGr()) || !m_PropWertB->GetWert(temp->GetWertB().GetWert()) ||
        !m_PropDEin->GetWert(temp->GetDEin()) || !m_PropDAus->GetWert(temp->GetDAus()))
        return;
    // Comes after the reads, so that the new units and ranges are applied to the values the user
    // sees and not to the defaults.
    temp->SetFktGr(temp->GetFktGr());
    m_PropWertB->SetWert(temp->GetWertB().GetWert());
    m_PropDEin->SetWert(temp->GetDEin());
    m_PropDAus->SetWert(temp->GetDAus());
}
