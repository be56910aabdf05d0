// A canvas object whose whole geometry is one vector path: the common form
// in which shapes hand out their outlines.
#pragma once

#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aCanvasObject.h>

#include <cstdint>
#include <memory>

class d2aVectorPath : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aVectorPath);

public:
    d2aVectorPath();
    // Takes the path over (null: an empty one).
    explicit d2aVectorPath(d2aVpath* segments);
    // Copies every segment: the copy shares nothing with its source.
    d2aVectorPath(const d2aVectorPath& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aVectorPath() override;

    d2aVpath* GetSegments() const { return m_segments.get(); }
    // Not 0: the path is drawn as a band of this width around it.
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }
    // End style of the band (0 rectangular, 1 rounded, 2 extended ends).
    std::int32_t GetPathType() const { return m_pathtype; }
    void SetPathType(std::int32_t pathType);

    void DoRender(d2aIterC& ic, int clipparent) override;
    // The end point of every segment, the control points of curves and the
    // whole circle of an arc, grown by the full contour width.
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    // Anywhere in the box that found the object: a fill hit.
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    // One copy of this path; with transform its segments are mapped through
    // the local matrix and the copy's matrix is the identity, so that the
    // copy lies where this path lies and is not moved a second time.
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;
    // With 0x2000 the end point of every segment, as stored, is a target;
    // the rest is the canvas object's.
    bool RestrictToObject(d2aIterC& ic, const wxPoint2DDouble& point, wxPoint2DDouble& best,
                          std::uint32_t features, double threshold) override;
    // Maps every point into the parent's coordinates. Curves stay curves (a
    // mapped control polygon is the mapped curve); arcs stay arcs where the
    // matrix keeps circles round and become lines where it would not.
    bool EliminateMatrix() override;
    // Polygons and polylines of the path in its parent's coordinates: a
    // plain polygon or polyline path under a moving matrix keeps its arcs;
    // anything else becomes point runs, filled parts as polygons and, where
    // parts are not stroked, the stroked runs as polylines after them.
    d2aCanvasObjectList* ConvertToCanvasObjects() const;

protected:
    D2A_DECLARE_COPY_AND_XML()

private:
    std::unique_ptr<d2aVpath> m_segments;
    double m_contourwidth = 0;
    std::int32_t m_pathtype = 0;
};
