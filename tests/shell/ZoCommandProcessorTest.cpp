/*
 * Exercises ZoCommandProcessor's recent file list, its closing of documents and its menu items.
 * The tests that create a processor call Initialize before anything else, and the file history is
 * expected to exist from then on.
 */
#include "shell/ZoCommandProcessor.h"
#include "TestSupport.h"

#include "model/ZoDocument.h"

#include <derav2a/docview/d2aFileHistory.h>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

using pelkotest::ModalAnswers;

namespace
{

TEST(ZoCommandProcessorTest, RecentFilesAreSixFrom5051WithoutLibraries)
{
    ZoCommandProcessor processor;
    processor.Initialize();
    ASSERT_NE(processor.GetFileHistory(), nullptr);
    processor.AddFileToHistory(wxFileName("/p/Bibliothek.lib"), nullptr, nullptr);
    EXPECT_EQ(processor.GetHistoryFilesCount(), 0u);
    // Eight projects go in and six remain, with the last one added at index 0.
    for (int i = 1; i <= 8; ++i)
        processor.AddFileToHistory(wxFileName(wxString::Format("/p/Anlage%d.pdw", i)), nullptr, nullptr);
    EXPECT_EQ(processor.GetHistoryFilesCount(), 6u);
    EXPECT_EQ(processor.GetHistoryFile(0), "/p/Anlage8.pdw");
    EXPECT_EQ(processor.GetFileHistory()->GetIdBase(), 5051);
}

TEST(ZoCommandProcessorTest, ACancelledProjectKeepsTheLibraryOpen)
{
    ZoCommandProcessor processor;
    processor.Initialize();
    d2aSmrtPtr<ZoDocument> library = new ZoDocument;
    library->SetFilename(wxFileName("/p/Bibliothek.lib"));
    d2aSmrtPtr<ZoDocument> project = new ZoDocument;
    project->SetFilename(wxFileName("/p/Anlage.pdw"));
    // Only the modified project raises a question. The unmodified library was added first, so the
    // count of two after the cancel shows that it was not closed before the question was answered.
    project->Modify(true);
    processor.AddDocument(library);
    processor.AddDocument(project);

    ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    EXPECT_FALSE(processor.CloseDocuments(false));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(processor.GetDocuments().size(), 2u);

    project->Modify(false);
    EXPECT_TRUE(processor.CloseDocuments(false));
    EXPECT_TRUE(processor.GetDocuments().empty());
}

TEST(ZoCommandProcessorTest, OwnMenuItems)
{
    const std::vector<d2aMenuIdItem*> items = ZoCommandProcessor::GetOwnMenuItems();
    ASSERT_EQ(items.size(), 21u);
    EXPECT_EQ(CmdMenu_ZoPrintDrawing().GetLabel(), "Drucken...\tStrg+P");
    EXPECT_EQ(CmdMenu_SnapGridFineCoarse().GetKind(), wxITEM_CHECK);
    EXPECT_EQ(CmdMenu_ImageExport().GetKind(), wxITEM_NORMAL);
    // Comparing addresses demands the very object the accessor returns, not an equal copy.
    EXPECT_EQ(&d2aMenuIdItem::GetItemByName("CmdMenu_PushTool_Ma1"), &CmdMenu_PushTool_Ma1());
}

} // namespace
