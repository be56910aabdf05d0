/*
 * Reads row names such as "A:12" into art "A" and nr 12, and tells which keys count as deleting a
 * row.
 */
#include "common/ZODatLogRows.h"

#include <wx/defs.h>
#include <wx/event.h>

bool ParseDatLogKey(const wxString& name, wxString& art, int& nr)
{
    const int doppelpunkt = name.Find(':');
    if (doppelpunkt == wxNOT_FOUND)
        return false;
    // Written before the checks: art may have changed even when false is returned, nr not.
    art = name.Left(size_t(doppelpunkt));
    long zahl = 0;
    if ((art != "A" && art != "D") || !name.Mid(size_t(doppelpunkt) + 1).ToLong(&zahl))
        return false;
    nr = int(zahl);
    return true;
}

bool IsDatLogDeleteKey(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    return key == WXK_DELETE || key == WXK_BACK || (key >= 32 && key < 127) ||
           (event.GetUnicodeKey() != WXK_NONE && event.GetUnicodeKey() >= 32);
}
