// The anti-aliased drawers: render with sub-pixel accuracy and alpha blending
// into a pixel buffer in memory, a 24-bit wxImage or a 32-bit RGBA image.
#pragma once

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aImageRGBA.h>

#include <wx/image.h>
#include <wx/region.h>

#include <memory>

struct d2aAggCommon;
class d2aAggTarget;

// The compositing operation that means plain alpha blending: the renderers
// never hand it to the compositing pixel format, whose table ends before it.
constexpr int d2aAGG_PLAIN_BLEND = 24;

class d2aAggDrawerBase : public d2aDrawer2D
{
    wxDECLARE_ABSTRACT_CLASS(d2aAggDrawerBase);

public:
    d2aAggDrawerBase(int width, int height);
    ~d2aAggDrawerBase() override;

    void BlitBuffer(wxDC* dc, wxRect rect, const wxPoint& bufferpos = wxPoint(0, 0)) override;
    void ShiftBuffer(int dxy, bool yshift) override;
    void ResetStyle() override;

    void DrawPolygon(const d2aVertexList* list, bool spline = false, int fillStyle = wxODDEVEN_RULE) override;
    void DrawPolygon(const d2aVertexArray* array, bool spline = false,
                     int fillStyle = wxODDEVEN_RULE) override;
    void DrawPolyPolygon(const std::vector<d2aSmrtPtr<d2aVertexList>>& lists, int fillRule) override;
    void DrawLines(const d2aVertexList* list, bool spline = false) override;
    void DrawLines(const d2aVertexArray* array, bool spline = false) override;
    void DrawRoundedRectangle(double x, double y, double width, double height, double radius,
                              bool pixelSize = false) override;
    void DrawCircle(double x, double y, double radius) override;
    void DrawEllipse(double xc, double yc, double width, double height) override;
    void DrawImage(const wxImage& image, double x, double y, double width, double height,
                   unsigned char opacity = 255) override;
    void DrawImage(const d2aImageRGBA& image, double x, double y, double width, double height,
                   unsigned char opacity = 255) override;

    D2A_DECLARE_DEVICE_CLIPPING()
    bool HasAlpha() const override { return true; }

    const wxRegion& GetClipRegion() const { return m_clipRegion; }
    int GetCompositingOperation() const { return m_compOp; }
    // Pixel width of the active stroke as the renderer widens lines.
    double GetStrokePixelWidth() const;

    // Renders the rasterizer's coverage.
    virtual void RenderSolid(bool useFill);
    virtual void RenderGradient(bool radial);
    virtual void RenderPattern();
    // Brings the renderers' clip box in line with the device clip rectangle.
    virtual void ApplyClipBox();

protected:
    // The renderer for the current compositing operation, and every one.
    virtual d2aAggTarget& Target() = 0;
    virtual void ForEachTarget(const std::function<void(d2aAggTarget&)>& apply) = 0;
    // Bytes per pixel and the first byte of the buffer.
    virtual int BytesPerPixel() const = 0;
    virtual unsigned char* BufferPixels() = 0;
    // The part of the buffer as a bitmap (the rectangle inside the buffer).
    virtual wxBitmap BufferPart(const wxRect& rect) const = 0;
    // Points every renderer at the buffer's pixels.
    void AttachBuffer();
    // The top-left part of the old buffer that fits the new one.
    void CopyOverlap(unsigned char* to, int toWidth, int toHeight, const unsigned char* from, int fromWidth,
                     int fromHeight) const;
    // The buffer size after a new buffer was put in place.
    void AdoptSize(int width, int height);

    void DoSetDrawStyle(d2aDrawStyle style) override;
    void DoSetActiveStroke() override;
    void DoSetActiveFill() override;
    void DrawCharStroke(wxChar c) override;
    void DrawCharFreetype(wxChar c) override;
    // Small upright text is laid on whole pixels and drawn from the spans
    // FreeType gives its glyphs, as the memory-DC drawer draws it.
    void DrawTextFreetype(const wxString& text, double x, double y) override;
    void DrawCharDc(wxChar c) override;
    void DeviceDrawPixel(int x, int y, unsigned char r, unsigned char g, unsigned char b,
                         unsigned char a) override;

    wxRegion m_clipRegion;
    int m_compOp = d2aAGG_PLAIN_BLEND;
    std::unique_ptr<d2aAggCommon> m_agg;

private:
    // Path of the drawer from vertices, in user units; the number of points.
    // Appended, the vertices become one more closed ring of the path.
    template <typename Vertices>
    int BuildPath(const Vertices& vertices, const d2aLineSegment* previous, bool append = false);
    template <typename Vertices>
    void PolygonOf(const Vertices* vertices, const Vertices* splined, int fillRule);
    template <typename Vertices> void LinesOf(const Vertices* vertices);
    // Fills and strokes the drawer's path as one closed shape, by the fill
    // rule (wxODDEVEN_RULE or wxWINDING_RULE).
    void FillAndStrokePath(int fillRule);
    void FillPath(int fillRule);
    void StrokePath(bool close);
    bool ToBeFilled() const;
    bool ToBeStroked() const;
    void RenderFill();
    void RenderImage(const unsigned char* pixels, int width, int height, bool rgbOrder, double x, double y,
                     double w, double h, unsigned char opacity, double radius);
    // The region of a polygon of world vertices in buffer pixels.
    wxRegion PolygonRegion(const d2aVertexList* list, bool spline, wxPolygonFillMode fillStyle);
    void ClipRectFromRegion();
    // Nothing drawn until the clipping changes.
    void ClipEverything();
};

// Renders into a 24-bit wxImage.
class d2aAggDrawer : public d2aAggDrawerBase
{
    wxDECLARE_DYNAMIC_CLASS(d2aAggDrawer);

public:
    d2aAggDrawer(int width = 0, int height = 0);
    explicit d2aAggDrawer(const wxBitmap& bitmap);
    ~d2aAggDrawer() override;

    wxBitmap GetBuffer() const override;
    void SetBufferSize(int width, int height) override;
    void SetBuffer(const wxBitmap& bitmap) override;
    wxBitmap GetSubBitmap(wxRect rect) const override;
    const wxImage& GetImageBuffer() const { return m_buffer; }

protected:
    d2aAggTarget& Target() override;
    void ForEachTarget(const std::function<void(d2aAggTarget&)>& apply) override;
    int BytesPerPixel() const override { return 3; }
    unsigned char* BufferPixels() override { return m_buffer.GetData(); }
    wxBitmap BufferPart(const wxRect& rect) const override;

private:
    wxImage m_buffer;
    std::unique_ptr<d2aAggTarget> m_target;
};

// Renders into a 32-bit RGBA image (blue, green, red, alpha bytes), with a
// second renderer that blends by a compositing operation.
class d2aAggDrawerRgba : public d2aAggDrawerBase
{
    wxDECLARE_DYNAMIC_CLASS(d2aAggDrawerRgba);

public:
    d2aAggDrawerRgba(int width = 0, int height = 0);
    ~d2aAggDrawerRgba() override;

    wxBitmap GetBuffer() const override;
    void SetBufferSize(int width, int height) override;
    void SetBuffer(const wxBitmap& bitmap) override;
    wxBitmap GetSubBitmap(wxRect rect) const override;
    const d2aImageRGBA& GetImageBuffer() const { return m_buffer; }

protected:
    d2aAggTarget& Target() override;
    void ForEachTarget(const std::function<void(d2aAggTarget&)>& apply) override;
    int BytesPerPixel() const override { return 4; }
    unsigned char* BufferPixels() override { return m_buffer.GetData(); }
    wxBitmap BufferPart(const wxRect& rect) const override;
    void DoSetDrawStyle(d2aDrawStyle style) override;

private:
    void Premultiply();

    d2aImageRGBA m_buffer;
    std::unique_ptr<d2aAggTarget> m_plain;
    std::unique_ptr<d2aAggTarget> m_blend;
};
