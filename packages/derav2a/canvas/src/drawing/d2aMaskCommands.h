// Undoable list edits of the children a flag mask chooses: delete, copy and
// move by an offset (optionally onto another layer), bring to the top or the
// back of the drawing order.
#pragma once

#include <derav2a/canvas/d2aChosenChildrenCommand.h>
#include <derav2a/canvas/src/drawing/d2aCommandMasked.h>

class d2aHabitat;

// Resolves layer -1 to the habitat's target layer; false for a layer that
// is not available (limit or above), after telling the user when tell is set.
bool d2aCheckTargetLayer(const d2aHabitat* habitat, std::int32_t& layer, bool tell,
                         std::int32_t limit = 32767);
// The live children of a parent that have the mask's flags, with their
// places among the live children, into lists emptied first.
void d2aChooseChildren(const d2aCanvasObject& parent, d2aCanvasOFlagsMask mask, d2aCanvasObjectList& chosen,
                       d2aIndexList& positions);
// The habitat a command works in: that of the drawing it was submitted to,
// or, run on its own, that of its parent's drawing.
d2aHabitat* d2aCommandHabitat(const d2aCommand* command, const d2aCanvasObject* parent);

class d2aCommand_DeleteMask : public d2aCommandMasked
{
public:
    d2aCommand_DeleteMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask);

    // Releases each chosen child through a release command of its own,
    // which becomes a sub-command of this one.
    bool Do() override;
    // The selection comes back with the objects; both report success
    // whatever the sub-commands answer.
    bool Undo() override;
    bool Redo() override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};

// To top and to back: the chosen children move to the end or the front of
// the list; undo puts each back at its recorded place among the live
// children.
class d2aCommand_ReorderMask : public d2aCommandMasked
{
public:
    bool Do() override;
    bool Undo() override;
    bool Redo() override;

protected:
    d2aCommand_ReorderMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask, const d2aCommandId& commandId);
    virtual void Reorder(d2aCanvasObjectList& children) = 0;

private:
    void ReorderParent();
};

class d2aCommand_ToTopMask : public d2aCommand_ReorderMask
{
public:
    d2aCommand_ToTopMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void Reorder(d2aCanvasObjectList& children) override;
};

class d2aCommand_ToBackMask : public d2aCommand_ReorderMask
{
public:
    d2aCommand_ToBackMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void Reorder(d2aCanvasObjectList& children) override;
};

// What copy and move share: an offset, a target layer and the refusal of a
// layer that is not available. Layer -1 stands for the habitat's target
// layer, taken at the first run and kept from then on.
class d2aCommand_ShiftMask : public d2aCommand
{
public:
    // A refused layer fails the whole submission, so the refusal leaves
    // nothing in the history.
    bool PreDo() override;
    bool PostDo() override;
    // Does again on the children the undone Do chose: the processor has
    // cleared the selection by then.
    bool Redo() override;

    std::int32_t GetTargetLayer() const { return m_layer; }

protected:
    d2aCommand_ShiftMask(const d2aCommandId& commandId, d2aCanvasObject* parent, double dx, double dy,
                         std::int32_t layer, std::int32_t useLayer, d2aCanvasOFlagsMask mask);

    // Resolves layer -1; false, after telling the user once, for a layer
    // that is not available.
    bool CheckTargetLayer();
    // The layer the objects are put on, -1 for none.
    int LayerToSet() const { return m_useLayer ? m_layer : -1; }

    double m_dx;
    double m_dy;
    std::int32_t m_layer;
    std::int32_t m_useLayer;
    d2aCanvasOFlagsMask m_mask;
    d2aCanvasObjectPtr m_parent;
    d2aChoiceForRedo m_choice;

private:
    bool m_refused = false;
};

class d2aCommand_CopyMask : public d2aCommand_ShiftMask
{
public:
    d2aCommand_CopyMask(d2aCanvasObject* parent, double dx, double dy, std::int32_t layer,
                        std::int32_t useLayer, d2aCanvasOFlagsMask mask);

    // Puts unselected copies of the chosen children, moved by the offset,
    // at the front of the list; a redo makes new copies.
    bool Do() override;
    // Takes exactly the copies of the last Do out again.
    bool Undo() override;

    const d2aCanvasObjectList& GetCopies() const { return m_copies; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aCanvasObjectList m_copies;
    // The children the last Do copied.
    std::vector<d2aCanvasObjectPtr> m_sources;
};

class d2aCommand_MoveMask : public d2aCommand_ShiftMask
{
public:
    d2aCommand_MoveMask(d2aCanvasObject* parent, double dx, double dy, std::int32_t layer,
                        std::int32_t useLayer, d2aCanvasOFlagsMask mask);

    bool Do() override;
    // Moves the objects of the last Do back onto their former layers.
    bool Undo() override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    // The moved objects with their layers before the move.
    std::vector<d2aCanvasObjectPtr> m_moved;
    std::vector<std::uint16_t> m_layers;
};
