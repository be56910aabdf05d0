/*
 * Keeps undo and redo of the symbol editors tied to the command processor that last reported its
 * labels. Remember stores the sender of such an event in the caller's pointer, Step runs undo or
 * redo on it, and Update sets the state of the menu item or tool. The class works on what its
 * callers pass in, so each editor has its own remembered processor.
 */
#include "editing/ZoSymbolEdit/ZoEditorHistory.h"

#include "model/ZoDocument.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>

#include <wx/event.h>

// Compares addresses without dereferencing the remembered pointer, and returns it only if it is
// the drawing's processor or that of the current ZoDocument.
d2aCommandProcessor* ZoEditorHistory::Known(d2aCommandProcessor* remembered, const d2aDrawing* drawing)
{
    if (!remembered)
        return nullptr;
    if (drawing && remembered == drawing->GetCanvasCommandProcessor())
        return remembered;
    d2aCentralCanvasCommandProcessor* central = GetCentralCanvasCommandProcessor();
    auto* document = central ? wxDynamicCast(central->GetCurrentDocument(), ZoDocument) : nullptr;
    return document && remembered == document->GetCommandProcessor() ? remembered : nullptr;
}

bool ZoEditorHistory::Remember(d2aCommandProcessorEvent& event, d2aCommandProcessor*& remembered)
{
    d2aCentralCanvasCommandProcessor* central = GetCentralCanvasCommandProcessor();
    d2aDocument* current = central ? central->GetCurrentDocument() : nullptr;
    // A current document of another type leaves the remembered pointer unchanged; having no
    // document at all is accepted.
    if (current && !wxDynamicCast(current, ZoDocument)) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return false;
    }
    // Becomes null if the sender is no command processor, which disables both commands at the next
    // update.
    remembered = dynamic_cast<d2aCommandProcessor*>(event.GetEventObject());
    return true;
}

void ZoEditorHistory::Step(const d2aDrawingPart* part, d2aCommandProcessor* remembered, bool redo)
{
    if (!part || !part->GetDrawing() || !remembered)
        return;
    if (redo)
        remembered->Redo();
    else
        remembered->Undo();
}

void ZoEditorHistory::Update(wxUpdateUIEvent& event, const d2aDrawingPart* part,
                             d2aCommandProcessor* remembered, const d2aDrawing* drawing, bool redo)
{
    d2aCentralCanvasCommandProcessor* central = GetCentralCanvasCommandProcessor();
    if (!central || !central->GetCurrentDocument()) {
        event.Enable(false);
        return;
    }
    // Without a part the event stays unanswered, so the item keeps its present state.
    if (!part)
        return;
    d2aCommandProcessor* processor = Known(remembered, drawing);
    event.Enable(processor && (redo ? processor->CanRedo() : processor->CanUndo()));
}
