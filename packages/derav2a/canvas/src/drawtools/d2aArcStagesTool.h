// What the two arc tools share: a click fixes the start point and the mouse
// sizes the arc; Return moves on to the stage where the mouse sets the start
// angle, then the end angle, then back to the size. A click or Space
// finishes the arc. Mode, angles (in degrees) and stage stay with the tool
// from one arc to the next.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aArcStagesTool : public d2aStDrawTool
{
    wxDECLARE_EVENT_TABLE();

public:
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

protected:
    explicit d2aArcStagesTool(d2aStToolContr* controller);

    // The first click: the new arc at the pointer, m_startX/m_startY set.
    virtual void Start() = 0;
    // Gives the edit copy the start or the end angle (radians, seen from its
    // centre); false when the copy is not an arc of the tool's kind.
    virtual bool SetAngle(d2aCanvasObject& copy, bool start, double angle) = 0;
    // Takes the copy's size and the angles over into the new arc.
    virtual void Finish(bool bySpace) = 0;

    double m_startAngle = 45.0;
    double m_endAngle = 315.0;
    double m_startX = 0;
    double m_startY = 0;
    bool m_chord = false;
    int m_stage = 0;

private:
    // The stage decides what the mouse sets: the size, or an angle.
    void Follow();
};
