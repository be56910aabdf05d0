#include "Rgl700/bus/DataMBusSettingsPanel.h"

#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOPropertyGrid.h"

#include <wx/intl.h>

#include <algorithm>

r700MBusSettingsPanel::r700MBusSettingsPanel(wxWindow* parent, const wxSize& gridSize)
    : r700SettingsSeiteT(parent, gridSize, wxID_ANY, true)
{
    m_Grid->Bind(wxEVT_PG_CHANGED, &r700MBusSettingsPanel::OnGridChanged, this);
    Zeile(new wxPropertyCategory(_("Allgemein"), "Allgemein"));
    Zeile(new WertEnumProperty(_("Baudrate"), "Baudrate"), &r700MBusSettings::m_Baud);
    Zeile(new WertProperty(_("Intervallzeit"), "Intervallzeit", wxString()), &r700MBusSettings::m_Intzt);
}

void r700MBusSettingsPanel::AppendToGrid(int anz)
{
    wxASSERT_MSG(anz <= AnzMaxMBusDev, "r700MBusSettingsPanel::AppendToGrid: AnzMBGer <= AnzMaxMBusDev");
    anz = std::clamp(anz, 0, int(AnzMaxMBusDev));
    for (int i = m_AnzGeraete; i < anz; ++i) {
        Zeile(new wxPropertyCategory(wxString::Format(_("M-Bus Gerät %d"), i + 1),
                                     wxString::Format("Geraet%d", i + 1)));
        m_Freigabe[size_t(i)] = Zeile(new WertEnumProperty(_("Freigabe"), wxString::Format("Fr%d", i + 1)));
        m_AdrTyp[size_t(i)] =
            Zeile(new WertEnumProperty(_("Adressierung"), wxString::Format("Aty%d", i + 1)));
        m_Adr[size_t(i)] = Zeile(new WertProperty(_("Adresse"), wxString::Format("Ad%d", i + 1), wxString()));
    }
    m_AnzGeraete = std::max(m_AnzGeraete, anz);
    m_Grid->FitColumns();
}

bool r700MBusSettingsPanel::SetSettings(const r700MBusSettings& settings)
{
    r700SettingsSeiteT::SetSettings(settings);
    AppendToGrid(int(settings.m_MBGer.size()));
    for (size_t i = 0; i < settings.m_MBGer.size() && int(i) < m_AnzGeraete; ++i) {
        const r700MBusGeraet& g = settings.m_MBGer[i];
        m_Freigabe[i]->SetWert(g.m_Freigabe);
        m_AdrTyp[i]->SetWert(g.m_AdrTyp);
        m_Adr[i]->SetWert(g.m_Adr);
    }
    return true;
}

bool r700MBusSettingsPanel::GetSettings(r700MBusSettings& settings) const
{
    r700SettingsSeiteT::GetSettings(settings);
    for (size_t i = 0; i < settings.m_MBGer.size() && int(i) < m_AnzGeraete; ++i) {
        r700MBusGeraet& g = settings.m_MBGer[i];
        m_Freigabe[i]->GetWert(g.m_Freigabe);
        m_AdrTyp[i]->GetWert(g.m_AdrTyp);
        m_Adr[i]->GetWert(g.m_Adr);
    }
    return true;
}

void r700MBusSettingsPanel::OnGridChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    for (int i = 0; i < m_AnzGeraete; ++i) {
        if (event.GetProperty() != m_AdrTyp[size_t(i)])
            continue;
        r700MBusGeraet geraet(i + 1);
        m_AdrTyp[size_t(i)]->GetWert(geraet.m_AdrTyp);
        m_Adr[size_t(i)]->GetWert(geraet.m_Adr);
        geraet.SetAdrTyp(geraet.m_AdrTyp.GetWert());
        m_Adr[size_t(i)]->SetWert(geraet.m_Adr);
        m_Grid->RefreshProperty(m_Adr[size_t(i)]);
    }
}
