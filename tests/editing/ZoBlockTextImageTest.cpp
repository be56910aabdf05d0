// The texts of program blocks as the view draws them, kept pixel for pixel:
// type names, designations, numbers and pin texts in black and in colour,
// a head clipped by the block's box, and a block cut by the view's edge,
// at two zooms; with glyphs drawn one by one from large outlines, and laid
// out as whole lines at their pixel size as the program's pages draw them.
// The kept pictures are tests/data/editing/block-texts-*.png; with
// PELKO_WRITE_IMAGES set the test writes them instead of comparing.
#include "ProgramCanvas.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aMemDcDrawer.h>

#include <wx/image.h>

#include <cstdlib>
#include <cstring>

namespace
{

class ZoBlockTextImageTest : public editingtest::ProgramCanvas
{
protected:
    ZoBlockTextImageTest()
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        PlaceComparison(2000, 1000);
        // Partly left of the view and above it.
        PlaceComparison(-3000, -1500);
        // A type name longer than the head: the box clips it.
        r700FunkVergleich* lang = PlaceComparison(2000, 5000);
        lang->SetTypName("Vergleicher mit einem sehr langen Namen");
        lang->SetPending(true);
    }

    wxImage Shown(double unitsPerPixel, int fontHeightThreshold)
    {
        Kit().Part()->GetDrawer2D()->SetFontHeightThreshold(fontHeightThreshold);
        Kit().Canvas()->SetMappingUpp(-1000, -1000, unitsPerPixel, unitsPerPixel);
        Kit().Idle();
        return static_cast<d2aMemDcDrawer*>(Kit().Part()->GetDrawer2D())->GetBuffer().ConvertToImage();
    }
};

} // namespace

TEST_F(ZoBlockTextImageTest, BlockTextsAreDrawnAsKeptAtTwoZooms)
{
    struct Case {
        int upp;
        int threshold;
        const char* name;
    };
    const Case cases[] = {{20, 10, "20"}, {10, 10, "10"}, {20, 100, "lines-20"}, {10, 100, "lines-10"}};
    for (const Case& c : cases) {
        const wxImage shown = Shown(c.upp, c.threshold);
        ASSERT_TRUE(shown.IsOk());
        const wxString file = pelkotest::DataDir() + "/editing/block-texts-" + c.name + ".png";
        if (std::getenv("PELKO_WRITE_IMAGES")) {
            ASSERT_TRUE(shown.SaveFile(file, wxBITMAP_TYPE_PNG));
            continue;
        }
        wxImage kept;
        ASSERT_TRUE(kept.LoadFile(file, wxBITMAP_TYPE_PNG)) << file;
        ASSERT_EQ(kept.GetSize(), shown.GetSize()) << c.name;
        int differ = 0;
        for (int y = 0; y < kept.GetHeight(); ++y)
            for (int x = 0; x < kept.GetWidth(); ++x)
                differ += std::memcmp(kept.GetData() + (size_t(y) * kept.GetWidth() + x) * 3,
                                      shown.GetData() + (size_t(y) * shown.GetWidth() + x) * 3, 3) != 0;
        EXPECT_EQ(differ, 0) << "pixels that differ in " << c.name;
    }
}
