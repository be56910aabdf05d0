// Menu parts the main window and the symbol editor share: the undo and
// clipboard entries of "Bearbeiten", the "Anordnen" and "Ausrichten"
// submenus of "Objekt". Each window appends a command item through its own
// adder, which binds the item to the window's pass-on handler.
#pragma once

#include <functional>

class wxMenu;
class d2aMenuIdItem;

using ZoAddCmdMenu = std::function<void(wxMenu*, d2aMenuIdItem&)>;

// Undo, redo, a separator, cut, copy and paste.
void ZoAppendUndoClipboard(wxMenu* edit);
// The arrange and align submenus, appended to the object menu.
void ZoAppendArrangeAlign(wxMenu* object, const ZoAddCmdMenu& add);
