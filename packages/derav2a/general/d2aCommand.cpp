/*
 * Implements the undoable command and the group that turns many commands into one undo step. A
 * group keeps its children in the order they ran; undo walks them backwards and redo forwards, and
 * both send an event through the processor after each child that succeeded. Finding a neighbour,
 * cutting off what follows and removing recurse through nested groups, where a plain command
 * answers just for itself. Redo needs a processor, because the group is opened there again while
 * its children run.
 */
#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aValueUtils.h>

#include <wx/log.h>

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(d2aCommand, d2aObject);
wxIMPLEMENT_ABSTRACT_CLASS(d2aCommandGroup, d2aCommand);

// ---------------------------------------------------------------------------
// d2aCommand
// ---------------------------------------------------------------------------

d2aCommand::d2aCommand(bool canUndo, const d2aCommandId& commandId, const d2aCommandId& commandTypeId,
                       const wxString& menuString)
    : m_canUndo(canUndo), m_commandId(&commandId), m_commandTypeId(&commandTypeId)
{
    SetMenuString(menuString);
}

d2aCommand::d2aCommand(const d2aCommand& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aObject(other, options, refs), m_canUndo(other.m_canUndo), m_modifies(other.m_modifies),
      m_sendBusyEvent(other.m_sendBusyEvent), m_commandId(other.m_commandId),
      m_commandTypeId(other.m_commandTypeId), m_processor(other.m_processor)
{
    // The text sits behind a unique pointer, so the copy needs a string of its own; the processor
    // and the ids are shared with the original.
    SetMenuString(other.GetMenuString());
}

d2aCommand::~d2aCommand() = default;

wxString d2aCommand::GetName() const
{
    const wxString& menuString = GetMenuString();
    return menuString.empty() ? m_commandId->GetName() : menuString;
}

const wxString& d2aCommand::GetMenuString() const
{
    // Never destroyed: a history freed while the process ends may still be
    // asked for its texts.
    static const wxString* const none = new wxString;
    return m_menuString ? *m_menuString : *none;
}

void d2aCommand::SetMenuString(const wxString& menuString)
{
    // An empty text allocates nothing on a command that has none, but it does overwrite a text set
    // before, which brings GetName back to the id's name.
    if (m_menuString)
        *m_menuString = menuString;
    else if (!menuString.empty())
        m_menuString = std::make_unique<wxString>(menuString);
}

d2aCommand* d2aCommand::CloneAndBind(d2aObject*)
{
    wxFAIL_MSG(_("d2aCommand::CloneAndBind not overloaded in derived class"));
    return nullptr;
}

void d2aCommand::DoSave(wxObject*, d2aIOHandlerXmlSerOut&, d2aXmlSerIOMode, d2aObjectList*)
{
    wxLogMessage("%s", _("Not implemented"));
}

void d2aCommand::DoLoad(wxObject*, d2aIOHandlerXmlSerIn&, d2aXmlSerIOMode)
{
    wxLogMessage("%s", _("Not implemented"));
}

d2aObject* d2aCommand::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    TheGeneralGlobal->ReportErrorF(d2aError_CommandError, "%s", _("clone not implemented for this command"));
    return nullptr;
}

d2aCommandProcessor* d2aCommand::GetCommandProcessor() const
{
    return m_processor;
}

void d2aCommand::SetCommandProcessor(d2aCommandProcessor* processor)
{
    m_processor = processor;
}

void d2aCommand::SendProcessorEvent(wxEventType type)
{
    if (type != d2aEVT_COMMAND_DONE && type != d2aEVT_COMMAND_UNDONE && type != d2aEVT_COMMAND_REDONE &&
        type != d2aEVT_QUERY_UNDO && type != d2aEVT_QUERY_REDO)
        return;
    d2aCommandProcessor* processor = m_processor;
    wxCHECK_RET(processor, "command without processor");
    d2aCommandProcessorEvent event(type, this);
    event.SetEventObject(processor);
    processor->ProcessEvent(event);
}

// ---------------------------------------------------------------------------
// d2aCommandGroup
// ---------------------------------------------------------------------------

d2aCommandGroup::d2aCommandGroup(const wxString& name, d2aCommandGroup* parentGroup)
    : d2aCommand(true, GroupCommandId, NoCommandTypeId), m_parentGroup(parentGroup), m_groupName(name)
{
    // The flag starts out true, yet the group's own Do changes nothing; the children carry flags
    // of their own.
    SetModifies(false);
    m_ownId = new d2aCommandId(wxString::Format("%s_%ld", name, static_cast<long>(d2aNewId())));
    SetCommandId(m_ownId);
}

d2aCommandGroup::d2aCommandGroup(d2aCommandGroup* parentGroup, const d2aCommandId& commandId,
                                 const d2aCommandId& commandTypeId, const wxString& menuString)
    : d2aCommand(true, commandId, commandTypeId, menuString), m_parentGroup(parentGroup),
      m_groupName(commandId.GetName())
{
    SetModifies(false);
}

d2aCommandGroup::~d2aCommandGroup()
{
    // The children may look at the group while they die; release them
    // before the id goes.
    m_commands.clear();
    // Null for a group built under a given id, which the group does not own.
    delete m_ownId;
}

template <class Test> long d2aCommandGroup::FindFromNewest(Test test) const
{
    for (long n = static_cast<long>(m_commands.size()) - 1; n >= 0; --n) {
        if (test(m_commands[n].Get()))
            return n;
    }
    return -1;
}

template <class Test> long d2aCommandGroup::FindNearLast(Test test) const
{
    // With child 7 found last, children 7, 6 and 8 are tried before the full walk; the initial -1
    // leaves only child 0 to try. The bounds check lets the hint outlive removed children. A hit
    // here is not compared with newer children, so the test should hold for one child at most.
    const long size = static_cast<long>(m_commands.size());
    for (const long n : {m_lastFound, m_lastFound - 1, m_lastFound + 1})
        if (n >= 0 && n < size && test(m_commands[n].Get()))
            return m_lastFound = n;
    const long found = FindFromNewest(test);
    if (found >= 0)
        m_lastFound = found;
    return found;
}

bool d2aCommandGroup::Contains(d2aCommand* command)
{
    if (command == this)
        return true;
    return FindFromNewest([command](d2aCommand* child) { return child->Contains(command); }) >= 0;
}

// The child holding the command is asked first, so the step stays inside a nested group while it
// can. With children A, G(x, y), B: the one before y is x, before x it is A, and before B it is G
// as a whole, not y. Null means the command comes first or is not here.
d2aCommand* d2aCommandGroup::FindPrevious(d2aCommand* command)
{
    // No child holds the group itself: asking each of them (a move of many
    // objects has thousands) would only confirm that.
    if (command == this)
        return nullptr;
    const long n = FindNearLast([command](d2aCommand* child) { return child->Contains(command); });
    if (n < 0)
        return nullptr;
    if (d2aCommand* inside = m_commands[n]->FindPrevious(command))
        return inside;
    return n > 0 ? m_commands[n - 1].Get() : nullptr;
}

// Mirrors FindPrevious: with children A, G(x, y), B, x leads to y, and both y and G itself lead to
// B. From B there is nothing further, so the result is null.
d2aCommand* d2aCommandGroup::FindNext(d2aCommand* command)
{
    if (command == this)
        return nullptr;
    const long n = FindNearLast([command](d2aCommand* child) { return child->Contains(command); });
    if (n < 0)
        return nullptr;
    if (d2aCommand* inside = m_commands[n]->FindNext(command))
        return inside;
    return n + 1 < static_cast<long>(m_commands.size()) ? m_commands[n + 1].Get() : nullptr;
}

// The test passed to the search does work of its own: the child that holds the command cuts its
// own tail while it is being found. With A, G(x, y), B and the command x, G drops y and then B
// goes, leaving A, G(x). Given the group itself, nothing is dropped, so a group that is the
// current command keeps its children.
bool d2aCommandGroup::ClearAfter(d2aCommand* command)
{
    if (command == this)
        return true;
    const long n = FindFromNewest([command](d2aCommand* child) { return child->ClearAfter(command); });
    if (n < 0)
        return false;
    // Newest first, as undo would have met them.
    while (static_cast<long>(m_commands.size()) > n + 1)
        m_commands.pop_back();
    return true;
}

// Takes out one occurrence, the newest, at whatever depth it lies. The list may hold the last
// reference, so a caller that still needs the command must hold one itself.
bool d2aCommandGroup::Remove(d2aCommand* command)
{
    for (long n = static_cast<long>(m_commands.size()) - 1; n >= 0; --n) {
        if (m_commands[n] == command) {
            m_commands.erase(m_commands.begin() + n);
            return true;
        }
        if (m_commands[n]->Remove(command))
            return true;
    }
    return false;
}

bool d2aCommandGroup::ClearCommandsById(const d2aCommandId& commandId, d2aCommand* from)
{
    auto start = m_commands.begin();
    if (from) {
        // A starting child that is not in this list leaves start at the end, so nothing is
        // removed. Nested groups are not searched.
        while (start != m_commands.end() && *start != from)
            ++start;
    }
    const auto removed =
        std::remove_if(start, m_commands.end(), [&commandId](const d2aSmrtPtr<d2aCommand>& c) {
            return c->GetCommandId() == &commandId;
        });
    const bool any = removed != m_commands.end();
    m_commands.erase(removed, m_commands.end());
    return any;
}

void d2aCommandGroup::EraseOldest()
{
    if (!m_commands.empty())
        m_commands.erase(m_commands.begin());
}

// A failure leaves the newer children undone and the older ones done; nothing is rolled back here.
bool d2aCommandGroup::Undo()
{
    for (long n = static_cast<long>(m_commands.size()) - 1; n >= 0; --n) {
        // A child may change the list while it undoes.
        if (n >= static_cast<long>(m_commands.size()))
            continue;
        // The reference keeps the child alive for the event below, even if its own undo takes it
        // out of the list.
        d2aSmrtPtr<d2aCommand> child = m_commands[n];
        if (!child->Undo())
            return false;
        child->SendProcessorEvent(d2aEVT_COMMAND_UNDONE);
    }
    return true;
}

bool d2aCommandGroup::Redo()
{
    d2aCommandProcessor* processor = GetCommandProcessor();
    wxCHECK_MSG(processor, false, "command group without processor");
    // A child may take the group out of the history while it redoes.
    const d2aSmrtPtr<d2aCommandGroup> keep(GetRefCount() > 0 ? this : nullptr);
    // Remembered for the failure path, since closing the group moves the current command.
    d2aCommand* const before = processor->GetCurrentCommand();
    processor->SetCurrentGroup(this);
    // Commands that children submit while they redo land in this group,
    // after its children: with the group as current command, storing them
    // cuts nothing off (with no current command it would empty the group).
    // They are not redone a second time.
    processor->SetCurrentCommand(this);
    // A copy, because children that submit commands append to m_commands, which would invalidate a
    // loop over the list itself and run the new commands again.
    const std::vector<d2aSmrtPtr<d2aCommand>> children = m_commands;
    for (const d2aSmrtPtr<d2aCommand>& child : children) {
        child->SetCommandProcessor(processor);
        if (!child->Redo()) {
            // Stopped, but closed all the same: the next command belongs to
            // the parent group, and the history stands where it stood.
            processor->CommandGroupEnd(this);
            // Has to follow CommandGroupEnd, which sets the current command to the parent's newest
            // one.
            processor->SetCurrentCommand(before);
            return false;
        }
        child->SendProcessorEvent(d2aEVT_COMMAND_REDONE);
    }
    processor->CommandGroupEnd(this);
    return true;
}

d2aObject* d2aCommandGroup::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    // The copy refers to the same parent but is not entered in the parent's list; that is left to
    // the caller.
    auto* copy = new d2aCommandGroup(m_groupName, m_parentGroup);
    for (const d2aSmrtPtr<d2aCommand>& child : m_commands) {
        // A child that cannot be cloned has reported it; the copy goes
        // without it.
        if (auto* clone = dynamic_cast<d2aCommand*>(child->Clone(options, refs)))
            copy->Append(clone);
    }
    return copy;
}
