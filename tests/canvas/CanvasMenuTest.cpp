// The canvas menus driven as the user drives them: a menu event with the
// item's id sent to the processor of a drawing shown in a canvas of a
// frame, its dialogs answered, then the model and the history checked.
#include "CanvasTestObjects.h"
#include "StToolTestSupport.h"

#include <ModalDrive.h>
#include <TestSupport.h>
#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/dialogs/d2aTextPropDlg.h>
#include <derav2a/canvas/src/dialogs/fontdlg2.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>
#include <derav2a/canvas/src/drawing/d2aToolIds.h>
#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawRectangleTool.h>
#include <derav2a/canvas/src/edit/d2aMultiEditTool.h>
#include <derav2a/canvas/src/edit/d2aRecursiveEditTool.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawSelectFirst.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawZoomFirst.h>
#include <derav2a/canvas/src/mastertool/d2aMasterSingleClick.h>
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>
#include <derav2a/canvas/src/measure/d2aMeasureDlg.h>
#include <derav2a/canvas/src/measure/d2aMeasureTool.h>
#include <derav2a/canvas/src/pathsettings/d2aPathSettings.h>
#include <derav2a/canvas/src/settings/d2aSettings.h>
#include <derav2a/canvas/src/snap/d2aCoordinateEntry.h>
#include <derav2a/canvas/src/sttool2/d2aSelectTool.h>
#include <derav2a/canvas/src/transdlg/d2aTransDlg.h>
#include <derav2a/general/d2aComEvent.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/numdlg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

using pelkotest::ModalAnswers;

namespace
{

// Planted in the error list before an event is sent; whether it is still there afterwards tells if
// the processor showed the errors.
const d2aError MarkerError{"CanvasMenuTestMarker", "marker"};

// Runs the menu tests on a wide view, 800 by 600, so that width and height can be told apart in
// the zoom tests. The base fixture supplies the canvas, the processor and the tool controller;
// this class adds the activation, the sending of menu events and a short text notation for boxes
// and their selection.
class CanvasMenuTest : public sttooltest::StToolFixture
{
protected:
    CanvasMenuTest() : sttooltest::StToolFixture(sttooltest::ToolSetup{false, 1, wxSize(800, 600)})
    {
        // The processor acts on the active drawing part. Without this the menu events would be
        // taken and do nothing, as WithoutActivePartNothingHappens shows.
        d2aCanvasGlobals->SetActiveDrawingPart(Kit().Part());
        TheGeneralGlobal->ClearErrors();
    }
    ~CanvasMenuTest() override
    {
        // Runs before the base fixture's destructor, so the globals give up the part while the
        // fixture still exists.
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        TheGeneralGlobal->ClearErrors();
    }

    // The two answers are independent: an event can be taken without the errors being shown, as
    // happens when a dialog is cancelled or no part is active.
    struct Outcome {
        bool skipped;
        bool flushed;
    };
    // Sends the menu event; whether it went on to the next handler, and
    // whether the errors reported before were shown (flushed) by it.
    Outcome Send(int id)
    {
        TheGeneralGlobal->ReportError(MarkerError);
        wxCommandEvent event(wxEVT_MENU, id);
        // ProcessEvent returns false when no handler took the event or the one that ran skipped
        // it, which is what the menu's later handlers depend on.
        const bool processed = Processor()->ProcessEvent(event);
        // Read before the list is cleared below, as the clearing would make every event look
        // flushed.
        const bool flushed = d2aGeneralGlobal::GetErrors().empty();
        TheGeneralGlobal->ClearErrors();
        return {!processed, flushed};
    }
    Outcome Send(d2aMenuIdItem& item) { return Send(item.GetId()); }

    // Boxes named by the letters, 20 apart; a letter followed by '*' is
    // selected.
    void AddBoxes(const std::string& letters)
    {
        // The position moves on per box, not per character: "a*b" gives a selected at 0 and b at
        // 20, with the star consumed by the extra increment of the index.
        double x = 0;
        for (std::size_t n = 0; n < letters.size(); ++n) {
            auto* box = new canvastest::Box(wxString(letters[n]), x, 0, 10, 10);
            Drawing()->Append(box);
            if (n + 1 < letters.size() && letters[n + 1] == '*') {
                box->SetSelected(true);
                ++n;
            }
            x += 20;
        }
    }
    // The live children with '*' after the selected ones.
    std::string Flags() const
    {
        // Keeps the order of the children, so a change of stacking shows up as well as a change of
        // selection: "b c a*" means that a is last in the list and selected.
        std::string text;
        for (d2aCanvasObject* shape : Shapes()) {
            text += (text.empty() ? "" : " ") + shape->GetName().ToStdString();
            if (shape->GetSelected())
                text += '*';
        }
        return text;
    }
    // The number of commands in the history's root group; a test that compares it with a fixed
    // number must start from an empty history or count on from its earlier steps.
    std::size_t Steps() const { return Processor()->GetRootGroup()->GetCommands().size(); }
    d2aDrawer2D* Drawer() { return Kit().Part()->GetDrawer2D(); }
};

// The first control of the class among the window's descendants.
template <class C> C* FindIn(wxWindow* window)
{
    // Searches depth first and tries a child before that child's own descendants. The result is
    // null when no control of the class is there, and the callers here use it unchecked, so the
    // dialog must have one.
    for (wxWindow* child : window->GetChildren()) {
        if (auto* found = wxDynamicCast(child, C))
            return found;
        if (C* deeper = FindIn<C>(child))
            return deeper;
    }
    return nullptr;
}

// A number typed into the toolkit's number prompt, then OK.
void AnswerNumber(ModalAnswers& answers, long value)
{
    pelkotest::Drive<wxNumberEntryDialog>(
        answers, [value](wxNumberEntryDialog& dialog) { FindIn<wxSpinCtrl>(&dialog)->SetValue(int(value)); },
        wxID_OK);
}

// A real number typed into the double entry dialog, then OK.
ModalAnswers::Answer TypeReal(const wxString& text)
{
    // Captures the text by value, since the answer runs later, when the dialog is up and this
    // function has long returned.
    return [text](wxDialog* dialog) {
        // ChangeValue sets the text without sending a text event, unlike SetValue.
        FindIn<wxTextCtrl>(dialog)->ChangeValue(text);
        // The press goes through the dialog's own handlers, so its checks run and the return code
        // is the one it chose itself.
        wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
        press.SetEventObject(dialog);
        dialog->ProcessWindowEvent(press);
        return dialog->GetReturnCode();
    };
}

TEST_F(CanvasMenuTest, FrameSkipsWhatItDoesNotKnowAndShowsErrorsOfWhatItDid)
{
    d2aConnectionGenerator* routes = Habitat()->GetConnectionGenerator();
    // The two Manhattan ids set the route method and still let the event go on, so their rows
    // expect a skip together with a changed method. The straight and grid ids do the same work but
    // end the event and show the errors. The expected methods 5, 8, 0 and 2 differ from row to
    // row, so a method left over from the row before cannot pass for the new one.
    struct Case {
        int id;
        bool skipped;
        bool flushed;
        int route; // -1: not a route method
    } cases[] = {
        {wxID_HIGHEST + 4711, true, false, -1},
        // A push-tool id that no push-tool entry knows.
        {CmdMenu_PushTool_RenderImageZoom().GetId(), true, false, -1},
        {CmdMenu_RouteMethod_ManhattanSegments().GetId(), true, false, 5},
        {CmdMenu_RouteMethod_ManhattanEndSegmentsConvertAndStay().GetId(), true, false, 8},
        {CmdMenu_RouteMethod_StraightSegment().GetId(), false, true, 0},
        {CmdMenu_RouteMethod_GridRouting().GetId(), false, true, 2},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Send(c.id);
        EXPECT_EQ(outcome.skipped, c.skipped) << c.id;
        EXPECT_EQ(outcome.flushed, c.flushed) << c.id;
        if (c.route >= 0) {
            EXPECT_EQ(routes->GetRouteMethod(), c.route) << c.id;
        }
    }
    // The ids other handlers do the work of only count as handled.
    AddBoxes("a*b");
    // The accessors are taken as function pointers and called in the loop, because each returns a
    // reference to its menu item and references cannot stand in a list.
    for (d2aMenuIdItem& (*item)() :
         {&CmdMenu_Drawing_FileClose, &CmdMenu_ChangeCanvasObjectStyle, &CmdMenu_SetSnapFeatures,
          &CmdMenu_SetSnapFeature, &CmdMenu_SetStroke, &CmdMenu_SetFill, &CmdMenu_SetStrokeColour,
          &CmdMenu_SetFillColour, &CmdMenu_SetContourWidth, &CmdMenu_SetPathType, &CmdMenu_SetCursor,
          &CmdMenu_SetRelativeStart, &CmdMenu_AddMeasurement, &CmdMenu_ClearMeasurements,
          &CmdMenu_Selected_ConvertPathToPolygon, &CmdMenu_PopTool, &CmdMenu_InsertGroupRef,
          &CmdMenu_ShowDlgPropEdit}) {
        const Outcome outcome = Send(item());
        EXPECT_FALSE(outcome.skipped) << item().GetName();
        EXPECT_TRUE(outcome.flushed) << item().GetName();
    }
    // Counting as handled must not touch the model: a is still selected and no command was
    // recorded.
    EXPECT_EQ(Flags(), "a* b");
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(CanvasMenuTest, WithoutActivePartNothingHappens)
{
    AddBoxes("ab");
    // Takes back the activation made by the fixture after the boxes are there, so the commands
    // would have something to act on if they ran.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    for (d2aMenuIdItem& (*item)() :
         {&CmdMenu_Selected_SelectAll, &CmdMenu_Drawing_FileNew, &CmdMenu_PushTool_Select}) {
        const Outcome outcome = Send(item());
        EXPECT_FALSE(outcome.skipped) << item().GetName();
        // The event is taken, yet the marker stays: the processing ends before the point where
        // errors are shown.
        EXPECT_FALSE(outcome.flushed) << item().GetName();
    }
    EXPECT_EQ(Flags(), "a b");
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(CanvasMenuTest, SelectionCommandsAreOneStepThatUndoRestores)
{
    // The order of the names is the order of the children. To the top moves the selected box to
    // the end, "a*bc" to "b c a*"; to the back moves it to the front, "abc*" to "c* a b".
    struct Case {
        d2aMenuIdItem& (*item)();
        const char* before;
        const char* after;
        std::size_t steps;
    } cases[] = {
        {&CmdMenu_Selected_SelectAll, "ab", "a* b*", 1},
        {&CmdMenu_Selected_SelectAll_NoUndo, "ab", "a* b*", 0},
        {&CmdMenu_Selected_DeSelectAll, "a*b*", "a b", 1},
        {&CmdMenu_Selected_Delete, "a*bc*", "b", 1},
        {&CmdMenu_Selected_ToTop, "a*bc", "b c a*", 1},
        {&CmdMenu_Selected_ToBack, "abc*", "c* a b", 1},
    };
    for (const Case& c : cases) {
        // Both the children and the history start empty for each row, as the step counts are
        // absolute and a box of an earlier row would appear in the flags.
        Root()->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
        Processor()->ClearCommands();
        AddBoxes(c.before);
        const std::string before = Flags();
        EXPECT_FALSE(Send(c.item()).skipped) << c.item().GetName();
        EXPECT_EQ(Flags(), c.after) << c.item().GetName();
        EXPECT_EQ(Steps(), c.steps) << c.item().GetName();
        // The row that selects without undo leaves no command, so there is nothing to take back.
        if (c.steps) {
            ASSERT_TRUE(Processor()->Undo());
            EXPECT_EQ(Flags(), before) << c.item().GetName();
        }
    }
    Root()->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
    Processor()->ClearCommands();
    AddBoxes("a*b*c");
    Send(CmdMenu_Selected_Group());
    // The boxes a and b are now inside one new group, which together with c makes two children of
    // the root.
    EXPECT_EQ(Shapes().size(), 2u);
    EXPECT_EQ(Steps(), 1u);
}

TEST_F(CanvasMenuTest, LayerPromptTakesUpTo32765)
{
    // A fill set by hand beforehand, so that the later check can tell the layer's own style from a
    // style merely left alone.
    Habitat()->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    ModalAnswers answers;
    AnswerNumber(answers, 32765);
    Send(CmdMenu_SetLayer());
    EXPECT_EQ(Habitat()->GetLayer(), 32765);
    // With the layer's style, not the red one set before.
    EXPECT_NE(Habitat()->GetFill().GetColour(), *wxRED);

    // One above the limit: the prompt is followed by a message box, and the second answer closes
    // it. If the number were accepted, that answer would be left over and the check of the
    // remaining ones would fail.
    AnswerNumber(answers, 32766);
    answers.Then(wxID_OK);
    Send(CmdMenu_SetTarget());
    EXPECT_EQ(answers.Titles().back(), "Layers");
    EXPECT_NE(Habitat()->GetTarget(), 32766);
    EXPECT_EQ(answers.Remaining(), 0u);
}

TEST_F(CanvasMenuTest, WireFrameAlternatesBetweenItsTwoStyles)
{
    // Starts from neither of the two styles. The first switch goes to 0x40204, the second to
    // 0x40201, so switching twice does not return to the starting value.
    Kit().Part()->SetDrawStyle(0x40200);
    Send(CmdMenu_SetDrawWireFrame());
    EXPECT_EQ(Kit().Part()->GetDrawStyle(), 0x40204u);
    Send(CmdMenu_SetDrawWireFrame());
    EXPECT_EQ(Kit().Part()->GetDrawStyle(), 0x40201u);
}

// Zooms once from units per pixel 1 at the origin; the new units per
// pixel and how far the visible minimum moved.
struct Zoomed {
    // The units per pixel after the zoom, and the shift of the visible minimum in world units; a
    // negative shift means that more is seen to the left or on the side of lower y.
    double upp, dx, dy;
    double w, h; // the window's client size at the zoom
};
Zoomed ZoomOnce(canvastest::CanvasGestureKit& kit, d2aCanvasCommandProcessor* processor, d2aMenuIdItem& item)
{
    // Every call starts again from one unit per pixel at the origin, so a zoom measured earlier
    // has no part in the next result.
    kit.Canvas()->SetMappingUpp(0, 0, 1, 1);
    d2aDrawer2D* drawer = kit.Part()->GetDrawer2D();
    const double x0 = drawer->GetVisibleMinX();
    const double y0 = drawer->GetVisibleMinY();
    // Taken before the event, since the expected shifts are fractions of the window as it was when
    // the zoom began.
    const wxSize client = kit.Canvas()->GetClientSize();
    wxCommandEvent event(wxEVT_MENU, item.GetId());
    processor->ProcessEvent(event);
    return {drawer->GetUppX(), drawer->GetVisibleMinX() - x0, drawer->GetVisibleMinY() - y0, double(client.x),
            double(client.y)};
}

// Zoom factor 1.5 from units per pixel 1: x moves by the larger side of the
// window, y by its height; around the selection y too by the larger side.
TEST_F(CanvasMenuTest, ZoomByFactorMovesXByTheLargerSide)
{
    // With a larger side of 800 pixels the view grows from 800 to 1200 units; half of the extra
    // 400 goes to each side, so the minimum moves by -200, a quarter of that side.
    Zoomed z = ZoomOnce(Kit(), Processor(), CmdMenu_ZoomOut2());
    // With equal sides the checks below could not tell which side was used.
    ASSERT_GT(z.w, z.h);
    EXPECT_NEAR(z.upp, 1.5, 1e-9);
    EXPECT_NEAR(z.dx, -0.25 * z.w, 1e-6);
    EXPECT_NEAR(z.dy, -0.25 * z.h, 1e-6);
    // Zooming in by 1.5 leaves two thirds of the range visible, so a third is lost, a sixth on
    // each side: about 133 units for a side of 800.
    z = ZoomOnce(Kit(), Processor(), CmdMenu_ZoomIn2());
    EXPECT_NEAR(z.upp, 2.0 / 3, 1e-9);
    EXPECT_NEAR(z.dx, z.w / 6, 1e-6);
    EXPECT_NEAR(z.dy, z.h / 6, 1e-6);
    // A selection wide enough to stay near the centre after the zoom.
    auto* wide = new canvastest::Box("wide", -600, 290, 2000, 20);
    Drawing()->Append(wide);
    wide->SetSelected(true);
    z = ZoomOnce(Kit(), Processor(), CmdMenu_ZoomIn2CondSelected());
    EXPECT_NEAR(z.dx, z.w / 6, 1e-6);
    // Here y moves by a sixth of the width, where the plain zoom above moved it by a sixth of the
    // height.
    EXPECT_NEAR(z.dy, z.w / 6, 1e-6);
}

// The counterpart with the sides exchanged, 400 by 600, to show that the zoom takes the larger
// side and not simply the width.
class TallCanvasMenuTest : public sttooltest::StToolFixture
{
protected:
    TallCanvasMenuTest() : sttooltest::StToolFixture(sttooltest::ToolSetup{false, 1, wxSize(400, 600)})
    {
        d2aCanvasGlobals->SetActiveDrawingPart(Kit().Part());
    }
    ~TallCanvasMenuTest() override { d2aCanvasGlobals->SetActiveDrawingPart(nullptr); }
};

// In a view higher than wide the larger side is the height, for x too.
TEST_F(TallCanvasMenuTest, ZoomOutOfATallViewMovesXByItsHeight)
{
    const Zoomed z = ZoomOnce(Kit(), Processor(), CmdMenu_ZoomOut2());
    ASSERT_GT(z.h, z.w);
    // For a height of 600 the shift is -150; taking the width of 400 would give -100.
    EXPECT_NEAR(z.dx, -0.25 * z.h, 1e-6);
    EXPECT_NEAR(z.dy, -0.25 * z.h, 1e-6);
}

TEST_F(CanvasMenuTest, ZoomAroundTheSelectionCentresOnItWhenFarOff)
{
    AddBoxes("abcdefghijklmnopqrstuvwxyz");
    // Box z is the 26th, at 25 times 20, so it stands at 500 to 510 and well off the centre of the
    // view.
    for (d2aCanvasObject* shape : Shapes())
        shape->SetSelected(shape->GetName() == "z");
    Kit().Canvas()->SetMappingUpp(0, 0, 1, 1);
    Send(CmdMenu_ZoomIn2CondSelected());
    // At two thirds of a unit per pixel an 800 pixel wide view shows about 533 units, and these
    // must now lie around 505. The tolerance of one unit allows for rounding in the mapping.
    const d2aBoundingBox visible = Drawer()->GetVisibleBbox();
    // The selected box (500..510) is in the middle of the view now.
    EXPECT_NEAR((visible.GetMinX() + visible.GetMaxX()) / 2, 505, 1);
    EXPECT_NEAR(Drawer()->GetUppX(), 2.0 / 3, 1e-9);
}

TEST_F(CanvasMenuTest, SnapSwitchesBackAndForth)
{
    // The snap switch belongs to the restriction engine, so the habitat is given one first.
    Habitat()->SetRestrictionEngine(new d2aRestrictionEngine);
    d2aRestrictionEngine* engine = Habitat()->GetRestrictionEngine();
    // The starting state is read and not assumed, so the test holds whichever way a new engine is
    // set.
    const bool before = engine->GetSnap();
    Send(CmdMenu_SetSnap());
    EXPECT_NE(engine->GetSnap(), before);
    Send(CmdMenu_SetSnap());
    EXPECT_EQ(engine->GetSnap(), before);
}

TEST_F(CanvasMenuTest, NormalizeFactorInsideItsBoundsOnly)
{
    // The rows build on each other: 0.5 is accepted first, and the refused 0 and 10000 must then
    // leave that 0.5 in place. Both bounds are themselves outside the permitted range.
    struct Case {
        const char* typed;
        double scale;
        bool refused;
    } cases[] = {{"0.5", 0.5, false}, {"0", 0.5, true}, {"10000", 0.5, true}};
    for (const Case& c : cases) {
        ModalAnswers answers;
        answers.Then(TypeReal(c.typed));
        // A refusal brings up a message box, which needs an answer of its own; the check that no
        // answers remain proves that it appeared.
        if (c.refused)
            answers.Then(wxID_OK);
        Send(CmdMenu_SetNormalizeFactor());
        EXPECT_EQ(Drawing()->GetNormalizeScale(), c.scale) << c.typed;
        EXPECT_EQ(answers.Remaining(), 0u) << c.typed;
        if (c.refused) {
            EXPECT_EQ(answers.Titles().back(), "Normalize") << c.typed;
        }
    }
}

TEST_F(CanvasMenuTest, RotationPromptRefusesItsBounds)
{
    AddBoxes("a*");
    // The history is not cleared between the rows, so the single step of -179.5 is still counted
    // in the later ones, and a refused angle must add nothing to it.
    struct Case {
        const char* typed;
        bool refused;
        std::size_t steps;
    } cases[] = {{"-179.5", false, 1}, {"-180", true, 1}, {"180", true, 1}};
    for (const Case& c : cases) {
        ModalAnswers answers;
        answers.Then(TypeReal(c.typed));
        if (c.refused)
            answers.Then(wxID_OK);
        Send(CmdMenu_Selected_Rotate());
        EXPECT_EQ(Steps(), c.steps) << c.typed;
        EXPECT_EQ(answers.Remaining(), 0u) << c.typed;
    }
}

TEST_F(CanvasMenuTest, AlignBottomFollowsTheYAxis)
{
    for (const bool up : {true, false}) {
        Root()->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
        auto* low = new canvastest::Box("low", 0, 0, 10, 10);
        auto* high = new canvastest::Box("high", 20, 20, 10, 10);
        for (canvastest::Box* box : {low, high}) {
            Drawing()->Append(box);
            box->SetSelected(true);
        }
        // The same world boxes are aligned under both directions of the axis, so the expected edge
        // changes while the command stays the same.
        Drawer()->SetYaxis(up);
        // Brings the bounding boxes up to date before the command reads them; the same is done
        // after it, before the test reads them.
        Drawing()->UpdatePendingObjects();
        Send(CmdMenu_Selected_Align_MinY());
        Drawing()->UpdatePendingObjects();
        // The bottom is the lowest y with the axis up, the highest with it
        // down.
        EXPECT_EQ(low->GetAlignmentBbox().GetMinY(), high->GetAlignmentBbox().GetMinY()) << up;
        // The boxes cover 0 to 10 and 20 to 30 in y. With the axis up the higher one comes down to
        // start at 0; with it down the edge at 30 counts, so the low one moves to start at 20.
        EXPECT_EQ(low->GetAlignmentBbox().GetMinY(), up ? 0 : 20) << up;
    }
}

TEST_F(CanvasMenuTest, PushIntoTheOnlyChildOrSaySo)
{
    // As the root's one child the group can be pushed into without being selected.
    auto* group = new d2aCanvasObject(0, 0);
    group->Append(new canvastest::Box("inner"));
    Drawing()->Append(group);
    Send(CmdMenu_PushInto());
    EXPECT_EQ(Kit().Part()->GetShowObject(), group);
    EXPECT_EQ(Kit().Part()->GetShowObjectStackSize(), 1u);
    Send(CmdMenu_PopOut());
    EXPECT_EQ(Kit().Part()->GetShowObject(), Root());

    // The root now has three children and none is selected, so there is no single object to enter;
    // the message says so and the view stays on the root.
    AddBoxes("ab");
    ModalAnswers answers;
    answers.Then(wxID_OK);
    Send(CmdMenu_PushInto());
    EXPECT_EQ(answers.Titles(), std::vector<std::string>{"push into"});
    EXPECT_EQ(Kit().Part()->GetShowObject(), Root());
}

// Pushed into after the user moved it, a group shows its children in its
// own coordinates; a click selects or edits a child where it is drawn, and
// a rectangle drawn inside lands where it was drawn.
TEST_F(CanvasMenuTest, AMovedGroupPushedIntoIsClickedAndDrawnIntoWhereItIsShown)
{
    auto* group = new d2aCanvasObject(0, 0);
    auto* inner = new d2aRect(0, 0, 20, 20);
    inner->SetFill(*wxRED, d2aFILL_SOLID);
    inner->SetEditable(true);
    group->Append(inner);
    group->Append(new d2aRect(100, 100, 20, 20));
    Drawing()->Append(group);
    auto* outside = new d2aRect(300, 300, 20, 20);
    outside->SetEditable(true);
    Drawing()->Append(outside);
    group->SetSelected(true);
    // Moves the selected group by (100, 50). Seen from the root its red rectangle now covers 100
    // to 120 by 50 to 70, while in the group's own coordinates it still covers 0 to 20 both ways.
    ASSERT_TRUE(
        Processor()->Submit(new d2aCommand_MoveMask(Root(), 100, 50, -1, 0, d2aCanvasOFlags::Selected)));
    Kit().Idle();
    // An edit tool busy outside follows the view into the group, as the
    // master tool below it does.
    const d2aSmrtPtr<d2aMasterDrawSelectFirst> master = new d2aMasterDrawSelectFirst(Contr());
    Contr()->SetTopTool(master.Get());
    auto* follower = Push(new d2aRecursiveEditTool(Contr(), 0, true));
    // Falls on the rectangle outside the group, which makes the edit tool busy with an object the
    // view is about to leave.
    Kit().Click(310, 310);
    ASSERT_TRUE(follower->GetBusy());
    // The root has two children, so the command needs the selection to know which one to enter,
    // and the click just before went to the other one.
    group->SetSelected(true);
    Send(CmdMenu_PushInto());
    ASSERT_EQ(Kit().Part()->GetShowObject(), group);
    Kit().Idle();
    // Given in the group's coordinates: the tool must have left the outside rectangle and now find
    // the inner one at 0 to 20.
    Kit().Click(10, 10);
    EXPECT_TRUE(inner->GetEditing());
    Contr()->StopAllTools(false);
    Kit().Idle();
    // Redraws everything before the buffer is read, so the pixels show the state after the tools
    // were stopped.
    Kit().Part()->Update(d2aUPD_ALL | d2aUPD_AREAS);
    const wxImage shown = Drawer()->GetBuffer().ConvertToImage();
    const wxPoint drawn = Kit().ToPixel(10, 10);
    // The point (10, 10) shifted by the group's move. Full green there means that no red was
    // drawn, so the children are not shown at their place in the root.
    const wxPoint moved = Kit().ToPixel(110, 60);
    EXPECT_EQ(wxColour(shown.GetRed(drawn.x, drawn.y), shown.GetGreen(drawn.x, drawn.y), 0), *wxRED);
    EXPECT_EQ(shown.GetGreen(moved.x, moved.y), 255);

    const auto mastering = [this, &master] { Contr()->SetTopTool(master.Get()); };
    const auto selecting = [this] { Push(new d2aSelectTool(Contr()))->SetStandardStyle(true); };
    const auto editing = [this] { Push(new d2aRecursiveEditTool(Contr(), 0, true)); };
    // Selecting and editing both count, because the tools of the table react to a click in
    // different ways.
    const auto taken = [inner] { return inner->GetSelected() || inner->GetEditing(); };
    // Each tool is tried where the rectangle is drawn and where it would stand with the group's
    // move of (100, 50) added. The point (210, 110) has the move added twice and catches a tool
    // that converts a position once too often.
    struct Case {
        const char* name;
        std::function<void()> push;
        double x, y;
        bool takesInner;
    } const cases[] = {
        {"the master selects where drawn", mastering, 10, 10, true},
        {"the master selects where it would stand moved", mastering, 110, 60, false},
        {"select where drawn", selecting, 10, 10, true},
        {"select where it would stand moved", selecting, 110, 60, false},
        {"select at twice the move", selecting, 210, 110, false},
        {"edit where drawn", editing, 10, 10, true},
        {"edit where it would stand moved", editing, 110, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away what the row before left selected; otherwise a row that expects no hit would
        // fail on the earlier one.
        inner->SetSelected(false);
        c.push();
        Kit().Move(c.x, c.y);
        Kit().Click(c.x, c.y);
        EXPECT_EQ(taken(), c.takesInner);
        Contr()->StopAllTools(false);
        Kit().Idle();
    }

    Push(new d2aDrawRectangleTool(Contr()));
    // The first click sets one corner and the second the opposite one, with a motion between them
    // as a user would make it.
    Kit().Click(30, 40);
    Kit().Move(50, 45);
    Kit().Click(50, 45);
    // The new rectangle must be a child of the group shown, so it is looked for at the end of the
    // group's list and not of the root's.
    auto* drawnRect = wxDynamicCast(group->GetChildObjectList()->back().Get(), d2aRect);
    ASSERT_TRUE(drawnRect && drawnRect != inner);
    // Stored as drawn. Had the group's move been taken off, the corner would be at (-70, -10).
    EXPECT_EQ(drawnRect->GetPosition(), wxPoint2DDouble(30, 40));
    Contr()->SetTopTool(nullptr);
}

TEST_F(CanvasMenuTest, DiagramNotWantedEndsWithoutShowingErrors)
{
    const d2aSmrtPtr<d2aCameleon> cameleon(new d2aCameleon("c"));
    ASSERT_TRUE(cameleon->GetDrawing());
    Kit().Part()->SetShowObject(cameleon->GetDrawing()->GetRootObject());
    ModalAnswers answers;
    // Declines the question whether a diagram is to be made.
    answers.Then(wxID_NO);
    const Outcome outcome = Send(CmdMenu_ShowDiagram());
    EXPECT_FALSE(outcome.skipped);
    EXPECT_FALSE(outcome.flushed);
    // Asks for the diagram with false, and finds that none came into being through the refused
    // command.
    EXPECT_FALSE(cameleon->GetDiagram(false));
    // Turns the view back to the fixture's root before the cameleon whose drawing it showed goes
    // out of scope.
    Kit().Part()->SetShowObject(Root());
}

TEST_F(CanvasMenuTest, NewDrawingForgetsTheHistory)
{
    AddBoxes("a*b");
    Send(CmdMenu_Selected_Delete());
    ASSERT_EQ(Steps(), 1u);
    // Taken after the deletion, so the one change expected below is that of the new drawing alone.
    const std::int32_t changes = Drawing()->GetModificationCount();
    Send(CmdMenu_Drawing_FileNew());
    EXPECT_EQ(Flags(), "");
    EXPECT_EQ(Steps(), 0u);
    EXPECT_EQ(Drawing()->GetModificationCount(), changes + 1);
}

TEST_F(CanvasMenuTest, CancelledFileDialogEndsAtOnce)
{
    ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    const Outcome outcome = Send(CmdMenu_Drawing_FileOpen());
    // One dialog and no more: cancelling is not an error and brings up no message after it.
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_FALSE(outcome.skipped);
    EXPECT_FALSE(outcome.flushed);
    // A name that names no file changes nothing.
    AddBoxes("a");
    EXPECT_FALSE(Processor()->OpenDrawingFile("/no/such/drawing.cvg"));
    EXPECT_EQ(Flags(), "a");
}

TEST_F(CanvasMenuTest, MissingDialogsSaySo)
{
    // The snap dialog edits a restriction engine, which this habitat lacks.
    ModalAnswers answers;
    answers.Then(wxID_OK);
    // Even though there is no dialog to show, the command runs to its end and shows the errors,
    // unlike a cancelled one.
    EXPECT_TRUE(Send(CmdMenu_ShowDlgSnap()).flushed);
    EXPECT_EQ(answers.Shown(), 1u);
    // The failed attempt must not leave an entry among the kept dialogs.
    EXPECT_FALSE(d2aSharedDialogs::Get(d2aSharedDialog::Snap));
}

// Sends the update event by which a menu asks for an entry's state and returns the check mark. An
// event that no handler touched reads as unchecked, so a false alone does not prove that the entry
// was looked at.
bool Checked(d2aCanvasCommandProcessor* processor, d2aMenuIdItem& item, bool* enabled = nullptr)
{
    wxUpdateUIEvent event(item.GetId());
    processor->ProcessEvent(event);
    if (enabled)
        *enabled = event.GetEnabled();
    return event.GetChecked();
}

TEST_F(CanvasMenuTest, PushToolEntriesPushAndShowTheirTool)
{
    // Select2 pushes a select tool without the standard style. The entries of both variants show
    // it checked, as they do not look at the style, while the zoom entry stays clear.
    Send(CmdMenu_PushTool_Select2());
    auto* select = wxDynamicCast(Contr()->GetFirstTool(), d2aSelectTool);
    ASSERT_TRUE(select);
    EXPECT_FALSE(select->GetStandardStyle());
    EXPECT_TRUE(Checked(Processor(), CmdMenu_PushTool_Select()));
    EXPECT_TRUE(Checked(Processor(), CmdMenu_PushTool_Select2()));
    EXPECT_FALSE(Checked(Processor(), CmdMenu_PushTool_Zoom()));

    // The entry without the one-shot suffix is checked for the one-shot tool too, but a splined
    // line does not check the plain polyline entry.
    Send(CmdMenu_PushTool_DrawPolylineL_Splined_OneShot());
    ASSERT_TRUE(wxDynamicCast(Contr()->GetFirstTool(), d2aDrawPolylineLTool));
    EXPECT_TRUE(Contr()->GetFirstTool()->GetOneShot());
    EXPECT_TRUE(Checked(Processor(), CmdMenu_PushTool_DrawPolylineL_Splined()));
    EXPECT_FALSE(Checked(Processor(), CmdMenu_PushTool_DrawPolylineL()));

    // A name that stands for no tool pushes none, and says so.
    const d2aBaseTool* top = Contr()->GetFirstTool();
    // The id counts as handled although no tool comes of it; the reported error and the unchanged
    // first tool show what happened.
    EXPECT_TRUE(Processor()->PushToolById(PushTool_DragNew));
    EXPECT_EQ(d2aGeneralGlobal::GetErrors().back(), d2aError_NoTool);
    EXPECT_EQ(Contr()->GetFirstTool(), top);
    // The pop id goes through the same method and takes the first tool off the stack.
    EXPECT_TRUE(Processor()->PushToolById(PopTool));
    EXPECT_NE(Contr()->GetFirstTool(), top);

    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    // Starts as true so that the false below must come from the event and not from the variable.
    bool enabled = true;
    EXPECT_FALSE(Checked(Processor(), CmdMenu_PushTool_Select(), &enabled));
    EXPECT_FALSE(enabled);
}

// A tool made from another (copy from drag, wire from polyline, polyline
// from polygon) shows its own entry checked, not its base tool's as well.
TEST_F(CanvasMenuTest, APushToolEntryIsCheckedOnlyForTheToolItPushes)
{
    // One entry to push, and the entries of related tools that must stay clear while it is in
    // front.
    struct Row {
        d2aMenuIdAccessor pushed;
        std::vector<d2aMenuIdAccessor> unchecked;
    };
    const Row rows[] = {
        {&CmdMenu_PushTool_Copy, {&CmdMenu_PushTool_Drag, &CmdMenu_PushTool_Drag_OneShot}},
        {&CmdMenu_PushTool_DragOriginal, {&CmdMenu_PushTool_Drag}},
        {&CmdMenu_PushTool_CopyMulti, {&CmdMenu_PushTool_DragMulti}},
        {&CmdMenu_PushTool_DrawWirePolylineL,
         {&CmdMenu_PushTool_DrawPolylineL, &CmdMenu_PushTool_DrawPolylineL_Splined,
          &CmdMenu_PushTool_DrawPolygonL, &CmdMenu_PushTool_DrawPolygonL_Splined}},
        {&CmdMenu_PushTool_DrawPolylineL,
         {&CmdMenu_PushTool_DrawPolygonL, &CmdMenu_PushTool_DrawPolygonL_Splined}},
    };
    for (const Row& row : rows) {
        // The tools pile up on one another from row to row; that does no harm, because an entry's
        // state follows the first tool, the one pushed last.
        Send(row.pushed());
        EXPECT_TRUE(Checked(Processor(), row.pushed())) << row.pushed().GetName();
        for (const d2aMenuIdAccessor other : row.unchecked)
            EXPECT_FALSE(Checked(Processor(), other())) << row.pushed().GetName() << " " << other().GetName();
    }
    // The tools themselves still show both of their entries.
    Send(CmdMenu_PushTool_Drag());
    EXPECT_TRUE(Checked(Processor(), CmdMenu_PushTool_Drag_OneShot()));
    Send(CmdMenu_PushTool_DrawPolygonL());
    EXPECT_TRUE(Checked(Processor(), CmdMenu_PushTool_DrawPolygonL_Splined()));
}

TEST_F(CanvasMenuTest, EditAndMeasureEntriesPushTheirTools)
{
    const std::pair<d2aMenuIdAccessor, wxClassInfo*> rows[] = {
        {&CmdMenu_PushTool_RecursiveEdit, wxCLASSINFO(d2aRecursiveEditTool)},
        {&CmdMenu_PushTool_MultiEdit_OneShot, wxCLASSINFO(d2aMultiEditTool)},
        {&CmdMenu_PushTool_Measure, wxCLASSINFO(d2aMeasureTool)},
    };
    for (const auto& [item, info] : rows) {
        // Sent directly and not through Send, which plants a marker and clears the list
        // afterwards. Here the list must be empty because the push reported nothing.
        wxCommandEvent event(wxEVT_MENU, item().GetId());
        Processor()->ProcessEvent(event);
        EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty()) << item().GetName();
        d2aBaseTool* top = Contr()->GetFirstTool();
        // Compares the class itself; a dynamic cast would accept a tool derived from the expected
        // one as well.
        ASSERT_TRUE(top && top->GetClassInfo() == info) << item().GetName();
    }
    EXPECT_TRUE(Contr()->GetFirstTool()->GetActive());
    // The measure entry shows its tool checked, and the polyline's not.
    EXPECT_TRUE(Checked(Processor(), CmdMenu_PushTool_Measure()));
    EXPECT_FALSE(Checked(Processor(), CmdMenu_PushTool_DrawPolylineL()));
}

TEST_F(CanvasMenuTest, UpdateStatesFollowTheView)
{
    wxUpdateUIEvent save(CmdMenu_Drawing_FileSave().GetId());
    // The processor passes the update event of the save entry on, so ProcessEvent reports it as
    // not handled.
    EXPECT_FALSE(Processor()->ProcessEvent(save)); // left to later handlers
    bool enabled = true;
    // Deleting needs a selection: the entry is disabled in the empty drawing and enabled as soon
    // as a selected box is there.
    Checked(Processor(), CmdMenu_Selected_Delete(), &enabled);
    EXPECT_FALSE(enabled);
    AddBoxes("a*");
    Checked(Processor(), CmdMenu_Selected_Delete(), &enabled);
    EXPECT_TRUE(enabled);
    // One of the two styles that the wire frame command switches between.
    Kit().Part()->SetDrawStyle(0x40204);
    EXPECT_TRUE(Checked(Processor(), CmdMenu_SetDrawWireFrame()));
}

} // namespace

namespace
{

TEST_F(CanvasMenuTest, MasterToolReplacesTheWholeStack)
{
    // Puts a tool on the stack first, so that its absence afterwards shows that the master
    // replaced the stack and was not just set beneath it.
    Send(CmdMenu_PushTool_Select());
    ASSERT_TRUE(Contr()->GetFirstTool());
    Send(CmdMenu_SetMasterTool_TagGroups_WireMode_DlgMode());
    auto* master = wxDynamicCast(Contr()->GetTopTool(), d2aMasterTagGroups3);
    ASSERT_TRUE(master);
    // The first tool is the one in front and the top tool the master at the base; when they are
    // the same object, nothing is stacked on the master.
    EXPECT_EQ(Contr()->GetFirstTool(), master);
    EXPECT_TRUE(master->GetWireEditMode());
    // The menu sets all three dialog settings, the push entry two.
    EXPECT_TRUE(master->GetDlgEdit() && master->GetDlgModal() && master->GetDlgWithText());
    // Both entries are checked for this one master, although neither names the dialog mode: the
    // states of the master entries do not tell these variants apart.
    EXPECT_TRUE(Checked(Processor(), CmdMenu_SetMasterTool_TagGroups()));
    EXPECT_TRUE(Checked(Processor(), CmdMenu_SetMasterTool_TagGroups_WireMode()));

    Send(CmdMenu_PushTool_TagGroups_DlgMode());
    auto* pushed = wxDynamicCast(Contr()->GetFirstTool(), d2aMasterTagGroups3);
    ASSERT_TRUE(pushed);
    // The pushed tool is a second object in front of the master, which is not reused or changed.
    EXPECT_NE(pushed, master);
    EXPECT_TRUE(pushed->GetDlgEdit() && pushed->GetDlgModal());
    EXPECT_FALSE(pushed->GetDlgWithText() || pushed->GetWireEditMode());
    EXPECT_TRUE(Checked(Processor(), CmdMenu_PushTool_TagGroups_DlgMode()));
    // Unlike the master entries, the push entries do tell the variants apart, so the plain one
    // stays clear for a tool in dialog mode.
    EXPECT_FALSE(Checked(Processor(), CmdMenu_PushTool_TagGroups()));
}

TEST_F(CanvasMenuTest, TheOtherEditModesMakeTheirMasterTool)
{
    const std::pair<d2aMenuIdItem*, const wxClassInfo*> modes[] = {
        {&CmdMenu_SetMasterTool_SelectFirst(), wxCLASSINFO(d2aMasterDrawSelectFirst)},
        {&CmdMenu_SetMasterTool_ZoomFirst(), wxCLASSINFO(d2aMasterDrawZoomFirst)},
        {&CmdMenu_SetMasterTool_SingleClick(), wxCLASSINFO(d2aMasterSingleClick)},
    };
    for (const auto& [item, info] : modes) {
        SCOPED_TRACE(item->GetName());
        // Gives every mode a tool to clear away, which the stack size of one then confirms.
        Send(CmdMenu_PushTool_Select());
        Send(*item);
        ASSERT_TRUE(Contr()->GetTopTool());
        EXPECT_EQ(Contr()->GetTopTool()->GetClassInfo(), info);
        EXPECT_EQ(Contr()->GetFirstTool(), Contr()->GetTopTool());
        EXPECT_EQ(Contr()->GetToolStack().size(), 1u);
        // The single-click entry's state is left to the handlers after the
        // processor: its update event passes on untouched.
        wxUpdateUIEvent update(item->GetId());
        const bool handled = Processor()->ProcessEvent(update);
        const bool singleClick = info == wxCLASSINFO(d2aMasterSingleClick);
        EXPECT_EQ(handled, !singleClick);
        EXPECT_EQ(update.GetChecked(), !singleClick);
        // These masters are of other classes than the tag group one, so its entry must not be
        // checked for them.
        EXPECT_FALSE(Checked(Processor(), CmdMenu_SetMasterTool_TagGroups()));
        const auto* base = wxDynamicCast(Contr()->GetTopTool(), d2aMasterDrawBase);
        ASSERT_TRUE(base);
        // Multi edit is switched off for the select- and zoom-first modes.
        EXPECT_EQ(base->GetAllowMultiEdit(), info == wxCLASSINFO(d2aMasterSingleClick));
    }
}

} // namespace

namespace
{

// Stands in for a click on the button with this id, sent to the dialog's handlers with the button
// as the event's source, as the toolkit would send it.
void PressIn(wxDialog& dialog, int id)
{
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetEventObject(dialog.FindWindow(id));
    dialog.GetEventHandler()->ProcessEvent(press);
}

TEST_F(CanvasMenuTest, TransformIsOneStepOnOkeAndNoneOnCancel)
{
    AddBoxes("a*b");
    // The button that hides comes first and must leave the history empty; the one that applies
    // then adds the single step. The other way round the hiding round would still count that step.
    for (const int button : {d2aTransDlg::ID_HIDE, d2aTransDlg::ID_APPLY}) {
        ModalAnswers answers;
        answers.Then([button](wxDialog* shown) {
            // Queued and not done at once: the answer returns wxID_NONE first, and the field is
            // filled and the button pressed when the pending calls are run.
            shown->CallAfter([shown, button] {
                wxDynamicCast(shown->FindWindow("x"), wxTextCtrl)->ChangeValue("5");
                PressIn(*static_cast<wxDialog*>(shown), button);
            });
            return static_cast<int>(wxID_NONE);
        });
        Send(CmdMenu_Selected_Transform());
        EXPECT_EQ(Steps(), button == d2aTransDlg::ID_APPLY ? 1u : 0u) << button;
    }
}

TEST_F(CanvasMenuTest, KeptTransformDialogAppliesEachTime)
{
    AddBoxes("a*");
    Send(CmdMenu_ShowDlgTrans());
    auto* dialog = wxDynamicCast(d2aSharedDialogs::Get(d2aSharedDialog::Transform), d2aTransDlg);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(Checked(Processor(), CmdMenu_ShowDlgTrans()));
    wxDynamicCast(dialog->FindWindow("x"), wxTextCtrl)->ChangeValue("7");
    // Each press applies the typed 7 anew and is a step of its own, so the box goes from 0 to 7
    // and then to 14.
    PressIn(*dialog, d2aTransDlg::ID_APPLY);
    PressIn(*dialog, d2aTransDlg::ID_APPLY);
    EXPECT_EQ(Steps(), 2u);
    Drawing()->UpdatePendingObjects();
    EXPECT_NEAR(Shapes().front()->GetAlignmentBbox().GetMinX(), 14, 1e-9);
    Send(CmdMenu_ShowDlgTrans());
    EXPECT_FALSE(dialog->IsShown());
    Send(CmdMenu_ShowDlgTrans());
    // Hiding keeps the window; the third command shows the same object again and makes no new one.
    EXPECT_EQ(d2aSharedDialogs::Get(d2aSharedDialog::Transform), dialog);
    // Empties the slot, so a later test does not find the dialog of this one.
    d2aSharedDialogs::Set(d2aSharedDialog::Transform, nullptr);
}

TEST_F(CanvasMenuTest, TypedDisplacementMovesOrCopiesTheSelection)
{
    AddBoxes("a*");
    // Where the tools left the cursor does not count: a relative entry is
    // the displacement itself, as an absolute one is.
    for (const bool copy : {false, true}) {
        // Set again in both rounds, since the command puts the position back to the origin, as
        // checked at the end of the round.
        Habitat()->SetCursorPosition(wxPoint2DDouble(100, 200));
        ModalAnswers answers;
        answers.Then([copy](wxDialog* shown) {
            shown->CallAfter([shown, copy] {
                auto* entry = static_cast<d2aCoordinateEntry*>(shown);
                // The move and the copy use different settings of the absolute or relative choice,
                // so both are covered, and both must read the numbers as a plain displacement.
                entry->GetAbsRel()->SetSelection(copy ? 0 : 1);
                entry->GetFirstEntry()->ChangeValue("6");
                // The fraction is dropped and not rounded: 3.9 moves by 3.
                entry->GetSecondEntry()->ChangeValue("3.9");
                PressIn(*shown, d2aCoordinateEntry::ID_APPLY);
            });
            return static_cast<int>(wxID_NONE);
        });
        Send(copy ? CmdMenu_Selected_CopyXY() : CmdMenu_Selected_MoveXY());
        EXPECT_EQ(Habitat()->GetCursorPosition(), wxPoint2DDouble(0, 0));
    }
    Drawing()->UpdatePendingObjects();
    EXPECT_EQ(Steps(), 2u);
    ASSERT_EQ(Shapes().size(), 2u);
    // Whole numbers: moved by (6, 3), then a copy of it by (6, 3) more.
    std::vector<std::pair<double, double>> corners;
    for (d2aCanvasObject* shape : Shapes())
        corners.emplace_back(shape->GetAlignmentBbox().GetMinX(), shape->GetAlignmentBbox().GetMinY());
    // Sorted because the order of the original and its copy in the drawing is not what is tested.
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, (std::vector<std::pair<double, double>>{{6, 3}, {12, 6}}));
}

TEST_F(CanvasMenuTest, SnapDialogIsToggledAndKept)
{
    // Without an engine the command would show a message and no dialog, as in MissingDialogsSaySo.
    Habitat()->SetRestrictionEngine(new d2aRestrictionEngine);
    Send(CmdMenu_ShowDlgSnap());
    wxWindow* dialog = d2aSharedDialogs::Get(d2aSharedDialog::Snap);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsShown());
    Send(CmdMenu_ShowDlgSnap());
    EXPECT_FALSE(dialog->IsShown());
    // The check mark follows whether the dialog is visible, not whether it exists.
    EXPECT_FALSE(Checked(Processor(), CmdMenu_ShowDlgSnap()));
    Send(CmdMenu_ShowDlgSnap());
    EXPECT_EQ(d2aSharedDialogs::Get(d2aSharedDialog::Snap), dialog);
    EXPECT_TRUE(dialog->IsShown());
    d2aSharedDialogs::Set(d2aSharedDialog::Snap, nullptr);
}

TEST_F(CanvasMenuTest, KeptDialogsAreToggledAndKept)
{
    // One row per kept dialog: its menu entry, the slot it is kept in and the class expected
    // there.
    const std::tuple<d2aMenuIdAccessor, d2aSharedDialog, wxClassInfo*> rows[] = {
        {&CmdMenu_ShowDlgMeasure, d2aSharedDialog::Measure, wxCLASSINFO(d2aMeasureDlg)},
        {&CmdMenu_ShowDlgPathSettings, d2aSharedDialog::PathSettings, wxCLASSINFO(d2aPathSettings)},
        {&CmdMenu_ShowDlgSettings, d2aSharedDialog::Settings, wxCLASSINFO(d2aSettings)},
    };
    for (const auto& [item, slot, info] : rows) {
        // Three sends in a row show, hide and show again; the unchanged pointer in the slot proves
        // that the window was kept in between.
        Send(item());
        wxWindow* dialog = d2aSharedDialogs::Get(slot);
        ASSERT_TRUE(dialog && dialog->IsKindOf(info)) << item().GetName();
        EXPECT_TRUE(dialog->IsShown());
        Send(item());
        EXPECT_FALSE(dialog->IsShown());
        Send(item());
        EXPECT_EQ(d2aSharedDialogs::Get(slot), dialog);
        EXPECT_TRUE(dialog->IsShown());
        d2aSharedDialogs::Set(slot, nullptr);
    }
}

} // namespace

namespace
{

// Two colours that cannot be confused, so the colour in the dialog tells whether it started from
// the habitat's fill or from the text style's.
const wxColour HabitatRed(200, 0, 0);
const wxColour TemplateBlue(0, 0, 200);

// Texts of the shown drawing, the first ones selected.
d2aText* AddText(d2aDrawing* drawing, const wxString& name, bool selected, int alignment)
{
    auto* text = new d2aText(name);
    drawing->Append(text);
    text->SetAlignment(alignment);
    text->SetSelected(selected);
    return text;
}

// The anchor buttons have consecutive ids counted from the first, so an index gives both the id
// and, through the dialog, the button that acts as the source.
void PressAnchor(d2aTextPropDlg& dialog, int index)
{
    wxCommandEvent press(wxEVT_BUTTON, d2aTextPropDlg::ID_ALIGN_FIRST + index);
    press.SetEventObject(dialog.GetAnchor(index));
    dialog.GetEventHandler()->ProcessEvent(press);
}

} // namespace

// Only texts count: a selected box leaves the habitat's current styles to
// be shown and changed, and nothing goes into the history.
TEST_F(CanvasMenuTest, TextChangesWithoutSelectedTextEditTheHabitatsCurrentStyles)
{
    AddBoxes("a*");
    d2aHabitat* habitat = Drawing()->GetHabitat();
    d2aText* style = habitat->GetTextTemplateObject();
    ASSERT_TRUE(style);
    // Both fills are kept here and put back at the end, as the test overwrites them.
    const d2aFill ownBefore = habitat->GetOwnFill();
    const d2aFill styleBefore = style->GetFill();
    // With the text template switched off, the fill the habitat hands out is its own and not the
    // template's.
    habitat->SetTextTemplateInUse(false);
    habitat->SetFill(d2aFill(HabitatRed, d2aFILL_SOLID));
    style->SetFill(d2aFill(TemplateBlue, d2aFILL_SOLID));
    ModalAnswers answers;
    wxColour shown;
    pelkotest::Drive<d2aTextPropDlgExt>(
        answers, [&](d2aTextPropDlgExt& dialog) { shown = dialog.m_extFill.GetFill().GetColour(); }, wxID_OK);
    EXPECT_FALSE(Send(CmdMenu_Selected_SetTextChanges()).skipped);
    EXPECT_EQ(answers.Shown(), 1u);
    // Red and not blue: the dialog was filled from the habitat's current fill.
    EXPECT_EQ(shown, HabitatRed);
    // OK without a change: the text style takes the current fill, which
    // stays as it was.
    EXPECT_EQ(style->GetFill().GetColour(), HabitatRed);
    EXPECT_EQ(habitat->GetOwnFill().GetColour(), HabitatRed);
    EXPECT_EQ(Steps(), 0u);
    habitat->SetTextTemplateInUse(true);
    habitat->SetFill(ownBefore);
    style->SetFill(styleBefore);
}

TEST_F(CanvasMenuTest, TextFontActionChangesTheSelectedTextsOrElseTheTextStyle)
{
    d2aText* chosen = AddText(Drawing(), "a", true, 1);
    d2aText* other = AddText(Drawing(), "b", false, 1);
    // The upper left anchor, aligned on the text's baseline.
    const int upperLeft = (9 | wxBASELINE_CONTRA) & ~wxBASELINE;
    int presetAlignment = -1;
    {
        // In a block of its own, so these answers are gone before the second dialog gets a set of
        // answers for itself.
        ModalAnswers answers;
        pelkotest::Drive<d2aTextPropDlg>(
            answers,
            [&](d2aTextPropDlg& dialog) {
                presetAlignment = dialog.GetAlignment();
                PressAnchor(dialog, 0);
            },
            wxID_OK);
        Send(CmdMenu_Selected_SetTextChanges2());
    }
    // The dialog opened with the alignment of the selected text.
    EXPECT_EQ(presetAlignment, 1);
    EXPECT_EQ(chosen->GetAlignment(), upperLeft);
    // The text that was not selected keeps its alignment.
    EXPECT_EQ(other->GetAlignment(), 1);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_FALSE(chosen->GetBin2());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(chosen->GetAlignment(), 1);

    // A text of a fixed style is not collected: the text style changes.
    chosen->SetFixedStyle(true);
    d2aText* style = Drawing()->GetHabitat()->GetTextTemplateObject();
    const int styleBefore = style->GetAlignment();
    const std::size_t steps = Steps();
    // Reset so that a value left from the first dialog cannot pass for one read from the second.
    presetAlignment = -1;
    ModalAnswers global;
    pelkotest::Drive<d2aTextPropDlg>(
        global,
        [&](d2aTextPropDlg& dialog) {
            presetAlignment = dialog.GetAlignment();
            PressAnchor(dialog, 3);
        },
        wxID_OK);
    Send(CmdMenu_Selected_SetTextChanges2());
    EXPECT_EQ(global.Shown(), 1u);
    EXPECT_EQ(presetAlignment, styleBefore);
    // Anchor 3 gives 1 where anchor 0 gave 9, with the same treatment of the baseline flags.
    EXPECT_EQ(style->GetAlignment(), (1 | wxBASELINE_CONTRA) & ~wxBASELINE);
    EXPECT_EQ(chosen->GetAlignment(), 1);
    // The count was taken after the undo above; a change of the text style adds nothing to the
    // history.
    EXPECT_EQ(Steps(), steps);
    style->SetAlignment(styleBefore);
}

TEST_F(CanvasMenuTest, SetFontStartsFromTheDefaultFontAndChangesTheTextStyleOnly)
{
    // Selected on purpose: this command must leave even a selected text alone and change the style
    // for texts to come.
    d2aText* text = AddText(Drawing(), "a", true, 1);
    d2aText* style = Drawing()->GetHabitat()->GetTextTemplateObject();
    const d2aFont before = style->GetFont();
    const double textSize = text->GetFont().GetSize();
    ModalAnswers answers;
    int alignment = -1, flags = -1;
    double chosenSize = 0;
    pelkotest::Drive<d2aTextPropDlg>(
        answers,
        [&](d2aTextPropDlg& dialog) {
            alignment = dialog.GetAlignment();
            flags = dialog.GetTextFlags();
            dialog.GetSizeField()->SetValue("37");
            // Read back from the dialog, as the size it makes of the typed 37 is its own affair;
            // the checks below compare with this value.
            chosenSize = dialog.GetFont().GetSize();
        },
        wxID_OK);
    Send(CmdMenu_SetFont());
    EXPECT_EQ(alignment, 9);
    EXPECT_EQ(flags, 0x1a);
    // Makes sure that the size really changed, for otherwise the comparison with the style would
    // hold without the command doing anything.
    EXPECT_NE(chosenSize, before.GetSize());
    EXPECT_DOUBLE_EQ(style->GetFont().GetSize(), chosenSize);
    EXPECT_DOUBLE_EQ(text->GetFont().GetSize(), textSize);
    EXPECT_EQ(Steps(), 0u);
    style->SetFont(before, 0.1);
}

TEST_F(CanvasMenuTest, AddLayerIfMissingAddsANamedLayerOnceAndSignalsEachTime)
{
    d2aLayers* layers = Drawing()->GetLayerSetup();
    ASSERT_TRUE(layers);
    int signals = 0;
    Drawing()->Bind(d2aEVT_COM_EVENT, [&](d2aComEvent& event) {
        signals += event.GetId() == d2aSIG_LAYERS_CHANGED;
        event.Skip();
    });
    const auto typeName = [](const wxString& name) {
        return [name](wxDialog* dialog) {
            auto* entry = wxDynamicCast(dialog, wxTextEntryDialog);
            // A failed expectation is recorded and the dialog cancelled; the fatal gtest checks
            // cannot be used in a function that returns a value.
            EXPECT_TRUE(entry);
            if (!entry)
                return int(wxID_CANCEL);
            EXPECT_EQ(entry->GetTitle(), "Add Layer");
            entry->SetValue(name);
            return int(wxID_OK);
        };
    };
    const std::size_t before = layers->GetLayerIndex().size();
    // The update pass after a change of the table may signal as well.
    for (int round = 0; round < 2; ++round) {
        const int signalled = signals;
        ModalAnswers answers;
        answers.Then(typeName("pipes"));
        EXPECT_FALSE(Send(CmdMenu_AddLayerIfMissing()).skipped);
        EXPECT_EQ(answers.Shown(), 1u);
        EXPECT_EQ(layers->GetLayerIndex().size(), before + 1) << round;
        EXPECT_GT(signals, signalled) << round;
    }
    // Cancelled: nothing, not even the signal.
    Drawing()->UpdatePendingObjects();
    const int signalled = signals;
    ModalAnswers cancelled;
    cancelled.Then(wxID_CANCEL);
    Send(CmdMenu_AddLayerIfMissing());
    EXPECT_EQ(layers->GetLayerIndex().size(), before + 1);
    EXPECT_EQ(signals, signalled);
}

// The layer file prompts open over the frame of the view they were asked
// from, also when another frame is the application's top window.
TEST_F(CanvasMenuTest, LayerFilePromptIsParentedToTheActiveView)
{
    wxWindow* const top = wxTheApp->GetTopWindow();
    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    // Makes the wrong frame the likely parent: a prompt that fell back on the application's top
    // window would open over this one.
    wxTheApp->SetTopWindow(other);
    wxWindow* parent = nullptr;
    ModalAnswers answers;
    answers.Then([&](wxDialog* dialog) {
        parent = dialog->GetParent();
        // Cancels after noting the parent, so no layer file is written.
        return int(wxID_CANCEL);
    });
    Send(CmdMenu_SaveLayersDrawingCurrentDir());
    // Restored before the checks, so the application has its old top window again when the other
    // frame is destroyed.
    wxTheApp->SetTopWindow(top);
    other->Destroy();
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(parent, wxGetTopLevelParent(Kit().Part()->GetDisplayWindow()));
}

TEST_F(CanvasMenuTest, MasterToolEntriesPushTheirToolOnTopAndRecordTheEntry)
{
    const std::pair<d2aMenuIdAccessor, wxClassInfo*> rows[] = {
        {&CmdMenu_PushTool_SingleClick, wxCLASSINFO(d2aMasterSingleClick)},
        {&CmdMenu_PushTool_TagGroups_WireMode, wxCLASSINFO(d2aMasterTagGroups3)},
    };
    for (const auto& [item, info] : rows) {
        EXPECT_FALSE(Send(item()).skipped) << item().GetName();
        const d2aBaseTool* top = Contr()->GetFirstTool();
        ASSERT_TRUE(top) << item().GetName();
        EXPECT_EQ(top->GetClassInfo(), info) << item().GetName();
        // Compared by address: the accessor returns a reference to the one item, and the tool must
        // refer to that same object.
        EXPECT_EQ(&top->GetInitiatingMenuId(), &item()) << item().GetName();
        EXPECT_TRUE(Checked(Processor(), item())) << item().GetName();
    }
}
