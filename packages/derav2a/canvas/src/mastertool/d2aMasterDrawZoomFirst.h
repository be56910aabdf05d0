// The master tool that zooms first: a drag from empty space or from an
// unselected object spans a zoom rectangle; with Shift it selects in a
// window, with Control it replaces the selection by a window; a drag on a
// selected draggable object drags the selection (Control and Shift copy
// it). A click selects: alone, the clicked object only (a second click
// deselects it), with Shift added, with Control replacing the selection.
// A double click after a click edits. Pins and, with P held, wire vertices
// and segments are offered as in the other master tools.
#pragma once

#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>

class d2aRect;

class d2aMasterDrawZoomFirst : public d2aMasterDrawBase
{
    wxDECLARE_CLASS(d2aMasterDrawZoomFirst);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aMasterDrawZoomFirst(d2aStToolContr* controller);
    ~d2aMasterDrawZoomFirst() override;

    void AbortBusyMode() override;
    // The rubber band is a decoration drawn with the drawing.
    void Render() override {}
    bool GetBandDragging() const { return m_band; }

    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

protected:
    void DoStopTool(bool abort) override;

private:
    d2aRect* Band() const;
    bool BandMode() const { return m_mode >= ModeZoom && m_mode <= ModeWindowSelect; }
    void HoverDecision(const wxMouseEvent& event);
    void StartDrag(const wxMouseEvent& event);
    void ResizeBand();
    // The band's area goes to the pending areas and the band with the busy
    // mode.
    void EndBand();
    void FinishBand();
    void Click(const wxMouseEvent& event);

    bool m_band = false;
};
