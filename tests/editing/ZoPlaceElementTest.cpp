// An element chosen in the library comes into the drawing with the mouse:
// centred on it, owned by the drawing's controller, one undo step.
#include "editing/ZoMasterTools/ZoPlaceElement.h"
#include "ProgramCanvas.h"
#include "editing/ZoMasterTools/ZoDragMultiNewTool.h"
#include "editing/ZoMasterTools/ZoMaster12.h"

namespace
{

using ZoPlaceElementTest = editingtest::ProgramCanvas;

} // namespace

TEST_F(ZoPlaceElementTest, ALibraryElementIsPlacedCentredOnTheMouse)
{
    ZoMaster12::InstallForView(Contr());
    d2aSmrtPtr<r700FunkVergleich> block = Comparison(0, 0);
    const d2aBoundingBox box = block->GetBbox();
    const std::size_t steps = Steps();
    ASSERT_TRUE(ZoPlaceElement(Contr(), block.Get()));
    EXPECT_TRUE(wxDynamicCast(Contr()->GetFirstTool(), ZoDragMultiNewTool));
    EXPECT_EQ(block->GetRegler(), &Rgl());
    Kit().Move(6000, 4000);
    Kit().Click(6000, 4000);
    ASSERT_EQ(Live<r700FunkVergleich>().size(), 1u);
    r700FunkVergleich* placed = Live<r700FunkVergleich>().front();
    EXPECT_EQ(placed->GetRegler(), &Rgl());
    const d2aBoundingBox at = placed->GetBbox();
    EXPECT_NEAR(at.GetMinX() + at.GetWidth() / 2, 6000, 1e-6);
    EXPECT_NEAR(at.GetMinY() + at.GetHeight() / 2, 4000, 1e-6);
    EXPECT_NEAR(at.GetWidth(), box.GetWidth(), 1e-6);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(wxDynamicCast(Contr()->GetFirstTool(), ZoMaster12));
}
