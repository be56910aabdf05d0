// The two-dimensional characteristic's dialog.
#include "Rgl700/FunkKennlin2d/FunkKennlin2d.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "common/ZOTranslation.h"

#include <wx/propgrid/propgrid.h>

// Edits the two-dimensional characteristic in property rows, with m_Kennlinie as a working copy
// beside the real block. FunkToDlg fills the rows and parts of the copy. Changes to a quantity,
// the count or an X value are worked out on the copy and written back to the rows. DlgToFunk then
// reads the rows into the block, which stays untouched until then.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgKennlin2d, r700DlgFunktion);

namespace
{

// The input group (pin order) of the result while disabled.
constexpr size_t Kl2dGruppeEFgA = 1;

} // namespace

// Creates no rows. The dynamic class macro needs a default constructor.
r700DlgKennlin2d::r700DlgKennlin2d() = default;

r700DlgKennlin2d::r700DlgKennlin2d(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    CreatePropGrid();
}

void r700DlgKennlin2d::CreatePropGrid()
{
    // The input groups come first and yield the template that the output groups at the end are
    // built from.
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = *GetPGParam();
    GetBezPropGroup()->AppendTo(grid);
    wxPGProperty* kategorie = r700FunkDlgRahmen::NeueKategorie(grid, "Funktionsgröße");
    // The accessor takes the block as an argument instead of binding one, so the same row list can
    // serve whichever block is passed in.
    m_ZeileFktGrX = m_Zeilen.AddEnum(
        grid, ZOTr("Eingang"), "WFktGrX", [](r700Funktion& f) -> WertEnum& { return Block(f).GetFktGrX(); },
        kategorie);
    m_ZeileFktGrY = m_Zeilen.AddEnum(
        grid, ZOTr("Ausgang"), "WFktGrY", [](r700Funktion& f) -> WertEnum& { return Block(f).GetFktGrY(); },
        kategorie);
    kategorie = grid.Append(new wxPropertyCategory(wxString(), wxPG_LABEL));
    m_ZeileEFgA = m_Zeilen.AddWert(
        grid, ZOTr("Ergebnis (Freig.=Aus)"), "WEFgA", ZOTr("E.V."),
        [](r700Funktion& f) -> Wert& { return Block(f).GetEFgA().GetWert(); }, kategorie);
    kategorie = r700FunkDlgRahmen::NeueKategorie(grid, "Werte");
    m_ZeileAnz = m_Zeilen.AddWert(
        grid, ZOTr("Anzahl"), "WAnz", wxString(), [](r700Funktion& f) -> Wert& { return Block(f).GetAnz(); },
        kategorie);
    const wxString eingang = ZOTr("Eingangswert %d"), ausgang = ZOTr("Ausgangswert %d");
    // Rows for the full capacity are made once; a change of the count only shows or hides them.
    for (int32_t i = 0; i < r700FunkKennlin2d::AnzMax; ++i) {
        auto* x =
            new WertProperty(wxString::Format(eingang, i + 1), wxString::Format("Wx%d", i + 1), wxString());
        grid.AppendIn(kategorie, x);
        auto* y =
            new WertProperty(wxString::Format(ausgang, i + 1), wxString::Format("Wy%d", i + 1), wxString());
        // The output row is a child of its input row, so showing or hiding m_ZeilenX covers both.
        grid.AppendIn(x, y);
        m_ZeilenX[size_t(i)] = x;
        m_ZeilenY[size_t(i)] = y;
    }
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

bool r700DlgKennlin2d::FunkToDlg(const r700FunkKennlin2d& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    if (ok) {
        r700SchreibPunkte(m_ZeilenX, funk.GetWerteX());
        r700SchreibPunkte(m_ZeilenY, funk.GetWerteY());
    }
    auto& f = const_cast<r700FunkKennlin2d&>(funk);
    // Only the X side and the count are copied. The Y quantity, the Y points and the own result
    // are read from their rows when the Y quantity changes.
    m_Kennlinie->GetFktGrX() = f.GetFktGrX();
    m_Kennlinie->GetAnz() = funk.GetAnz();
    m_Kennlinie->GetWerteX() = funk.GetWerteX();
    // Comes after the copying, because the visible rows depend on the count in m_Kennlinie.
    UpdatePropStates();
    return ok;
}

bool r700DlgKennlin2d::DlgToFunk(r700FunkKennlin2d& funk)
{
    const bool ok = r700FunkDlgRahmen::LesenEinVar(*this, funk, funk.Glieder()) && m_Zeilen.Get(funk);
    // The rows wrote quantities and count straight into the members, past the setters. The arrays
    // must take them over before the points are read, or the points would meet the old ranges. A
    // false result can leave the block partly written.
    funk.GetWerteX().SetFktGr(funk.GetFktGrX());
    funk.GetWerteY().SetFktGr(funk.GetFktGrY());
    funk.SetzeAnzahl();
    return ok && r700LiesPunkte(m_ZeilenX, funk.GetWerteX()) && r700LiesPunkte(m_ZeilenY, funk.GetWerteY()) &&
           r700FunkDlgRahmen::LesenAusVar(*this, funk.Glieder());
}

void r700DlgKennlin2d::UpdatePropStates()
{
    if (!m_ZeileEFgA)
        return;
    m_ZeileEFgA->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, Kl2dGruppeEFgA));
    r700ZeigPunkte(m_ZeilenX, m_Kennlinie->GetAnz().GetWert());
}

void r700DlgKennlin2d::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    r700FunkKennlin2d& k = *m_Kennlinie;
    const wxPGProperty* row = event.GetProperty();
    if (row == m_ZeileFktGrX) {
        if (m_ZeileFktGrX->GetWert(k.GetFktGrX())) {
            k.SetFktGrX(k.GetFktGrX());
            r700SchreibPunkte(m_ZeilenX, k.GetWerteX());
        }
    } else if (row == m_ZeileFktGrY) {
        // Edits of Y points have no branch of their own here, so the copy first fetches them from
        // the rows before the new quantity is applied.
        if (m_ZeileFktGrY->GetWert(k.GetFktGrY()) && m_ZeileEFgA->GetWert(k.GetEFgA().GetWert()) &&
            r700LiesPunkte(m_ZeilenY, k.GetWerteY())) {
            k.SetFktGrY(k.GetFktGrY());
            m_ZeileEFgA->SetWert(k.GetEFgA().GetWert());
            r700SchreibPunkte(m_ZeilenY, k.GetWerteY());
        }
    } else if (row == m_ZeileAnz) {
        if (m_ZeileAnz->GetWert(k.GetAnz())) {
            k.GetWerteX().SetAnz(k.GetAnz().GetWert());
            r700SchreibPunkte(m_ZeilenX, k.GetWerteX());
            r700ZeigPunkte(m_ZeilenX, k.GetAnz().GetWert());
        }
    } else if (const int32_t i = r700PunktVonZeile(m_ZeilenX, row); i >= 0) {
        if (r700LiesPunkte(m_ZeilenX, k.GetWerteX())) {
            // The edited point keeps its value and its neighbours give way: 10, 20, 30 with the
            // second set to 35 becomes 10, 35, 36 if the range allows.
            k.GetWerteX().MakeSteigend(i);
            r700SchreibPunkte(m_ZeilenX, k.GetWerteX());
        }
    }
    event.Skip();
}
