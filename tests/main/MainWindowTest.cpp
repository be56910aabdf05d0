// The main window around a project's drawing, as the user meets it: the
// status bar tells what the tool over the drawing tells.
#include "ProgramJourney.h"

#include "common/ConfigPelko.h"
#include "common/TextAlignment.h"
#include "model/ZoHabitat.h"
#include "shell/AppPelko.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRouteData.h>
#include <derav2a/canvas/d2aText.h>

#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/aui/auibar.h>
#include <wx/statusbr.h>

using programtest::ProgramDriver;

namespace
{

class MainWindow : public programtest::ProgramJourney
{
};

TEST_F(MainWindow, TheStatusBarShowsWhatTheToolOverTheDrawingTells)
{
    ASSERT_TRUE(NewProject());
    auto* tools = wxDynamicCast(m_drive.Part()->GetCanvasToolContr(), d2aStToolContr);
    ASSERT_NE(tools, nullptr);
    wxStatusBar* bar = m_drive.Frame().GetStatusBar();
    ASSERT_NE(bar, nullptr);
    bar->SetStatusText(wxString(), 0);

    // The pointer over the drawing: its world position in the first field,
    // the tool's name in the third while the tool tells no size.
    const wxPoint2DDouble at = Middle();
    ASSERT_TRUE(m_drive.MoveTo(at.m_x, at.m_y));
    ProgramDriver::Until([&] { return !bar->GetStatusText(0).empty(); }, 2000);
    EXPECT_TRUE(bar->GetStatusText(0).Contains(" : ")) << bar->GetStatusText(0);
    EXPECT_EQ(bar->GetStatusText(0), tools->GetStatusField(1));
    EXPECT_FALSE(tools->GetStatusField(2).empty());
    EXPECT_EQ(bar->GetStatusText(2), tools->GetStatusField(2));

    struct Told {
        int field;
        const char* text;
        int shownIn;
    };
    for (const Told& told :
         {Told{10, "dx 5 dy 7", 1}, Told{11, "40 x 20", 2}, Told{3, "click to place", 3}}) {
        tools->SetStatusText(told.text, told.field);
        EXPECT_EQ(bar->GetStatusText(told.shownIn), told.text) << "text " << told.field;
    }
    // A size told no more gives the third field back to the tool's name.
    tools->SetStatusText(wxString(), 11);
    EXPECT_EQ(bar->GetStatusText(2), tools->GetStatusField(2));
    m_drive.Shot("status-bar");
    CloseProjectUnsaved();
}

// Zoomed far out, objects under three pixels still show as the rectangle
// of their box instead of vanishing.
TEST_F(MainWindow, TinyObjectsShowAsRectangles)
{
    ASSERT_TRUE(NewProject());
    d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->GetPrimitiveThreshold(), 3);
    EXPECT_TRUE(drawer->GetDrawRectangleAtThreshold());
    CloseProjectUnsaved();
}

// Wires routed on the grid take steps of one millimetre of the drawing.
TEST_F(MainWindow, TheWireRouterStepsOnTheProgramsGrid)
{
    EXPECT_EQ(d2aRouteData::GridDistance, 100.0);
}

// The mode buttons at the right show which mode the drawing is in.
TEST_F(MainWindow, TheModeButtonsShowTheModeInUse)
{
    ASSERT_TRUE(NewProject());
    auto* modes = wxDynamicCast(m_drive.Frame().GetAuiManager().GetPane("tbTools").window, wxAuiToolBar);
    ASSERT_NE(modes, nullptr);
    const int select = CmdMenu_PushTool_Ma1().GetId(), nodes = CmdMenu_PushTool_Ma2().GetId(),
              edit = CmdMenu_PushTool_Ma3().GetId();
    auto shown = [&] {
        modes->UpdateWindowUI();
        std::string on;
        for (int id : {select, nodes, edit})
            on += modes->GetToolToggled(id) ? "x" : "-";
        return on;
    };
    const struct {
        int command;
        const char* shown;
    } steps[] = {{nodes, "-x-"},
                 {edit, "--x"},
                 {select, "x--"},
                 // The symbol editor's modes show as the program's own.
                 {CmdMenu_PushTool_MaSymbol3().GetId(), "--x"},
                 {CmdMenu_PushTool_MaSymbol1().GetId(), "x--"}};
    for (const auto& step : steps) {
        Menu(step.command);
        ProgramDriver::Settle();
        EXPECT_EQ(shown(), step.shown) << step.command;
        EXPECT_TRUE(modes->GetToolEnabled(nodes) && modes->GetToolEnabled(edit));
    }
    CloseProjectUnsaved();
}

// The text alignment chosen in the font dialog is kept in the settings and
// is what new texts get after the next start.
TEST_F(MainWindow, NewTextsTakeTheTextAlignmentStored)
{
    const uint32_t stored = TextAlign_MaxX | TextAlign_MinY;
    const uint32_t before = ConfigPelko::Get()->m_textAlignment;
    ConfigPelko::Get()->m_textAlignment = stored;
    ConfigPelko::Get()->Save();
    ConfigPelko::Get()->m_textAlignment = before;
    AppPelko::Get()->ApplyConfig();
    for (d2aHabitat* habitat : {ZoGetHabitatRgl(), ZoGetHabitatOutRgl()}) {
        ASSERT_NE(habitat->GetTextTemplateObject(), nullptr);
        EXPECT_EQ(habitat->GetTextTemplateObject()->GetAlignment(), int(stored));
    }
    ConfigPelko::Get()->m_textAlignment = before;
    ConfigPelko::Get()->Save();
    AppPelko::Get()->ApplyConfig();
    EXPECT_EQ(ZoGetHabitatRgl()->GetTextTemplateObject()->GetAlignment(), int(before));
}

} // namespace
