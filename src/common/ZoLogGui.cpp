/*
 * Shows a batch of log messages in one modal dialog: the last message as its text, all of them
 * with their times in a pane that folds open. The messages are joined into one string when the
 * dialog is made, and both the pane and the saved file take that string, so they agree. Saving,
 * cancelled or failed, leaves the dialog open; OK or Escape ends it.
 */
#include "common/ZoLogGui.h"

#include "common/ZOTranslation.h"
#include "common/ZoModalDialogHook.h"
#include "common/ZoSaveFailed.h"

#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aFileChooser.h>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/collpane.h>
#include <wx/datetime.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{

// About as wide as the toolkit's message box wraps its text, and never
// wider than half the screen.
int WrapWidth(const wxWindow& dialog)
{
    const int screen = wxDisplay(&dialog).GetClientArea().width;
    // Without scaling, a screen 1920 wide gives 480 and one of 800 gives 400; one of 300 gives
    // 200, as the lower bound then outweighs the half.
    return std::min(dialog.FromDIP(480), std::max(screen / 2, dialog.FromDIP(200)));
}

wxString DetailsOf(const wxArrayString& messages, const wxArrayLong& times)
{
    wxString details;
    for (size_t i = 0; i < messages.size(); ++i) {
        if (i > 0)
            details << "\n";
        // A message beyond the end of the times is listed without one, so the two arrays may
        // differ in length.
        if (i < times.size())
            details << wxDateTime(time_t(times[i])).FormatTime() << "  ";
        details << messages[i];
    }
    return details;
}

wxArtID IconOf(int style)
{
    // The error flag is tested first, so a style with both flags shows as an error; one with
    // neither is information.
    if (style & wxICON_ERROR)
        return wxART_ERROR;
    if (style & wxICON_WARNING)
        return wxART_WARNING;
    return wxART_INFORMATION;
}

} // namespace

void ZoLogGui::DoShowMultipleLogMessages(const wxArrayString& messages, const wxArrayInt&,
                                         const wxArrayLong& times, const wxString& title, int style)
{
    ZoLogDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, messages, times, title, style);
    dialog.ShowModal();
}

ZoLogDialog::ZoLogDialog(wxWindow* parent, const wxArrayString& messages, const wxArrayLong& times,
                         const wxString& title, int style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_details(DetailsOf(messages, times))
{
    const int border = FromDIP(10);
    const int width = WrapWidth(*this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(IconOf(style), wxART_MESSAGE_BOX)),
             0, wxRIGHT, border);
    // Last() must not be called on an empty array, so no messages give an empty text. Long words
    // are broken first, as Wrap() breaks only at blanks.
    auto* text =
        new wxStaticText(this, wxID_ANY, ZoBreakLongWords(messages.empty() ? wxString() : messages.Last()));
    text->Wrap(width);
    row->Add(text, 1, wxEXPAND);
    top->Add(row, 0, wxEXPAND | wxALL, border);

    auto* pane = new wxCollapsiblePane(this, wxID_ANY, ZOTr("Einzelheiten"));
    auto* inside = new wxBoxSizer(wxVERTICAL);
    // Wrapped at the words, a long one at its letters: no line is cut.
    auto* details = new wxTextCtrl(pane->GetPane(), wxID_ANY, m_details, wxDefaultPosition,
                                   wxSize(width, FromDIP(120)), wxTE_MULTILINE | wxTE_READONLY);
    inside->Add(details, 1, wxEXPAND);
    pane->GetPane()->SetSizer(inside);
    // Folding the pane changes the size the contents need: the dialog is laid out anew and then
    // fitted to its sizer's new least size.
    pane->Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, [this](wxCollapsiblePaneEvent&) {
        Layout();
        GetSizer()->SetSizeHints(this);
    });
    top->Add(pane, 1, wxEXPAND | wxLEFT | wxRIGHT, border);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    buttons->Add(new wxButton(this, wxID_SAVE, ZOTr("Speichern")), 0, wxRIGHT, border);
    buttons->AddStretchSpacer();
    buttons->Add(ok);
    top->Add(buttons, 0, wxEXPAND | wxALL, border);
    ok->SetDefault();
    ok->SetFocus();
    SetEscapeId(wxID_OK);
    Bind(wxEVT_BUTTON, &ZoLogDialog::OnSave, this, wxID_SAVE);
    SetSizerAndFit(top);
    CentreOnParent();
}

void ZoLogDialog::OnSave(wxCommandEvent&)
{
    d2aFileChoice choice(this, ZOTr("Meldungen speichern"), wxString(), "log.txt",
                         ZOTr("Textdatei") + " (*.txt)|*.txt");
    choice.defaultExtension = "txt";
    const wxString path = d2aChooseFileToSave(choice);
    if (path.empty())
        return;
    d2aAtomicFile file(path);
    // Commit() runs only after a complete Write(); if either fails, the user is told with the path
    // and the system's reason.
    if (file.Write(m_details + "\n", wxConvUTF8) && file.Commit())
        return;
    wxMessageBox(ZoSaveFailed(path, file.GetSystemReason()), "Pelko2", wxOK | wxICON_ERROR, this);
}
