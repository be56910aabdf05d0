#include "editing/ZoMasterTools/ZoDragMultiNewTool.h"

#include "model/RGLGeneric.h"

#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/general/d2aCommandProcessor.h>

wxIMPLEMENT_CLASS(ZoDragMultiNewTool, d2aDragMultiNewTool);

// clang-format off
wxBEGIN_EVENT_TABLE(ZoDragMultiNewTool, d2aDragMultiNewTool)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_QUERY_UNDO, ZoDragMultiNewTool::OnCanUndo)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_QUERY_REDO, ZoDragMultiNewTool::OnCanUndo)
wxEND_EVENT_TABLE();
// clang-format on

ZoDragMultiNewTool::ZoDragMultiNewTool(d2aStToolContr* controller, const d2aCanvasObjectList& templates,
                                       Regler* regler)
    : d2aDragMultiNewTool(controller, templates), m_regler(regler)
{
    for (const d2aCanvasObjectPtr& object : templates)
        if (auto* element = wxDynamicCast(object.Get(), Zoco)) {
            element->SetRegler(regler);
            element->SetModified();
        }
}

ZoDragMultiNewTool::~ZoDragMultiNewTool() = default;

bool ZoDragMultiNewTool::StartTool(d2aBaseTool* currentFirstTool)
{
    if (!d2aDragMultiNewTool::StartTool(currentFirstTool))
        return false;
    DeselectAll();
    return true;
}

wxString ZoDragMultiNewTool::GetCommandGroupName() const
{
    return "Create new object";
}

wxPoint2DDouble ZoDragMultiNewTool::CloneOffset() const
{
    const wxPoint2DDouble mouse = d2aDragMultiNewTool::CloneOffset();
    if (!m_centreOnMouse)
        return mouse;
    d2aBoundingBox box;
    for (const d2aCanvasObjectPtr& object : GetTemplates())
        box.Expand(object->GetBbox());
    if (!box.GetValid())
        return mouse;
    return wxPoint2DDouble(mouse.m_x - box.GetMinX() - box.GetWidth() / 2,
                           mouse.m_y - box.GetMinY() - box.GetHeight() / 2);
}

void ZoDragMultiNewTool::FinishBusyMode(bool closeCommandGroup)
{
    if (!GetBusy())
        return;
    // The owner before the objects enter the drawing: an element added
    // without one would not be counted by its controller.
    d2aWalker_SetRegler owner(m_regler.Get());
    for (const d2aCanvasObjectPtr& placed : m_objects)
        owner.Start(placed.Get());
    for (const d2aCanvasObjectPtr& object : m_objects)
        if (auto* element = wxDynamicCast(object.Get(), Zoco))
            element->SetModified();
    d2aDragMultiNewTool::FinishBusyMode(closeCommandGroup);
}

void ZoDragMultiNewTool::OnCanUndo(d2aCommandProcessorEvent& event)
{
    // Undo while the clones follow the mouse would take back steps the
    // placing stands on.
    if (GetBusy())
        event.SetVeto(true);
    event.Skip();
}
