// The general change notice: one event type whose id is a signal naming the
// kind of change, optionally carrying a named property with a value.
#pragma once

#include <wx/event.h>

#include <cstdint>

#include <derav2a/general/d2aNamedProperty.h>

using d2aSignal = int;

wxDECLARE_EVENT(d2aEVT_COM_EVENT, class d2aComEvent);

using d2aComEventFunction = void (wxEvtHandler::*)(class d2aComEvent&);
#define EVT_COM_EVENT(func)                                                                                  \
    wx__DECLARE_EVT0(d2aEVT_COM_EVENT, wxEVENT_HANDLER_CAST(d2aComEventFunction, func))

class d2aComEvent : public wxEvent
{
    wxDECLARE_DYNAMIC_CLASS(d2aComEvent);

public:
    // The sender's own property of the id (none when it has none).
    d2aComEvent(d2aObject* sender, const d2aPropertyId* id, d2aSignal signal);
    // A new unsigned 16-bit property holding the value.
    d2aComEvent(wxObject* sender, uint16_t value, d2aSignal signal);
    d2aComEvent(wxObject* sender, d2aSignal signal);
    // A new object-reference property holding the object (which may be none).
    d2aComEvent(wxObject* sender, d2aObject* object, d2aSignal signal);
    d2aComEvent();
    d2aComEvent(const d2aComEvent& other);
    ~d2aComEvent() override;

    wxEvent* Clone() const override { return new d2aComEvent(*this); }

    d2aNamedProperty* GetProperty() const { return m_property.Get(); }
    const d2aPropertyId* GetPropertyId() const;
    bool OwnsProperty() const { return m_ownProperty; }

    void SmrtPtrOwn() { ++m_refcount; }
    bool SmrtPtrRelease();

    // The answer a receiver writes back to the sender (a signal id).
    d2aSignal GetReturnSignal() const { return m_returnSignal; }
    void SetReturnSignal(d2aSignal signal) { m_returnSignal = signal; }

    static const d2aSignal sm_propertyChanged;
    static const d2aSignal sm_noSignal;

private:
    int32_t m_refcount = 0;
    // Counted even when the sender's own property is carried: a handler may
    // remove that property from the sender while the event is delivered.
    d2aNamedPropertyPtr m_property;
    bool m_ownProperty = false;
    d2aSignal m_returnSignal = 0;
};
