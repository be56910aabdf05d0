// The smallest master tool: it carries a tool menu with drag, edit and
// draw-rectangle entries and keeps a rectangle tool, but binds no action to
// them; it only takes hover motion and left presses, so that nothing under
// it sees them. It can be made by class name.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aDrawRectangleTool;

// The ids of its menu entries.
extern const int d2aSubDrawMasterTool_Drag;
extern const int d2aSubDrawMasterTool_Edit;
extern const int d2aSubDrawMasterTool_DrawRectangle;

class d2aSubDrawMasterTool : public d2aStTool
{
    wxDECLARE_DYNAMIC_CLASS(d2aSubDrawMasterTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Made by class name: for the active drawing part's standard controller.
    d2aSubDrawMasterTool();
    explicit d2aSubDrawMasterTool(d2aStToolContr* controller);
    ~d2aSubDrawMasterTool() override;

    wxMenu* GetToolMenu() const { return m_menu.get(); }
    d2aDrawRectangleTool* GetRectangleTool() const { return m_rectangleTool.Get(); }

    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent&) {}

private:
    d2aSmrtPtr<d2aDrawRectangleTool> m_rectangleTool;
};
