// The export of the visible area: the format by file name, the files
// decoded again, the two dialogs, and the file selector's folder.
#include "ModalDrive.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "WideRedDrawing.h"

#include "shell/FrameAppServices.h"
#include "shell/ZoImageExport.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/spinctrl.h>
#include <wx/utils.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

using pelkotest::ModalAnswers;

namespace
{

// Binary mode keeps signature bytes such as 0x89 or a line end untranslated. A file that cannot be
// opened gives an empty string, so a comparison with expected content fails instead of the helper
// throwing.
std::string FileBytes(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The size hook answers with a fixed size and records what it was asked.
struct SizeAnswer {
    // The hook is one program-wide slot, and the lambda in it writes through this object's
    // address. The object therefore has to stay where it was built and outlive every export that
    // may ask for a size. The answers are captured by value.
    SizeAnswer(bool ok, int width, int height)
    {
        ZoFrameAppServices().askImageSize = [=, this](const wxString& title, double w, double h, int& iw,
                                                      int& ih) {
            asked.push_back(title.utf8_string());
            areaWidth = w, areaHeight = h;
            // The size is handed out even when ok is false, so a caller has to look at the result
            // before using it.
            iw = width, ih = height;
            return ok;
        };
    }
    // The slot is emptied, not put back to an earlier hook. Two of these must not overlap in time:
    // the end of the first would take away the answer of the second.
    ~SizeAnswer() { ZoFrameAppServices().askImageSize = nullptr; }
    std::vector<std::string> asked;
    double areaWidth = 0, areaHeight = 0;
};

TEST(ZoImageExportTest, FormatByExtension)
{
    // The rows fix uneven rules: jpg counts in any mix of case, bmp and gif only in lower case,
    // and jpeg is not taken as JPEG. Whatever is not recognised becomes PNG. In the last row the
    // dot belongs to the folder, so "/p.jpg/a" has no extension and is PNG too.
    const std::pair<const char*, int> cases[] = {
        {"a.bmp", wxBITMAP_TYPE_BMP},  {"a.BMP", wxBITMAP_TYPE_PNG},  {"a.gif", wxBITMAP_TYPE_GIF},
        {"a.Gif", wxBITMAP_TYPE_PNG},  {"a.jpg", wxBITMAP_TYPE_JPEG}, {"a.JPG", wxBITMAP_TYPE_JPEG},
        {"a.jPg", wxBITMAP_TYPE_JPEG}, {"a.jpeg", wxBITMAP_TYPE_PNG}, {"a.png", wxBITMAP_TYPE_PNG},
        {"a.tiff", wxBITMAP_TYPE_PNG}, {"a", wxBITMAP_TYPE_PNG},      {"/p.jpg/a", wxBITMAP_TYPE_PNG},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(ZoImageTypeForPath(path), type) << path;
}

TEST(ZoImageExportTest, FilesDecodeInTheirFormatAtTheChosenSize)
{
    pelkotest::TempDir dir;
    const d2aSmrtPtr<d2aCanvasDocument> document = pelkotest::WideRedDrawing();
    struct Case {
        const char* name;
        std::string magic;
        wxBitmapType type;
    };
    // The signature is checked besides the name because the two may disagree: "bild.jpeg" has to
    // hold PNG data, while "bild.JPG" holds JPEG.
    const Case cases[] = {
        {"bild.png", "\x89PNG", wxBITMAP_TYPE_PNG},
        {"bild.JPG", "\xFF\xD8\xFF", wxBITMAP_TYPE_JPEG},
        {"bild.jpeg", "\x89PNG", wxBITMAP_TYPE_PNG},
        {"bild.bmp", "BM", wxBITMAP_TYPE_BMP},
        {"bild.gif", "GIF8", wxBITMAP_TYPE_GIF},
        // A name is no reference to a variable.
        {"$HOME.png", "\x89PNG", wxBITMAP_TYPE_PNG},
    };
    // The answer differs from the 200 by 100 area set below, so an image of 120 by 60 can only
    // have its size from here. Both have the ratio 2:1.
    SizeAnswer size(true, 120, 60);
    for (const Case& c : cases) {
        // A new writer for each case, so that no size or area is carried over from the case
        // before.
        ZOCanvasDocumentIOHandlerImageOut writer;
        writer.SetArea(d2aBoundingBox(0, 0, 200, 100));
        ASSERT_TRUE(writer.AskImageSize("size"));
        const wxString path = dir.Path(c.name);
        ASSERT_TRUE(ZoImageExportToFile(document.Get(), writer, path)) << c.name;
        const std::string bytes = FileBytes(path);
        EXPECT_EQ(bytes.substr(0, c.magic.size()), c.magic) << c.name;
        wxImage image;
        // Naming the type makes the image library use just that decoder; a file in another format
        // fails here instead of being detected and accepted.
        ASSERT_TRUE(image.LoadFile(path, c.type)) << c.name;
        EXPECT_EQ(image.GetSize(), wxSize(120, 60)) << c.name;
        // The pixel is the centre of the 120 by 60 image. The limits are loose because JPEG is
        // lossy and does not give back the exact red.
        EXPECT_GT(image.GetRed(60, 30), 200) << c.name;
        EXPECT_LT(image.GetGreen(60, 30), 60) << c.name;
    }
}

TEST(ZoImageExportTest, AFailedWriteLeavesTheTargetAndReportsIt)
{
    pelkotest::TempDir dir;
    const d2aSmrtPtr<d2aCanvasDocument> document = pelkotest::WideRedDrawing();
    SizeAnswer size(true, 40, 20);
    const wxString target = dir.Path("alt.png");
    // The stream is a temporary: it is flushed and closed at the end of this statement, so "old"
    // is on disk before the export starts.
    std::ofstream(target.utf8_string(), std::ios::binary) << "old";
    // A cancelled size renders nothing: the old file stays.
    ZOCanvasDocumentIOHandlerImageOut cancelled;
    // With 0 by 0 the writer has no size yet, so the export has to ask. The question comes as a
    // dialog, which the Cancel below answers; the size hook above would have agreed and let the
    // export succeed.
    cancelled.SetMaxSize(0, 0);
    {
        ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        EXPECT_FALSE(ZoImageExportToFile(document.Get(), cancelled, target));
    }
    EXPECT_EQ(FileBytes(target), "old");
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_SaveFile);

    ZOCanvasDocumentIOHandlerImageOut writer;
    ASSERT_TRUE(writer.AskImageSize("size"));
    // The folder "missing" was not created, so this export has its size but cannot open its
    // target. The error differs from the one after the cancelled size, which tells the two
    // failures apart.
    EXPECT_FALSE(ZoImageExportToFile(document.Get(), writer, dir.Path("missing/bild.png")));
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_FileCouldNotOpen);
    EXPECT_FALSE(wxFileExists(dir.Path("missing/bild.png")));
    // The error list is global; left filled, it would show up in tests that run later in this
    // process.
    TheGeneralGlobal->ClearErrors();
}

TEST(ZoImageExportTest, SizeDialogFirstThenTheFileDialog)
{
    const d2aSmrtPtr<d2aCanvasDocument> document = pelkotest::WideRedDrawing();
    // The file need not exist. Only its name matters, from which the proposal "Anlage.png" is made
    // below.
    document->SetFilename(wxFileName("/p/Anlage.pdw"));
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80));
    part->SetShowObject(document->GetDrawing()->GetRootObject());
    // ZoImageExport is not given the part, so the view reaches it through this global. It is set
    // back to null at the end so that later tests do not find this part.
    d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    {
        // Cancelling the size shows no file dialog (none is answered).
        SizeAnswer size(false, 0, 0);
        ModalAnswers answers;
        EXPECT_FALSE(ZoImageExport(document.Get(), part->GetShowObject()));
        EXPECT_EQ(size.asked, std::vector<std::string>{"Bildschirmausschnitt exportieren"});
        EXPECT_EQ(answers.Shown(), 0u);
        // The width put to the hook is that of the view's visible area, not of the drawing.
        EXPECT_DOUBLE_EQ(size.areaWidth, part->GetDrawer2D()->GetVisibleWidth());
    }
    SizeAnswer size(true, 50, 40);
    wxString wildcard, name, message;
    ModalAnswers answers;
    // The function runs while the dialog is up, the only time its settings can be read. Were
    // another kind of dialog shown, the strings would stay empty and the comparisons below would
    // fail. Returning Cancel makes the export return false without writing.
    answers.Then([&](wxDialog* shown) {
        if (auto* files = dynamic_cast<wxFileDialog*>(shown)) {
            wildcard = files->GetWildcard();
            name = files->GetFilename();
            message = files->GetMessage();
        }
        return int(wxID_CANCEL);
    });
    EXPECT_FALSE(ZoImageExport(document.Get(), part->GetShowObject()));
    // No blank before a pattern, which the file dialog would take as part of
    // the names it shows.
    EXPECT_EQ(wildcard, "JPEG Datei (*.jpg)|*.jpg;*.JPG|PNG Datei (*.png)|*.png");
    EXPECT_EQ(name, "Anlage.png");
    EXPECT_EQ(message, "Bildschirmausschnitt exportieren");
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
}

TEST(ZoImageExportTest, AnAreaWithoutExtentIsAskedAsThousand)
{
    SizeAnswer size(true, 10, 10);
    ZOCanvasDocumentIOHandlerImageOut writer;
    // The width is 5 - 5 = 0 and is replaced by 1000; the height is 25 - 5 = 20 and stays. Each
    // side is judged on its own.
    writer.SetArea(d2aBoundingBox(5, 5, 5, 25));
    ASSERT_TRUE(writer.AskImageSize("size"));
    EXPECT_DOUBLE_EQ(size.areaWidth, 1000);
    EXPECT_DOUBLE_EQ(size.areaHeight, 20);
}

TEST(ZoImageExportTest, SelectorRefusesAFolderItCannotExpand)
{
    ModalAnswers answers;
    EXPECT_EQ(ZoFileSelector("m", "%NO_SUCH_VARIABLE_HERE/x", "f", "*", "*", wxFD_SAVE), wxString());
    // The refusal comes before a dialog is opened: the caller gets an empty path, and the reason
    // is in the last error.
    EXPECT_EQ(answers.Shown(), 0u);
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_CouldNotEvaluatePath);
    TheGeneralGlobal->ClearErrors();
}

// The export takes the way up of the view it exports: the red upper half of
// the world's 0..100 square lies where the view shows it, at the top of the
// image when y points down and at the bottom when it points up.
TEST(ZoImageExportTest, TheImageIsTheWayUpTheViewShowsIt)
{
    pelkotest::TempDir dir;
    const d2aSmrtPtr<d2aCanvasDocument> document = pelkotest::WideRedDrawing();
    auto* rect =
        wxDynamicCast(document->GetDrawing()->GetRootObject()->GetChildObjectList()->front().Get(), d2aRect);
    ASSERT_TRUE(rect);
    // The rectangle now covers half of the square, 100 wide and 50 high, which makes up and down
    // distinguishable in the image.
    rect->SetWidth(100);
    rect->SetHeight(50);
    SizeAnswer size(true, 40, 40);
    for (bool yUp : {false, true}) {
        auto* drawer = new d2aBlindDrawer2D(100, 100);
        drawer->SetYaxis(yUp);
        d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100, drawer);
        part->SetShowObject(document->GetDrawing()->GetRootObject());
        // At one unit per pixel the 100 by 100 view shows exactly the square from 0 to 100.
        drawer->SetMappingUpp(0, 0, 1, 1);
        d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
        // Each direction has its own file, so the second export meets no existing target and no
        // question about replacing it.
        const wxString path = dir.Path(yUp ? "up.png" : "down.png");
        ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path.utf8_string()));
        EXPECT_TRUE(ZoImageExport(document.Get(), part->GetShowObject())) << yUp;
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        wxImage image;
        ASSERT_TRUE(image.LoadFile(path, wxBITMAP_TYPE_PNG)) << yUp;
        ASSERT_EQ(image.GetSize(), wxSize(40, 40));
        // The 40 rows stand for 100 units, 2.5 each. With y down, row 10 is y = 25, in the red
        // half, and row 30 is y = 75, outside it. With y up, row 30 is y = 100 - 75 = 25, so the
        // rows swap.
        const int redRow = yUp ? 30 : 10, whiteRow = yUp ? 10 : 30;
        EXPECT_GT(image.GetRed(20, redRow), 200) << yUp;
        EXPECT_LT(image.GetGreen(20, redRow), 60) << yUp;
        EXPECT_GT(image.GetGreen(20, whiteRow), 200) << yUp;
    }
}

// The chooser adds no extension to a name typed without one: the chosen
// filter's is added, and the data are of that kind. A file of the
// completed name is replaced only when the user says so.
TEST(ZoImageExportTest, ANameWithoutExtensionTakesTheChosenFiltersExtension)
{
    pelkotest::TempDir dir;
    const d2aSmrtPtr<d2aCanvasDocument> document = pelkotest::WideRedDrawing();
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80));
    part->SetShowObject(document->GetDrawing()->GetRootObject());
    d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    SizeAnswer size(true, 20, 20);
    struct Case {
        int filter;
        const char* written;
        const char* magic;
    };
    // The filter numbers follow the order of the wildcard: 0 is JPEG, 1 is PNG. The rounds write
    // different names, so neither is asked about replacing a file.
    for (const Case& c : {Case{0, "bild.jpg", "\xFF\xD8"}, Case{1, "bild.png", "\x89PNG"}}) {
        SCOPED_TRACE(c.written);
        ModalAnswers answers;
        int preset = -1;
        answers.Then(pelkotest::ChooseFile(dir.Path("bild"), [&](wxFileDialog* files) {
            // Read before the next line changes it, or the check for the preset filter would see
            // the test's own choice.
            preset = files->GetFilterIndex();
            files->SetFilterIndex(c.filter);
        }));
        EXPECT_TRUE(ZoImageExport(document.Get(), part->GetShowObject()));
        EXPECT_EQ(preset, 1) << "PNG is offered first";
        EXPECT_FALSE(wxFileExists(dir.Path("bild")));
        std::ifstream in(dir.Path(c.written), std::ios::binary);
        // The buffer is as long as the signature; a file that is missing or too short leaves zero
        // bytes in it, and the comparison fails.
        std::string head(std::strlen(c.magic), '\0');
        in.read(head.data(), std::streamsize(head.size()));
        EXPECT_EQ(head, c.magic);
    }
    // The completed name exists now: No keeps it as it is and goes back
    // to the chooser, as the toolkit's own question does; the user then
    // cancels it.
    const auto before = wxFileName(dir.Path("bild.png")).GetModificationTime();
    // The answers are used in order: the chooser, the question about replacing, the chooser again.
    // That none remains proves the second chooser did appear after the No.
    ModalAnswers answers;
    answers.Then(
        pelkotest::ChooseFile(dir.Path("bild"), [](wxFileDialog* files) { files->SetFilterIndex(1); }));
    answers.Then(int(wxID_NO));
    answers.Then(int(wxID_CANCEL));
    EXPECT_FALSE(ZoImageExport(document.Get(), part->GetShowObject()));
    EXPECT_EQ(answers.Remaining(), 0u);
    EXPECT_EQ(wxFileName(dir.Path("bild.png")).GetModificationTime(), before);
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
}

} // namespace

TEST(ZoImageExportTest, AKeptWriterDrawsEachDocumentItIsGiven)
{
    // A template keeps one writer for the whole run.
    ZOCanvasDocumentIOHandlerImageOut writer(wxBITMAP_TYPE_PNG);
    // A size given beforehand lets Save run without a dialog, which nothing here would answer.
    writer.SetMaxSize(40, 20);
    const d2aSmrtPtr<d2aCanvasDocument> red = pelkotest::WideRedDrawing();
    d2aSmrtPtr<d2aCanvasDocument> blue = pelkotest::WideRedDrawing();
    auto* rect =
        wxDynamicCast(blue->GetDrawing()->GetRootObject()->GetChildObjectList()->front().Get(), d2aRect);
    ASSERT_TRUE(rect);
    rect->SetFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
    std::vector<wxImage> images;
    for (d2aCanvasDocument* document : {red.Get(), blue.Get()}) {
        std::ostringstream bytes;
        ASSERT_TRUE(writer.Save(bytes, document));
        // Save has to let go of the object and the area it worked on. If they stayed, the second
        // call would draw the red document again, and the blue centre below would be missing.
        EXPECT_EQ(writer.GetShowObject(), nullptr);
        EXPECT_FALSE(writer.GetArea().GetValid());
        // The memory stream reads from this buffer without copying it, so the string needs a name
        // and has to live until the image is decoded.
        const std::string data = bytes.str();
        wxMemoryInputStream stream(data.data(), data.size());
        images.emplace_back(stream, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(images.back().IsOk());
    }
    // The size of the first export stays.
    EXPECT_EQ(images[1].GetWidth(), images[0].GetWidth());
    const auto centre = [](const wxImage& image) {
        const int x = image.GetWidth() / 2, y = image.GetHeight() / 2;
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    // PNG is lossless, so the colours can be compared exactly here.
    EXPECT_EQ(centre(images[0]), *wxRED);
    EXPECT_EQ(centre(images[1]), *wxBLUE);
}

// A rectangle that notes whether the program showed itself busy while it
// was drawn.
struct BusyProbe : d2aRect {
    explicit BusyProbe(bool& seen) : d2aRect(0, 0, 600, 600), m_seen(seen) {}
    // A copy refers to the same flag as its source, so drawing a clone of the probe is noticed by
    // the test as well.
    BusyProbe(const BusyProbe& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aRect(other, options, refs), m_seen(other.m_seen)
    {
    }
    // Without this override a clone would not be a BusyProbe, and its drawing would go unrecorded.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new BusyProbe(*this, options, refs);
    }
    void DoRender(d2aIterC& ic, int clipparent) override
    {
        // Once true, the flag stays true: a later drawing outside the busy time does not erase
        // what was seen.
        m_seen = m_seen || wxIsBusy();
        d2aRect::DoRender(ic, clipparent);
    }
    // Refers to a variable of the test, which has to exist for as long as the probe or a clone of
    // it may be drawn.
    bool& m_seen;
};

TEST(ZoImageExportTest, TheBusyCursorShowsWhileTheViewIsDrawnAndEncoded)
{
    ZOCanvasDocumentIOHandlerImageOut writer(wxBITMAP_TYPE_PNG);
    writer.SetMaxSize(40, 20);
    const d2aSmrtPtr<d2aCanvasDocument> document = pelkotest::WideRedDrawing();
    bool seen = false;
    auto* probe = new BusyProbe(seen);
    probe->SetFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
    document->GetDrawing()->GetRootObject()->Append(probe);
    probe->SetRoot(document->GetDrawing());
    std::ostringstream bytes;
    // Were the program busy already, the probe would report true whatever Save does. The same
    // check after Save shows that the busy state is ended again.
    ASSERT_FALSE(wxIsBusy());
    ASSERT_TRUE(writer.Save(bytes, document.Get()));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(wxIsBusy());
}

// The PNG template's writer asks for the largest side once, offering 1024
// pixels first; the next export through it keeps that size.
TEST(ZoImageExportTest, TheTemplatesWriterAsksTheSizeOnceStartingAt1024)
{
    ZOCanvasDocumentIOHandlerImageOut writer(wxBITMAP_TYPE_PNG);
    const d2aSmrtPtr<d2aCanvasDocument> document = pelkotest::WideRedDrawing();
    std::vector<wxImage> images;
    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog* dialog) {
        // The field is found by its class among the dialog's direct children. Its offered value is
        // checked before 60 replaces it, and OK then accepts the 60.
        for (wxWindow* child : dialog->GetChildren())
            if (auto* spin = wxDynamicCast(child, wxSpinCtrl)) {
                EXPECT_EQ(spin->GetValue(), 1024);
                spin->SetValue(60);
            }
        return int(wxID_OK);
    });
    for (int round = 0; round < 2; ++round) {
        std::ostringstream bytes;
        ASSERT_TRUE(writer.Save(bytes, document.Get())) << round;
        const std::string data = bytes.str();
        wxMemoryInputStream stream(data.data(), data.size());
        images.emplace_back(stream, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(images.back().IsOk()) << round;
    }
    // Two exports but one dialog: the second took the size kept in the writer.
    EXPECT_EQ(answers.Shown(), 1u);
    // The entered 60 limits the larger side only, and the other follows from the drawing's shape,
    // hence the maximum of both.
    EXPECT_EQ(std::max(images[0].GetWidth(), images[0].GetHeight()), 60);
    EXPECT_EQ(images[1].GetSize(), images[0].GetSize());
}
