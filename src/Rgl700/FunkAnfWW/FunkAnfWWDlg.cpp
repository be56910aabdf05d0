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
    m_MinTO = zeile(PTR_("T.WW Min oben"), "MinTO", true,
                    [](r700Funktion& f) -> Wert& { return Block(f).GetMinTO().GetWert(); });
    m_SollTO = zeile(PTR_("T.WW Soll oben"), "SollTO", true,
                     [](r700Funktion& f) -> Wert& { return Block(f).GetSollTO().GetWert(); });
    m_ODE = zeile("Diff. Ein", "ODE", false, [](r700Funktion& f) -> Wert& { return Block(f).GetODE(); });
    m_ODA = zeile("Diff. Aus", "ODA", false, [](r700Funktion& f) -> Wert& { return Block(f).GetODA(); });
    kategorie(PTR_("T.Warmwasser unten"));
    m_MinTU = zeile(PTR_("T.WW Min unten"), "MinTU", true,
                    [](r700Funktion& f) -> Wert& { return Block(f).GetMinTU().GetWert(); });
    m_SollTU = zeile(PTR_("T.WW Soll unten"), "SollTU", true,
                     [](r700Funktion& f) -> Wert& { return Block(f).GetSollTU().GetWert(); });
    m_UDA = zeile("Diff. Aus", "UDA", false, [](r700Funktion& f) -> Wert& { return Block(f).GetUDA(); });
    // Shown here, filled and read back after all other rows.
    wxPGProperty* einmalLaden = kategorie(PTRNC_("16", "Einmal Laden"));
    kategorie(PTR_("Erzeugereinstellungen"));
    m_P = zeile(PTRNC_("16", "Erzeugerleistung"), "P", false,
                [](r700Funktion& f) -> Wert& { return Block(f).GetP(); });
    m_SollEL = zeile(
        PTR_("T.WW Soll"), "SollEL", true,
        [](r700Funktion& f) -> Wert& { return Block(f).GetSollEL().GetWert(); }, einmalLaden);
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

void r700DlgAnfWW::UpdatePropStates()
{
    if (!m_MinTO)
        return;
    const bool unten = GruppeGespeist(*this, 2);
    m_MinTO->EnableContent(!GruppeGespeist(*this, 6));
    m_SollTO->EnableContent(!GruppeGespeist(*this, 4));
    m_ODA->EnableContent(!unten);
    // Without the bottom sensor its rows are off, not supplied by an input.
    m_MinTU->SetDisabledText(unten ? ZOTr("E.V.") : wxString());
    m_SollTU->SetDisabledText(unten ? ZOTr("E.V.") : wxString());
    m_MinTU->EnableContent(unten && !GruppeGespeist(*this, 7));
    m_SollTU->EnableContent(unten && !GruppeGespeist(*this, 5));
    m_UDA->EnableContent(unten);
    m_SollEL->EnableContent(!GruppeGespeist(*this, 13));
}

void r700DlgAnfWW::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row == m_ODE || row == m_ODA)
        r700EnsurePropLessEqual(m_ODE, m_ODA, row);
    event.Skip();
}
