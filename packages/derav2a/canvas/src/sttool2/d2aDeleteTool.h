// Deleting the clicked object: one undoable release from its parent in the
// group "Delete object", so that undo brings it back where it was. Which
// objects may go is given by a flag mask.
#pragma once

#include <derav2a/canvas/d2aCanvasOFlags.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>

#include <cstdint>

class d2aDeleteTool : public d2aStTool
{
    wxDECLARE_CLASS(d2aDeleteTool);
    wxDECLARE_EVENT_TABLE();

public:
    // An object may be deleted when it has every flag of the mask; a mask
    // of 0 or of all bits lets every object go.
    d2aDeleteTool(d2aStToolContr* controller, std::uint32_t maskLow, std::uint32_t maskHigh);
    ~d2aDeleteTool() override;

    bool IsInterruptible() override { return true; }
    wxString GetCommandGroupName() const override;
    bool CreateToolObjects() override { return true; }

    d2aCanvasOFlagsMask GetDeletableMask() const { return m_deletable; }

    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

private:
    void Delete(d2aCanvasObject* object);

    d2aCanvasOFlagsMask m_deletable;
};
