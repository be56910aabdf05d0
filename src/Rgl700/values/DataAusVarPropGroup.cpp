// The output-variable rows of the module dialogs.
#include "Rgl700/values/DataAusVarPropGroup.h"

#include "common/ZOFixedColours.h"

#include "Rgl700/simulation/DataSimulation.h"
#include "Rgl700/controller/ReglerQ9Access.h"

#include "PropGroupRows.h"

#include <wx/debug.h>
#include <wx/intl.h>

namespace
{

// A two-value choice for the value kinds 2 to 4 of a device output.
std::unique_ptr<WertEnum> ZweiWerte(int32_t benTyp, int32_t wert)
{
    std::unique_ptr<WertEnum> e;
    switch (benTyp) {
    case 2:
        e = std::make_unique<WertAusEin>(wxString(), 0, U8);
        break;
    case 3:
        e = std::make_unique<WertNeinJa>(wxString(), 0, U8);
        break;
    default:
        e = std::make_unique<WertGeschlOffen>(wxString(), 0, U8);
        break;
    }
    *e = wert;
    return e;
}

} // namespace

r700AusVarPropGroupBase::r700AusVarPropGroupBase(int n)
    : m_ShowPin(new wxBoolProperty(_("Pin anzeigen"), r700rows::Name("ShowPin", n))),
      m_Head(new wxPropertyCategory(wxString(), r700rows::Name("Head", n))),
      m_SimValRow(r700rows::ReadOnly(_("Aktueller Wert"), r700rows::Name("SimVal", n))),
      m_Ausg(r700rows::ReadOnly(_("Ausgang"), r700rows::Name("Ausg", n)))
{
    m_ShowPin->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
}

r700AusVarPropGroupBase::~r700AusVarPropGroupBase()
{
    if (m_Head->GetParentState())
        return;
    r700rows::DeleteFree({m_Head, m_SimValRow, m_ShowPin, m_Ausg});
}

void r700AusVarPropGroupBase::AppendTo(wxPropertyGridInterface& grid)
{
    grid.Append(m_Head);
    grid.Append(m_SimValRow);
    grid.Append(m_ShowPin);
    grid.Append(m_Ausg);
    ZOColourRow(*m_SimValRow, wxColour(220, 255, 200));
}

void r700AusVarPropGroupBase::ShowAusVar(const r700AusVar& v, const ZocoAccess* modul)
{
    m_Head->SetLabel(v.GetLabel());
    m_ShowPin->SetValue(v.IsShowPin());
    m_ShowPin->Enable(!v.IsPinConnected());
    m_Ausg->SetValue(v.GetAusgaengeText());
    m_Ausg->Hide(v.GetTyp() == r700AusVarTyp::KeinAusgang);
    if (modul && modul->GetReglerQ9())
        m_SimVal = modul->GetSimAusVarValue(v.GetIndex());
    m_SimValRow->Hide(!m_SimVal);
}

void r700AusVarPropGroupBase::SetShowPin(bool on)
{
    if (m_ShowPin->IsEnabled())
        m_ShowPin->SetValue(on);
}

void r700AusVarPropGroupBase::UpdateSimValue()
{
    wxCHECK_RET(m_SimVal, "\"m_SimVal\"");
    m_SimValRow->SetValue(m_SimVal->GetText());
}

void r700AusVarPropGroupBase::SetLabel(const wxString& label)
{
    m_Head->SetLabel(label);
}

// ---------------------------------------------------------------- block dialogs

r700AusVarPropGroup::~r700AusVarPropGroup() = default;

bool r700AusVarPropGroup::SetAusVar(const r700AusVar& v)
{
    ShowAusVar(v, v.GetFunk());
    return true;
}

bool r700AusVarPropGroup::GetAusVar(r700AusVar& v) const
{
    v.SetShowPin(m_ShowPin->GetValue().GetBool());
    return true;
}

// ---------------------------------------------------------------- device dialogs

r700AusVarVexaGePropGroup::r700AusVarVexaGePropGroup(int n)
    : r700AusVarPropGroupBase(n),
      m_Timeout(new WertEnumProperty(_("Wert bei Timeout"), r700rows::Name("Wert bei Timeout", n))),
      m_WertAuswahl(new WertEnumProperty(_("Ausgabewert"), r700rows::Name("Ausgabewert", n))),
      m_WertZahl(new WertProperty(_("Ausgabewert"), r700rows::Name("Ausgabewert", n), wxString()))
{
    m_Timeout->SetClientData(this);
}

r700AusVarVexaGePropGroup::~r700AusVarVexaGePropGroup()
{
    if (m_Timeout->GetParentState())
        return;
    r700rows::DeleteFree({m_WertZahl, m_WertAuswahl, m_Timeout});
}

void r700AusVarVexaGePropGroup::AppendTo(wxPropertyGridInterface& grid)
{
    r700AusVarPropGroupBase::AppendTo(grid);
    grid.Append(m_Timeout);
    grid.AppendIn(m_Timeout, m_WertAuswahl);
    grid.AppendIn(m_Timeout, m_WertZahl);
}

bool r700AusVarVexaGePropGroup::SetAusVar(const r700AusVarVexaGe& v)
{
    if (!m_Kopie)
        m_Kopie = std::make_unique<r700AusVarVexaGe>(v, v.GetVexaGe());
    else
        *m_Kopie = v;
    ShowAusVar(*m_Kopie, m_Kopie->GetVexaGe());

    const int32_t benTyp = m_Kopie->GetBenTyp().GetWert();
    m_Timeout->SetWert(m_Kopie->GetTimeoutVerh());
    m_Timeout->Hide(benTyp == 0);
    m_ZweiWerte = benTyp >= 2 && benTyp <= 4;
    if (m_ZweiWerte) {
        m_WertZahl->Hide(true);
        m_WertAuswahl->Hide(false);
        m_WertAuswahl->SetWert(*ZweiWerte(benTyp, m_Kopie->GetWertTimeout().GetWert()));
    } else {
        m_WertAuswahl->Hide(true);
        m_WertZahl->SetWert(m_Kopie->GetWertTimeout());
        // The row may have been hidden for an earlier variable of no kind.
        m_WertZahl->Hide(benTyp == 0);
    }
    EnableWert();
    return true;
}

void r700AusVarVexaGePropGroup::EnableWert()
{
    // The value counts only while the device delivers a user-defined one.
    const bool on = m_Timeout->GetSelection() == 1;
    if (m_ZweiWerte)
        m_WertAuswahl->EnableContent(on);
    else
        m_WertZahl->EnableContent(on);
}

void r700AusVarVexaGePropGroup::OnTimeoutVerhChanged(wxPropertyGridEvent& event)
{
    if (event.GetProperty() == m_Timeout)
        EnableWert();
}

bool r700AusVarVexaGePropGroup::GetAusVar(r700AusVarVexaGe& v)
{
    wxCHECK_MSG(m_Kopie, false, "m_Kopie");
    m_Kopie->SetShowPin(m_ShowPin->GetValue().GetBool());
    const int32_t benTyp = m_Kopie->GetBenTyp().GetWert();
    if (benTyp != 0) {
        m_Timeout->GetWert(m_Kopie->GetTimeoutVerh());
        if (m_ZweiWerte)
            m_Kopie->GetWertTimeout() = m_WertAuswahl->GetWertAt(*ZweiWerte(benTyp, 0));
        else
            m_WertZahl->GetWert(m_Kopie->GetWertTimeout());
    }
    v = *m_Kopie;
    return true;
}
