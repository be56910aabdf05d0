// The folders in which the framework looks for font files, edited as a
// list; OK replaces the font search path, Cancel leaves it.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxListBox;
class wxTextCtrl;

class d2aFontSearchPathDialog : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(d2aFontSearchPathDialog);

public:
    explicit d2aFontSearchPathDialog(wxWindow* parent = nullptr);

    wxListBox* GetFolderList() const { return m_folders; }
    wxTextCtrl* GetFolderText() const { return m_text; }

private:
    void OnSelectPath(wxCommandEvent& event);
    void OnPathText(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    wxListBox* m_folders = nullptr;
    wxTextCtrl* m_text = nullptr;
    wxButton* m_browse = nullptr;

    wxDECLARE_EVENT_TABLE();
};
