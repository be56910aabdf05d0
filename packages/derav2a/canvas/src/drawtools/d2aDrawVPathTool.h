// Draws open paths of cubic segments point by point: a click fixes the
// next point, pressing and dragging pulls the handles of the segment being
// drawn (the first mirrored about the press), a double click ends the
// path. A rubber segment follows the mouse; Tab chooses the guide shown
// (the control polygon, the box, nothing); the arrow keys move the copy,
// with Control only the rubber end. An undo or redo while drawing rebuilds
// the copy from the path as it then stands.
#pragma once

#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aDrawVPathTool : public d2aStDrawTool
{
    wxDECLARE_CLASS(d2aDrawVPathTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aDrawVPathTool(d2aStToolContr* controller, d2aVectorPath* templateObject = nullptr);
    ~d2aDrawVPathTool() override;

    void SetMode(int mode) override;
    wxString GetCommandGroupName() const override;

    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnUndoRedo(d2aCommandProcessorEvent& event);

private:
    void Start();
    void Press();
    void ReleaseButton(const wxMouseEvent& event);
    void Pull(bool buttonDown);
    void SnapToPoint();
    d2aVpath* CopySegments() const;
    // S and L again from the end of the copy's segments.
    void TakeRubberFromCopy();

    d2aSmrtPtr<d2aVectorPath> m_templateObject;
    d2aSmrtPtr<d2aCanvasObject> m_guide;
    double m_px = 0;
    double m_py = 0;
    double m_cx = 0;
    double m_cy = 0;
    bool m_pressed = false;
    bool m_releasedAfterDrag = false;
    bool m_dragging = false;
    d2aSmrtPtr<d2aVpathSegment> m_rubber;
    d2aSmrtPtr<d2aVpathSegment> m_lastFixed;
};
