// The closed round shapes, centred on their origin: the circle and the
// ellipse. Either is drawn plainly or, with a contour width, as a ring
// around its outline; either reports the tight box of its turned or
// skewed outline.
#pragma once

#include <derav2a/canvas/d2aWH.h>

#include <cstdint>

class d2aHandleMouseEvent;

class d2aCircle : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aCircle);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    static d2aPropertyIdDouble* PropIdRadius;

    d2aCircle() = default;
    d2aCircle(double x, double y, double radius, double contourwidth = 0);
    d2aCircle(const d2aCircle& other, d2aCloneOptions options, d2aRefMap* refs);

    double GetRadius() const { return m_radius; }
    void SetRadius(double radius);
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // Two half circles; with a contour width the ring as one outline, the
    // inner circle run the other way, joined by unstroked lines.
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;
    d2aVertexList* GetAsVertexList(bool& isPolygon) const override;
    // "pinc" at the centre, "pin1" to "pin8" round the circle from the top.
    bool GeneratePins(d2aPinClass* pinClass, int task, double x, double y, double margin) override;
    // Mode 1: a radius handle and a guide box; other modes the box handles.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    // The exact box of the mapped circle.
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;

    void OnHandleEvent(d2aHandleMouseEvent& event);

    double m_radius = 0;
    double m_contourwidth = 0;

private:
    static bool RegisterIds();
    static const bool sm_idsRegistered;

    wxDECLARE_EVENT_TABLE();
};

class d2aEllipse : public d2aWHCenter
{
    wxDECLARE_DYNAMIC_CLASS(d2aEllipse);

public:
    d2aEllipse() = default;
    // Width and height are the full axes.
    d2aEllipse(double x, double y, double width, double height, double contourwidth = 0);
    d2aEllipse(const d2aEllipse& other, d2aCloneOptions options, d2aRefMap* refs);

    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    // The contour width takes no part.
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // 128 points round the outline, carrying the contour width.
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;
    d2aVertexList* GetAsVertexList(bool& isPolygon) const override;
    bool GeneratePins(d2aPinClass* pinClass, int task, double x, double y, double margin) override;
    // The box handles of the width-height shapes, without children.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;

private:
    double m_contourwidth = 0;
};
