/*
 * Deletes, restacks, copies and moves the children of one parent that fit a mask, and offers the
 * choosing, habitat and layer checks that other commands use too. Deleting and restacking build on
 * d2aCommandMasked, whose Do records the objects and their places before anything changes. Copying
 * and moving keep lists of their own and share the layer check and the redo of
 * d2aCommand_ShiftMask. All the undos depend on the order of these records, which is that of the
 * child list.
 */
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace
{

// Takes at most one entry per object out of the list in a single pass, and stops as soon as all
// are found. From A B A C with A and C to remove, B A remains: the second A stays, because A was
// struck off the set at its first entry. Objects that are not in the list are ignored.
void TakeOutOnce(d2aCanvasObjectList& children, const d2aCanvasObjectList& objects)
{
    std::unordered_set<const d2aCanvasObject*> pending;
    for (const d2aCanvasObjectPtr& object : objects)
        pending.insert(object.Get());
    for (auto it = children.begin(); it != children.end() && !pending.empty();) {
        if (pending.erase(it->Get()))
            it = children.erase(it);
        else
            ++it;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// d2aCommand_DeleteMask
// ---------------------------------------------------------------------------

d2aCommand_DeleteMask::d2aCommand_DeleteMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask)
    : d2aCommandMasked(parent, nullptr, mask, d2aCanvasOFlags::Selected2, true, false,
                       d2aCommandId_DeleteMask)
{
    SetModifies(true);
}

bool d2aCommand_DeleteMask::Do()
{
    // If the group cannot be opened, nothing has been recorded or removed yet.
    if (!OpenGroup())
        return false;
    // Has to run first, since the objects and positions read below are the ones it records.
    d2aCommandMasked::Do();
    const std::uint64_t recorded = d2aCommandProcessor::GetExecutionCount();
    const d2aCanvasObjectList& objects = GetRecordedObjects();
    // Wires deleted together with the objects they join must be left alone
    // by the releases of those objects.
    for (const d2aCanvasObjectPtr& object : objects)
        object->SetBin(true);
    d2aCommandProcessor* processor = GetCommandProcessor();
    // The objects were recorded in list order, so each stands as many places
    // further forward as objects before it went: the position each release
    // finds, as long as the releases submit nothing else.
    auto position = GetRecordedPositions().begin();
    std::int32_t gone = 0;
    for (const d2aCanvasObjectPtr& object : objects) {
        auto* release = new d2aCommand_ReleaseObject(GetParentObject(), object.Get(), 1);
        // Objects recorded at places 2, 5 and 6 get the hints 2, 4 and 4, because each earlier
        // release shortens the list by one. The second argument is the execution count expected at
        // that moment: after a recorded count of 40 these are 41, 42 and 43.
        release->SetIndexHint(*position++ - gone, recorded + std::uint64_t(gone) + 1);
        ++gone;
        processor->Submit(release, true);
    }
    // The marks are only for the time of the releases and come off before the group closes, so no
    // object keeps one.
    for (const d2aCanvasObjectPtr& object : objects)
        object->SetBin(false);
    CloseGroup();
    return true;
}

// Puts no objects back itself: each removal was submitted to the processor as a release command of
// its own. Redo likewise repeats no release here.
bool d2aCommand_DeleteMask::Undo()
{
    d2aCommandMasked::Undo();
    return true;
}

bool d2aCommand_DeleteMask::Redo()
{
    d2aCommandMasked::Redo();
    return true;
}

d2aObject* d2aCommand_DeleteMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_DeleteMask(GetParentObject(), GetObjectMask());
}

// ---------------------------------------------------------------------------
// d2aCommand_ReorderMask, d2aCommand_ToTopMask, d2aCommand_ToBackMask
// ---------------------------------------------------------------------------

d2aCommand_ReorderMask::d2aCommand_ReorderMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask,
                                               const d2aCommandId& commandId)
    : d2aCommandMasked(parent, nullptr, mask, d2aCanvasOFlags::Selected2, true, false, commandId)
{
    SetModifies(true);
}

// The step shared by Do and Redo. The derived class decides in Reorder where the chosen children
// go; a missing or childless parent is left alone.
void d2aCommand_ReorderMask::ReorderParent()
{
    d2aCanvasObject* parent = GetParentObject();
    if (parent && parent->HasChildren())
        Reorder(*parent->GetChildObjectList());
}

bool d2aCommand_ReorderMask::Do()
{
    if (!OpenGroup())
        return false;
    // The places must be recorded before the reordering, or Undo would put the objects back at
    // their new ones.
    d2aCommandMasked::Do();
    ReorderParent();
    CloseGroup();
    return true;
}

bool d2aCommand_ReorderMask::Redo()
{
    // Reorder picks the children by the mask, so the base class has its turn first, as in Do.
    d2aCommandMasked::Redo();
    ReorderParent();
    return true;
}

bool d2aCommand_ReorderMask::Undo()
{
    d2aCommandMasked::Undo();
    d2aCanvasObject* parent = GetParentObject();
    if (!parent || !parent->HasChildren())
        return true;
    const d2aCanvasObjectList& objects = GetRecordedObjects();
    // All the moved objects leave before the first is inserted, so that the old places fit again.
    // If A and D of A B C D E were moved, B C E remains; A goes in at 0 and D at 3, which gives A
    // B C D E whatever the order was in between.
    TakeOutOnce(*parent->GetChildObjectList(), objects);
    auto position = GetRecordedPositions().begin();
    for (const d2aCanvasObjectPtr& object : objects)
        parent->Insert(std::size_t(*position++), object.Get(), true);
    return true;
}

d2aCommand_ToTopMask::d2aCommand_ToTopMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask)
    : d2aCommand_ReorderMask(parent, mask, d2aCommandId_ToTopMask)
{
}

void d2aCommand_ToTopMask::Reorder(d2aCanvasObjectList& children)
{
    children.ToTop(GetObjectMask());
}

d2aObject* d2aCommand_ToTopMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_ToTopMask(GetParentObject(), GetObjectMask());
}

d2aCommand_ToBackMask::d2aCommand_ToBackMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask)
    : d2aCommand_ReorderMask(parent, mask, d2aCommandId_ToBackMask)
{
}

void d2aCommand_ToBackMask::Reorder(d2aCanvasObjectList& children)
{
    children.ToBack(GetObjectMask());
}

d2aObject* d2aCommand_ToBackMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_ToBackMask(GetParentObject(), GetObjectMask());
}

// ---------------------------------------------------------------------------
// d2aCommand_ShiftMask
// ---------------------------------------------------------------------------

d2aCommand_ShiftMask::d2aCommand_ShiftMask(const d2aCommandId& commandId, d2aCanvasObject* parent, double dx,
                                           double dy, std::int32_t layer, std::int32_t useLayer,
                                           d2aCanvasOFlagsMask mask)
    : d2aCommand(true, commandId, NoCommandTypeId), m_dx(dx), m_dy(dy), m_layer(layer), m_useLayer(useLayer),
      m_mask(mask), m_parent(parent)
{
}

// Lists the children that fit the mask together with their places, in step with each other. Both
// lists are emptied first, so a parent without children gives two empty lists and not the results
// of an earlier call.
void d2aChooseChildren(const d2aCanvasObject& parent, d2aCanvasOFlagsMask mask, d2aCanvasObjectList& chosen,
                       d2aIndexList& positions)
{
    chosen.clear();
    positions.clear();
    if (!parent.HasChildren())
        return;
    const std::unique_ptr<d2aCanvasObjectList> found(parent.GetChildObjectList()->Clone(mask, 0, &positions));
    // Moves the entries over without copying them; the emptied temporary list is freed on return.
    chosen.splice(chosen.end(), *found);
}

// A command run by a canvas processor gets the habitat of that processor's drawing, any other the
// one of the parent. The result can be null, so callers have to check it.
d2aHabitat* d2aCommandHabitat(const d2aCommand* command, const d2aCanvasObject* parent)
{
    if (wxDynamicCast(command->GetCommandProcessor(), d2aCanvasCommandProcessor))
        return d2aCanvasCommandProcessor::GetDrawingHabitat(command);
    return parent ? parent->GetHabitat() : nullptr;
}

bool d2aCheckTargetLayer(const d2aHabitat* habitat, std::int32_t& layer, bool tell, std::int32_t limit)
{
    // The habitat's target is written back into the caller's variable. A command passing its own
    // m_layer thus settles the layer at the first check: with target 12, -1 becomes 12, and a redo
    // still uses 12 after the habitat's target has changed.
    if (layer == -1) {
        wxCHECK_MSG(habitat, false, "no habitat to take the target layer from");
        layer = habitat->GetTarget();
    }
    // The limit itself is already refused, so the highest layer that passes is one below it.
    if (layer < limit)
        return true;
    if (tell)
        wxMessageBox(_("Target Layer is not available"), _("Layers"), wxOK | wxICON_INFORMATION,
                     d2aDialogParent());
    return false;
}

// Called from PreDo and again from Do. The first refusal is remembered, so the user sees one
// message even if the check fails a second time.
bool d2aCommand_ShiftMask::CheckTargetLayer()
{
    if (d2aCheckTargetLayer(d2aCommandHabitat(this, m_parent.Get()), m_layer, !m_refused))
        return true;
    m_refused = true;
    return false;
}

bool d2aCommand_ShiftMask::PreDo()
{
    return CheckTargetLayer();
}

// Fails after a refusal, although Do may not have changed anything that would need an undo.
bool d2aCommand_ShiftMask::PostDo()
{
    return !m_refused;
}

bool d2aCommand_ShiftMask::Redo()
{
    // Chooses the objects that the last Undo kept, as the user's choice may have changed since. Do
    // is virtual, so the copy or the move then runs on them.
    m_choice.Again(m_parent.Get(), m_mask);
    return Do();
}

// ---------------------------------------------------------------------------
// d2aCommand_CopyMask
// ---------------------------------------------------------------------------

d2aCommand_CopyMask::d2aCommand_CopyMask(d2aCanvasObject* parent, double dx, double dy, std::int32_t layer,
                                         std::int32_t useLayer, d2aCanvasOFlagsMask mask)
    : d2aCommand_ShiftMask(d2aCommandId_CopyMask, parent, dx, dy, layer, useLayer, mask)
{
}

bool d2aCommand_CopyMask::Do()
{
    if (!m_parent || !CheckTargetLayer())
        return false;
    m_copies.clear();
    m_sources.clear();
    if (!m_parent->HasChildren())
        return true;
    d2aCanvasObjectList& children = *m_parent->GetChildObjectList();
    // The sources are listed before Copy adds the copies to the same child list. Children marked
    // as released still stand in the list but count as gone.
    for (const d2aCanvasObjectPtr& child : children)
        if (child && !child->GetRelease() && child->CheckMask(m_mask))
            m_sources.push_back(child);
    children.Copy(m_dx, m_dy, m_mask, LayerToSet(), true);
    // The copies are the checked objects: Copy cleared the mark on every
    // child it met and set it on each copy.
    const std::unique_ptr<d2aCanvasObjectList> copies(children.CloneChecked(0));
    // Keeps the copies themselves, so that Undo can find them by identity and not by mask or
    // place.
    m_copies.splice(m_copies.end(), *copies);
    return true;
}

bool d2aCommand_CopyMask::Undo()
{
    // Only the copies leave the list. The sources were never moved, so they need no putting back.
    if (m_parent && m_parent->HasChildren())
        TakeOutOnce(*m_parent->GetChildObjectList(), m_copies);
    m_copies.clear();
    // The sources are handed over before they are cleared; Redo copies these same objects again.
    m_choice.Keep(m_sources);
    m_sources.clear();
    if (m_parent)
        m_parent->SetPending(true);
    return true;
}

// The layer passed on may already be settled: a clone made after the layer check gets the number
// found then, not -1.
d2aObject* d2aCommand_CopyMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_CopyMask(m_parent.Get(), m_dx, m_dy, m_layer, m_useLayer, m_mask);
}

// ---------------------------------------------------------------------------
// d2aCommand_MoveMask
// ---------------------------------------------------------------------------

d2aCommand_MoveMask::d2aCommand_MoveMask(d2aCanvasObject* parent, double dx, double dy, std::int32_t layer,
                                         std::int32_t useLayer, d2aCanvasOFlagsMask mask)
    : d2aCommand_ShiftMask(d2aCommandId_MoveMask, parent, dx, dy, layer, useLayer, mask)
{
}

bool d2aCommand_MoveMask::Do()
{
    if (!m_parent || !CheckTargetLayer())
        return false;
    m_moved.clear();
    m_layers.clear();
    if (!m_parent->HasChildren())
        return true;
    // One pass records and moves the live chosen children, so that undo
    // moves back exactly what was moved.
    const int layer = LayerToSet();
    for (const d2aCanvasObjectPtr& child : *m_parent->GetChildObjectList()) {
        if (!child || child->GetRelease() || !child->CheckMask(m_mask))
            continue;
        m_moved.push_back(child);
        // The old layer is stored even if it will not change, so that m_layers has one entry for
        // each object in m_moved and Undo can walk both in step.
        m_layers.push_back(child->GetLayer());
        child->Translate(m_dx, m_dy);
        // A value of -1 leaves each object on its own layer, and only the shift is done.
        if (layer != -1)
            child->SetLayer(std::uint16_t(layer));
    }
    m_parent->SetPending(true);
    return true;
}

bool d2aCommand_MoveMask::Undo()
{
    auto layer = m_layers.begin();
    for (const d2aCanvasObjectPtr& object : m_moved) {
        // Reverses the shift by its negative: a move by (5, -2) is undone by (-5, 2). Setting the
        // old layer again changes nothing where Do kept it.
        object->Translate(-m_dx, -m_dy);
        object->SetLayer(*layer++);
    }
    // The moved objects must be kept before the list is cleared, or Redo would have nothing to
    // choose.
    m_choice.Keep(m_moved);
    m_moved.clear();
    m_layers.clear();
    return true;
}

d2aObject* d2aCommand_MoveMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_MoveMask(m_parent.Get(), m_dx, m_dy, m_layer, m_useLayer, m_mask);
}
