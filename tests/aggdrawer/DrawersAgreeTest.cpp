// The anti-aliased drawer and the memory-DC drawer draw the same picture.
#include "../artbase/RecordingDrawer.h"
#include "ImageCompare.h"
#include "TestPage.h"
#include "TestSupport.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aMemDcDrawer.h>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using pelkotest::DifferingShare;

namespace
{

// The picture of a drawer as an image.
wxImage Picture(const d2aDrawer2D& drawer)
{
    return drawer.GetBuffer().ConvertToImage();
}

// With PELKO_DUMP_PAGES set the pictures are saved for a look.
void Dump(const wxImage& image, const char* name)
{
    wxString folder;
    if (!wxGetEnv("PELKO_DUMP_PAGES", &folder))
        return;
    wxInitAllImageHandlers();
    image.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

struct Pages {
    wxImage agg, mem;
};

Pages DrawBoth(bool everything)
{
    const d2aFont font(wxString(testpage::FontFile()), 20);
    d2aAggDrawer agg(testpage::kWidth, testpage::kHeight);
    d2aMemDcDrawer mem(testpage::kWidth, testpage::kHeight);
    testpage::Prepare(agg);
    testpage::Prepare(mem);
    testpage::Draw(agg, font, everything);
    testpage::Draw(mem, font, everything);
    return {Picture(agg), Picture(mem)};
}

// One of the drawers under test on a white buffer, identity mapping
// unless the test sets another.
struct Subject {
    const char* name;
    std::function<std::unique_ptr<d2aDrawer2D>(int, int)> make;
};

std::vector<Subject> Drawers()
{
    return {{"agg", [](int w, int h) { return std::unique_ptr<d2aDrawer2D>(new d2aAggDrawer(w, h)); }},
            {"rgba", [](int w, int h) { return std::unique_ptr<d2aDrawer2D>(new d2aAggDrawerRgba(w, h)); }},
            {"memdc", [](int w, int h) { return std::unique_ptr<d2aDrawer2D>(new d2aMemDcDrawer(w, h)); }}};
}

struct Scene {
    Scene(const Subject& subject, int w, int h) : drawer(subject.make(w, h))
    {
        pelkotest::EnsureStockStyles();
        drawer->SetMapping(0, 0, w, h, 0, 0, 1, 1);
        drawer->BeginDraw();
        drawer->SetDrawerStroke(*d2aStockStrokeTransparent);
        drawer->SetDrawerFill(d2aFill(*wxWHITE, d2aFILL_SOLID));
        drawer->DrawRoundedRectangle(0, 0, w, h, 0);
    }
    ~Scene()
    {
        if (drawer->GetBeginDrawCount() > 0)
            drawer->EndDraw();
    }
    // 0xRRGGBB of a pixel after the pass.
    int At(int x, int y)
    {
        if (drawer->GetBeginDrawCount() > 0)
            drawer->EndDraw();
        if (!image.IsOk())
            image = Picture(*drawer);
        return image.GetRed(x, y) << 16 | image.GetGreen(x, y) << 8 | image.GetBlue(x, y);
    }
    // The box of the pixels that are not white.
    wxRect Ink()
    {
        At(0, 0);
        wxRect box;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (At(x, y) != 0xFFFFFF)
                    box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
        return box;
    }

    std::unique_ptr<d2aDrawer2D> drawer;
    wxImage image;
};

} // namespace

TEST(DrawersAgree, ThinLinesCoverWholePixelsAtFullStrength)
{
    for (const Subject& subject : Drawers()) {
        Scene s(subject, 40, 40);
        s.drawer->SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
        s.drawer->DrawLine(5, 10, 35, 10);
        s.drawer->DrawLine(20, 15, 20, 35);
        // Two pixels wide: on the pixel edges, rows 24 and 25.
        s.drawer->SetDrawerStroke(d2aStroke(*wxBLACK, 2, d2aSTROKE_SOLID));
        s.drawer->DrawLine(25, 25, 38, 25);
        for (int x : {6, 20, 34})
            EXPECT_EQ(s.At(x, 10), 0) << subject.name << " x " << x;
        EXPECT_EQ(s.At(12, 9), 0xFFFFFF) << subject.name;
        EXPECT_EQ(s.At(12, 11), 0xFFFFFF) << subject.name;
        EXPECT_EQ(s.At(20, 25), 0) << subject.name;
        EXPECT_EQ(s.At(19, 25), 0xFFFFFF) << subject.name;
        EXPECT_EQ(s.At(21, 25), 0xFFFFFF) << subject.name;
        EXPECT_EQ(s.At(30, 24), 0) << subject.name;
        EXPECT_EQ(s.At(30, 25), 0) << subject.name;
        EXPECT_EQ(s.At(30, 23), 0xFFFFFF) << subject.name;
        EXPECT_EQ(s.At(30, 26), 0xFFFFFF) << subject.name;
    }
}

// An image turned by a quarter stands upright in a box of its turned size,
// in every drawer, and one turned by less than half a degree is drawn as
// it stands.
TEST(DrawersAgree, ATurnedImageCoversItsTurnedBox)
{
    wxImage picture(40, 20);
    picture.SetRGB(wxRect(0, 0, 40, 20), 0, 0, 255);
    struct Case {
        double angle;
        wxSize covered;
    };
    for (const Subject& subject : Drawers())
        for (const Case& c : {Case{90, wxSize(20, 40)}, Case{0.4, wxSize(40, 20)}}) {
            SCOPED_TRACE(subject.name);
            SCOPED_TRACE(c.angle);
            Scene s(subject, 100, 100);
            s.drawer->PushTransform(d2aAffineMatrix(50, 50, 1, 1, c.angle));
            s.drawer->DrawImage(picture, 0, 0, 40, 20);
            s.drawer->PopTransform();
            const wxRect ink = s.Ink();
            EXPECT_NEAR(ink.width, c.covered.x, 1);
            EXPECT_NEAR(ink.height, c.covered.y, 1);
            EXPECT_EQ(s.At(50, 50), 0x0000FF);
            EXPECT_EQ(s.At(50, 50 - c.covered.y / 2 + 2), 0x0000FF);
        }
}

// Print previews hand the memory drawer a memory DC of their own: a turned
// image drawn there stands in its turned box as in the drawer's buffer, over
// what the page held, and leaves the rest of the page alone.
TEST(DrawersAgree, ATurnedImageOnACallersMemoryDcCoversItsTurnedBox)
{
    pelkotest::EnsureStockStyles();
    wxImage picture(40, 20);
    picture.SetRGB(wxRect(0, 0, 40, 20), 0, 0, 255);
    wxBitmap page(100, 100, 24);
    wxMemoryDC dc(page);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxRED_BRUSH);
    dc.DrawRectangle(0, 0, 10, 10);
    d2aMemDcDrawer drawer(100, 100);
    drawer.SetMapping(0, 0, 100, 100, 0, 0, 1, 1);
    drawer.SetRenderDC(&dc);
    drawer.BeginDraw();
    drawer.PushTransform(d2aAffineMatrix(50, 50, 1, 1, 90));
    drawer.DrawImage(picture, 0, 0, 40, 20);
    drawer.PopTransform();
    drawer.EndDraw();
    drawer.SetRenderDC(nullptr);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = page.ConvertToImage();
    wxRect blue;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (image.GetBlue(x, y) > 128 && image.GetRed(x, y) < 128)
                blue = blue.IsEmpty() ? wxRect(x, y, 1, 1) : blue.Union(wxRect(x, y, 1, 1));
    EXPECT_NEAR(blue.width, 20, 1);
    EXPECT_NEAR(blue.height, 40, 1);
    EXPECT_EQ(wxColour(image.GetRed(5, 5), image.GetGreen(5, 5), image.GetBlue(5, 5)), *wxRED);
    EXPECT_EQ(wxColour(image.GetRed(90, 90), image.GetGreen(90, 90), image.GetBlue(90, 90)), *wxWHITE);
}

TEST(DrawersAgree, APointIsTheOnePixelUnderItInTheStrokeColour)
{
    for (const Subject& subject : Drawers()) {
        Scene s(subject, 20, 20);
        s.drawer->SetDrawerStroke(d2aStroke(*wxRED, 1, d2aSTROKE_SOLID));
        // Mapped by the user matrix and cut to whole pixels.
        s.drawer->PushTransform(d2aAffineMatrix(2, 3));
        s.drawer->DrawPoint(5.7, 4.2);
        s.drawer->PopTransform();
        s.drawer->SetDisableDrawing(true);
        s.drawer->DrawPoint(15, 15);
        s.drawer->SetDisableDrawing(false);
        EXPECT_EQ(s.Ink(), wxRect(7, 7, 1, 1)) << subject.name;
        EXPECT_EQ(s.At(7, 7), 0xFF0000) << subject.name;
    }
}

TEST(DrawersAgree, OddEvenRuleLeavesTheStarCentreAndTheHoleOpen)
{
    for (const Subject& subject : Drawers()) {
        for (int rule : {wxODDEVEN_RULE, wxWINDING_RULE}) {
            Scene s(subject, 100, 60);
            s.drawer->SetDrawerFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
            d2aVertexList star = testpage::Star(30, 30, 25);
            s.drawer->DrawPolygon(&star, false, rule);
            std::vector<d2aSmrtPtr<d2aVertexList>> rings;
            rings.emplace_back(new d2aVertexList(testpage::Square(60, 20, 20)));
            rings.emplace_back(new d2aVertexList(testpage::Square(65, 25, 10)));
            s.drawer->DrawPolyPolygon(rings, rule);
            const int open = rule == wxODDEVEN_RULE ? 0xFFFFFF : 0x0000FF;
            EXPECT_EQ(s.At(30, 30), open) << subject.name << " rule " << rule;
            EXPECT_EQ(s.At(30, 50), 0x0000FF) << subject.name; // an arm of the star
            EXPECT_EQ(s.At(70, 30), open) << subject.name << " rule " << rule;
            EXPECT_EQ(s.At(62, 22), 0x0000FF) << subject.name;
        }
    }
}

TEST(DrawersAgree, ClosedFigureWoundTwiceLeavesItsInnerRingOpen)
{
    for (const Subject& subject : Drawers()) {
        Scene s(subject, 40, 40);
        s.drawer->SetDrawerFill(d2aFill(*wxGREEN, d2aFILL_SOLID));
        // Round the outer square, across to the inner one and round it the
        // same way: one closed figure, its inner ring covered twice.
        d2aVpath path;
        path.MoveTo(5, 5);
        for (const auto& [x, y] :
             {std::pair{35, 5}, {35, 35}, {5, 35}, {5, 5}, {15, 15}, {25, 15}, {25, 25}, {15, 25}, {15, 15}})
            path.LineTo(x, y);
        path.Close();
        s.drawer->DrawVpath(&path);
        EXPECT_EQ(s.At(20, 20), 0xFFFFFF) << subject.name;
        EXPECT_EQ(s.At(8, 30), 0x00FF00) << subject.name;
    }
}

// On a white page every drawer shows a one-colour hatch as lines over white
// and a two-colour hatch as lines over its second colour. The anti-aliased
// drawers repeat their own pattern from the buffer corner; the memory drawer
// paints the device's hatch brush, whose lines lie as the device lays them.
TEST(DrawersAgree, HatchesShowTheirLinesOverWhiteOrTheirSecondColour)
{
    for (const Subject& subject : Drawers()) {
        Scene s(subject, 48, 48);
        s.drawer->SetDrawerFill(d2aFill(*wxBLUE, d2aFILL_CROSS_HATCH));
        s.drawer->DrawRoundedRectangle(0, 0, 24, 48, 0);
        s.drawer->SetDrawerFill(d2aFill(*wxRED, *wxGREEN, d2aFILL_TWOCOL_BDIAGONAL_HATCH));
        s.drawer->DrawRoundedRectangle(24, 0, 24, 48, 0);
        struct Half {
            int left, between, line;
        };
        for (const Half& half : {Half{0, 0xFFFFFF, 0x0000FF}, Half{24, 0x00FF00, 0xFF0000}}) {
            int between = 0, lines = 0, other = 0;
            for (int y = 2; y < 46; ++y)
                for (int x = half.left + 2; x < half.left + 22; ++x) {
                    const int c = s.At(x, y);
                    // A line pixel, smoothed toward what lies between or not.
                    const bool line = half.line == 0x0000FF
                                          ? (c & 0xFF) == 0xFF && c != 0xFFFFFF
                                          : (c >> 16) > 0 && (c & 0xFF) == 0 && c != 0x00FF00;
                    between += c == half.between;
                    lines += line;
                    other += c != half.between && !line;
                }
            EXPECT_GT(between, 20 * 44 / 4) << subject.name << " at " << half.left;
            EXPECT_GT(lines, 20 * 44 / 10) << subject.name << " at " << half.left;
            EXPECT_EQ(other, 0) << subject.name << " at " << half.left;
        }
        if (std::string(subject.name) == "memdc")
            continue;
        // Lines one pixel wide, eight apart.
        EXPECT_EQ(s.At(2, 5), 0x0000FF) << subject.name;
        EXPECT_EQ(s.At(5, 10), 0x0000FF) << subject.name;
        EXPECT_EQ(s.At(4, 4), 0xFFFFFF) << subject.name;
        EXPECT_EQ(s.At(3, 4), 0xFFFFFF) << subject.name;
        EXPECT_EQ(s.At(30, 1), 0xFF0000) << subject.name; // (x + y) % 8 == 7
        EXPECT_EQ(s.At(30, 2), 0x00FF00) << subject.name;
    }
}

TEST(DrawersAgree, GradientsOfTheMemoryDrawerMatchTheAntiAliasedOnes)
{
    for (bool radial : {false, true}) {
        std::vector<wxImage> pictures;
        for (const Subject& subject : Drawers()) {
            Scene s(subject, 120, 60);
            s.drawer->SetDrawerFill(
                radial ? d2aFill(*wxBLACK, *wxRED, 60, 30, 60, 30, 50)
                       : d2aFill(*wxBLACK, *wxRED, wxPoint2DDouble(10, 0), wxPoint2DDouble(110, 0)));
            s.drawer->DrawRoundedRectangle(10, 10, 100, 40, 0);
            s.At(0, 0);
            EXPECT_EQ(s.At(5, 30), 0xFFFFFF) << subject.name; // outside the shape
            pictures.push_back(s.image);
        }
        for (int x = 12; x < 108; x += 8) {
            const int agg = pictures[0].GetRed(x, 30), mem = pictures[2].GetRed(x, 30);
            EXPECT_NEAR(agg, mem, 6) << (radial ? "radial" : "linear") << " at " << x;
        }
        EXPECT_NEAR(pictures[2].GetRed(60, 30), radial ? 0 : 127, 4);
    }
}

TEST(DrawersAgree, DeviceTextIsUprightAndClippedInPixels)
{
    for (const Subject& subject : Drawers()) {
        // World units of a tenth of a pixel, y up: the world clip box ends
        // at x = 20, the device one at 200 pixels.
        Scene s(subject, 200, 60);
        s.drawer->SetYaxis(true);
        s.drawer->SetMapping(0, 0, 200, 60, 0, 0, 0.1, 0.1);
        s.drawer->BeginDraw();
        s.drawer->SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
        s.drawer->SetDrawerFill(*d2aStockFillTransparent);
        s.drawer->SetFont(d2aFont(wxString(testpage::FontFile()), 24));
        s.drawer->PushIdentityTransform();
        s.drawer->DrawText("TTTTTTTT", 10, 10, wxMINX | wxMINY, false);
        s.drawer->PopTransform();
        s.drawer->EndDraw();
        const wxRect ink = s.Ink();
        ASSERT_FALSE(ink.IsEmpty()) << subject.name;
        EXPECT_GT(ink.GetRight(), 100) << subject.name << ": every character drawn";
        // Upright: the bar of the T on top, below the y of the text.
        EXPECT_GE(ink.y, 10) << subject.name;
        int top = 0, bottom = 0;
        for (int x = ink.x; x < ink.x + 14; ++x) {
            top += s.At(x, ink.y + 1) != 0xFFFFFF;
            bottom += s.At(x, ink.GetBottom() - 1) != 0xFFFFFF;
        }
        EXPECT_GT(top, bottom) << subject.name;
    }
}

TEST(DrawersAgree, SmallTextLiesOnTheSamePixels)
{
    // Small text is laid on whole pixels from the same glyph spans in both
    // drawers; only the rounding of the blend may differ.
    std::vector<wxImage> pictures;
    for (const Subject& subject : Drawers()) {
        Scene s(subject, 90, 20);
        s.drawer->SetDrawerStroke(d2aStroke(wxColour(0, 0, 120), 1, d2aSTROKE_SOLID));
        s.drawer->SetDrawerFill(*d2aStockFillTransparent);
        s.drawer->SetFont(d2aFont(wxString(testpage::FontFile()), 9));
        s.drawer->DrawText("Vorlauf 42", 3.3, 4.6, wxMINX | wxMINY, false);
        ASSERT_FALSE(s.Ink().IsEmpty()) << subject.name;
        Dump(s.image, (std::string("small-text-") + subject.name).c_str());
        pictures.push_back(s.image);
    }
    const unsigned char* agg = pictures[0].GetData();
    const unsigned char* mem = pictures[2].GetData();
    int worst = 0;
    for (size_t i = 0; i < size_t(90) * 20 * 3; ++i)
        worst = std::max(worst, std::abs(int(agg[i]) - int(mem[i])));
    EXPECT_LE(worst, 2);
}

TEST(DrawersAgree, DrawerOutlivesTheFreetypeModule)
{
    // The module's own library, not the one of the test program.
    const FT_Library outer = d2aFreetypeLibrary();
    d2aFreetypeLibrary() = nullptr;
    {
        d2aFreetypeModule module;
        ASSERT_TRUE(module.OnInit());
        std::vector<std::unique_ptr<Scene>> scenes;
        for (const Subject& subject : Drawers()) {
            scenes.push_back(std::make_unique<Scene>(subject, 120, 40));
            d2aDrawer2D& d = *scenes.back()->drawer;
            // Sizes no other test asks for: the font cache makes them anew,
            // from the module's library.
            d.SetFont(d2aFont(wxString(testpage::FontFile()), 7.25));
            d.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
            d.DrawText("Vorlauf", 5, 5, wxMINX | wxMINY, false);
            d.SetFont(d2aFont(wxString(testpage::FontFile()), 21.75));
            d.DrawText("Vorlauf", 5, 15, wxMINX | wxMINY, false);
            d.EndDraw();
        }
        module.OnExit();
        EXPECT_EQ(d2aFreetypeLibrary(), nullptr);
        // The drawers' fonts release their glyphs into a library that lives on.
        scenes.clear();
    }
    d2aFreetypeLibrary() = outer;
}

// A clip path pushed clips what follows to its shape in every drawer; the
// pop brings back the region before it.
TEST(DrawersAgree, PushedClipPathClipsAndPopRestores)
{
    for (const Subject& subject : Drawers()) {
        Scene s(subject, 40, 40);
        d2aVertexList triangle;
        triangle.AddPoint(0, 0), triangle.AddPoint(40, 0), triangle.AddPoint(0, 40);
        s.drawer->SetDrawerFill(d2aFill(*wxBLACK, d2aFILL_SOLID));
        s.drawer->ExtendAndPushClippingRegion(&triangle);
        s.drawer->DrawRoundedRectangle(0, 0, 40, 40, 0);
        s.drawer->PopClippingRegion();
        s.drawer->DrawRoundedRectangle(30, 30, 8, 8, 0);
        // The triangle cut from itself leaves nothing to draw through.
        s.drawer->ExtendAndPushClippingRegion(&triangle);
        s.drawer->ExtendAndPushClippingRegion(&triangle, false, wxODDEVEN_RULE, wxRGN_DIFF);
        s.drawer->SetDrawerFill(d2aFill(*wxRED, d2aFILL_SOLID));
        s.drawer->DrawRoundedRectangle(0, 0, 40, 40, 0);
        s.drawer->PopClippingRegion();
        s.drawer->PopClippingRegion();
        EXPECT_EQ(s.At(5, 5), 0x000000) << subject.name;
        EXPECT_EQ(s.At(30, 20), 0xFFFFFF) << subject.name << ": outside the triangle";
        EXPECT_EQ(s.At(34, 34), 0x000000) << subject.name << ": drawn after the pop";
    }
}

TEST(DrawersAgree, TestPageLooksTheSameInBothDrawers)
{
    for (bool everything : {false, true}) {
        const Pages pages = DrawBoth(everything);
        wxImage marks;
        const double share = DifferingShare(pages.agg, pages.mem, &marks);
        if (everything) {
            Dump(pages.agg, "page-agg");
            Dump(pages.mem, "page-mem");
            Dump(marks, "page-diff");
        }
        EXPECT_LT(share, 0.01) << (everything ? "whole page" : "page without round shapes and hatches");
    }
}
