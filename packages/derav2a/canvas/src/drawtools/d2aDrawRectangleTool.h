// Draws rectangles: a click starts one at the snapped point, the mouse
// sizes it (to the left or above the start it gets a negative size), a
// second click finishes it. The new rectangle is in the drawing from the
// first click on, inside the gesture's undo group.
#pragma once

#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aDrawRectangleTool : public d2aStDrawTool
{
    wxDECLARE_CLASS(d2aDrawRectangleTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Without a template a default rectangle is the template.
    explicit d2aDrawRectangleTool(d2aStToolContr* controller, d2aRect* templateObject = nullptr);
    ~d2aDrawRectangleTool() override;

    d2aRect* GetTemplateObject() const { return m_templateObject.Get(); }
    wxString GetCommandGroupName() const override;
    void UpdateStatusText() override;

    void OnMouseEvent(wxMouseEvent& event);

private:
    void Start();
    void Resize();
    void Finish();

    d2aSmrtPtr<d2aRect> m_templateObject;
};
