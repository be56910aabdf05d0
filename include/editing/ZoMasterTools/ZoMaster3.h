// The edit-mode master tool the main frame's tool command "Editiermodus"
// pushes. It has a mouse handling of its own: a single click edits an
// object that is no element, a press on an element selects it and a drag
// of five pixels moves it, pins and wires start, move and rewire wires,
// Alt over a wire edits its vertices and segments, and the hints are
// German. Style changes of the habitat go to the selection.
#pragma once

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>

class d2aWirePolylineL;
struct ZoPinHint;

class ZoMaster3 : public d2aMasterDrawBase
{
    wxDECLARE_CLASS(ZoMaster3);
    wxDECLARE_EVENT_TABLE();

public:
    // How far the mouse moves, in pixels along x or y, before a press
    // becomes a drag.
    static constexpr int DragThreshold = 5;

    explicit ZoMaster3(d2aStToolContr* controller);
    ~ZoMaster3() override;

    wxString GetToolName() const override;
    void SetActive(bool active) override;
    void AbortBusyMode() override;
    void PushEditTool(d2aCanvasObject* object) override;
    void PushDragTool(d2aCanvasObject* object) override;
    void PushWireTool() override;

    // Decides mode, hit, cursor and the German hint at the tool's point.
    void DecideHint(bool control, bool shift, bool alt);
    const wxString& GetHint() const { return m_hint; }
    bool GetWiringAllowed() const { return m_handlePins; }
    void SetWiringAllowed(bool allowed) { m_handlePins = allowed; }

    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnComEvent(d2aComEvent& event);

protected:
    void DoStopTool(bool abort) override;

private:
    void Decide(int mode, int cursorId, const wxString& hint);
    void DecideAtWire(d2aWirePolylineL& wire, bool control, bool shift, bool alt);
    void DecideWireSegments(d2aWirePolylineL& wire, bool alt);
    void DecideAtPin(d2aPin& pin, bool control);
    void ApplyPinHint(const ZoPinHint& hint, d2aPin& pin);
    void DecideObject(d2aCanvasObject& object, bool shift);
    d2aPin* StartPinNear(d2aCanvasObject* object);

    void DoubleClick();
    void StartDrag(wxMouseEvent& event);
    void Press(wxMouseEvent& event);
    void Release(const wxMouseEvent& event);
    void RestoreSavedSelection();
    void ApplyHabitatStyle(int signal);

    bool m_shiftDown = false;
    bool m_ctrlDown = false;
    bool m_altDown = false;
    bool m_dragging = false;
    bool m_dragStarted = false;
    // The selection a plain press cleared; a double click on an object
    // that was selected brings it back.
    d2aCanvasObjectList m_savedSelection;
    wxString m_hint;
};
