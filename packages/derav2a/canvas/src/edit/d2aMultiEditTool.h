// Editing several objects at once: the selected objects (or the one first
// clicked) are gathered into an invisible group that is edited through its
// copy and the copy's handles, and Shift+click adds an object to the group
// or takes one out of it as undoable steps. When the edit ends the group
// goes, and so do the steps that referred to it.
#pragma once

#include <derav2a/canvas/src/edit/d2aMultiSelectGroup.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/general/d2aCommand.h>

class d2aMultiEditTool : public d2aObjectEditTool
{
    wxDECLARE_CLASS(d2aMultiEditTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aMultiEditTool(d2aStToolContr* controller);
    ~d2aMultiEditTool() override;

    // Gathers the selected children of the parent object and starts their
    // edit; false when nothing could be edited.
    bool StartEditingSelected();
    // What the group commands do and undo.
    void AddObjectToGroup(d2aCanvasObject* object);
    void ReleaseObjectFromGroup(d2aCanvasObject* object, int index);
    // The event to the objects at the world point the mouse handler kept.
    bool RedirectToEditObject(wxMouseEvent& event);

    d2aMultiSelectGroup* GetGroup() const;

    void SetActive(bool active) override;
    void CleanupToolObjects() override;

    void OnMouseEvent(wxMouseEvent& event);
    void OnUndoRedo(d2aCommandProcessorEvent& event);

private:
    // A new hidden group of the objects under the parent object, edited.
    bool EditGroupOf(const d2aCanvasObjectList& objects);
    d2aMultiSelectGroup* GetCopyGroup() const;
    // The object joins or leaves both the group and its copy.
    void ChangeMembership(d2aCanvasObject* object, bool add);
    void LeftDownWhileBusy(wxMouseEvent& event);
    // The child of the copy under the kept world point, or null.
    d2aCanvasObject* HitInCopy();
    void SetPartCursor(int cursorId, wxStockCursor fallback);

    double m_worldX = 0;
    double m_worldY = 0;
};

// Adds an object to the multi edit's group; undone by taking it out again.
class d2aCommand_AddObjectToGroup : public d2aCommand
{
public:
    d2aCommand_AddObjectToGroup(d2aCanvasObject* object, d2aMultiEditTool* tool);
    bool Do() override;
    bool Undo() override;

private:
    d2aCanvasObjectPtr m_object;
    d2aSmrtPtr<d2aMultiEditTool> m_tool;
};

// Takes an object out of the multi edit's group; undone by adding it again.
class d2aCommand_ReleaseObjectFromGroup : public d2aCommand
{
public:
    d2aCommand_ReleaseObjectFromGroup(d2aCanvasObject* object, int index, d2aMultiEditTool* tool);
    bool Do() override;
    bool Undo() override;

private:
    d2aCanvasObjectPtr m_object;
    int m_index;
    d2aSmrtPtr<d2aMultiEditTool> m_tool;
};

extern const d2aCommandId d2aCommandId_AddObjectToGroup;
extern const d2aCommandId d2aCommandId_ReleaseObjectFromGroup;
