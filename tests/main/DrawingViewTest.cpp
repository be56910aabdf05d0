// What the user meets on the drawing itself: a file dropped on it, pins
// met within half their size, wires that follow a dragged block at every
// step, a window that grows without rescaling the drawing, and the symbol
// editor's button that adds a pin.
#include "ModalDrive.h"
#include "ProgramDriver.h"
#include "ProgramJourney.h"

#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "libraries/AuiNotebookPrjBib.h"
#include "libraries/BibTreeCtrl.h"
#include "libraries/LibraryFile.h"
#include "project/AuiNotebookRegelungen.h"
#include "model/ElementConnectionGenerator.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/textdlg.h>

#include <cmath>
#include <memory>

using programtest::ProgramDriver;

namespace
{

class DrawingView : public programtest::ProgramJourney
{
protected:
    // The points of a wire, in its parent's coordinates.
    static std::vector<wxPoint2DDouble> PointsOf(const d2aCanvasObject& object)
    {
        std::vector<wxPoint2DDouble> points;
        const auto* wire = wxDynamicCast(&object, d2aWirePolylineL);
        if (!wire)
            return points;
        bool polygon = false;
        const std::unique_ptr<d2aVertexList> list(wire->GetAsVertexList(polygon));
        if (list)
            for (const auto& vertex : *list)
                points.push_back(vertex->GetPoint());
        return points;
    }
    // Whether a wire the generator shows while the user drags is drawn
    // another way than every wire before the drag: it was rerouted.
    static bool AWireFollowsTheDrag()
    {
        d2aConnectionGenerator* generator = ZoGetConnectionGenerator();
        if (!generator)
            return false;
        for (const d2aCanvasObjectPtr& shown : generator->GetEditList()) {
            const std::vector<wxPoint2DDouble> now = PointsOf(*shown);
            if (now.empty())
                continue;
            bool asBefore = false;
            for (const d2aCanvasObjectPtr& before : generator->GetWireList())
                asBefore = asBefore || PointsOf(*before) == now;
            if (!asBefore)
                return true;
        }
        return false;
    }
    static ZoDrawingEditorModal* OpenSymbolEditor()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* editor = dynamic_cast<ZoDrawingEditorModal*>(window); editor && editor->IsShown())
                return editor;
        return nullptr;
    }
    static wxAuiToolBar* BarWith(wxWindow& window, int id)
    {
        for (wxWindow* child : window.GetChildren())
            if (auto* bar = wxDynamicCast(child, wxAuiToolBar); bar && bar->FindTool(id))
                return bar;
        return nullptr;
    }
    static size_t PortsIn(const d2aDrawing& drawing)
    {
        size_t ports = 0;
        for (const d2aCanvasObjectPtr& child : *drawing.GetRootObject()->GetChildObjectList())
            ports += wxDynamicCast(child.Get(), ZoPort) && !child->GetRelease();
        return ports;
    }
};

} // namespace

// A project dropped on the drawing of another goes to the main window, which
// opens it, as it does for a drop anywhere else: the drawing gets nothing.
TEST_F(DrawingView, AProjectDroppedOnADrawingOpens)
{
    ASSERT_TRUE(NewProject());
    d2aCanvasObject* root = Root();
    const size_t before = root->GetChildObjectsCount();
    const std::string dropped = m_dir.Path("dropped.pdw");
    ASSERT_TRUE(wxCopyFile(PELKO_TEST_DATA_DIR "/anlage.pdw", dropped));
    const wxPoint2DDouble at = Middle();
    EXPECT_TRUE(m_drive.DropFileAt(at.m_x, at.m_y, dropped))
        << "the drawing takes the drop itself; the main window never hears of it";
    EXPECT_TRUE(ProgramDriver::Until([&] {
        d2aDocument* current = d2aDocviewProcessor()->GetCurrentDocument();
        return current && current->GetFilename().GetFullPath() == wxString::FromUTF8(dropped);
    })) << "the dropped project was not opened";
    EXPECT_EQ(root->GetChildObjectsCount(), before) << "the drop became part of the drawing";
    m_drive.Shot("project-dropped-on-a-drawing");
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO);
    Menu(CmdMenu_FileCloseAll().GetId());
    EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; })) << "a project stayed open";
}

// A wire starts and ends with clicks a few pixels beside the pins: within
// half a pin's size, whatever the zoom. It joins the two pins and is one
// step of the history.
TEST_F(DrawingView, AClickBesideAPinStartsAWire)
{
    ASSERT_TRUE(NewProject());
    // Near enough to tell a few pixels from a pin's half.
    ZoomedIn();
    const wxRect2DDouble view = ZoomedIn();
    const double y = view.m_y + view.m_height / 2;
    auto* block = Place<r700FunkVergleich>("Vergleichsfunktion", view.m_x + view.m_width / 2, y);
    auto* input = Place<r700ZocoEingang>("Eingang", view.m_x + view.m_width / 6, y);
    ASSERT_TRUE(block && input);
    ZocoPin* from = PinOf(*input);
    ZocoPin* to = InputPin(*block, block->GetWertA());
    ASSERT_TRUE(from && to);
    // Off a pin, away from its element's body, by less than half a pin.
    constexpr double beside = 80;
    const auto besidePin = [&](d2aCanvasObject& element, ZocoPin* pin) {
        const wxPoint2DDouble at = At(element, pin);
        return at + wxPoint2DDouble(at.m_x >= element.GetBbox().GetCentre().m_x ? beside : -beside, 0);
    };
    const double pixels = beside / m_drive.Part()->GetDrawer2D()->GetUppX();
    ASSERT_GE(pixels, 3) << "zoomed out too far to tell a pixel from half a pin";
    const auto* before = m_drive.Part()->GetDrawing()->GetCanvasCommandProcessor()->GetCurrentCommand();
    EXPECT_TRUE(Wire(besidePin(*input, from), besidePin(*block, to)))
        << "clicks " << pixels << " pixels beside the pins made no wire";
    m_drive.Shot("wire-from-beside-a-pin");
    EXPECT_TRUE(from->IsConnectedTo(nullptr) && to->IsConnectedTo(nullptr)) << "the wire joins other pins";
    m_drive.Key('Z', wxMOD_CONTROL);
    ProgramDriver::Settle();
    EXPECT_EQ(Wires(), 0u) << "undo left the wire";
    EXPECT_EQ(m_drive.Part()->GetDrawing()->GetCanvasCommandProcessor()->GetCurrentCommand(), before)
        << "the wire was more than one step";
    CloseProjectUnsaved();
}

// While a wired block is dragged its wires follow it at every step, not
// only once it is dropped.
TEST_F(DrawingView, WiresFollowADraggedBlockAtEveryStep)
{
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    WiredRow row;
    ASSERT_TRUE(PlaceWiredRow(view, row));
    const wxPoint2DDouble from = row.block->GetBbox().GetCentre();
    bool followed = false;
    ASSERT_TRUE(m_drive.DragFromTo(from.m_x, from.m_y, from.m_x, from.m_y + view.m_height / 5, 6, [&] {
        ProgramDriver::Settle();
        followed = AWireFollowsTheDrag();
        m_drive.Shot("wires-while-dragging");
    }));
    EXPECT_TRUE(followed) << "the wires stayed where they were until the drop";
    EXPECT_EQ(Wires(), 2u);
    CloseProjectUnsaved();
}

// A project view that grows keeps its scale: more of the drawing shows.
TEST_F(DrawingView, AGrowingWindowShowsMoreAtTheSameScale)
{
    ASSERT_TRUE(NewProject());
    ZoomedIn();
    d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
    const double upp = drawer->GetUppX();
    const wxSize size = m_drive.Frame().GetSize();
    const wxSize canvas = m_drive.Part()->GetDisplayWindow()->GetClientSize();
    m_drive.Frame().SetSize(size + wxSize(200, 150));
    ProgramDriver::Until([&] { return m_drive.Part()->GetDisplayWindow()->GetClientSize() != canvas; }, 3000);
    ASSERT_NE(m_drive.Part()->GetDisplayWindow()->GetClientSize(), canvas) << "the view did not grow";
    EXPECT_DOUBLE_EQ(drawer->GetUppX(), upp) << "the drawing was rescaled";
    m_drive.Frame().SetSize(size);
    ProgramDriver::Settle();
    CloseProjectUnsaved();
}

// The symbol editor's "Einen neuen Pin hinzufügen" button takes the pointer
// to place pins: it shows pressed, and a click in the drawing places one.
TEST_F(DrawingView, TheSymbolEditorsPinButtonPlacesAPin)
{
    ASSERT_TRUE(NewProject());
    // The project's own drawing, whose library elements are drawn as
    // symbols: the user clicks its "Hydraulik" tab.
    wxWindow* views = m_drive.Part()->GetDisplayWindow();
    while (views && !dynamic_cast<ZoDocumentViews*>(views))
        views = views->GetParent();
    ASSERT_TRUE(views);
    bool clicked = false;
    for (wxWindow* child : views->GetChildren())
        if (auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child))
            for (size_t i = 0; i < tabs->GetPageCount() && !clicked; ++i)
                if (tabs->GetPage(i).caption == "Hydraulik") {
                    const wxRect tab = tabs->GetPage(i).rect;
                    m_drive.MoveToScreen(tabs->ClientToScreen(tab.GetPosition() + tab.GetSize() / 2));
                    m_drive.Simulator().MouseClick();
                    clicked = true;
                }
    ASSERT_TRUE(clicked) << "no Hydraulik tab";
    ASSERT_TRUE(ProgramDriver::Until([&] {
        d2aDrawingPart* part = m_drive.Part();
        return part && part->GetDrawing() && part->GetDrawing()->GetDrawingId() == d2aDrawingId_physical();
    })) << "the tab did not show the project's drawing";
    BibliothekenPanel* panel = BibliothekenPanel::Get();
    ASSERT_TRUE(panel && panel->GetUserLibDir());
    LibrariesDirectory* dir = panel->GetUserLibDir();
    const LibraryFilePtr file = panel->NewLibrary(dir, "Symbole");
    ASSERT_TRUE(file);
    BibTreeCtrl* tree = panel->GetBibTree();
    const wxTreeItemId item = tree->FindLibFileItem(tree->FindLibDirItem(dir), file.get());
    ASSERT_TRUE(item.IsOk());
    tree->SelectItem(item);

    const int pinTool = CmdMenu_PushTool_WaterPort().GetId();
    size_t placed = 0;
    bool pressed = false;
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<wxTextEntryDialog>(
        answers, [](wxTextEntryDialog& prompt) { prompt.SetValue("Pumpe"); }, wxID_OK);
    answers.Then([&](wxDialog*) {
        wxTheApp->CallAfter([&] {
            ZoDrawingEditorModal* editor = nullptr;
            ProgramDriver::Until([&] { return (editor = OpenSymbolEditor()) != nullptr; }, 3000);
            ASSERT_TRUE(editor) << "no symbol editor";
            ProgramDriver::Settle();
            wxAuiToolBar* bar = BarWith(*editor, pinTool);
            ASSERT_TRUE(bar) << "no pin button";
            m_drive.ClickTool(bar, pinTool);
            ProgramDriver::Settle();
            editor->UpdateWindowUI(wxUPDATE_UI_RECURSE);
            pressed = bar->GetToolToggled(pinTool);
            wxWindow* canvas = editor->GetCanvas();
            const wxSize half = canvas->GetClientSize() / 2;
            const wxPoint middle = canvas->ClientToScreen(wxPoint(half.x, half.y));
            m_drive.MoveToScreen(middle - wxPoint(30, 30));
            m_drive.MoveToScreen(middle);
            m_drive.Simulator().MouseClick();
            ProgramDriver::Settle();
            placed = PortsIn(*editor->GetDrawing());
            m_drive.Shot("symbol-editor-pin-placed", editor);
            wxAuiToolBar* ok = BarWith(*editor, ID_EDITOR_STORE_EXIT);
            ASSERT_TRUE(ok);
            m_drive.ClickTool(ok, ID_EDITOR_STORE_EXIT);
        });
        return int(wxID_NONE);
    });
    m_drive.ClickTool(panel->GetToolBar(), ID_BIB_NEW_ELEMENT);
    ProgramDriver::Until([&] { return answers.Remaining() == 0 && !OpenSymbolEditor(); }, 10000);
    ProgramDriver::Settle();
    EXPECT_TRUE(pressed) << "the pin button does not show pressed";
    EXPECT_EQ(placed, 1u) << "a click in the drawing placed no pin";
    ASSERT_EQ(file->GetElements().size(), 1u) << "the symbol was not stored";
    d2aSymbol* symbol = file->GetElements().front()->GetSymbol(false);
    ASSERT_TRUE(symbol && symbol->GetDrawing());
    EXPECT_EQ(PortsIn(*symbol->GetDrawing()), 1u) << "the stored symbol has no pin";
    CloseProjectUnsaved();
}
