// Canvas documents rendered into image files of a chosen size, with a
// border; the files are decoded again.
#include "TempDir.h"
#include "TestSupport.h"
#include "WideRedDrawing.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageOut.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>

#include <memory>
#include <wx/mstream.h>
#include <wx/spinctrl.h>

#include <sstream>

namespace
{

// Answers the size dialog with n pixels.
pelkotest::ModalAnswers::Answer Pixels(int n)
{
    // n is captured by value because the answer runs later, when the dialog opens. Every spin
    // control directly under the dialog gets the value; nested ones are not searched.
    return [n](wxDialog* dialog) {
        for (wxWindow* child : dialog->GetChildren())
            if (auto* spin = wxDynamicCast(child, wxSpinCtrl))
                spin->SetValue(n);
        return int(wxID_OK);
    };
}

wxImage Decoded(const std::string& bytes, wxBitmapType type)
{
    // The stream reads the caller's bytes without copying them, so they must outlive it, as they
    // do within this call.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    EXPECT_TRUE(image.LoadFile(in, type));
    return image;
}

bool Reddish(const wxImage& image, int x, int y)
{
    // Thresholds instead of exact colours, because JPEG does not give back the values that were
    // written.
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
}

bool Whitish(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 230 && image.GetGreen(x, y) > 230 && image.GetBlue(x, y) > 230;
}

} // namespace

TEST(ImageOut, AskedSizeAndBorderInPngAndJpeg)
{
    for (wxBitmapType type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG}) {
        const d2aSmrtPtr<d2aCanvasDocument> document = pelkotest::WideRedDrawing();
        d2aCanvasDocumentIOHandlerImageOut out(type);
        // With a height of 0 the size is asked for, and the answer of 500 replaces the 800. The
        // height then follows the drawing, which is twice as wide as high: 250.
        out.SetMaxSize(800, 0);
        out.SetBorder(10, true);
        ASSERT_TRUE(out.CanSave(document.Get()));
        // Has to be in place before Save, which opens the dialog and waits for it before
        // returning.
        pelkotest::ModalAnswers answers;
        answers.Then(Pixels(500));
        std::ostringstream stream;
        ASSERT_TRUE(out.Save(stream, document.Get()));
        EXPECT_EQ(answers.Titles(), (std::vector<std::string>{"Pixel"}));
        EXPECT_EQ(out.GetAskedSize(), 500);
        const wxImage image = Decoded(stream.str(), type);
        ASSERT_EQ(image.GetSize(), wxSize(500, 250));
        // 10 % of 250 is a border of 25: the drawing is scaled into 475 x
        // 225 and centred, 450 x 225 from (25, 12.5).
        for (const wxPoint& inside : {wxPoint(250, 125), wxPoint(28, 15), wxPoint(471, 234)})
            EXPECT_TRUE(Reddish(image, inside.x, inside.y)) << type << " " << inside.x << "," << inside.y;
        // The drawing covers x from 25 to 475 and y from 12.5 to 237.5. Each point lies 4.5 or 5
        // pixels beyond one of these edges, far enough that JPEG's blur along the edge does not
        // reach it.
        for (const wxPoint& outside :
             {wxPoint(250, 8), wxPoint(20, 125), wxPoint(480, 125), wxPoint(250, 242)})
            EXPECT_TRUE(Whitish(image, outside.x, outside.y)) << type << " " << outside.x << "," << outside.y;
    }
}

// The image holds the pixels of the memory drawer the views draw with: a
// circle's edge comes out as a view at the same scale shows it.
TEST(ImageOut, PixelsAreThoseOfTheViewsDrawer)
{
    const d2aSmrtPtr<d2aCanvasDocument> document = pelkotest::WideRedDrawing();
    d2aCanvasObject* root = document->GetDrawing()->GetRootObject();
    auto* circle = new d2aCircle(70, 50, 37);
    circle->SetFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
    circle->SetStroke(d2aStroke(*wxBLACK, 3, d2aSTROKE_SOLID));
    root->Append(circle);
    d2aCanvasDocumentIOHandlerImageOut out(wxBITMAP_TYPE_PNG);
    // Both sides are given, so no dialog needs an answer. Without a border, 200 x 100 units fill
    // 100 x 50 pixels, which is the 2 units per pixel set on the view below.
    out.SetMaxSize(100, 50);
    out.SetBorder(0, false);
    std::ostringstream stream;
    ASSERT_TRUE(out.Save(stream, document.Get()));
    const wxImage image = Decoded(stream.str(), wxBITMAP_TYPE_PNG);

    // The part draws with this object; the raw pointer is kept to set its mapping and read its
    // buffer, and is used only while the view lives.
    auto* drawer = new d2aMemDcDrawer(100, 50);
    d2aSmrtPtr<d2aDrawingPart> view = new d2aDrawingPart(100, 50, drawer);
    // The origin mark and the grid belong to a view and not to the exported picture, so leaving
    // them on would count as differing pixels.
    view->SetShowOrigin(false);
    view->SetGrid(false);
    view->SetShowObjectQuiet(root);
    drawer->SetYaxis(true);
    drawer->SetMappingUpp(0, 0, 2, 2);
    // The objects are brought up to date first and the area is drawn after that, so the buffer is
    // complete when it is converted.
    view->Update(d2aUPD_DRAWING | d2aUPD_ALL);
    view->UpdateArea(0, 0, 100, 50);
    const wxImage shown = drawer->GetBuffer().ConvertToImage();
    view->SetShowObjectQuiet(nullptr);
    // Both images are read at the same coordinates below, so unequal sizes have to end the test
    // here.
    ASSERT_EQ(image.GetSize(), shown.GetSize());
    // Each comparison adds 0 or 1, so a pixel counts once however many of its channels differ. A
    // single total is reported instead of up to 5000 separate failures.
    int differing = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            differing += image.GetRed(x, y) != shown.GetRed(x, y) || image.GetGreen(x, y) != shown.GetGreen(x, y) ||
                         image.GetBlue(x, y) != shown.GetBlue(x, y);
    EXPECT_EQ(differing, 0);
}

TEST(ImageOut, CancelledOrRefusedSizeWritesNothing)
{
    const d2aSmrtPtr<d2aCanvasDocument> document = pelkotest::WideRedDrawing();
    // The checks below look at the whole global list, so entries from earlier tests would spoil
    // them.
    TheGeneralGlobal->ClearErrors();
    {
        // No size is set, so Save has to ask and the dialog can be cancelled.
        d2aCanvasDocumentIOHandlerImageOut out(wxBITMAP_TYPE_PNG);
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        std::ostringstream stream;
        EXPECT_FALSE(out.Save(stream, document.Get()));
        EXPECT_TRUE(out.GetCancelled());
        EXPECT_TRUE(stream.str().empty());
        // A cancel is the user's choice and not a failure: it is told by GetCancelled and leaves
        // the error list empty.
        EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
    }
    {
        // 10 gigabytes of pixels are refused before the buffer is made.
        d2aCanvasDocumentIOHandlerImageOut out(wxBITMAP_TYPE_PNG);
        // 50000 * 50000 pixels at 4 bytes each.
        out.SetMaxSize(50000, 50000);
        std::ostringstream stream;
        EXPECT_FALSE(out.Save(stream, document.Get()));
        EXPECT_FALSE(out.GetCancelled());
        EXPECT_TRUE(stream.str().empty());
        // Exactly one entry, since the cancelled save before this left none.
        EXPECT_EQ(d2aGeneralGlobal::GetErrors().size(), 1u);
    }
    TheGeneralGlobal->ClearErrors();
}

TEST(ImageOut, EmptyDrawingAndOversizedBorder)
{
    d2aImageFiles::RegisterHandlers();
    const d2aSmrtPtr<d2aCanvasDocument> document(new d2aCanvasDocument);
    d2aCanvasDocumentIOHandlerImageOut out(wxBITMAP_TYPE_PNG);
    out.SetMaxSize(100, 50);
    {
        pelkotest::ExpectAsserts asserts;
        // Percentages run from 0 to 100, and 150 raises an assertion that the object above must be
        // alive to catch. Taken of the 50 pixels of height it makes 75.
        out.SetBorder(150, true);
        EXPECT_TRUE(asserts.Saw("percentage must be >=0 and <= 100"));
    }
    // The border of 75 exceeds the height: the full size is used inside.
    const wxImage image = out.RenderImage(document.Get());
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetSize(), wxSize(100, 50));
    // An empty drawing may give an invalid area or a valid one without width; both pass.
    EXPECT_FALSE(out.GetArea().GetValid() && out.GetArea().GetWidth() != 0);
    EXPECT_TRUE(Whitish(image, 50, 25));
    // Creation by name works only for classes entered in wxWidgets' run-time type information. The
    // result belongs to the caller, hence the unique_ptr.
    const std::unique_ptr<wxObject> byName(wxCreateDynamicObject("d2aCanvasDocumentIOHandlerImageOut"));
    EXPECT_NE(byName, nullptr);
}

namespace
{

// The central processor with an active part showing a document.
struct ExportFixture : ::testing::Test {
    ExportFixture()
        : saved(TheDocviewGlobal->GetDocviewCommandProcessor()),
          central(new d2aCentralCanvasCommandProcessor), document(pelkotest::WideRedDrawing())
    {
        TheDocviewGlobal->SetDocviewCommandProcessor(central.Get());
        TheGeneralGlobal->ClearErrors();
        part = new d2aDrawingPart(400, 400, nullptr);
        // The 400 x 400 part shows the units from -100 to 300 on both axes, and this is the area
        // the export is expected to write.
        part->GetDrawer2D()->SetMappingUpp(-100, -100, 1, 1);
        part->SetShowObject(document->GetDrawing()->GetRootObject());
        d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    }
    ~ExportFixture() override
    {
        // Undone before the part goes away, so that the global does not keep naming a part whose
        // test is over.
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        part->SetShowObject(nullptr);
        TheDocviewGlobal->SetDocviewCommandProcessor(saved.Get());
        TheGeneralGlobal->ClearErrors();
    }
    // Members are initialised in the order of declaration, so the previous processor is held here
    // before the body of the constructor replaces it, and stays alive until it is put back.
    d2aSmrtPtr<d2aDocumentCommandProcessor> saved;
    d2aSmrtPtr<d2aCentralCanvasCommandProcessor> central;
    d2aSmrtPtr<d2aCanvasDocument> document;
    d2aSmrtPtr<d2aDrawingPart> part;
};

} // namespace

TEST_F(ExportFixture, ExportImageWritesTheVisibleAreaWhole)
{
    const pelkotest::TempDir dir;
    {
        pelkotest::ModalAnswers answers;
        answers.Then(Pixels(100));
        ASSERT_TRUE(central->ExportImage(document.Get(), dir.Path("view.png"), wxBITMAP_TYPE_PNG,
                                         document->GetDrawing()->GetRootObject()));
    }
    const wxImage image = Decoded(pelkotest::TempDir::Read(dir.Path("view.png")), wxBITMAP_TYPE_PNG);
    // The visible 400 x 400 units at 100 pixels with a border of 10: the
    // rectangle's corner (0, 0) lies a quarter in.
    ASSERT_EQ(image.GetSize(), wxSize(100, 100));
    // With the border taken off as a whole, 400 units fill 90 pixels starting at 5. The
    // rectangle's corner is 100 units in, at 5 + 22.5 = 27.5, so (50, 33) lies past it and (20,
    // 20) before it.
    EXPECT_TRUE(Reddish(image, 50, 33));
    EXPECT_TRUE(Whitish(image, 20, 20));
    // A cancelled size keeps the old file and reports nothing.
    std::ofstream(dir.Path("old.png")) << "old";
    {
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        EXPECT_FALSE(central->ExportImage(document.Get(), dir.Path("old.png"), wxBITMAP_TYPE_PNG, nullptr));
    }
    // The old content survives only if the file is not opened for writing until the size is
    // confirmed.
    EXPECT_EQ(pelkotest::TempDir::Read(dir.Path("old.png")), "old");
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
    EXPECT_FALSE(
        central->ExportImage(document.Get(), dir.Path("missing/view.png"), wxBITMAP_TYPE_PNG, nullptr));
    // Unlike the cancel, a path in a directory that does not exist is reported, and once only.
    EXPECT_EQ(d2aGeneralGlobal::GetErrors().size(), 1u);
}
