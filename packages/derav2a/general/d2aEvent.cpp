#include <derav2a/general/d2aEvent.h>

#include <cstdint>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(d2aEvent, wxEvent);

long& d2aEvent::LastNumber()
{
    static long number = 0;
    return number;
}

d2aEvent::d2aEvent(wxEventType type, int id) : wxEvent(id, type)
{
    long& last = LastNumber();
    // The number stays positive: after the largest 32-bit value it starts
    // again at 1, never at 0, which means "no event yet".
    last = last >= std::numeric_limits<std::int32_t>::max() || last < 0 ? 1 : last + 1;
    SetTimestamp(last);
}

long d2aEvent::GetLastEventNumber()
{
    return LastNumber();
}

void d2aEvent::SetLastEventNumber(long number)
{
    LastNumber() = number;
}
