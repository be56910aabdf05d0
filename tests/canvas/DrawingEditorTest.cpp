// The drawing editor frames: what the plain frame is made of, the modal run
// with its store, cancel and close answers, and the undo labels.
#include "TestSupport.h"

#include <ModalDrive.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/canvas/d2aDrawingEditor.h>
#include <derav2a/canvas/src/dialogs/d2aDialogStyle.h>
#include <derav2a/canvas/src/dialogs/d2aStyleComboBoxes.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <map>
#include <vector>

namespace
{

class DrawingEditor : public ::testing::Test
{
protected:
    DrawingEditor() : m_drawing(new d2aDrawing("edited")) {}
    // The flag is static, so a value set during one test would otherwise carry over into the next.
    ~DrawingEditor() override { d2aMasterTagGroups3::DeselectOnPress = false; }
    // One undoable change of the drawing.
    void Edit()
    {
        // Goes through the command processor, so the new rectangle can be undone and counts as a
        // modification.
        d2aCanvasCommandProcessor* processor = m_drawing->GetCanvasCommandProcessor();
        processor->Submit(new d2aCommand_AddObject(m_drawing->GetRootObject(), new d2aRect(0, 0, 10, 10)));
    }
    // Counts the live children of the root. A child marked as released can still be in the list
    // and is skipped; a root without children gives 0.
    std::size_t Children() const
    {
        d2aCanvasObject* root = m_drawing->GetRootObject();
        std::size_t count = 0;
        if (root->HasChildren())
            for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
                count += child && !child->GetRelease();
        return count;
    }
    // Runs the modal editor; the action runs once its loop does.
    int Run(d2aDrawingEditorModal& editor, std::function<void()> action)
    {
        // Queued before the loop starts, because ShowModal doesn't return until the loop ends. The
        // action must therefore end the run itself, by a menu command, Close or hiding the frame,
        // or the test hangs.
        editor.CallAfter(action);
        return editor.ShowModal();
    }
    // The entries of a menu: "-" a separator, ">label{...}" a submenu and
    // its entries, else the command's registry name (its id when unnamed).
    static wxString Entries(wxMenu& menu, const std::map<int, wxString>& names)
    {
        wxString entries;
        // Entries are joined by single spaces, and submenus are expanded by recursion, as in "A -
        // >Export As{B}". An id without a known name is written as its number, so an unexpected
        // command shows up in the comparison.
        for (wxMenuItem* item : menu.GetMenuItems()) {
            if (!entries.empty())
                entries += " ";
            if (item->IsSeparator())
                entries += "-";
            else if (item->IsSubMenu())
                entries += ">" + item->GetItemLabelText() + "{" + Entries(*item->GetSubMenu(), names) + "}";
            else if (auto found = names.find(item->GetId()); found != names.end())
                entries += found->second;
            else
                entries += wxString::Format("%d", item->GetId());
        }
        return entries;
    }
    static void Menu(wxFrame& frame, int id)
    {
        // Handled at once and not queued, so the effect of the command can be checked as soon as
        // this returns.
        wxCommandEvent event(wxEVT_MENU, id);
        frame.ProcessWindowEvent(event);
    }
    // Held by the fixture, so the drawing can still be examined after an editor is gone.
    d2aSmrtPtr<d2aDrawing> m_drawing;
};

} // namespace

TEST_F(DrawingEditor, ThePlainFrameCarriesCanvasMenusAndTheMasterTool)
{
    // The title passed in has no effect: the frame shows its own.
    auto* editor = new d2aDrawingEditor(m_drawing.Get(), nullptr, wxID_ANY, "ignored");
    EXPECT_EQ(editor->GetTitle(), "deRav2a");
    ASSERT_TRUE(editor->GetMenuBar());
    EXPECT_EQ(editor->GetMenuBar()->GetMenuCount(), 12u);
    EXPECT_EQ(editor->GetStatusBar()->GetFieldsCount(), 7);
    ASSERT_TRUE(editor->GetCanvas());
    auto* contr = wxDynamicCast(editor->GetDrawingPart()->GetCanvasToolContr(), d2aStToolContr);
    ASSERT_TRUE(contr);
    // The master tool is there from the start, without a test pushing it.
    EXPECT_TRUE(wxDynamicCast(contr->GetFirstTool(), d2aMasterTagGroups3));
    EXPECT_EQ(d2aCanvasGlobals->GetActiveDrawingPart(), editor->GetDrawingPart());
    EXPECT_EQ(editor->GetLastCommandProcessor(), m_drawing->GetCanvasCommandProcessor());
    // Destroy only schedules a top-level frame for deletion. The idle pass after it carries that
    // out, so the frame is gone before the fixture lets go of the drawing.
    editor->Destroy();
    wxTheApp->ProcessIdle();
}

TEST_F(DrawingEditor, TheUndoLabelFollowsTheDrawingsProcessor)
{
    auto* editor = new d2aDrawingEditor(m_drawing.Get());
    Edit();
    // Brings the menu up to date with the edit; without it the label could still be the one from
    // before.
    m_drawing->GetCanvasCommandProcessor()->SetMenuStrings();
    EXPECT_TRUE(editor->GetEditMenu()->IsEnabled(wxID_UNDO));
    // Only a difference from the bare label is checked here; the exact wording is compared in the
    // modal test.
    EXPECT_NE(editor->GetEditMenu()->GetLabel(wxID_UNDO), "Undo\tCtrl+Z");
    Menu(*editor, wxID_UNDO);
    EXPECT_EQ(Children(), 0u);
    editor->Destroy();
    wxTheApp->ProcessIdle();
}

// The stroke and fill of the selection from the Style menu change what is
// selected now, whatever an earlier run, done or cancelled, took.
TEST_F(DrawingEditor, TheExtendedStyleChangesOnlyTheObjectsSelectedNow)
{
    auto* editor = new d2aDrawingEditor(m_drawing.Get());
    auto* a = new d2aRect(0, 0, 10, 10);
    auto* b = new d2aRect(20, 0, 10, 10);
    // Both start with the same known stroke and fill. They are appended directly and not by
    // commands, so the history will hold nothing but the style changes.
    for (d2aRect* rect : {a, b}) {
        rect->SetStroke(d2aStroke(*wxBLACK, 1.0, d2aSTROKE_SOLID));
        rect->SetFill(d2aFill(*wxWHITE, d2aFILL_SOLID));
        m_drawing->GetRootObject()->Append(rect);
    }
    // Selects one rectangle and deselects the other, then runs the style dialog with the given
    // colour and closes it by the given button.
    const auto style = [&](d2aRect* only, const wxColour& colour, int button) {
        a->SetSelected(only == a);
        b->SetSelected(only == b);
        pelkotest::ModalAnswers answers;
        // Has to be set up before the menu command, which blocks in the modal dialog until it is
        // answered.
        pelkotest::Drive<d2aDialogStyle>(
            answers, [colour](d2aDialogStyle& dialog) { dialog.GetColourBox()->SetColour(colour); }, button);
        Menu(*editor, CmdMenu_Selected_SetExtStyle().GetId());
        // An answer left over would mean that the dialog never opened.
        EXPECT_EQ(answers.Remaining(), 0u);
    };
    const wxColour green(0, 200, 0), blue(0, 0, 255), red(255, 0, 0);
    style(a, green, wxID_OK);
    style(b, blue, wxID_OK);
    EXPECT_EQ(a->GetStroke().GetColour(), green);
    EXPECT_EQ(b->GetStroke().GetColour(), blue);
    // The cancelled run takes the first rectangle. If its selection were kept, the next run would
    // turn that rectangle red as well.
    style(a, red, wxID_CANCEL);
    style(b, red, wxID_OK);
    EXPECT_EQ(a->GetStroke().GetColour(), green);
    EXPECT_EQ(b->GetStroke().GetColour(), red);
    d2aCanvasCommandProcessor* processor = m_drawing->GetCanvasCommandProcessor();
    // One command for each of the three accepted runs; the cancelled one adds none.
    EXPECT_EQ(processor->GetRootGroup()->GetCommands().size(), 3u);
    // Takes back only the last run: the second rectangle returns from red to blue, and the first
    // stays green.
    processor->Undo();
    EXPECT_EQ(a->GetStroke().GetColour(), green);
    EXPECT_EQ(b->GetStroke().GetColour(), blue);
    editor->Destroy();
    wxTheApp->ProcessIdle();
}

TEST_F(DrawingEditor, StoreAndExitKeepsTheEditsAndCancelLeavesNoTrace)
{
    {
        d2aDrawingEditorModal editor(m_drawing.Get());
        const int code = Run(editor, [&] {
            Edit();
            Menu(editor, d2aDrawingEditorModal::ID_STORE_AND_EXIT);
        });
        EXPECT_EQ(code, wxID_OK);
        EXPECT_EQ(code, 5100);
        EXPECT_FALSE(editor.IsRunning());
    }
    // Looked at after the editor is gone: the stored edit belongs to the drawing.
    EXPECT_EQ(Children(), 1u);
    d2aCanvasCommandProcessor* processor = m_drawing->GetCanvasCommandProcessor();
    {
        d2aDrawingEditorModal editor(m_drawing.Get());
        const int code = Run(editor, [&] {
            // Two edits, so cancelling has to take back the whole session and not just the last
            // step.
            Edit();
            Edit();
            Menu(editor, d2aDrawingEditorModal::ID_CANCEL_EDITING);
        });
        EXPECT_EQ(code, wxID_CANCEL);
    }
    // Still the one rectangle of the first run, not three.
    EXPECT_EQ(Children(), 1u);
    // The cancelled edits can't be brought back by a redo, and the session's group is closed
    // again, so the current group is the root.
    EXPECT_FALSE(processor->CanRedo());
    EXPECT_EQ(processor->GetCurrentGroup(), processor->GetRootGroup());
}

// A modal run keeps its session's group open: the Edit menu still names
// each edit as it is made.
TEST_F(DrawingEditor, TheModalEditorsUndoEntryNamesTheLastEdit)
{
    d2aDrawingEditorModal editor(m_drawing.Get());
    d2aCanvasCommandProcessor* processor = m_drawing->GetCanvasCommandProcessor();
    wxString label, name;
    bool enabled = false;
    Run(editor, [&] {
        auto* add = new d2aCommand_AddObject(m_drawing->GetRootObject(), new d2aRect(0, 0, 10, 10));
        // Read before the command is handed over, so the pointer isn't needed afterwards.
        name = add->GetName();
        processor->Submit(add);
        // Read during the run, right after the edit and with no explicit update of the menu:
        // submitting the command must set the label by itself.
        label = editor.GetEditMenu()->GetLabel(wxID_UNDO);
        enabled = editor.GetEditMenu()->IsEnabled(wxID_UNDO);
        Menu(editor, d2aDrawingEditorModal::ID_CANCEL_EDITING);
    });
    // With an empty name the label compared below would prove nothing.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(label, "&Undo " + name + "\tCtrl+Z");
    EXPECT_TRUE(enabled);
}

TEST_F(DrawingEditor, TheCloseBoxAsksWhenModifiedAndHidingCancels)
{
    d2aDrawingEditorModal editor(m_drawing.Get());
    {
        pelkotest::ModalAnswers answers;
        // Yes stores the edit, so the run ends with wxID_OK just as with the menu command.
        answers.Then(wxID_YES);
        EXPECT_EQ(Run(editor,
                      [&] {
                          Edit();
                          editor.Close();
                      }),
                  wxID_OK);
    }
    EXPECT_EQ(Children(), 1u);
    // The same editor is run again, now without a change. No answer is prepared, since hiding the
    // frame cancels without a question.
    EXPECT_EQ(Run(editor, [&] { editor.Show(false); }), wxID_CANCEL);
}

TEST_F(DrawingEditor, ClosingThePlainFrameAsksAndOnlyCancelKeepsItOpen)
{
    auto* editor = new d2aDrawingEditor(m_drawing.Get());
    Edit();
    {
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        // Cancel refuses the close, so Close returns false and the frame stays usable.
        EXPECT_FALSE(editor->Close());
        EXPECT_EQ(answers.Shown(), 1u);
        ASSERT_EQ(answers.Titles().size(), 1u);
        EXPECT_EQ(answers.Titles()[0], "deRav2A");
    }
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(editor));
    // A refused close must leave the tools as they were, with the master tool still first.
    EXPECT_TRUE(
        wxDynamicCast(editor->GetDrawingPart()->GetCanvasToolContr()->GetFirstTool(), d2aMasterTagGroups3));
    {
        // No stores nothing, and closes all the same.
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_NO);
        // The edit is still not stored, so the second attempt asks again.
        EXPECT_TRUE(editor->Close());
        EXPECT_EQ(answers.Shown(), 1u);
    }
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(editor));
    wxTheApp->ProcessIdle();
    // No skips the storing but doesn't undo: the rectangle remains in the drawing.
    EXPECT_EQ(Children(), 1u);
}

TEST_F(DrawingEditor, TheMenusAndToolBarsHoldTheirCommandsInOrder)
{
    // Each menu's position in the bar with its full contents, written in the notation of Entries.
    // The order counts, and so does a run of several separators.
    const std::vector<std::pair<std::size_t, wxString>> menus = {
        {0, "CmdMenu_Drawing_FileOpen CmdMenu_Drawing_FileClose CmdMenu_Drawing_FileSave "
            "CmdMenu_Drawing_FileSaveAs CmdMenu_PreviewDrawing CmdMenu_PrintDrawing - "
            ">import file{CmdMenu_FileImport} >Export As{CmdMenu_FileExport} - - - Exit"},
        {3, "CmdMenu_ShowDlgCameleonModal CmdMenu_ShowDiagram CmdMenu_ShowSymbol CmdMenu_ShowGui "
            "CmdMenu_Selected_CameleonSymbol CmdMenu_Selected_CameleonDiagram "
            "CmdMenu_Selected_CloneCameleonFromInst CmdMenu_Selected_FlattenCameleon "
            "CmdMenu_PushTool_CameleonInst CmdMenu_PushTool_CameleonInstDlg CmdMenu_PushTool_Cameleon "
            "CmdMenu_PushTool_Cameleon_BuildIn CmdMenu_PushTool_Port CmdMenu_PushTool_CameleonRefDlg "
            "CmdMenu_PushTool_CameleonRefDlg_Symbol CmdMenu_PushTool_CameleonRefDlg_Diagram"},
        {4, "CmdMenu_PushTool_Select CmdMenu_PushTool_RecursiveEdit CmdMenu_PushTool_MultiEdit "
            "CmdMenu_PushTool_Drag CmdMenu_PushTool_Copy CmdMenu_PushTool_Rotate CmdMenu_PushTool_Delete "
            "CmdMenu_PushTool_DrawText CmdMenu_PushTool_Image CmdMenu_PushTool_DrawRectangle "
            "CmdMenu_PushTool_DrawCircle CmdMenu_PushTool_DrawLine CmdMenu_PushTool_DrawLineScaledArrow "
            "CmdMenu_PushTool_DrawEllipse CmdMenu_PushTool_DrawEllipticArc "
            "CmdMenu_PushTool_DrawEllipticArc_Chord CmdMenu_PushTool_DrawArc CmdMenu_PushTool_DrawArc_Chord "
            "CmdMenu_PushTool_DrawPolylineL CmdMenu_PushTool_DrawPolygonL CmdMenu_PushTool_Property "
            "CmdMenu_PushTool_DragMulti CmdMenu_PushTool_CopyMulti CmdMenu_PushTool_Measure "
            "CmdMenu_PushTool_DrawWirePolylineL CmdMenu_PushTool_DrawVPath CmdMenu_PushTool_Port "
            "CmdMenu_PushTool_Cameleon - CmdMenu_RotateObject90Left CmdMenu_RotateObject90Right "
            "CmdMenu_LineBegin CmdMenu_LineEnd CmdMenu_LineScale CmdMenu_SetNormalizeFactor"}};
    // The tool bars show the commands whose pictures the art folder has.
    wxFileName art = wxFileName::DirName(PELKO_TEST_DATA_DIR);
    // From the test data folder two levels up and then into "art": /x/tests/data would give
    // /x/art.
    art.RemoveLastDir();
    art.RemoveLastDir();
    art.AppendDir("art");
    wxString oldArt;
    const bool hadArt = wxGetEnv("DERAV2A_ART", &oldArt);
    // Must be set before the bitmaps are initialized, and is put back right after, so the rest of
    // the program doesn't see it.
    wxSetEnv("DERAV2A_ART", art.GetPath());
    d2aMakeCanvasMenuIdItems();
    d2aMenuIdItem::InitializeBitmaps();
    hadArt ? wxSetEnv("DERAV2A_ART", oldArt) : wxUnsetEnv("DERAV2A_ART");

    auto* editor = new d2aDrawingEditor(m_drawing.Get());
    // Named after the editor made them: some items come to be on first use.
    std::map<int, wxString> names = {{wxID_EXIT, "Exit"}};
    // Turns the expected strings into a table from id to name. Only pieces that begin with the
    // prefix are taken, so a command inside a submenu, as in "file{CmdMenu_FileImport}", is missed
    // and has to be named in the list that follows.
    for (const auto& [index, entries] : menus)
        for (const wxString& name : wxSplit(entries, ' '))
            if (name.StartsWith("CmdMenu_"))
                names[d2aMenuIdItem::GetItemByName(name).GetId()] = name;
    for (const char* name :
         {"CmdMenu_FileImport", "CmdMenu_FileExport", "CmdMenu_EmptyDocument", "CmdMenu_EmptyShownObject"})
        names[d2aMenuIdItem::GetItemByName(name).GetId()] = name;
    wxMenuBar* bar = editor->GetMenuBar();
    for (const auto& [index, entries] : menus) {
        SCOPED_TRACE(bar->GetMenuLabelText(index));
        EXPECT_EQ(Entries(*bar->GetMenu(index), names).ToStdString(), entries.ToStdString());
    }
    const wxString perform = Entries(*bar->GetMenu(7), names);
    // Only the beginning and the end of this menu are fixed; what the submenu holds is not
    // checked.
    EXPECT_TRUE(perform.StartsWith(">selected objects{")) << perform;
    EXPECT_TRUE(perform.EndsWith("} CmdMenu_EmptyDocument CmdMenu_EmptyShownObject")) << perform;

    wxAuiManager* manager = wxAuiManager::GetManager(editor);
    ASSERT_TRUE(manager);
    // GetPane gives an empty pane for an unknown name, so a missing tool bar fails this check and
    // doesn't crash it.
    for (const char* pane : {"tbCameleon", "tbFile", "tbView", "tbObject", "tbTools"})
        EXPECT_TRUE(manager->GetPane(pane).IsToolbar()) << pane;
    auto* view = wxDynamicCast(manager->GetPane("tbView").window, wxAuiToolBar);
    // An empty tool bar stops the test here, because the next check reads its first tool.
    ASSERT_TRUE(view && view->GetToolCount() > 0);
    EXPECT_EQ(view->FindToolByIndex(0)->GetId(), CmdMenu_PushTool_Zoom_OneShot().GetId());
    auto* tools = wxDynamicCast(manager->GetPane("tbTools").window, wxAuiToolBar);
    ASSERT_TRUE(tools);
    EXPECT_TRUE(tools->FindTool(CmdMenu_PushTool_DrawEllipticArc_Chord().GetId()));
    editor->Destroy();
    wxTheApp->ProcessIdle();
}
