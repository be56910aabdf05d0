// Process-wide registrations the drawing code shares with its users: the
// event type of the cameleon event and the "zoomfirst" property id.
#pragma once

#include <derav2a/general/d2aPropertyIdTyped.h>

#include <wx/event.h>

class d2aCameleonEvent;

// Announces a cameleon or cameleon instance newly added to a drawing.
wxDECLARE_EVENT(d2aEVT_CAMELEON, d2aCameleonEvent);

// A bool kept in an object's own property list; false unless set.
inline const d2aPropertyIdBool PropIdZoomFirst{"zoomfirst", 0, false};
