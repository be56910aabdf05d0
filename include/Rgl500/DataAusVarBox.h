// The boxes that show which outputs an RGL500 output variable drives: switch
// outputs (editable for a selectable variable), speed-controlled outputs and
// mixer pairs (both display only).
#pragma once

#include "Rgl500/DataAusVar.h"

#include <wx/sizer.h>

#include <array>

class wxCheckBox;
class wxRadioButton;
class wxWindow;

class r500AusSchaltBox : public wxStaticBoxSizer
{
public:
    r500AusSchaltBox(wxWindow* parent, const r500AusVar& var, const wxString& name);
    void SetAusVar(const r500AusVar& var);
    void GetAusVar(r500AusVar& var) const;
    wxCheckBox* GetCheck(int ausg) const { return m_Checks[size_t(ausg - 1)]; }

private:
    std::array<wxCheckBox*, 16> m_Checks{};
};

class r500AusDrehBox : public wxStaticBoxSizer
{
public:
    r500AusDrehBox(wxWindow* parent, const r500AusVar& var, const wxString& name);
    void SetAusVar(const r500AusVar& var);
    // Null for an output the variable does not allow.
    wxCheckBox* GetCheck(int ausg) const { return m_Checks[size_t(ausg - 1)]; }

private:
    std::array<wxCheckBox*, 16> m_Checks{};
};

class r500AusMischBox : public wxStaticBoxSizer
{
public:
    r500AusMischBox(wxWindow* parent, const r500AusVar& var, const wxString& name);
    void SetAusVar(const r500AusVar& var);
    wxRadioButton* GetKeiner() const { return m_Keiner; }
    wxRadioButton* GetRadio(int ausg) const { return m_Radios[size_t(ausg - 1)]; }

private:
    wxRadioButton* m_Keiner = nullptr;
    std::array<wxRadioButton*, 16> m_Radios{};
};
