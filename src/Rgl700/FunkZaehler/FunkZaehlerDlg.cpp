// The counter's dialog.
#include "Rgl700/FunkZaehler/FunkZaehler.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Edits the counter's mode, price, pulse settings and readings. SetFunk fills the rows from an
// updated copy of the block, and GetFunk writes them to the block itself. The connections decide
// which rows can be used; without an external reading the mode row decides as well. When the mode
// or function size changes, NeueEinheiten passes the readings through a temporary block to give
// them the matching unit.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgZaehler, r700DlgFunktion);

namespace
{

// Rows of the pulse counter that follow the mode: function size, divider,
// factor and the six directions.
constexpr int ZaeErsteImpulsZeile = r700DlgZaehler::FktGrZeile;
// Nine rows in all: offsets 0 to 2 are function size, divider and factor, 3 to 8 the directions. A
// row added to the group means a new offset here.
constexpr int ZaeLetzteImpulsZeile = ZaeErsteImpulsZeile + 8;

} // namespace

r700DlgZaehler::r700DlgZaehler() = default;

r700DlgZaehler::r700DlgZaehler(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgZaehler::CreatePropGrid()
{
    using Z = r700FunkZaehler;
    BaueSeiten([&](r700ZeilenBau& bau) {
        bau.Wahl("Modus", nullptr, Glied<&r700FunkZaehler::GetModus>);
        bau.Zahl("Preis pro Einheit", "Preis", EigenerWert(Z::Preis), true);
        bau.Zahl("Maximaler Zählschritt", "MaxZaehlsch", EigenerWert(Z::MaxZS), true);
        bau.Kategorie(PTRNC_("22", "Impulszähler"));
        bau.Wahl("Funktionsgröße", "WFktGr", Glied<&r700FunkZaehler::GetFktGr>);
        bau.Zahl("Teiler", "Teil", Glied<&r700FunkZaehler::GetTeil>);
        bau.Zahl("Faktor", "Fak", Glied<&r700FunkZaehler::GetFak>);
        static const char* const namen[Z::AnzZaehlEingaenge] = {"RE1", "RE2", "RE3", "RE4", "RE5", "RE6"};
        // The number is captured by value, so each row keeps its own input: n = 3 gives the row
        // "RE3" and the direction of input 3.
        for (int32_t n = 1; n <= Z::AnzZaehlEingaenge; ++n)
            bau.Wahl(
                "Zählrichtung Eingang %d", namen[n - 1],
                [n](r700Funktion& f) -> WertEnum& { return Block(f).GetRichtung(n); }, n);
        m_Stand.Baue(bau, [](r700Funktion& f) -> r700Zaehlerstand& { return Block(f).GetZs(); });
    });
}

void r700DlgZaehler::UpdatePropStates()
{
    // The row lookups below need the finished rows.
    if (!m_Nr.Gebaut())
        return;
    using r700FunkDlgRahmen::GruppeGespeist;
    wxPropertyGrid& grid = *GetPGParam();
    if (GruppeGespeist(*this, r700FunkZaehler::ExtZ)) {
        grid.HideProperty(GetZeile(ModusZeile), true);
        // Hiding the category also hides the rows under it, as wxPropertyGrid hides children by
        // default.
        grid.HideProperty(GetZeile(ImpulsZeile), true);
        GetWertZeile(MaxZeile)->EnableContent(!GruppeGespeist(*this, r700FunkZaehler::MaxZS));
    } else {
        r700ModusZaehler modus;
        // A mode row that cannot be read counts as not being a pulse counter, so the pulse rows
        // are then disabled.
        const bool impuls = GetEnumZeile(ModusZeile)->GetWert(modus) && modus.GetWert() == 1;
        for (int n = ZaeErsteImpulsZeile; n <= ZaeLetzteImpulsZeile; ++n) {
            // The range mixes number and choice rows; a null result here marks a choice row, which
            // is fetched by the other getter.
            if (WertProperty* zahl = GetWertZeile(n))
                zahl->EnableContent(impuls);
            else
                GetEnumZeile(n)->EnableContent(impuls);
        }
        grid.HideProperty(GetZeile(MaxZeile), true);
    }
    GetWertZeile(PreisZeile)->EnableContent(!GruppeGespeist(*this, r700FunkZaehler::Preis));
}

void r700DlgZaehler::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row == GetZeile(ModusZeile)) {
        // A new mode affects both the units and the rows that can be edited; a new function size
        // affects only the units.
        NeueEinheiten(false);
        UpdatePropStates();
    } else if (row == GetZeile(FktGrZeile)) {
        NeueEinheiten(true);
    }
    event.Skip();
}

void r700DlgZaehler::NeueEinheiten(bool nurFktGr)
{
    // A block of the dialog's own makes the units: it has no external
    // reading, so the rows' mode and function size decide.
    const d2aSmrtPtr<r700FunkZaehler> temp(new r700FunkZaehler);
    r700FunkZaehler& z = *temp;
    // A function size counts only for pulses, so the mode is set to 1 without asking its row.
    if (nurFktGr)
        z.GetModus() = 1;
    else if (!GetEnumZeile(ModusZeile)->GetWert(z.GetModus()))
        return;
    // If a row cannot be read, nothing is set back and the displayed readings stay as they are.
    if (!GetEnumZeile(FktGrZeile)->GetWert(z.GetFktGr()) || !m_Stand.Lies(z.GetZs()))
        return;
    if (nurFktGr)
        z.AssignFktGr(z.GetFktGr());
    else
        z.UpdateZaehlerstandEinh();
    // The readings return to their rows with the new unit and range, still held in the dialog and
    // not in the edited block.
    m_Stand.Setze(z.GetZs());
}

bool r700DlgZaehler::SetFunk(const r700FunkZaehler& funk)
{
    // A copy is brought up to date, so that the drawn block changes only
    // through the edit's command on OK.
    m_Aktuell = dynamic_cast<r700FunkZaehler*>(funk.Clone(1));
    // If no copy can be had, the block itself is shown as it stands, without the update.
    if (!m_Aktuell)
        return FunkToDlg(funk);
    m_Aktuell->UpdateEinVarStates();
    return FunkToDlg(*m_Aktuell);
}

bool r700DlgZaehler::GetFunk(r700FunkZaehler& funk)
{
    // The count and units are first matched to the block's present connections; the rows are
    // written after that. The block given here is the one being edited, not the copy shown.
    funk.UpdateEinVarStates();
    return DlgToFunk(funk);
}
