// The structures dialog of a canvas document, modal and modeless, and the
// menu rows of the central processor that open it.
#include "ModalDrive.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/dialogs/d2aLayerDialogs.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aGroupCommands.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasObjectsDocDialog.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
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
struct StructureFixture : ::testing::Test {
    StructureFixture()
        : saved(TheDocviewGlobal->GetDocviewCommandProcessor()),
          central(new d2aCentralCanvasCommandProcessor), document(new d2aCanvasDocument),
          view(new d2aCanvasView)
    {
        TheDocviewGlobal->SetDocviewCommandProcessor(central.Get());
        frame = new wxFrame(nullptr, wxID_ANY, "structures", wxDefaultPosition, wxSize(300, 300));
        canvas = new d2aCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
        canvas->SetDrawing(document->GetDrawing());
        central->AddDocument(document.Get());
        view->SetDocument(document.Get());
        view->SetDisplayWindow(canvas);
        central->SetCurrentView(view.Get());
        d2aCanvasObject* root = Root();
        root->SetName("top");
        outer = Group("outer", root);
        inner = Group("inner", outer);
        root->Append(new d2aRect(0, 0, 5, 5));
        d2aCanvasGlobals->SetActiveDrawingPart(canvas->GetDrawingPart());
    }
    ~StructureFixture() override
    {
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        // Grouping modified the document: closing must not ask.
        document->Modify(false);
        view->SetDisplayWindow(nullptr);
        view->Close(true);
        central->SetCurrentView(nullptr);
        central->RemoveDocument(document.Get());
        frame->Destroy();
        TheDocviewGlobal->SetDocviewCommandProcessor(saved.Get());
        TheGeneralGlobal->ClearErrors();
    }
    d2aCanvasObject* Root() const { return document->GetDrawing()->GetRootObject(); }
    static d2aCanvasObject* Group(const char* name, d2aCanvasObject* parent)
    {
        auto* group = new d2aCanvasObject;
        group->SetName(name);
        group->Append(new d2aRect(0, 0, 1, 1));
        parent->Append(group);
        return group;
    }
    static std::vector<std::string> Lines(const d2aCanvasObjectsDocDialog& dialog)
    {
        std::vector<std::string> lines;
        for (const wxString& line : dialog.GetList()->GetStrings())
            lines.push_back(line.ToStdString());
        return lines;
    }
    bool Menu(d2aMenuIdItem& item)
    {
        wxCommandEvent event(wxEVT_MENU, item.GetId());
        return central->ProcessEvent(event);
    }

    d2aSmrtPtr<d2aDocumentCommandProcessor> saved;
    d2aSmrtPtr<d2aCentralCanvasCommandProcessor> central;
    d2aSmrtPtr<d2aCanvasDocument> document;
    d2aSmrtPtr<d2aCanvasView> view;
    wxFrame* frame;
    d2aCanvas* canvas;
    d2aCanvasObject* outer;
    d2aCanvasObject* inner;
};

} // namespace

TEST_F(StructureFixture, ListsTheObjectsWithChildren)
{
    d2aCanvasObjectsDocDialog dialog(nullptr, document.Get(), false);
    EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"inner", "outer", "top=>top"}));
    EXPECT_EQ(dialog.GetCountText()->GetLabel(), "Number of structures: 2");
    EXPECT_EQ(dialog.GetList()->GetSelection(), 0);
    EXPECT_EQ(dialog.GetChosenObject(), nullptr);
    EXPECT_EQ(dialog.FindWindow(d2aCanvasObjectsDocDialog::ID_FIRST)->GetLabel(), "Hide");
    EXPECT_EQ(dialog.FindWindow(d2aCanvasObjectsDocDialog::ID_SECOND)->GetLabel(), "Apply");
    const d2aSmrtPtr<d2aCanvasDocument> empty(new d2aCanvasDocument);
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
    refs->GetDrawing()->SetDrawingId(d2aDrawingId_cameleonrefs());
    auto* withSymbol = new d2aCameleon("pump");
    auto* symbol = new d2aSymbol(withSymbol, 0, 0);
    symbol->SetName("pump symbol");
    withSymbol->AddAppearance(symbol);
    refs->GetDrawing()->GetRootObject()->Append(withSymbol);
    refs->GetDrawing()->GetRootObject()->Append(new d2aCameleon("bare"));
    d2aCanvasObjectsDocDialog dialog(nullptr, refs.Get(), true);
    EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"pump symbol"}));
    EXPECT_EQ(dialog.FindWindow(d2aCanvasObjectsDocDialog::ID_FIRST)->GetLabel(), "Ok");
}

TEST_F(StructureFixture, ModelessDialogShowsTheChoiceAndRefillsAfterGrouping)
{
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgStructureDocument()));
    auto* dialog = static_cast<d2aCanvasObjectsDocDialog*>(central->GetStructureDialog());
    ASSERT_TRUE(dialog && dialog->IsShown());
    dialog->GetList()->SetSelection(1);
    wxCommandEvent click(wxEVT_LISTBOX_DCLICK, d2aCanvasObjectsDocDialog::ID_LIST);
    dialog->GetList()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(canvas->GetDrawingPart()->GetShowObject(), outer);
    EXPECT_TRUE(dialog->IsShown());
    // The shown object changed: the list is filled again.
    EXPECT_EQ(dialog->GetList()->GetSelection(), 0);

    // A child added quietly shows after the next grouping.
    d2aCanvasObject* rect = Root()->GetChildObjectList()->back().Get();
    rect->Append(new d2aRect(0, 0, 1, 1));
    EXPECT_EQ(dialog->GetCountText()->GetLabel(), "Number of structures: 2");
    d2aCommand_NewGroup::Args args;
    args.name = "added";
    document->GetDrawing()->GetCanvasCommandProcessor()->Submit(new d2aCommand_NewGroup(Root(), args), true);
    EXPECT_NE(dialog->GetCountText()->GetLabel(), "Number of structures: 2");
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgStructureDocument()));
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(StructureFixture, ModalRowShowsTheChosenObject)
{
    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog* shown) {
        auto* dialog = wxDynamicCast(shown, d2aCanvasObjectsDocDialog);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return int(wxID_CANCEL);
        EXPECT_EQ(dialog->GetTitle(), "Choose Canvas Object");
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
    EXPECT_NE(pelkotest::TempDir::Read(dir.Path("view.svg")).find("</svg>"), std::string::npos);

    ASSERT_TRUE(Menu(CmdMenu_ShowDlgLayerOrderDocument()));
    auto* order = static_cast<d2aLayerOrderDlg*>(central->GetLayerOrderDialog());
    ASSERT_TRUE(order && order->IsShown());
    EXPECT_EQ(order->GetLayerSetup(), document->GetLayerSetup());
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgLayerOrderDocument()));
    EXPECT_FALSE(order->IsShown());
}

TEST_F(StructureFixture, ShownLayerOrderFollowsTheCurrentView)
{
    ASSERT_TRUE(Menu(CmdMenu_ShowDlgLayerOrderDocument()));
    auto* order = static_cast<d2aLayerOrderDlg*>(central->GetLayerOrderDialog());
    ASSERT_TRUE(order && order->IsShown());
    const d2aSmrtPtr<d2aCanvasDocument> other(new d2aCanvasDocument);
    const d2aSmrtPtr<d2aCanvasView> otherView(new d2aCanvasView);
    auto* otherCanvas = new d2aCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100));
    otherCanvas->SetDrawing(other->GetDrawing());
    central->AddDocument(other.Get());
    otherView->SetDocument(other.Get());
    otherView->SetDisplayWindow(otherCanvas);
    central->SetCurrentView(otherView.Get());
    EXPECT_EQ(order->GetLayerSetup(), other->GetDrawing()->GetLayerSetup());
    central->SetCurrentView(view.Get());
    EXPECT_EQ(order->GetLayerSetup(), document->GetDrawing()->GetLayerSetup());
    otherView->SetDisplayWindow(nullptr);
    otherView->Close(true);
    central->RemoveDocument(other.Get());
}
