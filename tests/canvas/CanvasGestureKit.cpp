#include "CanvasGestureKit.h"

#include <UserKeys.h>
#include <derav2a/aggdrawer/d2aAggDrawer.h>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace canvastest
{

// Sees every event of the canvas first, the window system's and the kit's:
// it remembers the last motion, lets the real pointer's own moves to where
// the kit's gestures already were go by, and gives the real pointer's
// events the buttons the kit holds, as the user's hand would hold them.
// It stands before the canvas in its chain of handlers, since the canvas
// hands its events straight to its drawing part.
class CanvasGestureKit::PointerGate : public wxEvtHandler
{
public:
    explicit PointerGate(const CanvasGestureKit& kit) : m_kit(kit) {}

    bool ProcessEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        const bool pointer = type == wxEVT_MOTION || type == wxEVT_ENTER_WINDOW || type == wxEVT_LEAVE_WINDOW;
        if (pointer) {
            auto& mouse = static_cast<wxMouseEvent&>(event);
            if (type == wxEVT_MOTION)
                m_last = mouse.GetPosition();
            if (!m_sending) {
                if (m_swallow)
                    return true;
                mouse.SetLeftDown(mouse.LeftIsDown() || m_kit.m_left);
                mouse.SetMiddleDown(mouse.MiddleIsDown() || m_kit.m_middle);
                mouse.SetRightDown(mouse.RightIsDown() || m_kit.m_right);
            }
        }
        return wxEvtHandler::ProcessEvent(event);
    }
    wxPoint Last() const { return m_last; }
    // While set, the pointer's own motion does not reach the canvas.
    void Swallow(bool swallow) { m_swallow = swallow; }
    // The kit's own events go through as they are.
    void Sending(bool sending) { m_sending = sending; }

private:
    const CanvasGestureKit& m_kit;
    wxPoint m_last{-1, -1};
    bool m_swallow = false;
    bool m_sending = false;
};

CanvasGestureKit::CanvasGestureKit(const Options& options) : m_yUp(options.yUp)
{
    m_frame = new wxFrame(nullptr, wxID_ANY, "canvas gestures");
    m_frame->SetClientSize(options.client);
    d2aDrawer2D* drawer = options.agg ? new d2aAggDrawer(options.client.x, options.client.y) : nullptr;
    m_canvas =
        new d2aCanvas(m_frame, wxID_ANY, wxDefaultPosition, options.client, wxHSCROLL | wxVSCROLL, drawer);
    m_gate = std::make_unique<PointerGate>(*this);
    m_canvas->PushEventHandler(m_gate.get());
    m_frame->Show();
    // The window needs its real size before the mapping is set.
    for (int i = 0; i < 5 && m_canvas->GetClientSize() != options.client; ++i)
        wxYield();
    // The canvas has the keyboard focus from the start, as after the user's
    // first click: taking it in the middle of a gesture would end a
    // captured drag.
    pelkotest::UserKeys::Focus(*m_canvas);
    ResetMapping();
}

CanvasGestureKit::~CanvasGestureKit()
{
    // A key held at the end is let go, or the next test would type with it.
    for (const auto& [keyCode, modifiers] : m_held)
        pelkotest::UserKeys::Up(keyCode, modifiers);
    m_canvas->PopEventHandler();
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
    m_gate->Sending(true);
    m_lastProcessed = m_canvas->GetEventHandler()->ProcessEvent(event);
    m_gate->Sending(false);
    return m_lastProcessed;
}

wxMouseEvent CanvasGestureKit::Mouse(wxEventType type, double x, double y, int modifiers)
{
    wxMouseEvent event(type);
    const wxPoint pixel = ToPixel(x, y);
    event.SetPosition(pixel);
    m_pointer = pixel;
    m_pointerMoved = true;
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

void CanvasGestureKit::MoveOff()
{
    const wxSize size = m_canvas->GetClientSize();
    wxUIActionSimulator().MouseMove(m_canvas->ClientToScreen(wxPoint(size.x + 40, size.y / 2)));
    // The pointer is where the hand left it, not at the last gesture.
    m_pointerMoved = false;
    pelkotest::UserKeys::Settle();
}

void CanvasGestureKit::Wheel(double x, double y, int rotation, int modifiers)
{
    wxMouseEvent event = Mouse(wxEVT_MOUSEWHEEL, x, y, modifiers);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_linesPerAction = 3;
    Send(event);
}

namespace
{

// A key held as its own modifier (Ctrl pressed while Ctrl is down) is one
// press of the key.
int KitModifiersBeside(int keyCode, int modifiers)
{
    switch (keyCode) {
    case WXK_CONTROL:
        return modifiers & ~wxMOD_CONTROL;
    case WXK_SHIFT:
        return modifiers & ~wxMOD_SHIFT;
    case WXK_ALT:
        return modifiers & ~wxMOD_ALT;
    default:
        return modifiers;
    }
}

} // namespace

void CanvasGestureKit::AwaitPointer()
{
    // The toolkit hands on motion at its next frame, after keys that come
    // sooner: a pointer over the canvas that moved (by the kit, or warped
    // by a tool) is seen by the canvas before the next key, as at a user's
    // pace.
    const wxPoint screen = wxGetMousePosition();
    if (screen == m_realPointer)
        return;
    m_realPointer = screen;
    const wxPoint at = m_canvas->ScreenToClient(screen);
    if (!m_canvas->GetClientRect().Contains(at))
        return;
    for (int i = 0; i < 200 && m_gate->Last() != at; ++i) {
        wxYield();
        wxMilliSleep(2);
    }
}

void CanvasGestureKit::FocusForKeys()
{
    if (wxWindow::FindFocus() != m_canvas && !pelkotest::UserKeys::Focus(*m_canvas))
        ADD_FAILURE() << "the canvas did not get the keyboard focus";
    // The real pointer stands where the last gesture left the mouse, as a
    // user's hand does, for the key events that carry its position. A tool
    // that warps the pointer itself has its own say: only a gesture since
    // the last key moves it, and only over the canvas.
    if (!m_pointerMoved || !m_canvas->GetClientRect().Contains(m_pointer))
        return;
    m_pointerMoved = false;
    const wxPoint at = m_canvas->ClientToScreen(m_pointer);
    if (wxGetMousePosition() == at)
        return;
    // The canvas had that motion from the kit already: the real one that
    // brings the pointer there is not handed on a second time, nor the
    // enter or second motion at the same point the toolkit may add.
    m_gate->Swallow(true);
    wxUIActionSimulator().MouseMove(at);
    AwaitPointer();
    pelkotest::UserKeys::Settle();
    m_gate->Swallow(false);
}

void CanvasGestureKit::Key(int keyCode, int modifiers)
{
    FocusForKeys();
    pelkotest::UserKeys::Press(keyCode, KitModifiersBeside(keyCode, modifiers));
    AwaitPointer();
}

void CanvasGestureKit::KeyDown(int keyCode, int modifiers)
{
    FocusForKeys();
    pelkotest::UserKeys::Down(keyCode, KitModifiersBeside(keyCode, modifiers));
    AwaitPointer();
    m_held.emplace_back(keyCode, KitModifiersBeside(keyCode, modifiers));
}

void CanvasGestureKit::KeyUp(int keyCode, int modifiers)
{
    FocusForKeys();
    pelkotest::UserKeys::Up(keyCode, KitModifiersBeside(keyCode, modifiers));
    AwaitPointer();
    std::erase_if(m_held, [keyCode](const auto& held) { return held.first == keyCode; });
}

void CanvasGestureKit::Idle()
{
    wxIdleEvent idle;
    Send(idle);
    m_canvas->Update();
}

} // namespace canvastest
