// Editing one object after another without leaving the tool: a click on
// another editable object ends the edit under way (its changes kept, one
// step) and starts editing the clicked one with the same click, so that
// its fresh copy's handles see the press. The tool stays pushed until it is
// stopped, and follows the drawing part into a new show object.
#pragma once

#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>

class d2aRecursiveEditTool : public d2aObjectEditTool
{
    wxDECLARE_CLASS(d2aRecursiveEditTool);
    wxDECLARE_EVENT_TABLE();

public:
    d2aRecursiveEditTool(d2aStToolContr* controller, int editmode = 1, bool stopOnClickOutside = false);
    ~d2aRecursiveEditTool() override;

    wxString GetCommandGroupName() const override;

    void OnComEvent(d2aComEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

private:
    // The child of the parent object under the tool's world point, or null.
    d2aCanvasObject* HitInParent();
    void HoverFeedback();
    void LeftDownWhileBusy(wxMouseEvent& event);
};
