// The document command processor's menu commands: their items, update-UI
// rules, the new, open, save, import and export flows with their dialogs
// and reports, and the page setup by print kind.
#include "DocviewFixtures.h"
#include "ModalDrive.h"
#include "TestSupport.h"

#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <functional>

using namespace docviewtest;
using pelkotest::ChooseFile;
using pelkotest::ExpectAsserts;
using pelkotest::LogCapture;
using pelkotest::ModalAnswers;
using pelkotest::TempDir;

namespace
{

// Code and message must match in the same entry. The list is only read, so several reports can be
// looked up one after another.
bool Reported(const d2aError& error, const wxString& text)
{
    for (const d2aError& each : d2aGeneralGlobal::GetErrors())
        if (each == error && each.GetRawMessage() == text)
            return true;
    return false;
}

// The document fills the list it is given, so the count is of the views it reports at this moment.
size_t ViewCount(d2aDocument* document)
{
    d2aViewList views;
    document->ReportViews(&views);
    return views.size();
}

// Does nothing and succeeds both ways, so submitting it gives a document something to undo and
// redo without touching its contents.
class FlagCommand : public d2aCommand
{
public:
    FlagCommand() : d2aCommand(true, NoCommandId, NoCommandTypeId) {}
    bool Do() override { return true; }
    bool Undo() override { return true; }
};

// A view that notes the kind of every printout asked of it and makes none.
class KindView : public CountingView
{
public:
    wxPrintout* OnCreatePrintout(std::uint16_t kind, wxPageSetupDialogData*) override
    {
        // The kind is noted before the null result goes back, so each request counts even though
        // no printout comes of it.
        m_kinds.push_back(kind);
        return nullptr;
    }
    std::vector<std::uint16_t> m_kinds;
};

// A text document that counts what is asked of its contents.
class CountingDocument : public TextDocument
{
public:
    // Only counts and does not call the base class, so the text itself stays as it is.
    void DeleteContents() override { ++deleted; }
    // The count is raised before the comparison, so after a reset to 0 the first call already
    // answers true.
    bool Revert() override { return ++reverted > 0; }

    // Static because the template creates the documents from their class information, and because
    // one test reads the count after the document has been thrown away. Tests that use the counts
    // set them back to 0 first.
    static inline int deleted = 0;
    static inline int reverted = 0;

    wxDECLARE_DYNAMIC_CLASS(CountingDocument);
};
wxIMPLEMENT_DYNAMIC_CLASS(CountingDocument, TextDocument);

// Gives each test its own processor, folder and log, and an error list that is empty at the start.
// The error list is shared by the whole program, so it is cleared again at the end.
class DocCommands : public testing::Test
{
protected:
    DocCommands() { TheDocviewGlobal->ClearErrors(); }
    ~DocCommands() override
    {
        // Closing at the end would ask to save what a test left modified.
        for (d2aDocument* document : m_scope->GetDocuments())
            document->Modify(false);
        TheDocviewGlobal->ClearErrors();
    }

    // Returns a plain pointer: the local reference ends here, and the processor's document list
    // keeps the document alive. Callers that go on to close it hold a reference of their own.
    d2aDocument* New()
    {
        d2aSmrtPtr<d2aDocument> document;
        EXPECT_EQ(m_scope->FileNew(document), d2aError_NoError);
        return document;
    }
    std::string Put(const std::string& name, const std::string& text)
    {
        TempDir::Put(m_dir.Path(name), text);
        return m_dir.Path(name);
    }
    // Sends the menu event straight to the processor, so no frame or menu is needed. The result
    // says that the command was handled, not that it succeeded: a failing New also answers true.
    bool Menu(const d2aMenuIdItem& item)
    {
        wxCommandEvent event(wxEVT_MENU, item.GetId());
        return m_scope->ProcessEvent(event);
    }

    // Members go in reverse order, so the processor is taken down first, while the folder and the
    // log capture still exist.
    LogCapture m_log;
    TempDir m_dir;
    ProcessorScope m_scope;
};

// Each item is a single object that can also be found by its name. The table holds references, and
// the last check compares addresses, so a copy with the same texts would not pass.
TEST(DocMenuItems, CarryTheirNamesTextsAndKind)
{
    struct Case {
        d2aMenuIdItem& item;
        const char* name;
        const char* label;
        const char* help;
    } cases[] = {
        {CmdMenu_CreateView(), "CmdMenu_CreateView", "&CreateView", "create a view on current document"},
        {CmdMenu_EmptyDocument(), "CmdMenu_EmptyDocument", "Empty Document", "Remove contents of document"},
        {CmdMenu_Exit(), "CmdMenu_Exit", "&Exit\tAlt-X", "Exit application"},
        {CmdMenu_FileClose(), "CmdMenu_FileClose", "&Close", "Close current file"},
        {CmdMenu_FileCloseAll(), "CmdMenu_FileCloseAll", "&Close All", "Close all open files"},
        {CmdMenu_FileExport(), "CmdMenu_FileExport", "&Export", "Export file to formatX"},
        {CmdMenu_FileImport(), "CmdMenu_FileImport", "&Import", "Import file into current document"},
        {CmdMenu_FileNew(), "CmdMenu_FileNew", "&New", "Create new file"},
        {CmdMenu_FileOpen(), "CmdMenu_FileOpen", "&Open", "Open existing file"},
        {CmdMenu_FileRevert(), "CmdMenu_FileRevert", "&Revert", "reload file"},
        {CmdMenu_FileSave(), "CmdMenu_FileSave", "Save", "Save file"},
        {CmdMenu_FileSaveAll(), "CmdMenu_FileSaveAll", "&Save All", "Save all open files"},
        {CmdMenu_FileSaveAs(), "CmdMenu_FileSaveAs", "Save &As", "Save file with different Name"},
        {CmdMenu_Preview(), "CmdMenu_Preview", "Preview", "Preview"},
        {CmdMenu_PreviewDocument(), "CmdMenu_PreviewDocument", "Preview Document", "Preview Print Document"},
        {CmdMenu_PreviewView(), "CmdMenu_PreviewView", "Preview View", "Preview Print View"},
        {CmdMenu_Print(), "CmdMenu_Print", "Print", "&Print"},
        {CmdMenu_PrintDocument(), "CmdMenu_PrintDocument", "Print Document", "Print Document"},
        {CmdMenu_PrintSetup(), "CmdMenu_PrintSetup", "Print Setup", "Setup Print"},
        {CmdMenu_PrintView(), "CmdMenu_PrintView", "Print View", "Print View"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.item.GetName(), c.name);
        EXPECT_EQ(c.item.GetLabel(), c.label);
        EXPECT_EQ(c.item.GetHelp(), c.help);
        EXPECT_EQ(c.item.GetKind(), wxITEM_NORMAL);
        EXPECT_EQ(&d2aMenuIdItem::GetItemByName(c.name), &c.item);
    }
}

// Runs through three states in turn: 0 without a document, 1 with an unchanged one and 2 with a
// modified one. The three flags of a row are the expected enabling in that order; Save, for
// example, is false, false, true.
TEST_F(DocCommands, UpdateUiFollowsDocumentsAndTheirState)
{
    struct Case {
        int id;
        bool none, clean, modified;
    } cases[] = {
        {CmdMenu_FileOpen().GetId(), true, true, true},
        {CmdMenu_FileNew().GetId(), true, true, true},
        {CmdMenu_FileClose().GetId(), false, true, true},
        {CmdMenu_FileRevert().GetId(), false, true, true},
        {CmdMenu_FileSaveAs().GetId(), false, true, true},
        {CmdMenu_CreateView().GetId(), false, true, true},
        {CmdMenu_Print().GetId(), false, true, true},
        {CmdMenu_Preview().GetId(), false, true, true},
        {CmdMenu_FileCloseAll().GetId(), false, true, true},
        {CmdMenu_FileSave().GetId(), false, false, true},
        {CmdMenu_FileSaveAll().GetId(), false, false, true},
        {wxID_UNDO, false, false, false},
        {wxID_REDO, false, false, false},
    };
    auto check = [&](int state) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "id " << c.id << " state " << state);
            wxUpdateUIEvent event(c.id);
            EXPECT_TRUE(m_scope->ProcessEvent(event));
            // Shows that a handler really set the state. Without this check an event nobody
            // answered would pass wherever false is expected.
            EXPECT_TRUE(event.GetSetEnabled());
            EXPECT_EQ(event.GetEnabled(), state == 0 ? c.none : state == 1 ? c.clean : c.modified);
        }
    };
    check(0);
    d2aSmrtPtr<d2aDocument> document = New();
    check(1);
    // Only the modified flag changes and no command is submitted. So Save and Save All become
    // available in state 2, while undo and redo stay disabled.
    document->Modify(true);
    check(2);

    // Undo and redo follow the current document's own command processor.
    ASSERT_TRUE(document->GetCommandProcessor()->Submit(new FlagCommand));
    wxUpdateUIEvent undo(wxID_UNDO), redo(wxID_REDO);
    m_scope->ProcessEvent(undo);
    EXPECT_TRUE(undo.GetEnabled());
    // Undoing the only command leaves it available for redo, which the next event has to show.
    document->GetCommandProcessor()->Undo();
    m_scope->ProcessEvent(redo);
    EXPECT_TRUE(redo.GetEnabled());
}

// The view makes no printout, so only the requests can be observed, in the order of the menu
// commands.
TEST_F(DocCommands, PrintMenusAskTheCurrentViewForTheirKind)
{
    d2aSmrtPtr<d2aDocument> document = New();
    d2aSmrtPtr<KindView> view = new KindView;
    view->SetDocument(document);
    m_scope->SetCurrentView(view);
    ASSERT_EQ(m_scope->GetCurrentView(), view.Get());

    EXPECT_TRUE(Menu(CmdMenu_Print()));
    EXPECT_TRUE(Menu(CmdMenu_PrintView()));
    EXPECT_TRUE(Menu(CmdMenu_PreviewView()));
    EXPECT_TRUE(Menu(CmdMenu_PrintDocument()));
    EXPECT_TRUE(Menu(CmdMenu_PreviewDocument()));
    EXPECT_TRUE(Menu(CmdMenu_Preview())); // bound, yet it does nothing
    // The three print commands ask once each, with 3, 3 and 5. The two previews ask twice, with 4
    // and 6, which makes seven entries from five commands; the plain Preview adds none.
    EXPECT_EQ(view->m_kinds, (std::vector<std::uint16_t>{3, 3, 4, 4, 5, 6, 6}));
    // Without a printout nothing was printed or previewed.
    EXPECT_FALSE(m_scope->Print(d2aPRINT_VIEW));
    EXPECT_FALSE(m_scope->Preview(d2aPREVIEW_VIEW));
    view->Close(true);
}

TEST_F(DocCommands, MenuCommandsCloseEmptyAndEndWithAnEmptyErrorList)
{
    d2aSmrtPtr<d2aDocument> first = New();
    d2aSmrtPtr<d2aDocument> second = New();
    // Goes to the second document, which is the current one because it was created last.
    second->GetCommandProcessor()->Submit(new FlagCommand);
    EXPECT_TRUE(Menu(CmdMenu_EmptyDocument()));

    EXPECT_TRUE(Menu(CmdMenu_FileClose()));
    EXPECT_EQ(m_scope->GetDocuments().size(), 1u);
    // The processor has let go of the document by now; the test's own reference keeps it alive to
    // be asked.
    EXPECT_TRUE(second->IsClosed());

    EXPECT_TRUE(Menu(CmdMenu_FileCloseAll()));
    EXPECT_TRUE(m_scope->GetDocuments().empty());

    // A failing command's report is logged and the shared list emptied.
    m_scope->Clear(true);
    EXPECT_TRUE(Menu(CmdMenu_FileNew()));
    EXPECT_TRUE(m_log.Contains("could not create document, d2aDocumentCommandProcessor::FileNew"));
    // This is the difference between menu and direct call: after calling FileNew itself the report
    // stays in the list, while the menu command logs it and clears the list.
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
}

TEST_F(DocCommands, ContentsCommandsAndAFailedOpenReachTheDocument)
{
    // Changes the class before New is called, so the processor's usual template now creates
    // counting documents.
    m_scope.m_docTemplate->SetDocumentClassInfo(wxCLASSINFO(CountingDocument));
    CountingDocument::deleted = CountingDocument::reverted = 0;
    New();
    EXPECT_TRUE(Menu(CmdMenu_FileRevert()));
    EXPECT_EQ(CountingDocument::reverted, 1);
    EXPECT_TRUE(Menu(CmdMenu_EmptyDocument()));
    EXPECT_EQ(CountingDocument::deleted, 1);

    // What a failing reader left in a new document is thrown away.
    m_scope.m_reader->m_fail = true;
    d2aSmrtPtr<d2aDocument> document;
    // The failed open raises the count from 1 to 2 by emptying the new document. The caller gets a
    // null pointer, and only the document from New stays in the list.
    EXPECT_NE(m_scope->FileOpen(document, wxFileName(Put("bad.txt", "x"))), d2aError_NoError);
    EXPECT_FALSE(document);
    EXPECT_EQ(CountingDocument::deleted, 2);
    EXPECT_EQ(m_scope->GetDocuments().size(), 1u);
}

TEST_F(DocCommands, ViewsMovedToAnotherDocumentBecomeCurrentAndDetachedOnesInactive)
{
    d2aSmrtPtr<d2aDocument> document = New();
    d2aSmrtPtr<KindView> view = new KindView;
    view->SetDocument(document);
    // Leaves no view current, so that the effect of the two attach events can be seen.
    m_scope->ForgetView(nullptr);

    // Attached for the first time: nothing changes.
    d2aDocumentEvent attachedFirst(d2aEVT_DOC_VIEW_ATTACHED, view.Get(), false, view->GetId());
    m_scope->ProcessEvent(attachedFirst);
    EXPECT_EQ(m_scope->GetCurrentView(), nullptr);
    // The third argument is now true, for a view that had a document before. The same event type
    // with false changed nothing above.
    d2aDocumentEvent moved(d2aEVT_DOC_VIEW_ATTACHED, view.Get(), true, view->GetId());
    m_scope->ProcessEvent(moved);
    EXPECT_EQ(m_scope->GetCurrentView(), view.Get());

    // Detaching the current view deactivates it.
    ASSERT_TRUE(view->GetActive());
    d2aDocumentEvent detached(d2aEVT_DOC_VIEW_DETACHED, view.Get(), true, view->GetId());
    // The event is sent by hand and the view is not really detached, so it can still be closed in
    // the usual way below.
    m_scope->ProcessEvent(detached);
    EXPECT_FALSE(view->GetActive());
    view->Close(true);
}

TEST_F(DocCommands, NewHandsBackTheDocumentOrReportsWhyNot)
{
    d2aSmrtPtr<d2aDocument> document;
    EXPECT_EQ(m_scope->FileNew(document), d2aError_NoError);
    ASSERT_TRUE(document);
    // A new document is added at the end of the list, and one view comes with it.
    EXPECT_EQ(document.Get(), m_scope->GetDocuments().back().Get());
    EXPECT_EQ(ViewCount(document), 1u);

    // Takes away the templates, without which no document can be created.
    m_scope->Clear(true);
    EXPECT_EQ(m_scope->FileNew(document), d2aError_NoDocTemplateRef);
    // The pointer still held the first document when the call was made; a failure has to reset it
    // and not leave the old one standing.
    EXPECT_FALSE(document);
    EXPECT_TRUE(Reported(d2aError_NoDocTemplateRef,
                         "could not create document, d2aDocumentCommandProcessor::FileNew"));
}

TEST_F(DocCommands, OpenByNameAndFailures)
{
    const std::string path = Put("a.txt", "hello");
    d2aSmrtPtr<d2aDocument> document;
    EXPECT_EQ(m_scope->FileOpen(document, wxFileName(path)), d2aError_NoError);
    ASSERT_TRUE(document);
    EXPECT_EQ(static_cast<TextDocument*>(document.Get())->m_text, "hello");
    // A file opened successfully moves to the front of the history, at index 0.
    EXPECT_EQ(m_scope->GetHistoryFile(0), path);

    // The document itself reports a file it cannot open. The processor therefore returns the error
    // without adding its own general report, and the first document stays the only one.
    EXPECT_EQ(m_scope->FileOpen(document, wxFileName(m_dir.Path("missing.txt"))), d2aError_FileCouldNotOpen);
    EXPECT_FALSE(document);
    // The document named the file and why; nothing internal follows it.
    EXPECT_TRUE(m_log.Contains("Sorry, could not open file " + m_dir.Path("missing.txt")));
    EXPECT_FALSE(Reported(d2aError_FileCouldNotOpen,
                          "could not create document, d2aDocumentCommandProcessor::FileOpen"));
    EXPECT_EQ(m_scope->GetDocuments().size(), 1u);

    m_scope->Clear(true);
    // Two codes are in play here: the caller gets the one for the missing template, while the list
    // holds the one for the document that could not be created.
    EXPECT_EQ(m_scope->FileOpen(document, wxFileName(path)), d2aError_NoDocTemplateRef);
    EXPECT_TRUE(Reported(d2aError_CouldNotCreateDocument,
                         "No templates, could not create document, d2aDocumentCommandProcessor::FileOpen"));
}

TEST_F(DocCommands, OpenThroughTheDialog)
{
    const std::string path = Put("b.txt", "dialog");
    d2aSmrtPtr<d2aDocument> document;
    {
        ModalAnswers answers;
        // The function given along looks at the dialog before the file is chosen. The expected
        // wildcard is put together from the template's description and its filter.
        answers.Then(ChooseFile(path, [](wxFileDialog* dialog) {
            EXPECT_EQ(dialog->GetMessage(), "File Open");
            EXPECT_EQ(dialog->GetWildcard(), "Text files (*.txt) |*.txt");
        }));
        // An empty file name is what makes FileOpen ask with a dialog.
        EXPECT_EQ(m_scope->FileOpen(document, wxFileName()), d2aError_NoError);
    }
    ASSERT_TRUE(document);
    EXPECT_EQ(static_cast<TextDocument*>(document.Get())->m_text, "dialog");

    {
        // Cancelling is no error anybody is told about.
        ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        EXPECT_EQ(m_scope->FileOpen(document, wxFileName()), d2aError_Canceled);
    }
    {
        // A chosen file that is gone is named in a message box, and nothing
        // further is reported.
        const std::string gone = Put("gone.txt", "soon gone");
        ModalAnswers answers;
        answers
            .Then([&](wxDialog* dialog) {
                // The file still exists while it is chosen and is deleted before the dialog
                // returns, so the processor meets a name that has just become invalid.
                const int answer = ChooseFile(gone)(dialog);
                wxRemoveFile(gone);
                return answer;
            })
            .Then([&](wxDialog* dialog) {
                auto* box = wxDynamicCast(dialog, wxMessageDialog);
                EXPECT_NE(box, nullptr);
                // The lambda has to return a button, so it can't use ASSERT, which returns without
                // a value. The condition keeps a wrong dialog from being used as a null pointer.
                if (box) {
                    EXPECT_EQ(box->GetMessage(),
                              wxString::Format("Sorry, could not open the file: %s\n", gone));
                }
                return wxID_OK;
            });
        EXPECT_EQ(m_scope->FileOpen(document, wxFileName()), d2aError_Canceled);
        // The file dialog and then the message box; the call as a whole counts as cancelled.
        EXPECT_EQ(answers.Shown(), 2u);
    }
    EXPECT_EQ(m_scope->GetDocuments().size(), 1u);
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
}

// Compares the file's time with what the document knows of it. The pause of 1100 ms before saving
// makes the times differ even where a file system counts whole seconds, so the save could be
// mistaken for a foreign change.
TEST_F(DocCommands, OpenCheckBringsAnOpenFileForwardUntilItChangesOnDisk)
{
    const std::string path = Put("c.txt", "one");
    d2aSmrtPtr<d2aDocument> first, again;
    ASSERT_EQ(m_scope->FileOpenCheck(first, wxFileName(path)), d2aError_NoError);
    ASSERT_TRUE(first);
    EXPECT_EQ(ViewCount(first), 1u);

    ASSERT_EQ(m_scope->FileOpenCheck(again, wxFileName(path)), d2aError_NoError);
    // The same document comes back; nothing was read a second time and the list does not grow.
    EXPECT_EQ(again.Get(), first.Get());
    EXPECT_EQ(m_scope->GetDocuments().size(), 1u);
    // The connector was asked again and showed it in another view.
    EXPECT_EQ(ViewCount(first), 2u);

    // The document's own save makes the file newer than the document; that
    // is no change on disk.
    wxMilliSleep(1100);
    static_cast<TextDocument*>(first.Get())->m_text = "two";
    first->Modify(true);
    // FileSave works on the current document, so the changed one is made current first.
    m_scope->SetCurrentDocument(first);
    ASSERT_TRUE(m_scope->FileSave());
    ASSERT_EQ(m_scope->FileOpenCheck(again, wxFileName(path)), d2aError_NoError);
    EXPECT_EQ(again.Get(), first.Get());
    EXPECT_EQ(m_scope->GetDocuments().size(), 1u);

    // Somebody else wrote the file: it is read into a new document.
    wxFileName file(path);
    const wxDateTime later = wxDateTime::Now() + wxTimeSpan::Minutes(1);
    // Sets access and modification time a minute ahead, clearly later than the save just made. The
    // creation time is left alone by the null pointer.
    ASSERT_TRUE(file.SetTimes(&later, &later, nullptr));
    ASSERT_EQ(m_scope->FileOpenCheck(again, file), d2aError_NoError);
    // The changed file gets a document of its own, and the earlier one stays open beside it.
    EXPECT_NE(again.Get(), first.Get());
    EXPECT_EQ(m_scope->GetDocuments().size(), 2u);
}

TEST_F(DocCommands, OpenCheckWithoutANameAsksForTheFile)
{
    // Catches the assertion that an empty name raises, so that the test can go on to the dialog
    // that follows it.
    ExpectAsserts asserts;
    ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    d2aSmrtPtr<d2aDocument> document;
    EXPECT_EQ(m_scope->FileOpenCheck(document, wxFileName()), d2aError_Canceled);
    EXPECT_TRUE(asserts.Saw("need a filename that is not empty"));
    EXPECT_EQ(answers.Shown(), 1u);
}

TEST_F(DocCommands, SaveNotesFolderAndHistory)
{
    // Without a current document there is nothing to save, and both calls answer false without a
    // dialog.
    EXPECT_FALSE(m_scope->FileSave());
    EXPECT_FALSE(m_scope->FileSaveAs(wxFileName(m_dir.Path("x.txt")), d2aDocument::saveAsNoDialog));

    const std::string path = Put("d.txt", "old");
    d2aSmrtPtr<d2aDocument> document;
    ASSERT_EQ(m_scope->FileOpen(document, wxFileName(path)), d2aError_NoError);
    // Opening has already put the file into the history. It is taken out so that its return can
    // only come from the save.
    m_scope->RemoveFileFromHistory(0);
    static_cast<TextDocument*>(document.Get())->m_text = "new";
    document->Modify(true);
    ASSERT_TRUE(m_scope->FileSave());
    EXPECT_EQ(TempDir::Read(path), "new");
    EXPECT_EQ(m_scope->GetHistoryFile(0), path);
    // Saving also moves the processor's last folder and the template's folder to that of the file.
    EXPECT_EQ(m_scope->GetLastDirectory(), m_dir.Path());
    EXPECT_EQ(m_scope.m_docTemplate->GetDirectory(), m_dir.Path());
    // Nothing changed: nothing to save.
    EXPECT_FALSE(m_scope->FileSave());

    // A second folder is needed to show that Save As moves the last folder on to the new place.
    TempDir other;
    const std::string copy = other.Path("copy.txt");
    ASSERT_TRUE(m_scope->FileSaveAs(wxFileName(copy), d2aDocument::saveAsNoDialog));
    EXPECT_EQ(TempDir::Read(copy), "new");
    EXPECT_EQ(m_scope->GetHistoryFile(0), copy);
    EXPECT_EQ(m_scope->GetLastDirectory(), other.Path());
}

// One of two modified documents can't be written. The test shows that the other is saved all the
// same and that only the false result tells of the failure.
TEST_F(DocCommands, SaveAllAnswersFalseWhenADocumentWasNotSaved)
{
    // Nothing modified: true, and nothing touched.
    New();
    EXPECT_TRUE(m_scope->FileSaveAll());
    EXPECT_EQ(m_scope->GetHistoryFilesCount(), 0u);

    const std::string good = Put("good.txt", "g");
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.Path("sub")));
    const std::string lost = Put("sub/lost.txt", "l");
    d2aSmrtPtr<d2aDocument> first, second;
    ASSERT_EQ(m_scope->FileOpen(first, wxFileName(good)), d2aError_NoError);
    ASSERT_EQ(m_scope->FileOpen(second, wxFileName(lost)), d2aError_NoError);
    // Both files are read by now. Removing the folder makes the second document's next save fail
    // while the document itself stays open.
    ASSERT_TRUE(wxFileName::Rmdir(m_dir.Path("sub"), wxPATH_RMDIR_RECURSIVE));
    for (d2aDocument* document : {first.Get(), second.Get()}) {
        static_cast<TextDocument*>(document)->m_text = "changed";
        document->Modify(true);
    }
    // Goes from the end to the front because each removal shifts the entries behind it: with two
    // files, index 1 goes first and then 0.
    for (size_t i = m_scope->GetHistoryFilesCount(); i > 0; --i)
        m_scope->RemoveFileFromHistory(i - 1);

    EXPECT_FALSE(m_scope->FileSaveAll());
    EXPECT_EQ(TempDir::Read(good), "changed");
    EXPECT_FALSE(first->IsModified());
    // The failed document keeps its modified flag, so it can still be saved later.
    EXPECT_TRUE(second->IsModified());
    // Only the file that was really written enters the history again.
    ASSERT_EQ(m_scope->GetHistoryFilesCount(), 1u);
    EXPECT_EQ(m_scope->GetHistoryFile(0), good);
}

// Adds one export and one import template with different folders to the processor, and opens a
// text document containing "payload" as the source or target of the transfers.
class Transfers : public DocCommands
{
protected:
    Transfers()
    {
        m_export = new d2aDocumentTemplate("Export text", "*.exp", m_exportDir.Path(), "exp", "text",
                                           wxCLASSINFO(TextDocument), m_scope.m_connector,
                                           d2aTemplateFlag::visible | d2aTemplateFlag::exportFlag,
                                           m_scope.m_reader, m_scope.m_writer);
        // Its folder differs from that of the export template, so the dialog tests can tell whose
        // folder was used.
        m_import = new d2aDocumentTemplate("Import text", "*.imp", m_dir.Path(), "imp", "text",
                                           wxCLASSINFO(TextDocument), m_scope.m_connector,
                                           d2aTemplateFlag::visible | d2aTemplateFlag::import,
                                           m_scope.m_reader, m_scope.m_writer);
        m_scope->AddDocumentTemplate(m_export);
        m_scope->AddDocumentTemplate(m_import);
        m_document = static_cast<TextDocument*>(New());
        m_document->m_text = "payload";
    }

    TempDir m_exportDir;
    d2aSmrtPtr<d2aDocumentTemplate> m_export;
    d2aSmrtPtr<d2aDocumentTemplate> m_import;
    d2aSmrtPtr<TextDocument> m_document;
};

TEST_F(Transfers, ExportWithOneTemplate)
{
    // Silent: the given file, no dialog.
    const std::string silent = m_dir.Path("silent.exp");
    // No dialog answer has been queued at this point; the silent flag makes the given name
    // sufficient.
    EXPECT_TRUE(m_scope->FileExport(wxFileName(silent), wxString(), d2aDOC_SILENT));
    EXPECT_EQ(TempDir::Read(silent), "payload");

    // No folder given: the dialog starts in the template's folder with its
    // filter.
    const std::string chosen = m_exportDir.Path("out.exp");
    ModalAnswers answers;
    answers.Then(ChooseFile(chosen, [&](wxFileDialog* dialog) {
        EXPECT_EQ(dialog->GetMessage(), "Export as");
        EXPECT_EQ(dialog->GetDirectory(), m_exportDir.Path());
        // With a single export template the dialog gets the bare filter, while the import dialog
        // below also names the description.
        EXPECT_EQ(dialog->GetWildcard(), "*.exp");
    }));
    EXPECT_TRUE(m_scope->FileExport());
    EXPECT_EQ(TempDir::Read(chosen), "payload");

    answers.Then(wxID_CANCEL);
    EXPECT_FALSE(m_scope->FileExport());
    // Cancelling answers false like a failure but leaves no report.
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
}

TEST_F(Transfers, ImportWithOneTemplate)
{
    TempDir source;
    const std::string path = source.Path("in.imp");
    TempDir::Put(path, "imported");
    ModalAnswers answers;
    answers.Then(ChooseFile(path, [&](wxFileDialog* dialog) {
        EXPECT_EQ(dialog->GetMessage(), "File import");
        EXPECT_EQ(dialog->GetDirectory(), m_dir.Path());
        EXPECT_EQ(dialog->GetWildcard(), "Import text (*.imp) |*.imp");
    }));
    EXPECT_TRUE(m_scope->FileImport());
    // The file is read into the current document and replaces its text; no new document is asked
    // for.
    EXPECT_EQ(m_document->m_text, "imported");
    // The template's folder follows the chosen file, away from the one the dialog started in.
    EXPECT_EQ(m_import->GetDirectory(), source.Path());
}

// With two export templates the dialog offers a filter for each, and the chosen filter decides
// which template writes the file.
TEST_F(Transfers, SeveralTemplatesOfferAFilterEachAndRememberTheChoice)
{
    d2aSmrtPtr<d2aDocumentTemplate> second = new d2aDocumentTemplate(
        "Other export", "*.ex2", "", "ex2", "text", wxCLASSINFO(TextDocument), m_scope.m_connector,
        d2aTemplateFlag::visible | d2aTemplateFlag::exportFlag, m_scope.m_reader, m_scope.m_writer);
    m_scope->AddDocumentTemplate(second);
    TempDir target;
    const std::string path = target.Path("two.ex2");
    ModalAnswers answers;
    answers.Then(ChooseFile(path, [](wxFileDialog* dialog) {
        EXPECT_EQ(dialog->GetMessage(), "Export File");
        EXPECT_EQ(dialog->GetWildcard(), "Export text (*.exp) |*.exp|Other export (*.ex2) |*.ex2");
        // The index counts from 0, so 1 is the second template, the one that matches the .ex2
        // file.
        dialog->SetFilterIndex(1);
    }));
    EXPECT_TRUE(m_scope->FileExport());
    EXPECT_EQ(TempDir::Read(path), "payload");
    // The template had no folder of its own before; it takes that of the exported file.
    EXPECT_EQ(second->GetDirectory(), target.Path());

    // The next dialog starts at the remembered template's filter.
    answers.Then([](wxDialog* dialog) {
        EXPECT_EQ(static_cast<wxFileDialog*>(dialog)->GetFilterIndex(), 1);
        return wxID_CANCEL;
    });
    EXPECT_FALSE(m_scope->FileExport());
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
}

TEST_F(Transfers, AFailedImportDialogIsReported)
{
    // A second import template leads to the dialog with several filters, unlike the single
    // template above.
    d2aSmrtPtr<d2aDocumentTemplate> second = new d2aDocumentTemplate(
        "Other import", "*.im2", "", "im2", "text", wxCLASSINFO(TextDocument), m_scope.m_connector,
        d2aTemplateFlag::visible | d2aTemplateFlag::import, m_scope.m_reader, m_scope.m_writer);
    m_scope->AddDocumentTemplate(second);
    const std::string vanishing = m_dir.Path("vanishing.imp");
    TempDir::Put(vanishing, "x");
    ModalAnswers answers;
    answers
        .Then([&](wxDialog* dialog) {
            EXPECT_EQ(static_cast<wxFileDialog*>(dialog)->GetMessage(), "File import");
            const int answer = ChooseFile(vanishing)(dialog);
            // Deleted while the dialog is still up, so the name is valid when chosen and gone when
            // the processor goes on with it.
            wxRemoveFile(vanishing);
            return answer;
        })
        .Then(wxID_OK);
    EXPECT_FALSE(m_scope->FileImport());
    // A second dialog follows the file dialog and is answered with OK. After it the import still
    // ends with a report, unlike a plain cancel.
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_TRUE(Reported(d2aError_IOHandler,
                         "suitable template I/O handler for import not available in document templates."));
    // The failed import must not have touched the current document's text.
    EXPECT_EQ(m_document->m_text, "payload");
}

TEST_F(Transfers, NoSuitableTemplateIsReported)
{
    // A description that names no template, and a file whose extension
    // none has.
    EXPECT_FALSE(m_scope->FileExport(wxFileName(m_dir.Path("x.zzz")), "Nothing", 0));
    EXPECT_TRUE(Reported(d2aError_NoDocTemplateRef,
                         "Sorry, there is no document template for exporting this document."));
    // Without a current document there is nothing to import into, so the call fails before
    // templates matter. The document is made current again for the next case.
    m_scope->SetCurrentDocument(nullptr);
    EXPECT_FALSE(m_scope->FileImport());
    m_scope->SetCurrentDocument(m_document);
    // Takes the import flag away and leaves the template visible, so no template is left that may
    // import.
    m_import->SetFlags(d2aTemplateFlag::visible);
    EXPECT_FALSE(m_scope->FileImport());
    EXPECT_TRUE(Reported(d2aError_NoDocTemplateRef,
                         "Sorry, there is no document template for importing this document."));
}

TEST_F(DocCommands, ChosenFileFindsItsTemplateWhenNoFilterDid)
{
    const std::string path = Put("e.txt", "x");
    // Has a filter and a type that don't fit the file and stands first in the list. Simply taking
    // the first template would therefore be noticed.
    d2aSmrtPtr<d2aDocumentTemplate> other = new d2aDocumentTemplate(
        "Other", "*.oth", "", "oth", "other", wxCLASSINFO(TextDocument), m_scope.m_connector, 13);
    d2aDocumentTemplateList templates{other, m_scope.m_docTemplate};
    ModalAnswers answers;
    answers.Then(ChooseFile(path));
    wxString folder;
    wxArrayString paths;
    // Starts as null, so the template found at the end can only have been set by the call, going
    // by the name of the chosen file.
    d2aDocumentTemplate* chosen = nullptr;
    // No template passes the mask, so no filter entry names one.
    ASSERT_EQ(m_scope->ChooseDocumentFiles("Open", templates, folder, 0, paths, chosen, wxFD_OPEN,
                                           d2aTemplateFlag::import, nullptr),
              d2aError_NoError);
    EXPECT_EQ(folder, m_dir.Path());
    EXPECT_EQ(chosen, m_scope.m_docTemplate.Get());
}

// Three sets of page settings exist: the processor's own, the document template's and the view
// template's. The print kind and the current document and view decide which one is used.
TEST_F(DocCommands, PageSetupDataByPrintKind)
{
    wxPageSetupDialogData* own = m_scope->GetDefaultPageSetupData();
    wxPageSetupDialogData* ofDocument = m_scope.m_docTemplate->GetPageSetupData();
    wxPageSetupDialogData* ofView = m_scope.m_viewTemplate->GetPageSetupData();
    ASSERT_TRUE(own && ofDocument && ofView);
    // If these were the same object, the table below could not tell the two sources apart.
    ASSERT_NE(own, ofDocument);

    // With no document open every kind listed here gets the processor's own settings.
    for (std::uint16_t kind : {3, 4, 5, 6, 9, 0})
        EXPECT_EQ(m_scope->GetPageSetupData(kind), own) << kind;

    d2aSmrtPtr<d2aDocument> document = New();
    // Leaves the document current but no view, which is the first of the two situations in the
    // table.
    m_scope->SetCurrentView(nullptr);
    m_scope->ForgetView(nullptr);
    m_scope->SetCurrentDocument(document);
    // Kind 9 takes the view's settings and, without a view, the document's; kind 3 takes the
    // view's or else the processor's own. Kinds 5 and 6 keep to the document, and 4 and 7 to the
    // processor, with or without a view.
    struct Case {
        std::uint16_t kind;
        wxPageSetupDialogData* withoutView;
        wxPageSetupDialogData* withView;
    } cases[] = {
        {9, ofDocument, ofView},     {3, own, ofView}, {5, ofDocument, ofDocument},
        {6, ofDocument, ofDocument}, {4, own, own},    {7, own, own},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_scope->GetPageSetupData(c.kind), c.withoutView) << c.kind;
    d2aViewList views;
    document->ReportViews(&views);
    ASSERT_FALSE(views.empty());
    // Only the current view changes between the two runs, so a different result can come from
    // nothing else.
    m_scope->SetCurrentView(views.front());
    for (const Case& c : cases)
        EXPECT_EQ(m_scope->GetPageSetupData(c.kind), c.withView) << c.kind;
}

} // namespace
