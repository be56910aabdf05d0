#include "common/ZoModalDialogHook.h"

#include "common/ZOTranslation.h"

#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aFitToText.h>

#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

wxString BrokenWord(wxString word, size_t longest)
{
    wxString broken;
    while (word.length() > longest) {
        size_t cut = longest;
        for (size_t i = longest; i > longest / 2; --i)
            if (word[i - 1] == '/') {
                cut = i;
                break;
            }
        broken += word.Left(cut) + "\n";
        word.erase(0, cut);
    }
    return broken + word;
}

// The labels of a dialog made of controls (the log's list of messages
// shows its first one as a label); true when one changed.
bool BreakLabels(wxWindow& window)
{
    bool changed = false;
    for (wxWindow* child : window.GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            const wxString text = label->GetLabelText();
            const wxString broken = ZoBreakLongWords(text);
            if (broken != text) {
                label->SetLabelText(broken);
                changed = true;
            }
        }
        changed = BreakLabels(*child) || changed;
    }
    return changed;
}

// The log's own save dialog is titled by the toolkit from the word "log"
// put into its "Save %s file": a text of ours instead.
void NameTheLogsSave(wxDialog& dialog)
{
    // The toolkit's own text, in the toolkit's catalog.
    static const char* const toolkitsTitle = "Save %s file";
    auto* files = dynamic_cast<wxFileDialog*>(&dialog);
    if (!files || files->GetMessage() != wxString::Format(wxGetTranslation(toolkitsTitle), "log"))
        return;
    files->SetMessage(ZOTr("Meldungen speichern"));
    files->SetTitle(ZOTr("Meldungen speichern"));
}

void KeepOnScreen(wxDialog& dialog)
{
    if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog)) {
        // Not made yet: the toolkit's box is built from these as it shows.
        box->SetMessage(ZoBreakLongWords(box->GetMessage()));
        box->SetExtendedMessage(ZoBreakLongWords(box->GetExtendedMessage()));
    } else if (BreakLabels(dialog) && dialog.GetSizer()) {
        dialog.GetSizer()->SetSizeHints(&dialog);
    }
}

} // namespace

wxString ZoBreakLongWords(const wxString& text, size_t longest)
{
    wxString out, word;
    for (wxUniChar c : text) {
        if (!IsBlank(c)) {
            word += c;
            continue;
        }
        out += BrokenWord(word, longest);
        word.clear();
        out += c;
    }
    return out + BrokenWord(word, longest);
}

int ZoModalDialogHook::Enter(wxDialog* dialog)
{
    ++m_count;
    if (dialog) {
        KeepOnScreen(*dialog);
        NameTheLogsSave(*dialog);
        // Every dialog of the program shows its title whole under a window
        // manager, however narrow its controls are.
        d2aFitTitle(*dialog);
    }
    // A file dialog that names no folder (the toolkit's own, such as the
    // log's save) would open in the program's working folder.
    if (auto* files = wxDynamicCast(dialog, wxFileDialog); files && files->GetDirectory().empty())
        files->SetDirectory(d2aProjectFolder());
    return wxID_NONE; // let the dialog be shown
}

void ZoModalDialogHook::Exit(wxDialog*)
{
    --m_count;
    if (m_count == 0 && m_onAllClosed)
        m_onAllClosed();
}
