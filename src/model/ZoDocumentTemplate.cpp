/*
 * Makes a ZoDocument directly for a new project, otherwise through MakeDocument, and passes it to
 * SetUpDocument; without a document class it returns null.
 */
#include "model/ZoDocumentTemplate.h"

#include "model/ZoDocument.h"

ZoDocumentTemplate::~ZoDocumentTemplate() = default;

d2aDocument* ZoDocumentTemplate::CreateDocument(const wxFileName& file, std::uint32_t documentFlags)
{
    if (!GetDocumentClassInfo())
        return nullptr;
    d2aDocument* document = documentFlags & NewDocumentFlag ? new ZoDocument : MakeDocument();
    return SetUpDocument(document, file, documentFlags);
}
