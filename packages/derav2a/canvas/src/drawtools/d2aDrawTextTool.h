// Places texts: a click on empty space (or with Shift anywhere) adds a new
// empty text from the template at the point, a click on a text picks that
// text; either is then handed on for typing. Over a text the cursor shows
// that a click edits it.
#pragma once

#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aDrawTextTool : public d2aStDrawTool
{
    wxDECLARE_CLASS(d2aDrawTextTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Without a template an empty text in the habitat's text font is the
    // template.
    explicit d2aDrawTextTool(d2aStToolContr* controller, d2aText* templateObject = nullptr);
    ~d2aDrawTextTool() override;

    d2aText* GetTemplateObject() const { return m_templateObject.Get(); }

    void OnMouseEvent(wxMouseEvent& event);

private:
    // The text under the current point, unless Shift asks for a new one.
    d2aText* HitText(bool shift) const;
    void Place(bool shift);

    d2aSmrtPtr<d2aText> m_templateObject;
};
