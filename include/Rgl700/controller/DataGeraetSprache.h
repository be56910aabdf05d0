// The question whether a new language of the user-defined designations is
// only set or the designations are translated into it.
#pragma once

#include <wx/dialog.h>

class wxRadioButton;

class r700ChangeBDBLanguageDlg : public wxDialog
{
public:
    explicit r700ChangeBDBLanguageDlg(wxWindow* parent);

    wxRadioButton* GetAendern() const { return m_Aendern; }
    wxRadioButton* GetFestlegen() const { return m_Festlegen; }

private:
    wxRadioButton* m_Aendern;
    wxRadioButton* m_Festlegen;
};
