/*
 * Runs commands and keeps the history in a tree of groups, with one group open at a time and one
 * current command marking the line between done and undone. A submission is stored first and then
 * run; storing cuts off what could have been redone and drops the oldest entries beyond the limit.
 * Undo and redo move the current command within the open group, and a null current command means
 * that everything in that group is undone. Changes of the history end in one event with fresh menu
 * labels, and nested submissions share one pair of busy events.
 */
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aPropertyCommand.h>

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCommandProcessorEvent, d2aEvent);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommandProcessor, d2aObject);

wxDEFINE_EVENT(d2aEVT_COMMAND_DONE, d2aCommandProcessorEvent);
wxDEFINE_EVENT(d2aEVT_COMMAND_UNDONE, d2aCommandProcessorEvent);
wxDEFINE_EVENT(d2aEVT_COMMAND_REDONE, d2aCommandProcessorEvent);
wxDEFINE_EVENT(d2aEVT_QUERY_UNDO, d2aCommandProcessorEvent);
wxDEFINE_EVENT(d2aEVT_QUERY_REDO, d2aCommandProcessorEvent);
wxDEFINE_EVENT(d2aEVT_UNDO_REDO_LABELS, d2aCommandProcessorEvent);
wxDEFINE_EVENT(d2aEVT_PROCESSOR_BUSY_BEGIN, d2aCommandProcessorEvent);
wxDEFINE_EVENT(d2aEVT_PROCESSOR_BUSY_END, d2aCommandProcessorEvent);

// ---------------------------------------------------------------------------
// d2aCommandProcessorEvent
// ---------------------------------------------------------------------------

d2aCommandProcessorEvent::d2aCommandProcessorEvent(wxEventType type, d2aCommand* command)
    : d2aEvent(type, 0), m_command(command)
{
}

void d2aCommandProcessorEvent::SetLabels(const wxString& undoLabel, bool canUndo, const wxString& redoLabel,
                                         bool canRedo)
{
    m_undoLabel = undoLabel;
    m_canUndo = canUndo;
    m_redoLabel = redoLabel;
    m_canRedo = canRedo;
}

// ---------------------------------------------------------------------------
// d2aCommandProcessor
// ---------------------------------------------------------------------------

d2aCommandProcessor::d2aCommandProcessor(int maxCommands)
    : m_maxCommands(maxCommands), m_rootGroup(new d2aCommandGroup(_("Root"), nullptr)),
      m_currentGroup(m_rootGroup), m_undoAccelerator(_("\tCtrl+Z")), m_redoAccelerator(_("\tCtrl+Y"))
{
    // With -1 there is no limit. Otherwise the limit counts the direct children of the group being
    // stored into, so a nested group counts as one however much it holds.
    wxASSERT_MSG(maxCommands == -1 || maxCommands > 0, "the command limit is -1 or greater than 0");
    m_rootGroup->SetCommandProcessor(this);
}

d2aCommandProcessor::~d2aCommandProcessor()
{
    // The commands are released while the root group still exists and is the current one, so a
    // dying command that looks at its processor still finds a group there.
    m_currentGroup = m_rootGroup;
    m_rootGroup->ClearChildren();
    m_currentCommand = nullptr;
    m_currentGroup = nullptr;
    m_rootGroup = nullptr;
}

bool d2aCommandProcessor::SmrtPtrRelease()
{
    return ReleaseReference("d2aCommandProcessor Own/Release not matched (extra Release calls)");
}

d2aObject* d2aCommandProcessor::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    wxFAIL_MSG("d2aCommandProcessor cannot be cloned");
    return nullptr;
}

bool d2aCommandProcessor::Submit(d2aCommand* command, bool storeIt)
{
    wxCHECK_MSG(command, false, _("no command in d2aCommandProcessor::Submit"));
    return Execute(command, storeIt);
}

bool d2aCommandProcessor::Execute(d2aCommand* command, bool storeIt)
{
    // From here on the steps must stay paired: the busy begin with its end, and the storing flag
    // with its restoration, because a command's Do may submit further commands and come through
    // here again.
    ++ExecutionCounter();
    SendBusyEvent(true, command);
    const d2aSmrtPtr<d2aCommand> keep(command);
    command->SetCommandProcessor(this);
    if (d2aCommandGroup* group = command->IsCommandGroup())
        AttachSubmittedGroup(group);
    // The command may open or close groups while it runs, so the group it was submitted into is
    // noted before that.
    const d2aSmrtPtr<d2aCommandGroup> submittedInto(m_currentGroup);

    bool ok = false;
    const bool outerStoring = m_storing;
    m_storing = storeIt;
    try {
        ok = RunSubmission(command, storeIt);
    } catch (const d2aCommandException& error) {
        TheGeneralGlobal->ReportErrorF(d2aError_CommandError, "%s", error.GetMessage());
        ok = false;
    }
    m_storing = outerStoring;

    // Failure means that none of the three steps succeeded or that a command exception was thrown.
    // The entry leaves the history; whatever the steps had already changed is not undone here.
    // Without storing there is no entry to take out.
    if (!ok && storeIt) {
        // A group command that failed while it was the open group must not
        // stay current once it is out of the history.
        if (command->Contains(m_currentGroup))
            m_currentGroup = submittedInto;
        m_currentGroup->Remove(command);
        // The removed command was made current when it was stored, so the mark has to move to what
        // is now the newest one.
        SetCurrentToLastActive();
    }
    SendBusyEvent(false, command);
    return ok;
}

bool d2aCommandProcessor::RunSubmission(d2aCommand* command, bool storeIt)
{
    // All three steps run; the submission fails only when none succeeds.
    // Commands rely on this: a Do that finds nothing to do returns false,
    // sends no done event and still stays in the history.
    const bool prepared = DoPreCommand(command);
    // Stored before it runs, so commands submitted from within its Do are placed after it in the
    // history.
    if (storeIt)
        Store(command);
    const bool done = DoCommand(command);
    const bool finished = DoPostCommand(command);
    return prepared || done || finished;
}

void d2aCommandProcessor::Store(d2aCommand* command)
{
    wxCHECK_RET(command, _("no command in d2aCommandProcessor::Store"));
    // What could have been redone goes first, so the limit only ever drops
    // commands that are done; trimming first could drop the current command
    // and leave undone ones in the history, to be undone a second time.
    if (m_currentCommand)
        m_currentGroup->ClearAfter(m_currentCommand);
    else
        ClearCommands();
    // Makes room for one more. With a limit of 3 and A, B, C all done, A goes and the new D gives
    // B, C, D; with B current, C was already cut off above, so A stays and the result is A, B, D.
    if (m_maxCommands > 0) {
        while (m_currentGroup->GetCount() >= static_cast<size_t>(m_maxCommands))
            m_currentGroup->EraseOldest();
    }
    m_currentCommand = command;
    m_currentGroup->Append(command);
    // Inside an open group too: an editor that keeps a group open for its
    // whole session names each edit as it is made.
    SetMenuStrings();
}

// The search for the previous command is confined to the open group, so undo does not step past
// that group's start. A newest command that cannot be undone also blocks the older ones behind it.
// When the undo fails, the current command stays where it was.
bool d2aCommandProcessor::Undo()
{
    const d2aSmrtPtr<d2aCommand> command = m_currentCommand;
    if (!command || !command->CanUndo() || !UndoCommand(command))
        return false;
    // Null after the oldest command, which marks the whole group as undone.
    m_currentCommand = m_currentGroup->FindPrevious(command);
    SetMenuStrings();
    return true;
}

bool d2aCommandProcessor::Redo()
{
    const d2aSmrtPtr<d2aCommand> next = NextCommand();
    if (!next || !RedoCommand(next))
        return false;
    // Redoing a group moves the current command to the newest entry of the parent. With G and B
    // both undone, redoing G would leave B current although it has not been redone; setting it to
    // G here keeps B next in line.
    m_currentCommand = next;
    SetMenuStrings();
    return true;
}

// Without a current command everything in the open group is undone, so the oldest child comes
// next.
d2aCommand* d2aCommandProcessor::NextCommand() const
{
    if (m_currentCommand)
        return m_currentGroup->FindNext(m_currentCommand);
    return m_currentGroup->IsEmpty() ? nullptr : m_currentGroup->GetCommands().front().Get();
}

// Asks listeners as well: any handler of the query event can veto, so the answer may change
// without a change of the history.
bool d2aCommandProcessor::CanUndo()
{
    if (!m_currentCommand || !m_currentCommand->CanUndo())
        return false;
    return SendEvent(d2aEVT_QUERY_UNDO, m_currentCommand);
}

bool d2aCommandProcessor::CanRedo()
{
    // Answered from the list alone; no query event goes out in this case.
    if (!m_currentCommand)
        return !m_currentGroup->IsEmpty();
    d2aCommand* next = m_currentGroup->FindNext(m_currentCommand);
    if (!next || !next->CanUndo())
        return false;
    return SendEvent(d2aEVT_QUERY_REDO, next);
}

void d2aCommandProcessor::Initialize()
{
    // Takes the newest command as current, so everything already in the history counts as done.
    SetCurrentToLastActive();
    SetMenuStrings();
}

wxString d2aCommandProcessor::CommandName(const d2aCommand* command)
{
    const wxString name = command->GetName();
    return name.empty() ? _("Unnamed command") : name;
}

namespace
{

// The message ids of the menu labels, made once: the labels are made again
// for every command stored, also inside groups that store thousands, and an
// id given as a narrow literal would be converted on every call. The
// translation itself is looked up each time, so a change of language shows.
const wxString& UndoText()
{
    static const wxString id(wxTRANSLATE("&Undo"));
    return wxGetTranslation(id);
}

const wxString& CannotUndoText()
{
    static const wxString id(wxTRANSLATE("Can't &Undo"));
    return wxGetTranslation(id);
}

const wxString& RedoText()
{
    static const wxString id(wxTRANSLATE("&Redo"));
    return wxGetTranslation(id);
}

} // namespace

wxString d2aCommandProcessor::GetUndoMenuLabel() const
{
    if (!m_currentCommand)
        return UndoText() + m_undoAccelerator;
    wxString label = m_currentCommand->CanUndo() ? UndoText() : CannotUndoText();
    // The shortcut goes last because wxWidgets reads the part of a menu label after the tab as the
    // accelerator. A command named Move gives, untranslated, "&Undo Move" followed by the tab and
    // Ctrl+Z.
    label << wxS(' ') << CommandName(m_currentCommand) << m_undoAccelerator;
    return label;
}

wxString d2aCommandProcessor::GetRedoMenuLabel() const
{
    const d2aCommand* next = NextCommand();
    if (!next)
        return RedoText() + m_redoAccelerator;
    wxString label = RedoText();
    label << wxS(' ') << CommandName(next) << m_redoAccelerator;
    return label;
}

void d2aCommandProcessor::SetMenuStrings()
{
    // The redo query goes out before the undo query.
    const wxString redoLabel = GetRedoMenuLabel();
    const wxString undoLabel = GetUndoMenuLabel();
    const bool canRedo = CanRedo();
    const bool canUndo = CanUndo();
    // Menus are not touched here: whoever shows the labels handles this event and gets both texts
    // and both states together.
    d2aCommandProcessorEvent event(d2aEVT_UNDO_REDO_LABELS, m_currentCommand);
    event.SetEventObject(this);
    event.SetLabels(undoLabel, canUndo, redoLabel, canRedo);
    ProcessEvent(event);
}

void d2aCommandProcessor::ClearCommands()
{
    // Empties just the open group; the history of the groups around it stays.
    m_currentGroup->ClearChildren();
    m_currentCommand = nullptr;
}

bool d2aCommandProcessor::SetOrAddPropertyToObject(d2aObject* object, d2aNamedProperty* property,
                                                   bool withUndo)
{
    wxCHECK_MSG(object, false, _("d2aObject not NULL"));
    return Submit(new d2aCommand_SetProperty(object, property), withUndo);
}

// An unknown property name or a text that yields no property gives false before anything is
// submitted, so the history stays untouched.
bool d2aCommandProcessor::SetOrAddPropertyToObject(d2aObject* object, const wxString& name,
                                                   const wxString& value, bool withUndo)
{
    wxCHECK_MSG(object, false, _("d2aObject not NULL"));
    const d2aPropertyId* id = object->GetPropertyIdByName(name);
    if (!id)
        return false;
    d2aNamedPropertyPtr property = id->CreatePropertyFromString(value);
    if (!property)
        return false;
    return Submit(new d2aCommand_SetProperty(object, property.Get()), withUndo);
}

bool d2aCommandProcessor::DoCommand(d2aCommand* command)
{
    if (!command->Do())
        return false;
    // Sent after Do has succeeded, so listeners see the changed model; a Do that returns false
    // sends nothing.
    command->SendProcessorEvent(d2aEVT_COMMAND_DONE);
    return true;
}

bool d2aCommandProcessor::UndoCommand(d2aCommand* command)
{
    if (!command->Undo())
        return false;
    command->SendProcessorEvent(d2aEVT_COMMAND_UNDONE);
    return true;
}

bool d2aCommandProcessor::RedoCommand(d2aCommand* command)
{
    if (!command->Redo())
        return false;
    command->SendProcessorEvent(d2aEVT_COMMAND_REDONE);
    return true;
}

d2aCommandGroup* d2aCommandProcessor::CommandGroupStart(const wxString& name)
{
    auto* group = new d2aCommandGroup(name, m_currentGroup);
    group->SetCommandProcessor(this);
    // Storing the group cuts nothing off when it goes after the newest
    // command (or into an empty group) and the limit leaves room.
    const bool appendsOnly =
        (m_currentCommand ? m_currentGroup->GetNewest() == m_currentCommand : m_currentGroup->IsEmpty()) &&
        (m_maxCommands <= 0 || m_currentGroup->GetCount() < static_cast<size_t>(m_maxCommands));
    // The state is noted before Store changes it. With A, B, C and C current, the count 3 is
    // enough to go back. With B current, Store will drop C, and with a limit of 3 it will drop A,
    // so in both cases the whole list is kept.
    group->m_appendedOnly = appendsOnly;
    group->m_countBefore = m_currentGroup->GetCount();
    if (!appendsOnly)
        group->m_before = m_currentGroup->GetCommands();
    group->m_currentBefore = m_currentCommand;
    group->m_hasBefore = true;
    Store(group);
    // Only after Store, which appends to the current group: set earlier, the group would be stored
    // into itself.
    m_currentGroup = group;
    return group;
}

void d2aCommandProcessor::CommandGroupEnd(d2aCommandGroup* group)
{
    // The root group has no parent, so this check also keeps it from being closed.
    wxCHECK_RET(group && group->GetParentGroup(), "a command group without parent cannot be closed");
    m_currentGroup = group->GetParentGroup();
    // Must come before SetCurrentToLastActive, which descends into active groups: once inactive,
    // the group is undone as one step instead of child by child.
    group->SetActive(false);
    // The state kept for abandoning is released here, and with it the commands that opening the
    // group cut off. From now on the group cannot be abandoned.
    group->m_before.clear();
    group->m_appendedOnly = false;
    group->m_currentBefore = nullptr;
    group->m_hasBefore = false;
    wxASSERT(m_currentGroup->m_active);
    SetCurrentToLastActive();
    SetMenuStrings();
}

bool d2aCommandProcessor::CommandGroupAbandon(d2aCommandGroup* group)
{
    // A group that Redo has opened again has no state from before its opening, so m_hasBefore
    // keeps it out of here.
    wxCHECK_MSG(group && group == m_currentGroup && group->GetParentGroup() && group->m_hasBefore, false,
                "only the open command group can be abandoned");
    const d2aSmrtPtr<d2aCommandGroup> keep(group);
    // The group is dropped even when a child fails to undo; the result tells the caller that some
    // changes may remain in the model.
    const bool undone = group->Undo();
    DropOpenGroup(group);
    return undone;
}

// Unlike abandoning, this leaves the children's changes in the model and just puts the history
// back to where it stood before the group was opened.
bool d2aCommandProcessor::CommandGroupForget(d2aCommandGroup* group)
{
    wxCHECK_MSG(group && group == m_currentGroup && group->GetParentGroup() && group->m_hasBefore, false,
                "only the open command group can be forgotten");
    const d2aSmrtPtr<d2aCommandGroup> keep(group);
    DropOpenGroup(group);
    return true;
}

void d2aCommandProcessor::DropOpenGroup(d2aCommandGroup* group)
{
    d2aCommandGroup* parent = group->GetParentGroup();
    // With three commands before, the group sits at index 3, so erasing from there removes it and
    // anything stored after it. Otherwise the saved list replaces the present one, which brings
    // back the commands cut off for redo or dropped by the limit.
    if (group->m_appendedOnly) {
        if (parent->m_commands.size() > group->m_countBefore)
            parent->m_commands.erase(parent->m_commands.begin() + long(group->m_countBefore),
                                     parent->m_commands.end());
    } else {
        parent->m_commands = std::move(group->m_before);
    }
    m_currentGroup = parent;
    m_currentCommand = group->m_currentBefore;
    group->m_currentBefore = nullptr;
    group->m_hasBefore = false;
    group->SetActive(false);
    // Releases the children even if someone else still holds the group.
    group->ClearChildren();
    SetMenuStrings();
}

void d2aCommandProcessor::SetCurrentGroup(d2aCommandGroup* group)
{
    wxCHECK_RET(group, "no command group");
    // Closing had made the group inactive; it must be active while open, since CommandGroupEnd of
    // a nested group asserts that its parent is.
    group->SetActive(true);
    m_currentGroup = group;
}

// Follows the newest entry down through groups that are still active and not empty. If the newest
// is G holding x, the result is x while G is active and G itself once it is closed or when it is
// empty. An empty current group gives null.
void d2aCommandProcessor::SetCurrentToLastActive()
{
    d2aCommandGroup* group = m_currentGroup;
    while (d2aCommand* newest = group->GetNewest()) {
        d2aCommandGroup* inner = newest->IsCommandGroup();
        if (!inner || !inner->IsActive() || inner->IsEmpty())
            break;
        group = inner;
    }
    m_currentCommand = group->GetNewest();
}

bool d2aCommandProcessor::SendEvent(wxEventType type, d2aCommand* command)
{
    d2aCommandProcessorEvent event(type, command);
    event.SetEventObject(this);
    ProcessEvent(event);
    // The event is handled before ProcessEvent returns, so a veto set by a handler is already
    // visible here.
    return !event.GetVeto();
}

void d2aCommandProcessor::SendBusyEvent(bool start, d2aCommand* command)
{
    if (!m_sendBusyEvent || (command && !command->GetSendBusyEvent()))
        return;
    // The depth of the stack decides: for a submission inside another, the stack grows from 0 to 1
    // with a begin event, to 2 and back to 1 silently, and to 0 with the end event.
    if (start) {
        if (m_busyStack.empty())
            SendEvent(d2aEVT_PROCESSOR_BUSY_BEGIN, command);
        m_busyStack.push_back(true);
        return;
    }
    wxCHECK_RET(!m_busyStack.empty(), "busy end without a begin");
    m_busyStack.pop_back();
    if (m_busyStack.empty())
        SendEvent(d2aEVT_PROCESSOR_BUSY_END, command);
}

// The former setting goes on the same stack that counts busy begins, so each push must be popped
// in strict nesting with them; otherwise a pop would take a begin's entry for a setting.
void d2aCommandProcessor::PushSendBusyEvent(bool send)
{
    m_busyStack.push_back(m_sendBusyEvent);
    m_sendBusyEvent = send;
}

bool d2aCommandProcessor::PopSendBusyEvent()
{
    // On an empty stack the setting stays as it is; the return value is the setting now in force.
    if (!m_busyStack.empty()) {
        m_sendBusyEvent = m_busyStack.back();
        m_busyStack.pop_back();
    }
    return m_sendBusyEvent;
}
