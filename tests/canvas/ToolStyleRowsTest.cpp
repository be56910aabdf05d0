#include "MouseEditSupport.h"

#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawWirePolylineLTool.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolEvtHandler.h>

using mouseedit::EditToolFixture;

namespace
{

class ToolStyleRows : public EditToolFixture
{
protected:
    d2aStToolEvtHandler* Handler() const
    {
        return wxDynamicCast(Contr()->GetDefaultToolEventHandler(), d2aStToolEvtHandler);
    }
};

} // namespace

TEST_F(ToolStyleRows, PushedFigureToolsAndTheHabitatExchangeSplinesAndLineEnds)
{
    ASSERT_TRUE(Handler());
    d2aSmrtPtr<d2aRect> arrow = new d2aRect(0, 0, 2, 2);
    Habitat()->SetSpline(true);
    Habitat()->SetLineEnd(arrow.Get());
    Habitat()->SetEndScaleX(2);
    Handler()->SetStyleOptions(d2aStToolEvtHandler::ToolFromHabitatOnPush);
    auto* polygon = Push(new d2aDrawPolygonLTool(Contr(), new d2aPolygonL()));
    EXPECT_TRUE(polygon->GetTemplateObject()->GetSpline());
    auto* polyline = Push(new d2aDrawPolylineLTool(Contr(), new d2aPolylineL()));
    EXPECT_TRUE(polyline->GetPolylineTemplate()->GetSpline());
    EXPECT_TRUE(polyline->GetPolylineTemplate()->GetEnd());
    EXPECT_DOUBLE_EQ(polyline->GetPolylineTemplate()->GetEndScaleX(), 2);

    // The other way: the habitat takes the pushed tool's line.
    Handler()->SetStyleOptions(d2aStToolEvtHandler::HabitatFromPushedTool);
    d2aSmrtPtr<d2aPolylineL> plain = new d2aPolylineL();
    plain->SetEndScaleX(3);
    Push(new d2aDrawPolylineLTool(Contr(), plain.Get()));
    EXPECT_FALSE(Habitat()->GetSpline());
    EXPECT_FALSE(Habitat()->GetLineEnd());
    EXPECT_DOUBLE_EQ(Habitat()->GetEndScaleX(), 3);

    // A wire tool keeps its own style.
    const d2aFill fill = Habitat()->GetFill();
    auto* wire = new d2aDrawWirePolylineLTool(Contr());
    wire->SetFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
    Push(wire);
    EXPECT_EQ(Habitat()->GetFill().GetColour(), fill.GetColour());
}

TEST_F(ToolStyleRows, AnEditTakesTheStyleOfTheEditedObject)
{
    Handler()->SetStyleOptions(d2aStToolEvtHandler::StyleFromEditedObject);
    d2aRect* rect = AddRect("r", 50, 50);
    rect->SetEditable(true);
    rect->SetFill(d2aFill(*wxGREEN, d2aFILL_SOLID));
    rect->SetLayer(3);
    auto* tool = Push(new d2aObjectEditTool(Contr(), 1, true));
    tool->StartToEdit(rect);
    EXPECT_EQ(Habitat()->GetOwnFill().GetColour(), *wxGREEN);
    EXPECT_EQ(Habitat()->GetLayer(), 3);
    EXPECT_EQ(tool->GetLayer(), 3);
    tool->StopTool(false);
}
