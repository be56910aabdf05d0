// Draws straight lines with objects at their ends (arrowheads and the
// like): a click starts the line, the mouse moves its end, a click or Space
// finishes it. While drawing, the arrow keys move the whole line by one
// snap step, with Control only its end, and the mouse pointer follows.
#pragma once

#include <derav2a/canvas/d2aEndsLine.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aDrawLineTool : public d2aStDrawTool
{
    wxDECLARE_CLASS(d2aDrawLineTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Without a template a line with the habitat's ends is the template.
    explicit d2aDrawLineTool(d2aStToolContr* controller, d2aEndsLine* templateObject = nullptr);
    ~d2aDrawLineTool() override;

    d2aEndsLine* GetTemplateObject() const { return m_templateObject.Get(); }
    void SetTemplateObject(d2aEndsLine* line) { m_templateObject = line; }
    void UpdateStatusText() override;

    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);

private:
    void Start();
    void Follow();
    void Finish();
    // The end objects flagged for it are scaled once by the drawing's
    // normalize scale.
    void NormalizeEnds(d2aEndsLine& line) const;

    double m_xs = 0;
    double m_ys = 0;
    double m_xe = 0;
    double m_ye = 0;
    d2aSmrtPtr<d2aEndsLine> m_templateObject;
};
