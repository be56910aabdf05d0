// The tool event handler of every project view and of the symbol editor:
// it sees each event of the view's tools before the tool does. It keeps the
// tools' style and the habitat's in step as the framework's standard
// handler does (a pushed or uncovered tool takes the habitat's style, the
// active tool follows the habitat's changes, a new object takes its tool's
// style); Ctrl+Z undoes and Ctrl+Y (or Ctrl+Shift+Z) redoes in the drawing
// while no tool is busy; and most tools start with the selection cleared.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStToolEvtHandler.h>

#include <cstdint>

class d2aComEvent;
class d2aHabitat;
class d2aStTool;
class d2aStToolContr;

class ZoToolEvtHandler : public d2aStToolEvtHandler
{
    wxDECLARE_CLASS(ZoToolEvtHandler);
    wxDECLARE_EVENT_TABLE();

public:
    // Which style transfers happen: 2 on pop, 4 on push, 8 for new objects,
    // 16 when editing starts.
    enum : std::uint32_t {
        StyleOnPop = ToolFromHabitatOnPop,
        StyleOnPush = ToolFromHabitatOnPush,
        StyleOfNewObject = NewObjectFromTool,
        StyleOfEdited = StyleFromEditedObject
    };

    explicit ZoToolEvtHandler(d2aStToolContr* controller);

    std::uint32_t GetOptions() const { return static_cast<std::uint32_t>(GetStyleOptions()); }
    void SetOptions(std::uint32_t options) { SetStyleOptions(static_cast<int>(options)); }

    // The signal before a push ends here; every other one goes on to the
    // style handling.
    void OnComEvent(d2aComEvent& event);

    // Whether pushing a tool of this class clears the selection: every
    // standard tool but those that work on the selection.
    static bool ClearsSelection(const wxObject* tool);

protected:
    // The active tool follows a change of the habitat: a draw tool, or an
    // edit tool that is not busy, its style; a text tool its text style.
    void FollowStyle(d2aStTool& tool, d2aHabitat& habitat, int signal) override;
};
