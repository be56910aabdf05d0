// The tool event handler of every project view: it sees each event of the
// view's tools before the tool does. Ctrl+Z undoes and Ctrl+Y (or
// Ctrl+Shift+Z) redoes in the drawing while no tool is busy, and most tools
// start with the selection cleared.
#pragma once

#include <derav2a/canvas/d2aToolContr.h>

#include <cstdint>

class d2aComEvent;
class d2aStToolContr;
class wxKeyEvent;

class ZoToolEvtHandler : public d2aToolEvtHandler
{
    wxDECLARE_CLASS(ZoToolEvtHandler);
    wxDECLARE_EVENT_TABLE();

public:
    // Which style transfers happen: 2 on pop, 4 on push, 8 for new objects,
    // 16 when editing starts.
    enum : std::uint32_t { StyleOnPop = 2, StyleOnPush = 4, StyleOfNewObject = 8, StyleOfEdited = 16 };

    explicit ZoToolEvtHandler(d2aStToolContr* controller);

    std::uint32_t GetOptions() const { return m_options; }
    void SetOptions(std::uint32_t options) { m_options = options; }

    void OnKeyDown(wxKeyEvent& event);
    void OnComEvent(d2aComEvent& event);

    // Whether pushing a tool of this class clears the selection: every
    // standard tool but those that work on the selection.
    static bool ClearsSelection(const wxObject* tool);

private:
    d2aStToolContr* m_toolController;
    std::uint32_t m_options = StyleOnPop | StyleOnPush | StyleOfNewObject | StyleOfEdited;
};
