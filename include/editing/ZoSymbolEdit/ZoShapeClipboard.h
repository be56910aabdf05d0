// Cut, Copy and Paste of shapes in a symbol editor, and the rules that
// enable them. The shapes travel as canvas objects of no controller; a
// paste hangs centred on the mouse in a one-shot placing tool until the
// user places it, and text pastes into a text being edited at its caret.
#pragma once

class d2aCanvasObject;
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
// Takes what the editing left off the shapes of the part's show object,
// so that a stored drawing carries none of it: the selection of its
// children, and the vertex markers the pointer showed on a
// polygon or polyline at any depth.
void ForgetEditState(const d2aDrawingPart* part);
void ForgetEditState(d2aCanvasObject* shown);
bool CanPaste(const d2aDrawingPart* part);

} // namespace ZoShapeClipboard
