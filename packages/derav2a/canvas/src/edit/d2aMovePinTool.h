// Moving a pin, typically a wire's end, to another place: a small square
// carrying a copy of the pin is dragged by the drag tool, the wire follows
// it, and where the square is dropped the pin connects to a pin it may
// join. Disconnecting the pin first, the links between its neighbours and
// the new connection are steps of the one group "Move Pin object".
#pragma once

#include <derav2a/canvas/src/sttool2/d2aDragTool.h>

class d2aPin;
class d2aRectC;

class d2aMovePinTool : public d2aDragTool
{
    wxDECLARE_CLASS(d2aMovePinTool);
    wxDECLARE_EVENT_TABLE();

public:
    // With a pin the drag starts at (x, y) when the tool is pushed; without
    // one the tool waits for a click on a pin.
    d2aMovePinTool(d2aStToolContr* controller, d2aPin* pin, double x, double y, bool disconnectFirst);
    ~d2aMovePinTool() override;

    bool StartTool(d2aBaseTool* currentFirstTool) override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    wxString GetCommandGroupName() const override;

    d2aPin* GetPin() const { return m_pin.Get(); }

    void OnMouseEvent(wxMouseEvent& event);

protected:
    void DoStopTool(bool abort) override;

private:
    // The square with the pin's copy at the point, dragged from there.
    bool SetUp(double x, double y);
    void DropSquare();

    d2aSmrtPtr<d2aPin> m_pin;
    d2aSmrtPtr<d2aRectC> m_square;
    d2aSmrtPtr<d2aPin> m_clone;
    double m_xStart = 0;
    double m_yStart = 0;
    bool m_disconnectFirst = false;
};
