// The master tool for drawings of plain shapes, without pins or wires:
// hovering a draggable object offers to drag it (Control: to copy it), the
// selection with it when it is selected; an object that cannot be dragged
// and empty space offer a selection, empty space by a band. A click selects
// the object alone, a double click edits it, the right button zooms and
// Space held makes the next press a zoom.
#pragma once

#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>

class d2aGraphicsMasterTool : public d2aMasterDrawBase
{
    wxDECLARE_CLASS(d2aGraphicsMasterTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aGraphicsMasterTool(d2aStToolContr* controller);
    ~d2aGraphicsMasterTool() override;

    // Decides mode, hit object and cursor for the tool's point.
    void DecideHover(bool control);

    void SetActive(bool active) override;

    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyUp(wxKeyEvent& event);
};
