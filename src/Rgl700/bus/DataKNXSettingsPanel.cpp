#include "Rgl700/bus/DataKNXSettingsPanel.h"

#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>

namespace
{

// "Bereich" and "Linie" share their catalog entries with texts that end in
// a blank.
wxString KnxPanelLabel(const char* text)
{
    return wxString(wxGetTranslation(text)).Trim(true);
}

} // namespace

r700KnxSettingsPanel::r700KnxSettingsPanel(wxWindow* parent, const wxSize& gridSize)
    : r700SettingsSeiteT(parent, gridSize, 11005, true)
{
    using S = r700KnxSettings;
    Zeile(new wxPropertyCategory(_("Quelladresse"), "Quelladresse"));
    Zeile(new WertProperty(KnxPanelLabel(PTR_("Bereich ")), "Ber", wxString()), &S::m_Ber);
    Zeile(new WertProperty(KnxPanelLabel(PTR_("Linie ")), "Lin", wxString()), &S::m_Lin);
    Zeile(new WertProperty(_("Teilnehmer"), "Tei", wxString()), &S::m_Tei);
    Zeile(new wxPropertyCategory(wxString(), "Trenner"));
    m_TeBgr = Zeile(new WertEnumProperty(_("Telegrammbegrenzung"), "TeBgr"), &S::m_TeBgr);
    m_MaxTe = Zeile(new WertProperty(_("max. Telegramme pro Sekunde"), "MaxTe", wxString()), &S::m_MaxTe);
    m_Grid->Bind(wxEVT_PG_CHANGED, &r700KnxSettingsPanel::OnGridChanged, this);
    // Rows show their values only once they have one.
    SetSettings(r700KnxSettings());
}

bool r700KnxSettingsPanel::SetSettings(const r700KnxSettings& settings)
{
    r700SettingsSeiteT::SetSettings(settings);
    UpdateStates();
    return true;
}

void r700KnxSettingsPanel::UpdateStates()
{
    r700KnxSettings temp;
    GetSettings(temp);
    m_MaxTe->EnableContent(temp.IsBegrenzt());
    m_Grid->RefreshProperty(m_MaxTe);
}

void r700KnxSettingsPanel::OnGridChanged(wxPropertyGridEvent& event)
{
    if (event.GetProperty() == m_TeBgr)
        UpdateStates();
    event.Skip();
}
