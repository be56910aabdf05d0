#include "CanvasGestureKit.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>

#include <wx/app.h>
#include <wx/utils.h>

namespace canvastest
{

CanvasGestureKit::CanvasGestureKit(const Options& options) : m_yUp(options.yUp)
{
    m_frame = new wxFrame(nullptr, wxID_ANY, "canvas gestures");
    m_frame->SetClientSize(options.client);
    d2aDrawer2D* drawer = options.agg ? new d2aAggDrawer(options.client.x, options.client.y) : nullptr;
    m_canvas =
        new d2aCanvas(m_frame, wxID_ANY, wxDefaultPosition, options.client, wxHSCROLL | wxVSCROLL, drawer);
    m_frame->Show();
    // The window needs its real size before the mapping is set.
    for (int i = 0; i < 5 && m_canvas->GetClientSize() != options.client; ++i)
        wxYield();
    ResetMapping();
}

CanvasGestureKit::~CanvasGestureKit()
{
    m_frame->Destroy();
    // Let the frame go now, not at the next test's idle time.
    wxTheApp->ProcessPendingEvents();
    wxYield();
}

void CanvasGestureKit::ResetMapping()
{
    m_canvas->SetYaxis(m_yUp);
    m_canvas->SetMappingUpp(0, 0, 1, 1);
}

wxPoint CanvasGestureKit::ToPixel(double x, double y) const
{
    return Part()->WorldToDevice(x, y);
}

wxPoint2DDouble CanvasGestureKit::ToWorld(const wxPoint& pixel) const
{
    return Part()->DeviceToWorld(pixel.x, pixel.y);
}

bool CanvasGestureKit::Send(wxEvent& event)
{
    event.SetEventObject(m_canvas);
    m_lastProcessed = m_canvas->GetEventHandler()->ProcessEvent(event);
    return m_lastProcessed;
}

wxMouseEvent CanvasGestureKit::Mouse(wxEventType type, double x, double y, int modifiers)
{
    wxMouseEvent event(type);
    const wxPoint pixel = ToPixel(x, y);
    event.SetPosition(pixel);
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.SetAltDown(modifiers & wxMOD_ALT);
    event.SetMetaDown(modifiers & wxMOD_META);
    event.SetLeftDown(m_left);
    event.SetMiddleDown(m_middle);
    event.SetRightDown(m_right);
    return event;
}

void CanvasGestureKit::Move(double x, double y, int modifiers)
{
    wxMouseEvent event = Mouse(wxEVT_MOTION, x, y, modifiers);
    Send(event);
}

namespace
{

wxEventType KitButtonType(wxMouseButton button, bool down)
{
    switch (button) {
    case wxMOUSE_BTN_MIDDLE:
        return down ? wxEVT_MIDDLE_DOWN : wxEVT_MIDDLE_UP;
    case wxMOUSE_BTN_RIGHT:
        return down ? wxEVT_RIGHT_DOWN : wxEVT_RIGHT_UP;
    default:
        return down ? wxEVT_LEFT_DOWN : wxEVT_LEFT_UP;
    }
}

} // namespace

void CanvasGestureKit::Press(double x, double y, wxMouseButton button, int modifiers)
{
    // wxGTK reports the pressed button as held in its own press event.
    (button == wxMOUSE_BTN_MIDDLE ? m_middle : button == wxMOUSE_BTN_RIGHT ? m_right : m_left) = true;
    wxMouseEvent event = Mouse(KitButtonType(button, true), x, y, modifiers);
    Send(event);
}

void CanvasGestureKit::Release(double x, double y, wxMouseButton button, int modifiers)
{
    (button == wxMOUSE_BTN_MIDDLE ? m_middle : button == wxMOUSE_BTN_RIGHT ? m_right : m_left) = false;
    wxMouseEvent event = Mouse(KitButtonType(button, false), x, y, modifiers);
    Send(event);
}

void CanvasGestureKit::Click(double x, double y, wxMouseButton button, int modifiers)
{
    Press(x, y, button, modifiers);
    Release(x, y, button, modifiers);
}

void CanvasGestureKit::DoubleClick(double x, double y, int modifiers)
{
    Click(x, y, wxMOUSE_BTN_LEFT, modifiers);
    m_left = true;
    wxMouseEvent event = Mouse(wxEVT_LEFT_DCLICK, x, y, modifiers);
    Send(event);
    Release(x, y, wxMOUSE_BTN_LEFT, modifiers);
}

void CanvasGestureKit::Drag(double fromX, double fromY, double toX, double toY, int steps, int modifiers)
{
    Press(fromX, fromY, wxMOUSE_BTN_LEFT, modifiers);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        Move(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps, modifiers);
    Release(toX, toY, wxMOUSE_BTN_LEFT, modifiers);
}

void CanvasGestureKit::Wheel(double x, double y, int rotation, int modifiers)
{
    wxMouseEvent event = Mouse(wxEVT_MOUSEWHEEL, x, y, modifiers);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_linesPerAction = 3;
    Send(event);
}

bool CanvasGestureKit::SendKey(wxEventType type, int keyCode, int modifiers)
{
    wxKeyEvent event(type);
    event.m_keyCode = keyCode;
    event.m_uniChar = keyCode < WXK_START ? wxChar(keyCode) : wxChar(0);
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.SetAltDown(modifiers & wxMOD_ALT);
    event.SetMetaDown(modifiers & wxMOD_META);
    return Send(event);
}

void CanvasGestureKit::Key(int keyCode, int modifiers)
{
    KeyDown(keyCode, modifiers);
    KeyUp(keyCode, modifiers);
}

void CanvasGestureKit::KeyDown(int keyCode, int modifiers)
{
    // As wxGTK: the char follows only a key down nobody took.
    if (!SendKey(wxEVT_KEY_DOWN, keyCode, modifiers))
        SendKey(wxEVT_CHAR, keyCode, modifiers);
}

void CanvasGestureKit::KeyUp(int keyCode, int modifiers)
{
    SendKey(wxEVT_KEY_UP, keyCode, modifiers);
}

void CanvasGestureKit::Idle()
{
    wxIdleEvent idle;
    Send(idle);
    m_canvas->Update();
}

} // namespace canvastest
