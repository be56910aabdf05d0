// The canvas gesture kit: a shown frame holding a real canvas whose drawing
// part maps one world unit to one pixel, y up or down, and gestures given at
// world points that reach the canvas as wxGTK delivers them: a press and a
// release per click, a double click as down, up, double click, up, motion
// with the buttons held; keys through the window system. Every event goes
// through the canvas's own event processing, so the drawing part, its tool
// controller and the objects see it as they would from the mouse.
#pragma once

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/frame.h>
#include <wx/geometry.h>

#include <memory>
#include <utility>
#include <vector>

namespace canvastest
{

class CanvasGestureKit
{
public:
    struct Options {
        bool yUp = false;
        wxSize client = wxSize(400, 300);
        // An anti-aliased drawer instead of the memory-bitmap one.
        bool agg = false;
    };
    CanvasGestureKit() : CanvasGestureKit(Options{}) {}
    explicit CanvasGestureKit(const Options& options);
    ~CanvasGestureKit();
    CanvasGestureKit(const CanvasGestureKit&) = delete;
    CanvasGestureKit& operator=(const CanvasGestureKit&) = delete;

    wxFrame* Frame() const { return m_frame; }
    d2aCanvas* Canvas() const { return m_canvas; }
    d2aDrawingPart* Part() const { return m_canvas->GetDrawingPart(); }
    d2aDrawing* Drawing() const { return m_canvas->GetDrawing(); }

    // Back to one unit per pixel with the world origin at the window's
    // top left (y down) or bottom left (y up).
    void ResetMapping();
    wxPoint ToPixel(double x, double y) const;
    wxPoint2DDouble ToWorld(const wxPoint& pixel) const;

    // Gestures at world points; modifiers are wxMOD_* bits.
    void Move(double x, double y, int modifiers = 0);
    void Press(double x, double y, wxMouseButton button = wxMOUSE_BTN_LEFT, int modifiers = 0);
    void Release(double x, double y, wxMouseButton button = wxMOUSE_BTN_LEFT, int modifiers = 0);
    void Click(double x, double y, wxMouseButton button = wxMOUSE_BTN_LEFT, int modifiers = 0);
    void DoubleClick(double x, double y, int modifiers = 0);
    // Press, motion in steps with the button held, release.
    void Drag(double fromX, double fromY, double toX, double toY, int steps = 4, int modifiers = 0);
    // The user's hand takes the real pointer off the canvas, beside it.
    void MoveOff();
    // A positive rotation turns the wheel forward (away from the user).
    void Wheel(double x, double y, int rotation, int modifiers = 0);
    // Keys go through the window system to the canvas, which takes the
    // keyboard focus for them: a key down and, when nobody took it, the
    // char the keyboard gives for the key, as the toolkit delivers them.
    void Key(int keyCode, int modifiers = 0);
    // A key pressed and held, and its release, apart.
    void KeyDown(int keyCode, int modifiers = 0);
    void KeyUp(int keyCode, int modifiers = 0);
    // An idle event through the canvas, then the pending paints.
    void Idle();

    // The last mouse event sent, as the canvas got it.
    bool LastProcessed() const { return m_lastProcessed; }

private:
    bool Send(wxEvent& event);
    void FocusForKeys();
    void AwaitPointer();
    wxMouseEvent Mouse(wxEventType type, double x, double y, int modifiers);

    wxFrame* m_frame = nullptr;
    d2aCanvas* m_canvas = nullptr;
    bool m_yUp = false;
    // Buttons held now, as wxMouseState keeps them.
    bool m_left = false;
    bool m_middle = false;
    bool m_right = false;
    bool m_lastProcessed = false;
    // Where the last mouse gesture was, in pixels of the canvas, and
    // whether the real pointer has yet to follow it.
    wxPoint m_pointer;
    bool m_pointerMoved = false;
    // Where the real pointer was when the kit last looked, on the screen.
    wxPoint m_realPointer{-1, -1};
    class PointerGate;
    std::unique_ptr<PointerGate> m_gate;
    // Keys pressed and not yet let go, with their modifiers.
    std::vector<std::pair<int, int>> m_held;
};

} // namespace canvastest
