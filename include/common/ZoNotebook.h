#pragma once

#include <wx/notebook.h>

// A notebook at least as wide as its row of tabs. The toolkit scrolls a row
// too long for its notebook behind arrows: the tabs out of the row cannot
// be seen, and a page chosen there has its tab drawn before the row is laid
// out again, which the toolkit warns about.
class ZoNotebook : public wxNotebook
{
public:
    ZoNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxNotebookNameStr);

    wxSize GetMinSize() const override;

    // The width the whole row of tabs needs, 0 where the toolkit cannot
    // tell.
    int TabRowWidth() const;

protected:
    wxSize DoGetBestSize() const override;

private:
    // The row measured for these tab texts.
    mutable wxString m_measuredTexts;
    mutable int m_measuredWidth = 0;
};
