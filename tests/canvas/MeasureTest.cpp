// Measuring with the mouse: the tool's presses reach the measure dialog
// through the drawing's command processor, the dialog lists each point
// against the relative start and sums the path.
#include "StToolTestSupport.h"

#include <TestSupport.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/measure/d2aMeasureDlg.h>
#include <derav2a/canvas/src/measure/d2aMeasureTool.h>

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <memory>

namespace
{

struct DestroyWindow {
    void operator()(wxWindow* window) const { window->Destroy(); }
};

class MeasureTest : public sttooltest::StToolFixture
{
protected:
    MeasureTest() { d2aCanvasGlobals->SetActiveDrawingPart(Kit().Part()); }
    ~MeasureTest() override { d2aCanvasGlobals->SetActiveDrawingPart(nullptr); }

    d2aMeasureDlg* Dialog()
    {
        if (!m_dialog)
            m_dialog.reset(new d2aMeasureDlg(Habitat(), nullptr, -1, "Measure"));
        return m_dialog.get();
    }
    void Menu(d2aMenuIdItem& item)
    {
        wxCommandEvent event(wxEVT_MENU, item.GetId());
        Processor()->ProcessEvent(event);
    }
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        for (const wxString& line : Dialog()->GetList()->GetStrings())
            lines.push_back(line.ToStdString());
        return lines;
    }
    std::string Sum() { return Dialog()->GetSum()->GetValue().ToStdString(); }
    void EnterStart(const wxString& x)
    {
        Dialog()->GetXField()->ChangeValue(x);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, d2aMeasureDlg::ID_X);
        enter.SetEventObject(Dialog()->GetXField());
        Dialog()->GetXField()->GetEventHandler()->ProcessEvent(enter);
    }

    std::unique_ptr<d2aMeasureDlg, DestroyWindow> m_dialog;
};

TEST_F(MeasureTest, PressesOfTheToolAreListedAndSummed)
{
    Dialog();
    Menu(CmdMenu_PushTool_Measure());
    ASSERT_TRUE(wxDynamicCast(Contr()->GetFirstTool(), d2aMeasureTool));

    Kit().Click(10, 20);
    EXPECT_EQ(Dialog()->GetXField()->GetValue(), "10");
    EXPECT_EQ(Dialog()->GetYField()->GetValue(), "20");
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Habitat()->GetCursorPosition(), wxPoint2DDouble(10, 20));

    Kit().Click(13, 24);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"(13, 24) non dx:3 dy:4 l:5 angle:53.1301"}));
    EXPECT_EQ(Sum(), "0"); // one point is no path yet
    Kit().Click(13, 30);
    EXPECT_EQ(Lines().back(), "(13, 30) non dx:3 dy:10 l:10.4403 angle:73.3008");
    EXPECT_EQ(Dialog()->GetList()->GetSelection(), 1);
    EXPECT_EQ(Sum(), "6");

    // The annotation beside the mouse: the point and the path so far.
    Kit().Move(13, 34);
    Kit().Idle();
    EXPECT_EQ(Contr()->GetFirstTool()->IsKindOf(wxCLASSINFO(d2aMeasureTool)), true);
    EXPECT_EQ(static_cast<d2aMeasureTool*>(Contr()->GetFirstTool())->GetAnnotationText(),
              "x 13.000 y 34.000 l 15.000");

    // Another start recomputes every line against it.
    EnterStart("0.5");
    EXPECT_EQ(Habitat()->GetMeasureStartX(), 0.5);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"(13, 24) non dx:12.5 dy:4 l:13.1244 angle:17.7447",
                                                 "(13, 30) non dx:12.5 dy:10 l:16.0078 angle:38.6598"}));
    EXPECT_EQ(Sum(), "6");
    // A word there changes nothing.
    EnterStart("half");
    EXPECT_EQ(Habitat()->GetMeasureStartX(), 0.5);
    EXPECT_EQ(Lines().size(), 2u);

    // The double click ends the path: the list empties and the dashed
    // polyline stays in the drawing as one step.
    Kit().DoubleClick(20, 30);
    EXPECT_TRUE(Lines().empty());
    auto* path = OnlyShape<d2aPolylineL>();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->GetStroke().GetStyle(), d2aSTROKE_LONG_DASH);
    EXPECT_EQ(History(), (std::vector<wxString>{"Measure Tool"}));

    // A double click elsewhere starts and ends a path of its own there.
    Kit().DoubleClick(40, 50);
    EXPECT_EQ(Habitat()->GetMeasureStartX(), 40);
    EXPECT_EQ(Habitat()->GetMeasureStartY(), 50);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(MeasureTest, AnglesFromTheStart)
{
    struct Case {
        double x, y;
        const char* line;
    } cases[] = {
        {5, 0, "(5, 0) non dx:5 dy:0 l:5 angle:0"},
        {-5, 0, "(-5, 0) non dx:-5 dy:0 l:5 angle:180"},
        {0, 5, "(0, 5) non dx:0 dy:5 l:5 angle:90"},
        {0, -5, "(0, -5) non dx:0 dy:-5 l:5 angle:-90"},
        {-3, -4, "(-3, -4) non dx:-3 dy:-4 l:5 angle:233.13"},
        {0, 0, "(0, 0) non dx:0 dy:0 l:0 angle:0"},
    };
    for (const Case& c : cases) {
        Dialog()->AddPoint(c.x, c.y);
        EXPECT_EQ(Lines().back(), c.line);
    }
}

TEST_F(MeasureTest, TheListFollowsTheView)
{
    // Made while no view is active, the dialog takes up the one that
    // becomes active.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    Dialog();
    d2aCanvasGlobals->SetActiveDrawingPart(Kit().Part());
    Processor()->AddMeasurement(3, 4);
    EXPECT_EQ(Lines().size(), 1u);

    // Another object shown empties the list; a cleared measurement too.
    auto* group = new d2aCanvasObject;
    Root()->Append(group);
    Kit().Part()->SetShowObject(group);
    EXPECT_TRUE(Lines().empty());
    Processor()->AddMeasurement(3, 4);
    Processor()->ClearMeasurements();
    EXPECT_TRUE(Lines().empty());
    Kit().Part()->SetShowObject(Root());
}

} // namespace
