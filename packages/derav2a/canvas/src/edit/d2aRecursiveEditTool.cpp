#include <derav2a/canvas/src/edit/d2aRecursiveEditTool.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/translation.h>

wxIMPLEMENT_CLASS(d2aRecursiveEditTool, d2aObjectEditTool);

// Idle, characters, undo, redo, key up, the do event and key down reach
// the object edit tool's handlers through the table chain.
// clang-format off
wxBEGIN_EVENT_TABLE(d2aRecursiveEditTool, d2aObjectEditTool)
    EVT_COM_EVENT(d2aRecursiveEditTool::OnComEvent)
    EVT_MOUSE_EVENTS(d2aRecursiveEditTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aRecursiveEditTool::d2aRecursiveEditTool(d2aStToolContr* controller, int editmode,
                                               bool stopOnClickOutside)
    : d2aObjectEditTool(controller, editmode, stopOnClickOutside)
{
    SetOneShot(false);
}

d2aRecursiveEditTool::~d2aRecursiveEditTool() = default;

wxString d2aRecursiveEditTool::GetCommandGroupName() const
{
    return _("Edit");
}

d2aCanvasObject* d2aRecursiveEditTool::HitInParent()
{
    d2aDrawingPart* part = GetDrawingPart();
    d2aCanvasObject* parent = GetParentObject();
    if (!part || !parent || !part->GetDrawer2D())
        return nullptr;
    part->Update(d2aUPD_PENDING);
    d2aIterC ic(part);
    ic.SetLayer(d2aIterC::AllLayers);
    ic.SetPerLayerMode(false);
    // The tool's world point lies where the corridor starts; the parent's
    // own matrix is taken by its hit test. The part's world lies inside the
    // show object already, so a corridor starting there counts only the
    // matrices below it.
    d2aAffineMatrix above = parent->GetTransformMatrix();
    above.Invert();
    if (!m_corridor.empty() && m_corridor.back() == parent) {
        d2aAffineMatrix below = m_corridor.GetTransform();
        if (d2aCanvasObject* top = part->GetShowObject(); top && m_corridor.front() == top) {
            d2aAffineMatrix show = top->GetTransformMatrix();
            show.Invert();
            below = show * below;
        }
        above = below * above;
    }
    const d2aIterCU level(ic, above);
    d2aHitEvent hit(m_xWorld, m_yWorld, false, d2aHitEvent::ChildrenOnly);
    d2aCanvasObject* found = parent->IsHitWorld(ic, hit);
    return found == parent ? nullptr : found;
}

void d2aRecursiveEditTool::HoverFeedback()
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    const wxPoint2DDouble world = part->DeviceToWorld(m_mouseX, m_mouseY);
    d2aCanvasObject* hit = part->IsHitWorld(world.m_x, world.m_y, d2aIterC::AllLayers);
    if (hit && hit->GetDraggable())
        part->SetCursor(d2aDrawToolCursor(d2aCURSOR_HAND, wxCURSOR_HAND));
    else
        part->SetCursor(GetToolCursor());
}

void d2aRecursiveEditTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!TakeEditMouse(event))
        return;
    const wxEventType type = event.GetEventType();
    d2aSmrtPtr<d2aRecursiveEditTool> keep(this);
    if (type == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY) && !GetBusy()) {
        HoverFeedback();
    } else if (type == wxEVT_LEFT_DCLICK) {
        GetBusy() ? FinishBusyMode(true) : StopTool(false);
    } else if (type == wxEVT_LEFT_DOWN && !GetBusy()) {
        m_original = HitInParent();
        if (m_original && !EnterBusyMode())
            m_original = nullptr;
    } else if (type == wxEVT_LEFT_DOWN) {
        LeftDownWhileBusy(event);
    } else {
        // The objects' handlers mark motion as skipped; only an event that
        // no object took goes on to the object edit tool's handler.
        event.Skip(!GetBusy() || !RedirectToEditObject(event));
        return;
    }
    event.Skip(false);
}

void d2aRecursiveEditTool::LeftDownWhileBusy(wxMouseEvent& event)
{
    if (KeepsEditOnEmptySpace())
        return;
    // A press on an object that may not be edited leaves the edit as it is.
    d2aCanvasObject* under = HitInParent();
    if (under && under != m_original && under != m_canvasobject && !under->GetEditable())
        return;
    // A press beside the copy ends its edit there and then; the press then
    // goes on to what lies under it.
    const bool taken = RedirectToEditObject(event);
    if (GetStopTool() || GetHalted() || (taken && GetBusy()))
        return;
    d2aCanvasObject* hit = HitInParent();
    if (hit && (hit == m_original || hit == m_canvasobject))
        return;
    if (GetOneShot()) {
        // A one-shot tool ends as the object edit tool does.
        if (hit || m_stopOnClickOutside || !GetBusy())
            StopTool(false);
        return;
    }
    if (!hit) {
        if (!m_stopOnClickOutside)
            return;
        if (GetBusy())
            FinishBusyMode(true);
        if (m_controller && m_controller->GetFirstTool() == this)
            StopTool(false);
        return;
    }
    if (!hit->GetEditable())
        return;
    d2aCanvasObjectPtr next = hit;
    if (GetBusy())
        FinishBusyMode(true);
    m_original = next;
    if (!EnterBusyMode()) {
        m_original = nullptr;
        return;
    }
    // The same press reaches the new copy's handles.
    RedirectToEditObject(event);
}

void d2aRecursiveEditTool::OnComEvent(d2aComEvent& event)
{
    event.Skip();
    if (!GetBusy() || event.GetId() != sig_changedShowObject || event.GetEventObject() != GetDrawingPart())
        return;
    auto* object =
        event.GetProperty() ? dynamic_cast<d2aCanvasObject*>(event.GetProperty()->GetRefObject()) : nullptr;
    if (!object) {
        StopTool(false);
        return;
    }
    // The edit under way belongs to the old show object.
    AbortBusyMode();
    d2aObjectCorridor corridor;
    corridor.push_back(object);
    SetCorridor(corridor);
}
