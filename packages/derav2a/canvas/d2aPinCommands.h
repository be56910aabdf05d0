// Undoable joining and parting of two pins through the command processor
// of the drawing their objects belong to.
#pragma once

class d2aCanvasObject;
class d2aPin;

// Submits the join (connect) or the parting of a and b to the command
// processor of owner's drawing; false when there is none to take it, so
// that the caller changes the pins directly.
bool d2aSubmitPinCommand(const d2aCanvasObject* owner, d2aPin* a, d2aPin* b, bool connect);
