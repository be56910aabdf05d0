// The warning balloon a field shows when its dialog refuses its text.
#pragma once

#include <wx/string.h>

class wxWindow;

// Shows the toolkit's rich tooltip at the field, with the warning icon, the
// title and the message. The balloon only tells: the user's next click or
// key in the dialog closes it and still does what it does, so a click on a
// button acts at once and a key typed goes into the field. The balloon also
// goes after the toolkit's time, and with the field.
void ZOShowWarningBalloon(wxWindow* field, const wxString& title, const wxString& message);
