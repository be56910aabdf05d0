// The solar control's dialog.
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Lays out the solar control's value rows and keeps them consistent while the user edits. The
// constructor taking a parent runs CreatePropGrid, which puts rows into m_Zeilen, each tied by a
// lambda to one value of the block. From then on rows are found by their name strings, so a name
// used in UpdatePropStates or OnPropertyGridChanged must match the one given at creation.
// UpdatePropStates locks rows according to the connected input groups, and OnPropertyGridChanged
// keeps on and off differences in order.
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
    // The input groups come first because they yield the template that the output groups at the
    // end are built from.
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = *GetPGParam();
    GetBezPropGroup()->AppendTo(grid);
    const auto kategorie = [&grid](const char* label) { r700FunkDlgRahmen::NeueKategorie(grid, label); };
    const r700FunkDlgRahmen::WertZeilen zeile{m_Zeilen, grid};
    using F = r700Funktion;
    kategorie(PTR_("Kollektortemperatur Maximum"));
    zeile(PTR_("T.Koll. Max"), "WKMax", false, [](F& f) -> Wert& { return Block(f).GetKMax(); });
    zeile("Diff. Ein", "WKMaxDE", false, [](F& f) -> Wert& { return Block(f).GetKMaxDE(); });
    zeile("Diff. Aus", "WKMaxDA", false, [](F& f) -> Wert& { return Block(f).GetKMaxDA(); });
    kategorie(PTR_("Kollektortemperatur Minimum"));
    // This row edits the value held by an input variable, as do WRMax and WBMax; these three pass
    // true. They are also the rows that UpdatePropStates locks once their input group is fed.
    zeile(PTR_("T.Koll. Min"), "WKMin", true, [](F& f) -> Wert& { return Block(f).GetKollMin().GetWert(); });
    zeile("Diff. Ein", "WKMinDE", false, [](F& f) -> Wert& { return Block(f).GetKMinDE(); });
    zeile("Diff. Aus", "WKMinDA", false, [](F& f) -> Wert& { return Block(f).GetKMinDA(); });
    kategorie("Referenztemperatur");
    zeile(PTR_("T.Ref. Max"), "WRMax", true, [](F& f) -> Wert& { return Block(f).GetRefMax().GetWert(); });
    zeile("Diff. Ein", "WRMaxDE", false, [](F& f) -> Wert& { return Block(f).GetRMaxDE(); });
    zeile("Diff. Aus", "WRMaxDA", false, [](F& f) -> Wert& { return Block(f).GetRMaxDA(); });
    kategorie("Differenz Koll. - Ref.");
    zeile("Diff. Ein", "WKoReDE", false, [](F& f) -> Wert& { return Block(f).GetDKRE(); });
    zeile("Diff. Aus", "WKoReDA", false, [](F& f) -> Wert& { return Block(f).GetDKRA(); });
    kategorie("Begrenzungstemperatur");
    zeile(PTR_("T.Beg. Max"), "WBMax", true, [](F& f) -> Wert& { return Block(f).GetBegMax().GetWert(); });
    zeile("Diff. Ein", "WBMaxDE", false, [](F& f) -> Wert& { return Block(f).GetBMaxDE(); });
    zeile("Diff. Aus", "WBMaxDA", false, [](F& f) -> Wert& { return Block(f).GetBMaxDA(); });
    kategorie(PTR_("Stabilisierungszeit"));
    zeile(PTR_("Dauer"), "WSD", false, [](F& f) -> Wert& { return Block(f).GetStabZ(); });
    zeile("von", "WSv", false, [](F& f) -> Wert& { return Block(f).GetSZfv(); });
    zeile("bis", "WSb", false, [](F& f) -> Wert& { return Block(f).GetSZfb(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

void r700DlgSolReg::UpdatePropStates()
{
    WertProperty* kMin = GetZeile("WKMin");
    // One row stands for all: CreatePropGrid adds them together, so if this one is missing the
    // others are too and must not be dereferenced.
    if (!kMin)
        return;
    kMin->EnableContent(!GruppeGespeist(*this, SolRegKollMin));
    GetZeile("WRMax")->EnableContent(!GruppeGespeist(*this, SolRegRefMax));
    // "E.V." only where an input supplies the value; without a limit
    // temperature its rows stay empty.
    const bool beg = GruppeGespeist(*this, SolRegBeg);
    WertProperty* bMax = GetZeile("WBMax");
    bMax->SetDisabledText(beg ? ZOTr("E.V.") : wxString());
    // Three cases: no limit temperature leaves the row locked and blank; a limit temperature with
    // a fed maximum locks it showing "E.V."; a limit temperature alone leaves it editable. Both
    // difference rows depend on the limit temperature alone.
    bMax->EnableContent(beg && !GruppeGespeist(*this, SolRegBegMax));
    GetZeile("WBMaxDE")->EnableContent(beg);
    GetZeile("WBMaxDA")->EnableContent(beg);
}

void r700DlgSolReg::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    // The changed row is passed along with the pairs. The three maximum pairs use the
    // less-or-equal rule, while the collector minimum and the collector-reference difference use
    // the opposite one.
    r700FunkDlgRahmen::HalteInOrdnung(*this, event.GetProperty(),
                                      {{"WKMaxDE", "WKMaxDA", r700EnsurePropLessEqual},
                                       {"WKMinDE", "WKMinDA", r700EnsurePropGreaterEqual},
                                       {"WRMaxDE", "WRMaxDA", r700EnsurePropLessEqual},
                                       {"WKoReDE", "WKoReDA", r700EnsurePropGreaterEqual},
                                       {"WBMaxDE", "WBMaxDA", r700EnsurePropLessEqual}});
    event.Skip();
}
