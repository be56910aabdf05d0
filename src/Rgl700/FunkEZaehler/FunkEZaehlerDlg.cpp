// The energy counter's dialog.
#include "Rgl700/FunkEZaehler/FunkEZaehler.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Shows the energy counter's settings and adapts the grid to two things: which inputs have
// sources, and which function size is chosen. UpdatePropStates hides the rows that do not apply to
// the way of counting. A change of the function size goes to FktGrGeaendert, which converts the
// affected rows by way of a temporary block.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgEZaehler, r700DlgFunktion);

r700DlgEZaehler::r700DlgEZaehler() = default;

r700DlgEZaehler::r700DlgEZaehler(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgEZaehler::CreatePropGrid()
{
    using E = r700FunkEZaehler;
    BaueSeiten([&](r700ZeilenBau& bau) {
        // Shorthand for rows that show the own value of an input, identified by its index.
        const auto eigen = [&bau](const char* label, const char* name, int32_t ev) {
            bau.Zahl(label, name, EigenerWert(ev), true);
        };
        bau.Wahl("Funktionsgröße", "WFktGr", Glied<&r700FunkEZaehler::GetFktGr>);
        eigen(PTRNCCC_("16", "20", "22", "Leistung"), "WPIn", E::PIn);
        eigen("Preis pro Einheit", "WPreis", E::Preis);
        bau.Zahl("Faktor", "WFaktor", Glied<&r700FunkEZaehler::GetFaktor>);
        bau.Wahl("Zählen, wenn Leistung", "WBedingung", Glied<&r700FunkEZaehler::GetBed>);
        bau.Wahl("Zählrichtung", "WRichtung", Glied<&r700FunkEZaehler::GetRic>);
        eigen("Maximaler Zählschritt", "MaxZaehlsch", E::MaxZS);
        // The meter rows are built by m_Stand, which gets a function to reach the meter of
        // whichever block it is given.
        m_Stand.Baue(bau, [](r700Funktion& f) -> r700Zaehlerstand& { return Block(f).GetZs(); });
    });
}

void r700DlgEZaehler::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    using E = r700FunkEZaehler;
    using r700FunkDlgRahmen::GruppeGespeist;
    wxPropertyGrid& grid = *GetPGParam();
    // With an external reading the rate and its evaluation play no part, so those four rows
    // disappear; otherwise the largest counting step does.
    if (GruppeGespeist(*this, E::ExtZ)) {
        for (int n : {PInZeile, FaktorZeile, BedZeile, RicZeile})
            grid.HideProperty(GetZeile(n), true);
        GetWertZeile(MaxZeile)->EnableContent(!GruppeGespeist(*this, E::MaxZS));
    } else {
        GetWertZeile(PInZeile)->EnableContent(!GruppeGespeist(*this, E::PIn));
        grid.HideProperty(GetZeile(MaxZeile), true);
    }
    GetWertZeile(PreisZeile)->EnableContent(!GruppeGespeist(*this, E::Preis));
}

void r700DlgEZaehler::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    if (event.GetProperty() == GetZeile(FktGrZeile))
        FktGrGeaendert();
    event.Skip();
}

void r700DlgEZaehler::FktGrGeaendert()
{
    using E = r700FunkEZaehler;
    // The conversion runs on a scratch block, so the block being edited stays untouched until the
    // dialog is read back.
    const d2aSmrtPtr<r700FunkEZaehler> temp(new r700FunkEZaehler);
    E& e = *temp;
    WertProperty* pin = GetWertZeile(PInZeile);
    WertProperty* max = GetWertZeile(MaxZeile);
    // All rows have to be readable before anything is written. If one is not, the grid keeps its
    // present contents rather than being converted in part.
    if (!GetEnumZeile(FktGrZeile)->GetWert(e.GetFktGr()) || !pin->GetWert(e.GetEingang(E::PIn).GetWert()) ||
        !max->GetWert(e.GetEingang(E::MaxZS).GetWert()) || !m_Stand.Lies(e.GetZs()))
        return;
    // The argument is the block's own member, so nothing is assigned and only the units and ranges
    // are derived again, which the following lines put into the rows.
    e.SetFktGr(e.GetFktGr());
    pin->SetWert(e.GetEingang(E::PIn).GetWert());
    max->SetWert(e.GetEingang(E::MaxZS).GetWert());
    m_Stand.Setze(e.GetZs());
}
