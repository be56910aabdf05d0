// A closed outline of line and arc vertices: every vertex ends the edge that
// starts at the vertex before it, the first one the edge from the last. It
// may be drawn as a spline through its vertices as control points, or as a
// band of a contour width centred on the outline. The base of polylines,
// wires, surfaces and clipping polygons.
#pragma once

#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aCanvasObject.h>

class d2aPolyHandleL;
class wxKeyEvent;

class d2aPolygonL : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aPolygonL);

public:
    d2aPolygonL();
    // Shares the list (null: a new empty one).
    explicit d2aPolygonL(d2aVertexList* segments, bool spline = false);
    // Copies the vertex list vertex by vertex, whatever the options.
    d2aPolygonL(const d2aPolygonL& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aPolygonL() override;

    d2aVertexList* GetSegments() const { return m_segments.Get(); }
    // The list becomes the given one (shared; null: a new empty one). The
    // object is not marked pending: callers do that.
    void SetSegments(d2aVertexList* segments);
    bool GetSpline() const { return m_spline; }
    void SetSpline(bool spline);
    // While set, every vertex is drawn with a small circle (hovering).
    bool GetShowVertexMarkers() const { return m_showVertexMarkers; }
    void SetShowVertexMarkers(bool show);
    // Also sets Filled: a polygon with a band is always filled.
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    // Vertices by index and by identity.
    // A new line vertex at (x, y), with afterInversion mapped from the
    // parent's coordinates into the polygon's. Index -1 (or the vertex count)
    // appends, another index puts it before the vertex there; an index out
    // of that range is refused (reported, null).
    d2aLineSegment* AddPoint(double x, double y, int index = -1, bool afterInversion = false);
    // The same, put before the given vertex (null: appended); a vertex the
    // polygon does not hold is refused (reported, null), so that nothing
    // ends up added where the caller did not ask for it.
    d2aLineSegment* AddPoint(double x, double y, d2aLineSegment* before, bool afterInversion);
    // Inserts before the vertex at index (index == count appends); false,
    // reported, for an index out of range. Not marked pending.
    virtual bool InsertSegment(int index, d2aLineSegment* segment);
    // Removes the vertex (the last one for null) and gives its position,
    // with transform in the parent's coordinates; false, with x and y left
    // alone, when there is no such vertex.
    virtual bool RemoveSegment(double& x, double& y, d2aLineSegment* segment = nullptr,
                               bool transform = true);
    // Moves the vertex; arcs next to it stay circular.
    virtual void SetPosXYSegment(d2aLineSegment* segment, double x, double y, bool afterInversion = true);
    // Position of the vertex (the last one for null); an empty polygon
    // leaves x and y alone.
    virtual void GetPosXYSegment(d2aLineSegment* segment, double& x, double& y, bool transform = true) const;
    // Moves the pins of a derived class after its geometry changed.
    virtual bool UpdatePinPositions(bool final);
    // Index of the vertex (of the last one for null); -1 when absent.
    virtual int GetIndexSegment(const d2aLineSegment* segment) const;
    // The list position of the vertex at index; false, reported, for an
    // index that names no vertex.
    virtual bool GetSegmentAt(d2aVertexList::iterator& position, int index);
    // The list that an index up to the vertex count belongs to, else null.
    virtual d2aVertexList* GetSegmentsForIndex(int index) const;
    // Hit test of a point in the polygon's coordinates: on a vertex or an
    // edge within the margin (stroke), or inside by the winding rule (fill).
    virtual bool PointOnOutline(d2aHitResult& result, const wxPoint2DDouble& point, double margin) const;

    // Mid point of an arc vertex (the last vertex for null), with transform
    // in the parent's coordinates. A vertex that is no arc is reported and
    // leaves x and y alone.
    void GetPosXYMidSegment(const d2aLineSegment* segment, double& x, double& y, bool transform = true) const;
    // Puts the arc's mid point on the perpendicular bisector of its chord,
    // at the foot of (x, y); a vertex that is no arc is reported and left.
    void SetPosXYMidSegment(d2aLineSegment* segment, double x, double y, bool afterInversion = true);
    d2aLineSegment* GetFirstPoint() const;
    // Index of the edge (or vertex) near a local point, tested as an open
    // line (the closing edge is not), -1 when none is near.
    int FindSegmentIndexAt(const wxPoint2DDouble& point, double margin) const;

    // Canvas object operations.
    void DoRender(d2aIterC& ic, int clipparent) override;
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;
    d2aVertexList* GetAsVertexList(bool& isPolygon) const override;
    bool EliminateMatrix() override;
    // One object per edge in vertex order, the closing edge first: a line
    // (band 0) for a straight vertex. Each takes the polygon's styles, layer,
    // band and drawing.
    virtual d2aCanvasObjectList* GetAsLinesArcs(bool transform = true) const;
    // Snapping (d2aPolygonLSnap.cpp): nearest edge points (0x8000), edge
    // midpoints (0x4000) and vertices (0x2000) as targets, before the
    // canvas object's own; the snap points of a dragged polygon.
    bool RestrictToObject(d2aIterC& ic, const wxPoint2DDouble& point, wxPoint2DDouble& best,
                          std::uint32_t features, double threshold) override;
    d2aCanvasObjectList* GetSnapVpath(std::uint32_t features) override;

    // Editing (d2aPolygonLEdit.cpp). In edit mode 1 the edit copy gets a
    // handle on every vertex and arc mid-point; other modes use the box
    // handles of every object.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;
    // Binds the vertex handle to the vertex at index here and in the edited
    // polygon.
    void SetHandleIndex(d2aPolyHandleL* handle, int index);
    // Puts every live vertex handle back on its vertex (or arc mid-point).
    void SyncHandlesWithSegments();
    // While on, a polygon that is not being edited shows its vertices while
    // the mouse is over it; the program turns it on at start-up.
    static inline bool VertexMarkersOnHover = false;

protected:
    // The edges as lines, with the closing edge first when closed.
    d2aCanvasObjectList* EdgeLines(bool transform, bool closed) const;
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
    D2A_DECLARE_COPY_AND_XML()
    // The "xy" elements of a vertex list: one vertex, an arc's with its mid
    // point; reading takes every "xy" element that follows.
    static void SaveVertex(d2aIOHandlerXmlSerOut& out, const d2aLineSegment& seg);
    static void LoadVertices(d2aIOHandlerXmlSerIn& in, d2aVertexList& list);
    // The polygon's event table: vertex markers on hover and the edit-mode
    // switch by Tab on an edit copy.
    void OnEnterObject(d2aCanvasObjectMouseEvent& event);
    void OnLeaveObject(d2aCanvasObjectMouseEvent& event);
    void OnPolygonChar(wxKeyEvent& event);
    // Mouse events on an edit copy in vertex mode: cursors over vertices and
    // edges, a press on an edge makes an edge handle that takes the drag.
    void OnPolygonMouseEvent(d2aCanvasObjectMouseEvent& event);
    // Drags and clicks of the vertex handles of an edit copy in vertex mode.
    void OnHandleEvent(d2aHandleMouseEvent& event);
    // An open "move vertex" group ends with the edit.
    void DoEndEdit() override;

    // The list holding the vertex, null when none does; surfaces search
    // their holes too.
    virtual d2aVertexList* ListHolding(const d2aLineSegment* segment) const;
    // Whether the edge from the last vertex back to the first belongs to the
    // outline (false for polylines).
    virtual bool IsClosedOutline() const { return true; }
    // The box of the outline in the polygon's coordinates, as a spline or
    // as the plain vertex list, with the band.
    virtual d2aBoundingBox OutlineBox(bool spline) const;
    // The cached box becomes the outline's mapped by the matrix (children
    // do not widen it); the control polygon is added while the handles of a
    // splined outline show.
    void SetBoxFromOutline(const d2aAffineMatrix& matrix);
    // The band of the contour width around the outline (the caller owns it).
    d2aVertexList* Band() const;
    // The ring's vertices mapped through the local matrix, which itself is
    // left as it is.
    void FoldMatrixInto(d2aVertexList& ring) const;

    d2aSmrtPtr<d2aVertexList> m_segments;
    bool m_spline = false;
    bool m_showVertexMarkers = false;
    double m_contourwidth = 0;
    // The edit mode the copy was started in is vertex editing. Kept here
    // because every motion of a drag asks, and the mode only changes by
    // starting the edit anew.
    bool m_vertexEditing = false;

    // A small circle in the habitat's handle style on every vertex.
    void DrawVertexMarkers(d2aIterC& ic);
    // On an edit copy: the control points of a spline, the dashed box and
    // the edges that leave selected vertices.
    void DrawEditOverlay(d2aIterC& ic);
    // The edit mode that edits vertices; the edit style bit that leaves
    // them without handles; the snap features of a dragged vertex or edge.
    static constexpr std::uint16_t VertexMode = 1;
    static constexpr std::uint16_t NoVertexHandles = 2;
    static constexpr std::uint32_t VertexSnapFeatures = 0xfe3fffff;
    // The view's cursor by its role.
    static void ShowCursor(d2aIterC& ic, int id);
    void AddVertexHandle(d2aLineSegment* segment, d2aLineSegment* originalSegment, const wxString& name,
                         double x, double y, bool arcMid);
    // Parts of the vertex editing; each answers whether it took the event.
    bool OnVertexHandle(d2aPolyHandleL& handle, const wxMouseEvent& mouse, d2aIterC& ic, double x, double y);
    bool OnArcHandle(d2aPolyHandleL& handle, const wxMouseEvent& mouse, double x, double y);
    // Edge handles (d2aPolygonLEdgeHandles.cpp); false for events they leave
    // to others. Without Alt a drag on an edge inserts a vertex, with Alt it
    // moves the edge; a click toggles the edge's mark.
    static const wxString InsertRole;
    static const wxString SegmentRole;
    bool OnInsertHandle(d2aPolyHandleL& handle, const wxMouseEvent& mouse, d2aIterC& ic, double x, double y);
    bool OnSegmentHandle(d2aPolyHandleL& handle, const wxMouseEvent& mouse, d2aIterC& ic, double x, double y);
    // Parts of an edge drag: the grip and the edge at the press; both ends
    // follow the mouse; the moves of both ends as one step of the edited
    // polygon; the edge handles of a role go when it is released.
    void StoreEdgeGrip(d2aPolyHandleL& handle, double x, double y);
    void DragEdge(d2aPolyHandleL& handle, double x, double y);
    void SubmitEdgeMove(const wxPoint2DDouble& first, const wxPoint2DDouble& second,
                        d2aLineSegment* originalFirst);
    void ReleaseEdgeHandles(const wxString& role);
    // The vertex an insert handle added after its vertex goes to the edited
    // polygon too; the handle becomes that vertex's handle of the role.
    void CommitInsertedVertex(d2aPolyHandleL& handle, const wxString& vertexRole);
    // The handle for a press on the edge starting at the vertex at index,
    // handed the press so that it captures the drag.
    void StartEdgeHandle(const wxString& role, int index, d2aCanvasObjectMouseEvent& event);
    // The vertex after segment in the list that holds it, the first after
    // the last; null when no list holds it.
    d2aLineSegment* VertexAfter(const d2aLineSegment* segment) const;
    // The point as the copy's Snap flag and the habitat's engine snap it.
    void SnapVertexPoint(double& x, double& y) const;
    // The pin a wire gave a vertex handle: undoably parted from its
    // connections when the drag starts, joined to a pin it is dropped on.
    void DisconnectHandlePin(d2aPolyHandleL& handle);
    void ConnectHandlePin(d2aPolyHandleL& handle, d2aIterC& ic);
    void EndMoveGroup(d2aPolyHandleL& handle);
    // A vertex handle's drag moves its vertex in the copy; its release hands
    // the vertex's place to the edited polygon.
    void DragVertex(d2aPolyHandleL& handle, double x, double y);
    void CommitVertexMove(d2aPolyHandleL& handle);
    // Takes the handle's vertex out of the copy and the edited polygon.
    void RemoveVertexOf(d2aPolyHandleL& handle);
    // The Delete key: marked edges collapse onto their middles, the vertices
    // of selected handles go; at least two vertices stay.
    void DeleteMarkedAndSelected();
    bool KeepsTwoVertices() const;

    wxDECLARE_EVENT_TABLE();
};
