// A user places a comparison block, wires its output pin to an output
// element and drags the block with its wire, in a real RGL700 program
// drawing with the view's master tool; every gesture is one undo step.
#include "editing/ZoMasterTools/ZoMaster12.h"
#include "ProgramCanvas.h"
#include "editing/ZoMasterTools/ZoDragMultiNewTool.h"
#include "editing/ZoMasterTools/ZoMasterModes.h"
#include "editing/ZoMasterTools/ZoWireTool.h"

#include "dialogs/DialogFont.h"
#include "dialogs/DialogStyle.h"

#include <ModalDrive.h>
#include <TestSupport.h>
#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/dialogs/d2aStyleComboBoxes.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/image.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>

#include <cstring>
#include <sstream>

namespace
{

class ZoMaster12Test : public editingtest::ProgramCanvas
{
protected:
    ZoMaster12Test() { m_master = ZoMaster12::InstallForView(Contr()); }

    d2aHabitat* Habitat() const { return Rgl().GetDrawing()->GetHabitat(); }
    // Mouse points on whole pixels, so that the gestures hit exactly.
    static double OnPixel(double v) { return UnitsPerPixel * std::round(v / UnitsPerPixel); }

    // The templates placed by the tool as a paste places them, dropped by a
    // click at the point; no idle pass follows.
    void DropWithTheTool(const d2aCanvasObjectList& templates, double x, double y)
    {
        auto* tool = new ZoDragMultiNewTool(Contr(), templates, &Rgl());
        tool->SetConnectAfterDrop(false);
        tool->SetOneShot();
        Contr()->PushTool(tool);
        tool->OpenCommandGroupNamed("paste objects and merge IOs");
        Kit().Move(x, y);
        Kit().Click(x, y);
    }

    r700FunkVergleich* PlaceBlockWithTheTool(double x, double y)
    {
        d2aCanvasObjectList templates;
        templates.push_back(Comparison(0, 0).Get());
        DropWithTheTool(templates, x, y);
        Kit().Idle();
        const std::vector<r700FunkVergleich*> blocks = Live<r700FunkVergleich>();
        return blocks.empty() ? nullptr : blocks.back();
    }

    d2aSmrtPtr<ZoMaster12> m_master;
};

} // namespace

TEST_F(ZoMaster12Test, PlaceWireAndDragABlockOneUndoStepEach)
{
    ASSERT_EQ(Contr()->GetFirstTool(), m_master.Get());
    EXPECT_EQ(m_master->GetToolName(), "Edit Dlg");
    r700ZocoAusgang* output = PlaceOutput(1, 12000, 2000);
    std::size_t steps = Steps();

    // Placing: the template at (0, 0) lands at the mouse point.
    r700FunkVergleich* block = PlaceBlockWithTheTool(2000, 2000);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->GetPosition(), wxPoint2DDouble(2000, 2000));
    EXPECT_EQ(Steps(), ++steps);
    EXPECT_EQ(Contr()->GetFirstTool(), m_master.Get());

    // Hovering the block's output pin offers a wire.
    const wxPoint2DDouble from = OutputPin(*block)->GetAbsXY();
    Kit().Move(from.m_x, from.m_y);
    EXPECT_EQ(m_master->GetDecision(), ZoModeWire);
    EXPECT_EQ(m_master->GetHint(), "draw a wire from this pin");
    EXPECT_EQ(m_master->GetCursorId(), d2aCURSOR_PENCIL);

    // A click starts the program's wire tool at the pin; Tab cycles the
    // habitat's mode from 1 to 2 and to 0.
    Habitat()->SetWireMode(1);
    m_master->SetWireMode(1);
    Kit().Click(from.m_x, from.m_y);
    auto* wireTool = wxDynamicCast(Contr()->GetFirstTool(), ZoWireTool);
    ASSERT_TRUE(wireTool);
    EXPECT_TRUE(wireTool->GetBusy());
    Kit().Move(from.m_x + 2000, from.m_y + 1000);
    Kit().Key(WXK_TAB);
    EXPECT_EQ(Habitat()->GetWireMode(), 2);
    Kit().Key(WXK_TAB);
    EXPECT_EQ(Habitat()->GetWireMode(), 0);
    const wxPoint2DDouble to = InputPin(*output)->GetAbsXY();
    Kit().Move(to.m_x, to.m_y);
    Kit().Click(to.m_x, to.m_y);
    Kit().Idle();
    ASSERT_EQ(Wires().size(), 1u);
    d2aWirePolylineL* wire = Wires().front();
    EXPECT_TRUE(OutputPin(*block)->IsConnectedTo(wire->FindBeginPin()));
    EXPECT_TRUE(InputPin(*output)->IsConnectedTo(wire->FindEndPin()));
    EXPECT_EQ(Steps(), ++steps);
    EXPECT_EQ(Contr()->GetFirstTool(), m_master.Get());
    // The next wire starts in the mode the last one ended in.
    EXPECT_EQ(m_master->GetWireMode(), 0);

    // A drag of 4 pixels moves nothing, 5 pixels move the block and the
    // wire follows its pin.
    const d2aBoundingBox box = block->GetBbox();
    const double gx = OnPixel(box.GetMinX() + box.GetWidth() / 2);
    const double gy = OnPixel(box.GetMinY() + box.GetHeight() / 2);
    Kit().Move(gx, gy);
    Kit().Drag(gx, gy, gx + 4 * UnitsPerPixel, gy, 4);
    Kit().Idle();
    EXPECT_EQ(block->GetPosition(), wxPoint2DDouble(2000, 2000));
    EXPECT_EQ(Steps(), steps);
    Kit().Move(gx, gy);
    Kit().Drag(gx, gy, gx + 5 * UnitsPerPixel, gy, 5);
    Kit().Idle();
    EXPECT_EQ(block->GetPosition(), wxPoint2DDouble(2000 + 5 * UnitsPerPixel, 2000));
    EXPECT_EQ(Steps(), ++steps);
    ASSERT_EQ(Wires().size(), 1u);
    EXPECT_TRUE(OutputPin(*block)->IsConnectedTo(Wires().front()->FindBeginPin()));
    EXPECT_EQ(Wires().front()->FindBeginPin()->GetAbsXY(), OutputPin(*block)->GetAbsXY());
    EXPECT_EQ(Wires().front()->FindEndPin()->GetAbsXY(), InputPin(*output)->GetAbsXY());

    // Undo takes the gestures back one by one.
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(block->GetPosition(), wxPoint2DDouble(2000, 2000));
    EXPECT_EQ(Wires().front()->FindBeginPin()->GetAbsXY(), OutputPin(*block)->GetAbsXY());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Wires().empty());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Live<r700FunkVergleich>().empty());
}

// A paste dropped under the mouse: the master brings the drawing up to date
// before it looks at what lies there, so the blocks have their boxes from
// the update pass before any idle, and the view then shows what a redraw of
// all of it shows.
TEST_F(ZoMaster12Test, ADroppedPasteIsUpToDateWhenTheMasterTakesOverAndIsDrawnAsAFullRedrawDrawsIt)
{
    d2aCanvasObjectList templates;
    templates.push_back(Comparison(0, 0).Get());
    templates.push_back(Comparison(6000, 1000).Get());
    DropWithTheTool(templates, 2000, 2000);
    ASSERT_EQ(Contr()->GetFirstTool(), m_master.Get());
    ASSERT_EQ(Live<r700FunkVergleich>().size(), 2u);
    EXPECT_FALSE(Rgl().GetDrawing()->GetUpdatesPending());
    for (r700FunkVergleich* block : Live<r700FunkVergleich>()) {
        EXPECT_FALSE(block->GetPending());
        EXPECT_TRUE(block->GetBbox().GetValid());
        EXPECT_FALSE(block->GetPending());
    }
    const auto shown = [&] {
        Kit().Idle();
        return static_cast<d2aMemDcDrawer*>(Kit().Part()->GetDrawer2D())->GetBuffer().ConvertToImage();
    };
    const wxImage dropped = shown();
    Kit().Part()->Update(d2aUPD_ALL);
    const wxImage redrawn = shown();
    ASSERT_EQ(dropped.GetSize(), redrawn.GetSize());
    EXPECT_EQ(std::memcmp(dropped.GetData(), redrawn.GetData(),
                          std::size_t(dropped.GetWidth()) * dropped.GetHeight() * 3),
              0);
}

// A block dragged past the edge of the view and released there goes back
// to where it was: nothing is deleted and no step is recorded.
TEST_F(ZoMaster12Test, ABlockDroppedOutsideTheViewStaysWhereItWas)
{
    r700FunkVergleich* block = PlaceBlockWithTheTool(2000, 2000);
    ASSERT_TRUE(block);
    // Not selected: the drag moves this one object.
    block->SetSelected(false);
    ExpectADropPastTheRightEdgeTakenBack(*block);
    EXPECT_EQ(Contr()->GetFirstTool(), m_master.Get());
}

TEST_F(ZoMaster12Test, EmptyCanvasAndShiftHints)
{
    Kit().Move(30000, 30000);
    EXPECT_EQ(m_master->GetDecision(), ZoModeSelect);
    EXPECT_EQ(m_master->GetHint(), "click on object, drag rectangle to select objects");
    Kit().Move(30000, 30000, wxMOD_SHIFT);
    EXPECT_EQ(m_master->GetHint(), "click on object or drag rectangle to select extra objects");
    EXPECT_EQ(m_master->GetHitObject(), nullptr);
}

TEST_F(ZoMaster12Test, NoWiringMeansNoPinHints)
{
    r700FunkVergleich* block = PlaceComparison(2000, 2000);
    m_master->SetWiringAllowed(false);
    const wxPoint2DDouble pin = OutputPin(*block)->GetAbsXY();
    Kit().Move(pin.m_x, pin.m_y);
    EXPECT_NE(m_master->GetDecision(), ZoModeWire);
    EXPECT_EQ(m_master->GetHitObject(), block);
}

TEST_F(ZoMaster12Test, RouteKeysAreSwallowed)
{
    for (int key : {'R', 'T', 'r', 't'}) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        m_master->OnKeyDown(event);
        EXPECT_FALSE(event.GetSkipped()) << char(key);
    }
}

TEST_F(ZoMaster12Test, DeleteRemovesTheSelection)
{
    r700FunkVergleich* block = PlaceComparison(2000, 2000);
    block->SetSelected(true);
    const std::size_t steps = Steps();
    Kit().Key(WXK_DELETE);
    EXPECT_TRUE(Live<r700FunkVergleich>().empty());
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_FALSE(block->GetBin2());
}

TEST_F(ZoMaster12Test, ADoubleClickOpensTheModalLineAndFillDialogOnTheObject)
{
    const wxColour red(255, 0, 0), blue(0, 0, 255);
    auto* rect = new d2aRect(4000, 4000, 2000, 2000);
    rect->SetStroke(d2aStroke(red, 1.0, d2aSTROKE_SOLID));
    rect->SetGeneratePins(false);
    Root()->Append(rect);
    Kit().Idle();
    const std::size_t steps = Steps();
    for (int button : {wxID_CANCEL, wxID_OK}) {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<DialogStyle>(
            answers,
            [&](DialogStyle& dialog) {
                EXPECT_EQ(dialog.GetTitle(), "Linie und Füllung");
                EXPECT_EQ(dialog.GetColourBox()->m_colour, red);
                dialog.GetColourBox()->SetColour(blue);
            },
            button);
        Kit().Move(5000, 5000);
        Kit().DoubleClick(5000, 5000);
        EXPECT_EQ(answers.Remaining(), 0u);
        EXPECT_EQ(Contr()->GetFirstTool(), m_master.Get());
    }
    EXPECT_EQ(rect->GetStroke().GetColour(), blue);
    ASSERT_EQ(Steps(), steps + 1);
    Processor()->Undo();
    EXPECT_EQ(rect->GetStroke().GetColour(), red);
}

// A wire drawn a pixel wide at every zoom, given a width of 1 mm in the
// line-and-fill dialog: drawn 1 mm wide, so thicker when zoomed in, and
// saved as that width in the drawing's units.
TEST_F(ZoMaster12Test, AWidthChosenInMillimetresForAPixelWideWireIsAWidthInTheDrawing)
{
    auto* wire = new d2aWirePolylineL();
    wire->AddPoint(2000, 3000);
    wire->AddPoint(10000, 3000);
    wire->SetStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
    Root()->Append(wire);
    Kit().Idle();
    ASSERT_TRUE(wire->GetStroke().GetPixelStroke());
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<DialogStyle>(answers, [](DialogStyle& dialog) {
        // Typed, not confirmed: taken at OK.
        dialog.GetWidthControl()->SetValue("1");
    }, wxID_OK);
    Kit().Move(6000, 3000);
    Kit().DoubleClick(6000, 3000);
    ASSERT_EQ(answers.Remaining(), 0u);
    Kit().Idle();
    const double unitsPerMm = 1 / Rgl().GetDrawing()->GetUnitsScale();
    EXPECT_FALSE(wire->GetStroke().GetPixelStroke());
    EXPECT_NEAR(wire->GetStroke().GetWidth(), unitsPerMm, 1e-3);

    // The band across the wire, in pixels, at two zooms.
    const auto band = [this](double unitsPerPixel) {
        Kit().Canvas()->SetMappingUpp(0, 0, unitsPerPixel, unitsPerPixel);
        Kit().Idle();
        Kit().Part()->Update(d2aUPD_ALL | d2aUPD_AREAS);
        const wxImage shown = Kit().Part()->GetDrawer2D()->GetBuffer().ConvertToImage();
        const int x = Kit().ToPixel(4000, 3000).x;
        int dark = 0;
        // Drawn in black, and selected from the double-click: marked inside.
        for (int y = 0; y < shown.GetHeight(); ++y)
            dark += shown.GetRed(x, y) < 128 || shown.GetBlue(x, y) < 128;
        return dark;
    };
    const double shownMm = band(UnitsPerPixel);
    EXPECT_NEAR(shownMm, unitsPerMm / UnitsPerPixel, 1.5);
    EXPECT_NEAR(band(UnitsPerPixel / 2), 2 * shownMm, 2);

    std::ostringstream file;
    d2aIOHandlerXmlSerOut out;
    ASSERT_TRUE(out.Save(file, wire));
    const std::string text = file.str();
    EXPECT_EQ(text.find("pixelwidth"), std::string::npos) << text;
    EXPECT_NE(text.find(wxString::Format("width=\"%g\"", unitsPerMm).ToStdString()), std::string::npos) << text;
}

TEST_F(ZoMaster12Test, ADoubleClickOnASignalWireOpensNoDialogAndNoEdit)
{
    r700ZocoAusgang* output = PlaceOutput(1, 12000, 2000);
    r700FunkVergleich* block = PlaceComparison(2000, 2000);
    Habitat()->SetWireMode(0);
    m_master->SetWireMode(0);
    const wxPoint2DDouble from = OutputPin(*block)->GetAbsXY(), to = InputPin(*output)->GetAbsXY();
    ClickWire(from, to);
    ASSERT_EQ(Wires().size(), 1u);
    ASSERT_EQ(Wires().front()->GetWireBeginPinClass(), ZoWirePin);
    const std::size_t steps = Steps();
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_OK);
    // On the wire's first segment, away from its pins.
    const d2aWirePolylineL& wire = *Wires().front();
    const d2aVertexList& points = *wire.GetSegments();
    const wxPoint2DDouble a = points.front()->GetPoint(), b = (*std::next(points.begin()))->GetPoint();
    const double x = OnPixel((a.m_x + b.m_x) / 2), y = OnPixel((a.m_y + b.m_y) / 2);
    Kit().Move(x, y);
    Kit().DoubleClick(x, y);
    Kit().Idle();
    EXPECT_EQ(answers.Shown(), 0u);
    EXPECT_EQ(Contr()->GetFirstTool(), m_master.Get());
    EXPECT_EQ(Steps(), steps);
}

TEST_F(ZoMaster12Test, ADoubleClickedTextGetsTheFontDialogWithTheSelectedTextsAsOneGroup)
{
    d2aText* edited = new d2aText("edited");
    d2aText* selected = new d2aText("selected");
    d2aText* left = new d2aText("left");
    for (d2aText* text : {edited, selected, left}) {
        Root()->Append(text);
        text->SetAlignment(9);
    }
    selected->SetSelected(true);
    const std::size_t cursors = Kit().Part()->GetCursorCount();
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<DialogFont>(
        answers, [](DialogFont& dialog) { pelkotest::Choose(dialog.GetAnchor(6013), wxEVT_TOGGLEBUTTON); },
        wxID_OK);
    m_master->EditStyleOrHandles(edited, false, false);
    EXPECT_EQ(answers.Remaining(), 0u);
    EXPECT_EQ(edited->GetAlignment(), wxBASELINE_CONTRA);
    EXPECT_EQ(selected->GetAlignment(), wxBASELINE_CONTRA);
    EXPECT_EQ(left->GetAlignment(), 9);
    EXPECT_EQ(Kit().Part()->GetCursorCount(), cursors);
    ASSERT_FALSE(Processor()->GetRootGroup()->GetCommands().empty());
    const d2aCommandGroup* group = Processor()->GetRootGroup()->GetCommands().back()->IsCommandGroup();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetGroupName(), "SetFillStrokeExtMask SetTextChangesMask");
}

TEST_F(ZoMaster12Test, ConnectModeSnapsOnlyWhereTheWireItselfIsHit)
{
    const PlacedWire placed = PlaceWire();
    ASSERT_TRUE(placed.wire);
    const editingtest::EngineInstalled installed(Habitat());
    editingtest::CountingEngine& engine = installed.Engine();
    // Outside connect mode nothing snaps.
    Kit().Move(placed.middle.m_x, placed.middle.m_y);
    EXPECT_TRUE(engine.asked.empty());
    ExpectCtrlSnapsOnlyOnTheWire(placed, engine);
}
