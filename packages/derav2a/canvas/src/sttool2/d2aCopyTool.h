// Copying by dragging: the copy tool duplicates the object hit, the multi
// copy tool every selected object. A copy never lands on its source: its
// offset from the start is lengthened to at least the habitat's minimum
// copy distance, so that a click leaves the copy visibly beside the source.
#pragma once

#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragTool.h>

// An offset shorter than the distance is lengthened to it in its own
// direction; no offset at all becomes (distance, distance / 2).
void d2aEnforceMinimumOffset(double distance, double& dx, double& dy);

class d2aCopyTool : public d2aDragTool
{
    wxDECLARE_CLASS(d2aCopyTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aCopyTool(d2aStToolContr* controller, bool startNow = false, double x = 0, double y = 0);
    ~d2aCopyTool() override;

    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    wxString GetCommandGroupName() const override;
    bool CreateToolObjects() override;
    void EnforceMinimumOffset(double& dx, double& dy) override;

    double GetMinimumDistance() const { return m_minimumDistance; }

    void OnMouseEvent(wxMouseEvent& event);

private:
    double m_minimumDistance = 5.0;
};

class d2aCopyMultiTool : public d2aDragMultiTool
{
    wxDECLARE_CLASS(d2aCopyMultiTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aCopyMultiTool(d2aStToolContr* controller);
    ~d2aCopyMultiTool() override;

    // The selected objects are duplicated, the duplicates selected and
    // dragged; false unless hit is selected and draggable.
    bool StartDragging(int x, int y, d2aCanvasObject* hit);

    wxString GetCommandGroupName() const override;
    void EnforceMinimumOffset(double& dx, double& dy) override;

    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

private:
    double m_minimumDistance = 5.0;
};
