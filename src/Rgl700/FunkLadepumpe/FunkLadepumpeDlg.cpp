// The charging pump's dialog.
#include "Rgl700/FunkLadepumpe/FunkLadepumpe.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Builds the parameter grid of the charging pump block and keeps its rows consistent while the
// user edits. CreatePropGrid() gives each value row a name, and UpdatePropStates() and
// OnPropertyGridChanged() find the rows again by these names, so a renamed row has to be renamed
// there too. The ordering enforced between on and off differences is the one the block checks when
// it reads its image record.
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
    // The template made with the input groups is needed again for the output groups at the end, so
    // it has to live through the whole build.
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = *GetPGParam();
    GetBezPropGroup()->AppendTo(grid);
    const auto kategorie = [&grid](const char* label) { r700FunkDlgRahmen::NeueKategorie(grid, label); };
    const r700FunkDlgRahmen::WertZeilen zeile{m_Zeilen, grid};
    kategorie("Zubringertemperatur");
    // The accessor returns a reference into the block given to it, not a copy, so the row works on
    // that block's own value.
    zeile(PTR_("T.Zub. Min"), "WZMin", true,
          [](r700Funktion& f) -> Wert& { return Block(f).GetMin().GetWert(); });
    zeile("Diff. Ein", "WZMinDE", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDEZub(); });
    zeile("Diff. Aus", "WZMinDA", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDAZub(); });
    kategorie("Referenztemperatur");
    zeile(PTR_("T.Ref. Max"), "WRMax", true,
          [](r700Funktion& f) -> Wert& { return Block(f).GetMax().GetWert(); });
    zeile("Diff. Ein", "WRMaxDE", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDERef(); });
    zeile("Diff. Aus", "WRMaxDA", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDARef(); });
    kategorie(PTR_("Differenz Zub. - Ref."));
    zeile("Diff. Ein", "WZRDE", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDEZR(); });
    zeile("Diff. Aus", "WZRDA", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDAZR(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

void r700DlgLadepumpe::UpdatePropStates()
{
    WertProperty* zMin = GetZeile("WZMin");
    // The grid may not be built yet, as after the default constructor. One test covers both
    // limits, because CreatePropGrid() adds the two rows together.
    if (!zMin)
        return;
    // 3 and 4 are the input numbers of the two limits. A limit that is fed through its input
    // cannot be edited as a number.
    zMin->EnableContent(!GruppeGespeist(*this, 3));
    GetZeile("WRMax")->EnableContent(!GruppeGespeist(*this, 4));
}

void r700DlgLadepumpe::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    r700FunkDlgRahmen::HalteInOrdnung(*this, event.GetProperty(),
                                      {{"WZMinDE", "WZMinDA", r700EnsurePropGreaterEqual},
                                       {"WRMaxDE", "WRMaxDA", r700EnsurePropLessEqual},
                                       {"WZRDE", "WZRDA", r700EnsurePropGreaterEqual}});
    // Skipping lets wxWidgets pass the event on to further handlers.
    event.Skip();
}
