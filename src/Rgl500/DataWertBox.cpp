#include "Rgl500/DataWertBox.h"

#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/window.h>

r500WertJitBox::r500WertJitBox(wxWindow* parent, wxWindowID id, const wxString& label, int width,
                               const wxString& disabledText)
    : wxBoxSizer(wxHORIZONTAL), m_Wert(std::make_unique<r500Wert>())
{
    if (!label.empty()) {
        m_Label =
            new wxStaticText(parent, wxID_STATIC, label, wxDefaultPosition, wxDefaultSize, 0, "staticText");
        Add(m_Label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, parent->FromDIP(5));
        AddStretchSpacer(1);
    }
    m_Combo = new ZOJitComboBox(parent, id, width, disabledText);
    Add(m_Combo, 0, wxALIGN_CENTER_VERTICAL);
}

r500WertJitBox::~r500WertJitBox() = default;

bool r500WertJitBox::SetWert(const r500Wert& wert)
{
    // The new copy is made before the old one goes, so the box sees a
    // different provider and drops a list built from the old type.
    std::unique_ptr<r500Wert> kopie = wert.Clone();
    m_Combo->SetProvider(kopie.get());
    m_Wert = std::move(kopie);
    m_Combo->SetChoice(m_Wert->WertToIndex());
    return true;
}

bool r500WertJitBox::GetWert(r500Wert& wert) const
{
    if (m_Wert->IstVeraenderlich())
        wert = *m_Wert;
    wert.SetIndex(m_Combo->GetChoice());
    return true;
}

void r500WertJitBox::SetProvider(ZOAuswahlProvider* provider)
{
    m_Combo->SetProvider(provider);
}

uint8_t r500WertJitBox::GetAuswahlWert() const
{
    return m_Wert->IndexToWert(m_Combo->GetChoice());
}

void r500WertJitBox::SetIndex(int n)
{
    m_Combo->SetChoice(n);
}

int r500WertJitBox::GetIndex() const
{
    return m_Combo->GetChoice();
}

void r500WertJitBox::Enable(bool on)
{
    m_Combo->Enable(on);
}

void r500WertJitBox::EnableCombo(bool on)
{
    m_Combo->wxWindow::Enable(on);
}

bool r500WertJitBox::IsEnabled() const
{
    return m_Combo->IsEnabled();
}

bool r500WertJitBox::HasFocus() const
{
    const wxWindow* focus = wxWindow::FindFocus();
    return focus && (focus == m_Combo || m_Combo->IsDescendant(const_cast<wxWindow*>(focus)));
}

void r500WertJitBox::SetFocus()
{
    m_Combo->SetFocus();
}

void r500WertJitBox::SetLabel(const wxString& text)
{
    if (m_Label)
        m_Label->SetLabel(text);
}

void r500WertJitBox::SetDisabledText(const wxString& text)
{
    m_Combo->SetDisabledText(text);
}

// ---------------------------------------------------------------- radio box

r500WertRadioBox::r500WertRadioBox(wxWindow* parent, wxWindowID firstId, const r500Wert& wert,
                                   const wxString& title)
    : wxStaticBoxSizer(wxVERTICAL, parent, title), m_Wert(wert.Clone())
{
    // The buttons are made once and cannot follow a change of type.
    wxASSERT_MSG(!wert.IstVeraenderlich(), "r500WertRadioBox: !wert.GetVeraenderlich()");
    const wxArrayString& texte = m_Wert->GetAuswahl();
    wxASSERT_MSG(!texte.empty(), "r500WertRadioBox: a value without choices");
    for (size_t i = 0; i < texte.size(); ++i) {
        auto* button =
            new wxRadioButton(GetStaticBox(), firstId + int(i), texte[i], wxDefaultPosition, wxDefaultSize,
                              i == 0 ? wxRB_GROUP : 0, wxDefaultValidator, "radioButton");
        m_Buttons.push_back(button);
        Add(button, 0, wxEXPAND | wxALL, parent->FromDIP(5));
    }
    m_Keiner = new wxRadioButton(GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "radioButton");
    m_Keiner->Hide();
}

bool r500WertRadioBox::SetWert(const r500Wert& wert)
{
    SetIndex(wert.WertToIndex());
    return true;
}

bool r500WertRadioBox::GetWert(r500Wert& wert)
{
    const int index = m_Enabled ? GetIndex() : m_Index;
    wert.SetWertImBereich(m_Wert->IndexToWert(index));
    return true;
}

void r500WertRadioBox::SetIndex(int n)
{
    m_Index = n;
    // A disabled box keeps showing no choice.
    if (m_Enabled && n >= 0 && size_t(n) < m_Buttons.size())
        m_Buttons[size_t(n)]->SetValue(true);
}

int r500WertRadioBox::GetIndex()
{
    if (!m_Enabled)
        return m_Index;
    int index = 0;
    for (size_t i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i]->GetValue())
            index = int(i);
    m_Index = index;
    return index;
}

uint8_t r500WertRadioBox::GetAuswahlWert()
{
    return m_Wert->IndexToWert(GetIndex());
}

void r500WertRadioBox::Enable(bool on)
{
    for (wxRadioButton* button : m_Buttons)
        if (!button->GetValue())
            button->Enable(on);
    if (!on && m_Enabled)
        GetIndex();
    if (m_Index >= 0 && size_t(m_Index) < m_Buttons.size()) {
        wxRadioButton* gemerkt = m_Buttons[size_t(m_Index)];
        gemerkt->Enable(on);
        if (on)
            gemerkt->SetValue(true);
    }
    if (!on && m_Keiner)
        m_Keiner->SetValue(true);
    m_Enabled = on;
}

void r500WertRadioBox::EnableMaske(uint32_t mask)
{
    if (mask == 0) {
        Enable(false);
        return;
    }
    const bool warAus = !m_Enabled;
    for (size_t i = 0; i < m_Buttons.size(); ++i)
        m_Buttons[i]->Enable((mask >> (i % 32)) & 1u);
    m_Enabled = true;
    // The dialog may have shown its record while the box was disabled: the
    // choice it kept shows now, or the box would give back choice 0.
    if (warAus && m_Index >= 0 && size_t(m_Index) < m_Buttons.size())
        m_Buttons[size_t(m_Index)]->SetValue(true);
}
