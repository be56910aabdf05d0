#include "common/ZoModalDialogHook.h"

#include <derav2a/general/d2aFileChooser.h>

#include <wx/defs.h>
#include <wx/filedlg.h>

int ZoModalDialogHook::Enter(wxDialog* dialog)
{
    ++m_count;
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
