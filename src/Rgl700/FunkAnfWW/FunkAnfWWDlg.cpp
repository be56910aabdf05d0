// The hot-water request's dialog.
#include "Rgl700/FunkAnfWW/FunkAnfWW.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgAnfWW, r700DlgFunktion);

namespace
{

using r700FunkDlgRahmen::GruppeGespeist;

} // namespace

r700DlgAnfWW::r700DlgAnfWW() = default;

r700DlgAnfWW::r700DlgAnfWW(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    CreatePropGrid();
}

void r700DlgAnfWW::CreatePropGrid()
{
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = *GetPGParam();
    GetBezPropGroup()->AppendTo(grid);
    const auto kategorie = [&grid](const char* label) {
        return r700FunkDlgRahmen::NeueKategorie(grid, label);
    };
    const r700FunkDlgRahmen::WertZeilen zeile{m_Zeilen, grid};
    kategorie("T.Warmwasser oben");
    zeile(PTR_("T.WW Min oben"), "MinTO", true,
          [](r700Funktion& f) -> Wert& { return Block(f).GetMinTO().GetWert(); });
    zeile(PTR_("T.WW Soll oben"), "SollTO", true,
          [](r700Funktion& f) -> Wert& { return Block(f).GetSollTO().GetWert(); });
    zeile("Diff. Ein", "ODE", false, [](r700Funktion& f) -> Wert& { return Block(f).GetODE(); });
    zeile("Diff. Aus", "ODA", false, [](r700Funktion& f) -> Wert& { return Block(f).GetODA(); });
    kategorie(PTR_("T.Warmwasser unten"));
    zeile(PTR_("T.WW Min unten"), "MinTU", true,
          [](r700Funktion& f) -> Wert& { return Block(f).GetMinTU().GetWert(); });
    zeile(PTR_("T.WW Soll unten"), "SollTU", true,
          [](r700Funktion& f) -> Wert& { return Block(f).GetSollTU().GetWert(); });
    zeile("Diff. Aus", "UDA", false, [](r700Funktion& f) -> Wert& { return Block(f).GetUDA(); });
    // Shown here, filled and read back after all other rows.
    wxPGProperty* einmalLaden = kategorie(PTRNC_("16", "Einmal Laden"));
    kategorie(PTR_("Erzeugereinstellungen"));
    zeile(PTRNC_("16", "Erzeugerleistung"), "P", false,
          [](r700Funktion& f) -> Wert& { return Block(f).GetP(); });
    zeile(
        PTR_("T.WW Soll"), "SollEL", true,
        [](r700Funktion& f) -> Wert& { return Block(f).GetSollEL().GetWert(); }, einmalLaden);
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

void r700DlgAnfWW::UpdatePropStates()
{
    WertProperty* minTO = GetZeile("MinTO");
    if (!minTO)
        return;
    const bool unten = GruppeGespeist(*this, 2);
    minTO->EnableContent(!GruppeGespeist(*this, 6));
    GetZeile("SollTO")->EnableContent(!GruppeGespeist(*this, 4));
    GetZeile("ODA")->EnableContent(!unten);
    // Without the bottom sensor its rows are off, not supplied by an input.
    WertProperty* minTU = GetZeile("MinTU");
    WertProperty* sollTU = GetZeile("SollTU");
    minTU->SetDisabledText(unten ? ZOTr("E.V.") : wxString());
    sollTU->SetDisabledText(unten ? ZOTr("E.V.") : wxString());
    minTU->EnableContent(unten && !GruppeGespeist(*this, 7));
    sollTU->EnableContent(unten && !GruppeGespeist(*this, 5));
    GetZeile("UDA")->EnableContent(unten);
    GetZeile("SollEL")->EnableContent(!GruppeGespeist(*this, 13));
}

void r700DlgAnfWW::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    r700FunkDlgRahmen::HalteInOrdnung(*this, event.GetProperty(), {{"ODE", "ODA", r700EnsurePropLessEqual}});
    event.Skip();
}
