// The request an object sends to itself to have its collected properties
// edited; a handler (an editing dialog) edits them in place and marks the
// event as edited.
#pragma once

#include <derav2a/general/d2aEvent.h>
#include <derav2a/general/d2aObject.h>

class d2aPropertyEditEvent;
wxDECLARE_EVENT(d2aEVT_EDIT_PROPERTIES, d2aPropertyEditEvent);

class d2aPropertyEditEvent : public d2aEvent
{
public:
    // The list stays the sender's; handlers change the properties in it.
    explicit d2aPropertyEditEvent(d2aObject* object = nullptr, d2aNamedPropertyList* properties = nullptr)
        : d2aEvent(d2aEVT_EDIT_PROPERTIES, -1), m_properties(properties)
    {
        SetEventObject(object);
    }
    d2aPropertyEditEvent(const d2aPropertyEditEvent& other) = default;

    wxEvent* Clone() const override { return new d2aPropertyEditEvent(*this); }

    d2aNamedPropertyList* GetPropertyList() const { return m_properties; }
    bool GetEdited() const { return m_edited; }
    void SetEdited(bool edited) { m_edited = edited; }

private:
    d2aNamedPropertyList* m_properties;
    bool m_edited = false;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(d2aPropertyEditEvent);
};
