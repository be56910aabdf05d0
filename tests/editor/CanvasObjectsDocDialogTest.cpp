// The structures dialog of a canvas document, modal and modeless, and the
// menu rows of the central processor that open it.
#include "CurrentCanvasView.h"
#include "ModalDrive.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aLibraryReference.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/dialogs/d2aCanvasObjectsDialogs.h>
#include <derav2a/canvas/src/dialogs/d2aLayerDialogs.h>
#include <derav2a/canvas/src/dialogs/d2aLayerPropertiesDialog.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aGroupCommands.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasObjectsDocDialog.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
#include <derav2a/editor/d2aEditorCommands.h>
#include <derav2a/editor/d2aEditorMenuIds.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace
{

// The current canvas view shows a document whose root holds the group
// "outer" with the group "inner" inside and a rectangle beside them.
struct StructureFixture : ::testing::Test, pelkotest::CurrentCanvasView {
    // The rectangle beside the groups has no children, so the dialog has no row for it until a
    // test gives it one. The canvas's part is made the active one at the end, once the tree is
    // complete.
    StructureFixture() : CurrentCanvasView("structures")
    {
        d2aCanvasObject* root = Root();
        root->SetName("top");
        outer = Group("outer", root);
        inner = Group("inner", outer);
        root->Append(new d2aRect(0, 0, 5, 5));
        d2aCanvasGlobals->SetActiveDrawingPart(canvas->GetDrawingPart());
    }
    // Each group gets a small rectangle of its own because the dialog lists only objects that have
    // children. The returned pointer does not own the group; the parent it was appended to holds
    // it.
    static d2aCanvasObject* Group(const char* name, d2aCanvasObject* parent)
    {
        auto* group = new d2aCanvasObject;
        group->SetName(name);
        group->Append(new d2aRect(0, 0, 1, 1));
        parent->Append(group);
        return group;
    }
    // Copies the rows in the order shown, so one comparison covers both the names and their order.
    static std::vector<std::string> Lines(const d2aCanvasObjectsDocDialog& dialog)
    {
        std::vector<std::string> lines;
        for (const wxString& line : dialog.GetList()->GetStrings())
            lines.push_back(line.ToStdString());
        return lines;
    }
    // Sends the row's event straight to the central processor, with no menu bar involved. The
    // result tells whether the event was handled, not whether the row's work succeeded.
    bool Menu(d2aMenuIdItem& item)
    {
        wxCommandEvent event(wxEVT_MENU, item.GetId());
        return central->ProcessEvent(event);
    }

    // Plain pointers into the tree below Root(), valid as long as the groups stay in it.
    d2aCanvasObject* outer;
    d2aCanvasObject* inner;
};

} // namespace

TEST_F(StructureFixture, ListsTheObjectsWithChildren)
{
    // The last argument chooses between modal and modeless. With false the buttons read "Hide" and
    // "Apply"; with true, as in the cameleon test, the first one reads "Ok".
    d2aCanvasObjectsDocDialog dialog(nullptr, document.Get(), false);
    // The root's row is written as name=>name and is not counted, so three rows go with the number
    // 2. The rectangles have no children and get no row.
    EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"inner", "outer", "top=>top"}));
    EXPECT_EQ(dialog.GetCountText()->GetLabel(), "Number of structures: 2");
    EXPECT_EQ(dialog.GetList()->GetSelection(), 0);
    // Row 0 is selected from the start, but that alone does not count as a choice.
    EXPECT_EQ(dialog.GetChosenObject(), nullptr);
    EXPECT_EQ(dialog.FindWindow(d2aCanvasObjectsDocDialog::ID_FIRST)->GetLabel(), "Hide");
    EXPECT_EQ(dialog.FindWindow(d2aCanvasObjectsDocDialog::ID_SECOND)->GetLabel(), "Apply");
    const d2aSmrtPtr<d2aCanvasDocument> empty(new d2aCanvasDocument);
    // Init fills the same dialog again from another document. The root of a new document has no
    // children, so not even the root's row appears.
    dialog.Init(empty.Get());
    EXPECT_TRUE(Lines(dialog).empty());
    EXPECT_EQ(dialog.GetCountText()->GetLabel(), "Number of structures: 0");
    // With nothing to choose the view keeps what it shows.
    dialog.SetTopObject();
    EXPECT_EQ(canvas->GetDrawingPart()->GetShowObject(), Root());
}

TEST_F(StructureFixture, CameleonReferencesListTheirFirstSymbols)
{
    const d2aSmrtPtr<d2aCanvasDocument> refs(new d2aCanvasDocument);
    // This id makes the dialog treat the document as a collection of cameleon references: a row
    // then stands for the first appearance of a cameleon and carries the symbol's name, here "pump
    // symbol" and not "pump".
    refs->GetDrawing()->SetDrawingId(d2aDrawingId_cameleonrefs());
    auto* withSymbol = new d2aCameleon("pump");
    auto* symbol = new d2aSymbol(withSymbol, 0, 0);
    symbol->SetName("pump symbol");
    withSymbol->AddAppearance(symbol);
    refs->GetDrawing()->GetRootObject()->Append(withSymbol);
    // Has no appearance, so it must be left out of the list and not show up as a blank row or
    // under its own name.
    refs->GetDrawing()->GetRootObject()->Append(new d2aCameleon("bare"));
    d2aCanvasObjectsDocDialog dialog(nullptr, refs.Get(), true);
    EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"pump symbol"}));
    EXPECT_EQ(dialog.FindWindow(d2aCanvasObjectsDocDialog::ID_FIRST)->GetLabel(), "Ok");
}

TEST_F(StructureFixture, ModelessDialogShowsTheChoiceAndRefillsAfterGrouping)
{
    // The row is a toggle: this first choice shows the dialog, and the same row at the end of the
    // test hides it.
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgStructureDocument()));
    auto* dialog = static_cast<d2aCanvasObjectsDocDialog*>(central->GetStructureDialog());
    ASSERT_TRUE(dialog && dialog->IsShown());
    // The rows are inner, outer and top=>top, so 1 is "outer". Setting a selection in code sends
    // no event in wxWidgets, which is why the double click is built and processed by hand.
    dialog->GetList()->SetSelection(1);
    wxCommandEvent click(wxEVT_LISTBOX_DCLICK, d2aCanvasObjectsDocDialog::ID_LIST);
    dialog->GetList()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(canvas->GetDrawingPart()->GetShowObject(), outer);
    EXPECT_TRUE(dialog->IsShown());
    // The shown object changed: the list is filled again.
    EXPECT_EQ(dialog->GetList()->GetSelection(), 0);

    // A child added quietly shows after the next grouping.
    d2aCanvasObject* rect = Root()->GetChildObjectList()->back().Get();
    // Appending directly goes past the command processor, so the dialog hears nothing and its
    // count is still 2, although the rectangle now has a child and qualifies for a row.
    rect->Append(new d2aRect(0, 0, 1, 1));
    EXPECT_EQ(dialog->GetCountText()->GetLabel(), "Number of structures: 2");
    d2aCommand_NewGroup::Args args;
    args.name = "added";
    // Grouping through the drawing's processor is what makes the dialog fill its list again. The
    // check asks only that the count has moved away from 2, not for an exact number.
    document->GetDrawing()->GetCanvasCommandProcessor()->Submit(new d2aCommand_NewGroup(Root(), args), true);
    EXPECT_NE(dialog->GetCountText()->GetLabel(), "Number of structures: 2");
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgStructureDocument()));
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(StructureFixture, ModalRowShowsTheChosenObject)
{
    // The answer has to be queued before the menu row is chosen, because that call returns only
    // after the modal dialog has ended.
    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog* shown) {
        auto* dialog = wxDynamicCast(shown, d2aCanvasObjectsDocDialog);
        // An ASSERT macro cannot be used in a lambda that returns a value, so the check is an
        // EXPECT followed by an early return that keeps the null pointer from being used.
        EXPECT_TRUE(dialog);
        if (!dialog)
            return int(wxID_CANCEL);
        EXPECT_EQ(dialog->GetTitle(), "Choose Canvas Object");
        // Row 0 is "inner", and SetTopObject makes the view show it, as the check after the menu
        // call confirms.
        dialog->GetList()->SetSelection(0);
        dialog->SetTopObject();
        return int(wxID_OK);
    });
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgStructureDocumentModal()));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(canvas->GetDrawingPart()->GetShowObject(), inner);
}

namespace
{

// Gives an answer that writes n into the spin controls directly below the dialog and ends it with
// OK. The number is captured by value because the answer runs after this function has returned.
pelkotest::ModalAnswers::Answer AnswerPixels(int n)
{
    return [n](wxDialog* dialog) {
        for (wxWindow* child : dialog->GetChildren())
            if (auto* spin = wxDynamicCast(child, wxSpinCtrl))
                spin->SetValue(n);
        return int(wxID_OK);
    };
}

} // namespace

TEST_F(StructureFixture, ImageSvgAndLayerOrderRows)
{
    const pelkotest::TempDir dir;
    {
        pelkotest::ModalAnswers answers;
        // The answers are used in the order they are queued: first the file chooser, then the
        // dialog asking for the size. Shown() must therefore be 2, and the 80 entered there must
        // come back as the width of the saved image.
        answers.Then(pelkotest::ChooseFile(dir.Path("view.png"))).Then(AnswerPixels(80));
        ASSERT_TRUE(Menu(CmdMenu_ViewAsImage_Png()));
        EXPECT_EQ(answers.Shown(), 2u);
    }
    wxImage image;
    ASSERT_TRUE(image.LoadFile(wxString(dir.Path("view.png")), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetWidth(), 80);
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(dir.Path("view.svg")));
        ASSERT_TRUE(Menu(CmdMenu_ViewAsSvg()));
    }
    // The closing tag stands at the end of an SVG file, so finding it shows that the writing ran
    // through to the end.
    EXPECT_NE(pelkotest::TempDir::Read(dir.Path("view.svg")).find("</svg>"), std::string::npos);

    ASSERT_TRUE(Menu(CmdMenu_ShowDlgLayerOrderDocument()));
    auto* order = static_cast<d2aLayerOrderDlg*>(central->GetLayerOrderDialog());
    ASSERT_TRUE(order && order->IsShown());
    EXPECT_EQ(order->GetLayerSetup(), document->GetLayerSetup());
    // Plain lines: number, two blanks, name; no mark of the current layer.
    ASSERT_GT(order->GetList()->GetCount(), 0u);
    for (unsigned line = 0; line < order->GetList()->GetCount(); ++line)
        EXPECT_FALSE(order->GetList()->GetString(line).EndsWith(" <=")) << line;
    {
        // The document's dialog tells under its own name.
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_OK);
        // Without a selected line, Up has no layer to move and the dialog shows a message instead.
        // The queued OK answers it, and the title recorded for it is what the test compares.
        order->GetList()->SetSelection(wxNOT_FOUND);
        wxCommandEvent up(wxEVT_BUTTON, d2aLayerOrderDlg::ID_UP);
        order->GetEventHandler()->ProcessEvent(up);
        EXPECT_EQ(answers.Titles(), (std::vector<std::string>{"d2aLayerOrderDialog"}));
    }
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgLayerOrderDocument()));
    EXPECT_FALSE(order->IsShown());
}

TEST_F(StructureFixture, ShownLayerOrderFollowsTheCurrentView)
{
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgLayerOrderDocument()));
    auto* order = static_cast<d2aLayerOrderDlg*>(central->GetLayerOrderDialog());
    ASSERT_TRUE(order && order->IsShown());
    // A second document with a layer table of its own, a view and a canvas. The canvas has its
    // drawing and the view its document and window before the view is made current.
    const d2aSmrtPtr<d2aCanvasDocument> other(new d2aCanvasDocument);
    const d2aSmrtPtr<d2aCanvasView> otherView(new d2aCanvasView);
    auto* otherCanvas = new d2aCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100));
    otherCanvas->SetDrawing(other->GetDrawing());
    central->AddDocument(other.Get());
    otherView->SetDocument(other.Get());
    otherView->SetDisplayWindow(otherCanvas);
    central->SetCurrentView(otherView.Get());
    // Changing the current view is enough to give the open dialog the other table; the menu row is
    // not chosen again. Going back to the first view must bring the first table back.
    EXPECT_EQ(order->GetLayerSetup(), other->GetDrawing()->GetLayerSetup());
    central->SetCurrentView(view.Get());
    EXPECT_EQ(order->GetLayerSetup(), document->GetDrawing()->GetLayerSetup());
    // The first view is current again by now, so the second one can give up its window and close
    // before its document is taken out of the processor.
    otherView->SetDisplayWindow(nullptr);
    otherView->Close(true);
    central->RemoveDocument(other.Get());
}

namespace
{

// A layout writer that writes nothing: it only shows the switches it got.
class SwitchWriter : public d2aIOHandlerStrOut, public d2aLayoutWriterSwitches
{
public:
    // Both functions refuse, as the tests look only at the flags inherited from
    // d2aLayoutWriterSwitches.
    bool CanSave(d2aObject*) override { return false; }
    bool Save(std::ostream&, d2aObject*) override { return false; }
};

// Sends the update event a menu would send and reads back the check mark. An event whose check
// mark nobody sets reads as false.
bool CentralChecked(d2aCentralCanvasCommandProcessor& central, d2aMenuIdItem& item)
{
    wxUpdateUIEvent event(item.GetId());
    central.ProcessEvent(event);
    return event.GetChecked();
}

} // namespace

TEST_F(StructureFixture, LayoutSwitchesReachTheVisibleGdsWritersAndUndoExchanges)
{
    // A visible and a hidden GDS-II writer, and a KEY one.
    SwitchWriter* writers[3] = {new SwitchWriter, new SwitchWriter, new SwitchWriter};
    const char* descriptions[3] = {"GDS-II", "GDS-II", "KEY"};
    // Writer 1 is the hidden one: its template gets the flags 0, while the others get the default
    // mask. Writer 2 differs only in its description, "KEY", so the description is what keeps the
    // GDS commands away from it.
    for (int i = 0; i < 3; ++i)
        central->AddDocumentTemplate(new d2aDocumentTemplate(
            descriptions[i], "*.gds", "", "gds", "layout", wxCLASSINFO(d2aCanvasDocument), nullptr,
            i == 1 ? 0 : d2aTemplateFlag::defaultMask, nullptr, writers[i]));
    d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
    const bool before = habitat->GetGdsIoSaveFromView();

    const d2aSmrtPtr<d2aCommand> exchange(new d2aCommand_GdsIoSaveFromView(true));
    // The command is run by hand and not submitted, so it has to be told its processor before Do.
    exchange->SetCommandProcessor(central.Get());
    ASSERT_TRUE(exchange->Do());
    EXPECT_TRUE(writers[0]->m_saveFromView);
    EXPECT_FALSE(writers[1]->m_saveFromView);
    // Do and Undo exchange the command's value with the writer's. The flag of writer 0 goes from
    // false to true, back to false with Undo, and to true again with the second Do.
    ASSERT_TRUE(exchange->Undo());
    EXPECT_FALSE(writers[0]->m_saveFromView);
    ASSERT_TRUE(exchange->Do());
    EXPECT_TRUE(writers[0]->m_saveFromView);
    const d2aSmrtPtr<d2aCommand> text(new d2aCommand_GdsIoSaveTextAsPolygon(true));
    text->SetCommandProcessor(central.Get());
    ASSERT_TRUE(text->Do());
    // Unlike the exchange above, this command cannot be undone: Undo returns false and the writer
    // keeps the new value.
    EXPECT_FALSE(text->Undo());
    EXPECT_TRUE(writers[0]->m_textAsPolygon);
    // KEY writers are visited but never changed.
    const d2aSmrtPtr<d2aCommand> key(new d2aCommand_KeyIoSaveTextAsPolygon(true));
    key->SetCommandProcessor(central.Get());
    EXPECT_TRUE(key->Do());
    EXPECT_FALSE(writers[2]->m_textAsPolygon);

    // The rows toggle the habitat's switches, and the check marks follow.
    ASSERT_TRUE(Menu(CmdMenu_SetGdsIoSaveFromView()));
    // The commands run by hand left the habitat's switch alone, so one choice of the row gives
    // !before here, in the check mark and in the visible writer.
    EXPECT_EQ(habitat->GetGdsIoSaveFromView(), !before);
    EXPECT_EQ(CentralChecked(*central, CmdMenu_SetGdsIoSaveFromView()), !before);
    EXPECT_EQ(writers[0]->m_saveFromView, !before);
    // A different row that works on the same switch, so choosing it returns the habitat to the
    // value it started with.
    ASSERT_TRUE(Menu(CmdMenu_GdsIoSaveFromView()));
    EXPECT_EQ(habitat->GetGdsIoSaveFromView(), before);
    const bool polygons = habitat->GetGdsIoSaveTextAsPolygon();
    ASSERT_TRUE(Menu(CmdMenu_GdsIoSaveTextAsPolygon()));
    EXPECT_EQ(writers[0]->m_textAsPolygon, !polygons);
    EXPECT_EQ(CentralChecked(*central, CmdMenu_GdsIoSaveTextAsPolygon()), !polygons);
    // A second choice toggles the switch back, because the habitat is shared through the canvas
    // globals and would carry the change into later tests.
    ASSERT_TRUE(Menu(CmdMenu_GdsIoSaveTextAsPolygon()));
    const bool keyPolygons = habitat->GetKeyIoSaveTextAsPolygon();
    ASSERT_TRUE(Menu(CmdMenu_KeyIoSaveTextAsPolygon()));
    EXPECT_EQ(CentralChecked(*central, CmdMenu_KeyIoSaveTextAsPolygon()), !keyPolygons);
    ASSERT_TRUE(Menu(CmdMenu_KeyIoSaveTextAsPolygon()));
}

TEST_F(StructureFixture, LineEndsNeedAPointLibraryAndANewViewNeedsASelection)
{
    {
        pelkotest::ModalAnswers answers;
        // Two refusals are expected, one from each row: no point library is set and nothing is
        // selected. Both rows still count as handled, and the titles tell the two messages apart.
        answers.Then(wxID_OK).Then(wxID_OK);
        ASSERT_TRUE(Menu(CmdMenu_LineBegin()));
        ASSERT_TRUE(Menu(CmdMenu_CreateViewSelected()));
        EXPECT_EQ(answers.Titles(), (std::vector<std::string>{"Points", "create view"}));
    }
    // A library of one reference: the object it stands for becomes the
    // line's begin, moved to the origin.
    d2aSmrtPtr<d2aCanvasDocument> library = new d2aCanvasDocument;
    // Placed away from the origin so that the move to (0, 0) can be seen at the end.
    auto* arrow = new d2aRect(5, 5, 2, 2);
    auto* reference = new d2aLibraryReference(0, 0, arrow, "arrow", 10, d2aFont(), 10, 10);
    library->GetDrawing()->GetRootObject()->Append(reference);
    central->SetPointLibrary(library.Get());
    d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
    // Holds on to the old line begin while the habitat has another one, so that it can be put back
    // afterwards.
    const d2aCanvasObjectPtr before = habitat->GetLineBegin();
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<d2aCanvasObjectsChooseDialog>(
        answers,
        [](d2aCanvasObjectsChooseDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Choose Canvas Object");
            dialog.GetList()->SetSelection(0);
            wxCommandEvent ok(wxEVT_BUTTON, 10093);
            dialog.GetEventHandler()->ProcessEvent(ok);
        },
        wxID_CANCEL);
    ASSERT_TRUE(Menu(CmdMenu_LineBegin()));
    // The habitat must get the rectangle itself, not the reference that was listed for it.
    EXPECT_EQ(habitat->GetLineBegin(), arrow);
    EXPECT_EQ(arrow->GetPosition(), wxPoint2DDouble(0, 0));
    habitat->SetLineBegin(before.Get());
    central->SetPointLibrary(nullptr);
}

TEST_F(StructureFixture, LayerRowsOfTheDocument)
{
    const pelkotest::TempDir dir;
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(dir.Path("layers.cvg")));
        ASSERT_TRUE(Menu(CmdMenu_SaveLayersCurrentDir()));
    }
    EXPECT_NE(pelkotest::TempDir::Read(dir.Path("layers.cvg")).find("<"), std::string::npos);
    // Keeping the old table alive means a new one cannot land at the same address, so the
    // comparison of pointers after loading is reliable.
    const d2aSmrtPtr<d2aLayers> before = document->GetLayerSetup();
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(dir.Path("layers.cvg")));
        ASSERT_TRUE(Menu(CmdMenu_LoadLayersCurrentDir()));
    }
    // Loading replaces the document's table with a new object; it does not refill the old one.
    EXPECT_NE(document->GetLayerSetup(), before);
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgLayersDocument()));
    auto* dialog = static_cast<LayerPropertiesDialog*>(central->GetLayerDialog());
    ASSERT_TRUE(dialog && dialog->IsShown());
    EXPECT_EQ(dialog->GetLayers(), document->GetLayerSetup());
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgLayersDocument()));
    EXPECT_FALSE(dialog->IsShown());

    // The habitat's row shows the same dialog with the habitat's table; a
    // second choice hides it, and the document's row fills it again.
    d2aLayers* global = d2aCanvasGlobals->GetHabitat()->GetLayerSetup();
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgLayersGlobal()));
    // Both rows share one dialog, so the pointer taken above stays the right one for the rest of
    // the test.
    EXPECT_EQ(central->GetLayerDialog(), dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetLayers(), global);
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgLayersGlobal()));
    EXPECT_FALSE(dialog->IsShown());
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgLayersDocument()));
    EXPECT_EQ(dialog->GetLayers(), document->GetLayerSetup());
    // The dialog is showing the document's table at this point, yet the habitat's row hides it and
    // does not switch tables: what counts is whether the dialog is visible.
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgLayersGlobal()));
    EXPECT_FALSE(dialog->IsShown());
}
