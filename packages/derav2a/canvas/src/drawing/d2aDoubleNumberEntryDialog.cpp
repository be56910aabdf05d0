/*
 * Builds a text-entry dialog and turns what is typed into a checked double. The event table routes
 * the buttons to OnOK and OnCancel, and both end in Finish, whose code tells
 * wxGetDoubleNumberFromUser whether to return the stored value or DBL_MAX. The bounds are tested
 * only on OK, so a starting value outside them is still shown.
 */
#include <derav2a/canvas/src/drawing/d2aDoubleNumberEntryDialog.h>

#include <derav2a/general/d2aDecimalEntry.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cfloat>
#include <cmath>

wxIMPLEMENT_CLASS(wxDoubleNumberEntryDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wxDoubleNumberEntryDialog, wxDialog) EVT_BUTTON(wxID_OK, wxDoubleNumberEntryDialog::OnOK)
    EVT_BUTTON(wxID_CANCEL, wxDoubleNumberEntryDialog::OnCancel) wxEND_EVENT_TABLE()

        wxDoubleNumberEntryDialog::wxDoubleNumberEntryDialog(wxWindow* parent, const wxString& message,
                                                             const wxString& prompt, const wxString& caption,
                                                             double value, double minimum, double maximum,
                                                             const wxPoint& pos)
    : wxDialog(parent, wxID_ANY, caption, pos, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog"),
      m_value(value), m_min(minimum), m_max(maximum)
{
    // Shows the busy cursor until the constructor returns.
    wxBusyCursor busy;

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(CreateTextSizer(message), 0, wxALL, 10);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (!prompt.empty())
        row->Add(new wxStaticText(this, wxID_ANY, prompt, wxDefaultPosition, wxDefaultSize, 0, "staticText"),
                 0, wxCENTER | wxLEFT, 10);
    // Written and read with the C library's current locale, so the text
    // round-trips also where the decimal separator is a comma.
    m_spinctrl = new wxTextCtrl(this, wxID_ANY, wxString::Format("%f", value), wxDefaultPosition,
                                wxSize(140, wxDefaultCoord), 0, wxDefaultValidator, "text");
    // Proportion 1 gives the field whatever width the prompt leaves in the row.
    row->Add(m_spinctrl, 1, wxCENTER | wxLEFT | wxRIGHT, 10);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);

    // The sizer is null on platforms that put no buttons in the dialog itself.
    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        top->Add(buttons, wxSizerFlags().Expand().DoubleBorder());

    SetSizer(top);
    SetAutoLayout(true);
    top->SetSizeHints(this);
    top->Fit(this);
    // Centred only after Fit, as the position depends on the final size.
    Centre(wxBOTH);

    m_spinctrl->SetSelection(-1, -1);
    m_spinctrl->SetFocus();
}

void wxDoubleNumberEntryDialog::OnOK(wxCommandEvent&)
{
    if (!d2aReadDecimal(m_spinctrl->GetValue(), m_value)) {
        // "nan" and "inf" read as numbers, but NaN passes every bound test
        // and infinity is no value a caller can use.
        Finish(wxID_CANCEL);
        return;
    }
    // Both bounds are accepted: with 0 to 100, 100 passes, while 100.5 stores -1 and cancels.
    // Since -1 may itself lie within other bounds, the return code and not the value tells the two
    // apart.
    if (m_value < m_min || m_value > m_max) {
        m_value = -1;
        Finish(wxID_CANCEL);
        return;
    }
    Finish(wxID_OK);
}

void wxDoubleNumberEntryDialog::OnCancel(wxCommandEvent&)
{
    // The text is not read, so m_value stays as it was.
    Finish(wxID_CANCEL);
}

void wxDoubleNumberEntryDialog::Finish(int code)
{
    // Set here for the Hide branch, which passes no code on.
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
    else
        Hide();
}

double wxGetDoubleNumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption,
                                 double value, double minimum, double maximum, wxWindow* parent,
                                 const wxPoint& pos)
{
    wxDoubleNumberEntryDialog dialog(parent, message, prompt, caption, value, minimum, maximum, pos);
    // The -1 of a rejected number never gets out here, because that case ends with wxID_CANCEL.
    if (dialog.ShowModal() == wxID_OK)
        return dialog.GetValue();
    return DBL_MAX;
}
