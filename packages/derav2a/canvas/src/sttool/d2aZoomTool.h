// Zooms the view of its drawing part to a rectangle dragged open with the
// left button; a double click or Return shows everything, the numeric-pad
// minus key goes back to the view before the last rectangle zoom. It only
// changes the view, so it also works on drawings that may not be edited,
// and it leaves nothing in the drawing's history.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aZoomTool : public d2aStTool
{
    wxDECLARE_CLASS(d2aZoomTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aZoomTool(d2aStToolContr* controller);
    d2aZoomTool(const d2aZoomTool& other);
    ~d2aZoomTool() override;

    wxString GetCommandGroupName() const override;
    void UpdateStatusText() override;
    // The band is a decoration: it is drawn while busy, with its size.
    void Render() override;

    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    void StartBand();
    void FinishBand();
};
