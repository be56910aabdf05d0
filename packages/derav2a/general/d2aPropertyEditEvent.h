// The request an object sends to itself to have its collected properties
// edited; a handler (an editing dialog) edits them in place and marks the
// event as edited.
#pragma once

#include <wx/event.h>

#include <derav2a/general/d2aObject.h>

class d2aPropertyEditEvent;
wxDECLARE_EVENT(d2aEVT_EDIT_PROPERTIES, d2aPropertyEditEvent);

class d2aPropertyEditEvent : public wxEvent
{
public:
    // The list stays the sender's; handlers change the properties in it.
    d2aPropertyEditEvent(d2aObject* object, d2aNamedPropertyList* properties)
        : wxEvent(-1, d2aEVT_EDIT_PROPERTIES), m_properties(properties)
    {
        SetEventObject(object);
    }

    wxEvent* Clone() const override { return new d2aPropertyEditEvent(*this); }

    d2aNamedPropertyList* GetPropertyList() const { return m_properties; }
    bool GetEdited() const { return m_edited; }
    void SetEdited(bool edited) { m_edited = edited; }

private:
    d2aNamedPropertyList* m_properties;
    bool m_edited = false;
};
