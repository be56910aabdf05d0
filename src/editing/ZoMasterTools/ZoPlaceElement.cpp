#include "editing/ZoMasterTools/ZoPlaceElement.h"

#include "editing/ZoMasterTools/ZoDragMultiNewTool.h"
#include "editing/ZoModule/ZoModule.h"
#include "model/RGLGeneric.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/window.h>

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
    templates.push_back(element);
    auto* tool = new ZoDragMultiNewTool(controller, templates, regler);
    tool->SetCentreOnMouse(true);
    tool->SetOneShot();
    return controller->PushTool(tool);
}
