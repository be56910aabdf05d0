/*
 * Tells a click from a drag and turns the drag into a zoom, a band selection or a move or copy of
 * the selection. Hovering sets the mode, hit object and cursor; a press stores its position and
 * keeps only the wire and pin modes for the base. From there m_pressPending and m_band steer the
 * events: motion past the threshold runs StartDrag, further motion resizes the band, and the
 * release ends in FinishBand or, if no drag began, in Click. The modifier keys are read again when
 * the drag starts and at a click, so they may change after the hover.
 */
#include <derav2a/canvas/src/mastertool/d2aMasterDrawZoomFirst.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <cmath>
#include <cstdlib>

wxIMPLEMENT_CLASS(d2aMasterDrawZoomFirst, d2aMasterDrawBase);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aMasterDrawZoomFirst, d2aMasterDrawBase)
    EVT_MOUSE_EVENTS(d2aMasterDrawZoomFirst::OnMouseEvent)
    EVT_CHAR(d2aMasterDrawZoomFirst::OnChar)
    EVT_KEY_DOWN(d2aMasterDrawZoomFirst::OnKeyDown)
    EVT_KEY_UP(d2aMasterDrawZoomFirst::OnKeyUp)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aMasterDrawZoomFirst::d2aMasterDrawZoomFirst(d2aStToolContr* controller)
    : d2aMasterDrawBase(controller)
{
    if (controller)
        controller->SetSwitches(controller->GetSwitches() | d2aStToolContr::IgnoreKeys |
                                d2aStToolContr::NoMouseModeTools);
    SetToolCursor(CursorOf(d2aCURSOR_ZOOM));
}

d2aMasterDrawZoomFirst::~d2aMasterDrawZoomFirst() = default;

d2aRect* d2aMasterDrawZoomFirst::Band() const
{
    // Null unless a drag is marked by m_band and the tool's current object is a rectangle, so
    // callers test the result.
    return m_band ? wxDynamicCast(m_canvasobject.Get(), d2aRect) : nullptr;
}

void d2aMasterDrawZoomFirst::DoStopTool(bool abort)
{
    d2aMasterDrawBase::DoStopTool(abort);
    // A press still waiting is forgotten; otherwise a later drag motion could start from its old
    // position.
    m_pressPending = false;
}

void d2aMasterDrawZoomFirst::AbortBusyMode()
{
    if (HasSelectedChild())
        DeselectAll();
    if (GetBusy() && Band() && BandMode())
        EndBand();
    d2aMasterDrawBase::AbortBusyMode();
}

// ------------------------------------------------------------------ band

void d2aMasterDrawZoomFirst::StartDrag(const wxMouseEvent& event)
{
    const bool shift = event.ShiftDown(), control = event.ControlDown();
    const d2aCanvasObject* hit = m_hitObject.Get();
    // Shift alone adds the objects in the band to the selection, Control alone replaces it. With
    // both or neither, a selected draggable object is copied or moved, and anything else gives a
    // zoom band.
    if (shift && !control) {
        m_mode = ModeSelect;
        ShowCursor(d2aCURSOR_SELECT);
    } else if (control && !shift) {
        m_mode = ModeWindowSelect;
        ShowCursor(d2aCURSOR_SELECT);
    } else if (hit && hit->GetDraggable() && hit->GetSelected()) {
        m_mode = shift && control ? ModeCopySelection : ModeDragSelection;
        ShowCursor(shift && control ? d2aCURSOR_COPY : d2aCURSOR_DRAG);
    } else {
        m_mode = ModeZoom;
        ShowCursor(d2aCURSOR_ZOOM);
    }
    // Set for a pushed drag or copy tool too, although no rectangle exists then: it keeps further
    // motion from running StartDrag again and the release from counting as a click.
    m_band = true;
    if (m_mode == ModeDragSelection || m_mode == ModeCopySelection) {
        PushFromPress(m_mode);
        return;
    }
    d2aDrawingPart* part = GetDrawingPart();
    SetParentObject(part->GetShowObject());
    // The band is anchored at the press, not at the mouse, which is already at least 5 pixels away
    // along x or y.
    double x = 0, y = 0;
    MouseToToolWorld(m_pressX, m_pressY, x, y);
    d2aSmrtPtr<d2aRect> band = new d2aRect(x, y, 0, 0);
    band->SetFill(m_mode == ModeZoom ? GetFill() : m_selectFill);
    band->SetStroke(m_mode == ModeZoom ? GetStroke() : m_selectStroke);
    band->Update(0);
    m_canvasobject = band.Get();
    AddDecorationObject(band.Get());
    m_pending = true;
    EnterBusyMode();
}

void d2aMasterDrawZoomFirst::ResizeBand()
{
    d2aRect* band = Band();
    if (!band)
        return;
    double x = 0, y = 0;
    MouseToToolWorld(m_mouseX, m_mouseY, x, y);
    const wxPoint2DDouble at = band->GetPosition();
    // The anchor stays fixed and the size is signed: with the anchor at x 10 and the mouse at x 4,
    // the width is -6. FinishBand therefore works with the bounding box.
    band->SetWidth(x - at.m_x);
    band->SetHeight(y - at.m_y);
    band->SetPending(true);
    m_pending = true;
}

void d2aMasterDrawZoomFirst::EndBand()
{
    if (d2aRect* band = Band()) {
        // Marks the area the band covers for redrawing. Band() must still find the rectangle, so
        // callers clear m_band only afterwards.
        band->Update(0);
        if (d2aDrawingPart* part = GetDrawingPart())
            part->AddPendingUpdateArea(band, band->GetBbox());
    }
}

void d2aMasterDrawZoomFirst::FinishBand()
{
    d2aRect* band = Band();
    m_pressPending = false;
    if (!band) {
        m_band = false;
        return;
    }
    // Holds a reference of its own, so the rectangle outlives the end of the busy mode, whatever
    // the tool releases there.
    d2aSmrtPtr<d2aRect> keep(band);
    band->Update(0);
    const d2aBoundingBox box = band->GetBbox();
    d2aDrawingPart* part = GetDrawingPart();
    if (m_mode == ModeZoom) {
        d2aDrawer2D* drawer = part->GetDrawer2D();
        // The visible area is saved before the mapping changes, with the latest one at the front
        // of the stack.
        if (m_stContr && drawer)
            m_stContr->GetZoomStack().push_front(
                d2aBoundingBox(drawer->GetVisibleMinX(), drawer->GetVisibleMinY(), drawer->GetVisibleMaxX(),
                               drawer->GetVisibleMaxY()));
        EndBand();
        FinishBusyMode(true);
        // A box without width or height gives no usable scale, so the view then stays as it is.
        if (box.GetWidth() > 0 && box.GetHeight() > 0) {
            if (auto* canvas = wxDynamicCast(part->GetDisplayWindow(), d2aCanvas))
                canvas->SetMappingWidthHeight(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight());
            else
                part->SetMappingWidthHeight(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight());
        }
    } else {
        // Only the Control band empties the selection first; the Shift band adds to it.
        if (m_mode == ModeWindowSelect)
            DeselectAll();
        SetHoldPendingUpdates(false);
        EndBand();
        d2aCommand_Select::Args args;
        args.mode = d2aCommand_Select::SelectInRect;
        args.x1 = box.GetMinX();
        args.y1 = box.GetMinY();
        args.x2 = box.GetMaxX();
        args.y2 = box.GetMaxY();
        args.menuOption = true;
        for (bool& option : args.toolOptions)
            option = true;
        if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->Submit(new d2aCommand_Select(GetParentObject(), args));
        FinishBusyMode(true);
    }
    m_band = false;
}

// ------------------------------------------------------------------ mouse

void d2aMasterDrawZoomFirst::HoverDecision(const wxMouseEvent& event)
{
    ClearDecision();
    const bool shift = event.ShiftDown(), control = event.ControlDown();
    d2aCanvasObject* show = GetDrawingPart()->GetShowObject();
    d2aConnectionGenerator* generator = Generator();
    if (control != shift)
        ShowCursor(d2aCURSOR_SELECT);
    d2aCanvasObject* hit = HitTestAtTool(true);
    if (generator && show)
        generator->SetPinsToBeginState(show, d2aCanvasOFlags::Visible);
    // Exactly one of the keys is held. The object, which may be null, is kept so that Click can
    // select it.
    if (control != shift) {
        m_hitObject = hit;
        m_mode = control ? ModeWindowSelect : ModeSelect;
        return;
    }
    if (!hit) {
        ShowToolCursor();
        return;
    }
    if (m_vertexKeyDown && NearestWireHit(m_hitEvent))
        DecideWirePart();
    if (m_mode != ModeNone)
        return;
    if (!shift && !control && !m_vertexKeyDown) {
        d2aPin* pin = StartPinAtTool();
        d2aCanvasObject* owner = pin ? pin->GetParent() : nullptr;
        // A pin of a selected connection is passed over, so that the hover goes on to offer
        // dragging the selection instead of a new wire.
        if (pin && !(owner && owner->IsConnect() && owner->GetSelected())) {
            DecideStartPin(pin);
            return;
        }
    }
    m_hitObject = hit;
    // An unselected object offers zoom; it has to be selected by a click before it can be dragged.
    if (!hit->GetDraggable() || !hit->GetSelected()) {
        m_mode = ModeZoom;
        ShowCursor(d2aCURSOR_ZOOM);
    } else if (control && shift) {
        m_mode = ModeCopySelection;
        ShowCursor(d2aCURSOR_COPY);
    } else {
        m_mode = ModeDragSelection;
        ShowCursor(d2aCURSOR_DRAG);
    }
}

void d2aMasterDrawZoomFirst::Click(const wxMouseEvent& event)
{
    m_pressPending = false;
    d2aCanvasObject* hit = m_hitObject.Get();
    // Remembered before the click changes it, because a double click arrives after its first click
    // has already toggled the object.
    m_selectedAtPress = hit && hit->GetSelected();
    const bool selectable = hit && hit->GetSelectable();
    // Control is tested first, so Control with Shift acts like Control alone. On empty space
    // Control clears the selection and Shift leaves it.
    if (event.ControlDown()) {
        DeselectAll();
        if (selectable)
            hit->SetSelected(true);
    } else if (event.ShiftDown()) {
        if (selectable)
            hit->SetSelected(true);
    } else if (!hit) {
        DeselectAll();
    } else if (selectable && m_mode == ModeNone) {
        // With A and B selected, a click on A leaves only B selected, while a click on C leaves
        // only C.
        const bool wasSelected = hit->GetSelected();
        if (!wasSelected && HasSelectedChild())
            DeselectAll();
        hit->SetSelected(!wasSelected);
    }
}

void d2aMasterDrawZoomFirst::OnMouseEvent(wxMouseEvent& event)
{
    if (!TakeMouseIfActive(event))
        return;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DCLICK && !m_pressPending && !GetBusy()) {
        if (m_hitObject) {
            // Undoes the toggle of the first click. With three objects selected, clicking one
            // drops the count to two; this brings it back to three, and all are edited together.
            m_hitObject->SetSelected(m_selectedAtPress);
            ShowCursor(d2aCURSOR_SELECT);
            if (CountSelectedChildren() > 1 && m_allowMultiEdit) {
                m_mode = ModeMultiEdit;
                PushMultiEditTool();
            } else {
                m_mode = ModeEdit;
                PushEditTool(m_hitObject.Get());
            }
        }
        return;
    }
    if (type == wxEVT_MOTION && event.Dragging() && m_pressPending) {
        if (m_band) {
            if (BandMode())
                ResizeBand();
            return;
        }
        // Both distances must stay under 5 to wait: 4 right and 4 down is still a click, 5 right
        // alone is a drag. With Alt held no drag starts.
        if (event.AltDown() ||
            (std::abs(m_mouseX - m_pressX) < DragThreshold && std::abs(m_mouseY - m_pressY) < DragThreshold))
            return;
        StartDrag(event);
    } else if (type == wxEVT_MOTION && !event.Dragging() && !GetBusy()) {
        HoverDecision(event);
    } else if (type == wxEVT_LEFT_DOWN && !GetBusy()) {
        m_band = false;
        m_pressX = m_mouseX;
        m_pressY = m_mouseY;
        m_pressPending = true;
        // Modes 12 to 18 on a hit object survive for the base. Others, such as ModeZoom (3) from
        // the hover, become ModeNone, which Click requires before it toggles an object.
        if (!m_hitObject || m_mode < ModeWire || m_mode > ModeMovePin)
            m_mode = ModeNone;
    } else if (type == wxEVT_LEFT_UP && GetBusy() && m_band) {
        FinishBand();
        ShowCursor(d2aCURSOR_ZOOM);
    } else if (type == wxEVT_LEFT_UP && !m_band && m_pressPending) {
        Click(event);
        ShowCursor(d2aCURSOR_ZOOM);
    } else if (type == wxEVT_RIGHT_DOWN && !GetBusy()) {
        PushZoomTool();
    }
    event.Skip();
}

// ------------------------------------------------------------------- keys

void d2aMasterDrawZoomFirst::OnKeyDown(wxKeyEvent& event)
{
    if (!GetActive() || event.GetKeyCode() != WXK_SPACE) {
        event.Skip();
        return;
    }
    m_spaceDown = true;
    m_mode = ModeZoom;
    // Without a hit object, a press before the next hover acts as on empty space: a plain drag
    // zooms and a plain click deselects.
    m_hitObject = nullptr;
}

void d2aMasterDrawZoomFirst::OnKeyUp(wxKeyEvent& event)
{
    if (!GetActive() || event.GetKeyCode() != WXK_SPACE) {
        event.Skip();
        return;
    }
    m_spaceDown = false;
    m_mode = ModeZoom;
    m_hitObject = nullptr;
}

void d2aMasterDrawZoomFirst::OnChar(wxKeyEvent& event)
{
    // With nothing selected, a character typed during a band drag drops the band. FinishBand is
    // not run, so neither the view nor the selection changes.
    if (!HasSelectedChild() && GetBusy() && m_band && BandMode()) {
        EndBand();
        FinishBusyMode(true);
        m_band = false;
        return;
    }
    event.Skip();
}
