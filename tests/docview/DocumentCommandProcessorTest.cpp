/*
 * Runs the document command processor through whole operations and checks its lists, its current
 * document and view, the file history, the error codes and the dialogs it shows. Most tests take a
 * ProcessorScope, whose processor starts with one document template and one view template, create
 * documents through it and read the state back. ModalAnswers has to be filled before the call that
 * opens the dialog, and its answers are used in the order they were queued. Tests clear the
 * modified flag of a refusing document before they end, since closing it would ask again. The
 * tests of the global object and the module replace shared state and put it back.
 */
#include "DocviewFixtures.h"

#include "TestSupport.h"

#include <derav2a/docview/d2aFileHistory.h>

#include <gtest/gtest.h>

#include <array>
#include <wx/choicdlg.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/paper.h>
#include <wx/stattext.h>

using docviewtest::NewDocument;
using docviewtest::ProcessorScope;
using docviewtest::Recorder;
using docviewtest::TextDocument;
using pelkotest::ModalAnswers;
using pelkotest::TempDir;

namespace
{

// CreateDocument returns only an error code, so the new document is fetched as the current one.
// The raw pointer is good only while the document stays registered or someone else holds it.
d2aDocument* NewRegistered(ProcessorScope& scope)
{
    EXPECT_EQ(scope->CreateDocument("", d2aDOC_NEW), d2aError_NoError);
    return scope->GetCurrentDocument();
}

} // namespace

TEST(DocumentCommandProcessor, NewDocumentsAreRegisteredWithAViewAndDefaultNames)
{
    ProcessorScope scope;
    Recorder recorder;
    recorder.Watch(scope.Get());
    d2aDocument* first = NewRegistered(scope);
    d2aDocument* second = NewRegistered(scope);
    ASSERT_EQ(scope->GetDocuments().size(), 2u);
    // The numbers of the default names count up from 1 in a fresh scope.
    EXPECT_EQ(first->GetTitle(), "unnamed1");
    EXPECT_EQ(second->GetTitle(), "unnamed2");
    ASSERT_NE(scope->GetCurrentView(), nullptr);
    EXPECT_EQ(scope->GetCurrentView()->GetDocument(), second);
    // One event for each document; the recorder has to watch before the first one is created.
    EXPECT_EQ(std::count(recorder.m_types.begin(), recorder.m_types.end(), d2aEVT_DOCUMENT_ADDED), 2);
}

TEST(DocumentCommandProcessor, OpeningAnOpenFileDependsOnDuplicates)
{
    ProcessorScope scope;
    TempDir dir;
    TempDir::Put(dir.Path("a.txt"), "A");
    ASSERT_EQ(scope->CreateDocument(dir.Path("a.txt"), d2aDOC_SILENT), d2aError_NoError);
    // Duplicates are allowed by default: the same path gives a second document, while the history
    // keeps a single entry for it.
    ASSERT_EQ(scope->CreateDocument(dir.Path("a.txt"), d2aDOC_SILENT), d2aError_NoError);
    EXPECT_EQ(scope->GetDocuments().size(), 2u);
    EXPECT_EQ(static_cast<TextDocument*>(scope->GetCurrentDocument())->m_text, "A");
    EXPECT_EQ(scope->GetHistoryFilesCount(), 1u);
    EXPECT_EQ(scope->GetHistoryFile(0), dir.Path("a.txt"));

    scope->SetAllowDuplicates(false);
    // Clears the current document so that the check below can only pass if the next call sets it.
    scope->SetCurrentDocument(nullptr);
    ASSERT_EQ(scope->CreateDocument(dir.Path("a.txt"), d2aDOC_SILENT), d2aError_NoError);
    // With duplicates off the call still reports success, but the count stays at 2.
    EXPECT_EQ(scope->GetDocuments().size(), 2u);
    // The first view of the open document was activated.
    EXPECT_EQ(scope->GetCurrentDocument(), scope->GetDocuments().front().Get());
}

TEST(DocumentCommandProcessor, AFailedOpenIsAnnouncedAndNotRegistered)
{
    ProcessorScope scope;
    TempDir dir;
    Recorder recorder;
    recorder.Watch(scope.Get());
    pelkotest::LogCapture log;
    // The file was never written. The failure must reach listeners as an event and leave neither a
    // document nor a history entry behind.
    EXPECT_EQ(scope->CreateDocument(dir.Path("gone.txt"), d2aDOC_SILENT), d2aError_FileCouldNotOpen);
    EXPECT_TRUE(scope->GetDocuments().empty());
    EXPECT_NE(std::find(recorder.m_types.begin(), recorder.m_types.end(), d2aEVT_DOCUMENT_OPEN_FAILED),
              recorder.m_types.end());
    EXPECT_EQ(scope->GetHistoryFilesCount(), 0u);

    // A processor without templates can't even make a new document and says so with its own error
    // code.
    d2aSmrtPtr<d2aDocumentCommandProcessor> empty = new d2aDocumentCommandProcessor;
    EXPECT_EQ(empty->CreateDocument("", d2aDOC_NEW), d2aError_NoDocTemplateRef);
}

TEST(DocumentCommandProcessor, TheLimitClosesTheOldestOrRefuses)
{
    ProcessorScope scope;
    EXPECT_EQ(scope->GetMaxDocsOpen(), 10000);
    scope->SetMaxDocsOpen(2);
    // Held by a smart pointer because the limit removes this document from the list, and
    // IsClosed() is still called on it afterwards.
    d2aSmrtPtr<d2aDocument> oldest = NewRegistered(scope);
    NewRegistered(scope);
    // The third document exceeds the limit of 2, so the first is closed and the count is 2 again.
    NewRegistered(scope);
    EXPECT_EQ(scope->GetDocuments().size(), 2u);
    EXPECT_TRUE(oldest->IsClosed());

    // The front is the second document created, now the oldest and so the next one to be closed.
    // Being modified, it asks first and can refuse.
    d2aDocument* refusing = scope->GetDocuments().front();
    refusing->Modify(true);
    {
        ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        // The same refusal has two error codes: creating a document reports d2aError_ToManyOpen,
        // while adding a finished one reports d2aError_Canceled. Neither gets into the list.
        EXPECT_EQ(scope->CreateDocument("", d2aDOC_NEW), d2aError_ToManyOpen);
        d2aSmrtPtr<TextDocument> made = new TextDocument;
        made->SetDocumentTypeName("text");
        answers.Then(wxID_CANCEL);
        EXPECT_EQ(scope->AddCreatedDocument(made, true, true, 0, 1), d2aError_Canceled);
    }
    EXPECT_EQ(scope->GetDocuments().size(), 2u);
    refusing->Modify(false);
}

TEST(DocumentCommandProcessor, CloseDocumentsKeepsOnlyTheRefusingOne)
{
    ProcessorScope scope;
    NewRegistered(scope);
    d2aDocument* refusing = NewRegistered(scope);
    d2aDocument* current = NewRegistered(scope);
    refusing->Modify(true);
    {
        ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        // A refusal doesn't stop the loop: of three documents the first and the third are closed
        // and only the middle one remains. One answer is enough, as only that document is
        // modified.
        EXPECT_FALSE(scope->CloseDocuments(false));
    }
    ASSERT_EQ(scope->GetDocuments().size(), 1u);
    EXPECT_EQ(scope->GetDocuments().front().Get(), refusing);
    // The document behind this pointer has been closed, so the pointer is only compared and not
    // followed.
    EXPECT_NE(scope->GetCurrentDocument(), current);
    refusing->Modify(false);
    EXPECT_TRUE(scope->CloseDocuments(false));
    EXPECT_EQ(scope->GetCurrentDocument(), nullptr);
    EXPECT_EQ(scope->GetCurrentView(), nullptr);
}

namespace
{

// Calls Exit again from inside the exit in progress.
class ReenteringProcessor : public d2aDocumentCommandProcessor
{
public:
    void OnBeforeExit() override { m_innerResult = Exit(false) ? 1 : 0; }
    int m_innerResult = -1;
};

} // namespace

TEST(DocumentCommandProcessor, ExitReentryAnswersTrueAtOnce)
{
    d2aSmrtPtr<ReenteringProcessor> processor = new ReenteringProcessor;
    EXPECT_TRUE(processor->Exit(false));
    EXPECT_EQ(processor->m_innerResult, 1);
    // After a successful exit the flag stays set; a refused exit, as in the next test, takes it
    // back.
    EXPECT_TRUE(processor->IsExiting());
}

TEST(DocumentCommandProcessor, ExitWithARefusingDocumentStaysUsable)
{
    ProcessorScope scope;
    d2aDocument* document = NewRegistered(scope);
    document->Modify(true);
    {
        ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        EXPECT_FALSE(scope->Exit(false));
    }
    EXPECT_FALSE(scope->IsExiting());
    EXPECT_EQ(scope->GetCurrentDocument(), document);
    // The templates must survive a refused exit, or no further document could be created.
    EXPECT_EQ(scope->GetDocumentTemplates().size(), 1u);
    document->Modify(false);
}

TEST(DocumentCommandProcessor, TemplateChoice)
{
    ProcessorScope scope;
    d2aSmrtPtr<d2aDocumentTemplate> sameType = new d2aDocumentTemplate(
        "Also text", "*.txt", "", "txt", "text", wxCLASSINFO(TextDocument), nullptr, 13);
    scope->AddDocumentTemplate(sameType);
    // Adding the same template again changes nothing: one from the scope and one added here make
    // 2.
    scope->AddDocumentTemplate(sameType);
    EXPECT_EQ(scope->GetDocumentTemplates().size(), 2u);
    // Both are of one document type: the first wins, nobody is asked.
    EXPECT_EQ(scope->ChooseDocumentTemplate(true, 1), scope.m_docTemplate.Get());

    d2aSmrtPtr<d2aDocumentTemplate> other = new d2aDocumentTemplate("Another", "*.oth", "", "oth", "other",
                                                                    wxCLASSINFO(TextDocument), nullptr, 13);
    scope->AddDocumentTemplate(other);
    wxString message;
    ModalAnswers answers;
    // A second document type makes the choice ambiguous, so now the dialog appears. The values are
    // copied out in the callback because the dialog is gone once the call returns.
    answers.Then([&](wxDialog* dialog) {
        auto* choice = wxDynamicCast(dialog, wxSingleChoiceDialog);
        message = dialog->GetTitle();
        if (choice)
            choice->SetSelection(0);
        return wxID_OK;
    });
    // Sorted: "Another" comes first.
    EXPECT_EQ(scope->ChooseDocumentTemplate(true, 1), other.Get());
    EXPECT_EQ(message, "Templates");
    // The name matches only the pattern *.oth, so the template is found without asking.
    EXPECT_EQ(scope->FindTemplateForFile("x.oth"), other.Get());
}

TEST(DocumentCommandProcessor, ViewChoiceNamesTheFileAndOffersTheDocumentsViewTypesSorted)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope, "/tmp/views/plan.txt");
    // This refers to the processor's own list, so the view templates added below show up in it as
    // well.
    const d2aViewTemplateList& views = scope->GetViewTemplates();
    // One view type for the document: nobody is asked.
    EXPECT_EQ(scope->ChooseViewTemplate(document.Get(), views, "", true, 1), scope.m_viewTemplate.Get());

    d2aSmrtPtr<d2aViewTemplate> outline = new d2aViewTemplate(
        "Outline", "text", "outline", wxCLASSINFO(docviewtest::CountingView), scope.m_connector);
    // This one belongs to another document type. Its view type "aaa" would sort first, so if it
    // were offered by mistake, selecting entry 0 would return it and the test would fail.
    d2aSmrtPtr<d2aViewTemplate> foreign = new d2aViewTemplate(
        "Other", "other", "aaa", wxCLASSINFO(docviewtest::CountingView), scope.m_connector);
    scope->AddViewTemplate(outline);
    scope->AddViewTemplate(foreign);
    wxString caption, message;
    wxArrayString offered;
    ModalAnswers answers;
    answers.Then([&](wxDialog* dialog) {
        caption = dialog->GetTitle();
        for (wxWindow* child : dialog->GetChildren())
            if (auto* text = wxDynamicCast(child, wxStaticText))
                message += text->GetLabel();
        for (wxWindow* child : dialog->GetChildren())
            if (auto* list = wxDynamicCast(child, wxListBox))
                offered = list->GetStrings();
        if (auto* choice = wxDynamicCast(dialog, wxSingleChoiceDialog))
            choice->SetSelection(0);
        return int(wxID_OK);
    });
    // "outline" sorts before "textview", so entry 0 is the template added later, not the scope's
    // own.
    EXPECT_EQ(scope->ChooseViewTemplate(document.Get(), views, "", true, 1), outline.Get());
    EXPECT_EQ(caption, "Views");
    EXPECT_EQ(message, "Select a document view for the file plan.txt");
    EXPECT_EQ(offered, wxArrayString(2, std::array<wxString, 2>{"outline", "textview"}.data()))
        << "only the document's own view types, sorted";
    // A view type asked for by name is taken without a question.
    EXPECT_EQ(scope->ChooseViewTemplate(document.Get(), views, "textview", true, 1),
              scope.m_viewTemplate.Get());
    // The single queued answer was used by the one dialog; neither the call before it nor the call
    // by name took another.
    EXPECT_EQ(answers.Remaining(), 0u);
}

TEST(DocumentCommandProcessor, CurrentViewStaysWhenSetToNull)
{
    ProcessorScope scope;
    NewRegistered(scope);
    d2aView* view = scope->GetCurrentView();
    ASSERT_NE(view, nullptr);
    // Setting null deactivates the view but keeps it as the current one, so code that asks for the
    // current view still gets it.
    scope->SetCurrentView(nullptr);
    EXPECT_EQ(scope->GetCurrentView(), view);
    EXPECT_FALSE(view->GetActive());
}

TEST(DocumentCommandProcessor, CommandsGoToTheCurrentDocumentsProcessor)
{
    ProcessorScope scope;
    EXPECT_FALSE(scope->SubmitToCurrentDocument(nullptr));
    d2aDocument* document = NewRegistered(scope);
    ASSERT_NE(document->GetCommandProcessor(), nullptr);
    // Each document brings its own command processor; the cast to the base class makes the two
    // pointers comparable.
    EXPECT_NE(document->GetCommandProcessor(), static_cast<d2aCommandProcessor*>(scope.Get()));
}

TEST(DocviewGlobal, ProcessorReplacementKeepsTheSameOneAlive)
{
    // Keeps the running processor alive while others take its place, so that it can be put back at
    // the end.
    d2aSmrtPtr<d2aDocumentCommandProcessor> saved = TheDocviewGlobal->GetDocviewCommandProcessor();
    d2aDocumentCommandProcessor* processor = new d2aDocumentCommandProcessor;
    TheDocviewGlobal->SetDocviewCommandProcessor(processor);
    EXPECT_EQ(processor->GetRefCount(), 1);
    // Setting the same object again must not release it before taking the new reference: the count
    // would go from 1 to 0 and the processor would be deleted.
    TheDocviewGlobal->SetDocviewCommandProcessor(processor);
    EXPECT_EQ(processor->GetRefCount(), 1);
    // This pointer takes no part in the ownership and turns null when its object dies, which shows
    // that setting null released the last reference.
    d2aAutoZeroPtr<d2aDocumentCommandProcessor> watch(processor);
    TheDocviewGlobal->SetDocviewCommandProcessor(nullptr);
    EXPECT_EQ(watch.Get(), nullptr);
    EXPECT_EQ(TheDocviewGlobal->GetDocviewCommandProcessor(), nullptr);
    TheDocviewGlobal->SetDocviewCommandProcessor(saved);
}

TEST(DocviewModule, MakesTheGlobalAndLeavesAnInstalledPaperDatabase)
{
    // OnInit puts a new object into the global pointer and OnExit leaves it null. The old pointer
    // is kept here and restored below, as the other tests depend on it.
    d2aDocviewGlobal* running = TheDocviewGlobal;
    wxPrintPaperDatabase* installed = wxThePrintPaperDatabase;
    ASSERT_NE(installed, nullptr);
    {
        d2aDocviewModule module;
        EXPECT_TRUE(module.OnInit());
        ASSERT_NE(TheDocviewGlobal, running);
        ASSERT_NE(TheDocviewGlobal->GetDocviewCommandProcessor(), nullptr);
        EXPECT_EQ(TheDocviewGlobal->GetDocviewCommandProcessor()->GetMaxDocsOpen(), 10000);
        EXPECT_EQ(wxThePrintPaperDatabase, installed);
        module.OnExit();
        EXPECT_EQ(TheDocviewGlobal, nullptr);
        // The module found this database already installed, so its exit must leave it alone too.
        EXPECT_EQ(wxThePrintPaperDatabase, installed);
    }
    TheDocviewGlobal = running;
}

TEST(DocumentCommandProcessor, InteractiveOpenOffersOneFilterPerTemplate)
{
    ProcessorScope scope;
    // Its last argument, 32, shares no bit with the mask 1 passed to CreateDocument below, so the
    // template must not add a filter.
    d2aSmrtPtr<d2aDocumentTemplate> hidden = new d2aDocumentTemplate(
        "Export only", "*.png", "", "png", "image", wxCLASSINFO(TextDocument), nullptr, 32);
    scope->AddDocumentTemplate(hidden);
    wxString message, wildcard;
    ModalAnswers answers;
    answers.Then([&](wxDialog* dialog) {
        if (auto* files = wxDynamicCast(dialog, wxFileDialog)) {
            message = files->GetMessage();
            wildcard = files->GetWildcard();
        }
        return wxID_CANCEL;
    });
    // An empty path without d2aDOC_NEW asks for a file; cancelling that dialog ends the call with
    // d2aError_Canceled and no document.
    EXPECT_EQ(scope->CreateDocument("", 0, nullptr, wxFD_OPEN, 1), d2aError_Canceled);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(message, "File Open");
    EXPECT_EQ(wildcard, "Text files (*.txt) |*.txt");
    EXPECT_TRUE(scope->GetDocuments().empty());
}

// The only template that passes the mask opens its own folder, not the one
// of the first template in the list.
TEST(DocumentCommandProcessor, InteractiveOpenStartsInTheFolderOfTheOneTemplate)
{
    ProcessorScope scope;
    TempDir textFolder, imageFolder;
    // The first template gets a different, existing folder, so taking the wrong template would
    // show in the result.
    scope.m_docTemplate->SetDirectory(textFolder.Path());
    d2aSmrtPtr<d2aDocumentTemplate> image = new d2aDocumentTemplate(
        "Images", "*.png", imageFolder.Path(), "png", "image", wxCLASSINFO(TextDocument), nullptr, 32);
    scope->AddDocumentTemplate(image);
    wxString folder;
    ModalAnswers answers;
    answers.Then([&](wxDialog* dialog) {
        if (auto* files = wxDynamicCast(dialog, wxFileDialog))
            folder = files->GetDirectory();
        return wxID_CANCEL;
    });
    // The mask 32 lets the image template through, and the folder is read before the dialog is
    // cancelled.
    EXPECT_EQ(scope->CreateDocument("", 0, nullptr, wxFD_OPEN, 32), d2aError_Canceled);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(folder, wxString(imageFolder.Path()));
}
