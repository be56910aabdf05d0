// The timer block's dialog.
#include "Rgl700/FunkTimer/FunkTimer.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgTimer, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgTimer, r700DlgFunktion)
    EVT_PG_CHANGED(ID_R700_MODUL_PARAM_GRID, r700DlgTimer::OnPropertyGridChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    r700FunkTimer& Ti(r700Funktion & funk)
    {
        return static_cast<r700FunkTimer&>(funk);
    }

} // namespace

r700DlgTimer::r700DlgTimer() = default;

r700DlgTimer::r700DlgTimer(wxWindow* parent) : r700DlgFunktion(parent)
{
    CreatePropGrid();
}

void r700DlgTimer::CreatePropGrid()
{
    using TiDlgF = r700FunkTimer;
    const d2aSmrtPtr<TiDlgF> vorlage(new TiDlgF);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    // The rows fill from the block; the pulse time and the on time both
    // show "Ein", which the mode decides between on the way back.
    r700ZeilenBau bau(*this, m_Zeilen, m_Nr);
    bau.Wahl("Modus", nullptr, [](r700Funktion& f) -> WertEnum& { return Ti(f).GetMod(); });
    bau.Kategorie("Trigger");
    bau.Wahl("Flanke", nullptr, [](r700Funktion& f) -> WertEnum& { return Ti(f).GetFlank(); });
    bau.Wahl("Retriggern", nullptr, [](r700Funktion& f) -> WertEnum& { return Ti(f).GetRetr(); });
    bau.Kategorie("Impulszeit");
    bau.Zahl("Dauer", "Dauer", [](r700Funktion& f) -> Wert& { return Ti(f).GetEin(); });
    bau.Zahl("Ein", "ImpEin", [](r700Funktion& f) -> Wert& { return Ti(f).GetEin(); });
    bau.Zahl("Aus", "ImpAus", [](r700Funktion& f) -> Wert& { return Ti(f).GetAus(); });
    bau.Kategorie("Tastverhältnis");
    bau.Zahl(
        "Tastverhältnis", "Tastverh",
        [](r700Funktion& f) -> Wert& { return Ti(f).GetEingang(TiDlgF::Verh).GetWert(); }, true);
    bau.Kategorie("wenn Freigabe Timer = Aus");
    bau.Wahl("Restlaufzeit", "FgA", [](r700Funktion& f) -> WertEnum& { return Ti(f).GetFgA(); });
    bau.Ende();

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

bool r700DlgTimer::FunkToDlg(const r700FunkTimer& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdatePropStates();
    return ok;
}

bool r700DlgTimer::DlgToFunk(r700FunkTimer& funk)
{
    const r700FunkGlieder glieder = funk.Glieder();
    if (!r700FunkDlgRahmen::LesenEinVar(*this, funk, glieder) ||
        !GetEnumZeile(WModus)->GetWert(funk.GetMod()))
        return false;
    funk.RetriggerRegel();
    // A value typed into the row the mode does not use is not taken.
    const int zeit = funk.GetMod().GetWert() == r700FunkTimer::ModusAstabil ? WImpEin : WDauer;
    return GetEnumZeile(WFlanke)->GetWert(funk.GetFlank()) &&
           GetEnumZeile(WRetriggern)->GetWert(funk.GetRetr()) && GetWertZeile(zeit)->GetWert(funk.GetEin()) &&
           GetWertZeile(WImpAus)->GetWert(funk.GetAus()) &&
           GetWertZeile(WTastverh)->GetWert(funk.GetEingang(r700FunkTimer::Verh).GetWert()) &&
           GetEnumZeile(WFgA)->GetWert(funk.GetFgA()) && r700FunkDlgRahmen::LesenAusVar(*this, glieder);
}

void r700DlgTimer::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    using TiDlgF = r700FunkTimer;
    const d2aSmrtPtr<TiDlgF> temp(new TiDlgF);
    if (GetEnumZeile(WModus)->GetWert(temp->GetMod()) &&
        GetEnumZeile(WRetriggern)->GetWert(temp->GetRetr())) {
        temp->RetriggerRegel();
        GetEnumZeile(WRetriggern)->SetWert(temp->GetRetr());
    }
    const bool astabil = temp->GetMod().GetWert() == TiDlgF::ModusAstabil;
    const bool einZ = r700FunkDlgRahmen::GruppeGespeist(*this, TiDlgF::EinZ);
    const bool ausZ = r700FunkDlgRahmen::GruppeGespeist(*this, TiDlgF::AusZ);
    const wxString ev = _("E.V.");
    GetEnumZeile(WFlanke)->EnableContent(temp->GetMod().GetWert() == TiDlgF::ModusImpuls);
    GetEnumZeile(WRetriggern)->EnableContent(!astabil);
    GetWertZeile(WDauer)->SetDisabledText(!astabil && einZ ? ev : wxString());
    GetWertZeile(WDauer)->EnableContent(!astabil && !einZ);
    GetWertZeile(WImpEin)->SetDisabledText(astabil ? ev : wxString());
    GetWertZeile(WImpEin)->EnableContent(astabil && !einZ);
    GetWertZeile(WImpAus)->SetDisabledText(astabil ? ev : wxString());
    GetWertZeile(WImpAus)->EnableContent(astabil && !ausZ);
    GetWertZeile(WTastverh)->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, TiDlgF::Verh));
}

void r700DlgTimer::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    if (m_Nr.Gebaut() && event.GetProperty() == GetZeile(WModus))
        UpdatePropStates();
    event.Skip();
}
