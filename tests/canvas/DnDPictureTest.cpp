// The picture clipboard data offers beside the XML: its size and margin,
// and the copied objects centred in it, read back from the PNG bytes.
#include "TestSupport.h"

#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawer/d2aDnDCanvasObjectDropTarget.h>
#include <derav2a/canvas/src/drawer/d2aDnDPicture.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <vector>

namespace
{

TEST(DnDPicture, LayoutFitsTheLongestSideWithATenthMargin)
{
    struct Case {
        d2aBoundingBox extent;
        int limit;
        int width, height, margin;
        double upp;
    };
    const Case cases[] = {
        {d2aBoundingBox(0, 0, 2000, 1000), 5000, 5000, 2500, 250, 1000.0 / 2250},
        {d2aBoundingBox(-50, -50, 50, 50), 800, 800, 800, 80, 100.0 / 720},
        {d2aBoundingBox(0, 0, 100, 400), 1000, 250, 1000, 25, 100.0 / 225},
        // A box holding nothing counts as 1000 x 1000.
        {d2aBoundingBox(), 5000, 5000, 5000, 500, 1000.0 / 4500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const d2aDnDPictureLayout layout = d2aDnDLayoutPicture(c.extent, c.limit);
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
        EXPECT_EQ(layout.margin, c.margin);
        EXPECT_DOUBLE_EQ(layout.upp, c.upp);
        // The extent's centre lands on the picture's centre.
        const double cx = c.extent.GetValid() ? (c.extent.GetMinX() + c.extent.GetMaxX()) / 2 : 500;
        EXPECT_NEAR(layout.originX + layout.width / 2.0 * layout.upp, cx, layout.upp);
    }
    EXPECT_EQ(d2aDnDPictureLimit(nullptr, 0), 1000);
    EXPECT_EQ(d2aDnDPictureLimit(nullptr, 5000.7), 5000);
    d2aSmrtPtr<d2aDrawingPartTiled> part = new d2aDrawingPartTiled(300, 700);
    EXPECT_EQ(d2aDnDPictureLimit(part.Get(), 0), 700);
}

TEST(DnDPicture, TheCopiedObjectsAreCentredOnWhite)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("picture");
    auto* rect = new d2aRect(0, 0, 2000, 1000);
    rect->SetFill(*wxBLACK, d2aFILL_SOLID);
    rect->SetSelected(true);
    drawing->Append(rect);
    d2aSmrtPtr<d2aDrawingPartTiled> part = new d2aDrawingPartTiled(300, 200);
    part->SetShowObject(drawing->GetRootObject());

    d2aDnDCanvasObjectDataCVG copy(part.Get(), wxDataObject::Get);
    copy.SetMaxRenderSize(5000);
    const wxDataFormat png(wxDF_BITMAP);
    ASSERT_TRUE(copy.IsSupported(png, wxDataObject::Get));
    std::vector<char> bytes(copy.GetDataSize(png));
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(copy.GetDataHere(png, bytes.data()));
    part->SetShowObject(nullptr);

    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    ASSERT_EQ(image.GetWidth(), 5000);
    ASSERT_EQ(image.GetHeight(), 2500);
    // 2000 x 1000 units at 0.444 units a pixel: 4500 x 2250 pixels in the
    // middle, white around them.
    const auto black = [&](int x, int y) { return image.GetRed(x, y) < 64; };
    const auto white = [&](int x, int y) { return image.GetRed(x, y) > 250 && image.GetBlue(x, y) > 250; };
    EXPECT_TRUE(black(2500, 1250));
    EXPECT_TRUE(black(260, 1250));
    EXPECT_TRUE(black(4740, 1250));
    EXPECT_TRUE(black(2500, 135));
    EXPECT_TRUE(black(2500, 2365));
    EXPECT_TRUE(white(240, 1250));
    EXPECT_TRUE(white(4760, 1250));
    EXPECT_TRUE(white(2500, 115));
    EXPECT_TRUE(white(2500, 2385));
    EXPECT_TRUE(white(5, 5));
    // The source keeps its selection; the clone in the picture has none.
    EXPECT_TRUE(rect->GetSelected());
    EXPECT_FALSE(copy.GetDrawing()->GetRootObject()->GetChildObjectList()->front()->GetSelected());
}

} // namespace
