// An open line through line and arc vertices: the polygon without the edge
// from the last vertex back to the first. It may carry a begin and an end
// object (arrow heads and the like) turned along the line at its ends, and
// pins at its ends and anywhere on it. Every wire is one.
#pragma once

#include <derav2a/canvas/d2aEndObjects.h>
#include <derav2a/canvas/d2aPolygonL.h>

class d2aCanvasCommandProcessor;

// Walk events sent around the walk of the begin and end objects.
extern const int d2aWalkEvent_DerivedMembersStart;
extern const int d2aWalkEvent_DerivedMembersEnd;

class d2aPolylineL : public d2aPolygonL
{
    wxDECLARE_DYNAMIC_CLASS(d2aPolylineL);

public:
    // The GeneratePins flag of new polylines.
    static inline bool GeneratePinsDefault = false;

    d2aPolylineL();
    // Shares the list (null: a new empty one).
    explicit d2aPolylineL(d2aVertexList* segments, bool spline = false);
    // The begin and end objects are cloned with the same options.
    d2aPolylineL(const d2aPolylineL& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aPolylineL() override;

    // The objects drawn at the first and at the last vertex (null: none);
    // they take the polyline's drawing.
    d2aCanvasObject* GetBegin() const { return m_ends.GetBegin(); }
    d2aCanvasObject* GetEnd() const { return m_ends.GetEnd(); }
    void SetBegin(d2aCanvasObject* object);
    void SetEnd(d2aCanvasObject* object);
    // Scale factors of the begin and end objects.
    double GetEndScaleX() const { return m_ends.GetScaleX(); }
    double GetEndScaleY() const { return m_ends.GetScaleY(); }
    void SetEndScaleX(double scale);
    void SetEndScaleY(double scale);
    // End shape of the band: 0 rectangular, 1 rounded, 2 extended ends.
    int GetPathType() const { return m_pathtype; }
    void SetPathType(int pathType);
    // Kept and stored only.
    int GetPathCornerType() const { return m_pathCornerType; }
    void SetPathCornerType(int cornerType) { m_pathCornerType = cornerType; }
    // Filled exactly when the line has a band.
    void SetContourWidth(double width) override;

    // Where the begin (or end) object is drawn: scaled, turned along the
    // line into it from that end, moved onto the end vertex.
    d2aAffineMatrix GetBeginPlacement() const;
    d2aAffineMatrix GetEndPlacement() const;

    // Pins (d2aPolylineLPins.cpp).
    d2aPin* FindBeginPin() const;
    d2aPin* FindEndPin() const;
    // "begin" and "end" pins where missing and a new "dynamic" pin on the
    // line nearest to (x, y), a point in the parent's coordinates.
    bool GeneratePins(d2aPinClass* toConnectTo, int task, double x, double y, double margin) override;
    // Drops the unconnected temporary pins and makes pins for a pin of
    // another object that touches the line.
    bool GeneratePinToConnect(d2aIterC& ic, d2aPin* pin, double margin, bool generate) override;
    // The point of the line nearest to (x, y); world, when given, maps the
    // parent's coordinates further (point and result are in its target
    // coordinates). False for fewer than two vertices.
    bool FindNearestPoint(const d2aAffineMatrix* world, double x, double y, double& xn, double& yn) const;
    // The point of the line reached from (x, y) by one horizontal or vertical
    // move, the shortest such move; false when there is none.
    bool FindNearestPointAxis(const d2aAffineMatrix* world, double x, double y, double& xn, double& yn) const;
    // Moves a dynamic pin of this line onto the line near a point of the
    // parent's coordinates (the axis point unless it is over twice as far
    // as the nearest one); with undo through the drawing's commands.
    bool MoveDynamicPinCloseTo(d2aPin* pin, const wxPoint2DDouble& point, bool undo);
    // The vertex (or the edge's start vertex) under the pin, null when the
    // line is not hit there; its index, -1 when not hit.
    d2aLineSegment* FindSegmentAtPin(const d2aPin* pin, double margin) const;
    int FindSegmentIndexAtPin(const d2aPin* pin, double margin) const;
    // Position of a vertex by index: 0 the first, -1 or count - 1 the last;
    // an index beyond the list leaves x and y alone.
    void GetPosXYPoint(int index, double& x, double& y, bool transform = true) const;
    // Removes vertices that add nothing: with removeDoubles those that
    // repeat the next one, and those where the line turns back on itself.
    // Each removal is repeated on mirror as a stored command, when given.
    void RemoveRedundantPoints(d2aPolygonL* mirror, bool removeDoubles);
    // Removes repeated vertices and the middle of three that share an x or
    // a y; used after a wire was drawn. With a processor each removal is a
    // stored command, else it is made directly and not marked pending.
    void RemoveRedundantAxisPoints(d2aCanvasCommandProcessor* processor = nullptr);

    // Canvas object operations.
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;
    d2aVertexList* GetAsVertexList(bool& isPolygon) const override;
    // One object per edge from the first vertex on: no closing edge.
    d2aCanvasObjectList* GetAsLinesArcs(bool transform = true) const override;
    bool LinkReference(d2aObject* other) override;
    d2aCanvasObject* GetDerivedObject(std::size_t index) const override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;
    // The end objects are walked too.
    bool WalksPropertiesAndChildrenOnly() const override
    {
        return !GetBegin() && !GetEnd() && d2aPolygonL::WalksPropertiesAndChildrenOnly();
    }
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    bool IsClosedOutline() const override { return false; }
    // The open outline's box with the band and the placed end objects.
    d2aBoundingBox OutlineBox(bool spline) const override;

    // The Delete key on an edit copy.
    void OnPolylineChar(wxKeyEvent& event);

private:
    // The object at one end and the scope that places it.
    void RenderEndObject(d2aIterC& ic, d2aCanvasObject* object, const d2aAffineMatrix& placement, int layer);
    bool HitEndObject(d2aIterC& ic, d2aHitEvent& hitEvent, d2aCanvasObject* object,
                      const d2aAffineMatrix& placement, int index);
    void RenderRoundedBand(d2aIterC& ic);
    // The vertex list with arcs flattened, or as its open spline; null when
    // the list itself serves (no arcs, no spline).
    d2aVertexList* FlatLine(double aberration) const;

    d2aEndObjects m_ends;
    int m_pathtype = 0;
    int m_pathCornerType = 0;

    wxDECLARE_EVENT_TABLE();
};
