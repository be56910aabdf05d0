// The DC drawer that draws into an off-screen bitmap: the canvas window
// draws its scene there and copies changed areas out with BlitBuffer,
// scrolls with ShiftBuffer, and FreeType text is blended straight into the
// buffer's pixels.
#pragma once

#include <derav2a/artbase/d2aDcDrawer.h>

#include <wx/dcmemory.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_IMAGE_H
#include FT_GLYPH_H

#include <memory>
#include <vector>

struct d2aGlyph;
class d2aTextStrip;
typedef struct _cairo_surface cairo_surface_t;

// Where the FreeType span callback blends: a copy of buffer pixels, rows
// top first, three bytes red, green, blue per pixel.
struct d2aSpanTarget {
    unsigned char red = 0, green = 0, blue = 0;
    // General layout: the clipped glyph box's minimum x; strip layout: the
    // glyph's pen position in the strip.
    int xOffset = 0;
    // General layout: the clipped glyph box's maximum y plus 1.
    int top = 0;
    // Strip layout: rows from the strip's bottom to the baseline row.
    int baseline = 0;
    int stride = 0;
    int width = 0;
    int height = 0;
    unsigned char* pixels = nullptr;
    long size = 0;
    bool strip = false;
    // Blending straight into the 32-bit pixels of a surface instead of into
    // the copy: the copy's rows and columns still decide which spans are
    // blended, the copy's pixel (0, 0) lies at (originX, originY) on the
    // surface, and only pixels inside the writable rectangle (device
    // pixels, maxima exclusive) are written.
    unsigned char* surface = nullptr;
    int surfaceStride = 0;
    int originX = 0, originY = 0;
    int writeLeft = 0, writeTop = 0, writeRight = 0, writeBottom = 0;
};

// FreeType's gray-spans callback with a d2aSpanTarget as user data: blends
// the spans' coverage of the colour into the pixels; a span that would
// leave the pixel copy ends the call.
void d2aBlendSpans(int y, int count, const FT_Span* spans, void* target);

class d2aMemDcDrawer : public d2aDcDrawer
{
    wxDECLARE_DYNAMIC_CLASS(d2aMemDcDrawer);

public:
    d2aMemDcDrawer(int width = 0, int height = 0);
    ~d2aMemDcDrawer() override;

    wxBitmap GetBuffer() const override { return m_buffer; }
    void SetBufferSize(int width, int height) override;
    void SetBuffer(const wxBitmap& buffer) override;
    void BlitBuffer(wxDC* dc, wxRect rect, const wxPoint& bufferpos = wxPoint(0, 0)) override;
    void ShiftBuffer(int dxy, bool yShift) override;
    wxBitmap GetSubBitmap(wxRect rect) const override;

    void BeginDraw() override;
    void EndDraw() override;

    void DrawPolygon(const d2aVertexList* list, bool spline = false, int fillStyle = wxODDEVEN_RULE) override;
    using d2aDcDrawer::DrawPolygon;
    void DrawDevicePoints(const std::vector<wxPoint>& points) override;
    void DrawImage(const wxImage& image, double x, double y, double width, double height,
                   unsigned char opacity = 255) override;
    void DrawImage(const d2aImageRGBA& image, double x, double y, double width, double height,
                   unsigned char opacity = 255) override;
    // A turned or translucent image through a temporary anti-aliased drawer
    // on a copy of the picture so far, whose clip rectangle then replaces
    // that of the buffer. False when no such drawer can be made, or when
    // drawing into a DC that is no memory DC.
    bool DrawImageAntiAliased(const wxImage& image, double x, double y, double width, double height,
                              unsigned char opacity);

    // Small shapes are kept with the pixels under them and taken again where
    // they are drawn over equal pixels (on by default); off draws every
    // shape through the DC.
    void SetKeepStamps(bool keep);
    // Shapes whose pixels were taken from the kept ones since the drawer
    // was made.
    std::size_t StampsTaken() const { return m_stampsTaken; }

protected:
    void DrawCharFreetype(wxChar c) override;
    // Gradients are computed into a copy of the pixels under the shape and
    // put back as one image, not pixel by pixel through the DC.
    void FillGradient(int n, const wxPoint2DDouble* points) override;
    void DrawTextFreetype(const wxString& text, double x, double y) override;
    StampState BeginStamp(const d2aStampKey& key, const wxRect& box) override;
    void EndStamp() override;

private:
    // Pixels of a device rectangle, read and written back as 24-bit rows:
    // straight from and into the buffer's surface where it can be reached
    // (surface set), else through an image of the rectangle.
    struct PixelCopy {
        wxRect rect;
        wxImage image;
        std::vector<unsigned char> rows;
        cairo_surface_t* surface = nullptr;
        d2aSpanTarget target;
    };
    // The colour text is drawn in.
    wxColour TextColour() const;
    // The copy of the rectangle in the text's colour, without pixels yet.
    void StartCopy(const wxRect& rect, PixelCopy& copy) const;
    bool ReadPixels(const wxRect& rect, PixelCopy& copy) const;
    // The copy's target set to blend straight into the surface where the
    // pixels are plain and the clipping region is at most one rectangle:
    // what reading, blending and writing back would give, without the
    // copy. False where the copy is needed.
    bool BlendInPlace(const wxRect& rect, PixelCopy& copy) const;
    // The surface learns of the pixels blended in place.
    void MarkBlended(const PixelCopy& copy) const;
    // The surface the copy may come straight from, where writing back is a
    // plain copy of pixels.
    cairo_surface_t* PlainSurface() const;
    void WritePixels(PixelCopy& copy);
    // The image surface the render DC draws on, when its pixels are the
    // buffer's one to one; none otherwise.
    cairo_surface_t* DirectSurface() const;
    // The surface's pixels of the rectangle into the copy's rows; false
    // where the surface cannot give them as they are (not opaque).
    bool ReadSurfacePixels(cairo_surface_t* surface, PixelCopy& copy) const;
    // The rows back into the surface, inside the clipping region only.
    void WriteSurfacePixels(const PixelCopy& copy);
    // The fast path of horizontal text: one strip for the whole line.
    void DrawTextStrip(const wxString& text);
    void DrawStrip(const d2aTextStrip& strip);
    // One glyph of the strip, its left edge at the pen position.
    void DrawCharFreetypeHorizontal(const d2aGlyph& glyph, const FT_BBox& box, int pen,
                                    d2aSpanTarget& target);

    // The shape BeginStamp left to be drawn and kept.
    struct PendingStamp {
        d2aStampKey key;
        wxRect box;
        wxPen pen;
        wxBrush brush;
        d2aShapeStamps::Pixels before;
        d2aShapeStamps::Pixels after;
    };

    wxBitmap m_buffer;
    bool m_keepStamps = true;
    d2aShapeStamps m_stamps;
    PendingStamp m_pendingStamp;
    std::size_t m_stampsTaken = 0;
    std::unique_ptr<wxMemoryDC> m_drawDC;
    mutable wxMemoryDC m_copyDC1;
    mutable wxMemoryDC m_copyDC2;
};
