// What the tools that move objects with the mouse have in common: where the
// drag started, the mouse held for the tool while it runs, the hover cursor
// over what can be dragged, the view's visible area as the drop area, the
// wires prepared for the move, and the hand-over of a placement's mouse
// events to the drag.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aDragBase : public d2aStTool
{
public:
    explicit d2aDragBase(d2aStToolContr* controller);
    ~d2aDragBase() override;

    bool IsInterruptible() override { return !GetBusy(); }

    // The offset of the copy from its start, adjusted; no change here.
    virtual void EnforceMinimumOffset(double& dx, double& dy);

    bool GetConnectAfterDrop() const { return m_connectAfterDrop; }
    void SetConnectAfterDrop(bool connect) { m_connectAfterDrop = connect; }
    bool GetCaptured() const { return m_captured; }

protected:
    // Whether the world point lies inside the drawer's visible area.
    bool InsideVisibleArea(double x, double y) const;
    // The object under the world point, all layers.
    d2aCanvasObject* HitObject(double x, double y) const;
    // Hand over a draggable object, the tool cursor elsewhere.
    void ShowHoverCursor(double x, double y);
    // The view's corridor capture to the drag copy and the mouse to the
    // display window, unless the tool does not hold the mouse; each is
    // undone once.
    void Capture();
    void ReleaseCapture();
    // The wires prepared for the move to their final shape.
    void CommitWires();
    // Where the dragged object goes for the mouse at the world point: its
    // start moved by the mouse's offset from the mouse start, the offset
    // adjusted by EnforceMinimumOffset.
    wxPoint2DDouble DragTarget(double x, double y);
    // The mouse of an idle drag tool: motion without a button shows the
    // hover cursor, a left press writes the cursor position and starts the
    // drag; every other event is skipped.
    template <class Start> void IdleMouse(wxMouseEvent& event, Start start)
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
            ShowHoverCursor(m_xWorld, m_yWorld);
        } else if (type == wxEVT_LEFT_DOWN) {
            WriteCursorPosition();
            start();
            return;
        }
        event.Skip();
    }
    // A busy tool aborts and the open command group closes, before the
    // tool stops.
    void AbortAndCloseGroup();
    // A tool pushed over a busy placement: a zoom halts it, any other tool
    // finishes it. Other events are skipped.
    void AnswerPushOver(d2aComEvent& event);
    // A mouse event for the drag of a placement: a right press goes on to
    // the tools below, everything else to the drag, and the drop leaves the
    // processor without a current object.
    template <class Drag> void PassToDrag(wxMouseEvent& event, Drag drag)
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_RIGHT_DOWN) {
            event.Skip();
            return;
        }
        d2aSmrtPtr<d2aDragBase> keep(this);
        drag();
        if (type == wxEVT_LEFT_UP)
            ClearCurrentObject();
    }

    double m_xObjectStart = 0;
    double m_yObjectStart = 0;
    double m_xMouseStart = 0;
    double m_yMouseStart = 0;
    bool m_connectAfterDrop = true;
    bool m_captured = false;
    // Whether Capture takes the mouse for the busy tool at all.
    bool m_holdsMouse = true;
    // Wires are prepared; the commit or reset is still due.
    bool m_wiresPrepared = false;

private:
    void ClearCurrentObject();
};
