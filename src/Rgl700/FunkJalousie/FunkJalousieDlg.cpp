// The blind block's dialog.
#include "Rgl700/FunkJalousie/FunkJalousie.h"
#include "common/ZOTranslation.h"

#include <wx/propgrid/propgrid.h>

// Builds the blind block's settings table and keeps its row states in step with the entries.
// CreatePropGrid binds the rows to values of the block through accessors, grouped under
// categories. UpdatePropStates then reads the slat choice and the input state and enables or
// disables the rows that depend on them. A change of the slat choice runs it again, so the table
// reacts before anything is written back to the block.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgJalousie, r700DlgFunktion);

r700DlgJalousie::r700DlgJalousie() = default;

r700DlgJalousie::r700DlgJalousie(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    // A virtual call made here still reaches this class's own version, as the object is no further
    // derived while its constructor runs.
    CreatePropGrid();
}

void r700DlgJalousie::CreatePropGrid()
{
    using F = r700FunkJalousie;
    BaueSeiten([](r700ZeilenBau& bau) {
        bau.Kategorie("Jalousieeinstellungen");
        bau.Wahl(PTR_("Lamellen"), "WLam", Glied<&F::GetLam>);
        bau.Zahl(PTR_("Lamellenzeit"), "WLammellenZt", Glied<&F::GetLamZt>);
        bau.Zahl(PTR_("Totzeit Lamelle"), "WTotztLamelle", Glied<&F::GetTZLam>);
        bau.Zahl(PTR_("Lamellen waagrecht bei"), "WLamWaagrBei", Glied<&F::GetLWb>);
        bau.Zahl(PTR_("Verzögerung Richtungswechsel"), "WVerzoegRw", Glied<&F::GetVerzRw>);
        bau.Zahl(PTRNC_("22", "Verzögerungszeit"), "WVerzoegZt", Glied<&F::GetVerzZt>);
        bau.Kategorie(PTRNC_("22", "Autobetrieb"));
        bau.Zahl(PTR_("Umschalten auf Autobetrieb um"), "WUmschAuto", EigenerWert(F::UmschA), true);
        bau.Kategorie("Handbetrieb");
        bau.Zahl(PTR_("Langklickzeit"), "WEKlickDauer", Glied<&F::GetEKlDa>);
        bau.Zahl(PTR_("Doppelklickzeit"), "WDKlickDauer", Glied<&F::GetDKlDa>);
        bau.Zahl(PTR_("Handstellung Höhe"), "WHandHoehe", Glied<&F::GetHandHo>);
        bau.Zahl(PTR_("Handstellung Neigung"), "WHandNeigung", Glied<&F::GetHandNe>);
        bau.Kategorie("Schließbedingungen");
        bau.Wahl("wenn Freigabe = Aus", "WFgAus", Glied<&F::GetFGAus>);
        bau.Wahl("wenn Freigabe Autobetrieb = Aus", "WFgAutoAus", Glied<&F::GetFrgAAus>);
        bau.Wahl(PTR_("wenn Sicherheitsabsch."), "WWennSicherh", Glied<&F::GetWSich>);
    }, false);
}

void r700DlgJalousie::UpdatePropStates()
{
    // Without built rows there is nothing to look up, as after the default constructor, which
    // creates none.
    if (!m_Nr.Gebaut())
        return;
    // The choice "Ja" is the second.
    const bool lamellen = GetEnumZeile(WLam)->GetChoiceSelection() == 1;
    for (int zeile : {WLammellenZt, WTotztLamelle, WLamWaagrBei, WHandNeigung})
        GetWertZeile(zeile)->EnableContent(lamellen);
    // The switch-over time can be edited only while GruppeGespeist reports false for the input
    // UmschA.
    GetWertZeile(WUmschAuto)
        ->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, size_t(r700FunkJalousie::UmschA)));
}

void r700DlgJalousie::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    if (m_Nr.Gebaut() && event.GetProperty() == GetZeile(WLam))
        UpdatePropStates();
    // Skip lets wxWidgets pass the event on to further handlers.
    event.Skip();
}
