// Events that canvas objects receive while the drawing part routes mouse
// input down the object tree: the object mouse event for every object under
// the mouse, enter and leave when the mouse reaches or leaves an object, the
// popup request, and the handle events an edit handle makes for the object
// it edits.
#pragma once

#include <derav2a/artbase/d2aBoundingBox.h>

#include <wx/event.h>

#include <array>
#include <cstdint>

class d2aCanvasObject;
class d2aIterC;

// How an object was hit: the first word holds bit 0 (on the stroke), bit 1
// (in the fill) and bit 2 (the hit lies deeper than the child returned); the
// others are carried along.
using d2aHitHow = std::array<std::uint32_t, 5>;

class d2aCanvasObjectEvent;
class d2aCanvasObjectMouseEvent;
class d2aHandleMouseEvent;

wxDECLARE_EVENT(d2aEVT_OBJECT_MOUSE, d2aCanvasObjectMouseEvent);
wxDECLARE_EVENT(d2aEVT_OBJECT_ENTER, d2aCanvasObjectMouseEvent);
wxDECLARE_EVENT(d2aEVT_OBJECT_LEAVE, d2aCanvasObjectMouseEvent);
wxDECLARE_EVENT(d2aEVT_OBJECT_POPUP, d2aCanvasObjectMouseEvent);
wxDECLARE_EVENT(d2aEVT_HANDLE_MOUSE, d2aHandleMouseEvent);
wxDECLARE_EVENT(d2aEVT_HANDLE_ENTER, d2aHandleMouseEvent);
wxDECLARE_EVENT(d2aEVT_HANDLE_LEAVE, d2aHandleMouseEvent);
// Asks an object to fit a box (the event's box); nothing in the framework
// sends it.
wxDECLARE_EVENT(wxEVT_CANVASOBJECT_RESIZE_EVENT, d2aCanvasObjectEvent);

// The event object is the canvas object (or the handle) the event is about.
// The iteration context belongs to the walk that made the event: it is
// valid only while that walk runs.
class d2aCanvasObjectEvent : public wxEvent
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasObjectEvent);

public:
    d2aCanvasObjectEvent(d2aIterC* ic = nullptr, wxObject* object = nullptr, wxEventType type = wxEVT_NULL,
                         double x = 0, double y = 0);

    wxEvent* Clone() const override { return new d2aCanvasObjectEvent(*this); }

    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    d2aIterC* GetIterC() const { return m_ic; }
    d2aCanvasObject* GetCanvasObject() const;
    const d2aBoundingBox& GetBbox() const { return m_box; }
    void SetBbox(const d2aBoundingBox& box) { m_box = box; }

private:
    double m_x;
    double m_y;
    d2aIterC* m_ic;
    d2aBoundingBox m_box;
};

class d2aCanvasObjectMouseEvent : public d2aCanvasObjectEvent
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasObjectMouseEvent);

public:
    d2aCanvasObjectMouseEvent() = default;
    // An object hit by a routed mouse event (type d2aEVT_OBJECT_MOUSE).
    d2aCanvasObjectMouseEvent(d2aIterC* ic, d2aCanvasObject* object, const d2aHitHow& how, double x, double y,
                              const wxMouseEvent& event);
    // Enter, leave or popup; without a mouse event the held one is empty.
    d2aCanvasObjectMouseEvent(d2aIterC* ic, d2aCanvasObject* object, wxEventType type, double x, double y,
                              const wxMouseEvent* event = nullptr);

    wxEvent* Clone() const override { return new d2aCanvasObjectMouseEvent(*this); }

    const wxMouseEvent& GetMouseEvent() const { return m_mouseEvent; }
    const d2aHitHow& GetHow() const { return m_how; }

private:
    wxMouseEvent m_mouseEvent;
    d2aHitHow m_how{};
};

class d2aHandleMouseEvent : public d2aCanvasObjectEvent
{
    wxDECLARE_DYNAMIC_CLASS(d2aHandleMouseEvent);

public:
    d2aHandleMouseEvent() = default;
    // The handle is the event object; type one of the three handle types.
    d2aHandleMouseEvent(d2aIterC* ic, d2aCanvasObject* handle, double x, double y, const wxMouseEvent& event,
                        wxEventType type = d2aEVT_HANDLE_MOUSE);

    wxEvent* Clone() const override { return new d2aHandleMouseEvent(*this); }

    const wxMouseEvent& GetMouseEvent() const { return m_mouseEvent; }

private:
    wxMouseEvent m_mouseEvent;
};

using d2aCanvasObjectEventFunction = void (wxEvtHandler::*)(d2aCanvasObjectEvent&);
using d2aCanvasObjectMouseEventFunction = void (wxEvtHandler::*)(d2aCanvasObjectMouseEvent&);
using d2aHandleMouseEventFunction = void (wxEvtHandler::*)(d2aHandleMouseEvent&);

#define d2aCanvasObjectMouseEventHandler(func) wxEVENT_HANDLER_CAST(d2aCanvasObjectMouseEventFunction, func)
#define d2aHandleMouseEventHandler(func) wxEVENT_HANDLER_CAST(d2aHandleMouseEventFunction, func)
#define EVT_CANVAS_OBJECT_MOUSE_EVENT(func)                                                                  \
    wx__DECLARE_EVT0(d2aEVT_OBJECT_MOUSE, d2aCanvasObjectMouseEventHandler(func))
#define EVT_CANVAS_OBJECT_ENTER_EVENT(func)                                                                  \
    wx__DECLARE_EVT0(d2aEVT_OBJECT_ENTER, d2aCanvasObjectMouseEventHandler(func))
#define EVT_CANVAS_OBJECT_LEAVE_EVENT(func)                                                                  \
    wx__DECLARE_EVT0(d2aEVT_OBJECT_LEAVE, d2aCanvasObjectMouseEventHandler(func))
#define EVT_CANVAS_OBJECT_POPUP_EVENT(func)                                                                  \
    wx__DECLARE_EVT0(d2aEVT_OBJECT_POPUP, d2aCanvasObjectMouseEventHandler(func))
#define EVT_CANVASOBJECT_RESIZE_EVENT(func)                                                                  \
    wx__DECLARE_EVT0(wxEVT_CANVASOBJECT_RESIZE_EVENT,                                                        \
                     wxEVENT_HANDLER_CAST(d2aCanvasObjectEventFunction, func))
#define EVT_CANVAS_HANDLE_MOUSE_EVENT(func)                                                                  \
    wx__DECLARE_EVT0(d2aEVT_HANDLE_MOUSE, d2aHandleMouseEventHandler(func))
