// The charging pump's dialog.
#include "Rgl700/FunkLadepumpe/FunkLadepumpe.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgLadepumpe, r700DlgFunktion);

namespace
{

using r700FunkDlgRahmen::GruppeGespeist;

} // namespace

r700DlgLadepumpe::r700DlgLadepumpe() = default;

r700DlgLadepumpe::r700DlgLadepumpe(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    CreatePropGrid();
}

void r700DlgLadepumpe::CreatePropGrid()
{
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = *GetPGParam();
    GetBezPropGroup()->AppendTo(grid);
    const auto kategorie = [&grid](const char* label) { r700FunkDlgRahmen::NeueKategorie(grid, label); };
    const r700FunkDlgRahmen::WertZeilen zeile{m_Zeilen, grid};
    kategorie("Zubringertemperatur");
    m_WZMin = zeile(PTR_("T.Zub. Min"), "WZMin", true,
                    [](r700Funktion& f) -> Wert& { return Block(f).GetMin().GetWert(); });
    m_WZMinDE =
        zeile("Diff. Ein", "WZMinDE", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDEZub(); });
    m_WZMinDA =
        zeile("Diff. Aus", "WZMinDA", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDAZub(); });
    kategorie("Referenztemperatur");
    m_WRMax = zeile(PTR_("T.Ref. Max"), "WRMax", true,
                    [](r700Funktion& f) -> Wert& { return Block(f).GetMax().GetWert(); });
    m_WRMaxDE =
        zeile("Diff. Ein", "WRMaxDE", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDERef(); });
    m_WRMaxDA =
        zeile("Diff. Aus", "WRMaxDA", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDARef(); });
    kategorie(PTR_("Differenz Zub. - Ref."));
    m_WZRDE = zeile("Diff. Ein", "WZRDE", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDEZR(); });
    m_WZRDA = zeile("Diff. Aus", "WZRDA", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDAZR(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

void r700DlgLadepumpe::UpdatePropStates()
{
    if (!m_WZMin)
        return;
    m_WZMin->EnableContent(!GruppeGespeist(*this, 3));
    m_WRMax->EnableContent(!GruppeGespeist(*this, 4));
}

void r700DlgLadepumpe::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row == m_WZMinDE || row == m_WZMinDA)
        r700EnsurePropGreaterEqual(m_WZMinDE, m_WZMinDA, row);
    else if (row == m_WRMaxDE || row == m_WRMaxDA)
        r700EnsurePropLessEqual(m_WRMaxDE, m_WRMaxDA, row);
    else if (row == m_WZRDE || row == m_WZRDA)
        r700EnsurePropGreaterEqual(m_WZRDE, m_WZRDA, row);
    event.Skip();
}
