#include "common/ZoModalDialogHook.h"

#include <derav2a/general/d2aFitToText.h>

#include <wx/defs.h>
#include <wx/dialog.h>

int ZoModalDialogHook::Enter(wxDialog* dialog)
{
    ++m_count;
    // Every dialog of the program shows its title whole under a window
    // manager, however narrow its controls are.
    if (dialog)
        d2aFitTitle(*dialog);
    return wxID_NONE; // let the dialog be shown
}

void ZoModalDialogHook::Exit(wxDialog*)
{
    --m_count;
    if (m_count == 0 && m_onAllClosed)
        m_onAllClosed();
}
