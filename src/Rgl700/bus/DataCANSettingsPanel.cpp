#include "Rgl700/bus/DataCANSettingsPanel.h"

#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/designations/BDBText.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOPropertyGrid.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace
{

// The page's one grid, filling the page.
ZOPropertyGrid* BaueGrid(wxPanel* seite, const wxSize& gridSize)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new ZOPropertyGrid(seite, wxID_ANY, wxDefaultPosition, gridSize);
    sizer->Add(grid, 1, wxEXPAND | wxALL, 5);
    seite->SetSizer(sizer);
    return grid;
}

WertEnumProperty* BusrateZeile(ZOPropertyGrid* grid)
{
    auto* zeile = new WertEnumProperty(_("Busrate"), "Busr");
    grid->Append(zeile);
    return zeile;
}

} // namespace

// ---------------------------------------------------------------- CAN-Bus

r700CANBusSettingsPanel::r700CANBusSettingsPanel(wxWindow* parent, const wxSize& gridSize, wxWindowID id,
                                                 const wxPoint& pos, const wxSize& size, long style,
                                                 const wxString& name)
    : wxPanel(parent, id, pos, size, style, name), m_Grid(BaueGrid(this, gridSize))
{
    m_Knoten = new WertProperty(_("Knoten"), "Knot", wxString());
    m_Grid->Append(m_Knoten);
    m_Busrate = BusrateZeile(m_Grid);
    m_Bez = new wxStringProperty(_("Bezeichnung"), "Bez");
    m_Grid->Append(m_Bez);
    m_Bez->SetMaxLength(r700CANBusSettings::BezLaengeMax);
    // Rows show their values only once they have one.
    SetSettings(r700CANBusSettings());
}

bool r700CANBusSettingsPanel::SetSettings(const r700CANBusSettings& settings)
{
    m_Knoten->SetWert(settings.m_Knoten);
    m_Busrate->SetWert(settings.m_Busrate);
    m_Bez->SetValue(settings.m_CANBez);
    return true;
}

bool r700CANBusSettingsPanel::GetSettings(r700CANBusSettings& settings) const
{
    m_Knoten->GetWert(settings.m_Knoten);
    m_Busrate->GetWert(settings.m_Busrate);
    // The row counts characters; the controller counts UTF-16 units.
    settings.m_CANBez = BDBTextCut(m_Bez->GetValueAsString(), r700CANBusSettings::BezLaengeMax);
    return true;
}

// ---------------------------------------------------------------- CAN-Bus2

r700CANBus2SettingsPanel::r700CANBus2SettingsPanel(wxWindow* parent, const wxSize& gridSize, wxWindowID id,
                                                   const wxPoint& pos, const wxSize& size, long style,
                                                   const wxString& name)
    : wxPanel(parent, id, pos, size, style, name), m_Grid(BaueGrid(this, gridSize)),
      m_Busrate(BusrateZeile(m_Grid))
{
    SetSettings(r700CANBus2Settings());
}

bool r700CANBus2SettingsPanel::SetSettings(const r700CANBus2Settings& settings)
{
    m_Busrate->SetWert(settings.m_Busrate);
    return true;
}

bool r700CANBus2SettingsPanel::GetSettings(r700CANBus2Settings& settings) const
{
    m_Busrate->GetWert(settings.m_Busrate);
    return true;
}
