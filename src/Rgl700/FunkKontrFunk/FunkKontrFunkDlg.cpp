// The control function's dialog.
#include "Rgl700/FunkKontrFunk/FunkKontrFunk.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

#include <iterator>

// Builds and drives the property grid of the control function's dialog, a minimum and a maximum
// group of rows below two choices. CreatePropGrid lays the rows out, FunkToDlg fills them from a
// block and then derives which are visible and editable, and OnPropertyGridChanged keeps the rows
// consistent while the user edits. Rows are addressed by number, so the enum and the building
// order have to change together.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgKontrFunk, r700DlgFunktion);

namespace
{

// The rows by their number.
enum KontrZeile : int {
    // Numbering starts at 2, and the twelve rows built in CreatePropGrid follow without a gap,
    // categories included: KModus is 2, KKatMin 4, KZeitMax 13.
    KModus = 2,
    KFktGr,
    KKatMin,
    KMinWert,
    KMinDE,
    KMinDA,
    KZeitMin,
    KKatMax,
    KMaxWert,
    KMaxDE,
    KMaxDA,
    KZeitMax
};

} // namespace

// Builds no grid, which is why the update methods test m_Nr.Gebaut() before they touch a row.
r700DlgKontrFunk::r700DlgKontrFunk() = default;

r700DlgKontrFunk::r700DlgKontrFunk(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgKontrFunk::CreatePropGrid()
{
    using F = r700FunkKontrFunk;
    // Inserting or moving a line here shifts the numbers of the rows after it, so KontrZeile needs
    // the same change.
    BaueSeiten([&](r700ZeilenBau& bau) {
        bau.Wahl("Kontrolle", "WModus", Glied<&r700FunkKontrFunk::GetMod>);
        bau.Wahl("Funktionsgröße", "WFktGr", Glied<&r700FunkKontrFunk::GetFGr>);
        bau.Kategorie(PTRNC_("20", "Minimalwert"));
        bau.Zahl(PTRNC_("20", "Minimalwert"), "WMinWert", EigenerWert(F::Min), true);
        bau.Zahl("Diff. Ein", "WMinDE", Glied<&r700FunkKontrFunk::GetMinDfE>);
        bau.Zahl("Diff. Aus", "WMinDA", Glied<&r700FunkKontrFunk::GetMinDfA>);
        bau.Zahl(PTRNC_("22", "Verzögerungszeit"), "WZeitMin", Glied<&r700FunkKontrFunk::GetZtMin>);
        bau.Kategorie(PTRNCC_("20", "22", "Maximalwert"));
        bau.Zahl(PTRNCC_("20", "22", "Maximalwert"), "WMaxWert", EigenerWert(F::Max), true);
        bau.Zahl("Diff. Ein", "WMaxDE", Glied<&r700FunkKontrFunk::GetMaxDfE>);
        bau.Zahl("Diff. Aus", "WMaxDA", Glied<&r700FunkKontrFunk::GetMaxDfA>);
        bau.Zahl(PTRNC_("22", "Verzögerungszeit"), "WZeitMax", Glied<&r700FunkKontrFunk::GetZtMax>);
    });
}

bool r700DlgKontrFunk::FunkToDlg(const r700FunkKontrFunk& funk)
{
    // Filling comes first because UpdateModusRows reads the mode back from its row, not from funk.
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdateModusRows();
    UpdatePropStates();
    return ok;
}

void r700DlgKontrFunk::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    using r700FunkDlgRahmen::GruppeGespeist;
    // The input's own value can be edited only while GruppeGespeist is false for that input.
    GetWertZeile(KMinWert)->EnableContent(!GruppeGespeist(*this, r700FunkKontrFunk::Min));
    GetWertZeile(KMaxWert)->EnableContent(!GruppeGespeist(*this, r700FunkKontrFunk::Max));
}

void r700DlgKontrFunk::UpdateModusRows()
{
    if (!m_Nr.Gebaut())
        return;
    const int32_t modus = GetEnumZeile(KModus)->GetWertAt(r700WertKontrFunkModus());
    // Hiding a category takes its child rows along. A mode other than Maximum or Minimum leaves
    // both groups visible.
    GetZeile(KKatMin)->Hide(modus == r700FunkKontrFunk::Maximum);
    GetZeile(KKatMax)->Hide(modus == r700FunkKontrFunk::Minimum);
}

void r700DlgKontrFunk::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (m_Nr.Gebaut()) {
        if (row == GetZeile(KMinDE) || row == GetZeile(KMinDA)) {
            // The minimum side needs on difference <= off difference, the maximum side below the
            // reverse. The edited row is passed along as the third argument.
            r700EnsurePropLessEqual(GetZeile(KMinDE), GetZeile(KMinDA), row);
        } else if (row == GetZeile(KMaxDE) || row == GetZeile(KMaxDA)) {
            r700EnsurePropGreaterEqual(GetZeile(KMaxDE), GetZeile(KMaxDA), row);
        } else if (row == GetZeile(KModus)) {
            UpdateModusRows();
        } else if (row == GetZeile(KFktGr)) {
            // The block's own rule on a scratch block gives the new units
            // and ranges.
            const d2aSmrtPtr<r700FunkKontrFunk> temp(new r700FunkKontrFunk);
            // werte and ziele are parallel: entry i of one belongs to entry i of the other, for
            // reading and for writing back.
            const KontrZeile werte[] = {KMinWert, KMinDE, KMinDA, KMaxWert, KMaxDE, KMaxDA};
            Wert* ziele[] = {
                &temp->GetEingang(r700FunkKontrFunk::Min).GetWert(), &temp->GetMinDfE(), &temp->GetMinDfA(),
                &temp->GetEingang(r700FunkKontrFunk::Max).GetWert(), &temp->GetMaxDfE(), &temp->GetMaxDfA()};
            // The first failed read ends the loop, and then no row is rewritten.
            bool ok = GetEnumZeile(KFktGr)->GetWert(temp->GetFGr());
            for (size_t i = 0; ok && i < std::size(werte); ++i)
                ok = GetWertZeile(werte[i])->GetWert(*ziele[i]);
            if (ok) {
                temp->SetFktGr(temp->GetFGr());
                for (size_t i = 0; i < std::size(werte); ++i)
                    GetWertZeile(werte[i])->SetWert(*ziele[i]);
            }
        }
    }
    event.Skip();
}
