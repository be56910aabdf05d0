// Stores one element in a library the user chooses, under a name the user
// gives: added, or put in place of an element of the same identity after
// asking. The dialog ends with OK only once the element is stored.
#pragma once

#include <wx/dialog.h>

class BibliothekenPanel;
class d2aCameleon;
class LibrariesDirectory;
class LibraryFile;
class wxButton;
class wxChoice;
class wxListBox;
class wxTextCtrl;

enum DialogLibElementSaveAsId : int {
    ID_SAVEAS_NAME = 6000,
    ID_SAVEAS_LIBDIR = 6001,
    ID_SAVEAS_NEWLIB = 6002,
    ID_SAVEAS_LIBFILE = 6003,
};

class DialogLibElementSaveAs : public wxDialog
{
public:
    DialogLibElementSaveAs(wxWindow* parent, d2aCameleon* element, const wxString& name,
                           LibrariesDirectory* dir, LibraryFile* file);

    LibrariesDirectory* GetSelectedLibDir() const;
    LibraryFile* GetSelectedLibFile() const;
    void SelectLibDir(LibrariesDirectory* dir);
    void SelectLibFile(LibraryFile* file);
    void FillLibFileList();
    void UpdateOkButton();

    wxChoice* GetLibDirChoice() const { return m_libDirChoice; }
    wxListBox* GetLibFileList() const { return m_libFileList; }
    wxTextCtrl* GetNameText() const { return m_nameText; }
    wxButton* GetOkButton() const { return m_okButton; }

    void OnNameChanged(wxCommandEvent& event);
    void OnLibDirSelected(wxCommandEvent& event);
    void OnNewLibrary(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

private:
    void CreateControls();

    BibliothekenPanel* m_panel;
    d2aCameleon* m_libElement;
    wxChoice* m_libDirChoice = nullptr;
    wxListBox* m_libFileList = nullptr;
    wxTextCtrl* m_nameText = nullptr;
    wxButton* m_okButton = nullptr;
};
