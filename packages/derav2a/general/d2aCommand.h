// Undoable commands and named command groups. Every change of model data is
// a command; the command processor executes it and keeps it for undo in a
// tree of groups under its root group. A group is itself a command that is
// undone and redone as one step.
#pragma once

#include <derav2a/general/d2aCommandId.h>
#include <derav2a/general/d2aObject.h>

#include <wx/string.h>

#include <memory>
#include <vector>

class d2aCommandGroup;
class d2aCommandProcessor;

class d2aCommand : public d2aObject
{
public:
    d2aCommand(bool canUndo, const d2aCommandId& commandId, const d2aCommandId& commandTypeId,
               const wxString& menuString = wxString());
    ~d2aCommand() override;

    // The menu text, else the name of the command id.
    wxString GetName() const override;
    bool KeepsNameOfItsOwn() const override { return true; }

    // A copy of the command acting on another object; commands that support
    // it override this.
    virtual d2aCommand* CloneAndBind(d2aObject* object);
    virtual bool Do() = 0;
    virtual bool Undo() = 0;
    virtual bool PreDo() { return true; }
    virtual bool PostDo() { return true; }
    virtual bool CanUndo() const { return m_canUndo; }
    virtual bool Redo() { return Do(); }

    // Drops whatever follows command in the tree under this command; true
    // when command was found.
    virtual bool ClearAfter(d2aCommand* command) { return command == this; }
    virtual d2aCommandGroup* IsCommandGroup() { return nullptr; }
    virtual d2aCommand* FindPrevious(d2aCommand*) { return nullptr; }
    virtual d2aCommand* FindNext(d2aCommand*) { return nullptr; }
    virtual bool Remove(d2aCommand*) { return false; }
    virtual bool Contains(d2aCommand* command) { return command == this; }
    // Sends a done, undone, redone or query event about this command through
    // its processor; other types are ignored.
    virtual void SendProcessorEvent(wxEventType type);

    const d2aCommandId* GetCommandId() const { return m_commandId; }
    const d2aCommandId* GetCommandTypeId() const { return m_commandTypeId; }
    d2aCommandProcessor* GetCommandProcessor() const;
    void SetCommandProcessor(d2aCommandProcessor* processor);
    const wxString& GetMenuString() const;
    void SetMenuString(const wxString& menuString);
    // Whether executing the command changed the document.
    bool GetModifies() const { return m_modifies; }
    void SetModifies(bool modifies) { m_modifies = modifies; }
    // False keeps the processor from sending busy events for this command.
    bool GetSendBusyEvent() const { return m_sendBusyEvent; }
    void SetSendBusyEvent(bool send) { m_sendBusyEvent = send; }

protected:
    d2aCommand(const d2aCommand& other, d2aCloneOptions options, d2aRefMap* refs);

    // A command that cannot be cloned reports it and gives null.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // Nothing is written or read; the attempt is logged.
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;

    void SetCommandId(const d2aCommandId* commandId) { m_commandId = commandId; }

private:
    bool m_canUndo;
    bool m_modifies = true;
    bool m_sendBusyEvent = true;
    const d2aCommandId* m_commandId;
    const d2aCommandId* m_commandTypeId;
    // Not owned; reads null once the processor is gone.
    d2aAutoZeroPtr<d2aCommandProcessor> m_processor;
    // Only where there is one: most commands go by their id's name, and a
    // step that moves many objects makes a command for each.
    std::unique_ptr<wxString> m_menuString;

    wxDECLARE_ABSTRACT_CLASS(d2aCommand);
};

class d2aCommandGroup : public d2aCommand
{
public:
    // A group with an id of its own, named "name_N" with a fresh N.
    d2aCommandGroup(const wxString& name, d2aCommandGroup* parentGroup);
    // A group under a given id; its group name is the id's name.
    d2aCommandGroup(d2aCommandGroup* parentGroup, const d2aCommandId& commandId,
                    const d2aCommandId& commandTypeId, const wxString& menuString = wxString());
    ~d2aCommandGroup() override;

    virtual wxString GetGroupName() const { return m_groupName; }

    // The children ran one by one when they were submitted.
    bool Do() override { return true; }
    // Undoes the children newest first, stopping at the first failure.
    bool Undo() override;
    // Redoes the children oldest first as the processor's open group, then
    // closes the group again.
    bool Redo() override;

    bool ClearAfter(d2aCommand* command) override;
    d2aCommandGroup* IsCommandGroup() override { return this; }
    d2aCommand* FindPrevious(d2aCommand* command) override;
    d2aCommand* FindNext(d2aCommand* command) override;
    bool Remove(d2aCommand* command) override;
    bool Contains(d2aCommand* command) override;

    // Removes from this group's own children, from the child `from` on (the
    // first when null), every command of that id; true when any was removed.
    bool ClearCommandsById(const d2aCommandId& commandId, d2aCommand* from = nullptr);

    d2aCommandGroup* GetParentGroup() const { return m_parentGroup; }
    void SetParentGroup(d2aCommandGroup* parent) { m_parentGroup = parent; }
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    // The children, oldest first.
    const std::vector<d2aSmrtPtr<d2aCommand>>& GetCommands() const { return m_commands; }
    size_t GetCount() const { return m_commands.size(); }
    bool IsEmpty() const { return m_commands.empty(); }
    d2aCommand* GetNewest() const { return m_commands.empty() ? nullptr : m_commands.back().Get(); }
    void Append(d2aCommand* command) { m_commands.emplace_back(command); }
    // Releases every child.
    void ClearChildren() { m_commands.clear(); }
    // Releases the oldest child.
    void EraseOldest();

protected:
    // A new group of the same name and parent (with a new own id) holding
    // clones of the children.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    friend class d2aCommandProcessor;

    // Position of the newest child (walking newest first) for which test
    // holds; -1 when none does.
    template <class Test> long FindFromNewest(Test test) const;
    // The same, trying first the child found last and its two neighbours:
    // undo and redo move one step at a time, so a walk over the history
    // costs the same for every length.
    template <class Test> long FindNearLast(Test test) const;

    d2aAutoZeroPtr<d2aCommandGroup> m_parentGroup;
    // While the group is open: its parent's children and the processor's
    // current command as they were before the group was opened, so that
    // abandoning it can put back what storing it cut off. When storing it
    // cut nothing off, only the number of the parent's children is kept:
    // copying the whole history for every group made each step dearer the
    // longer the history grew.
    std::vector<d2aSmrtPtr<d2aCommand>> m_before;
    size_t m_countBefore = 0;
    bool m_appendedOnly = false;
    d2aSmrtPtr<d2aCommand> m_currentBefore;
    bool m_hasBefore = false;
    wxString m_groupName;
    // The group's own id when it made one.
    d2aCommandId* m_ownId = nullptr;
    bool m_active = true;
    std::vector<d2aSmrtPtr<d2aCommand>> m_commands;
    // Only a hint: checked before use, so changes of the list may leave it.
    mutable long m_lastFound = -1;

    wxDECLARE_ABSTRACT_CLASS(d2aCommandGroup);
};

// What a command may throw from its operations; the processor reports the
// message and treats the submission as failed.
class d2aCommandException
{
public:
    explicit d2aCommandException(const wxString& message) : m_message(message) {}
    const wxString& GetMessage() const { return m_message; }

private:
    wxString m_message;
};
