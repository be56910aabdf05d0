// The program's log target: what is logged for the user is shown as the
// toolkit's log shows it (one message in a message box; several in a box
// with their details and Speichern), but every text whole. The toolkit's
// own box for several messages cut each one after some 200 characters, on
// top and again in its list of details, so that the reason at the end of a
// message about a long path was lost.
#pragma once

#include <wx/dialog.h>
#include <wx/dynarray.h>
#include <wx/generic/logg.h>

class wxCollapsiblePane;

class ZoLogGui : public wxLogGui
{
private:
    void DoShowMultipleLogMessages(const wxArrayString& messages, const wxArrayInt& severities,
                                   const wxArrayLong& times, const wxString& title, int style) override;
};

// The box of several messages: the last one wrapped on top, and all of them,
// each with its time, in the details, which can be saved.
class ZoLogDialog : public wxDialog
{
public:
    ZoLogDialog(wxWindow* parent, const wxArrayString& messages, const wxArrayLong& times,
                const wxString& title, int style);

    // The messages as the details show them and Speichern writes them.
    const wxString& GetDetails() const { return m_details; }

private:
    void OnSave(wxCommandEvent& event);

    wxString m_details;
};
