// Menu parts the main window and the symbol editor share: the undo,
// clipboard, delete and select-all entries of "Bearbeiten", the grid
// entries of "Ansicht", the "Anordnen" and "Ausrichten" submenus that open
// "Objekt". Each window appends a command item through its own adder, which
// binds the item to the window's pass-on handler.
#pragma once

#include <functional>

class wxMenu;
class wxMenuBar;
class d2aMenuIdItem;

using ZoAddCmdMenu = std::function<void(wxMenu*, d2aMenuIdItem&)>;

// The framework's commands that the menus show get labels of the program's
// own, written as menu items and each with a letter of its own in its menu;
// the framework's labels describe the command ("select all objects"). The
// labels are the commands' own from then on, for the tool bars' tips too.
void ZoLabelFrameworkCommands();
// Undo, redo, a separator, cut, copy and paste.
void ZoAppendUndoClipboard(wxMenu* edit);
// The delete entry, labelled "Löschen".
void ZoAppendDelete(wxMenu* edit, const ZoAddCmdMenu& add);
// A separator and select all end the edit menu, which the bar takes as
// "&Bearbeiten".
void ZoCloseEditMenu(wxMenuBar* bar, wxMenu* edit, const ZoAddCmdMenu& add);
// The view menu with the page text (when asked for), the page grid and the
// snap grid, appended to the bar as "&Ansicht".
void ZoAppendViewMenu(wxMenuBar* bar, bool pageText, const ZoAddCmdMenu& add);
// A new object menu opened by the arrange and align submenus and a
// separator.
wxMenu* ZoNewObjectMenu(const ZoAddCmdMenu& add);
