// The project template makes a fresh project document for the new-document
// command and opens files as every template does.
#include "model/ZoDocumentTemplate.h"
#include "TestSupport.h"
#include "model/ZoDocument.h"

#include <derav2a/editor/d2aCanvasDocument.h>

#include <gtest/gtest.h>

TEST(ZoDocumentTemplate, ANewDocumentIsAlwaysFreshAnOpenedOneComesFromThePrototype)
{
    d2aSmrtPtr<ZoDocumentTemplate> docTemplate = new ZoDocumentTemplate(
        "Pelko2 Zeichnung", "*.pdw", "", "pdw", "ZoDocument", wxCLASSINFO(ZoDocument), nullptr, 13);
    // A prototype of another class shows where a document came from.
    docTemplate->SetDocumentPrototype(new d2aCanvasDocument);
    d2aSmrtPtr<d2aDocument> made =
        docTemplate->CreateDocument(wxFileName("/plans/new.pdw"), ZoDocumentTemplate::NewDocumentFlag | 4);
    ASSERT_TRUE(made);
    EXPECT_TRUE(wxDynamicCast(made.Get(), ZoDocument));
    EXPECT_EQ(made->GetFilename().GetFullPath(), "/plans/new.pdw");
    EXPECT_EQ(made->GetDocumentTemplate(), docTemplate.Get());
    EXPECT_EQ(made->GetDocumentTypeName(), "ZoDocument");
    EXPECT_TRUE(made->GetCommandProcessor());
    d2aSmrtPtr<d2aDocument> opened = docTemplate->CreateDocument(wxFileName("/plans/old.pdw"), 0);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(wxDynamicCast(opened.Get(), ZoDocument));
    EXPECT_EQ(opened->GetFilename().GetFullPath(), "/plans/old.pdw");
    // Without a prototype the class makes it; without a class nothing is made.
    docTemplate->SetDocumentPrototype(nullptr);
    d2aSmrtPtr<d2aDocument> byClass = docTemplate->CreateDocument(wxFileName("/plans/old.pdw"), 0);
    EXPECT_TRUE(wxDynamicCast(byClass.Get(), ZoDocument));
    docTemplate->SetDocumentClassInfo(nullptr);
    EXPECT_FALSE(docTemplate->CreateDocument(wxFileName(), ZoDocumentTemplate::NewDocumentFlag));
    for (d2aDocument* document : {made.Get(), opened.Get(), byClass.Get()})
        document->SetDocumentTemplate(nullptr);
}
