// A straight line between two points in its own coordinates, drawn as a
// stroke or, with a contour width, as a band flush with its ends.
#pragma once

#include <derav2a/canvas/d2aShape.h>

#include <cstdint>

class d2aHandleMouseEvent;

class d2aSLine : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aSLine);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    static d2aPropertyIdDouble* PropIdX1;
    static d2aPropertyIdDouble* PropIdX2;
    static d2aPropertyIdDouble* PropIdY1;
    static d2aPropertyIdDouble* PropIdY2;

    d2aSLine() = default;
    // The points are stored as given; the local matrix stays the identity.
    d2aSLine(double x1, double y1, double x2, double y2, double contourwidth = 0);
    d2aSLine(const d2aSLine& other, d2aCloneOptions options, d2aRefMap* refs);

    // With transform the point is mapped through the local matrix first.
    double GetPosX1(bool transform = true) const;
    double GetPosY1(bool transform = true) const;
    double GetPosX2(bool transform = true) const;
    double GetPosY2(bool transform = true) const;
    // The distance of the two end points as the parent sees them.
    double GetLength() const;
    // With afterinversion the point is given in the parent's coordinates.
    void SetPosXY1(double x, double y, bool afterinversion = true);
    void SetPosXY2(double x, double y, bool afterinversion = true);
    void SetPosXY12(double x1, double y1, double x2, double y2, bool afterinversion = true);

    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }
    std::int32_t GetPathType() const { return m_pathtype; }
    void SetPathType(std::int32_t pathType) { m_pathtype = pathType; }

    // The end objects belong to lines that carry them; a plain line has none.
    virtual void SetBegin(d2aCanvasObject*) {}
    virtual void SetEnd(d2aCanvasObject*) {}
    virtual d2aCanvasObject* GetBegin() const { return nullptr; }
    virtual d2aCanvasObject* GetEnd() const { return nullptr; }
    virtual void SetEndScaleX(double) {}
    virtual void SetEndScaleY(double) {}

    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    // Nothing unless the line is a snap target: then 0x100 offers the begin
    // and 0x200 the end point, and the canvas object the rest.
    bool RestrictToObject(d2aIterC& ic, const wxPoint2DDouble& point, wxPoint2DDouble& best,
                          std::uint32_t features, double threshold) override;
    bool EliminateMatrix() override;
    // One path: move to the begin, line to the end, with the contour width
    // and round ends.
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;

    // The line's own edit mode (1): a handle on either end. Other modes get
    // the canvas object's box handles, with rotation and skew.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    D2A_DECLARE_COPY_AND_XML()

    void OnHandleEvent(d2aHandleMouseEvent& event);
    void OnChar(wxKeyEvent& event);

    double m_x1 = 0;
    double m_y1 = 0;
    double m_x2 = 0;
    double m_y2 = 0;
    double m_contourwidth = 0;
    std::int32_t m_pathtype = 0;

private:
    static bool RegisterIds();
    static const bool sm_idsRegistered;

    wxDECLARE_EVENT_TABLE();
};
