// Project files opened and saved as the program does: through a document
// template with the project reader and writer, by the document's own open
// and save events.
#pragma once

#include "TestController.h"
#include "model/ZoDocument.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/docview/d2aDocumentTemplate.h>

#include <gtest/gtest.h>

#include <ostream>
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

    // A project template whose writer breaks off halfway, as a full disk would.
    static d2aSmrtPtr<d2aDocumentTemplate> Failing();

private:
    d2aSmrtPtr<d2aDocumentTemplate> m_project;
    d2aSmrtPtr<d2aDocumentTemplate> m_library;
};

class FailingPelkoOut : public d2aIOHandlerPelkoOut
{
public:
    bool Save(std::ostream& stream, d2aObject*) override
    {
        stream << "<?xml version=\"1.0\"?>\n<pelko";
        return false;
    }
};

inline d2aSmrtPtr<d2aDocumentTemplate> Templates::Failing()
{
    return new d2aDocumentTemplate("Pelko2", "*.pdw", wxString(), "pdw", "ZoDocument", wxCLASSINFO(ZoDocument),
                                   nullptr, d2aTemplateFlag::defaultMask, new d2aIOHandlerPelkoIn,
                                   new FailingPelkoOut);
}

// A new project as the new-document command makes it, with a test
// controller as its device.
inline d2aSmrtPtr<ZoDocument> NewProject(std::int32_t purpose = ZoDocument::PurposeProject, int* asked = nullptr)
{
    ZoDocument::SetDeviceChooser([asked](wxWindow*, int preselected, d2aSmrtPtr<Regler>& device) {
        EXPECT_EQ(preselected, 1);
        if (asked)
            ++*asked;
        device = new TestController;
        device->SetName("TEST");
        return true;
    });
    d2aSmrtPtr<ZoDocument> document = new ZoDocument;
    document->SetPurpose(purpose);
    d2aDocumentEvent created(d2aEVT_DOC_NEW, wxFileName(), 0, document->GetId());
    created.SetEventObject(document.Get());
    document->ProcessEvent(created);
    ZoDocument::SetDeviceChooser(nullptr);
    EXPECT_TRUE(created.IsSuccess());
    return document;
}

} // namespace projectfile
