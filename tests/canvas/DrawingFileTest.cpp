// Drawing files and layer files: what reaches the disk, what a broken or
// missing file leaves of the drawing, and the printing entry points.
#include "CommandTestSupport.h"

#include <TestSupport.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/print.h>

#include <fstream>
#include <sstream>
#include <cerrno>
#include <cstring>

using namespace canvastest;

namespace
{

// Binary mode keeps line endings as they are on the disk, so two results can be compared byte for
// byte. A file that can't be opened gives an empty string, the same as an empty file.
std::string FileBytes(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const wxString& path, const std::string& bytes)
{
    // The stream is a temporary that ends with this statement, which flushes and closes the file.
    // It is complete on the disk before the caller hands the path to a loader. An existing file of
    // that name is cut to nothing first.
    std::ofstream(path.fn_str(), std::ios::binary) << bytes;
}

// Whether a message of the form was reported (the text before its first
// "%s"; the rest holds the file name).
bool Reported(const wxString& form)
{
    // BeforeFirst gives the whole text when there is no percent sign, so a message without a
    // placeholder is compared in full. "Sorry, could not open file %s for loading" is compared as
    // "Sorry, could not open file ". An empty form would match the first error there is, so
    // callers with an empty message must not ask.
    const wxString fixed = form.BeforeFirst('%');
    for (const d2aError& error : d2aGeneralGlobal::GetErrors())
        if (error.GetRawMessage().StartsWith(fixed))
            return true;
    return false;
}

// A writer that writes part of a file and then fails, as a full disk does.
class FailingWriter : public d2aIOHandlerCVGOut
{
public:
    // Bytes reach the stream before the failure is returned, so a save that wrote straight into
    // the target file would already have damaged it.
    bool Save(std::ostream& stream, d2aObject*) override
    {
        stream << "<?xml half";
        return false;
    }
};

class RefusingWriter : public d2aIOHandlerCVGOut
{
public:
    // Turns the drawing down before Save is called, which covers the way out where nothing has
    // been written yet.
    bool CanSave(d2aObject*) override { return false; }
};

class DrawingFileTest : public CommandFixture
{
protected:
    // The error list is global, so it is emptied here and Reported sees errors of this test alone.
    // CreateTempFileName makes an empty file to reserve the name. That file has to go before a
    // folder can take its place.
    DrawingFileTest()
    {
        TheGeneralGlobal->ClearErrors();
        m_dir = wxFileName::CreateTempFileName("drawingfile");
        wxRemoveFile(m_dir);
        wxFileName::Mkdir(m_dir);
    }
    // The folder still holds the files of the test, hence the recursive removal. Errors provoked
    // on purpose are cleared so that they don't show up in later tests.
    ~DrawingFileTest() override
    {
        wxFileName::Rmdir(m_dir, wxPATH_RMDIR_RECURSIVE);
        TheGeneralGlobal->ClearErrors();
    }
    wxString Path(const wxString& name) const { return m_dir + "/" + name; }

    // A file holding a drawing with the boxes.
    wxString SavedDrawing(const std::string& boxes)
    {
        // Builds a drawing apart from the fixture's own, so the fixture's objects and history stay
        // untouched. Each character becomes one box: "xyz" gives boxes at x 0, 20 and 40 in the
        // file xyz.cvg.
        const d2aSmrtPtr<d2aDrawing> other(new d2aDrawing);
        double x = 0;
        for (char name : boxes) {
            other->Append(new CommandBox(wxString(name), x, 0, 10, 10));
            x += 20;
        }
        const wxString path = Path(wxString(boxes) + ".cvg");
        d2aIOHandlerCVGOut out;
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and can't be
        // used in a function that returns one.
        EXPECT_TRUE(other->SaveToFile(path, &out));
        return path;
    }

private:
    wxString m_dir;
};

TEST_F(DrawingFileTest, SavedDrawingLoadsBack)
{
    AddNamed("ab");
    const wxString path = Path("ab.cvg");
    d2aIOHandlerCVGOut out;
    ASSERT_TRUE(Drawing()->SaveToFile(path, &out));
    const d2aSmrtPtr<d2aDrawing> loaded(new d2aDrawing);
    d2aIOHandlerCVGIn in;
    ASSERT_TRUE(loaded->LoadFromFile(path, &in));
    // The count is an ASSERT, so a load that brought back nothing stops here.
    ASSERT_EQ(loaded->GetRootObject()->GetChildObjectList()->size(), 2u);
    EXPECT_TRUE(loaded->GetRootObject()->Find("b"));
}

TEST_F(DrawingFileTest, FailedSaveLeavesTheOldFileByteForByte)
{
    const wxString path = SavedDrawing("xyz");
    const std::string before = FileBytes(path);
    // The drawing now differs from what the file holds, so a save that got through would change
    // the bytes.
    AddNamed("a");
    FailingWriter failing;
    RefusingWriter refusing;
    // Three ways to fail against the same file: after some output, before any output, and with no
    // writer at all. The base class pointer lets one table hold both writers and the null.
    struct Case {
        d2aIOHandlerStrOut* writer;
        const char* message;
    } cases[] = {
        {&failing, "template I/O handler not succeeded to save in this format to file %s"},
        {&refusing, "template I/O handler not capable of saving in this format."},
        {nullptr, "template I/O handler not set in document template"},
    };
    for (const Case& c : cases) {
        // Without this a message left by the previous case could satisfy the check of the next
        // one.
        TheGeneralGlobal->ClearErrors();
        EXPECT_FALSE(Drawing()->SaveToFile(path, c.writer)) << c.message;
        EXPECT_TRUE(Reported(c.message)) << c.message;
        EXPECT_EQ(FileBytes(path), before) << c.message;
    }
    // Nothing is left behind beside the file either.
    wxArrayString files;
    // The folder is private to the test, so the one file counted is xyz.cvg. A temporary file left
    // by one of the failed saves would make it two.
    wxDir::GetAllFiles(wxFileName(path).GetPath(), &files);
    EXPECT_EQ(files.size(), 1u);
}

TEST_F(DrawingFileTest, SaveIntoAMissingFolderIsReported)
{
    d2aIOHandlerCVGOut out;
    EXPECT_FALSE(Drawing()->SaveToFile(Path("no/such/folder.cvg"), &out));
    // The file and the system's reason.
    EXPECT_TRUE(Reported(wxString::Format("The file %s could not be saved.\n%s", Path("no/such/folder.cvg"),
                                          std::strerror(ENOENT))));
}

TEST_F(DrawingFileTest, LoadFailuresLeaveTheDrawing)
{
    // These two boxes are the content that each failed load has to leave in place.
    AddNamed("ab");
    const wxString broken = Path("broken.cvg");
    // The header and the cvg element are well formed and the text breaks off inside an attribute.
    // The handler therefore accepts the format and fails only while reading, unlike the plain text
    // below, which is refused at the format check.
    WriteBytes(broken, "<?xml version=\"1.0\"?><cvg classname=\"d2aDrawing\"><o classname=");
    const wxString foreign = Path("foreign.cvg");
    WriteBytes(foreign, "just text, no canvas XML at all");
    // The handler flag decides whether a reader or null is passed. The broken file appears twice:
    // without a reader the call fails silently, with one it reports the failed reading.
    struct Case {
        wxString path;
        bool handler;
        const char* message; // empty: nothing reported
    } cases[] = {
        {Path("missing.cvg"), true, "Sorry, could not open file %s for loading"},
        {broken, false, ""},
        {foreign, true, "template I/O handler not capable of loading this format."},
        {broken, true, "template I/O handler failed loading from stream."},
    };
    for (const Case& c : cases) {
        TheGeneralGlobal->ClearErrors();
        // A new reader for each case, so nothing a failed load left in it can influence the next.
        d2aIOHandlerCVGIn in;
        EXPECT_FALSE(Drawing()->ReplaceFromFile(c.path, c.handler ? &in : nullptr)) << c.path;
        if (*c.message) {
            EXPECT_TRUE(Reported(c.message)) << c.path;
        } else {
            EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty()) << c.path;
        }
        // Checked after each failure and not once at the end, so the case that emptied the drawing
        // is named in the output.
        EXPECT_EQ(Live(), "a b") << c.path;
    }
}

TEST_F(DrawingFileTest, OpeningReplacesTheObjectsAndForgetsTheHistory)
{
    const wxString path = SavedDrawing("xy");
    AddNamed("a*b");
    // Gives the history an entry, so that CanUndo turning false below shows that opening the file
    // cleared it.
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_DeleteMask(Parent(), d2aCanvasOFlags::Selected)));
    const std::int32_t changes = Drawing()->GetModificationCount();
    d2aCanvasObject* root = Parent();
    d2aIOHandlerCVGIn in;
    ASSERT_TRUE(Drawing()->ReplaceFromFile(path, &in));
    EXPECT_EQ(Parent(), root); // the views keep showing the same root
    EXPECT_EQ(Live(), "x y");
    // The objects were read from a file, so this shows that they were tied to the drawing that
    // took them over.
    EXPECT_EQ(Child("x")->GetRoot(), Drawing());
    EXPECT_FALSE(Processor()->CanUndo());
    // Opening counts as one change on top of the earlier ones; the count doesn't start again from
    // zero.
    EXPECT_EQ(Drawing()->GetModificationCount(), changes + 1);
}

TEST_F(DrawingFileTest, LayerFileRoundTripAndItsFailures)
{
    Drawing()->GetLayerSetup()->GetLayerInfo(7)->SetName("seven");
    const wxString path = Path("layers.cvg");
    ASSERT_TRUE(Processor()->SaveLayersDrawing(wxFileName(path)));
    // The name is changed after the save, so "seven" can only come back from the file.
    Drawing()->GetLayerSetup()->GetLayerInfo(7)->SetName("changed");
    ASSERT_TRUE(Processor()->LoadLayersDrawing(wxFileName(path)));
    EXPECT_EQ(Drawing()->GetLayerSetup()->GetLayerInfo(7)->GetName(), "seven");

    // Fetched after the successful load, since the pointer is compared below: a load that fails
    // halfway must leave the very same table object in the drawing, not an equal or half-read one.
    d2aLayers* kept = Drawing()->GetLayerSetup();
    WriteBytes(Path("broken.cvg"), "<?xml version=\"1.0\"?><cvg><o classname=\"d2aLayers\"><o");
    EXPECT_FALSE(Processor()->LoadLayersDrawing(wxFileName(Path("broken.cvg"))));
    EXPECT_EQ(Drawing()->GetLayerSetup(), kept);

    TheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(Processor()->LoadLayersDrawing(wxFileName(Path("missing.cvg"))));
    EXPECT_TRUE(Reported("Sorry, could not open file %s for import"));

    TheGeneralGlobal->ClearErrors();
    // The path holds a variable that can't be expanded, so the save ends with the message about
    // the expansion.
    EXPECT_FALSE(Processor()->SaveLayersDrawing(wxFileName("@{noSuchVariableHere}/layers.cvg")));
    EXPECT_TRUE(Reported("Could not expand %s resulted in %s"));
}

TEST_F(DrawingFileTest, LayersOfADrawingWithoutLayerSetupAreNotSaved)
{
    // Without a habitat and the global table, a drawing has none.
    const d2aSmrtPtr<d2aDrawing> bare(new d2aDrawing);
    // These three calls close the ways by which the drawing could come by a table: the habitat,
    // the global table and one of its own. The ASSERT below makes sure that none is left before
    // the save is tried.
    bare->SetHabitat(nullptr);
    bare->SetUseGlobalLayerSetup(false);
    bare->SetLayerSetup(nullptr);
    ASSERT_FALSE(bare->GetLayerSetup());
    EXPECT_FALSE(bare->GetCanvasCommandProcessor()->SaveLayersDrawing(wxFileName(Path("none.cvg"))));
    EXPECT_TRUE(Reported("Document does not have layer setup"));
    // The refusal must come before the target file is created.
    EXPECT_FALSE(wxFileExists(Path("none.cvg")));
}

class BlankPrintout : public wxPrintout
{
public:
    BlankPrintout() : wxPrintout("test") {}
    bool OnPrintPage(int) override { return true; }
};

// A part that makes a plain printout, counting how many it made.
class PrintingPart : public d2aDrawingPart
{
public:
    using d2aDrawingPart::d2aDrawingPart;
    // The new printout is handed over to the caller. The code is noted before the choice is made,
    // so a request answered with null is recorded as well.
    wxPrintout* CreatePrintOut(std::int16_t code, wxPageSetupDialogData*) override
    {
        codes.push_back(code);
        return makes ? new BlankPrintout : nullptr;
    }
    std::vector<int> codes;
    bool makes = true;
};

TEST_F(DrawingFileTest, PrintingNeedsAnActivePart)
{
    // Both calls fail here only as long as no part is active, which is why the tests that set one
    // put the global back to null at their end.
    EXPECT_FALSE(Processor()->Print(20));
    EXPECT_FALSE(Processor()->PrintPreview(21));
    d2aSmrtPtr<PrintingPart> part(new PrintingPart(100, 100, nullptr));
    part->makes = false;
    d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    // Without a printout there is nothing to do, and that is no failure.
    EXPECT_TRUE(Processor()->Print(22));
    EXPECT_TRUE(Processor()->PrintPreview(23));
    // One request for each call. When the first printout comes back null, the preview doesn't ask
    // for its second; compare the two requests in the next test.
    EXPECT_EQ(part->codes, (std::vector<int>{22, 23}));
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
}

TEST_F(DrawingFileTest, PreviewWithoutAPrinterSaysSo)
{
    d2aSmrtPtr<PrintingPart> part(new PrintingPart(100, 100, nullptr));
    d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    // The check is replaced by one that always says no, so the outcome doesn't depend on the
    // printers of the machine. The former check is returned and kept for the end of the test.
    const auto before = d2aCanvasCommandProcessor::SetPreviewCheck([](wxPrintPreviewBase&) { return false; });
    pelkotest::ModalAnswers answers;
    // The preview shows a modal dialog, which would wait for a user. The answer has to be queued
    // before the call that shows it.
    answers.Then(wxID_OK);
    EXPECT_FALSE(Processor()->PrintPreview(21));
    EXPECT_EQ(answers.Shown(), 1u);
    // Both printouts of the preview were made for the code.
    EXPECT_EQ(part->codes, (std::vector<int>{21, 21}));
    // The check is static and shared by all processors, so it must be put back for the tests that
    // follow.
    d2aCanvasCommandProcessor::SetPreviewCheck(before);
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
}

} // namespace
