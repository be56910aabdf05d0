// The master tool with which a drawing of objects, pins and wires is edited
// by the mouse alone. On every hover it hit-tests the drawing and decides
// what a press will do: select, drag or copy objects, start a wire at a pin,
// move a pin, rewire, drag or insert wire vertices and segments. The cursor
// and a hint in status field 3 show the decision. A press keeps the
// selection up to date at once; a drag of 5 pixels or more performs the
// decision through the push operations of the master base. W toggles a wire
// mode (a press selects without toggling, pin decisions prefer wires); in
// dialog mode a double click edits the style in a dialog.
#pragma once

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>

class d2aMasterTagGroups3 : public d2aMasterDrawBase
{
    wxDECLARE_CLASS(d2aMasterTagGroups3);
    wxDECLARE_EVENT_TABLE();

public:
    // A press without Shift first deselects everything (the application
    // sets it).
    static inline bool DeselectOnPress = false;

    explicit d2aMasterTagGroups3(d2aStToolContr* controller);
    ~d2aMasterTagGroups3() override;

    // Decides mode, hit object, cursor and hint for the tool's point.
    virtual void DecideHover(bool control, bool shift, bool alt);

    wxString GetToolName() const override;
    void SetActive(bool active) override;
    // Deselects, then the standard abort.
    void AbortBusyMode() override;

    bool GetWireEditMode() const { return m_wireEdit; }
    void SetWireEditMode(bool on) { m_wireEdit = on; }
    bool GetSingleEditOnShift() const { return m_singleEditOnShift; }
    void SetSingleEditOnShift(bool on) { m_singleEditOnShift = on; }
    bool GetPressPending() const { return m_pressPending; }
    // The hint the last decision wrote.
    const wxString& GetHint() const { return m_hint; }

    void OnMouseEvent(wxMouseEvent& event);
    void OnCharDuringRubberBand(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnComEvent(d2aComEvent& event);

protected:
    void Decide(int mode, int cursorId, const wxString& hint);
    // The decisions at a wire (step 3 of the hover) and at a pin candidate.
    void DecideAtWire(class d2aWirePolylineL& wire, bool flag, bool alt);
    void DecideAtPin(class d2aPin& pin, bool flag);
    void DecideWireVertex(bool alt);
    void DecideObject(d2aCanvasObject& object, bool control, bool shift);
    // The object's selection after a press on it.
    void SelectAtPress(d2aCanvasObject& hit);
    void RestorePressSelection();
    void StartDrag(wxMouseEvent& event);
    void ClickReleased();
    void EditOnDoubleClick();
    void ApplyHabitatStyle(int signal);
    // The habitat's text fill, stroke or font for the selected texts, one step.
    void ApplyHabitatTextStyle(int signal);

    bool m_wireEdit = false;
    bool m_shiftDown = false;
    bool m_controlDown = false;
    bool m_altDown = false;
    bool m_singleEditOnShift = true;
    d2aCanvasObjectList m_pressSelection;
    bool m_passShift = true;
    bool m_passControl = true;
    // The hover is decided again as a drag starts.
    bool m_dragging = false;
    bool m_dragStarted = false;
    wxString m_hint;
};
