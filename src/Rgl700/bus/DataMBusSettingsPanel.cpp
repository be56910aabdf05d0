#include "Rgl700/bus/DataMBusSettingsPanel.h"

#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOPropertyGrid.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>

r700MBusSettingsPanel::r700MBusSettingsPanel(wxWindow* parent, const wxSize& gridSize, wxWindowID id,
                                             const wxPoint& pos, const wxSize& size, long style,
                                             const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_Grid = new ZOPropertyGrid(this, wxID_ANY, wxDefaultPosition, gridSize, 0, "wxPropertyGrid");
    sizer->Add(m_Grid, 1, wxEXPAND | wxALL, FromDIP(5));
    m_Grid->Bind(wxEVT_PG_CHANGED, &r700MBusSettingsPanel::OnGridChanged, this);
    m_Grid->Append(new wxPropertyCategory(_("Allgemein"), "Allgemein"));
    m_Baud = new WertEnumProperty(_("Baudrate"), "Baudrate");
    m_Grid->Append(m_Baud);
    m_Intzt = new WertProperty(_("Intervallzeit"), "Intervallzeit", wxString());
    m_Grid->Append(m_Intzt);
}

void r700MBusSettingsPanel::AppendToGrid(int anz)
{
    wxASSERT_MSG(anz <= AnzMaxMBusDev, "r700MBusSettingsPanel::AppendToGrid: AnzMBGer <= AnzMaxMBusDev");
    anz = std::clamp(anz, 0, int(AnzMaxMBusDev));
    for (int i = m_AnzGeraete; i < anz; ++i) {
        m_Grid->Append(new wxPropertyCategory(wxString::Format(_("M-Bus Gerät %d"), i + 1),
                                              wxString::Format("Geraet%d", i + 1)));
        m_Freigabe[size_t(i)] = new WertEnumProperty(_("Freigabe"), wxString::Format("Fr%d", i + 1));
        m_Grid->Append(m_Freigabe[size_t(i)]);
        m_AdrTyp[size_t(i)] = new WertEnumProperty(_("Adressierung"), wxString::Format("Aty%d", i + 1));
        m_Grid->Append(m_AdrTyp[size_t(i)]);
        m_Adr[size_t(i)] = new WertProperty(_("Adresse"), wxString::Format("Ad%d", i + 1), wxString());
        m_Grid->Append(m_Adr[size_t(i)]);
    }
    m_AnzGeraete = std::max(m_AnzGeraete, anz);
    m_Grid->FitColumns();
}

bool r700MBusSettingsPanel::SetSettings(const r700MBusSettings& settings)
{
    m_Baud->SetWert(settings.m_Baud);
    m_Intzt->SetWert(settings.m_Intzt);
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
    m_Baud->GetWert(settings.m_Baud);
    m_Intzt->GetWert(settings.m_Intzt);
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
