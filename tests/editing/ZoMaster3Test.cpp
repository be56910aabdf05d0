// The edit-mode master tool on a program drawing: German hints, a press
// that selects an element, a drag of five pixels that moves it and a click
// on a pin that starts a wire.
#include "editing/ZoMasterTools/ZoMaster3.h"
#include "ProgramCanvas.h"
#include "editing/ZoMasterTools/ZoMasterModes.h"
#include "editing/ZoMasterTools/ZoWireTool.h"

#include <cmath>

namespace
{

class ZoMaster3Test : public editingtest::ProgramCanvas
{
protected:
    ZoMaster3Test()
    {
        m_master = new ZoMaster3(Contr());
        Contr()->SetTopTool(m_master.Get());
        Contr()->PushTool(m_master.Get());
    }
    static double OnPixel(double v) { return UnitsPerPixel * std::round(v / UnitsPerPixel); }

    d2aSmrtPtr<ZoMaster3> m_master;
};

} // namespace

TEST_F(ZoMaster3Test, HintsOverNothing)
{
    EXPECT_EQ(m_master->GetToolName(), "Single Click");
    Kit().Move(30000, 30000);
    EXPECT_EQ(m_master->GetDecision(), ZoModeSelect);
    EXPECT_EQ(m_master->GetHint(), "Objekt zum Verschieben oder Editieren anklicken");
    Kit().Move(30000, 30000, wxMOD_SHIFT);
    EXPECT_EQ(m_master->GetHint(), "Auf ein Objekt klicken um es zu markieren");
    EXPECT_EQ(m_master->GetHitObject(), nullptr);
}

TEST_F(ZoMaster3Test, APressSelectsADragOfFivePixelsMoves)
{
    r700FunkVergleich* block = PlaceComparison(2000, 2000);
    const d2aBoundingBox box = block->GetBbox();
    const double gx = OnPixel(box.GetMinX() + box.GetWidth() / 2);
    const double gy = OnPixel(box.GetMinY() + box.GetHeight() / 2);
    Kit().Move(gx, gy);
    EXPECT_EQ(m_master->GetHitObject(), block);
    EXPECT_EQ(m_master->GetDecision(), ZoModeSelect);
    const std::size_t steps = Steps();
    Kit().Click(gx, gy);
    EXPECT_TRUE(block->GetSelected());
    Kit().Move(gx, gy);
    Kit().Drag(gx, gy, gx, gy + 4 * UnitsPerPixel, 4);
    Kit().Idle();
    EXPECT_EQ(block->GetPosition(), wxPoint2DDouble(2000, 2000));
    EXPECT_EQ(Steps(), steps);
    Kit().Move(gx, gy);
    Kit().Drag(gx, gy, gx, gy + 5 * UnitsPerPixel, 5);
    Kit().Idle();
    EXPECT_EQ(block->GetPosition(), wxPoint2DDouble(2000, 2000 + 5 * UnitsPerPixel));
    EXPECT_EQ(Steps(), steps + 1);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(block->GetPosition(), wxPoint2DDouble(2000, 2000));
}

TEST_F(ZoMaster3Test, ABlockDroppedOutsideTheViewStaysWhereItWas)
{
    r700FunkVergleich* block = PlaceComparison(2000, 2000);
    ExpectADropPastTheRightEdgeTakenBack(*block);
}

TEST_F(ZoMaster3Test, AClickOnAPinStartsTheWireTool)
{
    r700FunkVergleich* block = PlaceComparison(2000, 2000);
    const wxPoint2DDouble pin = OutputPin(*block)->GetAbsXY();
    Kit().Move(pin.m_x, pin.m_y);
    EXPECT_EQ(m_master->GetDecision(), ZoModeWire);
    EXPECT_EQ(m_master->GetHint(), "Eine Verbindung ausgehend von diesem Pin zeichnen");
    Kit().Click(pin.m_x, pin.m_y);
    auto* wire = wxDynamicCast(Contr()->GetFirstTool(), ZoWireTool);
    ASSERT_TRUE(wire);
    EXPECT_TRUE(wire->GetBusy());
    Kit().Key(WXK_ESCAPE);
}

TEST_F(ZoMaster3Test, RouteKeysAreSwallowed)
{
    for (int key : {'R', 'T', 'r', 't'}) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        m_master->OnKeyDown(event);
        EXPECT_FALSE(event.GetSkipped()) << char(key);
    }
}

TEST_F(ZoMaster3Test, CtrlOverAWireSnapsOnlyWhereTheWireItselfIsHit)
{
    const PlacedWire placed = PlaceWire();
    ASSERT_TRUE(placed.wire);
    const editingtest::EngineInstalled installed(Rgl().GetDrawing()->GetHabitat());
    ExpectCtrlSnapsOnlyOnTheWire(placed, installed.Engine());
}
