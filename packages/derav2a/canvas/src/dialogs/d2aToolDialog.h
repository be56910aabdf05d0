// The window of a tool dialog as the canvas's settings, snap, measure and
// transform dialogs make it.
#pragma once

#include <wx/dialog.h>

#include <functional>

// Creates the dialog window with its buttons' events kept from the window
// it belongs to, builds its controls, sizes it to them (fitting it to them
// first where fit is set) and centres it.
void d2aCreateToolDialog(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style,
                         const std::function<void()>& buildControls, bool fit = false);
