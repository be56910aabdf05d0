// Undoable changes of which objects a parent holds: adding one object,
// adding several, releasing one. The masked list commands are in
// d2aMaskCommands.h.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/general/d2aCommand.h>

#include <cstdint>
#include <vector>

class d2aWirePolylineL;

class d2aCommand_AddObject : public d2aCommand
{
public:
    d2aCommand_AddObject(d2aCanvasObject* parent, d2aCanvasObject* object);
    ~d2aCommand_AddObject() override;

    // Appends the object as the parent's last child. An object released
    // from another parent in the same step is taken out of that parent's
    // list first, where it waited for the update pass.
    bool Do() override;
    // Marks the object released in the parent's list; an object taken from
    // another parent goes back there, released as it was. An object that
    // stands in another parent again is taken out of the list at once.
    bool Undo() override;

    d2aCanvasObject* GetObject() const { return m_object.Get(); }

    // A done add that put the object into a parent other than except which
    // still holds it as a live child; null when there is none.
    static d2aCommand_AddObject* AddedElsewhere(const d2aCanvasObject* object, const d2aCanvasObject* except);
    // The object stands in parent as well, which a release took it out of
    // at once while this add was done: undoing the add must not hide it
    // there.
    void SetSharedWith(d2aCanvasObject* parent) { m_sharedWith = parent; }

private:
    void TakeFromReleasingParent();
    void Register(bool done);

    d2aCanvasObjectPtr m_object;
    d2aCanvasObjectPtr m_parent;
    // The parent whose list still held the released object at Do, and the
    // object's place among the live children there.
    d2aCanvasObjectPtr m_takenFrom;
    std::size_t m_takenIndex = 0;
    d2aCanvasObjectPtr m_sharedWith;
    bool m_registered = false;
};

class d2aCommand_AddObjects : public d2aCommand
{
public:
    // The command keeps its own references to the objects of the list.
    d2aCommand_AddObjects(d2aCanvasObject* parent, const d2aCanvasObjectList& objects);

    bool Do() override;
    // Takes exactly the command's objects out of the parent's list.
    bool Undo() override;

    // The added objects in the order they were added.
    const d2aCanvasObjectList& GetObjectList() const { return m_objects; }

private:
    d2aCanvasObjectList m_objects;
    d2aCanvasObjectPtr m_parent;
};

class d2aCommand_ReleaseObject : public d2aCommand
{
public:
    // With noParentLink 0 the released object keeps its parent in its Parent
    // property (which holds the parent); the program passes 1.
    d2aCommand_ReleaseObject(d2aCanvasObject* parent, d2aCanvasObject* object, std::int32_t noParentLink = 1);

    // Lets the object prepare (it may submit commands of its own), then
    // unhooks it from what it is connected to.
    bool PreDo() override;
    // Marks the object released; false (reported) when the parent does not
    // hold it, and then nothing changes. An object that a done add put into
    // another parent is taken out of this parent's list at once instead:
    // the release mark is the object's own and would hide it there too.
    bool Do() override;
    // Closes the group PreDo opened when the release was submitted alone.
    bool PostDo() override;
    // Brings the object back at the place it had among the live children.
    bool Undo() override;

    d2aCanvasObject* GetObject() const { return m_object.Get(); }
    d2aCanvasObject* GetParentObject() const { return m_parent.Get(); }

    // The object's position among the parent's live children as the caller
    // knows it, valid at Do while the processors' execution count stands at
    // executions: a caller releasing many children of one parent spares
    // each release a search of the parent's list.
    void SetIndexHint(std::int32_t index, std::uint64_t executions)
    {
        m_hint = index;
        m_hintExecutions = executions;
    }

protected:
    // Keeps what was connected through the object joined and disconnects
    // the object, and the objects below it from what lies outside it, all
    // undoably where the drawing has a processor.
    virtual void Unhook();

private:
    // The live wires among the pins, other than the object and not going
    // with it (Bin), each once.
    void RememberWires(const d2aPin::Connections& connections,
                       std::vector<d2aSmrtPtr<d2aWirePolylineL>>& wires) const;
    // Parts the pins of the objects below the object from pins outside it,
    // keeping what met at each such pin joined.
    void UnhookMembers(std::vector<d2aSmrtPtr<d2aWirePolylineL>>& wires);

    d2aCanvasObjectPtr m_object;
    d2aCanvasObjectPtr m_parent;
    // The object's position among the parent's live children at Do; -1 when
    // Do found it missing.
    std::int32_t m_index = 0;
    // Do took the object out of the parent's list instead of marking it.
    bool m_takenNow = false;
    std::int32_t m_noParentLink;
    std::int32_t m_hint = -1;
    std::uint64_t m_hintExecutions = 0;
    d2aAutoZeroPtr<d2aCommandGroup> m_group;
    // The release was submitted without being kept: its group goes too.
    bool m_forgetGroup = false;
};
