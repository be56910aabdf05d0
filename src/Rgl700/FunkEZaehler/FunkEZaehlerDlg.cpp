// The energy counter's dialog.
#include "Rgl700/FunkEZaehler/FunkEZaehler.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgEZaehler, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgEZaehler, r700DlgFunktion)
    EVT_PG_CHANGED(ID_R700_MODUL_PARAM_GRID, r700DlgEZaehler::OnPropertyGridChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    r700FunkEZaehler& EZaehler(r700Funktion & funk)
    {
        return static_cast<r700FunkEZaehler&>(funk);
    }

} // namespace

r700DlgEZaehler::r700DlgEZaehler() = default;

r700DlgEZaehler::r700DlgEZaehler(wxWindow* parent) : r700DlgFunktion(parent)
{
    CreatePropGrid();
}

void r700DlgEZaehler::CreatePropGrid()
{
    using E = r700FunkEZaehler;
    const d2aSmrtPtr<r700FunkEZaehler> vorlage(new r700FunkEZaehler);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    r700ZeilenBau bau(*this, m_Zeilen, m_Nr);
    const auto eigen = [&bau](const char* label, const char* name, int32_t ev) {
        bau.Zahl(
            label, name, [ev](r700Funktion& f) -> Wert& { return EZaehler(f).GetEingang(ev).GetWert(); },
            true);
    };
    bau.Wahl("Funktionsgröße", "WFktGr", [](r700Funktion& f) -> WertEnum& { return EZaehler(f).GetFktGr(); });
    eigen("Leistung", "WPIn", E::PIn);
    eigen("Preis pro Einheit", "WPreis", E::Preis);
    bau.Zahl("Faktor", "WFaktor", [](r700Funktion& f) -> Wert& { return EZaehler(f).GetFaktor(); });
    bau.Wahl("Zählen, wenn Leistung", "WBedingung",
             [](r700Funktion& f) -> WertEnum& { return EZaehler(f).GetBed(); });
    bau.Wahl("Zählrichtung", "WRichtung", [](r700Funktion& f) -> WertEnum& { return EZaehler(f).GetRic(); });
    eigen("Maximaler Zählschritt", "MaxZaehlsch", E::MaxZS);
    m_Stand.Baue(bau, [](r700Funktion& f) -> r700Zaehlerstand& { return EZaehler(f).GetZs(); });
    bau.Ende();

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

bool r700DlgEZaehler::FunkToDlg(const r700FunkEZaehler& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdatePropStates();
    return ok;
}

bool r700DlgEZaehler::DlgToFunk(r700FunkEZaehler& funk)
{
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
}

void r700DlgEZaehler::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    using E = r700FunkEZaehler;
    using r700FunkDlgRahmen::GruppeGespeist;
    wxPropertyGrid& grid = *GetPGParam();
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
    const d2aSmrtPtr<r700FunkEZaehler> temp(new r700FunkEZaehler);
    E& e = *temp;
    WertProperty* pin = GetWertZeile(PInZeile);
    WertProperty* max = GetWertZeile(MaxZeile);
    if (!GetEnumZeile(FktGrZeile)->GetWert(e.GetFktGr()) || !pin->GetWert(e.GetEingang(E::PIn).GetWert()) ||
        !max->GetWert(e.GetEingang(E::MaxZS).GetWert()) || !m_Stand.Lies(e.GetZs()))
        return;
    e.SetFktGr(e.GetFktGr());
    pin->SetWert(e.GetEingang(E::PIn).GetWert());
    max->SetWert(e.GetEingang(E::MaxZS).GetWert());
    m_Stand.Setze(e.GetZs());
}
