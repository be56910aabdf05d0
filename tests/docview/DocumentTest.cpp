/*
 * Runs documents through saving, opening, importing, exporting and closing, then checks the files
 * on disk, the events sent, the last error text and the modified and saved states. A test that
 * needs templates first builds a ProcessorScope, whose reader and writer do the file work and can
 * be made to fail through m_fail. Where a dialog is expected, its replies are queued in a
 * ModalAnswers before the call that opens it, in the order the dialogs appear. Errors are read
 * from one global object, so they are checked right after the call that failed.
 */
#include "DocviewFixtures.h"

#include "FileSizeLimit.h"
#include "TestSupport.h"

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sstream>

#include <sys/stat.h>

using docviewtest::NewDocument;
using docviewtest::ProcessorScope;
using docviewtest::Recorder;
using docviewtest::TextDocument;
using pelkotest::ModalAnswers;
using pelkotest::TempDir;

namespace
{

wxString LastErrorText()
{
    return TheGeneralGlobal->GetLastError().GetRawMessage();
}

// Without wxDIR_DIRS the search does not descend into subfolders. Hidden files count too, so a
// leftover helper file beside a saved document raises the result even if its name starts with a
// dot.
size_t FilesIn(const std::string& folder)
{
    wxArrayString files;
    return wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
}

// A document saved once to path with the text "old".
d2aSmrtPtr<TextDocument> SavedDocument(ProcessorScope& scope, const std::string& path)
{
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);
    document->m_text = "old";
    // Assigning m_text does not touch the modified flag, so a test has to set the flag itself.
    document->Modify(true);
    // An ASSERT macro returns without a value and so cannot be used in a function that returns
    // one. A failed save is reported here, and the calling test still runs on.
    EXPECT_TRUE(document->SaveAs(wxFileName(path), d2aDocument::saveAsNoDialog));
    return document;
}

} // namespace

// Save goes by the modified flag and does not compare contents. With "new" in m_text but the flag
// clear, it returns false and the file still holds "old"; after Modify(true) the same call writes
// "new".
TEST(Document, SaveOfAnUnchangedSavedDocumentWritesNothing)
{
    ProcessorScope scope;
    TempDir dir;
    d2aSmrtPtr<TextDocument> document = SavedDocument(scope, dir.Path("a.txt"));
    EXPECT_EQ(TempDir::Read(dir.Path("a.txt")), "old");
    EXPECT_TRUE(document->GetDocumentSaved());
    EXPECT_FALSE(document->IsModified());

    document->m_text = "new";
    EXPECT_FALSE(document->Save());
    EXPECT_EQ(TempDir::Read(dir.Path("a.txt")), "old");

    document->Modify(true);
    EXPECT_TRUE(document->Save());
    EXPECT_EQ(TempDir::Read(dir.Path("a.txt")), "new");
}

// The save event is built and sent by hand so that its success flag and error code can be read
// afterwards; Save() returns just a bool.
TEST(Document, SaveOfANeverSavedDocumentAsksForAName)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope, "draft.txt");
    document->Modify(true);
    wxString message;
    wxString wildcard;
    wxString name;
    bool overwritePrompt = false;
    ModalAnswers answers;
    answers.Then([&](wxDialog* dialog) {
        // The cast gives null for another kind of dialog. The captured strings then stay empty and
        // the checks below fail.
        if (auto* files = wxDynamicCast(dialog, wxFileDialog)) {
            message = files->GetMessage();
            wildcard = files->GetWildcard();
            name = files->GetFilename();
            overwritePrompt = files->HasFdFlag(wxFD_SAVE) && files->HasFdFlag(wxFD_OVERWRITE_PROMPT);
        }
        return wxID_CANCEL;
    });
    d2aDocumentEvent save(d2aEVT_DOC_SAVE, document->GetFilename(), 0, document->GetId());
    save.SetEventObject(document);
    document->ProcessEvent(save);
    EXPECT_FALSE(save.IsSuccess());
    EXPECT_EQ(save.GetError(), d2aError_CanceledFileDialog);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(message, "Save as");
    // Description and pattern come from the document template set up in ProcessorScope: "Text
    // files" and "*.txt".
    EXPECT_EQ(wildcard, "Text files (*.txt) |*.txt");
    EXPECT_EQ(name, "draft.txt");
    EXPECT_TRUE(overwritePrompt);
    // The flag has to survive the cancelled dialog, because a document without it is closed
    // without a question and its changes would be lost.
    EXPECT_TRUE(document->IsModified());
}

// Cancel returns answerCancel and leaves the document modified. No returns answerNo and clears the
// flag, so the same changes are not asked about twice. A document with an empty file name appears
// as "unnamed" in the question.
TEST(Document, TheSaveQuestionNamesTheFileAndOffersCancelOnlyWhenItMay)
{
    ProcessorScope scope;
    struct Case {
        wxString file;
        bool mayCancel;
        int answer;
        wxString message;
        int expected;
        bool modifiedAfter;
    };
    const Case cases[] = {
        {"draft.txt", true, wxID_CANCEL, "Do you want to save changes to document draft.txt?",
         d2aDocument::answerCancel, true},
        {"", false, wxID_NO, "Do you want to save changes to document unnamed?", d2aDocument::answerNo,
         false},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<TextDocument> document = NewDocument(scope, c.file);
        document->Modify(true);
        wxString message;
        wxString caption;
        long style = 0;
        ModalAnswers answers;
        answers.Then([&](wxDialog* dialog) {
            if (auto* box = wxDynamicCast(dialog, wxMessageDialog)) {
                message = box->GetMessage();
                caption = box->GetTitle();
                style = box->GetMessageDialogStyle();
            }
            return c.answer;
        });
        EXPECT_EQ(document->SaveModified(c.mayCancel), c.expected);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(caption, wxTheApp->GetAppName());
        // Compared with the whole mask, because a test for nonzero would already pass if just one
        // of the Yes, No or question icon bits were set.
        EXPECT_EQ(style & (wxYES_NO | wxICON_QUESTION), wxYES_NO | wxICON_QUESTION);
        EXPECT_EQ((style & wxCANCEL) != 0, c.mayCancel);
        EXPECT_EQ(document->IsModified(), c.modifiedAfter);
    }
    // Nothing changed: nothing is asked.
    d2aSmrtPtr<TextDocument> clean = NewDocument(scope, "clean.txt");
    ModalAnswers none;
    EXPECT_EQ(clean->SaveModified(true), d2aDocument::answerNo);
    EXPECT_EQ(none.Shown(), 0u);
}

// The name "sub" has no extension, so the template's "txt" is added, and both the file and the
// document's own name become "sub.txt". The test never calls Modify, so unlike Save, a silent
// SaveAs does not wait for a change to be flagged.
TEST(Document, SilentSaveAsWritesWhereTheCallerSaidWithTheDefaultExtension)
{
    ProcessorScope scope;
    TempDir dir;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);
    document->m_text = "abc";
    Recorder recorder;
    // Watching starts after creation, which keeps creation events out of the list. The comparison
    // below is exact, so an added, lost or reordered event among the watched types fails it.
    recorder.Watch(document);
    ASSERT_TRUE(document->SaveAs(wxFileName(dir.Path("sub")), d2aDocument::saveAsNoDialog));
    EXPECT_EQ(TempDir::Read(dir.Path("sub.txt")), "abc");
    EXPECT_EQ(document->GetFilename().GetFullPath(), dir.Path("sub.txt"));
    const std::vector<wxEventType> expected{d2aEVT_DOC_SAVE_AS, d2aEVT_DOC_MODIFIED_CHANGED,
                                            d2aEVT_DOC_FILENAME_CHANGED};
    EXPECT_EQ(recorder.m_types, expected);
}

// The failing writer puts out half of the text before it returns false: 12 of the 25 characters
// here. That is more than the three of "old", so writing straight into the target would show in
// the file.
TEST(Document, AFailingWriterLeavesTheOldFileAndTheChanges)
{
    ProcessorScope scope;
    TempDir dir;
    d2aSmrtPtr<TextDocument> document = SavedDocument(scope, dir.Path("a.txt"));
    document->m_text = "a much longer new content";
    document->Modify(true);
    scope.m_writer->m_fail = true;
    pelkotest::LogCapture log;

    EXPECT_FALSE(document->Save());
    EXPECT_EQ(TempDir::Read(dir.Path("a.txt")), "old");
    // One file means that the partly written output was not left behind beside the document.
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_SaveFile);
    EXPECT_EQ(LastErrorText(), "Sorry, could not save document to file " + dir.Path("a.txt"));
}

TEST(Document, FailuresNameTheSystemsReason)
{
    ProcessorScope scope;
    TempDir dir;
    pelkotest::LogCapture log;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);
    document->m_text = "abc";
    // The folder "gone" was never created, so opening the target fails before the writer has
    // anything to do. The message starts with the program's own text and ends with the system's
    // reason.
    EXPECT_FALSE(document->SaveAs(wxFileName(dir.Path("gone/a.txt")), d2aDocument::saveAsNoDialog));
    const wxString text = LastErrorText();
    EXPECT_TRUE(text.StartsWith("Sorry, could not open file " + dir.Path("gone/a.txt") + " for saving: "))
        << text;
    EXPECT_TRUE(text.Contains("No such file or directory")) << text;

    // A FIFO is refused before it is opened, which would block.
    ASSERT_EQ(::mkfifo(dir.Path("fifo.txt").c_str(), 0600), 0);
    d2aDocumentEvent open(d2aEVT_DOC_OPEN, wxFileName(dir.Path("fifo.txt")), 0, 0);
    document->ProcessEvent(open);
    EXPECT_EQ(open.GetError(), d2aError_FileCouldNotOpen);
    EXPECT_EQ(LastErrorText(),
              "Sorry, could not open file " + dir.Path("fifo.txt") + " for loading: not a regular file");
}

// Save As and Export whose writes fail on the disk (past the user's file
// size limit): one message, naming the file and the system's reason; the
// old file stays whole.
TEST(Document, AWriteThatFailsOnTheDiskIsToldOnceWithItsCause)
{
    ProcessorScope scope;
    TempDir dir;
    d2aSmrtPtr<TextDocument> document = SavedDocument(scope, dir.Path("a.txt"));
    // 200 bytes against the limit of 16 set below, so the output cannot fit, while the three bytes
    // of "old" stay well under it.
    document->m_text = std::string(200, 'x');
    document->Modify(true);
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> save;
    };
    // Both cases write to the same path with the same document. The second therefore relies on the
    // first having left "old" in the file and the long text in memory.
    const Case cases[] = {
        {"Save As",
         [&](const std::string& path) {
             return document->SaveAs(wxFileName(path), d2aDocument::saveAsNoDialog);
         }},
        {"Export",
         [&](const std::string& path) { return document->Export(scope.m_docTemplate, wxFileName(path)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.Path("a.txt");
        pelkotest::LogCapture log;
        {
            // The limit lives in its own block so that it ends before the checks, which should run
            // under normal conditions.
            const pelkotest::FileSizeLimit limit(16);
            EXPECT_FALSE(c.save(path));
        }
        EXPECT_EQ(TempDir::Read(path), "old");
        EXPECT_EQ(FilesIn(dir.Path()), 1u);
        // Exactly one error entry: the layers a failed write passes through must not each log
        // their own. On a mismatch the number of captured entries is printed.
        EXPECT_EQ(log.CountAt(wxLOG_Error), 1u) << ::testing::PrintToString(log.Entries().size());
        const wxString text = LastErrorText();
        EXPECT_TRUE(text.Contains(path)) << text;
        // The expected reason is taken from strerror, so it follows the wording of the platform
        // the test runs on.
        EXPECT_TRUE(text.Contains(std::strerror(EFBIG))) << text;
    }
}

// A missing file is refused at opening. A file that opens but cannot be read is a different case:
// the document takes its name and views are told to refresh, yet the event reports failure and the
// document counts as not saved.
TEST(Document, OpeningReportsAndKeepsAFailedReadUnsaved)
{
    ProcessorScope scope;
    TempDir dir;
    TempDir::Put(dir.Path("in.txt"), "content");
    pelkotest::LogCapture log;

    d2aSmrtPtr<TextDocument> missing = NewDocument(scope);
    d2aDocumentEvent open(d2aEVT_DOC_OPEN, wxFileName(dir.Path("none.txt")), 0, 0);
    missing->ProcessEvent(open);
    EXPECT_EQ(open.GetError(), d2aError_FileCouldNotOpen);
    EXPECT_EQ(LastErrorText(), "Sorry, could not open file " + dir.Path("none.txt") +
                                   " for loading: No such file or directory");

    struct Case {
        bool readerFails;
        bool success;
        bool savedYet;
    };
    for (const Case& c : {Case{false, true, true}, Case{true, false, false}}) {
        // Set in each round, since the reader belongs to the scope and would otherwise keep the
        // value of the round before.
        scope.m_reader->m_fail = c.readerFails;
        d2aSmrtPtr<TextDocument> document = NewDocument(scope);
        // The view has to be attached before the open event is sent, or it would miss the refresh
        // whose hint is checked below.
        d2aSmrtPtr<docviewtest::CountingView> view =
            static_cast<docviewtest::CountingView*>(scope.m_viewTemplate->CreateView(document));
        d2aDocumentEvent load(d2aEVT_DOC_OPEN, wxFileName(dir.Path("in.txt")), 0, 0);
        document->ProcessEvent(load);
        EXPECT_EQ(load.IsSuccess(), c.success);
        EXPECT_EQ(document->GetFilename().GetFullPath(), dir.Path("in.txt"));
        EXPECT_FALSE(document->IsModified());
        // A document that does not hold what the file holds must never be
        // saved straight over that file.
        EXPECT_EQ(document->GetDocumentSaved(), c.savedYet);
        // Calling back() on an empty vector is undefined, so the test stops here if no refresh
        // arrived.
        ASSERT_FALSE(view->m_refreshHints.empty());
        EXPECT_EQ(view->m_refreshHints.back(), d2aDocument::hintLoaded);
        if (c.readerFails) {
            EXPECT_EQ(load.GetError(), d2aError_CouldNotLoad);
            EXPECT_EQ(LastErrorText(), "Sorry, could not Load file " + dir.Path("in.txt"));
        } else {
            EXPECT_EQ(document->m_text, "content");
        }
        view->Close(true);
    }
}

// The steps build on one another with a single document: a close nobody handles, one the user
// cancels, one that discards the changes, and a repeated close that succeeds again.
TEST(Document, CloseStatesAndVetoes)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);

    // Nobody handles the close: it fails and the document stays open.
    document->SetEvtHandlerEnabled(false);
    EXPECT_FALSE(document->Close(false));
    EXPECT_FALSE(document->IsClosed());
    // Close works through the document's event handling, so the steps below need it switched on
    // again.
    document->SetEvtHandlerEnabled(true);

    document->Modify(true);
    {
        ModalAnswers answers;
        // Cancel at the save question stops the whole close: the document stays open and keeps its
        // modified flag.
        answers.Then(wxID_CANCEL);
        EXPECT_FALSE(document->Close(false));
        EXPECT_FALSE(document->IsClosed());
        EXPECT_TRUE(document->IsModified());
    }
    {
        ModalAnswers answers;
        // No discards the changes and lets the close go on.
        answers.Then(wxID_NO);
        EXPECT_TRUE(document->Close(false));
    }
    EXPECT_TRUE(document->IsClosed());
    EXPECT_TRUE(document->Close(false));
}

TEST(Document, AForcedCloseAsksAgainWhileTheSaveFails)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope, "draft.txt");
    document->Modify(true);
    std::vector<long> styles;
    ModalAnswers answers;
    auto record = [&](int answer) {
        // The returned lambda outlives this call, so answer is copied into it, while styles is
        // taken by reference because it lives as long as the test.
        return [&styles, answer](wxDialog* dialog) {
            if (auto* box = wxDynamicCast(dialog, wxMessageDialog))
                styles.push_back(box->GetMessageDialogStyle());
            return answer;
        };
    };
    // Yes: the save turns into a save-as whose file dialog is cancelled, so
    // the changes are not saved and the question comes again.
    answers.Then(record(wxID_YES)).Then(wxID_CANCEL).Then(record(wxID_NO));
    EXPECT_TRUE(document->Close(true));
    // Three dialogs but two recorded styles: question, file dialog, question. The file dialog is
    // answered with a plain id and records nothing.
    EXPECT_EQ(answers.Shown(), 3u);
    ASSERT_EQ(styles.size(), 2u);
    // A forced close cannot be called off, so the question comes without a Cancel button.
    EXPECT_FALSE(styles[0] & wxCANCEL);
    // The closing No drops the changes and clears the flag, which ends the repeated asking.
    EXPECT_FALSE(document->IsModified());
}

// Export writes a copy: "copy" becomes "copy.txt" with the current text, while the document keeps
// the name "a.txt" and its modified flag, so the changes still have to be saved.
TEST(Document, ExportLeavesNameAndStateAndNeedsAWriter)
{
    ProcessorScope scope;
    TempDir dir;
    d2aSmrtPtr<TextDocument> document = SavedDocument(scope, dir.Path("a.txt"));
    document->m_text = "changed";
    document->Modify(true);
    ASSERT_TRUE(document->Export(scope.m_docTemplate, wxFileName(dir.Path("copy"))));
    EXPECT_EQ(TempDir::Read(dir.Path("copy.txt")), "changed");
    EXPECT_EQ(document->GetFilename().GetFullPath(), dir.Path("a.txt"));
    EXPECT_TRUE(document->IsModified());

    pelkotest::LogCapture log;
    // Built without the reader and writer that ProcessorScope passes as the last two arguments.
    // Export must then return false and not leave an empty file.
    d2aSmrtPtr<d2aDocumentTemplate> noWriter =
        new d2aDocumentTemplate("Other", "*.oth", "", "oth", "text", wxCLASSINFO(TextDocument), nullptr, 49);
    EXPECT_FALSE(document->Export(noWriter, wxFileName(dir.Path("x.oth"))));
    EXPECT_FALSE(wxFileExists(dir.Path("x.oth")));
    // With no template there is no default extension either, so the message names the path just as
    // it was given.
    EXPECT_FALSE(document->Export(nullptr, wxFileName(dir.Path("y"))));
    EXPECT_EQ(LastErrorText(), "Sorry, no document template for " + dir.Path("y") + " export.");
}

// The default extension is added for reading too: "more" finds "more.txt". The import replaces the
// text but not the file name, so a later save still goes to "a.txt". An empty file name makes it
// return false.
TEST(Document, ImportReadsThroughTheGivenTemplateAndKeepsTheFile)
{
    ProcessorScope scope;
    TempDir dir;
    TempDir::Put(dir.Path("more.txt"), "imported");
    d2aSmrtPtr<TextDocument> document = SavedDocument(scope, dir.Path("a.txt"));
    EXPECT_TRUE(document->Import(scope.m_docTemplate, wxFileName(dir.Path("more"))));
    EXPECT_EQ(document->m_text, "imported");
    EXPECT_EQ(document->GetFilename().GetFullPath(), dir.Path("a.txt"));
    EXPECT_FALSE(document->Import(scope.m_docTemplate, wxFileName()));
}

TEST(Document, NewDocumentsTakeTheProcessorsDefaultNames)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> first = NewDocument(scope);
    d2aSmrtPtr<TextDocument> second = NewDocument(scope);
    for (d2aDocument* document : {first.Get(), second.Get()}) {
        // The numbered name comes with this event. A document that has not received it is called
        // plain "unnamed", as the save question test shows.
        d2aDocumentEvent created(d2aEVT_DOC_NEW, wxFileName(), 0, 0);
        document->ProcessEvent(created);
    }
    EXPECT_EQ(first->GetTitle(), "unnamed1");
    EXPECT_EQ(second->GetTitle(), "unnamed2");
    EXPECT_EQ(second->GetFilename().GetFullName(), "unnamed2");
    EXPECT_FALSE(second->GetDocumentSaved());
    EXPECT_EQ(scope->ComposeFrameTitle(second, "*"), "unnamed2 - " + wxTheApp->GetAppName());
}

// The scope is still alive when the pointer is cleared, so the document's end also shows that
// neither processor nor templates hold a counted reference to it.
TEST(Document, ReleasingTheLastReferenceAsksNothing)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> document = NewDocument(scope);
    document->Modify(true);
    // Does not keep the document alive and turns null when it is destroyed, so it can tell a real
    // destruction from a mere release.
    d2aAutoZeroPtr<TextDocument> watch(document.Get());
    ModalAnswers answers; // a dialog now would fail the test
    document = nullptr;
    EXPECT_EQ(watch.Get(), nullptr);
    EXPECT_EQ(answers.Shown(), 0u);
}

TEST(Document, FileHeadNamesTheClassAndTitle)
{
    d2aSmrtPtr<TextDocument> document = new TextDocument;
    // The angle brackets check the escaping: they must be written as &lt; and &gt; and come back
    // unchanged when the text is loaded.
    document->SetTitle("Plant <1>");
    std::ostringstream text;
    d2aSmrtPtr<d2aIOHandlerXmlSerOut> out = new d2aIOHandlerXmlSerOut;
    ASSERT_TRUE(out->Save(text, document));
    const std::string written = text.str();
    // rfind with position 0 can match at the very start only, so this is a prefix test. The
    // closing "?>" is left out, which permits further attributes.
    EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u) << written;
    EXPECT_NE(written.find("<cvg classname=\"TextDocument\">"), std::string::npos) << written;
    EXPECT_NE(written.find("<title>Plant &lt;1&gt;</title>"), std::string::npos) << written;

    d2aSmrtPtr<TextDocument> loaded = new TextDocument;
    std::istringstream input(written);
    d2aSmrtPtr<d2aIOHandlerXmlSerIn> in = new d2aIOHandlerXmlSerIn;
    ASSERT_TRUE(in->Load(input, loaded));
    EXPECT_EQ(loaded->GetTitle(), "Plant <1>");
}

TEST(DocviewGlobal, CommandTextsCarryTheirText)
{
    wxString received;
    auto handler = [&](d2aCommandProcessorEvent& event) {
        if (auto* command = dynamic_cast<d2aCommandEvent*>(&event))
            received = command->GetCommandText();
        else
            received = "<no text>";
    };
    TheDocviewGlobal->Bind(d2aEVT_COMMAND_TEXT, handler);
    TheDocviewGlobal->SendCommandTextF("%d files", 3);
    // Unbind finds a functor by its address, so it needs the same handler object that was bound.
    // It must run before the test ends, because the handler refers to the local string.
    TheDocviewGlobal->Unbind(d2aEVT_COMMAND_TEXT, handler);
    EXPECT_EQ(received, "3 files");
}
