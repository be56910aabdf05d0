// Selecting by click and by rubber band. A click selects or deselects the
// object under the mouse, a band the visible objects inside it; in the
// standard style a plain click or band replaces the selection and Shift
// adds to it, in the additive style (the default) Shift takes away. The
// selection commands are not kept for undo: selecting is no edit.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aSelectTool : public d2aStTool
{
    wxDECLARE_CLASS(d2aSelectTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aSelectTool(d2aStToolContr* controller);
    ~d2aSelectTool() override;

    bool IsInterruptible() override { return true; }
    bool EnterBusyMode() override;
    wxString GetCommandGroupName() const override;
    bool CreateToolObjects() override;
    void UpdateStatusText() override;

    bool GetStandardStyle() const { return m_standardStyle; }
    void SetStandardStyle(bool standard) { m_standardStyle = standard; }

    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

private:
    // The selection command of the release, or null when there is none.
    class d2aCommand* SelectionCommand(bool shift, bool& skip);

    bool m_standardStyle = false;
};
