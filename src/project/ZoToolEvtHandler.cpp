#include "project/ZoToolEvtHandler.h"

#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawtools/d2aDrawTextTool.h>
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

ZoToolEvtHandler::ZoToolEvtHandler(d2aStToolContr* controller) : d2aStToolEvtHandler(controller) {}

void ZoToolEvtHandler::TextToolFollowsHabitat(int signal)
{
    auto* tool = m_controller ? wxDynamicCast(m_controller->GetFirstTool(), d2aDrawTextTool) : nullptr;
    if (!tool || !tool->GetActive() || !tool->GetEvtHandlerEnabled() || !m_controller->GetDrawingPart())
        return;
    d2aHabitat* habitat = tool->GetHabitat();
    d2aText* style = habitat ? habitat->GetTextTemplateObject() : nullptr;
    d2aText* pattern = tool->GetTemplateObject();
    if (!style || !pattern)
        return;
    const bool fontSignal = signal == d2aHabitat::FontChanged || signal == d2aHabitat::TextFontChanged;
    if (fontSignal && !(pattern->GetFont().GetFontInfo() == style->GetFont().GetFontInfo()))
        pattern->SetFont(style->GetFont(), 0.1);
    else if (signal == d2aHabitat::TextFillChanged && !tool->GetFill().IsSameAs(style->GetFill()))
        tool->SetFill(style->GetFill());
    else if (signal == d2aHabitat::TextStrokeChanged && !tool->GetStroke().IsSameAs(style->GetStroke()))
        tool->SetStroke(style->GetStroke());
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
        TextToolFollowsHabitat(event.GetId());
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
