// The keys typed while a menu of a window's bar is open are the menu's:
// Escape closes the menu alone, the arrows and letters move in it. The
// toolkit hands a key of a menu opened by a click, none of its rows yet
// lit, to the menu bar, from where it went to the window's own key
// handling first: an Escape there ended the symbol editor with the menu.
#pragma once

#include <wx/eventfilter.h>

class ZoMenuKeys : public wxEventFilter
{
public:
    // Installs the one filter of the program, once.
    static void Install();

    int FilterEvent(wxEvent& event) override;
};
