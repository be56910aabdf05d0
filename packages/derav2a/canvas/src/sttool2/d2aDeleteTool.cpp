/*
 * Deletes the object under a left press if its flags allow it. The press is turned into a world
 * point and a hit object, the object is tested against the mask, and Delete then runs a complete
 * busy phase around one release command. A refused press changes nothing in the drawing, but it
 * ends a one-shot tool.
 */
#include <derav2a/canvas/src/sttool2/d2aDeleteTool.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/translation.h>

wxIMPLEMENT_CLASS(d2aDeleteTool, d2aStTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDeleteTool, d2aStTool)
    EVT_CHAR(d2aDeleteTool::OnChar)
    EVT_MOUSE_EVENTS(d2aDeleteTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aDeleteTool::d2aDeleteTool(d2aStToolContr* controller, std::uint32_t maskLow, std::uint32_t maskHigh)
    : d2aStTool(controller), m_deletable((d2aCanvasOFlagsMask(maskHigh) << 32) | maskLow)
{
    if (controller)
        SetEventHandler(controller->GetFixedStyleEventHandler());
    SetToolCursor(d2aDrawToolCursor(d2aCURSOR_BULLSEYE, wxCURSOR_BULLSEYE));
}

d2aDeleteTool::~d2aDeleteTool() = default;

wxString d2aDeleteTool::GetCommandGroupName() const
{
    return _("Delete object");
}

// Hides the object and updates the drawing while it is still a child of its parent, and releases
// it afterwards. If the busy mode is refused, nothing has been changed yet.
void d2aDeleteTool::Delete(d2aCanvasObject* object)
{
    d2aSmrtPtr<d2aDeleteTool> keep(this);
    d2aCanvasObjectPtr target(object);
    if (!EnterBusyMode())
        return;
    target->SetPending(true);
    target->SetVisible(false);
    if (d2aDrawing* drawing = GetDrawing())
        drawing->UpdatePendingObjects();
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(new d2aCommand_ReleaseObject(GetParentObject(), target.Get(), 1), true);
    d2aDrawingPart* part = GetDrawingPart();
    if (m_connectionGenerator && part && part->GetShowObject())
        m_connectionGenerator->SetPinsToBeginState(part->GetShowObject(), d2aCanvasOFlags::Visible);
    // The flag was switched off without a command, so undo would not restore it: the object has to
    // be visible again before it rests in the history.
    target->SetVisible(true);
    FinishBusyMode(true);
}

void d2aDeleteTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive() || event.GetEventType() != wxEVT_LEFT_DOWN) {
        event.Skip();
        return;
    }
    m_mouseX = event.GetX();
    m_mouseY = event.GetY();
    MouseToToolWorld(m_mouseX, m_mouseY, m_xWorld, m_yWorld);
    WriteCursorPosition();
    d2aDrawingPart* part = GetDrawingPart();
    m_canvasobject = part ? part->IsHitWorld(m_xWorld, m_yWorld, 0x7fff) : nullptr;
    if (!m_canvasobject || !m_canvasobject->CheckMask(m_deletable)) {
        // A press on empty ground goes on to other handlers, while one on a protected object is
        // consumed.
        if (!m_canvasobject)
            event.Skip();
        m_canvasobject = nullptr;
        if (GetOneShot())
            StopTool(false);
        return;
    }
    // The local pointer keeps the object alive, and the tool enters its busy phase without a tool
    // object of its own.
    d2aCanvasObjectPtr target = m_canvasobject;
    m_canvasobject = nullptr;
    Delete(target.Get());
}

void d2aDeleteTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}
