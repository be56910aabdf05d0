/*
 * Builds change notices for the wxWidgets event system: the signal becomes the event id, and a
 * value, if there is one, travels as a property. An event made from a sender and a property id
 * shares the sender's own property, while one made from a number or an object wraps it in a new
 * property under a placeholder id. A copied event carries a clone of the property, so a queued
 * copy no longer depends on the sender.
 */
#include <derav2a/general/d2aComEvent.h>

#include <derav2a/general/d2aProperty.h>
#include <derav2a/general/d2aPropertyIdTyped.h>

wxDEFINE_EVENT(d2aEVT_COM_EVENT, d2aComEvent);
wxIMPLEMENT_DYNAMIC_CLASS(d2aComEvent, wxEvent);

const d2aSignal d2aComEvent::sm_propertyChanged = wxNewId();
const d2aSignal d2aComEvent::sm_noSignal = wxNewId();

namespace
{

// Ids that only give a wrapped value a typed property; registered nowhere.
const d2aPropertyIdUint16* DummyUint16Id()
{
    static const d2aPropertyIdUint16 id("__dummy__", 0, 0);
    return &id;
}

const d2aPropertyIdRefObject* DummyRefObjectId()
{
    static const d2aPropertyIdRefObject id("__dummy__", 0, d2aSmrtPtr<d2aObject>());
    return &id;
}

} // namespace

d2aComEvent::d2aComEvent(d2aObject* sender, const d2aPropertyId* id, d2aSignal signal)
    : wxEvent(signal, d2aEVT_COM_EVENT)
{
    SetEventObject(sender);
    if (sender && id)
        m_property = sender->FindLocalProperty(id, 0);
}

d2aComEvent::d2aComEvent(wxObject* sender, uint16_t value, d2aSignal signal)
    : wxEvent(signal, d2aEVT_COM_EVENT), m_property(new d2aUint16Property(DummyUint16Id(), value)),
      m_ownProperty(true)
{
    SetEventObject(sender);
}

d2aComEvent::d2aComEvent(wxObject* sender, d2aSignal signal) : wxEvent(signal, d2aEVT_COM_EVENT)
{
    SetEventObject(sender);
}

d2aComEvent::d2aComEvent(wxObject* sender, d2aObject* object, d2aSignal signal)
    : wxEvent(signal, d2aEVT_COM_EVENT), m_property(new d2aProperty(DummyRefObjectId(), object)),
      m_ownProperty(true)
{
    SetEventObject(sender);
}

d2aComEvent::d2aComEvent() : wxEvent(sm_noSignal, d2aEVT_COM_EVENT) {}

d2aComEvent::d2aComEvent(const d2aComEvent& other)
    : wxEvent(other), m_ownProperty(true), m_returnSignal(other.m_returnSignal)
{
    // The reference count is not copied: it starts at zero, since no pointer refers to the new
    // event yet.
    if (other.m_property)
        m_property = other.m_property->Clone(0, nullptr);
}

d2aComEvent::~d2aComEvent()
{
    wxASSERT_MSG(m_refcount == 0, "deleting d2aComEvent while referenced");
}

bool d2aComEvent::SmrtPtrRelease()
{
    // Only counts down: the event does not delete itself at zero, so it can live on the stack. The
    // destructor checks that no reference is left.
    --m_refcount;
    return false;
}

const d2aPropertyId* d2aComEvent::GetPropertyId() const
{
    return m_property ? m_property->GetId() : nullptr;
}
