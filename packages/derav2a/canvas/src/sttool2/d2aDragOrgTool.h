// Moving an object in place: the drag-original tool moves the object itself
// instead of a drag copy, with its wires rerouted as it goes, and the
// release commits the move as one undoable step "Move object".
#pragma once

#include <derav2a/canvas/src/sttool2/d2aDragTool.h>

class d2aDragOrgTool : public d2aDragTool
{
    wxDECLARE_CLASS(d2aDragOrgTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aDragOrgTool(d2aStToolContr* controller);
    ~d2aDragOrgTool() override;

    bool CreateToolObjects() override;
    void MoveCopyTo(double x, double y) override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;

    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);

private:
    // The object under the mouse, when draggable, starts moving itself.
    void StartInPlace();
    void RestoreInPlace();

    bool m_inPlaceSet = false;
    bool m_savedInPlace = false;
};
