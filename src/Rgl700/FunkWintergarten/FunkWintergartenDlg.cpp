// The conservatory block's dialog.
#include "Rgl700/FunkWintergarten/FunkWintergarten.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgWintergarten, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgWintergarten, r700DlgFunktion)
    EVT_PG_CHANGED(ID_R700_MODUL_PARAM_GRID, r700DlgWintergarten::OnPropertyGridChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    r700FunkWintergarten& Wg(r700Funktion & funk)
    {
        return static_cast<r700FunkWintergarten&>(funk);
    }

    template <Wert& (r700FunkWintergarten::*get)()> Wert& WgWert(r700Funktion & f)
    {
        return (Wg(f).*get)();
    }

    using WgDlgD = r700DlgWintergarten;
    // The differential pairs the dialog keeps in order: "Diff. Ein" first.
    const std::pair<int, int> WgPaare[] = {{WgDlgD::WRaumDE, WgDlgD::WRaumDA},
                                           {WgDlgD::WRegenDE, WgDlgD::WRegenDA},
                                           {WgDlgD::WWindDE, WgDlgD::WWindDA}};

} // namespace

r700DlgWintergarten::r700DlgWintergarten() = default;

r700DlgWintergarten::r700DlgWintergarten(wxWindow* parent) : r700DlgFunktion(parent)
{
    CreatePropGrid();
}

void r700DlgWintergarten::CreatePropGrid()
{
    using WgDlgF = r700FunkWintergarten;
    const d2aSmrtPtr<WgDlgF> vorlage(new WgDlgF);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    r700ZeilenBau bau(*this, m_Zeilen, m_Nr);
    const auto eigen = [&bau](const char* label, const char* name, int32_t index) {
        bau.Zahl(
            label, name, [index](r700Funktion& f) -> Wert& { return Wg(f).GetEingang(index).GetWert(); },
            true);
    };
    bau.Kategorie("Wintergartentemperatur");
    eigen("Solltemperatur", "WSolltemp", WgDlgF::Sollt);
    bau.Zahl("Diff. Ein", "WRaumDE", WgWert<&WgDlgF::GetRaumDE>);
    bau.Zahl("Diff. Aus", "WRaumDA", WgWert<&WgDlgF::GetRaumDA>);
    bau.Kategorie("Autobetrieb");
    bau.Zahl("Motorlaufzeit pro Aktion", "WMotorlfz", WgWert<&WgDlgF::GetMotorLfz>);
    bau.Zahl("Intervallzeit", "WIntervZ", WgWert<&WgDlgF::GetIntvZt>);
    eigen("Umschalten auf Autobetrieb um", "WUmschAuto", WgDlgF::UmschA);
    bau.Kategorie("Handbetrieb");
    bau.Zahl("Langklickzeit", "WEKlickDauer", WgWert<&WgDlgF::GetEKlDa>);
    bau.Zahl("Doppelklickzeit", "WDKlickDauer", WgWert<&WgDlgF::GetDKlDa>);
    bau.Kategorie("Schließbedingungen");
    bau.Wahl("wenn Freigabe = Aus", "WFensterFrgAus",
             [](r700Funktion& f) -> WertEnum& { return Wg(f).GetFrgAus(); });
    bau.Wahl("wenn Freigabe Autobetrieb = Aus", "WFreigabeAutoAus",
             [](r700Funktion& f) -> WertEnum& { return Wg(f).GetFrgAAus(); });
    bau.Kategorie("Regensensor", nullptr, "Schließbedingungen");
    bau.Zahl("Regenschwelle", "WRegenschw", WgWert<&WgDlgF::GetRegSchw>);
    bau.Zahl("Diff. Ein", "WRegenDE", WgWert<&WgDlgF::GetRegDE>);
    bau.Zahl("Diff. Aus", "WRegenDA", WgWert<&WgDlgF::GetRegDA>);
    bau.Zahl("Blockierzeit", "WRegenBlockierz", WgWert<&WgDlgF::GetRegBlZt>);
    bau.Kategorie("Windsensor", nullptr, "Schließbedingungen");
    bau.Zahl("Max Windgeschw.", "WWindschw", WgWert<&WgDlgF::GetWindschw>);
    bau.Zahl("Diff. Ein", "WWindDE", WgWert<&WgDlgF::GetWindDE>);
    bau.Zahl("Diff. Aus", "WWindDA", WgWert<&WgDlgF::GetWindDA>);
    bau.Zahl("Blockierzeit", "WWindBlockierz", WgWert<&WgDlgF::GetWindBlZt>);
    bau.Ende();

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

bool r700DlgWintergarten::FunkToDlg(const r700FunkWintergarten& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdatePropStates();
    return ok;
}

bool r700DlgWintergarten::DlgToFunk(r700FunkWintergarten& funk)
{
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
}

void r700DlgWintergarten::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    using WgDlgF = r700FunkWintergarten;
    using r700FunkDlgRahmen::GruppeGespeist;
    GetWertZeile(WSolltemp)->EnableContent(!GruppeGespeist(*this, WgDlgF::Sollt));
    GetWertZeile(WUmschAuto)->EnableContent(!GruppeGespeist(*this, WgDlgF::UmschA));
    const bool regen = GruppeGespeist(*this, WgDlgF::Regens), wind = GruppeGespeist(*this, WgDlgF::Winds);
    for (int zeile = WRegenschw; zeile <= WRegenBlockierz; ++zeile)
        GetWertZeile(zeile)->EnableContent(regen);
    for (int zeile = WWindschw; zeile <= WWindBlockierz; ++zeile)
        GetWertZeile(zeile)->EnableContent(wind);
}

void r700DlgWintergarten::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (m_Nr.Gebaut())
        for (const auto& [ein, aus] : WgPaare)
            if (row == GetZeile(ein) || row == GetZeile(aus))
                r700EnsurePropGreaterEqual(GetZeile(ein), GetZeile(aus), row);
    event.Skip();
}
