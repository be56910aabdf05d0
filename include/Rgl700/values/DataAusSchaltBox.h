// A box of check boxes, one per controller output, that edits the switched
// outputs of an output variable (the outputs of the anti-blocking
// protection in the output dialog).
#pragma once

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include <vector>

class r700AusVar;

class r700AusSchaltBox : public wxStaticBoxSizer
{
public:
    // At most 16 boxes: as many as the variable's controller has outputs.
    r700AusSchaltBox(wxWindow* parent, const r700AusVar& var, const wxString& label);

    // Box i shows bit i of the switched outputs.
    void SetAusVar(const r700AusVar& var);
    // The ticked boxes become the variable's switched outputs.
    void GetAusVar(r700AusVar& var) const;

    const std::vector<wxCheckBox*>& GetCheckBoxes() const { return m_Checks; }

private:
    std::vector<wxCheckBox*> m_Checks;
};
