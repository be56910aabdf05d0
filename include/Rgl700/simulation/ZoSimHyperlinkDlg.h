// The notice that the simulator program is missing or too old, with a link
// to its download page.
#pragma once

#include <wx/dialog.h>

#include <functional>

class wxHyperlinkEvent;

class ZoSimHyperlinkDlg : public wxDialog
{
public:
    // Opens a link; the system's browser unless a test puts its own.
    using Opener = std::function<bool(const wxString&)>;

    // The caller shows the dialog modally and destroys it.
    ZoSimHyperlinkDlg(wxWindow* parent, const wxString& message, const wxString& link);

    const wxString& GetLink() const { return m_Link; }
    static Opener& LinkOpener();

private:
    // Opens the link the caller gave, whatever the control reports.
    void OnLink(wxHyperlinkEvent& event);

    wxString m_Link;
};
