// A drawer without output, for hit tests and extent computations that need
// the mapping, transforms, styles and text measuring but must not paint.
#pragma once

#include <derav2a/artbase/d2aDrawer2D.h>

// Code written against d2aDrawer2D can run with this class unchanged: the drawing overrides have
// empty bodies, while whatever the base computes before or beside them still works. Two kinds of
// call differ: the pixel transfers report a misuse, and the begin and end calls keep count.
class d2aBlindDrawer2D : public d2aDrawer2D
{
    wxDECLARE_DYNAMIC_CLASS(d2aBlindDrawer2D);

public:
    d2aBlindDrawer2D(int width = 100, int height = 100);

    // The bitmap is an invalid one, so test IsOk() before using it; GetSubBitmap by contrast hands
    // out one with a size.
    wxBitmap GetBuffer() const override { return wxBitmap(); }
    void SetBufferSize(int width, int height) override;
    void BlitBuffer(wxDC* dc, wxRect rect, const wxPoint& bufferpos = wxPoint(0, 0)) override;
    wxBitmap GetSubBitmap(wxRect rect) const override;

    void DrawVpath(const d2aVpath*) override {}
    void DrawPolygon(const d2aVertexList*, bool = false, int = wxODDEVEN_RULE) override {}
    void DrawPolygon(const d2aVertexArray*, bool = false, int = wxODDEVEN_RULE) override {}
    void DrawLines(const d2aVertexList*, bool = false) override {}
    void DrawLines(const d2aVertexArray*, bool = false) override {}
    void DrawLine(double, double, double, double) override {}
    void DrawArc(double, double, double, double, double, double, bool) override {}
    void DrawEllipticArc(double, double, double, double, double, double, bool) override {}
    void DrawRoundedRectangle(double, double, double, double, double, bool = false) override {}
    void DrawCenterRoundedRectangle(double, double, double, double, double, bool = false) override {}
    void DrawCircle(double, double, double) override {}
    void DrawEllipse(double, double, double, double) override {}
    void DrawImage(const wxImage&, double, double, double, double, unsigned char = 255) override {}
    void DrawImage(const d2aImageRGBA&, double, double, double, double, unsigned char = 255) override {}
    void DrawPoint(double, double) override {}
    void DeviceDrawAnnotation(const wxString&, int, int, const wxFont&) override {}

    // The clip calls leave no trace here, so a push without its pop does no harm and hit tests are
    // not cut off by a region set for painting.
    void SetClippingRegion(double, double, double, double) override {}
    void SetClippingRegion(const d2aVertexList*, bool = false, wxPolygonFillMode = wxODDEVEN_RULE) override {}
    void ExtendClippingRegion(const d2aVertexList*, bool = false, wxPolygonFillMode = wxODDEVEN_RULE,
                              wxRegionOp = wxRGN_AND) override
    {
    }
    void ExtendAndPushClippingRegion(const d2aVertexList*, bool = false, wxPolygonFillMode = wxODDEVEN_RULE,
                                     wxRegionOp = wxRGN_AND) override
    {
    }
    void PopClippingRegion() override {}
    void SetClippingRegionDev(int, int, int, int) override {}
    void DestroyClippingRegion() override {}

    // These two are not empty, so that an unbalanced pair shows up in a run without output as
    // well.
    void BeginDraw() override;
    void EndDraw() override;

protected:
    // The hooks for a device's pen, brush and raster mode have nothing to set.
    void DoSetDrawStyle(d2aDrawStyle) override {}
    void DoSetActiveStroke() override {}
    void DoSetActiveFill() override {}
};
