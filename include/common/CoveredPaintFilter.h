// Leaves out the painting of a window whose damaged area lies wholly inside
// one of its shown descendants that paints every pixel of its own area (its
// background style says so). The toolkit asks every ancestor of a damaged
// window to paint the damaged area first; a frame or notebook that lays out
// docks and tabs then redraws all of them beneath a canvas that covers the
// result at once, which cost more than the canvas's own redraw on every
// mouse move of a drag.
#pragma once

#include <wx/event.h>

class wxWindow;

class CoveredPaintFilter : public wxEvtHandler
{
public:
    // Pushed onto the window in front of its other handlers; removes and
    // deletes itself when the window is destroyed.
    static void Install(wxWindow* window);

    // Whether a descendant of the window that paints all its pixels covers
    // the box (in the window's client coordinates).
    static bool IsCovered(const wxWindow* window, wxRect box);

private:
    explicit CoveredPaintFilter(wxWindow* window);
    void OnPaint(wxPaintEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);

    wxWindow* m_window;
};
