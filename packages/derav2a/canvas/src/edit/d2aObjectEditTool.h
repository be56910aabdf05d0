// Editing one object in place. The tool never changes the object itself:
// the object's StartEdit gives an edit copy with handles, shown in the tool
// layer, and every mouse and key event goes to the objects under the mouse,
// the copy's handles, which turn drags into commands on the original. The
// tool frames the edit: the group "Edit object", the original hidden and
// deselected meanwhile and restored after, its wires kept rerouted, arrow
// keys committed as one move on their release, and the end on a double
// click, Escape or a click outside. Another tool pushed on top halts the
// edit: the copy goes, the group stays open, and a fresh copy comes back
// when the tool is active again.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <cstdint>

class d2aIterC;

// The edit tool has made an edit copy of the object the event carries.
extern const d2aSignal sig_toolStartEditObject;
// The object being edited changed (none when the edit stops).
extern const d2aSignal sig_toolComEventSetEditObject;

class d2aObjectEditTool : public d2aStTool
{
    wxDECLARE_CLASS(d2aObjectEditTool);
    wxDECLARE_EVENT_TABLE();

public:
    d2aObjectEditTool(d2aStToolContr* controller, int editmode, bool stopOnClickOutside);
    // The corridor and parent object from the iteration context, for an
    // object inside nested objects.
    d2aObjectEditTool(d2aStToolContr* controller, d2aIterC& ic, int editmode, bool stopOnClickOutside);
    ~d2aObjectEditTool() override;

    void StartToEdit(d2aCanvasObject* object);
    // 0 to 2; larger values give 0. Makes a new copy in the mode.
    void SetMode(int mode) override;
    // The copy is made again at the next idle time.
    virtual void RequestRestartEdit(int mode);
    void RestartEdit(int mode);
    // Whether an object under the mouse took the event.
    bool RedirectToEditObject(wxMouseEvent& event);

    bool IsInterruptible() override { return true; }
    void SetActive(bool active) override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    void Render() override;
    wxString GetCommandGroupName() const override;
    void AdjustRenderOptions() override;
    bool CreateToolObjects() override;
    void CleanupToolObjects() override;

    int GetEditMode() const { return m_editMode; }
    bool GetStopOnClickOutside() const { return m_stopOnClickOutside; }

    void OnComEvent(d2aComEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnUndoEvent(d2aCommandProcessorEvent& event);
    void OnDoEvent(d2aCommandProcessorEvent& event) { event.Skip(); }
    void OnKeyUp(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);

protected:
    void DoStopTool(bool abort) override;

    // The copy's box in fields 10 and 11.
    void ShowCopyStatus();
    // The wires of the edited object follow its copy (final: by command).
    void RerouteWires(bool final);
    void SignalEditObject(d2aCanvasObject* object);
    void SetParentHighLight(bool on);
    // A press on empty space would end the copy's edit; without stop on
    // click outside the edit goes on and the press is not passed to it.
    bool KeepsEditOnEmptySpace();
    // The mouse position in pixels and tool-world units; false, the event
    // passed on, while the tool is inactive or halted.
    bool TakeEditMouse(wxMouseEvent& event);

    std::uint16_t m_editMode;
    bool m_stopOnClickOutside;
    bool m_originalWasSelected = false;
    bool m_restartPending = false;
    bool m_abortOnFinish = false;
    // While a dialog's cancelled edit is abandoned: its group is left open
    // for the abandon. (Escape and the other aborts keep what was done.)
    bool m_aborting = false;
    bool m_wiresPrepared = false;
    // The copy's matrix when the last key went down: the copy may move
    // itself on the press, and the key's character must not move it again.
    d2aAffineMatrix m_keyDownMatrix;

private:
    void Construct();
};
