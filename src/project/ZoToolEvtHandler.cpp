#include "project/ZoToolEvtHandler.h"

#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawtools/d2aDrawTextTool.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aNamedProperty.h>

#include <wx/event.h>

wxIMPLEMENT_CLASS(ZoToolEvtHandler, d2aStToolEvtHandler);

// clang-format off
wxBEGIN_EVENT_TABLE(ZoToolEvtHandler, d2aStToolEvtHandler)
    EVT_COM_EVENT(ZoToolEvtHandler::OnComEvent)
wxEND_EVENT_TABLE();
// clang-format on

ZoToolEvtHandler::ZoToolEvtHandler(d2aStToolContr* controller) : d2aStToolEvtHandler(controller)
{
    // A line tool keeps its end scales while the habitat's are the plain 1.
    m_plainEndScalesFollow = false;
}

void ZoToolEvtHandler::FollowStyle(d2aStTool& tool, d2aHabitat& habitat, int signal)
{
    d2aFill fill = tool.GetFill();
    d2aStroke stroke = tool.GetStroke();
    if (auto* text = wxDynamicCast(&tool, d2aDrawTextTool)) {
        // A text tool takes only the text style.
        if (!TextToolFollows(*text, habitat, signal, fill, stroke))
            return;
    } else if (!wxDynamicCast(&tool, d2aObjectEditTool) || !tool.GetBusy()) {
        // An edit tool busy with an object keeps that object's style.
        CurrentStyleFor(habitat, signal, fill, stroke);
    }
    ToolTakesStyle(tool, fill, stroke);
    if (signal == d2aHabitat::LayerChanged)
        ToolTakesLayer(tool, habitat.GetLayer());
}

bool ZoToolEvtHandler::ClearsSelection(const wxObject* tool)
{
    if (!wxDynamicCast(const_cast<wxObject*>(tool), d2aStTool))
        return false;
    for (const char* keeps : {"d2aCopyMultiTool", "d2aDragMultiTool", "d2aObjectEditTool"})
        if (const wxClassInfo* info = wxClassInfo::FindClass(keeps); info && tool->IsKindOf(info))
            return false;
    return true;
}

void ZoToolEvtHandler::OnComEvent(d2aComEvent& event)
{
    if (event.GetId() != sig_toolBeforePush) {
        // The framework's style handling takes it from here.
        event.Skip();
        return;
    }
    // Consumed in every case: the tool below never asks to be popped first.
    d2aNamedProperty* property = event.GetProperty();
    wxObject* pushed = property ? property->GetRefObject() : nullptr;
    auto* below = wxDynamicCast(event.GetEventObject(), d2aBaseTool);
    d2aCanvasObject* parent = below ? below->GetParentObject() : nullptr;
    if (!ClearsSelection(pushed) || !parent || !parent->GetChildObjectList())
        return;
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child->GetSelected())
            child->SetPending(true);
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
        child->SetSelected(false);
    if (d2aDrawing* drawing = parent->GetRoot())
        drawing->SetUpdatesPending(true);
}
