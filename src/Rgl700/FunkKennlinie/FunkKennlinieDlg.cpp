// The three-dimensional characteristic's dialog.
#include "Rgl700/FunkKennlinie/FunkKennlinie.h"
#include "common/ZOTranslation.h"

#include <wx/propgrid/propgrid.h>

// Edits the surface characteristic in property rows, using m_Kennlinie as a working copy for
// ranges, rising order and the texts of the Z rows. FunkToDlg fills rows and copy,
// OnPropertyGridChanged carries a change through the copy back into the rows, and DlgToFunk reads
// the rows into the real block. The Z rows depend on both axes, so changes to X or Y end in
// UpdateZZeilen. Z values themselves stay in their rows and are fetched into the copy only when
// the Z quantity changes.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgKennlinie, r700DlgFunktion);

namespace
{

// Also the stride of the Z array, so it has to stay equal to the block's AnzMax.
constexpr int32_t KlDlgMax = r700FunkKennlinie::AnzMax;

// Input groups (pin order) of the own values.
constexpr size_t KlGruppeEFgA = 1;
constexpr size_t KlGruppeEVx = 2;
constexpr size_t KlGruppeEVy = 3;

WertProperty* KlZeile(wxPropertyGrid& grid, wxPGProperty* parent, const wxString& label, const wxString& name)
{
    auto* row = new WertProperty(label, name, wxString());
    grid.AppendIn(parent, row);
    return row;
}

} // namespace

r700DlgKennlinie::r700DlgKennlinie() = default;

r700DlgKennlinie::r700DlgKennlinie(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    CreatePropGrid();
}

void r700DlgKennlinie::CreatePropGrid()
{
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = *GetPGParam();
    wxPGProperty* kategorie = r700FunkDlgRahmen::NeueParameterSeite(*this);
    using F = r700FunkKennlinie;
    // The row accessors capture this helper by value because m_Zeilen uses them long after this
    // method has returned. The cast relies on being given an r700FunkKennlinie.
    const auto k = [](r700Funktion& f) -> F& { return static_cast<F&>(f); };
    m_ZeileFktGrX = m_Zeilen.AddEnum(
        grid, ZOTr("Funktionsgröße X"), "WFktGrX",
        [k](r700Funktion& f) -> WertEnum& { return k(f).GetFktGrX(); }, kategorie);
    m_ZeileFktGrY = m_Zeilen.AddEnum(
        grid, ZOTr("Funktionsgröße Y"), "WFktGrY",
        [k](r700Funktion& f) -> WertEnum& { return k(f).GetFktGrY(); }, kategorie);
    m_ZeileFktGrZ = m_Zeilen.AddEnum(
        grid, ZOTr("Funktionsgröße Z"), "WFktGrZ",
        [k](r700Funktion& f) -> WertEnum& { return k(f).GetFktGrZ(); }, kategorie);
    kategorie = r700FunkDlgRahmen::NeueKategorie(grid, "");
    m_ZeileEFgA = m_Zeilen.AddWert(
        grid, ZOTr("Ergebnis (Freig.=Aus)"), "WEFgA", ZOTr("E.V."),
        [k](r700Funktion& f) -> Wert& { return k(f).GetEFgA().GetWert(); }, kategorie);
    m_ZeileEVx = m_Zeilen.AddWert(
        grid, ZOTr("Variable X"), "WEVx", ZOTr("E.V."),
        [k](r700Funktion& f) -> Wert& { return k(f).GetEVx().GetWert(); }, kategorie);
    m_ZeileEVy = m_Zeilen.AddWert(
        grid, ZOTr("Variable Y"), "WEVy", ZOTr("E.V."),
        [k](r700Funktion& f) -> Wert& { return k(f).GetEVy().GetWert(); }, kategorie);

    // Builds the count row and all point rows of one axis and returns the count row. It captures
    // by reference, which is enough as it is called only within this method.
    const auto achse = [&](const char* titel, const char* anzName, const char* label, const char* name,
                           Achse& zeilen) {
        wxPGProperty* kat = r700FunkDlgRahmen::NeueKategorie(grid, titel);
        // The count rows are not part of m_Zeilen, so FunkToDlg and DlgToFunk have to transfer
        // them separately.
        auto* anz = new WertAnzahlProperty(ZOTr("Anzahl"), anzName);
        grid.AppendIn(kat, anz);
        for (int32_t i = 0; i < KlDlgMax; ++i)
            zeilen[size_t(i)] =
                KlZeile(grid, kat, wxString::Format(ZOTr(label), i + 1), wxString::Format(name, i + 1));
        return anz;
    };
    m_ZeileAnzX = achse("X-Werte", "WAnzX", "X %d", "Wx%d", m_ZeilenX);
    m_ZeileAnzY = achse("Y-Werte", "WAnzY", "Y %d", "Wy%d", m_ZeilenY);

    kategorie = r700FunkDlgRahmen::NeueKategorie(grid, "Z-Werte");
    for (int32_t x = 0; x < KlDlgMax; ++x)
        for (int32_t y = 0; y < KlDlgMax; ++y) {
            // Numbers the cell by its place in the full grid, which keeps the property names
            // unique and fixed whatever the counts are.
            const int n = KlDlgMax * x + y + 1;
            wxPGProperty* xy = grid.AppendIn(
                kategorie, new wxStringProperty(wxString::Format(ZOTr("X %d, Y %d"), x + 1, y + 1),
                                                wxString::Format("WzXY%d", n)));
            // This row only shows the X and Y values of the cell; the editable Z value is its
            // child and gets its label in UpdateZZeilen.
            xy->ChangeFlag(wxPG_PROP_READONLY, true);
            m_ZeilenXY[size_t(x)][size_t(y)] = xy;
            m_ZeilenZ[size_t(x)][size_t(y)] = KlZeile(grid, xy, wxString(), wxString::Format("Wz%d", n));
        }
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

// ------------------------------------------------------------ transfers

void r700DlgKennlinie::SchreibZ(const r700KennlinieWertArray& werte)
{
    // One pass per X point: the run of its Y values begins at KlDlgMax * x. Cells beyond the
    // counts are transferred too, so their values are kept while hidden.
    for (int32_t x = 0; x < KlDlgMax; ++x)
        r700SchreibPunkte(m_ZeilenZ[size_t(x)], werte, KlDlgMax * x);
}

bool r700DlgKennlinie::LiesZ(r700KennlinieWertArray& werte) const
{
    // Stops at the first run that cannot be read; runs before it are already stored in the array.
    for (int32_t x = 0; x < KlDlgMax; ++x)
        if (!r700LiesPunkte(m_ZeilenZ[size_t(x)], werte, KlDlgMax * x))
            return false;
    return true;
}

bool r700DlgKennlinie::FunkToDlg(const r700FunkKennlinie& funk)
{
    auto& f = const_cast<r700FunkKennlinie&>(funk);
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    // Points are shown only if the frame could fill the other rows; the working copy below is
    // brought up to date in either case.
    if (ok) {
        m_ZeileAnzX->SetWert(f.GetAnzX());
        m_ZeileAnzY->SetWert(f.GetAnzY());
        r700SchreibPunkte(m_ZeilenX, f.GetWerteX());
        r700SchreibPunkte(m_ZeilenY, f.GetWerteY());
        SchreibZ(f.GetWerteZ());
    }
    // Z quantity, Z points and the own input values are left out, because the change handler reads
    // them from their rows before it uses them.
    m_Kennlinie->GetFktGrX() = f.GetFktGrX();
    m_Kennlinie->GetFktGrY() = f.GetFktGrY();
    m_Kennlinie->GetAnzX() = f.GetAnzX();
    m_Kennlinie->GetAnzY() = f.GetAnzY();
    m_Kennlinie->GetWerteX() = f.GetWerteX();
    m_Kennlinie->GetWerteY() = f.GetWerteY();
    UpdatePropStates();
    return ok;
}

bool r700DlgKennlinie::DlgToFunk(r700FunkKennlinie& funk)
{
    const bool ok = r700FunkDlgRahmen::LesenEinVar(*this, funk, funk.Glieder()) && m_Zeilen.Get(funk) &&
                    m_ZeileAnzX->GetWert(funk.GetAnzX()) && m_ZeileAnzY->GetWert(funk.GetAnzY());
    // Quantities first, then counts, then points: the points are read against the ranges these
    // calls set up. They run even after a failed read, and the result then still is false with the
    // block partly changed.
    funk.GetWerteX().SetFktGr(funk.GetFktGrX());
    funk.GetWerteY().SetFktGr(funk.GetFktGrY());
    funk.GetWerteZ().SetFktGr(funk.GetFktGrZ());
    funk.SetzeAnzahlen();
    return ok && r700LiesPunkte(m_ZeilenX, funk.GetWerteX()) && r700LiesPunkte(m_ZeilenY, funk.GetWerteY()) &&
           LiesZ(funk.GetWerteZ()) && r700FunkDlgRahmen::LesenAusVar(*this, funk.Glieder());
}

// ----------------------------------------------------------------- states

void r700DlgKennlinie::UpdatePropStates()
{
    // Without rows, as after the default constructor, there is nothing to update.
    if (!m_ZeileEFgA)
        return;
    using r700FunkDlgRahmen::GruppeGespeist;
    // An own value can be edited only while nothing feeds its input.
    m_ZeileEFgA->EnableContent(!GruppeGespeist(*this, KlGruppeEFgA));
    m_ZeileEVx->EnableContent(!GruppeGespeist(*this, KlGruppeEVx));
    m_ZeileEVy->EnableContent(!GruppeGespeist(*this, KlGruppeEVy));
    r700ZeigPunkte(m_ZeilenX, m_Kennlinie->GetAnzX().GetWert());
    r700ZeigPunkte(m_ZeilenY, m_Kennlinie->GetAnzY().GetWert());
    UpdateZZeilen();
}

void r700DlgKennlinie::UpdateZZeilen()
{
    const r700FunkKennlinie& k = *m_Kennlinie;
    // Counts only visible cells, so the labels have no gaps: with 2 X and 3 Y points the first
    // cell of the second X is labelled Z 4.
    int n = 0;
    for (int32_t x = 0; x < KlDlgMax; ++x)
        for (int32_t y = 0; y < KlDlgMax; ++y) {
            // A cell needs both its X and its Y point in use; a count of 0 on either axis hides
            // the whole grid.
            const bool zeigen = x < k.GetAnzX().GetWert() && y < k.GetAnzY().GetWert();
            if (zeigen) {
                m_ZeilenXY[size_t(x)][size_t(y)]->SetValue(
                    wxString::Format(ZOTr("X = %s  Y = %s"), k.GetWerteX()[x].GetTextZahlEh(),
                                     k.GetWerteY()[y].GetTextZahlEh()));
                m_ZeilenZ[size_t(x)][size_t(y)]->SetLabel(wxString::Format(ZOTr("Z %d"), ++n));
            }
            // Hiding the parent row takes the Z row below it along. The texts of hidden cells are
            // left as they are and renewed when the cell is shown again.
            m_ZeilenXY[size_t(x)][size_t(y)]->Hide(!zeigen);
        }
}

void r700DlgKennlinie::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    r700FunkKennlinie& k = *m_Kennlinie;
    const wxPGProperty* row = event.GetProperty();
    if (row == m_ZeileFktGrX || row == m_ZeileFktGrY) {
        const bool x = row == m_ZeileFktGrX;
        WertEnumProperty* fktGrZeile = x ? m_ZeileFktGrX : m_ZeileFktGrY;
        WertProperty* evZeile = x ? m_ZeileEVx : m_ZeileEVy;
        r700EinVar& ev = x ? k.GetEVx() : k.GetEVy();
        r700WertFktGr& fktGr = x ? k.GetFktGrX() : k.GetFktGrY();
        // The own value is fetched from its row first, so that the setter adapts what the user
        // sees and not an older value. The axis points need no such step, as the copy follows
        // their edits.
        if (fktGrZeile->GetWert(fktGr) && evZeile->GetWert(ev.GetWert())) {
            x ? k.SetFktGrX(fktGr) : k.SetFktGrY(fktGr);
            evZeile->SetWert(ev.GetWert());
            r700SchreibPunkte(x ? m_ZeilenX : m_ZeilenY, x ? k.GetWerteX() : k.GetWerteY());
            UpdateZZeilen();
        }
    } else if (row == m_ZeileFktGrZ) {
        // Edits of Z points have no branch here, so the whole grid is read into the copy before
        // the quantity changes.
        if (m_ZeileFktGrZ->GetWert(k.GetFktGrZ()) && m_ZeileEFgA->GetWert(k.GetEFgA().GetWert()) &&
            LiesZ(k.GetWerteZ())) {
            k.SetFktGrZ(k.GetFktGrZ());
            m_ZeileEFgA->SetWert(k.GetEFgA().GetWert());
            SchreibZ(k.GetWerteZ());
        }
    } else if (row == m_ZeileAnzX || row == m_ZeileAnzY) {
        const bool x = row == m_ZeileAnzX;
        Wert& anz = x ? k.GetAnzX() : k.GetAnzY();
        r700KennlinieWertArray& werte = x ? k.GetWerteX() : k.GetWerteY();
        if ((x ? m_ZeileAnzX : m_ZeileAnzY)->GetWert(anz)) {
            // The new count shifts the range of each rising point, so values may move and the rows
            // are written again before they are shown or hidden.
            werte.SetAnz(anz.GetWert());
            r700SchreibPunkte(x ? m_ZeilenX : m_ZeilenY, werte);
            r700ZeigPunkte(x ? m_ZeilenX : m_ZeilenY, anz.GetWert());
            UpdateZZeilen();
        }
    } else if (const int32_t ix = r700PunktVonZeile(m_ZeilenX, row), iy = r700PunktVonZeile(m_ZeilenY, row);
               ix >= 0 || iy >= 0) {
        // A row belongs to one axis at most, so the index that is not negative tells which.
        const bool x = ix >= 0;
        const Achse& zeilen = x ? m_ZeilenX : m_ZeilenY;
        r700KennlinieWertArray& werte = x ? k.GetWerteX() : k.GetWerteY();
        if (r700LiesPunkte(zeilen, werte)) {
            // The edited point stays and the others make room: 5, 6, 7 with the first set to 7
            // becomes 7, 8, 9 if the range allows.
            werte.MakeSteigend(x ? ix : iy);
            r700SchreibPunkte(zeilen, werte);
            UpdateZZeilen();
        }
    }
    // Passes the event on to further handlers, whichever row it came from.
    event.Skip();
}
