/*
 * Fills two property grid pages, one for each CAN bus, and moves settings between the rows and the
 * settings objects. Rows tied to a member are transferred by the shared base page; the designation
 * of the first bus has no such tie and is copied by hand in both directions. Each constructor ends
 * by showing default settings.
 */
#include "Rgl700/bus/DataCANSettingsPanel.h"

#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/designations/BDBText.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOPropertyGrid.h"

#include <wx/intl.h>

// ---------------------------------------------------------------- CAN-Bus

r700CANBusSettingsPanel::r700CANBusSettingsPanel(wxWindow* parent, const wxSize& gridSize)
    : r700SettingsSeiteT(parent, gridSize, wxID_ANY, false)
{
    Zeile(new WertProperty(_("Knoten"), "Knot", wxString()), &r700CANBusSettings::m_Knoten);
    Zeile(new WertEnumProperty(_("Busrate"), "Busr"), &r700CANBusSettings::m_Busrate);
    // Added without a member pointer, so the base page does not transfer it; SetSettings and
    // GetSettings below must.
    m_Bez = Zeile(new wxStringProperty(_("Bezeichnung"), "Bez"));
    m_Bez->SetMaxLength(r700CANBusSettings::BezLaengeMax);
    // Rows show their values only once they have one.
    SetSettings(r700CANBusSettings());
}

bool r700CANBusSettingsPanel::SetSettings(const r700CANBusSettings& settings)
{
    r700SettingsSeiteT::SetSettings(settings);
    m_Bez->SetValue(settings.m_CANBez);
    return true;
}

bool r700CANBusSettingsPanel::GetSettings(r700CANBusSettings& settings) const
{
    // Fills the tied members first; the designation follows separately.
    r700SettingsSeiteT::GetSettings(settings);
    // The row counts characters; the controller counts UTF-16 units.
    settings.m_CANBez = BDBTextCut(m_Bez->GetValueAsString(), r700CANBusSettings::BezLaengeMax);
    return true;
}

// ---------------------------------------------------------------- CAN-Bus2

r700CANBus2SettingsPanel::r700CANBus2SettingsPanel(wxWindow* parent, const wxSize& gridSize)
    : r700SettingsSeiteT(parent, gridSize, wxID_ANY, false)
{
    Zeile(new WertEnumProperty(_("Busrate"), "Busr"), &r700CANBus2Settings::m_Busrate);
    SetSettings(r700CANBus2Settings());
}
