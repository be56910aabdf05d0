// Modal entry of one real number within inclusive bounds: the floating-point
// counterpart of the toolkit's integer number entry.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class wxDoubleNumberEntryDialog : public wxDialog
{
public:
    // The field shows value with six decimals, all of it selected.
    wxDoubleNumberEntryDialog(wxWindow* parent, const wxString& message, const wxString& prompt,
                              const wxString& caption, double value, double minimum, double maximum,
                              const wxPoint& pos = wxDefaultPosition);

    // After OK the number typed; -1 after a number outside the bounds.
    double GetValue() const { return m_value; }

    // Ends with OK only for a finite number within the bounds; anything
    // else ends as cancelled.
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    // Ends a modal run with code; a dialog not run modally only hides, so
    // the caller reads the code from GetReturnCode.
    void Finish(int code);

    wxTextCtrl* m_spinctrl;
    double m_value;
    double m_min;
    double m_max;

    wxDECLARE_CLASS(wxDoubleNumberEntryDialog);
    wxDECLARE_EVENT_TABLE();
};

// The number entered, or the largest finite double when the user cancels or
// enters no number within the bounds; callers compare with DBL_MAX first.
double wxGetDoubleNumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption,
                                 double value = 0, double minimum = 0, double maximum = 100,
                                 wxWindow* parent = nullptr, const wxPoint& pos = wxDefaultPosition);
