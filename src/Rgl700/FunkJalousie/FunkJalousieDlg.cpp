// The blind block's dialog.
#include "Rgl700/FunkJalousie/FunkJalousie.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgJalousie, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgJalousie, r700DlgFunktion)
    EVT_PG_CHANGED(ID_R700_MODUL_PARAM_GRID, r700DlgJalousie::OnPropertyGridChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    r700FunkJalousie& Ja(r700Funktion & funk)
    {
        return static_cast<r700FunkJalousie&>(funk);
    }

    template <Wert& (r700FunkJalousie::*get)()> Wert& JaWert(r700Funktion & f)
    {
        return (Ja(f).*get)();
    }
    template <r700WertSchaltbJalousie& (r700FunkJalousie::*get)()> WertEnum& JaWahl(r700Funktion & f)
    {
        return (Ja(f).*get)();
    }

} // namespace

r700DlgJalousie::r700DlgJalousie() = default;

r700DlgJalousie::r700DlgJalousie(wxWindow* parent) : r700DlgFunktion(parent)
{
    CreatePropGrid();
}

void r700DlgJalousie::CreatePropGrid()
{
    using JaDlgF = r700FunkJalousie;
    const d2aSmrtPtr<JaDlgF> vorlage(new JaDlgF);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    r700ZeilenBau bau(*this, m_Zeilen, m_Nr);
    bau.Kategorie("Jalousieeinstellungen");
    bau.Wahl("Lamellen", "WLam", [](r700Funktion& f) -> WertEnum& { return Ja(f).GetLam(); });
    bau.Zahl("Lamellenzeit", "WLammellenZt", JaWert<&JaDlgF::GetLamZt>);
    bau.Zahl("Totzeit Lamelle", "WTotztLamelle", JaWert<&JaDlgF::GetTZLam>);
    bau.Zahl("Lamellen waagrecht bei", "WLamWaagrBei", JaWert<&JaDlgF::GetLWb>);
    bau.Zahl("Verzögerung Richtungswechsel", "WVerzoegRw", JaWert<&JaDlgF::GetVerzRw>);
    bau.Zahl("Verzögerungszeit", "WVerzoegZt", JaWert<&JaDlgF::GetVerzZt>);
    bau.Kategorie("Autobetrieb");
    bau.Zahl(
        "Umschalten auf Autobetrieb um", "WUmschAuto",
        [](r700Funktion& f) -> Wert& { return Ja(f).GetEingang(JaDlgF::UmschA).GetWert(); }, true);
    bau.Kategorie("Handbetrieb");
    bau.Zahl("Langklickzeit", "WEKlickDauer", JaWert<&JaDlgF::GetEKlDa>);
    bau.Zahl("Doppelklickzeit", "WDKlickDauer", JaWert<&JaDlgF::GetDKlDa>);
    bau.Zahl("Handstellung Höhe", "WHandHoehe", JaWert<&JaDlgF::GetHandHo>);
    bau.Zahl("Handstellung Neigung", "WHandNeigung", JaWert<&JaDlgF::GetHandNe>);
    bau.Kategorie("Schließbedingungen");
    bau.Wahl("wenn Freigabe = Aus", "WFgAus", JaWahl<&JaDlgF::GetFGAus>);
    bau.Wahl("wenn Freigabe Autobetrieb = Aus", "WFgAutoAus", JaWahl<&JaDlgF::GetFrgAAus>);
    bau.Wahl("wenn Sicherheitsabsch.", "WWennSicherh", JaWahl<&JaDlgF::GetWSich>);
    bau.Ende();

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

bool r700DlgJalousie::FunkToDlg(const r700FunkJalousie& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdatePropStates();
    return ok;
}

bool r700DlgJalousie::DlgToFunk(r700FunkJalousie& funk)
{
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
}

void r700DlgJalousie::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    // The choice "Ja" is the second.
    const bool lamellen = GetEnumZeile(WLam)->GetChoiceSelection() == 1;
    for (int zeile : {WLammellenZt, WTotztLamelle, WLamWaagrBei, WHandNeigung})
        GetWertZeile(zeile)->EnableContent(lamellen);
    GetWertZeile(WUmschAuto)
        ->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, size_t(r700FunkJalousie::UmschA)));
}

void r700DlgJalousie::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    if (m_Nr.Gebaut() && event.GetProperty() == GetZeile(WLam))
        UpdatePropStates();
    event.Skip();
}
