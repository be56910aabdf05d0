// The master tool that selects first: hovering an object offers to select
// it, a selected draggable one to drag (with Control to copy) the
// selection, a pin to start a wire (with O held to move it), and with P
// held the nearest vertex or segment of a wire; empty space offers a band
// selection. A double click edits the object under the mouse, or all
// selected objects together when there are several. Space held zooms.
#pragma once

#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>

class d2aMasterDrawSelectFirst : public d2aMasterDrawBase
{
    wxDECLARE_CLASS(d2aMasterDrawSelectFirst);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aMasterDrawSelectFirst(d2aStToolContr* controller);
    ~d2aMasterDrawSelectFirst() override;

    void DecideMode(d2aCanvasObject* hit, bool shift, bool control);

    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
};
