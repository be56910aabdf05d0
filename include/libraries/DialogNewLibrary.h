// Asks for the name of a new library and the writable folder it goes to,
// and makes it on OK; the dialog stays open while the name is refused.
#pragma once

#include "libraries/LibraryFile.h"

#include <wx/dialog.h>

#include <vector>

class BibliothekenPanel;
class wxButton;
class wxChoice;
class wxTextCtrl;

class DialogNewLibrary : public wxDialog
{
public:
    enum { ID_NEWLIB_NAME = 6000 };

    DialogNewLibrary(wxWindow* parent, BibliothekenPanel* panel, LibrariesDirectory* preselected,
                     bool folderChoice = true);

    LibrariesDirectory* GetLibDir() const;
    const LibraryFilePtr& GetLibFile() const { return m_createdLibFile; }

    wxChoice* GetFolderChoice() const { return m_folders; }
    wxTextCtrl* GetNameField() const { return m_name; }
    wxButton* GetOkButton() const { return m_ok; }

private:
    void OnText(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    BibliothekenPanel* m_panel;
    std::vector<LibrariesDirectory*> m_dirs;
    wxChoice* m_folders = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxButton* m_ok = nullptr;
    LibraryFilePtr m_createdLibFile;
};
