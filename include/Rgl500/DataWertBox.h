// The two editor rows of the RGL500's dialogs: a labelled drop-down list
// filled on demand, and a group of radio buttons for values with few
// choices. Both show a value and write the chosen raw byte back.
#pragma once

#include "Rgl500/DataWert.h"

#include <wx/sizer.h>

#include <memory>
#include <vector>

class wxRadioButton;
class wxStaticText;
class wxWindow;

class r500WertJitBox : public wxBoxSizer
{
public:
    r500WertJitBox(wxWindow* parent, wxWindowID id, const wxString& label, int width,
                   const wxString& disabledText);
    ~r500WertJitBox() override;

    // Shows a copy of wert: the row never points at the caller's value.
    virtual bool SetWert(const r500Wert& wert);
    virtual bool GetWert(r500Wert& wert) const;
    virtual void SetProvider(ZOAuswahlProvider* provider);
    // The raw byte of the chosen entry.
    virtual uint8_t GetAuswahlWert() const;
    virtual void SetIndex(int n);
    virtual int GetIndex() const;
    // A disabled row shows its disabled text in place of the choice.
    virtual void Enable(bool on);
    virtual void EnableCombo(bool on);
    virtual bool IsEnabled() const;
    virtual bool HasFocus() const;
    virtual void SetFocus();
    virtual void SetLabel(const wxString& text);
    virtual void SetDisabledText(const wxString& text);

    ZOJitComboBox* GetCombo() const { return m_Combo; }
    wxStaticText* GetLabel() const { return m_Label; }
    const r500Wert& GetKopie() const { return *m_Wert; }

private:
    std::unique_ptr<r500Wert> m_Wert;
    wxStaticText* m_Label = nullptr;
    ZOJitComboBox* m_Combo = nullptr;
};

class r500WertRadioBox : public wxStaticBoxSizer
{
public:
    // One button per choice of wert, ids firstId, firstId + 1, ...
    r500WertRadioBox(wxWindow* parent, wxWindowID firstId, const r500Wert& wert, const wxString& title);

    virtual bool SetWert(const r500Wert& wert);
    virtual bool GetWert(r500Wert& wert);
    virtual void SetIndex(int n);
    virtual int GetIndex();
    virtual uint8_t GetAuswahlWert();
    // A disabled box shows no checked button; enabling restores the choice.
    virtual void Enable(bool on);
    // Button i enabled exactly when bit i (mod 32) of mask is set.
    virtual void EnableMaske(uint32_t mask);

    bool IsBoxEnabled() const { return m_Enabled; }
    wxRadioButton* GetButton(size_t i) const { return i < m_Buttons.size() ? m_Buttons[i] : nullptr; }
    size_t GetButtonCount() const { return m_Buttons.size(); }

private:
    std::vector<wxRadioButton*> m_Buttons;
    // A hidden button of the group: checked, it clears the shown choice,
    // since a native radio button cannot be unchecked on its own.
    wxRadioButton* m_Keiner = nullptr;
    std::unique_ptr<r500Wert> m_Wert;
    bool m_Enabled = true;
    int m_Index = 0;
};
