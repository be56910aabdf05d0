// Small operations of the drawing module that the canvas command layer and
// the central canvas command processor share.
#pragma once

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// Greys out the entry of an update event when its id is one of the canvas
// commands that need an active drawing (tool pushes, selection commands,
// push into and pop out, zooms and cameleon views); any other entry keeps
// its state. Used when no drawing is active.
void DisableCanvasMenuCommands(wxUpdateUIEvent& event);
// The same for an event handler's chain: always reports the event handled.
bool DisableCommandItems(wxUpdateUIEvent& event);

// The file selector with the path variables of defaultDirectory expanded.
// A directory that does not expand is reported ("Could not expand %s") and
// gives an empty result without asking the user.
wxString AskFileExpanded(const wxString& message, const wxString& defaultDirectory,
                         const wxString& defaultFile, const wxString& defaultExtension,
                         const wxString& wildcard, int flags, int x = wxDefaultCoord, int y = wxDefaultCoord);

// Replaces the top cursor of the active drawing part by the art provider's
// cursor for cursorId (the stock one without a provider); false, changing
// nothing, when no part is active.
bool ShowActivePartCursor(int cursorId, wxStockCursor stock);
