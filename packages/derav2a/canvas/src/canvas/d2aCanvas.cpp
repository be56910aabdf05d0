// The canvas window: construction, the drawing it holds, the event hand-over
// to the drawing part, painting from the part's buffer, resizing, keys and
// the wheel. The scroll bars and the mapping are in d2aCanvasMapping.cpp.
#include <derav2a/canvas/src/canvas/d2aCanvas.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <cstdlib>

wxIMPLEMENT_CLASS(d2aCanvas, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCanvas, wxWindow)
    EVT_PAINT(d2aCanvas::OnPaint)
    EVT_ERASE_BACKGROUND(d2aCanvas::OnEraseBackground)
    EVT_SCROLLWIN(d2aCanvas::OnScroll)
    EVT_CHAR(d2aCanvas::OnChar)
    EVT_SIZE(d2aCanvas::OnSize)
    EVT_MOUSEWHEEL(d2aCanvas::OnWheel)
    EVT_ACTIVATE(d2aCanvas::OnActivate)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aCanvas::d2aCanvas(d2aDrawingPart* drawingPart, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS, "panel")
{
    // Remembers whether the caller asked for scroll bars at all. wxWANTS_CHARS, added to the
    // style, makes the arrow keys arrive in OnChar instead of being used for moving the focus.
    m_scrolled = (style & (wxHSCROLL | wxVSCROLL)) != 0;
    Init(drawingPart, size);
}

d2aCanvas::d2aCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     d2aDrawer2D* drawer)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS, "panel")
{
    m_scrolled = (style & (wxHSCROLL | wxVSCROLL)) != 0;
    // At least 10 by 10, so the buffer has a size even when the window has none yet. The borders
    // add hidden pixels on all four sides.
    const wxSize client = GetCanvasClientSize();
    const int width = client.x + 2 * m_borderX, height = client.y + 2 * m_borderY;
    if (!drawer)
        drawer = new d2aMemDcDrawer(width, height);
    m_drawing = new d2aDrawing();
    Init(new d2aDrawingPartTiled(width, height, drawer), size);
    // Comes after Init, which is what stores the new part in m_drawingPart.
    m_drawingPart->SetShowObject(m_drawing->GetRootObject());
}

void d2aCanvas::Init(d2aDrawingPart* drawingPart, const wxSize& size)
{
    // Every pixel comes from the buffer: the window never clears itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_drawingPart = drawingPart;
    // Without a part the canvas is an empty window: the set-up below is skipped, and the other
    // methods test for the part or the drawer before using them.
    if (!m_drawingPart)
        return;
    m_drawingPart->SetDisplayWindow(this);
    m_bufferWidth = m_drawingPart->GetBufferWidth();
    m_bufferHeight = m_drawingPart->GetBufferHeight();
    // A size that is 0 or left to the default (-1) stands for 1000 world units: 400 by -1 gives an
    // area of 400 by 1000.
    const auto extent = [](int pixels) { return pixels == 0 || pixels == -1 ? 1000.0 : double(pixels); };
    m_virtMinX = m_virtMinY = 0;
    m_virtMaxX = extent(size.x);
    m_virtMaxY = extent(size.y);
    ScrollSetUp();
    // Must follow ScrollSetUp, which sets both steps to a tenth of the area. A size of 400 by 300
    // gives steps of 40 and 30; the default size gives 10 instead of 100.
    m_scrollStepX = size == wxDefaultSize ? 10 : m_virtMaxX / 10;
    m_scrollStepY = size == wxDefaultSize ? 10 : m_virtMaxY / 10;
    const wxSize client = GetCanvasClientSize();
    m_lastWidth = client.x;
    m_lastHeight = client.y;
    MapDeviceToClient(false);
    AdjustScrollBars();
    m_drawingPart->Update(d2aUPD_ALL);
}

// Sets every scroll option back to its default, so options chosen by a caller must be set after
// it. The steps derive from the virtual area, which has to be set first.
void d2aCanvas::ScrollSetUp()
{
    m_scrollUnitsPerStep = 10000;
    m_scrollStepX = (m_virtMaxX - m_virtMinX) / 10;
    m_scrollStepY = (m_virtMaxY - m_virtMinY) / 10;
    m_xScrollRange = m_yScrollRange = 100000;
    m_showX = m_showY = false;
    m_limitToScrollMaximum = false;
    m_keepInside = true;
    m_scrollOnThumbTrack = true;
    m_keepScaleOnResize = false;
    m_bufferMargin = 100;
}

d2aCanvas::~d2aCanvas()
{
    // The part may live on through other references, so its link to this window is cut. A part
    // that meanwhile displays in another window keeps that link.
    if (m_drawingPart && m_drawingPart->GetDisplayWindow() == this)
        m_drawingPart->SetDisplayWindow(nullptr);
    m_drawingPart = nullptr;
    m_drawing = nullptr;
}

d2aDrawer2D* d2aCanvas::Drawer() const
{
    return m_drawingPart ? m_drawingPart->GetDrawer2D() : nullptr;
}

// Answers from the part, not from m_drawing: a canvas constructed around an existing part leaves
// m_drawing null although the part may have a drawing.
d2aDrawing* d2aCanvas::GetDrawing() const
{
    return m_drawingPart ? m_drawingPart->GetDrawing() : nullptr;
}

void d2aCanvas::SetDrawing(d2aDrawing* drawing)
{
    // Null gives up the part as well as the drawing: from then on GetDrawing and Drawer answer
    // null and OnPaint copies nothing.
    if (!drawing) {
        if (m_drawingPart && m_drawingPart->GetDisplayWindow() == this)
            m_drawingPart->SetDisplayWindow(nullptr);
        m_drawingPart = nullptr;
        m_drawing = nullptr;
        return;
    }
    // Held before the old one goes: it may be the same drawing.
    d2aSmrtPtr<d2aDrawing> keep(drawing);
    if (m_drawingPart)
        m_drawingPart->SetShowObject(drawing->GetRootObject());
    m_drawing = drawing;
}

bool d2aCanvas::SetShowObject(d2aCanvasObject* object)
{
    return m_drawingPart && m_drawingPart->SetShowObject(object);
}

void d2aCanvas::SetBackgroundFill(const d2aFill& fill)
{
    if (!m_drawingPart)
        return;
    m_drawingPart->SetBackgroundFill(fill);
    SetBackgroundColour(fill.GetColour());
    Refresh();
}

// The client size with a floor of 10 for each side, so that buffer sizes and mappings computed
// from it do not collapse when the window is minimised or not laid out yet.
wxSize d2aCanvas::GetCanvasClientSize() const
{
    wxSize client = GetClientSize();
    if (client.x <= 0)
        client.x = 10;
    if (client.y <= 0)
        client.y = 10;
    return client;
}

// Unlike Refresh without a rectangle, this leaves the scroll bars as they are; the base Refresh is
// called by name to get past the override.
void d2aCanvas::RefreshAll()
{
    if (m_drawingPart)
        m_drawingPart->Update(d2aUPD_ALL);
    wxWindow::Refresh(false);
}

bool d2aCanvas::ProcessEvent(wxEvent& event)
{
    if (m_drawingPart && m_drawingPart->GetEvtHandlerEnabled()) {
        // A handler may release or replace the part, for example through SetDrawing; this
        // reference keeps it alive until the call returns.
        const d2aSmrtPtr<d2aDrawingPart> keep(m_drawingPart);
        const bool paint = event.GetEventType() == wxEVT_PAINT;
        // Cleared before the part sees the event, so that a set flag afterwards means OnPaint ran
        // for this very event and must not run again.
        if (paint)
            m_painted = false;
        if (keep->ProcessEvent(event))
            return true;
        // The part lets the window paint itself while it handles the event.
        if (paint && m_painted)
            return true;
    }
    return wxWindow::ProcessEvent(event);
}

void d2aCanvas::Refresh(bool eraseBackground, const wxRect* rect)
{
    // Only a refresh of the whole window renews the buffer. With a rectangle the buffer is taken
    // as it stands and just that area is copied again.
    if (!rect && m_drawingPart) {
        m_drawingPart->Update(d2aUPD_ALL);
        AdjustScrollBars();
    }
    wxWindow::Refresh(eraseBackground, rect);
}

void d2aCanvas::DoFreeze()
{
    wxWindow::DoFreeze();
    // m_frozen records that this window froze the part, so DoThaw undoes exactly that and leaves
    // alone a part that was absent at the time of the freeze.
    if (m_drawingPart && !m_frozen) {
        m_drawingPart->Freeze();
        m_frozen = true;
    }
}

void d2aCanvas::DoThaw()
{
    // The part is thawed first, while the window is still frozen; DoFreeze goes in the reverse
    // order.
    if (m_drawingPart && m_frozen) {
        m_frozen = false;
        m_drawingPart->Thaw(true);
    }
    wxWindow::DoThaw();
}

void d2aCanvas::OnPaint(wxPaintEvent&)
{
    // Constructed before any return: on Windows it is what validates the damaged region, and
    // without it paint events would keep coming.
    wxPaintDC dc(this);
    m_painted = true;
    if (!m_drawingPart || m_drawingPart->IsFrozen() || !Drawer())
        return;
    // The part's own handling may be off: the paint event travels through
    // it before it reaches the window.
    m_drawingPart->UpdateForPaint();
    d2aDrawer2D* drawer = Drawer();
    drawer->BeginDraw();
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it) {
        const wxRect rect = it.GetRect();
        // Client pixel (0, 0) lies behind the border in the buffer. With borders of 5, a damaged
        // area of 50 by 20 at (0, 0) becomes the buffer area at (5, 5).
        drawer->BlitBuffer(&dc, wxRect(rect.x + m_borderX, rect.y + m_borderY, rect.width, rect.height),
                           wxPoint(m_borderX, m_borderY));
    }
    drawer->EndDraw();
}

void d2aCanvas::OnSize(wxSizeEvent&)
{
    if (m_settingX || m_settingY) {
        // Caused by showing or hiding a bar while the bars are being set.
        m_settingX = m_settingY = false;
        return;
    }
    d2aDrawer2D* drawer = Drawer();
    if (!drawer)
        return;
    wxSize client = GetCanvasClientSize();
    const int barWidth = m_showY ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) : 0;
    const int barHeight = m_showX ? wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this) : 0;
    const int wantWidth = client.x + m_bufferMargin + std::max(0, barWidth);
    const int wantHeight = client.y + m_bufferMargin + std::max(0, barHeight);
    // The spare margin avoids a new buffer for each small step. Without bars and with a buffer
    // width of 900, a client width of 900 wants 1000, a difference of exactly 100, and the buffer
    // stays; 901 replaces it.
    const bool resize = std::abs(wantWidth - m_bufferWidth) > m_bufferMargin ||
                        std::abs(wantHeight - m_bufferHeight) > m_bufferMargin;
    // Both are saved before the mapping changes: the visible world is what MapKeepingArea has to
    // fit, and the virtual area is put back before the second fitting.
    const wxRect2DDouble before = VisibleWorld();
    const double virt[] = {m_virtMinX, m_virtMinY, m_virtMaxX, m_virtMaxY};
    // The mapping may change several times below. Nothing may return before ResumeMappingEvents,
    // or the events would stay held.
    drawer->HoldMappingEvents();
    if (m_keepScaleOnResize)
        MapKeepingArea(before);
    else
        MapDeviceToClient(true);
    if (resize) {
        const int oldWidth = m_drawingPart->GetBufferWidth(), oldHeight = m_drawingPart->GetBufferHeight();
        const int newWidth = wantWidth + 2 * m_borderX, newHeight = wantHeight + 2 * m_borderY;
        m_drawingPart->SetBufferSize(newWidth, newHeight);
        // Stored without the borders, as the next size event compares it with a wanted width that
        // has none.
        m_bufferWidth = wantWidth;
        m_bufferHeight = wantHeight;
        // The pixels kept their places: only what the buffer gained is new.
        if (newWidth > oldWidth)
            m_drawingPart->AddPendingUpdateArea(oldWidth, 0, newWidth - oldWidth, newHeight);
        if (newHeight > oldHeight)
            m_drawingPart->AddPendingUpdateArea(0, oldHeight, newWidth, newHeight - oldHeight);
    }
    bool changed = AdjustScrollBars();
    // A bar that came or went with the new scale took or gave room: the
    // area is fitted into the client that is shown, once more. The scroll
    // maximum is the one before the first fitting, which may have grown
    // it around a view that is no more: kept, it would call the bar back.
    wxSize shown = GetCanvasClientSize();
    // Two passes at most, since a bar could otherwise come and go without end. The saved area is
    // restored in the first pass; the second builds on its result.
    for (int pass = 0; m_keepScaleOnResize && shown != client && pass < 2; ++pass) {
        if (pass == 0) {
            m_virtMinX = virt[0];
            m_virtMinY = virt[1];
            m_virtMaxX = virt[2];
            m_virtMaxY = virt[3];
        }
        MapKeepingArea(before);
        // The call stands first so that it runs even when changed is already true.
        changed = AdjustScrollBars() || changed;
        client = shown;
        shown = GetCanvasClientSize();
    }
    drawer->ResumeMappingEvents();
    // A new scale or changed bars make the whole view stale; a buffer that merely changed size
    // needs just its pending areas; otherwise the old pixels still serve.
    if (m_keepScaleOnResize || changed)
        m_drawingPart->Update(d2aUPD_ALL | d2aUPD_AREAS | d2aUPD_BLIT);
    else if (resize)
        m_drawingPart->Update(d2aUPD_AREAS | d2aUPD_BLIT);
    m_lastWidth = shown.x;
    m_lastHeight = shown.y;
    // The base version, as the override would ask for a full update and set the bars again.
    wxWindow::Refresh(false);
}

void d2aCanvas::OnChar(wxKeyEvent& event)
{
    const bool up = GetYaxis();
    const bool ctrl = event.ControlDown();
    // Control turns an arrow step into a page.
    const double stepX = ctrl ? PageX() : m_scrollStepX;
    const double stepY = ctrl ? PageY() : m_scrollStepY;
    // Up on the screen is towards larger y when the y axis points up.
    const double screenUp = up ? 1 : -1;
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        ScrollWindowConstrained(-stepX, 0);
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        ScrollWindowConstrained(stepX, 0);
        break;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        ScrollWindowConstrained(0, screenUp * stepY);
        break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        ScrollWindowConstrained(0, -screenUp * stepY);
        break;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        ScrollWindowConstrained(0, screenUp * PageY());
        break;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        ScrollWindowConstrained(0, -screenUp * PageY());
        break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
    case WXK_END:
    case WXK_NUMPAD_END: {
        d2aDrawer2D* drawer = Drawer();
        if (!drawer)
            break;
        const bool top = event.GetKeyCode() == WXK_HOME || event.GetKeyCode() == WXK_NUMPAD_HOME;
        const double visibleHeight = GetCanvasClientSize().y * drawer->GetUppY();
        // The visible minimum that puts the view at the top or the bottom.
        const double atMax = m_virtMaxY - visibleHeight, atMin = m_virtMinY;
        // Top means the largest y when the axis points up and the smallest when it points down.
        // For an area of 0 to 1000 with 200 visible, Home goes to 800 with the axis up and to 0
        // with it down; End does the opposite.
        const double target = top == up ? atMax : atMin;
        // The scroll call takes a distance, hence the difference from the present minimum.
        ScrollWindowConstrained(0, target - drawer->GetVisibleMinY());
        break;
    }
    default:
        // Key events do not travel to parent windows by themselves; with propagation resumed and
        // the event skipped, unused keys can reach them.
        event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
        event.Skip();
        break;
    }
}

void d2aCanvas::OnWheel(wxMouseEvent& event)
{
    const int rotation = event.GetWheelRotation();
    if (rotation == 0)
        return;
    // Alt selects scrolling, Shift with it goes sideways, and Control makes the step a page.
    // Without Alt the wheel zooms at the pointer, whatever the other keys. Only the sign of the
    // rotation counts, so 240 acts like 120.
    if (!event.AltDown()) {
        ZoomAt(event.GetX(), event.GetY(), rotation < 0 ? 1.5 : 0.75);
        return;
    }
    const bool forward = rotation > 0;
    if (event.ShiftDown()) {
        const double step = event.ControlDown() ? PageX() : m_scrollStepX;
        ScrollWindowConstrained(forward ? -step : step, 0);
        return;
    }
    const double step = event.ControlDown() ? PageY() : m_scrollStepY;
    // A forward turn moves the view up the screen.
    const double screenUp = GetYaxis() ? 1 : -1;
    ScrollWindowConstrained(0, (forward ? step : -step) * screenUp);
}
