/*
 * Keeps a window from painting an area that a self-painting descendant covers completely. Install
 * pushes a filter in front of the window's own handlers; on a paint event the filter looks down
 * the child tree and either swallows the event or skips it on to the window. When the window is
 * destroyed, the filter takes itself off the handler chain before it is deleted.
 */
#include "common/CoveredPaintFilter.h"

#include <wx/app.h>
#include <wx/window.h>

void CoveredPaintFilter::Install(wxWindow* window)
{
    if (window)
        window->PushEventHandler(new CoveredPaintFilter(window));
}

CoveredPaintFilter::CoveredPaintFilter(wxWindow* window) : m_window(window)
{
    Bind(wxEVT_PAINT, &CoveredPaintFilter::OnPaint, this);
    Bind(wxEVT_DESTROY, &CoveredPaintFilter::OnDestroy, this);
}

bool CoveredPaintFilter::IsCovered(const wxWindow* window, wxRect box)
{
    // The box is in client coordinates of the current window and moves down one level per pass. An
    // empty box, or one that no shown child holds completely, counts as not covered.
    while (!box.IsEmpty()) {
        const wxWindow* inside = nullptr;
        for (const wxWindow* child : window->GetChildren())
            if (!child->IsTopLevel() && child->IsShown() && child->GetRect().Contains(box)) {
                inside = child;
                break;
            }
        if (!inside)
            return false;
        if (inside->GetBackgroundStyle() == wxBG_STYLE_PAINT)
            return true;
        // Into the child's client coordinates: a box at (30,40) in a child at (20,30) with origin
        // (0,0) becomes (10,10).
        box.Offset(-inside->GetPosition() - inside->GetClientAreaOrigin());
        window = inside;
    }
    return false;
}

void CoveredPaintFilter::OnPaint(wxPaintEvent& event)
{
    // Handled without a paint context: the descendant paints the area.
    if (!IsCovered(m_window, m_window->GetUpdateRegion().GetBox()))
        event.Skip();
}

void CoveredPaintFilter::OnDestroy(wxWindowDestroyEvent& event)
{
    // Fetched first, because RemoveEventHandler unlinks this filter and clears its next handler.
    wxEvtHandler* next = GetNextHandler();
    // Destroy events of child windows propagate up to here as well and must not remove the filter.
    if (event.GetEventObject() == m_window) {
        // The window may go only without handlers pushed onto it; the rest
        // of its chain still sees the event.
        m_window->RemoveEventHandler(this);
        if (wxTheApp)
            wxTheApp->ScheduleForDestruction(this);
    }
    if (next)
        next->ProcessEvent(event);
}
