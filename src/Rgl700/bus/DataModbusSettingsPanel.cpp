#include "Rgl700/bus/DataModbusSettingsPanel.h"

#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>

r700ModbusSettingsPanel::r700ModbusSettingsPanel(wxWindow* parent, const wxSize& gridSize, wxWindowID id,
                                                 const wxPoint& pos, const wxSize& size, long style,
                                                 const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_Grid = new ZOPropertyGrid(this, 11005, wxDefaultPosition, gridSize, 0, "wxPropertyGrid");
    sizer->Add(m_Grid, 1, wxEXPAND | wxALL, FromDIP(5));
    m_MasterSlave = new WertEnumProperty(_("Master/Slave"), "MaSl");
    m_Grid->Append(m_MasterSlave);
    m_Geraet = new WertProperty(_("Gerät"), "Ger", wxString());
    m_Grid->Append(m_Geraet);
    m_AdrRaum = new WertEnumProperty(_("Gemeinsamer Adressraum"), "AdrR");
    m_Grid->Append(m_AdrRaum);
    m_Baudrate = new WertEnumProperty(_("Baudrate"), "Baud");
    m_Grid->Append(m_Baudrate);
    m_Parity = new WertEnumProperty(_("Parität"), "ParB");
    m_Grid->Append(m_Parity);
    m_Stopbits = new WertProperty(_("Stopbits"), PTRNC_("22", "Stop"), wxString());
    m_Grid->Append(m_Stopbits);
    m_Grid->Bind(wxEVT_PG_CHANGED, &r700ModbusSettingsPanel::OnGridChanged, this);
    // Rows show their values only once they have one.
    FillRows(m_Kopie);
    m_Grid->FitColumns();
}

void r700ModbusSettingsPanel::TransferToPanel(const r700Modbus& source)
{
    m_Kopie = source;
    FillRows(m_Kopie);
}

void r700ModbusSettingsPanel::TransferFromPanel(r700Modbus& target)
{
    ReadRows(m_Kopie);
    target = m_Kopie;
}

void r700ModbusSettingsPanel::FillRows(const r700Modbus& copy)
{
    const r700ModbSettings& s = copy.m_Settings;
    m_MasterSlave->SetWert(s.m_MasterSlave);
    m_Geraet->SetWert(s.m_Geraet);
    m_AdrRaum->SetWert(s.m_AdrRaum);
    m_Baudrate->SetWert(s.m_Baudrate);
    m_Parity->SetWert(s.m_Parity);
    m_Stopbits->SetWert(s.m_Stopbits);
    m_Grid->HideProperty(m_Geraet, !s.IsSlave());
    m_Grid->HideProperty(m_AdrRaum, !s.IsSlave());
}

void r700ModbusSettingsPanel::ReadRows(r700Modbus& target) const
{
    r700ModbSettings& s = target.m_Settings;
    m_MasterSlave->GetWert(s.m_MasterSlave);
    m_Geraet->GetWert(s.m_Geraet);
    m_AdrRaum->GetWert(s.m_AdrRaum);
    m_Baudrate->GetWert(s.m_Baudrate);
    m_Parity->GetWert(s.m_Parity);
    m_Stopbits->GetWert(s.m_Stopbits);
}

void r700ModbusSettingsPanel::OnGridChanged(wxPropertyGridEvent& event)
{
    if (event.GetProperty() != m_MasterSlave)
        return;
    ReadRows(m_Kopie);
    m_Kopie.SetMasterSlave(m_Kopie.m_Settings.m_MasterSlave.GetWert());
    FillRows(m_Kopie);
}
