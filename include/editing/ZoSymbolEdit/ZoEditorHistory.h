// Undo and redo of a symbol editor, for the frame and the dialog alike: the
// editor remembers the processor whose menu texts arrived last and serves
// Undo and Redo through it while it is the edited drawing's or the current
// document's.
#pragma once

class d2aCommandProcessor;
class d2aCommandProcessorEvent;
class d2aDrawing;
class d2aDrawingPart;
class wxUpdateUIEvent;

namespace ZoEditorHistory
{

// remembered when it is the drawing's or the current document's processor.
d2aCommandProcessor* Known(d2aCommandProcessor* remembered, const d2aDrawing* drawing);
// The sender of a menu-texts event, which becomes the remembered one; null
// (after the cast assertion) when the current document is not a project
// document.
bool Remember(d2aCommandProcessorEvent& event, d2aCommandProcessor*& remembered);
// Undo or Redo through the remembered processor.
void Step(const d2aDrawingPart* part, d2aCommandProcessor* remembered, bool redo);
// Enables Undo or Redo as the known processor can.
void Update(wxUpdateUIEvent& event, const d2aDrawingPart* part, d2aCommandProcessor* remembered,
            const d2aDrawing* drawing, bool redo);

} // namespace ZoEditorHistory
