// What the circle and the ellipse tool share: a click fixes the start point,
// the mouse sizes the shape in the tool's mode (Tab steps it) with the round
// guides about the start point, a click finishes it.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aRoundDrawTool : public d2aStDrawTool
{
    wxDECLARE_EVENT_TABLE();

public:
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

protected:
    explicit d2aRoundDrawTool(d2aStToolContr* controller);

    // The first click: the new shape at the pointer, m_startX/m_startY set.
    virtual void Start() = 0;
    // The second click: the copy's size taken over into the new shape.
    virtual void Finish() = 0;

    double m_startX = 0;
    double m_startY = 0;
};
