/*
 * Starts the placing of an element on the drawing that a tool controller shows. ZoPlaceElement
 * returns to the master tool, lets ZoPlacedObjects work out which objects the element stands for,
 * and pushes a tool that places them. A template group stands for its saved content: all of it on
 * the physical drawing, or the program of its single saved controller on a controller's drawing.
 * In that second case a merge command goes along with the tool.
 */
#include "editing/ZoMasterTools/ZoPlaceElement.h"

#include "Rgl500/RGL500.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "editing/ZoMasterTools/ZoDragMultiNewTool.h"
#include "editing/ZoModule/ZoModule.h"
#include "model/RGLGeneric.h"
#include "shell/FrameAppPlacing.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/window.h>

namespace
{

// The live children of an object.
void ZoPlaceChildren(const d2aCanvasObject& parent, d2aCanvasObjectList& objects)
{
    // An object can have no child list at all, and children already released are left out.
    if (parent.GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *parent.GetChildObjectList())
            if (child && !child->GetRelease())
                objects.push_back(child);
}

} // namespace

Regler* ZoSavedController(const d2aCanvasObject& root, const Regler* target)
{
    const d2aCanvasObjectList* children = root.GetChildObjectList();
    if (!target || !children || children->size() != 1)
        return nullptr;
    // Both casts below give null for a child that is no Regler, so the answer is then null as
    // well.
    auto* saved = wxDynamicCast(children->front().Get(), Regler);
    const bool older = wxDynamicCast(target, RGL500) && wxDynamicCast(saved, RGL500);
    const bool current = wxDynamicCast(target, ReglerQ9) && wxDynamicCast(saved, ReglerQ9);
    // Source and target must be of the same family: two RGL500 or two ReglerQ9. An RGL500 saved
    // for a ReglerQ9 target gives null.
    return older || current ? saved : nullptr;
}

bool ZoPlacedObjects(const d2aDrawing& drawing, d2aCanvasObject& element, ZoPlacement& placement)
{
    auto* instance = wxDynamicCast(&element, d2aCameleonInst);
    d2aCameleon* cameleon = instance ? instance->GetCameleon() : nullptr;
    // Anything but an instance of a template is placed as it is.
    if (!cameleon || !cameleon->IsTemplate()) {
        placement.objects.push_back(&element);
        return true;
    }
    auto* diagram = wxDynamicCast(instance->GetAppearance(), d2aDiagram);
    d2aDrawing* saved = diagram ? diagram->GetDrawing() : nullptr;
    d2aCanvasObject* root = saved ? saved->GetRootObject() : nullptr;
    if (!root)
        return false;
    // The outside world takes the whole group.
    if (drawing.GetDrawingId().GetId() == d2aDrawingId_physical().GetId()) {
        ZoPlaceChildren(*root, placement.objects);
        return !placement.objects.empty();
    }
    // A controller's program takes the program of the controller saved
    // alone in the group.
    Regler* source = ZoSavedController(*root, wxDynamicCast(drawing.GetParent(), Regler));
    d2aDrawing* program = source ? source->GetDrawing() : nullptr;
    if (!program || !program->GetRootObject())
        return false;
    // The saved controller is marked before its children are collected, and the placement keeps it
    // for the merge and the tool.
    source->SetTransfer(true);
    placement.source = source;
    ZoPlaceChildren(*program->GetRootObject(), placement.objects);
    return !placement.objects.empty();
}

bool ZoPlaceElement(d2aStToolContr* controller, d2aCanvasObject* element)
{
    d2aDrawingPart* part = controller ? controller->GetDrawingPart() : nullptr;
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (!drawing || !element)
        return false;
    // Done before the objects are known, so the master tool is back even if nothing can be placed.
    ZoPopToMasterTool(controller);
    // A controller's program drawing is a child of its controller.
    auto* regler = wxDynamicCast(drawing->GetParent(), Regler);
    if (auto* zoco = wxDynamicCast(element, Zoco))
        zoco->SetRegler(regler);
    if (wxWindow* window = part->GetDisplayWindow())
        window->SetFocus();
    ZoPlacement placement;
    if (!ZoPlacedObjects(*drawing, *element, placement))
        return false;
    std::unique_ptr<d2aCommand> merge;
    // A source is set only when the drawing's parent is a Regler, so regler is not null here.
    // Without a merge command no tool is pushed.
    if (placement.source) {
        // A library element is never a copy of the target itself.
        merge = FrameAppMergeIOs(placement.source.Get(), regler, false, false);
        if (!merge)
            return false;
    }
    d2aSmrtPtr<ZoDragMultiNewTool> tool = new ZoDragMultiNewTool(controller, placement.objects, regler);
    tool->SetSourceRegler(placement.source.Get());
    tool->SetCentreOnMouse(true);
    return FrameAppPushPlacingTool(*controller, *tool, placement.objects, *drawing, std::move(merge));
}
