// Cut, Copy and Paste of shapes in a symbol editor, and the rules that
// enable them. The shapes travel as canvas objects of no controller; a
// paste hangs centred on the mouse in a one-shot placing tool until the
// user places it, and text pastes into a text being edited at its caret.
#pragma once

class d2aDrawingPart;
class wxWindow;

namespace ZoShapeClipboard
{

// The editor is ready for a command: a part whose show object belongs to a
// drawing, and no placing tool on top busy with an earlier paste.
bool IsReady(const d2aDrawingPart* part);

void Copy(d2aDrawingPart* part);
// Nothing for shapes of a controller's own drawing.
void Cut(d2aDrawingPart* part);
// canvas gives the size the mouse position is held within.
void Paste(d2aDrawingPart* part, const wxWindow* canvas);

bool CanCutCopy(const d2aDrawingPart* part);
// Takes the selection off the selectable children of the part's show
// object, so that a stored drawing carries none.
void DeselectTopLevel(const d2aDrawingPart* part);
bool CanPaste(const d2aDrawingPart* part);

} // namespace ZoShapeClipboard
