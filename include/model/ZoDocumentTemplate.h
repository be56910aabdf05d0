// The document template of project drawings and element libraries: a new
// document is always a fresh project document, an opened one is made as the
// framework's templates make theirs (from the prototype when there is one).
#pragma once

#include <derav2a/docview/d2aDocumentTemplate.h>

class ZoDocumentTemplate : public d2aDocumentTemplate
{
public:
    // The flag of a document made by the new-document command.
    static constexpr std::uint32_t NewDocumentFlag = 1;

    using d2aDocumentTemplate::d2aDocumentTemplate;
    ~ZoDocumentTemplate() override;

    d2aDocument* CreateDocument(const wxFileName& file, std::uint32_t documentFlags = 0) override;
};
