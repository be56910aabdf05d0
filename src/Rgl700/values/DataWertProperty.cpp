/*
 * Shows values as rows of a wxPropertyGrid and turns what the user enters back into values.
 * SetWert takes a value into the row and displays it; an edit goes through ValidateValue, or
 * through OnEvent for the bit set's dialog, which updates the row's copy or chosen position, and
 * GetWert hands the result out. A packed value with several parts edits part 0 in its own row and
 * the others in child rows, so that row must already be in a grid when SetWert is called.
 * Disabling a value or choice row changes the display while the stored state is kept.
 */
#include "Rgl700/values/DataWertProperty.h"

#include <algorithm>
#include <wx/debug.h>
#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

namespace
{

// The bits of part i of a composite (room-sensor) value.
const WertBitRange& CompositeBits(int part)
{
    return part == 0 ? WertRmfTemperaturBits : WertRmfModusBits;
}

// The position of the chosen choice in a value the grid hands over: the
// choice value (our values are positions) or its label.
int32_t ChoicePosition(const wxPGChoices& choices, const wxVariant& value)
{
    // Index gives a negative number for an unknown entry, as does the last return for other
    // variant types; callers then keep their present choice.
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return choices.Index(static_cast<int>(value.GetLong()));
    if (value.GetType() == wxPG_VARIANT_TYPE_STRING)
        return choices.Index(value.GetString());
    return -1;
}

// The value at a position of an enumeration's choice list.
int32_t EnumWertAt(const WertEnum& wert, int32_t sel)
{
    // With the mask 1, 3 position 1 means the value 3; without a mask it means 1.
    return wert.GetMask().GetSize() > 0 ? wert.GetMask().GetWert(sel) : sel;
}

} // namespace

// ---------------------------------------------------------------- WertProperty

WertProperty::WertProperty(const wxString& label, const wxString& name, const wxString& disabledText)
    : wxStringProperty(label, name), m_DisabledText(disabledText)
{
}

void WertProperty::SetWert(const Wert& wert)
{
    m_WertOrig = wert;
    if (!m_CompositeChildren.empty())
        DeleteCompositeChildren();
    if (wert.GetCompositePartsCount() > 1) {
        std::unique_ptr<Wert> teil0 = wert.CreateCompositePartWert(0);
        wxASSERT_MSG(teil0 && !dynamic_cast<WertEnum*>(teil0.get()), "part 0 is no enumeration");
        if (teil0)
            m_Wert = *teil0;
        CreateCompositeChildren();
    } else {
        m_Wert = wert;
    }
    // A row replaces its validator without freeing the one it had.
    wxValidator* earlier = m_GivenValidator;
    m_Wert.SetValidator(this);
    m_GivenValidator = GetValidator();
    // If the row still has the validator noted earlier, freeing it would leave the row with a dead
    // pointer.
    if (earlier != m_GivenValidator)
        delete earlier;
    ShowContent();
}

void WertProperty::ShowContent()
{
    if (m_Enabled) {
        SetValue(m_Wert.GetTextZahl());
        SetAttribute(wxPG_ATTR_UNITS, m_Wert.GetTextEh());
    } else {
        SetValue(m_DisabledText);
        SetAttribute(wxPG_ATTR_UNITS, wxString());
    }
}

void WertProperty::DeleteCompositeChildren()
{
    wxPropertyGrid* grid = GetGrid();
    if (!grid) {
        wxFAIL_MSG("Property must first be appended to the property grid!");
        return;
    }
    // The grid destroys the child rows, so both lists are emptied right after; they are read by a
    // common index. Without a grid nothing is removed.
    for (wxPGProperty* child : m_CompositeChildren)
        grid->DeleteProperty(child);
    m_CompositeChildren.clear();
    m_CompositeWerte.clear();
}

void WertProperty::CreateCompositeChildren()
{
    wxPropertyGrid* grid = GetGrid();
    if (!grid) {
        wxFAIL_MSG("Property must first be appended to the property grid!");
        return;
    }
    // Part 0 belongs to the row itself, so part i is child i - 1 and entry i - 1 in both lists.
    // The grid owns the rows, the list m_CompositeWerte holds the parts.
    for (int i = 1; i < m_WertOrig.GetCompositePartsCount(); ++i) {
        std::shared_ptr<Wert> teil(m_WertOrig.CreateCompositePartWert(i));
        if (!teil)
            break;
        m_CompositeWerte.push_back(teil);
        const wxString name = wxString::Format("WChild%d", i);
        if (auto* aufzaehlung = dynamic_cast<WertEnum*>(teil.get())) {
            auto* child = new WertEnumProperty(wxString(), name);
            child->m_Enabled = m_Enabled;
            grid->Insert(this, i - 1, child);
            m_CompositeChildren.push_back(child);
            child->SetWert(*aufzaehlung);
            child->Enable(m_Enabled);
        } else {
            auto* child = new WertProperty(wxString(), name, wxString());
            // Set before SetWert so that the first display already fits the state. The row is also
            // inserted first, because SetWert on a composite value needs the grid.
            child->m_Enabled = m_Enabled;
            grid->Insert(this, i - 1, child);
            m_CompositeChildren.push_back(child);
            child->SetWert(*teil);
            child->Enable(m_Enabled);
        }
    }
    grid->Refresh();
}

bool WertProperty::ValidateValue(wxVariant& value, wxPGValidationInfo& info) const
{
    // Accepting a text stores the number at once, though the method is const; m_Changed tells
    // OnSetValue that a new one came in. A refused text leaves both alone and shows the rule.
    int32_t v = 0;
    if (m_Wert.GetWertFromString(value.GetString(), v) && m_Wert.ImBereich(v)) {
        m_Wert = v;
        m_Changed = true;
        return true;
    }
    info.SetFailureMessage(m_Wert.GetEingabeRegel());
    return false;
}

void WertProperty::OnSetValue()
{
    wxStringProperty::OnSetValue();
    // Rewrites an accepted text in the value's own form, so "5" becomes "5.0" where the unit has
    // one decimal and the locale uses a point. m_value is set directly because SetValue would lead
    // back here.
    if (m_Changed) {
        m_Changed = false;
        m_value = m_Wert.GetTextZahl();
    }
}

bool WertProperty::GetWert(Wert& out) const
{
    if (m_WertOrig.GetCompositePartsCount() > 1)
        return GetCompositeWert(out);
    out = m_Wert;
    return true;
}

bool WertProperty::GetCompositeWert(Wert& out) const
{
    out = m_WertOrig;
    const int count = static_cast<int>(m_CompositeChildren.size());
    // Rows are missing if SetWert ran without a grid; packing would then lose parts. The caller's
    // value keeps the number given to SetWert in that case.
    if (count != m_WertOrig.GetCompositePartsCount() - 1 ||
        count != static_cast<int>(m_CompositeWerte.size())) {
        wxFAIL_COND_MSG("count == m_WertOrig.GetCompositePartsCount() - 1",
                        "composite rows do not match the value");
        return false;
    }
    int32_t packed = 0;
    bool ok = CompositeBits(0).SetWert(packed, m_Wert.GetWert());
    for (int i = 1; i <= count; ++i) {
        Wert& teil = *m_CompositeWerte[i - 1];
        wxPGProperty* child = m_CompositeChildren[i - 1];
        if (auto* enumRow = dynamic_cast<WertEnumProperty*>(child)) {
            if (auto* aufzaehlung = dynamic_cast<WertEnum*>(&teil))
                enumRow->GetWert(*aufzaehlung);
        } else if (auto* wertRow = dynamic_cast<WertProperty*>(child)) {
            ok = wertRow->GetWert(teil) && ok;
        }
        // The call stands before "&& ok" so that each part is still read and packed after an
        // earlier one failed.
        ok = CompositeBits(i).SetWert(packed, teil.GetWert()) && ok;
    }
    if (!ok)
        return false;
    out = packed;
    return true;
}

void WertProperty::EnableContent(bool enable)
{
    if (enable != m_Enabled) {
        m_Enabled = enable;
        ShowContent();
    }
    Enable(enable);
    EnableContentWertCompositeChildren();
}

void WertProperty::EnableContentWertCompositeChildren()
{
    for (wxPGProperty* child : m_CompositeChildren) {
        if (auto* enumRow = dynamic_cast<WertEnumProperty*>(child))
            enumRow->EnableContent(m_Enabled);
        else if (auto* wertRow = dynamic_cast<WertProperty*>(child))
            wertRow->EnableContent(m_Enabled);
        else
            wxFAIL_MSG("composite child is no value row");
    }
}

void WertProperty::SetDisabledText(const wxString& text)
{
    m_DisabledText = text;
    if (!m_Enabled)
        SetValue(m_DisabledText);
}

// ---------------------------------------------------------------- WertEnumProperty

WertEnumProperty::WertEnumProperty(const wxString& label, const wxString& name) : wxEnumProperty(label, name)
{
}

void WertEnumProperty::SetWert(const WertEnum& wert)
{
    // The choices carry positions, not enumeration numbers: a mask 2, 5 gives choices 0 and 1.
    // m_Sel holds such a position.
    const wxArrayString texte = wert.GetTexte();
    wxPGChoices choices;
    for (size_t i = 0; i < texte.size(); ++i)
        choices.Add(texte[i], static_cast<int>(i));
    SetChoices(choices);
    if (wert.GetMask().GetSize() > 0)
        m_Sel = wert.GetMask().GetIndex(wert.GetWert()); // reports a value missing from the mask
    else
        m_Sel = wert.GetWert();
    ShowSelection();
}

void WertEnumProperty::ShowSelection()
{
    // A position outside the list is shown as unspecified. m_Sel is kept, so enabling the row
    // brings the selection back.
    if (m_Enabled && m_Sel >= 0 && m_Sel < static_cast<int32_t>(GetChoices().GetCount()))
        SetValue(static_cast<long>(m_Sel));
    else
        SetValueToUnspecified();
}

int32_t WertEnumProperty::GetWertAt(const WertEnum& wert) const
{
    return EnumWertAt(wert, m_Sel);
}

bool WertEnumProperty::GetWert(WertEnum& out) const
{
    // The position is read through the mask of out, so out needs the mask the row was filled with.
    out = GetWertAt(out);
    return true;
}

bool WertEnumProperty::ValidateValue(wxVariant& value, wxPGValidationInfo& info) const
{
    // The base result is not used: an entry that is no known choice is accepted and leaves m_Sel
    // as it was.
    wxEnumProperty::ValidateValue(value, info);
    const int32_t pos = ChoicePosition(GetChoices(), value);
    if (pos >= 0)
        m_Sel = pos;
    return true;
}

void WertEnumProperty::EnableContent(bool enable)
{
    if (enable != m_Enabled) {
        m_Enabled = enable;
        ShowSelection();
    }
    Enable(enable);
}

// ---------------------------------------------------------------- WertAnzahlProperty

WertAnzahlProperty::WertAnzahlProperty(const wxString& label, const wxString& name)
    : wxEnumProperty(label, name), m_Wert(wxString(), U8)
{
}

void WertAnzahlProperty::SetWert(const Wert& wert)
{
    wxASSERT_MSG(wert.GetEinheit() == Einheit::dimlos, "wert.GetEinheit() == Einheit::dimlos");
    m_Wert = wert;
    wxPGChoices choices;
    // One choice for each number, carrying its distance from the minimum: for 1 to 8, the value 3
    // is choice 2, and ValidateValue adds the minimum again. The 64-bit counter can step past the
    // largest int32, so the loop ends even with that as the maximum.
    for (int64_t n = m_Wert.GetMin(); n <= m_Wert.GetMax(); ++n)
        choices.Add(wxString::Format("%d", static_cast<int>(n)), static_cast<int>(n - m_Wert.GetMin()));
    SetChoices(choices);
    if (m_Enabled)
        SetValue(static_cast<long>(int64_t(m_Wert.GetWert()) - m_Wert.GetMin()));
    else
        SetValueToUnspecified();
}

bool WertAnzahlProperty::GetWert(Wert& out) const
{
    out = m_Wert;
    return true;
}

bool WertAnzahlProperty::ValidateValue(wxVariant& value, wxPGValidationInfo& info) const
{
    wxEnumProperty::ValidateValue(value, info);
    const int32_t pos = ChoicePosition(GetChoices(), value);
    if (pos >= 0)
        m_Wert = m_Wert.GetMin() + pos;
    return true;
}

void WertAnzahlProperty::EnableContent(bool enable)
{
    if (enable != m_Enabled) {
        m_Enabled = enable;
        if (enable)
            SetValue(static_cast<long>(int64_t(m_Wert.GetWert()) - m_Wert.GetMin()));
        else
            SetValueToUnspecified();
    }
    Enable(enable);
}

// ---------------------------------------------------------------- WertBitfeldProperty

WertBitfeldProperty::EditorDlg::EditorDlg(wxWindow* parent, const wxString& title,
                                          const wxArrayString& labels)
    : ZODialog(parent, wxID_ANY, title)
{
    const int n = static_cast<int>(labels.size());
    const int border = FromDIP(5);
    // At most eight boxes to a row: ten labels give two rows of eight columns. Division cuts
    // toward zero, so no labels still give one row.
    auto* grid = new wxGridSizer((n - 1) / 8 + 1, std::min(n, 8), 0, 0);
    for (int i = 0; i < n; ++i) {
        auto* check = new wxCheckBox(this, wxID_ANY, labels[i], wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "check");
        grid->Add(check, 1, wxALL, border);
        m_Checks.push_back(check);
    }
    m_mainSizer->Add(grid, 0, wxEXPAND, 0);
    m_mainSizer->Add(m_buttonSizer, 0, wxEXPAND | wxALL, border);
    Fit();
    Centre();
}

void WertBitfeldProperty::EditorDlg::SetBits(uint32_t bits)
{
    // Box i is bit i here and in GetBits; a uint32 shift past 31 is undefined, hence the limit.
    for (size_t i = 0; i < m_Checks.size() && i < 32; ++i)
        m_Checks[i]->SetValue((bits >> i) & 1);
}

uint32_t WertBitfeldProperty::EditorDlg::GetBits() const
{
    uint32_t bits = 0;
    for (size_t i = 0; i < m_Checks.size() && i < 32; ++i)
        if (m_Checks[i]->GetValue())
            bits |= uint32_t(1) << i;
    return bits;
}

WertBitfeldProperty::WertBitfeldProperty(const wxString& label, const wxString& name)
    : wxStringProperty(label, name)
{
}

const wxPGEditor* WertBitfeldProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

void WertBitfeldProperty::SetWert(const WertBitfeld& wert)
{
    // The clone keeps the derived class, and with it the right labels for the dialog.
    m_Wert = wert.Clone();
    SetValue(m_Wert->GetText());
}

bool WertBitfeldProperty::GetWert(WertBitfeld& out) const
{
    if (m_Wert)
        out = m_Wert->GetWert();
    return true;
}

bool WertBitfeldProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    if (event.GetEventType() != wxEVT_BUTTON || !m_Wert)
        return wxStringProperty::OnEvent(grid, primary, event);
    const wxString title = m_DialogTitle.empty() ? GetLabel() : m_DialogTitle;
    EditorDlg dlg(grid->GetPanel(), title, m_Wert->GetLabels());
    dlg.SetBits(static_cast<uint32_t>(m_Wert->GetWert()));
    // Cancelling returns false, so the grid sees no change. On OK m_Wert is updated first, as the
    // text shown is made from it; SetValueInEvent is the grid's way to hand over a new value
    // inside an event.
    if (dlg.ShowModal() != wxID_OK)
        return false;
    *m_Wert = static_cast<int32_t>(dlg.GetBits() & m_Wert->GetMaske());
    SetValueInEvent(m_Wert->GetText());
    return true;
}

bool WertBitfeldProperty::DoSetAttribute(const wxString& name, wxVariant& value)
{
    if (name == "DialogTitle") {
        m_DialogTitle = value.GetString();
        return true;
    }
    return wxStringProperty::DoSetAttribute(name, value);
}
