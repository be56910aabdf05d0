/*
 * Builds the events a drawing sends and draws their type and signal numbers from the toolkit's
 * counter. Both constructors store the sender as the event object, from which GetDrawing later
 * recovers the drawing.
 */
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aDrawingEvent, d2aEvent);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCameleonEvent, d2aEvent);

// Numbers from the toolkit's counter; nobody relies on their values, so the
// order of static initialisers does not matter.
wxDEFINE_EVENT(d2aEVT_DRAWING_UPDATE, d2aDrawingEvent);
wxDEFINE_EVENT(d2aEVT_DRAWING_MODIFIED, d2aDrawingEvent);

const d2aSignal d2aSIG_LAYERS_CHANGED = wxNewEventType();
const d2aSignal d2aSIG_LAYER_AVAILABILITY_CHANGED = wxNewEventType();
const d2aSignal d2aSIG_ADD_MEASUREMENT = wxNewEventType();
const d2aSignal d2aSIG_CLEAR_MEASUREMENTS = wxNewEventType();
const d2aSignal d2aSIG_START_MEASUREMENT = wxNewEventType();

d2aDrawingEvent::d2aDrawingEvent(std::int32_t hint, d2aDrawing* drawing)
    : d2aEvent(d2aEVT_DRAWING_UPDATE, 0), m_updateHint(hint)
{
    SetEventObject(drawing);
}

d2aDrawingEvent d2aDrawingEvent::Modification(d2aDrawing* drawing, std::int32_t delta, bool fresh)
{
    // Starts as an update event with hint 0 and is then switched to the modification type, so its
    // hint carries no meaning.
    d2aDrawingEvent event(0, drawing);
    event.SetEventType(d2aEVT_DRAWING_MODIFIED);
    event.m_modificationDelta = delta;
    // A decrease is never fresh: delta -1 gives false even when fresh is passed as true.
    event.m_freshModification = fresh && delta > 0;
    return event;
}

d2aDrawing* d2aDrawingEvent::GetDrawing() const
{
    // Null when the sender is missing or is not a drawing.
    return dynamic_cast<d2aDrawing*>(GetEventObject());
}

d2aCameleonEvent::d2aCameleonEvent(wxObject* sender, d2aCameleon* cameleon)
    : d2aEvent(d2aEVT_CAMELEON, 0), m_cameleon(cameleon)
{
    SetEventObject(sender);
}
