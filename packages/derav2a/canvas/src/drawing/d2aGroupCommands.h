// Undoable changes of the structure below one parent: the chosen children
// gathered into a new group, chosen groups dissolved, a new empty named
// group, and images turned into rectangles. Each undo gives back exactly
// what its Do changed; a redo does the change again on the objects the
// first Do chose.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/src/drawing/d2aTreeRecord.h>
#include <derav2a/general/d2aCommand.h>

#include <cstdint>

class d2aCommand_GroupMask : public d2aCommand
{
public:
    d2aCommand_GroupMask(d2aCanvasObject* parent, const wxString& name, d2aCanvasOFlagsMask mask);
    ~d2aCommand_GroupMask() override;

    // The chosen children go into a group at the minimum corner of their
    // boxes, keeping their place on the page; a named group gets a name
    // reference on the drawing's root. Nothing stays chosen.
    bool Do() override;
    // Takes the group and its name reference out and puts each child back
    // at its place.
    bool Undo() override;
    // Groups the children the undone Do grouped.
    bool Redo() override;

    d2aCanvasObject* GetGroup() const { return m_group.Get(); }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    wxString m_name;
    d2aCanvasOFlagsMask m_mask;
    d2aCanvasObjectPtr m_parent;
    d2aCanvasObjectList m_children;
    d2aCanvasObjectPtr m_group;
    d2aIndexList m_positions;
    // The name reference and the object it was added to.
    d2aCanvasObjectPtr m_nameReference;
    d2aCanvasObjectPtr m_nameOwner;
    // What the last undo gave back, for the redo.
    d2aCanvasObjectList m_undone;
};

class d2aCommand_UnGroupMask : public d2aCommand
{
public:
    // deep: groups inside the chosen ones are dissolved too, down to 20
    // levels; else one level.
    d2aCommand_UnGroupMask(d2aCanvasObject* parent, bool deep, d2aCanvasOFlagsMask mask);
    ~d2aCommand_UnGroupMask() override;

    bool Do() override;
    // Gives back the child lists, places, flags and pin connections of the
    // parent and every object below the chosen ones as Do found them.
    bool Undo() override;
    // Dissolves the groups the undone Do dissolved.
    bool Redo() override;

    const d2aCanvasObjectList& GetRecordedObjects() const { return m_objects; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aCanvasOFlagsMask m_mask;
    bool m_deep;
    d2aCanvasObjectPtr m_parent;
    d2aCanvasObjectList m_objects;
    d2aIndexList m_positions;
    d2aTreeRecord m_before;
    d2aCanvasObjectList m_undone;
};

class d2aCommand_NewGroup : public d2aCommand
{
public:
    struct Args {
        // Without a name the user is asked for one.
        wxString name;
        std::uint16_t layer = 0;
        // Where the reference to the group stands, in world units.
        double x = 0;
        double y = 0;
    };

    d2aCommand_NewGroup(d2aCanvasObject* parent, const Args& args);
    ~d2aCommand_NewGroup() override;

    // Puts a reference to a new empty group first among the parent's
    // children; a cancelled name question names it "Not Specified".
    bool Do() override;
    // Releases the reference Do added.
    bool Undo() override;
    // Puts the same reference back without asking again.
    bool Redo() override;

    d2aCanvasObject* GetReference() const { return m_reference.Get(); }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aCanvasObjectPtr m_parent;
    Args m_args;
    d2aCanvasObjectPtr m_reference;
};

class d2aCommand_ImagesToRectMask : public d2aCommand
{
public:
    d2aCommand_ImagesToRectMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask);
    ~d2aCommand_ImagesToRectMask() override;

    // Adds a rectangle over every horizontal run of dark pixels of the
    // chosen images; the images stay.
    bool Do() override;
    // Takes the rectangles of the last Do out again.
    bool Undo() override;
    // Converts the images the undone Do converted.
    bool Redo() override;

    const d2aCanvasObjectList& GetRectangles() const { return m_rectangles; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aCanvasOFlagsMask m_mask;
    d2aCanvasObjectPtr m_parent;
    d2aCanvasObjectList m_chosen;
    d2aIndexList m_positions;
    d2aCanvasObjectList m_rectangles;
    d2aCanvasObjectList m_undone;
};
