// A paste into a one-line field with a greatest length (a designation of 24
// characters) takes as much of the pasted text as there is room for, as
// typing stops there. The toolkit's binding inserted nothing at all, without
// a word, when the pasted text did not fit whole.
#pragma once

#include <wx/eventfilter.h>

class ZoMaxLengthPaste : public wxEventFilter
{
public:
    // Installs the one filter of the program, once.
    static void Install();

    int FilterEvent(wxEvent& event) override;
};
