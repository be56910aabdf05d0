#include "Rgl700/bus/DataKNXSettingsPanel.h"

#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace
{

// "Bereich" and "Linie" share their catalog entries with texts that end in
// a blank.
wxString KnxPanelLabel(const char* text)
{
    return wxString(wxGetTranslation(text)).Trim(true);
}

} // namespace

r700KnxSettingsPanel::r700KnxSettingsPanel(wxWindow* parent, const wxSize& gridSize, wxWindowID id,
                                           const wxPoint& pos, const wxSize& size, long style,
                                           const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
    CreateGrid(gridSize);
    // Rows show their values only once they have one.
    SetSettings(r700KnxSettings());
}

void r700KnxSettingsPanel::CreateGrid(const wxSize& gridSize)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_Grid = new ZOPropertyGrid(this, 11005, wxDefaultPosition, gridSize, 0, "wxPropertyGrid");
    sizer->Add(m_Grid, 1, wxEXPAND | wxALL, FromDIP(5));
    m_Grid->Append(new wxPropertyCategory(_("Quelladresse"), "Quelladresse"));
    m_Ber = new WertProperty(KnxPanelLabel(PTR_("Bereich ")), "Ber", wxString());
    m_Grid->Append(m_Ber);
    m_Lin = new WertProperty(KnxPanelLabel(PTR_("Linie ")), "Lin", wxString());
    m_Grid->Append(m_Lin);
    m_Tei = new WertProperty(_("Teilnehmer"), "Tei", wxString());
    m_Grid->Append(m_Tei);
    m_Grid->Append(new wxPropertyCategory(wxString(), "Trenner"));
    m_TeBgr = new WertEnumProperty(_("Telegrammbegrenzung"), "TeBgr");
    m_Grid->Append(m_TeBgr);
    m_MaxTe = new WertProperty(_("max. Telegramme pro Sekunde"), "MaxTe", wxString());
    m_Grid->Append(m_MaxTe);
    m_Grid->Bind(wxEVT_PG_CHANGED, &r700KnxSettingsPanel::OnGridChanged, this);
}

bool r700KnxSettingsPanel::SetSettings(const r700KnxSettings& settings)
{
    m_Ber->SetWert(settings.m_Ber);
    m_Lin->SetWert(settings.m_Lin);
    m_Tei->SetWert(settings.m_Tei);
    m_TeBgr->SetWert(settings.m_TeBgr);
    m_MaxTe->SetWert(settings.m_MaxTe);
    UpdateStates();
    return true;
}

bool r700KnxSettingsPanel::GetSettings(r700KnxSettings& settings) const
{
    m_Ber->GetWert(settings.m_Ber);
    m_Lin->GetWert(settings.m_Lin);
    m_Tei->GetWert(settings.m_Tei);
    m_TeBgr->GetWert(settings.m_TeBgr);
    m_MaxTe->GetWert(settings.m_MaxTe);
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
