#include <derav2a/canvas/d2aToolContr.h>

#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <algorithm>
#include <vector>

wxIMPLEMENT_CLASS(d2aToolEvtHandler, d2aObject);
wxIMPLEMENT_CLASS(d2aToolContr, d2aObject);

const d2aSignal sig_toolBeforePush = wxNewId();
const d2aSignal sig_toolPopBeforePush = wxNewId();
const d2aSignal sig_toolPushed = wxNewId();
const d2aSignal sig_toolPopped = wxNewId();

// clang-format off
wxBEGIN_EVENT_TABLE(d2aToolEvtHandler, d2aObject)
    EVT_COM_EVENT(d2aToolEvtHandler::OnComEvent)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(d2aToolContr, d2aObject)
    EVT_PAINT(d2aToolContr::OnPaint)
    EVT_IDLE(d2aToolContr::OnIdle)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aToolContr::d2aToolContr(d2aDrawingPart* drawingPart)
    : m_drawingPart(drawingPart)
{
    HandSnapToEngine();
    if (!drawingPart) {
        SetEvtHandlerEnabled(false);
        return;
    }
    if (d2aDrawing* drawing = drawingPart->GetDrawing(); drawing && !drawing->GetCanvasCommandProcessor())
        drawing->CreateCommandProcessor();
    // The part may drop its old controller's last reference meanwhile; this
    // one must outlive the call.
    SmrtPtrOwn();
    drawingPart->SetCanvasToolContr(this);
    SmrtPtrDisown();
    SetEvtHandlerEnabled(true);
}

d2aToolContr::~d2aToolContr()
{
    // Tools still on the stack would keep their command groups open: a
    // controller going away aborts them before it lets go of them.
    if (m_drawingPart)
        StopAllTools(true);
    m_tools.clear();
}

void d2aToolContr::HandSnapToEngine()
{
    d2aHabitat* habitat = nullptr;
    if (m_drawingPart && m_drawingPart->GetDrawing())
        habitat = m_drawingPart->GetDrawing()->GetHabitat();
    if (!habitat && d2aCanvasGlobals)
        habitat = d2aCanvasGlobals->GetHabitat();
    if (d2aRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr)
        engine->SetSnap(m_snap);
}

void d2aToolContr::SetSnap(bool snap)
{
    m_snap = snap;
    HandSnapToEngine();
}

d2aBaseTool* d2aToolContr::GetFirstTool() const
{
    return m_tools.empty() ? nullptr : m_tools.front().Get();
}

bool d2aToolContr::PushTool(d2aBaseTool* tool)
{
    d2aSmrtPtr<d2aBaseTool> keep(tool);
    if (!tool)
        return false;
    d2aSmrtPtr<d2aBaseTool> first = GetFirstTool();
    if (first) {
        d2aComEvent before(first.Get(), tool, sig_toolBeforePush);
        if (first->ProcessEvent(before) && before.GetReturnSignal() == sig_toolPopBeforePush &&
            first->GetStopTool()) {
            d2aSmrtPtr<d2aBaseTool> popped;
            PopTool(popped, true);
            first = GetFirstTool();
        }
    }
    if (!tool->StartTool(first.Get()))
        return false;
    ActivateFirstTool(false);
    m_tools.emplace_front(tool);
    d2aComEvent pushed(tool, sig_toolPushed);
    tool->ProcessEvent(pushed);
    ActivateFirstTool(true);
    return true;
}

bool d2aToolContr::PopTool(d2aSmrtPtr<d2aBaseTool>& popped, bool abort)
{
    popped = nullptr;
    m_popping = true;
    if (m_tools.empty() || (!m_tools.front()->AllowPop() && !abort)) {
        m_popping = false;
        return false;
    }
    d2aSmrtPtr<d2aBaseTool> first = m_tools.front();
    first->StopTool(abort);
    // Stopping may have popped or pushed tools re-entrantly: remove the
    // entry of this tool, wherever it now is.
    for (auto it = m_tools.begin(); it != m_tools.end(); ++it)
        if (it->Get() == first.Get()) {
            m_tools.erase(it);
            break;
        }
    popped = first;
    if (d2aBaseTool* now = GetFirstTool()) {
        d2aComEvent event(now, first.Get(), sig_toolPopped);
        now->ProcessEvent(event);
    }
    first->SetActive(false);
    m_popping = false;
    return true;
}

void d2aToolContr::StopAllTools(bool abort)
{
    // The controller's own pop: a derived pop may push its top tool again.
    d2aSmrtPtr<d2aBaseTool> popped;
    while (d2aToolContr::PopTool(popped, abort) && popped)
        popped = nullptr;
}

void d2aToolContr::ActivateFirstTool(bool active)
{
    d2aBaseTool* first = GetFirstTool();
    // From the bottom up, so that the first tool is set last.
    for (auto it = m_tools.rbegin(); it != m_tools.rend(); ++it) {
        d2aSmrtPtr<d2aBaseTool> tool = *it;
        tool->SetActive(tool.Get() == first ? active : false);
    }
}

d2aToolContr::PaintScope::PaintScope(d2aToolContr* contr)
    : m_contr(contr), m_keep(contr && contr->GetRefCount() != 0 ? contr : nullptr)
{
    if (m_contr)
        ++m_contr->m_painting;
}

d2aToolContr::PaintScope::~PaintScope()
{
    if (m_contr)
        --m_contr->m_painting;
}

bool d2aToolContr::PopStoppedFirstTool()
{
    d2aBaseTool* first = GetFirstTool();
    if (!first || !first->GetStopTool() || m_popping)
        return false;
    // The tool below becomes active and shows its status, which the status
    // bar paints at once: inside the canvas's paint the toolkit refuses
    // that paint and may take the program down with it.
    if (m_painting > 0) {
        QueuePopAfterPaint();
        return false;
    }
    d2aSmrtPtr<d2aBaseTool> popped;
    return PopTool(popped, true);
}

void d2aToolContr::QueuePopAfterPaint()
{
    wxWindow* display = m_drawingPart ? m_drawingPart->GetDisplayWindow() : nullptr;
    // Unowned, the controller may be gone by then: the next event pops.
    if (m_popQueued || !display || GetRefCount() == 0)
        return;
    m_popQueued = true;
    d2aSmrtPtr<d2aToolContr> keep(this);
    display->CallAfter([keep] {
        keep->m_popQueued = false;
        if (keep->m_drawingPart)
            keep->PopStoppedFirstTool();
    });
}

bool d2aToolContr::ProcessEvent(wxEvent& event)
{
    if (!m_drawingPart || !GetEvtHandlerEnabled())
        return false;
    d2aSmrtPtr<d2aToolContr> keep(GetRefCount() != 0 ? this : nullptr);
    const wxEventType type = event.GetEventType();
    const bool paint = type == wxEVT_PAINT || type == wxEVT_ERASE_BACKGROUND || type == wxEVT_NC_PAINT;
    PaintScope painting(paint ? this : nullptr);
    PopStoppedFirstTool();
    if (d2aObject::ProcessEvent(event))
        return true;
    event.Skip(false);
    return WalkTools(event);
}

bool d2aToolContr::DispatchToTools(wxEvent& event)
{
    if (!GetFirstTool())
        return false;
    return WalkTools(event);
}

bool d2aToolContr::WalkTools(wxEvent& event)
{
    // Each tool is offered the event once, even when the stack changes
    // under the walk: a tool pushed by a handler gets the same event, a
    // tool that stopped is popped before the next one is asked.
    std::vector<const d2aBaseTool*> asked;
    auto nextUnasked = [&]() {
        return std::find_if(m_tools.begin(), m_tools.end(), [&](const d2aSmrtPtr<d2aBaseTool>& t) {
            return std::find(asked.begin(), asked.end(), t.Get()) == asked.end();
        });
    };
    for (auto it = nextUnasked(); it != m_tools.end(); it = nextUnasked()) {
        d2aSmrtPtr<d2aBaseTool> tool = *it;
        asked.push_back(tool.Get());
        const bool processed = tool->ProcessEvent(event);
        PopStoppedFirstTool();
        if (processed)
            return true;
        event.Skip(false);
    }
    return false;
}

void d2aToolContr::DetachDrawingPart()
{
    SetEvtHandlerEnabled(false);
    StopAllTools(true);
    m_drawingPart = nullptr;
}

bool d2aToolContr::StartEditingObject(d2aCanvasObject*, d2aIterC&)
{
    return false;
}

bool d2aToolContr::StartEditingObject(d2aCanvasObject*)
{
    return false;
}

void d2aToolContr::Render()
{
    // A copy: a tool's rendering must not invalidate the walk.
    std::vector<d2aSmrtPtr<d2aBaseTool>> tools(m_tools.rbegin(), m_tools.rend());
    for (const d2aSmrtPtr<d2aBaseTool>& tool : tools)
        tool->Render();
}

void d2aToolContr::OnPaint(wxPaintEvent& event)
{
    if (d2aBaseTool* first = GetFirstTool())
        first->ProcessEvent(event);
    event.Skip(false);
}

void d2aToolContr::OnIdle(wxIdleEvent& event)
{
    if (d2aBaseTool* first = GetFirstTool()) {
        if (first->ProcessEvent(event))
            return;
    }
    event.Skip();
}
