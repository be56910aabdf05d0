// A polygon with holes: the outer ring is the polygon's own vertex list and
// every hole a further closed ring in the same coordinates. One running
// index addresses the vertices of all rings, so that hit records, commands
// and the vertex handles of the edit copy reach hole vertices as they reach
// those of the outer ring.
#pragma once

#include <derav2a/canvas/d2aPolygonL.h>

#include <vector>

class d2aSurface : public d2aPolygonL
{
    wxDECLARE_DYNAMIC_CLASS(d2aSurface);

public:
    d2aSurface() = default;
    // The holes are copied vertex by vertex.
    d2aSurface(const d2aSurface& other, d2aCloneOptions options, d2aRefMap* refs);

    const std::vector<d2aSmrtPtr<d2aVertexList>>& GetHoles() const { return m_holes; }
    // Shares the list.
    void AddHole(d2aVertexList* hole);

    // A surface has no band.
    void SetContourWidth(double) override {}
    double GetContourWidth() const override { return 0; }

    // By running index: the outer ring's n vertices are 0 to n - 1 and n
    // stands after its last one; the first hole's vertices follow from
    // n + 1, and so on through the holes.
    bool InsertSegment(int index, d2aLineSegment* segment) override;
    bool RemoveSegment(double& x, double& y, d2aLineSegment* segment = nullptr,
                       bool transform = true) override;
    void SetPosXYSegment(d2aLineSegment* segment, double x, double y, bool afterInversion = true) override;
    int GetIndexSegment(const d2aLineSegment* segment) const override;
    // An after-last index gives the end of its ring; false for an index
    // beyond all rings.
    bool GetSegmentAt(d2aVertexList::iterator& position, int index) override;
    d2aVertexList* GetSegmentsForIndex(int index) const override;
    // A point inside a hole, or on its outline, misses the surface.
    bool PointOnOutline(d2aHitResult& result, const wxPoint2DDouble& point, double margin) const override;

    // The outer ring and every hole of two vertices or more as one figure
    // filled by the winding rule.
    void DoRender(d2aIterC& ic, int clipparent) override;
    // A hit on a hole names the hole's vertex or edge by running index.
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    // In vertex mode the hole vertices get handles beside the outer ring's.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

    // Conversions (d2aSurfaceConvert.cpp), every result with the surface's
    // stroke, fill, layer and drawing. One vector path: the outer ring, then
    // each hole of two vertices or more reached and left by unstroked lines,
    // so that the whole figure is one closed path.
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;
    // One object for the outer ring, then one for every hole, in the
    // surface's place; with transform the outer ring's has its matrix folded
    // into its vertices, the holes' always have. Polylines are closed by a
    // last vertex on their first.
    d2aCanvasObjectList* GetAsPolygons(bool transform = true) const override;
    d2aCanvasObjectList* GetAsPolylines(bool transform = true) const override;
    // No single list holds the holes.
    d2aVertexList* GetAsVertexList(bool&) const override { return nullptr; }
    // Every ring, holes included, takes the matrix into its vertices.
    bool EliminateMatrix() override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    d2aVertexList* ListHolding(const d2aLineSegment* segment) const override;
    // After the polygon's: the number of holes, and a "hole" element of
    // "xy" elements for each.
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;

    // The edges and vertices of holes on an edit copy; the outer ring is
    // left to the polygon's handlers.
    void OnSurfaceMouseEvent(d2aCanvasObjectMouseEvent& event);
    void OnSurfaceHandleEvent(d2aHandleMouseEvent& event);

private:
    // A polygon-like object per ring, as GetAsPolygons describes.
    template <class Ring>
    d2aCanvasObjectList* RingsAs(bool transform) const;
    // The ring of a running index and the position in it; false beyond all
    // rings.
    bool Locate(int index, d2aVertexList*& ring, int& position) const;
    // The running index of a ring's first vertex; -1 for no ring of this.
    int FirstIndexOf(const d2aVertexList* ring) const;
    void OnHoleVertex(d2aPolyHandleL& handle, const wxMouseEvent& mouse, d2aIterC& ic, double x, double y);
    void OnHoleInsert(d2aPolyHandleL& handle, const wxMouseEvent& mouse, double x, double y);
    void OnHoleEdge(d2aPolyHandleL& handle, const wxMouseEvent& mouse, double x, double y);

    std::vector<d2aSmrtPtr<d2aVertexList>> m_holes;

    wxDECLARE_EVENT_TABLE();
};
