/*
 * Builds the boxes that show an output variable in a dialog: check boxes for switching and speed
 * outputs, radio buttons for mixer outputs. The control for output n sits at index n - 1, matching
 * bit n - 1 of the variable's mask. SetAusVar brings the variable into the controls, and for
 * switching outputs GetAusVar collects the user's choice again. The speed and mixer controls are
 * disabled when they are created and serve as a display.
 */
#include "Rgl500/DataAusVarBox.h"
#include "common/ZOTranslation.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/translation.h>
#include <wx/window.h>

namespace
{

wxString AusVarBoxTitel(const wxString& name, const char* familie)
{
    return name + " (" + wxGetTranslation(familie) + ")";
}

wxCheckBox* AusVarBoxCheck(wxWindow* parent, const wxString& label)
{
    return new wxCheckBox(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
}

} // namespace

r500AusSchaltBox::r500AusSchaltBox(wxWindow* parent, const r500AusVar& var, const wxString& name)
    : wxStaticBoxSizer(wxVERTICAL, parent, AusVarBoxTitel(name, "Schaltausg."))
{
    // Controls inside a static box sizer are created as children of its box, not of the
    // surrounding window.
    wxWindow* box = GetStaticBox();
    const int gap = parent->FromDIP(5);
    auto* grid = new wxGridSizer(2, 7, gap, gap);
    // All sixteen check boxes are created whatever the variable allows, so the loops of this class
    // need no null test.
    for (int n = 1; n <= 14; ++n) {
        m_Checks[size_t(n - 1)] = AusVarBoxCheck(box, wxString::Format(wxGetTranslation("A%d"), n));
        grid->Add(m_Checks[size_t(n - 1)]);
    }
    Add(grid, 0, wxALL, gap);
    auto* analog = new wxBoxSizer(wxHORIZONTAL);
    for (int n = 15; n <= 16; ++n) {
        m_Checks[size_t(n - 1)] = AusVarBoxCheck(box, wxString::Format(wxGetTranslation("A%d (Analog)"), n));
        analog->Add(m_Checks[size_t(n - 1)], 0, wxRIGHT, gap);
    }
    analog->AddStretchSpacer();
    Add(analog, 0, wxEXPAND | wxALL, gap);
    // A variable that is not selectable is shown but cannot be changed by the user.
    for (wxCheckBox* check : m_Checks)
        check->Enable(var.IsWaehlbar());
}

void r500AusSchaltBox::SetAusVar(const r500AusVar& var)
{
    for (int n = 1; n <= 16; ++n)
        m_Checks[size_t(n - 1)]->SetValue(var.IsGesetzt(n));
}

void r500AusSchaltBox::GetAusVar(r500AusVar& var) const
{
    uint32_t maske = 0;
    for (int n = 1; n <= 16; ++n)
        if (m_Checks[size_t(n - 1)]->GetValue())
            maske |= 1u << (n - 1);
    // SetAlle replaces the old set and drops what the kind does not allow, such as output 16 for
    // Schalt15.
    var.SetAlle(maske);
}

r500AusDrehBox::r500AusDrehBox(wxWindow* parent, const r500AusVar& var, const wxString& name)
    : wxStaticBoxSizer(wxVERTICAL, parent, AusVarBoxTitel(name, PTR_("Drehz.ausg.")))
{
    const int gap = parent->FromDIP(5);
    auto* grid = new wxGridSizer(1, std::max(var.GetBitAnz(), 1), gap, gap);
    // Only allowed outputs get a check box. The entries of the others stay without one, which is
    // why SetAusVar tests the pointer.
    for (int n = 1; n <= 16; ++n)
        if ((var.GetErlaubt() >> (n - 1)) & 1u) {
            wxCheckBox* check = AusVarBoxCheck(GetStaticBox(), wxString::Format(wxGetTranslation("A%d"), n));
            check->Disable();
            m_Checks[size_t(n - 1)] = check;
            grid->Add(check);
        }
    Add(grid, 0, wxALL, gap);
}

void r500AusDrehBox::SetAusVar(const r500AusVar& var)
{
    for (int n = 1; n <= 16; ++n)
        if (m_Checks[size_t(n - 1)])
            m_Checks[size_t(n - 1)]->SetValue(var.IsGesetzt(n));
}

r500AusMischBox::r500AusMischBox(wxWindow* parent, const r500AusVar& var, const wxString& name)
    : wxStaticBoxSizer(wxVERTICAL, parent, AusVarBoxTitel(name, PTR_("Mischerausg.")))
{
    const int gap = parent->FromDIP(5);
    wxWindow* box = GetStaticBox();
    // One column for each allowed output and one more for "Keiner".
    auto* grid = new wxGridSizer(1, var.GetBitAnz() + 1, gap, gap);
    // wxRB_GROUP starts a new group, and the buttons created after it join it. This button
    // therefore has to be created first, or the choices would not exclude each other.
    m_Keiner = new wxRadioButton(box, wxID_ANY, wxGetTranslation("Keiner"), wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP, wxDefaultValidator, "radioButton");
    m_Keiner->Disable();
    grid->Add(m_Keiner);
    for (int n = 1; n <= 16; ++n)
        if ((var.GetErlaubt() >> (n - 1)) & 1u) {
            auto* radio = new wxRadioButton(box, wxID_ANY, wxString::Format(wxGetTranslation("A%d/%d"), n, n + 1),
                                            wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "radioButton");
            radio->Disable();
            m_Radios[size_t(n - 1)] = radio;
            grid->Add(radio);
        }
    Add(grid, 0, wxALL, gap);
}

// The group can show a single choice: the lowest assigned output that has a button wins, and
// "Keiner" is selected if there is none.
void r500AusMischBox::SetAusVar(const r500AusVar& var)
{
    for (int n = 1; n <= 16; ++n)
        if (var.IsGesetzt(n) && m_Radios[size_t(n - 1)]) {
            m_Radios[size_t(n - 1)]->SetValue(true);
            return;
        }
    m_Keiner->SetValue(true);
}
