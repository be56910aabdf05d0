// A command group that acts on the children of one parent chosen by a flag
// mask. It records which children were chosen (and, on request, where they
// stood among the live children) and which one was the target, and puts
// exactly that selection back whenever it is undone or redone. The tools
// build it plain around a finished drag; the masked commands derive from it.
#pragma once

#include <derav2a/canvas/d2aCanvasOFlags.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aCommand.h>

#include <vector>

class d2aCommandMasked : public d2aCommandGroup
{
public:
    // The name becomes "gr_" + the id's name + "_" + a fresh number; the
    // menu text is replaced by it. Nothing is recorded before Do.
    d2aCommandMasked(d2aCanvasObject* parent, d2aCommandGroup* parentGroup, d2aCanvasOFlagsMask objectMask,
                     d2aCanvasOFlagsMask targetMask, bool recordPositions, bool withWires,
                     const d2aCommandId& commandId = NoCommandId,
                     const d2aCommandId& commandTypeId = NoCommandTypeId,
                     const wxString& menuString = wxString());
    ~d2aCommandMasked() override;

    // Records the chosen children and the target (live children only).
    bool Do() override;
    // Puts the recorded selection back, then undoes the sub-commands.
    bool Undo() override;
    // Puts the recorded selection back, then redoes the sub-commands.
    bool Redo() override;
    bool PostDo() override;

    d2aCanvasObject* GetParentObject() const { return m_parent.Get(); }
    d2aCanvasOFlagsMask GetObjectMask() const { return m_objectMask; }
    d2aCanvasOFlagsMask GetTargetMask() const { return m_targetMask; }
    bool GetRecordPositions() const { return m_recordPositions; }
    bool GetWithWires() const { return m_withWires; }
    const d2aCanvasObjectList& GetRecordedObjects() const { return m_objects; }
    const d2aIndexList& GetRecordedPositions() const { return m_positions; }
    d2aCanvasObject* GetTargetObject() const { return m_target.Get(); }

protected:
    // A plain masked group with clones of the sub-commands; subclasses
    // give their own.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    // The recording step of Do, for subclasses that open their group first.
    void Record();
    // Gives the recorded objects the object mask again and the target the
    // target mask, after clearing both on whatever carries them now.
    void RestoreSelection();
    // Whether no child but the recorded objects carries the object mask, and
    // no recorded object is one that the test picks: one walk over the
    // recorded objects for both.
    template <class Picks> bool OnlyRecordedCarryTheMaskAndNone(Picks picks) const;
    // The same, and clearing the recorded objects' flags before setting them
    // again would change nothing.
    bool ClearingTheRecordedChangesNothing() const;
    // Makes this group the processor's open group, so that what is submitted
    // meanwhile becomes a sub-command; false without a processor.
    bool OpenGroup();
    void CloseGroup();

    // The wire handling of commands that move objects with wires set: the
    // wires of the chosen objects are made ready to follow at Do (before the
    // move) and rerouted at PostDo, inside this group.
    virtual void PrepareWires();
    virtual void FinishWires();

    // Also used by subclasses that make a copy of themselves.
    void CloneSubCommandsInto(d2aCommandMasked* copy, d2aCloneOptions options, d2aRefMap* refs) const;

private:
    d2aCanvasOFlagsMask m_objectMask;
    d2aCanvasOFlagsMask m_targetMask;
    bool m_recordPositions;
    bool m_withWires;
    d2aCanvasObjectList m_objects;
    d2aIndexList m_positions;
    d2aCanvasObjectPtr m_target;
    // How often the objects were recorded; once, each is listed once.
    int m_records = 0;
    // What carried the object mask when Record went through the children,
    // released or not, for the wires' preparation that follows.
    d2aCanvasObjectList m_chosenForWires;
    // Copies of the chosen objects as they stood at Do, which the wires'
    // edit copies are joined to while they are rerouted.
    d2aCanvasObjectList m_wireClones;
    // The wires follow the objects themselves, changed in place, from Do to
    // PostDo, where that gives what the copies would.
    bool m_wiresInPlace = false;
    // Held, so that an undo long after the parent left the drawing still
    // finds it.
    d2aCanvasObjectPtr m_parent;
};
