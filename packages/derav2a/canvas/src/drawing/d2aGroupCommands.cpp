/*
 * Groups, ungroups and converts the children of one parent that fit a mask, and adds new empty
 * groups. The mask commands share one cycle: Do records the chosen children and changes the tree,
 * Undo reverses that and moves the record to m_undone, and Redo chooses those children again and
 * runs Do afresh. Redo therefore makes new groups and rectangles instead of reviving the old ones.
 * The new-group command differs: it keeps its reference object and puts the same one back.
 */
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aGroupCommands.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/canvas/d2aCanvasObjectReference.h>
#include <derav2a/canvas/d2aChosenChildrenCommand.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHierarchyWalkers.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>

#include <wx/intl.h>
#include <wx/textdlg.h>

#include <memory>

namespace
{

// The root object of the drawing the command works on.
d2aCanvasObject* GroupNameOwner(const d2aCommand& command, const d2aCanvasObject& parent)
{
    // The drawing of the command processor comes first. Only without one is the drawing that the
    // parent belongs to asked, and the result is null if there is none either.
    if (auto* processor = wxDynamicCast(command.GetCommandProcessor(), d2aCanvasCommandProcessor))
        if (processor->GetDrawing())
            return processor->GetDrawing()->GetRootObject();
    return parent.GetRoot() ? parent.GetRoot()->GetRootObject() : nullptr;
}

// A parent without children is left alone, so an undo may call this even if the list has been
// emptied since.
void TakeChildOut(d2aCanvasObject& parent, d2aCanvasObject* child)
{
    if (parent.HasChildren())
        parent.ReleaseChild(child, false, false, true);
}

} // namespace

// ---------------------------------------------------------------------------
// d2aCommand_GroupMask
// ---------------------------------------------------------------------------

d2aCommand_GroupMask::d2aCommand_GroupMask(d2aCanvasObject* parent, const wxString& name,
                                           d2aCanvasOFlagsMask mask)
    : d2aCommand(true, d2aCommandId_GroupMask, NoCommandTypeId), m_name(name), m_mask(mask), m_parent(parent)
{
}

d2aCommand_GroupMask::~d2aCommand_GroupMask() = default;

// A clone takes over the construction arguments only. What Do recorded stays with the original, so
// the clone starts as a command not yet done.
d2aObject* d2aCommand_GroupMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_GroupMask(m_parent.Get(), m_name, m_mask);
}

bool d2aCommand_GroupMask::Do()
{
    wxCHECK_MSG(m_parent, false, "grouping needs a parent");
    // Children and places are recorded before the group is made, because grouping takes the
    // children out of the parent and their old places would be lost.
    d2aChooseChildren(*m_parent, m_mask, m_children, m_positions);
    m_group = nullptr;
    m_nameReference = nullptr;
    m_nameOwner = nullptr;
    // With nothing chosen no group is made, yet the step still succeeds; Undo then finds a null
    // group and skips the putting back.
    if (!m_children.empty()) {
        m_group = m_parent->CreateHierarchy(m_mask, false);
        if (m_group && !m_name.empty())
            m_group->SetName(m_name);
    }
    // Clears the choice only after CreateHierarchy, which picks its children by the same mask.
    d2aWalker_SetSpecificFlagsCanvasObjects(m_mask).Start(m_parent.Get(), false);
    m_parent->SetPending(true);
    if (m_group && !m_name.empty()) {
        if (d2aCanvasObject* root = GroupNameOwner(*this, *m_parent)) {
            const d2aHabitat* habitat = m_parent->GetHabitat();
            m_nameReference = new d2aNameReference(0, 0, m_group.Get(), m_name, 0,
                                                   habitat ? habitat->GetFont() : d2aFont());
            // The owner can be a different object from m_parent, so it is remembered for Undo to
            // take the reference out of the right list.
            m_nameOwner = root;
            root->Append(m_nameReference.Get());
        }
    }
    return true;
}

bool d2aCommand_GroupMask::Undo()
{
    if (!m_parent)
        return false;
    if (m_nameReference && m_nameOwner)
        TakeChildOut(*m_nameOwner, m_nameReference.Get());
    m_nameReference = nullptr;
    m_nameOwner = nullptr;
    if (m_group) {
        // The group goes out first, since the recorded places count in a list that did not contain
        // it.
        TakeChildOut(*m_parent, m_group.Get());
        // Children inside the group are placed relative to its origin. Adding the group's offset
        // brings them back: with the group at (100, 50), a child at (10, 5) returns to (110, 55).
        const d2aAffineMatrix& matrix = m_group->GetTransformMatrix();
        const double x = matrix.GetValue(2, 0);
        const double y = matrix.GetValue(2, 1);
        auto position = m_positions.begin();
        // Places were recorded in ascending order, so each insert finds all earlier ones done.
        // With B and D taken from A B C D, the list is A C; B goes in at 1, then D at 3, and the
        // old order is back.
        for (const d2aCanvasObjectPtr& child : m_children) {
            child->Translate(x, y);
            child->SetPending(true);
            m_parent->Insert(std::size_t(*position++), child.Get(), true);
        }
        // The group keeps nothing the parent holds now.
        if (m_group->HasChildren())
            m_group->GetChildObjectList()->clear();
    }
    m_group = nullptr;
    // Saved before the list is cleared; Redo has nothing else to tell it which children were
    // grouped.
    m_undone = m_children;
    m_children.clear();
    m_positions.clear();
    m_parent->SetPending(true);
    return true;
}

bool d2aCommand_GroupMask::Redo()
{
    // Do left nothing chosen, and the user may have chosen other objects since. Marking the old
    // ones again makes Do find the same children.
    if (m_parent)
        d2aChooseAgain(*m_parent, m_mask, m_undone);
    return Do();
}

// ---------------------------------------------------------------------------
// d2aCommand_UnGroupMask
// ---------------------------------------------------------------------------

d2aCommand_UnGroupMask::d2aCommand_UnGroupMask(d2aCanvasObject* parent, bool deep, d2aCanvasOFlagsMask mask)
    : d2aCommand(true, d2aCommandId_UnGroupMask, NoCommandTypeId), m_mask(mask), m_deep(deep),
      m_parent(parent)
{
}

d2aCommand_UnGroupMask::~d2aCommand_UnGroupMask() = default;

d2aObject* d2aCommand_UnGroupMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_UnGroupMask(m_parent.Get(), m_deep, m_mask);
}

bool d2aCommand_UnGroupMask::Do()
{
    wxCHECK_MSG(m_parent, false, "ungrouping needs a parent");
    // The objects are listed here because the walker dissolves them; Undo hands this list on for
    // the redo.
    d2aChooseChildren(*m_parent, m_mask, m_objects, m_positions);
    m_before.Clear();
    if (m_objects.empty())
        return true;
    // The dissolving makes shared children unique, moves pins up and
    // transforms every moved object: all of it is recorded, so that undo
    // can put the very same objects back.
    m_before.Record(m_parent.Get(), false);
    // The second argument asks for everything below the object as well. The parent needs only its
    // own entry, the chosen groups their whole subtrees.
    for (const d2aCanvasObjectPtr& object : m_objects)
        m_before.Record(object.Get(), true);
    d2aWalker_RemoveHierarchy walker(m_mask);
    // The depth is bounded even for a deep ungrouping: groups nested beyond 20 levels stay as they
    // are.
    walker.SetMaxDepth(m_deep ? 20 : 1);
    walker.Start(m_parent.Get());
    m_parent->SetPending(true);
    return true;
}

bool d2aCommand_UnGroupMask::Undo()
{
    if (!m_parent)
        return false;
    // Restoring the record replaces a putting back by position, which would bring back the
    // parent's list but not the changes inside the groups.
    m_before.Restore();
    m_undone = m_objects;
    m_objects.clear();
    m_positions.clear();
    m_parent->SetPending(true);
    return true;
}

bool d2aCommand_UnGroupMask::Redo()
{
    if (m_parent)
        d2aChooseAgain(*m_parent, m_mask, m_undone);
    return Do();
}

// ---------------------------------------------------------------------------
// d2aCommand_NewGroup
// ---------------------------------------------------------------------------

d2aCommand_NewGroup::d2aCommand_NewGroup(d2aCanvasObject* parent, const Args& args)
    : d2aCommand(true, d2aCommandId_NewGroup, NoCommandTypeId), m_parent(parent), m_args(args)
{
}

d2aCommand_NewGroup::~d2aCommand_NewGroup() = default;

d2aObject* d2aCommand_NewGroup::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_NewGroup(m_parent.Get(), m_args);
}

// What enters the parent is a reference placed at the given point, with the group behind it. The
// group gets an empty child list at once, so it can be filled later.
bool d2aCommand_NewGroup::Do()
{
    wxCHECK_MSG(m_parent, false, "a new group needs a parent");
    d2aSmrtPtr<d2aCanvasObject> group(new d2aCanvasObject);
    group->CreateChildObjectList();
    wxString name = m_args.name;
    // Cancelling the question does not cancel the command. The answer is not stored in m_args, so
    // a clone of a nameless command asks again.
    if (name.empty()) {
        wxTextEntryDialog ask(d2aDialogParent(), _("Give group name:"), _("Group name"), wxEmptyString,
                              wxOK | wxCANCEL | wxCENTRE);
        name = ask.ShowModal() == wxID_OK ? ask.GetValue() : wxString(_("Not Specified"));
    }
    group->SetName(name);
    group->SetLayer(m_args.layer);
    // The mark of the groups CreateHierarchy makes.
    group->SetAnyLayer(true);
    m_reference = new d2aCanvasObjectReference(m_args.x, m_args.y, group.Get());
    m_parent->Prepend(m_reference.Get());
    return true;
}

bool d2aCommand_NewGroup::Undo()
{
    if (!m_reference || !m_parent)
        return false;
    // m_reference keeps its object after it leaves the parent, which lets Redo put it back with
    // the same group and name.
    TakeChildOut(*m_parent, m_reference.Get());
    m_parent->SetPending(true);
    return true;
}

bool d2aCommand_NewGroup::Redo()
{
    if (!m_reference || !m_parent)
        return false;
    // Taking the reference out may leave it marked as released, and released children are passed
    // over elsewhere. The mark is cleared before it joins the list again.
    m_reference->SetRelease(false);
    m_parent->Prepend(m_reference.Get());
    return true;
}

// ---------------------------------------------------------------------------
// d2aCommand_ImagesToRectMask
// ---------------------------------------------------------------------------

d2aCommand_ImagesToRectMask::d2aCommand_ImagesToRectMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask)
    : d2aCommand(true, d2aCommandId_ImagesToRectMask, NoCommandTypeId), m_mask(mask), m_parent(parent)
{
}

d2aCommand_ImagesToRectMask::~d2aCommand_ImagesToRectMask() = default;

d2aObject* d2aCommand_ImagesToRectMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_ImagesToRectMask(m_parent.Get(), m_mask);
}

bool d2aCommand_ImagesToRectMask::Do()
{
    wxCHECK_MSG(m_parent, false, "images to rectangles needs a parent");
    d2aChooseChildren(*m_parent, m_mask, m_chosen, m_positions);
    m_rectangles.clear();
    for (const d2aCanvasObjectPtr& object : m_chosen) {
        // Chosen objects that are not images are passed over but stay in m_chosen, so a redo
        // restores the whole choice.
        const auto* image = wxDynamicCast(object.Get(), d2aImage);
        if (!image)
            continue;
        const std::unique_ptr<d2aCanvasObjectList> rectangles(
            image->GetAsRectangles(wxColour(0, 0, 0, 255), wxColour(173, 173, 175, 255), true));
        if (!rectangles)
            continue;
        // The loop over the images runs on the recorded list, so appending to the parent does not
        // disturb it. Each rectangle is also kept in m_rectangles for Undo.
        for (const d2aCanvasObjectPtr& rectangle : *rectangles) {
            m_rectangles.push_back(rectangle);
            m_parent->Append(rectangle.Get());
        }
    }
    m_parent->SetPending(true);
    return true;
}

bool d2aCommand_ImagesToRectMask::Undo()
{
    if (!m_parent)
        return false;
    // Only rectangles made by the last Do leave the parent; the images never moved and need no
    // putting back.
    for (const d2aCanvasObjectPtr& rectangle : m_rectangles)
        TakeChildOut(*m_parent, rectangle.Get());
    m_rectangles.clear();
    m_undone = m_chosen;
    m_chosen.clear();
    m_positions.clear();
    m_parent->SetPending(true);
    return true;
}

bool d2aCommand_ImagesToRectMask::Redo()
{
    if (m_parent)
        d2aChooseAgain(*m_parent, m_mask, m_undone);
    return Do();
}
