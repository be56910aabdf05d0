// The solar control's dialog.
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgSolReg, r700DlgFunktion);

namespace
{

using r700FunkDlgRahmen::GruppeGespeist;

// Input groups by index.
constexpr size_t SolRegBeg = 3, SolRegKollMin = 4, SolRegRefMax = 5, SolRegBegMax = 6;

} // namespace

r700DlgSolReg::r700DlgSolReg() = default;

r700DlgSolReg::r700DlgSolReg(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    CreatePropGrid();
}

void r700DlgSolReg::CreatePropGrid()
{
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = *GetPGParam();
    GetBezPropGroup()->AppendTo(grid);
    const auto kategorie = [&grid](const char* label) { r700FunkDlgRahmen::NeueKategorie(grid, label); };
    const r700FunkDlgRahmen::WertZeilen zeile{m_Zeilen, grid};
    using F = r700Funktion;
    kategorie(PTR_("Kollektortemperatur Maximum"));
    zeile(PTR_("T.Koll. Max"), "WKMax", false, [](F& f) -> Wert& { return Block(f).GetKMax(); });
    m_WKMaxDE = zeile("Diff. Ein", "WKMaxDE", false, [](F& f) -> Wert& { return Block(f).GetKMaxDE(); });
    m_WKMaxDA = zeile("Diff. Aus", "WKMaxDA", false, [](F& f) -> Wert& { return Block(f).GetKMaxDA(); });
    kategorie(PTR_("Kollektortemperatur Minimum"));
    m_WKMin = zeile(PTR_("T.Koll. Min"), "WKMin", true,
                    [](F& f) -> Wert& { return Block(f).GetKollMin().GetWert(); });
    m_WKMinDE = zeile("Diff. Ein", "WKMinDE", false, [](F& f) -> Wert& { return Block(f).GetKMinDE(); });
    m_WKMinDA = zeile("Diff. Aus", "WKMinDA", false, [](F& f) -> Wert& { return Block(f).GetKMinDA(); });
    kategorie("Referenztemperatur");
    m_WRMax = zeile(PTR_("T.Ref. Max"), "WRMax", true,
                    [](F& f) -> Wert& { return Block(f).GetRefMax().GetWert(); });
    m_WRMaxDE = zeile("Diff. Ein", "WRMaxDE", false, [](F& f) -> Wert& { return Block(f).GetRMaxDE(); });
    m_WRMaxDA = zeile("Diff. Aus", "WRMaxDA", false, [](F& f) -> Wert& { return Block(f).GetRMaxDA(); });
    kategorie("Differenz Koll. - Ref.");
    m_WKoReDE = zeile("Diff. Ein", "WKoReDE", false, [](F& f) -> Wert& { return Block(f).GetDKRE(); });
    m_WKoReDA = zeile("Diff. Aus", "WKoReDA", false, [](F& f) -> Wert& { return Block(f).GetDKRA(); });
    kategorie("Begrenzungstemperatur");
    m_WBMax = zeile(PTR_("T.Beg. Max"), "WBMax", true,
                    [](F& f) -> Wert& { return Block(f).GetBegMax().GetWert(); });
    m_WBMaxDE = zeile("Diff. Ein", "WBMaxDE", false, [](F& f) -> Wert& { return Block(f).GetBMaxDE(); });
    m_WBMaxDA = zeile("Diff. Aus", "WBMaxDA", false, [](F& f) -> Wert& { return Block(f).GetBMaxDA(); });
    kategorie(PTR_("Stabilisierungszeit"));
    zeile(PTR_("Dauer"), "WSD", false, [](F& f) -> Wert& { return Block(f).GetStabZ(); });
    zeile("von", "WSv", false, [](F& f) -> Wert& { return Block(f).GetSZfv(); });
    zeile("bis", "WSb", false, [](F& f) -> Wert& { return Block(f).GetSZfb(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

void r700DlgSolReg::UpdatePropStates()
{
    if (!m_WKMin)
        return;
    m_WKMin->EnableContent(!GruppeGespeist(*this, SolRegKollMin));
    m_WRMax->EnableContent(!GruppeGespeist(*this, SolRegRefMax));
    // "E.V." only where an input supplies the value; without a limit
    // temperature its rows stay empty.
    const bool beg = GruppeGespeist(*this, SolRegBeg);
    m_WBMax->SetDisabledText(beg ? ZOTr("E.V.") : wxString());
    m_WBMax->EnableContent(beg && !GruppeGespeist(*this, SolRegBegMax));
    m_WBMaxDE->EnableContent(beg);
    m_WBMaxDA->EnableContent(beg);
}

void r700DlgSolReg::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row == m_WKMaxDE || row == m_WKMaxDA)
        r700EnsurePropLessEqual(m_WKMaxDE, m_WKMaxDA, row);
    if (row == m_WKMinDE || row == m_WKMinDA)
        r700EnsurePropGreaterEqual(m_WKMinDE, m_WKMinDA, row);
    if (row == m_WRMaxDE || row == m_WRMaxDA)
        r700EnsurePropLessEqual(m_WRMaxDE, m_WRMaxDA, row);
    if (row == m_WKoReDE || row == m_WKoReDA)
        r700EnsurePropGreaterEqual(m_WKoReDE, m_WKoReDA, row);
    if (row == m_WBMaxDE || row == m_WBMaxDA)
        r700EnsurePropLessEqual(m_WBMaxDE, m_WBMaxDA, row);
    event.Skip();
}
