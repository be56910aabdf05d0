#include "common/ZoModalDialogHook.h"

#include <wx/defs.h>

int ZoModalDialogHook::Enter(wxDialog*)
{
    ++m_count;
    return wxID_NONE; // let the dialog be shown
}

void ZoModalDialogHook::Exit(wxDialog*)
{
    --m_count;
    if (m_count == 0 && m_onAllClosed)
        m_onAllClosed();
}
