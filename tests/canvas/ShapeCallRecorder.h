// A recording drawer that also notes the world primitives the shapes ask
// for, with their arguments, before the drawer turns them into device
// calls.
#pragma once

#include "../artbase/RecordingDrawer.h"
#include "PassTestObjects.h"

#include <derav2a/canvas/d2aDrawingPart.h>

#include <sstream>
#include <string>
#include <vector>

namespace shapetest
{

// The overrides put a line of text into world and then pass the call on, so a test can compare
// what a shape asked for with the device calls the base class records. The two image overloads
// stop after the note.
class ShapeCallRecorder : public pelkotest::RecordingDrawer
{
public:
    using RecordingDrawer::RecordingDrawer;

    // "circle 0 0 10" and the like, numbers as a stream writes them.
    std::vector<std::string> world;

    void DrawLine(double x1, double y1, double x2, double y2) override
    {
        // Noted before the base runs: should the base draw this through another primitive
        // overridden here, the outer call still stands first in world.
        Note("line", {x1, y1, x2, y2});
        RecordingDrawer::DrawLine(x1, y1, x2, y2);
    }
    void DrawCircle(double x, double y, double r) override
    {
        Note("circle", {x, y, r});
        RecordingDrawer::DrawCircle(x, y, r);
    }
    void DrawEllipse(double x, double y, double w, double h) override
    {
        Note("ellipse", {x, y, w, h});
        RecordingDrawer::DrawEllipse(x, y, w, h);
    }
    void DrawArc(double x1, double y1, double x2, double y2, double xc, double yc, bool chord) override
    {
        // The flag is written as a number, so a chord arc ends in 1: "arc 10 0 0 10 0 0 1".
        Note("arc", {x1, y1, x2, y2, xc, yc, double(chord)});
        RecordingDrawer::DrawArc(x1, y1, x2, y2, xc, yc, chord);
    }
    void DrawEllipticArc(double xc, double yc, double w, double h, double s, double e, bool chord) override
    {
        Note("ellipticarc", {xc, yc, w, h, s, e, double(chord)});
        RecordingDrawer::DrawEllipticArc(xc, yc, w, h, s, e, chord);
    }
    void DrawRoundedRectangle(double x, double y, double w, double h, double r, bool pixel) override
    {
        // The pixel flag is passed on but not noted; two calls that differ in it alone give the
        // same text.
        Note("roundedrect", {x, y, w, h, r});
        RecordingDrawer::DrawRoundedRectangle(x, y, w, h, r, pixel);
    }
    void DrawCenterRoundedRectangle(double x, double y, double w, double h, double r, bool pixel) override
    {
        Note("centerrect", {x, y, w, h, r});
        RecordingDrawer::DrawCenterRoundedRectangle(x, y, w, h, r, pixel);
    }
    void DrawPolygon(const d2aVertexList* list, bool spline, int fillStyle) override
    {
        // Notes the number of vertices, not their positions. The list is read before the base sees
        // it, so it must not be null.
        Note("polygonlist", {double(list->size()), double(spline), double(fillStyle)});
        RecordingDrawer::DrawPolygon(list, spline, fillStyle);
    }
    void DrawPolygon(const d2aVertexArray* array, bool spline, int fillStyle) override
    {
        Note("polygonarray", {double(array->size()), double(spline), double(fillStyle)});
        RecordingDrawer::DrawPolygon(array, spline, fillStyle);
    }
    void DrawImage(const wxImage& image, double x, double y, double w, double h, unsigned char o) override
    {
        // Of the image's own size the pixel width alone is noted, ahead of the target rectangle
        // and the opacity.
        Note("image", {double(image.GetWidth()), x, y, w, h, double(o)});
    }
    void DrawImage(const d2aImageRGBA&, double x, double y, double w, double h, unsigned char o) override
    {
        Note("rgbaimage", {x, y, w, h, double(o)});
    }

    // The noted calls of one kind.
    std::vector<std::string> Noted(const std::string& what) const
    {
        // The blank after the name keeps longer names out: "polygon" does not match "polygonlist 4
        // 0 1". The second comparison is for a call noted without values.
        std::vector<std::string> out;
        for (const std::string& call : world)
            if (call.rfind(what + " ", 0) == 0 || call == what)
                out.push_back(call);
        return out;
    }

private:
    // Values below 1e-9 in size are written as 0, so rounding noise and a negative zero do not
    // spoil a comparison. The stream keeps its six significant digits: 1.0 / 3 reads 0.333333.
    void Note(const char* what, std::initializer_list<double> values)
    {
        std::ostringstream text;
        text << what;
        for (double v : values)
            text << ' ' << (std::fabs(v) < 1e-9 ? 0.0 : v);
        world.push_back(text.str());
    }
};

// A drawing part on such a drawer, world units as pixels.
inline d2aSmrtPtr<d2aDrawingPart> ShapePart(ShapeCallRecorder*& drawer)
{
    // The drawer goes to the part and also comes back through the reference, so that the caller
    // can read world after rendering.
    drawer = new ShapeCallRecorder(200, 200);
    drawer->SetMappingUpp(0, 0, 1, 1);
    drawer->DestroyClippingRegion();
    return new d2aDrawingPart(200, 200, drawer);
}

} // namespace shapetest
