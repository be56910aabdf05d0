#include "model/ZoDocument.h"

#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZoDocument, d2aDocument);

ZoDocument* ZoDocument::GetCurrent()
{
    d2aDocumentCommandProcessor* processor =
        TheDocviewGlobal ? TheDocviewGlobal->GetDocviewCommandProcessor() : nullptr;
    return processor ? dynamic_cast<ZoDocument*>(processor->GetCurrentDocument()) : nullptr;
}
