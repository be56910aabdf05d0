/*
 * Stores window positions and sizes independently of display scaling and brings them back onto the
 * displays present. Read and Write move the fields marked in m_present from and to the
 * configuration. Capture turns a frame's rectangle into unscaled values relative to the client
 * area of its display; FitToDisplays scales them up again and shifts or shrinks a rectangle that
 * is not fully visible. The functions that take a DisplayList depend on that list alone, which
 * SystemDisplays fills from the running system.
 */
#include "common/WindowGeometry.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aNumberText.h>

#include <wx/config.h>
#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

// Rectangles in 64 bits: stored values come from a file and may be anything
// a 32-bit integer holds, so sums must not overflow.
struct Box {
    int64_t x, y, w, h;
    explicit Box(const wxRect& r) : x(r.x), y(r.y), w(r.width), h(r.height) {}
    int64_t Right() const { return x + w; } // one past the last column
    int64_t Bottom() const { return y + h; }
    // Right and bottom edges are exclusive, so displays side by side share no point.
    bool Contains(int64_t px, int64_t py) const
    {
        return px >= x && px < Right() && py >= y && py < Bottom();
    }
};

int64_t OverlapArea(const Box& a, const Box& b)
{
    // The gap between two separate rectangles comes out negative; without the sign check below,
    // two negative sides would multiply to a positive area.
    int64_t w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
    int64_t h = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

int32_t ToInt32(double v)
{
    // Halves away from zero, as the stored values have always been rounded.
    double r = std::round(v);
    // Clamped first, as converting a double outside the range of int32_t is undefined.
    return int32_t(std::clamp(r, double(INT32_MIN), double(INT32_MAX)));
}

int PrimaryIndex(const DisplayList& displays)
{
    for (size_t i = 0; i < displays.size(); ++i)
        if (displays[i].primary)
            return int(i);
    // With no display marked as primary the first one serves; -1 is left for an empty list.
    return displays.empty() ? -1 : 0;
}

// The display a rectangle lies on, the primary one when it lies on none
// (then offPrimary is set).
int DisplayOrPrimary(const wxRect& rect, const DisplayList& displays, bool& offDisplays)
{
    int idx = DisplayIndexOfRect(rect, displays);
    offDisplays = idx < 0;
    return offDisplays ? PrimaryIndex(displays) : idx;
}

int32_t DipScale(int32_t v, int (wxWindow::*conv)(int) const, const wxWindow& window)
{
    // -1 is the wx mark for a default coordinate and must not be scaled into another number.
    return v == -1 ? -1 : (window.*conv)(v);
}

// Ties a presence bit to its configuration key and member, so that Read and Write handle the same
// set of fields.
struct Field {
    uint32_t flag;
    const char* key;
    int32_t WindowGeometry::*member;
};
const Field kFields[] = {
    {WindowGeometry::PresentX, PTR_("x"), &WindowGeometry::m_x},
    {WindowGeometry::PresentY, "y", &WindowGeometry::m_y},
    {WindowGeometry::PresentWidth, "width", &WindowGeometry::m_width},
    {WindowGeometry::PresentHeight, "height", &WindowGeometry::m_height},
};

} // namespace

DisplayList SystemDisplays()
{
    DisplayList list;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        wxDisplay d(i);
        DisplayInfo info{d.GetGeometry(), d.GetClientArea(), d.GetScaleFactor(), d.IsPrimary()};
#ifdef wxHAS_DPI_INDEPENDENT_PIXELS
        // Here window and display coordinates are already independent of the
        // display's scaling, so nothing is to be scaled.
        info.scale = 1.0;
#endif
        // Capture divides by the scale, so it must be positive.
        if (info.scale <= 0)
            info.scale = 1.0;
        list.push_back(info);
    }
    return list;
}

int DisplayIndexOfRect(const wxRect& rect, const DisplayList& displays)
{
    int best = -1;
    int64_t bestArea = 0;
    for (size_t i = 0; i < displays.size(); ++i) {
        int64_t area = OverlapArea(Box(rect), Box(displays[i].geometry));
        // On equal areas the earlier display wins. A rectangle that touches no display, or has no
        // area, gives -1.
        if (area > bestArea) {
            bestArea = area;
            best = int(i);
        }
    }
    return best;
}

bool IsRectVisible(const wxRect& rect, const DisplayList& displays)
{
    if (displays.empty())
        return false;
    Box r(rect);
    // The four corners and the centre. The last column is x + w - 1: x = 0 and w = 100 end at 99.
    const int64_t points[5][2] = {{r.x, r.y},
                                  {r.x + r.w - 1, r.y},
                                  {r.x, r.y + r.h - 1},
                                  {r.x + r.w - 1, r.y + r.h - 1},
                                  {r.x + r.w / 2, r.y + r.h / 2}};
    for (const auto& p : points) {
        // Each point may lie on a different display, so a window across two adjoining ones is
        // visible. Client areas count here, so a corner under a taskbar does not.
        bool inSome = std::any_of(displays.begin(), displays.end(), [&](const DisplayInfo& d) {
            return Box(d.clientArea).Contains(p[0], p[1]);
        });
        if (!inSome)
            return false;
    }
    return true;
}

wxRect ScaleRectToDisplay(const wxRect& rect, const DisplayList& displays)
{
    bool off = false;
    int idx = DisplayOrPrimary(rect, displays, off);
    if (idx < 0)
        return rect;
    const DisplayInfo& d = displays[size_t(idx)];
    int64_t ax = d.clientArea.x, ay = d.clientArea.y;
    // A rectangle that lies on no display moves to the client origin of the primary one and keeps
    // its size.
    int64_t x = off ? ax : rect.x, y = off ? ay : rect.y;
    double s = d.scale;
    // Only the distance from the client origin is scaled: origin 1920, x 2020 and scale 1.5 give
    // 1920 + 150 = 2070, and a width of 800 becomes 1200.
    return wxRect(ToInt32(double(ax) + std::round(double(x - ax) * s)),
                  ToInt32(double(ay) + std::round(double(y - ay) * s)), ToInt32(rect.width * s),
                  ToInt32(rect.height * s));
}

void WindowGeometry::Read(const wxConfigBase& config)
{
    for (const Field& f : kFields) {
        wxString text;
        // A key that is not in the configuration leaves the member's value as it is.
        if ((m_present & f.flag) && config.Read(f.key, &text))
            d2aTextToNumber(text, this->*f.member);
    }
}

void WindowGeometry::Write(wxConfigBase& config) const
{
    for (const Field& f : kFields)
        if (m_present & f.flag)
            config.Write(f.key, long(this->*f.member));
}

void WindowGeometry::SetRect(const wxRect& r)
{
    m_x = r.x;
    m_y = r.y;
    m_width = r.width;
    m_height = r.height;
}

void WindowGeometry::CaptureFromWindow(const wxWindow& window)
{
    wxRect r = window.GetRect();
    m_x = DipScale(r.x, &wxWindow::ToDIP, window);
    m_y = DipScale(r.y, &wxWindow::ToDIP, window);
    m_width = DipScale(r.width, &wxWindow::ToDIP, window);
    m_height = DipScale(r.height, &wxWindow::ToDIP, window);
}

wxSize WindowGeometry::GetSizeFromDIP(const wxWindow& window) const
{
    return wxSize(DipScale(m_width, &wxWindow::FromDIP, window),
                  DipScale(m_height, &wxWindow::FromDIP, window));
}

int WindowGeometry::GetDisplayIndex(const DisplayList& displays) const
{
    return DisplayIndexOfRect(GetRect(), displays);
}

wxRect WindowGeometry::FitToDisplays(const DisplayList& displays) const
{
    if (!HasSize())
        return GetRect();
    if (m_width <= 0 || m_height <= 0) // a broken size: let the frame take its default one
        return wxRect(m_x, m_y, -1, -1);
    wxRect r = ScaleRectToDisplay(GetRect(), displays);
    // From here on the list has at least one display, which front() below relies on.
    if (displays.empty() || IsRectVisible(r, displays))
        return r;

    // The union of all client areas when they tile it without gaps or
    // overlaps, else the client area of the rectangle's own display.
    wxRect area = displays.front().clientArea;
    int64_t sum = 0;
    for (const DisplayInfo& d : displays) {
        area.Union(d.clientArea);
        sum += int64_t(d.clientArea.width) * d.clientArea.height;
    }
    // Equal areas mean a gapless tiling: two of 1920 x 1080 side by side add up to 3840 x 1080. If
    // one is 1200 high, the enclosing rectangle is larger than the sum, and a single display is
    // used.
    if (sum != int64_t(area.width) * area.height) {
        bool off = false;
        area = displays[size_t(DisplayOrPrimary(r, displays, off))].clientArea;
    }

    // Shrinking comes before moving: once the size fits, pulling the right or bottom edge in
    // cannot push the left or top one out. In an area 1920 wide from 0, a width of 800 at x = 1500
    // moves to 1120.
    r.width = std::min(r.width, area.width);
    r.height = std::min(r.height, area.height);
    r.x = std::max(r.x, area.x);
    if (int64_t(r.x) + r.width > int64_t(area.x) + area.width)
        r.x = area.x + area.width - r.width;
    r.y = std::max(r.y, area.y);
    if (int64_t(r.y) + r.height > int64_t(area.y) + area.height)
        r.y = area.y + area.height - r.height;
    return r;
}

void FrameGeometry::CaptureFromFrame(const wxTopLevelWindow& frame, const DisplayList& displays)
{
    Capture(frame.IsMaximized(), frame.IsIconized(), frame.GetRect(), displays);
}

void FrameGeometry::Capture(bool maximised, bool minimised, const wxRect& frameRect,
                            const DisplayList& displays)
{
    m_maximised = maximised;
    if (maximised) {
        // Keep the size to restore to, but remember the display the frame
        // was maximised on, so that the next run maximises there again.
        int frameDisplay = DisplayIndexOfRect(frameRect, displays);
        int storedDisplay = GetDisplayIndex(displays);
        // Both must lie on a display; otherwise the stored position stays. Only the position
        // changes, the size to restore stays as it is.
        if (frameDisplay >= 0 && storedDisplay >= 0 && frameDisplay != storedDisplay) {
            m_x = displays[size_t(frameDisplay)].clientArea.x;
            m_y = displays[size_t(frameDisplay)].clientArea.y;
        }
        return;
    }
    // An iconised frame's rectangle says nothing about its normal place, so the earlier one is
    // kept.
    if (minimised)
        return;
    bool off = false;
    int idx = DisplayOrPrimary(frameRect, displays, off);
    // Happens only with an empty display list; the rectangle is then stored unscaled.
    if (idx < 0) {
        SetRect(frameRect);
        return;
    }
    const DisplayInfo& d = displays[size_t(idx)];
    int64_t ax = d.clientArea.x, ay = d.clientArea.y;
    int64_t px = off ? ax : frameRect.x, py = off ? ay : frameRect.y;
    double s = d.scale;
    // The reverse of ScaleRectToDisplay: with origin 1920 and scale 1.5, x 2070 goes back to 1920
    // + 150 / 1.5 = 2020.
    m_x = ToInt32(double(ax) + std::round(double(px - ax) / s));
    m_y = ToInt32(double(ay) + std::round(double(py - ay) / s));
    m_width = ToInt32(frameRect.width / s);
    m_height = ToInt32(frameRect.height / s);
}
