// Draws circular arcs: a click fixes the start point and the mouse sizes
// the arc as the circle tool sizes a circle; Return moves on to the stage
// where the mouse sets the start angle, then the end angle, then back to
// the size. A click or Space finishes the arc. Mode, angles and stage stay
// with the tool from one arc to the next.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aDrawArcTool : public d2aStDrawTool
{
    wxDECLARE_CLASS(d2aDrawArcTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aDrawArcTool(d2aStToolContr* controller);
    ~d2aDrawArcTool() override;

    void SetMode(int mode) override;
    void UpdateStatusText() override;
    wxString GetCommandGroupName() const override;

    int GetStage() const { return m_stage; }
    double GetStartAngle() const { return m_startAngle; }
    double GetEndAngle() const { return m_endAngle; }
    // The chord variant closes the arc with its chord.
    void SetChord(bool chord) { m_chord = chord; }
    bool GetChord() const { return m_chord; }

    void OnIdle(wxIdleEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

private:
    void Start();
    void Follow();
    void Finish();

    int m_stage = 0;
    double m_startAngle = 45.0;
    double m_endAngle = 315.0;
    double m_startX = 0;
    double m_startY = 0;
    bool m_chord = false;
};
