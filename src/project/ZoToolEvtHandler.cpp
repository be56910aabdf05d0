#include "project/ZoToolEvtHandler.h"

#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aEndsLine.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aStyleCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawLineTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>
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

namespace
{

bool ZoIsStyleSignal(int signal)
{
    for (const d2aSignal style :
         {d2aHabitat::FillChanged, d2aHabitat::StrokeChanged, d2aHabitat::LayerChanged,
          d2aHabitat::FontChanged, d2aHabitat::TextFillChanged, d2aHabitat::TextStrokeChanged,
          d2aHabitat::TextFontChanged})
        if (signal == style)
            return true;
    return false;
}

} // namespace

ZoToolEvtHandler::ZoToolEvtHandler(d2aStToolContr* controller) : d2aStToolEvtHandler(controller) {}

void ZoToolEvtHandler::FirstToolFollowsHabitat(int signal)
{
    auto* tool = m_controller ? wxDynamicCast(m_controller->GetFirstTool(), d2aStTool) : nullptr;
    if (!tool || !tool->GetActive() || !tool->GetEvtHandlerEnabled() || !m_controller->GetDrawingPart())
        return;
    d2aHabitat* habitat = tool->GetHabitat();
    if (!habitat)
        return;
    const bool draws = wxDynamicCast(tool, d2aStDrawTool) != nullptr;
    if ((draws || wxDynamicCast(tool, d2aObjectEditTool)) && ZoIsStyleSignal(signal)) {
        FollowStyle(*tool, *habitat, signal);
        return;
    }
    if (auto* polyline = wxDynamicCast(tool, d2aDrawPolylineLTool);
        polyline && polyline->GetStyleFromHabitat())
        FollowFigure(*polyline, *habitat);
    else if (auto* line = wxDynamicCast(tool, d2aDrawLineTool); line && line->GetStyleFromHabitat())
        FollowLineEnds(*line, *habitat);
}

void ZoToolEvtHandler::FollowStyle(d2aStTool& tool, d2aHabitat& habitat, int signal)
{
    d2aCanvasObject* held = tool.GetTargetObject();
    d2aFill fill = tool.GetFill();
    d2aStroke stroke = tool.GetStroke();
    if (auto* text = wxDynamicCast(&tool, d2aDrawTextTool)) {
        d2aText* style = habitat.GetTextTemplateObject();
        d2aText* pattern = text->GetTemplateObject();
        if (!style || !pattern)
            return;
        if (!(pattern->GetFont().GetFontInfo() == style->GetFont().GetFontInfo()))
            pattern->SetFont(style->GetFont(), 0.1);
        if (signal == d2aHabitat::TextFillChanged)
            fill = style->GetFill();
        else if (signal == d2aHabitat::TextStrokeChanged)
            stroke = style->GetStroke();
    } else if (!wxDynamicCast(&tool, d2aObjectEditTool) || !tool.GetBusy()) {
        // An edit tool busy with an object keeps that object's style.
        if (signal == d2aHabitat::FillChanged)
            fill = habitat.GetOwnFill();
        else if (signal == d2aHabitat::StrokeChanged)
            stroke = habitat.GetOwnStroke();
    }
    // The object being drawn changes with its tool, as an undoable step.
    d2aCanvasCommandProcessor* processor = tool.GetCanvasCommandProcessor();
    const bool restyle = tool.GetBusy() && held && processor;
    if (!fill.IsSameAs(tool.GetFill())) {
        tool.SetFill(fill);
        if (restyle)
            processor->Submit(new d2aCommand_ChangeCanvasObjectStyle(held, fill));
    }
    if (!stroke.IsSameAs(tool.GetStroke())) {
        tool.SetStroke(stroke);
        if (restyle)
            processor->Submit(new d2aCommand_ChangeCanvasObjectStyle(held, stroke));
    }
    if (signal == d2aHabitat::LayerChanged && tool.GetLayer() != habitat.GetLayer()) {
        tool.SetLayer(habitat.GetLayer());
        if (held)
            held->SetLayer(habitat.GetLayer());
    }
}

void ZoToolEvtHandler::FollowFigure(d2aDrawPolylineLTool& tool, d2aHabitat& habitat)
{
    if (d2aPolylineL* pattern = tool.GetPolylineTemplate()) {
        if (pattern->GetSpline() != habitat.GetSpline())
            pattern->SetSpline(habitat.GetSpline());
        // A habitat without ends leaves the tool's own, as when it is pushed.
        if (habitat.GetLineBegin() || habitat.GetLineEnd()) {
            if (pattern->GetBegin() != habitat.GetLineBegin())
                pattern->SetBegin(habitat.GetLineBegin());
            if (pattern->GetEnd() != habitat.GetLineEnd())
                pattern->SetEnd(habitat.GetLineEnd());
        }
        if (pattern->GetEndScaleX() != habitat.GetEndScaleX())
            pattern->SetEndScaleX(habitat.GetEndScaleX());
        if (pattern->GetEndScaleY() != habitat.GetEndScaleY())
            pattern->SetEndScaleY(habitat.GetEndScaleY());
    }
    tool.SetContourWidth(habitat.GetContourWidth().GetValue() / tool.GetUnitsScale());
}

void ZoToolEvtHandler::FollowLineEnds(d2aDrawLineTool& tool, d2aHabitat& habitat)
{
    if (d2aEndsLine* pattern = tool.GetTemplateObject()) {
        if (habitat.GetLineBegin() || habitat.GetLineEnd()) {
            if (pattern->GetBegin() != habitat.GetLineBegin())
                pattern->SetBegin(habitat.GetLineBegin());
            if (pattern->GetEnd() != habitat.GetLineEnd())
                pattern->SetEnd(habitat.GetLineEnd());
        }
        if (habitat.GetEndScaleX() != 1)
            pattern->SetEndScaleX(habitat.GetEndScaleX());
        if (habitat.GetEndScaleY() != 1)
            pattern->SetEndScaleY(habitat.GetEndScaleY());
    }
    tool.SetContourWidth(habitat.GetContourWidth().GetValue() / tool.GetUnitsScale());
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
