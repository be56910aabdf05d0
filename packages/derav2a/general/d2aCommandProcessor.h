// The command processor executes commands, keeps them for undo in a tree of
// command groups, undoes and redoes them, builds the undo and redo menu
// labels and tells its listeners about all of it through its own events.
// Each drawing and each document has one.
#pragma once

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aEvent.h>
#include <derav2a/general/d2aObject.h>

#include <wx/string.h>

#include <cstdint>
#include <vector>

class d2aNamedProperty;

// What a command processor tells its listeners. Handlers of the query
// events set the veto to refuse an undo or redo.
class d2aCommandProcessorEvent : public d2aEvent
{
public:
    explicit d2aCommandProcessorEvent(wxEventType type = wxEVT_NULL, d2aCommand* command = nullptr);
    d2aCommandProcessorEvent(const d2aCommandProcessorEvent& other) = default;

    wxEvent* Clone() const override { return new d2aCommandProcessorEvent(*this); }

    d2aCommand* GetCommand() const { return m_command; }
    bool GetVeto() const { return m_veto; }
    void SetVeto(bool veto = true) { m_veto = veto; }
    const wxString& GetUndoLabel() const { return m_undoLabel; }
    const wxString& GetRedoLabel() const { return m_redoLabel; }
    bool CanUndo() const { return m_canUndo; }
    bool CanRedo() const { return m_canRedo; }
    void SetLabels(const wxString& undoLabel, bool canUndo, const wxString& redoLabel, bool canRedo);
    // The text of a command-text event: what a tool did, for the journal.
    const wxString& GetCommandText() const { return m_text; }
    void SetCommandText(const wxString& text) { m_text = text; }

private:
    bool m_veto = false;
    d2aCommand* m_command;
    wxString m_undoLabel;
    bool m_canUndo = false;
    wxString m_redoLabel;
    bool m_canRedo = false;
    wxString m_text;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(d2aCommandProcessorEvent);
};

using d2aCommandProcessorEventFunction = void (wxEvtHandler::*)(d2aCommandProcessorEvent&);
#define d2aCommandProcessorEventHandler(func) wxEVENT_HANDLER_CAST(d2aCommandProcessorEventFunction, func)
// An event table entry for one of the processor's event types.
#define EVT_D2A_COMMAND_PROCESSOR(type, func) wx__DECLARE_EVT0(type, d2aCommandProcessorEventHandler(func))

// A command was done, undone or redone.
wxDECLARE_EVENT(d2aEVT_COMMAND_DONE, d2aCommandProcessorEvent);
wxDECLARE_EVENT(d2aEVT_COMMAND_UNDONE, d2aCommandProcessorEvent);
wxDECLARE_EVENT(d2aEVT_COMMAND_REDONE, d2aCommandProcessorEvent);
// May the current command be undone, the next one redone? (vetoable)
wxDECLARE_EVENT(d2aEVT_QUERY_UNDO, d2aCommandProcessorEvent);
wxDECLARE_EVENT(d2aEVT_QUERY_REDO, d2aCommandProcessorEvent);
// New labels and states of the undo and redo menu entries.
wxDECLARE_EVENT(d2aEVT_UNDO_REDO_LABELS, d2aCommandProcessorEvent);
// The outermost submission begins or has ended.
wxDECLARE_EVENT(d2aEVT_PROCESSOR_BUSY_BEGIN, d2aCommandProcessorEvent);
wxDECLARE_EVENT(d2aEVT_PROCESSOR_BUSY_END, d2aCommandProcessorEvent);

class d2aCommandProcessor : public d2aObject
{
public:
    // maxCommands is the number of entries a group keeps (-1: no limit).
    explicit d2aCommandProcessor(int maxCommands = -1);
    ~d2aCommandProcessor() override;

    // Executes the command and, with storeIt, keeps it for undo in the
    // current group. False when PreDo, Do and PostDo all fail or the command
    // throws; a failed stored command is taken out of the history again.
    virtual bool Submit(d2aCommand* command, bool storeIt = true);
    // Appends the command to the current group after dropping what could
    // have been redone.
    virtual void Store(d2aCommand* command);
    virtual bool Undo();
    virtual bool Redo();
    // Asks the listeners (query events) unless the history rules it out.
    virtual bool CanUndo();
    virtual bool CanRedo();
    virtual void Initialize();
    // Sends the undo and redo labels to the listeners.
    virtual void SetMenuStrings();
    // Empties the current group.
    virtual void ClearCommands();
    // Submits a property command that sets the property on the object;
    // without undo it runs and is not kept.
    virtual bool SetOrAddPropertyToObject(d2aObject* object, d2aNamedProperty* property,
                                          bool withUndo = true);
    // The same with the property named by the object's id of that name and
    // made from the text; false, with nothing submitted, when the object has
    // no id of that name or the id cannot read the text.
    virtual bool SetOrAddPropertyToObject(d2aObject* object, const wxString& name, const wxString& value,
                                          bool withUndo = true);

    virtual bool DoPreCommand(d2aCommand* command) { return command->PreDo(); }
    virtual bool DoPostCommand(d2aCommand* command) { return command->PostDo(); }
    virtual bool DoCommand(d2aCommand* command);
    virtual bool UndoCommand(d2aCommand* command);
    virtual bool RedoCommand(d2aCommand* command);

    // Opens a new group inside the current one and makes it current.
    d2aCommandGroup* CommandGroupStart(const wxString& name);
    // Closes the group opened last and makes its parent current.
    void CommandGroupEnd(d2aCommandGroup* group);
    // Abandons the open group (an edit that was cancelled): its commands are
    // undone and dropped with it, and the current command and what could be
    // redone are as before the group was opened. False when the group is not
    // the open one or a command of it could not be undone (the group is
    // dropped all the same).
    bool CommandGroupAbandon(d2aCommandGroup* group);
    // Closes the open group and takes it out of the history without undoing
    // it: what its commands did stays, but cannot be undone, and the current
    // command and what could be redone are as before the group was opened.
    // False when the group is not the open one.
    bool CommandGroupForget(d2aCommandGroup* group);
    // Whether the submission running now is kept in the history; true
    // outside any submission.
    bool IsStoringSubmission() const { return m_storing; }
    // Makes an existing group the open, current one.
    void SetCurrentGroup(d2aCommandGroup* group);

    void PushSendBusyEvent(bool send);
    bool PopSendBusyEvent();
    // Begins (start) or ends a busy period: the outermost begin and end send
    // the busy events, nested ones only count. Work that submits many
    // commands brackets them with it, so listeners see one busy period.
    void SendBusyEvent(bool start, d2aCommand* command);

    // How many submissions all processors have run so far. A command that
    // learnt a fact about the drawing when the count stood at some value may
    // trust it while the count moved only by its own submissions: whatever
    // changes a drawing undoably is submitted.
    static std::uint64_t GetExecutionCount() { return ExecutionCounter(); }

    wxString GetUndoMenuLabel() const;
    wxString GetRedoMenuLabel() const;
    // The current command becomes the newest entry of the deepest open group.
    void SetCurrentToLastActive();

    int GetMaxCommands() const { return m_maxCommands; }
    d2aCommandGroup* GetRootGroup() const { return m_rootGroup; }
    d2aCommandGroup* GetCurrentGroup() const { return m_currentGroup; }
    d2aCommand* GetCurrentCommand() const { return m_currentCommand; }
    // The command Undo would undo next; Store cuts off what follows it.
    void SetCurrentCommand(d2aCommand* command) { m_currentCommand = command; }

    bool SmrtPtrRelease() override;

protected:
    // A processor is never cloned.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    // Submit after the null check: the busy period, the three steps, the
    // report of a thrown command exception and the removal of a failed
    // stored command.
    bool Execute(d2aCommand* command, bool storeIt);
    // Where a submitted command group goes; the base nests it in the
    // current group.
    virtual void AttachSubmittedGroup(d2aCommandGroup* group) { group->SetParentGroup(m_currentGroup); }
    // Makes the group current without opening it.
    void MakeGroupCurrent(d2aCommandGroup* group) { m_currentGroup = group; }

    // Sends an event about the command; false when a listener vetoed it.
    bool SendEvent(wxEventType type, d2aCommand* command);

private:
    // The command Redo would redo: the one after the current command, or the
    // oldest entry when nothing is current.
    d2aCommand* NextCommand() const;
    static wxString CommandName(const d2aCommand* command);
    static std::uint64_t& ExecutionCounter()
    {
        static std::uint64_t count = 0;
        return count;
    }
    bool RunSubmission(d2aCommand* command, bool storeIt);
    // Takes the open group out of the history as CommandGroupAbandon and
    // CommandGroupForget do, after the former has undone it.
    void DropOpenGroup(d2aCommandGroup* group);

    int m_maxCommands;
    d2aSmrtPtr<d2aCommandGroup> m_rootGroup;
    d2aSmrtPtr<d2aCommandGroup> m_currentGroup;
    d2aSmrtPtr<d2aCommand> m_currentCommand;
    wxString m_undoAccelerator;
    wxString m_redoAccelerator;
    bool m_sendBusyEvent = true;
    std::vector<bool> m_busyStack;
    bool m_storing = true;

    wxDECLARE_DYNAMIC_CLASS(d2aCommandProcessor);
};
