#include "editing/ZoMasterTools/ZoPlaceElement.h"

#include "editing/ZoMasterTools/ZoDragMultiNewTool.h"
#include "editing/ZoModule/ZoModule.h"
#include "model/RGLGeneric.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/window.h>

bool ZoPlacedObjects(const d2aDrawing& drawing, d2aCanvasObject& element, d2aCanvasObjectList& objects)
{
    auto* instance = wxDynamicCast(&element, d2aCameleonInst);
    d2aCameleon* cameleon = instance ? instance->GetCameleon() : nullptr;
    if (!cameleon || !cameleon->IsTemplate()) {
        objects.push_back(&element);
        return true;
    }
    // A saved group comes whole only into the outside world; into a
    // controller's program it would have to merge its inputs and outputs
    // with the controller's, which is not offered yet.
    auto* diagram = wxDynamicCast(instance->GetAppearance(), d2aDiagram);
    d2aDrawing* saved = diagram ? diagram->GetDrawing() : nullptr;
    d2aCanvasObject* root = saved ? saved->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList() ||
        drawing.GetDrawingId().GetId() != d2aDrawingId_physical().GetId())
        return false;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (child && !child->GetRelease())
            objects.push_back(child);
    return !objects.empty();
}

bool ZoPlaceElement(d2aStToolContr* controller, d2aCanvasObject* element)
{
    d2aDrawingPart* part = controller ? controller->GetDrawingPart() : nullptr;
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (!drawing || !element)
        return false;
    ZoPopToMasterTool(controller);
    // A controller's program drawing is a child of its controller.
    auto* regler = wxDynamicCast(drawing->GetParent(), Regler);
    if (auto* zoco = wxDynamicCast(element, Zoco))
        zoco->SetRegler(regler);
    if (wxWindow* window = part->GetDisplayWindow())
        window->SetFocus();
    d2aCanvasObjectList templates;
    if (!ZoPlacedObjects(*drawing, *element, templates))
        return false;
    auto* tool = new ZoDragMultiNewTool(controller, templates, regler);
    tool->SetCentreOnMouse(true);
    tool->SetOneShot();
    return controller->PushTool(tool);
}
