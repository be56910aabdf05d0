// The abstract drawer: maps world coordinates to device pixels, keeps the
// transform stack, the styles and their draw-style substitution, and reduces
// world shapes to the device primitives each concrete drawer provides.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aPolygonScanFill.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/general/d2aEvent.h>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/region.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

class d2aImageRGBA;
class d2aVpath;

enum d2aDrawStyle : int32_t {
    d2aFILLED = 0,
    d2aWIREFRAME = 1,
    d2aWIREFRAME_ZERO_WIDTH = 2,
    d2aWIREFRAME_INVERT = 3,
    d2aWIREFRAME_INVERT_ZERO_WIDTH = 4,
    d2aFIX_STYLE = 5,
    d2aFIX_STYLE_INVERT = 6
};

// Sent to the display window when the mapping changed; the event object is
// the drawer.
wxDECLARE_EVENT(d2aEVT_MAPPING_CHANGED, d2aEvent);

using d2aClipRegionList = std::list<wxRegion>;

// The clipping and drawing-pass overrides of a drawer that keeps a clipping
// region of its own on a device or a buffer: the same list in every such
// drawer, each with its own bodies.
#define D2A_DECLARE_DEVICE_CLIPPING()                                                                        \
    void SetClippingRegion(double minx, double miny, double maxx, double maxy) override;                     \
    void SetClippingRegion(const d2aVertexList* list, bool spline = false,                                   \
                           wxPolygonFillMode fillStyle = wxODDEVEN_RULE) override;                           \
    void ExtendClippingRegion(const d2aVertexList* list, bool spline = false,                                \
                              wxPolygonFillMode fillStyle = wxODDEVEN_RULE,                                  \
                              wxRegionOp operation = wxRGN_AND) override;                                    \
    void ExtendAndPushClippingRegion(const d2aVertexList* list, bool spline = false,                         \
                                     wxPolygonFillMode fillStyle = wxODDEVEN_RULE,                           \
                                     wxRegionOp operation = wxRGN_AND) override;                             \
    void PopClippingRegion() override;                                                                       \
    void SetClippingRegionDev(int x, int y, int width, int height) override;                                 \
    void DestroyClippingRegion() override;                                                                   \
    void BeginDraw() override;                                                                               \
    void EndDraw() override;

class d2aDrawer2D : public wxObject
{
    wxDECLARE_ABSTRACT_CLASS(d2aDrawer2D);

public:
    d2aDrawer2D(int width, int height);
    d2aDrawer2D(const d2aDrawer2D&) = delete;
    d2aDrawer2D& operator=(const d2aDrawer2D&) = delete;
    ~d2aDrawer2D() override;

    // Buffer.
    virtual wxDC* GetRenderDC() const { return nullptr; }
    virtual void* GetNativeContext() const { return nullptr; }
    virtual wxBitmap GetBuffer() const = 0;
    virtual void SetBufferSize(int width, int height) = 0;
    virtual void SetBuffer(const wxBitmap&) {}
    virtual void BlitBuffer(wxDC* dc, wxRect rect, const wxPoint& bufferpos = wxPoint(0, 0)) = 0;
    virtual void ShiftBuffer(int, bool) {}
    virtual wxBitmap GetSubBitmap(wxRect rect) const = 0;

    // Mapping.
    virtual void SetYaxis(bool up);
    virtual void SetDeviceYaxis(bool up);
    virtual void SetMappingWidthHeight(double x, double y, double width, double height);
    virtual double GetVisibleMaxX() const { return m_visibleMinX + m_deviceWidth * m_xpp; }
    virtual double GetVisibleMaxY() const { return m_visibleMinY + m_deviceHeight * m_ypp; }
    virtual double GetVisibleWidth() const { return m_deviceWidth * m_xpp; }
    virtual double GetVisibleHeight() const { return m_deviceHeight * m_ypp; }

    // Transform stack.
    virtual void SetTransform(const d2aAffineMatrix& userToWorld);
    virtual void PushTransform(const d2aAffineMatrix& affine);
    virtual void PushTransform();
    virtual void PushIdentityTransform();
    virtual void PopTransform();

    virtual void ResetStyle();

    // World primitives.
    virtual void DrawVpath(const d2aVpath* path);
    virtual void DrawPolyPolygon(const std::vector<d2aSmrtPtr<d2aVertexList>>& lists, int fillStyle);
    virtual void DrawPolygon(const d2aVertexList* list, bool spline = false, int fillStyle = wxODDEVEN_RULE);
    virtual void DrawPolygon(const d2aVertexArray* array, bool spline = false,
                             int fillStyle = wxODDEVEN_RULE);
    virtual void DrawLines(const d2aVertexList* list, bool spline = false);
    virtual void DrawLines(const d2aVertexArray* array, bool spline = false);
    virtual void DrawLine(double startX, double startY, double endX, double endY);
    virtual void DrawXCross(double x, double y, double width, double height);
    virtual void DrawArc(double startX, double startY, double endX, double endY, double xc, double yc,
                         bool chord);
    virtual void DrawEllipticArc(double xc, double yc, double width, double height, double startDeg,
                                 double endDeg, bool chord);
    virtual void DrawRoundedRectangle(double x, double y, double width, double height, double radius,
                                      bool pixelSize = false);
    virtual void DrawCenterRoundedRectangle(double xc, double yc, double width, double height, double radius,
                                            bool pixelSize = false);
    virtual void DrawCircle(double x, double y, double radius);
    virtual void DrawEllipse(double xc, double yc, double width, double height);
    virtual void DrawImage(const wxImage& image, double x, double y, double width, double height,
                           unsigned char opacity = 255) = 0;
    virtual void DrawImage(const d2aImageRGBA& image, double x, double y, double width, double height,
                           unsigned char opacity = 255) = 0;
    // The device pixel under the point in the stroke's colour.
    virtual void DrawPoint(double x, double y);
    // Device points in the stroke's colour, each as DrawPoint draws one
    // under an identity transform; for many points at once, as a grid's.
    virtual void DrawDevicePoints(const std::vector<wxPoint>& points);
    virtual void DrawText(const wxString& text, double x, double y, int alignment = wxMINX | wxMINY,
                          bool background = true);
    virtual void DeviceDrawAnnotation(const wxString&, int, int, const wxFont&) {}

    // Clipping.
    virtual void SetClippingRegion(double minx, double miny, double maxx, double maxy) = 0;
    virtual void SetClippingRegion(const d2aVertexList* list, bool spline = false,
                                   wxPolygonFillMode fillStyle = wxODDEVEN_RULE) = 0;
    virtual void ExtendClippingRegion(const d2aVertexList* list, bool spline = false,
                                      wxPolygonFillMode fillStyle = wxODDEVEN_RULE,
                                      wxRegionOp operation = wxRGN_AND) = 0;
    virtual void ExtendAndPushClippingRegion(const d2aVertexList* list, bool spline = false,
                                             wxPolygonFillMode fillStyle = wxODDEVEN_RULE,
                                             wxRegionOp operation = wxRGN_AND) = 0;
    virtual void PopClippingRegion() = 0;
    virtual void SetClippingRegionDev(int x, int y, int width, int height) = 0;
    virtual void DestroyClippingRegion() = 0;

    virtual void BeginDraw() = 0;
    virtual void EndDraw() = 0;
    virtual bool HasAlpha() const { return false; }
    virtual void DrawCachedObject(void*) {}
    virtual void ReleaseCachedObject(void*) {}

    // Mapping, non-virtual.
    void SetMapping(double x, double y, double width, double height, double minX, double minY, double xpp,
                    double ypp);
    void SetMappingDeviceRect(int x, int y, int width, int height, bool remap = false);
    void SetMappingUpp(double minX, double minY, double xpp, double ypp);
    void SetMappingWidthHeight(const d2aBoundingBox& box);
    void SetMinX(double x);
    void SetMinY(double y);
    void SetMappingMatrix(const d2aAffineMatrix& worldToDevice);
    double GetVisibleMinX() const { return m_visibleMinX; }
    double GetVisibleMinY() const { return m_visibleMinY; }
    d2aBoundingBox GetVisibleBbox() const;
    double GetUppX() const { return m_xpp; }
    double GetUppY() const { return m_ypp; }
    bool GetYaxis() const { return m_yaxis; }
    bool GetDeviceYaxis() const { return m_deviceYaxis; }
    bool GetMappingValid() const { return m_mappingValid; }
    bool GetKeepAspectRatio() const { return m_keepAspectRatio; }
    void SetKeepAspectRatio(bool keep) { m_keepAspectRatio = keep; }
    int GetBufferWidth() const { return m_bufferWidth; }
    int GetBufferHeight() const { return m_bufferHeight; }
    wxRect GetDeviceRect() const { return wxRect(m_deviceX, m_deviceY, m_deviceWidth, m_deviceHeight); }
    wxRect GetClipRect() const { return wxRect(m_clipX, m_clipY, m_clipWidth, m_clipHeight); }
    const d2aBoundingBox& GetClipBoxWorld() const { return m_clipBoxWorld; }

    // Mapping-changed events go to this window; null sends none.
    void SetDisplayWindow(wxWindow* display) { m_display = display; }
    wxWindow* GetDisplayWindow() const { return m_display; }
    // Holds events while positive; the canvas raises it around a batch.
    void HoldMappingEvents() { ++m_mappingEventHold; }
    void ResumeMappingEvents();
    int GetMappingEventHold() const { return m_mappingEventHold; }

    const d2aAffineMatrix& GetUserToWorld() const { return m_userToWorld; }
    const d2aAffineMatrix& GetWorldToDevice() const { return m_worldToDevice; }
    const d2aAffineMatrix& GetUserToDevice() const { return m_userToDevice; }
    size_t GetTransformDepth() const { return m_affineStack.size(); }

    // Styles.
    void SetDrawerFill(const d2aFill& fill);
    void SetDrawerStroke(const d2aStroke& stroke);
    void SetFont(const d2aFont& font);
    void SetDrawStyle(d2aDrawStyle style);
    void SuspendFixedStyle();
    void ResumeFixedStyle();
    void ResetFixedStyle();
    void SetOpacityFactor(unsigned char factor);
    const d2aFill& GetDrawerFill() const { return m_currentFill; }
    const d2aStroke& GetDrawerStroke() const { return m_currentStroke; }
    const d2aFill& GetActiveFill() const { return m_activeFill; }
    const d2aStroke& GetActiveStroke() const { return m_activeStroke; }
    const d2aFont& GetFont() const { return m_font; }
    d2aDrawStyle GetDrawStyle() const { return m_drawStyle; }
    unsigned char GetOpacityFactor() const { return m_opacityFactor; }
    unsigned char GetFillAlpha() const { return m_fillAlpha1; }
    unsigned char GetFillAlpha2() const { return m_fillAlpha2; }
    unsigned char GetStrokeAlpha() const { return m_strokeAlpha; }
    bool IsFixedStyle() const { return m_drawStyle == d2aFIX_STYLE || m_drawStyle == d2aFIX_STYLE_INVERT; }

    void SetSplineAberration(double aberration) { m_splineAberration = aberration; }
    void SetDisplayAberration(double aberration) { m_displayAberration = aberration; }
    double GetDisplayAberration() const { return m_displayAberration; }
    void SetPrimitiveThreshold(uint16_t pixels) { m_primitiveThreshold = pixels; }
    uint16_t GetPrimitiveThreshold() const { return m_primitiveThreshold; }
    void SetPolygonFillThreshold(uint16_t pixels) { m_polygonFillThreshold = pixels; }
    void SetFontHeightThreshold(uint16_t pixels) { m_fontHeightThreshold = pixels; }
    uint16_t GetFontHeightThreshold() const { return m_fontHeightThreshold; }
    // Normalised text: outline and stroke fonts are drawn from glyphs made at
    // the fixed device height 1000 and scaled, so that text being edited
    // keeps its shape and width at every zoom.
    void SetNormalizedText(bool on) { m_largeFontHeight = on; }
    bool GetNormalizedText() const { return m_largeFontHeight; }
    bool GetDrawRectangleAtThreshold() const { return m_drawRectangleAtThreshold; }
    void SetDrawRectangleAtThreshold(bool on) { m_drawRectangleAtThreshold = on; }
    void SetDisableDrawing(bool disable) { m_disableDrawing = disable; }
    bool GetDisableDrawing() const { return m_disableDrawing; }
    void SetLayer(int16_t layer) { m_layer = layer; }
    int16_t GetLayer() const { return m_layer; }
    int GetBeginDrawCount() const { return m_beginDraw_endDraw; }

    // Device coordinates (rotation and skew ignored).
    d2aBoundingBox DeviceToWorld(const wxRect& rect) const;
    int WorldToDeviceX(double x) const;
    int WorldToDeviceY(double y) const;
    double DeviceToWorldX(double x) const;
    double DeviceToWorldY(double y) const;
    int WorldToDeviceXRel(double d) const;
    int WorldToDeviceYRel(double d) const;
    const std::vector<wxPoint>& ToIntegerPoints(int n, const wxPoint2DDouble* points);
    // The region of a device polygon; an axis-parallel rectangle (four
    // corners, or five closing on the first) is made directly, since the
    // toolkit rasterizes a polygon pixel by pixel.
    static wxRegion RegionOfPolygon(int n, const wxPoint* points, wxPolygonFillMode fillStyle);

    // Device points of the last conversion.
    const std::vector<wxPoint2DDouble>& GetDevicePoints() const { return m_devicePoints; }
    int ConvertToDevice(const d2aVertexList* list, d2aBoundingBox& box, bool& small,
                        bool asRectangle = false);
    int ConvertToDevice(const d2aVertexArray* array, d2aBoundingBox& box, bool& small,
                        bool asRectangle = false);
    int SplineDevicePolygon(int n);
    int SplineDevicePolyline(int n);

    // Fills the polygon of device points with the active fill's gradient,
    // span by span through the device primitives.
    void FillPolygonScanlines(int count, const wxPoint2DDouble* points);
    // The active fill's gradient in device coordinates.
    d2aScanGradient ScanGradient() const;

protected:
    virtual void DoInit() {}
    virtual void SetActiveStroke(const d2aStroke& stroke);
    virtual void SetActiveFill(const d2aFill& fill);
    virtual void DoSetDrawStyle(d2aDrawStyle style) = 0;
    virtual void DoSetActiveStroke() = 0;
    virtual void DoSetActiveFill() = 0;
    virtual void DoSetActiveFont(const d2aFont&) {}

    // Text.
    virtual void DrawCharUnknown(wxChar c);
    virtual void DrawTextUnknown(const wxString& text, double x, double y, bool words);
    virtual void DrawCharStroke(wxChar c);
    virtual void DrawTextStroke(const wxString& text, double x, double y);
    virtual void DrawCharFreetype(wxChar c) { DrawCharUnknown(c); }
    virtual void DrawTextFreetype(const wxString& text, double x, double y);
    virtual void DrawCharDc(wxChar c) { DrawCharUnknown(c); }
    virtual void DrawTextDc(const wxString& text, double x, double y);

    virtual void DoMappingChanged() {}

    // Device primitives on the first n device points.
    virtual void DeviceDrawPolygon(int n, bool spline, int fillStyle);
    virtual void DeviceDrawLines(int n, bool spline);
    virtual void DeviceDrawLine(double startX, double startY, double endX, double endY);
    virtual void DeviceDrawHorizontalLine(int xStart, int y, int xEnd, bool useStrokeColour);
    virtual void DeviceDrawVerticalLine(int x, int yStart, int yEnd, bool useStrokeColour);
    virtual void DeviceDrawPixel(int x, int y, unsigned char r, unsigned char g, unsigned char b,
                                 unsigned char a);

    // The text loop: every character placed after the previous one's width
    // and kerning; characters outside the clip box are skipped, and the
    // loop ends at the first one outside after something was drawn.
    template <typename DrawChar>
    void TextCharacterLoop(const wxString& text, double x, double y, DrawChar draw);
    // The user space's y axis points up on the device.
    bool UserYaxisUp() const;
    // A box in user units lies wholly outside the device clip rectangle.
    bool OutsideClip(const d2aBoundingBox& userBox) const;
    // Stroke made active for the duration of a scope and then given back.
    void WithActiveStroke(const d2aStroke& stroke, const std::function<void()>& draw);
    // Sets the stroke as current and active unless the style is fixed;
    // gives back the previous current stroke.
    d2aStroke SwapCurrentStroke(const d2aStroke& stroke);
    // Width, height and radius given in pixels, as world lengths.
    void PixelSizesToWorld(double& width, double& height, double& radius) const;
    void RecomputeUserToDevice() { m_userToDevice = m_worldToDevice * m_userToWorld; }
    // Device point storage for n points.
    wxPoint2DDouble* DevicePoints(size_t n);
    void SendMappingEvent(bool refresh);
    // The device extent of a length in user units.
    double UserToDevice(double distance) const { return m_userToDevice.TransformDistance(distance); }

    d2aStroke m_currentStroke;
    d2aFill m_currentFill;
    d2aStroke m_activeStroke;
    d2aFill m_activeFill;
    d2aFont m_font;
    d2aDrawStyle m_drawStyle = d2aFILLED;
    d2aStroke m_fixedStroke;
    d2aFill m_fixedFill;
    d2aDrawStyle m_fixedDrawStyle = d2aFILLED;
    bool m_yaxis = false;
    bool m_deviceYaxis = false;
    double m_visibleMinX = 0;
    double m_visibleMinY = 0;
    double m_xpp = 1.0;
    double m_ypp = 1.0;
    bool m_fixedStyleSuspended = false;
    bool m_largeFontHeight = false;
    uint16_t m_fontHeightThreshold = 10;
    bool m_pendingMappingEvent = false;
    d2aVertexList m_scratchList;
    d2aPolygonScanFill m_scanFill;

    // Colour cache of the active stroke and fill.
    unsigned char m_strokeAlpha = 0;
    unsigned char m_strokeAlpha2 = 0;
    unsigned char m_fillAlpha1 = 0;
    unsigned char m_fillAlpha2 = 0;
    unsigned char m_strokeR = 0, m_strokeG = 0, m_strokeB = 0;
    unsigned char m_fillR1 = 0, m_fillG1 = 0, m_fillB1 = 0;
    unsigned char m_fillR2 = 0, m_fillG2 = 0, m_fillB2 = 0;

    int16_t m_layer = 0;
    d2aAffineMatrix m_worldToDevice;
    d2aAffineMatrix m_userToWorld;
    d2aAffineMatrix m_userToDevice;
    bool m_mappingValid = false;
    int32_t m_mappingEventHold = 0;
    int32_t m_bufferWidth;
    int32_t m_bufferHeight;
    int32_t m_deviceX = 0;
    int32_t m_deviceY = 0;
    int32_t m_deviceWidth;
    int32_t m_deviceHeight;
    std::vector<wxPoint> m_intPoints;
    std::vector<wxPoint2DDouble> m_devicePoints;
    double m_splineAberration = 10.0;
    d2aClipRegionList m_clipRegionStack;
    double m_displayAberration = 0.5;
    uint16_t m_primitiveThreshold = 3;
    uint16_t m_polygonFillThreshold = 0;
    bool m_drawRectangleAtThreshold = false;
    d2aBoundingBox m_clipBoxWorld;
    int32_t m_clipX = 0;
    int32_t m_clipY = 0;
    int32_t m_clipWidth = 0;
    int32_t m_clipHeight = 0;
    int32_t m_beginDraw_endDraw = 0;
    wxWindow* m_display = nullptr;
    bool m_disableDrawing = false;
    unsigned char m_opacityFactor = 255;
    std::vector<d2aAffineMatrix> m_affineStack;
    bool m_keepAspectRatio = true;
    bool m_aspectRatioSet = false;

private:
    void Init();
    template <typename Vertices>
    int ConvertVertices(const Vertices& vertices, const d2aLineSegment* previous, d2aBoundingBox& box,
                        bool& small, bool asRectangle);
    template <typename Vertices> void DrawPolygonOf(const Vertices* vertices, bool spline, int fillStyle);
    template <typename Vertices> void DrawLinesOf(const Vertices* vertices, bool spline);
    // Appends the points of an arc of a vertex list or path, mapped or not.
    void AppendPathPoints(const d2aVpath& path, size_t i, d2aVertexList& list) const;
    void DrawVpathFillPass(const d2aVpath& path, bool& strokePass);
    void DrawVpathStrokePass(const d2aVpath& path);
};
