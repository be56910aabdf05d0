// Moving one object with the mouse. The tool never moves the object while
// the mouse moves: it shows a drag copy in the tool layer and moves that,
// the wires joined to the object follow the copy, and the release gives the
// original the copy's matrix in one undoable step "Move object". Pins that
// touched other objects' pins directly are joined by wires first, so that
// the connections survive the move; the dropped object's free pins connect
// to the pins they now touch.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/canvas/src/sttool2/d2aDragBase.h>

#include <cstdint>

class d2aRefMap;

class d2aDragTool : public d2aDragBase
{
    wxDECLARE_CLASS(d2aDragTool);
    wxDECLARE_EVENT_TABLE();

public:
    // The snap features of objects dragged with pins (set by the pushers).
    static constexpr std::uint32_t PinSnapSourceFeatures = 0x400;
    static constexpr std::uint32_t DragSnapFeatureMask = 0x16032403;

    explicit d2aDragTool(d2aStToolContr* controller, bool startNow = false, double x = 0, double y = 0);
    ~d2aDragTool() override;

    // The drag starts at the pixel with hit as the original; false when hit
    // is null, not draggable, or busy mode is refused.
    bool StartDragging(int x, int y, d2aCanvasObject* hit);

    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    wxString GetCommandGroupName() const override;
    bool CreateToolObjects() override;

    // Places the drag copy at a world point, snapped, and reroutes the
    // wires that follow it (not kept for undo).
    virtual void MoveCopyTo(double x, double y);

    bool GetDropOutsideDeletes() const { return m_dropOutsideDeletes; }
    void SetDropOutsideDeletes(bool deletes) { m_dropOutsideDeletes = deletes; }

    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);

protected:
    // The copy's box as fields 10 and 11.
    void ShowCopyStatus();
    // The original's free pins to the pins they touch, by command.
    void ConnectDropped(d2aCanvasObject* dropped);
    // The target gets the drag copy's matrix, by command.
    void SubmitCopyMatrix(d2aCanvasObject* target);
    // The original's matrix back to the one it had when the drag began.
    void RestoreOriginalMatrix();
    // Clears what the drag left on the original: its links to the copy.
    void ReleaseOriginalLinks();

    bool m_originalDoConnect = false;
    bool m_dropOutsideDeletes = false;
    // The original's matrix when the drag began, put back before the move
    // is submitted: in render mode 2 the original itself follows the copy.
    d2aAffineMatrix m_originalStartMatrix;
};
