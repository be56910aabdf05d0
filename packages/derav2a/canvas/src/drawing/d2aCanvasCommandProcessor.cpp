#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aDrawingCommandSupport.h>
#include <derav2a/canvas/src/drawing/d2aDrawingRegistrations.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aPropertyEditEvent.h>

#include <wx/cmndata.h>

wxIMPLEMENT_CLASS(d2aCanvasCommandProcessor, d2aCommandProcessor);

namespace
{
using PropertyEditFunction = void (wxEvtHandler::*)(d2aPropertyEditEvent&);
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCanvasCommandProcessor, d2aCommandProcessor)
    // Menu ids are resource ids known only at run time: one entry for all
    // of them, looked up in the menu tables.
    EVT_MENU(wxID_ANY, d2aCanvasCommandProcessor::OnMenu)
    EVT_UPDATE_UI(wxID_ANY, d2aCanvasCommandProcessor::OnUpdateMenu)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_PROCESSOR_BUSY_BEGIN, d2aCanvasCommandProcessor::OnBusyBegin)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_PROCESSOR_BUSY_END, d2aCanvasCommandProcessor::OnBusyEnd)
    wx__DECLARE_EVT0(d2aEVT_EDIT_PROPERTIES,
                     wxEVENT_HANDLER_CAST(PropertyEditFunction, d2aCanvasCommandProcessor::OnPropertyEdit))
wxEND_EVENT_TABLE()
    // clang-format on

    d2aCanvasCommandProcessor::d2aCanvasCommandProcessor(d2aDrawing* drawing, int maxCommands)
    : d2aCommandProcessor(maxCommands), m_drawing(drawing)
{
    if (drawing)
        m_parentObject = drawing->GetRootObject();
}

d2aCanvasCommandProcessor::~d2aCanvasCommandProcessor() = default;

bool d2aCanvasCommandProcessor::Submit(d2aCommand* command, bool storeIt)
{
    wxCHECK_MSG(command, false, "no command in d2aCanvasCommandProcessor::Submit");
    // A command that leaves no trace in the history must not count as a
    // change of the document either.
    if (!storeIt)
        command->SetModifies(false);
    return Execute(command, storeIt);
}

void d2aCanvasCommandProcessor::AttachSubmittedGroup(d2aCommandGroup* group)
{
    if (d2aCommandGroup* parent = group->GetParentGroup())
        MakeGroupCurrent(parent);
    else
        d2aCommandProcessor::AttachSubmittedGroup(group);
}

bool d2aCanvasCommandProcessor::Undo()
{
    return WithSelectionCleared([this] { return d2aCommandProcessor::Undo(); });
}

bool d2aCanvasCommandProcessor::Redo()
{
    return WithSelectionCleared([this] { return d2aCommandProcessor::Redo(); });
}

bool d2aCanvasCommandProcessor::WithSelectionCleared(const std::function<bool()>& step)
{
    // The selection belongs to the state undo leaves behind: objects an
    // undone command selected must not stay selected.
    const d2aSmrtPtr<d2aCommand> command(GetCurrentCommand());
    SendBusyEvent(true, command.Get());
    DeselectAllMarkPending();
    const bool result = step();
    SendBusyEvent(false, command.Get());
    return result;
}

d2aCanvasCommandProcessor* d2aCanvasCommandProcessor::Of(const d2aCanvasObject* object)
{
    d2aDrawing* drawing = object ? object->GetRoot() : nullptr;
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}

d2aDrawing* d2aCanvasCommandProcessor::DeselectAllMarkPending()
{
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (!shown)
        return nullptr;
    if (d2aCanvasObjectList* children = shown->GetChildObjectList(); children != wxNullCanvasObjectList) {
        // Marked pending by flag alone: one notice to the drawing below is
        // enough for all of them.
        children->SetSpecificFlags(true, d2aCanvasOFlags::Pending, wxEmptyString, d2aCanvasOFlags::Selected);
        children->SetSpecificFlags(true, d2aCanvasOFlags::Pending, wxEmptyString, d2aCanvasOFlags::Selected2);
        children->SetSpecificFlags(false, d2aCanvasOFlags::Selected);
        children->SetSpecificFlags(false, d2aCanvasOFlags::Selected2);
    }
    d2aDrawing* drawing = shown->GetRoot();
    if (drawing && !drawing->GetIgnorePendingObjects())
        drawing->MarkUpdatesPending();
    return drawing;
}

d2aHabitat* d2aCanvasCommandProcessor::GetDrawingHabitat(const d2aCommand* command)
{
    auto* processor =
        command ? wxDynamicCast(command->GetCommandProcessor(), d2aCanvasCommandProcessor) : nullptr;
    wxCHECK_MSG(processor, nullptr, "wxStaticCast() used incorrectly");
    d2aDrawing* drawing = processor->GetDrawing();
    return drawing ? drawing->GetHabitat() : nullptr;
}

void d2aCanvasCommandProcessor::SendSignal(int signal)
{
    d2aComEvent event(this, signal);
    ProcessEvent(event);
}

void d2aCanvasCommandProcessor::AddMeasurement(double x, double y)
{
    m_measuredX = x;
    m_measuredY = y;
    SendSignal(d2aSIG_ADD_MEASUREMENT);
}

void d2aCanvasCommandProcessor::ClearMeasurements()
{
    SendSignal(d2aSIG_CLEAR_MEASUREMENTS);
}

void d2aCanvasCommandProcessor::StartMeasurement(double x, double y)
{
    if (d2aDrawing* drawing = GetDrawing(); drawing && drawing->GetHabitat())
        drawing->GetHabitat()->SetMeasureStart(x, y);
    SendSignal(d2aSIG_START_MEASUREMENT);
}

bool d2aCanvasCommandProcessor::Zoom(double x, double y, double width, double height, bool byUpp)
{
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    if (!part) {
        TheGeneralGlobal->ReportError(d2aError_NoView);
        return false;
    }
    if (byUpp)
        part->SetMappingUpp(x, y, width, height);
    else
        part->SetMappingWidthHeight(x, y, width, height);
    return true;
}

bool d2aCanvasCommandProcessor::ZoomAll()
{
    if (d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr)
        part->ShowAllInCanvas();
    return true;
}

void d2aCanvasCommandProcessor::SetPageSetupData(wxPageSetupDialogData* data)
{
    m_pageSetupDue = false;
    m_pageSetupData.reset(data);
}

wxPageSetupDialogData* d2aCanvasCommandProcessor::GetPageSetupData() const
{
    if (m_pageSetupDue) {
        m_pageSetupDue = false;
        m_pageSetupData = std::make_unique<wxPageSetupDialogData>();
    }
    return m_pageSetupData.get();
}

// The parts showing the drawing keep the wait cursor on their stacks
// themselves; the active one's top cursor is set here as well, so that it
// shows the normal cursor once the submission is over. Without an active
// part the event stops here.
void d2aCanvasCommandProcessor::OnBusyBegin(d2aCommandProcessorEvent& event)
{
    if (ShowActivePartCursor(d2aCURSOR_WAIT, wxCURSOR_WAIT))
        event.Skip();
}

void d2aCanvasCommandProcessor::OnBusyEnd(d2aCommandProcessorEvent& event)
{
    if (ShowActivePartCursor(d2aCURSOR_ARROW, wxCURSOR_ARROW))
        event.Skip();
}

void d2aCanvasCommandProcessor::OnPropertyEdit(d2aPropertyEditEvent&) {}
