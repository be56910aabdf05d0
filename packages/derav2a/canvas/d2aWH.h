// The abstract roots of the rectangle family: shapes given by a width and a
// height from their origin, and those of them centred on their origin.
#pragma once

#include <derav2a/canvas/d2aShape.h>

class d2aWH : public d2aCanvasObject
{
    wxDECLARE_ABSTRACT_CLASS(d2aWH);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    static d2aPropertyIdDouble* PropIdWidth;
    static d2aPropertyIdDouble* PropIdHeight;

    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    void SetWidth(double width);
    void SetHeight(double height);

    // The box through (0, 0) and (width, height), either may be negative.
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    // The closed outline (0, 0), (0, h), (w, h), (w, 0).
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;
    // The outline with its arcs flattened, one vertex a segment end; always
    // a polygon.
    d2aVertexList* GetAsVertexList(bool& isPolygon) const override;
    // The box handles of every object on the copy, without its children,
    // with rotation and skew.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    d2aWH(double x = 0, double y = 0, double width = 0, double height = 0);
    d2aWH(const d2aWH& other, d2aCloneOptions options, d2aRefMap* refs);

    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    // The hit margin of the family: half the stroke plus the hit margin.
    static double HitMargin(const d2aIterC& ic);
    // Edit mode 1: the box handles resize, turn and skew the copy through
    // its matrix alone; width and height stay. Other modes and handles go
    // on to the canvas object's handlers.
    void OnHandleEvent(d2aHandleMouseEvent& event);
    // Takes the event's box: placed at its minimum corner, its size.
    void OnResizeEvent(class d2aCanvasObjectEvent& event);

    double m_width = 0;
    double m_height = 0;

private:
    static bool RegisterIds();
    static const bool sm_idsRegistered;

    wxDECLARE_EVENT_TABLE();
};

class d2aWHCenter : public d2aWH
{
    wxDECLARE_ABSTRACT_CLASS(d2aWHCenter);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    static d2aPropertyIdDouble* PropIdWidth;
    static d2aPropertyIdDouble* PropIdHeight;

protected:
    d2aWHCenter(double x = 0, double y = 0, double width = 0, double height = 0) : d2aWH(x, y, width, height)
    {
    }
    d2aWHCenter(const d2aWHCenter& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aWH(other, options, refs)
    {
    }

private:
    static bool RegisterIds();
    static const bool sm_idsRegistered;
};
