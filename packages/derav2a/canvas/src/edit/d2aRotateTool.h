// Turning one object with the mouse about a centre chosen at the press: the
// object's origin with Shift held, else the pressed point. The object itself
// turns while the mouse moves; the release commits the turn as one undoable
// matrix step "Rotate object", Space gives back the orientation at the press
// as such a step, the arrow keys turn it too, and a line from the centre with
// the angle beside the mouse shows the turn.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aRotateTool : public d2aStTool
{
    wxDECLARE_CLASS(d2aRotateTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aRotateTool(d2aStToolContr* controller);
    ~d2aRotateTool() override;

    bool IsInterruptible() override { return !GetBusy(); }
    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    wxString GetCommandGroupName() const override;
    // The centre line and the angle; the object turns in the drawing.
    void Render() override;

    double GetAngle() const { return m_angle; }
    wxPoint2DDouble GetCentre() const { return {m_xCentre, m_yCentre}; }

    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnIdle(wxIdleEvent& event);

private:
    // Turns the object by the angle the point makes with the stored one,
    // seen from the centre.
    void TurnTo(double x, double y);
    // The turned matrix as one step, the object back at its start first.
    void Commit();
    void ReleaseCapture();

    double m_xCentre = 0;
    double m_yCentre = 0;
    bool m_centreIsOrigin = false;
    d2aAffineMatrix m_startMatrix;
    double m_angle = 0;
    double m_xStored = 0;
    double m_yStored = 0;
    wxPoint m_lastPixel{-1, -1};
    bool m_captured = false;
};
