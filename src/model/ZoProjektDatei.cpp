/*
 * Reads project file facts from a general handler reference by casting it down at run time.
 */
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandler.h>

const ZoProjektDatei* ZoProjektDatei::Von(const d2aIOHandler& handler)
{
    return dynamic_cast<const ZoProjektDatei*>(&handler);
}

d2aVersion ZoProjektDatei::GetDateiVersion(const d2aIOHandler& handler)
{
    const ZoProjektDatei* datei = Von(handler);
    // A handler of another type counts as being at the current version.
    return datei ? datei->GetDateiVersion() : AktuelleVersion();
}

bool ZoProjektDatei::IsBibliothek(const d2aIOHandler& handler)
{
    const ZoProjektDatei* datei = Von(handler);
    return datei && datei->IsBibliothek();
}
