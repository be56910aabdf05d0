// The drawer that renders on a device context: a client DC on its display
// window for the length of a drawing pass, or a paint, printer or memory DC
// handed in from outside. Styles become pens, brushes, text colours and
// raster operations; clipping is kept as a device region.
#pragma once

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aShapeStamps.h>

#include <wx/dc.h>
#include <wx/region.h>

class d2aDcDrawer : public d2aDrawer2D
{
    wxDECLARE_DYNAMIC_CLASS(d2aDcDrawer);

public:
    d2aDcDrawer(int width = 0, int height = 0);
    ~d2aDcDrawer() override;

    // The DC of the next drawing pass; it is forgotten when that pass ends.
    void SetRenderDC(wxDC* dc);
    // The DC as every style set so far would have left it, text colours
    // included.
    wxDC* GetRenderDC() const override
    {
        ApplyTextColours();
        return m_renderDC;
    }
    bool IsExternalDc() const { return m_externalDc; }
    const wxRegion& GetClipRegion() const { return m_clipRegion; }

    wxBitmap GetBuffer() const override { return wxBitmap(); }
    void SetBufferSize(int width, int height) override;
    void BlitBuffer(wxDC*, wxRect, const wxPoint& = wxPoint(0, 0)) override {}
    wxBitmap GetSubBitmap(wxRect rect) const override;

    void ResetStyle() override;

    D2A_DECLARE_DEVICE_CLIPPING()

    // Shapes with device-context fast paths.
    void DrawPolyPolygon(const std::vector<d2aSmrtPtr<d2aVertexList>>& lists, int fillStyle) override;
    void DrawLine(double startX, double startY, double endX, double endY) override;
    void DrawXCross(double x, double y, double width, double height) override;
    void DrawRoundedRectangle(double x, double y, double width, double height, double radius,
                              bool pixelSize = false) override;
    void DrawCircle(double x, double y, double radius) override;
    void DrawEllipse(double xc, double yc, double width, double height) override;
    void DrawDevicePoints(const std::vector<wxPoint>& points) override;
    void DeviceDrawAnnotation(const wxString& text, int x, int y, const wxFont& font) override;

    // Images and text.
    void DrawImage(const wxImage& image, double x, double y, double width, double height,
                   unsigned char opacity = 255) override;
    void DrawImage(const d2aImageRGBA& image, double x, double y, double width, double height,
                   unsigned char opacity = 255) override;

    // A bitmap at the rounded device position; only its frame in the
    // inverting wireframe style.
    void DeviceDrawBitmap(const wxBitmap& bitmap, double x, double y, bool useMask);

protected:
    void DoSetDrawStyle(d2aDrawStyle style) override;
    void DoSetActiveStroke() override;
    void DoSetActiveFill() override;

    void DeviceDrawPolygon(int n, bool spline, int fillStyle) override;
    void DeviceDrawLines(int n, bool spline) override;
    void DeviceDrawLine(double startX, double startY, double endX, double endY) override;
    void DeviceDrawHorizontalLine(int xStart, int y, int xEnd, bool useStrokeColour) override;
    void DeviceDrawVerticalLine(int x, int yStart, int yEnd, bool useStrokeColour) override;
    void DeviceDrawPixel(int x, int y, unsigned char r, unsigned char g, unsigned char b,
                         unsigned char a) override;

    void DrawCharFreetype(wxChar c) override;
    void DrawCharDc(wxChar c) override;
    void DrawTextDc(const wxString& text, double x, double y) override;

    // Half up, as device coordinates are rounded.
    static int Round(double v);
    // Axis-aligned and evenly scaled, possibly mirrored: text can be drawn
    // as whole strings.
    static bool IsUprightUniform(const d2aAffineMatrix& m);
    void SetClipRect(const wxRect& rect);
    // An ellipse of the DC's pen and brush in the device rectangle.
    void DeviceEllipse(const wxRect& r);
    // A line in the DC's pen, or in a thin pen of the stroke colour.
    void DrawStrokeLine(int x1, int y1, int x2, int y2, bool useStrokeColour);

    // In an inverting draw style, outside the mask pass of DrawInverted.
    bool Inverting() const;
    // Draws through a mask and inverts the pixels under it.
    void DrawInverted(const wxRect& box, const std::function<void()>& draw);
    wxRect DevicePointsBox(int n) const;

    // The pass steps shared with the memory drawer: styles put on the fresh
    // DC, clipping removed, text map mode.
    void PrepareRenderDC();
    // The raster operation is only set where a DC is present.
    void SetLogicalFunction(wxRasterOperationMode mode);
    // True (and "no renderDc set" reported) when there is no DC.
    bool MissingDC() const;
    // Fast paths need plain fills and an unmoved user space.
    bool FastPathApplies() const;
    // The active fill is a two-colour hatch that paints.
    bool TwoColourHatch() const;
    // A shape in the second colour of a two-colour hatch, then in the DC's
    // hatch brush and pen.
    void PaintTwoColourHatch(const std::function<void()>& shape);
    bool StrokeVisible() const;
    wxColour StrokeColour() const { return wxColour(m_strokeR, m_strokeG, m_strokeB, m_strokeAlpha); }
    // The device clip rectangle and world clip box from the region.
    void ClipRectFromRegion();
    void ApplyRegionToDC();
    // Polygon region of the first n device points, moved by the DC origin.
    wxRegion DeviceRegion(int n, wxPolygonFillMode fillStyle);
    // A polygon of device points in the active fill's gradient.
    virtual void FillGradient(int n, const wxPoint2DDouble* points);
    // The masked-transparent stipple: the fill colour where the stipple is
    // set, the old pixels elsewhere.
    void DrawMaskedStipple(int n, const wxPoint* points, wxPolygonFillMode rule);
    // A masked stipple as a brush bitmap in the fill's colours: where the
    // stipple's mask is opaque the first colour, elsewhere the second, or
    // nothing (fully transparent) when clearBackground is set.
    static wxBitmap ExpandMaskedStipple(const d2aFill& fill, bool clearBackground);
    // The outline of a fill the primitives paint themselves.
    void DrawClosedOutline(int n, const wxPoint* points);
    int PenWidth(float width, bool pixels) const;
    wxPoint DeviceOrigin() const;

    // How a small shape of the device primitives is drawn: through the DC,
    // from the pixels kept of an earlier drawing of it (done), or through
    // the DC and then kept.
    enum class StampState { Direct, Done, Keep };
    // The DC drawer draws every shape itself; a drawer that owns its pixels
    // may answer from the stamps it keeps. box: the device pixels the shape
    // may touch.
    virtual StampState BeginStamp(const d2aStampKey&, const wxRect&) { return StampState::Direct; }
    // The shape that BeginStamp wanted kept has been drawn.
    virtual void EndStamp() {}
    // The key of a shape of the given kind through device points, and in box
    // the points' box widened by the pen and what smoothing adds to it; no
    // kind where the key has no room for the points.
    d2aStampKey StampOf(int kind, const wxPoint* points, int n, wxRect& box) const;
    template <typename Draw> void DrawStamped(const d2aStampKey& key, const wxRect& box, Draw&& draw)
    {
        const StampState state = BeginStamp(key, box);
        if (state == StampState::Done)
            return;
        draw();
        if (state == StampState::Keep)
            EndStamp();
    }

    // A stroke's colour becomes the DC's text colour only when something that
    // uses it is drawn: DC text, a bitmap, a stipple. A graphics context
    // makes its font again for every new text colour, and the strokes of a
    // drawing change far more often than such things are drawn.
    void WantTextForeground(const wxColour& colour);
    // The text colour asked for last put on the DC, where it differs.
    void ApplyTextColours() const;

    wxDC* m_renderDC = nullptr;
    bool m_externalDc = false;
    mutable bool m_textForegroundWanted = false;
    wxColour m_textForeground;
    wxRegion m_clipRegion;
    bool m_invertingPass = false;
};
