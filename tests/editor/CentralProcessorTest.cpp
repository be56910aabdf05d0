/*
 * Tests the central processor as the place where menu events, the current document and layer files
 * come together. The fixture installs it in the global docview object and puts the former
 * processor back afterwards. A test chooses its own state: SetCurrentView makes the document
 * current, and ActivatePart gives menu events a drawing to go to. Several tests leave one of these
 * out on purpose to see the refusal. The last test needs no fixture and checks the table of menu
 * ids.
 */
#include "ReportedErrors.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
#include <derav2a/editor/d2aEditorCommands.h>
#include <derav2a/editor/d2aEditorMenuIds.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace
{

// A central processor installed as the application's document manager,
// with a canvas document shown in a current canvas view.
struct CentralFixture : ::testing::Test {
    // The former processor is saved before the new one takes its place. The view gets its document
    // here but is not made current; tests that need a current view call SetCurrentView themselves.
    CentralFixture()
        : saved(TheDocviewGlobal->GetDocviewCommandProcessor()),
          central(new d2aCentralCanvasCommandProcessor), document(new d2aCanvasDocument),
          view(new d2aCanvasView)
    {
        TheDocviewGlobal->SetDocviewCommandProcessor(central.Get());
        TheGeneralGlobal->ClearErrors();
        central->AddDocument(document.Get());
        view->SetDocument(document.Get());
    }
    ~CentralFixture() override
    {
        // The globals outlive the fixture, so whatever points into this document is cleared: the
        // active part first, then the current view, and at the end the cameleon root, which a
        // current document sets to its own root object.
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        view->Close(true);
        central->SetCurrentView(nullptr);
        central->RemoveDocument(document.Get());
        TheDocviewGlobal->SetDocviewCommandProcessor(saved.Get());
        d2aCameleon::SetCameleonRoot(nullptr);
        TheGeneralGlobal->ClearErrors();
    }
    // A part showing the document's drawing becomes the active one.
    void ActivatePart()
    {
        // The fixture's pointer keeps the part alive for the rest of the test. Until this runs,
        // part is null and no drawing is active.
        part = new d2aDrawingPart(100, 100, nullptr);
        part->SetShowObject(document->GetDrawing()->GetRootObject());
        d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    }

    d2aSmrtPtr<d2aDocumentCommandProcessor> saved;
    d2aSmrtPtr<d2aCentralCanvasCommandProcessor> central;
    d2aSmrtPtr<d2aCanvasDocument> document;
    d2aSmrtPtr<d2aCanvasView> view;
    d2aSmrtPtr<d2aDrawingPart> part;
};

} // namespace

TEST_F(CentralFixture, IsFoundThroughTheDocviewGlobals)
{
    EXPECT_EQ(GetCentralCanvasCommandProcessor(), central.Get());
    // A plain document processor is not a canvas one, so the lookup gives null although a
    // processor is installed.
    TheDocviewGlobal->SetDocviewCommandProcessor(new d2aDocumentCommandProcessor);
    EXPECT_EQ(GetCentralCanvasCommandProcessor(), nullptr);
    TheDocviewGlobal->SetDocviewCommandProcessor(central.Get());
}

TEST_F(CentralFixture, MenusGoToTheActiveDrawingsProcessorOrStopHere)
{
    // A newly reserved id, so that the handler bound below is the one meant to receive this event.
    const int id = wxWindow::NewControlId();
    int received = 0;
    d2aCanvasCommandProcessor* drawingProcessor = document->GetDrawing()->GetCanvasCommandProcessor();
    drawingProcessor->Bind(
        wxEVT_MENU, [&](wxCommandEvent&) { ++received; }, id);
    wxCommandEvent menu(wxEVT_MENU, id);
    // With no active drawing the event counts as handled although nobody receives it, so it goes
    // no further. An update event is taken in the same way and leaves its item disabled.
    EXPECT_TRUE(central->ProcessEvent(menu));
    EXPECT_EQ(received, 0);
    wxUpdateUIEvent update(CmdMenu_Selected_FlattenCameleon().GetId());
    EXPECT_TRUE(central->ProcessEvent(update));
    EXPECT_FALSE(update.GetEnabled());
    ActivatePart();
    EXPECT_TRUE(central->ProcessEvent(menu));
    EXPECT_EQ(received, 1);
    // Neither a menu nor an update event, so it is not taken even with an active drawing.
    wxIdleEvent other;
    EXPECT_FALSE(central->ProcessEvent(other));
}

TEST_F(CentralFixture, TheCurrentCanvasDocumentGivesTheCameleonRootAndTolerances)
{
    central->SetCurrentView(view.Get());
    EXPECT_EQ(central->GetCanvasView(), view.Get());
    EXPECT_EQ(central->GetCanvasDocument(), document.Get());
    EXPECT_EQ(d2aCameleon::GetCameleonRoot(), document->GetDrawing()->GetRootObject());
    d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
    const d2aUnitValue before = habitat->GetConversionAberration();
    habitat->SetConversionAberration(d2aUnitValue(8.0));
    // The tolerance is the habitat's aberration divided by the document's units scale: 8 / 4 = 2.
    // The event sent next tells the processor that the document has changed.
    document->SetUnitsScale(4);
    d2aCommandEvent changed(d2aEVT_CURRENT_DOCUMENT_CHANGED, document.Get());
    central->ProcessEvent(changed);
    EXPECT_DOUBLE_EQ(d2aHabitat::GetPolygonToArcAberration(), 2);
    habitat->SetConversionAberration(before);
}

TEST_F(CentralFixture, UndoAndRedoItemsFollowTheActiveDrawing)
{
    central->SetCurrentView(view.Get());
    ActivatePart();
    wxUpdateUIEvent undo(wxID_UNDO);
    central->ProcessEvent(undo);
    EXPECT_FALSE(undo.GetEnabled());
    // A new update event already reads as disabled, so only this shows that a handler really made
    // the decision.
    EXPECT_TRUE(undo.GetSetEnabled());
}

TEST_F(CentralFixture, DialogsAreNotShownHereAndTheCommandSaysSo)
{
    EXPECT_FALSE(central->ShowDlg(d2aCommandId_ShowDlgStyle, true, true));
    // Creating the command by its class name uses the default constructor, so the test also fixes
    // the dialog a bare command stands for.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("d2aCommand_ShowDlg"));
    auto* command = dynamic_cast<d2aCommand_ShowDlg*>(made.release());
    ASSERT_TRUE(command);
    EXPECT_EQ(&command->GetDialog(), &d2aCommandId_ShowDlgStyle);
    // Takes over the object released above, so it is freed when the test ends.
    const d2aSmrtPtr<d2aCommand> hold(command);
    command->SetCommandProcessor(central.Get());
    EXPECT_FALSE(command->Do());
}

TEST_F(CentralFixture, ViewAsImageNeedsAFileAndACanvasView)
{
    // The default constructor has no file to write to and throws, so no object comes into being.
    EXPECT_THROW(std::unique_ptr<wxObject>(wxCreateDynamicObject("d2aCommand_ViewAsImage")),
                 d2aCommandException);
    const pelkotest::TempDir dir;
    d2aCommand_ViewAsImage::Args args;
    args.SetFile(wxFileName(dir.Path("view.png")));
    const d2aSmrtPtr<d2aCommand> command(new d2aCommand_ViewAsImage(args));
    command->SetCommandProcessor(central.Get());
    // No view was made current in this test. The command fails quietly: no message is reported and
    // no file appears.
    EXPECT_FALSE(command->Do());
    EXPECT_TRUE(pelkotest::TakeReportedMessages().empty());
    EXPECT_FALSE(wxFileExists(dir.Path("view.png")));
}

TEST_F(CentralFixture, LayerFilesOfTheCurrentDocumentKeepTheTableOnFailure)
{
    const pelkotest::TempDir dir;
    central->SetCurrentView(view.Get());
    const d2aSmrtPtr<d2aLayers> before = document->GetLayerSetup();
    EXPECT_FALSE(central->LoadLayers(dir.Path("missing.cvg")));
    EXPECT_EQ(
        pelkotest::TakeReportedMessages(),
        (std::vector<wxString>{"Sorry, could not open file " + dir.Path("missing.cvg") + " for import"}));
    EXPECT_EQ(document->GetLayerSetup(), before);
    EXPECT_TRUE(central->SaveLayers(dir.Path("layers.cvg")));
    const std::string whole = pelkotest::TempDir::Read(dir.Path("layers.cvg"));
    // The first half of a good file gives one that opens but breaks off in the middle. The
    // temporary stream closes at the end of this statement, so the text is on disk before it is
    // loaded.
    std::ofstream(dir.Path("half.cvg")) << whole.substr(0, whole.size() / 2);
    EXPECT_FALSE(central->LoadLayers(dir.Path("half.cvg")));
    EXPECT_EQ(document->GetLayerSetup(), before);
    // Takes the messages of the failed load away without comparing their text.
    pelkotest::TakeReportedMessages();
    EXPECT_TRUE(central->LoadLayers(dir.Path("layers.cvg")));
    // Only a complete load exchanges the table. The old one is still held by before, so the
    // pointers can be compared and the new table must have as many layers.
    EXPECT_NE(document->GetLayerSetup(), before);
    EXPECT_EQ(document->GetLayerSetup()->GetLayerIndex().size(), before->GetLayerIndex().size());
}

TEST(EditorMenuIds, EachAccessorGivesOneItemUnderItsName)
{
    std::set<int> ids;
    for (const d2aEditorMenuIdAccessor accessor : d2aEditorMenuIdAccessors()) {
        d2aMenuIdItem& item = accessor();
        // A second call must give the very same item, not an equal copy.
        EXPECT_EQ(&accessor(), &item);
        EXPECT_TRUE(item.GetName().StartsWith("CmdMenu_"));
        ids.insert(item.GetId());
    }
    // A set drops duplicates, so equal sizes mean that no two items share an id.
    EXPECT_EQ(ids.size(), d2aEditorMenuIdAccessors().size());
    EXPECT_EQ(d2aEditorMenuIdAccessors().size(), 31u);
    EXPECT_EQ(CmdMenu_ViewAsSvg().GetLabel(), "SVG file");
    EXPECT_EQ(CmdMenu_ViewAsSvg().GetName(), "CmdMenu_ViewAsSvg");
}
