#include "MouseEditSupport.h"

#include <derav2a/canvas/d2aEndsLine.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/dialogs/d2aStyleDialog.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>
#include <derav2a/canvas/src/drawtools/d2aDrawLineTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawRectangleTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawTextTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawWirePolylineLTool.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolEvtHandler.h>
#include <derav2a/canvas/src/sttool2/d2aDragNewTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragTool.h>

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

// The habitat also takes what only some objects have: a text's font, the
// ends of a line with ends, the path type of a straight line.
TEST_F(ToolStyleRows, AnEditTakesTheTextFontTheLineEndsAndThePathType)
{
    Handler()->SetStyleOptions(d2aStToolEvtHandler::StyleFromEditedObject);
    const d2aFont font(wxString("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), 7);
    d2aSmrtPtr<d2aText> text = new d2aText("T", 10, 10, font);
    d2aSmrtPtr<d2aEndsLine> ends = new d2aEndsLine(0, 0, 40, 0);
    d2aSmrtPtr<d2aRect> arrow = new d2aRect(0, 0, 2, 2);
    ends->SetEnd(arrow.Get());
    ends->SetEndScaleX(3);
    ends->SetPathType(2);
    for (d2aCanvasObject* object : std::initializer_list<d2aCanvasObject*>{text.Get(), ends.Get()}) {
        object->SetEditable(true);
        Drawing()->Append(object);
    }
    Kit().Idle();
    auto* tool = Push(new d2aObjectEditTool(Contr(), 1, true));
    tool->StartToEdit(text.Get());
    EXPECT_EQ(Habitat()->GetTextTemplateObject()->GetFont().GetFontInfo().GetName(),
              font.GetFontInfo().GetName());
    tool->StopTool(false);
    tool = Push(new d2aObjectEditTool(Contr(), 1, true));
    tool->StartToEdit(ends.Get());
    EXPECT_EQ(Habitat()->GetLineEnd(), arrow.Get());
    EXPECT_DOUBLE_EQ(Habitat()->GetEndScaleX(), 3);
    EXPECT_EQ(Habitat()->GetPathType(), 2);
    tool->StopTool(false);
}

// The drawing hears that an edit starts while the habitat keeps its style:
// the shared dialog shows the edited object's, and gives it to nobody.
TEST_F(ToolStyleRows, TheSharedStyleDialogShowsTheStyleOfTheObjectAnEditStartsOn)
{
    Handler()->SetStyleOptions(0);
    d2aRect* rect = AddRect("r", 50, 50);
    rect->SetEditable(true);
    rect->SetFill(d2aFill(*wxGREEN, d2aFILL_SOLID));
    rect->SetStroke(d2aStroke(*wxBLUE, 3.0, d2aSTROKE_DOT));
    const d2aFill habitatFill = Habitat()->GetOwnFill();
    ASSERT_TRUE(Processor()->ShowDlgStyle(true));
    auto* dialog = dynamic_cast<d2aStyleDialog*>(d2aSharedDialogs::Get(d2aSharedDialog::Style));
    ASSERT_TRUE(dialog);
    // It follows the drawing of the part that becomes active.
    d2aDrawingPart* wasActive = d2aCanvasGlobals->GetActiveDrawingPart();
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    d2aCanvasGlobals->SetActiveDrawingPart(Kit().Part());
    ASSERT_EQ(dialog->GetFollowedDrawing(), Drawing());
    auto* tool = Push(new d2aObjectEditTool(Contr(), 1, true));
    tool->StartToEdit(rect);
    d2aComEvent started(tool, rect, sig_toolStartEditObject);
    Drawing()->ProcessEvent(started);
    dialog->RunIdle();
    EXPECT_EQ(dialog->GetFill().GetColour(), *wxGREEN);
    EXPECT_EQ(dialog->GetStroke().GetColour(), *wxBLUE);
    EXPECT_EQ(dialog->GetStroke().GetStyle(), d2aSTROKE_DOT);
    EXPECT_TRUE(Habitat()->GetOwnFill().IsSameAs(habitatFill));
    tool->StopTool(false);
    Processor()->ShowDlgStyle(false);
    d2aSharedDialogs::Set(d2aSharedDialog::Style, nullptr);
    d2aCanvasGlobals->SetActiveDrawingPart(wasActive);
}

TEST_F(ToolStyleRows, ADragNewToolPlacesItsTemplateInTheTemplatesOwnStyle)
{
    Handler()->SetStyleOptions(d2aStToolEvtHandler::HabitatFromPushedTool |
                               d2aStToolEvtHandler::ToolFromHabitatOnPush |
                               d2aStToolEvtHandler::NewObjectFromTool);
    Habitat()->SetFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
    d2aRect* chosen = AddRect("chosen", 200, 200);
    chosen->SetSelected(true);
    d2aSmrtPtr<d2aRect> shape = new d2aRect(0, 0, 20, 10);
    shape->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    auto* tool = new d2aDragNewTool(Contr(), shape.Get(), CmdMenu_NoDragMenu());
    tool->SetFill(d2aFill(*wxGREEN, d2aFILL_SOLID));
    // The tool below hears of the push (through the handler that clears the
    // selection for every tool).
    Push(new d2aDragTool(Contr()));
    Push(tool);
    // Neither side takes the other's style on the push, but the selection
    // is cleared as for every tool that makes something.
    EXPECT_EQ(Habitat()->GetOwnFill().GetColour(), *wxBLUE);
    EXPECT_EQ(tool->GetFill().GetColour(), *wxGREEN);
    EXPECT_FALSE(chosen->GetSelected());
    Kit().Move(100, 100);
    ASSERT_TRUE(tool->GetBusy());
    // A change of the habitat's style while placing reaches no object.
    Habitat()->SetFill(d2aFill(*wxCYAN, d2aFILL_SOLID));
    Kit().Click(100, 100);
    const std::vector<d2aCanvasObject*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes.back()->GetFill().GetColour(), *wxRED);
    EXPECT_EQ(History(), std::vector<wxString>{"Create new object"});
}

TEST_F(ToolStyleRows, PushingAnEditToolKeepsTheSelection)
{
    d2aRect* rect = AddRect("r", 50, 50);
    rect->SetEditable(true);
    rect->SetSelected(true);
    // A tool below whose handler is the default one hears of the push.
    Push(new d2aDrawRectangleTool(Contr()));
    auto* tool = Push(new d2aObjectEditTool(Contr(), 1, true));
    EXPECT_TRUE(rect->GetSelected());
    tool->StartToEdit(rect);
    tool->StopTool(false);
    EXPECT_TRUE(rect->GetSelected());
}

// The object an edit is busy with, and the copy the edit shows, take a new
// fill or stroke of the habitat; undoing the edit gives the old one back.
TEST_F(ToolStyleRows, ABusyEditRecoloursTheEditedObjectAndItsCopy)
{
    d2aRect* rect = AddRect("r", 50, 50);
    rect->SetEditable(true);
    rect->SetFill(d2aFill(*wxGREEN, d2aFILL_SOLID));
    auto* tool = Push(new d2aObjectEditTool(Contr(), 1, true));
    tool->StartToEdit(rect);
    ASSERT_TRUE(tool->GetBusy());
    ASSERT_TRUE(tool->GetEditCopy());
    Habitat()->SetFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
    Habitat()->SetStroke(d2aStroke(*wxRED, 2.0, d2aSTROKE_SOLID));
    for (d2aCanvasObject* object : {static_cast<d2aCanvasObject*>(rect), tool->GetEditCopy()}) {
        EXPECT_EQ(object->GetFill().GetColour(), *wxBLUE);
        EXPECT_EQ(object->GetStroke().GetColour(), *wxRED);
    }
    tool->StopTool(false);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(rect->GetFill().GetColour(), *wxGREEN);
}

// An edited text takes the text style: its fill and stroke, its font, and
// the central font when that changes.
TEST_F(ToolStyleRows, ABusyTextEditTakesTheTextStyle)
{
    d2aSmrtPtr<d2aText> text =
        new d2aText("T", 10, 10, d2aFont(7, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    text->SetEditable(true);
    Drawing()->Append(text.Get());
    Kit().Idle();
    auto* tool = Push(new d2aObjectEditTool(Contr(), 1, true));
    tool->StartToEdit(text.Get());
    ASSERT_TRUE(tool->GetBusy());
    auto* copy = wxDynamicCast(tool->GetEditCopy(), d2aText);
    ASSERT_TRUE(copy);
    Habitat()->SetTextFill(d2aFill(*wxRED, d2aFILL_SOLID));
    Habitat()->SetTextStroke(d2aStroke(*wxBLUE, 0, d2aSTROKE_SOLID));
    const d2aFont serif(9, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD);
    Habitat()->SetTextFont(serif);
    for (d2aText* shown : {text.Get(), copy}) {
        EXPECT_EQ(shown->GetFill().GetColour(), *wxRED);
        EXPECT_EQ(shown->GetStroke().GetColour(), *wxBLUE);
        EXPECT_TRUE(shown->GetFont().GetFontInfo() == serif.GetFontInfo());
    }
    const d2aFont central(11, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    Habitat()->SetFont(central);
    EXPECT_TRUE(copy->GetFont().GetFontInfo() == central.GetFontInfo());
    tool->StopTool(false);
}

// A text tool takes the habitat's text font for its next text and its text
// fill and stroke, and a new current fill as the other draw tools do.
TEST_F(ToolStyleRows, ATextToolTakesTheNewTextStyle)
{
    auto* tool = Push(new d2aDrawTextTool(Contr()));
    ASSERT_TRUE(tool->GetTemplateObject());
    Habitat()->SetTextFill(d2aFill(*wxRED, d2aFILL_SOLID));
    EXPECT_EQ(tool->GetFill().GetColour(), *wxRED);
    Habitat()->SetTextStroke(d2aStroke(*wxBLUE, 0, d2aSTROKE_SOLID));
    EXPECT_EQ(tool->GetStroke().GetColour(), *wxBLUE);
    const d2aFont font(7, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD);
    Habitat()->SetTextFont(font);
    EXPECT_TRUE(tool->GetTemplateObject()->GetFont().GetFontInfo() == font.GetFontInfo());
    Habitat()->SetFill(d2aFill(*wxCYAN, d2aFILL_SOLID));
    EXPECT_EQ(tool->GetFill().GetColour(), *wxCYAN);
}

// Line and polyline tools that follow the habitat take its line settings
// at its next signal, not only when they are pushed.
TEST_F(ToolStyleRows, LineAndPolylineToolsFollowTheHabitatsLineSettings)
{
    d2aSmrtPtr<d2aRect> arrow = new d2aRect(0, 0, 2, 2);
    auto* polyline = Push(new d2aDrawPolylineLTool(Contr(), new d2aPolylineL()));
    ASSERT_TRUE(polyline->GetStyleFromHabitat());
    Habitat()->SetSpline(!polyline->GetPolylineTemplate()->GetSpline());
    Habitat()->SetLineEnd(arrow.Get());
    Habitat()->SetEndScaleX(2);
    Habitat()->SetPathType(Habitat()->GetPathType());
    EXPECT_EQ(polyline->GetPolylineTemplate()->GetSpline(), Habitat()->GetSpline());
    EXPECT_EQ(polyline->GetPolylineTemplate()->GetEnd(), arrow.Get());
    EXPECT_DOUBLE_EQ(polyline->GetPolylineTemplate()->GetEndScaleX(), 2);

    auto* line = Push(new d2aDrawLineTool(Contr()));
    ASSERT_TRUE(line->GetTemplateObject());
    line->SetStyleFromHabitat(true);
    Habitat()->SetEndScaleY(3);
    Habitat()->SetPathType(Habitat()->GetPathType());
    EXPECT_DOUBLE_EQ(line->GetTemplateObject()->GetEndScaleY(), 3);
    EXPECT_EQ(line->GetTemplateObject()->GetEnd(), arrow.Get());
}
