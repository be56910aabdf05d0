// Project files opened and saved as the program does: through a document
// template with the project reader and writer, by the document's own open
// and save events.
#pragma once

#include "model/ZoDocument.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/docview/d2aDocumentTemplate.h>

#include <string>

namespace projectfile
{

class Templates
{
public:
    Templates()
        : m_project(new d2aDocumentTemplate("Pelko2", "*.pdw", wxString(), "pdw", "ZoDocument",
                                            wxCLASSINFO(ZoDocument), nullptr, d2aTemplateFlag::defaultMask,
                                            new d2aIOHandlerPelkoIn, new d2aIOHandlerPelkoOut)),
          m_library(new d2aDocumentTemplate("Pelko2", "*.lib", wxString(), "lib", "ZoDocument",
                                            wxCLASSINFO(ZoDocument), nullptr, d2aTemplateFlag::defaultMask,
                                            new d2aIOHandlerPelkoIn, new d2aIOHandlerPelkoOut))
    {
    }

    d2aDocumentTemplate* For(const std::string& path) const
    {
        return wxFileName(path).GetExt() == "lib" ? m_library.Get() : m_project.Get();
    }

    // The document read from the file, or none when the open failed.
    d2aSmrtPtr<ZoDocument> Open(const std::string& path) const
    {
        d2aSmrtPtr<d2aDocument> made = For(path)->CreateDocument(wxFileName(path));
        d2aSmrtPtr<ZoDocument> document = wxDynamicCast(made.Get(), ZoDocument);
        if (!document)
            return nullptr;
        d2aDocumentEvent open(d2aEVT_DOC_OPEN, wxFileName(path), 0, document->GetId());
        open.SetEventObject(document.Get());
        if (!document->ProcessEvent(open) || !open.IsSuccess())
            return nullptr;
        return document;
    }

    // Saves under path without a dialog; the event's success.
    bool SaveAs(ZoDocument& document, const std::string& path) const
    {
        if (!document.GetDocumentTemplate())
            document.SetDocumentTemplate(For(path));
        return document.SaveAs(wxFileName(path), d2aDocument::saveAsNoDialog);
    }

private:
    d2aSmrtPtr<d2aDocumentTemplate> m_project;
    d2aSmrtPtr<d2aDocumentTemplate> m_library;
};

} // namespace projectfile
