// Image files read into canvas documents, sized by their resolution, a
// scale or a box.
#include "TestSupport.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageIn.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <functional>
#include <optional>
#include <sstream>

namespace
{

// A PNG of the size; resolution sets the options before it is encoded.
std::string PngOf(int width, int height, const std::function<void(wxImage&)>& resolution = {})
{
    // SaveFile looks up its encoder among the registered wxImage handlers, so registration has to
    // come before the encoding below.
    d2aImageFiles::RegisterHandlers();
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 10, 200, 30);
    // An empty std::function tests false, so the default argument gives a file that carries no
    // resolution.
    if (resolution)
        resolution(image);
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_PNG));
    // CopyTo writes into memory that must already exist, so the string gets the stream's full
    // length first. PNG data contains zero bytes, so the length has to travel with it.
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The image objects under the drawing's root.
std::vector<d2aImage*> ImportedImages(d2aCanvasObject* parent)
{
    // Only direct children are looked at, and a parent without a child list gives an empty result.
    // The pointers are raw, so they are good only while the parent still holds its children.
    std::vector<d2aImage*> images;
    if (parent->GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
            if (auto* image = wxDynamicCast(child.Get(), d2aImage))
                images.push_back(image);
    return images;
}

struct ImportCase {
    const char* name;
    std::string bytes;
    // Runs on a fresh handler before anything is loaded.
    std::function<void(d2aCanvasDocumentIOHandlerImageIn&)> setup;
    double width, height;
};

} // namespace

TEST(ImageIn, SizedByResolutionScaleOrBox)
{
    // The inner lambda captures by value because it is called inside PngOf, after this one has
    // returned.
    const auto dpi = [](int x, int y, int unit) {
        return [x, y, unit](wxImage& image) {
            image.SetOption(wxIMAGE_OPTION_RESOLUTIONX, x);
            image.SetOption(wxIMAGE_OPTION_RESOLUTIONY, y);
            image.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, unit);
        };
    };
    const auto none = [](d2aCanvasDocumentIOHandlerImageIn&) {};
    // With a resolution the sizes are in millimetres: 300 pixels at 300 per inch are one inch,
    // 25.4, and 100 pixels at 25 per cm are 4 cm, 40. In the two box cases the shorter side ends
    // at 1000 and the other follows the ratio, so 100 x 400 grows tenfold to 1000 x 4000.
    const std::vector<ImportCase> cases = {
        // 72 dots per inch: 720 pixels are ten inches.
        {"no resolution", PngOf(720, 360), none, 254, 127},
        {"300 per inch", PngOf(300, 600, dpi(300, 300, wxIMAGE_RESOLUTION_INCHES)), none, 25.4, 50.8},
        {"per cm", PngOf(100, 100, dpi(50, 25, wxIMAGE_RESOLUTION_CM)), none, 20, 40},
        {"box covered", PngOf(2000, 1000),
         [](d2aCanvasDocumentIOHandlerImageIn& in) { in.SetDotsPerInch(-1); }, 2000, 1000},
        {"box covered upright", PngOf(100, 400),
         [](d2aCanvasDocumentIOHandlerImageIn& in) { in.SetDotsPerInch(-1); }, 1000, 4000},
        {"scale", PngOf(100, 50),
         [](d2aCanvasDocumentIOHandlerImageIn& in) {
             // -1 takes the resolution out of the sizing, so the scale counts in units per pixel:
             // 100 pixels * 0.5 = 50.
             in.SetDotsPerInch(-1);
             in.SetScale(0.5);
         },
         50, 25},
    };
    for (const ImportCase& c : cases) {
        const d2aSmrtPtr<d2aCanvasDocument> document(new d2aCanvasDocument);
        // A handler and a document for each case keep the settings and images of one case out of
        // the next.
        d2aCanvasDocumentIOHandlerImageIn in;
        c.setup(in);
        std::istringstream stream(c.bytes);
        // Detection and loading share one stream, so CanLoad must leave it such that Load still
        // gets the picture from its beginning.
        ASSERT_TRUE(in.CanLoad(stream, document.Get())) << c.name;
        ASSERT_TRUE(in.Load(stream, document.Get())) << c.name;
        const std::vector<d2aImage*> images = ImportedImages(document->GetDrawing()->GetRootObject());
        ASSERT_EQ(images.size(), 1u) << c.name;
        // PNG stores whole dots per metre, so 300 per inch become 11811 and 300 pixels come back
        // as about 25.40005, which an exact comparison would reject.
        EXPECT_NEAR(images[0]->GetWidth(), c.width, 1e-3) << c.name;
        EXPECT_NEAR(images[0]->GetHeight(), c.height, 1e-3) << c.name;
        EXPECT_TRUE(d2aCanvasObject::PropIdpreserveAspectRatio->GetPropertyValue(images[0])) << c.name;
    }
}

TEST(ImageIn, RefusesWhatNoHandlerKnowsOrWhatIsTooLarge)
{
    // The error list is global. It is emptied at both ends so that the refusals here do not show
    // up in the checks of other tests.
    TheGeneralGlobal->ClearErrors();
    // A PNG whose header declares a side beyond the bound.
    std::string huge = PngOf(4, 4);
    // A PNG starts with 8 bytes of signature, then 4 of chunk length and 4 of chunk name, so byte
    // 16 is the highest byte of the big-endian width: 4 becomes 0x7f000004, over two thousand
    // million pixels.
    huge[16] = 0x7f;
    struct Refused {
        const char* name;
        std::string bytes;
        int type;
        // The answer expected from CanLoad; Load has to fail in every case.
        bool detected;
    };
    // The last two get past detection and fail only in Load. The signature and header chunk take
    // 33 bytes, so the 60 bytes kept of the cut file still look like a PNG.
    const std::vector<Refused> cases = {
        {"no image", "not an image at all", wxBITMAP_TYPE_ANY, false},
        {"empty", "", wxBITMAP_TYPE_ANY, false},
        {"another type", PngOf(4, 4), wxBITMAP_TYPE_JPEG, false},
        {"too large", huge, wxBITMAP_TYPE_ANY, true},
        {"cut off", PngOf(40, 40).substr(0, 60), wxBITMAP_TYPE_PNG, true},
    };
    for (const Refused& c : cases) {
        const d2aSmrtPtr<d2aCanvasDocument> document(new d2aCanvasDocument);
        d2aCanvasDocumentIOHandlerImageIn in(c.type);
        std::istringstream stream(c.bytes);
        EXPECT_EQ(in.CanLoad(stream, document.Get()), c.detected) << c.name;
        // Load is called even after CanLoad has said no, so it must refuse by itself and not rely
        // on the caller having asked first.
        EXPECT_FALSE(in.Load(stream, document.Get())) << c.name;
        EXPECT_TRUE(ImportedImages(document->GetDrawing()->GetRootObject()).empty()) << c.name;
    }
    TheGeneralGlobal->ClearErrors();
}

// One reader serves every import of its template: a file it refused does
// not stay in it. Each stream here lies where the one before lay, as the
// program's streams of two imports do.
TEST(ImageIn, APictureAfterARefusedFileIsRead)
{
    TheGeneralGlobal->ClearErrors();
    // Declared outside the loop on purpose: state left by one import would reach the next through
    // this object.
    d2aCanvasDocumentIOHandlerImageIn in;
    const std::string picture = PngOf(4, 3);
    const struct {
        const char* name;
        std::string bytes;
        bool read;
    } imports[] = {
        {"a text file named .png", "no picture at all\n", false},
        {"a picture", picture, true},
        {"the picture cut off", picture.substr(0, 30), false},
        {"the picture again", picture, true},
    };
    // An optional keeps its value inside itself, so each emplace destroys the old stream and
    // builds the new one at the same address. A reader that knew its stream by address alone would
    // take the new one for the old.
    std::optional<std::istringstream> stream;
    const void* where = nullptr;
    for (const auto& c : imports) {
        const d2aSmrtPtr<d2aCanvasDocument> document(new d2aCanvasDocument);
        stream.emplace(c.bytes);
        ASSERT_TRUE(!where || where == &*stream) << "the streams lie apart";
        where = &*stream;
        const bool accepted = in.CanLoad(*stream, document.Get());
        // Load is skipped when detection refuses, so the next CanLoad must cope both with a reader
        // that stopped at detection and with one that failed while loading.
        const bool read = accepted && in.Load(*stream, document.Get());
        EXPECT_EQ(read, c.read) << c.name;
        EXPECT_EQ(ImportedImages(document->GetDrawing()->GetRootObject()).size(), c.read ? 1u : 0u) << c.name;
    }
    TheGeneralGlobal->ClearErrors();
}

TEST(ImageIn, IntoWhatADrawingPartShowsAtItsCorner)
{
    const d2aSmrtPtr<d2aCanvasDocument> document(new d2aCanvasDocument);
    auto* group = new d2aCanvasObject;
    document->GetDrawing()->GetRootObject()->Append(group);
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100, nullptr);
    // The shown group decides where the image goes: it is later looked for under the group, not
    // under the root.
    part->SetShowObject(group);
    part->GetDrawer2D()->SetMappingUpp(30, 40, 1, 1);
    d2aCanvasDocumentIOHandlerImageIn in;
    in.SetDotsPerInch(-1);
    in.SetScale(1);
    in.SetDrawingPart(part.Get());
    std::istringstream stream(PngOf(20, 10));
    ASSERT_TRUE(in.Load(stream, document.Get()));
    const std::vector<d2aImage*> images = ImportedImages(group);
    ASSERT_EQ(images.size(), 1u);
    // The position is the image's centre: the corner (30, 40) plus half of 20 x 10 gives (40, 45).
    EXPECT_EQ(images[0]->GetPosition(), wxPoint2DDouble(40, 45));
    EXPECT_EQ(in.GetPosX(), 40);
    part->SetShowObject(nullptr);
}

TEST(ImageIn, ResolutionOptions)
{
    wxImage image(2, 2);
    // Starting from 1 makes it visible that the call writes zeros when the image has no resolution
    // option.
    double x = 1, y = 1;
    EXPECT_EQ(d2aCanvasDocumentIOHandlerImageIn::GetResolutionFromOptions(image, &x, &y), 0);
    EXPECT_EQ(x, 0);
    // The single option serves both axes, and without a unit the result is 1,
    // wxIMAGE_RESOLUTION_INCHES.
    image.SetOption(wxIMAGE_OPTION_RESOLUTION, 96);
    EXPECT_EQ(d2aCanvasDocumentIOHandlerImageIn::GetResolutionFromOptions(image, &x, &y), 1);
    EXPECT_EQ(y, 96);
    // The general value of 96 is still set, so reading 10 and 20 shows that the options for each
    // axis come first.
    image.SetOption(wxIMAGE_OPTION_RESOLUTIONX, 10);
    image.SetOption(wxIMAGE_OPTION_RESOLUTIONY, 20);
    image.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_CM);
    EXPECT_EQ(d2aCanvasDocumentIOHandlerImageIn::GetResolutionFromOptions(image, &x, &y), 2);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    pelkotest::ExpectAsserts asserts;
    EXPECT_EQ(d2aCanvasDocumentIOHandlerImageIn::GetResolutionFromOptions(image, nullptr, &y), 0);
    EXPECT_TRUE(asserts.Saw("NULL pointer"));
}
