/*
 * Builds the message for a failed save, adding a given reason on its own line.
 */
#include "common/ZoSaveFailed.h"

#include "common/ZOTranslation.h"

wxString ZoSaveFailed(const wxString& path, const wxString& reason)
{
    const wxString failed = wxString::Format(ZOTr("Die Datei %s konnte nicht gespeichert werden."), path);
    return reason.empty() ? failed : failed + "\n" + reason;
}
