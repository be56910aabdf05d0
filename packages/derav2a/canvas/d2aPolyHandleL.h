// The handle of one vertex (or of an arc's mid-point) of a polygon's edit
// copy, bound to that vertex in the copy and to the same vertex in the
// edited polygon, so that a drag on the copy can be handed on to it.
#pragma once

#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/general/d2aCommand.h>

class d2aPin;

class d2aPolyHandleL : public d2aHandle
{
    wxDECLARE_DYNAMIC_CLASS(d2aPolyHandleL);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    // Where an edge drag started: the grip point and the edge's two
    // vertices at the press. Never saved.
    static d2aPropertyIdDouble* PropIdTmpXIH;
    static d2aPropertyIdDouble* PropIdTmpYIH;
    static d2aPropertyIdDouble* PropIdTmpXIV1;
    static d2aPropertyIdDouble* PropIdTmpYIV1;
    static d2aPropertyIdDouble* PropIdTmpXIV2;
    static d2aPropertyIdDouble* PropIdTmpYIV2;

    // A handle named "dummy" at (0, 0) with no parent and no vertex.
    d2aPolyHandleL();
    // At the vertex's end point.
    d2aPolyHandleL(d2aCanvasObject* parent, d2aLineSegment* segment, d2aLineSegment* originalSegment,
                   const wxString& name);
    // At the given point (an arc's mid-point).
    d2aPolyHandleL(d2aCanvasObject* parent, d2aLineSegment* segment, d2aLineSegment* originalSegment,
                   const wxString& name, double x, double y);
    // A copy has neither a pin nor a drag under way.
    d2aPolyHandleL(const d2aPolyHandleL& other, d2aCloneOptions options, d2aRefMap* refs);

    // The role by name, without a copy of it: drags ask at every motion.
    bool IsNamed(const wxString& name) const { return GetHandleName() == name; }
    d2aLineSegment* GetSegment() const { return m_segment.Get(); }
    d2aLineSegment* GetOriginalSegment() const { return m_originalSegment.Get(); }
    void SetSegments(d2aLineSegment* segment, d2aLineSegment* originalSegment);
    bool GetArcMid() const { return m_arcMid; }
    void SetArcMid(bool arcMid) { m_arcMid = arcMid; }
    bool GetDragging() const { return m_dragging; }
    void SetDragging(bool dragging) { m_dragging = dragging; }
    d2aPin* GetPin() const;
    void SetPin(d2aPin* pin);
    // The "move vertex" group a press opened, until its release.
    d2aCommandGroup* GetCommandGroup() const { return m_group.Get(); }
    void SetCommandGroup(d2aCommandGroup* group) { m_group = group; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    static bool RegisterIds();
    static const bool sm_idsRegistered;

    bool m_dragging = false;
    d2aLineSegmentPtr m_segment;
    d2aLineSegmentPtr m_originalSegment;
    bool m_arcMid = false;
    d2aSmrtPtr<d2aCanvasObject> m_pin;
    d2aAutoZeroPtr<d2aCommandGroup> m_group;
};
