/*
 * Carries a paste from one controller to another in three separate steps: it builds the command
 * that merges the IOs, takes tools off the stack down to the master tool, and pushes the drag tool
 * that places the copied objects. The merge command travels as a unique_ptr, and null means there
 * is nothing to merge. It is submitted only after the tool was accepted, inside the command group
 * that tool opens.
 */
#include "shell/FrameAppPlacing.h"

#include "Rgl500/CopyPasteWiz.h"
#include "Rgl500/RGL500.h"
#include "Rgl700/CopyPasteWiz.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "model/PelkoFixedTools.h"
#include "model/RGLGeneric.h"

#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragTool.h>

#include <wx/app.h>
#include <wx/log.h>

#include <algorithm>

std::unique_ptr<d2aCommand> FrameAppMergeIOs(Regler* source, Regler* target, bool asCan, bool same)
{
    wxWindow* parent = wxTheApp->GetTopWindow();
    auto* von500 = wxDynamicCast(source, RGL500);
    auto* nach500 = wxDynamicCast(target, RGL500);
    // With asCan set, two RGL500 do not take this path; they go on to the ReglerQ9 casts below.
    if (von500 && nach500 && !asCan)
        return r500PasteIOs(parent, *nach500, *von500);
    auto* von = wxDynamicCast(source, ReglerQ9);
    auto* nach = wxDynamicCast(target, ReglerQ9);
    if (!von || !nach) {
        // The other models' merge is not built: nothing is pasted half merged.
        wxLogStatus(_("Paste from another controller is not available yet"));
        return nullptr;
    }
    if (asCan)
        von->PasteAsCANInputs();
    von->MapPasteModuls(nach, same);
    return r700PasteIOs(parent, *nach, *von);
}

void ZoPopToMasterTool(d2aToolContr* controller)
{
    if (!controller)
        return;
    while (d2aBaseTool* first = controller->GetFirstTool()) {
        if (wxDynamicCast(first, d2aMasterDrawBase))
            return;
        d2aSmrtPtr<d2aBaseTool> popped;
        // Only an object edit tool is popped without abort; popping the others aborts them.
        const bool abort = !wxDynamicCast(first, d2aObjectEditTool);
        // A tool that refuses to go, or comes back at once, ends the walk.
        if (!controller->PopTool(popped, abort) || controller->GetFirstTool() == first)
            return;
    }
}

bool FrameAppPushPlacingTool(d2aStToolContr& tools, d2aDragMultiNewTool& tool,
                             const d2aCanvasObjectList& objects, d2aDrawing& drawing,
                             std::unique_ptr<d2aCommand> merge)
{
    // A reference of its own keeps the tool alive through this function, even when PushTool
    // refuses it.
    d2aSmrtPtr<d2aDragMultiNewTool> held = &tool;
    if (std::any_of(objects.begin(), objects.end(),
                    [](const d2aCanvasObjectPtr& object) { return object && object->HasPins(false); }))
        tool.SetSnapSourceFeatures(d2aDragTool::PinSnapSourceFeatures);
    tool.SetEventHandler(new PelkoFixedTools(&tools));
    tool.SetOneShot(true);
    tool.SetStroke(d2aStroke(*wxRED, 1, d2aSTROKE_SOLID));
    tool.SetFill(d2aFill(wxColour(192, 255, 255), d2aFILL_SOLID));
    if (!tools.PushTool(&tool))
        return false;
    if (merge) {
        tool.OpenCommandGroupNamed("paste objects and merge IOs");
        // The pointer is released only once a processor is there to take it; otherwise the
        // unique_ptr deletes the command on return.
        if (d2aCanvasCommandProcessor* processor = drawing.GetCanvasCommandProcessor())
            processor->Submit(merge.release(), true);
    }
    return true;
}
