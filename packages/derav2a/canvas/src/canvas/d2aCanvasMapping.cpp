// The canvas's world area: the scroll maximum and the bars that stand for
// it, scrolling by whole pixels, zooming about a point and the mapping
// requests. Mapping-changed events of the drawer are held while a compound
// change runs and sent once at its end.
#include <derav2a/canvas/src/canvas/d2aCanvas.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>

#include <algorithm>
#include <cmath>

namespace
{

// A bar holds ints: far beyond this the range would overflow as the scroll
// maximum grows.
constexpr double CanvasMaxScrollRange = 1e9;

// The device pixels nearest to a world distance; a non-zero distance moves
// at least one pixel.
double CanvasWholePixels(double world, double scale)
{
    // The sign of the result follows the sign of the scale. At scale 2 a distance of 0.7 is 1.4
    // pixels and gives 1, while 0.1 is 0.2 pixels, rounds to 0 and is lifted to 1, so a small
    // scroll step still moves the view. A distance of exactly 0 stays 0, which leaves the other
    // direction alone when one bar scrolls.
    double pixels = std::round(world * scale);
    if (pixels == 0 && world != 0)
        pixels = world * scale > 0 ? 1 : -1;
    return pixels;
}

// Holds the drawer's mapping events for a scope.
class CanvasMappingHold
{
public:
    // The drawer is dereferenced unchecked, so callers test it for null first, and it must outlive
    // the scope.
    explicit CanvasMappingHold(d2aDrawer2D* drawer) : m_drawer(drawer) { m_drawer->HoldMappingEvents(); }
    // Resuming in the destructor covers the early returns, as in ScrollWindowConstrained.
    ~CanvasMappingHold() { m_drawer->ResumeMappingEvents(); }
    // A copy would resume the events a second time for a single hold, so copying is ruled out.
    CanvasMappingHold(const CanvasMappingHold&) = delete;
    CanvasMappingHold& operator=(const CanvasMappingHold&) = delete;

private:
    d2aDrawer2D* m_drawer;
};

} // namespace

bool d2aCanvas::GetYaxis() const
{
    // Without a drawer the answer is false, the same as for a y axis that points down.
    return Drawer() && Drawer()->GetYaxis();
}

double d2aCanvas::PageX() const
{
    // The page is worked out from the present client size and scale, so it follows zooming and
    // resizing. Without a drawer it is 0.
    return Drawer() ? GetCanvasClientSize().x * Drawer()->GetUppX() : 0;
}

double d2aCanvas::PageY() const
{
    return Drawer() ? GetCanvasClientSize().y * Drawer()->GetUppY() : 0;
}

void d2aCanvas::MapDeviceToClient(bool keepTop)
{
    d2aDrawer2D* drawer = Drawer();
    if (!drawer)
        return;
    const wxSize client = GetCanvasClientSize();
    // Without a valid mapping there is no origin or scale to carry over. The device rectangle is
    // set alone, and AdjustScrollBars makes the first mapping.
    if (!drawer->GetMappingValid()) {
        drawer->SetMappingDeviceRect(m_borderX, m_borderY, client.x, client.y);
        return;
    }
    // With the y axis up the device's top shows the largest y: it stays.
    const double top = drawer->GetVisibleMaxY();
    drawer->SetMappingDeviceRect(m_borderX, m_borderY, client.x, client.y);
    // The top has to be read before the device rectangle changes. With y up, a visible maximum of
    // 500, a new height of 300 pixels and one unit per pixel, the new minimum is 200, so the
    // largest y is still 500 at the top edge.
    const double minY =
        keepTop && drawer->GetYaxis() ? top - client.y * drawer->GetUppY() : drawer->GetVisibleMinY();
    drawer->SetMappingUpp(drawer->GetVisibleMinX(), minY, drawer->GetUppX(), drawer->GetUppY());
}

wxRect2DDouble d2aCanvas::VisibleWorld() const
{
    const d2aDrawer2D* drawer = Drawer();
    if (!drawer)
        return wxRect2DDouble();
    // The rectangle is a snapshot that later mapping changes leave as it is. Its y is the smallest
    // visible y, which is the lower edge of the window when the y axis is up.
    return wxRect2DDouble(drawer->GetVisibleMinX(), drawer->GetVisibleMinY(), drawer->GetVisibleWidth(),
                          drawer->GetVisibleHeight());
}

void d2aCanvas::MapKeepingArea(const wxRect2DDouble& area)
{
    d2aDrawer2D* drawer = Drawer();
    if (!drawer)
        return;
    const wxSize client = GetCanvasClientSize();
    // A window shown for the first time, or squeezed to almost nothing,
    // has no area in view worth keeping.
    constexpr int smallest = 10;
    if (!drawer->GetMappingValid() || m_lastWidth <= 0 || m_lastHeight <= 0 || client.x <= smallest ||
        client.y <= smallest) {
        MapDeviceToClient(true);
        return;
    }
    const double centreX = area.m_x + area.m_width / 2;
    const double centreY = area.m_y + area.m_height / 2;
    // What was in view along the new window's smaller side fills that side.
    const double upp = client.x <= client.y ? area.m_width / client.x : area.m_height / client.y;
    drawer->SetMappingDeviceRect(m_borderX, m_borderY, client.x, client.y);
    // One scale serves both directions, and the centre of the area lands in the centre of the
    // window. An area 400 by 200 in a client of 200 by 400 gives 400 / 200 = 2 units per pixel, so
    // 400 by 800 units are shown.
    drawer->SetMappingUpp(centreX - upp * client.x / 2, centreY - upp * client.y / 2, upp, upp);
}

bool d2aCanvas::SetScrollMaximum(double minX, double minY, double maxX, double maxY)
{
    if (!Drawer())
        return false;
    // Both extents must be positive, because the scale of a first mapping and the bar ranges are
    // computed from them.
    wxASSERT_MSG(minX < maxX, "vx1 < vx2");
    wxASSERT_MSG(minY < maxY, "vy1 < vy2");
    m_virtMinX = minX;
    m_virtMinY = minY;
    m_virtMaxX = maxX;
    m_virtMaxY = maxY;
    // Without the limit, the area grows again around the present view: asking for 0 to 100 while 0
    // to 300 is visible leaves 0 to 300. Nothing is redrawn here; the result tells the caller that
    // the mapping or the bars changed.
    return AdjustScrollBars();
}

void d2aCanvas::SetScrollStepX(double step)
{
    m_scrollStepX = step;
    // The step also sets the bar's units per world unit, so range, thumb and position have to be
    // computed again.
    AdjustScrollBars();
}

void d2aCanvas::SetScrollStepY(double step)
{
    m_scrollStepY = step;
    AdjustScrollBars();
}

void d2aCanvas::SetLimitToScrollMaximum(bool limit, bool keepInside)
{
    m_limitToScrollMaximum = limit;
    m_keepInside = keepInside;
    if (AdjustScrollBars())
        RefreshAll();
}

void d2aCanvas::SetYaxis(bool up)
{
    d2aDrawer2D* drawer = Drawer();
    if (!drawer)
        return;
    {
        CanvasMappingHold hold(drawer);
        drawer->SetYaxis(up);
        // The vertical bar is measured from the opposite end once the axis turns, so its position
        // must be set anew even if the same area stays visible.
        AdjustScrollBars();
    }
    RefreshAll();
}

bool d2aCanvas::AdjustScrollBars()
{
    d2aDrawer2D* drawer = Drawer();
    // Setting a bar can change the client size and lead back here through a size event. The flag
    // makes such a nested call return false at once.
    if (!drawer || m_adjusting)
        return false;
    CanvasMappingHold hold(drawer);
    m_adjusting = true;
    const wxSize client = GetCanvasClientSize();
    bool changed = false;
    if (!drawer->GetMappingValid()) {
        const double width = m_virtMaxX - m_virtMinX, height = m_virtMaxY - m_virtMinY;
        // The larger scale shows the whole scroll maximum, centred. For 1000 by 1000 units in 500
        // by 250 pixels it is max(2, 4) = 4, so 2000 by 1000 units are visible and x starts at
        // -500.
        const double upp = std::max(width / client.x, height / client.y);
        drawer->SetMappingDeviceRect(m_borderX, m_borderY, client.x, client.y);
        m_drawingPart->SetMappingUpp(m_virtMinX + (width - client.x * upp) / 2,
                                     m_virtMinY + (height - client.y * upp) / 2, upp, upp);
        changed = true;
    }
    // The fit stands left of the operator so that it runs even when a first mapping has already
    // set the flag. It comes before the bars because it may still alter both the view and the
    // scroll maximum they are computed from.
    changed = FitVisibleToScrollMaximum(client) || changed;
    if (m_scrolled)
        SetBars(client, changed);
    // The flag is cleared before the hold ends at the return, so whatever handles the released
    // events can adjust the bars again.
    m_adjusting = false;
    return changed;
}

bool d2aCanvas::FitVisibleToScrollMaximum(const wxSize& client)
{
    d2aDrawer2D* drawer = Drawer();
    const double uppX = drawer->GetUppX(), uppY = drawer->GetUppY();
    const double minX = drawer->GetVisibleMinX(), minY = drawer->GetVisibleMinY();
    const double visibleWidth = client.x * uppX, visibleHeight = client.y * uppY;
    // Without the limit the area only grows to take in the view, and the mapping stays untouched,
    // hence false.
    if (!m_limitToScrollMaximum) {
        m_virtMinX = std::min(m_virtMinX, minX);
        m_virtMinY = std::min(m_virtMinY, minY);
        m_virtMaxX = std::max(m_virtMaxX, minX + visibleWidth);
        m_virtMaxY = std::max(m_virtMaxY, minY + visibleHeight);
        return false;
    }
    if (!m_keepInside)
        return false;
    const double width = m_virtMaxX - m_virtMinX, height = m_virtMaxY - m_virtMinY;
    if (visibleWidth > width && visibleHeight > height) {
        // Dividing by one pixel more than the client has makes the view slightly smaller than the
        // area in the direction that decides the scale. The next call therefore does not come into
        // this branch again.
        const double upp = std::max(width / (client.x + 1), height / (client.y + 1));
        m_drawingPart->SetMappingUpp(m_virtMinX, m_virtMinY, upp, upp);
        return true;
    }
    // The far edge is applied first and the near edge last, so the near edge wins where the view
    // is larger than the area. In an area from 0 to 1000, a view of 300 at 900 moves back to 700,
    // and a view of 1200 starts at 0.
    const double x = std::max(std::min(minX, m_virtMaxX - visibleWidth), m_virtMinX);
    const double y = std::max(std::min(minY, m_virtMaxY - visibleHeight), m_virtMinY);
    if (x == minX && y == minY)
        return false;
    drawer->SetMappingUpp(x, y, uppX, uppY);
    return true;
}

void d2aCanvas::SetBars(const wxSize& client, bool& changed)
{
    d2aDrawer2D* drawer = Drawer();
    const double visibleWidth = client.x * drawer->GetUppX(), visibleHeight = client.y * drawer->GetUppY();
    const double minX = drawer->GetVisibleMinX(), minY = drawer->GetVisibleMinY();
    const double width = m_virtMaxX - m_virtMinX, height = m_virtMaxY - m_virtMinY;
    // A hair of tolerance: a view that shows all of it needs no bar.
    const bool showX = HasFlag(wxHSCROLL) && width > visibleWidth * (1 + 1e-9);
    const bool showY = HasFlag(wxVSCROLL) && height > visibleHeight * (1 + 1e-9);
    m_barsChanged = showX != m_showX || showY != m_showY;
    // A bar that comes or goes counts as a change even at an unchanged mapping, which makes the
    // callers that look at the result redraw everything.
    changed = changed || m_barsChanged;
    m_showX = showX;
    m_showY = showY;
    const auto units = [this](double step, double extent) {
        // At 10000 scroll units per step, a step of 100 gives 100 units per world unit, and an
        // extent of 1000 a range of 100000. An extent of 2e7 would need 2e9, so the factor drops
        // to 50. A step of 0 or less counts one unit per world unit.
        double perWorld = step > 0 ? m_scrollUnitsPerStep / step : 1;
        if (extent * perWorld > CanvasMaxScrollRange)
            perWorld = CanvasMaxScrollRange / extent;
        return perWorld;
    };
    const auto set = [this](int orient, bool show, double perWorld, double visible, double extent,
                            double offset, int& thumb, int& range) {
        if (!show) {
            // A range no larger than the thumb makes wxWidgets hide the bar.
            thumb = range = 1;
            if (HasFlag(orient == wxHORIZONTAL ? wxHSCROLL : wxVSCROLL))
                wxWindow::SetScrollbar(orient, 0, 1, 1);
            return;
        }
        thumb = std::max(1, static_cast<int>(std::floor(visible * perWorld)));
        // Keeping the range at least as large as the thumb keeps the upper bound of the clamp
        // below from falling under 0.
        range = std::max(thumb, static_cast<int>(extent * perWorld));
        const int position = std::clamp(static_cast<int>(offset * perWorld), 0, range - thumb);
        wxWindow::SetScrollbar(orient, position, thumb, range);
    };
    m_unitsX = units(m_scrollStepX, width);
    m_unitsY = units(m_scrollStepY, height);
    m_settingX = true;
    set(wxHORIZONTAL, showX, m_unitsX, visibleWidth, width, minX - m_virtMinX, m_thumbX, m_xScrollRange);
    m_settingX = false;
    // Measured from the top of the scroll maximum when the y axis is up.
    const double offsetY = drawer->GetYaxis() ? m_virtMaxY - (minY + visibleHeight) : minY - m_virtMinY;
    m_settingY = true;
    set(wxVERTICAL, showY, m_unitsY, visibleHeight, height, offsetY, m_thumbY, m_yScrollRange);
    m_settingY = false;
}

bool d2aCanvas::ScrollWindowConstrained(double dx, double dy)
{
    d2aDrawer2D* drawer = Drawer();
    if (!drawer)
        return false;
    // What is pending is drawn at the old mapping before the pixels move.
    m_drawingPart->Update(d2aUPD_AREAS);
    const d2aAffineMatrix& m = drawer->GetWorldToDevice();
    const double sx = m.GetValue(0, 0), sy = m.GetValue(1, 1);
    const double pixelsX = CanvasWholePixels(dx, sx), pixelsY = CanvasWholePixels(dy, sy);
    CanvasMappingHold hold(drawer);
    // The pixels are turned back into world units, so the origin moves by exactly what the buffer
    // is shifted by. Dividing by the same signed scale keeps the direction asked for.
    drawer->SetMappingUpp(drawer->GetVisibleMinX() + pixelsX / sx, drawer->GetVisibleMinY() + pixelsY / sy,
                          drawer->GetUppX(), drawer->GetUppY());
    // A jump past the buffer keeps none of its pixels.
    const bool far = std::fabs(pixelsX) >= m_drawingPart->GetBufferWidth() ||
                     std::fabs(pixelsY) >= m_drawingPart->GetBufferHeight();
    // The adjustment stands first so that a far jump cannot skip it. When it pushed the view back
    // or switched a bar, the pixel counts no longer describe the move and the buffer cannot just
    // be shifted.
    if (AdjustScrollBars() || far) {
        RefreshAll();
        return true;
    }
    // The content moves against the view.
    if (pixelsX != 0)
        m_drawingPart->ShiftBufferAndUpdate(-static_cast<int>(pixelsX), false);
    if (pixelsY != 0)
        m_drawingPart->ShiftBufferAndUpdate(-static_cast<int>(pixelsY), true);
    wxWindow::Refresh(false);
    return true;
}

void d2aCanvas::ScrollToBarPosition(int orient, int position)
{
    d2aDrawer2D* drawer = Drawer();
    if (!drawer)
        return;
    if (orient == wxHORIZONTAL) {
        // This reverses SetBars: position 25000 at 100 units per world unit is 250 units from the
        // left edge of the scroll maximum.
        const double x = m_virtMinX + position / m_unitsX;
        ScrollWindowConstrained(x - drawer->GetVisibleMinX(), 0);
        return;
    }
    const double minY = drawer->GetVisibleMinY();
    if (drawer->GetYaxis()) {
        // Position 25000 at 100 units puts the top at 750 below a maximum of 1000. A view from 500
        // to 800 then has to move by 750 - 800 = -50.
        const double top = m_virtMaxY - position / m_unitsY;
        ScrollWindowConstrained(0, top - (minY + PageY()));
    } else {
        ScrollWindowConstrained(0, m_virtMinY + position / m_unitsY - minY);
    }
}

void d2aCanvas::OnScroll(wxScrollWinEvent& event)
{
    const wxEventType type = event.GetEventType();
    const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
    // A step down the screen is towards smaller y when the y axis is up.
    const double screenDown = GetYaxis() ? -1 : 1;
    const auto step = [&](double world) {
        if (horizontal)
            ScrollWindowConstrained(world, 0);
        else
            ScrollWindowConstrained(0, world * screenDown);
    };
    // The release is handled even when tracking is switched off, so the view then jumps once, at
    // the end of the drag.
    if (type == wxEVT_SCROLLWIN_THUMBRELEASE || (type == wxEVT_SCROLLWIN_THUMBTRACK && m_scrollOnThumbTrack))
        ScrollToBarPosition(event.GetOrientation(), event.GetPosition());
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        step(-(horizontal ? m_scrollStepX : m_scrollStepY));
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        step(horizontal ? m_scrollStepX : m_scrollStepY);
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        step(-(horizontal ? PageX() : PageY()));
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        step(horizontal ? PageX() : PageY());
}

void d2aCanvas::ZoomAt(int x, int y, double factor)
{
    d2aDrawer2D* drawer = Drawer();
    if (!drawer)
        return;
    // The point must be taken before the mapping changes, since afterwards the same pixel stands
    // for another world point.
    const wxPoint2DDouble point = m_drawingPart->DeviceToWorld(x + m_borderX, y + m_borderY);
    {
        CanvasMappingHold hold(drawer);
        // With the point at 300, the origin at 100, 2 units per pixel and a factor of 0.5, the
        // origin becomes 200 at 1 unit per pixel. The point is 100 pixels from the origin before
        // and after. The adjustment that follows may still move the view when it is limited to the
        // scroll maximum.
        m_drawingPart->SetMappingUpp(point.m_x - (point.m_x - drawer->GetVisibleMinX()) * factor,
                                     point.m_y - (point.m_y - drawer->GetVisibleMinY()) * factor,
                                     drawer->GetUppX() * factor, drawer->GetUppY() * factor, point.m_x,
                                     point.m_y);
        AdjustScrollBars();
    }
    RefreshAll();
}

void d2aCanvas::SetMappingUpp(double x, double y, double uppX, double uppY)
{
    d2aDrawer2D* drawer = Drawer();
    if (!drawer)
        return;
    {
        // The block ends the hold before the redraw, so the mapping events go out first.
        CanvasMappingHold hold(drawer);
        m_drawingPart->SetMappingUpp(x, y, uppX, uppY);
        AdjustScrollBars();
    }
    RefreshAll();
}

void d2aCanvas::SetMappingWidthHeight(double x, double y, double width, double height, bool setScrollMaximum)
{
    const wxSize client = GetCanvasClientSize();
    const double ux = width / client.x, uy = height / client.y;
    // The larger scale makes both extents fit: 800 by 200 units in 400 by 200 pixels give max(2,
    // 1) = 2. An extent of 0 sets no usable scale, so one unit per pixel is taken.
    const double upp = width == 0 || height == 0 ? 1 : std::max(ux, uy);
    if (setScrollMaximum) {
        const double side = upp * (ux >= uy ? client.x : client.y);
        // The fields are written directly because SetScrollMaximum would adjust at once and could
        // grow the new area around the old view.
        m_virtMinX = x;
        m_virtMinY = y;
        m_virtMaxX = x + side;
        m_virtMaxY = y + side;
    }
    SetMappingUpp(x, y, upp, upp);
}

void d2aCanvas::SetMappingShowAll(bool centre)
{
    d2aDrawer2D* drawer = Drawer();
    d2aCanvasObject* top = m_drawingPart ? m_drawingPart->GetShowObject() : nullptr;
    if (!drawer || !top || !GetDrawing())
        return;
    const d2aBoundingBox box = m_drawingPart->GetShowObjectBox(1000);
    const double minX = box.GetMinX(), minY = box.GetMinY(), width = box.GetWidth(), height = box.GetHeight();
    if (!m_limitToScrollMaximum) {
        m_virtMinX = minX;
        m_virtMinY = minY;
        m_virtMaxX = minX + width;
        m_virtMaxY = minY + height;
    }
    // Bars that come or go change the client size: then once more.
    for (int pass = 0; pass < 2; ++pass) {
        const wxSize client = GetCanvasClientSize();
        const int border = m_drawingPart->GetBorder();
        // The border is left out where it would take up the whole client size. With a border of
        // 20, a client of 420 by 220 and a box of 800 by 400, the scale is 2, and centring leaves
        // 10 pixels on either side.
        const int usableX = client.x - border < 1 ? client.x : client.x - border;
        const int usableY = client.y - border < 1 ? client.y : client.y - border;
        const double upp = std::max(width / usableX, height / usableY);
        {
            CanvasMappingHold hold(drawer);
            drawer->SetMappingDeviceRect(m_borderX, m_borderY, client.x, client.y);
            if (centre)
                m_drawingPart->SetMappingUpp(minX + width / 2 - client.x * upp / 2,
                                             minY + height / 2 - client.y * upp / 2, upp, upp);
            else
                m_drawingPart->SetMappingUpp(minX, minY, upp, upp);
            AdjustScrollBars();
        }
        // An unchanged client size means the scale still fits. The loop is bounded because bars
        // that switch on in one pass and off in the next would otherwise keep it running.
        if (GetCanvasClientSize() == client)
            break;
    }
    RefreshAll();
}

void d2aCanvas::SetScrollbars(int pixelsPerUnitX, int pixelsPerUnitY, int unitsX, int unitsY, int x, int y)
{
    d2aDrawer2D* drawer = Drawer();
    if (!drawer)
        return;
    drawer->SetYaxis(false);
    const wxSize client = GetCanvasClientSize();
    // With a client 400 wide, 10 pixels per unit give a step of 40, and 50 units an area of 2000.
    // A pixel count of 0 or less makes the step a full client size.
    m_scrollStepX = pixelsPerUnitX > 0 ? double(client.x) / pixelsPerUnitX : client.x;
    m_scrollStepY = pixelsPerUnitY > 0 ? double(client.y) / pixelsPerUnitY : client.y;
    m_virtMinX = m_virtMinY = 0;
    m_virtMaxX = m_scrollStepX * std::max(1, unitsX);
    m_virtMaxY = m_scrollStepY * std::max(1, unitsY);
    // The steps and the area must be in place by now, because this call adjusts the bars from them
    // and redraws.
    SetMappingUpp(x, y, 1, 1);
}
