#include "project/ZoToolEvtHandler.h"

#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aNamedProperty.h>

#include <wx/event.h>

wxIMPLEMENT_CLASS(ZoToolEvtHandler, d2aToolEvtHandler);

// clang-format off
wxBEGIN_EVENT_TABLE(ZoToolEvtHandler, d2aToolEvtHandler)
    EVT_KEY_DOWN(ZoToolEvtHandler::OnKeyDown)
    EVT_COM_EVENT(ZoToolEvtHandler::OnComEvent)
wxEND_EVENT_TABLE();
// clang-format on

ZoToolEvtHandler::ZoToolEvtHandler(d2aStToolContr* controller) : m_toolController(controller) {}

void ZoToolEvtHandler::OnKeyDown(wxKeyEvent& event)
{
    d2aBaseTool* tool = m_toolController ? m_toolController->GetFirstTool() : nullptr;
    d2aDrawing* drawing = tool ? tool->GetDrawing() : nullptr;
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    const int key = event.GetKeyCode();
    const bool z = key == 'Z' || key == 'z', y = key == 'Y' || key == 'y';
    if (!processor || tool->GetBusy() || !event.ControlDown() || !(z || y)) {
        event.Skip();
        return;
    }
    if (y || event.ShiftDown())
        processor->Redo();
    else
        processor->Undo();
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
