// The legionella protection's dialog.
#include "Rgl700/FunkLegionellen/FunkLegionellen.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Builds the grid for the legionella block and guards its one ordered pair of values. The set
// temperature belongs to an input and is locked while that input is fed; the other rows are plain
// parameters and stay editable. Rows are found again by the names given in CreatePropGrid().
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgLegionellen, r700DlgFunktion);

namespace
{

// The input group of the set temperature.
constexpr size_t LegSollt = 2;

} // namespace

r700DlgLegionellen::r700DlgLegionellen() = default;

r700DlgLegionellen::r700DlgLegionellen(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    CreatePropGrid();
}

void r700DlgLegionellen::CreatePropGrid()
{
    // Input groups come first, because they yield the template from which the output groups are
    // made at the end.
    const Vorlage vorlage = NeueEinVarGruppen();

    // The set temperature under the first category without a label, the
    // parameters under a second one.
    r700FunkDlgRahmen::NeueParameterSeite(*this);
    wxPropertyGrid& grid = *GetPGParam();
    const r700FunkDlgRahmen::WertZeilen zeile{m_Zeilen, grid};
    zeile(PTRNCC_("20", "22", "Solltemperatur"), "WSolltemp", true,
          [](r700Funktion& f) -> Wert& { return Block(f).GetSollt().GetWert(); });
    // The category has an empty label, so it needs an explicit name to be told apart in the grid.
    grid.Append(new wxPropertyCategory(wxString(), "LegParameter"));
    zeile("Intervallzeit", "WIntervallz", false, [](r700Funktion& f) -> Wert& { return Block(f).GetInt(); });
    zeile(PTR_("Haltezeit"), "WHaltez", false, [](r700Funktion& f) -> Wert& { return Block(f).GetHaltz(); });
    zeile(PTRNC_("16", "Erzeugerleistung"), "m_WErzlst", false,
          [](r700Funktion& f) -> Wert& { return Block(f).GetErzLei(); });
    zeile("Diff. Ein", "WDiffEin", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDfE(); });
    zeile("Diff. Aus", "WDiffAus", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDfA(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

void r700DlgLegionellen::UpdatePropStates()
{
    // No row exists until CreatePropGrid() has run, so the lookup can come back empty and is then
    // skipped.
    if (WertProperty* sollt = GetZeile("WSolltemp"))
        sollt->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, LegSollt));
}

void r700DlgLegionellen::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    // The on difference has to stay at or below the off difference; the defaults of 0 and 20
    // satisfy this. Equal values are accepted.
    r700FunkDlgRahmen::HalteInOrdnung(*this, event.GetProperty(),
                                      {{"WDiffEin", "WDiffAus", r700EnsurePropLessEqual}});
    event.Skip();
}
