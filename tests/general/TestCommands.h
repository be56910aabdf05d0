// Commands for the tests of the undo machinery: each writes what it did to
// a shared journal.
#pragma once

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <functional>
#include <string>
#include <vector>

namespace generaltest
{

using Journal = std::vector<std::string>;

// The journal is held by reference and must outlive the command. The result members can be changed
// at any time to make a step report failure, and alive tells how many commands exist.
class JournalCommand : public d2aCommand
{
public:
    // The base class is initialized first and reads name before it is moved into m_label, so both
    // get the full text.
    JournalCommand(Journal& journal, std::string name, const d2aCommandId& id = NoCommandId,
                   bool canUndo = true)
        : d2aCommand(canUndo, id, NoCommandTypeId, wxString::FromUTF8(name)), m_journal(journal),
          m_label(std::move(name))
    {
        ++alive;
    }
    ~JournalCommand() override { --alive; }

    bool Do() override
    {
        m_journal.push_back("do " + m_label);
        // Runs after the entry is written, so anything it journals itself comes after "do". The
        // result is read afterwards, so the callback may still change it.
        if (onDo)
            onDo();
        return doResult;
    }
    bool Undo() override
    {
        // The entry is written even when the step then reports failure.
        m_journal.push_back("undo " + m_label);
        return undoResult;
    }
    bool Redo() override
    {
        m_journal.push_back("redo " + m_label);
        return redoResult;
    }

    bool doResult = true;
    bool undoResult = true;
    bool redoResult = true;
    std::function<void()> onDo;
    inline static int alive = 0;

private:
    Journal& m_journal;
    std::string m_label;
};

// Records the processor's events as "type:command name".
class EventRecorder
{
public:
    // The handlers keep a pointer to this recorder, so it must stay at its address while the
    // processor can still send events.
    explicit EventRecorder(d2aCommandProcessor& processor)
    {
        using Tag = wxEventTypeTag<d2aCommandProcessorEvent>;
        const std::pair<const Tag*, const char*> types[] = {
            {&d2aEVT_COMMAND_DONE, "done"},          {&d2aEVT_COMMAND_UNDONE, "undone"},
            {&d2aEVT_COMMAND_REDONE, "redone"},      {&d2aEVT_QUERY_UNDO, "query-undo"},
            {&d2aEVT_QUERY_REDO, "query-redo"},      {&d2aEVT_UNDO_REDO_LABELS, "labels"},
            {&d2aEVT_PROCESSOR_BUSY_BEGIN, "begin"}, {&d2aEVT_PROCESSOR_BUSY_END, "end"},
        };
        for (const auto& [type, label] : types) {
            // Captured by value, so each handler keeps its own label after the loop has ended.
            std::string text = label;
            processor.Bind(*type, [this, text](d2aCommandProcessorEvent& event) {
                std::string entry = text;
                // An event without a command is recorded by its label alone, as "begin" rather
                // than "begin:name".
                if (event.GetCommand())
                    entry += ":" + event.GetCommand()->GetName().utf8_string();
                events.push_back(entry);
                if (event.GetEventType() == d2aEVT_UNDO_REDO_LABELS) {
                    undoLabel = event.GetUndoLabel();
                    redoLabel = event.GetRedoLabel();
                    canUndo = event.CanUndo();
                    canRedo = event.CanRedo();
                }
                // The veto comes after the recording, so a refused query still shows up in events.
                if ((event.GetEventType() == d2aEVT_QUERY_UNDO && vetoUndo) ||
                    (event.GetEventType() == d2aEVT_QUERY_REDO && vetoRedo))
                    event.SetVeto();
                // Lets other handlers of the same event run as well.
                event.Skip();
            });
        }
    }

    // Hands over the entries and leaves the list empty, so the next call returns just what came in
    // between.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    wxString undoLabel, redoLabel;
    bool canUndo = false, canRedo = false;
    bool vetoUndo = false, vetoRedo = false;
};

} // namespace generaltest
