// Draws elliptic arcs: sized like an ellipse (centre and half axes, or the
// box from corner to corner), then Return gives the mouse the start angle,
// the end angle and the size again. A click or Space finishes the arc.
#pragma once

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aDrawEllipticArcTool : public d2aStDrawTool
{
    wxDECLARE_CLASS(d2aDrawEllipticArcTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aDrawEllipticArcTool(d2aStToolContr* controller, d2aEllipticArc* templateObject = nullptr);
    ~d2aDrawEllipticArcTool() override;

    void SetMode(int mode) override;
    void UpdateStatusText() override;

    int GetStage() const { return m_stage; }
    double GetStartAngle() const { return m_startAngle; }
    double GetEndAngle() const { return m_endAngle; }
    void SetChord(bool chord) { m_chord = chord; }
    bool GetChord() const { return m_chord; }

    void OnIdle(wxIdleEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

private:
    void Start();
    void Follow();
    void Finish(const wxString& format);

    d2aSmrtPtr<d2aEllipticArc> m_templateObject;
    double m_startAngle = 45.0;
    double m_endAngle = 315.0;
    double m_startX = 0;
    double m_startY = 0;
    bool m_chord = false;
    int m_stage = 0;
};
