// The conservatory block's dialog.
#include "Rgl700/FunkWintergarten/FunkWintergarten.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Presents the conservatory block's settings as grouped rows of a property grid. CreatePropGrid
// ties each row to a getter or to an input's own value, and the row numbers used elsewhere refer
// to the rows built there. UpdatePropStates switches rows on and off by what is connected to the
// inputs, while OnPropertyGridChanged keeps the three differential pairs in order as the user
// types. Both first ask whether the rows have been built.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgWintergarten, r700DlgFunktion);

namespace
{

using WgDlgD = r700DlgWintergarten;
// The differential pairs the dialog keeps in order: "Diff. Ein" first.
const std::pair<int, int> WgPaare[] = {{WgDlgD::WRaumDE, WgDlgD::WRaumDA},
                                       {WgDlgD::WRegenDE, WgDlgD::WRegenDA},
                                       {WgDlgD::WWindDE, WgDlgD::WWindDA}};

} // namespace

r700DlgWintergarten::r700DlgWintergarten() = default;

r700DlgWintergarten::r700DlgWintergarten(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgWintergarten::CreatePropGrid()
{
    using WgDlgF = r700FunkWintergarten;
    // The rows must be added in the order of the dialog's row numbers, since later access goes by
    // number. A row inserted here without its number would shift the ones after it.
    BaueSeiten([](r700ZeilenBau& bau) {
        bau.Kategorie("Wintergartentemperatur");
        // This row edits the value stored in the input itself, which counts while nothing is
        // connected to it.
        bau.Zahl(PTRNCC_("20", "22", "Solltemperatur"), "WSolltemp", EigenerWert(WgDlgF::Sollt), true);
        bau.Zahl("Diff. Ein", "WRaumDE", Glied<&WgDlgF::GetRaumDE>);
        bau.Zahl("Diff. Aus", "WRaumDA", Glied<&WgDlgF::GetRaumDA>);
        bau.Kategorie(PTRNC_("22", "Autobetrieb"));
        bau.Zahl(PTR_("Motorlaufzeit pro Aktion"), "WMotorlfz", Glied<&WgDlgF::GetMotorLfz>);
        bau.Zahl("Intervallzeit", "WIntervZ", Glied<&WgDlgF::GetIntvZt>);
        bau.Zahl(PTR_("Umschalten auf Autobetrieb um"), "WUmschAuto", EigenerWert(WgDlgF::UmschA), true);
        bau.Kategorie("Handbetrieb");
        bau.Zahl(PTR_("Langklickzeit"), "WEKlickDauer", Glied<&WgDlgF::GetEKlDa>);
        bau.Zahl(PTR_("Doppelklickzeit"), "WDKlickDauer", Glied<&WgDlgF::GetDKlDa>);
        bau.Kategorie("Schließbedingungen");
        bau.Wahl("wenn Freigabe = Aus", "WFensterFrgAus", Glied<&WgDlgF::GetFrgAus>);
        bau.Wahl("wenn Freigabe Autobetrieb = Aus", "WFreigabeAutoAus", Glied<&WgDlgF::GetFrgAAus>);
        // The rain and wind groups name the closing conditions as their parent category.
        bau.Kategorie(PTRNC_("20", "Regensensor"), nullptr, "Schließbedingungen");
        bau.Zahl(PTR_("Regenschwelle"), "WRegenschw", Glied<&WgDlgF::GetRegSchw>);
        bau.Zahl("Diff. Ein", "WRegenDE", Glied<&WgDlgF::GetRegDE>);
        bau.Zahl("Diff. Aus", "WRegenDA", Glied<&WgDlgF::GetRegDA>);
        bau.Zahl("Blockierzeit", "WRegenBlockierz", Glied<&WgDlgF::GetRegBlZt>);
        bau.Kategorie("Windsensor", nullptr, "Schließbedingungen");
        bau.Zahl(PTR_("Max Windgeschw."), "WWindschw", Glied<&WgDlgF::GetWindschw>);
        bau.Zahl("Diff. Ein", "WWindDE", Glied<&WgDlgF::GetWindDE>);
        bau.Zahl("Diff. Aus", "WWindDA", Glied<&WgDlgF::GetWindDA>);
        bau.Zahl("Blockierzeit", "WWindBlockierz", Glied<&WgDlgF::GetWindBlZt>);
    }, false);
}

void r700DlgWintergarten::UpdatePropStates()
{
    // Without this check a call made before the rows exist would ask for rows that are not there.
    if (!m_Nr.Gebaut())
        return;
    using WgDlgF = r700FunkWintergarten;
    using r700FunkDlgRahmen::GruppeGespeist;
    // A connected input supplies the value, so the row for the input's own value is closed to
    // editing.
    GetWertZeile(WSolltemp)->EnableContent(!GruppeGespeist(*this, WgDlgF::Sollt));
    GetWertZeile(WUmschAuto)->EnableContent(!GruppeGespeist(*this, WgDlgF::UmschA));
    // Here the sense is reversed: thresholds, differentials and blocking time matter only with a
    // sensor connected, so the connection opens the rows.
    const bool regen = GruppeGespeist(*this, WgDlgF::Regens), wind = GruppeGespeist(*this, WgDlgF::Winds);
    // The loop relies on the four rain rows having consecutive numbers, with the threshold first
    // and the blocking time last. The wind rows below need the same.
    for (int zeile = WRegenschw; zeile <= WRegenBlockierz; ++zeile)
        GetWertZeile(zeile)->EnableContent(regen);
    for (int zeile = WWindschw; zeile <= WWindBlockierz; ++zeile)
        GetWertZeile(zeile)->EnableContent(wind);
}

void r700DlgWintergarten::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    // The changed row is compared with both ends of each pair and passed on to the helper, which
    // can thus tell the edited row from its partner. A change to the rain "Diff. Aus" row touches
    // only the rain pair.
    wxPGProperty* row = event.GetProperty();
    if (m_Nr.Gebaut())
        for (const auto& [ein, aus] : WgPaare)
            if (row == GetZeile(ein) || row == GetZeile(aus))
                r700EnsurePropGreaterEqual(GetZeile(ein), GetZeile(aus), row);
    event.Skip();
}
