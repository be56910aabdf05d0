#include "Rgl700/controller/DataTempKennwort.h"

#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

r700TemporaryUserCodeDlg::r700TemporaryUserCodeDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, ZOTr("Temporäre Kennwörter"))
{
    const int b = FromDIP(5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* info = new wxStaticBoxSizer(wxHORIZONTAL, this, ZOTr("Geräteinformationen (aus dem Versionsmenü)"));
    top->Add(info, 0, wxEXPAND | wxALL, b);
    auto* felder = new wxFlexGridSizer(2, b, b);
    felder->AddGrowableCol(1);
    info->Add(felder, 1, wxEXPAND | wxALL, b);
    m_Seriennr = new wxTextCtrl(info->GetStaticBox(), ID_SERIENNR);
    m_Seriennr->SetMaxLength(6);
    m_Kennzahl = new wxTextCtrl(info->GetStaticBox(), ID_KENNZAHL);
    m_Kennzahl->SetMaxLength(8);
    felder->Add(new wxStaticText(info->GetStaticBox(), wxID_STATIC, ZOTr("Seriennummer")), 0,
                wxALIGN_CENTER_VERTICAL);
    felder->Add(m_Seriennr, 1, wxEXPAND);
    felder->Add(new wxStaticText(info->GetStaticBox(), wxID_STATIC, ZOTr("Interne Kennzahl")), 0,
                wxALIGN_CENTER_VERTICAL);
    felder->Add(m_Kennzahl, 1, wxEXPAND);

    auto* stufe = new wxStaticBoxSizer(wxVERTICAL, this, ZOTr("Temporäres Kennwort"));
    top->Add(stufe, 0, wxEXPAND | wxALL, b);
    const char* labels[4] = {PTR_("Fachmann"), PTR_("Fachmann + Kennwort veränderbar"), PTR_("Experte"),
                             PTR_("Experte + Kennwort veränderbar")};
    for (int i = 0; i < 4; ++i) {
        m_Zugang[i] = new wxRadioButton(stufe->GetStaticBox(), ID_FACHMANN + i, ZOTr(labels[i]),
                                        wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        stufe->Add(m_Zugang[i], 0, wxALL, b);
        m_Zugang[i]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetKennwort(wxString()); });
    }
    m_Zugang[2]->SetValue(true);

    top->AddSpacer(b);
    auto* generieren = new wxButton(this, ID_GENERIEREN, ZOTr("Kennwort generieren"));
    top->Add(generieren, 0, wxALIGN_CENTER_HORIZONTAL);
    top->AddSpacer(b);
    m_Ergebnis = new wxStaticText(this, wxID_ANY, wxString());
    top->Add(m_Ergebnis, 0, wxALL, b);
    top->Add(new wxButton(this, wxID_CANCEL, ZOTr("Schließen")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);

    // A shown password always belongs to the inputs on screen.
    for (wxTextCtrl* feld : {m_Seriennr, m_Kennzahl})
        feld->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { SetKennwort(wxString()); });
    generieren->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Generiere(); });

    SetKennwort("FFFFFFFFFF"); // the room the layout keeps for a password
    ZOStdBreiten::CaptionsFit(*this);
    top->SetSizeHints(this);
    Centre(wxBOTH);
    SetKennwort(wxString());
}

r700TempKennwortErzeuger& r700TemporaryUserCodeDlg::Erzeuger()
{
    static r700TempKennwortErzeuger erzeuger;
    return erzeuger;
}

void r700TemporaryUserCodeDlg::SetErzeuger(r700TempKennwortErzeuger erzeuger)
{
    Erzeuger() = std::move(erzeuger);
}

void r700TemporaryUserCodeDlg::SetKennwort(const wxString& kennwort)
{
    m_Ergebnis->SetLabel(ZOTr("Kennwort") + " = " + kennwort);
}

wxString r700TemporaryUserCodeDlg::GetErgebnis() const
{
    return m_Ergebnis->GetLabel();
}

r700TempZugang r700TemporaryUserCodeDlg::GetZugang() const
{
    for (int i = 0; i < 4; ++i)
        if (m_Zugang[i]->GetValue())
            return r700TempZugang(i);
    return r700TempZugang::Experte;
}

void r700TemporaryUserCodeDlg::Generiere()
{
    std::optional<wxString> kennwort;
    if (Erzeuger())
        kennwort = Erzeuger()(m_Seriennr->GetValue(), m_Kennzahl->GetValue(), GetZugang());
    else {
        wxMessageDialog(this, ZOTr("Temporäre Kennwörter können mit diesem Programm nicht erzeugt werden."),
                        "Pelko2", wxOK | wxICON_EXCLAMATION)
            .ShowModal();
        return;
    }
    SetKennwort(kennwort.value_or(wxString()));
}

// ---------------------------------------------------------------- the row

r700TemporaryUserCodeProperty::r700TemporaryUserCodeProperty(const wxString& label, const wxString& name)
    : wxStringProperty(label, name, ZOTr("Hier klicken") + " -->")
{
    // The text cannot be edited: the row offers only its button.
    ChangeFlag(wxPG_PROP_NOEDITOR, true);
}

const wxPGEditor* r700TemporaryUserCodeProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

bool r700TemporaryUserCodeProperty::OnEvent(wxPropertyGrid*, wxWindow*, wxEvent& event)
{
    if (event.GetEventType() != wxEVT_BUTTON)
        return false;
    r700TemporaryUserCodeDlg dlg(dynamic_cast<wxWindow*>(event.GetEventObject()));
    dlg.ShowModal();
    return false;
}
