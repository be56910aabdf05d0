// The short-lived tool a master tool pushes for a press on a vertex or a
// segment of a wire, polyline or polygon: it drags that vertex, drags that
// segment (both its end vertices), or inserts a vertex on the segment and
// drags it, until the button is released. The polygon does the geometry
// through a handle on its edit copy, which this tool makes at the press and
// feeds the mouse events; the wires of moved pins are rerouted, and a wire
// end dragged onto a pin is connected to it. It stops at the release.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aPin;
class d2aPolyHandleL;
class d2aPolygonL;

class d2aSimpleEditPolygonTool : public d2aStTool
{
    wxDECLARE_CLASS(d2aSimpleEditPolygonTool);
    wxDECLARE_EVENT_TABLE();

public:
    enum EditMode : int { DragVertex = 0, DragSegment = 1, InsertVertex = 2 };

    d2aSimpleEditPolygonTool(d2aStToolContr* controller, d2aPolygonL* polygon, int index, int editMode);
    ~d2aSimpleEditPolygonTool() override;

    bool CreateToolObjects() override;
    void CleanupToolObjects() override;
    bool EnterBusyMode() override;
    // Closes the group; a dragged wire end joins the pin it was dropped on.
    void FinishBusyMode(bool closeCommandGroup = true) override;
    // An aborted drag keeps what was done, the vertex or edge where it was
    // dragged to, and closes the group.
    void AbortBusyMode() override;
    wxString GetCommandGroupName() const override;

    int GetIndex() const { return m_index; }
    int GetEditMode() const { return m_editMode; }
    d2aCanvasObject* GetHandle() const { return m_handle.Get(); }

    void OnMouseEvent(wxMouseEvent& event);

protected:
    void DoStopTool(bool abort) override;

private:
    void CreateHandle(d2aPolygonL& copy, const wxMouseEvent& mouse);
    d2aPin* EndPinAt(const d2aPolyHandleL& handle) const;
    void FeedHandle(wxMouseEvent& event);
    // The release the handle commits at, for a drag that ends without one.
    void ReleaseDraggedHandle();
    void ConnectDraggedEnd();

    int m_index;
    int m_editMode;
    d2aCanvasObjectPtr m_handle;
    bool m_selectedBefore = false;
    bool m_rerouteBefore = false;
};
