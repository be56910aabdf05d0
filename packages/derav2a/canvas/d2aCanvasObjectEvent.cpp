/*
 * Builds the events that canvas objects and edit handles receive and registers their types with
 * wxWidgets. Both mouse classes sit on d2aCanvasObjectEvent, which keeps the position, the
 * iteration context and the object concerned, and they add their own copy of the wxMouseEvent. A
 * handler gets the object back through GetCanvasObject(), which relies on run-time class
 * information.
 */
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasObjectEvent, wxEvent);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasObjectMouseEvent, d2aCanvasObjectEvent);
wxIMPLEMENT_DYNAMIC_CLASS(d2aHandleMouseEvent, d2aCanvasObjectEvent);

wxDEFINE_EVENT(d2aEVT_OBJECT_MOUSE, d2aCanvasObjectMouseEvent);
wxDEFINE_EVENT(d2aEVT_OBJECT_ENTER, d2aCanvasObjectMouseEvent);
wxDEFINE_EVENT(d2aEVT_OBJECT_LEAVE, d2aCanvasObjectMouseEvent);
wxDEFINE_EVENT(d2aEVT_OBJECT_POPUP, d2aCanvasObjectMouseEvent);
wxDEFINE_EVENT(d2aEVT_HANDLE_MOUSE, d2aHandleMouseEvent);
wxDEFINE_EVENT(d2aEVT_HANDLE_ENTER, d2aHandleMouseEvent);
wxDEFINE_EVENT(d2aEVT_HANDLE_LEAVE, d2aHandleMouseEvent);
wxDEFINE_EVENT(wxEVT_CANVASOBJECT_RESIZE_EVENT, d2aCanvasObjectEvent);

d2aCanvasObjectEvent::d2aCanvasObjectEvent(d2aIterC* ic, wxObject* object, wxEventType type, double x,
                                           double y)
    : wxEvent(0, type), m_x(x), m_y(y), m_ic(ic)
{
    SetEventObject(object);
    // Object events stay with the object: no window parent sees them.
    m_propagationLevel = wxEVENT_PROPAGATE_NONE;
}

d2aCanvasObject* d2aCanvasObjectEvent::GetCanvasObject() const
{
    // Gives null when the event was made without an object or when the object is of another class,
    // since the constructor takes any wxObject.
    return wxDynamicCast(GetEventObject(), d2aCanvasObject);
}

d2aCanvasObjectMouseEvent::d2aCanvasObjectMouseEvent(d2aIterC* ic, d2aCanvasObject* object,
                                                     const d2aHitHow& how, double x, double y,
                                                     const wxMouseEvent& event)
    : d2aCanvasObjectEvent(ic, object, d2aEVT_OBJECT_MOUSE, x, y), m_mouseEvent(event), m_how(how)
{
}

d2aCanvasObjectMouseEvent::d2aCanvasObjectMouseEvent(d2aIterC* ic, d2aCanvasObject* object, wxEventType type,
                                                     double x, double y, const wxMouseEvent* event)
    : d2aCanvasObjectEvent(ic, object, type, x, y)
{
    // Without a mouse event m_mouseEvent stays default constructed, so GetMouseEvent() still has
    // something to refer to; m_how stays all zero in either case.
    if (event)
        m_mouseEvent = *event;
}

d2aHandleMouseEvent::d2aHandleMouseEvent(d2aIterC* ic, d2aCanvasObject* handle, double x, double y,
                                         const wxMouseEvent& event, wxEventType type)
    : d2aCanvasObjectEvent(ic, handle, type, x, y), m_mouseEvent(event)
{
}
