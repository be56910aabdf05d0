// Images and text of the DC drawer: images scaled, turned and cut by the
// image functions; device-font text as whole strings where the transform
// allows it; FreeType characters as filled outlines.
#include <derav2a/artbase/d2aDcDrawer.h>
#include <derav2a/artbase/d2aFontDc.h>

#include <derav2a/artbase/d2aImageRGBA.h>
#include <derav2a/artbase/d2aVpath.h>

#include <wx/debug.h>

#include <cmath>

namespace
{

// The rotation below which an image is drawn upright.
constexpr double kRotationThreshold = 0.5;

} // namespace

void d2aDcDrawer::DrawImage(const d2aImageRGBA&, double, double, double, double, unsigned char)
{
    // A plain device context has no way to blend these images; the memory
    // drawer draws them.
    if (m_disableDrawing)
        return;
    MissingDC();
}

void d2aDcDrawer::DrawImage(const wxImage& source, double x, double y, double width, double height,
                            unsigned char)
{
    if (m_disableDrawing || MissingDC() || !source.IsOk())
        return;
    wxImage image = source;
    const wxPoint centre(static_cast<int>(width) / 2, static_cast<int>(height) / 2);
    const double angle = m_userToWorld.GetRotation();
    if (std::fabs(angle) > kRotationThreshold) {
        if (!image.HasMask() && !image.HasAlpha())
            image.SetMask(true);
        image = image.Rotate((m_yaxis ? angle : -angle) * M_PI / 180, centre, true);
    }
    const int deviceWidth = Round(m_worldToDevice.GetValue(0, 0) * m_userToWorld.GetScaleX() * width);
    const int deviceHeight =
        std::abs(Round(m_worldToDevice.GetValue(1, 1) * m_userToWorld.GetScaleY() * height));
    double cx, cy;
    m_userToDevice.TransformPoint(x, y, cx, cy);
    const wxRect target(static_cast<int>(cx - deviceWidth * 0.5), static_cast<int>(cy - deviceHeight * 0.5),
                        deviceWidth, deviceHeight);
    if (deviceWidth == 0 || deviceHeight == 0)
        return;
    const double sx = double(image.GetWidth()) / deviceWidth;
    const double sy = double(image.GetHeight()) / deviceHeight;
    const wxRect visible = GetClipRect().Intersect(target);
    const wxRect part(static_cast<int>((visible.x - target.x) * sx),
                      static_cast<int>((visible.y - target.y) * sy), static_cast<int>(visible.width * sx),
                      static_cast<int>(visible.height * sy));
    if (part.width <= 0 || part.height <= 0 || m_drawStyle != d2aFILLED) {
        m_renderDC->DrawRectangle(target);
        return;
    }
    if (visible != target)
        image = image.GetSubImage(part.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight())));
    image = image.Scale(visible.width, visible.height, wxIMAGE_QUALITY_NORMAL);
    if (m_userToDevice.GetValue(1, 1) < 0)
        image = image.Mirror(false);
    ApplyTextColours();
    m_renderDC->DrawBitmap(wxBitmap(image), visible.x, visible.y, image.HasMask() || image.HasAlpha());
}

void d2aDcDrawer::DrawTextDc(const wxString& text, double x, double y)
{
    if (MissingDC())
        return;
    ApplyTextColours();
    const d2aAffineMatrix& m = m_userToDevice;
    const double size = m_font.GetSize() * std::hypot(m.GetValue(1, 0), m.GetValue(1, 1));
    // The window font keeps the point size it was made with; the text is
    // drawn at its height on the device, converted as the font data
    // measures it.
    wxFont font = m_font.GetFont();
    if (font.IsOk()) {
        font.SetPointSize(d2aFontDcData::PointSizeFor(size));
        m_renderDC->SetFont(font);
    }
    m_renderDC->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_renderDC->SetTextForeground(StrokeColour());
    if (!m_largeFontHeight && IsUprightUniform(m)) {
        double dx, dy;
        m.TransformPoint(x, y + m_font.GetLineHeight(), dx, dy);
        m_renderDC->DrawRotatedText(text, static_cast<int>(dx), static_cast<int>(dy), -m.GetRotation());
        return;
    }
    d2aDrawer2D::DrawTextDc(text, x, y);
}

void d2aDcDrawer::DrawCharDc(wxChar c)
{
    if (MissingDC())
        return;
    ApplyTextColours();
    double dx, dy;
    m_userToDevice.TransformPoint(0, m_font.GetLineHeight(), dx, dy);
    m_renderDC->DrawRotatedText(wxString(c), Round(dx), Round(dy), -m_userToDevice.GetRotation());
}

void d2aDcDrawer::DrawCharFreetype(wxChar c)
{
    if (m_disableDrawing || !m_renderDC)
        return;
    d2aVpath path;
    if (!m_font.GetVpath(c, path, d2aIDENTITY_MATRIX))
        return;
    PushTransform(d2aIDENTITY_MATRIX);
    const wxBrush brush = m_renderDC->GetBrush();
    const wxPen pen = m_renderDC->GetPen();
    m_renderDC->SetBrush(wxBrush(StrokeColour(), wxBRUSHSTYLE_SOLID));
    m_renderDC->SetPen(*wxTRANSPARENT_PEN);
    std::vector<d2aSmrtPtr<d2aVertexList>> polygons;
    path.ConvertToPolygons(polygons, true);
    // Odd-even, so the counters of the glyphs stay open.
    DrawPolyPolygon(polygons, wxODDEVEN_RULE);
    m_renderDC->SetBrush(brush);
    m_renderDC->SetPen(pen);
    PopTransform();
}
