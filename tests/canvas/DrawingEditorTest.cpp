// The drawing editor frames: what the plain frame is made of, the modal run
// with its store, cancel and close answers, and the undo labels.
#include "TestSupport.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/canvas/d2aDrawingEditor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <gtest/gtest.h>
#include <wx/menu.h>

namespace
{

class DrawingEditor : public ::testing::Test
{
protected:
    DrawingEditor() : m_drawing(new d2aDrawing("edited")) {}
    ~DrawingEditor() override { d2aMasterTagGroups3::DeselectOnPress = false; }
    // One undoable change of the drawing.
    void Edit()
    {
        d2aCanvasCommandProcessor* processor = m_drawing->GetCanvasCommandProcessor();
        processor->Submit(new d2aCommand_AddObject(m_drawing->GetRootObject(), new d2aRect(0, 0, 10, 10)));
    }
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
        editor.CallAfter(action);
        return editor.ShowModal();
    }
    static void Menu(wxFrame& frame, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        frame.ProcessWindowEvent(event);
    }
    d2aSmrtPtr<d2aDrawing> m_drawing;
};

} // namespace

TEST_F(DrawingEditor, ThePlainFrameCarriesCanvasMenusAndTheMasterTool)
{
    auto* editor = new d2aDrawingEditor(m_drawing.Get(), nullptr, wxID_ANY, "ignored");
    EXPECT_EQ(editor->GetTitle(), "deRav2a");
    ASSERT_TRUE(editor->GetMenuBar());
    EXPECT_EQ(editor->GetMenuBar()->GetMenuCount(), 12u);
    EXPECT_EQ(editor->GetStatusBar()->GetFieldsCount(), 7);
    ASSERT_TRUE(editor->GetCanvas());
    auto* contr = wxDynamicCast(editor->GetDrawingPart()->GetCanvasToolContr(), d2aStToolContr);
    ASSERT_TRUE(contr);
    EXPECT_TRUE(wxDynamicCast(contr->GetFirstTool(), d2aMasterTagGroups3));
    EXPECT_EQ(d2aCanvasGlobals->GetActiveDrawingPart(), editor->GetDrawingPart());
    EXPECT_EQ(editor->GetLastCommandProcessor(), m_drawing->GetCanvasCommandProcessor());
    editor->Destroy();
    wxTheApp->ProcessIdle();
}

TEST_F(DrawingEditor, TheUndoLabelFollowsTheDrawingsProcessor)
{
    auto* editor = new d2aDrawingEditor(m_drawing.Get());
    Edit();
    m_drawing->GetCanvasCommandProcessor()->SetMenuStrings();
    EXPECT_TRUE(editor->GetEditMenu()->IsEnabled(wxID_UNDO));
    EXPECT_NE(editor->GetEditMenu()->GetLabel(wxID_UNDO), "Undo\tCtrl+Z");
    Menu(*editor, wxID_UNDO);
    EXPECT_EQ(Children(), 0u);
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
    EXPECT_EQ(Children(), 1u);
    d2aCanvasCommandProcessor* processor = m_drawing->GetCanvasCommandProcessor();
    {
        d2aDrawingEditorModal editor(m_drawing.Get());
        const int code = Run(editor, [&] {
            Edit();
            Edit();
            Menu(editor, d2aDrawingEditorModal::ID_CANCEL_EDITING);
        });
        EXPECT_EQ(code, wxID_CANCEL);
    }
    EXPECT_EQ(Children(), 1u);
    EXPECT_FALSE(processor->CanRedo());
    EXPECT_EQ(processor->GetCurrentGroup(), processor->GetRootGroup());
}

TEST_F(DrawingEditor, TheCloseBoxAsksWhenModifiedAndHidingCancels)
{
    d2aDrawingEditorModal editor(m_drawing.Get());
    {
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_YES);
        EXPECT_EQ(Run(editor,
                      [&] {
                          Edit();
                          editor.Close();
                      }),
                  wxID_OK);
    }
    EXPECT_EQ(Children(), 1u);
    EXPECT_EQ(Run(editor, [&] { editor.Show(false); }), wxID_CANCEL);
}

TEST_F(DrawingEditor, ClosingThePlainFrameAsksAndOnlyCancelKeepsItOpen)
{
    auto* editor = new d2aDrawingEditor(m_drawing.Get());
    Edit();
    {
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        EXPECT_FALSE(editor->Close());
        EXPECT_EQ(answers.Shown(), 1u);
        ASSERT_EQ(answers.Titles().size(), 1u);
        EXPECT_EQ(answers.Titles()[0], "deRav2A");
    }
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(editor));
    EXPECT_TRUE(
        wxDynamicCast(editor->GetDrawingPart()->GetCanvasToolContr()->GetFirstTool(), d2aMasterTagGroups3));
    {
        // No stores nothing, and closes all the same.
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_NO);
        EXPECT_TRUE(editor->Close());
        EXPECT_EQ(answers.Shown(), 1u);
    }
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(editor));
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Children(), 1u);
}
