// The base of the framework's own events. Instead of a time its time-stamp
// field carries a running number of the process, so that handlers can tell
// which of two events is the newer one.
#pragma once

#include <wx/event.h>

class d2aEvent : public wxEvent
{
public:
    // Stamps the event with the next running number.
    explicit d2aEvent(wxEventType type = wxEVT_NULL, int id = 0);
    d2aEvent(const d2aEvent& other) = default;

    wxEvent* Clone() const override { return new d2aEvent(*this); }

    // The number the last event was stamped with; 0 before the first one.
    static long GetLastEventNumber();
    // Sets the counter (tests use it to reach the wrap-around).
    static void SetLastEventNumber(long number);

private:
    static long& LastNumber();

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(d2aEvent);
};
