// The shading block's dialog.
#include "Rgl700/FunkBeschattung/FunkBeschattung.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgBeschattung, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgBeschattung, r700DlgFunktion)
    EVT_PG_CHANGED(ID_R700_MODUL_PARAM_GRID, r700DlgBeschattung::OnPropertyGridChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    r700FunkBeschattung& Bs(r700Funktion & funk)
    {
        return static_cast<r700FunkBeschattung&>(funk);
    }

    // A number row of the block's parameters.
    template <Wert& (r700FunkBeschattung::*get)()> Wert& BsWert(r700Funktion & f)
    {
        return (Bs(f).*get)();
    }
    template <r700WertSchaltbBeschattung& (r700FunkBeschattung::*get)()> WertEnum& BsWahl(r700Funktion & f)
    {
        return (Bs(f).*get)();
    }

} // namespace

r700DlgBeschattung::r700DlgBeschattung() = default;

r700DlgBeschattung::r700DlgBeschattung(wxWindow* parent) : r700DlgFunktion(parent)
{
    CreatePropGrid();
}

void r700DlgBeschattung::CreatePropGrid()
{
    using BsDlgF = r700FunkBeschattung;
    const d2aSmrtPtr<BsDlgF> vorlage(new BsDlgF);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    r700ZeilenBau bau(*this, m_Zeilen, m_Nr);
    bau.Kategorie("Allgemein");
    bau.Wahl("Lamellen", "WLam", [](r700Funktion& f) -> WertEnum& { return Bs(f).GetLam(); });
    bau.Zahl("Breite", "WLamBreite", BsWert<&BsDlgF::GetLBr>);
    bau.Zahl("Abstand", "WLamAbstand", BsWert<&BsDlgF::GetLAb>);
    bau.Zahl("Lamellen waagrecht bei", "WLamWaagrBei", BsWert<&BsDlgF::GetLWb>);
    bau.Zahl("Neigung Oberschiene", "WNeigObersch", BsWert<&BsDlgF::GetNgO>);
    bau.Kategorie("Fenstereinstellungen");
    bau.Zahl("Himmelsrichtung", "WHimmelsr", BsWert<&BsDlgF::GetHiR>);
    bau.Zahl("Diff. Ein", "WRichtungDE", BsWert<&BsDlgF::GetRDE>);
    bau.Zahl("Diff. Aus", "WRichtungDA", BsWert<&BsDlgF::GetRDA>);
    bau.Zahl("Korrektur Sonnenhöhe", "WKorrSonnenh", BsWert<&BsDlgF::GetKoSH>);
    bau.Zahl("Minimale Sonnenhöhe", "WMinSonnenh", BsWert<&BsDlgF::GetMinSH>);
    bau.Zahl("Maximale Sonnenhöhe", "WMaxSonnenh", BsWert<&BsDlgF::GetMaxSH>);
    bau.Kategorie("Beschattungseinstellungen");
    bau.Zahl("Intervallzeit", "WIntervallzt", BsWert<&BsDlgF::GetIntzt>);
    bau.Zahl(
        "Max. Beschattungshöhe", "WMaxBeschatth",
        [](r700Funktion& f) -> Wert& { return Bs(f).GetEingang(BsDlgF::MaxBH).GetWert(); }, true);
    bau.Kategorie("Schaltbedingungen");
    bau.Wahl("wenn Freigabe = Aus", "WFgAus", BsWahl<&BsDlgF::GetFGAus>);
    bau.Wahl("wenn Freigabe Autobetrieb = Aus", "WFgAutoAus", BsWahl<&BsDlgF::GetFGAAus>);
    bau.Wahl("wenn Beschattungsbereich Ende", "WWBeschattBerEnde", BsWahl<&BsDlgF::GetWBBEnde>);
    bau.Wahl("wenn max. Sonnenhöhe", "WWMaxSonnenh", BsWahl<&BsDlgF::GetWMaxSH>);
    bau.Ende();

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

bool r700DlgBeschattung::FunkToDlg(const r700FunkBeschattung& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdatePropStates();
    return ok;
}

bool r700DlgBeschattung::DlgToFunk(r700FunkBeschattung& funk)
{
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
}

void r700DlgBeschattung::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    // The choice "Ja" is the second.
    const bool lamellen = GetEnumZeile(WLam)->GetChoiceSelection() == 1;
    for (int zeile = WLamBreite; zeile <= WNeigObersch; ++zeile)
        GetWertZeile(zeile)->EnableContent(lamellen);
    GetWertZeile(WMaxBeschatth)
        ->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, size_t(r700FunkBeschattung::MaxBH)));
}

void r700DlgBeschattung::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (m_Nr.Gebaut()) {
        if (row == GetZeile(WRichtungDE) || row == GetZeile(WRichtungDA))
            r700EnsurePropLessEqual(GetZeile(WRichtungDE), GetZeile(WRichtungDA), row);
        else if (row == GetZeile(WLam))
            UpdatePropStates();
    }
    event.Skip();
}
