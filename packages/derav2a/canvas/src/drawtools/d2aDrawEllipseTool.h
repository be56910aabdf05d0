// Draws ellipses: a click fixes the start point, the mouse sizes the
// ellipse about it (mode 0) or spans its box from corner to corner (mode 1;
// Tab switches), a click finishes it.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aDrawEllipseTool : public d2aStDrawTool
{
    wxDECLARE_CLASS(d2aDrawEllipseTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aDrawEllipseTool(d2aStToolContr* controller);
    ~d2aDrawEllipseTool() override;

    void SetMode(int mode) override;
    void UpdateStatusText() override;

    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

private:
    void Start();
    void Finish();

    double m_startX = 0;
    double m_startY = 0;
};
