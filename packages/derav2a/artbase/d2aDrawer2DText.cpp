// Text through the abstract drawer: placement, clipping by character, and
// the stand-ins for fonts a device cannot draw and for text too small to read.
#include <derav2a/artbase/d2aDrawer2D.h>

#include <derav2a/artbase/d2aStockStyles.h>

#include <cmath>

namespace
{

// Font kinds as d2aFont::GetType gives them.
constexpr int kWindowFont = 1;
constexpr int kFreetypeFont = 2;
constexpr int kStrokeFont = 3;
// Text taller than this many pixels is not drawn at all.
constexpr double kLargestTextPixels = 3000;

} // namespace

void d2aDrawer2D::DrawText(const wxString& text, double x, double y, int alignment, bool background)
{
    if (m_disableDrawing)
        return;
    const d2aAffineMatrix& m = m_userToDevice;
    const double s = std::hypot(m.GetValue(1, 0), m.GetValue(1, 1)) * m_font.GetSize();
    if (s > kLargestTextPixels)
        return;
    const bool largeFont = m_largeFontHeight;
    if (m_font.GetType() != kWindowFont) {
        if (m_largeFontHeight || s > m_fontHeightThreshold) {
            m_font.SetDeviceHeight(1000);
            m_largeFontHeight = true;
        } else
            m_font.SetDeviceHeight(s);
    }
    d2aBoundingBox box = m_font.GetTextExtent(text, alignment);
    box.Translate(x, y);
    if (OutsideClip(box)) {
        m_largeFontHeight = largeFont;
        return;
    }
    const bool readable = s > m_primitiveThreshold;
    if (readable && background && m_currentFill.GetData() &&
        m_currentFill.GetStyle() != d2aFILL_TRANSPARENT) {
        d2aStroke previous = SwapCurrentStroke(*d2aStockStrokeTransparent);
        DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0, false);
        SwapCurrentStroke(previous);
    }
    // Characters are drawn with the y axis up from the box's lower left.
    d2aAffineMatrix placement;
    if (!UserYaxisUp()) {
        placement.Translate(0, -m_font.GetLineHeight());
        placement.Mirror();
    }
    placement.Translate(box.GetMinX(), box.GetMinY());
    PushTransform(placement);
    if (!readable)
        DrawTextUnknown(text, 0, 0, true);
    else if (m_font.GetType() == kWindowFont)
        DrawTextDc(text, 0, 0);
    else if (m_font.GetType() == kFreetypeFont)
        DrawTextFreetype(text, 0, 0);
    else if (m_font.GetType() == kStrokeFont)
        DrawTextStroke(text, 0, 0);
    else
        DrawTextUnknown(text, 0, 0, false);
    PopTransform();
    m_largeFontHeight = largeFont;
}

bool d2aDrawer2D::UserYaxisUp() const
{
    // The mapping in use decides, not the world's flag: under an identity
    // transform pushed on a y-up world the user units are device pixels
    // with y down.
    return (m_worldToDevice.GetValue(1, 1) < 0) != m_deviceYaxis;
}

bool d2aDrawer2D::OutsideClip(const d2aBoundingBox& userBox) const
{
    // In device units: the user space may be the device itself, where the
    // world clip box means nothing.
    if (!m_clipBoxWorld.GetValid())
        return false;
    d2aBoundingBox deviceBox = userBox;
    deviceBox.MapBbox(m_userToDevice);
    const d2aBoundingBox clip(m_clipX, m_clipY, m_clipX + m_clipWidth, m_clipY + m_clipHeight);
    return deviceBox.Intersect(clip) == d2aBBOX_OUTSIDE;
}

template <typename DrawChar>
void d2aDrawer2D::TextCharacterLoop(const wxString& text, double x, double y, DrawChar draw)
{
    if (x != 0 || y != 0) {
        m_userToWorld = m_userToWorld * d2aAffineMatrix(x, y);
        RecomputeUserToDevice();
    }
    bool drawn = false;
    wxChar previous = 0;
    for (size_t i = 0; i < text.length(); ++i) {
        const wxChar c = text[i];
        if (i > 0) {
            const double advance = m_font.GetWidth(previous) + m_font.GetKerning(previous, c);
            m_userToWorld = m_userToWorld * d2aAffineMatrix(advance, 0);
            RecomputeUserToDevice();
        }
        previous = c;
        if (OutsideClip(d2aBoundingBox(0, 0, m_font.GetWidth(c), m_font.GetLineHeight()))) {
            if (drawn)
                break;
            continue;
        }
        draw(c);
        drawn = true;
    }
}

void d2aDrawer2D::DrawTextFreetype(const wxString& text, double x, double y)
{
    TextCharacterLoop(text, x, y, [this](wxChar c) { DrawCharFreetype(c); });
}

void d2aDrawer2D::DrawTextDc(const wxString& text, double x, double y)
{
    TextCharacterLoop(text, x, y, [this](wxChar c) { DrawCharDc(c); });
}

void d2aDrawer2D::DrawTextStroke(const wxString& text, double x, double y)
{
    const double width = m_font.GetStrokeWidth();
    const wxColour colour = m_activeStroke.GetData() ? m_activeStroke.GetColour() : *wxBLACK;
    const d2aStroke pen(colour, UserToDevice(width) < 1 ? 0.0 : width, d2aSTROKE_SOLID);
    // The pen stays the current stroke; what the caller drew with is active
    // again afterwards.
    const d2aStroke previousActive = m_activeStroke;
    SwapCurrentStroke(pen);
    TextCharacterLoop(text, x, y, [this](wxChar c) { DrawCharStroke(c); });
    SetActiveStroke(previousActive);
}

void d2aDrawer2D::DrawCharStroke(wxChar c)
{
    const d2aStrokeGlyph* glyph = m_font.GetGlyphStroke(c);
    if (!glyph)
        return;
    const double size = m_font.GetSize();
    PushTransform(d2aAffineMatrix(0, 0, size, size));
    for (const auto& list : *glyph)
        DrawLines(list.get(), false);
    PopTransform();
}

void d2aDrawer2D::DrawCharUnknown(wxChar c)
{
    const double size = m_font.GetSize();
    const wxColour colour = m_activeStroke.GetData() ? m_activeStroke.GetColour() : *wxBLACK;
    WithActiveStroke(d2aStroke(colour, size / 20, d2aSTROKE_SOLID), [&] {
        if (c == ' ')
            return;
        const double w = m_font.GetWidth(c);
        const double d = m_font.GetDescent();
        DrawLine(0.1 * w, d, 0.9 * w, d + size);
        DrawLine(0.9 * w, d, 0.1 * w, d + size);
    });
}

void d2aDrawer2D::DrawTextUnknown(const wxString& text, double x, double y, bool words)
{
    if (words && m_font.Ok()) {
        // Too small to read: one line per word at half the line height.
        const wxColour colour = m_activeStroke.GetData() ? m_activeStroke.GetColour() : *wxBLACK;
        WithActiveStroke(d2aStroke(colour, 1, d2aSTROKE_SOLID), [&] {
            const double middle = y + m_font.GetLineHeight() / 2;
            double position = x;
            double wordStart = 0;
            bool inWord = false;
            for (size_t i = 0; i <= text.length(); ++i) {
                const bool space = i == text.length() || text[i] == ' ';
                if (space && inWord)
                    DrawLine(wordStart, middle, position, middle);
                else if (!space && !inWord)
                    wordStart = position;
                inWord = !space;
                if (i < text.length())
                    position += m_font.GetWidth(text[i]);
            }
        });
        return;
    }
    d2aBoundingBox box = m_font.GetTextExtent(text, wxMINX | wxMINY);
    box.Translate(x, y);
    DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0, false);
    DrawLine(box.GetMinX(), box.GetMinY(), box.GetMaxX(), box.GetMaxY());
    DrawLine(box.GetMinX(), box.GetMaxY(), box.GetMaxX(), box.GetMinY());
}
