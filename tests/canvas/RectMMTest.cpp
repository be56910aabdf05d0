// The rectangle by two corners and the images that fill a box.
#include "CanvasTestObjects.h"
#include "PassTestObjects.h"
#include "ShapeCallRecorder.h"
#include "ShapeEditSupport.h"
#include "TestSupport.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/d2aImageMM.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <gtest/gtest.h>
#include <wx/file.h>

#include <wx/base64.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <fstream>
#include <sstream>

using canvastest::LoadText;
using canvastest::SameBox;
using canvastest::SaveText;

TEST(RectMM, BoxDrawingHitAndStorage)
{
    d2aRectMM rect(0, 0, 10, 5, 2);
    EXPECT_TRUE(SameBox(rect.DoGetUnTransformedBbox(0), -2, -2, 12, 7));
    shapetest::ShapeCallRecorder* drawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    rect.DoRender(ic, 0);
    d2aRectMM inward(0, 0, 10, 5, -2);
    inward.DoRender(ic, 0);
    EXPECT_EQ(drawer->Noted("roundedrect").front(), "roundedrect -2 -2 14 9 2");
    EXPECT_EQ(drawer->Noted("roundedrect").back(), "roundedrect 0 0 10 5 2");

    // The band grows the box by half its width and the hit margin by all.
    d2aRectMM band(0, 0, 10, 10, 0, 3);
    EXPECT_TRUE(SameBox(band.DoGetUnTransformedBbox(0), -1.5, -1.5, 11.5, 11.5));
    d2aIterC hitContext;
    d2aHitEvent far(-2.9, 5);
    EXPECT_TRUE(band.DoIsHitWorld(hitContext, far));
    for (int i = 0; i < 3; ++i) {
        d2aHitEvent event(11, 6);
        rect.DoIsHitWorld(hitContext, event);
    }
    EXPECT_EQ(rect.GetMaxX(), 10);

    const std::string text = SaveText(inward);
    EXPECT_EQ(canvastest::Attribute(text, "radius"), "-2");
    d2aRectMM plain(1, 1, 4, 3);
    EXPECT_EQ(canvastest::Attribute(SaveText(plain), "radius"), "(none)");
}

TEST(RectMM, PinsOnCornersAndEdges)
{
    d2aRectMM rect;
    rect.SetMin(2, 2);
    rect.SetMax(6, 4);
    rect.SetGeneratePins(true);
    ASSERT_TRUE(rect.GeneratePins(d2aPinClass::Standard, d2aConnectionGenerator::TaskWireStart, 0, 0, 0));
    EXPECT_EQ(rect.HasPinNamed("pinc")->GetPosition(), wxPoint2DDouble(4, 3));
    EXPECT_EQ(rect.HasPinNamed("pin8")->GetPosition(), wxPoint2DDouble(4, 2));

    // Any pin of the name counts, connected or not, the centre's too: the
    // next call adds nothing.
    d2aRectMM other;
    other.SetGeneratePins(true);
    ASSERT_TRUE(other.GeneratePins(d2aPinClass::Standard, d2aConnectionGenerator::TaskWireStart, 0, 0, 0));
    rect.HasPinNamed("pin1")->ConnectTo(other.HasPinNamed("pin1"));
    rect.HasPinNamed("pinc")->ConnectTo(other.HasPinNamed("pinc"));
    ASSERT_TRUE(rect.GeneratePins(d2aPinClass::Standard, d2aConnectionGenerator::TaskWireStart, 0, 0, 0));
    EXPECT_EQ(rect.GetPinCount(), 9);
}

TEST(RectMM, HandlesFollowAndReleaseIsOneUndoStep)
{
    canvastest::EditCopy<d2aRectMM> edit(new d2aRectMM(0, 0, 10, 10), 1);
    edit.Drag("handle3", 20, 30);
    EXPECT_EQ(edit.Handle("handle12")->GetPosition(), wxPoint2DDouble(0, 15));
    EXPECT_EQ(edit.Handle("handle41")->GetPosition(), wxPoint2DDouble(10, 0));
    EXPECT_EQ(edit.original->GetMaxX(), 10);
    edit.Release("handle3");
    EXPECT_EQ(edit.original->GetMaxX(), 20);
    EXPECT_EQ(edit.original->GetMaxY(), 30);
    ASSERT_TRUE(edit.Processor().Undo());
    EXPECT_EQ(edit.original->GetMaxX(), 10);
    EXPECT_FALSE(edit.Processor().CanUndo());
    ASSERT_TRUE(edit.Processor().Redo());
    EXPECT_EQ(edit.original->GetMaxY(), 30);

    // The rounding handle left of the box rounds outward.
    edit.Drag("__rounding__", -3, 0);
    EXPECT_EQ(edit.copy->GetRadius(), 3);
    edit.Release("__rounding__");
    EXPECT_EQ(edit.original->GetRadius(), 3);
}

namespace
{

wxImage RectMMTwoColours()
{
    wxImage image(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            image.SetRGB(x, y, x < 2 ? 255 : 0, 0, x < 2 ? 0 : 255);
    return image;
}

} // namespace

TEST(ImageMM, FillsItsBoxOnTheAntiAliasedDrawer)
{
    d2aImageFiles::RegisterHandlers();
    d2aSmrtPtr<d2aImageMM> image = new d2aImageMM(RectMMTwoColours(), 0, 0, 40, 20);
    const wxImage pixels = passtest::RenderedOnAgg(*image, 40, 20);
    EXPECT_EQ(pixels.GetRed(5, 10), 255);
    EXPECT_EQ(pixels.GetBlue(5, 10), 0);
    EXPECT_EQ(pixels.GetBlue(35, 10), 255);
    EXPECT_EQ(pixels.GetRed(35, 10), 0);

    d2aIterC hitContext;
    d2aHitEvent event(3, 3);
    EXPECT_TRUE(image->DoIsHitWorld(hitContext, event));
    EXPECT_EQ(event.GetHitResult().m_hit, d2aHitResult::HIT_FILL);
}

TEST(ImageMM, SavedOnlyBesideTheDrawingUnderItsBareName)
{
    d2aImageFiles::RegisterHandlers();
    const wxString folder = wxFileName::CreateTempFileName("pelko-imagemm");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/drawings", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    d2aSmrtPtr<d2aImageMM> image = new d2aImageMM(RectMMTwoColours(), 0, 0, 40, 20);
    image->SetName("../x");
    const wxString drawing = folder + "/drawings/d.cvg";
    std::ostringstream saved;
    {
        d2aIOHandlerXmlSerOut out;
        out.SetFileName(wxFileName(drawing));
        ASSERT_TRUE(out.Save(saved, image.Get()));
    }
    EXPECT_TRUE(wxFileName::FileExists(folder + "/drawings/x"));
    EXPECT_FALSE(wxFileName::FileExists(folder + "/x"));
    d2aSmrtPtr<d2aImageMM> read = new d2aImageMM();
    {
        std::istringstream stream(saved.str());
        d2aIOHandlerXmlSerIn in;
        in.SetFileName(wxFileName(drawing));
        ASSERT_TRUE(in.Load(stream, read.Get()));
    }
    EXPECT_EQ(read->GetImage().GetWidth(), 4);
    EXPECT_EQ(read->GetImage().GetBlue(3, 1), 255);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);

    // Without a file name the black stand-in has the box's size, bounded.
    d2aSmrtPtr<d2aImageMM> blank =
        LoadText<d2aImageMM>("<o classname=\"d2aImageMM\" minx=\"0\" miny=\"0\" maxx=\"1e12\" maxy=\"3\"/>");
    EXPECT_EQ(blank->GetImage().GetWidth(), d2aImageFiles::MaxPixels);
    EXPECT_EQ(blank->GetImage().GetHeight(), 3);
}

TEST(ImageFiles, TypesDetectedAndHugeDeclaredSizesRefused)
{
    d2aImageFiles::RegisterHandlers();
    const wxImage source = RectMMTwoColours();
    for (int type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_BMP}) {
        const wxMemoryBuffer bytes = d2aImageFiles::Encode(source, type);
        ASSERT_FALSE(bytes.IsEmpty()) << type;
        int used = 0;
        const wxImage read = d2aImageFiles::Decode(bytes.GetData(), bytes.GetDataLen(), 0, &used);
        EXPECT_TRUE(read.IsOk()) << type;
        EXPECT_EQ(used, type);
    }
    // A number that names no stored type is not handed to the library.
    const wxMemoryBuffer png = d2aImageFiles::Encode(source, wxBITMAP_TYPE_PNG);
    EXPECT_FALSE(d2aImageFiles::Decode(png.GetData(), png.GetDataLen(), 9999).IsOk());
    // A header that declares a width past the bound is refused unread.
    wxMemoryBuffer huge;
    huge.AppendData(png.GetData(), png.GetDataLen());
    auto* bytes = static_cast<unsigned char*>(huge.GetData());
    bytes[16] = 0x7F;
    EXPECT_FALSE(d2aImageFiles::Decode(huge.GetData(), huge.GetDataLen(), wxBITMAP_TYPE_PNG).IsOk());

    // A GIF's frames declare sizes of their own: a small screen with a huge
    // frame is refused, after a control extension, a comment and a stray
    // byte that the decoder passes over, and the same file with a small
    // frame still reads.
    for (const unsigned side : {20000u, 1u}) {
        const unsigned char w0 = side & 0xFF, w1 = side >> 8;
        const unsigned char gif[] = {'G', 'I',  'F',  '8',  '9',  'a',  1,    0,    1,    0, 0x80, 0, 0,
                                     0,   0,    0,    0xFF, 0xFF, 0xFF, 0x21, 0xF9, 4,    0, 0,    0, 0,
                                     0,   0x21, 0xFE, 2,    'h',  'i',  0,    0x07, 0x2C, 0, 0,    0, 0,
                                     w0,  w1,   w0,   w1,   0,    2,    2,    0x44, 0x01, 0, 0x3B};
        EXPECT_EQ(d2aImageFiles::DeclaredSizeWithin(gif, sizeof gif, d2aImageFiles::MaxPixels), side == 1)
            << side;
        EXPECT_EQ(d2aImageFiles::Decode(gif, sizeof gif, wxBITMAP_TYPE_GIF).IsOk(), side == 1) << side;
        // From a file, the same: a GIF is read whole and judged whole.
        const wxString path = wxFileName::CreateTempFileName("pelko-gif");
        {
            wxFile file(path, wxFile::write);
            file.Write(gif, sizeof gif);
        }
        EXPECT_EQ(d2aImageFiles::DecodeFile(path, wxBITMAP_TYPE_GIF).IsOk(), side == 1) << side;
        wxRemoveFile(path);
    }

    // A GIF cut short, or with an empty frame, is refused unread: the
    // decoder would read past its end.
    const unsigned char cut[] = {'G',  'I',  'F',  '8',  '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0,
                                 0xFF, 0xFF, 0xFF, 0x2C, 0,   0,   0, 0, 1, 0, 1,    0, 0, 2, 2, 0x44};
    const unsigned char empty[] = {'G', 'I', 'F', '8', '9',  'a',  1,    0,    1,    0, 0x80, 0,
                                   0,   0,   0,   0,   0xFF, 0xFF, 0xFF, 0x2C, 0,    0, 0,    0,
                                   0,   0,   1,   0,   0,    2,    2,    0x44, 0x01, 0, 0x3B};
    EXPECT_FALSE(d2aImageFiles::DeclaredSizeWithin(cut, sizeof cut, d2aImageFiles::MaxPixels));
    EXPECT_FALSE(d2aImageFiles::DeclaredSizeWithin(empty, sizeof empty, d2aImageFiles::MaxPixels));

    // An embedded image without a type keeps its pixels through a save.
    d2aSmrtPtr<d2aImage> image =
        LoadText<d2aImage>("<o classname=\"d2aImage\" width=\"4\" height=\"2\" filedata=\"" +
                           wxBase64Encode(png).ToStdString() + "\" opacityfactor=\"255\"/>");
    EXPECT_EQ(image->GetImage().GetWidth(), 4);
    EXPECT_EQ(image->GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_NE(canvastest::Attribute(SaveText(*image), "filedata"), "");
}

TEST(RgbaImage, PixelsAreNotStored)
{
    d2aSmrtPtr<d2aRgbaImage> image = new d2aRgbaImage();
    image->SetMax(10, 10);
    const std::string text = SaveText(*image);
    EXPECT_EQ(canvastest::Attribute(text, "filedata"), "(none)");
    d2aSmrtPtr<d2aRgbaImage> copy = static_cast<d2aRgbaImage*>(image->Clone(d2aCanvasObject::CloneDeep));
    EXPECT_EQ(copy->GetOpacity(), 255);
    shapetest::ShapeCallRecorder* drawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    image->DoRender(ic, 0);
    EXPECT_EQ(drawer->Noted("rgbaimage"), (std::vector<std::string>{"rgbaimage 0 0 10 10 255"}));
}

TEST(ImageMM, SelectedBoxesOfTheTwoImageKinds)
{
    // Transparent stroke and fill: only a selection shows the box. The file
    // image then draws it under its pixels, the pixel buffer only over them.
    struct Case {
        const char* name;
        d2aSmrtPtr<d2aRectMM> image;
        bool onTop;
        std::size_t boxes;
    };
    Case cases[] = {
        {"file image", new d2aImageMM(), false, 1},
        {"file image, pattern on top", new d2aImageMM(), true, 1},
        {"pixel buffer", new d2aRgbaImage(), false, 0},
        {"pixel buffer, pattern on top", new d2aRgbaImage(), true, 1},
    };
    for (Case& c : cases) {
        c.image->SetStroke(*d2aStockStrokeTransparent);
        c.image->SetFill(*d2aStockFillTransparent);
        c.image->SetSelected(true);
        if (auto* file = wxDynamicCast(c.image.Get(), d2aImageMM))
            file->SetPatternOnTop(c.onTop);
        else
            static_cast<d2aRgbaImage*>(c.image.Get())->SetPatternOnTop(c.onTop);
        shapetest::ShapeCallRecorder* drawer = nullptr;
        d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
        d2aIterC ic(part.Get());
        c.image->DoRender(ic, 0);
        EXPECT_EQ(drawer->Noted("roundedrect").size(), c.boxes) << c.name;
    }
}

// Neither image kind skews in an edit, and its children stay out of it; the
// image turns, the box image (a box by its corners) does not and keeps its
// aspect. An image that may not be edited starts nothing and gets none of
// that.
TEST(ImageMM, EditRulesOfTheTwoImageKinds)
{
    using C = d2aCanvasObject;
    auto check = [](auto* image, bool isBox) {
        canvastest::EditCopy edit(image, 0);
        C* copy = edit.copy.Get();
        EXPECT_FALSE(C::PropIdIncludeChildren->GetPropertyValue(copy));
        EXPECT_NE(C::PropIdAllowrotation->GetPropertyValue(copy), isBox);
        EXPECT_FALSE(C::PropIdAllowskew->GetPropertyValue(copy));
        EXPECT_EQ(C::PropIdpreserveAspectRatio->GetPropertyValue(copy), isBox);

        edit.original->SetEditable(false);
        EXPECT_FALSE(edit.original->DoStartEdit(0, 0));
        EXPECT_EQ(edit.original->FindProperty(C::PropIdAllowskew, 0).Get(), nullptr);
    };
    check(new d2aImage(RectMMTwoColours(), 0, 0, 40, 20), false);
    check(new d2aImageMM(RectMMTwoColours(), 0, 0, 40, 20), true);
}
