// The symbol editor under the display: its menus and tool bars, Undo and
// Redo following the drawing's processor, the modal run's result codes and
// the shape clipboard's rules.
#include "MenuLines.h"
#include "TempDir.h"
#include "TempProgramConfig.h"
#include "TestSupport.h"

#include "common/ConfigPelko.h"
#include "editing/ZoModule/ZoHabitats.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditorDlg.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/ZoHabitat.h"
#include "model/Zoco.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"
#include "shell/ZoDnD/d2aDnDNonRglObjectData.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>
#include <derav2a/editor/d2aEditorMenuIds.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/clipbrd.h>
#include <wx/stopwatch.h>
#include <wx/menu.h>

#include <functional>
#include <string>
#include <vector>

using pelkotest::ModalAnswers;

namespace
{

class ZoDrawingEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_config.Begin(m_dir);
        // The art folder the program's module set stays for the tests after.
        m_oldArt = TheGeneralGlobal->GetVariableMap().GetVariableString("DERAV2A_ART").value_or("");
        TheGeneralGlobal->GetVariableMap().SetVariableString("DERAV2A_ART", PELKO_SOURCE_DIR "/art");
        d2aMakeCanvasMenuIdItems();
        ZoCommandProcessor::GetOwnMenuItems();
        d2aMenuIdItem::InitializeBitmaps();
        m_drawing = new ZoDrawing("symbol");
        for (int i = 0; i < 2; ++i) {
            auto* rect = new d2aRect(1000 * i, 0, 500, 300);
            rect->SetSelected(true);
            m_drawing->Append(rect);
        }
    }
    void TearDown() override
    {
        delete m_editor;
        wxTheClipboard->Clear();
        m_config.End();
        TheGeneralGlobal->GetVariableMap().SetVariableString("DERAV2A_ART", m_oldArt);
    }

    ZoDrawingEditorModal& Editor()
    {
        if (!m_editor)
            m_editor = new ZoDrawingEditorModal(m_drawing.Get(), nullptr, 10002, _("Symboleditor"),
                                                wxDefaultPosition, wxSize(-1, -1));
        return *m_editor;
    }
    d2aCanvasCommandProcessor& History() { return *m_drawing->GetCanvasCommandProcessor(); }
    // The children not released.
    size_t Children() const
    {
        size_t count = 0;
        for (const d2aCanvasObjectPtr& child : *m_drawing->GetRootObject()->GetChildObjectList())
            count += child->GetRelease() ? 0 : 1;
        return count;
    }
    // One undoable change: the selection deleted.
    void DeleteSelection()
    {
        ASSERT_TRUE(History().Submit(
            new d2aCommand_DeleteMask(m_drawing->GetRootObject(), d2aCanvasOFlags::Selected), true));
        m_drawing->GetRootObject()->Update(d2aCanvasObject::UpdateAll);
    }
    void Menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(&Editor());
        Editor().ProcessEvent(event);
    }
    bool Enabled(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(&Editor());
        Editor().ProcessEvent(event);
        return event.GetEnabled();
    }
    // The entry's state once the clipboard's change notice is in, which
    // comes from the event loop.
    bool EnabledOnceNoticed(int id, bool expected)
    {
        wxStopWatch watch;
        while (Enabled(id) != expected && watch.Time() < 3000) {
            wxYield();
            wxMilliSleep(5);
        }
        return Enabled(id);
    }
    // Runs the editor modally; step runs inside the run.
    int RunModal(const std::function<void()>& step)
    {
        Editor().CallAfter(step);
        return Editor().ShowModal();
    }
    size_t SelectedCount() const
    {
        size_t count = 0;
        for (const d2aCanvasObjectPtr& child : *m_drawing->GetRootObject()->GetChildObjectList())
            count += child->GetSelected() && !child->GetRelease() ? 1 : 0;
        return count;
    }

    pelkotest::TempDir m_dir;
    pelkotest::TempProgramConfig m_config;
    wxString m_oldArt;
    d2aSmrtPtr<ZoDrawing> m_drawing;
    ZoDrawingEditorModal* m_editor = nullptr;
};

TEST_F(ZoDrawingEditorTest, MenusAndToolBars)
{
    ZoDrawingEditorModal& editor = Editor();
    EXPECT_EQ(editor.GetClientSize().x, editor.FromDIP(910));
    EXPECT_EQ(editor.GetStatusBar()->GetFieldsCount(), 4);
    wxMenuBar* bar = editor.GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 4u);
    std::vector<std::string> titles;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        titles.push_back(bar->GetMenuLabel(i).utf8_string());
    EXPECT_EQ(titles, std::vector<std::string>({"&Editor", "&Bearbeiten", "&Ansicht", "Objekt"}));
    std::vector<std::string> lines;
    pelkotest::DescribeMenu(*bar->GetMenu(0), "", lines);
    EXPECT_EQ(lines,
              std::vector<std::string>({"Speichern + Beenden", "Speichern unter... + Beenden", "Abbrechen"}));
    lines.clear();
    pelkotest::DescribeMenu(*bar->GetMenu(1), "", lines);
    EXPECT_EQ(lines, std::vector<std::string>({"Rückgängig\tCtrl+Z", "Wiederherstellen\tCtrl+Y", "-",
                                               "Ausschneiden\tCtrl+X", "Kopieren\tCtrl+C", "Einfügen\tCtrl+V",
                                               "Löschen", "-", "Alle Objekte wählen"}));
    // The label is the command's own from now on.
    EXPECT_EQ(CmdMenu_Selected_Delete().GetLabel(), "Löschen");
    lines.clear();
    pelkotest::DescribeMenu(*bar->GetMenu(3), "", lines);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "Anordnen");
    EXPECT_EQ(lines[3], "Ausrichten");

    struct Pane {
        const char* name;
        size_t tools;
        int dock;
    };
    const Pane panes[] = {{"tbFile", 5, wxAUI_DOCK_TOP},
                          {"tbView", 5, wxAUI_DOCK_TOP},
                          {"tbObject", 18, wxAUI_DOCK_TOP},
                          {"tbTools", 14, wxAUI_DOCK_RIGHT},
                          {"tbOKCancel", 2, wxAUI_DOCK_TOP}};
    for (const Pane& pane : panes) {
        SCOPED_TRACE(pane.name);
        wxAuiPaneInfo& info = editor.GetAuiManager().GetPane(pane.name);
        ASSERT_TRUE(info.IsOk());
        EXPECT_EQ(info.dock_direction, pane.dock);
        EXPECT_EQ(info.dock_layer, 9);
        auto* toolbar = wxDynamicCast(info.window, wxAuiToolBar);
        ASSERT_TRUE(toolbar);
        EXPECT_EQ(toolbar->GetToolCount(), pane.tools);
        for (size_t i = 0; i < toolbar->GetToolCount(); ++i) {
            const wxString label = toolbar->FindToolByIndex(int(i))->GetLabel();
            EXPECT_FALSE(label.Contains("&") || label.Contains("\t")) << label;
        }
    }
    auto* file = wxDynamicCast(editor.GetAuiManager().GetPane("tbFile").window, wxAuiToolBar);
    EXPECT_FALSE(file->FindTool(wxID_CUT));
    EXPECT_TRUE(file->FindTool(wxID_COPY));
}

// The editor's tools behave as in a project view: snapping, the position
// format, no zoom size text, what a drag moved or placed selected and that
// selection undone with it, and the view's keys, menu and pushes left to
// the program.
TEST_F(ZoDrawingEditorTest, ToolsAreSetUpAsInTheProjectViews)
{
    d2aStToolContr* tools = Editor().GetToolController();
    ASSERT_TRUE(tools);
    EXPECT_TRUE(tools->GetSnap());
    EXPECT_EQ(tools->GetCoordinateFormat(), "%6.1f");
    ASSERT_TRUE(tools->GetZoomTool());
    EXPECT_FALSE(tools->GetZoomTool()->GetAnnotation());
    EXPECT_TRUE(tools->GetSelectNewObjects());
    EXPECT_TRUE(tools->GetRecordSelection());
    EXPECT_EQ(tools->GetSwitches() & 7, 1 | 2 | 4);
}

TEST_F(ZoDrawingEditorTest, UndoAndRedoFollowTheDrawingsProcessor)
{
    wxMenu* edit = Editor().GetEditMenu();
    EXPECT_FALSE(edit->IsEnabled(wxID_UNDO));
    DeleteSelection();
    EXPECT_EQ(Children(), 0u);
    EXPECT_TRUE(edit->IsEnabled(wxID_UNDO));
    EXPECT_FALSE(edit->IsEnabled(wxID_REDO));
    Menu(wxID_UNDO);
    EXPECT_EQ(Children(), 2u);
    EXPECT_FALSE(edit->IsEnabled(wxID_UNDO));
    EXPECT_TRUE(edit->IsEnabled(wxID_REDO));
    Menu(wxID_REDO);
    EXPECT_EQ(Children(), 0u);
    // No current document of the central processor: the update handlers
    // disable both, whatever the history holds.
    EXPECT_FALSE(Enabled(wxID_UNDO));
    EXPECT_FALSE(Enabled(wxID_REDO));
}

TEST_F(ZoDrawingEditorTest, ModalResultCodes)
{
    ModalAnswers answers;
    answers.Then(wxID_NONE).Then(wxID_NONE).Then(wxID_NONE).Then(wxID_NONE);
    // Store, also with modifications and without a question.
    EXPECT_EQ(RunModal([&] {
                  DeleteSelection();
                  Menu(ID_EDITOR_STORE_EXIT);
              }),
              wxID_OK);
    EXPECT_FALSE(Editor().IsShown());
    EXPECT_EQ(RunModal([&] { Menu(ID_EDITOR_DISCARD_EXIT); }), wxID_CANCEL);
    // Hiding ends the run with Cancel.
    EXPECT_EQ(RunModal([&] { Editor().Show(false); }), wxID_CANCEL);
    // A second ShowModal inside the run is refused with the current code.
    int inner = -1;
    EXPECT_EQ(RunModal([&] {
                  pelkotest::ExpectAsserts asserts;
                  inner = Editor().ShowModal();
                  EXPECT_TRUE(asserts.Saw("ZoDrawingEditorModal::ShowModal called twice"));
                  Menu(ID_EDITOR_STORE_EXIT);
              }),
              wxID_OK);
    EXPECT_EQ(inner, wxID_CANCEL);
    EXPECT_EQ(answers.Remaining(), 0u);
}

TEST_F(ZoDrawingEditorTest, TheCloseBoxAsksOnlyForAModifiedDrawing)
{
    ModalAnswers answers;
    // Unmodified, a first run ends with 0 and no question.
    answers.Then(wxID_NONE);
    EXPECT_EQ(RunModal([&] { Editor().Close(); }), 0);
    EXPECT_EQ(answers.Shown(), 1u);

    // Modified: Yes stores, No discards, Cancel keeps the editor running.
    answers.Then(wxID_NONE).Then(wxID_YES);
    EXPECT_EQ(RunModal([&] {
                  DeleteSelection();
                  Editor().Close();
              }),
              wxID_OK);
    answers.Then(wxID_NONE).Then(wxID_CANCEL).Then(wxID_NO);
    bool stillRunning = false;
    EXPECT_EQ(RunModal([&] {
                  Editor().Close();
                  stillRunning = Editor().IsModal() && Editor().IsShown();
                  Editor().Close();
              }),
              wxID_CANCEL);
    EXPECT_TRUE(stillRunning);
    // Closed without modifications, a run returns the previous code.
    History().Undo();
    ASSERT_EQ(m_drawing->GetModificationCount(), 0);
    answers.Then(wxID_NONE);
    EXPECT_EQ(RunModal([&] { Editor().Close(); }), wxID_CANCEL);
    EXPECT_EQ(answers.Remaining(), 0u);
    // Ending left nothing selected.
    EXPECT_EQ(SelectedCount(), 0u);

    // A hook that refuses the run: nothing is shown.
    answers.Then(wxID_CANCEL);
    EXPECT_EQ(Editor().ShowModal(), 0);
    EXPECT_FALSE(Editor().IsShown());
}

TEST_F(ZoDrawingEditorTest, TheModelessEditorAsksAndNoTakesTheChangesBack)
{
    ModalAnswers answers;
    auto* editor = new ZoDrawingEditor(m_drawing.Get(), nullptr, 10002, _("Symboleditor"));
    History().Submit(new d2aCommand_DeleteMask(m_drawing->GetRootObject(), d2aCanvasOFlags::Selected), true);
    ASSERT_EQ(Children(), 0u);
    // Cancel keeps the editor and the change.
    answers.Then(wxID_CANCEL);
    EXPECT_FALSE(editor->Close());
    EXPECT_EQ(Children(), 0u);
    // No closes it with the drawing as it was when the editor opened.
    answers.Then(wxID_NO);
    EXPECT_TRUE(editor->Close());
    EXPECT_EQ(Children(), 2u);
    EXPECT_EQ(answers.Shown(), 2u);
    wxTheApp->ProcessIdle();
}

TEST_F(ZoDrawingEditorTest, TheDialogVariantIsMadeByNameAndIgnoresDisabledTools)
{
    auto* dialog = dynamic_cast<ZoDrawingEditorDlg*>(wxCreateDynamicObject("ZoDrawingEditorDlg"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->Create(nullptr, wxID_ANY, "Symboleditor"));
    auto* bar = new wxAuiToolBar(dialog, wxID_ANY);
    bar->AddTool(wxID_COPY, "Copy", wxBitmap(16, 16));
    bar->AddTool(wxID_UNDO, "Undo", wxBitmap(16, 16));
    bar->EnableTool(wxID_COPY, false);
    dialog->SetToolBar(2, bar);
    EXPECT_EQ(dialog->FindToolBarWithTool(wxID_COPY), bar);
    EXPECT_FALSE(dialog->FindToolBarWithTool(wxID_PASTE));
    wxCommandEvent copy(wxEVT_MENU, wxID_COPY);
    EXPECT_FALSE(dialog->ProcessEvent(copy));
    // Without a drawing part its handlers do nothing, and no update enables.
    wxUpdateUIEvent paste(wxID_PASTE);
    dialog->ProcessEvent(paste);
    EXPECT_FALSE(paste.GetEnabled());
    dialog->Destroy();
}

TEST_F(ZoDrawingEditorTest, SaveAsANewLibraryElement)
{
    Editor().SetElementName("Kessel");
    EXPECT_EQ(Editor().GetTitle(), "Symboleditor - Kessel");
    int offered = 0;
    size_t shapes = 0, selected = 0;
    int answer = wxID_CANCEL;
    ZoDrawingEditorModal::SetSaveAsDialog(
        [&](d2aCameleon* cameleon, const wxString& name, LibrariesDirectory*, LibraryFile*) {
            ++offered;
            EXPECT_EQ(name, "Kessel");
            // The symbol holds a copy of the content, nothing selected.
            auto* symbol = wxDynamicCast(cameleon->GetAppearanceByClassName("d2aSymbol"), d2aSymbol);
            if (symbol && symbol->GetDrawing()) {
                shapes = symbol->GetDrawing()->GetRootObject()->GetChildObjectsCount();
                selected = 0;
                for (const d2aCanvasObjectPtr& child :
                     *symbol->GetDrawing()->GetRootObject()->GetChildObjectList())
                    selected += child->GetSelected() ? 1 : 0;
            }
            return answer;
        });
    ModalAnswers answers;
    answers.Then(wxID_NONE);
    // Refused in the dialog, the editor stays open; stored, the run ends
    // with Cancel, since the content now lives in the new element.
    EXPECT_EQ(RunModal([&] {
                  Menu(ID_EDITOR_SAVEAS_EXIT);
                  EXPECT_TRUE(Editor().IsModal());
                  answer = wxID_OK;
                  Menu(ID_EDITOR_SAVEAS_EXIT);
              }),
              wxID_CANCEL);
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(shapes, 2u);
    EXPECT_EQ(selected, 0u);
    // The edited drawing itself is left as it was.
    EXPECT_EQ(Children(), 2u);
    ZoDrawingEditorModal::SetSaveAsDialog(nullptr);
}

TEST_F(ZoDrawingEditorTest, ShapeClipboard)
{
    ZoDrawingEditorModal& editor = Editor();
    EXPECT_TRUE(Enabled(wxID_COPY));
    EXPECT_TRUE(Enabled(wxID_CUT));
    // Cut: one undoable deletion, the shapes on the clipboard.
    Menu(wxID_CUT);
    EXPECT_EQ(Children(), 0u);
    EXPECT_FALSE(Enabled(wxID_CUT));
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDataFormat("d2aCanvasObject")));
    wxTheClipboard->Close();
    EXPECT_TRUE(Enabled(wxID_PASTE));
    History().Undo();
    EXPECT_EQ(Children(), 2u);

    // Paste hangs the shapes at the mouse in a placing tool, with the old
    // selection dropped; placing them adds them as one step.
    editor.Show();
    Menu(wxID_PASTE);
    d2aStToolContr* tools = editor.GetToolController();
    auto* placing = dynamic_cast<d2aDragMultiNewTool*>(tools->GetFirstTool());
    ASSERT_TRUE(placing);
    EXPECT_TRUE(placing->GetBusy());
    EXPECT_EQ(SelectedCount(), 0u);
    // A second paste waits for the first.
    Menu(wxID_PASTE);
    EXPECT_EQ(tools->GetFirstTool(), placing);
    // The click that places them.
    placing->FinishBusyMode();
    EXPECT_EQ(Children(), 4u);
    EXPECT_EQ(SelectedCount(), 2u);
    History().Undo();
    EXPECT_EQ(Children(), 2u);

    // Content only a project drawing takes is not pasted into a symbol.
    d2aSmrtPtr<ZoDrawing> project = new ZoDrawing("project");
    auto* element = new Zoco();
    element->SetSelected(true);
    project->Append(element);
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100);
    part->SetShowObject(project->GetRootObject());
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new d2aDnDNonRglObjectData(part.Get(), wxDataObject::Get));
    wxTheClipboard->Close();
    part->SetShowObject(nullptr);
    EXPECT_FALSE(EnabledOnceNoticed(wxID_PASTE, false));

    // A circle is the symbol's own.
    auto* circle = new d2aCircle(0, 0, 100);
    circle->SetSelected(true);
    d2aSmrtPtr<ZoDrawing> other = new ZoDrawing("other");
    other->Append(circle);
    part->SetShowObject(other->GetRootObject());
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new d2aDnDNonRglObjectData(part.Get(), wxDataObject::Get));
    wxTheClipboard->Close();
    part->SetShowObject(nullptr);
    EXPECT_TRUE(EnabledOnceNoticed(wxID_PASTE, true));
}

} // namespace

namespace
{

// A drawing of the outside world with one placed instance of a cameleon
// whose symbol (and, with diagram, also its diagram) holds one rectangle.
struct ZoPlacedSymbol {
    explicit ZoPlacedSymbol(bool symbol, bool diagram, d2aHabitat* habitat = ZoGetHabitatOutRgl())
    {
        cameleon = new d2aCameleon("valve", 0, 0, habitat);
        d2aDiagram* shown = nullptr;
        if (diagram) {
            shown = cameleon->GetDiagram(true);
            shown->GetDrawing()->Append(new d2aRect(0, 0, 400, 200));
        }
        if (symbol) {
            shown = cameleon->GetSymbol(true);
            shown->GetDrawing()->Append(new d2aRect(0, 0, 400, 200));
        }
        world = new ZoDrawing("world", ZoGetHabitatOutRgl());
        instance = symbol ? new d2aCameleonInst(1000, 1000, static_cast<d2aSymbol*>(shown))
                          : new d2aCameleonInst(1000, 1000, shown);
        world->Append(instance);
    }
    size_t SymbolShapes() const
    {
        return cameleon->GetSymbol(false)->GetDrawing()->GetRootObject()->GetChildObjectsCount();
    }

    d2aSmrtPtr<d2aCameleon> cameleon;
    d2aSmrtPtr<ZoDrawing> world;
    d2aCameleonInst* instance = nullptr;
};

ZoDrawingEditor* ZoOpenSymbolEditor()
{
    return wxDynamicCast(wxWindow::FindWindowById(ZoSymbolEditorId), ZoDrawingEditor);
}

} // namespace

TEST_F(ZoDrawingEditorTest, HabitatsEditOnlySymbolInstances)
{
    d2aSmrtPtr<d2aRect> rect = new d2aRect(0, 0, 10, 10);
    for (d2aHabitat* habitat : {ZoGetHabitatRgl(), ZoGetHabitatOutRgl()}) {
        EXPECT_FALSE(habitat->EditCanvasObject(nullptr, rect.Get()));
        EXPECT_FALSE(habitat->EditCanvasObject(nullptr, nullptr));
    }
    EXPECT_FALSE(ZoOpenSymbolEditor());
}

TEST_F(ZoDrawingEditorTest, APlacedSymbolIsEditedModallyAndKeptOnlyWhenStored)
{
    ZoPlacedSymbol placed(true, true);
    d2aCanvasCommandProcessor& history = *placed.world->GetCanvasCommandProcessor();
    auto* frame = new FrameApp;
    ZoSetFrameApp(frame);
    d2aSmrtPtr<d2aDrawingPart> active = new d2aDrawingPart(100, 100);
    d2aCanvasGlobals->SetActiveDrawingPart(active.Get());

    // Inside the run: the frame hears nothing and does not follow parts;
    // the user adds a circle to what the editor shows and ends with exit.
    int runs = 0;
    auto edit = [&](int exit) {
        wxTheApp->CallAfter([&, exit] {
            ++runs;
            ZoDrawingEditor* editor = ZoOpenSymbolEditor();
            ASSERT_TRUE(editor);
            EXPECT_TRUE(editor->IsShown());
            EXPECT_EQ(editor->GetTitle(), "Symboleditor");
            EXPECT_FALSE(frame->GetEvtHandlerEnabled());
            EXPECT_FALSE(frame->GetFollowActivePart());
            // A working copy, not the symbol's own drawing.
            EXPECT_NE(editor->GetDrawing(), placed.cameleon->GetSymbol(false)->GetDrawing());
            editor->GetDrawing()->Append(new d2aCircle(0, 0, 100));
            wxCommandEvent menu(wxEVT_MENU, exit);
            editor->ProcessEvent(menu);
        });
        d2aCanvasObject* copy = placed.instance->StartEdit(nullptr, 0, 0);
        EXPECT_TRUE(copy);
        wxTheApp->ProcessIdle();
        // The edit copy and its original hold each other until it ends.
        if (copy)
            copy->EndEdit();
        EXPECT_TRUE(frame->GetEvtHandlerEnabled());
        EXPECT_TRUE(frame->GetFollowActivePart());
        EXPECT_EQ(d2aCanvasGlobals->GetActiveDrawingPart(), active.Get());
    };
    ModalAnswers answers;
    answers.Then(wxID_NONE).Then(wxID_NONE);
    // Copies and their links stay within what was copied: no warning.
    pelkotest::LogCapture log;
    // Discarded: neither the symbol nor the history changed.
    edit(ID_EDITOR_DISCARD_EXIT);
    EXPECT_EQ(placed.SymbolShapes(), 1u);
    EXPECT_FALSE(history.CanUndo());
    // Stored: the symbol takes the circle as one undo step.
    edit(ID_EDITOR_STORE_EXIT);
    EXPECT_EQ(placed.SymbolShapes(), 2u);
    auto* step = wxDynamicCast(history.GetRootGroup()->GetNewest(), d2aCommandGroup);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->GetGroupName(), "d2aCameleonInst edit");
    history.Undo();
    EXPECT_EQ(placed.SymbolShapes(), 1u);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(answers.Remaining(), 0u);
    EXPECT_FALSE(log.Contains("Reference not resolved"));

    // The undone step holds the drawing whose history holds it.
    history.ClearCommands();
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    ZoSetFrameApp(nullptr);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

// A symbol drawn in the framework's drawing class opens in the editor as
// the program's own symbols do, and takes what the user stored.
TEST_F(ZoDrawingEditorTest, ASymbolOfTheFrameworksDrawingClassIsEditedAsTheProgramsOwn)
{
    const d2aSmrtPtr<d2aHabitat> plain(new d2aHabitat);
    ZoPlacedSymbol placed(true, false, plain.Get());
    ASSERT_FALSE(wxDynamicCast(placed.cameleon->GetSymbol(false)->GetDrawing(), ZoDrawing));
    auto* frame = new FrameApp;
    ZoSetFrameApp(frame);
    d2aSmrtPtr<d2aDrawingPart> active = new d2aDrawingPart(100, 100);
    d2aCanvasGlobals->SetActiveDrawingPart(active.Get());
    bool opened = false;
    wxTheApp->CallAfter([&] {
        ZoDrawingEditor* editor = ZoOpenSymbolEditor();
        ASSERT_TRUE(editor);
        opened = true;
        EXPECT_TRUE(wxDynamicCast(editor->GetDrawing(), ZoDrawing));
        EXPECT_EQ(editor->GetDrawing()->GetRootObject()->GetChildObjectsCount(), 1u);
        editor->GetDrawing()->Append(new d2aCircle(0, 0, 100));
        wxCommandEvent menu(wxEVT_MENU, ID_EDITOR_STORE_EXIT);
        editor->ProcessEvent(menu);
    });
    ModalAnswers answers;
    answers.Then(wxID_NONE);
    d2aCanvasObject* copy = placed.instance->StartEdit(nullptr, 0, 0);
    wxTheApp->ProcessIdle();
    if (copy)
        copy->EndEdit();
    EXPECT_TRUE(opened);
    EXPECT_EQ(placed.SymbolShapes(), 2u);

    placed.world->GetCanvasCommandProcessor()->ClearCommands();
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    ZoSetFrameApp(nullptr);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

TEST_F(ZoDrawingEditorTest, ADiagramOpensItsEditorFrameAndTheEditAnswersFalse)
{
    ZoPlacedSymbol placed(false, true);
    d2aDrawing* diagram = placed.cameleon->GetDiagram(false)->GetDrawing();
    // The outside world, through an edit copy: the frame shows the placed
    // cameleon's own diagram, so that what the user draws stays.
    d2aCanvasObject* copy = placed.instance->StartEdit(nullptr, 0, 0);
    EXPECT_TRUE(copy);
    ZoDrawingEditor* editor = ZoOpenSymbolEditor();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(dynamic_cast<ZoDrawingEditorModal*>(editor));
    EXPECT_TRUE(editor->IsShown());
    EXPECT_EQ(editor->GetDrawing(), diagram);
    EXPECT_FALSE(placed.world->GetCanvasCommandProcessor()->CanUndo());
    editor->Destroy();
    wxTheApp->ProcessIdle();

    // The controller habitat says the call is unexpected and still opens a
    // diagram, but never a symbol.
    {
        pelkotest::ExpectAsserts asserts;
        EXPECT_FALSE(ZoGetHabitatRgl()->EditCanvasObject(nullptr, placed.instance));
        EXPECT_TRUE(asserts.Saw("not fully implemented yet, every call is caused by a possible problem"));
    }
    editor = ZoOpenSymbolEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->GetDrawing(), diagram);
    editor->Destroy();
    wxTheApp->ProcessIdle();
    ZoPlacedSymbol symbol(true, true);
    {
        pelkotest::ExpectAsserts asserts;
        EXPECT_FALSE(ZoGetHabitatRgl()->EditCanvasObject(nullptr, symbol.instance));
        EXPECT_EQ(asserts.Count(), 1u);
    }
    EXPECT_FALSE(ZoOpenSymbolEditor());
    if (copy)
        copy->EndEdit();
}

// "Create a new view from selected" of the program's processor on a
// selected cameleon opens the modeless symbol editor, without parent, on
// the cameleon's own symbol drawing.
TEST_F(ZoDrawingEditorTest, ANewViewOfASelectedCameleonIsItsSymbolEditor)
{
    ZoPlacedSymbol placed(true, true);
    placed.world->Append(placed.cameleon.Get());
    placed.cameleon->SetSelected(true);
    d2aSmrtPtr<ZoCommandProcessor> processor = new ZoCommandProcessor;
    d2aSmrtPtr<ZoDocument> document = new ZoDocument;
    processor->AddDocument(document.Get());
    processor->SetCurrentDocument(document.Get());
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100);
    part->SetShowObject(placed.world->GetRootObject());
    d2aCanvasGlobals->SetActiveDrawingPart(part.Get());

    wxCommandEvent menu(wxEVT_MENU, CmdMenu_CreateViewSelected().GetId());
    processor->ProcessEvent(menu);
    ZoDrawingEditor* editor = ZoOpenSymbolEditor();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(dynamic_cast<ZoDrawingEditorModal*>(editor));
    EXPECT_TRUE(editor->IsShown());
    EXPECT_FALSE(editor->GetParent());
    EXPECT_EQ(editor->GetTitle(), "Symboleditor");
    EXPECT_EQ(editor->GetDrawing(), placed.cameleon->GetSymbol(false)->GetDrawing());
    editor->Destroy();
    wxTheApp->ProcessIdle();

    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    part->SetShowObject(nullptr);
    processor->RemoveDocument(document.Get());
}
