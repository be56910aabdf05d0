// The solar cooling's dialog.
#include "Rgl700/FunkSolKuehl/FunkSolKuehl.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Builds the dialog for the cooling block's parameters and holds its rows to the block's rules
// during editing. CreatePropGrid adds the input groups, then the parameter rows, then the output
// groups. The handlers find a row by the key it got there, such as "Ref" or "DEin", so a renamed
// key has to change in them too.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgSolKuehl, r700DlgFunktion);

namespace
{

// The minimum's input group.
constexpr size_t SolKuehlMin = 2;

} // namespace

r700DlgSolKuehl::r700DlgSolKuehl() = default;

r700DlgSolKuehl::r700DlgSolKuehl(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    CreatePropGrid();
}

void r700DlgSolKuehl::CreatePropGrid()
{
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = *GetPGParam();
    GetBezPropGroup()->AppendTo(grid);
    const r700FunkDlgRahmen::WertZeilen zeile{m_Zeilen, grid};
    using F = r700Funktion;
    r700FunkDlgRahmen::NeueKategorie(grid, PTRNC_("16", "Zeitfenster"));
    zeile("von", "ZEin", false, [](F& f) -> Wert& { return Block(f).GetZEin(); });
    zeile("bis", "ZAus", false, [](F& f) -> Wert& { return Block(f).GetZAus(); });
    r700FunkDlgRahmen::NeueKategorie(grid, "Referenztemperatur");
    // The row with the key "Ref" edits the fixed value of the minimum input, not the reference
    // input.
    zeile(PTR_("T.Ref. Min"), "Ref", true, [](F& f) -> Wert& { return Block(f).GetMin().GetWert(); });
    zeile("Diff. Ein", "DEin", false, [](F& f) -> Wert& { return Block(f).GetDEin(); });
    zeile("Diff. Aus", "DAus", false, [](F& f) -> Wert& { return Block(f).GetDAus(); });
    r700FunkDlgRahmen::NeueKategorie(grid, PTRNCC_("16", "20", "Stellgröße"));
    zeile(PTR_("Stellgr."), "StGr", false, [](F& f) -> Wert& { return Block(f).GetStGr(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

void r700DlgSolKuehl::UpdatePropStates()
{
    // Locked while the minimum's input is fed, since the fixed value does not count then.
    if (WertProperty* ref = GetZeile("Ref"))
        ref->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, SolKuehlMin));
}

void r700DlgSolKuehl::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    // Keeps Diff. Ein at or above Diff. Aus, the same rule LiesSatz has checked for a stored
    // record.
    r700FunkDlgRahmen::HalteInOrdnung(*this, event.GetProperty(),
                                      {{"DEin", "DAus", r700EnsurePropGreaterEqual}});
    event.Skip();
}
