// What the program's habitats do when the canvas asks them to edit a placed
// symbol instance: the symbol goes into the modal symbol editor, a diagram
// into the editor frame.
#include "editing/ZoModule/ZoHabitats.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "editing/ZoSymbolEdit/ZoSymbolEditScope.h"
#include "model/ZoDrawing.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/general/d2aRefMap.h>

namespace
{

// The instance's cameleon. An edit copy carries a copy of it; the diagram's
// editor frame edits the drawing itself, so it is given the original's
// cameleon, lest the user's changes go with the copy.
d2aCameleon* ZoCameleonToEdit(d2aCameleonInst& instance, bool original)
{
    if (original)
        if (auto* placed = wxDynamicCast(instance.GetOriginal(), d2aCameleonInst))
            return placed->GetCameleon();
    return instance.GetCameleon();
}

void ZoOpenDiagramEditor(d2aCameleonInst& instance)
{
    d2aCameleon* cameleon = ZoCameleonToEdit(instance, true);
    d2aDiagram* diagram = cameleon ? cameleon->GetDiagram(false) : nullptr;
    if (diagram && diagram->GetDrawing())
        ZoShowSymbolEditor(diagram->GetDrawing(), ZoSymbolEditorParent());
}

// The symbol's drawing is edited as a working copy: it takes the copy's
// content only when the user stores, so that "discard" discards. A symbol
// drawn in the framework's drawing class is edited the same way.
bool ZoEditSymbolModal(d2aDrawing& drawing)
{
    const d2aSmrtPtr<d2aDrawing> held(&drawing);
    // References out of the drawing stay with their targets.
    const d2aSmrtPtr<d2aRefMap> refs(new d2aRefMap);
    const d2aSmrtPtr<ZoDrawing> working = ZoSymbolWorkingCopy(drawing, refs.Get());
    const ZoSymbolEditScope scope;
    auto* editor =
        new ZoDrawingEditorModal(working.Get(), ZoSymbolEditorParent(), ZoSymbolEditorId, _("Symboleditor"),
                                 wxDefaultPosition, wxDefaultSize, ZoSymbolEditorStyle);
    const bool stored = editor->ShowModal() == wxID_OK;
    editor->Destroy();
    if (stored)
        ZoDrawing::CopyContent(drawing, *working);
    return stored;
}

} // namespace

bool ZoHabitatOutRgl::EditCanvasObject(wxEvent*, d2aCanvasObject* object)
{
    auto* instance = wxDynamicCast(object, d2aCameleonInst);
    if (!instance)
        return false;
    d2aCameleon* cameleon = ZoCameleonToEdit(*instance, false);
    d2aSymbol* symbol = cameleon ? cameleon->GetSymbol(false) : nullptr;
    if (symbol)
        return symbol->GetDrawing() && ZoEditSymbolModal(*symbol->GetDrawing());
    ZoOpenDiagramEditor(*instance);
    return false;
}

bool ZoHabitatRgl::EditCanvasObject(wxEvent*, d2aCanvasObject* object)
{
    auto* instance = wxDynamicCast(object, d2aCameleonInst);
    if (!instance)
        return false;
    wxFAIL_MSG("not fully implemented yet, every call is caused by a possible problem");
    d2aCameleon* cameleon = ZoCameleonToEdit(*instance, false);
    if (!cameleon || cameleon->GetSymbol(false))
        return false;
    ZoOpenDiagramEditor(*instance);
    return false;
}
