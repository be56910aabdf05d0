/*
 * Lets the user store a library element under a name in a chosen library file. The folder choice
 * determines the file list, and a selected file together with a non-empty name enables OK. Both
 * lists carry raw pointers to folders and files as client data, so these objects must outlive
 * their entries. OK renames the element, has the panel store it, and closes the dialog only on
 * success.
 */
#include "libraries/DialogLibElementSaveAs.h"

#include "common/ZOTranslation.h"
#include "libraries/AuiNotebookPrjBib.h"
#include "libraries/DialogNewLibrary.h"

#include <derav2a/canvas/d2aCameleon.h>

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

DialogLibElementSaveAs::DialogLibElementSaveAs(wxWindow* parent, d2aCameleon* element, const wxString& name,
                                               LibrariesDirectory* dir, LibraryFile* file)
    : wxDialog(parent, wxID_ANY, _("Speichern unter"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL, "dialog"),
      m_panel(BibliothekenPanel::Get()), m_libElement(element)
{
    CreateControls();
    // Read-only folders and folders without a path are not offered as targets.
    if (m_panel)
        for (const auto& folder : m_panel->GetLibDirs())
            if (!folder->IsReadOnly() && !folder->GetPath().empty())
                m_libDirChoice->Append(folder->GetName(), folder.get());
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // The order matters: the file list is filled from the selected folder, and the file is then
    // selected in that list. Without a given folder the user's own is taken.
    SelectLibDir(dir ? dir : (m_panel ? m_panel->GetUserLibDir() : nullptr));
    FillLibFileList();
    SelectLibFile(file);
    // SetValue sends a text event, and its handler enables OK if a file is selected. Setting the
    // name before SelectLibFile would leave OK disabled.
    if (!name.empty()) {
        m_nameText->SetValue(name);
        m_nameText->SelectAll();
    }
}

void DialogLibElementSaveAs::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    const int border = FromDIP(5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The control sorts its entries, so an index says nothing about the panel's order; the client
    // data identifies the folder.
    m_libDirChoice = new wxChoice(this, ID_SAVEAS_LIBDIR, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                  wxCB_SORT, wxDefaultValidator, "choice");
    row->Add(m_libDirChoice, 1, wxALL, border);
    auto* plus = new wxBitmapButton(
        this, ID_SAVEAS_NEWLIB, wxArtProvider::GetBitmapBundle(wxART_PLUS, wxART_BUTTON, wxSize(16, 16)),
        wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator, "button");
    plus->SetToolTip(ZOTr("Neue Bibliothek hinzufügen"));
    row->Add(plus, 0, wxALL, border);
    sizer->Add(row, 0, wxEXPAND);
    m_libFileList = new wxListBox(this, ID_SAVEAS_LIBFILE, wxDefaultPosition, FromDIP(wxSize(150, 50)), 0,
                                  nullptr, wxLB_SINGLE | wxLB_SORT, wxDefaultValidator, "listBox");
    sizer->Add(m_libFileList, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    sizer->Add(new wxStaticText(this, wxID_STATIC,
                                ZOTr("Geben Sie bitte einen Namen für das neue Element ein."),
                                wxDefaultPosition, wxDefaultSize, 0, "staticText"),
               0, wxLEFT | wxRIGHT | wxTOP, border);
    m_nameText = new wxTextCtrl(this, ID_SAVEAS_NAME, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "text");
    sizer->Add(m_nameText, 0, wxEXPAND | wxALL, border);
    auto* buttons = new wxStdDialogButtonSizer;
    m_okButton = new wxButton(this, wxID_OK, _("OK"));
    m_okButton->SetDefault();
    // Stays disabled until UpdateOkButton finds both a file and a name.
    m_okButton->Enable(false);
    buttons->AddButton(m_okButton);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Abbrechen")));
    buttons->Realize();
    sizer->Add(buttons, 0, wxEXPAND | wxALL, border);
    m_nameText->SetFocus();

    m_nameText->Bind(wxEVT_TEXT, &DialogLibElementSaveAs::OnNameChanged, this);
    m_libDirChoice->Bind(wxEVT_CHOICE, &DialogLibElementSaveAs::OnLibDirSelected, this);
    plus->Bind(wxEVT_BUTTON, &DialogLibElementSaveAs::OnNewLibrary, this);
    m_okButton->Bind(wxEVT_BUTTON, &DialogLibElementSaveAs::OnOk, this);
}

LibrariesDirectory* DialogLibElementSaveAs::GetSelectedLibDir() const
{
    // Having no selection counts as an error here, so callers test for it first.
    // GetSelectedLibFile, in contrast, quietly returns null.
    const int index = m_libDirChoice->GetSelection();
    wxCHECK_MSG(index != wxNOT_FOUND, nullptr, "index != (-1)");
    return static_cast<LibrariesDirectory*>(m_libDirChoice->GetClientData(unsigned(index)));
}

LibraryFile* DialogLibElementSaveAs::GetSelectedLibFile() const
{
    const int index = m_libFileList->GetSelection();
    return index == wxNOT_FOUND ? nullptr
                                : static_cast<LibraryFile*>(m_libFileList->GetClientData(unsigned(index)));
}

// Compares pointers. A folder that is not on offer, such as a read-only one, clears the selection
// and raises an assertion.
void DialogLibElementSaveAs::SelectLibDir(LibrariesDirectory* dir)
{
    for (unsigned i = 0; i < m_libDirChoice->GetCount(); ++i)
        if (m_libDirChoice->GetClientData(i) == dir) {
            m_libDirChoice->SetSelection(int(i));
            return;
        }
    m_libDirChoice->SetSelection(wxNOT_FOUND);
    wxFAIL_MSG("index != (-1)");
}

void DialogLibElementSaveAs::SelectLibFile(LibraryFile* file)
{
    // No file given means the first entry, or no selection if the list is empty.
    if (!file) {
        if (m_libFileList->GetCount() > 0)
            m_libFileList->SetSelection(0);
        return;
    }
    for (unsigned i = 0; i < m_libFileList->GetCount(); ++i)
        if (m_libFileList->GetClientData(i) == file) {
            m_libFileList->SetSelection(int(i));
            return;
        }
    m_libFileList->SetSelection(wxNOT_FOUND);
    wxFAIL_MSG("index != (-1)");
}

void DialogLibElementSaveAs::FillLibFileList()
{
    // Clearing comes before the test, so without a folder the list ends up empty. The old
    // selection is lost too, and callers have to select anew.
    m_libFileList->Clear();
    if (m_libDirChoice->GetSelection() == wxNOT_FOUND)
        return;
    if (LibrariesDirectory* dir = GetSelectedLibDir())
        for (const LibraryFilePtr& file : dir->GetLibFiles())
            m_libFileList->Append(file->GetName(), file.get());
}

void DialogLibElementSaveAs::UpdateOkButton()
{
    m_okButton->Enable(m_libFileList->GetSelection() != wxNOT_FOUND && !m_nameText->GetValue().empty());
}

void DialogLibElementSaveAs::OnNameChanged(wxCommandEvent&)
{
    UpdateOkButton();
}

void DialogLibElementSaveAs::OnLibDirSelected(wxCommandEvent&)
{
    FillLibFileList();
    // Setting the selection from code sends no event, so the OK button has to be updated
    // explicitly afterwards.
    if (m_libFileList->GetCount() > 0)
        m_libFileList->SetSelection(0);
    UpdateOkButton();
}

void DialogLibElementSaveAs::OnNewLibrary(wxCommandEvent&)
{
    // The test for a selection keeps the assertion in GetSelectedLibDir from firing.
    if (!m_panel || m_libDirChoice->GetSelection() == wxNOT_FOUND)
        return;
    DialogNewLibrary dialog(this, m_panel, GetSelectedLibDir(), false);
    if (dialog.ShowModal() != wxID_OK || !dialog.GetLibFile())
        return;
    // SelectLibFile finds only files that have an entry, so the list is refilled before the new
    // one is selected.
    FillLibFileList();
    SelectLibFile(dialog.GetLibFile().get());
}

void DialogLibElementSaveAs::OnOk(wxCommandEvent& event)
{
    LibrariesDirectory* dir = m_libDirChoice->GetSelection() == wxNOT_FOUND ? nullptr : GetSelectedLibDir();
    LibraryFile* file = GetSelectedLibFile();
    wxCHECK_RET(m_panel && dir && file, "libDir && libFile");
    const wxString name = m_nameText->GetValue();
    wxCHECK_RET(!name.IsEmpty(), "!name.IsEmpty()");
    // The name is set before storing, so that SaveElementAs receives the element already renamed.
    m_libElement->SetName(name);
    bool stored = false;
    {
        // The inner block ends the life of this object before the dialog is closed.
        const BibliothekenPanel::MessageParentScope over(m_panel, this);
        stored = m_panel->SaveElementAs(dir, file, m_libElement);
    }
    // After a failed save the dialog stays open, with its entries kept for another try.
    if (!stored)
        return;
    m_panel->SelectElement(dir, file, m_libElement);
    // EndModal may be called only for a dialog shown modally; otherwise just the return code is
    // set.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
    // The click is not passed on, so wxDialog's own handling of OK does not run as well.
    event.Skip(false);
}
