// The drawing tools of the tool bar as a user works with them: a shape
// finished stays in the drawing, where it was drawn, as one step of the
// history, whatever tool comes next; text typed right after a rectangle
// is kept.
#include "ProgramDriver.h"
#include "ProgramJourney.h"

#include "ModalDrive.h"

#include "editing/ZoModule/ZoHabitats.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "libraries/AuiNotebookPrjBib.h"
#include "libraries/LibraryFile.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

#include <gtest/gtest.h>
#include <wx/textdlg.h>

#include <set>
#include <string>
#include <vector>

namespace
{

using programtest::ProgramDriver;

class DrawingTools : public programtest::ProgramJourney
{
protected:
    // The objects of exactly that class in the shown drawing, not released
    // and not a tool's.
    std::vector<d2aCanvasObject*> Shapes(const wxString& className)
    {
        std::vector<d2aCanvasObject*> found;
        d2aCanvasObject* shown = m_drive.Part() ? m_drive.Part()->GetShowObject() : nullptr;
        if (shown)
            for (const d2aCanvasObjectPtr& child : *shown->GetChildObjectList())
                if (child && !child->GetRelease() && child->GetClassInfo()->GetClassName() == className &&
                    !d2aCanvasObject::PropIdToolObject->GetPropertyValue(child.Get()))
                    found.push_back(child.Get());
        return found;
    }
    size_t Steps()
    {
        d2aDrawingPart* part = m_drive.Part();
        d2aCanvasCommandProcessor* history =
            part && part->GetDrawing() ? part->GetDrawing()->GetCanvasCommandProcessor() : nullptr;
        return history ? history->GetRootGroup()->GetCount() : 0;
    }
    // Clicks each on its own, the last a double click.
    void ClicksEndedByDoubleClick(const std::vector<wxPoint2DDouble>& points)
    {
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            m_drive.AwaitClickOfItsOwn();
            EXPECT_TRUE(m_drive.ClickAt(points[i].m_x, points[i].m_y));
        }
        m_drive.AwaitClickOfItsOwn();
        EXPECT_TRUE(m_drive.DoubleClickAt(points.back().m_x, points.back().m_y));
    }
    // A shape as the rectangle and ellipse tools draw it, with the tool of
    // the bars of that window: a click, a move, a click.
    void ClickMoveClick(wxWindow& bars, int tool, const wxPoint2DDouble& from, const wxPoint2DDouble& to)
    {
        m_drive.ClickTool(bars, tool);
        m_drive.AwaitClickOfItsOwn();
        EXPECT_TRUE(m_drive.ClickAt(from.m_x, from.m_y));
        EXPECT_TRUE(m_drive.MoveTo((from.m_x + to.m_x) / 2, (from.m_y + to.m_y) / 2));
        m_drive.AwaitClickOfItsOwn();
        EXPECT_TRUE(m_drive.ClickAt(to.m_x, to.m_y));
    }
    void Rectangle(const wxPoint2DDouble& from, const wxPoint2DDouble& to)
    {
        ClickMoveClick(m_drive.Frame(), CmdMenu_PushTool_DrawRectangle().GetId(), from, to);
    }
    // The area of the drawing in sight.
    wxRect2DDouble InSight()
    {
        const d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        return wxRect2DDouble(drawer->GetVisibleMinX(), drawer->GetVisibleMinY(),
                              drawer->GetVisibleMaxX() - drawer->GetVisibleMinX(),
                              drawer->GetVisibleMaxY() - drawer->GetVisibleMinY());
    }
    static wxPoint2DDouble VertexOf(const d2aCanvasObject& line, size_t index)
    {
        const auto& polyline = static_cast<const d2aPolylineL&>(line);
        wxPoint2DDouble point = polyline.GetSegments()->Item(index)->GetPoint();
        line.GetTransformMatrix().TransformPoint(point);
        return point;
    }
};

// A rectangle, a polyline ended by a double click, then the select tool:
// both stay where they were drawn, each one step of the history.
TEST_F(DrawingTools, APolylineEndedByDoubleClickStaysWhenTheSelectToolComes)
{
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    const double x = view.m_x + view.m_width / 4, y = view.m_y + view.m_height / 2;
    const double step = view.m_width / 6;
    const size_t before = Steps();
    Rectangle({x, y - 2 * step}, {x + step, y - step});
    const std::vector<wxPoint2DDouble> points = {{x, y}, {x + step, y + step}, {x + 2 * step, y}};
    m_drive.ClickTool(CmdMenu_PushTool_DrawPolylineL().GetId());
    ClicksEndedByDoubleClick(points);
    m_drive.Shot("polyline-ended-by-double-click");
    m_drive.ClickTool(CmdMenu_PushTool_Ma1().GetId());
    ProgramDriver::Settle(20);
    m_drive.Shot("polyline-then-select-tool");
    EXPECT_EQ(Shapes("d2aRect").size(), 1u) << "the rectangle is gone";
    const std::vector<d2aCanvasObject*> lines = Shapes("d2aPolylineL");
    ASSERT_EQ(lines.size(), 1u) << "the polyline is gone";
    const double near = view.m_width / 25;
    EXPECT_NEAR(VertexOf(*lines[0], 0).m_x, points[0].m_x, near) << "the polyline moved";
    EXPECT_NEAR(VertexOf(*lines[0], 0).m_y, points[0].m_y, near) << "the polyline moved";
    EXPECT_EQ(Steps(), before + 2) << "the shapes are not a step each of the history";
    m_drive.ClickTool(wxID_UNDO);
    EXPECT_TRUE(Shapes("d2aPolylineL").empty()) << "undo did not take the polyline back";
    EXPECT_EQ(Shapes("d2aRect").size(), 1u) << "undo took the rectangle with the polyline";
    m_drive.ClickTool(wxID_REDO);
    EXPECT_EQ(Shapes("d2aPolylineL").size(), 1u) << "redo did not bring the polyline back";
    CloseProjectUnsaved();
}

// A rectangle, then the text tool: the first text typed is shown and kept.
TEST_F(DrawingTools, TextTypedRightAfterARectangleIsKept)
{
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    const double x = view.m_x + view.m_width / 4, y = view.m_y + view.m_height / 3;
    Rectangle({x, y}, {x + view.m_width / 4, y + view.m_height / 6});
    m_drive.ClickTool(CmdMenu_PushTool_DrawText().GetId());
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.ClickAt(x, y + view.m_height / 3));
    for (const char key : std::string("hallo"))
        m_drive.Key(key);
    m_drive.Shot("text-typed-after-rectangle");
    m_drive.ClickTool(CmdMenu_PushTool_Ma1().GetId());
    ProgramDriver::Settle(20);
    m_drive.Shot("text-then-select-tool");
    const std::vector<d2aCanvasObject*> texts = Shapes("d2aText");
    ASSERT_EQ(texts.size(), 1u) << "the text is gone";
    EXPECT_EQ(static_cast<d2aText*>(texts[0])->GetText(), "hallo");
    EXPECT_EQ(Shapes("d2aRect").size(), 1u) << "the rectangle is gone";
    CloseProjectUnsaved();
}

// In the symbol editor: a rectangle, a polyline ended by a double click, an
// ellipse, then the select tool. Each shape stays where it was drawn, and
// the stored symbol holds all three.
TEST_F(DrawingTools, TheSymbolEditorKeepsEveryShapeWhereItWasDrawn)
{
    ASSERT_TRUE(NewProject());
    bool drawn = false;
    const LibraryFilePtr file = InNewSymbol("Zeichnen", "Kessel", [&](ZoDrawingEditorModal& editor) {
        const wxRect2DDouble view = InSight();
        const double x = view.m_x + view.m_width / 5, y = view.m_y + view.m_height / 5;
        const double step = view.m_width / 8;
        ClickMoveClick(editor, CmdMenu_PushTool_DrawRectangle().GetId(), {x, y}, {x + step, y + step});
        m_drive.ClickTool(editor, CmdMenu_PushTool_DrawPolylineL().GetId());
        const std::vector<wxPoint2DDouble> line = {{x + 2 * step, y}, {x + 3 * step, y + step}, {x + 4 * step, y}};
        ClicksEndedByDoubleClick(line);
        ClickMoveClick(editor, CmdMenu_PushTool_DrawEllipse().GetId(), {x + step, y + 3 * step},
                       {x + 2 * step, y + 4 * step});
        m_drive.ClickTool(editor, CmdMenu_PushTool_MaSymbol1().GetId());
        ProgramDriver::Settle(20);
        m_drive.Shot("symbol-editor-shapes", &editor);
        EXPECT_EQ(Shapes("d2aRect").size(), 1u) << "the rectangle is gone";
        EXPECT_EQ(Shapes("d2aEllipse").size(), 1u) << "the ellipse is gone";
        const std::vector<d2aCanvasObject*> lines = Shapes("d2aPolylineL");
        EXPECT_EQ(lines.size(), 1u) << "the polyline is gone";
        if (lines.size() == 1) {
            const double near = view.m_width / 25;
            EXPECT_NEAR(VertexOf(*lines[0], 0).m_x, line[0].m_x, near) << "the polyline moved";
            EXPECT_NEAR(VertexOf(*lines[0], 0).m_y, line[0].m_y, near) << "the polyline moved";
        }
        drawn = true;
    });
    ASSERT_TRUE(file);
    ASSERT_TRUE(drawn) << "the symbol editor did not come";
    d2aCameleon* element = nullptr;
    for (d2aCameleon* stored : file->GetElements())
        if (stored->GetName() == "Kessel")
            element = stored;
    ASSERT_TRUE(element) << "the symbol was not stored";
    ASSERT_TRUE(element->GetSymbol(false) && element->GetSymbol(false)->GetDrawing());
    std::multiset<std::string> kinds;
    for (const d2aCanvasObjectPtr& child :
         *element->GetSymbol(false)->GetDrawing()->GetRootObject()->GetChildObjectList())
        if (child && !child->GetRelease())
            kinds.insert(wxString(child->GetClassInfo()->GetClassName()).utf8_string());
    EXPECT_EQ(kinds.count("d2aRect"), 1u);
    EXPECT_EQ(kinds.count("d2aPolylineL"), 1u);
    EXPECT_EQ(kinds.count("d2aEllipse"), 1u);
    CloseProjectUnsaved();
}

} // namespace
