// The base of the master tools: the tool that stays at the bottom of a
// standard controller's stack while a drawing is edited with the mouse
// alone. It never edits anything itself. Derived tools decide on hover what
// a left press will do (the mode) and show it by the cursor; on the press
// the base pushes the matching one-shot tool (zoom, select, drag, copy,
// edit, wire, pin move, vertex and segment edit), which the controller then
// hands the same press and pops when it has finished. The base also keeps
// the keys every master tool shares (Space, O, P, R, T, Z, arrows, keypad
// zoom, Delete, Escape).
#pragma once

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>

#include <array>
#include <functional>

class d2aPin;

class d2aMasterDrawBase : public d2aStTool
{
    wxDECLARE_CLASS(d2aMasterDrawBase);
    wxDECLARE_EVENT_TABLE();

public:
    // What the next left press does.
    enum Mode : int {
        ModeNone = 0,
        ModeEdit = 1,
        ModeMultiEdit = 2,
        ModeZoom = 3,
        ModeSelect = 4,
        ModeWindowSelect = 5,
        ModeDrag = 7,
        ModeDragSelection = 8,
        ModeCopy = 9,
        ModeCopySelection = 10,
        ModeUnused = 11,
        ModeWire = 12,
        ModeDragSegment = 13,
        ModeDragHorizontalSegment = 14,
        ModeDragVerticalSegment = 15,
        ModeInsertSegment = 16,
        ModeDragVertex = 17,
        ModeMovePin = 18,
        ModeMoveWirePin = 19,
        ModeDlgEdit = 20,
    };
    // Sub-kinds of a wire's hit record.
    enum HitPart : int { HitVertex = 1, HitHorizontal = 2, HitVertical = 3, HitSegment = 4 };

    // How far the mouse moves, in pixels along x or y, before a press
    // becomes a drag.
    static constexpr int DragThreshold = 5;

    explicit d2aMasterDrawBase(d2aStToolContr* controller);
    ~d2aMasterDrawBase() override;

    // The master tools that this program never makes, known by name only,
    // null-terminated. Naming their class infos here keeps them registered
    // wherever a master tool is linked in.
    static const wxClassInfo* const* ClassesKnownByName();

    virtual void PushZoomTool();
    virtual void PushSelectTool();
    virtual void PushDragTool(d2aCanvasObject* object);
    virtual void PushDragMultiTool(d2aCanvasObject* object, bool keyboard);
    virtual void PushCopyTool(d2aCanvasObject* object);
    virtual void PushCopyMultiTool(d2aCanvasObject* object);
    virtual void PushEditTool(d2aCanvasObject* object);
    virtual void PushDlgEditTool(d2aCanvasObject* object);
    // Derived tools learn the object under the mouse at a left press.
    virtual void ObjectPressed(d2aCanvasObject*) {}
    // Edits every selected object together.
    virtual void PushMultiEditTool();
    virtual void PushDragSegmentTool(d2aCanvasObject* polygon, int index);
    virtual void PushDragVertexTool(d2aCanvasObject* polygon, int index);
    virtual void PushDragHorizontalSegmentTool(d2aCanvasObject* polygon, int index);
    virtual void PushDragVerticalSegmentTool(d2aCanvasObject* polygon, int index);
    virtual void PushInsertSegmentTool(d2aCanvasObject* polygon, int index);
    virtual void PushWireTool();
    virtual void PushMovePinTool(d2aCanvasObject* pin);
    virtual void PushMoveWirePinTool(d2aCanvasObject* pin);
    // A double click's edit: the edit tool, or the style in a dialog.
    virtual void EditStyleOrHandles(d2aCanvasObject* object, bool handlesOnly, bool wireNeedsSelection);

    // Turns the selection of the parent object by 90 degrees as one step.
    bool Rotate(bool clockwise) override;

    // The object becomes the only selected one.
    void SelectHitObject(d2aCanvasObject* object);
    // Field 10 the selection's position, field 11 its size.
    void ShowSelectionExtent();
    // The second-selection mark moves to the object (none: it goes).
    void MarkSelected2(d2aCanvasObject* object, bool on);
    d2aCanvasObject* FindLeftmostSelected() const;
    // A mouse event for a pushed tool, with the state of from at (x, y).
    void PrepareMouseEvent(wxMouseEvent& event, int x, int y, const wxMouseEvent& from);
    void MouseDump(const wxMouseEvent& event, const wxString& text) const;

    int GetDecision() const { return m_mode; }
    void SetDecision(int mode) { m_mode = mode; }
    d2aCanvasObject* GetHitObject() const { return m_hitObject.Get(); }
    // The cursor id the last decision showed (0 before any).
    int GetCursorId() const { return m_cursorId; }
    const std::array<int, 4>& GetHitInfo() const { return m_hitInfo; }

    int GetConnectMode() const { return m_connectMode; }
    void SetConnectMode(int mode) { m_connectMode = mode; }
    int GetWireMode() const { return m_wireMode; }
    void SetWireMode(int mode) { m_wireMode = mode; }
    bool GetDlgEdit() const { return m_dlgEdit; }
    void SetDlgEdit(bool on) { m_dlgEdit = on; }
    bool GetDlgModal() const { return m_dlgModal; }
    void SetDlgModal(bool on) { m_dlgModal = on; }
    bool GetDlgWithText() const { return m_dlgWithText; }
    void SetDlgWithText(bool on) { m_dlgWithText = on; }
    bool GetConnectPinsOnDrop() const { return m_connectPinsOnDrop; }
    void SetConnectPinsOnDrop(bool on) { m_connectPinsOnDrop = on; }
    bool GetEscapeStopsTool() const { return m_escapeStopsTool; }
    void SetEscapeStopsTool(bool on) { m_escapeStopsTool = on; }
    bool GetAllowMultiEdit() const { return m_allowMultiEdit; }
    void SetAllowMultiEdit(bool on) { m_allowMultiEdit = on; }
    bool GetUndoableSelect() const { return m_undoableSelect; }
    void SetUndoableSelect(bool on) { m_undoableSelect = on; }
    bool GetSpaceDown() const { return m_spaceDown; }
    bool GetVertexKeyDown() const { return m_vertexKeyDown; }
    bool GetMovePinKeyDown() const { return m_movePinKeyDown; }
    const d2aFill& GetSelectFill() const { return m_selectFill; }
    const d2aStroke& GetSelectStroke() const { return m_selectStroke; }

    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

protected:
    // The cursor of the id on the drawing part, remembered as the decision's.
    void ShowCursor(int id);
    void ShowToolCursor();
    // Pushes a one-shot tool with the annotation flag of this tool and the
    // cursor (0 keeps the tool's own) as its tool and busy cursor.
    bool PushOneShot(d2aStTool* tool, int cursorId, bool copyAnnotation = true);
    void PushPolygonTool(d2aCanvasObject* polygon, int index, int editMode, int cursorId);
    void ClearDecision();
    // Pushes the tool of a mode from drag to rewire with the hit object
    // (and index); false for the other modes.
    bool PushToolOfMode(int mode);
    // The same for a drag that began at the press position: the tool starts
    // there, so that what was grabbed stays under the mouse.
    bool PushFromPress(int mode);
    // The art provider's cursor of the id.
    static const wxCursor& CursorOf(int id);
    bool HasSelectedChild() const;
    d2aCanvasObject* FirstSelectedChild() const;
    int CountSelectedChildren() const;
    // The wire of the nested hits nearest the point: its record and
    // distance become the decision's; false when there is none.
    bool NearestWireHit(const d2aHitEvent& hitEvent);
    // The mode and cursor of a wire's vertex or segment sub-kind (P held).
    bool DecideWirePart();
    d2aConnectionGenerator* Generator() const;
    // The object at the tool's world point on all layers; the hit event
    // keeps the nested hits for the wire vertex decision. With
    // onlySelectable, objects that are hidden or cannot be selected are
    // passed over, as if the click went through them.
    d2aCanvasObject* HitTestAtTool(bool onlySelectable = false);
    // The start of a hover decision; false while no object is shown. Else
    // show is that object and hit the one to decide at: while the tool
    // drags, the one hit before; otherwise (the decision cleared) the one
    // at the tool's point.
    bool StartHover(bool dragging, d2aCanvasObject*& show, d2aCanvasObject*& hit);
    // The wire-start pin near the tool's point: the generator's pins to
    // connect are made there first. Null when there is none.
    d2aPin* StartPinAtTool();
    // The cursor and mode of a start pin: pin move with O held, else wire.
    void DecideStartPin(d2aPin* pin);
    // The decision of the plain master tools at an object (null: empty
    // space, a band selection): a draggable one is dragged, or with Control
    // copied, the selection with it when it is selected; any other object
    // is selected.
    void DecideAtObject(d2aCanvasObject* hit, bool control);
    // The mouse of the plain master tools: the hover is decided by decide
    // (Control, Shift); a press on something to drag waits for 5 pixels of
    // motion, and a release before them selects the pressed object alone;
    // a double click edits, the right button zooms. Every other press goes
    // on to the base, which pushes the tool of the decision.
    void PlainMouseEvent(wxMouseEvent& event, const std::function<void(bool, bool)>& decide);
    // The pushed tool gets a left press at the press position, so that it
    // takes the vertex or segment under the press, not the one 5 pixels on.
    void PressInPushedTool(const wxMouseEvent& from);
    // The controller's last mouse position becomes the tool's (pixels and
    // world); false while the tool is not active.
    bool FollowControllerMouse();

    int m_connectMode = 4;
    // Set by a double click (derived tools).
    bool m_doubleClicked = false;
    bool m_dlgEdit = false;
    bool m_dlgModal = false;
    bool m_dlgWithText = false;
    bool m_connectPinsOnDrop = true;
    bool m_escapeStopsTool = true;
    // Pins are handled: wire start, pin move and rewire decisions are made.
    bool m_handlePins = true;
    // The press position in pixels (derived tools).
    int m_pressX = 0;
    int m_pressY = 0;
    int m_wireMode = 0;
    // The decision is the tool base's mode.
    // Counted, so that an object removed between hover and press cannot
    // dangle; the press checks that it is still in the drawing.
    d2aCanvasObjectPtr m_hitObject;
    std::array<int, 4> m_hitInfo{};
    float m_hitDistance = 0;
    d2aHitEvent m_hitEvent;
    bool m_spaceDown = false;
    bool m_vertexKeyDown = false;
    bool m_movePinKeyDown = false;
    bool m_pressPending = false;
    bool m_selectedAtPress = false;
    bool m_allowMultiEdit = true;
    bool m_undoableSelect = false;
    d2aFill m_selectFill;
    d2aStroke m_selectStroke;
    int m_cursorId = 0;

private:
    void DispatchLeftPress();
    void ArrowKeyDrag(wxKeyEvent& event);
    void EditStyleInDialog(d2aCanvasObject* object);
};
