// The base of the standard tools and of the tools that draw one new object
// each. A standard tool shows an edit copy of the object it makes or changes
// while it is busy, draws it in the render mode its controller chooses,
// shows an annotation beside the mouse, writes status fields, hands Shift to
// the restriction engine, steps the edit copy with the arrow keys and keeps
// the copy redrawn at idle time. A draw tool adds the new object at the
// start of its gesture, inside the gesture's command group, so that an
// abort takes it away again.
#pragma once

#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCanvasObject.h>

#include <cstdint>

class d2aConnectionGenerator;
class d2aHabitat;
class d2aRestrictionEngine;
class d2aStToolContr;

// A standard tool tells its event handler, through its own event
// processing, that it is about to add the object the event carries.
extern const d2aSignal sig_toolComEventAddObject;

// The menu item of the drag-new tools that place a new object.
const d2aMenuIdItem& CmdMenu_NoDragMenu();

class d2aStTool : public d2aBaseTool
{
    wxDECLARE_CLASS(d2aStTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aStTool(d2aStToolContr* controller);
    d2aStTool(const d2aStTool& other);
    ~d2aStTool() override;

    // A busy tool becomes halted: undo and redo are allowed, and becoming
    // active again reopens its group as "(continued)".
    virtual bool RequestStop(int argument = 0);
    // Hands the new object to an object edit tool when asked to; without
    // one the creation is finished here and null is returned.
    virtual d2aBaseTool* EditCreatedObject(d2aCanvasObject* object);
    virtual void UpdateStatusText();
    virtual void AdjustRenderOptions();
    virtual bool CreateToolObjects();
    virtual void CleanupToolObjects();

    void SetActive(bool active) override;
    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    void Render() override;
    // A group held open for the edit of a created object closes as one
    // step with that edit, or goes when neither changed anything.
    void CloseCommandGroup() override;

    d2aStToolContr* GetStToolContr() const { return m_stContr; }
    d2aHabitat* GetHabitat() const;
    // The habitat's engine, or null.
    d2aRestrictionEngine* GetRestrictionEngine() const;
    d2aConnectionGenerator* GetConnectionGenerator() const { return m_connectionGenerator; }
    // The shown drawing's units scale (1 without a drawing).
    double GetUnitsScale() const;

    // A device point in world coordinates of the parent object.
    void MouseToToolWorld(int x, int y, double& wx, double& wy) const;
    void SetStatusText(const wxString& text, int field);
    // The object goes under the parent object through an undoable command
    // of the open group; the event handler sees it first.
    void AddNewObject(d2aCanvasObject* object);
    // The end of a draw tool's creation: selection, recorded selection and
    // either the closed group or the object handed to an edit tool.
    void FinishCreation();
    // One snap-grid cell (one pixel where the grid is 0) in world units,
    // dy signed by the direction of the y axis.
    void GetKeyStep(double& dx, double& dy) const;
    // The move of an arrow key by one key step (Left −x, Up +y in the
    // signed step); false, with no move, for any other key.
    bool ArrowKeyMove(int keyCode, double& dx, double& dy) const;
    void GetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent = nullptr,
                       wxCoord* leading = nullptr) const;
    void RefreshAnnotationArea();
    void DeselectAll();

    d2aCanvasObject* GetEditCopy() const { return m_canvasobject.Get(); }
    d2aCanvasObject* GetTargetObject() const { return m_original.Get(); }
    const wxString& GetAnnotationText() const { return m_annotateString; }
    wxPoint GetAnnotationPosition() const { return wxPoint(m_xAnnotation, m_yAnnotation); }
    int GetMouseX() const { return m_mouseX; }
    int GetMouseY() const { return m_mouseY; }
    double GetWorldX() const { return m_xWorld; }
    double GetWorldY() const { return m_yWorld; }
    std::uint32_t GetSnapSourceFeatures() const { return m_snapSourceFeatures; }
    void SetSnapSourceFeatures(std::uint32_t features) { m_snapSourceFeatures = features; }
    std::uint32_t GetSnapFeatureMask() const { return m_snapFeatureMask; }
    void SetSnapFeatureMask(std::uint32_t mask) { m_snapFeatureMask = mask; }
    bool GetShowTarget() const { return m_showTarget; }
    bool GetRenderToolObjects() const { return m_renderToolObjects; }
    void SetRenderToolObjects(bool render) { m_renderToolObjects = render; }
    bool GetRenderToolObjectsStyled() const { return m_renderToolObjectsStyled; }
    bool GetRenderToolBoxes() const { return m_renderToolBoxes; }
    bool GetEditAfterCreation() const { return m_editAfterCreation; }
    void SetEditAfterCreation(bool edit) { m_editAfterCreation = edit; }
    std::uint8_t GetOpacityFactor() const { return m_opacityFactor; }
    void SetOpacityFactor(std::uint8_t factor) { m_opacityFactor = factor; }
    int GetStyledRenderMode() const { return m_styledRenderMode; }
    void SetStyledRenderMode(int mode) { m_styledRenderMode = mode; }

    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnComEvent(d2aComEvent& event);
    void OnIdle(wxIdleEvent& event);

protected:
    // Selection of the new object and the recorded selection command, as
    // the controller asks for them.
    void SelectAndRecordNewObject();
    // The common first steps of a draw tool's mouse handler: mouse and
    // world position, Shift to the engine, the point snapped.
    void TakeMousePoint(const wxMouseEvent& event);
    // The same without snapping the point.
    void TakeMouse(const wxMouseEvent& event);
    // An active tool takes the event's pixel as its mouse point and the
    // world point under it as they are (no engine, no snapping) and answers
    // true; an inactive one skips the event and answers false.
    bool TakeMouseIfActive(wxMouseEvent& event);
    // Where a dragged object snaps: its copy placed at (x, y) is snapped by
    // the engine (Shift restricts the point itself) with the tool's snap
    // features, and (x, y) moves by the offset found; the original is no
    // snap target meanwhile.
    void SnapDraggedObject(d2aCanvasObject* copy, d2aCanvasObject* original, double& x, double& y);
    // The point into the habitat's cursor position.
    void WriteCursorPosition();
    // The restriction engine starts restricting at the point.
    void RestrictFrom(double x, double y);
    // The habitat's default contour width in drawing units.
    double HabitatContourWidth() const;
    // Field 10 the position, field 11 the text with the values, all
    // multiplied by the units scale and printed in the coordinate format.
    void SetPositionStatus(double x, double y);
    void SetSizeStatus(double width, double height);
    void SetRadiusStatus(double radius);
    // The annotation text at the mouse plus its height in both directions.
    void PlaceAnnotation(const wxString& text);
    void SetTargetVisible(bool visible);
    // The mouse pointer to the world point.
    void WarpPointerTo(double x, double y);
    void SetTarget(d2aCanvasObject* object) { m_original = object; }
    // Whether the tool's open group holds no change: only groups that hold
    // none, or nothing at all.
    bool CommandGroupHoldsNoChange() const;
    void SetEditCopy(d2aCanvasObject* object) { m_canvasobject = object; }

    std::uint32_t m_snapSourceFeatures = 0;
    std::uint32_t m_snapFeatureMask = 0;
    wxString m_annotateString;
    int m_xAnnotation = 0;
    int m_yAnnotation = 0;
    int m_mouseX = 0;
    int m_mouseY = 0;
    double m_xWorld = 0;
    double m_yWorld = 0;
    d2aCanvasObjectPtr m_canvasobject;
    d2aCanvasObjectPtr m_original;
    d2aStToolContr* m_stContr;
    d2aConnectionGenerator* m_connectionGenerator = nullptr;
    bool m_showTarget = true;
    bool m_renderToolObjects = false;
    bool m_renderToolObjectsStyled = true;
    bool m_renderToolBoxes = false;
    bool m_editAfterCreation = false;
    // The creation's group stays open while the edit tool it pushed runs.
    bool m_groupHeldForEdit = false;
    std::uint8_t m_opacityFactor = 125;
    int m_styledRenderMode = 4;

private:
    void ShiftToEngine(wxKeyEvent& event, bool down);
    void AddEditCopyArea();
    void CleanChild(d2aCanvasObject* child);
    // The creation's group closed once its edit is over; dropped when the
    // two changed nothing.
    void CloseHeldGroup();
    void RenderStyled();
    void SetFixedToolStyle();
    // What finishing and abandoning the busy mode share: the tool's objects
    // go, the original shows again (and snaps again when snapOriginal) and
    // the status fields are cleared.
    void LeaveBusy(bool snapOriginal);
};

class d2aStDrawTool : public d2aStTool
{
    wxDECLARE_CLASS(d2aStDrawTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aStDrawTool(d2aStToolContr* controller);
    ~d2aStDrawTool() override;

    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    void AdjustRenderOptions() override;
    bool CreateToolObjects() override;

    bool GetStyleFromHabitat() const { return m_styleFromHabitat; }
    void SetStyleFromHabitat(bool follow) { m_styleFromHabitat = follow; }

    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnComEvent(d2aComEvent& event);
    void OnCanUndo(d2aCommandProcessorEvent& event);

protected:
    // The gesture of the tools that draw by click, move and click: the mouse
    // point taken and snapped, a left press writes the habitat's cursor
    // position and starts or finishes, motion while busy follows; every
    // other event is skipped.
    template <class Start, class Follow, class Finish>
    void ClickMoveClick(wxMouseEvent& event, Start start, Follow follow, Finish finish)
    {
        if (!GetActive()) {
            event.Skip();
            return;
        }
        TakeMousePoint(event);
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_LEFT_DOWN) {
            WriteCursorPosition();
            GetBusy() ? finish() : start();
        } else if (type == wxEVT_MOTION && GetBusy()) {
            follow();
        } else {
            event.Skip();
        }
    }
    // The rubber band of the tools that span a box before they ask for a
    // file: a rectangle of the tool's style that never enters the drawing,
    // spanned from the press to the mouse; a double click while idle is
    // swallowed.
    void StartBand();
    void ResizeBand();
    template <class Finish> void BandGesture(wxMouseEvent& event, Finish finish)
    {
        if (GetActive() && event.GetEventType() == wxEVT_LEFT_DCLICK && !GetBusy())
            return;
        ClickMoveClick(
            event, [this] { StartBand(); }, [this] { ResizeBand(); }, finish);
    }
    // Tab steps the mode while busy; true when taken.
    bool TabStepsMode(const wxKeyEvent& event);
    // The new object, with the tool's style when asked, becomes the target
    // and goes into the drawing inside the gesture's group; false, with
    // nothing added, when busy mode is refused.
    bool StartNewObject(d2aCanvasObject* object, bool giveStyle = true);
    // The tool draws in the layer, fill, stroke and contour width of the
    // template it was given.
    void TakeStyleOf(const d2aCanvasObject& templateObject);

    bool m_styleFromHabitat = true;
};
