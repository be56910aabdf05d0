// Creating a new cameleon: its name, a number of ports, and which
// appearances to make. Oke builds the cameleon with a symbol (a frame with
// the ports down its left edge, or a hint text without ports) and a
// diagram (with a hint text) and ends the dialog; the opener announces the
// cameleon and lets the user place an instance of it.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/dialog.h>

class d2aCameleon;
class d2aHabitat;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxSpinCtrl;
class wxTextCtrl;

class d2aCamCreate : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(d2aCamCreate);
    wxDECLARE_EVENT_TABLE();

public:
    // The standard ids: Enter and Escape work as on any dialog.
    enum { ID_OKE = wxID_OK, ID_CANCEL = wxID_CANCEL };

    // Made by class name: no window and no controls.
    d2aCamCreate() = default;
    d2aCamCreate(wxWindow* parent, d2aHabitat* habitat, wxWindowID id = 10013,
                 const wxString& caption = wxString(), const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxSize(400, 300),
                 long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~d2aCamCreate() override;

    // The cameleon made by Oke; null before.
    d2aCameleon* GetCameleon() const { return m_cameleon.Get(); }

    void OnOke(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    void CreateControls();
    // The cameleon of the name with the appearances asked for.
    d2aCameleon* Build(const wxString& name) const;

    d2aHabitat* m_habitat = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxSpinCtrl* m_ports = nullptr;
    wxCheckBox* m_symbol = nullptr;
    wxCheckBox* m_diagram = nullptr;
    wxCheckBox* m_gui = nullptr;
    wxRadioButton* m_instSymbol = nullptr;
    wxRadioButton* m_instDiagram = nullptr;
    wxRadioButton* m_noInstance = nullptr;
    wxButton* m_oke = nullptr;
    wxButton* m_cancel = nullptr;
    d2aSmrtPtr<d2aCameleon> m_cameleon;
};
