// The framework's tag-group master tool, chosen from the canvas menus, on a
// program drawing: hovering a program wire offers its pins without the
// program's pin classes tripping the framework's checks.
#include "ProgramCanvas.h"
#include "editing/ZoMasterTools/ZoMaster12.h"

#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>

using FrameworkMasterOnProgram = editingtest::ProgramCanvas;

TEST_F(FrameworkMasterOnProgram, HoversAProgramWire)
{
    r700FunkVergleich* block = PlaceComparison(2000, 2000);
    r700ZocoAusgang* output = PlaceOutput(1, 12000, 2000);
    d2aSmrtPtr<ZoMaster12> program = ZoMaster12::InstallForView(Contr());
    const wxPoint2DDouble from = OutputPin(*block)->GetAbsXY();
    const wxPoint2DDouble to = InputPin(*output)->GetAbsXY();
    ClickWire(from, to);
    ASSERT_EQ(Wires().size(), 1u);
    d2aWirePolylineL* wire = Wires().front();

    Contr()->StopAllTools(true);
    d2aSmrtPtr<d2aMasterTagGroups3> master = new d2aMasterTagGroups3(Contr());
    Contr()->SetTopTool(master.Get());
    // The middle of the wire's first segment.
    const d2aVertexList& points = *wire->GetSegments();
    const wxPoint2DDouble a = points.front()->GetPoint(), b = (*std::next(points.begin()))->GetPoint();
    const double x = (a.m_x + b.m_x) / 2, y = (a.m_y + b.m_y) / 2;
    for (int modifiers : {0, int(wxMOD_CONTROL)}) {
        SCOPED_TRACE(modifiers);
        Kit().Move(x, y, modifiers);
        EXPECT_EQ(master->GetHitObject() == wire || wxDynamicCast(master->GetHitObject(), d2aPin), true);
    }
}
