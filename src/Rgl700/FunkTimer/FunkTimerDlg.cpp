// The timer block's dialog.
#include "Rgl700/FunkTimer/FunkTimer.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Builds the timer's rows, enables those that the mode and the connected inputs leave in use, and
// writes them back to the block. The retrigger rule of the block is applied in both directions, so
// the dialog offers and stores the same choices as the readers. The pulse duration and the astable
// on time are two rows for one member, and the mode picks the row that counts.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgTimer, r700DlgFunktion);

r700DlgTimer::r700DlgTimer() = default;

r700DlgTimer::r700DlgTimer(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgTimer::CreatePropGrid()
{
    using TiDlgF = r700FunkTimer;
    // The rows fill from the block; the pulse time and the on time both
    // show "Ein", which the mode decides between on the way back.
    BaueSeiten([&](r700ZeilenBau& bau) {
        bau.Wahl("Modus", nullptr, Glied<&r700FunkTimer::GetMod>);
        bau.Kategorie(PTRNC_("16", "Trigger"));
        bau.Wahl("Flanke", nullptr, Glied<&r700FunkTimer::GetFlank>);
        bau.Wahl("Retriggern", nullptr, Glied<&r700FunkTimer::GetRetr>);
        bau.Kategorie("Impulszeit");
        bau.Zahl(PTR_("Dauer"), PTR_("Dauer"), Glied<&r700FunkTimer::GetEin>);
        bau.Zahl(PTRNC_("Pin", "Ein"), "ImpEin", Glied<&r700FunkTimer::GetEin>);
        bau.Zahl(PTRNC_("Pin", "Aus"), "ImpAus", Glied<&r700FunkTimer::GetAus>);
        bau.Kategorie(PTRNC_("20", "Tastverhältnis"));
        bau.Zahl(PTRNC_("20", "Tastverhältnis"), "Tastverh", EigenerWert(TiDlgF::Verh), true);
        bau.Kategorie("wenn Freigabe Timer = Aus");
        bau.Wahl(PTRNC_("16", "Restlaufzeit"), "FgA", Glied<&r700FunkTimer::GetFgA>);
    });
}

bool r700DlgTimer::DlgToFunk(r700FunkTimer& funk)
{
    const r700FunkGlieder glieder = funk.Glieder();
    // Inputs and mode are read first, since the retrigger mask and the choice of the time row both
    // depend on the mode.
    if (!r700FunkDlgRahmen::LesenEinVar(*this, funk, glieder) ||
        !GetEnumZeile(WModus)->GetWert(funk.GetMod()))
        return false;
    // Sets the mask for the mode just read, before the retrigger row is read into the block.
    funk.RetriggerRegel();
    // A value typed into the row the mode does not use is not taken.
    const int zeit = funk.GetMod().GetWert() == r700FunkTimer::ModusAstabil ? WImpEin : WDauer;
    // The chain ends at the first row that fails. What was read before it stays in the block, and
    // the result is false.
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
    // The rule runs on a scratch block, so that the edited block stays unchanged until the rows
    // are read back.
    const d2aSmrtPtr<TiDlgF> temp(new TiDlgF);
    if (GetEnumZeile(WModus)->GetWert(temp->GetMod()) &&
        GetEnumZeile(WRetriggern)->GetWert(temp->GetRetr())) {
        temp->RetriggerRegel();
        // Gives the row the corrected choice: "Stoppen" becomes "Ja" when the mode is no longer
        // the pulse mode.
        GetEnumZeile(WRetriggern)->SetWert(temp->GetRetr());
    }
    const bool astabil = temp->GetMod().GetWert() == TiDlgF::ModusAstabil;
    const bool einZ = r700FunkDlgRahmen::GruppeGespeist(*this, TiDlgF::EinZ);
    const bool ausZ = r700FunkDlgRahmen::GruppeGespeist(*this, TiDlgF::AusZ);
    const wxString ev = _("E.V.");
    GetEnumZeile(WFlanke)->EnableContent(temp->GetMod().GetWert() == TiDlgF::ModusImpuls);
    GetEnumZeile(WRetriggern)->EnableContent(!astabil);
    // The note appears only if an input feeds the duration. If the astable mode is what disables
    // the row, it stays blank.
    GetWertZeile(WDauer)->SetDisabledText(!astabil && einZ ? ev : wxString());
    GetWertZeile(WDauer)->EnableContent(!astabil && !einZ);
    // No test of the input is needed here, as in the astable mode only a fed input disables the
    // row. With EinZ fed and AusZ free, this row shows the note, the off time can be edited and
    // the duration is blank.
    GetWertZeile(WImpEin)->SetDisabledText(astabil ? ev : wxString());
    GetWertZeile(WImpEin)->EnableContent(astabil && !einZ);
    GetWertZeile(WImpAus)->SetDisabledText(astabil ? ev : wxString());
    GetWertZeile(WImpAus)->EnableContent(astabil && !ausZ);
    GetWertZeile(WTastverh)->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, TiDlgF::Verh));
}

void r700DlgTimer::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    // Only the mode row needs handling here, as no other row in this grid decides which rows are
    // enabled.
    if (m_Nr.Gebaut() && event.GetProperty() == GetZeile(WModus))
        UpdatePropStates();
    event.Skip();
}
