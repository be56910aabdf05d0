// The logic block's dialog.
#include "Rgl700/FunkLogik/FunkLogik.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgLogik, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgLogik, r700DlgFunktion)
    EVT_BUTTON(wxID_OK, r700DlgLogik::OnOk)
wxEND_EVENT_TABLE()
    // clang-format on

    r700DlgLogik::r700DlgLogik() = default;

r700DlgLogik::r700DlgLogik(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    const Vorlage vorlage = NeueEinVarGruppen();
    r700FunkDlgRahmen::NeueParameterSeite(*this);
    m_PropModus = m_Zeilen.AddEnum(*GetPGParam(), _("Modus"), _("Modus"), [](r700Funktion& f) -> WertEnum& {
        return static_cast<r700FunkLogik&>(f).GetModus();
    });
    r700FunkDlgRahmen::FitParameter(*this);
    NeueAusVarGruppen(vorlage);
}

bool r700DlgLogik::GetFunktion(r700FunkLogik& funk)
{
    const r700FunkGlieder glieder = funk.Glieder();
    // The count follows the groups even when one of them fails.
    const bool eingaenge = r700FunkDlgRahmen::LesenEinVar(*this, funk, glieder);
    funk.UpdateEinVarStates();
    return eingaenge && m_Zeilen.Get(funk) && r700FunkDlgRahmen::LesenAusVar(*this, glieder);
}

void r700DlgLogik::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    event.Skip();
}

void r700DlgLogik::OnOk(wxCommandEvent& event)
{
    const d2aSmrtPtr<r700FunkLogik> scratch(new r700FunkLogik);
    if (!m_PropModus->GetWert(scratch->GetModus()) ||
        r700FunkDlgRahmen::BezPasstZuModus(*this, *scratch, r700FunkLogik::BezErsterModus,
                                           r700FunkLogik::BezErsterModus + r700LogikTyp::Anz - 1,
                                           scratch->GetModus().GetWert()))
        event.Skip();
}
