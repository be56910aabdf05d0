// The shading block's dialog.
#include "Rgl700/FunkBeschattung/FunkBeschattung.h"
#include "common/ZOTranslation.h"

#include <wx/propgrid/propgrid.h>

// Fills a property grid with rows bound to getters of r700FunkBeschattung and keeps the rows
// consistent while the user edits. CreatePropGrid lays out the rows once from the constructor.
// After that, change events arrive in OnPropertyGridChanged, which passes the pair of direction
// differences to a helper or lets UpdatePropStates decide which rows accept input. Both handlers
// leave the rows alone until m_Nr.Gebaut() is true.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgBeschattung, r700DlgFunktion);

r700DlgBeschattung::r700DlgBeschattung() = default;

r700DlgBeschattung::r700DlgBeschattung(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgBeschattung::CreatePropGrid()
{
    using F = r700FunkBeschattung;
    BaueSeiten([](r700ZeilenBau& bau) {
        bau.Kategorie("Allgemein");
        bau.Wahl(PTR_("Lamellen"), "WLam", Glied<&F::GetLam>);
        bau.Zahl(PTR_("Breite"), "WLamBreite", Glied<&F::GetLBr>);
        bau.Zahl(PTR_("Abstand"), "WLamAbstand", Glied<&F::GetLAb>);
        bau.Zahl(PTR_("Lamellen waagrecht bei"), "WLamWaagrBei", Glied<&F::GetLWb>);
        bau.Zahl(PTR_("Neigung Oberschiene"), "WNeigObersch", Glied<&F::GetNgO>);
        bau.Kategorie("Fenstereinstellungen");
        bau.Zahl(PTR_("Himmelsrichtung"), "WHimmelsr", Glied<&F::GetHiR>);
        bau.Zahl("Diff. Ein", "WRichtungDE", Glied<&F::GetRDE>);
        bau.Zahl("Diff. Aus", "WRichtungDA", Glied<&F::GetRDA>);
        bau.Zahl(PTR_("Korrektur Sonnenhöhe"), "WKorrSonnenh", Glied<&F::GetKoSH>);
        bau.Zahl(PTR_("Minimale Sonnenhöhe"), "WMinSonnenh", Glied<&F::GetMinSH>);
        bau.Zahl(PTR_("Maximale Sonnenhöhe"), "WMaxSonnenh", Glied<&F::GetMaxSH>);
        bau.Kategorie("Beschattungseinstellungen");
        bau.Zahl("Intervallzeit", "WIntervallzt", Glied<&F::GetIntzt>);
        bau.Zahl(PTR_("Max. Beschattungshöhe"), "WMaxBeschatth", EigenerWert(F::MaxBH), true);
        bau.Kategorie("Schaltbedingungen");
        bau.Wahl("wenn Freigabe = Aus", "WFgAus", Glied<&F::GetFGAus>);
        bau.Wahl("wenn Freigabe Autobetrieb = Aus", "WFgAutoAus", Glied<&F::GetFGAAus>);
        bau.Wahl(PTR_("wenn Beschattungsbereich Ende"), "WWBeschattBerEnde", Glied<&F::GetWBBEnde>);
        bau.Wahl(PTR_("wenn max. Sonnenhöhe"), "WWMaxSonnenh", Glied<&F::GetWMaxSH>);
    }, false);
}

void r700DlgBeschattung::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    // The choice "Ja" is the second.
    const bool lamellen = GetEnumZeile(WLam)->GetChoiceSelection() == 1;
    // The loop needs WLamBreite to WNeigObersch to be consecutive row numbers; a row numbered
    // between them would be enabled and disabled with the slat choice too.
    for (int zeile = WLamBreite; zeile <= WNeigObersch; ++zeile)
        GetWertZeile(zeile)->EnableContent(lamellen);
    // The block's own value counts while the MaxBH input has no source, so the row is disabled as
    // soon as its group supplies one.
    GetWertZeile(WMaxBeschatth)
        ->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, size_t(r700FunkBeschattung::MaxBH)));
}

void r700DlgBeschattung::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (m_Nr.Gebaut()) {
        // Either row of the pair can break the ordering, so both trigger the check, and the edited
        // row is handed over with them.
        if (row == GetZeile(WRichtungDE) || row == GetZeile(WRichtungDA))
            r700EnsurePropLessEqual(GetZeile(WRichtungDE), GetZeile(WRichtungDA), row);
        else if (row == GetZeile(WLam))
            UpdatePropStates();
    }
    // Skip lets the event travel on to further handlers.
    event.Skip();
}
