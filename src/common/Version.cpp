/*
 * Formats the version with a two-digit minor: 2 and 5 give "2.05".
 */
#include "common/Version.h"

wxString GetVersionString()
{
    return wxString::Format("%d.%02d", PELKO_VERSION_MAJOR, PELKO_VERSION_MINOR);
}
