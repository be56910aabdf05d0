// A drawer that records the device primitives the world primitives reach.
#pragma once

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aStockStyles.h>

#include <string>
#include <vector>

namespace pelkotest
{

// The stock styles exist from the canvas-base module's start; tests that
// build drawers without it make them once.
inline void EnsureStockStyles()
{
    // d2aStockFillBlack stands for the whole set: once it is non-null, a second drawer or a
    // started module makes nothing again.
    if (!d2aStockFillBlack)
        d2aCreateStockStyles();
}

// A FreeType font of the system (fonts-dejavu-core).
inline d2aFont TestFont(double size)
{
    // The library handle comes back by reference, so FT_Init_FreeType fills the shared one in
    // place and later calls find it non-null.
    if (!d2aFreetypeLibrary())
        FT_Init_FreeType(&d2aFreetypeLibrary());
    return d2aFont(wxString("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), size);
}

// Drawing overrides end in Record, which appends one Call with the stroke and fill active at that
// moment. Images, blits and most clip calls are accepted and leave no trace. Tests draw through
// the base class, then read calls or Of().
class RecordingDrawer : public d2aDrawer2D
{
public:
    // Fields that a kind does not use keep their defaults: a pixel sets x1 and y but leaves x2 at
    // 0.
    struct Call {
        std::string what; // "polygon", "lines", "line", "hline", "pixel"
        // Empty for "hline" and "pixel", whose place is in x1, y and x2.
        std::vector<wxPoint2DDouble> points;
        int fillStyle = 0;
        bool strokeVisible = true;
        int x1 = 0, y = 0, x2 = 0;
        // Filled for "pixel", and for "hline" only when it is drawn with the stroke.
        unsigned char r = 0, g = 0, b = 0;
        // The active fill's colour when the call was made.
        wxColour fill;
    };

    // The comma expression makes the stock styles before the base constructor runs and then passes
    // width on unchanged.
    RecordingDrawer(int width = 100, int height = 100) : d2aDrawer2D((EnsureStockStyles(), width), height)
    {
        DestroyClippingRegion();
    }

    std::vector<Call> calls;
    int drawStyleCalls = 0;

    // Every call of one kind.
    std::vector<Call> Of(const std::string& what) const
    {
        // The entries are copied in call order, so the result stays valid while more calls are
        // recorded.
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.what == what)
                out.push_back(c);
        return out;
    }

    wxBitmap GetBuffer() const override { return wxBitmap(); }
    // The clip rectangle does not follow the new size until DestroyClippingRegion is called.
    void SetBufferSize(int width, int height) override
    {
        m_bufferWidth = width;
        m_bufferHeight = height;
    }
    void BlitBuffer(wxDC*, wxRect, const wxPoint&) override {}
    wxBitmap GetSubBitmap(wxRect) const override { return wxBitmap(); }
    void DrawImage(const wxImage&, double, double, double, double, unsigned char) override {}
    void DrawImage(const d2aImageRGBA&, double, double, double, double, unsigned char) override {}
    void DrawPoint(double x, double y) override { Record("point", 1, {{x, y}}); }
    void SetClippingRegion(double, double, double, double) override {}
    void SetClippingRegion(const d2aVertexList*, bool, wxPolygonFillMode) override {}
    void ExtendClippingRegion(const d2aVertexList*, bool, wxPolygonFillMode, wxRegionOp) override {}
    void ExtendAndPushClippingRegion(const d2aVertexList*, bool, wxPolygonFillMode, wxRegionOp) override {}
    void PopClippingRegion() override {}
    void SetClippingRegionDev(int x, int y, int width, int height) override
    {
        m_clipX = x, m_clipY = y, m_clipWidth = width, m_clipHeight = height;
        // Derived last, so that the four device fields already hold the new rectangle.
        m_clipBoxWorld = DeviceToWorld(GetClipRect());
    }
    void DestroyClippingRegion() override { SetClippingRegionDev(0, 0, m_bufferWidth, m_bufferHeight); }
    void BeginDraw() override { ++m_beginDraw_endDraw; }
    void EndDraw() override { --m_beginDraw_endDraw; }

    using d2aDrawer2D::DrawCharUnknown;
    using d2aDrawer2D::DrawTextStroke;

protected:
    void DoSetDrawStyle(d2aDrawStyle style) override
    {
        ++drawStyleCalls;
        m_drawStyle = style;
        // Only the fixed style saves the current stroke and fill. Every style then activates them
        // unchanged, so no style alters a recorded colour.
        if (style == d2aFIX_STYLE) {
            m_fixedStroke = m_currentStroke;
            m_fixedFill = m_currentFill;
            m_fixedDrawStyle = style;
        }
        SetActiveStroke(m_currentStroke);
        SetActiveFill(m_currentFill);
    }
    void DoSetActiveStroke() override {}
    void DoSetActiveFill() override {}

    void DeviceDrawPolygon(int n, bool, int fillStyle) override
    {
        // The reference from Record is used at once, because the next recorded call may move the
        // vector's elements.
        Record("polygon", n).fillStyle = fillStyle;
    }
    void DeviceDrawLines(int n, bool) override { Record("lines", n); }
    void DeviceDrawLine(double x1, double y1, double x2, double y2) override
    {
        Record("line", 0, {{x1, y1}, {x2, y2}});
    }
    void DeviceDrawHorizontalLine(int x1, int y, int x2, bool useStroke) override
    {
        Call& c = Record("hline", 0);
        c.x1 = x1, c.y = y, c.x2 = x2;
        // Without the stroke, r, g and b stay 0 and the colour to check is the one in fill.
        if (useStroke) {
            const wxColour colour = m_activeStroke.GetColour();
            c.r = colour.Red(), c.g = colour.Green(), c.b = colour.Blue();
        }
    }
    void DeviceDrawPixel(int x, int y, unsigned char r, unsigned char g, unsigned char b,
                         unsigned char) override
    {
        Call& c = Record("pixel", 0);
        c.x1 = x, c.y = y, c.r = r, c.g = g, c.b = b;
    }

private:
    // When points is empty, the first n entries of m_devicePoints are copied, so n must not exceed
    // its size; with n = 0 the call has no points. When points is given, n is ignored, as for
    // "line" and "point".
    Call& Record(const std::string& what, int n, std::vector<wxPoint2DDouble> points = {})
    {
        Call c;
        c.what = what;
        c.points = points.empty()
                       ? std::vector<wxPoint2DDouble>(m_devicePoints.begin(), m_devicePoints.begin() + n)
                       : points;
        // The data is tested first, so an empty stroke counts as invisible without being asked for
        // its style.
        c.strokeVisible = m_activeStroke.GetData() && m_activeStroke.GetStyle() != d2aSTROKE_TRANSPARENT;
        if (m_activeFill.GetData())
            c.fill = m_activeFill.GetColour();
        calls.push_back(c);
        return calls.back();
    }
};

} // namespace pelkotest
