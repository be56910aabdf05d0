// Draws circles: a click fixes the start point, the mouse sizes the circle
// in one of three construction modes (Tab cycles them: the square spanned
// from the start, centre and radius, the diameter), a click finishes it.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aDrawCircleTool : public d2aStDrawTool
{
    wxDECLARE_CLASS(d2aDrawCircleTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aDrawCircleTool(d2aStToolContr* controller);
    ~d2aDrawCircleTool() override;

    void SetMode(int mode) override;
    void UpdateStatusText() override;
    double GetRadius() const { return m_radius; }

    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

private:
    void Start();
    void Finish();

    double m_startX = 0;
    double m_startY = 0;
    double m_radius = 0;
};
