// Images on the canvas: the embedded and the linked file form, the box and
// hit test, pixels drawn into a buffer, the runs of pixels as rectangles;
// and the library reference, an image with a name text standing for a
// library object.
#include "CanvasTestObjects.h"
#include "PassTestObjects.h"

#include <FileSizeLimit.h>
#include <NoFileOverride.h>
#include <ReportedErrors.h>
#include <TempDir.h>
#include <TestSupport.h>
#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectReference.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aImageMM.h>
#include <derav2a/canvas/d2aLibraryReference.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>

#include <wx/base64.h>
#include <wx/dir.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

using namespace canvastest;

namespace
{

void NeedPng()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

// A 3 x 2 image with a different colour in every pixel.
wxImage Pixels()
{
    wxImage image(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(40 * x), static_cast<unsigned char>(100 * y), 7);
    return image;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

// Read as a drawing file at path would be read.
d2aSmrtPtr<d2aImage> LoadAt(const std::string& text, const std::string& path)
{
    std::istringstream stream(text);
    d2aIOHandlerXmlSerIn in;
    in.SetFileName(wxFileName(path));
    d2aSmrtPtr<d2aImage> image = new d2aImage;
    EXPECT_TRUE(in.Load(stream, image.Get()));
    return image;
}

std::string SaveAt(d2aObject& object, const std::string& path)
{
    std::ostringstream stream;
    d2aIOHandlerXmlSerOut out;
    out.SetFileName(wxFileName(path));
    EXPECT_TRUE(out.Save(stream, &object));
    return stream.str();
}

class ImageTest : public ::testing::Test
{
protected:
    ImageTest()
    {
        NeedPng();
        TheGeneralGlobal->SendToLogTarget();
    }
    pelkotest::LogCapture m_log;
};

TEST_F(ImageTest, EmbeddedPixelsTravelAsBase64OfTheirPng)
{
    d2aSmrtPtr<d2aImage> image = new d2aImage(Pixels(), 4, 5, 30, 20);
    image->SetOpacity(128);
    image->SetPatternOnTop(true);
    const std::string text = SaveText(*image);
    const std::string data = Attribute(text, "filedata");
    const wxMemoryBuffer bytes = wxBase64Decode(data, wxBase64DecodeMode_Strict);
    ASSERT_GT(bytes.GetDataLen(), 8u);
    EXPECT_EQ(std::string(static_cast<const char*>(bytes.GetData()), 4), "\x89PNG");
    EXPECT_EQ(data.size(), 4 * ((bytes.GetDataLen() + 2) / 3));
    EXPECT_EQ(Attribute(text, "type"), "15");
    EXPECT_EQ(Attribute(text, "filename"), "(none)");

    d2aSmrtPtr<d2aImage> read = LoadText<d2aImage>(text);
    EXPECT_TRUE(SamePixels(read->GetImage(), Pixels()));
    EXPECT_EQ(read->GetWidth(), 30);
    EXPECT_EQ(read->GetHeight(), 20);
    EXPECT_EQ(read->GetOpacity(), 128);
    EXPECT_TRUE(read->GetPatternOnTop());
    EXPECT_EQ(read->GetPosition(), wxPoint2DDouble(4, 5));
    EXPECT_EQ(SaveText(*read), text);
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());

    // Copies share the pixels.
    d2aSmrtPtr<d2aImage> copy = static_cast<d2aImage*>(read->Clone(d2aCanvasObject::CloneDeep));
    EXPECT_TRUE(copy->GetImage().IsSameAs(read->GetImage()));
    EXPECT_EQ(copy->GetOpacity(), 128);
}

TEST_F(ImageTest, BrokenOrMissingPixelsGiveABlackImageOfItsSize)
{
    struct Case {
        const char* attributes;
        int pixelWidth, pixelHeight;
    } const cases[] = {
        {"filedata=\"bm90IGFuIGltYWdl\" width=\"3.7\" height=\"2\" type=\"15\"", 3, 2},
        {"filedata=\"%%%\" width=\"5\" height=\"4\" type=\"15\"", 5, 4},
        {"width=\"2\" height=\"3\" type=\"15\"", 2, 3},
        // Sizes from a file never ask for more than a bounded stand-in.
        {"filedata=\"\" width=\"1e300\" height=\"-7\"", d2aImage::MaxStandInPixels, 1},
        {"filedata=\"\" width=\"nan\" height=\"0\"", 1, 1},
    };
    for (const Case& c : cases) {
        TheGeneralGlobal->SendToLogTarget();
        d2aSmrtPtr<d2aImage> read =
            LoadText<d2aImage>(std::string("<o classname=\"d2aImage\" name=\"pic\" ") + c.attributes + "/>");
        EXPECT_TRUE(pelkotest::ReportedContaining("could not load embedded image ")) << c.attributes;
        ASSERT_TRUE(read->GetImage().IsOk());
        EXPECT_EQ(read->GetImage().GetWidth(), c.pixelWidth) << c.attributes;
        EXPECT_EQ(read->GetImage().GetHeight(), c.pixelHeight) << c.attributes;
        EXPECT_EQ(read->GetImage().GetRed(0, 0), 0);
        // Without the attribute the image is fully transparent.
        EXPECT_EQ(read->GetOpacity(), 0);
    }
}

TEST_F(ImageTest, LinkedFilesAreFoundBesideTheDrawing)
{
    pelkotest::TempDir folder;
    ASSERT_TRUE(Pixels().SaveFile(folder.Path("pic.png"), wxBITMAP_TYPE_PNG));
    const std::string text = "<o classname=\"d2aImage\" filename=\"pic.png\" width=\"3\" height=\"2\" "
                             "type=\"15\" opacityfactor=\"255\"/>";
    d2aSmrtPtr<d2aImage> read = LoadAt(text, folder.Path("drawing.cvg"));
    EXPECT_TRUE(SamePixels(read->GetImage(), Pixels()));
    EXPECT_EQ(read->GetFilename(), "pic.png");

    // Elsewhere the default image stays, and the name is reported.
    pelkotest::TempDir other;
    read = LoadAt(text, other.Path("drawing.cvg"));
    EXPECT_TRUE(pelkotest::ReportedContaining("could not open file pic.png for loading image"));
    EXPECT_EQ(read->GetImage().GetWidth(), 10);
    EXPECT_EQ(read->GetImage().GetRed(5, 5), 0);
}

// A linked name that holds a folder is joined to the drawing's folder as a
// whole, and an absolute name is that file, not another of its bare name.
TEST_F(ImageTest, LinkedNamesWithAFolderAreJoinedWhole)
{
    pelkotest::TempDir folder, elsewhere;
    ASSERT_TRUE(wxFileName::Mkdir(folder.Path("sub")));
    ASSERT_TRUE(Pixels().SaveFile(folder.Path("sub/pic.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(Pixels().SaveFile(elsewhere.Path("pic.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(wxImage(1, 1, true).SaveFile(folder.Path("pic.png"), wxBITMAP_TYPE_PNG));
    for (const std::string& name : {std::string("sub/pic.png"), elsewhere.Path("pic.png")}) {
        SCOPED_TRACE(name);
        const std::string text = "<o classname=\"d2aImage\" filename=\"" + name +
                                 "\" width=\"3\" height=\"2\" type=\"15\" opacityfactor=\"255\"/>";
        d2aSmrtPtr<d2aImage> read = LoadAt(text, folder.Path("drawing.cvg"));
        EXPECT_TRUE(SamePixels(read->GetImage(), Pixels()));
    }
}

// A linked picture opened from one folder and saved into another is found
// when the saved drawing is opened; within its own folder it keeps its
// name and file. Files whose picture was saved beside them under the bare
// name of a name with a folder still open with it.
TEST_F(ImageTest, ALinkedPictureTravelsWithTheDrawingIntoAnotherFolder)
{
    pelkotest::TakeReportedMessages();
    pelkotest::TempDir first, second, older;
    ASSERT_TRUE(wxFileName::Mkdir(first.Path("sub")));
    ASSERT_TRUE(Pixels().SaveFile(first.Path("sub/pic.png"), wxBITMAP_TYPE_PNG));
    const std::string linked = "<o classname=\"d2aImage\" filename=\"sub/pic.png\" width=\"3\" height=\"2\" "
                               "type=\"15\" opacityfactor=\"255\"/>";
    d2aSmrtPtr<d2aImage> opened = LoadAt(linked, first.Path("drawing.cvg"));
    ASSERT_TRUE(SamePixels(opened->GetImage(), Pixels()));

    const std::string here = SaveAt(*opened, first.Path("copy.cvg"));
    EXPECT_EQ(Attribute(here, "filename"), "sub/pic.png");
    EXPECT_FALSE(wxFileName::FileExists(first.Path("pic.png")));

    const std::string there = SaveAt(*opened, second.Path("drawing.cvg"));
    d2aSmrtPtr<d2aImage> reopened = LoadAt(there, second.Path("drawing.cvg"));
    EXPECT_TRUE(SamePixels(reopened->GetImage(), Pixels())) << there;
    EXPECT_FALSE(pelkotest::ReportedContaining("could not open file"));

    ASSERT_TRUE(Pixels().SaveFile(older.Path("pic.png"), wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(SamePixels(LoadAt(linked, older.Path("drawing.cvg"))->GetImage(), Pixels()));
    EXPECT_FALSE(pelkotest::ReportedContaining("could not open file"));
}

// A linked picture saved into a folder that holds another file of its bare
// name keeps its own pixels when the drawing is opened there, and the other
// file is left as it was; saving there again writes no further copy, and a
// picture changed beside its drawing stays linked when the drawing is saved
// in its own folder.
TEST_F(ImageTest, ALinkedPictureSavedBesideAnotherOfItsNameKeepsItsOwn)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    struct Case {
        std::string name;
        int type;
        const char* classname;
    } const cases[] = {{"pic.png", wxBITMAP_TYPE_PNG, "d2aImage"},
                       {"sub/pic.png", wxBITMAP_TYPE_PNG, "d2aImage"},
                       {"pic.jpg", wxBITMAP_TYPE_JPEG, "d2aImage"},
                       {"pic.png", wxBITMAP_TYPE_PNG, "d2aImageMM"}};
    const auto filesIn = [](const std::string& folder) {
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES);
        return files.size();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.classname);
        pelkotest::TakeReportedMessages();
        pelkotest::TempDir first, second;
        ASSERT_TRUE(wxFileName::Mkdir(first.Path("sub")));
        ASSERT_TRUE(Pixels().SaveFile(first.Path(c.name), static_cast<wxBitmapType>(c.type)));
        wxImage own;
        ASSERT_TRUE(own.LoadFile(first.Path(c.name), static_cast<wxBitmapType>(c.type)));
        const wxImage stranger(4, 4, true);
        const std::string bare = wxFileName(c.name).GetFullName().utf8_string();
        ASSERT_TRUE(stranger.SaveFile(second.Path(bare), static_cast<wxBitmapType>(c.type)));
        const std::string strangerBytes = pelkotest::TempDir::Read(second.Path(bare));

        const std::string linked = "<o classname=\"" + std::string(c.classname) + "\" filename=\"" + c.name +
                                   "\" width=\"3\" height=\"2\" maxx=\"3\" maxy=\"2\" type=\"" +
                                   std::to_string(c.type) + "\" opacityfactor=\"255\"/>";
        const auto load = [&](const std::string& text, const std::string& at) {
            std::istringstream stream(text);
            d2aIOHandlerXmlSerIn in;
            in.SetFileName(wxFileName(at));
            d2aSmrtPtr<d2aObject> object = std::string(c.classname) == "d2aImage"
                                               ? static_cast<d2aObject*>(new d2aImage)
                                               : static_cast<d2aObject*>(new d2aImageMM);
            EXPECT_TRUE(in.Load(stream, object.Get()));
            return object;
        };
        const auto pixels = [](const d2aObject& object) {
            if (const auto* image = dynamic_cast<const d2aImage*>(&object))
                return image->GetImage();
            return dynamic_cast<const d2aImageMM&>(object).GetImage();
        };
        d2aSmrtPtr<d2aObject> opened = load(linked, first.Path("drawing.cvg"));
        ASSERT_TRUE(SamePixels(pixels(*opened), own));

        const std::string there = SaveAt(*opened, second.Path("drawing.cvg"));
        d2aSmrtPtr<d2aObject> reopened = load(there, second.Path("drawing.cvg"));
        EXPECT_TRUE(SamePixels(pixels(*reopened), own)) << there;
        EXPECT_EQ(pelkotest::TempDir::Read(second.Path(bare)), strangerBytes)
            << "the other file was replaced";
        EXPECT_FALSE(pelkotest::ReportedContaining("could not"));
        // Saved there again, by the drawing opened there or by the one
        // opened first: the same name, no further file.
        const size_t files = filesIn(second.Path());
        EXPECT_EQ(Attribute(SaveAt(*reopened, second.Path("drawing.cvg")), "filename"),
                  Attribute(there, "filename"));
        EXPECT_EQ(Attribute(SaveAt(*opened, second.Path("drawing.cvg")), "filename"),
                  Attribute(there, "filename"));
        EXPECT_EQ(filesIn(second.Path()), files);

        // The picture changed beside the drawing it was opened from stays
        // the drawing's picture when the drawing is saved there.
        ASSERT_TRUE(stranger.SaveFile(first.Path(c.name), static_cast<wxBitmapType>(c.type)));
        const size_t before = filesIn(first.Path());
        EXPECT_EQ(Attribute(SaveAt(*opened, first.Path("drawing.cvg")), "filename"), c.name);
        EXPECT_EQ(filesIn(first.Path()), before);
    }
}

// The box image with a linked file goes along the same way.
TEST_F(ImageTest, ABoxImageWithALinkedFileIsFoundInTheFolderItIsSavedInto)
{
    pelkotest::TakeReportedMessages();
    pelkotest::TempDir first, second;
    ASSERT_TRUE(Pixels().SaveFile(first.Path("pic.png"), wxBITMAP_TYPE_PNG));
    d2aSmrtPtr<d2aImageMM> image = new d2aImageMM(Pixels(), 0, 0, 3, 2);
    image->SetFilename(first.Path("pic.png"));
    image->SetImageType(wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(wxRemoveFile(first.Path("pic.png")));

    std::ostringstream stream;
    d2aIOHandlerXmlSerOut out;
    out.SetFileName(wxFileName(second.Path("drawing.cvg")));
    ASSERT_TRUE(out.Save(stream, image.Get()));
    std::istringstream text(stream.str());
    d2aIOHandlerXmlSerIn in;
    in.SetFileName(wxFileName(second.Path("drawing.cvg")));
    d2aSmrtPtr<d2aImageMM> read = new d2aImageMM;
    ASSERT_TRUE(in.Load(text, read.Get()));
    EXPECT_TRUE(SamePixels(read->GetImage(), Pixels())) << stream.str();
    EXPECT_FALSE(pelkotest::ReportedContaining("could not open file"));
}

TEST_F(ImageTest, SavingPutsALinkedImageBesideTheDrawingByItsBareName)
{
    pelkotest::TempDir folder;
    d2aSmrtPtr<d2aImage> image = new d2aImage(Pixels(), 0, 0);
    image->SetFilename("../../escape/pic.png", wxBITMAP_TYPE_PNG, false);
    const std::string text = SaveAt(*image, folder.Path("drawing.cvg"));
    // Written under the name it is found by from the drawing.
    EXPECT_EQ(Attribute(text, "filename"), "pic.png");
    wxImage written;
    ASSERT_TRUE(written.LoadFile(folder.Path("pic.png"), wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(SamePixels(written, Pixels()));

    // A file already there is left as it is; without a drawing file
    // nothing is written anywhere.
    image->SetImage(wxImage(1, 1, true));
    SaveAt(*image, folder.Path("drawing.cvg"));
    ASSERT_TRUE(written.LoadFile(folder.Path("pic.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(written.GetWidth(), 3);
    image->SetFilename("stray-image-of-a-test.png", wxBITMAP_TYPE_PNG, false);
    SaveText(*image);
    EXPECT_FALSE(wxFileName::FileExists("stray-image-of-a-test.png"));

    // Reading a named file that is missing reports it and keeps the image.
    pelkotest::ExpectAsserts asserts;
    image->SetFilename(folder.Path("none.png"), wxBITMAP_TYPE_PNG, true);
    EXPECT_TRUE(pelkotest::ReportedContaining("image file " + folder.Path("none.png") + " not found"));
    EXPECT_TRUE(asserts.Saw("\"m_image.LoadFile( m_filename, type )\""));
    EXPECT_EQ(image->GetImage().GetWidth(), 1);
    image->SetFilename(folder.Path("pic.png"), wxBITMAP_TYPE_PNG, true);
    EXPECT_EQ(image->GetImage().GetWidth(), 3);
}

// A linked picture that cannot be written beside its drawing (past the
// user's file-size limit, into a folder without write permission) leaves no
// file there, and one message names the file and the system's reason.
TEST_F(ImageTest, ALinkedPictureThatCannotBeWrittenBesideItsDrawingLeavesNoFile)
{
    struct Case {
        const char* what;
        int reason;
    } const cases[] = {{"file-size limit", EFBIG}, {"folder without write permission", EACCES}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pelkotest::TempDir folder;
        d2aSmrtPtr<d2aImage> image = new d2aImage(Pixels(), 0, 0);
        image->SetFilename("pic.png", wxBITMAP_TYPE_PNG, false);
        pelkotest::TakeReportedMessages();
        {
            std::unique_ptr<pelkotest::FileSizeLimit> limit;
            std::unique_ptr<pelkotest::NoFileOverride> modes;
            if (c.reason == EFBIG) {
                limit = std::make_unique<pelkotest::FileSizeLimit>(16);
            } else {
                ::chmod(folder.Path("").c_str(), 0555);
                modes = std::make_unique<pelkotest::NoFileOverride>();
            }
            SaveAt(*image, folder.Path("drawing.cvg"));
        }
        ::chmod(folder.Path("").c_str(), 0755);
        wxArrayString files;
        EXPECT_EQ(wxDir::GetAllFiles(folder.Path(""), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN), 0u)
            << ::testing::PrintToString(files);
        const std::vector<wxString> told = pelkotest::TakeReportedMessages();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].Contains(folder.Path("pic.png"))) << told[0];
        EXPECT_TRUE(told[0].Contains(std::strerror(c.reason))) << told[0];
    }
}

TEST_F(ImageTest, BoxAndHitAreCentredOnTheOrigin)
{
    d2aSmrtPtr<d2aImage> image = new d2aImage(Pixels(), 0, 0, 20, 10);
    EXPECT_TRUE(SameBox(image->GetUnTransformedBbox(0), -10, -5, 10, 5));
    d2aIterC ic;
    ic.SetHitMarginWorld(1);
    d2aHitEvent hit(9.5, 0);
    EXPECT_TRUE(image->DoIsHitWorld(ic, hit));
    EXPECT_EQ(hit.GetHitResult().m_hit, d2aHitResult::HIT_STROKE);
    EXPECT_EQ(hit.GetHitResult().m_place, d2aHitResult::PLACE_VERTICAL);
    EXPECT_EQ(hit.GetHitResult().m_index, 1);
    EXPECT_EQ(hit.GetHitResult().m_side, d2aHitResult::SIDE_INSIDE);
    d2aHitEvent miss(11.5, 0);
    EXPECT_FALSE(image->DoIsHitWorld(ic, miss));

    // The sizes are properties of their own.
    ASSERT_EQ(image->GetPropertyIdByName("Width"), d2aImage::PropIdWidth);
    image->Update(d2aCanvasObject::UpdateAll);
    d2aImage::PropIdHeight->SetValue(image.Get(), 30.0);
    EXPECT_EQ(image->GetHeight(), 30);
    EXPECT_TRUE(image->GetPending());
}

TEST_F(ImageTest, DrawsItsPixelsScaledIntoTheBuffer)
{
    wxImage pixels(2, 2);
    pixels.SetRGB(wxRect(0, 0, 2, 2), 255, 0, 0);
    // Drawn as the top object, at its own origin: a 20 x 10 image covers
    // -10..10 by -5..5; its box is blue.
    d2aSmrtPtr<d2aImage> image = new d2aImage(pixels, 10, 10, 20, 10);
    image->SetFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
    image->SetStroke(*d2aStockStrokeTransparent);
    // The colours at the image's middle and outside it.
    const auto draw = [&image]() {
        const wxImage buffer = passtest::RenderedOnAgg(*image, 40, 20);
        const auto at = [&buffer](int x, int y) {
            return wxColour(buffer.GetRed(x, y), buffer.GetGreen(x, y), buffer.GetBlue(x, y))
                .GetAsString(wxC2S_HTML_SYNTAX);
        };
        return (at(5, 2) + " " + at(30, 10)).ToStdString();
    };
    const std::string red = wxColour(*wxRED).GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
    const std::string blue = wxColour(*wxBLUE).GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
    const std::string outside = draw().substr(8);
    EXPECT_EQ(draw(), red + " " + outside);
    image->SetPatternOnTop(true);
    EXPECT_EQ(draw(), blue + " " + outside);
    image->SetPatternOnTop(false);
    image->SetOpacity(0);
    EXPECT_EQ(draw(), blue + " " + outside);
}

TEST_F(ImageTest, RunsOfPixelsInTheRangeBecomeRectangles)
{
    wxImage image(2, 2, true);
    image.SetRGB(wxRect(0, 0, 2, 1), 200, 200, 200);
    d2aSmrtPtr<d2aImage> object = new d2aImage(image, 5, 0, 2, 2);
    object->SetLayer(3);
    std::unique_ptr<d2aCanvasObjectList> rects(
        object->GetAsRectangles(wxColour(100, 100, 100), wxColour(255, 255, 255), false));
    ASSERT_EQ(rects->size(), 1u);
    auto* rect = wxDynamicCast(rects->front().Get(), d2aRect);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(-1, 1));
    EXPECT_EQ(rect->GetWidth(), 2);
    EXPECT_EQ(rect->GetHeight(), -1);
    EXPECT_EQ(rect->GetLayer(), 3);
    rects.reset(object->GetAsRectangles(wxColour(0, 0, 0), wxColour(10, 10, 10), true));
    ASSERT_EQ(rects->size(), 1u);
    EXPECT_EQ(rects->front()->GetPosition(), wxPoint2DDouble(4, 0));
}

// ------------------------------------------------------- library reference

TEST_F(ImageTest, LibraryReferenceStandsForItsObjectWithANameAbove)
{
    d2aCanvasGlobals->GetHabitat()->SetLayer(2, false);
    d2aSmrtPtr<d2aLibraryReference> reference =
        wxDynamicCast(wxCreateDynamicObject("d2aLibraryReference"), d2aLibraryReference);
    d2aCanvasGlobals->GetHabitat()->SetLayer(0, false);
    ASSERT_TRUE(reference);
    EXPECT_EQ(wxString(reference->GetClassInfo()->GetBaseClassName1()), "d2aImage");
    EXPECT_EQ(reference->GetName(), "libraryref");
    EXPECT_EQ(reference->GetLayer(), 2);
    EXPECT_EQ(reference->GetSize(), 100);
    ASSERT_TRUE(reference->GetNameText());
    EXPECT_EQ(reference->GetNameText()->GetText(), "libraryref");
    EXPECT_EQ(reference->GetNameText()->GetPosition(), wxPoint2DDouble(-50, -70));

    // Its box reaches the name text where it is drawn.
    reference->Update(d2aCanvasObject::UpdateAll);
    const d2aBoundingBox text = reference->GetNameText()->GetBbox();
    const d2aBoundingBox box = reference->GetUnTransformedBbox(0);
    EXPECT_LE(box.GetMinX(), text.GetMinX());
    EXPECT_LE(box.GetMinY(), text.GetMinY());
    EXPECT_EQ(reference->GetLibWidth(), reference->GetBbox().GetWidth());

    // Copies share the library object and have their own name text.
    d2aSmrtPtr<Box> element = new Box("element");
    ASSERT_TRUE(reference->SetLibraryObject(element.Get()));
    reference->SetDescription("a pump");
    d2aSmrtPtr<d2aLibraryReference> copy =
        static_cast<d2aLibraryReference*>(reference->Clone(d2aCanvasObject::CloneDeep));
    EXPECT_EQ(copy->GetLibraryObject(), element.Get());
    EXPECT_EQ(copy->GetDescription(), "a pump");
    EXPECT_NE(copy->GetNameText(), reference->GetNameText());
    EXPECT_EQ(copy->GetNameText()->GetText(), "libraryref");

    // The file holds the image only.
    const std::string saved = SaveText(*reference);
    EXPECT_NE(Attribute(saved, "filedata"), "(none)");
    EXPECT_EQ(saved.find("element"), std::string::npos);
}

// Counts the objects a walk enters.
class CountWalk : public d2aWalkerIOHandler
{
public:
    bool WalkTask(wxObject*, wxObject*, int event) override
    {
        if (event == d2aWalkEvent_ObjectStart && ++starts > 1000)
            return false;
        return true;
    }
    int starts = 0;
};

TEST_F(ImageTest, LibraryReferenceNeverHoldsItself)
{
    d2aSmrtPtr<Box> group = new Box("group");
    auto* reference = new d2aLibraryReference;
    group->Append(reference);
    EXPECT_FALSE(reference->SetLibraryObject(group.Get()));
    EXPECT_FALSE(reference->SetLibraryObject(reference));
    EXPECT_EQ(reference->GetLibraryObject(), nullptr);

    // An object that comes to hold the reference later is walked once.
    d2aSmrtPtr<Box> element = new Box("element");
    auto* held = new d2aLibraryReference;
    ASSERT_TRUE(held->SetLibraryObject(element.Get()));
    element->Append(held);
    CountWalk walk;
    held->Walker(nullptr, walk);
    EXPECT_LT(walk.starts, 10);
    held->SetLibraryObject(nullptr);
}

TEST_F(ImageTest, ADrawingOfImagesAndReferencesReadsAndUpdates)
{
    // The fuzzer's seed, from the repository the fixtures folder lies in.
    const std::string data = pelkotest::DataDir();
    std::ifstream file(data.substr(0, data.rfind("tests/data")) +
                       "fuzz/corpus/fuzz_drawing/images-references.cvg");
    ASSERT_TRUE(file.good());
    d2aIOHandlerCVGIn in;
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    ASSERT_TRUE(in.LoadDrawing(file, drawing.Get(), drawing->GetRootObject()));
    drawing->UpdatePendingObjects();
    // The missing file and the undecodable data are reported, nothing else.
    EXPECT_TRUE(pelkotest::ReportedContaining("could not open file missing-picture.png for loading image"));
    EXPECT_TRUE(pelkotest::ReportedContaining("could not load embedded image "));
    auto* array = wxDynamicCast(drawing->GetRootObject()->Find("", "d2aCanvasObjectArrayReference"),
                                d2aCanvasObjectArrayReference);
    ASSERT_TRUE(array);
    auto* cell = wxDynamicCast(array->GetCanvasObject(), d2aImage);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->GetImage().GetWidth(), 2);
    EXPECT_TRUE(SameBox(array->GetUnTransformedBbox(0), -2.5, -2.5, 22.5, 22.5));
    EXPECT_TRUE(drawing->GetRootObject()->Find("", "d2aLibraryReference"));
}

} // namespace
