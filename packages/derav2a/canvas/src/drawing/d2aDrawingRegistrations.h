// Process-wide registrations the drawing code shares with its users: the
// event type of the cameleon event, the "zoomfirst" property id and the
// busy cursor.
#pragma once

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/general/d2aPropertyIdTyped.h>

#include <wx/event.h>

class d2aCameleonEvent;

// Announces a cameleon or cameleon instance newly added to a drawing.
wxDECLARE_EVENT(d2aEVT_CAMELEON, d2aCameleonEvent);

// A bool kept in an object's own property list; false unless set.
inline const d2aPropertyIdBool PropIdZoomFirst{"zoomfirst", 0, false};

// The cursor a drawing part shows while its command processor is busy; the
// art provider answers it with the stock wait cursor.
inline const int& d2aCURSOR_BUSY = d2aCURSOR_WAIT;
