#include "common/ZoMenuKeys.h"

#include <wx/event.h>
#include <wx/menu.h>

void ZoMenuKeys::Install()
{
    static ZoMenuKeys* installed = nullptr;
    if (installed)
        return;
    installed = new ZoMenuKeys;
    wxEvtHandler::AddFilter(installed);
}

int ZoMenuKeys::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_CHAR_HOOK && type != wxEVT_KEY_DOWN && type != wxEVT_CHAR && type != wxEVT_KEY_UP)
        return Event_Skip;
    // The bar never has the keyboard of its own: a key from it is one of
    // its open menu. Left unhandled, it goes on to the menu.
    return wxDynamicCast(event.GetEventObject(), wxMenuBar) ? Event_Ignore : Event_Skip;
}
