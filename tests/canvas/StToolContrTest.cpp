#include "StToolTestSupport.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aToolNames.h>
#include <derav2a/canvas/src/drawtools/d2aDrawRectangleTool.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>

#include <algorithm>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include "ToolkitMessages.h"

using sttooltest::StToolFixture;

namespace
{

class StToolContr : public StToolFixture
{
protected:
    d2aDrawer2D* Drawer() { return Kit().Part()->GetDrawer2D(); }
    void Rectangle(double x0, double y0, double x1, double y1)
    {
        Kit().Click(x0, y0);
        Kit().Move(x1, y1);
        Kit().Click(x1, y1);
    }
};

// A standard tool with a draggable edit copy: the arrow keys of the tool
// base move it.
class StepTool : public d2aStTool
{
public:
    using d2aStTool::d2aStTool;
    void Begin(d2aCanvasObject* object)
    {
        SetTarget(object);
        EnterBusyMode();
        auto* copy = static_cast<d2aCanvasObject*>(object->Clone(clone_deep));
        SetEditCopy(copy);
        AddEditobject(copy);
    }
};

// A tool that writes its name into the frame's status line when it becomes
// the active one, as the program's master tools do.
class StatusTool : public d2aStTool
{
public:
    using d2aStTool::d2aStTool;
    wxString GetToolName() const override { return "below"; }
    void SetActive(bool active) override
    {
        d2aStTool::SetActive(active);
        if (active)
            GetStToolContr()->SetStatusText(wxString(), -1);
    }
};

} // namespace

TEST_F(StToolContr, ARightClickOpensTheMenuAndARightDragPans)
{
    Kit().Click(50, 50, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(Contr()->popups, 1);
    EXPECT_FALSE(Contr()->GetPanning());

    const double minX = Drawer()->GetVisibleMinX();
    const double minY = Drawer()->GetVisibleMinY();
    const std::size_t cursors = Cursors();
    Kit().Press(100, 100, wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(Contr()->GetPanning());
    EXPECT_EQ(Cursors(), cursors + 1);
    Kit().Move(130, 120);
    Kit().Release(130, 120, wxMOUSE_BTN_RIGHT);
    // The drawing follows the mouse.
    EXPECT_DOUBLE_EQ(Drawer()->GetVisibleMinX(), minX - 30);
    EXPECT_DOUBLE_EQ(Drawer()->GetVisibleMinY(), minY - 20);
    EXPECT_EQ(Contr()->popups, 1);
    EXPECT_EQ(Cursors(), cursors);

    Contr()->SetSwitches(d2aStToolContr::NoPopupMenu);
    Kit().Click(50, 50, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(Contr()->popups, 1);
}

TEST_F(StToolContr, EscapePopsTheTopToolAndPushesItAgain)
{
    d2aSmrtPtr<d2aDrawRectangleTool> top = new d2aDrawRectangleTool(Contr());
    Contr()->SetTopTool(top.Get());
    EXPECT_EQ(Contr()->GetFirstTool(), top.Get());
    const std::size_t cursors = Cursors();
    Kit().Key(WXK_ESCAPE);
    EXPECT_EQ(Contr()->GetFirstTool(), top.Get());
    EXPECT_TRUE(top->GetActive());
    EXPECT_EQ(Cursors(), cursors);
    // It draws as before.
    Rectangle(10, 10, 30, 30);
    EXPECT_EQ(Shapes().size(), 1u);
}

// Every tool the framework registers has a name for the status bar, its
// own or its base's; only the bare bases have none.
TEST(ToolNames, EveryToolHasANameForTheStatusBar)
{
    std::vector<wxString> unnamed;
    size_t tools = 0;
    for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext()) {
        if (!info->IsKindOf(wxCLASSINFO(d2aBaseTool)))
            continue;
        ++tools;
        const wxString name = info->GetClassName();
        if (d2aToolNameOf(info).empty() && name != "d2aBaseTool" && name != "d2aStTool" && name != "d2aStDrawTool")
            unnamed.push_back(name);
    }
    EXPECT_GT(tools, 30u);
    EXPECT_TRUE(unnamed.empty()) << "tools without a name: " << wxJoin(wxArrayString(unnamed.size(), unnamed.data()), ' ');
    EXPECT_EQ(d2aToolNameOf(wxCLASSINFO(d2aDrawRectangleTool)), "Draw Rectangle");
    EXPECT_EQ(d2aToolNameOf(wxCLASSINFO(d2aRect)), "") << "a class outside the tools";
}

TEST_F(StToolContr, TheStatusFieldsFollowTheMouse)
{
    Push(new d2aDrawRectangleTool(Contr()));
    Kit().Move(12, 34);
    EXPECT_EQ(Contr()->GetStatusField(0), "12 : 34");
    EXPECT_EQ(Contr()->GetStatusField(1), "  12.0 :   34.0");
    EXPECT_EQ(Contr()->GetStatusField(2), "Draw Rectangle");
    // At the same pixel, another format or another zoom gives other texts.
    Contr()->SetCoordinateFormat("%.2f");
    Contr()->SetStatusText("", -1);
    EXPECT_EQ(Contr()->GetStatusField(1), "12.00 : 34.00");
    Kit().Canvas()->SetMappingUpp(0, 0, 2, 2);
    Contr()->SetStatusText("", -1);
    EXPECT_EQ(Contr()->GetStatusField(0), "12 : 34");
    EXPECT_EQ(Contr()->GetStatusField(1), "24.00 : 68.00");
    Contr()->SetCoordinateFormat("%6.1f");
    Kit().Canvas()->SetMappingUpp(0, 0, 1, 1);

    // A frame with the status line on shows the three fields joined.
    auto* frame = Kit().Frame();
    frame->CreateStatusBar();
    d2aSmrtPtr<d2aStToolContr> framed = new d2aStToolContr(Kit().Part(), frame, true);
    framed->RestoreTopTool(true);
    Kit().Move(5, 6);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "5 : 6 :    5.0 :    6.0 : Zoom in and out");
    framed->SetTopTool(nullptr);
    framed->StopAllTools(true);
}

TEST_F(StToolContr, ZoomsByTwoKeepTheCentreAndAreRecorded)
{
    const wxSize client = Kit().Canvas()->GetClientSize();
    Contr()->ZoomIn2();
    EXPECT_DOUBLE_EQ(Drawer()->GetUppX(), 0.5);
    EXPECT_DOUBLE_EQ(Drawer()->GetVisibleMinX(), client.x * 0.25);
    EXPECT_DOUBLE_EQ(Drawer()->GetVisibleMinY(), client.y * 0.25);
    ASSERT_EQ(m_journal.size(), 1u);
    EXPECT_EQ(m_journal[0],
              wxString::Format("zoom %f %f 0.500000 0.500000 upp", client.x * 0.25, client.y * 0.25));
    // The bars may have come in meanwhile: the client size is read again.
    const double minX = Drawer()->GetVisibleMinX();
    const wxSize now = Kit().Canvas()->GetClientSize();
    Contr()->ZoomOut2();
    EXPECT_DOUBLE_EQ(Drawer()->GetUppX(), 1);
    EXPECT_DOUBLE_EQ(Drawer()->GetVisibleMinX(), minX - now.x * 0.25);
    m_journal.clear();
    Contr()->Zoomout();
    EXPECT_EQ(m_journal, std::vector<wxString>{"zoomout"});
}

namespace
{

class StToolContrTall : public StToolFixture
{
protected:
    StToolContrTall() : StToolFixture({false, 1, wxSize(200, 400)}) {}
};

} // namespace

// A window taller than wide: x moves by a quarter of the client height
// times the units per pixel, y by a quarter of the height; at the mouse too.
TEST_F(StToolContrTall, ZoomByTwoMovesXByTheLargerSide)
{
    d2aDrawer2D* drawer = Kit().Part()->GetDrawer2D();
    const wxSize client = Kit().Canvas()->GetClientSize();
    ASSERT_GT(client.y, client.x);
    Contr()->ZoomIn2();
    EXPECT_DOUBLE_EQ(drawer->GetVisibleMinX(), client.y * 0.25);
    EXPECT_DOUBLE_EQ(drawer->GetVisibleMinY(), client.y * 0.25);
    Kit().Canvas()->SetMappingUpp(0, 0, 1, 1);
    const wxSize now = Kit().Canvas()->GetClientSize();
    Contr()->ZoomOut2();
    EXPECT_DOUBLE_EQ(drawer->GetVisibleMinX(), -now.y * 0.5);
    EXPECT_DOUBLE_EQ(drawer->GetVisibleMinY(), -now.y * 0.5);
}

TEST_F(StToolContr, TheRouteKeyCyclesTheRouteMethods)
{
    using RM = d2aConnectionGenerator::RouteMethod;
    struct Case {
        int from, to;
    };
    const Case cases[] = {
        {RM::StraightSegment, RM::StraightSegmentUnlessPins},
        {RM::StraightSegmentUnlessPins, RM::ManhattanSegments},
        {RM::ManhattanSegments, RM::ManhattanEndSegments},
        {RM::ManhattanEndSegments, RM::ManhattanEndSegmentsStay},
        {RM::ManhattanEndSegmentsStay, RM::ManhattanEndSegmentsConvertAndStay},
        {RM::ManhattanEndSegmentsConvertAndStay, RM::GridRouting},
        {RM::GridRouting, RM::StraightEndSegment},
        {RM::StraightEndSegment, RM::StraightEndSegmentUnlessPins},
        {RM::StraightEndSegmentUnlessPins, RM::StraightSegment},
    };
    auto* generator = new d2aConnectionGenerator;
    Habitat()->SetConnectionGenerator(generator);
    Push(new d2aDrawRectangleTool(Contr()));
    for (const Case& c : cases) {
        generator->SetRouteMethod(c.from);
        Kit().Key('R');
        EXPECT_EQ(generator->GetRouteMethod(), c.to) << c.from;
    }
    const bool reroute = generator->GetRerouteWhileDragging();
    Kit().Key('t');
    EXPECT_NE(generator->GetRerouteWhileDragging(), reroute);
    // Not while a tool is busy.
    Kit().Click(10, 10);
    generator->SetRouteMethod(RM::StraightSegment);
    Kit().Key('R');
    EXPECT_EQ(generator->GetRouteMethod(), RM::StraightSegment);
}

TEST_F(StToolContr, UndoAndRedoKeysAreTakenOnlyWhenNoToolIsBusy)
{
    Push(new d2aDrawRectangleTool(Contr()));
    Rectangle(10, 10, 30, 30);
    ASSERT_EQ(Shapes().size(), 1u);
    // The tool's handler, and with the controller's keys on the controller.
    for (const int switches : {d2aStToolContr::IgnoreKeys, 0}) {
        SCOPED_TRACE(switches);
        Contr()->SetSwitches(switches);
        Kit().Key('Z', wxMOD_CONTROL);
        EXPECT_TRUE(Shapes().empty());
        Kit().Key('Z', wxMOD_CONTROL | wxMOD_SHIFT);
        EXPECT_EQ(Shapes().size(), 1u);
        Kit().Key('Z', wxMOD_CONTROL);
        Kit().Key('Y', wxMOD_CONTROL);
        EXPECT_EQ(Shapes().size(), 1u);
    }
    // While drawing the keys do nothing.
    Contr()->SetSwitches(d2aStToolContr::IgnoreKeys);
    Kit().Click(50, 50);
    Kit().Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(Shapes().size(), 2u);
    EXPECT_TRUE(GroupOpen());
}

TEST_F(StToolContr, ArrowKeysStepTheEditCopyByTheSnapGrid)
{
    struct Case {
        bool yUp;
        int key;
        double dx, dy;
    };
    // A grid of 0 in x is one pixel; the y step follows the y axis.
    const Case cases[] = {
        {false, WXK_LEFT, -1, 0}, {false, WXK_UP, 0, -10},  {true, WXK_UP, 0, 10},
        {true, WXK_DOWN, 0, -10}, {false, WXK_RIGHT, 1, 0},
    };
    auto* engine = new d2aRestrictionEngine;
    engine->SetSnapGrid(d2aUnitValue(0), d2aUnitValue(10));
    Habitat()->SetRestrictionEngine(engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Kit().ResetMapping();
        Kit().Canvas()->SetYaxis(c.yUp);
        StepTool* tool = Push(new StepTool(Contr()));
        d2aSmrtPtr<d2aRect> rect = new d2aRect(0, 0, 5, 5);
        Root()->Append(rect.Get());
        tool->Begin(rect.Get());
        Kit().Key(c.key);
        const wxPoint2DDouble at = tool->GetEditCopy()->GetPosition();
        EXPECT_DOUBLE_EQ(at.m_x, c.dx);
        EXPECT_DOUBLE_EQ(at.m_y, c.dy);
        tool->AbortBusyMode();
        Contr()->StopAllTools(true);
    }
}

TEST_F(StToolContr, TheSnapSuspendKeyHoldsSnapping)
{
    auto* engine = new d2aRestrictionEngine;
    Habitat()->SetRestrictionEngine(engine);
    Contr()->SetSnapSuspendKey(WXK_ALT);
    Push(new d2aDrawRectangleTool(Contr()));
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_ALT;
    EXPECT_TRUE(Kit().Part()->ProcessEvent(down));
    EXPECT_TRUE(engine->GetSnapSuspended());
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = WXK_ALT;
    EXPECT_TRUE(Kit().Part()->ProcessEvent(up));
    EXPECT_FALSE(engine->GetSnapSuspended());
}

TEST_F(StToolContr, StatusNotificationsGoToTheFirstToolOrTheFrame)
{
    int frameNotices = 0;
    auto* frame = Kit().Frame();
    frame->Bind(d2aEVT_COM_EVENT, [&](d2aComEvent& event) {
        if (event.GetId() == sig_changedStatusText)
            ++frameNotices;
    });
    d2aSmrtPtr<d2aStToolContr> framed = new d2aStToolContr(Kit().Part(), frame, false);
    // No tool: nothing is sent.
    framed->SetStatusText("hint", 3);
    EXPECT_EQ(frameNotices, 0);
    EXPECT_EQ(framed->GetStatusField(3), "hint");
    framed->RestoreTopTool(true);
    frameNotices = 0;
    framed->SetStatusText("again", 3);
    EXPECT_EQ(frameNotices, 1);
    framed->SetTopTool(nullptr);
    framed->StopAllTools(true);
}

TEST_F(StToolContr, AnUnfilledNewObjectKeepsItsFillButTakesTheToolsStrokeAndLayer)
{
    d2aDrawRectangleTool* tool = Push(new d2aDrawRectangleTool(Contr()));
    tool->SetStroke(d2aStroke(*wxGREEN, 2, d2aSTROKE_SOLID));
    tool->SetLayer(7);
    d2aSmrtPtr<d2aRect> hollow = new d2aRect(0, 0, 5, 5);
    hollow->SetFill(*wxBLUE, d2aFILL_SOLID);
    hollow->SetFilled(false);
    ASSERT_TRUE(tool->EnterBusyMode());
    tool->AddNewObject(hollow.Get());
    tool->FinishBusyMode(true);
    EXPECT_EQ(hollow->GetFill().GetColour(), *wxBLUE);
    EXPECT_EQ(hollow->GetStroke().GetColour(), *wxGREEN);
    EXPECT_EQ(hollow->GetLayer(), 7);
    EXPECT_EQ(History().size(), 1u);
}

TEST_F(StToolContr, StoppingAllToolsOrRestartingEndsWithTheTopToolOnlyWhenAsked)
{
    d2aSmrtPtr<d2aDrawRectangleTool> top = new d2aDrawRectangleTool(Contr());
    Contr()->SetTopTool(top.Get());
    Contr()->StopAllTools(true);
    EXPECT_EQ(Contr()->GetFirstTool(), nullptr);
    Contr()->ReStart();
    EXPECT_EQ(Contr()->GetFirstTool(), top.Get());
    EXPECT_EQ(Contr()->GetToolStack().size(), 1u);
    // A part that takes another controller lets this one go.
    d2aSmrtPtr<d2aStToolContr> other = new d2aStToolContr(Kit().Part());
    EXPECT_EQ(Contr()->GetFirstTool(), nullptr);
}

namespace
{

// Notes the tool signals it sees after its event handler has had them.
class SignalTool : public d2aStTool
{
public:
    using d2aStTool::d2aStTool;
    std::vector<d2aSignal> seen;
    bool ProcessEvent(wxEvent& event) override
    {
        const bool processed = d2aStTool::ProcessEvent(event);
        if (event.GetEventType() == d2aEVT_COM_EVENT)
            seen.push_back(event.GetId());
        return processed;
    }
};

} // namespace

TEST_F(StToolContr, ThePushSignalReachesTheToolBelowAfterTheSelectionIsCleared)
{
    d2aSmrtPtr<d2aRect> chosen = new d2aRect(0, 0, 5, 5);
    Root()->Append(chosen.Get());
    chosen->SetSelected(true);
    SignalTool* below = Push(new SignalTool(Contr()));
    Push(new d2aDrawRectangleTool(Contr()));
    EXPECT_NE(std::find(below->seen.begin(), below->seen.end(), sig_toolBeforePush), below->seen.end());
    EXPECT_FALSE(chosen->GetSelected());
}

TEST_F(StToolContr, MouseModeBOffersTheMenuOnThePressAndLeavesPressesToTheTools)
{
    Contr()->SetRightButtonPanning(false);
    Push(new d2aDrawRectangleTool(Contr()));
    Kit().Press(50, 50, wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(Contr()->popups, 1);
    Kit().Release(50, 50, wxMOUSE_BTN_RIGHT);
    Kit().Click(10, 10);
    Kit().Click(30, 30);
    EXPECT_EQ(Shapes().size(), 1u);
    // Control and Shift push a one-shot zoom.
    Kit().Move(60, 60, wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_TRUE(wxDynamicCast(Contr()->GetFirstTool(), d2aZoomTool));
}

TEST_F(StToolContr, EscapeWhileIdleIsLeftToOthersByADrawTool)
{
    Contr()->SetSwitches(d2aStToolContr::IgnoreKeys);
    d2aDrawRectangleTool* tool = Push(new d2aDrawRectangleTool(Contr()));
    Kit().Key(WXK_ESCAPE);
    EXPECT_FALSE(Kit().LastProcessed());
    EXPECT_EQ(Contr()->GetFirstTool(), tool);
}

// The first event after a one-shot tool stopped pops it, and the tool below
// shows its status at once: the status bar paints itself then and there.
// Where that event is the canvas's paint (the canvas repaints after the
// dialog the tool opened closed), the toolkit cannot paint the status bar
// inside the paint and drops the program: the pop waits for the paint.
TEST_F(StToolContr, AToolStoppedBeforeAPaintIsPoppedOnceThePaintIsDone)
{
    wxFrame* frame = Kit().Frame();
    wxStatusBar* bar = frame->CreateStatusBar();
    frame->SendSizeEvent();
    Kit().Idle();
    d2aSmrtPtr<d2aStToolContr> framed = new d2aStToolContr(Kit().Part(), frame, true);
    d2aSmrtPtr<StatusTool> below = new StatusTool(framed.Get());
    ASSERT_TRUE(framed->PushTool(below.Get()));
    d2aSmrtPtr<d2aStTool> once = new d2aStTool(framed.Get());
    ASSERT_TRUE(framed->PushTool(once.Get()));
    once->StopTool();
    ASSERT_EQ(framed->GetFirstTool(), once.Get());

    pelkotest::ToolkitMessageCount messages;
    // Exposed, as when a dialog over it closes: the toolkit paints it.
    Kit().Canvas()->wxWindow::Refresh();
    Kit().Canvas()->Update();
    EXPECT_EQ(messages.Count(), 0) << messages.Last();
    EXPECT_EQ(framed->GetFirstTool(), once.Get()) << "popped while the canvas painted";
    // Then, with no other event from the user.
    for (int i = 0; i < 3; ++i)
        wxYield();
    EXPECT_EQ(framed->GetFirstTool(), below.Get());
    EXPECT_TRUE(bar->GetStatusText().EndsWith(": below")) << bar->GetStatusText();
    EXPECT_EQ(messages.Count(), 0) << messages.Last();
    framed->StopAllTools(true);
    frame->SetStatusBar(nullptr);
    bar->Destroy();
}
