/*
 * Edits a copy of the font search path held in a list box and writes it back only when OK is
 * pressed. The text field supplies the folder to add and is filled by typing, browsing or
 * selecting an entry. Field and selection are coupled through events: a change of text drops the
 * selection, so handlers that touch both depend on the order of their steps.
 */
#include <derav2a/canvas/src/dialogs/d2aFontSearchPathDialog.h>

#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/general/d2aFileChooser.h>

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{

enum { ID_FOLDERS = 6100, ID_FOLDER_TEXT, ID_BROWSE };

} // namespace

// Dynamic creation needs a default constructor, which the constructor's default parent provides.
wxIMPLEMENT_DYNAMIC_CLASS(d2aFontSearchPathDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aFontSearchPathDialog, wxDialog)
    EVT_LISTBOX(ID_FOLDERS, d2aFontSearchPathDialog::OnSelectPath)
    EVT_TEXT(ID_FOLDER_TEXT, d2aFontSearchPathDialog::OnPathText)
    EVT_BUTTON(ID_BROWSE, d2aFontSearchPathDialog::OnBrowse)
    EVT_BUTTON(wxID_NEW, d2aFontSearchPathDialog::OnAdd)
    EVT_BUTTON(wxID_DELETE, d2aFontSearchPathDialog::OnDelete)
    EVT_BUTTON(wxID_OK, d2aFontSearchPathDialog::OnOk)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aFontSearchPathDialog::d2aFontSearchPathDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Font Search Path"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_folders = new wxListBox(this, ID_FOLDERS, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                              wxDefaultValidator, "listBox");
    for (const wxString& folder : d2aFontPath())
        m_folders->Append(folder);
    top->Add(m_folders, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    auto* textRow = new wxBoxSizer(wxHORIZONTAL);
    m_text = new wxTextCtrl(this, ID_FOLDER_TEXT, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "text");
    m_browse = new wxButton(this, ID_BROWSE, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    textRow->Add(m_text, 1, wxEXPAND);
    textRow->Add(m_browse, 0, wxEXPAND);
    top->Add(textRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* edit = new wxBoxSizer(wxHORIZONTAL);
    edit->Add(new wxButton(this, wxID_NEW, _("Add")), 0, wxRIGHT, 10);
    edit->Add(new wxButton(this, wxID_DELETE, _("Delete")));
    // This part takes the spare width, which keeps OK and Cancel at the right edge when the dialog
    // is widened.
    buttons->Add(edit, 1, wxEXPAND | wxRIGHT, 30);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    // Enter in a field confirms the dialog as OK does.
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 10);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")));
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizer(top);
    // Fits the dialog to its contents and makes that its minimum size.
    top->SetSizeHints(this);
}

void d2aFontSearchPathDialog::OnSelectPath(wxCommandEvent&)
{
    const int index = m_folders->GetSelection();
    if (index == wxNOT_FOUND)
        return;
    // Setting the text clears the selection (OnPathText); it is put back.
    m_text->SetValue(m_folders->GetString(unsigned(index)));
    m_folders->SetSelection(index);
}

void d2aFontSearchPathDialog::OnPathText(wxCommandEvent&)
{
    m_folders->SetSelection(wxNOT_FOUND);
}

void d2aFontSearchPathDialog::OnBrowse(wxCommandEvent&)
{
    // An empty result leaves the field and the selection as they were; a chosen folder replaces
    // the text and so clears the selection.
    if (const wxString folder = d2aChooseFolder(this, _("Choose a folder"), m_text->GetValue());
        !folder.empty())
        m_text->SetValue(folder);
}

void d2aFontSearchPathDialog::OnAdd(wxCommandEvent&)
{
    // The entry goes to the end of the list, and OnOk hands the folders over in list order.
    m_folders->Append(m_text->GetValue());
}

void d2aFontSearchPathDialog::OnDelete(wxCommandEvent&)
{
    // The selection must be read before the field is cleared, because clearing sends a text event
    // that deselects the entry. Once the user has edited the text after selecting, nothing is
    // selected and only the field is emptied.
    if (const int index = m_folders->GetSelection(); index != wxNOT_FOUND)
        m_folders->Delete(unsigned(index));
    m_text->Clear();
}

void d2aFontSearchPathDialog::OnOk(wxCommandEvent& event)
{
    // This is a reference to the shared path, so the changes below act on it directly. It is
    // emptied first so that folders deleted from the list disappear from it too.
    d2aPathList& path = d2aFontPath();
    path.Clear();
    for (unsigned i = 0; i < m_folders->GetCount(); ++i)
        path.Add(m_folders->GetString(i));
    // Skipping passes the event on to wxDialog's own OK handling, which closes the dialog; without
    // it the dialog would stay open.
    event.Skip();
}
