/*
 * Asks for a folder and a name and has the panel create a library from them. The constructor fills
 * the folder list from the panel's directories and binds the two handlers; OnText then keeps OK in
 * step with the name field, and OnOk passes the choice to the panel. The created file is kept in
 * m_createdLibFile, and the dialog ends only once there is one.
 */
#include "libraries/DialogNewLibrary.h"

#include "common/ZOTranslation.h"
#include "libraries/AuiNotebookPrjBib.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

DialogNewLibrary::DialogNewLibrary(wxWindow* parent, BibliothekenPanel* panel,
                                   LibrariesDirectory* preselected, bool folderChoice)
    : wxDialog(parent, wxID_ANY, ZOTr("Neue Bibliothek hinzufügen"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxTAB_TRAVERSAL),
      m_panel(panel)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_folders = new wxChoice(this, wxID_ANY);
    for (const auto& dir : m_panel->GetLibDirs())
        if (!dir->IsReadOnly() && !dir->GetPath().empty()) {
            // Both lists grow together, so a selection index is an index into m_dirs, not into
            // GetLibDirs(). If the first of three folders is read-only, selection 0 means the
            // second.
            m_dirs.push_back(dir.get());
            m_folders->Append(dir->GetName());
        }
    // A folder that has no place on disk yet is not offered; then nothing is
    // chosen, and OK says so.
    const auto found = std::find(m_dirs.begin(), m_dirs.end(), preselected);
    if (found != m_dirs.end())
        m_folders->SetSelection(int(found - m_dirs.begin()));
    m_folders->Enable(folderChoice);
    sizer->Add(m_folders, 0, wxEXPAND | wxALL, 5);
    sizer->Add(
        new wxStaticText(this, wxID_ANY, ZOTr("Geben Sie bitte einen Namen für die neue Bibliothek ein.")), 0,
        wxLEFT | wxRIGHT | wxTOP, 5);
    m_name = new wxTextCtrl(this, ID_NEWLIB_NAME);
    sizer->Add(m_name, 0, wxEXPAND | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    m_ok = new wxButton(this, wxID_OK, "OK");
    m_ok->SetDefault();
    // The name starts out empty, and OnText enables OK with the first character.
    m_ok->Enable(false);
    buttons->AddButton(m_ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Abbrechen")));
    buttons->Realize();
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    Centre();
    m_name->SetFocus();
    m_name->Bind(wxEVT_TEXT, &DialogNewLibrary::OnText, this);
    m_ok->Bind(wxEVT_BUTTON, &DialogNewLibrary::OnOk, this);
}

LibrariesDirectory* DialogNewLibrary::GetLibDir() const
{
    const int index = m_folders->GetSelection();
    // With no selection the index is -1, which gives null here.
    return index >= 0 && size_t(index) < m_dirs.size() ? m_dirs[size_t(index)] : nullptr;
}

void DialogNewLibrary::OnText(wxCommandEvent&)
{
    m_ok->Enable(!m_name->GetValue().empty());
}

void DialogNewLibrary::OnOk(wxCommandEvent&)
{
    // Messages of this step appear over the dialog.
    const BibliothekenPanel::MessageParentScope over(m_panel, this);
    LibrariesDirectory* dir = GetLibDir();
    if (!dir) {
        m_panel->ShowMessage(ZOTr("Kein Verzeichnis für die neue Bibliothek gewählt."));
        return;
    }
    m_createdLibFile = m_panel->NewLibrary(dir, m_name->GetValue());
    // On failure the dialog stays open with the entered name, so the user can try again.
    if (!m_createdLibFile)
        return;
    // EndModal may only be called while the dialog runs modally.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}
