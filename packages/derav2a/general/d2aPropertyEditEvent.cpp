/*
 * Implements the wxWidgets run-time class information of d2aPropertyEditEvent, for creation by
 * name.
 */
#include <derav2a/general/d2aPropertyEditEvent.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aPropertyEditEvent, d2aEvent);
