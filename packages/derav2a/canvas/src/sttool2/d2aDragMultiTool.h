// Moving the whole selection: every selected object gets a drag copy, the
// object hit leads and snaps, the others follow at their places, the wires
// joined to the selection are selected and moved with it, and the release
// is one undoable masked transform "Move multiple objects" (wire matrices
// folded into their points). The arrow keys move the selection too, one
// undo step per press and release. The new-objects variant places a paste:
// clones of a list follow the mouse and the release adds them.
#pragma once

#include <derav2a/canvas/src/sttool2/d2aDragBase.h>
#include <derav2a/canvas/src/sttool2/d2aPlacingTool.h>

#include <cstdint>
#include <vector>

class d2aDragMultiTool : public d2aDragBase
{
    wxDECLARE_CLASS(d2aDragMultiTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aDragMultiTool(d2aStToolContr* controller);
    ~d2aDragMultiTool() override;

    // The drag of the selection starts at the pixel with hit leading; false
    // unless hit is selected and draggable and busy mode begins.
    bool StartDragging(int x, int y, d2aCanvasObject* hit);

    bool EnterBusyMode() override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    void Render() override;
    wxString GetCommandGroupName() const override;
    bool CreateToolObjects() override;

    // The leading copy to (x, y), snapped, the other copies with it.
    void MoveSelectionTo(double x, double y);
    void CaptureMouse();
    using d2aDragBase::ReleaseCapture;

    bool GetKeyboardOnly() const { return m_keyboardOnly; }
    void SetKeyboardOnly(bool only) { m_keyboardOnly = only; }
    const d2aCanvasObjectList& GetDragSet() const { return m_objects; }

    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

protected:
    // The drag of the selection with the leader as the original: busy, the
    // busy events held; false, nothing kept, unless the leader is selected
    // and draggable and busy mode begins.
    bool StartWithSelection(d2aCanvasObject* leader);
    // The original leads the drag from where it stands, the mouse start at
    // the tool's world point.
    void LeadFromOriginal();
    // No drag set and no original, after a start that failed.
    void ForgetStart();
    // The selected children of the shown object into the drag set.
    void CollectSelection();
    // No busy events from the processor until the drag ends; each switch
    // is undone once.
    void HoldBusyEvents();
    void ReleaseBusyEvents();
    // The wires of the set folded, their final shape committed, the set's
    // free pins connected where they touch.
    void CommitSet(d2aCanvasObject* root);
    // Visibility, markers and copy links of the set back as they were.
    void TidySet();
    // The wires joined to the set from outside it, selected and added to it.
    void GatherSet(d2aCanvasObject& parent);
    // A copy of every object of the set as the tool's object, the objects
    // hidden as the render options say.
    void CopySet(d2aCanvasObject& parent);

    d2aCanvasObjectList m_objects;
    d2aCanvasObjectList m_copies;
    bool m_keyboardOnly = false;
    bool m_busyEventsHeld = false;
};

class d2aDragMultiNewTool : public d2aPlacingTool<d2aDragMultiTool>
{
    wxDECLARE_CLASS(d2aDragMultiNewTool);
    wxDECLARE_EVENT_TABLE();

public:
    d2aDragMultiNewTool(d2aStToolContr* controller, const d2aCanvasObjectList& newObjects);
    ~d2aDragMultiNewTool() override;

    // The placement starts with the clones at the pixel.
    bool StartDragging(int x, int y);

    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    void AdjustRenderOptions() override;
    // The clones are in no drawing yet: they follow the mouse themselves,
    // as the tool's objects, instead of copies of them.
    bool CreateToolObjects() override;

protected:
    void StartPlacing() override;
    const d2aCanvasObjectList& GetTemplates() const { return m_newObjects; }
    // How far the clones lie from their templates: the world mouse point.
    virtual wxPoint2DDouble CloneOffset() const;

private:
    // Takes the links to the objects cloned from out of the tree.
    static void ForgetOriginals(d2aCanvasObject* object);
    // A clone's own state while the tool shows it, given back on the drop.
    struct Placed {
        d2aCanvasObjectPtr object;
        bool selected;
        bool selected2;
        bool snapTo;
        bool toolOwned;
    };
    // The clones stop being the tool's objects: out of the parent, with the
    // state they had before.
    void TakeBackClones(d2aCanvasObject* parent);

    d2aCanvasObjectList m_newObjects;
    std::vector<Placed> m_placed;
};
