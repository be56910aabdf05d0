// Placing one new object: a clone of a template follows the mouse from the
// tool's first mouse event on, without a press, and the release inside the
// view adds it to the drawing in one step "Create new object" (outside, it
// is not added). '9' turns the object and the template with it, so that the
// next placement starts turned; a zoom pushed on top halts the placement,
// any other tool pushed on top finishes it.
#pragma once

#include <derav2a/canvas/src/sttool2/d2aDragTool.h>
#include <derav2a/canvas/src/sttool2/d2aPlacingTool.h>

class d2aMenuIdItem;

class d2aDragNewTool : public d2aPlacingTool<d2aDragTool>
{
    wxDECLARE_CLASS(d2aDragNewTool);
    wxDECLARE_EVENT_TABLE();

public:
    d2aDragNewTool(d2aStToolContr* controller, d2aCanvasObject* templateObject, const d2aMenuIdItem& item);
    ~d2aDragNewTool() override;

    void FinishBusyMode(bool closeCommandGroup = true) override;
    bool Rotate(bool positive) override;
    void AdjustRenderOptions() override;

    d2aCanvasObject* GetTemplate() const { return m_template.Get(); }
    bool GetCentreOnMouse() const { return m_centreOnMouse; }
    void SetCentreOnMouse(bool centre) { m_centreOnMouse = centre; }

    void OnChar(wxKeyEvent& event);

protected:
    void StartPlacing() override;

private:
    d2aCanvasObjectPtr m_template;
    d2aCanvasObjectPtr m_parentKept;
    bool m_centreOnMouse = false;
};
