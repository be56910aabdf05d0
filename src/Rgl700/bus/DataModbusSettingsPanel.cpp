/*
 * The settings grid works on its own copy of the whole Modbus block: FillRows shows the copy,
 * ReadRows brings the rows back into it, and the transfer methods exchange it with the dialog.
 */
#include "Rgl700/bus/DataModbusSettingsPanel.h"

#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>

r700ModbusSettingsPanel::r700ModbusSettingsPanel(wxWindow* parent, const wxSize& gridSize)
    : r700SettingsSeiteT(parent, gridSize, 11005, true)
{
    using S = r700ModbSettings;
    m_MasterSlave = Zeile(new WertEnumProperty(_("Master/Slave"), "MaSl"), &S::m_MasterSlave);
    m_Geraet = Zeile(new WertProperty(_("Gerät"), "Ger", wxString()), &S::m_Geraet);
    m_AdrRaum = Zeile(new WertEnumProperty(_("Gemeinsamer Adressraum"), "AdrR"), &S::m_AdrRaum);
    Zeile(new WertEnumProperty(_("Baudrate"), "Baud"), &S::m_Baudrate);
    Zeile(new WertEnumProperty(_("Parität"), "ParB"), &S::m_Parity);
    Zeile(new WertProperty(_("Stopbits"), PTRNC_("22", "Stop"), wxString()), &S::m_Stopbits);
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
    // The whole block is assigned, channels included. Channel edits made in the target since the
    // last TransferToPanel would be lost, so that call has to precede each editing session.
    target = m_Kopie;
}

void r700ModbusSettingsPanel::FillRows(const r700Modbus& copy)
{
    const r700ModbSettings& s = copy.m_Settings;
    SetSettings(s);
    m_Grid->HideProperty(m_Geraet, !s.IsSlave());
    m_Grid->HideProperty(m_AdrRaum, !s.IsSlave());
}

void r700ModbusSettingsPanel::OnGridChanged(wxPropertyGridEvent& event)
{
    if (event.GetProperty() != m_MasterSlave)
        return;
    // Pending edits are read first, because FillRows rewrites the rows from the copy after the
    // role change has been applied and hides the slave rows for a master.
    ReadRows(m_Kopie);
    m_Kopie.SetMasterSlave(m_Kopie.m_Settings.m_MasterSlave.GetWert());
    FillRows(m_Kopie);
}
